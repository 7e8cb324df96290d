// The storyboard of stages through the real main window: the cells without a game, a row per
// stage with its button, thumbnail and comment, the pop-ups that choose, add, remove and move
// stages, the comment edited in place, each change one step of "Правка", and the "Игра" items
// refusing a workspace without a game.
#include "gamefixture.h"

#include "app/mainwindow.h"
#include "graphics/error.h"
#include "level/model/levelfile.h"
#include "sample/samplegen.h"
#include "script/model/gameworld.h"
#include "script/model/stagecomments.h"
#include "script/model/stagethumbnail.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using testsupport::control;

class TestStoryboard : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::CurrentDirectory> m_cd;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<MainWindow> m_form;
    QStringList m_levels; // levels/a.tmx, b.tmx, c.tmx, d.tmx, e.tmx

    QString world() const { return m_work->file(QStringLiteral("game.world")); }
    QWidget *frame() const { return control<QWidget>(m_form.get(), "FrScriptEditor1"); }
    QWidget *rows() const { return control<QWidget>(frame(), "stageRows"); }
    template <class T> T *row(const char *name, int stage) const
    {
        return control<T>(rows(), QString::fromLatin1(name) + QString::number(stage));
    }
    // Stage names from "a b c".
    static QStringList names(const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }
    QAction *item(const char *name) const { return control<QAction>(m_form.get(), name); }

    void openWindow()
    {
        m_form = std::make_unique<MainWindow>();
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qFatal("the main window was not shown");
    }

    // A right click on `widget` as the designer makes it, through the window.
    void rightClick(QWidget *widget)
    {
        const QPoint at = widget->mapTo(m_form.get(), QPoint(5, 5));
        QTest::mousePress(m_form->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(m_form->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }

    // Opens `menu` with a right click on `widget` and runs its item `name`.
    void runFromMenu(QWidget *widget, const char *menu, const char *name)
    {
        rightClick(widget);
        auto *popup = control<ui::PopupMenu>(frame(), menu);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(control<QAction>(popup, name)->isEnabled());
        popup->close();
        control<QAction>(popup, name)->trigger();
    }

    QStringList stageNames() const
    {
        QStringList names;
        for (const QString &path : script::stageLevelPaths(world()))
            names << QFileInfo(path).completeBaseName();
        return names;
    }

    void verifyNoErrors() const { QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n')))); }

private slots:
    void init()
    {
        m_work = std::make_unique<testsupport::TempWorkspace>();
        sample::createSampleWorkspace(m_work->path());
        // The tests make their own game of their own levels.
        QFile::remove(world());
        QDir(m_work->file(QStringLiteral("levels"))).removeRecursively();
        m_levels.clear();
        int shade = 1;
        for (const char *name : {"a", "b", "c", "d", "e"})
            m_levels << gamefixture::makeLevel(m_work->path(), m_work->file(QStringLiteral("levels/%1.tmx").arg(QLatin1String(name))),
                                               shade++, QStringLiteral("этап %1").arg(QLatin1String(name)));
        m_cd = std::make_unique<testsupport::CurrentDirectory>(m_work->path());
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
    }

    void cleanup()
    {
        m_form.reset();
        m_errors.reset();
        m_cd.reset();
        m_work.reset();
    }

    // No game: the storyboard's cells and thumbnail as they always were, and nothing else.
    void cellsWithoutAGame()
    {
        openWindow();
        const QList<std::pair<const char *, QRect>> cells{{"sbetap1", QRect(0, 32, 33, 97)}, {"sbetap2", QRect(0, 128, 33, 33)},
                                                          {"imMain", QRect(32, 32, 521, 345)}, {"imekran1", QRect(40, 40, 137, 81)}};
        for (const auto &[name, geometry] : cells) {
            auto *cell = frame()->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            QVERIFY(cell);
            QCOMPARE(cell->geometry(), geometry);
            QVERIFY(cell->isVisible());
        }
        QVERIFY(!control<QScrollArea>(frame(), "scStages")->isVisible());
        QVERIFY(control<ui::PictureBox>(frame(), "imekran1")->hasPicture());
        auto *menu = control<ui::PopupMenu>(frame(), "pminform");
        QCOMPARE(menu->actions(), QList<QAction *>({item("dsfs1"), control<QAction>(frame(), "N1"), item("actStageLevel")}));
        QCOMPARE(item("actStageLevel")->text(), QStringLiteral("выбрать уровень..."));
        // The stage buttons of the cells open no menu.
        rightClick(control<QWidget>(frame(), "sbetap1"));
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QFileInfo::exists(world()));
        verifyNoErrors();
    }

    // "выбрать уровень..." on the thumbnail without a game makes the chosen level the first
    // stage; "Правка" takes it back to no game.
    void firstStageChosenOnTheThumbnail()
    {
        openWindow();
        testsupport::answerFileDialog(m_levels[1]);
        runFromMenu(control<QWidget>(frame(), "imekran1"), "pminform", "actStageLevel");
        QCOMPARE(stageNames(), QStringList{QStringLiteral("b")});
        QVERIFY(control<QScrollArea>(frame(), "scStages")->isVisible());
        QVERIFY(!control<QWidget>(frame(), "imMain")->isVisible());
        QCOMPARE(row<ui::SpeedButton>("sbetap", 1)->text(), QStringLiteral("1"));
        QCOMPARE(row<QLabel>("lbcomment", 1)->text(), QStringLiteral("этап b"));
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить изменение игры"));
        item("actUndo")->trigger();
        QVERIFY(stageNames().isEmpty());
        QVERIFY(control<QWidget>(frame(), "imMain")->isVisible());
        QVERIFY(!control<QScrollArea>(frame(), "scStages")->isVisible());
        item("actRedo")->trigger();
        QCOMPARE(stageNames(), QStringList{QStringLiteral("b")});
        verifyNoErrors();
    }

    // A row per stage, in order, drawn as the storyboard's first stage: its button, the level's
    // corner as thumbnail in the view cell, its comment; more stages than fit scroll.
    void rowsOfTheStages()
    {
        script::writeWorld({m_levels[2], m_levels[0], m_levels[4]}, world());
        openWindow();
        const QStringList comments{QStringLiteral("этап c"), QStringLiteral("этап a"), QStringLiteral("этап e")};
        const QList<int> shades{3, 1, 5};
        for (int i = 1; i <= 3; ++i) {
            const int top = (i - 1) * 96;
            auto *button = row<ui::SpeedButton>("sbetap", i);
            QCOMPARE(button->text(), QString::number(i));
            QCOMPARE(button->geometry(), QRect(0, top, 33, 97));
            QCOMPARE(row<QWidget>("imekran", i)->geometry(), QRect(40, top + 8, 137, 81));
            const QImage thumbnail = row<ui::PictureBox>("imekran", i)->picture();
            QCOMPARE(thumbnail.size(), QSize(137, 81));
            QCOMPARE(thumbnail.pixel(5, 3), qRgb(0, 0, 0));
            QCOMPARE(thumbnail.pixel(20, 20), gamefixture::levelColour(shades[i - 1]));
            QCOMPARE(row<QLabel>("lbcomment", i)->text(), comments[i - 1]);
            // The row's cells: view and comment, sharing the line at column 151.
            const QImage &cells = row<ui::PictureBox>("imstage", i)->surface();
            QCOMPARE(cells.pixel(0, 50), qRgb(0, 0, 0));
            QCOMPARE(cells.pixel(151, 50), qRgb(0, 0, 0));
            QCOMPARE(cells.pixel(300, 96), qRgb(0, 0, 0));
            QCOMPARE(cells.pixel(300, 50), qRgb(255, 255, 255));
        }
        QVERIFY(!rows()->findChild<QWidget *>(QStringLiteral("sbetap4")));
        auto *scroll = control<QScrollArea>(frame(), "scStages");
        QVERIFY(!scroll->verticalScrollBar()->isVisible());

        script::writeWorld(m_levels, world());
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(row<ui::SpeedButton>("sbetap", 5)->text(), QStringLiteral("5"));
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        scroll->ensureWidgetVisible(row<QWidget>("sbetap", 5));
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        verifyNoErrors();
    }

    // Each item of a stage button's pop-up on stage 2 of a, b, c; undone and redone through
    // "Правка", with the world file following.
    void stageMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new stage after it") << "actAddStage" << names("a b e c");
        QTest::newRow("remove") << "actRemoveStage" << names("a c");
        QTest::newRow("up") << "actStageUp" << names("b a c");
        QTest::newRow("down") << "actStageDown" << names("a c b");
    }

    void stageMenu()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, after);
        script::writeWorld(m_levels.mid(0, 3), world());
        openWindow();
        if (name == QLatin1String("actAddStage"))
            testsupport::answerFileDialog(m_levels[4]);
        runFromMenu(row<QWidget>("sbetap", 2), "pmstage", name.toLatin1().constData());
        QCOMPARE(stageNames(), after);
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(row<QLabel>("lbcomment", i + 1)->text(), QStringLiteral("этап ") + after[i]);
        item("actUndo")->trigger();
        QCOMPARE(stageNames(), names("a b c"));
        QCOMPARE(row<QLabel>("lbcomment", 2)->text(), QStringLiteral("этап b"));
        QVERIFY(!item("actUndo")->isEnabled());
        item("actRedo")->trigger();
        QCOMPARE(stageNames(), after);
        verifyNoErrors();
    }

    void firstAndLastCannotMoveFurther()
    {
        script::writeWorld(m_levels.mid(0, 3), world());
        openWindow();
        rightClick(row<QWidget>("sbetap", 1));
        QTRY_VERIFY(control<QMenu>(frame(), "pmstage")->isVisible());
        QVERIFY(!item("actStageUp")->isEnabled());
        QVERIFY(item("actStageDown")->isEnabled());
        control<QMenu>(frame(), "pmstage")->close();
        rightClick(row<QWidget>("sbetap", 3));
        QTRY_VERIFY(control<QMenu>(frame(), "pmstage")->isVisible());
        QVERIFY(item("actStageUp")->isEnabled());
        QVERIFY(!item("actStageDown")->isEnabled());
        control<QMenu>(frame(), "pmstage")->close();
        // A cancelled level dialog adds nothing.
        testsupport::answerFileDialog(QString());
        item("actAddStage")->trigger();
        QCOMPARE(stageNames(), names("a b c"));
        QVERIFY(!item("actUndo")->isEnabled());
        verifyNoErrors();
    }

    // A double click on the comment cell edits it in place: Enter keeps the text in the level's
    // file (one step of "Правка"), Esc drops it.
    void commentEditedInPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Enter keeps") << int(Qt::Key_Return) << "с ключом";
        QTest::newRow("Esc drops") << int(Qt::Key_Escape) << "этап b";
    }

    void commentEditedInPlace()
    {
        QFETCH(int, key);
        QFETCH(QString, kept);
        script::writeWorld(m_levels.mid(0, 3), world());
        openWindow();
        QTest::mouseDClick(row<QLabel>("lbcomment", 2), Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
        auto *edit = control<QLineEdit>(rows(), "edcomment");
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("этап b"));
        // The text is chosen whole, so what is typed replaces it.
        edit->insert(QStringLiteral("с ключом"));
        QTest::keyClick(edit, Qt::Key(key));
        QTRY_VERIFY(!rows()->findChild<QLineEdit *>(QStringLiteral("edcomment")));
        QCOMPARE(row<QLabel>("lbcomment", 2)->text(), kept);
        QCOMPARE(script::levelComment(m_levels[1]), kept);
        QCOMPARE(stageNames(), names("a b c"));
        if (key == Qt::Key_Return) {
            item("actUndo")->trigger();
            QCOMPARE(script::levelComment(m_levels[1]), QStringLiteral("этап b"));
            QCOMPARE(row<QLabel>("lbcomment", 2)->text(), QStringLiteral("этап b"));
        } else {
            QVERIFY(!item("actUndo")->isEnabled());
        }
        verifyNoErrors();
    }

    // The thumbnail's pop-up opens the stage's level in the level or events editor, asking
    // first about the changed level it replaces.
    void thumbnailOpensTheStagesLevel_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("caption");
        QTest::newRow("level editor") << "dsfs1" << "FrLevelEditor1" << "Brevanto - Редактор уровня";
        QTest::newRow("events editor") << "N1" << "FrEventsEditor1" << "Brevanto - Редактор событий";
    }

    void thumbnailOpensTheStagesLevel()
    {
        QFETCH(QString, item);
        QFETCH(QString, frame);
        QFETCH(QString, caption);
        script::writeWorld(m_levels.mid(0, 3), world());
        openWindow();
        runFromMenu(row<QWidget>("imekran", 3), "pminform", item.toLatin1().constData());
        QCOMPARE(m_form->level().filePath(), m_levels[2]);
        QCOMPARE(m_form->windowTitle(), caption);
        QVERIFY(control<QWidget>(m_form.get(), frame.toLatin1().constData())->isVisible());
        QCOMPARE(m_form->level().placements().size(), 1);

        // A changed level: the question comes first, and "Отмена" keeps it and the storyboard.
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton2"), Qt::LeftButton);
        QTest::keyClick(m_form.get(), Qt::Key_Delete); // nothing chosen: no change
        m_form->level().remove(1);
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
        testsupport::answerMessageBox(QStringLiteral("unsavedLevelQuestion"), QStringLiteral("Отмена"));
        runFromMenu(row<QWidget>("imekran", 1), "pminform", item.toLatin1().constData());
        QCOMPARE(m_form->level().filePath(), m_levels[2]);
        QVERIFY(this->frame()->isVisible());
        // "Нет" drops the change and opens stage 1's level.
        testsupport::answerMessageBox(QStringLiteral("unsavedLevelQuestion"), QStringLiteral("Нет"));
        runFromMenu(row<QWidget>("imekran", 1), "pminform", item.toLatin1().constData());
        QCOMPARE(m_form->level().filePath(), m_levels[0]);
        QCOMPARE(m_form->windowTitle(), caption);
        verifyNoErrors();
    }

    // A comment changed for the level that is open is kept when that level is saved.
    void commentKeptBySavingTheOpenLevel()
    {
        script::writeWorld(m_levels.mid(0, 2), world());
        openWindow();
        runFromMenu(row<QWidget>("imekran", 2), "pminform", "dsfs1");
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton1"), Qt::LeftButton);
        QTest::mouseDClick(row<QLabel>("lbcomment", 2), Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
        auto *edit = control<QLineEdit>(rows(), "edcomment");
        edit->setText(QStringLiteral("новый"));
        QTest::keyClick(edit, Qt::Key_Return);
        item("actSaveLevel")->trigger();
        QCOMPARE(script::levelComment(m_levels[1]), QStringLiteral("новый"));
        QCOMPARE(level::openLevel(m_levels[1]).placements.size(), 1);
        verifyNoErrors();
    }

    // The "Игра" items of the game, and their answer when there is no game yet.
    void gameItemsWithoutAGame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("world");
        QTest::newRow("play, no world") << "actPlayGame" << QString();
        QTest::newRow("export, no world") << "actExportGame" << QString();
        QTest::newRow("play, no stages") << "actPlayGame" << "{\"maps\": [], \"type\": \"world\"}";
        QTest::newRow("export, no stages") << "actExportGame" << "{\"maps\": [], \"type\": \"world\"}";
    }

    void gameItemsWithoutAGame()
    {
        QFETCH(QString, name);
        QFETCH(QString, world);
        if (!world.isEmpty())
            QVERIFY(testsupport::writeFile(this->world(), world.toUtf8()));
        openWindow();
        auto *menu = control<QMenu>(m_form.get(), "mnPlay");
        QVERIFY(menu->actions().contains(item(name.toLatin1().constData())));
        QCOMPARE(item("actPlayGame")->text(), QStringLiteral("Играть игру"));
        QCOMPARE(item("actPlayGame")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
        QCOMPARE(item("actExportGame")->text(), QStringLiteral("Экспорт игры для браузера..."));
        item(name.toLatin1().constData())->trigger();
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("Игры ещё нет")), qPrintable(m_errors->messages[0]));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A world that is refused is reported and left as it is: nothing the storyboard does
    // overwrites it.
    void refusedWorldIsLeftAlone()
    {
        const QByteArray broken = "{\"type\": \"world\", \"maps\": [";
        QVERIFY(testsupport::writeFile(world(), broken));
        openWindow();
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].contains(QStringLiteral("line 1, column 27")), qPrintable(m_errors->messages[0]));
        QVERIFY(control<QWidget>(frame(), "imMain")->isVisible());
        testsupport::answerFileDialog(m_levels[0]);
        runFromMenu(control<QWidget>(frame(), "imekran1"), "pminform", "actStageLevel");
        QCOMPARE(m_errors->messages.size(), 2);
        QCOMPARE(testsupport::readFile(world()), broken);
    }
};

QTEST_MAIN(TestStoryboard)
#include "test_storyboard.moc"
