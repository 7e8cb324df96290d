// The composition file judged by Tiled's own command-line tools: `tiled --export-map` must read
// every composition the editor's generation writes and describe its field, tileset, cells and
// properties; `tmxrasterizer` must draw every cell that holds a fragment exactly as the generated
// background shows it; and a composition painted further in Tiled and written back by it must
// reopen in the editor with the cells painted there. The tools must print no warning on the way.
#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "sample/pictures.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"
#include "editordriver.h"
#include "widgets/drawgrid.h"
#include "workspace/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

using testsupport::control;

namespace {

const QString backgroundName = QStringLiteral("фон");

// How the cells of a row's field are filled: by a fixed pattern of every fragment and empty
// cells, not at all, or with the last fragment in the four corners.
enum class Fill { Pattern, Nothing, LastInCorners };

int cellValue(Fill fill, int c, int r, int columns, int rows, int fragments)
{
    switch (fill) {
    case Fill::Pattern:
        return (c * 7 + r * 5) % (fragments + 1);
    case Fill::Nothing:
        return 0;
    case Fill::LastInCorners:
        return (c == 0 || c == columns - 1) && (r == 0 || r == rows - 1) ? fragments : 0;
    }
    return 0;
}

bool readJson(const QString &path, QJsonObject &root, QString &failure)
{
    const QByteArray bytes = testsupport::readFile(path);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        failure = QStringLiteral("%1 is no JSON object: %2").arg(path, error.errorString());
        return false;
    }
    root = doc.object();
    return true;
}

QString resolved(const QString &folder, const QString &written)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(written));
}

// Where the tile map's drawing departs from the background: a cell holding a fragment must show
// the background's pixels wherever it lies within the background, an empty cell nothing at all
// (tmxrasterizer leaves the map's background colour to whoever shows the map). Empty when
// nowhere. Counts the cells holding a fragment that were compared into `compared`.
QString drawingDifferences(const QImage &background, const QImage &drawn, const QList<int> &cells, int columns,
                           QSize cell, int &compared)
{
    QStringList samples;
    qint64 count = 0;
    compared = 0;
    const auto differ = [&](int x, int y, qsizetype i, QRgb want, QRgb got) {
        if (++count <= 5)
            samples << QStringLiteral("(%1, %2) in cell %3 (fragment %4): expected #%5, drawn #%6")
                           .arg(x)
                           .arg(y)
                           .arg(i)
                           .arg(cells[i])
                           .arg(want, 8, 16, QLatin1Char('0'))
                           .arg(got, 8, 16, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRect whole(QPoint(int(i % columns) * cell.width(), int(i / columns) * cell.height()), cell);
        if (cells[i] == 0) {
            for (int y = whole.top(); y <= whole.bottom(); ++y)
                for (int x = whole.left(); x <= whole.right(); ++x)
                    if (qAlpha(drawn.pixel(x, y)) != 0)
                        differ(x, y, i, 0, drawn.pixel(x, y));
            continue;
        }
        const QRect area = whole.intersected(background.rect());
        if (area.isEmpty())
            continue;
        ++compared;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb want = background.pixel(x, y) | 0xff000000, got = drawn.pixel(x, y);
                if (want != got)
                    differ(x, y, i, want, got);
            }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ: %2").arg(count).arg(samples.join(QStringLiteral("; ")));
}

} // namespace

Q_DECLARE_METATYPE(Fill)

class CompositionTiledTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ToolEnvironment> m_tools;
    QString m_tiled;
    QString m_rasterizer;
    std::unique_ptr<testsupport::TempWorkspace> m_ws;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;

    // The field's cells row by row, the fragment size and the tileset file of the composition
    // last generated.
    QList<int> m_cells;
    int m_columns = 0;
    QSize m_cell;
    QString m_tileset;

    QString objects(const QString &suffix) const { return m_ws->objects() + QLatin1Char('/') + backgroundName + suffix; }

    // Composes in a real editor: the tileset loaded through the dialog, sliced, the field sized
    // with the entries, its cells filled in the module state (as clicks would, but reaching every
    // fragment and not only the palette's first 75) and generated.
    void compose(const QImage &tileset, int columns, int rows, QSize wanted, Fill fill)
    {
        m_tileset = m_ws->file(QStringLiteral("images/tiles.png"));
        QVERIFY(pngfiles::writePng(m_tileset, tileset));
        BackgroundEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        EditorDriver driver(&editor);
        driver.load(m_tileset);
        driver.slice(columns, rows);
        driver.sizeField(wanted.width(), wanted.height());
        auto *map = control<ui::DrawGrid>(&editor, "DrawGrid2");
        bg::State &s = bg::state();
        m_columns = map->colCount();
        m_cell = QSize(s.fragmentWidth, s.fragmentHeight);
        m_cells.clear();
        for (int r = 0; r < map->rowCount(); ++r)
            for (int c = 0; c < map->colCount(); ++c)
                m_cells << (s.mapGrid[c][r] = cellValue(fill, c, r, map->colCount(), map->rowCount(), s.fragmentCount));
        driver.generate(backgroundName);
        QCOMPARE(m_errors->messages, QStringList());
    }

    static void addRows()
    {
        QTest::addColumn<QImage>("tileset");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<Fill>("fill");
        QTest::newRow("the sample's 5 x 3 tileset") << sample::tileset() << 5 << 3 << QSize(2000, 300) << Fill::Pattern;
        // 17 x 20 fragments, but field sizing counts 16: 68 columns, of which 64 to 67 reach past
        // the 1088-pixel background.
        QTest::newRow("width not a multiple of the columns")
            << testsupport::patternPicture(100, 60) << 6 << 3 << QSize(1095, 300) << Fill::Pattern;
        QTest::newRow("1 x 1") << testsupport::patternPicture(40, 30) << 1 << 1 << QSize(200, 150) << Fill::Pattern;
        QTest::newRow("20 x 20") << testsupport::patternPicture(200, 160) << 20 << 20 << QSize(400, 400) << Fill::Pattern;
        QTest::newRow("empty field") << sample::tileset() << 5 << 3 << QSize(320, 320) << Fill::Nothing;
        QTest::newRow("the last fragment") << testsupport::patternPicture(200, 160) << 20 << 20 << QSize(400, 400)
                                           << Fill::LastInCorners;
    }

