#pragma once

#include <QFrame>

class QAction;

namespace ui {
class PictureBox;
class PopupMenu;
class SpeedButton;
}

// The script editor frame: a storyboard of outlined cells with a screen thumbnail whose pop-up
// menu asks the main window to switch editors.
class TFrScriptEditor : public QFrame {
    Q_OBJECT
public:
    explicit TFrScriptEditor(QWidget *parent = nullptr);

    inline static TFrScriptEditor *instance = nullptr;

    ui::SpeedButton *sbnumber;
    ui::SpeedButton *sbview;
    ui::SpeedButton *sbcomment;
    ui::SpeedButton *sbetap1;
    ui::SpeedButton *sbetap2;
    ui::PictureBox *imMain;
    ui::PictureBox *imekran1;
    ui::PopupMenu *pminform;
    QAction *dsfs1;
    QAction *N1;

signals:
    void levelEditorRequested();
    void eventsEditorRequested();

public slots:
    // Outlines the storyboard cells, then loads the thumbnail from images/object1.bmp under the
    // process's current directory (throws gfx::Error when it cannot be read).
    void start();
    void dsfs1Click();
    void N1Click();
};
