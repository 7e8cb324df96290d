/*
 * Checks the text, number and path helpers of gfx against fixed rows of input and expected output.
 * Qt Test pairs each slot with the slot of the same name ending in _data: the _data slot declares
 * columns and adds named rows, and the plain slot runs once per row, fetching that row's values
 * and comparing the helper's result. The helpers are called directly and hold no shared state, so
 * rows and slots run in any order. Only divideByZeroThrows expects an exception, and it checks
 * both the exception type and its message.
 */
#include "graphics/error.h"
#include "graphics/textutil.h"

#include <QByteArrayView>
#include <QTest>

#include <cmath>
#include <limits>

class TestText : public QObject {
    Q_OBJECT
private slots:
    void trimmed_data();
    void trimmed();
    void roundToInt_data();
    void roundToInt();
    void cutKeepsTheRealValue_data();
    void cutKeepsTheRealValue();
    void divide();
    void divideByZeroThrows_data();
    void divideByZeroThrows();
    void numberText_data();
    void numberText();
    void plainWholeNumber_data();
    void plainWholeNumber();
    void changeFileExt_data();
    void changeFileExt();
    void joinPath_data();
    void joinPath();
};

void TestText::trimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks") << QStringLiteral("  fon  ") << QStringLiteral("fon");
    QTest::newRow("inner blanks stay") << QStringLiteral(" a b ") << QStringLiteral("a b");
    // Every character with a code from 0 to 32 is cut from both ends: tab, CR, LF, 0x01, 0x1f and
    // 0x0b all go here, while '!' (33) stays in the next row.
    QTest::newRow("control codes") << QStringLiteral("\t\r\n\x01name\x1f\x0b") << QStringLiteral("name");
    QTest::newRow("code 32 and 33") << QStringLiteral(" !x! ") << QStringLiteral("!x!");
    // Built by concatenation so that the nul characters are really part of the string; code 0 is
    // the lowest code that is trimmed.
    QTest::newRow("nul at both ends") << QString(QChar(0)) + QStringLiteral("x") + QChar(0) << QStringLiteral("x");
    // A string of blanks only comes back empty, and QCOMPARE treats an empty QString and a null
    // one as equal.
    QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString();
    QTest::newRow("empty") << QString() << QString();
    // A no-break space (160) is not among the codes 0 to 32.
    QTest::newRow("no-break space stays") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
    QTest::newRow("cyrillic") << QStringLiteral(" объект ") << QStringLiteral("объект");
}

void TestText::trimmed()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(gfx::trimmed(text), expected);
}

void TestText::roundToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Exact halves go to the even neighbour: 62.5 gives 62 and 63.5 gives 64, and -2.5 gives -2
    // while -3.5 gives -4. Every other value goes to the nearest integer.
    QTest::newRow("62.5") << 62.5 << 62;
    QTest::newRow("63.5") << 63.5 << 64;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("just below half") << 16.4999 << 16;
    QTest::newRow("just above half") << 16.5001 << 17;
    // -0.7 gives -1, so negative values round to the nearest integer instead of being cut toward
    // zero.
    QTest::newRow("negative fraction") << -0.7 << -1;
    QTest::newRow("whole") << 17.0 << 17;
    // Values outside the range of int are clamped to int's limits instead of wrapping, and NaN
    // gives 0.
    QTest::newRow("too large saturates") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("too small saturates") << -1e12 << std::numeric_limits<int>::min();
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestText::roundToInt()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(gfx::roundToInt(value), expected);
}

void TestText::cutKeepsTheRealValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("positive") << 35.9 << 35.0;
    QTest::newRow("negative toward zero") << -35.9 << -35.0;
    QTest::newRow("whole") << 4.0 << 4.0;
    // 1e10 + 0.75 is exact in a double, so this row checks that cut drops only the fraction and
    // still returns a double, even beyond the range of int.
    QTest::newRow("beyond 32 bits stays real") << 1e10 + 0.75 << 1e10;
}

void TestText::cutKeepsTheRealValue()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(gfx::cut(value), expected);
}

void TestText::divide()
{
    // Integer arguments give a real quotient: 125 / 2 is 62.5, not 62.
    QCOMPARE(gfx::divide(125, 2), 62.5);
    QCOMPARE(gfx::divide(-1, 4), -0.25);
    QCOMPARE(gfx::divide(0, 3), 0.0);
}

void TestText::divideByZeroThrows_data()
{
    QTest::addColumn<double>("dividend");
    QTest::addColumn<double>("divisor");
    QTest::newRow("positive / 0") << 7.0 << 0.0;
    QTest::newRow("0 / 0") << 0.0 << 0.0;
    // -0.0 compares equal to zero, so it throws like +0.0. 0 / 0 throws too, where plain floating
    // point would give NaN.
    QTest::newRow("negative / -0") << -3.0 << -0.0;
}

void TestText::divideByZeroThrows()
{
    QFETCH(double, dividend);
    QFETCH(double, divisor);
    try {
        gfx::divide(dividend, divisor);
        // QFAIL records the failure and returns; it does not throw, so the catch below cannot
        // swallow it.
        QFAIL("no exception");
    } catch (const gfx::DivisionByZero &error) {
        QCOMPARE(error.message(), QStringLiteral("Floating point division by zero"));
    }
}

