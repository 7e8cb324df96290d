/*
 * Drives the level editor's movement dialogs with real clicks and keys and checks what they show
 * and hand back. KeyChooser offers SpeedButton1 to SpeedButton19, and each one closes it with its
 * own code. KeyControlSettings holds a speed bar with its number and four read-only edits, one per
 * direction, each filled by clicking it and answering the KeyChooser that opens.
 * MovementTypeChooser leads to those settings, or closes with a static movement or the path
 * choice. Because each dialog runs modally, the action that answers it is registered with
 * whenModalOf before the click or exec() that opens it, and answers can nest: a settings answer
 * calls chooseKey, which answers a key chooser.
 */
#include "level/keycontrolsettings.h"
#include "level/movementtypechooser.h"
#include "level/keychooser.h"
#include "levelfixture.h"
#include "support/testsupport.h"
#include "widgets/speedbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <memory>

using namespace levelfixture;
using testsupport::control;

namespace {
// Presses a key button of the next key chooser, or closes it with its close box when `button`
// is empty.
void answerKeyChooser(const QString &button)
{
    // The lambda runs later, once the chooser opens modally and after this function has returned,
    // so `button` is captured by value.
    whenModalOf<KeyChooser>([button](KeyChooser *keys) {
        if (button.isEmpty())
            keys->close();
        else
            QTest::mouseClick(keys->findChild<ui::SpeedButton *>(button), Qt::LeftButton);
    });
}

// Clicks an edit of the key-control settings, letting the next key chooser answer with
// `button`; returns the edit's text afterwards.
QString chooseKey(QLineEdit *edit, const QString &button)
{
    // The answer must be registered before the click that opens the chooser; the text is read once
    // the click has returned.
    answerKeyChooser(button);
    QTest::mouseClick(edit, Qt::LeftButton);
    return edit->text();
}
} // namespace

// Each slot builds its own dialogs; the only state kept between slots is the error recorder, which
// is remade in init and must stay empty.
class TestMovementDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ErrorRecorder> errors;

