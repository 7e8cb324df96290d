/*
 * Tests the folder list, the file dialog wrapper and the window-geometry helpers, each test
 * function against a fresh temporary workspace. init creates images with three subfolders in mixed
 * case plus one plain file, then makes images the process's current folder. cleanup restores the
 * earlier current folder before the workspace is deleted. The folder list tests compare the shown
 * entries with expectedEntries, open folders by mouse and keys, and check that opening also
 * changes the process's current folder. The file dialog tests use testsupport hooks that inspect
 * or answer the modal QFileDialog, so execute returns without anyone at the keyboard.
 */
#include "graphics/error.h"
#include "widgets/folderlist.h"
#include "widgets/form.h"
#include "widgets/filedialog.h"

#include "support/testsupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

QStringList entryTexts(const ui::FolderList &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The entries a folder list shows for an open folder: root, the path down to it, its subfolders.
QStringList expectedEntries(const QString &folder, const QStringList &subfolders)
{
    // Splits the path into segments; for example "/w/images" with subfolders alpha and Beta gives
    // "/", "w", "images", "alpha", "Beta".
    QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
#ifdef Q_OS_WIN
    // The root is the folder's drive, shown as Windows writes it: "C:\\".
    QStringList entries{QDir::toNativeSeparators(parts.takeFirst() + QLatin1Char('/'))};
#else
    QStringList entries{QStringLiteral("/")};
#endif
    return entries + parts + subfolders;
}

QListWidgetItem *entry(const ui::FolderList &list, const QString &text)
{
    // When a name appears both on the path and among the subfolders, last() picks the lower row,
    // which is the subfolder.
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.last();
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderListOpensAtCurrentDirectory();
    void folderListOpensByDoubleClickAndEnter_data();
    void folderListOpensByDoubleClickAndEnter();
    void folderListHighlightChangesNothing();
    void folderListRootAndTrailingSeparator();
    void folderListMissingFolder();
    void openDialogSetup_data();
    void openDialogSetup();
    void openDialogChoosesFile();
    void openDialogCancelKeepsFileName();
    void saveDialogNamesAFileToWrite();
    void outerGeometry();
    void keepOnScreen_data();
    void keepOnScreen();

private:
    // The current folder before each test, restored in cleanup because init and the folder list
    // both change it.
    QString m_savedCurrent;
    // Held by pointer so that init can make a fresh workspace and cleanup can delete it once the
    // current folder has moved out of it.
    std::unique_ptr<testsupport::TempWorkspace> m_workspace;
    QString m_root; // canonical path of the workspace
};

void TestDialogs::init()
{
    m_savedCurrent = QDir::currentPath();
    m_workspace = std::make_unique<testsupport::TempWorkspace>();
    // Resolved to its canonical form so that it compares equal to the paths the list reports, even
    // when the temporary folder's path goes through a symbolic link.
    m_root = QDir(m_workspace->path()).canonicalPath();
    QDir root(m_root);
    // Mixed-case names check that entries sort ignoring case: alpha, Beta, Zeta.
    root.mkpath(QStringLiteral("images/Zeta"));
    root.mkpath(QStringLiteral("images/alpha"));
    root.mkpath(QStringLiteral("images/Beta"));
    // A plain file, which must not appear among the folder entries.
    QVERIFY(testsupport::writeFile(m_root + QStringLiteral("/images/not-a-folder.bmp"), "x"));
    // Each test starts with images as the current folder, which is the folder a new FolderList
    // opens.
    QVERIFY(QDir::setCurrent(m_root + QStringLiteral("/images")));
}

void TestDialogs::cleanup()
{
    // Leaves the workspace before it is deleted.
    QDir::setCurrent(m_savedCurrent);
    m_workspace.reset();
}

void TestDialogs::folderListOpensAtCurrentDirectory()
{
    ui::FolderList list;
    const QString images = m_root + QStringLiteral("/images");
    QCOMPARE(list.directory(), images);
    QCOMPARE(entryTexts(list), expectedEntries(images, {QStringLiteral("alpha"), QStringLiteral("Beta"),
                                                        QStringLiteral("Zeta")}));
    // The highlighted entry is the open folder's own entry on the path.
    QCOMPARE(list.currentItem()->text(), QStringLiteral("images"));
    // Rows stand 16 pixels apart whatever the font.
    QCOMPARE(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(), 16);
}

void TestDialogs::folderListOpensByDoubleClickAndEnter_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("double click") << false;
    QTest::newRow("enter") << true;
}

