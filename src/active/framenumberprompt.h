#pragma once

#include <QDialog>

namespace ui {
class SpeedButton;
class SpinEdit;
}
class QFrame;

// The frame-number prompt: a spin edit opening at 0 and a "Да" button that closes it. There is
// no cancel: however it closes, the number shown is the answer.
class FrameNumberPrompt : public QDialog {
    Q_OBJECT
public:
    explicit FrameNumberPrompt(QWidget *parent = nullptr);

    // The number the spin edit shows (0 for text that is no whole number).
    int frameNumber() const;

private:
    void connectHandlers();
    void confirm();

    QFrame *m_panel;
    ui::SpinEdit *m_numberEdit;
    ui::SpeedButton *m_yesButton;
};
