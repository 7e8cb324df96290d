#include "mapfiles/elementreader.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/plainxml.h"
#include "mapfiles/streamxml.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <cmath>

namespace mapfiles {

ElementReader::ElementReader(const QString &path, XmlReading reading)
    : m_path(path), m_folder(folderOf(path)), m_reading(reading)
{
}

void ElementReader::fail(const QString &reason, Mark mark) const
{
    const Position at = m_xml->position(mark);
    gfx::throwFileError(
        gfx::FileAction::Read, m_path,
        QCoreApplication::translate("MapReader", "line %1, column %2: %3").arg(at.line).arg(at.column).arg(reason));
}

void ElementReader::open(const FileKind &kind)
{
    const QFileInfo info(m_path);
    if (info.isDir())
        gfx::throwFileError(gfx::FileAction::Open, m_path, QCoreApplication::translate("MapReader", "Is a directory"));
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly))
        gfx::throwFileError(gfx::FileAction::Open, m_path, m_file.errorString());
    if (m_file.size() > maxFileBytes)
        gfx::throwFileError(
            gfx::FileAction::Read, m_path,
            QCoreApplication::translate("MapReader", "the file is larger than %1 MiB").arg(maxFileBytes >> 20));
    if (m_file.size() == 0) {
        m_xml = std::make_unique<StreamXml>(&m_file);
        fail(QCoreApplication::translate("MapReader", kind.empty));
    }
    if (m_reading == XmlReading::Full) {
        m_xml = std::make_unique<StreamXml>(&m_file);
    } else {
        const QByteArray bytes = m_file.readAll();
        if (m_file.error() != QFileDevice::NoError)
            throw UnsupportedXml(); // the full reader says what went wrong
        m_xml = std::make_unique<PlainXml>(bytes);
    }
    if (!m_xml->readNextStartElement()) {
        xmlCheck();
        fail(QCoreApplication::translate("MapReader", kind.noElement));
    }
    if (m_xml->name() != kind.root)
        fail(QCoreApplication::translate("MapReader", kind.otherRoot).arg(m_xml->name().toString()));
}

void ElementReader::finish()
{
    m_xml->readToEnd();
    xmlCheck();
}

void ElementReader::xmlCheck()
{
    QString reason = m_xml->fault();
    if (reason.isEmpty())
        return;
    if (m_file.error() != QFileDevice::NoError)
        reason = m_file.errorString();
    fail(QCoreApplication::translate("MapReader", "%1 (not well-formed XML)").arg(reason));
}

bool ElementReader::nextChild()
{
    const bool more = m_xml->readNextStartElement();
    if (!more)
        xmlCheck();
    return more;
}

void ElementReader::skip()
{
    m_xml->skipCurrentElement();
    xmlCheck();
}

int ElementReader::intAttribute(const QString &name, int low, int high, std::optional<int> fallback)
{
    const QStringView value = m_xml->attribute(name);
    if (value.isNull()) {
        if (fallback)
            return *fallback;
        fail(QCoreApplication::translate("MapReader", "<%1> has no %2").arg(m_xml->name().toString(), name));
    }
    bool ok = true;
    const std::optional<qint64> plain = gfx::plainWholeNumber(value);
    const qlonglong number = plain ? *plain : value.toLongLong(&ok);
    if (!ok || number < low || number > high)
        fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a whole number from %4 to %5")
                 .arg(name, value.toString(), m_xml->name().toString())
                 .arg(low)
                 .arg(high));
    return int(number);
}

double ElementReader::realAttribute(const QString &name)
{
    const QStringView value = m_xml->attribute(name);
    if (value.isNull())
        return 0;
    // Most coordinates are whole numbers, which read much faster as such.
    if (const std::optional<qint64> plain = gfx::plainWholeNumber(value); plain && *plain >= INT_MIN && *plain <= INT_MAX)
        return double(*plain);
    bool ok = false;
    if (const int whole = value.toInt(&ok); ok)
        return whole;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a number")
                 .arg(name, value.toString(), m_xml->name().toString()));
    return number;
}

QString ElementReader::typeAttribute() const
{
    const QString type = text(QStringLiteral("type"));
    return type.isEmpty() ? text(QStringLiteral("class")) : type;
}

Properties ElementReader::properties()
{
    Properties result;
    while (nextChild()) {
        if (m_xml->name() != QLatin1String("property")) {
            skip();
            continue;
        }
        Property p;
        p.line = m_xml->lineNumber();
        p.column = m_xml->columnNumber();
        p.name = text(QStringLiteral("name"));
        p.type = text(QStringLiteral("type"));
        // A property without a value attribute holds its value as text (several lines) or, for a
        // class, as nested properties, which are not kept.
        const QStringView value = m_xml->attribute(QStringLiteral("value"));
        p.value = !value.isNull() ? value.toString() : m_xml->readElementText();
        xmlCheck();
        if (p.type == fileType && !p.value.isEmpty())
            p.value = resolvedPath(m_folder, p.value);
        if (p.type == QLatin1String("string"))
            p.type.clear();
        if (m_xml->isStartElement())
            skip();
        result.append(p);
    }
    return result;
}

Image ElementReader::image()
{
    Image image;
    const QString source = text(QStringLiteral("source"));
    if (source.isEmpty())
        fail(QCoreApplication::translate("MapReader", "<image> has no source"));
    image.source = resolvedPath(m_folder, source);
    image.width = intAttribute(QStringLiteral("width"), 0, maxMapSize, 0);
    image.height = intAttribute(QStringLiteral("height"), 0, maxMapSize, 0);
    skip();
    return image;
}

void ElementReader::leftOut(const QString &what)
{
    if (m_leftOut)
        m_leftOut->append(what);
}

} // namespace mapfiles
