#include "mapfiles/plainxml.h"

#include "mapfiles/plainxmlchars.h"

#include <QStringDecoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mapfiles {

using namespace plainxml;

PlainXml::PlainXml(const QByteArray &utf8)
{
    // The decoder drops a leading byte order mark, as the full reader does, so columns agree.
    QStringDecoder decoder(QStringDecoder::Utf8);
    m_text = decoder.decode(utf8);
    if (decoder.hasError())
        unsupported();
    // The text ends in a NUL, and holds none before (they are refused here), so the loops below
    // stop at that NUL instead of checking the size.
    m_chars = reinterpret_cast<const char16_t *>(m_text.utf16());
    m_size = m_text.size();
    const char16_t *c = m_chars;
    const char16_t *const end = m_chars + m_size;
    while (c != end) {
#ifdef __SSE2__
        // Eight characters at a time while none is below a space or beyond U+7FFF (those compare
        // below a space as signed numbers), which is nearly all of a file.
        const __m128i spaces = _mm_set1_epi16(0x20);
        if (end - c >= 8
            && _mm_movemask_epi8(_mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(c)), spaces)) == 0) {
            c += 8;
            continue;
        }
#endif
        if (*c < 0x20 ? !is(*c, space) : *c >= 0xFFFE)
            unsupported();
        m_hasCarriageReturn = m_hasCarriageReturn || *c == u'\r';
        ++c;
    }
    if (QStringView(m_text).startsWith(u"<?xml"))
        declaration();
}

void PlainXml::startTag()
{
    if (m_rootSeen && m_open.isEmpty())
        unsupported(); // a second root element
    ++m_at;
    m_name = readName();
    m_attributes.clear();
    m_rewritten.clear();
    for (;;) {
        const bool spaced = m_at < m_size && isSpace(m_at);
        skipSpace();
        if (m_at >= m_size)
            unsupported();
        if (m_chars[m_at] == u'>') {
            ++m_at;
            m_selfClosing = false;
            break;
        }
        if (m_chars[m_at] == u'/') {
            if (m_at + 1 >= m_size || m_chars[m_at + 1] != u'>')
                unsupported();
            m_at += 2;
            m_selfClosing = true;
            break;
        }
        if (!spaced)
            unsupported();
        const QStringView name = readName();
        const QStringView value = valueAfterName();
        for (const Attribute &a : std::as_const(m_attributes))
            if (sameName(a.name, name))
                unsupported();
        m_attributes.append({name, value});
    }
    m_rootSeen = true;
    if (!m_selfClosing)
        m_open.append(m_name);
}

void PlainXml::endTag()
{
    m_at += 2;
    m_name = readName();
    skipSpace();
    if (m_at >= m_size || m_chars[m_at] != u'>' || m_open.isEmpty() || m_open.constLast() != m_name)
        unsupported();
    ++m_at;
    m_open.removeLast();
}

PlainXml::Token PlainXml::next(QString *text)
{
    if (m_token == Token::Start && m_selfClosing) {
        m_selfClosing = false;
        return m_token = Token::End;
    }
    for (;;) {
        // Most text between tags is a line break and indentation, which needs no look.
        const char16_t *at = m_chars + m_at;
        bool onlySpace = true;
        for (; *at != u'<' && *at != 0; ++at)
            onlySpace = onlySpace && is(*at, space) && *at != u'\r';
        const qsizetype tag = at - m_chars;
        if (!onlySpace)
            characters(tag, text);
        else if (text)
            text->append(QStringView(m_chars + m_at, tag - m_at));
        m_at = tag;
        if (tag == m_size) {
            if (!m_open.isEmpty() || !m_rootSeen)
                unsupported(); // the document ends early
            return m_token = Token::EndDocument;
        }
        if (tag + 1 >= m_size)
            unsupported();
        const char16_t c = m_chars[tag + 1];
        if (c == u'/') {
            endTag();
            return m_token = Token::End;
        }
        if (c == u'!') {
            if (!QStringView(m_chars + tag, m_size - tag).startsWith(u"<!--"))
                unsupported(); // CDATA, a DOCTYPE
            comment();
            continue;
        }
        if (c == u'?')
            unsupported(); // a processing instruction
        startTag();
        return m_token = Token::Start;
    }
}

bool PlainXml::readNextStartElement()
{
    return next() == Token::Start;
}

QStringView PlainXml::attribute(QStringView name) const
{
    if (m_token != Token::Start)
        return QStringView();
    for (const Attribute &a : m_attributes)
        if (sameName(a.name, name))
            return a.value;
    return QStringView();
}

QString PlainXml::readElementText()
{
    if (m_token != Token::Start)
        return QString();
    QString text;
    for (;;) {
        switch (next(&text)) {
        case Token::End:
            return text;
        case Token::Start:
            skipCurrentElement();
            break;
        default:
            unsupported();
        }
    }
}

void PlainXml::skipCurrentElement()
{
    if (m_token != Token::Start)
        return;
    for (int depth = 1; depth > 0;) {
        switch (next()) {
        case Token::Start:
            ++depth;
            break;
        case Token::End:
            --depth;
            break;
        default:
            unsupported();
        }
    }
}

void PlainXml::readToEnd()
{
    while (next() != Token::EndDocument) {
    }
}

void PlainXml::countLines(qsizetype from, qsizetype to, qint64 &line, qsizetype &lineStart) const
{
    if (!m_hasCarriageReturn) {
        // Only LF breaks lines: jump from one to the next.
        const QStringView text(m_chars, m_size);
        for (qsizetype lf = text.indexOf(u'\n', from); lf >= 0 && lf < to; lf = text.indexOf(u'\n', lf + 1)) {
            ++line;
            lineStart = lf + 1;
        }
        return;
    }
    for (qsizetype i = from; i < to; ++i) {
        // CR LF is one line break, counted at its LF; a CR alone is one too.
        if (m_chars[i] == u'\n' || (m_chars[i] == u'\r' && m_chars[i + 1] != u'\n')) {
            ++line;
            lineStart = i + 1;
        }
    }
}

void PlainXml::locate() const
{
    if (m_at < m_locatedAt) {
        m_locatedAt = 0;
        m_line = 1;
        m_lineStart = 0;
    }
    countLines(m_locatedAt, m_at, m_line, m_lineStart);
    m_locatedAt = m_at;
}

Position PlainXml::position(Mark mark) const
{
    Position at{1, 0};
    qsizetype lineStart = 0;
    countLines(0, mark, at.line, lineStart);
    at.column = mark - lineStart;
    return at;
}

qint64 PlainXml::lineNumber() const
{
    locate();
    return m_line;
}

qint64 PlainXml::columnNumber() const
{
    locate();
    return m_at - m_lineStart;
}

} // namespace mapfiles
