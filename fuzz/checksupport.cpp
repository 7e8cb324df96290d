/*
 * Holds the single observer that refusals are reported to: observeRefusals sets it and
 * reportRefusal calls it. Also finds the first pixel where two pictures differ.
 */
#include "fuzz/checksupport.h"

#include <algorithm>
#include <cstring>

namespace fuzz {

namespace {
// Null until observeRefusals is called. A later call replaces the observer, and passing null stops
// the reporting.
RefusalObserver refusalObserver = nullptr;
} // namespace

void observeRefusals(RefusalObserver observer)
{
    refusalObserver = observer;
}

void reportRefusal(const QString &message)
{
    if (refusalObserver)
        refusalObserver(message);
}

// Rows are compared whole first:
// pixel by pixel, the fuzzer's tracing of every comparison would cost more than the drawing.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 x %2 and %3 x %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    // Each pixel takes four bytes, so a row 240 wide is compared as 960 bytes.
    const size_t rowBytes = size_t(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        if (std::memcmp(p, q, rowBytes) == 0)
            continue;
        // This line is only reached for a row whose bytes differ, so the mismatch always falls
        // inside the row.
        const int x = int(std::mismatch(p, p + a.width(), q).first - p);
        return QStringLiteral("pixel (%1, %2): #%3 and #%4")
            .arg(x)
            .arg(y)
            .arg(p[x], 8, 16, QLatin1Char('0'))
            .arg(q[x], 8, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace fuzz
