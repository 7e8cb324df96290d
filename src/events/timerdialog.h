#pragma once

#include <QDialog>
#include <QPointer>

// The timer dialog; created once at start-up and never shown.
class TimerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimerDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static TimerDialog *newest() { return s_newest; }

private:
    inline static QPointer<TimerDialog> s_newest;
};
