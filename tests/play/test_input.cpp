// The keyboard's and the keypad's phone keys, which keys are held, and the clock that turns the
// real time into fixed steps.
#include "level/phonekeys.h"
#include "play/keymap.h"
#include "play/stepclock.h"
#include "playfixture.h"

#include <QSet>
#include <QTest>

using play::HeldKeys;
using play::KeySource;
using playfixture::stepTime;

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("buttonName");
        const auto row = [](const char *name, int key, const char *code, const char *button) {
            QTest::newRow(name) << key << QString::fromLatin1(code) << QString::fromLatin1(button);
        };
        row("left", Qt::Key_Left, "vl", "key_vl");
        row("right", Qt::Key_Right, "vp", "key_vp");
        row("up", Qt::Key_Up, "vv", "key_vv");
        row("down", Qt::Key_Down, "vn", "key_vn");
        row("Enter", Qt::Key_Enter, "enter", "key_enter");
        row("Return", Qt::Key_Return, "enter", "key_enter");
        row("Space", Qt::Key_Space, "enter", "key_enter");
        row("0", Qt::Key_0, "0", "key_0");
        row("5", Qt::Key_5, "5", "key_5");
        row("9", Qt::Key_9, "9", "key_9");
        row("*", Qt::Key_Asterisk, "*", "key_star");
        row("#", Qt::Key_NumberSign, "#", "key_hash");
        row("F1", Qt::Key_F1, "ls", "key_ls");
        row("F2", Qt::Key_F2, "rs", "key_rs");
        row("A is no phone key", Qt::Key_A, "", "");
        row("P pauses, it is no phone key", Qt::Key_P, "", "");
        row("F3", Qt::Key_F3, "", "");
    }

    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, code);
        QFETCH(QString, buttonName);
        const int index = play::keyIndexForKeyboard(key);
        QCOMPARE(index, play::keyIndex(code));
        if (!code.isEmpty()) {
            QCOMPARE(QString::fromLatin1(level::phoneKeys()[size_t(index)].code), code);
            QCOMPARE(play::keyButtonName(index), buttonName);
        }
    }

    void everyPhoneKeyHasItsOwnIndexAndButton()
    {
        QCOMPARE(qsizetype(level::phoneKeys().size()), qsizetype(play::keyCount));
        QSet<QString> names;
        for (int i = 0; i < play::keyCount; ++i) {
            QCOMPARE(play::keyIndex(QString::fromLatin1(level::phoneKeys()[size_t(i)].code)), i);
            names.insert(play::keyButtonName(i));
        }
        QCOMPARE(names.size(), play::keyCount);
        QCOMPARE(play::keyIndex(QString()), -1);
        QCOMPARE(play::keyIndex(QStringLiteral("VL")), -1);
    }

    // A key held from the keyboard and from the keypad stays held until both let it go.
    void heldKeysCountBothSources()
    {
        HeldKeys held;
        const int right = play::keyIndex(QStringLiteral("vp"));
        held.hold(right, KeySource::Keyboard);
        held.hold(right, KeySource::Mouse);
        held.release(right, KeySource::Keyboard);
        QVERIFY(held.isHeld(right));
        held.release(right, KeySource::Mouse);
        QVERIFY(!held.isHeld(right));
        held.hold(right, KeySource::Keyboard);
        held.hold(0, KeySource::Mouse);
        held.releaseAll(KeySource::Keyboard);
        QVERIFY(!held.isHeld(right));
        QVERIFY(held.isHeld(0));
        QVERIFY(!held.isHeld(-1));
    }

    void stepClock_data()
    {
        QTest::addColumn<QList<qint64>>("ticks"); // nanoseconds after the start
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("no time") << QList<qint64>{0} << QList<int>{0};
        QTest::newRow("just short of a step") << QList<qint64>{16'666'666} << QList<int>{0};
        QTest::newRow("one step") << QList<qint64>{16'666'667} << QList<int>{1};
        QTest::newRow("what is left of a step carries over")
            << QList<qint64>{10'000'000, 20'000'000, 30'000'000, 40'000'000} << QList<int>{0, 1, 0, 1};
        QTest::newRow("a tick every step") << QList<qint64>{stepTime(1), stepTime(2), stepTime(3), stepTime(60)}
                                           << QList<int>{1, 1, 1, 5};
        QTest::newRow("three steps at once") << QList<qint64>{stepTime(3)} << QList<int>{3};
        QTest::newRow("at most 5 a tick, the rest dropped")
            << QList<qint64>{1'000'000'000, 1'000'000'000 + stepTime(1)} << QList<int>{5, 1};
        QTest::newRow("a clock that goes back") << QList<qint64>{stepTime(2), stepTime(1), stepTime(2)}
                                                << QList<int>{2, 0, 1};
    }

    void stepClock()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<int>, steps);
        play::StepClock clock;
        const qint64 start = 123'456'789;
        clock.start(start);
        QList<int> due;
        for (qint64 tick : ticks)
            due << clock.due(start + tick);
        QCOMPARE(due, steps);
    }
};

QTEST_GUILESS_MAIN(InputTest)
#include "test_input.moc"
