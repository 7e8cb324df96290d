/*
 * Checks the error types from graphics/error.h and the guard helpers from widgets/guarded.h.
 * gfx::Error keeps a QString message and returns it as UTF-8 bytes from what(). ui::guard runs a
 * callable, catches whatever it throws and reports one message: to a testsupport::ErrorRecorder in
 * most tests, or as a critical message box when none is set up. connectGuarded and connectGuarded0
 * wrap slot calls in the same way, and the Emitter and Handlers helpers raise signals and fail on
 * demand.
 */
#include "graphics/error.h"
#include "widgets/guarded.h"

#include "support/testsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <new>

namespace {

class Emitter : public QObject {
    Q_OBJECT
signals:
    void cell(int col, int row);
    void pressed();
};

// Handlers that record their calls and fail on request, as window handlers do.
class Handlers : public QObject {
    Q_OBJECT
public:
    // Every successful onCell call in order; a failing call adds nothing because it throws first.
    QList<QPoint> cells;
    // Counts every call, failing ones too, since the count goes up before the throw.
    int pings = 0;
    // Set between emissions to make the following handler calls throw.
    bool fail = false;

    void onCell(int col, int row)
    {
        if (fail)
            throw gfx::Error(QStringLiteral("cell %1 %2 failed").arg(col).arg(row));
        cells.append(QPoint(col, row));
    }
    void onPing()
    {
        ++pings;
        if (fail)
            throw std::runtime_error("ping failed");
    }
};

// One case per kind of throw; Integer throws an int, which is not of an exception class.
enum class Thrown { Nothing, Error, DivisionByZero, RuntimeError, BadAlloc, Integer };

} // namespace

// Needed so QTest data columns can hold Thrown values.
Q_DECLARE_METATYPE(Thrown)

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void errorCarriesUtf8();
    void divisionByZeroMessage();
    void fileErrorNamesFileAndReason();
    void guardReportsAndStops_data();
    void guardReportsAndStops();
    void reportWithoutSinkShowsCriticalBox();
    void connectGuardedWithArguments();
    void connectGuardedWithoutArguments();
};

void TestErrors::errorCarriesUtf8()
{
    const QString text = QStringLiteral("Нет файла «qwer.bmp»");
    const gfx::Error error(text);
    QCOMPARE(error.message(), text);
    // what() carries the UTF-8 bytes of the message, so Cyrillic text survives the round trip.
    QCOMPARE(QByteArray(error.what()), text.toUtf8());
}

void TestErrors::divisionByZeroMessage()
{
    const gfx::DivisionByZero error;
    // The fixed text must be visible through a plain gfx::Error reference.
    const gfx::Error &base = error;
    QCOMPARE(base.message(), QStringLiteral("Floating point division by zero"));
}

void TestErrors::fileErrorNamesFileAndReason()
{
    try {
        gfx::throwFileError(gfx::FileAction::Open, QStringLiteral("/x/qwer.bmp"),
                           QStringLiteral("No such file or directory"));
        // Reached only if throwFileError returns instead of throwing.
        QFAIL("no exception");
    } catch (const gfx::Error &error) {
        // The message is the action, the quoted path, a colon and the reason.
        QCOMPARE(error.message(), QStringLiteral("Cannot open file \"/x/qwer.bmp\": No such file or directory"));
    }
}

void TestErrors::guardReportsAndStops_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("nothing") << Thrown::Nothing << QStringList();
    QTest::newRow("gfx::Error") << Thrown::Error << QStringList{QStringLiteral("Не удалось")};
    QTest::newRow("division") << Thrown::DivisionByZero
                              << QStringList{QStringLiteral("Floating point division by zero")};
    QTest::newRow("std::runtime_error") << Thrown::RuntimeError << QStringList{QStringLiteral("plain failure")};
    QTest::newRow("std::bad_alloc") << Thrown::BadAlloc << QStringList{QStringLiteral("Not enough memory")};
    // Anything that is not a known exception type is reported with a generic text.
    QTest::newRow("not an exception class") << Thrown::Integer << QStringList{QStringLiteral("Unknown error")};
}

void TestErrors::guardReportsAndStops()
{
    QFETCH(Thrown, thrown);
    QFETCH(QStringList, messages);
    testsupport::ErrorRecorder recorder;
    bool before = false, after = false;
    // before proves the callable ran; after proves that a throw stops it at that point.
    const bool ok = ui::guard([&] {
        before = true;
        switch (thrown) {
        case Thrown::Nothing: break;
        case Thrown::Error: throw gfx::Error(QStringLiteral("Не удалось"));
        case Thrown::DivisionByZero: throw gfx::DivisionByZero();
        case Thrown::RuntimeError: throw std::runtime_error("plain failure");
        case Thrown::BadAlloc: throw std::bad_alloc();
        case Thrown::Integer: throw 42;
        }
        after = true;
    });
    // guard returns true only when nothing was thrown.
    QCOMPARE(ok, thrown == Thrown::Nothing);
    QVERIFY(before);
    QCOMPARE(after, thrown == Thrown::Nothing);
    // Each failure records exactly one message, and success records none.
    QCOMPARE(recorder.messages, messages);
}

void TestErrors::reportWithoutSinkShowsCriticalBox()
{
    QWidget window;
    window.show();
    // The box is expected to take the active window as its parent, so the window must be active
    // first.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
    // Reads the box's fields while it is open, then closes it so that guard can return.
    testsupport::whenModal([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            parent = box->parentWidget();
        }
        dialog->close();
    });
    ui::guard([] { throw gfx::Error(QStringLiteral("Cannot open file \"a.bmp\": gone")); });
    QCOMPARE(text, QStringLiteral("Cannot open file \"a.bmp\": gone"));
    QCOMPARE(title, QStringLiteral("Brevanto"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(parent, &window);
}

void TestErrors::connectGuardedWithArguments()
{
    testsupport::ErrorRecorder recorder;
    Emitter emitter;
    Handlers handlers;
    // The middle emission throws; it is reported and the connection keeps delivering, so (7, 8)
    // still arrives.
    ui::connectGuarded(&emitter, &Emitter::cell, &handlers, &Handlers::onCell);

    emit emitter.cell(3, 4);
    handlers.fail = true;
    emit emitter.cell(5, 6);
    handlers.fail = false;
    emit emitter.cell(7, 8);

    QCOMPARE(handlers.cells, (QList<QPoint>{QPoint(3, 4), QPoint(7, 8)}));
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("cell 5 6 failed")});
}

void TestErrors::connectGuardedWithoutArguments()
{
    testsupport::ErrorRecorder recorder;
    Emitter emitter;
    Handlers handlers;
    // connectGuarded0 drops the signal's two ints and calls the slot that takes no arguments.
    ui::connectGuarded0(&emitter, &Emitter::cell, &handlers, &Handlers::onPing);
    ui::connectGuarded(&emitter, &Emitter::pressed, &handlers, &Handlers::onPing);

    emit emitter.cell(1, 2);
    handlers.fail = true;
    emit emitter.pressed();

    // Both calls count, including the one that threw.
    QCOMPARE(handlers.pings, 2);
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("ping failed")});
}

QTEST_MAIN(TestErrors)
#include "test_errorbox.moc"
