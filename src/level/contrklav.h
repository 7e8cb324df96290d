#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace ui {
class SpeedButton;
}

// The key-control settings of 8-direction movement: a speed and one phone key per direction.
// A click on a direction's edit opens the key chooser and shows the chosen key code there.
// Nothing chosen here is stored.
class TfmsbContrKlav : public QDialog {
    Q_OBJECT
public:
    explicit TfmsbContrKlav(QWidget *parent = nullptr);

    inline static TfmsbContrKlav *instance = nullptr;

    QLabel *Label1;
    QSlider *TrackBar1;
    QGroupBox *GroupBox1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    ui::SpeedButton *SpeedButton1;
    ui::SpeedButton *SpeedButton2;

public slots:
    void Edit1Click();
    void Edit2Click();
    void Edit3Click();
    void Edit4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    // Opens a new key chooser and shows its key code (empty when it was closed without one).
    void chooseKeyInto(QLineEdit *edit);
};
