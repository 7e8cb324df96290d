#pragma once

#include "graphics/error.h"
#include "mapfiles/mapmodel.h"

#include <QFile>
#include <QLatin1String>
#include <QXmlStreamReader>

#include <optional>

namespace mapfiles {

// A kind of file the reader opens: its root element, and the reasons that refuse a file whose
// start shows it is no such file.
struct FileKind {
    QLatin1String root;
    const char *empty;
    const char *noElement;
    const char *otherRoot; // %1 is the root element found
};

// The reading of one map or tileset file element by element with Qt's XML reader: opening it,
// the checked reading of attributes, properties and images, and the refusals that name the file,
// line and column.
class ElementReader {
public:
    explicit ElementReader(const QString &path);

    // Where the descriptions of what the file holds and the model does not keep go.
    void reportLeftOutTo(QStringList *leftOut) { m_leftOut = leftOut; }

protected:
    [[noreturn]] void fail(const QString &reason, gfx::FilePosition at) const;
    [[noreturn]] void fail(const QString &reason) const { fail(reason, here()); }
    // Where the reading stands (after the last tag read), kept for a message about the element
    // just read once more has been read.
    gfx::FilePosition here() const { return {m_xml.lineNumber(), m_xml.columnNumber()}; }

    // Opens the file and reads up to its root element, which must be that of `kind`.
    void open(const FileKind &kind);
    // Reads to the end of the document, so a fault after the root element's end still counts.
    void finish();
    // The XML reader's own fault (malformed text, a premature end), with its line and column.
    void xmlCheck();
    // The next child of the current element; an XML fault inside the element is reported at once.
    bool nextChild();
    void skip();
    // The text inside the current start element, child elements skipped; the reading then stands
    // at its end, and an XML fault inside it is reported.
    QString elementText();

    // The current element's name.
    QStringView elementName() const { return m_xml.name(); }
    // The current start element's attribute, or a null view when it has none of that name. The
    // view points into the reader's own attributes, so it holds until the next read.
    QStringView attribute(QLatin1StringView name) const { return m_xml.attributes().value(name); }
    QString text(QLatin1StringView name) const { return attribute(name).toString(); }
    int intAttribute(QLatin1StringView name, int low, int high, std::optional<int> fallback = std::nullopt);
    double realAttribute(QLatin1StringView name);
    // Tiled 1.9 writes a tile's or an object's type as "class", 1.8 and 1.10 as "type".
    QString typeAttribute() const;
    Properties properties();
    Image image();
    QString transparentColour();
    void leftOut(const QString &what);

    QString m_path;
    QString m_folder;
    QFile m_file;
    QXmlStreamReader m_xml;
    QStringList *m_leftOut = nullptr;
};

} // namespace mapfiles
