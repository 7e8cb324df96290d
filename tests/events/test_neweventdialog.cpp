/*
 * Tests the new-event dialog, the condition catalogue behind it, the icon-path helper, and the
 * events editor's row-menu actions, each built directly without a main window. init writes
 * event1.bmp to event8.bmp (variant 0) into a temporary workspace and installs a working-directory
 * accessor that returns m_directory. A test changes the folder that dialogs and ws::eventIconPath
 * read just by assigning m_directory. cleanup removes the accessor, closes any modal window left
 * open, and drops the workspace. Windows opened by triggering actions are caught and closed by
 * modalOpenedBy.
 */
#include "events/conditioncatalogue.h"
#include "events/eventseditor.h"
#include "events/neweventdialog.h"
#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "support/testsupport.h"
#include "widgets/form.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "workspace/paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {
// The Cyrillic literals are UTF-8 bytes, so each one is decoded with fromUtf8.
QStringList texts(std::initializer_list<const char *> utf8)
{
    QStringList list;
    for (const char *text : utf8)
        list << QString::fromUtf8(text);
    return list;
}

// A picture larger than an icon whose every pixel tells both its position and its file apart.
QImage eventPicture(int n, int variant = 0)
{
    // At 40 by 37 the picture is larger than a 33 by 33 icon, so any scaling or offset changes the
    // pixels seen. Red comes from x and n, green from y and variant, and blue from n. For n 2,
    // variant 1, pixel (3, 4): red (18 + 58) & 0xff = 76, green (24 + 90) & 0xff = 114, blue 60.
    QImage picture(40, 37, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 6 + n * 29) & 0xff, (y * 6 + variant * 90) & 0xff, n * 30));
    return picture;
}

// event1.bmp to event8.bmp in the workspace's images folder.
void writeEventPictures(const TempWorkspace &work, int variant)
{
    // event7.bmp is written too, so its absence is a deliberate choice in the test that removes
    // it.
    for (int n = 1; n <= 8; ++n)
        gfx::saveBmp(eventPicture(n, variant), work.file(QStringLiteral("images/event%1.bmp").arg(n)));
}

const char *iconNames[] = {"imEvent1", "imEvent2", "imEvent3", "imEvent4", "imEvent5", "imEvent6", "imevent7"};

ui::PictureBox *icon(QWidget *dialog, int category)
{
    // Categories are numbered 1 to 7; iconNames is indexed from 0.
    return control<ui::PictureBox>(dialog, iconNames[category - 1]);
}

// What the screen shows of an icon.
QImage shown(QWidget *widget)
{
    // grab() paints the widget as the screen would, so this shows which part of the picture the
    // icon actually draws.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
}

void leftClick(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(':') + widget->objectName();
    names.sort();
    return names;
}

// Answers a modal window opened by `action` (by closing it) and returns it; null when none opened.
QPointer<QWidget> modalOpenedBy(const std::function<void()> &action)
{
    QPointer<QWidget> opened;
    // The zero-delay timer fires from whichever event loop runs first. That is the modal dialog's
    // own loop if the action opens one; otherwise it is the qWait below, where no modal widget is
    // found and `opened` stays null.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal;
            modal->close();
        }
    });
    action();
    // Lets the timer fire before returning, since it writes `opened` through a reference to this
    // frame's local.
    QTest::qWait(20);
    return opened;
}
} // namespace

class NewEventDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkspace> m_work;
    QString m_directory;

