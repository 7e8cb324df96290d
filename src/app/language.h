#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The languages the editor's texts are shown in. Russian is the language its texts are written
// in; every other language is a translation built into the program. Russian has a built-in
// translation too, of the texts written in another language (the error messages, written in
// English), so that a designer working in Russian reads Russian throughout.
namespace language {

inline const QString sourceLanguage = QStringLiteral("ru");

// The environment variable that chooses the language when the command line does not.
inline constexpr char environmentVariable[] = "BREVANTO_LANGUAGE";

// The language codes the editor can show, sorted: the source language and one per built-in
// translation.
QStringList available();

// Shows the editor in `code` (one of available()) while it lives: installs the built-in
// translation of the editor's texts and Qt's own translation of its dialogs and of the reasons
// Qt gives for failures, where the system has it. Windows made and messages composed while it
// lives take their texts from it.
class Translations {
public:
    explicit Translations(const QString &code);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace language
