// The fuzz checks of the map files: a level and a background's composition saved as Tiled maps.
#include "fuzz/readerchecks.h"

#include "fuzz/checksupport.h"
#include "fuzz/scratchfile.h"
#include "background/compositionfile.h"
#include "background/fragments.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "level/model/phonekeys.h"
#include "workspace/objectfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

namespace {


// The files beside the level input: pictures its objects can show, under names with a space and
// in a subfolder, and two tileset files in that subfolder, whose paths are relative to it. They
// are written once; every input is read against them.
struct LevelScratch {
    QHash<QString, QImage> pictures; // absolute path -> the picture saved there
    QString savedPath;               // where an opened level is saved again, in a folder of its own
};

// A picture whose every pixel differs from black and from the other pictures' pixels, so that a
// redraw that leaves one out, shifts it or draws it in the wrong order shows in the comparison.
QImage levelPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(seed * 40 + 20, 16 + x * 16, 16 + y * 16);
    }
    return picture;
}

// An image collection: x.bmp beside the file, with a Tiled 1.9 class and an object file, and
// ../a.bmp, the picture beside the map.
const char collectionTileset[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="set" tilewidth="8" tileheight="4" tilecount="2" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0" class="enemy">
  <properties>
   <property name="object" type="file" value="x.bvt"/>
  </properties>
  <image width="8" height="4" source="x.bmp"/>
 </tile>
 <tile id="1">
  <image width="3" height="2" source="../a.bmp"/>
 </tile>
</tileset>
)";

// One picture cut into two tiles: objects showing them are left out of a level.
const char gridTileset[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="grid" tilewidth="4" tileheight="4" tilecount="2" columns="2">
 <image source="x.bmp" width="8" height="4"/>
</tileset>
)";

const LevelScratch &levelScratch()
{
    static const LevelScratch scratch = [] {
        LevelScratch s;
        const QDir folder(ScratchFile::folder());
        if (!folder.mkpath(QStringLiteral("objects")) || !folder.mkpath(QStringLiteral("saved"))) {
            std::fprintf(stderr, "cannot create the folders beside the level input\n");
            std::abort();
        }
        const struct {
            QString name;
            QSize size;
        } pictures[] = {{QStringLiteral("a.bmp"), QSize(3, 2)},
                        {QStringLiteral("b c.bmp"), QSize(5, 7)},
                        {QStringLiteral("objects/x.bmp"), QSize(8, 4)}};
        int seed = 0;
        for (const auto &file : pictures) {
            const QString path = QDir::cleanPath(QFileInfo(folder.filePath(file.name)).absoluteFilePath());
            const QImage picture = levelPicture(file.size, ++seed);
            try {
                gfx::saveBmp(picture, path);
            } catch (const gfx::Error &error) {
                std::fprintf(stderr, "%s\n", qPrintable(error.message()));
                std::abort();
            }
            s.pictures.insert(path, picture);
        }
        ScratchFile::writeAs(QStringLiteral("objects/set.tsx"), QByteArray(collectionTileset));
        ScratchFile::writeAs(QStringLiteral("objects/grid.tsx"), QByteArray(gridTileset));
        s.savedPath = folder.filePath(QStringLiteral("saved/level.tmx"));
        return s;
    }();
    return scratch;
}

// The map reader's messages quote attribute values and element names taken from the input. The
// fuzzers count each distinct refusal as coverage, so these are blanked: one reason, one feature.
QString withoutInputText(QString message)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression element(QStringLiteral("<[^>]*>"));
    return message.replace(quoted, QStringLiteral("\"\"")).replace(element, QStringLiteral("<>"));
}

QString describe(const level::Placement &p)
{
    return QStringLiteral("\"%1\" (%2, object file \"%3\") at %4, %5 sized %6 x %7")
        .arg(p.picturePath, p.kind, p.objectFile)
        .arg(p.x)
        .arg(p.y)
        .arg(p.width)
        .arg(p.height);
}

// Draws `picture` onto `surface` at `at` clipped to it, in 64 bits so that no position overflows.
void copyClipped(QImage &surface, const QImage &picture, QPoint at)
{
    const qint64 left = std::max<qint64>(at.x(), 0);
    const qint64 top = std::max<qint64>(at.y(), 0);
    const qint64 right = std::min<qint64>(qint64(at.x()) + picture.width(), surface.width());
    const qint64 bottom = std::min<qint64>(qint64(at.y()) + picture.height(), surface.height());
    for (qint64 y = top; y < bottom && left < right; ++y)
        std::memcpy(reinterpret_cast<QRgb *>(surface.scanLine(int(y))) + left,
                    reinterpret_cast<const QRgb *>(picture.constScanLine(int(y - at.y()))) + (left - at.x()),
                    size_t(right - left) * sizeof(QRgb));
}

