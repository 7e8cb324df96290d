// The creator window and its frame-number prompt driven headless, as a designer drives them.
#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "active/model/directionpicker.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "support/testsupport.h"
#include "widgets/form.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {

// Picker pixels are black on the drawn arm for the chosen direction.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// What a slot shows after a redraw finds no frame to draw: white, outlined by Canvas::Rectangle
// over the whole 57 × 57.
QImage emptySlot()
{
    QImage slot = gfx::whitePicture(57, 57);
    gfx::Canvas(slot).Rectangle(0, 0, 57, 57);
    return slot;
}

// Frame `frame` of a strip of frames `frameWidth` wide, stretched over a 57 x 57 slot.
QImage slotShowing(const QImage &strip, int frameWidth, int frame)
{
    // Unlike emptySlot, no outline: the frame's columns are stretched over the whole slot. Frame 3
    // at width 10 takes strip columns 20 to 29.
    QImage slot = gfx::whitePicture(57, 57);
    gfx::Canvas(slot).StretchDraw(slot.rect(), strip, QRect((frame - 1) * frameWidth, 0, frameWidth, strip.height()));
    return slot;
}

// The object file uses CRLF line ends; the empty piece after the final CRLF is dropped, so a
// 99-line file gives 99 items.
QStringList fileLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(testsupport::readFile(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Builds the expected file lists from ASCII literals.
QStringList fileNames(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Regular files only, hidden ones included, sorted by name, so a stray temporary file shows up,
// while a folder made to block a write does not.
QStringList objectFiles(const QString &objects)
{
    return QDir(objects).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ActiveWindowTest : public QObject {
    Q_OBJECT

private:
    // A fresh temporary workspace per test function.
    std::unique_ptr<TempWorkspace> m_work;
    // The text the working-directory accessor returns; tests append to it to check how blanks in
    // the directory are treated.
    QString m_directoryText;
    // The window under test; openCreator replaces it, destroying any earlier window unless a test
    // has moved it out.
    std::unique_ptr<ActiveObjectCreator> m_creator;
    // A 160 × 20 patterned strip, which the default count of 16 cuts into frames 10 wide.
    QImage m_strip;

    ActiveObjectCreator *openCreator()
    {
        m_creator = std::make_unique<ActiveObjectCreator>();
        m_creator->show();
        // qFatal is used because QVERIFY returns without a value and so cannot be used in a
        // function returning a pointer.
        if (!QTest::qWaitForWindowExposed(m_creator.get()))
            qFatal("creator not shown");
        return m_creator.get();
    }

    // Always written in BMP format, whatever extension `name` carries.
    QString writeStrip(const QImage &strip, const QString &name = QStringLiteral("strip.bmp"))
    {
        const QString path = m_work->images() + QLatin1Char('/') + name;
        gfx::saveBmp(strip, path);
        return path;
    }

    // cancelReloadsTheLastFile passes an empty path for a cancel.
    void loadStrip(const QString &path)
    {
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "sbLoadImage"), Qt::LeftButton);
    }

    ui::PictureBox *slotPicture(int n) { return control<ui::PictureBox>(m_creator.get(), QStringLiteral("slotPicture%1").arg(n)); }

    QComboBox *kinds() { return control<QComboBox>(m_creator.get(), "cbAnimation"); }

    // The picker chooses a direction from the point relative to its centre (68, 68) in the 137 ×
    // 137 picture.
    void release(int x, int y)
    {
        QTest::mouseClick(control<ui::PictureBox>(m_creator.get(), "imCourse"), Qt::LeftButton, {}, QPoint(x, y));
    }

    // Clicks slot `slot` (its picture when there is one, else its panel) and answers the prompt
    // with `text`, closing it with "Да" or with the close box.
    void enterFrame(int slot, const QString &text, bool closeBox = false, QString *shownAtOpening = nullptr)
    {
        // The handler is registered before the click, because the click opens the modal prompt;
        // the handler captures by value since it runs during that click.
        testsupport::whenModal([=](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("fmNumberCadre"));
            auto *edit = control<ui::SpinEdit>(dialog, "seNumberCadre");
            // Records the text the prompt showed before anything was typed.
            if (shownAtOpening)
                *shownAtOpening = edit->text();
            edit->setText(text);
            // The close box and "Да" both keep the typed number, as promptAnswers checks.
            if (closeBox)
                dialog->close();
            else
                QTest::mouseClick(control<ui::SpeedButton>(dialog, "SpeedButton1"), Qt::LeftButton);
        });
        // Slot pictures exist only once a strip has loaded; before that the click goes to the
        // slot's panel.
        QWidget *target = m_creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture%1").arg(slot));
        if (!target)
            target = control<QWidget>(m_creator.get(), QStringLiteral("Panel%1").arg(slot));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
    }

    void create() { QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "SpeedButton1"), Qt::LeftButton); }

    QString objectPath(const QString &file) const { return m_work->objects() + QLatin1Char('/') + file; }

