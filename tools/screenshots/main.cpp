// Writes the README's screenshots into the folder given on the command line: starts the real
// editor on a fresh sample workspace (run it under the offscreen platform) and takes the
// designer's first road through its windows, finding every window and control by its name as the
// tests do. Any error box, missing window or control on the way stops the run with a message and
// a non-zero status. `--language <code>` shows the editor in that language, as the editor's own
// option does.
#include "app/appidentity.h"
#include "app/classicfont.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "sample/samplegen.h"
#include "shooter.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

using testsupport::control;
using testsupport::whenModal;

namespace {

// The sample tileset's fragments (5 x 3 tiles, numbered along the rows from 1).
enum Fragment { grass = 1, sand = 3, sky = 4, stone = 6, earth = 7, brick = 9, gold = 10 };

// The composed field in cells: sky above, a floating row of bricks, grass on earth below.
constexpr int fieldColumns = 20;
constexpr int fieldRows = 12;

// Much of the tour runs inside nested modal loops, where an exception must not pass, so a
// failure ends the program on the spot.
[[noreturn]] void fail(const QString &message)
{
    qFatal("brevanto-screenshots: %s", qUtf8Printable(message));
}

QDialog *expectDialog(QWidget *widget, const char *formName)
{
    auto *dialog = qobject_cast<QDialog *>(widget);
    if (!dialog || dialog->objectName() != QLatin1String(formName))
        fail(QStringLiteral("expected the window %1, got %2")
                 .arg(QLatin1String(formName), widget ? widget->objectName() : QStringLiteral("none")));
    return dialog;
}

void settle()
{
    QTest::qWait(30);
}

// A right click as a person makes it, through the window under the widget.
void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
    settle();
}

void click(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    settle();
}

class Tour {
public:
    Tour(MainWindow *main, const QString &workspace, Shooter &shooter)
        : m_main(main), m_workspace(workspace), m_shooter(shooter)
    {
    }

    void scriptEditor() { shootMainWindow(QStringLiteral("main-script-editor")); }

    void eventsEditor()
    {
        click(control<ui::SpeedButton>(m_main, "SpeedButton3"));
        shootMainWindow(QStringLiteral("main-events-editor"));
    }

