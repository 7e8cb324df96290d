#pragma once

#include <QDialog>

// The active object creator window.
class TfmCreateActive : public QDialog {
    Q_OBJECT
public:
    explicit TfmCreateActive(QWidget *parent = nullptr);
    inline static TfmCreateActive *instance = nullptr;
};
