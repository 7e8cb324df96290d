// The composition file without a window: the tileset picture of the fragments, the map written
// for a composition and read back as the same composition, the compositions a tile map cannot
// show, the files that are not a background's composition, and the module state a reopened
// composition restores.
#include "background/compositionfile.h"
#include "background/field.h"
#include "background/fragments.h"
#include "background/mapgrid.h"
#include "background/tileset.h"
#include "graphics/error.h"
#include "mapfiles/mapmodel.h"
#include "mapfiles/mapreader.h"
#include "statesnapshot.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "workspace/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using testsupport::TempWorkspace;

namespace {

const QRgb white = qRgb(255, 255, 255);
// The map grid control of a 1280 x 1024 screen.
const QSize mapGridSize(1170, 944);

// The pixels a fragment rectangle covers in the tileset, white beyond its edges: worked out
// pixel by pixel, apart from the canvas the editor copies with.
QImage fragmentOf(const QImage &tileset, const QRect &rect)
{
    // The copy starts as an all-white picture, so the parts of a fragment rectangle that reach
    // past the tileset's right or bottom edge stay white; for a 100 x 60 tileset sliced into 17 x
    // 20 fragments, the sixth column spans x 85 to 101, so its last two pixel columns come out
    // white.
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(white);
    // Only pixels the tileset holds are copied, tested one by one in tileset coordinates, so a
    // rectangle partly or wholly outside the picture never reads past its edges.
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            if (tileset.rect().contains(rect.left() + x, rect.top() + y))
                out.setPixel(x, y, tileset.pixel(rect.left() + x, rect.top() + y));
    return out;
}

// How a row fills the field: every cell a fragment or empty by a fixed pattern, nothing, or the
// last fragment in the four corners.
enum class Fill { Pattern, Nothing, LastInCorners };

// Gives the fragment number for cell (c, r), 0 meaning empty. With 15 fragments, Pattern gives
// cell (2, 1) (14 + 5) % 16 = 3; the modulus is fragments + 1, so values run from 0 to the last
// fragment and every fragment turns up over a large enough field.
int cellValue(Fill fill, int c, int r, int columns, int rows, int fragments)
{
    switch (fill) {
    case Fill::Pattern:
        return (c * 7 + r * 5) % (fragments + 1);
    case Fill::Nothing:
        return 0;
    case Fill::LastInCorners:
        // Only the cells with both an end column and an end row get the last fragment; on a 1 x 1
        // field the four corners are the same cell, which thus holds it.
        return (c == 0 || c == columns - 1) && (r == 0 || r == rows - 1) ? fragments : 0;
    }
    return 0;
}

// One composition as a designer leaves it: the tileset loaded from `tilesetName` under images,
// sliced, the field of `field` cells filled, the entries and the name.
struct Recipe {
    QSize tileset;
    // How the tileset is sliced; their product is the number of fragments.
    int columns = 1, rows = 1;
    // The field in cells; only these cells of the map grid are filled and written.
    QSize field;
    Fill fill = Fill::Pattern;
    // The field width and height entries in pixels, written as properties as they stand: the rows
    // use negative values and the smallest 32-bit int, and they need not match the field's cells.
    QSize wanted;
    // The object's name, which may hold a subfolder ("sub/sea") and spaces or Cyrillic; its last
    // part names the map and tiles files.
    QString name;
    // Relative to the workspace's images folder; it may hold a subfolder, which compose creates.
    QString tilesetName;
};

} // namespace

// Lets a Recipe be a column of QTest's data rows.
Q_DECLARE_METATYPE(Recipe)

class CompositionFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkspace> m_ws;

    QString tilesetPath(const QString &name) const { return m_ws->file(QStringLiteral("images/") + name); }

    // Loads, slices and fills the state as the recipe says; returns the tileset picture.
    QImage compose(const Recipe &recipe)
    {
        bg::State &s = bg::state();
        // The tileset is a generated pattern picture, so every fragment's pixels differ and a
        // misplaced tile shows up in comparisons.
        const QImage picture = testsupport::patternPicture(recipe.tileset.width(), recipe.tileset.height());
        s.tilesetFileName = tilesetPath(recipe.tilesetName);
        // Needed when the tileset name holds a subfolder, as in "мои тайлы/синий набор.png".
        QDir().mkpath(QFileInfo(s.tilesetFileName).absolutePath());
        // qFatal and not QVERIFY: QVERIFY returns from the function, which a function returning a
        // picture cannot do, so a failed write ends the whole run.
        if (!pngfiles::writePng(s.tilesetFileName, picture))
            qFatal("cannot write %s", qPrintable(s.tilesetFileName));
        // The state's tileset is decoded from the file just written, as the editor's loading would
        // do, rather than taken from the picture in memory.
        s.tileset = bg::decodeTileset(s.tilesetFileName);
        // Slicing sets the fragment size and count; the fill below uses that count, so it must
        // come first.
        bg::slice(s, picture.width(), picture.height(), recipe.columns, recipe.rows);
        // The grid is indexed [column][row]; cells beyond the recipe's field keep what resetState
        // left in them.
        for (int c = 0; c < recipe.field.width(); ++c)
            for (int r = 0; r < recipe.field.height(); ++r)
                s.mapGrid[c][r] = cellValue(recipe.fill, c, r, recipe.field.width(), recipe.field.height(), s.fragmentCount);
        return picture;
    }

    // Writes the composition of the state under the recipe's name; returns the map's path.
    QString write(const Recipe &recipe, const QImage &source)
    {
        const bg::State &s = bg::state();
        // The composition gathers the state's slicing and cells with the field, the entries and
        // the name; the map and tiles paths both derive from the name inside the workspace's
        // objects folder.
        const bg::Composition c = bg::composition(s, recipe.field, recipe.wanted, recipe.name);
        bg::writeComposition(c, bg::tilesPicture(s, source), bg::compositionMapPath(recipe.name),
                             bg::compositionTilesPath(recipe.name));
        return bg::compositionMapPath(recipe.name);
    }

    // A 160 x 96 tileset sliced 5 x 3, a field of 6 x 4 cells: the file the refusal rows edit.
    QString writeSea()
    {
        // 160 x 96 sliced 5 x 3 gives 32 x 32 fragments and 15 of them; the 6 x 4 field at 32
        // pixels makes the 192 x 128 entries. The text patterns of the refusal rows (tileColumns
        // 5, fieldWidth 192, tilecount 15, a 160 x 96 picture, a 6 x 4 map) rely on these numbers.
        const Recipe sea{QSize(160, 96), 5, 3, QSize(6, 4), Fill::Pattern, QSize(192, 128), QStringLiteral("sea"),
                         QStringLiteral("t.png")};
        return write(sea, compose(sea));
    }