private slots:
    void init()
    {
        // Resets the state shared by all windows, so no test sees another's table or strip.
        active::resetState();
        m_work = std::make_unique<TempWorkspace>();
        m_directoryText = m_work->path();
        // The lambda captures this and reads m_directoryText at each call, so later appends take
        // effect.
        ws::setWorkingDirectoryAccessor([this] { return m_directoryText; });
        m_strip = testsupport::patternPicture(160, 20);
    }

    void cleanup()
    {
        m_creator.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The control's name doubles as the row title.
        auto row = [](const char *name, const char *parent, QRect geometry, const char *caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                                << QString::fromUtf8(caption);
        };
        row("GroupBox1", "fmCreateActive", QRect(8, 16, 161, 145), "Анимация");
        row("cbAnimation", "GroupBox1", QRect(8, 16, 145, 21), "Спокойствие");
        row("GroupBox2", "GroupBox1", QRect(8, 56, 145, 33), "Количество направлений");
        row("RadioButton1", "GroupBox2", QRect(8, 16, 25, 9), "4");
        row("GroupBox4", "GroupBox1", QRect(8, 96, 145, 41), "Скорость анимации");
        row("SpinEdit1", "GroupBox4", QRect(8, 16, 57, 22), "0");
        row("GroupBox3", "fmCreateActive", QRect(176, 16, 137, 145), "Направление");
        row("imCourse", "GroupBox3", QRect(0, 8, 137, 137), "");
        row("GroupBox5", "fmCreateActive", QRect(24, 288, 417, 89), "Анимационная последовательность");
        // Six 57-wide panels 64 apart, at x 8, 72, 136, 200, 264 and 328.
        for (int i = 1; i <= 6; ++i) {
            const QByteArray name = "Panel" + QByteArray::number(i);
            row(name.constData(), "GroupBox5", QRect(8 + 64 * (i - 1), 16, 57, 57), "");
        }
        row("GroupBox6", "fmCreateActive", QRect(8, 168, 497, 113), "Исходные данные");
        row("sbLoadImage", "GroupBox6", QRect(8, 16, 129, 25), "загрузить изображение");
        row("imSourse", "GroupBox6", QRect(8, 56, 473, 41), "");
        // A width of −1 marks a label whose size follows its caption; only its position is
        // checked.
        row("Label1", "GroupBox6", QRect(160, 16, -1, -1), "Количество кадров");
        row("seQuanCadre", "GroupBox6", QRect(304, 16, 49, 22), "16");
        row("leNameOdject", "fmCreateActive", QRect(32, 392, 121, 21), "ohrana");
        row("Label2", "fmCreateActive", QRect(200, 392, -1, -1), "Главный кадр");
        row("seGlavCadre", "fmCreateActive", QRect(280, 392, 41, 22), "5");
        row("SpeedButton1", "fmCreateActive", QRect(368, 416, 121, 33), "Создание объекта");
        row("GroupBox7", "fmCreateActive", QRect(320, 16, 153, 145), "Просмотр");
        row("imPreview", "GroupBox7", QRect(8, 16, 137, 121), "");
    }

    // Every control by its name, in its parent, at its place, with its text. Labels size
    // themselves to their caption, so only their position is fixed.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        ActiveObjectCreator *creator = openCreator();
        QCOMPARE(creator->objectName(), QStringLiteral("fmCreateActive"));
        QCOMPARE(creator->windowTitle(), QStringLiteral("Создание активного объекта"));
        // The window's size is taken from a 540 × 482 client area through ui::clientSizeFor.
        QCOMPARE(creator->size(), ui::clientSizeFor(540, 482));
        QCOMPARE(creator->pos(), QPoint(288, 223));

        auto *widget = control<QWidget>(creator, name);
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // Labels are checked by position only.
        if (geometry.width() < 0)
            QCOMPARE(widget->pos(), geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), geometry);
        // Each type is tried in turn; a widget of none of these types, such as a picture box,
        // leaves the text empty, which its row expects.
        QString shown;
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            shown = box->title();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            shown = combo->currentText();
        else if (auto *spin = qobject_cast<ui::SpinEdit *>(widget))
            shown = spin->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown = edit->text();
        QCOMPARE(shown, text);
    }

    void controlsAtStart()
    {
        ActiveObjectCreator *creator = openCreator();
        QComboBox *list = kinds();
        QVERIFY(!list->isEditable());
        // Four kinds whose indexes 0 to 3 match kinds 1 to 4: index 2 is "Атака", kind 3.
        QCOMPARE(list->count(), 4);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("Спокойствие"), QStringLiteral("Перемещение"),
                                     QStringLiteral("Атака"), QStringLiteral("Уничтожение")}));
        QVERIFY(control<QRadioButton>(creator, "RadioButton1")->isChecked());
        auto *name = control<ui::LabeledEdit>(creator, "leNameOdject");
        QCOMPARE(name->editLabel()->text(), QStringLiteral("название объекта"));
        // The edit's caption sits above it.
        QVERIFY(name->editLabel()->geometry().bottom() < name->geometry().top());
        QCOMPARE(control<QFrame>(creator, "Panel1")->frameShape(), QFrame::NoFrame);
        // No slot pictures until a strip is loaded.
        QVERIFY(!creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture1")));
    }

    void promptLayout()
    {
        openCreator();
        QRect promptGeometry, panel, edit, button;
        QString title, shown, caption;
        // The handler only records, then presses "Да" so the click below returns.
        testsupport::whenModal([&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("fmNumberCadre"));
            title = dialog->windowTitle();
            promptGeometry = QRect(dialog->pos(), dialog->size());
            panel = control<QWidget>(dialog, "Panel1")->geometry();
            auto *spin = control<ui::SpinEdit>(dialog, "seNumberCadre");
            QCOMPARE(spin->parentWidget()->objectName(), QStringLiteral("Panel1"));
            edit = spin->geometry();
            shown = spin->text();
            auto *yes = control<ui::SpeedButton>(dialog, "SpeedButton1");
            button = yes->geometry();
            caption = yes->text();
            yes->click();
        });
        // No strip is loaded, so the slot is clicked through its panel.
        QTest::mouseClick(control<QWidget>(m_creator.get(), "Panel3"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Введите номер кадра"));
        QCOMPARE(promptGeometry, QRect(QPoint(526, 388), ui::clientSizeFor(287, 86)));
        QCOMPARE(panel, QRect(8, 8, 97, 41));
        QCOMPARE(edit, QRect(16, 8, 57, 22));
        // The prompt opens showing 0.
        QCOMPARE(shown, QStringLiteral("0"));
        QCOMPARE(button, QRect(120, 16, 89, 33));
        QCOMPARE(caption, QStringLiteral("Да"));
    }

    // A new window resets direction, table and kinds and draws the picker, but leaves the strip
    // alone and redraws no slot, not even the shared ones of an earlier window.
    void newWindowResetsState()
    {
        openCreator();
        loadStrip(writeStrip(m_strip));
        // A pattern on a slot of the first window shows whether the new window redraws it.
        QImage &earlierSlot = slotPicture(1)->surface();
        earlierSlot = testsupport::patternPicture(57, 57);
        // Null if the first window's slot picture is destroyed.
        QPointer<ui::PictureBox> earlier = slotPicture(1);
        // Moved out of m_creator, so openCreator below does not destroy the first window.
        auto first = std::move(m_creator);
        active::State &s = active::state();
        s.direction = active::Direction::Down;
        // The state is changed only after the first window is set up.
        active::entry(s, 1, active::Direction::Right, 1) = QStringLiteral("2");

        ActiveObjectCreator *creator = openCreator();
        QVERIFY(s.direction == active::Direction::Right);
        // 96 entries: 6 slots × 4 directions × 4 kinds, all back to "0".
        QCOMPARE(active::sequenceEntries(s), QStringList(96, QStringLiteral("0")));
        // The strip loaded through the first window is kept.
        QCOMPARE(s.strip, m_strip);
        QCOMPARE(kinds()->currentIndex(), 0);
        const QImage picker = control<ui::PictureBox>(creator, "imCourse")->picture();
        // (116, 68) lies on the right arm, drawn black; (68, 100) lies below the centre and is
        // white.
        QCOMPARE(picker.pixel(116, 68), black);
        QCOMPARE(picker.pixel(68, 100), white);
        QVERIFY(earlier);
        QCOMPARE(earlier->picture(), testsupport::patternPicture(57, 57));
        QCOMPARE(ActiveObjectCreator::newest(), creator);
    }

    void pickerRelease_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("chosen");
        // The rows fit this choice: the larger of the horizontal and vertical distances from (68,
        // 68) decides, so (100, 90), 32 across and 22 down, picks right.
        QTest::newRow("(100, 90) right") << int(active::Direction::Up) << QPoint(100, 90) << int(active::Direction::Right);
        QTest::newRow("(69, 68) right") << int(active::Direction::Up) << QPoint(69, 68) << int(active::Direction::Right);
        QTest::newRow("(67, 68) left") << int(active::Direction::Right) << QPoint(67, 68) << int(active::Direction::Left);
        QTest::newRow("(68, 67) up") << int(active::Direction::Right) << QPoint(68, 67) << int(active::Direction::Up);
        QTest::newRow("(68, 69) down") << int(active::Direction::Right) << QPoint(68, 69) << int(active::Direction::Down);
        // 22 across and 22 down is a tie: the direction stays.
        QTest::newRow("(90, 90) unchanged") << int(active::Direction::Up) << QPoint(90, 90) << int(active::Direction::Up);
        // The centre itself chooses nothing.
        QTest::newRow("(68, 68) unchanged") << int(active::Direction::Left) << QPoint(68, 68) << int(active::Direction::Left);
    }

    // Every release redraws the picker for the (possibly unchanged) direction and the slots.
    void pickerRelease()
    {
        QFETCH(int, start);
        QFETCH(QPoint, at);
        QFETCH(int, chosen);
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        active::state().direction = active::Direction(start);
        auto *picker = control<ui::PictureBox>(creator, "imCourse");
        // Patterns on the picker and slots show whether the release redraws them.
        picker->surface() = testsupport::patternPicture(137, 137);
        for (int n = 1; n <= 6; ++n)
            slotPicture(n)->surface() = testsupport::patternPicture(57, 57);

        release(at.x(), at.y());
        QCOMPARE(int(active::state().direction), chosen);
        QImage expected = gfx::whitePicture(137, 137);
        // Drawn on white the way the window draws it.
        active::drawPicker(expected, active::Direction(chosen));
        QCOMPARE(picker->picture(), expected);
        // The table holds only zeros, so every slot redraws empty.
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(slotPicture(n)->picture(), emptySlot());
    }

    // The worked example: direction up, "Атака", 3 for slot 2.
    void slotsFollowDirectionAndKind()
    {
        ErrorRecorder errors;
        openCreator();
        loadStrip(writeStrip(m_strip));
        release(68, 30); // up
        // Key presses change the kind as a user would: index 0 → 2, "Атака".
        QTest::keyClick(kinds(), Qt::Key_Down);
        QTest::keyClick(kinds(), Qt::Key_Down);
        QCOMPARE(kinds()->currentText(), QStringLiteral("Атака"));
        enterFrame(2, QStringLiteral("3"));

        active::State &s = active::state();
        QCOMPARE(active::entry(s, 2, active::Direction::Up, 3), QStringLiteral("3"));
        QStringList expectedEntries(96, QStringLiteral("0"));
        // Index 22 fits the order slot, then direction, then kind: (2 − 1) × 16 + 1 × 4 + (3 − 1).
        expectedEntries[22] = QStringLiteral("3");
        QCOMPARE(active::sequenceEntries(s), expectedEntries);
        // Slot 2 shows frame 3 stretched; slot 1 holds "0" and draws empty.
        QCOMPARE(slotPicture(2)->picture(), slotShowing(m_strip, 10, 3));
        QCOMPARE(slotPicture(1)->picture(), emptySlot());

        // Back to rest: slot 2's entry for rest is "0".
        QTest::keyClick(kinds(), Qt::Key_Home);
        QCOMPARE(kinds()->currentText(), QStringLiteral("Спокойствие"));
        QCOMPARE(slotPicture(2)->picture(), emptySlot());
        kinds()->setCurrentIndex(2); // a change made by the program raises the change event alone
        QCOMPARE(slotPicture(2)->picture(), slotShowing(m_strip, 10, 3));
        // Right-attack holds nothing, so slot 2 empties again.
        release(130, 68); // right
        QCOMPARE(slotPicture(2)->picture(), emptySlot());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // Choosing the shown kind again from the list raises only the select event; it redraws too.
    void reselectingTheKindWithTheMouseRedraws()
    {
        openCreator();
        loadStrip(writeStrip(m_strip));
        // Patterns show whether the reselection redraws.
        for (int n = 1; n <= 6; ++n)
            slotPicture(n)->surface() = testsupport::patternPicture(57, 57);
        QComboBox *list = kinds();
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The list ignores a release that follows its opening within a double-click interval.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Clicks the first item, "Спокойствие", which is already the current one.
        const QRect item = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
        // The index does not change, so no change event fires, yet the slots are redrawn.
        QCOMPARE(list->currentIndex(), 0);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(slotPicture(n)->picture(), emptySlot());
    }

    void promptAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QImage>("shown");
        const QImage strip = testsupport::patternPicture(160, 20);
        const QImage whiteSlot = gfx::whitePicture(57, 57);
        // Frame 4, columns 30 to 39 stretched.
        QTest::newRow("Да") << "4" << false << "4" << slotShowing(strip, 10, 4);
        QTest::newRow("close box") << "4" << true << "4" << slotShowing(strip, 10, 4);
        // Frame 0 lies left of the strip, so the prompt draws plain white, with no outline.
        QTest::newRow("left at 0, close box") << "0" << true << "0" << whiteSlot;
        QTest::newRow("leading zeros") << "007" << false << "7" << slotShowing(strip, 10, 7);
        // Text that is not a number is stored as "0".
        QTest::newRow("no number") << "abc" << false << "0" << whiteSlot;
        // Frame 17 starts at x 160, past the 160-wide strip.
        QTest::newRow("beyond the strip") << "17" << false << "17" << whiteSlot;
        QTest::newRow("int max") << "2147483647" << false << "2147483647" << whiteSlot;
        QTest::newRow("int min") << "-2147483648" << false << "-2147483648" << whiteSlot;
    }

    // The prompt opens at 0; the number shown when it closes is stored as plain decimal text and
    // its frame is shown at once (white where the frame lies outside the strip).
    void promptAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, closeBox);
        QFETCH(QString, stored);
        QFETCH(QImage, shown);
        ErrorRecorder errors;
        openCreator();
        loadStrip(writeStrip(m_strip));
        // A pattern on slot 5 shows that the answer redraws it.
        slotPicture(5)->surface() = testsupport::patternPicture(57, 57);
        QString atOpening;
        enterFrame(5, typed, closeBox, &atOpening);
        QCOMPARE(atOpening, QStringLiteral("0"));
        // A new window edits right-rest, kind 1.
        QCOMPARE(active::entry(active::state(), 5, active::Direction::Right, 1), stored);
        QCOMPARE(slotPicture(5)->picture(), shown);
        QVERIFY(!slotPicture(4)->hasPicture()); // no redraw after a slot click
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // The frame width follows the frame count at each use; entries keep their numbers.
    void frameCountChangesLaterCuts()
    {
        openCreator();
        loadStrip(writeStrip(m_strip));
        enterFrame(1, QStringLiteral("2"));
        QCOMPARE(slotPicture(1)->picture(), slotShowing(m_strip, 10, 2));
        // 160 / 8 gives frames 20 wide from now on.
        control<ui::SpinEdit>(m_creator.get(), "seQuanCadre")->setText(QStringLiteral("8"));
        enterFrame(2, QStringLiteral("2"));
        // Frame 2 is now columns 20 to 39.
        QCOMPARE(slotPicture(2)->picture(), slotShowing(m_strip, 20, 2));
        // Slot 1 keeps the picture drawn with the old width until something redraws it.
        QCOMPARE(slotPicture(1)->picture(), slotShowing(m_strip, 10, 2));
        // Choosing a direction redraws every slot with the new width.
        release(130, 68);
        QCOMPARE(slotPicture(1)->picture(), slotShowing(m_strip, 20, 2));
    }

    // A frame count of 0: a slot click stops before the prompt opens; a redraw stops at the
    // first slot that is not empty, after the direction was chosen and drawn.
    void frameCountZero()
    {
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        control<ui::SpinEdit>(creator, "seQuanCadre")->setText(QStringLiteral("0"));
        // The click divides by the frame count before the prompt would open.
        QTest::mouseClick(slotPicture(3), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(errors.messages, QStringList{QStringLiteral("Floating point division by zero")});
        QVERIFY(!creator->findChild<QDialog *>(QStringLiteral("fmNumberCadre")));
        QCOMPARE(active::sequenceEntries(active::state()), QStringList(96, QStringLiteral("0")));

        // An entry in slot 2 for up, so the redraw below meets a slot that is not empty.
        active::entry(active::state(), 2, active::Direction::Up, 1) = QStringLiteral("3");
        for (int n = 1; n <= 6; ++n)
            slotPicture(n)->surface() = testsupport::patternPicture(57, 57);
        // (68, 30) chooses up; the redraw then fails a second time.
        release(68, 30);
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY(active::state().direction == active::Direction::Up);
        QCOMPARE(control<ui::PictureBox>(creator, "imCourse")->picture().pixel(68, 30), black);
        // Slots are drawn in order: slot 1 is empty and draws without dividing, slot 2 fails, and
        // slots 2 and 3 keep their patterns.
        QCOMPARE(slotPicture(1)->picture(), emptySlot());
        QCOMPARE(slotPicture(2)->picture(), testsupport::patternPicture(57, 57));
        QCOMPARE(slotPicture(3)->picture(), testsupport::patternPicture(57, 57));
    }

    // Before any strip: the prompt still stores the entry; nothing is drawn, nothing fails.
    void slotClickBeforeAnyStrip()
    {
        ErrorRecorder errors;
        openCreator();
        // Slot 6 is reached through its panel, since no slot pictures exist yet.
        enterFrame(6, QStringLiteral("2"));
        QCOMPARE(active::entry(active::state(), 6, active::Direction::Right, 1), QStringLiteral("2"));
        // (68, 130) chooses down; with no strip the redraw draws nothing and raises no error.
        release(68, 130);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // The dialog opens at the working directory exactly as typed + "/images", lists all files;
    // a cancel before any file was chosen fails for the empty name and creates no slot pictures.
    void cancelBeforeAnyFile()
    {
        ErrorRecorder errors;
        // A trailing blank, to show the dialog's folder is built from the text as typed.
        m_directoryText = m_work->path() + QStringLiteral(" ");
        QVERIFY(QDir().mkpath(m_directoryText + QStringLiteral("/images")));
        ActiveObjectCreator *creator = openCreator();
        // A strip already in the state; the failed load below clears it.
        active::state().strip = m_strip;
        QString folder;
        QStringList filters;
        testsupport::whenModal([&](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(fileDialog);
            folder = fileDialog->directory().absolutePath();
            filters = fileDialog->nameFilters();
            fileDialog->reject();
        });
        QTest::mouseClick(control<ui::SpeedButton>(creator, "sbLoadImage"), Qt::LeftButton);
        // The blank-suffixed folder lies beside the workspace rather than inside it, so it is
        // removed here.
        QVERIFY(QDir(m_directoryText).removeRecursively());
        QCOMPARE(folder, m_work->path() + QStringLiteral(" /images"));
        // At most one filter, and any one must hold a wildcard.
        QVERIFY2(filters.size() <= 1 && (filters.isEmpty() || filters[0].contains(QLatin1Char('*'))),
                 qPrintable(filters.join(QLatin1Char(';'))));
        QCOMPARE(errors.messages.size(), 1);
        // With no file chosen, the load opens an empty file name and fails.
        QVERIFY2(errors.messages[0].startsWith(QStringLiteral("Cannot open file \"\"")), qPrintable(errors.messages[0]));
        QVERIFY(active::state().strip.isNull());
        QVERIFY(!creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture1")));
        QVERIFY(!control<ui::PictureBox>(creator, "imSourse")->hasPicture());
    }

    // A cancel reads this window's last file again as the strip and gives new, blank slot
    // pictures; the shown strip and the table stay.
    void cancelReloadsTheLastFile()
    {
        ErrorRecorder errors;
        openCreator();
        const QString path = writeStrip(m_strip);
        loadStrip(path);
        enterFrame(1, QStringLiteral("2"));
        // Different contents under the same name show whether the cancel reads the file again.
        const QImage changed = testsupport::patternPicture(40, 3);
        gfx::saveBmp(changed, path);
        loadStrip(QString());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QCOMPARE(active::state().strip, changed);
        // The shown strip keeps the first picture, not the reread one.
        QCOMPARE(control<ui::PictureBox>(m_creator.get(), "imSourse")->picture(), m_strip);
        QCOMPARE(active::entry(active::state(), 1, active::Direction::Right, 1), QStringLiteral("2"));
        // The old slot pictures are replaced, not added to.
        QCOMPARE(m_creator->findChildren<ui::PictureBox *>(QStringLiteral("slotPicture1")).size(), 1);
        QVERIFY(!slotPicture(1)->hasPicture());
        // A seventh slot picture sits hidden inside Panel6.
        QVERIFY(slotPicture(6)->isVisible());
        QVERIFY(!slotPicture(7)->isVisible());
        QCOMPARE(slotPicture(7)->parentWidget()->objectName(), QStringLiteral("Panel6"));
        // Each slot picture fills its 57 × 57 panel.
        QCOMPARE(slotPicture(3)->geometry(), QRect(0, 0, 57, 57));
    }

    // The shown strip is cut off at the control's edges; a PNG shows but is no bitmap strip.
    void pngStripShowsButIsRefused()
    {
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        // A PNG from the test data, copied into the images folder.
        const QString png = QFINDTESTDATA("../data/pngsuite/basn2c08.png");
        const QString copy = m_work->images() + QStringLiteral("/strip.png");
        QVERIFY(QFile::copy(png, copy));
        loadStrip(copy);
        QCOMPARE(errors.messages.size(), 1);
        // The picture shows, but loading it as the strip fails.
        QVERIFY2(errors.messages[0].startsWith(QStringLiteral("Bitmap image is not valid")), qPrintable(errors.messages[0]));
        auto *shown = control<ui::PictureBox>(creator, "imSourse");
        // The shown picture is the PNG as loaded.
        QCOMPARE(shown->picture(), gfx::loadPicture(copy));
        QVERIFY(active::state().strip.isNull());
        QVERIFY(!creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture1")));
        // Object creation is refused too: no frames can be cut.
        create();
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY(objectFiles(m_work->objects()).isEmpty());
        QVERIFY(creator->isVisible());
    }

    // A file with an unknown extension is refused by name, and nothing of the earlier state
    // changes.
    void unknownExtensionIsNamed()
    {
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        // This strip must survive the refused load.
        active::state().strip = m_strip;
        // BMP contents under an unrecognised extension.
        const QString path = writeStrip(m_strip, QStringLiteral("strip.xyz"));
        loadStrip(path);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(QStringLiteral(".xyz")), qPrintable(errors.messages[0]));
        QVERIFY(!control<ui::PictureBox>(creator, "imSourse")->hasPicture());
        QCOMPARE(active::state().strip, m_strip);
        QVERIFY(!creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture1")));
    }

    // With the defaults and a 160 x 20 strip: the 99-line object file, the strip copy and the
    // 10 x 20 main frame (columns 40 to 49), then the tileset; the window closes.
    void createWithDefaults()
    {
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        create();
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QStringList expected{QStringLiteral("active"), QStringLiteral("16"), QStringLiteral("5")};
        expected += QStringList(96, QStringLiteral("0"));
        QCOMPARE(fileLines(objectPath(QStringLiteral("ohrana.bvt"))), expected);
        // The last line also ends with CRLF.
        QVERIFY(testsupport::readFile(objectPath(QStringLiteral("ohrana.bvt"))).endsWith("0\r\n0\r\n"));
        QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana1.bmp"))), m_strip);
        // Main frame 5 of 10-wide frames is columns 40 to 49.
        QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana.bmp"))), m_strip.copy(40, 0, 10, 20));
        // Then the tileset beside them.
        QCOMPARE(objectFiles(m_work->objects()),
                 fileNames({"ohrana-frames.png", "ohrana.bmp", "ohrana.bvt", "ohrana.tsx", "ohrana1.bmp"}));
        QVERIFY(!creator->isVisible());
        // The window closes as accepted after a successful creation.
        QCOMPARE(creator->result(), int(QDialog::Accepted));
    }

    void storedEntryOnLine26()
    {
        openCreator();
        loadStrip(writeStrip(m_strip));
        release(68, 30);
        kinds()->setCurrentIndex(2);
        enterFrame(2, QStringLiteral("3"));
        create();
        const QStringList lines = fileLines(objectPath(QStringLiteral("ohrana.bvt")));
        QCOMPARE(lines.size(), 99);
        for (int line = 4; line <= 99; ++line)
            QCOMPARE(lines[line - 1], line == 26 ? QStringLiteral("3") : QStringLiteral("0"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("directorySuffix");
        QTest::addColumn<QStringList>("files");
        // Blanks around the name are trimmed.
        QTest::newRow("blanks around") << " hero " << ""
                                       << fileNames({"hero-frames.png", "hero.bmp", "hero.bvt", "hero.tsx", "hero1.bmp"});
        // Blanks appended to the working-directory text still write into the workspace's objects
        // folder.
        QTest::newRow("directory with blanks")
            << "hero" << "  " << fileNames({"hero-frames.png", "hero.bmp", "hero.bvt", "hero.tsx", "hero1.bmp"});
        // An empty or blank name leaves only the suffixes as file names.
        QTest::newRow("empty") << "" << "" << fileNames({"-frames.png", ".bmp", ".bvt", ".tsx", "1.bmp"});
        QTest::newRow("blank") << " \t" << "" << fileNames({"-frames.png", ".bmp", ".bvt", ".tsx", "1.bmp"});
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, directorySuffix);
        QFETCH(QStringList, files);
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        // The suffix is added after the strip has loaded, so only creation reads it.
        m_directoryText += directorySuffix;
        control<ui::LabeledEdit>(creator, "leNameOdject")->setText(name);
        create();
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QCOMPARE(objectFiles(m_work->objects()), files);
        // In name order the third file is the object file.
        QCOMPARE(fileLines(m_work->objects() + QLatin1Char('/') + files[2]).size(), 99);
    }

    void stripSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("frameCount");
        QTest::addColumn<QString>("mainFrame");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("1 x 1") << QSize(1, 1) << "1" << "1" << QRect(0, 0, 1, 1);
        QTest::newRow("30000 x 1") << QSize(30000, 1) << "1" << "1" << QRect(0, 0, 30000, 1);
        // 30000 / 3 = 10000 per frame; frame 3 starts at 20000.
        QTest::newRow("30000 x 1, last of 3") << QSize(30000, 1) << "3" << "3" << QRect(20000, 0, 10000, 1);
        // 1000 / 16 = 62.5, which rounds to 62; frame 5 starts at 4 × 62 = 248.
        QTest::newRow("1000 wide, frame 5") << QSize(1000, 4) << "16" << "5" << QRect(248, 0, 62, 4);
        // Frames outside the strip are cut as white.
        QTest::newRow("main frame 0") << QSize(160, 20) << "16" << "0" << QRect(-10, 0, 10, 20);
        // Frames far past the strip come out all white, the same as the 10-wide cut at x 200
        // beyond the 160-wide strip.
        QTest::newRow("main frame int max") << QSize(160, 20) << "16" << "2147483647" << QRect(200, 0, 10, 20);
        QTest::newRow("main frame int min") << QSize(160, 20) << "16" << "-2147483648" << QRect(200, 0, 10, 20);
    }

    void stripSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QString, frameCount);
        QFETCH(QString, mainFrame);
        QFETCH(QRect, frame);
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        const QImage strip = testsupport::patternPicture(size.width(), size.height());
        loadStrip(writeStrip(strip));
        control<ui::SpinEdit>(creator, "seQuanCadre")->setText(frameCount);
        control<ui::SpinEdit>(creator, "seGlavCadre")->setText(mainFrame);
        create();
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        const QStringList lines = fileLines(objectPath(QStringLiteral("ohrana.bvt")));
        QCOMPARE(lines.mid(1, 2), (QStringList{frameCount, mainFrame}));
        // The expected main frame is cut the way frameOf does, white where the strip is missing.
        QImage expected = gfx::whitePicture(frame.width(), frame.height());
        gfx::Canvas(expected).Draw(-frame.left(), 0, strip);
        QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana.bmp"))), expected);
        QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana1.bmp"))), strip);
    }

    void creationFailures_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("files");
        // Without the objects folder the first file, the object file, cannot be created, so
        // nothing is written.
        QTest::newRow("no objects folder") << "remove objects" << "Cannot create file" << QStringList();
        // The object file and strip copy are written before the main frame is cut, and the cut
        // divides by the count.
        QTest::newRow("frame count 0") << "frame count 0" << "Floating point division by zero"
                                       << fileNames({"ohrana.bvt", "ohrana1.bmp"});
        QTest::newRow("negative frame count") << "frame count -16" << "holds no picture"
                                              << fileNames({"ohrana.bvt", "ohrana1.bmp"});
        // 160 / 1000 = 0.16 rounds to a frame width of 0.
        QTest::newRow("too many frames") << "frame count 1000" << "holds no picture"
                                         << fileNames({"ohrana.bvt", "ohrana1.bmp"});
        // Writes go in the order: object file, strip copy, main frame, frames picture, tileset;
        // each row lists what comes before its step.
        QTest::newRow("main frame cannot be written") << "block ohrana.bmp" << "ohrana.bmp"
                                                      << fileNames({"ohrana.bvt", "ohrana1.bmp"});
        QTest::newRow("strip copy cannot be written") << "block ohrana1.bmp" << "ohrana1.bmp"
                                                      << fileNames({"ohrana.bvt"});
        QTest::newRow("object file cannot be written") << "block ohrana.bvt" << "ohrana.bvt" << QStringList();
        QTest::newRow("frames picture cannot be written")
            << "block ohrana-frames.png" << "ohrana-frames.png" << fileNames({"ohrana.bmp", "ohrana.bvt", "ohrana1.bmp"});
        QTest::newRow("tileset cannot be written")
            << "block ohrana.tsx" << "ohrana.tsx"
            << fileNames({"ohrana-frames.png", "ohrana.bmp", "ohrana.bvt", "ohrana1.bmp"});
    }

    // Each failure stops at its step with an error box; what was written before stays whole,
    // nothing after it is written, and the window stays open for another try.
    void creationFailures()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        QFETCH(QStringList, files);
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        // Each row names its set-up as text: removing the folder, typing a count, or placing a
        // folder where a file belongs.
        if (setUp == QStringLiteral("remove objects"))
            QVERIFY(QDir(m_work->objects()).removeRecursively());
        else if (setUp.startsWith(QStringLiteral("frame count ")))
            control<ui::SpinEdit>(creator, "seQuanCadre")->setText(setUp.mid(12));
        else if (setUp.startsWith(QStringLiteral("block ")))
            QVERIFY(QDir(m_work->objects()).mkdir(setUp.mid(6))); // a folder where the file belongs
        create();
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(message), qPrintable(errors.messages[0]));
        // Blocking folders are not listed, since only files are.
        QStringList written = objectFiles(m_work->objects());
        QCOMPARE(written, files);
        // Whatever was written before the failure is whole.
        if (files.contains(QStringLiteral("ohrana.bvt")))
            QCOMPARE(fileLines(objectPath(QStringLiteral("ohrana.bvt"))).size(), 99);
        if (files.contains(QStringLiteral("ohrana1.bmp")))
            QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana1.bmp"))), m_strip);
        if (files.contains(QStringLiteral("ohrana.bmp")))
            QCOMPARE(gfx::loadPicture(objectPath(QStringLiteral("ohrana.bmp"))), m_strip.copy(40, 0, 10, 20));
        QVERIFY(creator->isVisible());
    }

    // Before any strip was loaded in this window nothing is written, even when an earlier window
    // left its strip behind.
    void creationBeforeAnyStripIsRefused()
    {
        ErrorRecorder errors;
        // The state holds a strip before the window opens, but this window has loaded none.
        active::state().strip = m_strip;
        ActiveObjectCreator *creator = openCreator();
        create();
        QCOMPARE(errors.messages.size(), 1);
        // The error mentions the strip.
        QVERIFY2(errors.messages[0].contains(QStringLiteral("strip")), qPrintable(errors.messages[0]));
        QVERIFY(objectFiles(m_work->objects()).isEmpty());
        QVERIFY(creator->isVisible());
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(ActiveWindowTest)
#include "test_window.moc"
