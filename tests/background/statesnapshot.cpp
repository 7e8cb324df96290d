/*
 * Copies the background module state into plain values that can be compared. Scalar fields are
 * kept as they are, the fixed-size tables are copied byte for byte, and the six field sizes are
 * joined into one string. differences compares two snapshots field by field and writes one
 * readable line per field that changed, in the form "what: before, now after". For the palette
 * index and the map grid, the line also names the first differing entry.
 */
#include "statesnapshot.h"

#include "background/fragments.h"

namespace {

template <class Table> QByteArray bytesOf(const Table &table)
{
    // The whole table object is copied, so equal bytes mean equal entries.
    return QByteArray(reinterpret_cast<const char *>(&table), sizeof table);
}

// The first entry where two copies of a [501][501] table differ, as "[c][r]: a, b".
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    const auto *p = reinterpret_cast<const int *>(a.constData());
    const auto *q = reinterpret_cast<const int *>(b.constData());
    for (qsizetype i = 0; i < a.size() / qsizetype(sizeof(int)); ++i)
        if (p[i] != q[i])
            return QStringLiteral("[%1][%2]: %3, now %4").arg(i / bg::tableSize).arg(i % bg::tableSize).arg(p[i]).arg(q[i]);
    // An empty result means the two tables hold the same ints.
    return QString();
}

} // namespace

StateSnapshot StateSnapshot::of(const bg::State &s)
{
    StateSnapshot copy;
    copy.tileset = s.tileset;
    copy.tilesetFileName = s.tilesetFileName;
    copy.fragments = bytesOf(s.fragments);
    copy.fragmentCount = s.fragmentCount;
    copy.fragmentWidth = s.fragmentWidth;
    copy.fragmentHeight = s.fragmentHeight;
    copy.tileColumns = s.tileColumns;
    copy.tileRows = s.tileRows;
    copy.paletteIndex = bytesOf(s.paletteIndex);
    copy.mapGrid = bytesOf(s.mapGrid);
    const bg::FieldSizes &f = s.field;
    // The six sizes form one string, so a change to any one of them reports all six, before and
    // after.
    copy.fieldSizes = QStringList{QString::number(f.truncatedWidth), QString::number(f.truncatedHeight),
                                  QString::number(f.maxWidth), QString::number(f.maxHeight),
                                  QString::number(f.realWidth), QString::number(f.realHeight)}
                          .join(QLatin1Char(' '));
    copy.pictureFontSize = s.pictureFontSize;
    copy.currentFragment = s.currentFragment;
    // Only the counts of undo and redo steps are kept, not the steps themselves.
    copy.undoSteps = s.cellHistory.undoCount();
    copy.redoSteps = s.cellHistory.redoCount();
    return copy;
}

QStringList StateSnapshot::differences(const StateSnapshot &other, bool withChoice) const
{
    QStringList out;
    const auto number = [&](const char *what, int a, int b) {
        if (a != b)
            out << QStringLiteral("%1: %2, now %3").arg(QLatin1String(what)).arg(a).arg(b);
    };
    // Pictures are compared by content, but the line reports only their sizes.
    if (tileset != other.tileset)
        out << QStringLiteral("the tileset picture (%1 x %2, now %3 x %4)")
                   .arg(tileset.width())
                   .arg(tileset.height())
                   .arg(other.tileset.width())
                   .arg(other.tileset.height());
    if (tilesetFileName != other.tilesetFileName)
        out << QStringLiteral("the tileset file: %1, now %2").arg(tilesetFileName, other.tilesetFileName);
    // Unlike the line for the index or the map, the fragment table's line names no entry.
    if (fragments != other.fragments)
        out << QStringLiteral("the fragment table");
    number("fragment count", fragmentCount, other.fragmentCount);
    number("fragment width", fragmentWidth, other.fragmentWidth);
    number("fragment height", fragmentHeight, other.fragmentHeight);
    number("tile columns", tileColumns, other.tileColumns);
    number("tile rows", tileRows, other.tileRows);
    if (paletteIndex != other.paletteIndex)
        out << QStringLiteral("the palette index ") + firstDifference(paletteIndex, other.paletteIndex);
    if (mapGrid != other.mapGrid)
        out << QStringLiteral("the map grid ") + firstDifference(mapGrid, other.mapGrid);
    if (fieldSizes != other.fieldSizes)
        out << QStringLiteral("the field sizes: %1, now %2").arg(fieldSizes, other.fieldSizes);
    number("picture font size", pictureFontSize, other.pictureFontSize);
    // When withChoice is false, these three never add a line.
    if (withChoice) {
        number("current fragment", currentFragment, other.currentFragment);
        number("undo steps", undoSteps, other.undoSteps);
        number("redo steps", redoSteps, other.redoSteps);
    }
    return out;
}
