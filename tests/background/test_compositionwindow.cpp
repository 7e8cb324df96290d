// A background's composition through the real windows: the main window's "Открыть фон для
// правки..." and the background editor it opens. A composition generated, the state reset and
// the composition reopened shows the same palettes, map, labels and entries, and generates the
// same files byte for byte; a table of bad files each gives its error box, opens no editor and
// leaves the state and the files as they were; a full disk while the composition is written
// reports it and leaves the background written and the earlier composition whole.
#include "app/mainwindow.h"
#include "background/backgroundeditor.h"
#include "background/compositionfile.h"
#include "background/fragments.h"
#include "background/render.h"
#include "background/tileset.h"
#include "editordriver.h"
#include "level/model/levelfile.h"
#include "sample/samplegen.h"
#include "statesnapshot.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "widgets/drawgrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using testsupport::control;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// While it lives, runs `inEditor` on every background editor shown modally, then closes it, and
// counts them.
class EditorWatch {
public:
    explicit EditorWatch(std::function<void(BackgroundEditor *)> inEditor) : m_inEditor(std::move(inEditor))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *editor = qobject_cast<BackgroundEditor *>(QApplication::activeModalWidget());
            if (!editor || !editor->isVisible())
                return;
            ++opened;
            if (m_inEditor)
                m_inEditor(editor);
            editor->close();
        });
        m_timer.start();
    }

    int opened = 0;

private:
    std::function<void(BackgroundEditor *)> m_inEditor;
    QTimer m_timer;
};

} // namespace

class CompositionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::CurrentDirectory> m_cd;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<MainWindow> m_form;
    QString m_dialogFolder;
    QString m_dialogFilter;

    QString objects(const QString &name) const { return m_work->file(QStringLiteral("objects/") + name); }
    QString tileset() const { return m_work->file(QStringLiteral("images/tileset.png")); }

    // Runs "Открыть фон для правки...", answering its dialog with `path` (cancelling it when
    // empty). `afterChoice` runs once the dialog has taken the file, before the file is read;
    // `inEditor` runs in the editor if one opens. Returns how many editors opened.
    int reopen(const QString &path, const std::function<void()> &afterChoice = {},
               const std::function<void(BackgroundEditor *)> &inEditor = {})
    {
        testsupport::whenModal([this, path, afterChoice](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->close();
                return;
            }
            m_dialogFolder = files->directory().absolutePath();
            m_dialogFilter = files->nameFilters().join(QLatin1Char(';'));
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setFocus();
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
            if (afterChoice)
                afterChoice();
        });
        EditorWatch watch(inEditor);
        control<QAction>(m_form.get(), "actEditBackground")->trigger();
        return watch.opened;
    }

    // Writes a composition without a window: the sample tileset sliced `columns` x `rows`, a
    // field of 6 x 4 cells of every fragment and empty ones, under `name`.
    void writeComposition(const QString &name, int columns, int rows)
    {
        bg::State &s = bg::state();
        s.tilesetFileName = tileset();
        s.tileset = bg::decodeTileset(tileset());
        bg::slice(s, s.tileset.width(), s.tileset.height(), columns, rows);
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 4; ++r)
                s.mapGrid[c][r] = (c + 6 * r) % (s.fragmentCount + 1);
        const bg::Composition c = bg::composition(s, QSize(6, 4), QSize(6 * s.fragmentWidth, 4 * s.fragmentHeight), name);
        bg::writeComposition(c, bg::tilesPicture(s, s.tileset), bg::compositionMapPath(name), bg::compositionTilesPath(name));
    }

