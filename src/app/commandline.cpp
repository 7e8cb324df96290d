/*
 * Turns the arguments and the language variable's value into one StartRequest: help, version, a
 * failure message, a web export or a run in a folder. parseCommandLine checks in a fixed order:
 * help and version, then the parse result, then the language, then the export options, and last
 * the folder. Each command line therefore yields the first outcome that applies. exportWeb and
 * runIn check their own arguments and return failure requests rather than throwing. Every failure
 * text starts with the executable name and ends with a newline.
 */
#include "app/commandline.h"

#include "app/appidentity.h"
#include "app/language.h"

#include "graphics/textutil.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
StartRequest failure(const QString &message)
{
    return {.action = StartRequest::Action::Fail, .text = QStringLiteral("%1: %2\n").arg(appid::executableName, message)};
}

// A screen size written "<width>x<height>", each from 1 to 4096 pixels.
std::optional<QSize> screenSize(const QString &text)
{
    // Exactly one lowercase 'x' must split the text: "240x320" gives two sides, while "240" and
    // "1x2x3" are refused.
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return std::nullopt;
    const std::optional<qint64> width = gfx::plainWholeNumber(QStringView(sides[0]));
    const std::optional<qint64> height = gfx::plainWholeNumber(QStringView(sides[1]));
    constexpr qint64 largest = 4096;
    // Both sides must be whole numbers from 1 to 4096 inclusive: "0x320" and "5000x320" fail, and
    // "4096x1" passes.
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest)
        return std::nullopt;
    return QSize(int(*width), int(*height));
}

StartRequest exportWeb(const QString &level, const QStringList &positional, const QString &screen,
                       const QString &language)
{
    // The level arrives as the option's value; the single positional argument is the page to
    // write.
    if (positional.size() != 1)
        return failure(QStringLiteral("--export-web takes one page to write after the level, got %1 (see --help)")
                           .arg(positional.size()));
    // An empty --screen value is treated like no --screen and takes the default size.
    const std::optional<QSize> size = screen.isEmpty() ? std::optional(defaultExportScreen) : screenSize(screen);
    if (!size)
        return failure(
            QStringLiteral("the screen \"%1\" is not <width>x<height> with whole numbers from 1 to 4096").arg(screen));
    return {.action = StartRequest::Action::ExportWeb,
            .language = language,
            .exportLevel = level,
            .exportPage = positional.constFirst(),
            .exportScreen = *size};
}

StartRequest runIn(const QString &folder, const QString &language)
{
    // No folder means starting in the current directory, with workingDirectory left empty.
    if (folder.isEmpty())
        return {.action = StartRequest::Action::Run, .language = language};
    const QFileInfo info(folder);
    if (!info.exists())
        return failure(QStringLiteral("the folder \"%1\" does not exist").arg(folder));
    if (!info.isDir())
        return failure(QStringLiteral("\"%1\" is not a folder").arg(folder));
    // Opening a folder needs both read and execute (search) permission on it.
    if (!info.isReadable() || !info.isExecutable())
        return failure(QStringLiteral("the folder \"%1\" cannot be opened").arg(folder));
    // Stored absolute and cleaned, so "." or "a/../b" become full paths without dot segments.
    return {.action = StartRequest::Action::Run,
            .workingDirectory = QDir::cleanPath(info.absoluteFilePath()),
            .language = language};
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
    // Single-dash words read as long options, so -help works like --help instead of being taken as
    // -h -e -l -p.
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
    const QCommandLineOption exportOption(
        QStringLiteral("export-web"),
        QStringLiteral("Writes the level in <level> (a .tmx file) as one web page that plays it, to the file named "
                       "after it, e.g. --export-web levels/first.tmx first.html, and exits without opening a window. "
                       "Given the game's world file (game.world), the page plays the whole game, its stages in "
                       "order."),
        QStringLiteral("level"));
    const QCommandLineOption screenOption(
        QStringLiteral("screen"),
        QStringLiteral("With --export-web: the phone's screen the page plays on, <width>x<height> (240x320 when not "
                       "given)."),
        QStringLiteral("size"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(languageOption);
    parser.addOption(exportOption);
    parser.addOption(screenOption);
    parser.addPositionalArgument(
        QStringLiteral("directory"),
        QStringLiteral("The working directory to start in (its images and objects folders); "
                       "without it the editor starts in the current directory."),
        QStringLiteral("[directory]"));

    // Help and version win over any other mistake on the same line, as a user asking for them
    // expects.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {.action = StartRequest::Action::ShowHelp, .text = parser.helpText()};
    if (parser.isSet(version))
        return {.action = StartRequest::Action::ShowVersion,
                .text = QStringLiteral("%1 %2\n").arg(appid::executableName, appid::version())};
    // Only at this point does a parse error count, such as an unknown option or an option missing
    // its value.
    if (!parsed)
        return failure(parser.errorText() + QStringLiteral(" (see --help)"));

    // Precedence runs --language, then the environment value, then the source language. An unknown
    // code from either source fails rather than falling back.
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

    // An export skips the folder rule below, because its positional argument is the page, not a
    // folder.
    if (parser.isSet(exportOption))
        return exportWeb(parser.value(exportOption), parser.positionalArguments(), parser.value(screenOption), chosen);
    // --screen without --export-web is refused rather than silently ignored.
    if (parser.isSet(screenOption))
        return failure(QStringLiteral("--screen goes with --export-web (see --help)"));

    const QStringList folders = parser.positionalArguments();
    // Two or more folders fail; with none, the editor starts in the current directory.
    if (folders.size() > 1)
        return failure(QStringLiteral("expected at most one folder, got %1 (see --help)").arg(folders.size()));
    return runIn(folders.value(0), chosen);
}
