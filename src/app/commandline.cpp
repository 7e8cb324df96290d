#include "app/commandline.h"

#include "app/appidentity.h"
#include "app/language.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {
StartRequest failure(const QString &message)
{
    return {StartRequest::Action::Fail, {}, {}, QStringLiteral("%1: %2\n").arg(appid::executableName, message)};
}

StartRequest runIn(const QString &folder, const QString &language)
{
    if (folder.isEmpty())
        return {StartRequest::Action::Run, {}, language, {}};
    const QFileInfo info(folder);
    if (!info.exists())
        return failure(QStringLiteral("the folder \"%1\" does not exist").arg(folder));
    if (!info.isDir())
        return failure(QStringLiteral("\"%1\" is not a folder").arg(folder));
    if (!info.isReadable() || !info.isExecutable())
        return failure(QStringLiteral("the folder \"%1\" cannot be opened").arg(folder));
    return {StartRequest::Action::Run, QDir::cleanPath(info.absoluteFilePath()), language, {}};
}
} // namespace

StartRequest parseCommandLine(const QStringList &arguments, const QString &environmentLanguage)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brevanto prepares the content of simple 2D mobile games: tile-map backgrounds, "
                       "animated sprites and levels."));
    // Options are spelled out rather than taken from addHelpOption(), which would also offer
    // Qt's own window-system options that this editor does not accept on its command line.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version and exits."));
    const QString languages = language::available().join(QStringLiteral(", "));
    const QCommandLineOption languageOption(
        {QStringLiteral("l"), QStringLiteral("language")},
        QStringLiteral("Shows the editor's texts in <code>, one of: %1. Without it the environment variable "
                       "%2 chooses; without both the texts are Russian (%3).")
            .arg(languages, QLatin1String(language::environmentVariable), language::sourceLanguage),
        QStringLiteral("code"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(languageOption);
    parser.addPositionalArgument(
        QStringLiteral("directory"),
        QStringLiteral("The working directory to start in (its images and objects folders); "
                       "without it the editor starts in the current directory."),
        QStringLiteral("[directory]"));

    // Help and version win over any other mistake on the same line, as a user asking for them
    // expects.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {StartRequest::Action::ShowHelp, {}, {}, parser.helpText()};
    if (parser.isSet(version))
        return {StartRequest::Action::ShowVersion, {}, {},
                QStringLiteral("%1 %2\n").arg(appid::executableName, appid::version())};
    if (!parsed)
        return failure(parser.errorText() + QStringLiteral(" (see --help)"));

    QString chosen = language::sourceLanguage;
    if (parser.isSet(languageOption)) {
        chosen = parser.value(languageOption);
        if (!language::available().contains(chosen))
            return failure(QStringLiteral("unknown language \"%1\": the editor speaks %2 (see --help)").arg(chosen, languages));
    } else if (!environmentLanguage.isEmpty()) {
        chosen = environmentLanguage;
        if (!language::available().contains(chosen))
            return failure(QStringLiteral("%1 is \"%2\", a language the editor does not speak: it speaks %3")
                               .arg(QLatin1String(language::environmentVariable), chosen, languages));
    }

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return failure(QStringLiteral("expected at most one folder, got %1 (see --help)").arg(folders.size()));
    return runIn(folders.value(0), chosen);
}
