// The play window's ways of pressing the phone's keys: the keyboard's keys and the keypad's
// button names.
#include "level/model/phonekeys.h"
#include "play/keyboard.h"

#include <QSet>
#include <QTest>

// Each keyboard row says which phone key a keyboard key presses, if any, and the name of that
// key's button.
class InputTest : public QObject {
    Q_OBJECT

private slots:
    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("buttonName");
        // An empty code means the keyboard key presses no phone key, and then the button name is
        // not checked.
        const auto row = [](const char *name, int key, const char *code, const char *button) {
            QTest::newRow(name) << key << QString::fromLatin1(code) << QString::fromLatin1(button);
        };
        row("left", Qt::Key_Left, "vl", "key_vl");
        row("right", Qt::Key_Right, "vp", "key_vp");
        row("up", Qt::Key_Up, "vv", "key_vv");
        row("down", Qt::Key_Down, "vn", "key_vn");
        // Enter, Return and Space all press the same "enter" key.
        row("Enter", Qt::Key_Enter, "enter", "key_enter");
        row("Return", Qt::Key_Return, "enter", "key_enter");
        row("Space", Qt::Key_Space, "enter", "key_enter");
        row("0", Qt::Key_0, "0", "key_0");
        row("1", Qt::Key_1, "1", "key_1");
        row("5", Qt::Key_5, "5", "key_5");
        row("9", Qt::Key_9, "9", "key_9");
        row("*", Qt::Key_Asterisk, "*", "key_star");
        row("#", Qt::Key_NumberSign, "#", "key_hash");
        // F1 and F2 stand for the phone's two soft keys, "ls" and "rs".
        row("F1", Qt::Key_F1, "ls", "key_ls");
        row("F2", Qt::Key_F2, "rs", "key_rs");
        // Letters and the play window's own keys press nothing on the phone.
        row("A is no phone key", Qt::Key_A, "", "");
        row("P pauses, it is no phone key", Qt::Key_P, "", "");
        row("F5 starts over, it is no phone key", Qt::Key_F5, "", "");
        row("the period steps, it is no phone key", Qt::Key_Period, "", "");
        row("F3", Qt::Key_F3, "", "");
        row("Escape", Qt::Key_Escape, "", "");
        // Just past the digits on either side.
        row("/", Qt::Key_Slash, "", "");
        row(":", Qt::Key_Colon, "", "");
    }

    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, code);
        QFETCH(QString, buttonName);
        // The key is passed as Qt's int key code, as a key event would carry it.
        const std::optional<runtime::Key> pressed = play::keyForKeyboard(key);
        QCOMPARE(pressed.has_value(), !code.isEmpty());
        if (!pressed)
            return;
        QCOMPARE(QString::fromLatin1(runtime::codeOf(*pressed)), code);
        QCOMPARE(play::keyButtonName(*pressed), buttonName);
    }

    // Each of the key chooser's keys is a key of the game with a button name of its own.
    void everyPhoneKeyHasItsOwnButton()
    {
        // The key chooser lists exactly as many keys as the game has.
        QCOMPARE(qsizetype(level::phoneKeys().size()), qsizetype(runtime::keyCount));
        QSet<QString> names;
        for (const level::PhoneKey &phoneKey : level::phoneKeys()) {
            // Every chooser code must be a game key code; the failure message shows the code.
            const std::optional<runtime::Key> key = runtime::keyForCode(phoneKey.code);
            QVERIFY2(key, phoneKey.code);
            names.insert(play::keyButtonName(*key));
        }
        // A set keeps one copy of each name, so this size proves no two keys share a button name.
        QCOMPARE(names.size(), runtime::keyCount);
        for (const QString &name : names)
            QVERIFY2(name.startsWith(QLatin1String("key_")) && name.size() > 4, qPrintable(name));
    }
};

// Builds a main on QCoreApplication that runs every private slot of InputTest.
QTEST_GUILESS_MAIN(InputTest)
#include "test_input.moc"
