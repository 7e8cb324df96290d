#pragma once

#include <QDialog>
#include <QPointer>

// The comparison dialog; created once at start-up and never shown.
class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static ComparisonDialog *newest() { return s_newest; }

private:
    inline static QPointer<ComparisonDialog> s_newest;
};
