#pragma once

#include <QDialog>

// The timer dialog; created once at start-up and never shown.
class TfmTimerSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfmTimerSetup(QWidget *parent = nullptr);
    inline static TfmTimerSetup *instance = nullptr;
};
