#pragma once

#include <QDialog>

// The comparison dialog; created once at start-up and never shown.
class TfmCompare1 : public QDialog {
    Q_OBJECT
public:
    explicit TfmCompare1(QWidget *parent = nullptr);
    inline static TfmCompare1 *instance = nullptr;
};
