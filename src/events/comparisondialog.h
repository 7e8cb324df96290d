#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QRadioButton;

namespace ui {
class SpeedButton;
class SpinEdit;
}

// The comparison dialog: two values and the relation between them. Created once at start-up and
// never shown; its controls have no actions.
class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static ComparisonDialog *newest() { return s_newest; }

private:
    inline static QPointer<ComparisonDialog> s_newest;

    QGroupBox *m_firstValueBox;
    ui::SpinEdit *m_firstValueEdit;
    ui::SpeedButton *m_firstValueButton;
    QGroupBox *m_relationBox;
    QRadioButton *m_equalButton;
    QRadioButton *m_notEqualButton;
    QRadioButton *m_greaterButton;
    QRadioButton *m_greaterOrEqualButton;
    QRadioButton *m_lessButton;
    QRadioButton *m_lessOrEqualButton;
    QGroupBox *m_secondValueBox;
    ui::SpinEdit *m_secondValueEdit;
    ui::SpeedButton *m_secondValueButton;
};
