// The fuzz check of the game's world file.
#include "fuzz/readerchecks.h"

#include "fuzz/checksupport.h"
#include "fuzz/scratchfile.h"
#include "graphics/error.h"
#include "script/model/gameworld.h"

#include <QDir>
#include <QFileInfo>

namespace fuzz {

namespace {

// The levels a world in the scratch folder may name: levels/a.tmx, levels/b.tmx and c.tmx. The
// world reader only checks that they exist, so their contents do not matter.
void writeScratchLevels()
{
    static const bool written = [] {
        if (!QDir(ScratchFile::folder()).mkpath(QStringLiteral("levels")))
            qFatal("cannot make the scratch levels folder");
        for (const char *name : {"levels/a.tmx", "levels/b.tmx", "c.tmx"})
            ScratchFile::writeAs(QString::fromLatin1(name), QByteArrayLiteral("<map/>"));
        return true;
    }();
    Q_UNUSED(written);
}

} // namespace

QString checkWorldFile(const QByteArray &input)
{
    writeScratchLevels();
    const QString path = ScratchFile::write(QStringLiteral("world"), input);
    QStringList levels;
    try {
        levels = script::stageLevelPaths(path);
    } catch (const gfx::Error &failure) {
        reportRefusal(failure.message().section(QLatin1Char(':'), 1, 1));
        return QString();
    }
    if (levels.size() > script::maxStages)
        return QStringLiteral("a world of %1 stages was read").arg(levels.size());
    for (const QString &level : levels)
        if (!QFileInfo(level).isFile() || !level.endsWith(QStringLiteral(".tmx"), Qt::CaseInsensitive)
            || !QFileInfo(level).isAbsolute())
            return QStringLiteral("a stage names \"%1\", which is no level file").arg(level);
    // Written again and read back, the world holds the same stages in the same order.
    const QString again = ScratchFile::write(QStringLiteral("world"), script::worldBytes(levels, path));
    try {
        if (script::stageLevelPaths(again) != levels)
            return QStringLiteral("the world written again reads back other stages");
    } catch (const gfx::Error &failure) {
        return QStringLiteral("the world written again is refused: ") + failure.message();
    }
    return QString();
}

} // namespace fuzz
