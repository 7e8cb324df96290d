#pragma once

#include <QFrame>

class QAction;

namespace tk {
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

    tk::SpeedButton *sbnumber;
    tk::SpeedButton *sbview;
    tk::SpeedButton *sbcomment;
    tk::SpeedButton *sbetap1;
    tk::SpeedButton *sbetap2;
    tk::PictureBox *imMain;
    tk::PictureBox *imekran1;
    tk::PopupMenu *pminform;
    QAction *dsfs1;
    QAction *N1;

signals:
    void levelEditorRequested();
    void eventsEditorRequested();

public slots:
    // Outlines the storyboard cells, then loads the thumbnail from images/object1.bmp under the
    // process's current directory (throws tk::Error when it cannot be read).
    void start();
    void dsfs1Click();
    void N1Click();
};
