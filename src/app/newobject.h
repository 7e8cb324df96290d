#pragma once

#include <QDialog>

namespace tk {
class SpeedButton;
}

// The object-kind chooser: opens a new background editor or active object creator modally.
class TFmNewObject : public QDialog {
    Q_OBJECT
public:
    explicit TFmNewObject(QWidget *parent = nullptr);
    ~TFmNewObject() override;

    inline static TFmNewObject *instance = nullptr;

    tk::SpeedButton *sbFonCreate;
    tk::SpeedButton *sbActiveCreate;
    tk::SpeedButton *SpeedButton3;

public slots:
    void sbFonCreateClick();
    void sbActiveCreateClick();
};
