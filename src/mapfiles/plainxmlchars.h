#pragma once

#include "mapfiles/xmlsource.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

// The character tests and small helpers the plain XML reader's parts share.
namespace mapfiles::plainxml {

[[noreturn]] inline void unsupported()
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

inline bool is(char16_t c, quint8 cls)
{
    return c < 128 && (asciiClasses[c] & cls);
}

// A character XML allows in a document, given as a code point.
inline bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Equal names, compared in place: names are short, and most differ in their length.
inline bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
}

inline void appendCodePoint(QString &to, char32_t c)
{
    const char32_t one[] = {c};
    to.append(QString::fromUcs4(one, 1));
}

} // namespace mapfiles::plainxml
