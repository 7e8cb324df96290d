// The editor's command line, its start in a given folder and its identity (name, version, icon):
// parsed in-process and checked on the real program.
#include "app/appidentity.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "realprogram.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <memory>

using testsupport::CurrentDirectory;
using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;
using realprogram::Finished;
using realprogram::runWithoutDisplay;

namespace {

using Action = StartRequest::Action;

// Used as the first argument of each parsed command line, and as the "brevanto: " prefix expected
// in messages.
const QString program = QStringLiteral("brevanto");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Holds sub/ and notes.txt. It is released in cleanup after m_cd, so it is no longer current
    // when it is removed.
    std::unique_ptr<TempWorkspace> m_work;
    // Built with the workspace path, so the workspace is the current directory while the row runs.
    std::unique_ptr<CurrentDirectory> m_cd;

private slots:
    // Every row runs with a fresh folder as the current directory holding `sub/` and the plain
    // file `notes.txt`; `%W` in an argument or the expected text stands for that folder.
    void init()
    {
        m_work = std::make_unique<TempWorkspace>();
        // sub/ is the folder that the relative and absolute rows name, and notes.txt, holding just
        // "x", is the plain file that must be refused as "not a folder".
        QVERIFY(QDir(m_work->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(testsupport::writeFile(m_work->file(QStringLiteral("notes.txt")), "x"));
        m_cd = std::make_unique<CurrentDirectory>(m_work->path());
    }
    void cleanup()
    {
        m_cd.reset();
        m_work.reset();
    }

    // directory is the expected workingDirectory after %W is replaced, and it is empty when none
    // is chosen. Every piece of textHolds must appear in request.text.
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QStringList>("textHolds");

        // With no argument the request leaves workingDirectory empty instead of filling in the
        // current folder.
        QTest::newRow("nothing") << QStringList{} << Action::Run << QString() << QStringList{};
        QTest::newRow("absolute folder")
            << QStringList{QStringLiteral("%W/sub")} << Action::Run << QStringLiteral("%W/sub") << QStringList{};
        // A relative name is resolved against the current directory, which init made the
        // workspace, so "sub" becomes "%W/sub".
        QTest::newRow("relative folder")
            << QStringList{QStringLiteral("sub")} << Action::Run << QStringLiteral("%W/sub") << QStringList{};
        // "./sub/../sub/" drops "./", cancels "sub/.." and loses the trailing slash, leaving
        // "%W/sub".
        QTest::newRow("dots and trailing slash cleaned")
            << QStringList{QStringLiteral("./sub/../sub/")} << Action::Run << QStringLiteral("%W/sub") << QStringList{};
        QTest::newRow("current folder")
            << QStringList{QStringLiteral(".")} << Action::Run << QStringLiteral("%W") << QStringList{};
        // "--" ends the options, so "sub" after it is still taken as the folder.
        QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("sub")} << Action::Run
                                  << QStringLiteral("%W/sub") << QStringList{};

        // Failures quote the argument exactly as given. Here the relative "nowhere" stays
        // unresolved, and the message starts with the program name.
        QTest::newRow("missing folder")
            << QStringList{QStringLiteral("nowhere")} << Action::Fail << QString()
            << QStringList{QStringLiteral("brevanto: "), QStringLiteral("\"nowhere\""), QStringLiteral("does not exist")};
        QTest::newRow("missing parent") << QStringList{QStringLiteral("%W/no/such")} << Action::Fail << QString()
                                        << QStringList{QStringLiteral("\"%W/no/such\""), QStringLiteral("does not exist")};
        QTest::newRow("a file") << QStringList{QStringLiteral("notes.txt")} << Action::Fail << QString()
                                << QStringList{QStringLiteral("\"notes.txt\""), QStringLiteral("is not a folder")};
        // Both folders exist, yet two of them are refused, and the message points to --help.
        QTest::newRow("two folders") << QStringList{QStringLiteral("sub"), QStringLiteral(".")} << Action::Fail
                                     << QString() << QStringList{QStringLiteral("at most one folder"), QStringLiteral("--help")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("sub")}
                                        << Action::Fail << QString()
                                        << QStringList{QStringLiteral("frobnicate"), QStringLiteral("--help")};
        // A word after one dash is one option, not a run of single-letter ones.
        QTest::newRow("one-dash word") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                                       << Action::Fail << QString() << QStringList{QStringLiteral("'platform'")};
        QTest::newRow("--help-all is not offered") << QStringList{QStringLiteral("--help-all")} << Action::Fail
                                                   << QString() << QStringList{QStringLiteral("help-all")};

        const QStringList helpHolds{QStringLiteral("Usage:"), QStringLiteral("[directory]"),
                                    QStringLiteral("--version"), QStringLiteral("2D mobile games")};
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Action::ShowHelp << QString() << helpHolds;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << Action::ShowHelp << QString() << helpHolds;
        // Help wins even though the same line holds a missing folder and an unknown option.
        QTest::newRow("help beats a missing folder and a bad option")
            << QStringList{QStringLiteral("nowhere"), QStringLiteral("--frobnicate"), QStringLiteral("--help")}
            << Action::ShowHelp << QString() << helpHolds;

        // The macro is pasted into the literal, so the expected text is the name, a space, the
        // version and one line end.
        const QStringList versionHolds{QStringLiteral("brevanto " BREVANTO_EXPECTED_VERSION "\n")};
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Action::ShowVersion << QString()
                                   << versionHolds;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << Action::ShowVersion << QString() << versionHolds;
        QTest::newRow("version beats a missing folder")
            << QStringList{QStringLiteral("--version"), QStringLiteral("nowhere")} << Action::ShowVersion << QString()
            << versionHolds;
    }

