#pragma once

#include <QDialog>

namespace ui {
class SpeedButton;
}

// The key chooser: a phone keypad. Each key button records its key code in SelectedKey and
// closes the window; the close box leaves SelectedKey empty.
class TfmSelectKey : public QDialog {
    Q_OBJECT
public:
    explicit TfmSelectKey(QWidget *parent = nullptr);

    inline static TfmSelectKey *instance = nullptr;

    // The key code of the key button last pressed in this window; empty until one is pressed.
    QString SelectedKey;

    ui::SpeedButton *SpeedButton1;
    ui::SpeedButton *SpeedButton2;
    ui::SpeedButton *SpeedButton3;
    ui::SpeedButton *SpeedButton4;
    ui::SpeedButton *SpeedButton5;
    ui::SpeedButton *SpeedButton6;
    ui::SpeedButton *SpeedButton7;
    ui::SpeedButton *SpeedButton8;
    ui::SpeedButton *SpeedButton9;
    ui::SpeedButton *SpeedButton10;
    ui::SpeedButton *SpeedButton11;
    ui::SpeedButton *SpeedButton12;
    ui::SpeedButton *SpeedButton13;
    ui::SpeedButton *SpeedButton14;
    ui::SpeedButton *SpeedButton15;
    ui::SpeedButton *SpeedButton16;
    ui::SpeedButton *SpeedButton17;
    ui::SpeedButton *SpeedButton18;
    ui::SpeedButton *SpeedButton19;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(const QString &keyCode);
};
