// The movement dialogs through the real windows: opened from a placed object's pop-up they show
// and keep that object's movement, as one undo step, which the level file keeps and the canvas's
// tooltip tells.
#include "level/keychooser.h"
#include "level/keycontrolsettings.h"
#include "level/levelfixture.h"
#include "level/model/levelstate.h"
#include "level/movementtypechooser.h"
#include "levelwindow.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

using levelfixture::whenModalOf;
using testsupport::control;

namespace {

// What the key-control settings show: the speed and the four keys.
struct Shown {
    int speed = -1;
    QStringList keys;
};

// How the settings are answered: the speed to set (none: leave it), the key buttons to press for
// left, right, up and down (empty: leave the edit), and the button that closes them ("" for the
// close box).
struct Answer {
    std::optional<int> speed;
    QStringList keyButtons{QString(), QString(), QString(), QString()};
    QString closeWith = QStringLiteral("SpeedButton1");
};

const char *const edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};

} // namespace

class MovementSettingsTest : public QObject, protected levelwindow::Fixture {
    Q_OBJECT

    // The two sprites: A at 100, 100 and B at 300, 100 (20 x 30 each).
    const QPoint onA{110, 115};
    const QPoint onB{310, 115};

    level::Movement movementOf(int index) const { return LevelEditor::newest()->document().placements()[index - 1].movement; }

    // Opens the movement dialogs from the pop-up of the object at `at`, chooses "8 направлений",
    // answers the settings as `answer` says, and returns what they showed when they opened.
    Shown editMovement(QPoint at, const Answer &answer)
    {
        Shown shown;
        levelfixture::press(canvas(), Qt::RightButton, at);
        levelfixture::release(canvas(), Qt::RightButton, at);
        whenModalOf<MovementTypeChooser>([](MovementTypeChooser *chooser) { control<ui::SpeedButton>(chooser, "sbContrKlav")->click(); });
        whenModalOf<KeyControlSettings>([&](KeyControlSettings *settings) {
            shown.speed = control<QSlider>(settings, "TrackBar1")->value();
            for (const char *edit : edits)
                shown.keys << control<QLineEdit>(settings, edit)->text();
            if (answer.speed)
                control<QSlider>(settings, "TrackBar1")->setValue(*answer.speed);
            for (int d = 0; d < 4; ++d) {
                if (answer.keyButtons[d].isEmpty())
                    continue;
                const QString button = answer.keyButtons[d];
                whenModalOf<KeyChooser>([button](KeyChooser *keys) { control<ui::SpeedButton>(keys, qPrintable(button))->click(); });
                QTest::mouseClick(control<QLineEdit>(settings, edits[d]), Qt::LeftButton);
            }
            if (answer.closeWith.isEmpty())
                settings->close();
            else
                control<ui::SpeedButton>(settings, qPrintable(answer.closeWith))->click();
        });
        control<QAction>(level(), "N1")->trigger();
        return shown;
    }

