/*
 * Reads one map or tileset file element by element through QXmlStreamReader. Every refusal is
 * thrown as a file error that names the path and a line and column. open() must come first: it
 * refuses a folder, an unreadable or oversized file, an empty file and a wrong root element, and
 * leaves the reader on the root. Each later step that moves the XML reader calls xmlCheck(), so
 * malformed text is reported where it breaks and not later as a missing element. properties() and
 * image() build model values and resolve file paths against the file's folder.
 */
#include "mapfiles/elementreader.h"

#include "graphics/textutil.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/mapreader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QFileInfo>

#include <climits>
#include <cmath>

namespace mapfiles {

ElementReader::ElementReader(const QString &path) : m_path(path), m_folder(folderOf(path))
{
}

void ElementReader::fail(const QString &reason, gfx::FilePosition at) const
{
    gfx::throwFileErrorAt(m_path, at, reason);
}

void ElementReader::open(const FileKind &kind)
{
    const QFileInfo info(m_path);
    if (info.isDir())
        gfx::throwFileError(gfx::FileAction::Open, m_path, QCoreApplication::translate("MapReader", "Is a directory"));
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly))
        gfx::throwFileError(gfx::FileAction::Open, m_path, m_file.errorString());
    // The size is checked before any parsing; maxFileBytes >> 20 turns the byte limit into MiB for
    // the message, so 67108864 bytes shows as 64.
    if (m_file.size() > maxFileBytes)
        gfx::throwFileError(
            gfx::FileAction::Read, m_path,
            QCoreApplication::translate("MapReader", "the file is larger than %1 MiB").arg(maxFileBytes >> 20));
    // Namespace processing stays on (setDevice turns it on): a prefix in a name must be declared,
    // and an element is known by its name without the prefix.
    m_xml.setDevice(&m_file);
    // An empty file gets its own reason rather than the XML reader's premature-end error.
    if (m_file.size() == 0)
        fail(QCoreApplication::translate("MapReader", kind.empty));
    if (!m_xml.readNextStartElement()) {
        // No start element can mean malformed text, which xmlCheck reports first; the "no element"
        // reason is left for well-formed text that has no element.
        xmlCheck();
        fail(QCoreApplication::translate("MapReader", kind.noElement));
    }
    if (elementName() != kind.root)
        fail(QCoreApplication::translate("MapReader", kind.otherRoot).arg(elementName().toString()));
}

void ElementReader::finish()
{
    while (!m_xml.atEnd())
        m_xml.readNext();
    xmlCheck();
}

void ElementReader::xmlCheck()
{
    if (!m_xml.hasError())
        return;
    // When the fault comes from reading the file device, the device's message is given instead of
    // the parser's.
    const QString reason = m_file.error() != QFileDevice::NoError ? m_file.errorString() : m_xml.errorString();
    fail(QCoreApplication::translate("MapReader", "%1 (not well-formed XML)").arg(reason));
}

bool ElementReader::nextChild()
{
    const bool more = m_xml.readNextStartElement();
    // readNextStartElement also returns false on an error, so the check tells a real end of the
    // parent apart from a fault.
    if (!more)
        xmlCheck();
    return more;
}

void ElementReader::skip()
{
    m_xml.skipCurrentElement();
    xmlCheck();
}

QString ElementReader::elementText()
{
    const QString text = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
    xmlCheck();
    return text;
}

int ElementReader::intAttribute(QLatin1StringView name, int low, int high, std::optional<int> fallback)
{
    const QStringView value = attribute(name);
    // A null view means the attribute is absent; an attribute written empty is not null and fails
    // the number check below.
    if (value.isNull()) {
        if (fallback)
            return *fallback;
        fail(QCoreApplication::translate("MapReader", "<%1> has no %2").arg(elementName().toString(), name));
    }
    bool ok = true;
    // Plain digits go through plainWholeNumber and any other text through toLongLong. The range is
    // checked in 64 bits before narrowing, so "4294967296" against a high of INT_MAX is refused
    // rather than wrapped.
    const std::optional<qint64> plain = gfx::plainWholeNumber(value);
    const qlonglong number = plain ? *plain : value.toLongLong(&ok);
    if (!ok || number < low || number > high)
        fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a whole number from %4 to %5")
                 .arg(name, value.toString(), elementName().toString())
                 .arg(low)
                 .arg(high));
    return int(number);
}