// What must hold of an opened object's movement: none on a background, no settings without a
// movement, a speed from 0 to 100 and each key a phone key steering one direction only.
QString movementProblem(const level::Placement &p)
{
    const level::Movement &m = p.movement;
    if (m.type == level::Movement::Type::None)
        return m == level::Movement() ? QString() : QStringLiteral("settings without a movement");
    if (p.kind == ws::kindFon)
        return QStringLiteral("a background that moves");
    if (m.speed < 0 || m.speed > level::Movement::maxSpeed)
        return QStringLiteral("speed %1").arg(m.speed);
    for (level::Direction d : runtime::directions) {
        const QString &key = m.key(d);
        if (!key.isEmpty() && !level::isKeyCode(key))
            return QStringLiteral("the key \"%1\" is no key code").arg(key);
        if (level::directionWithKey(m, key, d))
            return QStringLiteral("the key \"%1\" steers two directions").arg(key);
    }
    return QString();
}

// What must hold of any level openLevel returns; empty when it all does.
QString openedLevelProblem(const level::OpenedLevel &opened, const LevelScratch &scratch)
{
    if (opened.placements.size() > level::placementCapacity)
        return QStringLiteral("opened a level of %1 objects, more than the %2 a level holds")
            .arg(opened.placements.size())
            .arg(level::placementCapacity);
    if (opened.pictures.size() != size_t(opened.placements.size()))
        return QStringLiteral("opened %1 pictures for %2 objects").arg(opened.pictures.size()).arg(opened.placements.size());
    for (qsizetype j = 0; j < opened.placements.size(); ++j) {
        const level::Placement &p = opened.placements[j];
        const QString which = QStringLiteral("object %1, %2: ").arg(j).arg(describe(p));
        if (!opened.pictures[size_t(j)])
            return which + QStringLiteral("no opened picture");
        const QSize size = opened.pictures[size_t(j)]->size();
        if (p.width != size.width() || p.height != size.height())
            return which + QStringLiteral("its picture is %1 x %2").arg(size.width()).arg(size.height());
        const auto known = scratch.pictures.constFind(p.picturePath);
        if (known != scratch.pictures.constEnd() && known->size() != size)
            return which + QStringLiteral("the picture saved there is %1 x %2").arg(known->width()).arg(known->height());
        if (!QFileInfo(p.picturePath).isAbsolute() || QDir::cleanPath(p.picturePath) != p.picturePath)
            return which + QStringLiteral("its picture's path is not absolute and clean");
        if (p.kind.isEmpty())
            return which + QStringLiteral("it has no kind");
        // Hit tests add an object's size to its position.
        if (qint64(p.x) + p.width > INT_MAX || qint64(p.y) + p.height > INT_MAX)
            return which + QStringLiteral("its far edge lies beyond the range of 32-bit coordinates");
        if (const QString problem = movementProblem(p); !problem.isEmpty())
            return which + problem;
    }
    return QString();
}

// The files beside the composition input: the tileset its properties can name, "tiles.png" in
// the scratch folder (20 x 12 fragments of 2 x 2 pixels when sliced 20 x 20, 40 x 24 when 1 x 1),
// and where an opened composition is written again, in a folder of its own.
struct CompositionScratch {
    QString savedMap;
    QString savedTiles;
};

const CompositionScratch &compositionScratch()
{
    static const CompositionScratch scratch = [] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buffer, "png").write(levelPicture(QSize(40, 24), 5))) {
            std::fprintf(stderr, "cannot encode the tileset beside the composition input\n");
            std::abort();
        }
        ScratchFile::writeAs(QStringLiteral("tiles.png"), png);
        const QDir folder(ScratchFile::folder());
        if (!folder.mkpath(QStringLiteral("again"))) {
            std::fprintf(stderr, "cannot create the folder the compositions are written to\n");
            std::abort();
        }
        return CompositionScratch{folder.filePath(QStringLiteral("again/composition.tmx")),
                                  folder.filePath(QStringLiteral("again/composition-tiles.png"))};
    }();
    return scratch;
}

// What must hold of any composition the reader returns; empty when it all does.
QString compositionProblem(const bg::Composition &c)
{
    if (c.tileColumns < 1 || c.tileColumns > 20 || c.tileRows < 1 || c.tileRows > 20)
        return QStringLiteral("read a slicing of %1 x %2 tiles").arg(c.tileColumns).arg(c.tileRows);
    if (c.columns < 1 || c.rows < 1 || c.columns > bg::tableSize || c.rows > bg::tableSize)
        return QStringLiteral("read a field of %1 x %2 cells").arg(c.columns).arg(c.rows);
    if (c.cells.size() != qsizetype(c.columns) * c.rows)
        return QStringLiteral("read %1 cells for a field of %2 x %3").arg(c.cells.size()).arg(c.columns).arg(c.rows);
    for (qsizetype i = 0; i < c.cells.size(); ++i)
        if (c.cells[i] < 0 || c.cells[i] > c.fragmentCount())
            return QStringLiteral("read fragment %1 in cell %2, beyond the %3 fragments").arg(c.cells[i]).arg(i).arg(c.fragmentCount());
    if (c.fragmentSize.isEmpty())
        return QStringLiteral("read cells of %1 x %2 pixels").arg(c.fragmentSize.width()).arg(c.fragmentSize.height());
    if (!QFileInfo(c.tilesetFile).isAbsolute() || QDir::cleanPath(c.tilesetFile) != c.tilesetFile)
        return QStringLiteral("the tileset's path \"%1\" is not absolute and clean").arg(c.tilesetFile);
    return QString();
}

} // namespace

