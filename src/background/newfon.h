#pragma once

#include "widgets/opendialog.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace ui {
class DrawGrid;
class LabeledEdit;
class PictureBox;
class SpeedButton;
class SpinEdit;
} // namespace ui

// The background editor: loads and slices a tileset, composes the map grid from its fragments,
// sizes the field and writes the rendered background as an object. Its working state lives in
// the module state (background/fragments.h) and outlives the window.
class TfmNewFon : public QDialog {
    Q_OBJECT
public:
    explicit TfmNewFon(QWidget *parent = nullptr);
    ~TfmNewFon() override;

    inline static TfmNewFon *instance = nullptr;

    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    ui::PictureBox *Image1;
    QGroupBox *GroupBox1;
    ui::SpinEdit *SpinEdit1;
    ui::SpinEdit *SpinEdit2;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *BitBtn1;
    QWidget *TabSheet2;
    ui::PictureBox *Image2;
    ui::DrawGrid *DrawGrid1;
    ui::DrawGrid *DrawGrid2;
    QGroupBox *GroupBox2;
    ui::PictureBox *Image4;
    ui::DrawGrid *DrawGrid3;
    ui::PictureBox *Image5;
    QWidget *TabSheet4;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BitBtn2;
    QStatusBar *StatusBar1;
    QPushButton *BitBtn3;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    ui::SpinEdit *SpinEdit3;
    ui::SpinEdit *SpinEdit4;
    QPushButton *BitBtn4;
    ui::OpenDialog OpenDialog1;
    ui::SpeedButton *SpeedButton19;
    ui::SpeedButton *SpeedButton20;
    QPushButton *BitBtn6;
    ui::PictureBox *Image3;
    ui::LabeledEdit *leNameObject;

public slots:
    void FormCreate();
    void BitBtn4Click();
    void BitBtn1Click();
    void DrawGrid1SelectCell(int ACol, int ARow);
    void TabSheet1Show();
    void TabSheet2Show();
    void DrawGrid2SelectCell(int ACol, int ARow);
    void BitBtn2Click();
    void BitBtn3Click();
    void pereris();
    void BitBtn6Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The editor has no cancel button: Esc does not close it, only the close box does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLoadingPage();
    void buildCompositionPage();
    void buildGeneratorPage();
    void connectHandlers();
    // Palette fill into DrawGrid1, and into DrawGrid3 too when `both`.
    void fillPalettes(bool both);
    // Map repaint of every field cell of DrawGrid2.
    void repaintMap();
    // What showing a tab page does: the grids repainted empty, then both palettes and the map.
    void repaintGrids();
    void copyFragmentToCell(ui::DrawGrid *grid, int fragment, int column, int row);
};
