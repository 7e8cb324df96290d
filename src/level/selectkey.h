#pragma once

#include <QDialog>

namespace tk {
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

    tk::SpeedButton *SpeedButton1;
    tk::SpeedButton *SpeedButton2;
    tk::SpeedButton *SpeedButton3;
    tk::SpeedButton *SpeedButton4;
    tk::SpeedButton *SpeedButton5;
    tk::SpeedButton *SpeedButton6;
    tk::SpeedButton *SpeedButton7;
    tk::SpeedButton *SpeedButton8;
    tk::SpeedButton *SpeedButton9;
    tk::SpeedButton *SpeedButton10;
    tk::SpeedButton *SpeedButton11;
    tk::SpeedButton *SpeedButton12;
    tk::SpeedButton *SpeedButton13;
    tk::SpeedButton *SpeedButton14;
    tk::SpeedButton *SpeedButton15;
    tk::SpeedButton *SpeedButton16;
    tk::SpeedButton *SpeedButton17;
    tk::SpeedButton *SpeedButton18;
    tk::SpeedButton *SpeedButton19;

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
