#include "play/web/webpage.h"

#include "graphics/error.h"
#include "level/model/phonekeys.h"
#include "runtime/keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace play {

namespace {

// A file of the page's template, compiled into the program.
QByteArray templateFile(const QString &name)
{
    QFile file(QStringLiteral(":/web/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw gfx::Error(QCoreApplication::translate("WebPage", "The web page's part \"%1\" is missing from the program").arg(name));
    return file.readAll();
}

// Text inside a <script> element must not end it early: "</script" can stand in a script only
// within a string (or a comment), where "<\/script" means the same. JSON has "<" only in strings.
QByteArray scriptSafe(QByteArray text)
{
    qsizetype at = 0;
    while ((at = text.indexOf("</", at)) >= 0) {
        if (text.mid(at + 2, 6).toLower() == "script")
            text.insert(at + 1, '\\');
        at += 2;
    }
    return text;
}

// The template with each "{{NAME}}" replaced by its part, in one pass, so that nothing a part
// holds is taken for a name.
QByteArray filled(const QByteArray &pageTemplate, const QHash<QByteArray, QByteArray> &parts)
{
    QByteArray page;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = pageTemplate.indexOf("{{", from);
        const qsizetype close = open < 0 ? -1 : pageTemplate.indexOf("}}", open + 2);
        if (close < 0)
            break;
        const QByteArray name = pageTemplate.mid(open + 2, close - open - 2);
        const auto part = parts.constFind(name);
        if (part == parts.constEnd())
            throw gfx::Error(QCoreApplication::translate("WebPage", "The web page's template names an unknown part \"%1\"")
                                 .arg(QLatin1String(name)));
        page += pageTemplate.mid(from, open - from);
        page += *part;
        from = close + 2;
    }
    page += pageTemplate.mid(from);
    return page;
}

// The game deflated as the browser's DecompressionStream("deflate") reads it: a zlib stream.
QByteArray deflated(const QByteArray &bytes)
{
    // qCompress puts the length in 4 bytes before the zlib stream.
    return qCompress(bytes, 9).mid(4);
}

QJsonArray keypadJson(const QList<WebKey> &keypad)
{
    QJsonArray keys;
    for (const WebKey &key : keypad)
        keys.append(QJsonObject{{QStringLiteral("code"), key.code},
                                {QStringLiteral("key"), key.key},
                                {QStringLiteral("caption"), key.caption},
                                {QStringLiteral("left"), key.left},
                                {QStringLiteral("top"), key.top},
                                {QStringLiteral("width"), key.width},
                                {QStringLiteral("height"), key.height}});
    return keys;
}

} // namespace

QList<WebKey> webKeypad()
{
    QList<WebKey> keypad;
    for (const level::PhoneKey &key : level::phoneKeys()) {
        WebKey web;
        web.code = QLatin1String(key.code);
        web.key = int(*runtime::keyForCode(key.code));
        web.caption = QCoreApplication::translate("KeyChooser", key.caption);
        web.left = key.left;
        web.top = key.top;
        web.width = key.width;
        web.height = key.height;
        keypad.append(web);
    }
    return keypad;
}

QByteArray webPage(const WebPageContent &content)
{
    const QJsonObject game{
        {QStringLiteral("screen"), QJsonArray{content.screen.width(), content.screen.height()}},
        {QStringLiteral("keypad"), keypadJson(content.keypad)},
        {QStringLiteral("level"), QString::fromLatin1(deflated(content.packedGame).toBase64())},
    };
    return filled(templateFile(QStringLiteral("page.html")),
                  {{"TITLE", content.title.toHtmlEscaped().toUtf8()},
                   {"STYLE", templateFile(QStringLiteral("page.css"))},
                   {"GAME", scriptSafe(QJsonDocument(game).toJson(QJsonDocument::Compact))},
                   {"SCRIPT", scriptSafe(templateFile(QStringLiteral("page.js")))},
                   {"CORE", scriptSafe(templateFile(QStringLiteral("brevanto-core.js")))}});
}

} // namespace play
