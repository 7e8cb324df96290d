// Bad input through the background editor as a designer gives it: damaged tilesets, odd object
// names, unusable working directories, writes that fail, and Enter pressed in its edits. Each
// row checks the error box and the files on disk, and that the editor keeps running.
#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "graphics/pictures.h"
#include "support/badfiles.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "widgets/labelededit.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

// Each test row opens a fresh editor over a new temporary workspace. init and cleanup build and
// tear down that fixture around every row, and the working directory the editor uses is whatever
// m_directory holds when it asks.
class BackgroundBadInputTest : public QObject {
    Q_OBJECT

private:
    // The temporary workspace whose images() and objects() folders the rows write into and
    // inspect.
    std::unique_ptr<TempWorkspace> m_ws;
    // Collects the text of each error box the editor shows; the rows compare its messages.
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<BackgroundEditor> m_window;
    // The working-directory accessor returns this at each call, so a row can point the editor
    // elsewhere after the window opens.
    QString m_directory;

    void openWindow()
    {
        m_window = std::make_unique<BackgroundEditor>();
        m_window->show();
        // Rows click and type into the window, so it must be exposed before they start.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void showTab(const char *page)
    {
        control<QTabWidget>(m_window.get(), "PageControl1")->setCurrentWidget(control<QWidget>(m_window.get(), page));
    }

    void loadTileset(const QString &path)
    {
        showTab("TabSheet1");
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn4"), Qt::LeftButton);
    }

    // A 64 x 32 tileset sliced 2 x 1 and a field of 64 x 32 pixels, ready to be generated.
    void composeField()
    {
        const QString path = m_ws->images() + QStringLiteral("/tiles.png");
        QVERIFY(pngfiles::writePng(path, testsupport::patternPicture(64, 32)));
        loadTileset(path);
        // SpinEdit1 and SpinEdit2 take the column and row counts before BitBtn1 slices.
        control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setValue(2);
        control<ui::SpinEdit>(m_window.get(), "SpinEdit2")->setValue(1);
        QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);
        showTab("TabSheet2");
        control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setValue(64);
        control<ui::SpinEdit>(m_window.get(), "SpinEdit4")->setValue(32);
        QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn3"), Qt::LeftButton);
        // Composing the field must raise no error box, so any later message belongs to the step
        // under test.
        QCOMPARE(m_errors->messages, QStringList());
        // Ends on the generator page, where generate enters the name and clicks.
        showTab("TabSheet4");
    }

    // Does not switch pages; callers reach the generator page through composeField first.
    void generate(const QString &name)
    {
        control<ui::LabeledEdit>(m_window.get(), "leNameObject")->setText(name);
        QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn6"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        // The editor's state lives in the bg module rather than in the window, so it is reset
        // before every row.
        bg::resetState();
        m_ws = std::make_unique<TempWorkspace>();
        m_errors = std::make_unique<ErrorRecorder>();
        m_directory = m_ws->path();
        // The lambda reads m_directory at each call rather than copying it, which lets
        // unusableTargets and directoryWithTrailingBlanks redirect the editor partway through a
        // row.
        ws::setWorkingDirectoryAccessor([this] { return m_directory; });
    }

    void cleanup()
    {
        // The window is destroyed before the recorder and the accessor it uses, and the accessor
        // is cleared before the workspace goes.
        m_window.reset();
        m_errors.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_ws.reset();
    }

    void tilesets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // part of the error after the file name; empty: loads
        QTest::addColumn<QSize>("tileset");

