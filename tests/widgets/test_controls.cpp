/*
 * Tests the project's controls with Qt Test and checks what each one does when driven as a user
 * would. Most tests build a real window with shownWindow, put the control in it, and send
 * synthetic mouse and key events to the window handle. Control coordinates are therefore mapped
 * into window coordinates before each event is sent. Data-driven tests pair each slot with a _data
 * slot, whose rows QFETCH reads back. Tests that depend on focus changes wait for the window to
 * become active before typing or moving focus, so focus-in and focus-out events really arrive.
 */
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "widgets/form.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "graphics/pictures.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Opaque white as a QRgb, the colour a new picture box surface is expected to be filled with.
constexpr QRgb white = 0xffffffff;

// The mouse sequences pictureBoxMouseSignals can replay; each data row picks one.
enum class Gesture { LeftClick, RightClick, ReleaseOutside, DoubleClick, Drag };

// A shown top-level window for the control under test.
std::unique_ptr<QWidget> shownWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(400, 300);
    window->show();
    // Returns null when the window is never exposed, so callers stop at QVERIFY(window) instead of
    // sending events to a window that cannot receive them.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

QString buttonName(Qt::MouseButton button)
{
    // Only the left and right buttons are used in these tests, so any button other than left is
    // written as "right".
    return button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right");
}

} // namespace

// Registers Gesture with Qt's meta-type system, which QTest::addColumn<Gesture> and QFETCH need to
// store it in the data table and read it back.
Q_DECLARE_METATYPE(Gesture)

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void proportionalSize_data();
    void proportionalSize();
    void pictureBoxSurface();
    void pictureBoxShowsPicture();
    void pictureBoxLoadFailureKeepsPicture();
    void pictureBoxMouseSignals_data();
    void pictureBoxMouseSignals();
    void pictureBoxPopup_data();
    void pictureBoxPopup();
    void attachedPopup();
    void spinEditReadsText_data();
    void spinEditReadsText();
    void spinEditAcceptsAnyTyping();
    void spinEditSteps_data();
    void spinEditSteps();
    void speedButtonGroups();
    void speedButtonWithoutGroup();
    void speedButtonGlyph();
    void labeledEditLabel();
};

void TestControls::proportionalSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    // The width limits the fit here: 81 × 38 / 137 is about 22.47, and the result is truncated to
    // 22, not rounded to 23.
    QTest::newRow("wide, truncated") << QSize(137, 81) << QSize(38, 40) << QSize(38, 22);
    // The height limits the fit here: 40 / 80 halves the picture, giving 10 × 40.
    QTest::newRow("tall") << QSize(20, 80) << QSize(38, 40) << QSize(10, 40);
    // A square picture grows until its width reaches 38, the box's shorter side.
    QTest::newRow("scaled up") << QSize(10, 10) << QSize(38, 40) << QSize(38, 38);
    QTest::newRow("same shape") << QSize(19, 20) << QSize(38, 40) << QSize(38, 40);
    // 1 × 38 / 1000 truncates to 0, so a very thin picture gets zero height while keeping the full
    // width.
    QTest::newRow("very thin") << QSize(1000, 1) << QSize(38, 40) << QSize(38, 0);
    // An empty picture and an empty box both give 0 × 0.
    QTest::newRow("empty picture") << QSize(0, 0) << QSize(38, 40) << QSize(0, 0);
    QTest::newRow("empty box") << QSize(10, 10) << QSize(0, 40) << QSize(0, 0);
}

void TestControls::proportionalSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    QCOMPARE(ui::proportionalSize(picture, box), expected);
}