private slots:
    void init()
    {
        m_work = std::make_unique<TempWorkspace>();
        writeEventPictures(*m_work, 0);
        m_directory = m_work->path();
        // Captures this, so tests redirect dialogs by assigning m_directory.
        ws::setWorkingDirectoryAccessor([this] { return m_directory; });
    }

    void cleanup()
    {
        ws::setWorkingDirectoryAccessor(nullptr);
        // Closes modal windows left by a failing test so they do not carry over into the next one.
        while (QWidget *open = QApplication::activeModalWidget())
            open->close();
        m_work.reset();
    }

    void iconPath_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("path");
        // The path is directory + "/images/event" + number + ".bmp" with nothing trimmed: "/w/"
        // gives "/w//images/event3.bmp", and an empty directory gives "/images/event6.bmp".
        QTest::newRow("plain") << "/w" << 1 << "/w/images/event1.bmp";
        QTest::newRow("untrimmed") << " /w " << 8 << " /w /images/event8.bmp";
        QTest::newRow("trailing separator kept") << "/w/" << 3 << "/w//images/event3.bmp";
        QTest::newRow("empty directory") << "" << 6 << "/images/event6.bmp";
    }

    // The working-directory text is joined as typed, with no separator added or removed.
    void iconPath()
    {
        QFETCH(QString, directory);
        QFETCH(int, picture);
        m_directory = directory;
        QTEST(ws::eventIconPath(picture), "path");
    }

    void catalogue_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<int>("iconLeft");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QStringList>("items");
        // Icons step 48 pixels from a left edge of 8 (8, 56, ... 296). Each item is its object
        // name, a space, and its caption.
        QTest::newRow("1") << 1 << "imEvent1" << 8 << 1 << "PopupMenu1"
                           << texts({"N1 Всегда", "N2 Никогда", "N19 Сравнение двух значений"});
        QTest::newRow("2") << 2 << "imEvent2" << 56 << 2 << "PopupMenu2" << texts({"N14 ---------"});
        QTest::newRow("3") << 3 << "imEvent3" << 104 << 3 << "PopupMenu3"
                           << texts({"N4 Начало уровня", "N5 Конец уровня"});
        QTest::newRow("4") << 4 << "imEvent4" << 152 << 4 << "PopupMenu4"
                           << texts({"N6 Сравнение общего число объектов со значением...",
                                          "N7 Сравнение числа объектов в зоне со значением...",
                                          "N20 Игрок касается объекта..."});
        QTest::newRow("5") << 5 << "imEvent5" << 200 << 5 << "PopupMenu5"
                           << texts({"N8 Нажатие на клавишу...", "N9 Двойное нажатие на клавишу...",
                                          "N10 Нажатие на любую клавишу"});
        QTest::newRow("6") << 6 << "imEvent6" << 248 << 6 << "PopupMenu6"
                           << texts({"N11 Сравнение скорости игрока со значением...",
                                          "N12 Сравнение числа жизней игрока со значением..",
                                          "N13 Когда число жизней игрока равно нулю"});
        QTest::newRow("7 shows event8") << 7 << "imevent7" << 296 << 8 << "PopupMenu7"
                                        << texts({"N15 Каждую...", "N16 Таймер равен значению...",
                                                       "N17 Таймер больше значения...",
                                                       "N18 Таймер меньше значения..."});
    }

    void catalogue()
    {
        QFETCH(int, category);
        const auto &catalogue = events::conditionCatalogue();
        // Exactly seven categories, in the order of these rows.
        QCOMPARE(catalogue.size(), std::size_t(7));
        const events::ConditionCategory &entry = catalogue[std::size_t(category - 1)];
        QTEST(QString::fromLatin1(entry.iconName), "iconName");
        QTEST(entry.iconLeft, "iconLeft");
        QTEST(entry.pictureNumber, "picture");
        QTEST(QString::fromLatin1(entry.menuName), "menuName");
        QStringList items;
        for (const events::Condition &condition : entry.conditions)
            items << QString::fromLatin1(condition.itemName) + QLatin1Char(' ') + condition.caption;
        QTEST(items, "items");
    }

    // Reuses the catalogue rows, so the dialog is checked against the same table.
    void dialogShowsCategory_data() { catalogue_data(); }

    // Each icon stands in the group box and shows its picture unscaled from its top-left corner;
    // a right click opens exactly its category's menu. What its items do is tested with the
    // events editor.
    void dialogShowsCategory()
    {
        QFETCH(QString, iconName);
        QFETCH(int, iconLeft);
        QFETCH(int, picture);
        QFETCH(QString, menuName);
        QFETCH(QStringList, items);

        ErrorRecorder errors;
        NewEventDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));

        auto *box = control<QGroupBox>(&dialog, "GroupBox1");
        auto *iconBox = control<ui::PictureBox>(&dialog, iconName);
        QCOMPARE(iconBox->parentWidget(), box);
        // Every icon lies in the group box at y 32 and is 33 by 33.
        QCOMPARE(iconBox->geometry(), QRect(iconLeft, 32, 33, 33));
        const QImage expected = eventPicture(picture);
        QCOMPARE(iconBox->picture(), expected);
        // The visible part is the picture's top-left 33 by 33 pixels, neither scaled nor centred.
        QCOMPARE(shown(iconBox), expected.copy(0, 0, 33, 33));

        auto *menu = control<ui::PopupMenu>(&dialog, menuName);
        QCOMPARE(iconBox->popupMenu(), menu);
        QStringList listed;
        for (QAction *item : menu->actions()) {
            QVERIFY(!item->isSeparator());
            listed << item->objectName() + QLatin1Char(' ') + item->text();
        }
        QCOMPARE(listed, items);

        rightClick(iconBox);
        QTRY_VERIFY(menu->isVisible());
        // The popup that opens is exactly this category's menu, not another.
        QCOMPARE(QApplication::activePopupWidget(), menu);
        // Closed directly; the items' effects are left to the events-editor tests.
        menu->close();
        QVERIFY(errors.messages.isEmpty());
    }

    void leftClickOpensNothing()
    {
        NewEventDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList windowsBefore = visibleWindows();
        for (int category = 1; category <= 7; ++category) {
            leftClick(icon(&dialog, category));
            QTest::qWait(10);
            QVERIFY(!QApplication::activePopupWidget());
            // A left click on any icon opens no popup and changes no visible window.
            QCOMPARE(visibleWindows(), windowsBefore);
        }
    }

    void layout()
    {
        NewEventDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("fmNewEvent"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Новое событие"));
        QCOMPARE(dialog.pos(), QPoint(417, 233));
        QCOMPARE(dialog.size(), ui::clientSizeFor(541, 355));
        auto *box = control<QGroupBox>(&dialog, "GroupBox1");
        QCOMPARE(box->title(), QStringLiteral("Выберите тип и название условия"));
        QCOMPARE(box->geometry(), QRect(16, 24, 337, 177));
        // The group box is the dialog's only control, and no button stands anywhere.
        QList<QWidget *> controls;
        // Popup menus are children of the dialog, so they are left out of this count.
        for (QWidget *child : dialog.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QMenu *>(child))
                controls << child;
        QCOMPARE(controls, QList<QWidget *>{box});
        QVERIFY(dialog.findChildren<QAbstractButton *>().isEmpty());

        // The box is painted in the button-highlight colour, unlike the window around it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage screen = shown(&dialog);
        const QColor highlight = dialog.palette().color(QPalette::Light);
        QVERIFY(highlight != dialog.palette().color(QPalette::Window));
        // Beside the title the box's own colour shows plainly; the style tints the framed part.
        QCOMPARE(QColor(screen.pixel(box->mapTo(&dialog, QPoint(330, 3)))), highlight);
        QVERIFY(QColor(screen.pixel(box->mapTo(&dialog, QPoint(170, 120)))) != dialog.palette().color(QPalette::Window));
        // (400, 250) lies outside the box, which spans x 16 to 352 and y 24 to 200, so it shows
        // the window colour.
        QCOMPARE(QColor(screen.pixel(400, 250)), dialog.palette().color(QPalette::Window));
    }

    // event7.bmp belongs to the toolbar only: without it the dialog still loads every icon.
    void event7IsNeverRead()
    {
        QVERIFY(QFile::remove(m_work->file(QStringLiteral("images/event7.bmp"))));
        ErrorRecorder errors;
        NewEventDialog dialog;
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        // Icon 7 still shows event8.bmp and still has its menu.
        QCOMPARE(icon(&dialog, 7)->picture(), eventPicture(8));
        QVERIFY(icon(&dialog, 7)->popupMenu());
    }

    void failedIcon_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QByteArray>("contents"); // empty: the file is missing
        QTest::newRow("icon 5 missing") << 5 << QByteArray();
        QTest::newRow("icon 3 not a BMP") << 3 << QByteArray("this is not a picture");
        QTest::newRow("icon 1 missing") << 1 << QByteArray();
        // Only six bytes of a header, so reading event8.bmp fails for icon 7.
        QTest::newRow("icon 7 (event8) truncated") << 8 << QByteArray("BM\x36\x10\x00\x00", 6);
    }

    // The error box names the file; the icons before it show their pictures, it and the later
    // ones stay empty, no icon gets a menu, and the dialog still opens.
    void failedIcon()
    {
        QFETCH(int, failing);
        QFETCH(QByteArray, contents);
        const QString path = m_work->file(QStringLiteral("images/event%1.bmp").arg(failing));
        // The file is always removed; a non-empty contents then puts a bad file back in its place.
        QVERIFY(QFile::remove(path));
        if (!contents.isEmpty())
            QVERIFY(testsupport::writeFile(path, contents));
        // event8.bmp feeds category 7, so that row fails at icon 7.
        const int failingCategory = failing == 8 ? 7 : failing;

        ErrorRecorder errors;
        level::LevelDocument document;
        EventsEditor frame(document);
        // Triggering N1 builds and opens a new dialog without the frame being shown.
        QPointer<QWidget> opened = modalOpenedBy([&] { control<QAction>(&frame, "N1")->trigger(); });
        QVERIFY(opened);
        QCOMPARE(opened.data(), NewEventDialog::newest());
        QCOMPARE(errors.messages.size(), 1);
        // The single error message holds the failing path in double quotes, followed by ": ".
        QVERIFY2(errors.messages[0].contains(QLatin1Char('"') + path + QStringLiteral("\": ")),
                 qPrintable(errors.messages[0]));

        for (int category = 1; category <= 7; ++category) {
            ui::PictureBox *box = icon(opened, category);
            const int picture = category == 7 ? 8 : category;
            // Icons before the failing one keep their pictures: for failing 3, icons 1 and 2 are
            // filled and 3 to 7 stay empty. None of the seven has a menu.
            if (category < failingCategory)
                QCOMPARE(box->picture(), eventPicture(picture));
            else
                QVERIFY2(!box->hasPicture(), iconNames[category - 1]);
            QVERIFY2(!box->popupMenu(), iconNames[category - 1]);
        }

        // Shown again, the dialog offers no menus.
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        rightClick(icon(opened, 1));
        QTest::qWait(20);
        QVERIFY(!QApplication::activePopupWidget());
        opened->close();
    }

    // Each "новая строка" builds a new dialog whose icons come from the working directory of that
    // moment; the earlier dialog keeps what it read.
    void eachNewRowBuildsItsOwnDialog()
    {
        TempWorkspace other;
        // Variant 1 changes every pixel's green value, so the second dialog's pictures differ from
        // the first's.
        writeEventPictures(other, 1);
        ErrorRecorder errors;
        level::LevelDocument document;
        EventsEditor frame(document);
        QAction *newRow = control<QAction>(&frame, "N1");

        QPointer<QWidget> first = modalOpenedBy([&] { newRow->trigger(); });
        // The folder is changed between the two triggers; the first dialog has already read its
        // pictures.
        m_directory = other.path();
        QPointer<QWidget> second = modalOpenedBy([&] { newRow->trigger(); });
        QVERIFY(errors.messages.isEmpty());

        QVERIFY(first && second);
        QVERIFY(first != second);
        QVERIFY(qobject_cast<NewEventDialog *>(first));
        QVERIFY(qobject_cast<NewEventDialog *>(second));
        QCOMPARE(second.data(), NewEventDialog::newest());
        // Both stay, hidden, with the window that opened them.
        QCOMPARE(first->parent(), &frame);
        QVERIFY(!first->isVisible() && !second->isVisible());
        for (int category = 1; category <= 7; ++category) {
            const int picture = category == 7 ? 8 : category;
            QCOMPARE(icon(first, category)->picture(), eventPicture(picture, 0));
            QCOMPARE(icon(second, category)->picture(), eventPicture(picture, 1));
        }
    }

    void otherRowItemsDoNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Группа событий") << "N2";
        QTest::newRow("комментарий") << "N3";
    }

    void otherRowItemsDoNothing()
    {
        QFETCH(QString, item);
        ErrorRecorder errors;
        level::LevelDocument document;
        EventsEditor frame(document);
        QAction *action = control<QAction>(&frame, item);
        // The newest dialog before the trigger; it must not change when N2 or N3 runs.
        const NewEventDialog *before = NewEventDialog::newest();
        QVERIFY(!modalOpenedBy([&] { action->trigger(); }));
        QCOMPARE(NewEventDialog::newest(), before);
        // N2 and N3 leave no dialog, not even a hidden one, under the frame.
        QVERIFY(frame.findChildren<QDialog *>().isEmpty());
        QVERIFY(errors.messages.isEmpty());
    }
};

QTEST_MAIN(NewEventDialogTest)
#include "test_neweventdialog.moc"
