// The question both object writers ask before they replace an object file that this program run
// did not write: "сгенерировать код" in the background editor and "Создание объекта" in the
// active object creator, driven through their windows on a 1280 x 1024 screen.
#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "editordriver.h"
#include "graphics/pictures.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"
#include "workspace/writtenobjects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using testsupport::control;

namespace {

// What a question looked like.
struct Asked {
    QString objectName, title, text;
    QStringList buttons;
    bool modal = false;
};

// Every file under `dir` with its bytes, by path relative to it.
QMap<QString, QByteArray> filesUnder(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), testsupport::readFile(path));
    }
    return files;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class ReplaceQuestionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<BackgroundEditor> m_editor;
    std::unique_ptr<ActiveObjectCreator> m_creator;

    QString objects(const QString &file) const { return m_work->file(QStringLiteral("objects/") + file); }

    // Runs `action`, answering every modal window it opens as `answer` says ("Да" or "Нет" click
    // that button, "Esc" and "Enter" press the key, "close" closes the window), and returns what
    // each looked like. `whileAsked` runs while a question is shown, before it is answered.
    QList<Asked> answering(const QString &answer, const std::function<void()> &action,
                           const std::function<void()> &whileAsked = {})
    {
        QList<Asked> asked;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            Asked look{modal->objectName(), modal->windowTitle(), QString(), {}, modal->isModal()};
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                asked << look;
                modal->close();
                return;
            }
            look.text = box->text();
            if (whileAsked)
                whileAsked();
            QAbstractButton *chosen = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                look.buttons << button->text();
                if (button->text() == answer)
                    chosen = button;
            }
            asked << look;
            if (chosen)
                QTest::mouseClick(chosen, Qt::LeftButton);
            else if (answer == QStringLiteral("Esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QStringLiteral("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->close();
        });
        timer.start();
        action();
        timer.stop();
        return asked;
    }

    // A background editor with a 160 x 96 tileset sliced 5 x 3, fragment 7 in two cells of a
    // 4 x 3 field.
    BackgroundEditor *composedEditor()
    {
        bg::resetState();
        m_editor = std::make_unique<BackgroundEditor>();
        m_editor->show();
        if (!QTest::qWaitForWindowExposed(m_editor.get()))
            return nullptr;
        const QString tileset = m_work->file(QStringLiteral("images/tiles.png"));
        if (!pngfiles::writePng(tileset, testsupport::patternPicture(160, 96)))
            return nullptr;
        EditorDriver driver(m_editor.get());
        driver.load(tileset);
        driver.slice(5, 3);
        driver.sizeField(128, 96);
        driver.paint(7, 0, 0);
        driver.paint(7, 2, 1);
        return m_editor.get();
    }

    // A creator with a 160 x 20 strip loaded.
    ActiveObjectCreator *loadedCreator()
    {
        active::resetState();
        m_creator = std::make_unique<ActiveObjectCreator>();
        m_creator->show();
        if (!QTest::qWaitForWindowExposed(m_creator.get()))
            return nullptr;
        const QString strip = m_work->file(QStringLiteral("images/strip.bmp"));
        gfx::saveBmp(testsupport::patternPicture(160, 20), strip);
        testsupport::answerFileDialog(strip);
        QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "sbLoadImage"), Qt::LeftButton);
        return m_creator.get();
    }

    // The writer's window, opened and made ready to write when it is not open yet.
    QWidget *ready(const QString &writer)
    {
        if (writer == QStringLiteral("background"))
            return m_editor ? m_editor.get() : composedEditor();
        return m_creator ? m_creator.get() : loadedCreator();
    }

    // Presses the ready writer's button with `name` as the object name.
    void write(const QString &writer, const QString &name)
    {
        if (writer == QStringLiteral("background")) {
            EditorDriver(m_editor.get()).generate(name);
            return;
        }
        control<ui::LabeledEdit>(m_creator.get(), "leNameOdject")->setText(name);
        QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "SpeedButton1"), Qt::LeftButton);
    }

    // Opens the writer's window if need be and writes with it, answering no question; returns
    // the questions asked.
    QList<Asked> writeUnasked(const QString &writer, const QString &name)
    {
        if (!ready(writer)) {
            Asked failed;
            failed.objectName = QStringLiteral("no window to write with");
            return {failed};
        }
        return answering(QString(), [&] { write(writer, name); });
    }

    // The object `name` as an earlier run of the program left it: written by the other writer,
    // so a replacement would change its kind.
    void writeEarlierObject(const QString &writer, const QString &name)
    {
        if (writer == QStringLiteral("background")) {
            const QImage strip = testsupport::patternPicture(64, 16);
            ws::writeActiveObject(name, 4, 1, QStringList(ws::sequenceEntryCount, QStringLiteral("0")), strip,
                                  [&] { return strip.copy(0, 0, 16, 16); });
        } else {
            ws::writeBackgroundObject(name, testsupport::patternPicture(30, 20));
        }
        ws::forgetWrittenObjects();
    }

    // The object file's kind as the writer `writer` writes it.
    static QByteArray kindLine(const QString &writer)
    {
        return writer == QStringLiteral("background") ? QByteArray("fon\r\n") : QByteArray("active\r\n");
    }

