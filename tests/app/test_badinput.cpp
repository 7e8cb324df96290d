// Bad input through the main window's object loading: odd object files and object pictures, the
// working directory pointing nowhere useful, a full palette, and Enter in its edits.
#include "app/mainwindow.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "sample/samplegen.h"
#include "support/badfiles.h"
#include "support/testsupport.h"
#include "widgets/speedbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

// Each test slot runs between init and cleanup, so every data row gets its own workspace, error
// recorder and main window, and the error counts checked in a row come only from that row's loads.
class AppBadInputTest : public QObject {
    Q_OBJECT

private:
    // Owns the temporary workspace. cleanup releases it last, after the current directory has been
    // moved back out of it.
    std::unique_ptr<TempWorkspace> m_ws;
    // Collects the text of each error box. It is created before the window, so errors raised while
    // the window is built are caught too.
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<MainWindow> m_form;
    // The current directory before init changed it, so that cleanup can restore it.
    QString m_startDirectory;

    // Sets the path as the answer to the file dialog, then clicks the load button. The answer has
    // to be set before the click, because the click is what asks for a file.
    void load(const QString &path)
    {
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "sbLoadObject"), Qt::LeftButton);
    }

    // Reads the palette from the newest level editor's document, so a call made after load sees
    // whatever that click added.
    const level::Palette &palette() { return LevelEditor::newest()->document().palette(); }

