// The plain XML reader's reading of characters: the declaration, names, attribute values,
// references, text between tags and comments.
#include "mapfiles/plainxml.h"

#include "mapfiles/plainxmlchars.h"

namespace mapfiles {

using namespace plainxml;

// Starts just past the five characters "<?xml", which the caller must already have found. It reads
// the pseudo-attributes up to "?>" and throws UnsupportedXml for anything other than version 1.0,
// an optional UTF-8 encoding and an optional yes/no standalone.
void PlainXml::declaration()
{
    m_at = 5;
    if (!isSpace(m_at))
        unsupported(); // a processing instruction whose target starts with "xml"
    // version="1.0", then maybe encoding="UTF-8", then maybe standalone="yes" or "no", in this order.
    const char16_t *const names[] = {u"version", u"encoding", u"standalone"};
    // The index of the earliest name still allowed. Each name must come after the previous one, so
    // after "encoding" (which = 1) expected becomes 2, and a second "encoding" finds no match and
    // is refused.
    int expected = 0;
    for (;;) {
        // Taken before skipSpace, because every pseudo-attribute must follow white space, while
        // "?>" may follow with or without it.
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
        // The version must come first: with expected at 0, any name other than "version" is
        // refused.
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
    // A declaration with no pseudo-attribute at all, such as "<?xml ?>", is refused.
    if (expected == 0)
        unsupported();
    // The declaration's values are not kept, so any text that attributeValue rewrote for them is
    // dropped.
    m_rewritten.clear();
}

bool PlainXml::isSpace(qsizetype at) const
{
    return is(m_chars[at], space);
}

void PlainXml::skipSpace()
{
    // Runs without checking m_size. It relies on a non-space character after the text, such as the
    // 0 that attributeValue treats as the text's end.
    while (is(m_chars[m_at], space))
        ++m_at;
}

// Reads an ASCII name starting with a letter or '_', and returns a view into the text with m_at
// moved past it. For example, at "tilewidth=" it gives "tilewidth" and leaves m_at on '='.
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

// `at` is on the '&'. On return it is just past the ';', and the result is the character the
// reference stands for: one of the five predefined entities, or a decimal or hexadecimal character
// reference.
char32_t PlainXml::reference(qsizetype &at) const
{
    const qsizetype end = QStringView(m_chars, m_size).indexOf(u';', at);
    // The ';' must lie within 10 code units of the '&'. The longest plain forms, "&#x10FFFF;" and
    // "&#1114111;", both put it 9 away, so references with leading zeros that go further are
    // refused.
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
    // Only a lowercase 'x' marks hexadecimal. In "&#X41;" the 'X' is taken as a decimal digit and
    // refused.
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
        // At most 8 digits fit within the 10-unit limit, so the sum cannot overflow 32 bits. For
        // example, "&#x41;" gives 4 * 16 + 1 = 65.
        code = code * (hex ? 16 : 10) + char32_t(value);
    }
    // Code points XML excludes, such as 0 or a surrogate, are refused.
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

// When no character needs rewriting, returns a view straight into the text. Otherwise it builds
// the normalised value and keeps it in m_rewritten, so that the returned view has storage after
// this call.
QStringView PlainXml::attributeValue()
{
    const char16_t quote = m_chars[m_at];
    if (quote != u'"' && quote != u'\'')
        unsupported();
    const qsizetype start = m_at + 1;
    bool plain = true;
    const char16_t *c = m_chars + start;
    // The loop ends only at the matching quote; the 0 that ends the text is refused inside the
    // loop.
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
            // reference moves i past the ';', so the loop continues without the usual increment.
            appendCodePoint(value, reference(i));
            continue;
        }
        // For CR LF the CR is skipped and only the LF becomes a space, so "a\r\nb" reads as "a b".
        if (c == u'\r' && i + 1 < end && m_chars[i + 1] == u'\n')
            ++i;
        value.append(c == u'\n' || c == u'\r' || c == u'\t' ? QChar(u' ') : QChar(c));
        ++i;
    }
    m_rewritten.append(value);
    return m_rewritten.constLast();
}

// Handles the content from m_at to `end`. Outside the root element, only white space is allowed.
// Inside it, references are decoded and line breaks normalised into *text. With a null `text`, the
// content is only checked.
void PlainXml::characters(qsizetype end, QString *text)
{
    if (m_open.isEmpty()) {
        for (qsizetype i = m_at; i < end; ++i)
            if (!isSpace(i))
                unsupported(); // text outside the root element
        return;
    }
    // The start of the run not yet appended, so that plain runs are appended whole rather than one
    // character at a time.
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
        // "]]>" may not appear in content.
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

// m_at is on "<!--". The first "--" after it must be followed by '>', so a comment such as "<!-- a
// -- b -->" is refused.
void PlainXml::comment()
{
    const qsizetype dashes = QStringView(m_chars, m_size).indexOf(u"--", m_at + 4);
    if (dashes < 0 || dashes + 2 >= m_size || m_chars[dashes + 2] != u'>')
        unsupported();
    m_at = dashes + 3;
}

} // namespace mapfiles
