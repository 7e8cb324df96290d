#include "sample/samplegen.h"

#include "sample/pictures.h"
#include "active/model/creatorstate.h"
#include "active/model/spritetileset.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "script/model/gameworld.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace sample {

namespace {
const QString backgroundName = QStringLiteral("meadow");
const QString activeName = QStringLiteral("walker");
const QString guardName = QStringLiteral("guard");
const QString coinName = QStringLiteral("coin");
// The strips' colour left out: their top-left pixel, as the creator takes it.
const QRgb transparent = qRgb(255, 0, 255);

class Creator {
public:
    explicit Creator(const QString &dir) : m_dir(dir) {}

    void picture(const QString &relative, const QImage &image)
    {
        const QString path = m_dir.filePath(relative);
        if (QFileInfo::exists(path))
            return;
        if (path.endsWith(QStringLiteral(".png"))) {
            QImageWriter writer(path, "png");
            if (!writer.write(image))
                gfx::throwFileError(gfx::FileAction::Write, path, writer.errorString());
        } else {
            gfx::saveBmp(image, path);
        }
        created << path;
    }

    // Writes the level through the level file writer when the file is missing.
    void level(const QString &relative, const QList<level::Placement> &placements, const level::Events &events = {},
               const QString &comment = {})
    {
        const QString path = m_dir.filePath(relative);
        if (QFileInfo::exists(path))
            return;
        level::saveLevel(path, placements, events, comment);
        created << path;
    }

    // Writes an object through the workspace writers when its object file is missing.
    void object(const QString &name, const std::function<void()> &write)
    {
        const QString path = objectFile(name);
        if (QFileInfo::exists(path))
            return;
        write();
        created << path;
    }

    QString objectFile(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("objects/") + name + QStringLiteral(".bvt"));
    }

    QStringList created;

private:
    QDir m_dir;
};

QStringList walkerSequences()
{
    // Every direction and kind walks through frames 1 to 4 of the strip, except rest, which
    // stands on frame 1; slots 5 and 6 stay unused. Entries go slot by slot, within a slot
    // direction by direction, within a direction kind by kind (rest first).
    QStringList entries;
    for (int slot = 1; slot <= 6; ++slot)
        for (int i = 0; i < 16; ++i) {
            const bool rest = i % 4 == 0;
            entries << (slot == 1 || (slot <= 4 && !rest) ? QString::number(slot) : QStringLiteral("0"));
        }
    return entries;
}

// Writes an active object of the walker's frames, as the creator writes it with "прозрачный цвет"
// checked: its object file, strip, picture and sprite tileset.
void writeSprite(const QString &name, const QImage &strip)
{
    active::State state;
    active::startUp(state);
    const QStringList entries = walkerSequences();
    for (int slot = 1; slot <= active::slotCount; ++slot)
        for (runtime::Direction d : runtime::directions)
            for (int kind = 1; kind <= active::kindCount; ++kind)
                active::entry(state, slot, d, kind) =
                    entries[ws::sequenceIndex(slot, d, runtime::AnimationKind(kind - 1))];
    state.strip = strip;
    ws::writeActiveObject(name, 16, 1, entries, strip, [&strip] { return strip.copy(0, 0, 32, 32); });
    active::writeSpriteTileset(name, state, strip, 16, 1, 8, transparent);
}

level::Placement sprite(const Creator &creator, const QString &objects, const QString &name, QPoint at)
{
    level::Placement p;
    p.picturePath = objects + QLatin1Char('/') + name + QStringLiteral(".bmp");
    p.objectFile = creator.objectFile(name);
    p.kind = ws::kindActive;
    p.x = at.x();
    p.y = at.y();
    p.width = 32;
    p.height = 32;
    p.transparent = transparent;
    return p;
}

// The sample background repeated over the whole level canvas.
QList<level::Placement> meadow(const Creator &creator, const QString &objects)
{
    const QSize background = backgroundPicture().size();
    QList<level::Placement> placements;
    for (int y = 0; y < level::canvasHeight; y += background.height())
        for (int x = 0; x < level::canvasWidth; x += background.width()) {
            level::Placement p;
            p.picturePath = objects + QLatin1Char('/') + backgroundName + QStringLiteral(".bmp");
            p.objectFile = creator.objectFile(backgroundName);
            p.kind = ws::kindFon;
            p.x = x;
            p.y = y;
            p.width = background.width();
            p.height = background.height();
            placements << p;
        }
    return placements;
}

level::Placement guardOnPath(const Creator &creator, const QString &objects, QPoint at,
                             level::Movement::PathMode mode, const QList<QPoint> &path)
{
    level::Placement guard = sprite(creator, objects, guardName, at);
    guard.movement.type = level::Movement::Type::Path;
    guard.movement.speed = 30;
    guard.movement.pathMode = mode;
    guard.movement.path = path;
    return guard;
}

