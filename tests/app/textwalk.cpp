#include "textwalk.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "level/levelstate.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/folderlist.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

using testsupport::control;

namespace textwalk {

namespace {

// A part's objectName, or for an unnamed one its class and place among its like-classed
// siblings, so that every place is the same in every run and language.
QString partName(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const char *className = widget->metaObject()->className();
    int index = 0;
    if (const QObject *parent = widget->parent())
        for (const QObject *sibling : parent->children()) {
            if (sibling == widget)
                break;
            if (qstrcmp(sibling->metaObject()->className(), className) == 0)
                ++index;
        }
    return QStringLiteral("%1#%2").arg(QLatin1String(className)).arg(index);
}

QString placeOf(const QWidget *widget, const QWidget *window, const QString &moment)
{
    QStringList parts;
    for (const QWidget *part = widget; part && part != window; part = part->parentWidget())
        parts.prepend(partName(part));
    parts.prepend(moment.isEmpty() ? partName(window) : QStringLiteral("%1[%2]").arg(partName(window), moment));
    return parts.join(QLatin1Char('/'));
}

bool insideQtDialog(const QWidget *widget)
{
    for (const QWidget *part = widget; part; part = part->parentWidget())
        if (qobject_cast<const QFileDialog *>(part))
            return true;
    return false;
}

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// The width the style leaves a button's text, as it draws it.
int buttonRoom(const QAbstractButton *button)
{
    QStyle *style = button->style();
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        int room = tool->width() - 2 * frame;
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room -= tool->icon().actualSize(tool->iconSize()).width() + 4;
        return room;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    if (qobject_cast<const QRadioButton *>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    if (qobject_cast<const QCheckBox *>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// A group box's title has the box's width less the style's margin at either end.
int groupBoxRoom(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.rect = box->rect();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return box->width() - 2 * label.left();
}

class Walker {
public:
    Walk run();

private:
    void record(const QWidget *widget, const QWidget *window, const QString &moment, const QString &text,
                int room, Origin origin);
    void collectPart(QWidget *widget, QWidget *window, const QString &moment);
    void collectMenu(QMenu *menu, QWidget *window, const QString &moment);
    // Records the texts `window` shows now: its visible parts, every page of its tab widgets,
    // and its menus.
    void collect(QWidget *window, const QString &moment = {});
    // Runs `trigger`, which opens the modal window named `expected` (a file dialog when empty),
    // and `answer` on that window once it shows; the window is closed afterwards if the answer
    // left it open. Notes a problem when no window, or one of another name, opened.
    void throughModal(const QString &expected, const std::function<void()> &trigger,
                      const std::function<void(QWidget *)> &answer);

    void mainWindowFrames();
    void eventDialogs();
    void objectEditors();
    void levelAndMovementDialogs();
    void levelFileDialogs();
    void workingDirectoryChooser();

    void click(QWidget *widget, QPoint at = {});
    static void openInFileDialog(QWidget *dialog, const QString &path);
    void dropWalker(QPoint onCanvas);
    void rightClickCanvas(QPoint onCanvas);
    QWidget *levelFrame() const { return control<QWidget>(m_main.get(), "FrLevelEditor1"); }
    QAction *item(const char *name) const { return control<QAction>(m_main.get(), name); }

    Walk m_walk;
    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<MainWindow> m_main;
};

void Walker::record(const QWidget *widget, const QWidget *window, const QString &moment, const QString &text,
                    int room, Origin origin)
{
    if (text.isEmpty())
        return;
    m_walk.texts.append({placeOf(widget, window, moment), text, origin, room, textWidth(widget, text)});
}

void Walker::collectPart(QWidget *widget, QWidget *window, const QString &moment)
{
    // Qt's dialogs and message boxes lay their parts out to fit their texts.
    const bool qtDialog = insideQtDialog(widget);
    const Origin own = qtDialog ? Origin::Qt : Origin::Editor;
    const bool laysItselfOut = qtDialog || qobject_cast<QMessageBox *>(widget->window());
    auto room = [laysItselfOut](int fixed) { return laysItselfOut ? -1 : fixed; };
    auto add = [&](const QString &text, int room, Origin origin) { record(widget, window, moment, text, room, origin); };

    if (widget == window)
        add(widget->windowTitle(), -1, own);
    if (!widget->toolTip().isEmpty())
        add(widget->toolTip(), -1, own);

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        add(label->text(), room(label->wordWrap() ? -1 : label->contentsRect().width() - 2 * label->margin()), own);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        add(button->text(), room(buttonRoom(button)), own);
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        add(box->title(), room(groupBoxRoom(box)), own);
    } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        // A tab pushed past the bar's end does not fit, however wide the tab itself is.
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            add(bar->tabText(i), room(tab.right() < bar->width() ? tab.width() : 0), own);
        }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        for (QAction *action : menuBar->actions()) {
            const QRect at = menuBar->actionGeometry(action);
            add(action->text(), room(at.right() < menuBar->width() ? at.width() : 0), own);
        }
    } else if (auto *folders = qobject_cast<ui::FolderList *>(widget)) {
        for (int i = 0; i < folders->count(); ++i)
            add(folders->item(i)->text(), -1, Origin::Data);
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            add(list->item(i)->text(), room(list->viewport()->width()), own);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        // The file type list is the only part of a file dialog whose texts the editor gives.
        const Origin origin = combo->objectName() == QLatin1String("fileTypeCombo") ? Origin::Editor : own;
        for (int i = 0; i < combo->count(); ++i)
            add(combo->itemText(i), room(field), origin);
    } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
        for (int i = 0; i < header->count(); ++i)
            add(header->model()->headerData(i, header->orientation()).toString(), -1, own);
    }
}

void Walker::collectMenu(QMenu *menu, QWidget *window, const QString &moment)
{
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            m_walk.texts.append({placeOf(menu, window, moment) + QLatin1Char('/') + action->objectName(),
                                 action->text(), Origin::Editor, -1, textWidth(menu, action->text())});
}

void Walker::collect(QWidget *window, const QString &moment)
{
    QList<QTabWidget *> tabWidgets;
    QList<int> shownPages;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->window() == window) {
            tabWidgets << tabs;
            shownPages << tabs->currentIndex();
        }

