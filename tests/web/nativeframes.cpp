// The frames the game core draws natively for a level, or a game of stages, and a key script, for
// the browser tests to compare the page's frames with: brevanto-native-frames <levels>
// <width>x<height> <script> <folder>, where <levels> is one level file or the stages' level files
// joined by "," in playing order. The script is phases "<codes held>:<steps>" separated by ";", codes joined by "+",
// "-" for none (e.g. "vp:10; vp+vv:5; -:3"). The folder gets frame-0.rgba before any step and
// frame-<n>.rgba after phase n: the screen's RGBA pixels, row by row; and status-<n>.txt, what
// the events keep then: "lives <n>", "value<i> <n>" for each value they use, "band <n>" (what the
// band over the screen says, runtime::EndBand) and "stage <n>".
#include "graphics/error.h"
#include "play/data/gameload.h"
#include "runtime/game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "brevanto-native-frames: " << message << '\n';
    std::exit(1);
}

void writeFrame(const runtime::Image &frame, const QString &path)
{
    QFile file(path);
    const qint64 size = qint64(frame.pixels.size() * sizeof(runtime::Pixel));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(frame.pixels.data()), size) != size)
        fail(QStringLiteral("cannot write %1").arg(path));
}

void writeStatus(const runtime::Game &game, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(path));
    QTextStream out(&file);
    out << "lives " << game.lives() << '\n';
    for (const int n : game.valuesUsed())
        out << "value" << n << ' ' << game.value(n) << '\n';
    out << "band " << int(game.band()) << '\n';
    out << "stage " << game.stage() << '\n';
}

// Holds exactly the keys of `codes` ("vp+vv", "-" for none).
void holdOnly(runtime::Game &game, const QString &codes)
{
    game.releaseAll(runtime::KeySource::Keyboard);
    if (codes == QLatin1String("-"))
        return;
    for (const QString &code : codes.split(QLatin1Char('+'))) {
        const std::optional<runtime::Key> key = runtime::keyForCode(code.trimmed().toStdString());
        if (!key)
            fail(QStringLiteral("\"%1\" is no key code").arg(code));
        game.press(*key, runtime::KeySource::Keyboard);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        fail(QStringLiteral("usage: brevanto-native-frames <level.tmx>[,<level.tmx>...] <width>x<height> <script> <folder>"));
    const QStringList size = args[2].split(QLatin1Char('x'));
    bool wide = false, high = false;
    const int width = size.value(0).toInt(&wide);
    const int height = size.value(1).toInt(&high);
    if (size.size() != 2 || !wide || !high || width < 1 || height < 1)
        fail(QStringLiteral("the screen \"%1\" is not <width>x<height> in whole pixels").arg(args[2]));
    const QDir folder(args[4]);
    if (!folder.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make %1").arg(args[4]));
    try {
        runtime::Game game(play::readGameData(args[1].split(QLatin1Char(','))));
        game.setScreen({width, height});
        runtime::Image frame;
        game.draw(frame);
        writeFrame(frame, folder.filePath(QStringLiteral("frame-0.rgba")));
        writeStatus(game, folder.filePath(QStringLiteral("status-0.txt")));
        int phase = 0;
        for (const QString &step : args[3].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = step.trimmed().split(QLatin1Char(':'));
            bool counted = false;
            const int steps = parts.value(1).toInt(&counted);
            if (parts.size() != 2 || !counted || steps < 0)
                fail(QStringLiteral("the phase \"%1\" is not <codes>:<steps>").arg(step));
            holdOnly(game, parts[0].trimmed());
            for (int i = 0; i < steps; ++i)
                game.stepOnce();
            game.draw(frame);
            writeFrame(frame, folder.filePath(QStringLiteral("frame-%1.rgba").arg(++phase)));
            writeStatus(game, folder.filePath(QStringLiteral("status-%1.txt").arg(phase)));
        }
    } catch (const gfx::Error &error) {
        fail(error.message());
    }
    return 0;
}