void TestControls::pictureBoxSurface()
{
    ui::PictureBox box;
    box.resize(57, 57);
    // A new box has no picture; asking for the surface creates one at the control's size, in RGB32
    // and white.
    QVERIFY(!box.hasPicture());
    QImage &surface = box.surface();
    QVERIFY(box.hasPicture());
    QCOMPARE(surface.size(), QSize(57, 57));
    QCOMPARE(surface.format(), QImage::Format_RGB32);
    QCOMPARE(surface.pixel(56, 56), white);

    // Drawing goes into the control's own picture.
    gfx::Canvas canvas(box.surface());
    // The canvas draws on the box's own picture: the border pixel at (0, 0) turns black, while (1,
    // 1) inside stays white.
    canvas.Rectangle(0, 0, 57, 57);
    QCOMPARE(box.picture().pixel(0, 0), 0xff000000u);
    QCOMPARE(box.picture().pixel(1, 1), white);

    // An existing picture is the surface, whatever the control's size.
    box.setPicture(testsupport::patternPicture(10, 5));
    // The 10 × 5 picture keeps its size even though the box is 57 × 57.
    QCOMPARE(box.surface().size(), QSize(10, 5));

    // A surface that follows the size starts blank at every resize.
    box.setSurfaceFollowsSize(true);
    // With follow mode on, resizing swaps the 10 × 5 pattern for a blank surface of 30 × 20.
    box.resize(30, 20);
    QCOMPARE(box.surface().size(), QSize(30, 20));
    QCOMPARE(box.surface().pixel(3, 3), white);

    // clearPicture returns the box to the no-picture state it started in.
    box.clearPicture();
    QVERIFY(!box.hasPicture());
}

void TestControls::pictureBoxShowsPicture()
{
    auto window = shownWindow();
    QVERIFY(window);
    // The 38 × 40 box at the window's top-left is smaller than the 137 × 81 strip, so without
    // scaling only part of the strip shows.
    auto *box = ui::place(new ui::PictureBox(window.get()), "thumbnail1", 0, 0, 38, 40);
    box->show();
    const QImage strip = testsupport::patternPicture(137, 81);
    box->setPicture(strip);

    QImage shown = box->grab().toImage();
    QCOMPARE(shown.pixel(37, 39), strip.pixel(37, 39)); // own size, cut at the edge

    // With proportional on, the strip is scaled to 38 × 22, as in the "wide, truncated" row,
    // instead of being cut.
    box->setProportional(true);
    shown = box->grab().toImage();
    // Scaled to 38 x 22 at the top-left; the rest shows no picture.
    QCOMPARE(shown.pixel(0, 0), strip.pixel(0, 0));
    // The last scaled pixel samples the source with integer division: (37 × 137 / 38, 21 × 81 /
    // 22) = (133, 77).
    QCOMPARE(shown.pixel(37, 21), strip.pixel(37 * 137 / 38, 21 * 81 / 22));
    // Pixels below the scaled rows, at row 22 and row 30, show no picture, so they must match the
    // window background, sampled at (100, 200) outside the box.
    QCOMPARE(shown.pixel(37, 22), window->grab().toImage().pixel(100, 200));
    QCOMPARE(shown.pixel(10, 30), window->grab().toImage().pixel(100, 200));
}

void TestControls::pictureBoxLoadFailureKeepsPicture()
{
    testsupport::TempWorkspace workspace;
    ui::PictureBox box;
    const QImage strip = testsupport::patternPicture(6, 4);
    gfx::saveBmp(strip, workspace.file(QStringLiteral("images/strip.bmp")));
    box.loadFromFile(workspace.file(QStringLiteral("images/strip.bmp")));
    QCOMPARE(box.picture(), strip);
    // Loading a missing file throws gfx::Error, and the next comparison proves the box still holds
    // the strip loaded before.
    QVERIFY_THROWS_EXCEPTION(gfx::Error, box.loadFromFile(workspace.file(QStringLiteral("images/none.bmp"))));
    QCOMPARE(box.picture(), strip);
}

