// Error messages speak the editor's language. Each road below ends in the real error box, reached
// through the real windows with a damaged or missing file (or a frame count of 0): in Russian the
// box reads Russian, the reasons that Qt's XML reader and file functions give included, and
// keeps only the division message as designers know it; in English it reads English. Its title
// is the program's name in both.
#include "textlanguage.h"

#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "level/model/levelfile.h"
#include "level/model/levelstate.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using testsupport::control;

namespace {

struct Box {
    QString title;
    QString text;
};

// While it lives, answers every file dialog with `path`, and closes every message box after
// recording its title and text. Any other modal window is closed and named.
class ModalWatch {
public:
    explicit ModalWatch(const QString &path) : m_path(path)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QList<Box> boxes;
    QStringList others;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answered)
            return;
        m_answered = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text()});
            box->close();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setFocus();
            edit->setText(m_path);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            others << modal->objectName();
            modal->close();
        }
    }

    QString m_path;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

// The ways to an error box.
enum class Road {
    MissingObjectPicture,   // an object file whose picture is gone, loaded into the palette
    DamagedObjectPicture,   // an object whose picture is not a BMP
    TornLevel,              // a level file whose XML breaks off
    ForeignLevel,           // a level file that is an HTML page
    LevelPictureInAFile,    // a level naming a picture inside a file, as if it were a folder
    PlainMapAsBackground,   // a Tiled map opened as a background, which it never was
    PngStrip,               // a frame strip that is a PNG picture, not a BMP, loaded in the creator
    CreatingWithoutStrip,   // creating an active object before any strip was loaded
    FrameCountZero,         // a sequence slot clicked with a frame count of 0
};

// A TempWorkspace with the sample in it, the current directory there, the module states reset
// and the main window open on it, in the language given.
class Session {
public:
    explicit Session(const QString &code)
        : m_translations(code), m_cd(m_work.path())
    {
        sample::createSampleWorkspace(m_work.path());
        level::resetEditorState();
        active::resetState();
        m_main = std::make_unique<MainWindow>();
        m_main->setWorkingDirectory(m_work.path());
        m_main->show();
        if (!QTest::qWaitForWindowExposed(m_main.get()))
            qFatal("the main window was not shown");
    }

    ~Session()
    {
        m_creator.reset();
        m_main.reset();
        level::resetEditorState();
        active::resetState();
    }

    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Drives `road` to its error box; `file` is the file it goes wrong on, relative to the
    // workspace's objects, levels or images folder (to the workspace for a level's picture).
    ModalWatch *drive(Road road, const QString &file);

private:
    QString put(const QString &relative, const QByteArray &bytes)
    {
        const QString path = m_work.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!testsupport::writeFile(path, bytes))
            qFatal("cannot write %s", qUtf8Printable(path));
        return path;
    }
    void trigger(const char *item) { control<QAction>(m_main.get(), item)->trigger(); }
    void click(QWidget *root, const char *name)
    {
        QTest::mouseClick(control<QWidget>(root, name), Qt::LeftButton);
    }
    ActiveObjectCreator *openCreator()
    {
        m_creator = std::make_unique<ActiveObjectCreator>(m_main.get());
        m_creator->show();
        if (!QTest::qWaitForWindowExposed(m_creator.get()))
            qFatal("the creator was not shown");
        return m_creator.get();
    }

    const language::Translations m_translations;
    testsupport::TempWorkspace m_work;
    testsupport::CurrentDirectory m_cd;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ActiveObjectCreator> m_creator;
    std::unique_ptr<ModalWatch> m_watch;
};