void TestText::numberText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("positive") << qint64(1088) << QStringLiteral("1088");
    QTest::newRow("negative") << qint64(-17) << QStringLiteral("-17");
    // The magnitude of int's minimum, 2147483648, does not fit an int, so this row needs the full
    // negative value written out with its sign.
    QTest::newRow("int min") << qint64(std::numeric_limits<int>::min()) << QStringLiteral("-2147483648");
}

void TestText::numberText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(gfx::numberText(value), expected);
}

// Plain whole numbers are read directly; anything else is left to the general parsers, which
// must then give what they always gave, so the fast reading may only take what they read alike.
void TestText::plainWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("zero") << QStringLiteral("0") << true;
    QTest::newRow("negative") << QStringLiteral("-17") << true;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true;
    // Up to 18 digits are read directly; no 18-digit number can overflow qint64.
    QTest::newRow("18 digits") << QStringLiteral("999999999999999999") << true;
    // 19 digits are refused even when the value would fit qint64, which leaves them to the general
    // parsers.
    QTest::newRow("19 digits") << QStringLiteral("1000000000000000000") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a minus alone") << QStringLiteral("-") << false;
    QTest::newRow("a plus") << QStringLiteral("+5") << false;
    QTest::newRow("spaces") << QStringLiteral(" 5") << false;
    QTest::newRow("a fraction") << QStringLiteral("5.0") << false;
    QTest::newRow("an exponent") << QStringLiteral("5e2") << false;
    // Only the ASCII digits 0 to 9 count as plain.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٥") << false;
}

void TestText::plainWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    // Both overloads are called: one on the QStringView and one on the Latin-1 bytes of the same
    // text.
    const std::optional<qint64> fromText = gfx::plainWholeNumber(QStringView(text));
    const QByteArray latin1 = text.toLatin1();
    const std::optional<qint64> fromBytes = gfx::plainWholeNumber(QByteArrayView(latin1));
    // Only the presence of a result is checked for every row. The value is then checked against
    // QString::toLongLong, and the byte overload must match it, but only for plain rows.
    QCOMPARE(fromText.has_value(), plain);
    if (plain) {
        bool ok = false;
        QCOMPARE(*fromText, text.toLongLong(&ok));
        QVERIFY(ok);
        QCOMPARE(*fromBytes, *fromText);
    }
}

void TestText::changeFileExt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("replaces") << QStringLiteral("/w/objects/x.bvt") << QStringLiteral("/w/objects/x.bmp");
    QTest::newRow("appends") << QStringLiteral("/w/objects/x") << QStringLiteral("/w/objects/x.bmp");
    QTest::newRow("bare dot") << QStringLiteral("x.") << QStringLiteral("x.bmp");
    QTest::newRow("last dot only") << QStringLiteral("a.b.bvt") << QStringLiteral("a.b.bmp");
    // A dot before the last separator, whether '/' or '\\', is not an extension dot. With no dot
    // in the last component, the extension is appended.
    QTest::newRow("dot in folder, slash") << QStringLiteral("a.b/c") << QStringLiteral("a.b/c.bmp");
    QTest::newRow("dot in folder, backslash") << QStringLiteral("a.b\\c") << QStringLiteral("a.b\\c.bmp");
    QTest::newRow("dot in folder, mixed") << QStringLiteral("w.1\\objects/c") << QStringLiteral("w.1\\objects/c.bmp");
    // An empty path gives just the extension.
    QTest::newRow("empty") << QString() << QStringLiteral(".bmp");
    QTest::newRow("cyrillic") << QStringLiteral("/w/дом.bvt") << QStringLiteral("/w/дом.bmp");
}

void TestText::changeFileExt()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(gfx::changeFileExt(path, QStringLiteral(".bmp")), expected);
}

void TestText::joinPath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    // joinPath turns the backslashes of the relative part into slashes, drops one leading
    // separator, and joins the two parts with a single slash.
    QTest::newRow("leading backslash") << QStringLiteral("/w") << QStringLiteral("\\objects") << QStringLiteral("/w/objects");
    // The base is used as given: its trailing space is kept.
    QTest::newRow("base used as typed") << QStringLiteral("/w ") << QStringLiteral("\\objects") << QStringLiteral("/w /objects");
    QTest::newRow("inner backslashes") << QStringLiteral("/w") << QStringLiteral("\\images\\qwer.bmp") << QStringLiteral("/w/images/qwer.bmp");
    QTest::newRow("trailing backslash kept") << QStringLiteral("/w") << QStringLiteral("\\images\\") << QStringLiteral("/w/images/");
    QTest::newRow("no leading separator") << QStringLiteral("/w") << QStringLiteral("images\\a.bmp") << QStringLiteral("/w/images/a.bmp");
    // A root base gives "/objects", not "//objects".
    QTest::newRow("root base") << QStringLiteral("/") << QStringLiteral("\\objects") << QStringLiteral("/objects");
    QTest::newRow("base with slash") << QStringLiteral("/w/") << QStringLiteral("objects") << QStringLiteral("/w/objects");
}

void TestText::joinPath()
{
    QFETCH(QString, base);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(gfx::joinPath(base, relative), expected);
}

// Builds main without an application object, since none of these helpers need one.
QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
