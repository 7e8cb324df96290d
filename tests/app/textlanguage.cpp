/*
 * Answers the language tests' questions about a shown text with regular expressions compiled once,
 * as function statics: which scripts it uses, and which English phrases stand outside its quotes.
 */
#include "textlanguage.h"

#include <QRegularExpression>

namespace textlanguage {

const QStringList &keptAsWritten()
{
    static const QStringList texts{QStringLiteral("Floating point division by zero"),
                                   QStringLiteral("Portable Network Graphics (*.png)"),
                                   QStringLiteral("fmTimerSetup"), QStringLiteral("Panel1")};
    return texts;
}

bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

bool hasLatin(const QString &text)
{
    static const QRegularExpression latin(QStringLiteral("\\p{Latin}"));
    return text.contains(latin);
}

QStringList englishPhrases(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|«[^»]*»"));
    static const QRegularExpression phrase(
        QStringLiteral("\\b[A-Za-z][A-Za-z'-]*(?:[ ,;:()/-]+[A-Za-z][A-Za-z'-]*)+\\b"));
    QString unquoted = text;
    // The placeholder holds no Latin letter and no separator, so the words on either side of a
    // quote never join: `open "a b.tmx" now` becomes `open «» now`, which holds no phrase.
    unquoted.replace(quoted, QStringLiteral("«»"));
    QStringList phrases;
    for (auto it = phrase.globalMatch(unquoted); it.hasNext();)
        phrases << it.next().captured();
    return phrases;
}

} // namespace textlanguage
