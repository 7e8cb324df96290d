#include "app/commandline.h"

#include "app/appidentity.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {
StartRequest failure(const QString &message)
{
    return {StartRequest::Action::Fail, {}, QStringLiteral("%1: %2\n").arg(appid::executableName, message)};
}

StartRequest runIn(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return failure(QStringLiteral("the folder \"%1\" does not exist").arg(folder));
    if (!info.isDir())
        return failure(QStringLiteral("\"%1\" is not a folder").arg(folder));
    if (!info.isReadable() || !info.isExecutable())
        return failure(QStringLiteral("the folder \"%1\" cannot be opened").arg(folder));
    return {StartRequest::Action::Run, QDir::cleanPath(info.absoluteFilePath()), {}};
}
} // namespace

StartRequest parseCommandLine(const QStringList &arguments)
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
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("directory"),
        QStringLiteral("The working directory to start in (its images and objects folders); "
                       "without it the editor starts in the current directory."),
        QStringLiteral("[directory]"));

    // Help and version win over any other mistake on the same line, as a user asking for them
    // expects.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {StartRequest::Action::ShowHelp, {}, parser.helpText()};
    if (parser.isSet(version))
        return {StartRequest::Action::ShowVersion, {},
                QStringLiteral("%1 %2\n").arg(appid::executableName, appid::version())};
    if (!parsed)
        return failure(parser.errorText() + QStringLiteral(" (see --help)"));

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return failure(QStringLiteral("expected at most one folder, got %1 (see --help)").arg(folders.size()));
    if (folders.isEmpty())
        return {};
    return runIn(folders.first());
}
