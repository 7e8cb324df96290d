#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The timer dialog: a time value in minutes, seconds and hundredths. "Да" takes the time and
// closes the dialog, "Отмена" and the close box close it without one.
class TimerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimerDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static TimerDialog *newest() { return s_newest; }

    // The least time "Да" takes, in hundredths; 0 at first.
    void setMinimum(int hundredths) { m_minimum = hundredths; }

    // The time taken by "Да", in hundredths of a second; none until then.
    std::optional<int> time() const { return m_time; }

private:
    void connectHandlers();
    // Reads the three edits; a field that is no whole number in its range, or a time below the
    // minimum, is refused with gfx::Error and the dialog stays open.
    void confirm();
    int readField(const QLineEdit *edit, const QString &unit, int maximum) const;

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
    int m_minimum = 0;
    std::optional<int> m_time;
};