private slots:
    void init() { errors = std::make_unique<testsupport::ErrorRecorder>(); }
    // A failed check here returns before reset(); the next init replaces the recorder anyway.
    void cleanup()
    {
        QVERIFY(errors->messages.isEmpty());
        errors.reset();
    }

    // Button names do not follow the key layout. SpeedButton7, 8 and 9 give 1, 2, 3, but the later
    // digit rows run right to left: 10, 11, 12 give 6, 5, 4; 13, 14, 15 give 9, 8, 7; and 16, 17,
    // 18 give #, 0, *.
    void keyButtonSetsItsCodeAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("left soft key") << QStringLiteral("SpeedButton1") << QStringLiteral("ls");
        QTest::newRow("right soft key") << QStringLiteral("SpeedButton6") << QStringLiteral("rs");
        QTest::newRow("up") << QStringLiteral("SpeedButton3") << QStringLiteral("vv");
        QTest::newRow("left") << QStringLiteral("SpeedButton2") << QStringLiteral("vl");
        QTest::newRow("centre") << QStringLiteral("SpeedButton19") << QStringLiteral("enter");
        QTest::newRow("right") << QStringLiteral("SpeedButton4") << QStringLiteral("vp");
        QTest::newRow("down") << QStringLiteral("SpeedButton5") << QStringLiteral("vn");
        QTest::newRow("1") << QStringLiteral("SpeedButton7") << QStringLiteral("1");
        QTest::newRow("2") << QStringLiteral("SpeedButton8") << QStringLiteral("2");
        QTest::newRow("3") << QStringLiteral("SpeedButton9") << QStringLiteral("3");
        QTest::newRow("4") << QStringLiteral("SpeedButton12") << QStringLiteral("4");
        QTest::newRow("5") << QStringLiteral("SpeedButton11") << QStringLiteral("5");
        QTest::newRow("6") << QStringLiteral("SpeedButton10") << QStringLiteral("6");
        QTest::newRow("7") << QStringLiteral("SpeedButton15") << QStringLiteral("7");
        QTest::newRow("8") << QStringLiteral("SpeedButton14") << QStringLiteral("8");
        QTest::newRow("9") << QStringLiteral("SpeedButton13") << QStringLiteral("9");
        QTest::newRow("star") << QStringLiteral("SpeedButton18") << QStringLiteral("*");
        QTest::newRow("0") << QStringLiteral("SpeedButton17") << QStringLiteral("0");
        QTest::newRow("hash") << QStringLiteral("SpeedButton16") << QStringLiteral("#");
    }
    // The dialog is driven through exec() so that the click happens while it is modal; after
    // exec() returns, the chooser must be hidden and hold the button's code.
    void keyButtonSetsItsCodeAndCloses()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        auto keys = std::make_unique<KeyChooser>();
        // newest() reports the chooser made last, which is this one.
        QCOMPARE(KeyChooser::newest(), keys.get());
        // Before any click there is no selected key.
        QVERIFY(keys->selectedKey().isEmpty());
        whenModalOf<KeyChooser>([button](KeyChooser *dialog) {
            QTest::mouseClick(dialog->findChild<ui::SpeedButton *>(button), Qt::LeftButton);
        });
        keys->exec();
        QVERIFY(!keys->isVisible());
        QCOMPARE(keys->selectedKey(), code);
        // Digits yield their own captions.
        const QString caption = keys->findChild<ui::SpeedButton *>(button)->text();
        // Captions longer than one character are not compared with the code.
        if (caption.size() == 1)
            QCOMPARE(caption, code);
    }

    // Nineteen fresh choosers are shown without exec(), so a click must hide the window by itself;
    // the set reaching 19 proves that no two buttons share a code.
    void everyKeyButtonYieldsADistinctCode()
    {
        QSet<QString> codes;
        for (int n = 1; n <= 19; ++n) {
            KeyChooser keys;
            // QVERIFY fails on a missing name, so every button from SpeedButton1 to SpeedButton19
            // must exist.
            auto *button = keys.findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton%1").arg(n));
            QVERIFY(button);
            keys.show();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!keys.isVisible());
            QVERIFY2(!keys.selectedKey().isEmpty(), qPrintable(button->objectName()));
            codes.insert(keys.selectedKey());
        }
        QCOMPARE(codes.size(), 19);
    }

    void keyChooserStaysOnTheScreen()
    {
        KeyChooser keys;
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        // availableGeometry leaves out what the desktop reserves, and frameGeometry includes the
        // window frame, so the whole window with its title bar must fit. The failure message gives
        // the frame's position and size and the area's size.
        const QRect area = keys.screen()->availableGeometry();
        QVERIFY2(area.contains(keys.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(keys.frameGeometry().x()).arg(keys.frameGeometry().y()).arg(keys.frameGeometry().width()).arg(keys.frameGeometry().height()).arg(area.width()).arg(area.height())));
    }

    void editShowsTheChosenKey_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Edit1 to Edit4 are the four directions' edits; each is checked alone, in a fresh settings
    // window.
    void editShowsTheChosenKey()
    {
        QFETCH(QString, edit);
        KeyControlSettings settings;
        auto *field = settings.findChild<QLineEdit *>(edit);
        QVERIFY(field);
        // Read-only, so keys can arrive only through the chooser.
        QVERIFY(field->isReadOnly());
        QCOMPARE(chooseKey(field, QStringLiteral("SpeedButton3")), QStringLiteral("vv"));
        // A second choice replaces the first; the edit never holds two codes.
        QCOMPARE(chooseKey(field, QStringLiteral("SpeedButton17")), QStringLiteral("0"));
        // The close box leaves no key: the edit empties.
        QCOMPARE(chooseKey(field, QString()), QString());
    }

    void editsCannotBeTypedInto()
    {
        // Shown so that focus and key events reach the edits.
        KeyControlSettings settings;
        settings.show();
        QCOMPARE(chooseKey(control<QLineEdit>(&settings, "Edit1"), QStringLiteral("SpeedButton5")), QStringLiteral("vn"));
        control<QLineEdit>(&settings, "Edit1")->setFocus();
        // Typed letters and Backspace must leave the chosen code "vn" in place, and an edit that
        // was never chosen stays empty.
        QTest::keyClicks(control<QLineEdit>(&settings, "Edit1"), QStringLiteral("abc"));
        QTest::keyClick(control<QLineEdit>(&settings, "Edit1"), Qt::Key_Backspace);
        QCOMPARE(control<QLineEdit>(&settings, "Edit1")->text(), QStringLiteral("vn"));
        QTest::keyClicks(control<QLineEdit>(&settings, "Edit2"), QStringLiteral("xy"));
        QVERIFY(control<QLineEdit>(&settings, "Edit2")->text().isEmpty());
    }

    // However the settings close, the chooser that opened them closes as well.
    void chooserClosesWithTheSettings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Да") << QStringLiteral("SpeedButton1");
        QTest::newRow("Отмена") << QStringLiteral("SpeedButton2");
        QTest::newRow("close box") << QString();
    }
    void chooserClosesWithTheSettings()
    {
        // `how` names the settings button to click, or is empty for the close box.
        QFETCH(QString, how);
        MovementTypeChooser chooser;
        KeyControlSettings *opened = nullptr;
        // Clicking sbContrKlav in the chooser opens the key-control settings; both answers are
        // registered before exec().
        whenModalOf<MovementTypeChooser>([](MovementTypeChooser *dialog) { control<ui::SpeedButton>(dialog, "sbContrKlav")->click(); });
        whenModalOf<KeyControlSettings>([&](KeyControlSettings *settings) {
            opened = settings;
            if (how.isEmpty())
                settings->close();
            else
                QTest::mouseClick(settings->findChild<ui::SpeedButton *>(how), Qt::LeftButton);
        });
        chooser.exec();
        QVERIFY(opened);
        // The settings are a child of the chooser that opened them.
        QCOMPARE(opened->parent(), &chooser);
        QVERIFY(!opened->isVisible());
        QVERIFY(!chooser.isVisible());
    }

    // Every opening builds the settings anew: whatever was chosen before is gone.
    void reopenedSettingsStartAtSpeedZeroAndEmptyEdits()
    {
        // Each round makes a new chooser and new settings. Round one sets the speed to 70, fills
        // Edit1 and Edit4 and confirms with SpeedButton1; round two must still open at speed 0
        // with empty edits.
        QList<KeyControlSettings *> seen;
        for (int round = 0; round < 2; ++round) {
            MovementTypeChooser chooser;
            whenModalOf<MovementTypeChooser>([](MovementTypeChooser *dialog) { control<ui::SpeedButton>(dialog, "sbContrKlav")->click(); });
            whenModalOf<KeyControlSettings>([&](KeyControlSettings *settings) {
                seen << settings;
                // newest() must point at the settings being answered, not at round one's.
                QCOMPARE(KeyControlSettings::newest(), settings);
                QCOMPARE(control<QSlider>(settings, "TrackBar1")->value(), 0);
                QCOMPARE(control<QSlider>(settings, "TrackBar1")->minimum(), 0);
                // The bar's range is 0 to 100.
                QCOMPARE(control<QSlider>(settings, "TrackBar1")->maximum(), 100);
                for (QLineEdit *edit : {control<QLineEdit>(settings, "Edit1"), control<QLineEdit>(settings, "Edit2"), control<QLineEdit>(settings, "Edit3"), control<QLineEdit>(settings, "Edit4")})
                    QVERIFY(edit->text().isEmpty());
                control<QSlider>(settings, "TrackBar1")->setValue(70);
                chooseKey(control<QLineEdit>(settings, "Edit1"), QStringLiteral("SpeedButton2"));
                chooseKey(control<QLineEdit>(settings, "Edit4"), QStringLiteral("SpeedButton16"));
                control<ui::SpeedButton>(settings, "SpeedButton1")->click();
            });
            chooser.exec();
        }
        QCOMPARE(seen.size(), 2);
        // The two rounds opened two different settings objects.
        QVERIFY(seen[0] != seen[1]);
    }

    // The settings open showing the movement they are given, and hand back what they show only
    // when "Да" closes them.
    void settingsShowAndConfirmAMovement_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Да") << QStringLiteral("SpeedButton1") << true;
        QTest::newRow("Отмена") << QStringLiteral("SpeedButton2") << false;
        QTest::newRow("close box") << QString() << false;
    }
    void settingsShowAndConfirmAMovement()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        level::Movement shown;
        shown.type = level::Movement::Type::EightDirections;
        shown.speed = 40;
        shown.keys = {QStringLiteral("vp"), QString(), QStringLiteral("vl"), QStringLiteral("#")}; // right, up, left, down
        MovementTypeChooser chooser(nullptr, shown);
        whenModalOf<MovementTypeChooser>([](MovementTypeChooser *dialog) { control<ui::SpeedButton>(dialog, "sbContrKlav")->click(); });
        whenModalOf<KeyControlSettings>([&](KeyControlSettings *settings) {
            QCOMPARE(control<QSlider>(settings, "TrackBar1")->value(), 40);
            const QStringList texts{control<QLineEdit>(settings, "Edit1")->text(), control<QLineEdit>(settings, "Edit2")->text(),
                                    control<QLineEdit>(settings, "Edit3")->text(), control<QLineEdit>(settings, "Edit4")->text()};
            // The edits show the directions in a different order from the one `keys` uses: Edit1
            // is left (keys[2], vl), Edit2 right (keys[0], vp), Edit3 up (keys[1], empty) and
            // Edit4 down (keys[3], #).
            QCOMPARE(texts, QStringList({QStringLiteral("vl"), QStringLiteral("vp"), QString(), QStringLiteral("#")}));
            control<QSlider>(settings, "TrackBar1")->setValue(85);
            // Changes made before closing: speed 85, and up becomes vv in Edit3.
            chooseKey(control<QLineEdit>(settings, "Edit3"), QStringLiteral("SpeedButton3"));
            if (how.isEmpty())
                settings->close();
            else
                QTest::mouseClick(control<ui::SpeedButton>(settings, qPrintable(how)), Qt::LeftButton);
        });
        chooser.exec();
        // Only SpeedButton1 hands back a movement; the other two ways of closing leave the result
        // empty.
        QCOMPARE(chooser.chosenMovement().has_value(), confirmed);
        if (confirmed) {
            // The expected result is the shown movement with just the two changes; the type and
            // the other keys are kept.
            level::Movement expected = shown;
            expected.speed = 85;
            expected.key(level::Direction::Up) = QStringLiteral("vv");
            QVERIFY(*chooser.chosenMovement() == expected);
        }
    }

    void speedShowsItsNumber_data()
    {
        QTest::addColumn<int>("speed"); // the movement's speed when the settings open; -1 for none
        QTest::newRow("no movement") << -1;
        QTest::newRow("speed 40") << 40;
        QTest::newRow("speed 100") << 100;
    }
    // The speed bar's number stands beside it, from the opening on and as the bar moves, in room
    // of its own: no described control moves or is covered.
    void speedShowsItsNumber()
    {
        QFETCH(int, speed);
        level::Movement shown;
        // With -1 the settings get a default Movement, and the number then reads 0, as std::max
        // gives below.
        if (speed >= 0) {
            shown.type = level::Movement::Type::EightDirections;
            shown.speed = speed;
        }
        KeyControlSettings settings(nullptr, shown);
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        auto *bar = control<QSlider>(&settings, "TrackBar1");
        auto *number = control<QLabel>(&settings, "lbSpeedValue");
        QCOMPARE(number->text(), QString::number(std::max(speed, 0)));

        // The bar and Label1 keep fixed geometry, so the number must find room without moving
        // them.
        QCOMPARE(bar->geometry(), QRect(112, 40, 150, 45));
        QCOMPARE(control<QLabel>(&settings, "Label1")->geometry(), QRect(32, 48, 47, 13));
        QVERIFY(number->isVisible());
        QVERIFY(settings.rect().contains(number->geometry()));
        // The number may not overlap any control listed here.
        for (const char *name : {"Label1", "TrackBar1", "GroupBox1", "lbKeyInUse", "SpeedButton1", "SpeedButton2"})
            QVERIFY2(!number->geometry().intersects(control<QWidget>(&settings, name)->geometry()), name);
        // The label must fit the widest value, "100", and a full line height of its font.
        QVERIFY(number->fontMetrics().horizontalAdvance(QStringLiteral("100")) <= number->contentsRect().width());
        QVERIFY(number->fontMetrics().height() <= number->contentsRect().height());

        // The number follows the bar however its value changes: setValue to 85, Home to the
        // minimum 0, Right one step to 1, and End to the maximum 100.
        bar->setValue(85);
        QCOMPARE(number->text(), QStringLiteral("85"));
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(number->text(), QStringLiteral("0"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(number->text(), QStringLiteral("1"));
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(number->text(), QStringLiteral("100"));
    }

    // A key that steers another direction is refused: the edit keeps its key, and the window says
    // which direction has it until a key is taken.
    void keyOfAnotherDirectionIsRefused()
    {
        KeyControlSettings settings;
        auto *left = control<QLineEdit>(&settings, "Edit1");
        auto *up = control<QLineEdit>(&settings, "Edit3");
        auto *inUse = control<QLabel>(&settings, "lbKeyInUse");
        // Empty until a key is refused.
        QVERIFY(inUse->text().isEmpty());
        // Under the directions' box, above the buttons, inside the window.
        const QRect box = control<QWidget>(&settings, "GroupBox1")->geometry();
        // Placed between the directions' box and SpeedButton1, inside the window.
        QVERIFY(inUse->geometry().top() >= box.bottom());
        QVERIFY(inUse->geometry().bottom() < control<QWidget>(&settings, "SpeedButton1")->geometry().top());
        QVERIFY(settings.rect().contains(inUse->geometry()));

        // Left takes vl and up takes vv. When up then asks for vl, the request is refused and up
        // keeps vv, while a message quotes «vl» and names the direction that holds it.
        QCOMPARE(chooseKey(left, QStringLiteral("SpeedButton2")), QStringLiteral("vl"));
        QCOMPARE(chooseKey(up, QStringLiteral("SpeedButton3")), QStringLiteral("vv"));
        QCOMPARE(chooseKey(up, QStringLiteral("SpeedButton2")), QStringLiteral("vv"));
        QCOMPARE(inUse->text(), QStringLiteral("Клавиша «vl» уже задана: Влево"));
        QCOMPARE(left->text(), QStringLiteral("vl"));
        // Choosing the key a direction has already again keeps it.
        QCOMPARE(chooseKey(left, QStringLiteral("SpeedButton2")), QStringLiteral("vl"));
        // An accepted choice clears the message.
        QVERIFY(inUse->text().isEmpty());
        // The close box clears a key, which frees it for another direction.
        QCOMPARE(chooseKey(left, QString()), QString());
        // Once left is empty, up may take vl.
        QCOMPARE(chooseKey(up, QStringLiteral("SpeedButton2")), QStringLiteral("vl"));
        QVERIFY(inUse->text().isEmpty());
        // No chooser is left open over the settings.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void disabledButtonsLeaveTheChooserOpen()
    {
        MovementTypeChooser chooser;
        // newest() is this chooser.
        QCOMPARE(MovementTypeChooser::newest(), &chooser);
        bool stillOpen = false;
        bool nothingElseOpened = false;
        whenModalOf<MovementTypeChooser>([&](MovementTypeChooser *dialog) {
            // sbContrMouse, sbContrCar, sbContrplatform and sbContrball must be disabled, and
            // clicking each must neither close the chooser nor open another modal dialog.
            for (ui::SpeedButton *button : {control<ui::SpeedButton>(dialog, "sbContrMouse"), control<ui::SpeedButton>(dialog, "sbContrCar"), control<ui::SpeedButton>(dialog, "sbContrplatform"),
                                            control<ui::SpeedButton>(dialog, "sbContrball")}) {
                QVERIFY(!button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
            }
            stillOpen = dialog->isVisible();
            nothingElseOpened = QApplication::activeModalWidget() == dialog;
            // BitBtn1 then closes the chooser, leaving neither a movement nor the path chosen.
            QTest::mouseClick(control<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        });
        chooser.exec();
        QVERIFY(stillOpen);
        QVERIFY(nothingElseOpened);
        QVERIFY(!chooser.isVisible());
        QVERIFY(!chooser.chosenMovement());
        QVERIFY(!chooser.pathChosen());
    }

    // "Статический" chooses no movement and "Запланированное" the path settings; each closes the
    // chooser at once, opening nothing over it.
    void staticAndPlannedCloseTheChooser_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Статический") << "sbContrStatic";
        QTest::newRow("Запланированное") << "sbContrWay";
    }

    void staticAndPlannedCloseTheChooser()
    {
        QFETCH(QString, button);
        level::Movement shown;
        shown.type = level::Movement::Type::EightDirections;
        shown.speed = 30;
        // Opened with an eight-directions movement at speed 30, so the static choice must replace
        // it.
        MovementTypeChooser chooser(nullptr, shown);
        bool nothingElseOpened = false;
        whenModalOf<MovementTypeChooser>([&](MovementTypeChooser *dialog) {
            QTest::mouseClick(control<ui::SpeedButton>(dialog, qPrintable(button)), Qt::LeftButton);
            // After the click, either no modal widget remains because the chooser has closed, or
            // the chooser is still the active one; any other dialog fails this.
            nothingElseOpened = !QApplication::activeModalWidget() || QApplication::activeModalWidget() == dialog;
        });
        chooser.exec();
        QVERIFY(nothingElseOpened);
        QVERIFY(!chooser.isVisible());
        if (button == QLatin1String("sbContrStatic")) {
            // The static choice hands back a default Movement, which is a result holding a value,
            // not an empty one; the planned choice hands back no movement and sets pathChosen
            // instead.
            QVERIFY(chooser.chosenMovement() == level::Movement());
            QVERIFY(!chooser.pathChosen());
        } else {
            QVERIFY(!chooser.chosenMovement());
            QVERIFY(chooser.pathChosen());
        }
    }
};

QTEST_MAIN(TestMovementDialogs)
#include "test_movementdialogs.moc"