void TestControls::pictureBoxMouseSignals_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QStringList>("expected");
    // Each expected string is one signal in emission order: press and release carry the button and
    // control coordinates, move carries the held-button flags as an int, and click carries
    // nothing.
    QTest::newRow("left click") << Gesture::LeftClick
                                << QStringList{QStringLiteral("press left 5,6"), QStringLiteral("click"),
                                               QStringLiteral("release left 5,6")};
    QTest::newRow("right click") << Gesture::RightClick
                                 << QStringList{QStringLiteral("press right 5,6"), QStringLiteral("release right 5,6")};
    // The release at x 70 lies past the box's 57-pixel width, so a move is reported with the left
    // button held (flag 1), and no click follows.
    QTest::newRow("released outside") << Gesture::ReleaseOutside
                                      << QStringList{QStringLiteral("press left 5,6"), QStringLiteral("move 1 70,6"),
                                                     QStringLiteral("release left 70,6")};
    // The second press of a double click is a press, but only the first release is a click.
    QTest::newRow("double click") << Gesture::DoubleClick
                                  << QStringList{QStringLiteral("press left 5,6"), QStringLiteral("click"),
                                                 QStringLiteral("release left 5,6"), QStringLiteral("press left 5,6"),
                                                 QStringLiteral("release left 5,6")};
    // A drag that ends inside the box still counts as a click, and clicked is emitted before the
    // release signal.
    QTest::newRow("drag") << Gesture::Drag
                          << QStringList{QStringLiteral("press left 5,6"), QStringLiteral("move 1 20,30"),
                                         QStringLiteral("click"), QStringLiteral("release left 20,30")};
}

// Signals carry coordinates relative to the control, which stands at (30, 40) in its window.
void TestControls::pictureBoxMouseSignals()
{
    QFETCH(Gesture, gesture);
    QFETCH(QStringList, expected);
    auto window = shownWindow();
    QVERIFY(window);
    auto *box = ui::place(new ui::PictureBox(window.get()), "ImPositionObjects", 30, 40, 57, 57);
    box->show();
    QStringList events;
    // The lambdas capture events by reference and record each signal as text, so the whole
    // sequence can be compared with expected in one step.
    connect(box, &ui::PictureBox::mousePressed, [&](Qt::MouseButton b, int x, int y) {
        events << QStringLiteral("press %1 %2,%3").arg(buttonName(b)).arg(x).arg(y);
    });
    connect(box, &ui::PictureBox::mouseMoved, [&](Qt::MouseButtons b, int x, int y) {
        events << QStringLiteral("move %1 %2,%3").arg(int(b)).arg(x).arg(y);
    });
    connect(box, &ui::PictureBox::mouseReleased, [&](Qt::MouseButton b, int x, int y) {
        events << QStringLiteral("release %1 %2,%3").arg(buttonName(b)).arg(x).arg(y);
    });
    connect(box, &ui::PictureBox::clicked, [&] { events << QStringLiteral("click"); });

    QWindow *handle = window->windowHandle();
    // Events go to the window handle in window coordinates, so box point (5, 6) becomes window
    // point (35, 46).
    const QPoint at = box->mapTo(window.get(), QPoint(5, 6));
    switch (gesture) {
    case Gesture::LeftClick:
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(handle, Qt::RightButton, {}, at);
        break;
    case Gesture::ReleaseOutside:
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // Moving 65 pixels right puts the release at box x 70, outside the control.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(65, 0));
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
        break;
    case Gesture::Drag:
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // Moving by (15, 24) reaches box point (20, 30), still inside the control.
        QTest::mouseMove(handle, at + QPoint(15, 24));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(15, 24));
        break;
    }
    QCOMPARE(events, expected);
}

void TestControls::pictureBoxPopup_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("automatic") << true;
    QTest::newRow("switched off") << false;
}

void TestControls::pictureBoxPopup()
{
    QFETCH(bool, automatic);
    auto window = shownWindow();
    QVERIFY(window);
    auto *box = ui::place(new ui::PictureBox(window.get()), "ImPositionObjects", 30, 40, 57, 57);
    box->show();
    auto *menu = new ui::PopupMenu(window.get());
    menu->addAction(QStringLiteral("редактировать перемещение"));
    // A new PopupMenu starts with automatic pop-up on; the row's value then either keeps it on or
    // turns it off.
    QVERIFY(menu->autoPopup());
    box->setPopupMenu(menu);
    menu->setAutoPopup(automatic);

    QSignalSpy released(box, &ui::PictureBox::mouseReleased);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, box->mapTo(window.get(), QPoint(10, 10)));
    // The menu opens only with automatic pop-up on, but the box emits mouseReleased in both cases.
    QCOMPARE(menu->isVisible(), automatic);
    QCOMPARE(released.count(), 1);
    // Hides the menu so it does not stay open into the next row or test.
    menu->hide();
}