void TestDialogs::folderListOpensByDoubleClickAndEnter()
{
    QFETCH(bool, byKey);
    testsupport::ErrorRecorder recorder;
    QWidget window;
    auto *list = ui::place(new ui::FolderList(&window), "DirectoryListBox1", 8, 8, 281, 289);
    window.resize(300, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto open = [&](const QString &text) {
        QListWidgetItem *item = entry(*list, text);
        QVERIFY2(item, qPrintable(text));
        // Item rectangles are in viewport coordinates, but events go to the window handle, so the
        // item's centre is mapped into the window.
        const QPoint at = list->viewport()->mapTo(&window, list->visualItemRect(item).center());
        if (byKey) {
            // By key, a click selects the entry and Return opens it; otherwise a double click
            // opens it.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
        }
    };

    open(QStringLiteral("Beta"));
    const QString beta = m_root + QStringLiteral("/images/Beta");
    QCOMPARE(list->directory(), beta);
    // Opening changes the process's current folder as well, not only the list.
    QCOMPARE(QDir::currentPath(), beta);
    QCOMPARE(entryTexts(*list), expectedEntries(beta, {}));

    // Up the path again, to the workspace folder.
    open(m_root.section(QLatin1Char('/'), -1));
    QCOMPARE(list->directory(), m_root);
    QCOMPARE(QDir::currentPath(), m_root);
    // The expected subfolders include objects alongside images, so the workspace comes with that
    // folder.
    QCOMPARE(entryTexts(*list), expectedEntries(m_root, {QStringLiteral("images"), QStringLiteral("objects")}));
    QCOMPARE(recorder.messages, QStringList());
}

void TestDialogs::folderListHighlightChangesNothing()
{
    ui::FolderList list;
    const QString images = m_root + QStringLiteral("/images");
    // Highlighting alpha without opening it changes neither the list's folder nor the current
    // folder.
    list.setCurrentItem(entry(list, QStringLiteral("alpha")));
    QCOMPARE(list.directory(), images);
    QCOMPARE(QDir::currentPath(), images);
}

void TestDialogs::folderListRootAndTrailingSeparator()
{
    ui::FolderList list;
    // A trailing separator is dropped from the folder the list reports.
    list.openDirectory(m_root + QStringLiteral("/images/alpha/"));
    QCOMPARE(list.directory(), m_root + QStringLiteral("/images/alpha"));

#ifdef Q_OS_WIN
    // "/" is the root of the current folder's drive on Windows.
    const QString root = QDir::currentPath().left(3);
#else
    const QString root = QStringLiteral("/");
#endif
    list.openDirectory(QStringLiteral("/"));
    QCOMPARE(list.directory(), root);
    QCOMPARE(QDir::currentPath(), root);
    // The root entry uses native separators, for example "C:\" on Windows.
    QCOMPARE(list.item(0)->text(), QDir::toNativeSeparators(root));
    // The root's subfolders are sorted by name ignoring case and must match the entries after the
    // root.
    const QStringList rootFolders = QDir(QStringLiteral("/")).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                       QDir::Name | QDir::IgnoreCase);
    QCOMPARE(entryTexts(list).mid(1), rootFolders);
}

void TestDialogs::folderListMissingFolder()
{
    testsupport::ErrorRecorder recorder;
    ui::FolderList list;
    const QString images = m_root + QStringLiteral("/images");
    QVERIFY_THROWS_EXCEPTION(gfx::Error, list.openDirectory(m_root + QStringLiteral("/nowhere")));
    QCOMPARE(list.directory(), images);

    // A folder removed after the list was filled: opening it is reported, nothing changes.
    QVERIFY(QDir(images).rmdir(QStringLiteral("Zeta")));
    list.setCurrentItem(entry(list, QStringLiteral("Zeta")));
    // Opening a folder that has vanished is reported through the error recorder instead of thrown:
    // exactly one message naming Zeta, and the folder stays the same.
    QTest::keyClick(&list, Qt::Key_Enter);
    QCOMPARE(list.directory(), images);
    QCOMPARE(QDir::currentPath(), images);
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages.first().contains(QStringLiteral("Zeta")), qPrintable(recorder.messages.first()));
}

void TestDialogs::openDialogSetup_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::newRow("png filter") << QStringLiteral("Portable Network Graphics (*.png)")
                                << QStringList{QStringLiteral("Portable Network Graphics (*.png)")};
    QTest::newRow("no filter (any file, see openDialogChoosesFile)") << QString() << QStringList{};
}