    // Each part once, though the pages are walked one after the other.
    QSet<QString> seen;
    auto collectShown = [&] {
        collectPart(window, window, moment);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            auto *menu = qobject_cast<QMenu *>(widget);
            const bool shown = menu ? menu->parentWidget() && menu->parentWidget()->window() == window
                                    : widget->window() == window && widget->isVisibleTo(window);
            if (!shown)
                continue;
            const QString place = placeOf(widget, window, moment);
            if (seen.contains(place))
                continue;
            seen.insert(place);
            if (menu)
                collectMenu(menu, window, moment);
            else
                collectPart(widget, window, moment);
        }
    };
    collectShown();
    for (QTabWidget *tabs : tabWidgets)
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            collectShown();
        }
    for (int i = 0; i < tabWidgets.size(); ++i)
        tabWidgets[i]->setCurrentIndex(shownPages[i]);
}

void Walker::throughModal(const QString &expected, const std::function<void()> &trigger,
                          const std::function<void(QWidget *)> &answer)
{
    QWidget *before = QApplication::activeModalWidget();
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible())
            return;
        poll.stop();
        shown = true;
        QTest::qWait(20);
        if (modal->objectName() == expected || (expected.isEmpty() && qobject_cast<QFileDialog *>(modal)))
            answer(modal);
        else
            m_walk.problems << QStringLiteral("expected %1, got %2").arg(expected, modal->objectName());
        if (modal->isVisible())
            modal->close();
    });
    poll.start();
    trigger();
    poll.stop();
    if (!shown)
        m_walk.problems << QStringLiteral("%1 did not open").arg(expected.isEmpty() ? QStringLiteral("a file dialog") : expected);
}