void TestControls::attachedPopup()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *button = ui::place(new QPushButton(window.get()), "rowNumberButton1", 0, 33, 33, 33);
    button->show();
    auto *menu = new ui::PopupMenu(window.get());
    menu->addAction(QStringLiteral("x"));
    ui::attachPopup(button, menu);

    menu->setAutoPopup(false);
    // Emitting the context-menu signal by hand skips the mouse; with automatic pop-up off, the
    // menu stays hidden.
    emit button->customContextMenuRequested(QPoint(3, 3));
    QVERIFY(!menu->isVisible());

    menu->setAutoPopup(true);
    // Window point (5, 40) falls inside the button, which spans y 33 to 65, at button point (5,
    // 7); the menu must open at that point in global coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(5, 40));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(5, 7)));
    menu->hide();
}

void TestControls::spinEditReadsText_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("valueBefore");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("valueAfter");
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    // Each row gives the bounds, the text set, the value read at once, and then the text and value
    // after focus leaves; rows with bounds 0, 0 are the unbounded cases and expect no clamping.
    QTest::newRow("number in bounds") << 1 << 20 << QStringLiteral("7") << 7 << QStringLiteral("7") << 7;
    // 25 reads as 25 until focus leaves; then the text and the value are both clamped to 20.
    QTest::newRow("above the bounds") << 1 << 20 << QStringLiteral("25") << 25 << QStringLiteral("20") << 20;
    QTest::newRow("below the bounds") << 1 << 20 << QStringLiteral("-3") << -3 << QStringLiteral("1") << 1;
    // With bounds, text that is not a number reads as the low bound 1, and the text stays as
    // typed.
    QTest::newRow("bounded, not a number") << 1 << 20 << QStringLiteral("abc") << 1 << QStringLiteral("abc") << 1;
    QTest::newRow("bounded, empty") << 1 << 20 << QString() << 1 << QString() << 1;
    // Without bounds, text that is not a number reads as 0.
    QTest::newRow("unbounded, not a number") << 0 << 0 << QStringLiteral("abc") << 0 << QStringLiteral("abc") << 0;
    // A fraction is not a whole number, so it also reads as 0.
    QTest::newRow("unbounded, fraction") << 0 << 0 << QStringLiteral("2.5") << 0 << QStringLiteral("2.5") << 0;
    QTest::newRow("unbounded, large") << 0 << 0 << QStringLiteral("1500") << 1500 << QStringLiteral("1500") << 1500;
    QTest::newRow("unbounded, negative") << 0 << 0 << QStringLiteral("-40") << -40 << QStringLiteral("-40") << -40;
    QTest::newRow("largest 32-bit") << 0 << 0 << QStringLiteral("2147483647") << maxInt << QStringLiteral("2147483647") << maxInt;
    QTest::newRow("smallest 32-bit") << 0 << 0 << QStringLiteral("-2147483648") << minInt << QStringLiteral("-2147483648") << minInt;
    // One past the int maximum does not parse: unbounded it reads as 0, with bounds it reads as 1,
    // and the text is kept in both cases.
    QTest::newRow("beyond 32 bits") << 0 << 0 << QStringLiteral("2147483648") << 0 << QStringLiteral("2147483648") << 0;
    QTest::newRow("bounded, beyond 32 bits") << 1 << 20 << QStringLiteral("99999999999") << 1 << QStringLiteral("99999999999") << 1;
}