private slots:
    void initTestCase()
    {
        m_tools = std::make_unique<testsupport::ToolEnvironment>();
        QVERIFY2(m_tools->problem().isEmpty(), qPrintable(m_tools->problem()));
        m_tiled = m_tools->tiled();
        m_rasterizer = m_tools->rasterizer();
    }

    void init()
    {
        bg::resetState();
        m_ws = std::make_unique<testsupport::TempWorkspace>();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        ws::setWorkingDirectoryAccessor([dir = m_ws->path()] { return dir; });
    }

    void cleanup()
    {
        m_errors.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_ws.reset();
    }

    // Tiled reads the generated map: the field's cells at the fragment size on the field colour,
    // the tileset picture of tile columns x rows fragments, the map grid's fragments as the
    // cells of the layer "fon", and the editor's properties with the tileset beside the images.
    void tiledReadsTheMap_data() { addRows(); }
    void tiledReadsTheMap()
    {
        QFETCH(QImage, tileset);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, wanted);
        QFETCH(Fill, fill);
        compose(tileset, columns, rows, wanted, fill);
        if (QTest::currentTestFailed())
            return;
        // Exported two folders away, so the paths Tiled writes differ from ours.
        const QString json = m_ws->file(QStringLiteral("export/json/map.json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));
        QString failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("json"), objects(QStringLiteral(".tmx")), json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QJsonObject map;
        QVERIFY2(readJson(json, map, failure), qPrintable(failure));
        const QString folder = QFileInfo(json).absolutePath();
        QCOMPARE(map.value(QStringLiteral("orientation")).toString(), QStringLiteral("orthogonal"));
        QCOMPARE(map.value(QStringLiteral("width")).toInt(), m_columns);
        QCOMPARE(map.value(QStringLiteral("height")).toInt(), int(m_cells.size()) / m_columns);
        QCOMPARE(map.value(QStringLiteral("tilewidth")).toInt(), m_cell.width());
        QCOMPARE(map.value(QStringLiteral("tileheight")).toInt(), m_cell.height());
        QCOMPARE(map.value(QStringLiteral("backgroundcolor")).toString(), QStringLiteral("#fff5ff"));

        const QJsonArray tilesets = map.value(QStringLiteral("tilesets")).toArray();
        QCOMPARE(tilesets.size(), 1);
        const QJsonObject tiles = tilesets[0].toObject();
        QCOMPARE(tiles.value(QStringLiteral("firstgid")).toInt(), 1);
        QCOMPARE(tiles.value(QStringLiteral("columns")).toInt(), columns);
        QCOMPARE(tiles.value(QStringLiteral("tilecount")).toInt(), columns * rows);
        QCOMPARE(tiles.value(QStringLiteral("tilewidth")).toInt(), m_cell.width());
        QCOMPARE(resolved(folder, tiles.value(QStringLiteral("image")).toString()), objects(QStringLiteral("-tiles.png")));
        QCOMPARE(tiles.value(QStringLiteral("imagewidth")).toInt(), columns * m_cell.width());
        QCOMPARE(tiles.value(QStringLiteral("imageheight")).toInt(), rows * m_cell.height());

        const QJsonArray layers = map.value(QStringLiteral("layers")).toArray();
        QCOMPARE(layers.size(), 1);
        const QJsonObject layer = layers[0].toObject();
        QCOMPARE(layer.value(QStringLiteral("type")).toString(), QStringLiteral("tilelayer"));
        QCOMPARE(layer.value(QStringLiteral("name")).toString(), QStringLiteral("fon"));
        QList<int> data;
        for (const QJsonValue &gid : layer.value(QStringLiteral("data")).toArray())
            data << gid.toInt();
        QCOMPARE(data, m_cells);

        QStringList properties;
        for (const QJsonValue &value : map.value(QStringLiteral("properties")).toArray()) {
            const QJsonObject p = value.toObject();
            const QString type = p.value(QStringLiteral("type")).toString();
            QString shown = p.value(QStringLiteral("value")).toVariant().toString();
            if (type == QLatin1String("file"))
                shown = resolved(folder, shown);
            properties << p.value(QStringLiteral("name")).toString() + QLatin1Char(':') + type + QLatin1Char('=') + shown;
        }
        properties.sort();
        QCOMPARE(properties, (QStringList{QStringLiteral("fieldHeight:int=%1").arg(wanted.height()),
                                          QStringLiteral("fieldWidth:int=%1").arg(wanted.width()),
                                          QStringLiteral("objectName:string=") + backgroundName,
                                          QStringLiteral("tileColumns:int=%1").arg(columns),
                                          QStringLiteral("tileRows:int=%1").arg(rows),
                                          QStringLiteral("tileset:file=") + m_tileset}));
    }

    // tmxrasterizer draws every cell holding a fragment, inside the background, exactly as the
    // generated background shows it, and nothing in the empty cells.
    void rasterizerDrawsTheBackground_data() { addRows(); }
    void rasterizerDrawsTheBackground()
    {
        QFETCH(QImage, tileset);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, wanted);
        QFETCH(Fill, fill);
        compose(tileset, columns, rows, wanted, fill);
        if (QTest::currentTestFailed())
            return;
        const QString png = m_ws->file(QStringLiteral("drawn.png"));
        const QString failure = m_tools->run(m_rasterizer, {objects(QStringLiteral(".tmx")), png});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QImage drawn;
        QVERIFY2(drawn.load(png, "PNG"), "tmxrasterizer's picture cannot be read");
        QCOMPARE(drawn.size(), QSize(m_columns * m_cell.width(), int(m_cells.size()) / m_columns * m_cell.height()));

        const QImage background = QImage(objects(QStringLiteral(".bmp"))).convertToFormat(QImage::Format_RGB32);
        int compared = 0;
        const QString differences = drawingDifferences(background, drawn.convertToFormat(QImage::Format_ARGB32),
                                                            m_cells, m_columns, m_cell, compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        const int filled = int(std::count_if(m_cells.cbegin(), m_cells.cend(), [](int n) { return n != 0; }));
        QVERIFY(filled == 0 || compared > 0);
        qInfo("%d of %d cells hold a fragment; %d of them lie in the background and were compared", filled,
              int(m_cells.size()), compared);
    }

    // A composition taken to Tiled, painted there (cells filled, one of them with the last
    // fragment, one emptied) and written back by Tiled in another folder reopens in a new editor
    // with those cells, shows them, and generates the background Tiled draws.
    void cellsPaintedInTiledReopen()
    {
        {
            const QString png = m_ws->file(QStringLiteral("images/tiles.png"));
            QVERIFY(pngfiles::writePng(png, sample::tileset()));
            BackgroundEditor editor;
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            EditorDriver driver(&editor);
            driver.load(png);
            driver.slice(5, 3);
            driver.sizeField(320, 320);
            driver.paint(7, 0, 0);
            driver.paint(3, 4, 5);
            driver.paint(3, 9, 9);
            driver.generate(backgroundName);
            QCOMPARE(m_errors->messages, QStringList());
        }
        const QString json = m_ws->file(QStringLiteral("tiled/edited.json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));
        QString failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("json"), objects(QStringLiteral(".tmx")), json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QJsonObject map;
        QVERIFY2(readJson(json, map, failure), qPrintable(failure));
        QJsonArray layers = map.value(QStringLiteral("layers")).toArray();
        QJsonObject layer = layers[0].toObject();
        QJsonArray data = layer.value(QStringLiteral("data")).toArray();
        QCOMPARE(data.size(), 100);
        QList<int> painted;
        for (const QJsonValue &gid : data)
            painted << gid.toInt();
        QCOMPARE(painted[0], 7);
        painted[0] = 0;       // emptied
        painted[1] = 2;
        painted[9 * 10 + 8] = 15; // the last fragment
        painted[5 * 10 + 4] = 11; // painted over
        QJsonArray edited;
        for (int gid : painted)
            edited.append(gid);
        layer.insert(QStringLiteral("data"), edited);
        layers[0] = layer;
        map.insert(QStringLiteral("layers"), layers);
        QVERIFY(testsupport::writeFile(json, QJsonDocument(map).toJson()));
        const QString back = m_ws->file(QStringLiteral("from tiled/back/фон.tmx"));
        QVERIFY(QDir().mkpath(QFileInfo(back).absolutePath()));
        failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("tmx"), json, back});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        bg::resetState();
        BackgroundEditor reopened;
        reopened.openComposition(back);
        reopened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reopened));
        QCOMPARE(m_errors->messages, QStringList());
        const bg::State &s = bg::state();
        QList<int> restored;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                restored << s.mapGrid[c][r];
        QCOMPARE(restored, painted);
        auto *grid = control<ui::DrawGrid>(&reopened, "DrawGrid2");
        const QImage tiles = sample::tileset();
        QCOMPARE(grid->surface().copy(grid->cellRect(8, 9)), tiles.copy(128, 64, 32, 32));
        QCOMPARE(grid->surface().copy(grid->cellRect(1, 0)), tiles.copy(32, 0, 32, 32));
        QCOMPARE(grid->surface().pixel(grid->cellRect(0, 0).center()), qRgb(255, 255, 255));

        EditorDriver(&reopened).generate(backgroundName);
        QCOMPARE(m_errors->messages, QStringList());
        const QString png = m_ws->file(QStringLiteral("drawn.png"));
        failure = m_tools->run(m_rasterizer, {back, png});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QImage background = QImage(objects(QStringLiteral(".bmp"))).convertToFormat(QImage::Format_RGB32);
        int compared = 0;
        const QString differences = drawingDifferences(background, QImage(png).convertToFormat(QImage::Format_ARGB32),
                                                            painted, 10, QSize(32, 32), compared);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(compared, 4);
    }
};

QTEST_MAIN(CompositionTiledTest)
#include "test_composition_tiled.moc"
