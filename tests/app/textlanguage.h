#pragma once

#include <QString>
#include <QStringList>

// Tells which alphabet and language a shown text is written in, for the language tests.
namespace textlanguage {

// Texts the editor shows exactly as designers know them, in every language: the division
// message, the PNG filter's format name and the captions the layouts give word for word.
const QStringList &keptAsWritten();

bool hasCyrillic(const QString &text);
bool hasLatin(const QString &text);

// The runs of two or more Latin words that `text` holds outside its quoted passages ("..." and
// «...», which hold file names, element names and the texts a message cites). One Latin word
// among Russian ones (XML, CSV, Tiled, gid) is a name, not an English sentence.
QStringList englishPhrases(const QString &text);

} // namespace textlanguage