// The value is read from the text; a bounded edit corrects it only when the focus leaves.
void TestControls::spinEditReadsText()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, typed);
    QFETCH(int, valueBefore);
    QFETCH(QString, textAfter);
    QFETCH(int, valueAfter);
    auto window = shownWindow();
    QVERIFY(window);
    auto *spin = ui::place(new ui::SpinEdit(window.get()), "SpinEdit1", 0, 360, 57, 22);
    auto *other = ui::place(new QLineEdit(window.get()), "other", 100, 0, 50, 20);
    spin->show();
    other->show();
    spin->setBounds(low, high);
    spin->setFocus();
    // Waits until the window is active, so that moving focus to the other edit delivers the
    // focus-out at which a bounded edit corrects its text.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // setText stands in for typing; the value is read before any focus change.
    spin->setText(typed);
    QCOMPARE(spin->value(), valueBefore);
    other->setFocus();
    QCOMPARE(spin->text(), textAfter);
    QCOMPARE(spin->value(), valueAfter);
}

void TestControls::spinEditAcceptsAnyTyping()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *spin = new ui::SpinEdit(window.get());
    spin->show();
    spin->setBounds(1, 20);
    spin->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    spin->setText(QString());
    // keyClicks types one character at a time, and the edit keeps letters that are no part of a
    // number.
    QTest::keyClicks(spin, QStringLiteral("x1y"));
    QCOMPARE(spin->text(), QStringLiteral("x1y"));
    QCOMPARE(spin->value(), 1);
}

void TestControls::spinEditSteps_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("expected");
    // Each Up or Down key moves the value one step from the number read from the text.
    QTest::newRow("up") << 1 << 20 << QStringLiteral("5") << QList<int>{Qt::Key_Up, Qt::Key_Up} << QStringLiteral("7");
    QTest::newRow("down") << 1 << 20 << QStringLiteral("5") << QList<int>{Qt::Key_Down} << QStringLiteral("4");
    // 19 plus three steps stops at the upper bound, 20.
    QTest::newRow("stops at the top") << 1 << 20 << QStringLiteral("19") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}
                                      << QStringLiteral("20");
    QTest::newRow("stops at the bottom") << 1 << 20 << QStringLiteral("1") << QList<int>{Qt::Key_Down} << QStringLiteral("1");
    // "abc" reads as the low bound 1, so one Up step gives 2.
    QTest::newRow("from text that is not a number") << 1 << 20 << QStringLiteral("abc") << QList<int>{Qt::Key_Up}
                                                    << QStringLiteral("2");
    QTest::newRow("unbounded below zero") << 0 << 0 << QStringLiteral("0") << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                          << QStringLiteral("-2");
    // At the int maximum, Up leaves the text at 2147483647 instead of wrapping to a negative
    // number.
    QTest::newRow("unbounded at the 32-bit top") << 0 << 0 << QStringLiteral("2147483647") << QList<int>{Qt::Key_Up}
                                                 << QStringLiteral("2147483647");
}

void TestControls::spinEditSteps()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    auto window = shownWindow();
    QVERIFY(window);
    auto *spin = new ui::SpinEdit(window.get());
    spin->show();
    spin->setBounds(low, high);
    spin->setText(start);
    spin->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int key : keys)
        QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(spin->text(), expected);
}

