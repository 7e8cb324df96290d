#pragma once

#include <QDialog>

namespace ui {
class SpeedButton;
}

// The object-kind chooser: opens a new background editor or active object creator modally.
class TFmNewObject : public QDialog {
    Q_OBJECT
public:
    explicit TFmNewObject(QWidget *parent = nullptr);
    ~TFmNewObject() override;

    inline static TFmNewObject *instance = nullptr;

    ui::SpeedButton *sbFonCreate;
    ui::SpeedButton *sbActiveCreate;
    ui::SpeedButton *SpeedButton3;

public slots:
    void sbFonCreateClick();
    void sbActiveCreateClick();
};
