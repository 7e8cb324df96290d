#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace tk {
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
    tk::SpeedButton *sbContrMouse;
    tk::SpeedButton *sbContrKlav;
    tk::SpeedButton *sbContrCar;
    tk::SpeedButton *sbContrplatform;
    QGroupBox *GroupBox2;
    tk::SpeedButton *sbContrball;
    tk::SpeedButton *sbContrWay;
    tk::SpeedButton *sbContrStatic;
    QPushButton *BitBtn1;

public slots:
    void sbContrKlavClick();
    void BitBtn1Click();
};
