#include "mapfiles/streamxml.h"

namespace mapfiles {

StreamXml::StreamXml(QIODevice *device)
{
    // Tiled's files use no XML namespaces; resolving them would only cost time.
    m_xml.setNamespaceProcessing(false);
    m_xml.setDevice(device);
}

QStringView StreamXml::attribute(QStringView name) const
{
    // Kept, so that the view stays valid until the next read.
    m_attributes = m_xml.attributes();
    for (const QXmlStreamAttribute &a : std::as_const(m_attributes))
        if (a.qualifiedName() == name)
            return a.value();
    return QStringView();
}

void StreamXml::readToEnd()
{
    while (!m_xml.atEnd())
        m_xml.readNext();
}

} // namespace mapfiles
