/*
 * Finds which languages the resources offer, and installs their translators for as long as a
 * Translations object lives. available() builds its list from the .qm files' names. The
 * constructor loads the editor's translation and Qt's own for the code and keeps only those that
 * both load and install, so the destructor removes exactly those.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {

namespace {

// The translations are compiled from translations/brevanto_<code>.ts into the resources.
const QString builtInFolder = QStringLiteral(":/translations");
const QString builtInPrefix = QStringLiteral("brevanto_");

} // namespace

QStringList available()
{
    QStringList codes{sourceLanguage};
    const QStringList files = QDir(builtInFolder).entryList({builtInPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        codes << file.mid(builtInPrefix.size()).chopped(3);
    // The source language can also have a built-in file, which would otherwise list it twice.
    codes.removeDuplicates();
    codes.sort();
    return codes;
}

Translations::Translations(const QString &code)
{
    auto install = [this](const QString &name, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    };
    install(builtInPrefix + code, builtInFolder);
    install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace language