private slots:
    void init()
    {
        ws::forgetWrittenObjects();
        m_work = std::make_unique<testsupport::TempWorkspace>();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        ws::setWorkingDirectoryAccessor([dir = m_work->path()] { return dir; });
    }

    void cleanup()
    {
        m_editor.reset();
        m_creator.reset();
        m_errors.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("writer");  // "background" or "active"
        QTest::addColumn<QString>("before");  // the object file there before: "none", "earlier run", "this run"
        QTest::addColumn<QString>("name");    // typed into the name field
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");

        for (const char *writer : {"background", "active"}) {
            const auto row = [writer](const char *what, const char *before, const char *name, const char *answer,
                                      bool asked, bool replaced) {
                QTest::addRow("%s: %s", writer, what) << QString::fromLatin1(writer) << utf8(before) << utf8(name)
                                                      << utf8(answer) << asked << replaced;
            };
            row("a new name asks nothing", "none", "walker", "", false, true);
            row("Да replaces an earlier run's object", "earlier run", "walker", "Да", true, true);
            row("Нет keeps an earlier run's object", "earlier run", "walker", "Нет", true, false);
            row("Esc keeps it", "earlier run", "walker", "Esc", true, false);
            row("Enter keeps it", "earlier run", "walker", "Enter", true, false);
            row("the close box keeps it", "earlier run", "walker", "close", true, false);
            row("blanks around the name", "earlier run", " walker  ", "Нет", true, false);
            row("an object this run wrote is replaced unasked", "this run", "walker", "", false, true);
        }
    }

    // The question's look, the files afterwards (byte for byte as before when the object is
    // kept) and the window: the creator closes only once it has written the object.
    void answers()
    {
        QFETCH(QString, writer);
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);

        if (before == QStringLiteral("earlier run"))
            writeEarlierObject(writer, QStringLiteral("walker"));
        else if (before == QStringLiteral("this run"))
            QVERIFY(writeUnasked(writer, QStringLiteral("walker")).isEmpty());
        if (writer == QStringLiteral("active") && before == QStringLiteral("this run"))
            m_creator.reset(); // it closed; the designer opens another one
        QWidget *window = ready(writer);
        QVERIFY(window);
        const QMap<QString, QByteArray> filesBefore = filesUnder(m_work->objects());

        const QList<Asked> questions = answering(answer, [&] { write(writer, name); });
        QCOMPARE(m_errors->messages, QStringList());
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked) {
            const Asked &q = questions.first();
            QCOMPARE(q.objectName, QStringLiteral("replaceObjectQuestion"));
            QVERIFY(q.modal);
            QCOMPARE(q.title, window->windowTitle());
            QCOMPARE(q.text, utf8("Объект «walker» уже есть. Заменить его?"));
            QCOMPARE(q.buttons, (QStringList{utf8("Да"), utf8("Нет")}));
        }

        const QMap<QString, QByteArray> filesAfter = filesUnder(m_work->objects());
        if (!replaced) {
            QCOMPARE(filesAfter, filesBefore);
            QVERIFY(window->isVisible());
            return;
        }
        QCOMPARE(filesAfter.value(QStringLiteral("walker.bvt")).left(kindLine(writer).size()), kindLine(writer));
        QVERIFY(!filesAfter.value(QStringLiteral("walker.bmp")).isEmpty());
        if (before == QStringLiteral("earlier run"))
            QVERIFY(filesAfter.value(QStringLiteral("walker.bmp")) != filesBefore.value(QStringLiteral("walker.bmp")));
        QCOMPARE(window->isVisible(), writer == QStringLiteral("background"));
        QVERIFY(ws::writtenThisRun(objects(QStringLiteral("walker.bvt"))));
    }

    // A designer refining a background: the first generation over an earlier object asks, the
    // ones after it do not, and each writes the field as it is then.
    void askedOnceARun()
    {
        writeEarlierObject(QStringLiteral("background"), QStringLiteral("valley"));
        BackgroundEditor *editor = composedEditor();
        QVERIFY(editor);
        EditorDriver driver(editor);
        QCOMPARE(answering(utf8("Да"), [&] { driver.generate(QStringLiteral("valley")); }).size(), 1);
        const QByteArray first = testsupport::readFile(objects(QStringLiteral("valley.bmp")));
        driver.paint(3, 1, 1);
        QCOMPARE(answering(utf8("Да"), [&] { driver.generate(QStringLiteral("valley")); }).size(), 0);
        QVERIFY(testsupport::readFile(objects(QStringLiteral("valley.bmp"))) != first);
        QCOMPARE(answering(utf8("Да"), [&] { driver.generate(QStringLiteral("valley")); }).size(), 0);

        // Kept once with "Нет", the earlier object asks again next time.
        writeEarlierObject(QStringLiteral("background"), QStringLiteral("hill"));
        QCOMPARE(answering(utf8("Нет"), [&] { driver.generate(QStringLiteral("hill")); }).size(), 1);
        QCOMPARE(answering(utf8("Нет"), [&] { driver.generate(QStringLiteral("hill")); }).size(), 1);
        QCOMPARE(testsupport::readFile(objects(QStringLiteral("hill.bvt"))).left(8), QByteArray("active\r\n"));
        QCOMPARE(m_errors->messages, QStringList());
    }

    void oneWriterAfterTheOther_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("an active object, then a background of its name") << "active" << "background";
        QTest::newRow("a background, then an active object of its name") << "background" << "active";
    }

    // An object this run wrote is this run's whichever writer wrote it: the other writer
    // replaces it without asking, as the same writer would.
    void oneWriterAfterTheOther()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(writeUnasked(first, QStringLiteral("walker")).isEmpty());
        QCOMPARE(testsupport::readFile(objects(QStringLiteral("walker.bvt"))).left(kindLine(first).size()),
                 kindLine(first));
        QVERIFY(writeUnasked(second, QStringLiteral("walker")).isEmpty());
        QCOMPARE(testsupport::readFile(objects(QStringLiteral("walker.bvt"))).left(kindLine(second).size()),
                 kindLine(second));
        QCOMPARE(m_errors->messages, QStringList());
    }

    void generatorPageWaitsForTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Нет") << utf8("Нет") << false;
        QTest::newRow("Да") << utf8("Да") << true;
    }

    // Over an earlier run's object the question comes before the new background shows: while it
    // is asked the generator page is as it was, "Нет" leaves the page and the files so, and "Да"
    // shows the new background and writes it.
    void generatorPageWaitsForTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        writeEarlierObject(QStringLiteral("background"), QStringLiteral("valley"));
        BackgroundEditor *editor = composedEditor();
        QVERIFY(editor);
        EditorDriver driver(editor);
        driver.showPage("TabSheet4");
        control<ui::LabeledEdit>(editor, "leNameObject")->setText(QStringLiteral("valley"));
        QWidget *page = control<QWidget>(editor, "TabSheet4");
        auto *shown = control<ui::PictureBox>(editor, "Image3");
        const QImage pictureBefore = shown->picture();
        const QImage pageBefore = page->grab().toImage();
        const QMap<QString, QByteArray> filesBefore = filesUnder(m_work->objects());

        QImage pictureAsked, pageAsked;
        const QList<Asked> questions = answering(
            answer, [&] { QTest::mouseClick(control<QPushButton>(editor, "BitBtn6"), Qt::LeftButton); },
            [&] {
                pictureAsked = shown->picture();
                pageAsked = page->grab().toImage();
            });
        QCOMPARE(m_errors->messages, QStringList());
        QCOMPARE(questions.size(), 1);
        QCOMPARE(pictureAsked, pictureBefore);
        QCOMPARE(pageAsked, pageBefore);

        if (!replaced) {
            QCOMPARE(shown->picture(), pictureBefore);
            QCOMPARE(page->grab().toImage(), pageBefore);
            QCOMPARE(filesUnder(m_work->objects()), filesBefore);
            return;
        }
        QVERIFY(shown->picture() != pictureBefore);
        QCOMPARE(shown->picture().size(), QSize(128, 96));
        QCOMPARE(shown->picture(), gfx::loadPicture(objects(QStringLiteral("valley.bmp"))));
        QCOMPARE(testsupport::readFile(objects(QStringLiteral("valley.bvt"))), QByteArray("fon\r\n"));
        QVERIFY(page->grab().toImage() != pageBefore);
    }

    // A field of 0 pixels is refused before the question: nothing is asked or written.
    void emptyFieldIsRefusedBeforeTheQuestion()
    {
        writeEarlierObject(QStringLiteral("background"), QStringLiteral("valley"));
        BackgroundEditor *editor = composedEditor();
        QVERIFY(editor);
        EditorDriver driver(editor);
        driver.sizeField(0, 0);
        const QMap<QString, QByteArray> filesBefore = filesUnder(m_work->objects());
        QVERIFY(answering(utf8("Да"), [&] { driver.generate(QStringLiteral("valley")); }).isEmpty());
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("Cannot generate the background")),
                 qPrintable(m_errors->messages[0]));
        QCOMPARE(filesUnder(m_work->objects()), filesBefore);
    }

    // A refusal comes before the question: a creator without a strip asks nothing.
    void refusedCreationAsksNothing()
    {
        writeEarlierObject(QStringLiteral("active"), QStringLiteral("ohrana"));
        const QMap<QString, QByteArray> filesBefore = filesUnder(m_work->objects());
        m_creator = std::make_unique<ActiveObjectCreator>();
        m_creator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_creator.get()));
        QVERIFY(answering(utf8("Да"), [&] {
                    QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "SpeedButton1"), Qt::LeftButton);
                }).isEmpty());
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(filesUnder(m_work->objects()), filesBefore);
    }
};

QTEST_MAIN(ReplaceQuestionTest)
#include "test_replacequestion.moc"
