/*
 * Makes the levels for the world-file tests: each is one 300 x 200 background in a colour picked
 * by its shade, saved as objects/ground<shade>.bmp and placed at (10, 5).
 */
#include "gamefixture.h"

#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "support/testsupport.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace gamefixture {

QRgb levelColour(int shade)
{
    // Shade 1 is (40, 170, 110) and shade 3 (120, 110, 210); each part stays within 0..255 for any
    // non-negative shade.
    return qRgb(40 * shade % 256, 200 - 30 * shade % 200, 60 + 50 * shade % 190);
}

QString makeLevel(const QString &workspace, const QString &levelPath, int shade, const QString &comment)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(levelColour(shade));
    const QString bmp = workspace + QStringLiteral("/objects/ground%1.bmp").arg(shade);
    gfx::saveBmp(picture, bmp);
    level::Placement p;
    p.picturePath = bmp;
    p.kind = ws::kindFon;
    p.x = 10;
    p.y = 5;
    // The level may go in a new folder; without it the run stops.
    if (!QDir().mkpath(QFileInfo(levelPath).absolutePath()))
        qFatal("cannot make the folder of %s", qUtf8Printable(levelPath));
    level::saveLevel(levelPath, {p}, {}, comment);
    return levelPath;
}

QJsonObject worldJson(const QString &path)
{
    return QJsonDocument::fromJson(testsupport::readFile(path)).object();
}

} // namespace gamefixture