    void parsing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, directory);
        QFETCH(QStringList, textHolds);
        // The absolute form of the workspace is what the parser writes for resolved folders, so %W
        // is replaced with it in arguments and expectations alike.
        const QString work = QFileInfo(m_work->path()).absoluteFilePath();
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%W"), work);

        const StartRequest request = parseCommandLine(QStringList{program} + arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.workingDirectory, QString(directory).replace(QStringLiteral("%W"), work));
        // Help, version and failure text all end in a line end, so it can be written out as it is.
        if (action != Action::Run)
            QVERIFY2(request.text.endsWith(QLatin1Char('\n')), qPrintable(request.text));
        // Expected pieces also get %W replaced, since the "missing parent" message quotes the
        // absolute path.
        for (QString piece : textHolds)
            QVERIFY2(request.text.contains(piece.replace(QStringLiteral("%W"), work)), qPrintable(request.text));
        // A failure is one line: the reason, not the whole help.
        if (action == Action::Fail)
            QCOMPARE(request.text.count(QLatin1Char('\n')), 1);
    }

    // An export names the level, then the page; the screen is optional and must be a size.
    void exportRequest_data()
    {
        // screen is only checked on export rows. A row without --screen expects 240×320.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("textHolds");

        const QString level = QStringLiteral("levels/first.tmx"), page = QStringLiteral("first.html");
        QTest::newRow("level and page") << QStringList{QStringLiteral("--export-web"), level, page}
                                        << Action::ExportWeb << QSize(240, 320) << QString();
        QTest::newRow("a screen") << QStringList{QStringLiteral("--export-web"), level, page, QStringLiteral("--screen"),
                                                 QStringLiteral("176x208")}
                                  << Action::ExportWeb << QSize(176, 208) << QString();
        // The --screen=value form given before --export-web still applies, so its position does
        // not matter.
        QTest::newRow("the screen first") << QStringList{QStringLiteral("--screen=360x640"), QStringLiteral("--export-web"),
                                                         level, page}
                                          << Action::ExportWeb << QSize(360, 640) << QString();
        // The message counts the extra arguments after the level, here 0 and below 2.
        QTest::newRow("no page") << QStringList{QStringLiteral("--export-web"), level} << Action::Fail << QSize()
                                 << QStringLiteral("one page to write after the level, got 0");
        QTest::newRow("two pages") << QStringList{QStringLiteral("--export-web"), level, page, page} << Action::Fail
                                   << QSize() << QStringLiteral("got 2");
        QTest::newRow("no level") << QStringList{QStringLiteral("--export-web")} << Action::Fail << QSize()
                                  << QStringLiteral("export-web");
        // The refused sizes include a zero width, a missing height, a wrong separator, a width of
        // 4097, a minus sign, three parts, a bare x and a full-width digit. addRow puts each
        // string into the row name.
        for (const char *screen : {"0x320", "240x", "240*320", "4097x10", "-1x5", "240x320x1", "x", "２40x320"})
            QTest::addRow("screen \"%s\"", screen)
                << QStringList{QStringLiteral("--export-web"), level, page, QStringLiteral("--screen"), QString::fromUtf8(screen)}
                << Action::Fail << QSize() << QStringLiteral("is not <width>x<height>");
        // --screen alone is refused even with a valid size.
        QTest::newRow("a screen without an export") << QStringList{QStringLiteral("--screen"), QStringLiteral("240x320")}
                                                    << Action::Fail << QSize()
                                                    << QStringLiteral("--screen goes with --export-web");
    }

    void exportRequest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QSize, screen);
        QFETCH(QString, textHolds);
        // The second argument plays the part of the language variable, as in language(), so an
        // export has to carry "en" through.
        const StartRequest request = parseCommandLine(QStringList{program} + arguments, QStringLiteral("en"));
        QCOMPARE(request.action, action);
        if (action == Action::ExportWeb) {
            // Level and page keep the relative text they were given, unlike folders, which are
            // made absolute.
            QCOMPARE(request.exportLevel, QStringLiteral("levels/first.tmx"));
            QCOMPARE(request.exportPage, QStringLiteral("first.html"));
            QCOMPARE(request.exportScreen, screen);
            QCOMPARE(request.language, QStringLiteral("en"));
        } else {
            QVERIFY2(request.text.contains(textHolds), qPrintable(request.text));
            // A failure is one line, as in parsing().
            QCOMPARE(request.text.count(QLatin1Char('\n')), 1);
        }
    }

    // The language: --language, else the environment variable, else Russian whatever the system's
    // locale says. A language the editor cannot show is refused by either way of asking.
    void language_data()
    {
        // environment is the value given to parseCommandLine for the language variable. An empty
        // value means it is unset. language is empty on a failure.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("textHolds");

        const QString en = QStringLiteral("en");
        const QString ru = QStringLiteral("ru");
        // With neither source, the language is "ru".
        QTest::newRow("neither") << QStringList{} << QString() << Action::Run << ru << QStringList{};
        QTest::newRow("--language en") << QStringList{QStringLiteral("--language"), en} << QString() << Action::Run
                                       << en << QStringList{};
        QTest::newRow("--language=en") << QStringList{QStringLiteral("--language=en")} << QString() << Action::Run
                                       << en << QStringList{};
        QTest::newRow("-l ru") << QStringList{QStringLiteral("-l"), ru} << QString() << Action::Run << ru
                               << QStringList{};
        QTest::newRow("environment en") << QStringList{} << en << Action::Run << en << QStringList{};
        QTest::newRow("environment ru") << QStringList{} << ru << Action::Run << ru << QStringList{};
        QTest::newRow("option beats environment")
            << QStringList{QStringLiteral("--language"), ru} << en << Action::Run << ru << QStringList{};
        // A bad variable is not reported when the option already chose a language.
        QTest::newRow("option beats a bad environment")
            << QStringList{QStringLiteral("--language"), en} << QStringLiteral("klingon") << Action::Run << en
            << QStringList{};
        // Giving a folder before the option changes nothing about the language.
        QTest::newRow("with a folder") << QStringList{QStringLiteral("sub"), QStringLiteral("--language"), en}
                                       << QString() << Action::Run << en << QStringList{};

        QTest::newRow("unknown option value")
            << QStringList{QStringLiteral("--language"), QStringLiteral("de")} << QString() << Action::Fail << QString()
            << QStringList{QStringLiteral("unknown language \"de\""), QStringLiteral("en, ru")};
        // Only bare codes are accepted, so "en_US" is refused and quoted.
        QTest::newRow("a locale name is no code")
            << QStringList{QStringLiteral("--language"), QStringLiteral("en_US")} << QString() << Action::Fail
            << QString() << QStringList{QStringLiteral("\"en_US\"")};
        QTest::newRow("option without a value") << QStringList{QStringLiteral("--language")} << QString()
                                                << Action::Fail << QString() << QStringList{QStringLiteral("language")};
        QTest::newRow("unknown environment value")
            << QStringList{} << QStringLiteral("de") << Action::Fail << QString()
            << QStringList{QStringLiteral("BREVANTO_LANGUAGE is \"de\""), QStringLiteral("en, ru")};
        // Help still wins over a bad variable, and its text names the option, the accepted codes
        // and the variable.
        QTest::newRow("help lists the option")
            << QStringList{QStringLiteral("--help")} << QStringLiteral("de") << Action::ShowHelp << QString()
            << QStringList{QStringLiteral("--language <code>"), QStringLiteral("en, ru"),
                           QStringLiteral("BREVANTO_LANGUAGE")};
    }

    void language()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(Action, action);
        QFETCH(QString, language);
        QFETCH(QStringList, textHolds);

        const StartRequest request = parseCommandLine(QStringList{program} + arguments, environment);
        QCOMPARE(request.action, action);
        QCOMPARE(request.language, language);
        for (const QString &piece : textHolds)
            QVERIFY2(request.text.contains(piece), qPrintable(request.text));
        if (action == Action::Fail)
            QCOMPARE(request.text.count(QLatin1Char('\n')), 1);
    }

    // The real program answers these before it needs a display, on the right stream and status.
    void realProgram_data()
    {
        // An empty outHolds or errHolds means that stream must stay empty. Help and version exit
        // with 0, and every refusal exits with 2.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outHolds");
        QTest::addColumn<QString>("errHolds");

        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("[directory]") << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("brevanto " BREVANTO_EXPECTED_VERSION "\n") << QString();
        // The full message, down to its line end, is on stderr. The path is echoed as given.
        QTest::newRow("missing folder") << QStringList{QStringLiteral("%W/nowhere")} << 2 << QString()
                                        << QStringLiteral("brevanto: the folder \"%W/nowhere\" does not exist\n");
        QTest::newRow("a file") << QStringList{QStringLiteral("%W/notes.txt")} << 2 << QString()
                                << QStringLiteral("is not a folder");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QString()
                                        << QStringLiteral("frobnicate");
        QTest::newRow("unknown language") << QStringList{QStringLiteral("--language"), QStringLiteral("xx")} << 2
                                          << QString() << QStringLiteral("brevanto: unknown language \"xx\"");
    }

    void realProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outHolds);
        QFETCH(QString, errHolds);
        // The path is used as it is, not made absolute, because the program echoes the argument it
        // received.
        const QString work = m_work->path();
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%W"), work);
        errHolds.replace(QStringLiteral("%W"), work);

        // Checking for NormalExit means a crash fails the row instead of passing as some exit
        // code.
        const Finished run = runWithoutDisplay(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        // Requiring the other stream to be empty checks that help and version go only to stdout
        // and refusals only to stderr.
        if (outHolds.isEmpty())
            QCOMPARE(run.out, QString());
        else
            QVERIFY2(run.out.contains(outHolds), qPrintable(run.out));
        if (errHolds.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(errHolds), qPrintable(run.err));
    }

    // The real program reads the language variable before it needs a display.
    void realProgramReadsTheLanguageVariable()
    {
        // No arguments and "xx" as the language variable must give exit 2 and a message about that
        // variable.
        const Finished run = runWithoutDisplay({}, QStringLiteral("xx"));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("brevanto: BREVANTO_LANGUAGE is \"xx\"")), qPrintable(run.err));
    }

    // Started in a folder, the editor shows it as the working directory and reads its start-up
    // pictures from it, wherever it was launched from.
    void startsInTheGivenFolder()
    {
        // The game folder is separate from m_work, which stays the launch folder.
        TempWorkspace game;
        sample::createSampleWorkspace(game.path());
        // The absolute path is what the directory field is expected to show.
        const QString folder = QFileInfo(game.path()).absoluteFilePath();

        ErrorRecorder errors;
        std::unique_ptr<MainWindow> main(createStartupWindows(folder));
        QCOMPARE(control<QLineEdit>(main.get(), "EDirectory")->text(), folder);
        // The folders are compared by canonical path, so a link in the temporary path cannot make
        // the same folder look different.
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        // The launch folder has no images/, so a start still reading there would have failed.
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        const QWidget *events = control<QWidget>(main.get(), "FrEventsEditor1");
        // A non-null icon on the first event-kind button is the sign that a start-up picture was
        // read from the game folder.
        QVERIFY(!control<ui::SpeedButton>(events, "eventKindButton1")->icon().isNull());
    }

    void startsInTheCurrentFolderWithoutOne()
    {
        ErrorRecorder errors;
        std::unique_ptr<MainWindow> main(createStartupWindows());
        // With no folder given, the current directory stays the workspace that init chose, and the
        // field shows that same path.
        QCOMPARE(QDir::currentPath(), QDir(m_work->path()).canonicalPath());
        QCOMPARE(control<QLineEdit>(main.get(), "EDirectory")->text(), QDir::currentPath());
    }

    // The window icon is the project's own picture in both shipped sizes, and every window
    // carries it.
    void windowIconIsTheProjectIcon_data()
    {
        // One row for each shipped icon size.
        QTest::addColumn<int>("size");
        QTest::newRow("48") << 48;
        QTest::newRow("256") << 256;
    }

    void windowIconIsTheProjectIcon()
    {
        QFETCH(int, size);
        // Sets the application's identity, which the next lines check: desktop file name, version
        // and window icon.
        appid::applyToApplication();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("brevanto"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(BREVANTO_EXPECTED_VERSION));

        // Compared premultiplied, the form pixmaps keep, so that rounding cannot differ.
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        // Loads the shipped PNG for this size from the icons folder named by the macro.
        const QImage drawn =
            QImage(QStringLiteral(BREVANTO_ICONS "/brevanto-%1.png").arg(size)).convertToFormat(premultiplied);
        // Checking the size first means a missing file, which loads as a null image, fails here
        // instead of being compared with another empty picture.
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(QApplication::windowIcon().pixmap(size, size).toImage().convertToFormat(premultiplied), drawn);

        ErrorRecorder errors;
        std::unique_ptr<MainWindow> main(createStartupWindows());
        // The window from the normal start-up path shows the same picture at this size.
        QCOMPARE(main->windowIcon().pixmap(size, size).toImage().convertToFormat(premultiplied), drawn);
    }
};

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CommandLineTest)
#include "test_commandline.moc"