private slots:
    void init()
    {
        // The module state is shared by every test, so each starts from a reset state and its own
        // empty workspace.
        bg::resetState();
        m_ws = std::make_unique<TempWorkspace>();
        // Paths such as the composition's map path resolve against the working directory this
        // accessor returns, so they land inside the temporary workspace.
        ws::setWorkingDirectoryAccessor([dir = m_ws->path()] { return dir; });
    }

    void cleanup()
    {
        // The accessor that captured the workspace's path is cleared before the workspace itself
        // is removed.
        ws::setWorkingDirectoryAccessor(nullptr);
        m_ws.reset();
    }

    void tilesPicture_data()
    {
        QTest::addColumn<QSize>("tileset");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("fragment");
        // 160 / 5 and 96 / 3 are both exactly 32.
        QTest::newRow("5 x 3, a multiple") << QSize(160, 96) << 5 << 3 << QSize(32, 32);
        // 16.67 and 20: the sixth column of fragments reaches 2 pixels past the tileset.
        QTest::newRow("6 x 3, not a multiple") << QSize(100, 60) << 6 << 3 << QSize(17, 20);
        // A single fragment is the whole picture.
        QTest::newRow("1 x 1") << QSize(40, 30) << 1 << 1 << QSize(40, 30);
        // 12.5 goes to 12 and 13.5 to 14: the tileset's last 10 columns lie in no fragment, and
        // the last row of fragments reaches 10 pixels below it.
        QTest::newRow("20 x 20, ties to even") << QSize(250, 270) << 20 << 20 << QSize(12, 14);
    }

    // Every fragment gets its own whole tile, holding exactly what the fragment copy reads.
    void tilesPicture()
    {
        QFETCH(QSize, tileset);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, fragment);
        const QImage picture = testsupport::patternPicture(tileset.width(), tileset.height());
        bg::State &s = bg::state();
        bg::slice(s, tileset.width(), tileset.height(), columns, rows);

        // The tiles picture lays the fragments out in the slicing's own columns and rows, so its
        // size is columns x rows whole fragments, whatever the tileset's size.
        const QImage tiles = bg::tilesPicture(s, picture);
        QCOMPARE(tiles.size(), QSize(columns * fragment.width(), rows * fragment.height()));
        // Fragments are numbered from 1 row by row; fragment 7 of 5 columns at 32 x 32 lies at
        // (32, 32). Its tile's rectangle is also the fragment's rectangle in the tileset, so
        // fragmentOf reads the same place.
        for (int n = 1; n <= columns * rows; ++n) {
            const QRect tile((n - 1) % columns * fragment.width(), (n - 1) / columns * fragment.height(),
                             fragment.width(), fragment.height());
            QVERIFY2(tiles.copy(tile) == fragmentOf(picture, tile), qPrintable(QStringLiteral("fragment %1").arg(n)));
        }
    }

    void writtenAndReadBack_data()
    {
        QTest::addColumn<Recipe>("recipe");
        const QString t = QStringLiteral("t.png");
        // A 34 x 9 field with fragment numbers 0 to 15 by the pattern, so every fragment appears;
        // the entries are not the field's size in pixels.
        QTest::newRow("5 x 3, every fragment")
            << Recipe{QSize(160, 96), 5, 3, QSize(34, 9), Fill::Pattern, QSize(2000, 300), QStringLiteral("sea"), t};
        QTest::newRow("1 x 1") << Recipe{QSize(40, 30), 1, 1, QSize(5, 5), Fill::Pattern, QSize(200, 150),
                                         QStringLiteral("one"), t};
        QTest::newRow("20 x 20, the last fragment")
            << Recipe{QSize(200, 160), 20, 20, QSize(40, 50), Fill::LastInCorners, QSize(400, 400),
                      QStringLiteral("big"), t};
        QTest::newRow("empty field") << Recipe{QSize(160, 96), 5, 3, QSize(10, 10), Fill::Nothing, QSize(320, 320),
                                               QStringLiteral("empty"), t};
        // 501 x 501 cells makes 251001 gids; the map grid must be at least that large in both
        // directions.
        QTest::newRow("501 x 501 cells") << Recipe{QSize(40, 40), 2, 2, QSize(501, 501), Fill::Pattern,
                                                   QSize(10020, 10020), QStringLiteral("vast"), t};
        QTest::newRow("negative entries, names with spaces and Cyrillic")
            << Recipe{QSize(64, 32), 2, 1, QSize(1, 1), Fill::LastInCorners, QSize(-5, -2147483647 - 1),
                      QStringLiteral("море и небо"), QStringLiteral("мои тайлы/синий набор.png")};
        QTest::newRow("object in a subfolder")
            << Recipe{QSize(160, 96), 5, 3, QSize(3, 2), Fill::Pattern, QSize(96, 64), QStringLiteral("sub/sea"), t};
    }

    // The map holds the field at the fragment size over the tileset picture, the map grid's
    // fragments as gids, the editor's properties with the tileset relative to the map, and reads
    // back as the same composition.
    void writtenAndReadBack()
    {
        QFETCH(Recipe, recipe);
        const QImage picture = compose(recipe);
        // The map's folder is made first, since a name such as "sub/sea" puts the map in a
        // subfolder of objects.
        QDir().mkpath(QFileInfo(bg::compositionMapPath(recipe.name)).absolutePath());
        const QString mapPath = write(recipe, picture);
        const bg::State &s = bg::state();
        // Rebuilt from the same state and recipe, this is what reading the map back must give.
        const bg::Composition written = bg::composition(s, recipe.field, recipe.wanted, recipe.name);

        const QString objects = QFileInfo(mapPath).absolutePath();
        // For "sub/sea" the stem is "sea", the map objects/sub/sea.tmx and the tiles sea-tiles.png
        // beside it.
        const QString stem = QFileInfo(recipe.name).fileName();
        QCOMPARE(mapPath, objects + QLatin1Char('/') + stem + QStringLiteral(".tmx"));
        QVERIFY(testsupport::folderEntries(objects).contains(stem + QStringLiteral("-tiles.png")));
        QCOMPARE(QImage(bg::compositionTilesPath(recipe.name)).convertToFormat(QImage::Format_RGB32),
                 bg::tilesPicture(s, picture));

        const mapfiles::Map map = mapfiles::readMap(mapPath);
        // The map's size is the field in cells, its tiles the fragment size, whatever the entries
        // say.
        QCOMPARE(QSize(map.width, map.height), recipe.field);
        QCOMPARE(QSize(map.tileWidth, map.tileHeight), QSize(s.fragmentWidth, s.fragmentHeight));
        QCOMPARE(map.backgroundColor, QStringLiteral("#fff5ff"));
        QCOMPARE(map.tilesets.size(), 1);
        QCOMPARE(map.tilesets[0].columns, recipe.columns);
        QCOMPARE(map.tilesets[0].tileCount, recipe.columns * recipe.rows);
        // The reader gives the image source as an absolute path, so it equals the tiles path the
        // writer was given.
        QCOMPARE(map.tilesets[0].image.source, bg::compositionTilesPath(recipe.name));
        QCOMPARE(map.tileLayers.size(), 1);
        QCOMPARE(map.tileLayers[0].name, QStringLiteral("fon"));
        // The layer's gids run row by row, index r * width + c, while the grid is [c][r]: in a
        // 34-wide field cell (3, 2) is gid 71. Gids equal fragment numbers because firstgid is 1.
        for (int r = 0; r < recipe.field.height(); ++r)
            for (int c = 0; c < recipe.field.width(); ++c)
                QCOMPARE(int(map.tileLayers[0].gids[r * recipe.field.width() + c]), s.mapGrid[c][r]);
        QStringList properties;
        for (const mapfiles::Property &p : map.properties)
            properties << p.name + QLatin1Char(':') + p.type + QLatin1Char('=') + p.value;
        // The properties in the order written; objectName carries no type, and the tileset's value
        // is read back as the absolute path of the tileset file.
        QCOMPARE(properties, (QStringList{QStringLiteral("tileset:file=") + tilesetPath(recipe.tilesetName),
                                          QStringLiteral("tileColumns:int=%1").arg(recipe.columns),
                                          QStringLiteral("tileRows:int=%1").arg(recipe.rows),
                                          QStringLiteral("fieldWidth:int=%1").arg(recipe.wanted.width()),
                                          QStringLiteral("fieldHeight:int=%1").arg(recipe.wanted.height()),
                                          QStringLiteral("objectName:=") + recipe.name}));
        // Paths are written relative to the map, the cells as CSV.
        const QString text = QString::fromUtf8(testsupport::readFile(mapPath));
        // Relative to the map's folder: for "sea" this is "../images/t.png", for "sub/sea"
        // "../../images/t.png".
        const QString relative = QDir(objects).relativeFilePath(tilesetPath(recipe.tilesetName));
        // The path is escaped as attribute text before searching, since names may hold characters
        // the XML writer escapes.
        QVERIFY2(text.contains(QStringLiteral("value=\"%1\"").arg(relative.toHtmlEscaped())), qPrintable(text.left(2000)));
        QVERIFY(text.contains(QStringLiteral("source=\"%1-tiles.png\"").arg(stem.toHtmlEscaped())));
        QVERIFY(text.contains(QStringLiteral("<data encoding=\"csv\">")));

        // Reading back must give an equal composition: the same slicing, cells, entries, name and
        // tileset.
        QCOMPARE(bg::readComposition(mapPath), written);
    }

    void unshowable_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("reason");
        // With setUp empty the state stays as resetState left it, with nothing sliced.
        QTest::newRow("nothing sliced") << "" << "no tileset has been sliced";
        // 10 pixels in 20 columns gives 0.5, which rounds to 0, while 96 in 3 rows gives 32.
        QTest::newRow("fragments 0 pixels wide") << "10 x 96 in 20 x 3"
                                                 << "the last slicing gave fragments of 0 x 32 pixels";
        // Slicing 5 x 3 makes 15 fragments and cell (2, 1) takes the last; reslicing 2 x 1 leaves
        // that cell holding 15 with only 2 fragments.
        QTest::newRow("a fragment of an earlier slicing")
            << "resliced" << "cell (2, 1) holds fragment 15, but the last slicing made 2 fragments";
    }

    // A composition the tile map cannot show is refused before anything is written.
    void unshowable()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, reason);
        bg::State &s = bg::state();
        QImage source;
        if (setUp == QLatin1String("10 x 96 in 20 x 3")) {
            source = testsupport::patternPicture(10, 96);
            bg::slice(s, 10, 96, 20, 3);
            s.mapGrid[0][0] = 1;
        } else if (setUp == QLatin1String("resliced")) {
            source = testsupport::patternPicture(160, 96);
            bg::slice(s, 160, 96, 5, 3);
            s.mapGrid[2][1] = 15;
            bg::slice(s, 160, 96, 2, 1);
        }
        // A 4 x 4 field at 128 x 128; the cells set above lie inside it.
        const bg::Composition c = bg::composition(s, QSize(4, 4), QSize(128, 128), QStringLiteral("sea"));
        try {
            bg::writeComposition(c, bg::tilesPicture(s, source), bg::compositionMapPath(QStringLiteral("sea")),
                                 bg::compositionTilesPath(QStringLiteral("sea")));
            // Reached only when writing succeeds, which none of these rows may do.
            QFAIL("the composition was written");
        } catch (const gfx::Error &error) {
            const QString message = error.message();
            // The message names the map file it would have written in the objects folder, then the
            // reason.
            QVERIFY2(message.startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(m_ws->objects() + QStringLiteral("/sea.tmx"))),
                     qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
        // The objects folder stays empty: neither the map nor the tiles picture was written.
        QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
    }

    void notAComposition_data()
    {
        QTest::addColumn<QString>("from"); // a pattern of the written map's text, replaced ...
        QTest::addColumn<QString>("to");   // ... by this
        QTest::addColumn<QString>("reason");
        // The tile layer's closing tag is the anchor for adding further layers right after it.
        const QString layerEnd = QStringLiteral("</layer>\n");
        // The patterns are regular expressions, so plain text is escaped to match itself; only the
        // "no tile layer" row uses a real pattern.
        const auto literal = [](const char *text) { return QRegularExpression::escape(QString::fromUtf8(text)); };
        // An empty replacement deletes the property altogether.
        QTest::newRow("no tile columns") << literal("<property name=\"tileColumns\" type=\"int\" value=\"5\"/>") << ""
                                         << "the map has no property \"tileColumns\"";
        // The replacement drops type="int" as well, leaving a property of text "wide".
        QTest::newRow("field width not a number") << literal("name=\"fieldWidth\" type=\"int\" value=\"192\"")
                                                  << "name=\"fieldWidth\" value=\"wide\""
                                                  << "its property \"fieldWidth\" is \"wide\", not a whole number";
        // 2147483648 is one past the largest 32-bit int.
        QTest::newRow("field height beyond 32 bits") << literal("name=\"fieldHeight\" type=\"int\" value=\"128\"")
                                                     << "name=\"fieldHeight\" type=\"int\" value=\"2147483648\""
                                                     << "not a whole number from -2147483648 to 2147483647";
        QTest::newRow("no tileset named") << literal("name=\"tileset\" type=\"file\" value=\"../images/t.png\"")
                                          << "name=\"tileset\" type=\"file\" value=\"\""
                                          << "its property \"tileset\" names no tileset";
        QTest::newRow("no object name") << literal("<property name=\"objectName\" value=\"sea\"/>") << ""
                                        << "the map has no property \"objectName\"";
        QTest::newRow("a map property of its own") << literal("<property name=\"objectName\" value=\"sea\"/>")
                                                   << "<property name=\"objectName\" value=\"sea\"/><property name=\"music\" value=\"a.ogg\"/>"
                                                   << "does not keep: map properties of its own";
        // The properties go inside the tileset element, just before its image.
        QTest::newRow("tileset properties")
            << literal("<image ")
            << "<properties><property name=\"kind\" value=\"sea\"/></properties><image "
            << "does not keep: tileset properties";
        QTest::newRow("an object layer") << QRegularExpression::escape(layerEnd)
                                         << layerEnd + QStringLiteral("<objectgroup id=\"2\" name=\"o\"/>\n")
                                         << "does not keep: object layers";
        QTest::newRow("a second tile layer")
            << QRegularExpression::escape(layerEnd)
            << layerEnd + QStringLiteral("<layer id=\"2\" name=\"b\" width=\"6\" height=\"4\"><data encoding=\"csv\">"
                                         "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1</data></layer>\n")
            << "does not keep: more than one tile layer";
        QTest::newRow("an image layer") << QRegularExpression::escape(layerEnd)
                                        << layerEnd + QStringLiteral("<imagelayer id=\"2\" name=\"sky\"/>\n")
                                        << "does not keep: image layer \"sky\"";
        QTest::newRow("a tile with a property")
            << literal("</tileset>")
            << "<tile id=\"3\"><properties><property name=\"solid\" type=\"bool\" value=\"true\"/></properties></tile>"
               "</tileset>"
            << "does not keep: tiles with types, properties, pictures or animations of their own";
        // 15 tiles but 3 columns, against the 5 x 3 slicing the properties record.
        QTest::newRow("tileset of other columns") << literal("tilecount=\"15\" columns=\"5\"") << "tilecount=\"15\" columns=\"3\""
                                                  << "its tileset has 3 columns and 15 tiles, not the 5 x 3 fragments";
        // Only the tile width changes; the height stays 32, hence 16 x 32.
        QTest::newRow("tileset of other tiles") << literal("name=\"fragments\" tilewidth=\"32\"")
                                                << "name=\"fragments\" tilewidth=\"16\""
                                                << "its tileset's tiles are 16 x 32 pixels, its cells 32 x 32";
        // 320 wide where 5 fragments of 32 make 160.
        QTest::newRow("tileset picture of another size") << literal("width=\"160\" height=\"96\"") << "width=\"320\" height=\"96\""
                                                         << "its tileset picture is 320 x 96 pixels, not 5 x 3 fragments of 32 x 32";
        // With dots matching newlines this removes the whole layer element, from its opening tag
        // to its end.
        QTest::newRow("no tile layer") << QStringLiteral(" <layer .*</layer>\n") << QString()
                                       << "the map has no tile layer";
        // This matches the map element's attributes, not the layer's, so the map grows to 7 x 4
        // while its layer stays 6 x 4.
        QTest::newRow("a layer smaller than the map") << literal("width=\"6\" height=\"4\" tilewidth=\"32\"")
                                                      << "width=\"7\" height=\"4\" tilewidth=\"32\""
                                                      << "its tile layer has 6 x 4 cells, the map 7 x 4";
    }

    // A file that is not a background's composition is refused with the file and the reason.
    void notAComposition()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, reason);
        // Every row edits a freshly written sea composition in its own workspace.
        const QString path = writeSea();
        QString text = QString::fromUtf8(testsupport::readFile(path));
        const QRegularExpression pattern(from, QRegularExpression::DotMatchesEverythingOption);
        // Checked first, so a pattern that no longer matches the written text fails here instead
        // of leaving the file unchanged.
        QVERIFY2(text.contains(pattern), qPrintable(text));
        // Every match is replaced; the escaped patterns each occur once.
        text.replace(pattern, to);
        QVERIFY(testsupport::writeFile(path, text.toUtf8()));
        try {
            bg::readComposition(path);
            QFAIL("the file was read as a composition");
        } catch (const gfx::Error &error) {
            // The message names the file read, then the reason.
            QVERIFY2(error.message().startsWith(QStringLiteral("Cannot read file \"%1\": ").arg(path)), qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }

    // Tiled numbers a tileset's tiles from any first gid: the cells still name their fragments.
    void firstGidOtherThanOne()
    {
        const QString path = writeSea();
        // Read before the file is edited, as the composition the edited file must still give.
        const bg::Composition written = bg::readComposition(path);
        QString text = QString::fromUtf8(testsupport::readFile(path));
        QVERIFY(text.contains(QStringLiteral("firstgid=\"1\"")));
        // With firstgid 5 the tileset's tiles take gids 5 onward, so fragment n is gid n + 4; 0
        // stays an empty cell.
        text.replace(QStringLiteral("firstgid=\"1\""), QStringLiteral("firstgid=\"5\""));
        // 21 is the length of the opening data tag, so start is the first character after it.
        const int start = int(text.indexOf(QStringLiteral("<data encoding=\"csv\">")) + 21);
        const int end = int(text.indexOf(QStringLiteral("</data>")));
        QStringList gids;
        for (int n : written.cells)
            gids << QString::number(n == 0 ? 0 : n + 4);
        // The whole CSV between the tags is replaced, newlines included, by the shifted gids.
        text.replace(start, end - start, gids.join(QLatin1Char(',')));
        QVERIFY(testsupport::writeFile(path, text.toUtf8()));
        // Reading subtracts firstgid - 1 again and gives the same composition.
        QCOMPARE(bg::readComposition(path), written);
    }

    void openRefusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        // Each change is made to the tileset after the map was written; the map itself is
        // untouched.
        QTest::newRow("tileset gone") << "remove" << "its tileset cannot be loaded: Cannot open file";
        QTest::newRow("tileset not a PNG") << "garble" << "its tileset cannot be loaded: Cannot decode";
        // 170 / 5 = 34 and 96 / 3 = 32, against the 32 x 32 cells recorded in the map.
        QTest::newRow("tileset of another size")
            << "resize" << "is 170 x 96 pixels, which sliced 5 x 3 gives fragments of 34 x 32, not the map's 32 x 32";
    }

    // Reopening needs the tileset that was sliced, at the size that slicing gave the map's cells.
    void openRefusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        const QString path = writeSea();
        const QString tileset = tilesetPath(QStringLiteral("t.png"));
        if (change == QLatin1String("remove"))
            QVERIFY(QFile::remove(tileset));
        else if (change == QLatin1String("garble"))
            QVERIFY(testsupport::writeFile(tileset, "not a picture"));
        else
            QVERIFY(pngfiles::writePng(tileset, testsupport::patternPicture(170, 96)));
        try {
            // Opening, unlike reading, loads the tileset and sizes the field for a map grid of
            // mapGridSize.
            bg::openComposition(path, mapGridSize);
            QFAIL("the composition was opened");
        } catch (const gfx::Error &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Cannot read file \"%1\": ").arg(path)), qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }

    // A 19-pixel tileset in 20 columns slices into 1-pixel fragments, but field sizing divides by
    // its truncated fragment width, 0: the composition cannot be sized, so it is refused.
    void fieldThatCannotBeSized()
    {
        // 19 / 20 = 0.95 rounds to 1, so slicing and writing succeed; only the sizing on opening
        // fails.
        const Recipe narrow{QSize(19, 20), 20, 1, QSize(3, 1), Fill::Pattern, QSize(3, 20), QStringLiteral("narrow"),
                            QStringLiteral("n.png")};
        const QString path = write(narrow, compose(narrow));
        try {
            bg::openComposition(path, mapGridSize);
            QFAIL("the composition was opened");
        } catch (const gfx::Error &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot read file \"%1\": its field cannot be sized: Floating point "
                                                     "division by zero")
                                          .arg(path));
        }
    }

    // Restored, the state is the one the designer's loading, slicing, clicks and field sizing
    // left, with no fragment chosen and no history; cells outside the composition are emptied.
    void restoreGivesTheStateTheEditorLeft()
    {
        bg::State &s = bg::state();
        const QString png = tilesetPath(QStringLiteral("t.png"));
        QVERIFY(pngfiles::writePng(png, testsupport::patternPicture(100, 60)));
        s.tilesetFileName = png;
        s.tileset = bg::decodeTileset(png);
        bg::slice(s, 100, 60, 6, 3);
        // Palette reset and filled with a drawing callback that does nothing, as loading does in
        // the editor, so the state matches what the editor leaves.
        bg::resetPaletteIndex(s);
        bg::fillPalette(s, [](int, QPoint) {});
        bg::FieldRequest request;
        request.gridWidth = mapGridSize.width();
        request.gridHeight = mapGridSize.height();
        request.tilesetWidth = 100;
        request.tilesetHeight = 60;
        request.tileColumns = 6;
        request.tileRows = 3;
        request.wantedWidth = 1095;
        request.wantedHeight = 300;
        // 100 / 6 truncates to 16 for sizing although slicing gives 17: 1095 / 16 = 68.4 gives 68
        // columns, 300 / 20 gives 15 rows.
        const bg::FieldLayout field = bg::sizeField(request, s.field);
        QCOMPARE(QSize(field.columns, field.rows), QSize(68, 15));
        // Three fragments are chosen on the palette; after each, cells from column y onward in
        // steps of 9 are clicked, in row (column + x) mod 15.
        for (const QPoint fragmentCell : {QPoint(0, 0), QPoint(1, 2), QPoint(0, 14)}) {
            bg::chooseFragment(s, fragmentCell.x(), fragmentCell.y());
            for (int c = fragmentCell.y(); c < 68; c += 9)
                bg::toggleCell(s, c, (c + fragmentCell.x()) % 15);
        }
        // A fragment is chosen before writing, so finding none after restoring shows the restore
        // cleared the choice.
        QVERIFY(s.currentFragment != 0);
        const StateSnapshot before = StateSnapshot::of(s);
        const bg::Composition c = bg::composition(s, QSize(68, 15), QSize(1095, 300), QStringLiteral("sea"));
        bg::writeComposition(c, bg::tilesPicture(s, s.tileset), bg::compositionMapPath(QStringLiteral("sea")),
                             bg::compositionTilesPath(QStringLiteral("sea")));

        bg::resetState();
        // A cell outside the 68 x 15 composition is set so restoring must be seen to empty it.
        s.mapGrid[400][300] = 7;
        bg::restoreComposition(s, bg::openComposition(bg::compositionMapPath(QStringLiteral("sea")), mapGridSize));
        const StateSnapshot after = StateSnapshot::of(s);
        // The restored state must match the one the editor left in every part the snapshot
        // compares.
        QVERIFY2(after.differences(before, false).isEmpty(), qPrintable(after.differences(before, false).join(QStringLiteral("; "))));
        QCOMPARE(s.currentFragment, 0);
        // Clicks made before writing leave no undo steps after restoring.
        QCOMPARE(s.cellHistory.undoCount(), 0);
        QCOMPARE(s.mapGrid[400][300], 0);
    }
};

QTEST_MAIN(CompositionFileTest)
#include "test_compositionfile.moc"