private slots:
    // The starting directory is saved before the workspace becomes current. The sample workspace
    // is filled before the window is built. The final check requires a start with no errors, so
    // later counts measure the loads alone.
    void init()
    {
        m_startDirectory = QDir::currentPath();
        m_ws = std::make_unique<TempWorkspace>();
        sample::createSampleWorkspace(m_ws->path());
        QDir::setCurrent(m_ws->path());
        m_errors = std::make_unique<ErrorRecorder>();
        m_form = std::make_unique<MainWindow>();
        m_form->setWorkingDirectory(m_ws->path());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_errors->messages, QStringList());
    }

    // Tears down in the reverse order of init. The workspace is released only after the current
    // directory is set back, so the folder being removed is no longer current.
    void cleanup()
    {
        m_form.reset();
        m_errors.reset();
        QDir::setCurrent(m_startDirectory);
        m_ws.reset();
    }

    // A row whose kind is empty expects exactly one error and no entry. The accepted rows show
    // that the first line is taken up to a CR, an LF or the end of the file. For example,
    // "fon\rsecond\r" ends its first line at the first CR and adds "fon".
    void objectFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind"); // the kind of the entry added; empty: none

        QTest::newRow("0 bytes") << QByteArray() << "";
        QTest::newRow("an empty first line") << QByteArray("\r\nfon\r\n") << "";
        // 1 << 20 gives 1048576 bytes of 'f' with no line end, so the whole file is one line that
        // names no kind.
        QTest::newRow("1 MB of one line") << QByteArray(1 << 20, 'f') << "";
        // "fon" followed by 1048576 blanks is refused in the same way as the short trailing-blanks
        // row.
        QTest::newRow("1 MB line starting with fon") << QByteArray("fon") + QByteArray(1 << 20, ' ') << "";
        QTest::newRow("binary") << badfiles::binary(4096) << "";
        QTest::newRow("UTF-16 with BOM") << badfiles::utf16WithBom(QStringLiteral("fon\r\n")) << "";
        QTest::newRow("fon with trailing blanks") << QByteArray("fon  \r\n") << "";
        QTest::newRow("Fon") << QByteArray("Fon\r\n") << "";
        QTest::newRow("CR-only line ends") << QByteArray("fon\rsecond\r") << "fon";
        QTest::newRow("LF-only, active") << QByteArray("active\n16\n") << "active";
        QTest::newRow("no line end") << QByteArray("fon") << "fon";
    }

    // Only an exact first line adds an entry; anything else shows one error box and adds nothing.
    void objectFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        // A valid 10×10 picture is written beside the object, so a refusal can only come from the
        // object text itself.
        const QString path = m_ws->objects() + QStringLiteral("/odd.bvt");
        QVERIFY(testsupport::writeFile(path, bytes));
        QVERIFY(testsupport::writeFile(m_ws->objects() + QStringLiteral("/odd.bmp"),
                                       badfiles::bmpBytes(testsupport::patternPicture(10, 10))));
        load(path);
        // One error when no kind is expected, none otherwise.
        QCOMPARE(m_errors->messages.size(), kind.isEmpty() ? 1 : 0);
        if (kind.isEmpty())
            QVERIFY(m_errors->messages.first().startsWith(QStringLiteral("Файл «odd.bvt» — не файл объекта")));
        // The palette holds exactly the expected kind, or nothing when the file was refused.
        QCOMPARE(palette().kinds, kind.isEmpty() ? QStringList() : QStringList{kind});
        QVERIFY(m_form->isVisible());
    }

    void objectPictures_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QByteArray>("bytes");

        // A 30×20 BMP. It is cut in half for the truncated row and cut to its first 54 bytes, the
        // BMP file and info headers, for the header-only row.
        const QByteArray bmp = badfiles::bmpBytes(testsupport::patternPicture(30, 20));
        // setUp "missing" writes no picture, "folder" makes a directory named x.bmp, and an empty
        // setUp writes the row's bytes as the picture.
        QTest::newRow("missing") << "missing" << QByteArray();
        QTest::newRow("0 bytes") << "" << QByteArray();
        QTest::newRow("truncated") << "" << bmp.left(bmp.size() / 2);
        QTest::newRow("header only") << "" << bmp.left(54);
        QTest::newRow("a folder named x.bmp") << "folder" << QByteArray();
        QTest::newRow("100000 x 100000 in 100 bytes") << "" << badfiles::hugeDeclaredBmp();
        QTest::newRow("PNG renamed .bmp") << "" << badfiles::pngBytes(testsupport::patternPicture(30, 20));
    }

    // The error box names the picture and the palette stays as it was; the window keeps running
    // and the next load of a good object adds just that object.
    void objectPictures()
    {
        QFETCH(QString, setUp);
        QFETCH(QByteArray, bytes);
        const QString object = m_ws->objects() + QStringLiteral("/x.bvt");
        const QString picture = m_ws->objects() + QStringLiteral("/x.bmp");
        // The object text is valid, so the only fault left in each row is the picture.
        QVERIFY(testsupport::writeFile(object, "fon\r\n"));
        if (setUp == QLatin1String("folder"))
            QVERIFY(QDir(m_ws->objects()).mkdir(QStringLiteral("x.bmp")));
        else if (setUp != QLatin1String("missing"))
            QVERIFY(testsupport::writeFile(picture, bytes));
        load(object);
        QCOMPARE(m_errors->messages.size(), 1);
        // The path must appear inside double quotes. VERIFY2 prints the actual message when it
        // does not.
        QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + picture + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
        QCOMPARE(palette().picturePaths, QStringList());
        QVERIFY(m_form->isVisible());

        // Loads a good object from the sample workspace. The error count stays at 1, and
        // picturePaths holds only meadow.bmp, which shows that the failed load left no entry
        // behind.
        load(m_ws->objects() + QStringLiteral("/meadow.bvt"));
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(palette().picturePaths, QStringList{m_ws->objects() + QStringLiteral("/meadow.bmp")});
    }

    void chosenFiles_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::newRow("objects folder missing") << "no objects";
        QTest::newRow("working directory names a file") << "file";
        QTest::newRow("working directory missing") << "missing";
        QTest::newRow("working directory with trailing blanks") << "blanks";
    }

    // Wherever the dialog opens, the file typed into it is the one loaded.
    void chosenFiles()
    {
        QFETCH(QString, setUp);
        // The object and its 8×8 picture sit at the workspace root, outside the objects folder, so
        // the dialog's answer alone decides which file is loaded.
        const QString object = m_ws->file(QStringLiteral("elsewhere.bvt"));
        QVERIFY(testsupport::writeFile(object, "fon\r\n"));
        QVERIFY(testsupport::writeFile(m_ws->file(QStringLiteral("elsewhere.bmp")),
                                       badfiles::bmpBytes(testsupport::patternPicture(8, 8))));
        // The four setups remove the objects folder, point the working directory at the object
        // file itself, point it at a path that does not exist, or add two trailing blanks to the
        // workspace path.
        if (setUp == QLatin1String("no objects"))
            QVERIFY(QDir(m_ws->objects()).removeRecursively());
        else if (setUp == QLatin1String("file"))
            m_form->setWorkingDirectory(object);
        else if (setUp == QLatin1String("missing"))
            m_form->setWorkingDirectory(m_ws->file(QStringLiteral("gone")));
        else
            m_form->setWorkingDirectory(m_ws->path() + QStringLiteral("  "));
        load(object);
        // No error box at all, not even a warning about the working directory.
        QCOMPARE(m_errors->messages, QStringList());
        QCOMPARE(palette().kinds, QStringList{QStringLiteral("fon")});
    }

    // The 21st object is refused with a message; the twenty stay.
    void twentyFirstEntry()
    {
        // The same file is loaded every time. Twenty loads give no error, so a repeated object
        // counts as a new entry.
        const QString object = m_ws->objects() + QStringLiteral("/x.bvt");
        QVERIFY(testsupport::writeFile(object, "fon\r\n"));
        QVERIFY(testsupport::writeFile(m_ws->objects() + QStringLiteral("/x.bmp"),
                                       badfiles::bmpBytes(testsupport::patternPicture(8, 8))));
        for (int n = 1; n <= 20; ++n)
            load(object);
        QCOMPARE(m_errors->messages, QStringList());
        load(object);
        QCOMPARE(m_errors->messages.size(), 1);
        // The refused load leaves the count at the twenty already added.
        QCOMPARE(palette().count(), 20);
        QVERIFY(m_form->isVisible());
    }

    // Enter in the directory field and in the inert object box changes nothing.
    void enterKeys()
    {
        auto *directory = control<QLineEdit>(m_form.get(), "EDirectory");
        directory->setFocus();
        QTest::keyClick(directory, Qt::Key_Return);
        // The text is still the workspace path that init set.
        QCOMPARE(directory->text(), m_ws->path());

        // An editable QComboBox would normally add the typed text as an item on Enter. A count of
        // 0 and the unchanged text show that neither Return nor keypad Enter did anything.
        auto *box = control<QComboBox>(m_form.get(), "ComboBox1");
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->currentText(), QStringLiteral("ComboBox1"));
        QCOMPARE(m_errors->messages, QStringList());
    }
};

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(AppBadInputTest)
#include "test_badinput.moc"