ModalWatch *Session::drive(Road road, const QString &file)
{
    const QByteArray notBmp = "BM this is no picture at all, only a few words";
    const QByteArray plainMap =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"2\" height=\"2\""
        " tilewidth=\"8\" tileheight=\"8\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
        " <layer id=\"1\" name=\"fon\" width=\"2\" height=\"2\">\n"
        "  <data encoding=\"csv\">\n0,0,\n0,0\n</data>\n"
        " </layer>\n"
        "</map>\n";
    QString answer;
    switch (road) {
    case Road::MissingObjectPicture:
    case Road::DamagedObjectPicture:
        answer = put(QStringLiteral("objects/%1.bvt").arg(QFileInfo(file).completeBaseName()), "fon\r\n");
        if (road == Road::DamagedObjectPicture)
            put(QStringLiteral("objects/") + file, notBmp);
        break;
    case Road::TornLevel:
        answer = put(QStringLiteral("levels/") + file,
                     "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" width=\"921\" "
                     "height=\"649\" tilewidth=\"1\" tileheight=\"1\">\n <objectgroup id=\"1\">\n</map>\n");
        break;
    case Road::ForeignLevel:
        answer = put(QStringLiteral("levels/") + file, "<html><body>a level</body></html>\n");
        break;
    case Road::LevelPictureInAFile: {
        put(file.section(QLatin1Char('/'), 0, 0), "a file, not a folder");
        answer = m_work.file(QStringLiteral("levels/far.tmx"));
        QDir().mkpath(QFileInfo(answer).absolutePath());
        level::Placement placed;
        placed.picturePath = m_work.file(file);
        placed.kind = QStringLiteral("fon");
        placed.width = placed.height = 20;
        level::saveLevel(answer, {placed});
        break;
    }
    case Road::PlainMapAsBackground:
        answer = put(QStringLiteral("objects/") + file, plainMap);
        break;
    case Road::PngStrip:
        answer = m_work.file(QStringLiteral("images/") + file);
        if (!QFile::copy(m_work.file(QStringLiteral("images/tileset.png")), answer))
            qFatal("the sample has no tileset to copy");
        break;
    case Road::CreatingWithoutStrip:
    case Road::FrameCountZero:
        break;
    }

    m_watch = std::make_unique<ModalWatch>(answer);
    switch (road) {
    case Road::MissingObjectPicture:
    case Road::DamagedObjectPicture:
        click(m_main.get(), "sbLoadObject");
        break;
    case Road::TornLevel:
    case Road::ForeignLevel:
    case Road::LevelPictureInAFile:
        trigger("actOpenLevel");
        break;
    case Road::PlainMapAsBackground:
        trigger("actEditBackground");
        break;
    case Road::PngStrip:
        click(openCreator(), "sbLoadImage");
        break;
    case Road::CreatingWithoutStrip:
        click(openCreator(), "SpeedButton1");
        break;
    case Road::FrameCountZero: {
        ActiveObjectCreator *creator = openCreator();
        control<ui::SpinEdit>(creator, "seQuanCadre")->setText(QStringLiteral("0"));
        click(creator, "Panel1");
        break;
    }
    }
    QTest::qWait(20);
    return m_watch.get();
}

} // namespace

Q_DECLARE_METATYPE(Road)

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    // Each road in Russian and in English. `russian` and `english` are parts the message holds
    // in that language: the file it names, or the button it points to. A message kept as
    // written is that text in both languages.
    void errorBoxSpeaksTheLanguage_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        const auto named = [](const char *row, Road road, const QString &file) {
            QTest::newRow(row) << road << file << file << file;
        };
        named("missing object picture", Road::MissingObjectPicture, QStringLiteral("ghost.bmp"));
        named("damaged object picture", Road::DamagedObjectPicture, QStringLiteral("torn.bmp"));
        named("torn level", Road::TornLevel, QStringLiteral("torn.tmx"));
        named("foreign level", Road::ForeignLevel, QStringLiteral("page.tmx"));
        named("level picture inside a file", Road::LevelPictureInAFile, QStringLiteral("note.txt/hero.bmp"));
        named("plain map as background", Road::PlainMapAsBackground, QStringLiteral("plain.tmx"));
        named("PNG strip", Road::PngStrip, QStringLiteral("strip.png"));
        QTest::newRow("creating without a strip")
            << Road::CreatingWithoutStrip << QString() << QStringLiteral("«загрузить изображение»")
            << QStringLiteral("\"load image\"");
        const QString division = QStringLiteral("Floating point division by zero");
        QTest::newRow("frame count 0") << Road::FrameCountZero << QString() << division << division;
    }

    void errorBoxSpeaksTheLanguage()
    {
        QFETCH(Road, road);
        QFETCH(QString, file);
        QFETCH(QString, russian);
        QFETCH(QString, english);

        QList<Box> shown[2];
        QStringList others[2];
        const QString codes[2] = {QStringLiteral("ru"), QStringLiteral("en")};
        for (int i = 0; i < 2; ++i) {
            Session session(codes[i]);
            const ModalWatch *watch = session.drive(road, file);
            shown[i] = watch->boxes;
            others[i] = watch->others;
        }
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(others[i].isEmpty(), qPrintable(others[i].join(QLatin1Char(' '))));
            QCOMPARE(shown[i].size(), 1);
            QCOMPARE(shown[i].first().title, QStringLiteral("Brevanto"));
        }
        const QString inRussian = shown[0].first().text;
        const QString inEnglish = shown[1].first().text;
        QVERIFY2(inRussian.contains(russian), qPrintable(inRussian));
        QVERIFY2(inEnglish.contains(english), qPrintable(inEnglish));

        if (textlanguage::keptAsWritten().contains(russian)) {
            QCOMPARE(inRussian, russian);
            QCOMPARE(inEnglish, english);
            return;
        }
        QVERIFY2(textlanguage::hasCyrillic(inRussian), qPrintable(inRussian));
        const QStringList phrases = textlanguage::englishPhrases(inRussian);
        QVERIFY2(phrases.isEmpty(), qPrintable(inRussian + QStringLiteral("\nEnglish: ") + phrases.join(QStringLiteral(" | "))));
        QVERIFY2(!textlanguage::hasCyrillic(inEnglish), qPrintable(inEnglish));
        QVERIFY2(!textlanguage::englishPhrases(inEnglish).isEmpty(), qPrintable(inEnglish));
    }
};

QTEST_MAIN(MessagesTest)
#include "test_messages.moc"