private slots:
    void init()
    {
        m_work = std::make_unique<testsupport::TempWorkspace>();
        sample::createSampleWorkspace(m_work->path());
        m_cd = std::make_unique<testsupport::CurrentDirectory>(m_work->path());
        bg::resetState();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        m_form = std::make_unique<MainWindow>();
        // As at start-up: a hidden background editor, made once.
        new BackgroundEditor(m_form.get());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_errors->messages, QStringList());
    }

    void cleanup()
    {
        m_form.reset();
        m_errors.reset();
        m_cd.reset();
        m_work.reset();
    }

    // The item stands apart after the level commands of "Файл"; its dialog looks in the objects
    // folder for compositions, and cancelling it opens nothing and changes nothing.
    void menuItemAsksInTheObjectsFolder()
    {
        auto *menu = control<QMenu>(m_form.get(), "N1");
        const QList<QAction *> items = menu->actions();
        QVERIFY(items.size() >= 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items.last(), control<QAction>(m_form.get(), "actEditBackground"));
        QCOMPARE(items.last()->text(), QStringLiteral("Открыть фон для правки..."));

        const StateSnapshot before = StateSnapshot::of(bg::state());
        QCOMPARE(reopen(QString()), 0);
        QCOMPARE(m_dialogFolder, QDir(m_work->file(QStringLiteral("objects"))).absolutePath());
        QCOMPARE(m_dialogFilter, QStringLiteral("Фоны (*.tmx)"));
        const QStringList changed = StateSnapshot::of(bg::state()).differences(before);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
        QCOMPARE(m_errors->messages, QStringList());
    }

    // Composed and generated, the state reset as at start-up, and reopened: the new editor
    // shows the composition page with the palettes and the map painted, the labels, the entries
    // and the name as the designer left them; the state is the one the designer's steps left;
    // and generating again writes the same four files byte for byte.
    void reopenedCompositionGeneratesTheSameFiles()
    {
        const QString name = QStringLiteral("море");
        EditorDriver::Look composed;
        StateSnapshot state;
        {
            BackgroundEditor editor(m_form.get());
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            EditorDriver driver(&editor);
            driver.load(tileset());
            driver.slice(5, 3);
            driver.sizeField(2000, 300);
            driver.paint(7, 0, 0);
            driver.paint(7, 2, 1);
            driver.paint(15, 33, 8);
            driver.paint(1, 1, 0);
            driver.paint(4, 5, 5);
            driver.paint(4, 5, 5); // taken out again
            driver.generate(QStringLiteral(" море "));
            QCOMPARE(m_errors->messages, QStringList());
            composed = driver.look();
            // The name comes back trimmed, as the files are named.
            QCOMPARE(composed.name, QStringLiteral(" море "));
            composed.name = name;
            state = StateSnapshot::of(bg::state());
        }
        QStringList files;
        QList<QByteArray> written;
        for (const QString &suffix : {QStringLiteral(".bvt"), QStringLiteral(".bmp"), QStringLiteral(".tmx"), QStringLiteral("-tiles.png")}) {
            files << name + suffix;
            written << readFile(objects(name + suffix));
            QVERIFY2(!written.last().isEmpty(), qPrintable(files.last()));
        }

        bg::resetState();
        const int opened = reopen(objects(name + QStringLiteral(".tmx")), {}, [&](BackgroundEditor *editor) {
            QCOMPARE(editor->parentWidget(), static_cast<QWidget *>(m_form.get()));
            QCOMPARE(control<QTabWidget>(editor, "PageControl1")->currentWidget(), control<QWidget>(editor, "TabSheet2"));
            // Painted by the reopening itself, before any page is shown again.
            QCOMPARE(control<ui::DrawGrid>(editor, "DrawGrid2")->surface(), composed.map);
            QCOMPARE(control<ui::DrawGrid>(editor, "DrawGrid3")->surface(), composed.composingPalette);
            EditorDriver driver(editor);
            const EditorDriver::Look look = driver.look();
            QCOMPARE(look.maxSize, QStringLiteral("1116x899"));
            QCOMPARE(look.realSize, QStringLiteral("1088x288"));
            QCOMPARE(look.name, name);
            QVERIFY(look == composed);
            const QStringList changed = StateSnapshot::of(bg::state()).differences(state, false);
            QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
            QCOMPARE(bg::state().currentFragment, 0);
            driver.showPage("TabSheet4");
            QTest::mouseClick(control<QPushButton>(editor, "BitBtn6"), Qt::LeftButton);
        });
        QCOMPARE(opened, 1);
        QCOMPARE(m_errors->messages, QStringList());
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(readFile(objects(files[i])) == written[i], qPrintable(files[i]));
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("file");    // in objects
        QTest::addColumn<QString>("change");  // what is done to it, or around it
        QTest::addColumn<QString>("reason");  // part of the error after the file's name

        QTest::newRow("tileset picture missing") << "sea.tmx" << "remove tileset"
                                                 << "its tileset cannot be loaded: Cannot open file";
        QTest::newRow("tile columns 0") << "sea.tmx" << "tileColumns 0"
                                        << "its property \"tileColumns\" is \"0\", not a whole number from 1 to 20";
        QTest::newRow("tile rows 21") << "sea.tmx" << "tileRows 21"
                                      << "its property \"tileRows\" is \"21\", not a whole number from 1 to 20";
        QTest::newRow("a cell with fragment 401") << "big.tmx" << "cell 401" << "shows gid 401, which is no tile";
        QTest::newRow("a 600 x 600 layer") << "sea.tmx" << "600 x 600"
                                           << "its field of 600 x 600 cells is larger than the editor's 501 x 501";
        QTest::newRow("base64 layer data") << "sea.tmx" << "base64" << "is encoded as base64: only CSV data can be read";
        QTest::newRow("compressed layer data") << "sea.tmx" << "zlib" << "is compressed (zlib): only CSV data can be read";
        QTest::newRow("truncated XML") << "sea.tmx" << "truncate" << "not well-formed XML";
        QTest::newRow("a directory named .tmx") << "sea.tmx" << "directory" << "Is a directory";
        QTest::newRow("a level, not a background") << "level.tmx" << "level" << "the map has no property \"tileset\"";
        QTest::newRow("full disk at reopening") << "sea.tmx" << "write limit" << "qwer.bmp";
    }

    // Each bad file gives one error box naming it and the reason (the tileset's copy, when that
    // cannot be written), opens no editor, and leaves the state, the tileset's copy and the
    // objects folder as they were.
    void badFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(QString, reason);
        writeComposition(QStringLiteral("big"), 20, 20);
        writeComposition(QStringLiteral("sea"), 5, 3);
        // The state as a designer who reopened "sea" has it, its tileset's copy written.
        bg::restoreComposition(bg::state(), bg::openComposition(objects(QStringLiteral("sea.tmx")), QSize(1170, 944)));
        const QString copy = m_work->file(QStringLiteral("images/qwer.bmp"));
        bg::showTileset(bg::state().tileset, copy);

        const QString path = objects(file);
        QString text = QString::fromUtf8(readFile(path));
        const auto replace = [&](const QString &pattern, const QString &with) {
            const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
            QVERIFY2(text.contains(re), qPrintable(pattern));
            text.replace(re, with);
        };
        std::function<void()> afterChoice;
        std::unique_ptr<testsupport::WriteLimit> limit;
        if (change == QLatin1String("remove tileset")) {
            QVERIFY(QFile::remove(tileset()));
        } else if (change.startsWith(QLatin1String("tile"))) {
            const QStringList parts = change.split(QLatin1Char(' '));
            replace(QStringLiteral("name=\"%1\" type=\"int\" value=\"\\d+\"").arg(parts[0]),
                    QStringLiteral("name=\"%1\" type=\"int\" value=\"%2\"").arg(parts[0], parts[1]));
        } else if (change == QLatin1String("cell 401")) {
            replace(QStringLiteral("\\n0,"), QStringLiteral("\n401,"));
        } else if (change == QLatin1String("600 x 600")) {
            replace(QStringLiteral("width=\"6\" height=\"4\""), QStringLiteral("width=\"600\" height=\"600\""));
            QStringList zeros(600 * 600, QStringLiteral("0"));
            replace(QStringLiteral("(<data encoding=\"csv\">).*(</data>)"), QStringLiteral("\\1") + zeros.join(QLatin1Char(',')) + QStringLiteral("\\2"));
        } else if (change == QLatin1String("base64")) {
            replace(QStringLiteral("<data encoding=\"csv\">.*</data>"), QStringLiteral("<data encoding=\"base64\">AAAAAA==</data>"));
        } else if (change == QLatin1String("zlib")) {
            replace(QStringLiteral("<data encoding=\"csv\">.*</data>"),
                    QStringLiteral("<data encoding=\"base64\" compression=\"zlib\">eJxjYAAAAAQAAQ==</data>"));
        } else if (change == QLatin1String("truncate")) {
            text.truncate(text.size() / 2);
        } else if (change == QLatin1String("directory")) {
            // The file chosen becomes a folder before it is read.
            afterChoice = [path] {
                QFile::remove(path);
                QDir().mkpath(path);
            };
        } else if (change == QLatin1String("level")) {
            level::saveLevel(path, {});
            text = QString::fromUtf8(readFile(path));
        } else {
            limit = std::make_unique<testsupport::WriteLimit>(0);
        }
        if (!change.startsWith(QLatin1String("remove")) && change != QLatin1String("directory") && change != QLatin1String("write limit"))
            QVERIFY(writeFile(path, text.toUtf8()));
        const QByteArray bytes = readFile(path);
        const QByteArray copyBytes = readFile(copy);
        const QStringList entries = testsupport::folderEntries(m_work->file(QStringLiteral("objects")));
        const StateSnapshot before = StateSnapshot::of(bg::state());
        const qsizetype editors = m_form->findChildren<BackgroundEditor *>().size();

        QCOMPARE(reopen(path, afterChoice), 0);
        limit.reset();

        QCOMPARE(m_errors->messages.size(), 1);
        const QString message = m_errors->messages.first();
        if (change == QLatin1String("write limit"))
            QVERIFY2(message.contains(QLatin1Char('"') + copy + QLatin1Char('"')), qPrintable(message));
        else
            QVERIFY2(message.startsWith(QStringLiteral("Cannot %1 file \"%2\": ")
                                            .arg(change == QLatin1String("directory") ? QStringLiteral("open") : QStringLiteral("read"), path)),
                     qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        const QStringList changed = StateSnapshot::of(bg::state()).differences(before);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
        QCOMPARE(readFile(copy), copyBytes);
        QCOMPARE(testsupport::folderEntries(m_work->file(QStringLiteral("objects"))), entries);
        if (change != QLatin1String("directory"))
            QCOMPARE(readFile(path), bytes);
        QCOMPARE(m_form->findChildren<BackgroundEditor *>().size(), editors);
    }

    // A background a tile map cannot show (generated before any slicing, or holding a fragment of
    // an earlier slicing) is generated as it always was: its object file and picture, no error
    // box, and no composition beside them.
    void backgroundWithoutTileMapKeepsItsPictureOnly_data()
    {
        QTest::addColumn<bool>("sliceAgain");
        QTest::newRow("nothing sliced") << false;
        QTest::newRow("a fragment of an earlier slicing") << true;
    }

    void backgroundWithoutTileMapKeepsItsPictureOnly()
    {
        QFETCH(bool, sliceAgain);
        BackgroundEditor editor(m_form.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        EditorDriver driver(&editor);
        if (sliceAgain) {
            driver.load(tileset());
            driver.slice(5, 3);
            driver.sizeField(320, 192);
            driver.paint(15, 2, 1);
            driver.slice(2, 1);
        }
        driver.generate(QStringLiteral("sea"));
        QCOMPARE(m_errors->messages, QStringList());
        QCOMPARE(readFile(objects(QStringLiteral("sea.bvt"))), QByteArray("fon\r\n"));
        QVERIFY(QFileInfo::exists(objects(QStringLiteral("sea.bmp"))));
        QVERIFY(!QFileInfo::exists(objects(QStringLiteral("sea.tmx"))));
        QVERIFY(!QFileInfo::exists(objects(QStringLiteral("sea-tiles.png"))));
    }

    void fullDiskAtGeneration_data()
    {
        QTest::addColumn<QSize>("tileset");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("field");     // the entries, in pixels
        QTest::addColumn<QString>("failing"); // the composition file that cannot be written
        // A noisy tileset makes a tile picture larger than a background of two cells ...
        QTest::newRow("at the tile picture") << QSize(160, 96) << 5 << 3 << QSize(64, 32) << "sea-tiles.png";
        // ... and a background of one 2 x 2 cell is smaller than its map.
        QTest::newRow("at the map") << QSize(4, 2) << 2 << 1 << QSize(2, 2) << "sea.tmx";
    }

    // A full disk while the composition is written: its error box names the file, the object
    // file and the background are written, the earlier composition stays whole beside them, no
    // temporary file is left, and the state is as it was.
    void fullDiskAtGeneration()
    {
        QFETCH(QSize, tileset);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, field);
        QFETCH(QString, failing);
        const QString png = m_work->file(QStringLiteral("images/noise.png"));
        QVERIFY(pngfiles::writePng(png, testsupport::patternPicture(tileset.width(), tileset.height())));
        BackgroundEditor editor(m_form.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        EditorDriver driver(&editor);
        driver.load(png);
        driver.slice(columns, rows);
        driver.sizeField(field.width(), field.height());
        driver.paint(1, 0, 0);
        QStringList sampleObjects = testsupport::folderEntries(m_work->file(QStringLiteral("objects")));
        driver.generate(QStringLiteral("sea"));
        QCOMPARE(m_errors->messages, QStringList());
        const QStringList names{QStringLiteral("sea.bmp"), QStringLiteral("sea.bvt"), QStringLiteral("sea.tmx"),
                                QStringLiteral("sea-tiles.png")};
        QHash<QString, QByteArray> earlier;
        for (const QString &name : names)
            earlier.insert(name, readFile(objects(name)));
        const qint64 bmp = earlier.value(QStringLiteral("sea.bmp")).size();
        const qint64 tiles = earlier.value(QStringLiteral("sea-tiles.png")).size();
        // The limit takes the background and, when the map is to fail, the tile picture.
        const qint64 bytes = failing == QLatin1String("sea.tmx") ? std::max(bmp, tiles) : bmp;
        QVERIFY2(earlier.value(failing).size() > bytes, "the failing file would fit under the limit");

        driver.paint(1, 0, 0); // emptied: the background changes
        const StateSnapshot before = StateSnapshot::of(bg::state());
        {
            testsupport::WriteLimit limit(bytes);
            driver.generate(QStringLiteral("sea"));
        }
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("Cannot write file \"%1\"").arg(objects(failing))),
                 qPrintable(m_errors->messages[0]));
        const QStringList changed = StateSnapshot::of(bg::state()).differences(before);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
        QCOMPARE(readFile(objects(QStringLiteral("sea.bvt"))), QByteArray("fon\r\n"));
        const QImage background(objects(QStringLiteral("sea.bmp")));
        QCOMPARE(background.pixel(1, 1), bg::fieldColor.rgb());
        QVERIFY(readFile(objects(QStringLiteral("sea.bmp"))) != earlier.value(QStringLiteral("sea.bmp")));
        QCOMPARE(readFile(objects(failing)), earlier.value(failing));
        QCOMPARE(readFile(objects(QStringLiteral("sea.tmx"))), earlier.value(QStringLiteral("sea.tmx")));
        QStringList entries = testsupport::folderEntries(m_work->file(QStringLiteral("objects")));
        entries.sort();
        sampleObjects << names;
        sampleObjects.sort();
        QCOMPARE(entries, sampleObjects);
    }
};

QTEST_MAIN(CompositionWindowTest)
#include "test_compositionwindow.moc"