    // The tooltip the canvas shows with the pointer resting at `at`; empty for none.
    QString tooltipAt(QPoint at)
    {
        // A tooltip hides a moment after it is told to.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            qFatal("the tooltip does not hide");
        QHelpEvent help(QEvent::ToolTip, at, canvas()->mapToGlobal(at));
        QApplication::sendEvent(canvas(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    static level::Movement arrowsAt40()
    {
        level::Movement m;
        m.type = level::Movement::Type::EightDirections;
        m.speed = 40;
        // Right, up, left, down: the arrows.
        m.keys = {QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
        return m;
    }
    static Answer arrowsAnswer()
    {
        Answer answer;
        answer.speed = 40;
        answer.keyButtons = {QStringLiteral("SpeedButton2"), QStringLiteral("SpeedButton4"), QStringLiteral("SpeedButton3"),
                             QStringLiteral("SpeedButton5")};
        return answer;
    }

private slots:
    void init()
    {
        setUp();
        loadObject(addObject(QStringLiteral("hero"), "active", testsupport::patternPicture(20, 30)));
        place(1, QPoint(100, 100));
        place(1, QPoint(300, 100));
    }
    void cleanup() { tearDown(); }

    void eachObjectKeepsItsOwnMovement()
    {
        // A newly placed object has no movement: the settings open at their start.
        const Shown first = editMovement(onA, arrowsAnswer());
        QCOMPARE(first.speed, 0);
        QCOMPARE(first.keys, QStringList({QString(), QString(), QString(), QString()}));
        QVERIFY(movementOf(1) == arrowsAt40());
        QVERIFY(movementOf(2) == level::Movement());
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить настройку перемещения"));
        QCOMPARE(level()->document().history().undoText(), QStringLiteral("настройку перемещения"));
        QCOMPARE(level()->document().history().command(level()->document().history().index() - 1)->text(), QStringLiteral("настройка перемещения"));

        // B shows its own (none); A shows A's.
        const Shown onBShown = editMovement(onB, Answer{std::nullopt, {QString(), QString(), QString(), QString()}, QStringLiteral("SpeedButton2")});
        QCOMPARE(onBShown.speed, 0);
        QCOMPARE(onBShown.keys, QStringList({QString(), QString(), QString(), QString()}));
        const Shown again = editMovement(onA, Answer{75, {QStringLiteral("SpeedButton7"), QString(), QString(), QString()}, QStringLiteral("SpeedButton2")});
        QCOMPARE(again.speed, 40);
        QCOMPARE(again.keys, QStringList({QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")}));
        // "Отмена" after changes and the close box keep the old movement and add no step.
        QVERIFY(movementOf(1) == arrowsAt40());
        editMovement(onA, Answer{10, {QString(), QString(), QString(), QString()}, QString()});
        QVERIFY(movementOf(1) == arrowsAt40());
        const int steps = level()->document().history().count();
        // An unchanged "Да" adds no step either.
        editMovement(onA, Answer{});
        QCOMPARE(level()->document().history().count(), steps);
        verifyNoErrors();
    }

    void undoAndRedoTheSettings()
    {
        editMovement(onA, arrowsAnswer());
        Answer faster;
        faster.speed = 90;
        editMovement(onA, faster);
        level::Movement fast = arrowsAt40();
        fast.speed = 90;
        QVERIFY(movementOf(1) == fast);
        item("actUndo")->trigger();
        QVERIFY(movementOf(1) == arrowsAt40());
        item("actUndo")->trigger();
        QVERIFY(movementOf(1) == level::Movement());
        item("actRedo")->trigger();
        item("actRedo")->trigger();
        QVERIFY(movementOf(1) == fast);
        verifyNoErrors();
    }

    void settingsComeBackWithTheLevel()
    {
        editMovement(onB, arrowsAnswer());
        QCOMPARE(run("actSaveLevelAs", levels(QStringLiteral("moving.tmx"))), 1);
        QCOMPARE(run("actNewLevel"), 0);
        QCOMPARE(LevelEditor::newest()->document().placements().size(), 0);
        QCOMPARE(run("actOpenLevel", levels(QStringLiteral("moving.tmx"))), 1);
        QCOMPARE(LevelEditor::newest()->document().placements().size(), 2);
        QVERIFY(movementOf(1) == level::Movement());
        QVERIFY(movementOf(2) == arrowsAt40());
        // The dialogs open on what the file held.
        const Shown shown = editMovement(onB, Answer{std::nullopt, {QString(), QString(), QString(), QString()}, QStringLiteral("SpeedButton2")});
        QCOMPARE(shown.speed, 40);
        QCOMPARE(shown.keys, QStringList({QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")}));
        verifyNoErrors();
    }

    void tooltipTellsTheMovement()
    {
        QCOMPARE(tooltipAt(onA), QString());
        Answer answer = arrowsAnswer();
        answer.keyButtons[2].clear();
        editMovement(onA, answer);
        QCOMPARE(tooltipAt(onA), QStringLiteral("8 направлений, скорость 40, клавиши: влево, вправо, -, вниз"));
        QCOMPARE(tooltipAt(onB), QString());
        QCOMPARE(tooltipAt(QPoint(600, 400)), QString());
        // Nothing is drawn over the canvas for it.
        const QImage shown = canvas()->picture();
        level()->redraw();
        QCOMPARE(canvas()->picture(), shown);
    }
};

QTEST_MAIN(MovementSettingsTest)
#include "test_movementsettings.moc"
