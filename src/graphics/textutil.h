#pragma once

#include <QString>

#include <optional>
#include <type_traits>

namespace gfx {

// Removes leading and trailing characters with codes 0 to 32 (blanks and control characters).
QString trimmed(const QString &text);

// Nearest whole number, ties to even (62.5 -> 62, 63.5 -> 64).
int roundToInt(double value);

// Cuts the fraction off toward zero; the value stays real.
double cut(double value);

// a / b for real numbers; throws DivisionByZero when b is 0.
double divide(double a, double b);

// The value of a plain whole number: at most 18 digits, maybe after a minus, as this program
// and Tiled write numbers; nothing for any other text (spaces, a plus, a fraction, ...), which
// the general number parsers read. `Text` is QStringView or QByteArrayView (Latin-1).
template <typename Text>
std::optional<qint64> plainWholeNumber(Text text)
{
    const auto code = [&](qsizetype i) {
        if constexpr (std::is_same_v<std::decay_t<decltype(text[i])>, char>)
            return int(uchar(text[i]));
        else
            return int(text[i].unicode());
    };
    const qsizetype start = !text.isEmpty() && code(0) == '-' ? 1 : 0;
    if (text.size() == start || text.size() - start > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (code(i) < '0' || code(i) > '9')
            return std::nullopt;
        value = value * 10 + (code(i) - '0');
    }
    return start ? -value : value;
}

// Decimal digits without leading zeros, "-" only for a negative value.
QString numberText(qint64 value);

// Replaces the extension of the last path component (from its last "." on) with ext, or
// appends ext when that component has no ".". Both "/" and "\" count as separators.
QString changeFileExt(const QString &path, const QString &ext);

// Joins the working-directory text and a relative part written with "\" separators.
QString joinPath(const QString &base, const QString &relative);

} // namespace gfx
