// The play window through the main window: F5 opens it on the level (also an empty one), with
// its screen sizes and keypad; closing it leaves the level, its canvas and its undo history as
// they were; a file that cannot be read opens no window; the screen chosen stays for the run.
#include "level/model/phonekeys.h"
#include "level/model/levelstate.h"
#include "windowfixture.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testsupport::control;

class PlayWindowTest : public QObject, protected windowfixture::Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // First, while no screen has been chosen in this run.
    void f5OpensThePlayWindow()
    {
        const QList<QAction *> menus = m_form->menuBar()->actions();
        const qsizetype edit = menus.indexOf(control<QAction>(m_form.get(), "N2"));
        QVERIFY(edit >= 0 && edit + 1 < menus.size());
        QCOMPARE(menus[edit + 1]->objectName(), QStringLiteral("mnPlay"));
        QCOMPARE(menus[edit + 1]->text(), QStringLiteral("Игра"));
        auto *item = control<QAction>(m_form.get(), "actPlayLevel");
        QCOMPARE(item->text(), QStringLiteral("Играть"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));

        playWith([](PlayWindow *window) {
            QCOMPARE(window->objectName(), QStringLiteral("fmPlay"));
            QCOMPARE(window->windowTitle(), QStringLiteral("Brevanto - Игра"));
            QVERIFY(window->isModal());
            // The window, not one of its controls, has the keyboard: arrows, Enter and Space reach
            // the game at once.
            QCOMPARE(QApplication::focusWidget(), window);
            auto *screens = control<QComboBox>(window, "cbScreen");
            QStringList sizes;
            for (int i = 0; i < screens->count(); ++i)
                sizes << screens->itemText(i);
            QCOMPARE(sizes, QStringList({QStringLiteral("128 x 160"), QStringLiteral("176 x 208"),
                                         QStringLiteral("240 x 320"), QStringLiteral("240 x 400"),
                                         QStringLiteral("360 x 640")}));
            QCOMPARE(screens->currentText(), QStringLiteral("240 x 320"));
            auto *screen = control<ui::PictureBox>(window, "imScreen");
            QCOMPARE(screen->size(), QSize(240, 320));
            QCOMPARE(screen->picture().size(), QSize(240, 320));
            verifyScreenShowsTheGame(window);
            QCOMPARE(control<QPushButton>(window, "btPause")->text(), QStringLiteral("Пауза"));
            QCOMPARE(control<QPushButton>(window, "btStep")->text(), QStringLiteral("Шаг"));

            // The keypad: the key chooser's keys, captions and arrangement, below the screen.
            QWidget *keypad = control<QWidget>(window, "pnKeypad");
            QVERIFY(keypad->geometry().top() > screen->geometry().bottom());
            const auto keys = level::phoneKeys();
            const QString firstName = QStringLiteral("key_") + QLatin1String(keys[0].code);
            const QPoint origin = control<ui::SpeedButton>(keypad, firstName)->pos() - QPoint(keys[0].left, keys[0].top);
            for (const level::PhoneKey &key : keys) {
                const QString code = QLatin1String(key.code);
                const QString name = code == QLatin1String("*")   ? QStringLiteral("key_star")
                                     : code == QLatin1String("#") ? QStringLiteral("key_hash")
                                                                  : QStringLiteral("key_") + code;
                auto *button = control<ui::SpeedButton>(keypad, name);
                QCOMPARE(button->geometry(), QRect(origin + QPoint(key.left, key.top), QSize(key.width, key.height)));
                QCOMPARE(button->text(), QString::fromUtf8(key.caption));
            }
        });
    }

    void closingLeavesTheLevelAsItWas_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close box") << false;
    }

    void closingLeavesTheLevelAsItWas()
    {
        QFETCH(bool, escape);
        const windowfixture::LevelSnapshot before = snapshot();
        bool closed = false;
        playWith([&](PlayWindow *window) {
            keyPress(window, Qt::Key_Right);
            keyPress(window, Qt::Key_Down);
            run(window, 30);
            QVERIFY(walkerAt(window) != QPointF(300, 200));
            if (escape)
                keyPress(window, Qt::Key_Escape);
            else
                window->close();
            closed = !window->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(snapshot() == before);
        // The editor goes on as before: undo takes back the drag.
        editor()->undo();
        QCOMPARE(LevelEditor::newest()->document().placements()[1].x, 296);
    }

    // A strip that cannot be read: one error box naming it, and no window.
    void missingStrip()
    {
        const QString strip = m_work->file(QStringLiteral("objects/walker1.bmp"));
        QVERIFY(QFile::remove(strip));
        QStringList opened;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
        watch.start(5);
        const windowfixture::LevelSnapshot before = snapshot();
        QTest::keyClick(m_form.get(), Qt::Key_F5);
        QTest::qWait(50);
        QCOMPARE(opened, QStringList());
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].contains(strip), qPrintable(m_errors->messages[0]));
        m_errors->messages.clear();
        QVERIFY(snapshot() == before);
    }

    void emptyLevelPlays()
    {
        editor()->newLevel();
        playWith([this](PlayWindow *window) {
            QVERIFY(window->game().world().actors().empty());
            keyPress(window, Qt::Key_Right);
            run(window, 3);
            QImage black(240, 320, QImage::Format_RGB32);
            black.fill(Qt::black);
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->picture(), black);
        });
    }

    // The screen chosen stays chosen for the next play in this run; the window fits it.
    void screenChoiceIsKeptForTheRun()
    {
        playWith([](PlayWindow *window) {
            auto *screens = control<QComboBox>(window, "cbScreen");
            screens->setCurrentIndex(4);
            auto *screen = control<ui::PictureBox>(window, "imScreen");
            QCOMPARE(screen->size(), QSize(360, 640));
            QVERIFY(window->rect().contains(screen->geometry()));
            QVERIFY(window->rect().contains(control<QWidget>(window, "pnKeypad")->geometry()));
            verifyScreenShowsTheGame(window);
            QCOMPARE(screen->picture().size(), QSize(360, 640));
        });
        playWith([](PlayWindow *window) {
            auto *screens = control<QComboBox>(window, "cbScreen");
            QCOMPARE(screens->currentText(), QStringLiteral("360 x 640"));
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->picture().size(), QSize(360, 640));
            screens->setCurrentIndex(0);
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->size(), QSize(128, 160));
            verifyScreenShowsTheGame(window);
        });
    }
};

QTEST_MAIN(PlayWindowTest)
#include "test_window.moc"