QString checkLevelFile(const QByteArray &input)
{
    const LevelScratch &scratch = levelScratch();
    const QString path = ScratchFile::write(QStringLiteral("tmx"), input);
    level::OpenedLevel opened;
    try {
        opened = level::openLevel(path);
    } catch (const gfx::Error &failure) {
        reportRefusal(withoutInputText(failure.message()));
        return QString();
    }
    if (const QString p = openedLevelProblem(opened, scratch); !p.isEmpty())
        return p;

    // The editor's first redraw of a level it opened. The pictures are the ones just opened and
    // no file changed since, so it has no reason to fail.
    static QImage surface(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
    try {
        level::redrawLevel(surface, opened.placements, opened.pictures);
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the first redraw of the opened level failed: ") + failure.message();
    }

    // The same level drawn plainly, bottom object first, every picture whole and clipped.
    static QImage expected(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (const level::Placement &p : std::as_const(opened.placements)) {
        QImage picture = scratch.pictures.value(p.picturePath);
        if (picture.isNull()) {
            // A picture other than the scratch ones, which the general reader gives.
            const Loaded loaded = loadWith([&] { return gfx::loadPicture(p.picturePath); });
            if (!loaded.refusal.isEmpty())
                return QStringLiteral("opened a level showing a picture the general reader refuses: ") + loaded.refusal;
            picture = loaded.picture;
        }
        copyClipped(expected, picture, QPoint(p.x, p.y));
    }
    if (const QString d = firstDifference(surface, expected); !d.isEmpty())
        return QStringLiteral("the first redraw of the opened level and a plain drawing differ: ") + d;

    // Saved and opened again, the level is the same and nothing of it is left out.
    try {
        level::saveLevel(scratch.savedPath, opened.placements);
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the opened level cannot be saved: ") + failure.message();
    }
    level::OpenedLevel reopened;
    try {
        reopened = level::openLevel(scratch.savedPath);
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the saved level cannot be opened: ") + failure.message();
    }
    if (reopened.placements.size() != opened.placements.size())
        return QStringLiteral("saved with %1 objects, the level opens with %2")
            .arg(opened.placements.size())
            .arg(reopened.placements.size());
    for (qsizetype j = 0; j < opened.placements.size(); ++j) {
        const level::Placement &a = opened.placements[j];
        const level::Placement &b = reopened.placements[j];
        if (a.picturePath != b.picturePath || a.kind != b.kind || a.objectFile != b.objectFile || a.x != b.x
            || a.y != b.y || a.width != b.width || a.height != b.height)
            return QStringLiteral("object %1 saved as %2 opens as %3").arg(j).arg(describe(a), describe(b));
    }
    if (!reopened.leftOut.isEmpty())
        return QStringLiteral("the saved level opens with parts left out: ") + reopened.leftOut.join(QStringLiteral("; "));
    return QString();
}

QString checkCompositionFile(const QByteArray &input)
{
    const CompositionScratch &scratch = compositionScratch();
    const QString path = ScratchFile::write(QStringLiteral("tmx"), input);
    bg::OpenedComposition opened;
    try {
        // The map grid control of a 1280 x 1024 screen.
        opened = bg::openComposition(path, QSize(1170, 944));
    } catch (const gfx::Error &failure) {
        reportRefusal(withoutInputText(failure.message()));
        return QString();
    }
    const bg::Composition &c = opened.composition;
    if (const QString p = compositionProblem(c); !p.isEmpty())
        return p;
    if (QSize(bg::fragmentSize(opened.tileset.width(), c.tileColumns), bg::fragmentSize(opened.tileset.height(), c.tileRows))
        != c.fragmentSize)
        return QStringLiteral("opened a tileset that does not slice into the map's cells");
    if (opened.field.columns < 1 || opened.field.rows < 1 || opened.field.columns > bg::tableSize
        || opened.field.rows > bg::tableSize)
        return QStringLiteral("sized a field of %1 x %2 cells").arg(opened.field.columns).arg(opened.field.rows);

    // Restored, the state holds the composition; its composition is the one read, and written
    // again it reads back the same.
    bg::State &s = bg::state();
    bg::restoreComposition(s, opened);
    const bg::Composition again = bg::composition(s, QSize(c.columns, c.rows), QSize(c.wantedWidth, c.wantedHeight), c.objectName);
    if (again != c)
        return QStringLiteral("the restored state holds another composition than the one read");
    try {
        bg::writeComposition(again, bg::tilesPicture(s, s.tileset), scratch.savedMap, scratch.savedTiles);
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the opened composition cannot be written again: ") + failure.message();
    }
    try {
        if (bg::readComposition(scratch.savedMap) != c)
            return QStringLiteral("the composition written again reads back as another");
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the composition written again cannot be read: ") + failure.message();
    }
    return QString();
}

} // namespace fuzz
