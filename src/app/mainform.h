/*
 * Declares the main window, whose constructor sets every widget pointer once and whose slots
 * switch frames and open dialogs. The pointers are public, so other code can reach the frames and
 * the folder field through instance, which holds the newest window and is reset to null only by
 * that window's destructor.
 */
#pragma once

#include "widgets/opendialog.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class TFrEventsEditor;
class TFrLevelEditor;
class TFrScriptEditor;

namespace ui {
class PictureBox;
class SpeedButton;
}

// The main window: the toolbar, the working-directory field and the three stacked editor frames,
// of which exactly one is visible.
class TMainform : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainform(QWidget *parent = nullptr);
    ~TMainform() override;

    inline static TMainform *instance = nullptr;

    QFrame *Splitter1;
    ui::PictureBox *Image1;
    QFrame *Panel1;
    ui::SpeedButton *SpeedButton1;
    ui::SpeedButton *SpeedButton2;
    ui::SpeedButton *SpeedButton3;
    QLabel *Label1;
    QComboBox *ComboBox1;
    ui::SpeedButton *sbLoadObject;
    ui::SpeedButton *SpeedButton4;
    QLineEdit *EDirectory;
    ui::SpeedButton *SpeedButton5;
    TFrScriptEditor *FrScriptEditor1;
    TFrLevelEditor *FrLevelEditor1;
    TFrEventsEditor *FrEventsEditor1;
    QLineEdit *Edit1;
    QAction *N1;
    QAction *N2;
    // Held by value; sbLoadObjectClick resets its initialDir before each use.
    ui::OpenDialog OpenDialog1;

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void sbLoadObjectClick();

private:
    void buildToolbar();
    void buildFrames();
    void showEditor(const QString &caption, QWidget *shown);
};
