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
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

using testsupport::control;

// Qt Test calls init and cleanup around every test function, so each one starts on a freshly
// set-up fixture.
class PlayWindowTest : public QObject, protected windowfixture::Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // First, while no screen has been chosen in this run.
    void f5OpensThePlayWindow()
    {
        const QList<QAction *> menus = m_form->menuBar()->actions();
        // The play menu must sit directly after the action named N2.
        const qsizetype edit = menus.indexOf(control<QAction>(m_form.get(), "N2"));
        QVERIFY(edit >= 0 && edit + 1 < menus.size());
        QCOMPARE(menus[edit + 1]->objectName(), QStringLiteral("mnPlay"));
        QCOMPARE(menus[edit + 1]->text(), QStringLiteral("Игра"));
        auto *item = control<QAction>(m_form.get(), "actPlayLevel");
        QCOMPARE(item->text(), QStringLiteral("Играть"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));

        // playWith opens the play window and runs this lambda on it.
        playWith([](PlayWindow *window) {
            QCOMPARE(window->objectName(), QStringLiteral("fmPlay"));
            QCOMPARE(window->windowTitle(), QStringLiteral("Brevanto - Игра"));
            QVERIFY(window->isModal());
            // The window, not one of its controls, has the keyboard: arrows, Enter and Space reach
            // the game at once.
            QCOMPARE(QApplication::focusWidget(), window);
            // Five sizes, with the third selected when nothing has been chosen in this run.
            auto *screens = control<QComboBox>(window, "cbScreen");
            QStringList sizes;
            for (int i = 0; i < screens->count(); ++i)
                sizes << screens->itemText(i);
            QCOMPARE(sizes, QStringList({QStringLiteral("128 x 160"), QStringLiteral("176 x 208"),
                                         QStringLiteral("240 x 320"), QStringLiteral("240 x 400"),
                                         QStringLiteral("360 x 640")}));
            QCOMPARE(screens->currentText(), QStringLiteral("240 x 320"));
            auto *screen = control<ui::PictureBox>(window, "imScreen");
            // The widget and the picture it shows both take the chosen size.
            QCOMPARE(screen->size(), QSize(240, 320));
            QCOMPARE(screen->picture().size(), QSize(240, 320));
            verifyScreenShowsTheGame(window);
            QCOMPARE(control<QPushButton>(window, "btPause")->text(), QStringLiteral("Пауза"));
            QCOMPARE(control<QPushButton>(window, "btStep")->text(), QStringLiteral("Шаг"));

            // The keypad: the key chooser's keys, captions and arrangement, below the screen, all
            // keys grown alike from the chooser's sizes, by at most a pixel of rounding.
            QWidget *keypad = control<QWidget>(window, "pnKeypad");
            QVERIFY(keypad->geometry().top() > screen->geometry().bottom());
            const auto keys = level::phoneKeys();
            // The union of every key's rectangle, in the chooser's coordinates.
            QRect bounds;
            for (const level::PhoneKey &key : keys)
                bounds |= QRect(key.left, key.top, key.width, key.height);
            // For example, bounds 100 wide in a keypad 150 wide give a scale of 1.5, applied to
            // every key.
            const double scale = double(keypad->width()) / bounds.width();
            QVERIFY2(scale >= 1 && scale <= 2, qPrintable(QString::number(scale)));
            QVERIFY(std::abs(keypad->height() - bounds.height() * scale) <= 1);
            // Shifts the keys so that the bounds' top-left lands at the keypad's 0, 0.
            const QPointF origin = -QPointF(bounds.topLeft()) * scale;
            const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
            for (const level::PhoneKey &key : keys) {
                const QString code = QLatin1String(key.code);
                // "*" and "#" get word names; every other code is appended to "key_".
                const QString name = code == QLatin1String("*")   ? QStringLiteral("key_star")
                                     : code == QLatin1String("#") ? QStringLiteral("key_hash")
                                                                  : QStringLiteral("key_") + code;
                auto *button = control<ui::SpeedButton>(keypad, name);
                const QRect at = button->geometry();
                // Each key's place, scaled from the chooser's, must match its button within a
                // pixel.
                const QRectF expected(origin + QPointF(key.left, key.top) * scale, QSizeF(key.width, key.height) * scale);
                QVERIFY2(near(at.left(), expected.left()) && near(at.top(), expected.top())
                             && near(at.width(), expected.width()) && near(at.height(), expected.height()),
                         qPrintable(name));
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
        // The flag is set inside the lambda and checked after playWith returns.
        playWith([&](PlayWindow *window) {
            keyPress(window, Qt::Key_Right);
            keyPress(window, Qt::Key_Down);
            run(window, 30);
            // The walker must have left 300, 200, so that a matching snapshot afterwards shows
            // play left no mark.
            QVERIFY(walkerAt(window) != QPointF(300, 200));
            if (escape)
                keyPress(window, Qt::Key_Escape);
            else
                window->close();
            closed = !window->isVisible();
        });
        QVERIFY(closed);
        // The level, its canvas and its history compare equal to before the play.
        QVERIFY(snapshot() == before);
        // The editor goes on as before: undo takes back the drag.
        editor()->undo();
        // Undo still reaches the edit made before play, which restores 296.
        QCOMPARE(LevelEditor::newest()->document().placements()[1].x, 296);
    }

    // A strip that cannot be read: one error box naming it, and no window.
    void missingStrip()
    {
        // The walker's strip in the work folder, deleted so that loading it fails.
        const QString strip = m_work->file(QStringLiteral("objects/walker1.bmp"));
        QVERIFY(QFile::remove(strip));
        QStringList opened;
        // Any modal widget that appears is recorded and closed, so a window opened by mistake
        // shows up in the list instead of blocking the test.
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
        // 50 ms gives the 5 ms timer several chances to see a window.
        QTest::qWait(50);
        QCOMPARE(opened, QStringList());
        QCOMPARE(m_errors->messages.size(), 1);
        // The single message must name the missing file's path.
        QVERIFY2(m_errors->messages[0].contains(strip), qPrintable(m_errors->messages[0]));
        m_errors->messages.clear();
        // The failed play changed nothing.
        QVERIFY(snapshot() == before);
    }

    // Test functions run in declaration order, so this comes before a screen size is chosen and
    // the screen is still 240 by 320.
    void emptyLevelPlays()
    {
        editor()->newLevel();
        playWith([this](PlayWindow *window) {
            QVERIFY(window->game().world().actors().empty());
            keyPress(window, Qt::Key_Right);
            // Keys and steps on an empty world must work without any actor.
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
            // Index 4 is 360 by 640.
            screens->setCurrentIndex(4);
            auto *screen = control<ui::PictureBox>(window, "imScreen");
            QCOMPARE(screen->size(), QSize(360, 640));
            // The window grows to hold the larger screen and keypad.
            QVERIFY(window->rect().contains(screen->geometry()));
            QVERIFY(window->rect().contains(control<QWidget>(window, "pnKeypad")->geometry()));
            verifyScreenShowsTheGame(window);
            QCOMPARE(screen->picture().size(), QSize(360, 640));
        });
        // A second play in the same run starts with the size chosen in the first.
        playWith([](PlayWindow *window) {
            auto *screens = control<QComboBox>(window, "cbScreen");
            QCOMPARE(screens->currentText(), QStringLiteral("360 x 640"));
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->picture().size(), QSize(360, 640));
            screens->setCurrentIndex(0);
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->size(), QSize(128, 160));
            verifyScreenShowsTheGame(window);
        });
    }

    void windowFitsALaptopScreen_data()
    {
        QTest::addColumn<int>("index"); // in play::screenSizes()
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("beside"); // the keypad right of the screen, else under it
        QTest::newRow("128 x 160") << 0 << QSize(128, 160) << false;
        QTest::newRow("176 x 208") << 1 << QSize(176, 208) << false;
        QTest::newRow("240 x 320") << 2 << QSize(240, 320) << false;
        QTest::newRow("240 x 400") << 3 << QSize(240, 400) << true;
        QTest::newRow("360 x 640") << 4 << QSize(360, 640) << true;
    }

    // On every screen the window stays under 760 pixels high, so it fits a laptop: the tall
    // screens have the keypad beside them. The top row, the screen and the keypad do not overlap,
    // and every key's caption fits its button.
    void windowFitsALaptopScreen()
    {
        QFETCH(int, index);
        QFETCH(QSize, screen);
        QFETCH(bool, beside);
        // Each row's size must match its index in play::screenSizes.
        QCOMPARE(play::screenSizes()[size_t(index)], screen);
        playWith([&](PlayWindow *window) {
            control<QComboBox>(window, "cbScreen")->setCurrentIndex(index);
            const QRect shown = control<ui::PictureBox>(window, "imScreen")->geometry();
            QCOMPARE(shown.size(), screen);
            // Both the client height and the frame height must stay under 760.
            QVERIFY2(std::max(window->height(), window->frameGeometry().height()) < 760,
                     qPrintable(QString::number(window->frameGeometry().height())));

            QWidget *keypad = control<QWidget>(window, "pnKeypad");
            const QRect pad = keypad->geometry();
            if (beside) {
                // Beside: right of the screen and within its vertical span.
                QVERIFY(pad.left() > shown.right());
                QVERIFY(pad.top() >= shown.top() && pad.bottom() <= shown.bottom());
            } else {
                QVERIFY(pad.top() > shown.bottom());
            }

            QList<QPair<QString, QRect>> parts{{QStringLiteral("imScreen"), shown}, {QStringLiteral("pnKeypad"), pad}};
            for (const char *name : {"lbScreen", "cbScreen", "btPause", "btStep"})
                parts.append({QString::fromLatin1(name), control<QWidget>(window, name)->geometry()});
            // Every part lies inside the window, and no two parts intersect.
            for (qsizetype i = 0; i < parts.size(); ++i) {
                QVERIFY2(window->rect().contains(parts[i].second), qPrintable(parts[i].first));
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i].second.intersects(parts[j].second),
                             qPrintable(parts[i].first + QStringLiteral(" / ") + parts[j].first));
            }

            // The style draws a caption inside the button's frame.
            const QList<ui::SpeedButton *> buttons = keypad->findChildren<ui::SpeedButton *>();
            // One button for each phone key.
            QCOMPARE(qsizetype(buttons.size()), qsizetype(level::phoneKeys().size()));
            for (const ui::SpeedButton *button : buttons) {
                QVERIFY2(keypad->rect().contains(button->geometry()), qPrintable(button->objectName()));
                const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
                const QFontMetrics metrics = button->fontMetrics();
                // The caption's width must fit inside the contents rectangle less the frame on
                // both sides.
                QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->contentsRect().width() - 2 * frame,
                         qPrintable(button->objectName()));
                QVERIFY2(metrics.height() <= button->contentsRect().height(), qPrintable(button->objectName()));
            }
            verifyScreenShowsTheGame(window);
        });
    }
};

// Creates a QApplication, which the main window and the play window need.
QTEST_MAIN(PlayWindowTest)
#include "test_window.moc"
