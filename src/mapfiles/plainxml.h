#pragma once

#include "mapfiles/xmlsource.h"

#include <QByteArray>
#include <QList>
#include <QVarLengthArray>
#include <QString>

namespace mapfiles {

// A fast reader of the plain XML that map and tileset files hold: UTF-8, elements, attributes,
// text with the predefined entities and character references, comments and an XML declaration.
// It reads the whole document at once and points into it instead of copying names and values.
// Anything else, and every fault, throws UnsupportedXml, so that what it reads it reads as
// Qt's full reader does, and the full reader handles (and words) the rest.
class PlainXml final : public XmlSource {
public:
    explicit PlainXml(const QByteArray &utf8);

    bool readNextStartElement() override;
    bool isStartElement() const override { return m_token == Token::Start; }
    QStringView name() const override { return m_name; }
    QStringView attribute(QStringView name) const override;
    QString readElementText() override;
    void skipCurrentElement() override;
    void readToEnd() override;
    qint64 lineNumber() const override;
    qint64 columnNumber() const override;
    Mark mark() const override { return m_at; }
    Position position(Mark mark) const override;
    QString fault() const override { return QString(); }

private:
    enum class Token { None, Start, End, EndDocument };

    struct Attribute {
        QStringView name;
        QStringView value;
    };

    // Reads the next start tag, end tag or the document's end; the text before it is checked and,
    // with `text`, appended to it.
    Token next(QString *text = nullptr);
    void declaration();
    void comment();
    void startTag();
    void endTag();
    QStringView readName();
    // The value after an attribute's name: "=", then the quoted value, spaces allowed around "=".
    QStringView valueAfterName();
    QStringView attributeValue();
    void characters(qsizetype end, QString *text);
    char32_t reference(qsizetype &at) const;
    void skipSpace();
    bool isSpace(qsizetype at) const;
    // Counts the line breaks in [from, to) onto `line`, and where the last line starts.
    void countLines(qsizetype from, qsizetype to, qint64 &line, qsizetype &lineStart) const;
    // The line and column of the last tag's end, counted on from the last place asked for.
    void locate() const;

    QString m_text;
    const char16_t *m_chars = nullptr;
    qsizetype m_size = 0;
    qsizetype m_at = 0;
    Token m_token = Token::None;
    bool m_selfClosing = false;
    bool m_rootSeen = false;
    bool m_hasCarriageReturn = false;
    QStringView m_name;
    QVarLengthArray<Attribute, 16> m_attributes;
    // Values with references or line breaks, rewritten; their attributes point into these.
    QList<QString> m_rewritten;
    QList<QStringView> m_open; // the names of the open elements, outermost first

    mutable qsizetype m_locatedAt = 0;
    mutable qint64 m_line = 1;
    mutable qsizetype m_lineStart = 0;
};

} // namespace mapfiles
