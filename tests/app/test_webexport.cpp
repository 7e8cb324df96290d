// Writing a level as a web page, from the "Игра" menu and from the command line: the page carries
// exactly the level the game core plays in F5, on the screen chosen last; a level or picture that
// cannot be read, or a page that cannot be written, is refused with nothing written.
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "levelwindow.h"
#include "play/data/gameload.h"
#include "play/data/levelload.h"
#include "play/playwindow.h"
#include "realprogram.h"
#include "runtime/pack.h"
#include "sample/samplegen.h"
#include "script/model/gameworld.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// What a page holds: its title, its screen, its keypad's codes and the level it plays.
struct Page {
    QString title;
    QSize screen;
    QStringList codes;
    runtime::LevelData level;
};

Page readPage(const QString &path)
{
    const QString html = QString::fromUtf8(testsupport::readFile(path));
    Page page;
    const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(html);
    page.title = title.captured(1);
    const QRegularExpressionMatch data =
        QRegularExpression(QStringLiteral("<script type=\"application/json\" id=\"data\">(.*?)</script>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(html);
    const QJsonObject game = QJsonDocument::fromJson(data.captured(1).toUtf8()).object();
    page.screen = QSize(game[QStringLiteral("screen")][0].toInt(), game[QStringLiteral("screen")][1].toInt());
    for (const QJsonValue &key : game[QStringLiteral("keypad")].toArray())
        page.codes << key[QStringLiteral("code")].toString();
    // The level is a zlib stream; qUncompress wants its length in front.
    const QByteArray deflated = QByteArray::fromBase64(game[QStringLiteral("level")].toString().toLatin1());
    const QByteArray packed = qUncompress(QByteArray(4, '\xff') + deflated);
    runtime::Unpacked unpacked =
        runtime::unpackLevel(reinterpret_cast<const std::uint8_t *>(packed.constData()), size_t(packed.size()));
    if (!unpacked.error.empty())
        qWarning("the page's level cannot be read: %s", unpacked.error.c_str());
    page.level = std::move(unpacked.level);
    return page;
}

const QStringList allCodes{QStringLiteral("ls"), QStringLiteral("rs"), QStringLiteral("vv"), QStringLiteral("vl"),
                           QStringLiteral("enter"), QStringLiteral("vp"), QStringLiteral("vn"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                           QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                           QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("#")};

} // namespace

class WebExportTest : public QObject, public levelwindow::Fixture {
    Q_OBJECT

    QString page(const QString &name) const { return m_work->file(QStringLiteral("pages/") + name); }
    QString sampleLevel() const { return levels(QStringLiteral("sample.tmx")); }

    // The sample's level, which the level tests' fixture removes, made again.
    void writeSampleLevel()
    {
        sample::createSampleWorkspace(m_work->path());
        QVERIFY(QFileInfo::exists(sampleLevel()));
        QVERIFY(QDir().mkpath(m_work->file(QStringLiteral("pages"))));
    }

    // The level of a background and two sprites, the sprite's object file made whole (with its
    // strip), so that the level plays.
    void buildPlayableLevel()
    {
        buildAndSaveLevel();
        QVERIFY(testsupport::writeFile(m_work->file(QStringLiteral("objects/hero.bvt")),
                                       "active\r\n1\r\n1\r\n" + QByteArray("0\r\n").repeated(96)));
        gfx::saveBmp(testsupport::patternPicture(20, 30), m_work->file(QStringLiteral("objects/hero1.bmp")));
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // With the sample's game of two stages in the working directory: "Играть игру" plays it from
    // stage 1 of 2, and "Экспорт игры для браузера..." writes one page holding both stages, each
    // picture once, as the game's files give them.
    void theGameFromTheMenu()
    {
        writeSampleLevel();
        const QStringList stages = script::stageLevelPaths(m_work->file(QStringLiteral("game.world")));
        QCOMPARE(stages.size(), 2);

        bool played = false;
        testsupport::whenModal([&](QWidget *modal) {
            auto *window = qobject_cast<PlayWindow *>(modal);
            QVERIFY(window);
            played = true;
            QCOMPARE(window->game().stageCount(), 2);
            QCOMPARE(window->game().stage(), 1);
            window->reject();
        });
        item("actPlayGame")->trigger();
        verifyNoErrors();
        QVERIFY(played);

        const QString target = page(QStringLiteral("game.html"));
        testsupport::whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setFocus();
            edit->setText(target);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        item("actExportGame")->trigger();
        verifyNoErrors();
        const QString html = QString::fromUtf8(testsupport::readFile(target));
        const QRegularExpressionMatch data =
            QRegularExpression(QStringLiteral("<script type=\"application/json\" id=\"data\">(.*?)</script>"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(html);
        const QJsonObject game = QJsonDocument::fromJson(data.captured(1).toUtf8()).object();
        const QByteArray deflated = QByteArray::fromBase64(game[QStringLiteral("level")].toString().toLatin1());
        const QByteArray packed = qUncompress(QByteArray(4, '\xff') + deflated);
        const runtime::UnpackedGame unpacked =
            runtime::unpackGame(reinterpret_cast<const std::uint8_t *>(packed.constData()), size_t(packed.size()));
        QCOMPARE(QString::fromStdString(unpacked.error), QString());
        QVERIFY(unpacked.game == play::readGameData(stages));
        QCOMPARE(unpacked.game.stages.size(), size_t(2));
    }

    // The dialog offers "<level>.html" in the level's folder; the page plays the level as F5
    // plays it, titled with its name, on the screen chosen last in the play window.
    void exportFromTheMenu()
    {
        buildPlayableLevel();
        level::EventItem always;
        always.type = QStringLiteral("always");
        level::EventItem count;
        count.type = QStringLiteral("add");
        count.target = QStringLiteral("value1");
        count.value = 1;
        level()->document().setEvents({{{always}, {count}}});
        QString suggested;
        QString folder;
        QString filter;
        testsupport::whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            suggested = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            folder = dialog->directory().absolutePath();
            filter = dialog->nameFilters().join(QLatin1Char(';'));
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setFocus();
            edit->setText(levels(QStringLiteral("start page")));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        item("actExportWeb")->trigger();
        verifyNoErrors();
        QCOMPARE(suggested, QStringLiteral("start.html"));
        QCOMPARE(QDir(folder).canonicalPath(), QDir(levels(QString())).canonicalPath());
        QCOMPARE(filter, QStringLiteral("Веб-страница (*.html)"));

        const Page written = readPage(levels(QStringLiteral("start page.html")));
        QCOMPARE(written.title, QStringLiteral("start"));
        QCOMPARE(written.screen, PlayWindow::lastScreen());
        QCOMPARE(written.codes, allCodes);
        // The level's events go with it.
        QCOMPARE(written.level.events.size(), size_t(1));
        QVERIFY(written.level == play::readLevelData(level()->document().placements(), level()->document().events()));
    }

    // The screen the play window showed last is the page's; the default before any is 240 x 320.
    void theScreenIsTheOneChosenLastInPlay()
    {
        buildPlayableLevel();
        QCOMPARE(PlayWindow::lastScreen(), QSize(240, 320));
        testsupport::whenModal([](QWidget *modal) {
            auto *screens = modal->findChild<QComboBox *>(QStringLiteral("cbScreen"));
            QVERIFY(screens);
            screens->setCurrentIndex(screens->findText(QStringLiteral("176 x 208")));
            modal->close();
        });
        item("actPlayLevel")->trigger();
        QCOMPARE(run("actExportWeb", levels(QStringLiteral("small.html"))), 1);
        verifyNoErrors();
        QCOMPARE(readPage(levels(QStringLiteral("small.html"))).screen, QSize(176, 208));
        // Back to the default for the other tests of this run.
        testsupport::whenModal([](QWidget *modal) {
            auto *screens = modal->findChild<QComboBox *>(QStringLiteral("cbScreen"));
            screens->setCurrentIndex(screens->findText(QStringLiteral("240 x 320")));
            modal->close();
        });
        item("actPlayLevel")->trigger();
    }

    // A level without a file exports too, under a name of its own; a cancelled dialog writes
    // nothing.
    void aLevelWithoutAFileAndACancelledDialog()
    {
        loadObject(addObject(QStringLiteral("sky"), "fon", testsupport::patternPicture(30, 20)));
        place(1, QPoint(10, 20));
        QCOMPARE(run("actExportWeb"), 1);
        QVERIFY(QDir(m_work->path()).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
        QVERIFY(!QDir(levels(QString())).exists() || QDir(levels(QString())).entryList({QStringLiteral("*.html")}).isEmpty());

        QVERIFY(QDir().mkpath(levels(QString())));
        QCOMPARE(run("actExportWeb", levels(QStringLiteral("unnamed.html"))), 1);
        verifyNoErrors();
        const Page written = readPage(levels(QStringLiteral("unnamed.html")));
        QCOMPARE(written.title, QStringLiteral("уровень"));
        QCOMPARE(written.level.objects.size(), size_t(1));
    }

    // An export whose level cannot be played shows one error naming the file and writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::newRow("a picture removed") << "objects/hero.bmp";
        QTest::newRow("a strip removed") << "objects/hero1.bmp";
        QTest::newRow("an object file removed") << "objects/hero.bvt";
    }

    void refusals()
    {
        QFETCH(QString, spoil);
        buildPlayableLevel();
        QVERIFY(QFile::remove(m_work->file(spoil)));
        QCOMPARE(run("actExportWeb", levels(QStringLiteral("refused.html"))), 1);
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages.first().contains(m_work->file(spoil)), qPrintable(m_errors->messages.first()));
        QVERIFY(!QFileInfo::exists(levels(QStringLiteral("refused.html"))));
        m_errors->messages.clear();
    }

    // From the command line, without a display: the page is written and exit is 0; on a failure
    // one line names the file and its reason, the exit is 1, and nothing is written.
    void commandLine_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        QTest::newRow("the sample") << "levels/sample.tmx" << QString() << QStringList{} << 0 << QString();
        QTest::newRow("another screen") << "levels/sample.tmx" << QString()
                                        << QStringList{QStringLiteral("--screen"), QStringLiteral("360x640")} << 0
                                        << QString();
        QTest::newRow("no level") << "levels/none.tmx" << QString() << QStringList{} << 1 << "levels/none.tmx";
        QTest::newRow("a picture missing") << "levels/sample.tmx" << "objects/walker.bmp" << QStringList{} << 1
                                           << "objects/walker.bmp";
        QTest::newRow("an object file missing") << "levels/sample.tmx" << "objects/walker.bvt" << QStringList{} << 1
                                                << "objects/walker.bvt";
        QTest::newRow("a level that is no map") << "objects/walker.bvt" << QString() << QStringList{} << 1
                                                << "objects/walker.bvt";
        QTest::newRow("the page is a folder") << "levels/sample.tmx" << QString() << QStringList{} << 1
                                              << "pages/folder";
        QTest::newRow("the page's folder is missing") << "levels/sample.tmx" << QString() << QStringList{} << 1
                                                      << "nowhere/sample.html";
    }

    void commandLine()
    {
        QFETCH(QString, level);
        QFETCH(QString, spoil);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        writeSampleLevel();
        if (!spoil.isEmpty())
            QVERIFY(QFile::remove(m_work->file(spoil)));
        QVERIFY(QDir().mkpath(page(QStringLiteral("folder"))));
        // A failed export leaves a page already at the target as it was.
        const QString target = named.endsWith(QLatin1String(".html")) || named.startsWith(QLatin1String("pages/"))
                                   ? m_work->file(named)
                                   : page(QStringLiteral("sample.html"));
        const bool earlier = !QFileInfo(target).isDir() && QFileInfo(target).dir().exists();
        if (earlier && exitCode != 0)
            QVERIFY(testsupport::writeFile(target, "an earlier page"));
        const realprogram::Finished run = realprogram::runWithoutDisplay(
            QStringList{QStringLiteral("--export-web"), m_work->file(level), target} + options, QStringLiteral("en"));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QString());
        if (exitCode != 0) {
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(run.err.startsWith(QStringLiteral("brevanto: ")), qPrintable(run.err));
            QVERIFY2(run.err.contains(m_work->file(named)), qPrintable(run.err));
            if (earlier)
                QCOMPARE(testsupport::readFile(target), QByteArray("an earlier page"));
            else
                QVERIFY(!QFileInfo(target).isFile());
            QCOMPARE(QDir(page(QString())).entryList(QDir::Files), earlier && target.startsWith(page(QString()))
                                                                        ? QStringList{QStringLiteral("sample.html")}
                                                                        : QStringList{});
            return;
        }
        QCOMPARE(run.err, QString());
        const Page written = readPage(target);
        QCOMPARE(written.title, QStringLiteral("sample"));
        QCOMPARE(written.screen, options.isEmpty() ? QSize(240, 320) : QSize(360, 640));
        const level::OpenedLevel opened = level::openLevel(m_work->file(level));
        QVERIFY(written.level == play::readLevelData(opened.placements, opened.events));
    }

    // A title that looks like markup or like one of the page's own placeholders stays text.
    void theTitleIsText()
    {
        writeSampleLevel();
        const QString odd = levels(QStringLiteral("<b>{{STYLE}}&\"x\".tmx"));
        QVERIFY(QFile::copy(sampleLevel(), odd));
        const realprogram::Finished run = realprogram::runWithoutDisplay(
            {QStringLiteral("--export-web"), odd, page(QStringLiteral("odd.html"))}, QStringLiteral("en"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readPage(page(QStringLiteral("odd.html"))).title,
                 QStringLiteral("&lt;b&gt;{{STYLE}}&amp;&quot;x&quot;"));
    }
};

QTEST_MAIN(WebExportTest)
#include "test_webexport.moc"
