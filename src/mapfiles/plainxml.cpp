#include "mapfiles/plainxml.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mapfiles {

namespace {

[[noreturn]] void unsupported()
{
    throw UnsupportedXml();
}

// Classes of ASCII characters, looked up by the loops that run over every character. Names
// with a colon are left to the full reader, which checks their namespace prefixes even when it
// does not resolve namespaces.
enum : quint8 { space = 1, nameStart = 2, nameChar = 4 };

constexpr std::array<quint8, 128> asciiClasses = [] {
    std::array<quint8, 128> classes{};
    for (char16_t c : {u' ', u'\t', u'\n', u'\r'})
        classes[c] = space;
    for (char16_t c = 0; c < 128; ++c) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_')
            classes[c] = nameStart | nameChar;
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-')
            classes[c] = nameChar;
    }
    return classes;
}();

bool is(char16_t c, quint8 cls)
{
    return c < 128 && (asciiClasses[c] & cls);
}

// A character XML allows in a document, given as a code point.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Equal names, compared in place: names are short, and most differ in their length.
bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
}

void appendCodePoint(QString &to, char32_t c)
{
    const char32_t one[] = {c};
    to.append(QString::fromUcs4(one, 1));
}

} // namespace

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

void PlainXml::declaration()
{
    m_at = 5;
    if (!isSpace(m_at))
        unsupported(); // a processing instruction whose target starts with "xml"
    // version="1.0", then maybe encoding="UTF-8", then maybe standalone="yes" or "no", in this order.
    const char16_t *const names[] = {u"version", u"encoding", u"standalone"};
    int expected = 0;
    for (;;) {
        const bool spaced = m_at < m_size && isSpace(m_at);
        skipSpace();
        if (QStringView(m_chars + m_at, m_size - m_at).startsWith(u"?>")) {
            m_at += 2;
            break;
        }
        if (!spaced)
            unsupported();
        const QStringView name = readName();
        int which = expected;
        while (which < 3 && name != QStringView(names[which]))
            ++which;
        if (which == 3 || (expected == 0 && which != 0))
            unsupported();
        const QStringView value = valueAfterName();
        const bool known = (which == 0 && value == u"1.0")
                           || (which == 1 && value.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
                           || (which == 2 && (value == u"yes" || value == u"no"));
        if (!known)
            unsupported();
        expected = which + 1;
    }
    if (expected == 0)
        unsupported();
    m_rewritten.clear();
}

bool PlainXml::isSpace(qsizetype at) const
{
    return is(m_chars[at], space);
}

void PlainXml::skipSpace()
{
    while (is(m_chars[m_at], space))
        ++m_at;
}

QStringView PlainXml::readName()
{
    const char16_t *const start = m_chars + m_at;
    if (!is(*start, nameStart))
        unsupported();
    const char16_t *end = start + 1;
    while (is(*end, nameChar))
        ++end;
    // Names with other letters are XML too, but left to the full reader.
    if (*end >= 0x80)
        unsupported();
    m_at = end - m_chars;
    return QStringView(start, end - start);
}

char32_t PlainXml::reference(qsizetype &at) const
{
    const qsizetype end = QStringView(m_chars, m_size).indexOf(u';', at);
    if (end < 0 || end - at > 10)
        unsupported();
    const QStringView name(m_chars + at + 1, end - at - 1);
    at = end + 1;
    if (name == u"lt")
        return U'<';
    if (name == u"gt")
        return U'>';
    if (name == u"amp")
        return U'&';
    if (name == u"quot")
        return U'"';
    if (name == u"apos")
        return U'\'';
    if (name.size() < 2 || name[0] != u'#')
        unsupported();
    const bool hex = name[1] == u'x';
    const QStringView digits = name.mid(hex ? 2 : 1);
    char32_t code = 0;
    if (digits.isEmpty())
        unsupported();
    for (const QChar digit : digits) {
        const char16_t d = digit.unicode();
        int value = -1;
        if (d >= u'0' && d <= u'9')
            value = d - u'0';
        else if (hex && d >= u'a' && d <= u'f')
            value = d - u'a' + 10;
        else if (hex && d >= u'A' && d <= u'F')
            value = d - u'A' + 10;
        if (value < 0)
            unsupported();
        code = code * (hex ? 16 : 10) + char32_t(value);
    }
    if (!isXmlChar(code))
        unsupported();
    return code;
}

QStringView PlainXml::valueAfterName()
{
    skipSpace();
    if (m_at >= m_size || m_chars[m_at] != u'=')
        unsupported();
    ++m_at;
    skipSpace();
    return attributeValue();
}

QStringView PlainXml::attributeValue()
{
    const char16_t quote = m_chars[m_at];
    if (quote != u'"' && quote != u'\'')
        unsupported();
    const qsizetype start = m_at + 1;
    bool plain = true;
    const char16_t *c = m_chars + start;
    for (; *c != quote; ++c) {
        // Every character that needs a look is below '='.
        if (*c < u'=') {
            if (*c == u'<' || *c == 0)
                unsupported(); // a '<', or the end of the text
            if (*c == u'&' || *c == u'\n' || *c == u'\r' || *c == u'\t')
                plain = false;
        }
    }
    const qsizetype end = c - m_chars;
    m_at = end + 1;
    if (plain)
        return QStringView(m_chars + start, end - start);
    // References are replaced, and each line break (CR LF being one) or tab becomes a space.
    QString value;
    for (qsizetype i = start; i < end;) {
        const char16_t c = m_chars[i];
        if (c == u'&') {
            appendCodePoint(value, reference(i));
            continue;
        }
        if (c == u'\r' && i + 1 < end && m_chars[i + 1] == u'\n')
            ++i;
        value.append(c == u'\n' || c == u'\r' || c == u'\t' ? QChar(u' ') : QChar(c));
        ++i;
    }
    m_rewritten.append(value);
    return m_rewritten.constLast();
}

void PlainXml::characters(qsizetype end, QString *text)
{
    if (m_open.isEmpty()) {
        for (qsizetype i = m_at; i < end; ++i)
            if (!isSpace(i))
                unsupported(); // text outside the root element
        return;
    }
    qsizetype copied = m_at;
    for (qsizetype i = m_at; i < end;) {
        const char16_t c = m_chars[i];
        if (c == u'&') {
            const qsizetype at = i;
            const char32_t code = reference(i);
            if (text) {
                text->append(QStringView(m_chars + copied, at - copied));
                appendCodePoint(*text, code);
            }
            copied = i;
            continue;
        }
        if (c == u']' && QStringView(m_chars + i, end - i).startsWith(u"]]>"))
            unsupported();
        if (c == u'\r' && text) {
            // A line break, CR LF or CR alone, reads as LF.
            text->append(QStringView(m_chars + copied, i - copied));
            text->append(QChar(u'\n'));
            if (i + 1 < end && m_chars[i + 1] == u'\n')
                ++i;
            copied = i + 1;
        }
        ++i;
    }
    if (text)
        text->append(QStringView(m_chars + copied, end - copied));
}

void PlainXml::comment()
{
    const qsizetype dashes = QStringView(m_chars, m_size).indexOf(u"--", m_at + 4);
    if (dashes < 0 || dashes + 2 >= m_size || m_chars[dashes + 2] != u'>')
        unsupported();
    m_at = dashes + 3;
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

void PlainXml::locate() const
{
    if (m_at < m_locatedAt) {
        m_locatedAt = 0;
        m_line = 1;
        m_lineStart = 0;
    }
    if (!m_hasCarriageReturn) {
        // Only LF breaks lines: jump from one to the next.
        const QStringView text(m_chars, m_size);
        for (qsizetype lf = text.indexOf(u'\n', m_locatedAt); lf >= 0 && lf < m_at; lf = text.indexOf(u'\n', lf + 1)) {
            ++m_line;
            m_lineStart = lf + 1;
        }
        m_locatedAt = m_at;
        return;
    }
    for (qsizetype i = m_locatedAt; i < m_at; ++i) {
        const char16_t c = m_chars[i];
        // CR LF is one line break, counted at its LF; a CR alone is one too.
        if (c == u'\n' || (c == u'\r' && !(i + 1 < m_size && m_chars[i + 1] == u'\n'))) {
            ++m_line;
            m_lineStart = i + 1;
        }
    }
    m_locatedAt = m_at;
}

Position PlainXml::position(Mark mark) const
{
    Position at{1, 0};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < mark; ++i)
        if (m_chars[i] == u'\n' || (m_chars[i] == u'\r' && m_chars[i + 1] != u'\n')) {
            ++at.line;
            lineStart = i + 1;
        }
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
