#pragma once

#include "mapfiles/mapmodel.h"
#include "mapfiles/mapreader.h"
#include "mapfiles/xmlsource.h"

#include <QFile>
#include <QLatin1String>

#include <memory>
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

// The reading of one map or tileset file element by element: opening it, the checked reading of
// attributes, properties and images, and the refusals that name the file, line and column.
class ElementReader {
public:
    ElementReader(const QString &path, XmlReading reading);

    // Where the descriptions of what the file holds and the model does not keep go.
    void reportLeftOutTo(QStringList *leftOut) { m_leftOut = leftOut; }

protected:
    [[noreturn]] void fail(const QString &reason, Mark at) const;
    [[noreturn]] void fail(const QString &reason) const { fail(reason, here()); }
    // Where the reading stands, for a message about the element just read once more is read.
    Mark here() const { return m_xml->mark(); }

    // Opens the file and reads up to its root element, which must be that of `kind`.
    void open(const FileKind &kind);
    // Reads to the end of the document, so a fault after the root element's end still counts.
    void finish();
    // The XML reader's own fault (malformed text, a premature end), with its line and column.
    void xmlCheck();
    // The next child of the current element; an XML fault inside the element is reported at once.
    bool nextChild();
    void skip();

    QString text(const QString &name) const { return m_xml->attribute(name).toString(); }
    int intAttribute(const QString &name, int low, int high, std::optional<int> fallback = std::nullopt);
    double realAttribute(const QString &name);
    // Tiled 1.9 writes a tile's or an object's type as "class", 1.8 and 1.10 as "type".
    QString typeAttribute() const;
    Properties properties();
    Image image();
    void leftOut(const QString &what);

    QString m_path;
    QString m_folder;
    XmlReading m_reading;
    QFile m_file;
    std::unique_ptr<XmlSource> m_xml;
    QStringList *m_leftOut = nullptr;
};

} // namespace mapfiles