void TestDialogs::openDialogSetup()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    ui::FileDialog dialog;
    dialog.initialDir = m_root + QStringLiteral("/images/");
    dialog.filter = filter;

    bool seen = false;
    testsupport::whenModal([&](QWidget *modal) {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(fileDialog);
        seen = true;
        // The initial folder was given with a trailing slash, so the folders are compared in
        // canonical form.
        QCOMPARE(QDir(fileDialog->directory()).canonicalPath(), m_root + QStringLiteral("/images"));
        // The dialog must be Qt's own rather than native, accept existing files only, and be
        // modal.
        QVERIFY(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(fileDialog->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(fileDialog->isModal());
        if (!nameFilters.isEmpty())
            QCOMPARE(fileDialog->nameFilters(), nameFilters);
        // Rejecting the dialog makes execute return false.
        fileDialog->reject();
    });
    QVERIFY(!dialog.execute());
    QVERIFY(seen);
}

void TestDialogs::openDialogChoosesFile()
{
    const QString tileset = m_root + QStringLiteral("/images/tiles.png");
    const QString notes = m_root + QStringLiteral("/images/notes.txt");
    QVERIFY(testsupport::writeFile(tileset, "png"));
    QVERIFY(testsupport::writeFile(notes, "text"));

    ui::FileDialog dialog;
    dialog.initialDir = m_root + QStringLiteral("/images/");
    dialog.filter = QStringLiteral("Portable Network Graphics (*.png)");
    // Sets the reply for the next dialog, so execute returns true and fileName takes the chosen
    // path.
    testsupport::answerFileDialog(tileset);
    QVERIFY(dialog.execute());
    QCOMPARE(dialog.fileName, tileset);

    // Without a filter any file can be chosen.
    dialog.filter.clear();
    // notes.txt would not match the png filter, but it can be chosen once the filter is cleared.
    testsupport::answerFileDialog(notes);
    QVERIFY(dialog.execute());
    QCOMPARE(dialog.fileName, notes);
}

void TestDialogs::openDialogCancelKeepsFileName()
{
    ui::FileDialog dialog;
    dialog.initialDir = m_root;
    dialog.fileName = QStringLiteral("/earlier/tiles.png");
    // An empty answer acts as cancel: execute returns false and the earlier fileName stays.
    testsupport::answerFileDialog(QString());
    QVERIFY(!dialog.execute());
    QCOMPARE(dialog.fileName, QStringLiteral("/earlier/tiles.png"));
}

// Saving names a file that need not exist; a name typed without an extension gets the dialog's.
void TestDialogs::saveDialogNamesAFileToWrite()
{
    ui::FileDialog dialog(ui::FileDialog::Purpose::Save);
    dialog.initialDir = m_root;
    dialog.filter = QStringLiteral("Levels (*.tmx)");
    dialog.defaultSuffix = QStringLiteral("tmx");
    bool seen = false;
    testsupport::whenModal([&](QWidget *modal) {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(fileDialog);
        seen = true;
        QCOMPARE(fileDialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(fileDialog->acceptMode(), QFileDialog::AcceptSave);
        fileDialog->reject();
    });
    QVERIFY(!dialog.execute());
    QVERIFY(seen);

    // "first" has no extension, so the default suffix tmx is added; the file itself is not
    // created.
    testsupport::answerFileDialog(m_root + QStringLiteral("/first"));
    QVERIFY(dialog.execute());
    QCOMPARE(dialog.fileName, m_root + QStringLiteral("/first.tmx"));
    QVERIFY(!QFileInfo::exists(dialog.fileName));
}

void TestDialogs::outerGeometry()
{
    // An outer size of 977 × 559 gives a client size 8 narrower and 27 shorter; 5 × 20 is smaller
    // than that gap and gives 0 × 0, not negative sizes.
    QCOMPARE(ui::clientSizeFor(977, 559), QSize(969, 532));
    QCOMPARE(ui::clientSizeFor(5, 20), QSize(0, 0));

    QDialog window;
    // The client size is set at once, and the outer position is checked after the window is shown.
    ui::setOuterGeometry(&window, 214, 253, 977, 559);
    QCOMPARE(window.size(), QSize(969, 532));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), QPoint(214, 253));
    QCOMPARE(window.size(), QSize(969, 532));
}

// Where the frame's left (top) edge must end: where it was, at the screen's start, or flush
// with the screen's right (bottom) edge.
void TestDialogs::keepOnScreen_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QStringLiteral("keep") << QStringLiteral("keep");
    // 1200 + 300 runs past 1280 and 900 + 200 runs past 1024, so both edges move to end flush with
    // the screen.
    QTest::newRow("past the bottom right") << QRect(1200, 900, 300, 200) << QStringLiteral("end") << QStringLiteral("end");
    QTest::newRow("past the top left") << QRect(-50, -20, 300, 200) << QStringLiteral("start") << QStringLiteral("start");
    QTest::newRow("right edge only") << QRect(1100, 10, 300, 200) << QStringLiteral("end") << QStringLiteral("keep");
    // A frame larger than the screen goes to the start, not the end, so its top-left stays
    // visible.
    QTest::newRow("larger than the screen") << QRect(40, 40, 1400, 1100) << QStringLiteral("start") << QStringLiteral("start");
}

void TestDialogs::keepOnScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    // The rows are built for a primary screen whose available area is exactly 1280 × 1024 at the
    // origin; any other screen fails here.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 1280, 1024));
    QWidget window;
    window.setGeometry(geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Frame geometry includes the window decorations, so the rules apply to the outer frame.
    const QRect before = window.frameGeometry();
    ui::keepOnScreen(&window);
    const QRect after = window.frameGeometry();
    QCOMPARE(after.size(), before.size());
    // keep gives the old coordinate, start gives 0, and end gives the screen size minus the frame
    // size, for example 1280 minus the frame width.
    const auto expected = [](const QString &rule, int was, int size, int screenSize) {
        return rule == QLatin1String("keep") ? was : rule == QLatin1String("start") ? 0 : screenSize - size;
    };
    QCOMPARE(after.x(), expected(horizontal, before.x(), before.width(), screen.width()));
    QCOMPARE(after.y(), expected(vertical, before.y(), before.height(), screen.height()));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