double ElementReader::realAttribute(QLatin1StringView name)
{
    const QStringView value = attribute(name);
    // An absent attribute reads as 0, so a missing offset, coordinate or size counts as none.
    if (value.isNull())
        return 0;
    // Most coordinates are whole numbers, which read much faster as such.
    if (const std::optional<qint64> plain = gfx::plainWholeNumber(value); plain && *plain >= INT_MIN && *plain <= INT_MAX)
        return double(*plain);
    bool ok = false;
    // toInt catches whole numbers that plainWholeNumber does not take, such as one written with a
    // plus sign.
    if (const int whole = value.toInt(&ok); ok)
        return whole;
    const double number = value.toDouble(&ok);
    // isfinite refuses an infinite or not-a-number result, so every value returned is finite.
    if (!ok || !std::isfinite(number))
        fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a number")
                 .arg(name, value.toString(), elementName().toString()));
    return number;
}

QString ElementReader::typeAttribute() const
{
    const QStringView type = attribute(QLatin1String("type"));
    // An absent or empty "type" falls back to "class".
    return (type.isEmpty() ? attribute(QLatin1String("class")) : type).toString();
}

Properties ElementReader::properties()
{
    Properties result;
    // Children other than <property> are skipped unread, so the loop ends at the end of
    // <properties>.
    while (nextChild()) {
        if (elementName() != QLatin1String("property")) {
            skip();
            continue;
        }
        Property p;
        p.at = here();
        p.name = text(QLatin1String("name"));
        p.type = text(QLatin1String("type"));
        // A property without a value attribute holds its value as text (several lines) or, for a
        // class, as nested properties, which are not kept.
        const QStringView value = attribute(QLatin1String("value"));
        p.value = !value.isNull() ? value.toString() : elementText();
        // A file property becomes absolute against this file's folder; an empty value stays empty
        // and is not resolved.
        if (p.type == fileType && !p.value.isEmpty())
            p.value = resolvedPath(m_folder, p.value);
        // A "string" type is cleared, so a string property has an empty type whether or not the
        // file names the type.
        if (p.type == QLatin1String("string"))
            p.type.clear();
        // After the value attribute, the reader still stands on <property>'s start tag and must
        // skip to its end; after elementText, it already stands at the end.
        if (m_xml.isStartElement())
            skip();
        result.append(p);
    }
    return result;
}

Image ElementReader::image()
{
    Image image;
    const QString source = text(QLatin1String("source"));
    if (source.isEmpty())
        fail(QCoreApplication::translate("MapReader", "<image> has no source"));
    image.source = resolvedPath(m_folder, source);
    // Width and height may be absent, which gives the fallback 0.
    image.width = intAttribute(QLatin1String("width"), 0, maxMapSize, 0);
    image.height = intAttribute(QLatin1String("height"), 0, maxMapSize, 0);
    image.trans = transparentColour();
    // Moves past the <image> element and any children, so the caller's next nextChild reads its
    // sibling.
    skip();
    return image;
}

// Tiled writes the colour as six hexadecimal digits and reads it with a "#" in front too.
QString ElementReader::transparentColour()
{
    QString colour = text(QLatin1String("trans"));
    // "#FF00FF" and "ff00ff" both end as "ff00ff"; an absent or empty attribute passes as no
    // colour. The refusal quotes the attribute as written, "#" included.
    if (colour.startsWith(QLatin1Char('#')))
        colour.remove(0, 1);
    static const QRegularExpression rrggbb(QStringLiteral("^[0-9a-fA-F]{6}$"));
    if (!colour.isEmpty() && !rrggbb.match(colour).hasMatch())
        fail(QCoreApplication::translate("MapReader", "the transparent colour \"%1\" is not six hexadecimal digits")
                 .arg(text(QLatin1String("trans"))));
    return colour.toLower();
}

void ElementReader::leftOut(const QString &what)
{
    // Without a list set through reportLeftOutTo, descriptions are dropped.
    if (m_leftOut)
        m_leftOut->append(what);
}

} // namespace mapfiles