    // "создать объект" -> "фоновый": load and slice the tileset, size and compose the field,
    // generate the background object "valley".
    void backgroundEditor()
    {
        throughObjectKindChooser("sbFonCreate", [this](QWidget *widget) {
            QDialog *editor = expectDialog(widget, "fmNewFon");
            auto *pages = control<QTabWidget>(editor, "PageControl1");
            pages->setCurrentWidget(control<QWidget>(editor, "TabSheet1"));
            testsupport::answerFileDialog(m_workspace + QStringLiteral("/images/tileset.png"));
            click(control<QPushButton>(editor, "BitBtn4"));
            control<ui::SpinEdit>(editor, "SpinEdit1")->setValue(5);
            control<ui::SpinEdit>(editor, "SpinEdit2")->setValue(3);
            click(control<QPushButton>(editor, "BitBtn1"));
            pickFragment(control<ui::DrawGrid>(editor, "DrawGrid1"), gold);
            m_shooter.shoot(editor, QStringLiteral("background-slicing"));

            pages->setCurrentWidget(control<QWidget>(editor, "TabSheet2"));
            settle();
            control<ui::SpinEdit>(editor, "SpinEdit3")->setValue(fieldColumns * 32);
            control<ui::SpinEdit>(editor, "SpinEdit4")->setValue(fieldRows * 32);
            click(control<QPushButton>(editor, "BitBtn3"));
            compose(editor);
            m_shooter.shoot(editor, QStringLiteral("background-composing"));

            pages->setCurrentWidget(control<QWidget>(editor, "TabSheet4"));
            auto *name = control<ui::LabeledEdit>(editor, "leNameObject");
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("valley"));
            click(control<QPushButton>(editor, "BitBtn6"));
            m_shooter.shoot(editor, QStringLiteral("background-generator"));
            editor->close();
        });
    }

    // "Файл" -> "Открыть фон для правки...": the background "valley" reopened from its
    // composition, on the composition page as the designer left it.
    void reopenedBackground()
    {
        auto *waitForEditor = new QTimer(m_main);
        QObject::connect(waitForEditor, &QTimer::timeout, m_main, [this, waitForEditor] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->objectName() != QLatin1String("fmNewFon"))
                return;
            waitForEditor->stop();
            waitForEditor->deleteLater();
            settle();
            m_shooter.shoot(modal, QStringLiteral("background-reopened"));
            modal->close();
        });
        waitForEditor->start(10);
        testsupport::answerFileDialog(m_workspace + QStringLiteral("/objects/valley.tmx"));
        control<QAction>(m_main, "actEditBackground")->trigger();
        settle();
    }

    // "создать объект" -> "активный": load the walker's strip, give the first kind's four slots
    // their frames and play them at 8 frames per second in the preview, paused on its first
    // frame so that every run shows the same picture.
    void activeObjectCreator()
    {
        throughObjectKindChooser("sbActiveCreate", [this](QWidget *widget) {
            QDialog *creator = expectDialog(widget, "fmCreateActive");
            testsupport::answerFileDialog(m_workspace + QStringLiteral("/images/walker.bmp"));
            click(control<ui::SpeedButton>(creator, "sbLoadImage"));
            click(control<ui::PictureBox>(creator, "imCourse"), QPoint(130, 70)); // right
            for (int slot = 1; slot <= 4; ++slot)
                enterFrame(creator, slot, slot + 4);
            auto *speed = control<ui::SpinEdit>(creator, "SpinEdit1");
            speed->selectAll();
            QTest::keyClicks(speed, QStringLiteral("8"));
            click(control<ui::PictureBox>(creator, "imPreview"));
            auto *name = control<ui::LabeledEdit>(creator, "leNameOdject");
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("runner"));
            m_shooter.shoot(creator, QStringLiteral("active-object-creator"));
            creator->close();
        });
    }

    // "загрузить" puts the objects into the palette; the background and two walkers are dragged
    // onto the level canvas.
    void levelEditor()
    {
        click(control<ui::SpeedButton>(m_main, "SpeedButton2"));
        for (const char *object : {"valley", "walker"}) {
            testsupport::answerFileDialog(m_workspace + QStringLiteral("/objects/%1.bvt").arg(QLatin1String(object)));
            click(control<ui::SpeedButton>(m_main, "sbLoadObject"));
        }
        m_canvas = control<ui::PictureBox>(control<QWidget>(m_main, "FrLevelEditor1"), "ImPositionObjects");
        drop(1, QPoint(16, 24));
        drop(2, QPoint(150, 312));
        drop(2, m_walkerOnCanvas);
        shootMainWindow(QStringLiteral("main-level-editor"));
    }

    // The "Файл" menu open over the level just laid out.
    void fileMenu()
    {
        auto *menu = control<QMenu>(m_main, "N1");
        menu->popup(m_main->menuBar()->mapToGlobal(m_main->menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            fail(QStringLiteral("the Файл menu did not open"));
        settle();
        m_shooter.shoot(m_main, QStringLiteral("file-menu"), menu);
        menu->close();
        settle();
    }

    // The pop-up of a placed walker, then the movement dialogs it leads to.
    void movementDialogs()
    {
        QWidget *level = control<QWidget>(m_main, "FrLevelEditor1");
        auto *menu = control<ui::PopupMenu>(level, "PopupMenu1");
        const QPoint inside = at(m_canvas, m_walkerOnCanvas + QPoint(16, 16));
        QTest::mousePress(m_main->windowHandle(), Qt::RightButton, {}, inside);
        QTest::mouseRelease(m_main->windowHandle(), Qt::RightButton, {}, inside);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            fail(QStringLiteral("the level canvas's pop-up did not open"));
        settle();
        m_shooter.shoot(m_main, QStringLiteral("level-popup"), menu);

        whenModal([this](QWidget *widget) {
            QDialog *chooser = expectDialog(widget, "fmMovementType");
            m_shooter.shoot(chooser, QStringLiteral("movement-type"));
            whenModal([this](QWidget *widget) {
                QDialog *settings = expectDialog(widget, "fmsbContrKlav");
                whenModal([this](QWidget *widget) {
                    QDialog *keys = expectDialog(widget, "fmSelectKey");
                    m_shooter.shoot(keys, QStringLiteral("key-chooser"));
                    click(control<ui::SpeedButton>(keys, "SpeedButton2")); // left
                });
                click(control<QLineEdit>(settings, "Edit1"));
                m_shooter.shoot(settings, QStringLiteral("key-control-settings"));
                click(control<ui::SpeedButton>(settings, "SpeedButton2"));
            });
            click(control<ui::SpeedButton>(chooser, "sbContrKlav"));
            click(control<QPushButton>(chooser, "BitBtn1"));
        });
        control<QAction>(menu, "N1")->trigger();
        menu->close();
        settle();
    }

    // The events editor's row pop-up, then the new-event dialog it opens, with the timer
    // category's menu open.
    void newEventDialog()
    {
        QWidget *frame = control<QWidget>(m_main, "FrEventsEditor1");
        auto *rowMenu = control<ui::PopupMenu>(frame, "PopupMenu1");
        rightClick(control<ui::SpeedButton>(frame, "rowNumberButton1"));
        if (!QTest::qWaitFor([rowMenu] { return rowMenu->isVisible(); }))
            fail(QStringLiteral("the row pop-up did not open"));
        settle();
        m_shooter.shoot(m_main, QStringLiteral("events-row-popup"), rowMenu);

        whenModal([this](QWidget *widget) {
            QDialog *dialog = expectDialog(widget, "fmNewEvent");
            auto *menu = control<ui::PopupMenu>(dialog, "PopupMenu7");
            rightClick(control<ui::PictureBox>(dialog, "imevent7"));
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
                fail(QStringLiteral("the condition menu did not open"));
            settle();
            m_shooter.shoot(dialog, QStringLiteral("new-event-dialog"), menu);
            menu->close();
            dialog->close();
        });
        control<QAction>(rowMenu, "N1")->trigger();
        rowMenu->close();
        settle();
    }

    // "Открыть уровень..." opens the sample level (the level laid out above is not kept), and F5
    // plays it: paused at once and started over, then the walker steered right for 40 steps
    // taken one by one, so that every run shows the same picture.
    void playWindow()
    {
        whenModal([this](QWidget *widget) {
            auto *question = qobject_cast<QMessageBox *>(widget);
            if (!question)
                fail(QStringLiteral("expected the question about the unsaved level"));
            testsupport::answerFileDialog(m_workspace + QStringLiteral("/levels/sample.tmx"));
            for (QAbstractButton *button : question->buttons())
                if (question->buttonRole(button) == QMessageBox::NoRole)
                    button->click();
        });
        control<QAction>(m_main, "actOpenLevel")->trigger();
        settle();

        whenModal([this](QWidget *widget) {
            QDialog *play = expectDialog(widget, "fmPlay");
            QTest::keyClick(play, Qt::Key_P);
            QTest::keyClick(play, Qt::Key_F5);
            QTest::keyPress(play, Qt::Key_Right);
            auto *step = control<QPushButton>(play, "btStep");
            for (int i = 0; i < 40; ++i)
                QTest::mouseClick(step, Qt::LeftButton);
            QTest::keyRelease(play, Qt::Key_Right);
            settle();
            m_shooter.shoot(play, QStringLiteral("play-window"));
            QTest::keyClick(play, Qt::Key_Escape);
        });
        control<QAction>(m_main, "actPlayLevel")->trigger();
        settle();
    }

    // The sample's coin game, opened and played with F5: paused and started over, the walker
    // steered down and then left into the nearest coin, step by step, so that its score shows.
    void coinGame()
    {
        testsupport::answerFileDialog(m_workspace + QStringLiteral("/levels/coins.tmx"));
        control<QAction>(m_main, "actOpenLevel")->trigger();
        settle();

        whenModal([this](QWidget *widget) {
            QDialog *play = expectDialog(widget, "fmPlay");
            QTest::keyClick(play, Qt::Key_P);
            QTest::keyClick(play, Qt::Key_F5);
            auto *step = control<QPushButton>(play, "btStep");
            const auto walk = [&](Qt::Key key, int steps) {
                QTest::keyPress(play, key);
                for (int i = 0; i < steps; ++i)
                    QTest::mouseClick(step, Qt::LeftButton);
                QTest::keyRelease(play, key);
            };
            walk(Qt::Key_Down, 12);
            walk(Qt::Key_Left, 70);
            settle();
            m_shooter.shoot(play, QStringLiteral("play-coins"));
            QTest::keyClick(play, Qt::Key_Escape);
        });
        control<QAction>(m_main, "actPlayLevel")->trigger();
        settle();

        // Its rules in the events editor, the mark under kind 1 telling its actions.
        click(control<ui::SpeedButton>(m_main, "SpeedButton3"));
        shootMainWindow(QStringLiteral("events-coins"));
    }

private:
    // Without a text cursor blinking in whichever field last had the focus.
    void shootMainWindow(const QString &name)
    {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        settle();
        m_shooter.shoot(m_main, name);
    }

    void throughObjectKindChooser(const char *kindButton, std::function<void(QWidget *)> editorStep)
    {
        whenModal([this, kindButton, editorStep](QWidget *widget) {
            QDialog *chooser = expectDialog(widget, "FmNewObject");
            if (!m_chooserShot) {
                m_shooter.shoot(chooser, QStringLiteral("object-kind-chooser"));
                m_chooserShot = true;
            }
            whenModal(editorStep);
            click(control<ui::SpeedButton>(chooser, kindButton));
            chooser->close();
        });
        click(control<ui::SpeedButton>(m_main, "SpeedButton4"));
    }

    static void pickFragment(ui::DrawGrid *palette, int fragment)
    {
        click(palette, palette->cellRect(0, fragment - 1).center());
    }

    // The fragment of each field cell: sky above, a floating row of bricks with a gold block
    // and a stone pillar, grass with a patch of sand on earth below.
    static int fragmentAt(int column, int row)
    {
        if (row >= 10)
            return earth;
        if (row == 9)
            return column >= 8 && column <= 10 ? sand : grass;
        if (row == 4 && column >= 11 && column <= 15)
            return brick;
        if (row == 3 && column == 13)
            return gold;
        if (row >= 7 && (column == 3 || column == 4))
            return stone;
        return sky;
    }

    // A click on a cell that holds a fragment takes it out again, so every cell is clicked once,
    // grouped by fragment.
    static void compose(QDialog *editor)
    {
        auto *palette = control<ui::DrawGrid>(editor, "DrawGrid3");
        auto *map = control<ui::DrawGrid>(editor, "DrawGrid2");
        for (int fragment : {sky, brick, gold, stone, grass, sand, earth}) {
            pickFragment(palette, fragment);
            for (int row = 0; row < fieldRows; ++row)
                for (int column = 0; column < fieldColumns; ++column)
                    if (fragmentAt(column, row) == fragment)
                        QTest::mouseClick(map, Qt::LeftButton, {}, map->cellRect(column, row).center());
        }
        settle();
    }

    // Clicks a slot picture and answers the frame-number prompt with `frame`.
    static void enterFrame(QDialog *creator, int slot, int frame)
    {
        whenModal([frame](QWidget *widget) {
            QDialog *prompt = expectDialog(widget, "fmNumberCadre");
            auto *edit = control<ui::SpinEdit>(prompt, "seNumberCadre");
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(frame));
            click(control<ui::SpeedButton>(prompt, "SpeedButton1"));
        });
        click(control<ui::PictureBox>(creator, QStringLiteral("slotPicture%1").arg(slot)), QPoint(28, 28));
    }

    QPoint at(QWidget *widget, QPoint point) const { return widget->mapTo(m_main, point); }

    // Picks palette entry `entry` as a person does (over the bare panel beside its thumbnail,
    // where the palette follows the pointer) and drops it on the canvas.
    void drop(int entry, QPoint onCanvas)
    {
        QWidget *level = control<QWidget>(m_main, "FrLevelEditor1");
        QWidget *palette = control<QWidget>(level, "pnObjectsList");
        const QPoint beside = at(palette, QPoint(40, 50 * (entry - 1) + 10));
        const QPoint target = at(m_canvas, onCanvas);
        QWindow *window = m_main->windowHandle();
        QTest::mouseMove(window, beside);
        QTest::mouseClick(window, Qt::LeftButton, {}, beside);
        QTest::mouseMove(window, target);
        QTest::mouseClick(window, Qt::LeftButton, {}, target);
        settle();
    }

    MainWindow *m_main;
    QString m_workspace;
    Shooter &m_shooter;
    ui::PictureBox *m_canvas = nullptr;
    bool m_chooserShot = false;
    const QPoint m_walkerOnCanvas{480, 120};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    appid::applyToApplication();
    applyClassicFont();
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString code = language::sourceLanguage;
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--language")) {
        code = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || !language::available().contains(code)) {
        err << "usage: brevanto-screenshots [--language <" << language::available().join(QLatin1Char('|'))
            << ">] <output folder>\n";
        return 2;
    }
    const language::Translations translations(code);
    // A tour that stops half-way (a dialog that never opens) ends the run instead of hanging it.
    QTimer::singleShot(180000, [] { fail(QStringLiteral("the screenshots did not finish within three minutes")); });

    // A fixed folder, so that the working-directory field reads the same in every run and an
    // unchanged editor gives unchanged pictures.
    const QString workspace = QDir::tempPath() + QStringLiteral("/brevanto-screenshots/game");
    QDir(workspace).removeRecursively();
    sample::createSampleWorkspace(workspace);
    Shooter shooter(arguments[0]);
    testsupport::ErrorRecorder errors;

    std::unique_ptr<MainWindow> main(createStartupWindows(workspace));
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        fail(QStringLiteral("the main window was not shown"));
    settle();

    Tour tour(main.get(), workspace, shooter);
    const std::vector<std::function<void()>> steps{
        [&] { tour.scriptEditor(); },
        [&] { tour.eventsEditor(); },
        [&] { tour.newEventDialog(); },
        [&] { tour.backgroundEditor(); },
        [&] { tour.reopenedBackground(); },
        [&] { tour.activeObjectCreator(); },
        [&] { tour.levelEditor(); },
        [&] { tour.fileMenu(); },
        [&] { tour.movementDialogs(); },
        [&] { tour.playWindow(); },
        [&] { tour.coinGame(); },
    };
    for (const auto &step : steps) {
        step();
        if (!errors.messages.isEmpty())
            fail(QStringLiteral("error box: ") + errors.messages.join(QLatin1Char('\n')));
    }

    main.reset();
    QDir(workspace).removeRecursively();
    QTextStream out(stdout);
    for (const QString &path : shooter.written())
        out << "wrote " << path << '\n';
    return 0;
}
