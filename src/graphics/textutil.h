#pragma once

#include <QString>

namespace gfx {

// Removes leading and trailing characters with codes 0 to 32 (blanks and control characters).
QString trimmed(const QString &text);

// Nearest whole number, ties to even (62.5 -> 62, 63.5 -> 64).
int roundToInt(double value);

// Cuts the fraction off toward zero; the value stays real.
double cut(double value);

// a / b for real numbers; throws DivisionByZero when b is 0.
double divide(double a, double b);

// Decimal digits without leading zeros, "-" only for a negative value.
QString numberText(qint64 value);

// Replaces the extension of the last path component (from its last "." on) with ext, or
// appends ext when that component has no ".". Both "/" and "\" count as separators.
QString changeFileExt(const QString &path, const QString &ext);

// Joins the working-directory text and a relative part written with "\" separators.
QString joinPath(const QString &base, const QString &relative);

} // namespace gfx
