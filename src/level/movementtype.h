#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace ui {
class SpeedButton;
}

// The movement-type chooser. Only "8 направлений" leads further, to the key-control settings;
// the other types are shown but unavailable or inert.
class TfmMovementType : public QDialog {
    Q_OBJECT
public:
    explicit TfmMovementType(QWidget *parent = nullptr);

    inline static TfmMovementType *instance = nullptr;

    QGroupBox *GroupBox1;
    ui::SpeedButton *sbContrMouse;
    ui::SpeedButton *sbContrKlav;
    ui::SpeedButton *sbContrCar;
    ui::SpeedButton *sbContrplatform;
    QGroupBox *GroupBox2;
    ui::SpeedButton *sbContrball;
    ui::SpeedButton *sbContrWay;
    ui::SpeedButton *sbContrStatic;
    QPushButton *BitBtn1;

public slots:
    void sbContrKlavClick();
    void BitBtn1Click();
};
