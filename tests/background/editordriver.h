#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class BackgroundEditor;

// Drives a background editor window as a designer does, finding its controls by their names.
class EditorDriver {
public:
    explicit EditorDriver(BackgroundEditor *editor) : m_editor(editor) {}

    void showPage(const char *page);
    // "загрузить" on the loading page, its dialog answered with `png`.
    void load(const QString &png);
    // The counts entered, then "разбить".
    void slice(int columns, int rows);
    // The entries given on the composition page, then "определить".
    void sizeField(int width, int height);
    // The fragment chosen in the composition page's palette, then the map cell clicked.
    void paint(int fragment, int column, int row);
    // The name entered on the generator page, then "сгенерировать код".
    void generate(const QString &name);

    // What the editor shows of its composition, for comparing two editors.
    struct Look {
        QImage tileset, loadingPalette, composingPalette, map;
        QString maxSize, realSize, name;
        int tileColumns = 0, tileRows = 0, fieldWidth = 0, fieldHeight = 0;
        QSize mapCells, cellSize, picture;
        bool operator==(const Look &) const = default;
    };
    // Shows the composition page, so the palettes and the map are painted, and takes its look.
    Look look();

private:
    BackgroundEditor *m_editor;
};