        // A valid 40 x 30 PNG, whose first half forms the truncated row.
        const QByteArray png = badfiles::pngBytes(testsupport::patternPicture(40, 30));
        QTest::newRow("not a PNG") << QByteArray("GIF89a not a png at all") << "Cannot decode" << QSize();
        // An empty file gets the same decode error as a file that is not a PNG.
        QTest::newRow("0 bytes") << QByteArray() << "Cannot decode" << QSize();
        QTest::newRow("truncated PNG") << png.left(png.size() / 2) << "Cannot decode" << QSize();
        QTest::newRow("BMP named .png") << badfiles::bmpBytes(testsupport::patternPicture(8, 8)) << "Cannot decode"
                                        << QSize();
        // Only a header claiming 100000 x 100000 is built; the expected error is about the size,
        // not about decoding.
        QTest::newRow("larger than the limits") << pngfiles::pngWithHeader(100000, 100000) << "more than a tileset may be" << QSize();
        // Rows with an empty reason load, and their size is what the intermediate bitmap and the
        // state must hold.
        QTest::newRow("1 x 1") << badfiles::pngBytes(testsupport::patternPicture(1, 1)) << "" << QSize(1, 1);
        QTest::newRow("16384 x 1") << badfiles::pngBytes(testsupport::patternPicture(16384, 1)) << ""
                                   << QSize(16384, 1);
    }

    // A tileset that cannot be decoded is named in the error box with the reason; the tileset
    // picture is empty, no intermediate bitmap is written, and the editor keeps running:
    // slicing and field sizing afterwards work on the empty tileset.
    void tilesets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QSize, tileset);
        const QString path = m_ws->images() + QStringLiteral("/tiles.png");
        QVERIFY(testsupport::writeFile(path, bytes));
        openWindow();
        loadTileset(path);

        if (reason.isEmpty()) {
            QCOMPARE(m_errors->messages, QStringList());
            // The size is read back from the bitmap written to tilesetBitmapPath, not from the
            // window.
            QCOMPARE(gfx::loadBmp(ws::tilesetBitmapPath()).size(), tileset);
        } else {
            QCOMPARE(m_errors->messages.size(), 1);
            // The path must appear in double quotes, and the reason is matched ignoring case.
            QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
            QVERIFY2(m_errors->messages[0].contains(reason, Qt::CaseInsensitive), qPrintable(m_errors->messages[0]));
            // A failed load writes no intermediate bitmap at all.
            QVERIFY(!QFile::exists(ws::tilesetBitmapPath()));
        }
        // An invalid QSize marks a failed load, after which the state's tileset must be 0 x 0.
        QCOMPARE(bg::state().tileset.size(), tileset.isValid() ? tileset : QSize(0, 0));
        // Slicing runs on whatever tileset is loaded, an empty one included, and the window must
        // still be shown afterwards.
        QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);
        QVERIFY(m_window->isVisible());
    }

    // The intermediate bitmap cannot be written: the error names it; nothing is left behind.
    void imagesFolderUnusable_data()
    {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::newRow("images missing") << false;
        QTest::newRow("qwer.bmp is a folder") << true;
    }

    void imagesFolderUnusable()
    {
        QFETCH(bool, fileInItsPlace);
        // The tileset lives in objects, so it stays readable after images is removed or filled.
        const QString tiles = m_ws->objects() + QStringLiteral("/tiles.png");
        QVERIFY(pngfiles::writePng(tiles, testsupport::patternPicture(20, 20)));
        // Either a folder named qwer.bmp is made in images, or images itself is removed, so the
        // bitmap cannot be created there.
        if (fileInItsPlace)
            QVERIFY(QDir(m_ws->images()).mkdir(QStringLiteral("qwer.bmp")));
        else
            QVERIFY(QDir(m_ws->images()).removeRecursively());
        openWindow();
        loadTileset(tiles);
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("Cannot create file \"%1\"").arg(ws::tilesetBitmapPath())),
                 qPrintable(m_errors->messages[0]));
        // After the failure, images holds only what the row put there: the qwer.bmp folder, or
        // nothing.
        QCOMPARE(testsupport::folderEntries(m_ws->images()), fileInItsPlace ? QStringList{QStringLiteral("qwer.bmp")} : QStringList());
    }

    void objectNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem"); // the files written are stem.bvt and stem.bmp; empty: refused
        QTest::addColumn<QString>("reason");
        // Why the composition beside them, stem.tmx and stem-tiles.png, cannot be written; empty
        // when it is.
        QTest::addColumn<QString>("composition");

        QTest::newRow("empty") << "" << "" << "" << "";
        QTest::newRow("blanks only") << "  \t " << "" << "" << "";
        // 251 letters plus ".bvt" make 255 bytes, so the object files fit, while the 261 bytes of
        // the name plus "-tiles.png" do not.
        QTest::newRow("255 bytes with the extension") << QString(251, QLatin1Char('n')) << QString(251, QLatin1Char('n')) << ""
                                                      << "File name too long";
        QTest::newRow("two dots") << ".." << ".." << "" << "";
        // The stem is the name with its surrounding blanks trimmed.
        QTest::newRow("non-ASCII") << QStringLiteral(" море ") << QStringLiteral("море") << "" << "";
        // A stem of "-" marks a name that is refused, with the reason the error box must contain.
        QTest::newRow("300 bytes") << QString(300, QLatin1Char('n')) << "-" << "File name too long" << "";
        QTest::newRow("slash into a missing folder") << "sub/sea" << "-" << "No such file or directory" << "";
        QTest::newRow("backslash into a missing folder") << "sub\\sea" << "-" << "No such file or directory" << "";
    }

    // Names the file system takes give exactly the two files and the composition beside them;
    // a name too long for the composition's tile picture gives the two files and an error box
    // naming that picture; others give an error box naming the object file and the reason, and
    // nothing is written.
    void objectNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(QString, reason);
        QFETCH(QString, composition);
        openWindow();
        composeField();
        generate(name);
        if (stem != QLatin1String("-")) {
            // The object file and its picture are expected for every accepted name.
            QStringList written{stem + QStringLiteral(".bmp"), stem + QStringLiteral(".bvt")};
            if (composition.isEmpty()) {
                QCOMPARE(m_errors->messages, QStringList());
                // Without a composition error, the .tmx file and the tile picture join the
                // expected files.
                written << stem + QStringLiteral(".tmx") << stem + QStringLiteral("-tiles.png");
            } else {
                QCOMPARE(m_errors->messages.size(), 1);
                // The failing tile picture is named by its full path in the objects folder.
                const QString tiles = m_ws->objects() + QLatin1Char('/') + stem + QStringLiteral("-tiles.png");
                QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + tiles + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
                QVERIFY2(m_errors->messages[0].contains(composition), qPrintable(m_errors->messages[0]));
            }
            QStringList entries = testsupport::folderEntries(m_ws->objects());
            // Both lists are sorted, so the order in which folderEntries returns them does not
            // matter.
            entries.sort();
            written.sort();
            QCOMPARE(entries, written);
            QCOMPARE(testsupport::readFile(m_ws->objects() + QLatin1Char('/') + stem + QStringLiteral(".bvt")),
                     QByteArray("fon\r\n"));
            // The written picture has the 64 x 32 field size set in composeField.
            QCOMPARE(gfx::loadBmp(m_ws->objects() + QLatin1Char('/') + stem + QStringLiteral(".bmp")).size(), QSize(64, 32));
        } else {
            QCOMPARE(m_errors->messages.size(), 1);
            // The error names the path that ws::objectFilePath gives for the raw, untrimmed name.
            QVERIFY2(m_errors->messages[0].contains(ws::objectFilePath(name)), qPrintable(m_errors->messages[0]));
            QVERIFY2(m_errors->messages[0].contains(reason), qPrintable(m_errors->messages[0]));
            // A refused name leaves objects empty: not even the picture is written.
            QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
        }
        QVERIFY(m_window->isVisible());
    }

    void unusableTargets_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("failing"); // the file named in the error box, in the working directory
        QTest::newRow("objects missing") << "no objects" << "objects/sea.bvt";
        QTest::newRow("a file where objects should be") << "objects is a file" << "objects/sea.bvt";
        QTest::newRow("object file name taken by a folder") << "sea.bvt is a folder" << "objects/sea.bvt";
        QTest::newRow("picture name taken by a folder") << "sea.bmp is a folder" << "objects/sea.bmp";
        // Old sea.bvt and sea.bmp files exist and a WriteLimit of 0 is in force, with the replace
        // question answered.
        QTest::newRow("nothing can be written") << "write limit" << "objects/sea.bvt";
        // The two directory rows change m_directory, not the folders, so the workspace's objects
        // folder stays as it was.
        QTest::newRow("directory text names a file") << "directory is a file" << "objects/sea.bvt";
        QTest::newRow("directory text names a missing folder") << "directory missing" << "objects/sea.bvt";
    }

    // Generation into a place that cannot take the files: the error box names the file, what
    // was there before is unchanged, and the editor stays open.
    void unusableTargets()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, failing);
        openWindow();
        composeField();
        const QString objects = m_ws->objects();
        // Only the write-limit row fills this; resetting it right after generate lifts the limit
        // before the files are read back.
        std::unique_ptr<testsupport::WriteLimit> limit;
        // Each set-up spoils one part of the target before generation, and a row that matches none
        // of the names falls to the last branch.
        if (setUp == QLatin1String("no objects")) {
            QVERIFY(QDir(objects).removeRecursively());
        } else if (setUp == QLatin1String("objects is a file")) {
            QVERIFY(QDir(objects).removeRecursively());
            QVERIFY(testsupport::writeFile(objects, "old"));
        } else if (setUp == QLatin1String("sea.bvt is a folder")) {
            QVERIFY(QDir(objects).mkdir(QStringLiteral("sea.bvt")));
        } else if (setUp == QLatin1String("sea.bmp is a folder")) {
            QVERIFY(QDir(objects).mkdir(QStringLiteral("sea.bmp")));
        } else if (setUp == QLatin1String("write limit")) {
            QVERIFY(testsupport::writeFile(objects + QStringLiteral("/sea.bvt"), "old object"));
            QVERIFY(testsupport::writeFile(objects + QStringLiteral("/sea.bmp"), "old picture"));
            limit = std::make_unique<testsupport::WriteLimit>(0);
            // The designer agrees to replace the earlier object; the write is what fails.
            testsupport::answerMessageBox(QStringLiteral("replaceObjectQuestion"), QString::fromUtf8("Да"));
        } else if (setUp == QLatin1String("directory is a file")) {
            m_directory = m_ws->images() + QStringLiteral("/tiles.png");
        } else {
            m_directory = m_ws->file(QStringLiteral("gone"));
        }
        // Taken after the set-up and before generate, so only what generate changes shows as a
        // difference; a missing objects folder counts as empty.
        const QStringList before = QDir(objects).exists() ? testsupport::folderEntries(objects) : QStringList();
        generate(QStringLiteral("sea"));
        limit.reset();

        QCOMPARE(m_errors->messages.size(), 1);
        // Built from m_directory, so for the directory rows the expected path lies under the file
        // or the missing folder, not under the workspace.
        const QString failingPath = m_directory + QLatin1Char('/') + failing;
        QVERIFY2(m_errors->messages[0].contains(QLatin1Char('"') + failingPath + QLatin1Char('"')), qPrintable(m_errors->messages[0]));
        QVERIFY(m_window->isVisible());
        // A refused write must leave the earlier contents byte for byte.
        if (setUp == QLatin1String("write limit")) {
            QCOMPARE(testsupport::readFile(objects + QStringLiteral("/sea.bvt")), QByteArray("old object"));
            QCOMPARE(testsupport::readFile(objects + QStringLiteral("/sea.bmp")), QByteArray("old picture"));
        }
        if (setUp == QLatin1String("sea.bmp is a folder")) {
            // The object file is complete before the picture is saved.
            QCOMPARE(testsupport::folderEntries(objects), (QStringList{QStringLiteral("sea.bmp"), QStringLiteral("sea.bvt")}));
            QCOMPARE(testsupport::readFile(objects + QStringLiteral("/sea.bvt")), QByteArray("fon\r\n"));
        } else if (QDir(objects).exists()) {
            QCOMPARE(testsupport::folderEntries(objects), before);
        } else if (QFileInfo(objects).isFile()) {
            QCOMPARE(testsupport::readFile(objects), QByteArray("old"));
        }
    }

    // Blanks after the directory text: the objects go to the trimmed folder.
    void directoryWithTrailingBlanks()
    {
        openWindow();
        composeField();
        // Two trailing blanks are added to the directory text, and the files are looked for in the
        // workspace's own objects folder.
        m_directory = m_ws->path() + QStringLiteral("  ");
        generate(QStringLiteral("sea"));
        QCOMPARE(m_errors->messages, QStringList());
        QStringList entries = testsupport::folderEntries(m_ws->objects());
        entries.sort();
        QCOMPARE(entries, (QStringList{QStringLiteral("sea-tiles.png"), QStringLiteral("sea.bmp"), QStringLiteral("sea.bvt"),
                                       QStringLiteral("sea.tmx")}));
    }

    void enterKeys_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("key");
        // Return and Enter both go to the slicing counts, while the other edits get Return only;
        // the row name shows the key code in hex.
        for (const char *edit : {"SpinEdit1", "SpinEdit2"})
            for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s, key %x", edit, key) << QString::fromLatin1(edit) << "TabSheet1" << key;
        for (const char *edit : {"SpinEdit3", "SpinEdit4"})
            QTest::addRow("%s", edit) << QString::fromLatin1(edit) << "TabSheet2" << int(Qt::Key_Return);
        QTest::newRow("leNameObject") << "leNameObject" << "TabSheet4" << int(Qt::Key_Return);
    }

    // Enter in an edit runs no button: no slicing, no field sizing, no object written.
    void enterKeys()
    {
        QFETCH(QString, edit);
        QFETCH(QString, page);
        QFETCH(int, key);
        openWindow();
        composeField();
        // Taken after composing, so a slice set off by the key would change it.
        const int fragments = bg::state().fragmentCount;
        // New values that would change the fragment count and the real size if Enter ran slicing
        // or sizing.
        control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setValue(1);
        control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setValue(32);
        // Label8's text, read as the real size in look(), is recorded before the key.
        const QString realSize = control<QLabel>(m_window.get(), "Label8")->text();
        control<QTabWidget>(m_window.get(), "PageControl1")->setCurrentWidget(control<QWidget>(m_window.get(), qPrintable(page)));
        auto *target = control<QWidget>(m_window.get(), qPrintable(edit));
        // The key must reach the widget that really takes input: the focus proxy, or an inner
        // QLineEdit when the control has one.
        QWidget *focus = target->focusProxy() ? target->focusProxy() : target;
        if (auto *inner = target->findChild<QLineEdit *>())
            focus = inner;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));

        QVERIFY(m_window->isVisible());
        QCOMPARE(bg::state().fragmentCount, fragments);
        QCOMPARE(control<QLabel>(m_window.get(), "Label8")->text(), realSize);
        // composeField writes nothing into objects, so any entry here comes from the key.
        QCOMPARE(testsupport::folderEntries(m_ws->objects()), QStringList());
        QCOMPARE(m_errors->messages, QStringList());
    }
};

// Runs the test class under a QApplication, which the editor's widgets need.
QTEST_MAIN(BackgroundBadInputTest)
#include "test_badinput.moc"
