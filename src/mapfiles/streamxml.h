#pragma once

#include "mapfiles/xmlsource.h"

#include <QXmlStreamReader>

class QIODevice;

namespace mapfiles {

// Qt's full XML reader, for every document the plain reader leaves to it.
class StreamXml final : public XmlSource {
public:
    explicit StreamXml(QIODevice *device);

    bool readNextStartElement() override { return m_xml.readNextStartElement(); }
    bool isStartElement() const override { return m_xml.isStartElement(); }
    QStringView name() const override { return m_xml.name(); }
    QStringView attribute(QStringView name) const override;
    QString readElementText() override { return m_xml.readElementText(QXmlStreamReader::SkipChildElements); }
    void skipCurrentElement() override { m_xml.skipCurrentElement(); }
    void readToEnd() override;
    qint64 lineNumber() const override { return m_xml.lineNumber(); }
    qint64 columnNumber() const override { return m_xml.columnNumber(); }
    // Lines and columns of a file of at most 16 MiB fit in 32 bits each.
    Mark mark() const override { return m_xml.lineNumber() << 32 | m_xml.columnNumber(); }
    Position position(Mark mark) const override { return {mark >> 32, mark & 0xffffffff}; }
    QString fault() const override { return m_xml.hasError() ? m_xml.errorString() : QString(); }

private:
    QXmlStreamReader m_xml;
    mutable QXmlStreamAttributes m_attributes;
};

} // namespace mapfiles
