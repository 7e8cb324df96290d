// The phone's keys by their codes, and which keys are held from the keyboard and from a pointer.
#include "corefixture.h"
#include "runtime/keys.h"

#include <QSet>
#include <QTest>

using runtime::HeldKeys;
using runtime::Key;
using runtime::KeySource;

Q_DECLARE_METATYPE(runtime::Key)

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    // Each of the nineteen codes the key chooser gives names its own key, and that key's code is
    // the same text again.
    void codeAndKeyRoundTrip_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Key>("key");
        const auto row = [](const char *code, Key key) { QTest::newRow(code) << QString::fromLatin1(code) << key; };
        row("ls", Key::SoftLeft);
        row("rs", Key::SoftRight);
        row("vv", Key::Up);
        row("vl", Key::Left);
        row("enter", Key::Enter);
        row("vp", Key::Right);
        row("vn", Key::Down);
        row("1", Key::Digit1);
        row("2", Key::Digit2);
        row("3", Key::Digit3);
        row("4", Key::Digit4);
        row("5", Key::Digit5);
        row("6", Key::Digit6);
        row("7", Key::Digit7);
        row("8", Key::Digit8);
        row("9", Key::Digit9);
        row("*", Key::Star);
        row("0", Key::Digit0);
        row("#", Key::Hash);
    }

    void codeAndKeyRoundTrip()
    {
        QFETCH(QString, code);
        QFETCH(Key, key);
        const std::optional<Key> found = runtime::keyForCode(code.toStdString());
        QVERIFY(found);
        QCOMPARE(int(*found), int(key));
        QCOMPARE(QString::fromLatin1(runtime::codeOf(key)), code);
    }

    void everyKeyHasItsOwnCode()
    {
        QSet<QString> codes;
        for (int i = 0; i < runtime::keyCount; ++i)
            codes.insert(QString::fromLatin1(runtime::codeOf(Key(i))));
        QCOMPARE(codes.size(), runtime::keyCount);
    }

    void unknownCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("upper case") << QStringLiteral("VL");
        QTest::newRow("with a space") << QStringLiteral("vl ");
        QTest::newRow("a prefix of a code") << QStringLiteral("ent");
        QTest::newRow("a longer text starting with a code") << QStringLiteral("enter2");
        QTest::newRow("two digits") << QStringLiteral("10");
        QTest::newRow("a key name, not its code") << QStringLiteral("star");
    }

    void unknownCodes()
    {
        QFETCH(QString, code);
        QVERIFY(!runtime::keyForCode(code.toStdString()));
    }

    // A key held from the keyboard and from a pointer stays held until both let it go.
    void heldKeysCountBothSources()
    {
        HeldKeys held;
        QVERIFY(!held.isHeld(Key::Right));
        held.hold(Key::Right, KeySource::Keyboard);
        held.hold(Key::Right, KeySource::Pointer);
        held.release(Key::Right, KeySource::Keyboard);
        QVERIFY(held.isHeld(Key::Right));
        held.release(Key::Right, KeySource::Pointer);
        QVERIFY(!held.isHeld(Key::Right));

        // Letting go of a key held by one source only is a no-op for the other.
        held.hold(Key::Enter, KeySource::Pointer);
        held.release(Key::Enter, KeySource::Keyboard);
        QVERIFY(held.isHeld(Key::Enter));
        held.release(Key::Enter, KeySource::Pointer);

        // Letting go of everything from one source keeps the other's keys.
        held.hold(Key::Right, KeySource::Keyboard);
        held.hold(Key::Hash, KeySource::Keyboard);
        held.hold(Key::SoftLeft, KeySource::Pointer);
        held.hold(Key::Hash, KeySource::Pointer);
        held.releaseAll(KeySource::Keyboard);
        QVERIFY(!held.isHeld(Key::Right));
        QVERIFY(held.isHeld(Key::SoftLeft));
        QVERIFY(held.isHeld(Key::Hash));
        held.releaseAll(KeySource::Pointer);
        QVERIFY(!held.isHeld(Key::SoftLeft));
        QVERIFY(!held.isHeld(Key::Hash));
    }

    // A key counts as pressed when it goes down while no source holds it, and stays pressed until
    // the presses are cleared even when it is let go before.
    void pressesAreKeptUntilCleared()
    {
        HeldKeys held;
        held.hold(Key::Digit5, KeySource::Keyboard);
        held.release(Key::Digit5, KeySource::Keyboard);
        QVERIFY(held.pressed().test(size_t(Key::Digit5)));
        QCOMPARE(held.pressed().count(), size_t(1));
        held.clearPresses();
        QVERIFY(held.pressed().none());

        // Held from the keyboard, then also from a pointer: one press.
        held.hold(Key::Up, KeySource::Keyboard);
        held.clearPresses();
        held.hold(Key::Up, KeySource::Pointer);
        held.hold(Key::Up, KeySource::Keyboard);
        QVERIFY(held.pressed().none());
        // Let go by one source only: still held, so taking it again is no press.
        held.release(Key::Up, KeySource::Keyboard);
        held.hold(Key::Up, KeySource::Keyboard);
        QVERIFY(held.pressed().none());
        held.releaseAll(KeySource::Keyboard);
        held.releaseAll(KeySource::Pointer);
        held.hold(Key::Up, KeySource::Pointer);
        QVERIFY(held.pressed().test(size_t(Key::Up)));
    }

    // Holding one key holds no other, at either end of the key list.
    void keysAreHeldApart_data()
    {
        QTest::addColumn<Key>("key");
        QTest::newRow("first") << Key::SoftLeft;
        QTest::newRow("enter") << Key::Enter;
        QTest::newRow("last") << Key::Hash;
    }

    void keysAreHeldApart()
    {
        QFETCH(Key, key);
        HeldKeys held;
        held.hold(key, KeySource::Pointer);
        for (int i = 0; i < runtime::keyCount; ++i)
            QCOMPARE(held.isHeld(Key(i)), Key(i) == key);
    }

    // No key is never held: a direction without a key does not steer.
    void noKeyIsNeverHeld()
    {
        HeldKeys held;
        for (int i = 0; i < runtime::keyCount; ++i)
            held.hold(Key(i), KeySource::Keyboard);
        QVERIFY(!held.isHeld(std::optional<Key>()));
        QVERIFY(held.isHeld(std::optional<Key>(Key::Digit0)));
    }
};

QTEST_APPLESS_MAIN(KeysTest)
#include "test_keys.moc"
