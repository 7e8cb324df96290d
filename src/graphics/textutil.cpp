/*
 * Small text and number helpers: trimming, saturating rounding, truncation toward zero, division
 * that refuses a zero divisor, decimal formatting, and editing of path text. Each function stands
 * alone and returns a new value without changing its arguments.
 */
#include "graphics/textutil.h"

#include "graphics/error.h"

#include <cmath>
#include <limits>

namespace gfx {

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Any code up to 32 counts as blank, so tabs, newlines and other control characters are
    // stripped as well as spaces.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

int roundToInt(double value)
{
    const double rounded = std::rint(value);
    // Out-of-range values saturate instead of being undefined behaviour.
    if (std::isnan(rounded))
        return 0;
    // The limits of int convert exactly to double, so anything beyond them returns the limit
    // instead of an out-of-range cast.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

double cut(double value)
{
    return std::trunc(value);
}

double divide(double a, double b)
{
    if (b == 0.0)
        throw DivisionByZero();
    return a / b;
}

QString numberText(qint64 value)
{
    return QString::number(value);
}

QString changeFileExt(const QString &path, const QString &ext)
{
    // lastIndexOf gives -1 when there is no separator, so nameStart is then 0; for "a.b/c"
    // nameStart is 4 and the dot at 1 is before it, so ext is appended.
    const qsizetype nameStart =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return path + ext;
    return path.left(dot) + ext;
}

QString joinPath(const QString &base, const QString &relative)
{
    QString tail = relative;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.isEmpty())
        return tail;
    const bool baseEnds = base.endsWith(QLatin1Char('/'));
    const bool tailStarts = tail.startsWith(QLatin1Char('/'));
    // A doubled separator is collapsed, so "maps/" and "/x" give "maps/x".
    if (baseEnds && tailStarts)
        return base + tail.mid(1);
    if (baseEnds || tailStarts)
        return base + tail;
    return base + QLatin1Char('/') + tail;
}

} // namespace gfx