void TestControls::speedButtonGroups()
{
    auto window = shownWindow();
    QVERIFY(window);
    // in and out share group 5 and the window as parent; otherGroup is moved to group 6 below;
    // otherParent has group 5 but sits inside panel.
    auto *in = ui::place(new ui::SpeedButton(window.get()), "SpeedButton19", 8, 16, 25, 17);
    auto *out = ui::place(new ui::SpeedButton(window.get()), "SpeedButton20", 32, 16, 25, 17);
    auto *otherGroup = ui::place(new ui::SpeedButton(window.get()), "other", 64, 16, 25, 17);
    auto *panel = ui::place(new QWidget(window.get()), "panel", 0, 100, 200, 50);
    auto *otherParent = ui::place(new ui::SpeedButton(panel), "elsewhere", 0, 0, 25, 17);
    for (ui::SpeedButton *button : {in, out, otherGroup, otherParent})
        button->setGroupIndex(5);
    otherGroup->setGroupIndex(6);
    panel->show();
    for (ui::SpeedButton *button : {in, out, otherGroup, otherParent})
        button->show();

    const auto downs = [&] {
        return QList<bool>{in->isChecked(), out->isChecked(), otherGroup->isChecked(), otherParent->isChecked()};
    };
    QCOMPARE(downs(), (QList<bool>{false, false, false, false}));

    QTest::mouseClick(otherGroup, Qt::LeftButton);
    QTest::mouseClick(otherParent, Qt::LeftButton);
    // Clicking in leaves otherGroup and otherParent down, so grouping ties together only buttons
    // with the same index and the same parent.
    QTest::mouseClick(in, Qt::LeftButton);
    QCOMPARE(downs(), (QList<bool>{true, false, true, true}));

    // Putting out down releases in, the other button in its group under the same parent.
    QTest::mouseClick(out, Qt::LeftButton);
    QCOMPARE(downs(), (QList<bool>{false, true, true, true}));

    // Pressing the down button again keeps it down.
    QTest::mouseClick(out, Qt::LeftButton);
    QCOMPARE(downs(), (QList<bool>{false, true, true, true}));

    // Putting one down in code releases the others too.
    in->setChecked(true);
    QCOMPARE(downs(), (QList<bool>{true, false, true, true}));

    // A disabled button cannot be pressed.
    out->setEnabled(false);
    QSignalSpy clicked(out, &QAbstractButton::clicked);
    QTest::mouseClick(out, Qt::LeftButton);
    // A disabled button emits no clicked signal, and its down state does not change.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(downs(), (QList<bool>{true, false, true, true}));
}

void TestControls::speedButtonWithoutGroup()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *button = new ui::SpeedButton(window.get());
    button->setText(QStringLiteral("создать объект"));
    button->show();
    // With no group index the button is not checkable and takes no focus, so a click emits clicked
    // once and leaves the button up and unfocused.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->isCheckable());
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button->isChecked());
    QVERIFY(!button->hasFocus());
}

void TestControls::speedButtonGlyph()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/event1.bmp"));
    gfx::saveBmp(testsupport::patternPicture(24, 20), path);
    ui::SpeedButton button;
    button.loadGlyph(path);
    QVERIFY(!button.icon().isNull());
    // The icon size follows the loaded bitmap, 24 × 20.
    QCOMPARE(button.iconSize(), QSize(24, 20));
    // The pixmap's format may differ from the source, so it is converted to RGB32 before being
    // compared with the pattern.
    QCOMPARE(button.icon().pixmap(24, 20).toImage().convertToFormat(QImage::Format_RGB32),
             testsupport::patternPicture(24, 20));

    try {
        // A missing glyph file must throw; QFAIL is reached only if it does not, and the error
        // message must name the file.
        button.loadGlyph(workspace.file(QStringLiteral("images/event9.bmp")));
        QFAIL("no exception");
    } catch (const gfx::Error &error) {
        QVERIFY(error.message().contains(QStringLiteral("event9.bmp")));
    }
}

void TestControls::labeledEditLabel()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *edit = ui::place(new ui::LabeledEdit(QStringLiteral("название объекта"), window.get()), "leNameObject",
                           136, 32, 121, 21);
    // The label is a separate QLabel named after the edit plus "SubLabel" and parented to the
    // window rather than the edit, which is why findChild on the window finds it.
    QLabel *label = edit->editLabel();
    QCOMPARE(label->objectName(), QStringLiteral("leNameObjectSubLabel"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("leNameObjectSubLabel")), label);
    QCOMPARE(label->parentWidget(), window.get());
    QCOMPARE(label->text(), QStringLiteral("название объекта"));
    edit->show();
    QVERIFY(label->isVisible());
    QCOMPARE(label->x(), 136);
    // The label lines up with the edit's left edge, and its bottom sits 3 pixels above the edit's
    // top.
    QCOMPARE(label->y() + label->height(), 32 - 3);

    // Moving the edit carries the label along and keeps the same alignment.
    edit->move(20, 100);
    QCOMPARE(label->x(), 20);
    QCOMPARE(label->y() + label->height(), 100 - 3);

    // Hiding and showing the edit does the same to its label.
    edit->hide();
    QVERIFY(!label->isVisible());
    edit->show();
    QVERIFY(label->isVisible());
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