void Walker::openInFileDialog(QWidget *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

void Walker::click(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QTest::qWait(10);
}

// Puts the sample's walker from the palette onto the level canvas, as a person drags it.
void Walker::dropWalker(QPoint onCanvas)
{
    QWidget *palette = control<QWidget>(levelFrame(), "pnObjectsList");
    auto *canvas = control<ui::PictureBox>(levelFrame(), "ImPositionObjects");
    QWindow *window = m_main->windowHandle();
    const QPoint beside = palette->mapTo(m_main.get(), QPoint(40, 10));
    const QPoint target = canvas->mapTo(m_main.get(), onCanvas);
    QTest::mouseMove(window, beside);
    QTest::mouseClick(window, Qt::LeftButton, {}, beside);
    QTest::mouseMove(window, target);
    QTest::mouseClick(window, Qt::LeftButton, {}, target);
    QTest::qWait(10);
}

void Walker::rightClickCanvas(QPoint onCanvas)
{
    auto *canvas = control<ui::PictureBox>(levelFrame(), "ImPositionObjects");
    const QPoint at = canvas->mapTo(m_main.get(), onCanvas);
    QTest::mousePress(m_main->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(m_main->windowHandle(), Qt::RightButton, {}, at);
}

void Walker::mainWindowFrames()
{
    collect(m_main.get(), QStringLiteral("script editor"));
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton2"));
    collect(m_main.get(), QStringLiteral("level editor"));
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton3"));
    collect(m_main.get(), QStringLiteral("events editor"));
}

// The new-event dialog from the events editor's row menu; the timer and comparison dialogs,
// which no command opens, shown as they are.
void Walker::eventDialogs()
{
    QWidget *frame = control<QWidget>(m_main.get(), "FrEventsEditor1");
    auto *rowMenu = control<ui::PopupMenu>(frame, "PopupMenu1");
    throughModal(QStringLiteral("fmNewEvent"), [&] { control<QAction>(rowMenu, "N1")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog); });

    for (QDialog *dialog : std::initializer_list<QDialog *>{m_main->findChild<TimerDialog *>(),
                                                            m_main->findChild<ComparisonDialog *>()}) {
        if (!dialog) {
            m_walk.problems << QStringLiteral("the timer or comparison dialog does not exist");
            continue;
        }
        dialog->show();
        QTest::qWait(10);
        collect(dialog);
        dialog->hide();
    }
}

// "создать объект" leads through the object-kind chooser to the background editor and to the
// creator, whose slot pictures ask for a frame number.
void Walker::objectEditors()
{
    auto throughChooser = [this](const char *kindButton, const QString &editor,
                                 const std::function<void(QWidget *)> &inEditor) {
        throughModal(QStringLiteral("FmNewObject"),
                     [&] { click(control<ui::SpeedButton>(m_main.get(), "SpeedButton4")); },
                     [&](QWidget *chooser) {
                         collect(chooser);
                         throughModal(editor, [&] { click(control<ui::SpeedButton>(chooser, kindButton)); },
                                      inEditor);
                     });
    };
    throughChooser("sbFonCreate", QStringLiteral("fmNewFon"), [this](QWidget *editor) { collect(editor); });
    throughChooser("sbActiveCreate", QStringLiteral("fmCreateActive"), [this](QWidget *creator) {
        collect(creator, QStringLiteral("empty"));
        throughModal({}, [&] { click(control<ui::SpeedButton>(creator, "sbLoadImage")); },
                     [this](QWidget *dialog) { openInFileDialog(dialog, m_work->images() + QStringLiteral("/walker.bmp")); });
        collect(creator, QStringLiteral("strip loaded"));
        throughModal(QStringLiteral("fmNumberCadre"),
                     [&] { click(control<ui::PictureBox>(creator, "slotPicture1"), QPoint(28, 28)); },
                     [this](QWidget *prompt) {
                         collect(prompt);
                         click(control<ui::SpeedButton>(prompt, "SpeedButton1"));
                     });
    });
}

// The walker loaded and dropped on the level, which names the undo and redo steps; its pop-up
// leads to the movement dialogs.
void Walker::levelAndMovementDialogs()
{
    click(control<ui::SpeedButton>(m_main.get(), "SpeedButton2"));
    throughModal({}, [&] { click(control<ui::SpeedButton>(m_main.get(), "sbLoadObject")); },
                 [this](QWidget *dialog) { openInFileDialog(dialog, m_work->objects() + QStringLiteral("/walker.bvt")); });
    const QPoint walkerAt(200, 120);
    dropWalker(walkerAt);
    collect(m_main.get(), QStringLiteral("after a drop"));
    item("actUndo")->trigger();
    collect(m_main.get(), QStringLiteral("after an undo"));
    item("actRedo")->trigger();

    rightClickCanvas(walkerAt + QPoint(8, 8));
    auto *objectMenu = control<ui::PopupMenu>(levelFrame(), "PopupMenu1");
    throughModal(
        QStringLiteral("fmMovementType"), [&] { control<QAction>(objectMenu, "N1")->trigger(); },
        [this](QWidget *chooser) {
            collect(chooser);
            throughModal(
                QStringLiteral("fmsbContrKlav"), [&] { click(control<ui::SpeedButton>(chooser, "sbContrKlav")); },
                [this](QWidget *settings) {
                    collect(settings);
                    throughModal(QStringLiteral("fmSelectKey"), [&] { click(control<QLineEdit>(settings, "Edit1")); },
                                 [this](QWidget *keys) {
                                     collect(keys);
                                     click(control<ui::SpeedButton>(keys, "SpeedButton2"));
                                 });
                    click(control<ui::SpeedButton>(settings, "SpeedButton2"));
                });
            click(control<QPushButton>(chooser, "BitBtn1"));
        });
    objectMenu->close();
}

// The open and save dialogs of levels and backgrounds, and the question a changed level with a
// file asks before it is replaced.
void Walker::levelFileDialogs()
{
    throughModal({}, [&] { item("actOpenLevel")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog, QStringLiteral("open level")); });
    throughModal({}, [&] { item("actSaveLevelAs")->trigger(); }, [&](QWidget *dialog) {
        collect(dialog, QStringLiteral("save level as"));
        openInFileDialog(dialog, m_work->file(QStringLiteral("levels/walk.tmx")));
    });
    dropWalker(QPoint(400, 300));
    throughModal(QStringLiteral("unsavedLevelQuestion"), [&] { item("actNewLevel")->trigger(); },
                 [&](QWidget *question) { collect(question, QStringLiteral("unsaved level")); });
    throughModal({}, [&] { item("actEditBackground")->trigger(); },
                 [&](QWidget *dialog) { collect(dialog, QStringLiteral("open background")); });
}

