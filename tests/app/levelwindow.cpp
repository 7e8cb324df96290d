/*
 * Test fixture that drives the level editor inside the main window. setUp copies the sample into a
 * temporary workspace, strips out its levels and game file, shows the window and clicks
 * SpeedButton2. While an action runs, ModalAnswers watches for modal dialogs and answers them. The
 * remaining helpers write object files, load them through the file dialog, and place or drag
 * objects by sending mouse events. They also describe the newest editor's placements, and must
 * only be used between setUp and tearDown.
 */
#include "levelwindow.h"

#include "graphics/pictures.h"
#include "level/model/levelstate.h"
#include "sample/samplegen.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

using testsupport::control;

namespace levelwindow {

namespace {
// The event is delivered synchronously with sendEvent, so the widget has handled it before this
// returns; the global position is mapped from the widget-local one.
void send(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

ModalAnswers::ModalAnswers(const QString &path, const QString &button) : m_path(path), m_button(button)
{
    // The 10 ms timer keeps firing while a modal dialog runs its own event loop, which is how
    // answer() gets a chance to respond to it.
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
    m_timer.start();
}

void ModalAnswers::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    // m_answered stops a dialog that is still visible while closing from being answered a second
    // time on the next tick.
    if (!modal || !modal->isVisible() || modal == m_answered)
        return;
    m_answered = modal;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        questions << box->text();
        // The escape button is the fallback, so a button text that matches nothing (such as an
        // empty one) dismisses the box as if by Escape.
        QAbstractButton *chosen = box->escapeButton();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == m_button)
                chosen = button;
        chosen->click();
        return;
    }
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog) {
        // Any other modal is closed so that the test cannot block on it.
        modal->close();
        return;
    }
    ++fileDialogs;
    directory = dialog->directory().absolutePath();
    filter = dialog->nameFilters().join(QLatin1Char(';'));
    // An empty path means the file dialog is cancelled; the directory, filter and count are still
    // recorded first.
    if (m_path.isEmpty()) {
        dialog->reject();
        return;
    }
    // This types into the widget-based dialog's file name field and presses Return, so the dialog
    // accepts the path the way typed user input would.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    edit->setText(m_path);
    QTest::keyClick(edit, Qt::Key_Return);
}

void Fixture::setUp()
{
    m_work = std::make_unique<testsupport::TempWorkspace>();
    sample::createSampleWorkspace(m_work->path());
    // The level tests make their own levels: the sample's level folder, and the game made of its
    // levels, would be in their way.
    QDir(m_work->file(QStringLiteral("levels"))).removeRecursively();
    QFile::remove(m_work->file(QStringLiteral("game.world")));
    m_cd = std::make_unique<testsupport::CurrentDirectory>(m_work->path());
    // The editor state is reset before the window is built, and again in tearDown, so that no
    // state carries over between tests.
    level::resetEditorState();
    m_errors = std::make_unique<testsupport::ErrorRecorder>();
    m_form = std::make_unique<MainWindow>();
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qFatal("the main window was not shown");
    QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton2"), Qt::LeftButton);
}

void Fixture::tearDown()
{
    // The window is destroyed first, while the working directory and workspace still exist; the
    // directory is restored before the workspace is removed.
    m_form.reset();
    m_errors.reset();
    m_cd.reset();
    m_work.reset();
    level::resetEditorState();
}

LevelEditor *Fixture::level() const
{
    return control<LevelEditor>(m_form.get(), "FrLevelEditor1");
}

ui::PictureBox *Fixture::canvas() const
{
    return control<ui::PictureBox>(level(), "ImPositionObjects");
}

QWidget *Fixture::panel() const
{
    return control<QWidget>(level(), "pnObjectsList");
}

QAction *Fixture::item(const char *name) const
{
    return control<QAction>(m_form.get(), name);
}

QString Fixture::levels(const QString &name) const
{
    return m_work->file(QStringLiteral("levels/") + name);
}

QString Fixture::addObject(const QString &name, const QByteArray &kind, const QImage &picture)
{
    // The .bvt file holds only the kind followed by CRLF, and the picture is written beside it as
    // a .bmp with the same base name.
    const QString bvt = m_work->file(QStringLiteral("objects/%1.bvt").arg(name));
    if (!testsupport::writeFile(bvt, kind + "\r\n"))
        qFatal("cannot write %s", qPrintable(bvt));
    gfx::saveBmp(picture, m_work->file(QStringLiteral("objects/%1.bmp").arg(name)));
    return bvt;
}

void Fixture::loadObject(const QString &bvt)
{
    ModalAnswers answer(bvt);
    QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "sbLoadObject"), Qt::LeftButton);
    QCOMPARE(answer.fileDialogs, 1);
}

void Fixture::place(int entry, QPoint at)
{
    // Panel entries are 50 px apart, starting at y 10: entry 1 is clicked at (40,10) and entry 2
    // at (40,60).
    const QPoint beside(40, 50 * (entry - 1) + 10);
    send(panel(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, beside);
    send(panel(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, beside);
    // Once the panel release has chosen the entry, a press and release on the canvas puts it at
    // `at`.
    send(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    send(canvas(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    send(canvas(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
}

void Fixture::drag(QPoint from, QPoint to)
{
    send(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
    send(canvas(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    // The midpoint move makes the drag pass through an intermediate point; for example, (0,0) to
    // (100,50) goes via (50,25).
    send(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + to) / 2);
    send(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    send(canvas(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
}

int Fixture::run(const char *name, const QString &path, const QString &button)
{
    ModalAnswers answer(path, button);
    item(name)->trigger();
    // The count is read before `answer` goes out of scope, and its destruction stops the timer.
    return answer.fileDialogs;
}

QString Fixture::placements()
{
    QStringList out;
    // Each entry reads like "hero.bmp active 100,150 20x30": the file name, the kind, the position
    // and the size.
    for (const level::Placement &p : std::as_const(LevelEditor::newest()->document().placements()))
        out << QStringLiteral("%1 %2 %3,%4 %5x%6")
                   .arg(QFileInfo(p.picturePath).fileName(), p.kind)
                   .arg(p.x)
                   .arg(p.y)
                   .arg(p.width)
                   .arg(p.height);
    return out.join(QStringLiteral("; "));
}

void Fixture::verifyNoErrors() const
{
    QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n'))));
}

void Fixture::buildAndSaveLevel()
{
    // sky becomes list entry 1 and hero entry 2, so hero is placed twice, the second time at
    // (910,2).
    loadObject(addObject(QStringLiteral("sky"), "fon", testsupport::patternPicture(300, 200)));
    loadObject(addObject(QStringLiteral("hero"), "active", testsupport::patternPicture(20, 30)));
    place(1, QPoint(10, 20));
    place(2, QPoint(100, 150));
    place(2, QPoint(910, 2));
    // Exactly one file dialog is expected for Save As.
    QCOMPARE(run("actSaveLevelAs", levels(QStringLiteral("start.tmx"))), 1);
    verifyNoErrors();
}

} // namespace levelwindow
