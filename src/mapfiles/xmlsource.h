#pragma once

#include <QString>
#include <QStringView>

namespace mapfiles {

// A line and column in a file, from 1.
struct Position {
    qint64 line = 0;
    qint64 column = 0;
};

// Where the reading stood, kept cheaply for a message that is seldom needed.
using Mark = qint64;

// Thrown by the plain XML reader for a document it does not read exactly as Qt's full reader
// would (another encoding, a DOCTYPE, CDATA, a fault, ...): the file is then read again by the
// full reader, which also words every fault.
struct UnsupportedXml {};

// The pull reading of XML that the map reader needs: start elements, their attributes, the text
// of an element, and where the reading stands (after the last tag read, lines and columns from
// 1, columns in UTF-16 code units). Both readers follow QXmlStreamReader's rules for these.
class XmlSource {
public:
    virtual ~XmlSource() = default;

    // Reads on to the next start element inside the current element; false at the current
    // element's end, at the document's end or at a fault.
    virtual bool readNextStartElement() = 0;
    virtual bool isStartElement() const = 0;
    // The current element's name.
    virtual QStringView name() const = 0;
    // The current start element's attribute, or a null view when it has none of that name.
    virtual QStringView attribute(QStringView name) const = 0;
    // The text inside the current start element, child elements skipped; the reading then
    // stands at its end.
    virtual QString readElementText() = 0;
    // Reads past the end of the current start element.
    virtual void skipCurrentElement() = 0;
    virtual void readToEnd() = 0;
    virtual qint64 lineNumber() const = 0;
    virtual qint64 columnNumber() const = 0;
    virtual Mark mark() const = 0;
    // The line and column of a mark this reader gave.
    virtual Position position(Mark mark) const = 0;
    // What stopped the reading as not well-formed, or an empty text.
    virtual QString fault() const = 0;
};

} // namespace mapfiles