void Walker::workingDirectoryChooser()
{
    throughModal(QStringLiteral("fmWorkDirectory"),
                 [&] { click(control<ui::SpeedButton>(m_main.get(), "SpeedButton5")); },
                 [this](QWidget *chooser) {
                     collect(chooser);
                     click(control<ui::SpeedButton>(chooser, "sbCancel"));
                 });
}

Walk Walker::run()
{
    m_work = std::make_unique<testsupport::TempWorkspace>();
    sample::createSampleWorkspace(m_work->path());
    testsupport::CurrentDirectory cd(m_work->path());
    level::resetState();
    testsupport::ErrorRecorder errors;
    m_main.reset(createStartupWindows(m_work->path()));
    m_main->show();
    if (!QTest::qWaitForWindowExposed(m_main.get()))
        m_walk.problems << QStringLiteral("the main window was not shown");

    mainWindowFrames();
    eventDialogs();
    objectEditors();
    levelAndMovementDialogs();
    levelFileDialogs();
    workingDirectoryChooser();

    m_main.reset();
    level::resetState();
    for (const QString &message : errors.messages)
        m_walk.problems << QStringLiteral("error box: ") + message;
    return m_walk;
}

} // namespace

Walk walkEveryWindow()
{
    return Walker().run();
}

} // namespace textwalk
