// The exported web page, beside floors measured in the same run:
// - one step of the game core plus drawing its 240 x 320 frame in headless Chromium (the
//   WebAssembly the page carries, called directly; and through the page's hook, which also puts
//   the frame on the canvas), against the native core doing the same on the same level;
// - the page's size without the level's data (its base64 text), against the game core's
//   JavaScript alone, which every page carries;
// - the time from navigation to the page's first frame on its canvas, against the same page
//   without its core and glue, which only puts one frame of that size on its canvas.
// The level is bench_play's: 100 objects of 64 x 64, each with its own picture, a tenth of them
// animated, one steered by the arrows. The browser half is bench.mjs beside this file, run by
// Node.js with the browser tests' puppeteer-core.
#include "play/data/levelload.h"
#include "play/web/webexport.h"
#include "runtime/game.h"

#include "../playlevel.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr runtime::Size screenSize{240, 320};
constexpr int steps = 1200;
constexpr int repetitions = 5;

double minimum(std::vector<double> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<double> numbers(const QJsonValue &array)
{
    std::vector<double> values;
    for (const QJsonValue &value : array.toArray())
        values.push_back(value.toDouble());
    return values;
}

// Microseconds for one step plus one frame, per repetition of `steps` steps after one to warm up;
// the steered object goes right and left in turn, 240 steps each way.
std::vector<double> nativeStepAndFrame(const QList<level::Placement> &placements)
{
    runtime::Game game(runtime::World(play::readLevelData(placements)));
    game.setScreen(screenSize);
    runtime::Image frame(screenSize.width, screenSize.height);
    std::vector<double> times;
    int step = 0;
    for (int r = 0; r <= repetitions; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i, ++step) {
            if (step % 240 == 0) {
                const bool goRight = step / 240 % 2 == 0;
                game.release(goRight ? runtime::Key::Left : runtime::Key::Right, runtime::KeySource::Keyboard);
                game.press(goRight ? runtime::Key::Right : runtime::Key::Left, runtime::KeySource::Keyboard);
            }
            game.stepOnce();
            game.draw(frame);
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        if (r > 0)
            times.push_back(spent.count() / steps);
    }
    return times;
}

void printRatio(const char *label, const std::vector<double> &measured, const std::vector<double> &floor,
                const char *unit, const char *target)
{
    std::printf("%-44s min %9.2f %s  floor %9.2f %s  ratio %.2f | median ratio %.2f%s\n", label, minimum(measured), unit,
                minimum(floor), unit, minimum(measured) / minimum(floor), median(measured) / median(floor), target);
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_web: %s\n", qPrintable(message));
    std::exit(1);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir out;
    const std::unique_ptr<playlevel::Level> level(playlevel::makeLevel(100));
    const QString page = out.filePath(QStringLiteral("level.html"));
    const QString bare = out.filePath(QStringLiteral("bare.html"));
    try {
        play::exportLevelPage(level->placements, QStringLiteral("bench"), QSize(screenSize.width, screenSize.height), page);
    } catch (const std::exception &error) {
        fail(QStringLiteral("cannot export the level: %1").arg(QString::fromUtf8(error.what())));
    }
    QFile pageFile(page);
    QFile core(QStringLiteral(":/web/brevanto-core.js"));
    if (!pageFile.open(QIODevice::ReadOnly) || !core.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the page or the game core"));
    const QByteArray pageBytes = pageFile.readAll();
    const qsizetype levelStart = pageBytes.indexOf("\"level\":\"");
    const qsizetype levelEnd = levelStart < 0 ? -1 : pageBytes.indexOf('"', levelStart + 9);
    if (levelEnd < 0)
        fail(QStringLiteral("the page holds no level data"));
    const double levelKb = double(levelEnd - levelStart - 9) / 1024;
    // The floor of the first frame: the same page up to its level data (its style, its elements
    // and the data, read and parsed as the browser reads the whole page) with neither the core nor
    // the glue, only a script that puts one black frame of the screen's size on the canvas.
    const QByteArray dataEnd = "</script>";
    const qsizetype bareEnd = pageBytes.indexOf(dataEnd, levelEnd);
    if (bareEnd < 0)
        fail(QStringLiteral("the page's level data does not end"));
    writeFile(bare, pageBytes.left(bareEnd + dataEnd.size())
                        + "\n<script>\n"
                          "const canvas = document.getElementById('screen');\n"
                          "canvas.width = 240;\n"
                          "canvas.height = 320;\n"
                          "const context = canvas.getContext('2d');\n"
                          "const image = context.createImageData(240, 320);\n"
                          "for (let i = 3; i < image.data.length; i += 4) image.data[i] = 255;\n"
                          "context.putImageData(image, 0, 0);\n"
                          "window.brevanto = {ready: Promise.resolve()};\n"
                          "</script>\n</body>\n</html>\n");
    // Flushed to the disk first, so the system's write-back does not slow a measurement.
    ::sync();
    const double pageKb = double(pageBytes.size()) / 1024 - levelKb;
    const double coreKb = double(core.size()) / 1024;

    const std::vector<double> native = nativeStepAndFrame(level->placements);

    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start(QStringLiteral(BREVANTO_NODE),
               {QStringLiteral(BREVANTO_WEB_BENCH_SCRIPT), page, bare, QString::number(steps), QString::number(repetitions)});
    if (!node.waitForFinished(10 * 60 * 1000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        fail(QStringLiteral("the browser half (%1) failed").arg(QStringLiteral(BREVANTO_WEB_BENCH_SCRIPT)));
    const QJsonObject web = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    if (web.isEmpty())
        fail(QStringLiteral("the browser half printed no timings"));

    std::printf("the exported page in headless %s, %d repetitions of %d steps; the level's data %.1f KB\n",
                qPrintable(web.value(QStringLiteral("browser")).toString()), repetitions, steps, levelKb);
    printRatio("web core step + 240x320 frame, 100 objects", numbers(web.value(QStringLiteral("core"))), native, "us",
               " | target <= 2.00");
    printRatio("web page step + frame on its canvas", numbers(web.value(QStringLiteral("page"))), native, "us", "");
    std::printf("%-44s min %9.2f KB  floor %9.2f KB  ratio %.2f | target <= 150 KB\n", "web page without the level's data",
                pageKb, coreKb, pageKb / coreKb);
    printRatio("web navigation to the first frame", numbers(web.value(QStringLiteral("firstFrame"))),
               numbers(web.value(QStringLiteral("bareFirstFrame"))), "ms", "");
    return 0;
}
