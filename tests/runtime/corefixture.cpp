/*
 * Helpers for runtime tests: images whose pixels encode a letter and their coordinates,
 * framebuffers written and printed as space-separated tokens, steering and actors built from key
 * codes, key scripts run step by step on a world, and step counts turned into nanoseconds. A token
 * is "." for black, "w" for white, or a letter and two digits packed into red, green and blue;
 * tokenOf reads back what pixelOf writes and prints any other pixel in hex. The toString overloads
 * let QCOMPARE print runtime values when a check fails.
 */
#include "corefixture.h"

#include <QTest>

namespace corefixture {

namespace {

// A Pixel holds red in its low byte, then green and blue, with alpha in the top byte.
constexpr std::uint8_t red(runtime::Pixel p)
{
    return std::uint8_t(p);
}
constexpr std::uint8_t green(runtime::Pixel p)
{
    return std::uint8_t(p >> 8);
}
constexpr std::uint8_t blue(runtime::Pixel p)
{
    return std::uint8_t(p >> 16);
}
constexpr std::uint8_t alpha(runtime::Pixel p)
{
    return std::uint8_t(p >> 24);
}

// The pixel a token names.
runtime::Pixel pixelOf(const QString &token)
{
    if (token == QLatin1String("."))
        return runtime::black;
    if (token == QLatin1String("w"))
        return runtime::white;
    // Reading the first character only when the token is non-empty avoids indexing an empty
    // string.
    const QChar name = token.isEmpty() ? QChar() : token[0];
    if (token.size() != 3 || name < QLatin1Char('a') || name > QLatin1Char('z') || !token[1].isDigit() ||
        !token[2].isDigit())
        qFatal("\"%s\" names no pixel", qPrintable(token));
    // "a12" gives red 'a', green 1 and blue 2.
    return runtime::rgba(std::uint8_t(name.unicode()), std::uint8_t(token[1].digitValue()),
                         std::uint8_t(token[2].digitValue()));
}

QString tokenOf(runtime::Pixel p)
{
    if (p == runtime::black)
        return QStringLiteral(".");
    if (p == runtime::white)
        return QStringLiteral("w");
    // Only an opaque pixel with a letter in red and single digits in green and blue prints as a
    // letter token.
    if (red(p) >= 'a' && red(p) <= 'z' && green(p) < 10 && blue(p) < 10 && alpha(p) == 255)
        return QChar(QLatin1Char(char(red(p)))) + QString::number(green(p)) + QString::number(blue(p));
    // Red 0x12, green 0x34, blue 0x56, alpha 0x78 prints as "#78563412".
    return QStringLiteral("#%1").arg(p, 8, 16, QLatin1Char('0'));
}

} // namespace

// Red holds the letter, green the x and blue the y, each cut to 8 bits, so a moved or wrong pixel
// shows which pixel it came from.
runtime::Image named(char name, int width, int height)
{
    runtime::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.row(y)[x] = runtime::rgba(std::uint8_t(name), std::uint8_t(x), std::uint8_t(y));
    return image;
}

std::shared_ptr<const runtime::Image> sharedNamed(char name, int width, int height)
{
    return std::make_shared<const runtime::Image>(named(name, width, height));
}

runtime::Image framebuffer(const QStringList &rows)
{
    // An empty list gives a default image; otherwise the first row sets the width and any other
    // row of a different length aborts the run.
    if (rows.isEmpty())
        return {};
    // Empty parts are skipped, so the padding describe adds still parses back.
    const int width = int(rows[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    runtime::Image image(width, int(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        const QStringList tokens = rows[y].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.size() != width)
            qFatal("row %d holds %d tokens, the first %d", y, int(tokens.size()), width);
        for (int x = 0; x < width; ++x)
            image.row(y)[x] = pixelOf(tokens[x]);
    }
    return image;
}

runtime::Image framebuffer(std::initializer_list<const char *> text)
{
    return framebuffer(rows(text));
}

QStringList rows(std::initializer_list<const char *> text)
{
    QStringList list;
    for (const char *row : text)
        list << QString::fromLatin1(row);
    return list;
}

QString describe(const runtime::Image &image)
{
    // One line, rows apart by " | ": failure messages show a line break as "\n".
    QStringList rows;
    for (int y = 0; y < image.height; ++y) {
        QStringList tokens;
        for (int x = 0; x < image.width; ++x)
            tokens << tokenOf(image.at(x, y)).leftJustified(3);
        rows << tokens.join(QLatin1Char(' '));
    }
    return QStringLiteral("%1 x %2: ").arg(image.width).arg(image.height) + rows.join(QStringLiteral(" | "));
}

runtime::Key key(const char *code)
{
    // qFatal stops the whole test run, not just the current test.
    const std::optional<runtime::Key> found = runtime::keyForCode(code);
    if (!found)
        qFatal("\"%s\" is no phone key", code);
    return *found;
}

runtime::Steering steering(int speed, const QStringList &keys)
{
    runtime::Steering s;
    s.speed = speed;
    // The code at index int(d) steers direction d; an empty or absent code leaves that direction
    // without a key.
    for (runtime::Direction d : runtime::directions) {
        const QString code = keys.value(int(d));
        if (!code.isEmpty())
            s.keys[std::size_t(d)] = key(qPrintable(code));
    }
    return s;
}

const QStringList &arrows()
{
    static const QStringList codes{QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"),
                                   QStringLiteral("vn")};
    return codes;
}

const QStringList &digits()
{
    static const QStringList codes{QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")};
    return codes;
}

runtime::Actor actor(runtime::Size size, runtime::Point start, std::optional<runtime::Steering> steer)
{
    runtime::Actor a;
    // The actor gets a blank picture of the given size.
    a.picture = std::make_shared<const runtime::Image>(size.width, size.height);
    a.start = start;
    a.steering = steer;
    return a;
}

void runScript(runtime::World &world, const QString &script)
{
    // A script such as "vp+vl:3; -:2" holds vp and vl for 3 steps, then no key for 2; each phase
    // starts with no keys held.
    for (const QString &phase : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = phase.trimmed().split(QLatin1Char(':'));
        // A failed check returns from runScript, so later phases never run.
        QVERIFY2(parts.size() == 2, qPrintable(phase));
        runtime::HeldKeys held;
        if (parts[0] != QLatin1String("-"))
            for (const QString &code : parts[0].split(QLatin1Char('+'))) {
                const std::optional<runtime::Key> k = runtime::keyForCode(code.toStdString());
                QVERIFY2(k, qPrintable(code));
                held.hold(*k, runtime::KeySource::Keyboard);
            }
        for (int i = parts[1].toInt(); i > 0; --i)
            world.step(held);
    }
}

qint64 stepTime(qint64 n)
{
    // Rounds up at 60 steps a second: step 1 is 16666667 ns, step 60 is exactly 1000000000.
    return (n * 1'000'000'000 + 59) / 60;
}

} // namespace corefixture

namespace runtime {

// QTest::toString allocates the text, and QTest frees it after printing.
char *toString(const Point &point)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(point.x).arg(point.y));
}

char *toString(const PointF &point)
{
    // Seventeen significant digits make any two different doubles print differently.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(point.x, 0, 'g', 17).arg(point.y, 0, 'g', 17));
}

char *toString(const Size &size)
{
    return QTest::toString(QStringLiteral("%1 x %2").arg(size.width).arg(size.height));
}

char *toString(const Rect &rect)
{
    return QTest::toString(
        QStringLiteral("%1 x %2 at (%3, %4)").arg(rect.width).arg(rect.height).arg(rect.left).arg(rect.top));
}

char *toString(const Image &image)
{
    return QTest::toString(corefixture::describe(image));
}

} // namespace runtime