// The walker, steered by the arrow keys at speed 50.
level::Placement walkerAt(const Creator &creator, const QString &objects, QPoint at)
{
    level::Placement walker = sprite(creator, objects, activeName, at);
    walker.movement.type = level::Movement::Type::EightDirections;
    walker.movement.speed = 50;
    // Right, up, left, down: the arrows.
    walker.movement.keys = {QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
    return walker;
}

// The meadow, a guard walking round a path and the walker.
QList<level::Placement> sampleLevel(const Creator &creator, const QString &objects)
{
    QList<level::Placement> placements = meadow(creator, objects);
    placements << guardOnPath(creator, objects, QPoint(360, 220), level::Movement::PathMode::Loop,
                              {QPoint(200, 0), QPoint(200, 160), QPoint(0, 160)});
    placements << walkerAt(creator, objects, QPoint(440, 300));
    return placements;
}

// Where the coin game's guard starts; touching him sends him back there.
const QPoint coinGuardStart(300, 120);

// The coin game: five coins on the meadow, a guard pacing between them and the walker.
QList<level::Placement> coinLevel(const Creator &creator, const QString &objects)
{
    QList<level::Placement> placements = meadow(creator, objects);
    for (const QPoint at : {QPoint(120, 100), QPoint(560, 90), QPoint(300, 300), QPoint(700, 420), QPoint(150, 500)})
        placements << sprite(creator, objects, coinName, at);
    placements << guardOnPath(creator, objects, coinGuardStart, level::Movement::PathMode::BackAndForth,
                              {QPoint(0, 300), QPoint(300, 300)});
    placements << walkerAt(creator, objects, QPoint(440, 260));
    return placements;
}

// Where the second stage's guard starts; touching him sends him back there.
const QPoint gardenGuardStart(120, 300);

// The second stage: four coins spread wide and the guard going round the middle of the meadow.
QList<level::Placement> gardenLevel(const Creator &creator, const QString &objects)
{
    QList<level::Placement> placements = meadow(creator, objects);
    for (const QPoint at : {QPoint(60, 60), QPoint(820, 60), QPoint(820, 560), QPoint(60, 560)})
        placements << sprite(creator, objects, coinName, at);
    placements << guardOnPath(creator, objects, gardenGuardStart, level::Movement::PathMode::Loop,
                              {QPoint(640, 0), QPoint(640, 40), QPoint(0, 40)});
    placements << walkerAt(creator, objects, QPoint(440, 160));
    return placements;
}

// The coin game's rules: a coin touched is taken and scores 10 in value 1; touching the guard
// costs a life and sends him back to his start; with no coin left the level is won, with no life
// left the game is lost.
level::Events coinRules(QPoint guardStart)
{
    const level::EventItem score = level::changeItem(QStringLiteral("add"), QStringLiteral("value1"), 10);
    const level::EventItem loseLife = level::changeItem(QStringLiteral("add"), QStringLiteral("lives"), -1);
    level::EventItem guardBack = level::objectItem(QStringLiteral("move-to"), guardName);
    guardBack.at = guardStart;
    level::EventItem noCoins = level::objectItem(QStringLiteral("object-count"), coinName);
    noCoins.relation = QStringLiteral("=");
    noCoins.value = 0;
    return {
        {{level::objectItem(QStringLiteral("touches"), coinName)}, {level::objectItem(QStringLiteral("destroy"), coinName), score}},
        {{level::objectItem(QStringLiteral("touches"), guardName)}, {loseLife, guardBack}},
        {{noCoins}, {level::eventItem(QStringLiteral("end-level"))}},
        {{level::eventItem(QStringLiteral("player-lives-zero"))}, {level::eventItem(QStringLiteral("game-over"))}},
    };
}
} // namespace

QStringList createSampleWorkspace(const QString &dir)
{
    const QString absolute = QDir(dir).absolutePath();
    if (!QDir().mkpath(absolute + QStringLiteral("/images")) || !QDir().mkpath(absolute + QStringLiteral("/objects"))
        || !QDir().mkpath(absolute + QStringLiteral("/levels")))
        throw gfx::Error(QCoreApplication::translate("SampleWorkspace", "Cannot create the workspace folders in \"%1\"")
                             .arg(absolute));

    Creator creator(absolute);
    for (int n = 1; n <= 8; ++n)
        creator.picture(QStringLiteral("images/event%1.bmp").arg(n), eventGlyph(n));
    creator.picture(QStringLiteral("images/object1.bmp"), screenThumbnail());
    creator.picture(QStringLiteral("images/tileset.png"), tileset());
    creator.picture(QStringLiteral("images/walker.bmp"), frameStrip());

    ws::setWorkingDirectoryAccessor([absolute] { return absolute; });
    creator.object(backgroundName, [] { ws::writeBackgroundObject(backgroundName, backgroundPicture()); });
    creator.object(activeName, [] { writeSprite(activeName, frameStrip()); });
    creator.object(guardName, [] { writeSprite(guardName, guardStrip()); });
    creator.object(coinName, [] { writeSprite(coinName, coinStrip()); });
    ws::setWorkingDirectoryAccessor(nullptr);
    const QString objects = absolute + QStringLiteral("/objects");
    creator.level(QStringLiteral("levels/sample.tmx"), sampleLevel(creator, objects));
    creator.level(QStringLiteral("levels/coins.tmx"), coinLevel(creator, objects), coinRules(coinGuardStart),
                  QStringLiteral("Собери пять монет, не попадаясь сторожу"));
    creator.level(QStringLiteral("levels/garden.tmx"), gardenLevel(creator, objects), coinRules(gardenGuardStart),
                  QStringLiteral("Четыре монеты по углам, сторож ходит по кругу"));
    // The game: the coin level, then the garden.
    const QString world = absolute + QStringLiteral("/game.world");
    if (!QFileInfo::exists(world)) {
        script::writeWorld({absolute + QStringLiteral("/levels/coins.tmx"), absolute + QStringLiteral("/levels/garden.tmx")}, world);
        creator.created << world;
    }
    return creator.created;
}

} // namespace sample
