#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The timer dialog: a time value in minutes, seconds and hundredths. Created once at start-up
// and never shown; its controls have no actions.
class TimerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimerDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static TimerDialog *newest() { return s_newest; }

private:
    inline static QPointer<TimerDialog> s_newest;

    QGroupBox *m_timeBox;
    QLineEdit *m_minutesEdit;
    QLabel *m_minutesLabel;
    QLineEdit *m_secondsEdit;
    QLabel *m_secondsLabel;
    QLineEdit *m_hundredthsEdit;
    QLabel *m_hundredthsLabel;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
