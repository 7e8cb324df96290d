#pragma once

#include "widgets/filedialog.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace bg {
struct FieldLayout;
class MapComposer;
} // namespace bg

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
class BackgroundEditor : public QDialog {
    Q_OBJECT
public:
    explicit BackgroundEditor(QWidget *parent = nullptr);

    // The most recently created editor, or null once it is gone.
    static BackgroundEditor *newest() { return s_newest; }

    // On an editor just created: restores the composition file at `path` into the module state
    // and this window as loading its tileset, slicing it, sizing the field with its entries and
    // clicking its cells would have, and shows the composition page. Throws gfx::Error naming the
    // file and the reason when it cannot be reopened; nothing has changed then.
    void openComposition(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The editor has no cancel button: Esc does not close it, only the close box does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLoadingPage();
    void buildCompositionPage();
    void buildGeneratorPage();
    void addCellHistoryKeys();
    void connectHandlers();

    void fillScreen();
    void loadTileset();
    void sliceTileset();
    void chooseFragment(int column, int row);
    void showPage(int index);
    void sizeField();
    // Shows a sized field: the size labels, the map grid's cells and the background picture's size.
    void showField(const bg::FieldLayout &field);
    // The background the field renders to, drawn on a copy of the generator page's picture.
    QImage renderedBackground() const;
    // Refuses an empty field, asks before replacing an object file this run did not write, and
    // only then shows the rendered background and writes the object.
    void generateObject();
    // Writes the composition beside the generated background as a tile map.
    void saveComposition();

    // Palette fill into the loading page's palette, and into the composing page's too when `both`.
    void fillPalettes(bool both);
    // What showing a tab page does: the grids repainted empty, then both palettes and the map.
    void repaintGrids();

    inline static QPointer<BackgroundEditor> s_newest;

    ui::SpeedButton *m_enterButton;
    ui::SpeedButton *m_exitButton;
    QTabWidget *m_pages;
    QStatusBar *m_statusBar;
    ui::FileDialog m_tilesetDialog;
    QAction *m_undoCellAction;
    QAction *m_redoCellAction;

    QWidget *m_loadingPage;
    ui::PictureBox *m_tilesetPicture;
    QGroupBox *m_loadingFragmentsBox;
    ui::DrawGrid *m_loadingPalette;
    ui::PictureBox *m_loadingPreview;
    QLabel *m_tileColumnsLabel;
    ui::SpinEdit *m_tileColumnsEdit;
    QLabel *m_tileRowsLabel;
    ui::SpinEdit *m_tileRowsEdit;
    QPushButton *m_sliceButton;
    QPushButton *m_loadTilesetButton;

    QWidget *m_compositionPage;
    QGroupBox *m_composingFragmentsBox;
    ui::DrawGrid *m_composingPalette;
    ui::PictureBox *m_composingPreview;
    ui::PictureBox *m_eraserPicture;
    ui::DrawGrid *m_mapGrid;
    bg::MapComposer *m_mapComposer;
    QLabel *m_maxSizeCaption;
    QLabel *m_maxSizeLabel;
    QLabel *m_realSizeCaption;
    QLabel *m_realSizeLabel;
    QLabel *m_fieldWidthLabel;
    ui::SpinEdit *m_fieldWidthEdit;
    QLabel *m_fieldHeightLabel;
    ui::SpinEdit *m_fieldHeightEdit;
    QPushButton *m_sizeFieldButton;
    QPushButton *m_clearFieldButton;

    QWidget *m_generatorPage;
    ui::LabeledEdit *m_objectNameEdit;
    QPushButton *m_generateButton;
    ui::PictureBox *m_backgroundPicture;
};
