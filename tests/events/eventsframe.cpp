/*
 * Builds the shared test bed for the events editor. setUp makes a temporary sample workspace,
 * makes it the current directory and points the workspace directory accessor at it. openFrame then
 * builds a level document and shows an EventsEditor on it. The menu helpers arm
 * dialogscript::answerInTurn before the right click, because the chosen item runs its dialogs
 * modally inside the click, and they return the forms that were answered. tearDown releases
 * everything in the reverse order of creation, after closing any modal window that is still open.
 */
#include "eventsframe.h"

#include "dialogscript.h"
#include "sample/samplegen.h"
#include "widgets/popupmenu.h"
#include "workspace/paths.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

using testsupport::control;

namespace eventsframe {

// Presses and releases the right button on the widget's top-level window, at the widget's centre
// mapped into window coordinates, so the event goes through the window as a real click would.
void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
}

// Drops empty parts, so "" gives an empty list (no dialog expected) and "a|b" gives two steps.
QStringList steps(const char *utf8)
{
    return QString::fromUtf8(utf8).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Takes each answer's first blank-separated word; for example, "fmCompare1 click:bOk" gives
// "fmCompare1".
QStringList forms(const QStringList &answers)
{
    QStringList names;
    for (const QString &answer : answers)
        names << answer.section(QLatin1Char(' '), 0, 0);
    return names;
}

level::EventItem item(const char *type)
{
    level::EventItem made;
    made.type = QString::fromLatin1(type);
    return made;
}

level::EventItem withObject(level::EventItem made, const char *object)
{
    made.object = QString::fromLatin1(object);
    return made;
}

level::EventItem compared(level::EventItem made, const char *relation, int value)
{
    made.relation = QString::fromLatin1(relation);
    made.value = value;
    return made;
}

// The paths match the palette entries that openFrame adds for the same name.
level::Placement placed(const QString &object, int x)
{
    level::Placement p;
    p.objectFile = QStringLiteral("/w/objects/%1.bvt").arg(object);
    p.picturePath = QStringLiteral("/w/objects/%1.bmp").arg(object);
    p.kind = QStringLiteral("active");
    p.x = x;
    return p;
}

level::Events oneEvent()
{
    // The event's conditions hold only "always", and its actions are empty.
    return {{{item("always")}, {}}};
}

void Fixture::setUp()
{
    m_work = std::make_unique<testsupport::TempWorkspace>();
    sample::createSampleWorkspace(m_work->path());
    m_cd = std::make_unique<testsupport::CurrentDirectory>(m_work->path());
    const QString directory = m_work->path();
    ws::setWorkingDirectoryAccessor([directory] { return directory; });
    m_errors = std::make_unique<testsupport::ErrorRecorder>();
}

void Fixture::tearDown()
{
    // Closes modal windows one at a time until none is active, so a dialog left open by a failing
    // test cannot reach the next one.
    while (QWidget *open = QApplication::activeModalWidget())
        open->close();
    m_frame.reset();
    m_document.reset();
    m_errors.reset();
    ws::setWorkingDirectoryAccessor(nullptr);
    m_cd.reset();
    m_work.reset();
}

void Fixture::openFrame(const level::Events &events)
{
    m_document = std::make_unique<level::LevelDocument>();
    // The palette offers coin, hero and gem, but only coin (x 10) and hero (x 50) are placed. Gem
    // is therefore known to the palette yet absent from the level.
    for (const char *name : {"coin", "hero", "gem"})
        m_document->palette().add(QStringLiteral("/w/objects/%1.bmp").arg(QString::fromLatin1(name)),
                                  QStringLiteral("active"),
                                  QStringLiteral("/w/objects/%1.bvt").arg(QString::fromLatin1(name)));
    m_document->place(placed(QStringLiteral("coin"), 10));
    m_document->place(placed(QStringLiteral("hero"), 50));
    m_document->setEvents(events);
    m_frame = std::make_unique<EventsEditor>(*m_document);
    m_frame->start();
    m_frame->show();
    // qFatal ends the whole run, because none of the helpers can drive a window that was never
    // exposed.
    if (!QTest::qWaitForWindowExposed(m_frame.get()))
        qFatal("the events editor was not shown");
}

QLabel *Fixture::label(const QString &name) const
{
    return control<QLabel>(m_frame.get(), name);
}

QLabel *Fixture::cell(int row, int kind) const
{
    return control<QLabel>(m_frame.get(), QStringLiteral("actionCell%1_%2").arg(row).arg(kind));
}

QStringList Fixture::fromRowMenu(int row, const char *item, const QStringList &answers)
{
    QStringList seen;
    // Armed before the click, because the menu item opens its dialogs modally during the click and
    // the answers must already be waiting.
    dialogscript::answerInTurn(answers, &seen);
    auto *menu = control<ui::PopupMenu>(m_frame.get(), "PopupMenu1");
    rightClick(control<QWidget>(m_frame.get(), QStringLiteral("rowNumberButton%1").arg(row)));
    // QTRY_VERIFY returns from its enclosing function on failure. The lambda keeps that bare
    // return out of this function, which returns a value.
    [&] { QTRY_VERIFY(menu->isVisible()); }();
    QAction *chosen = control<QAction>(menu, item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    [&] { QTRY_VERIFY(!menu->isVisible()); }();
    // Gives queued events a moment to settle before the caller inspects the document.
    QTest::qWait(20);
    return seen;
}

QStringList Fixture::fromCellMenu(int row, int kind, const char *item, const QStringList &answers)
{
    QStringList seen;
    dialogscript::answerInTurn(answers, &seen);
    auto *menu = control<ui::PopupMenu>(m_frame.get(), QStringLiteral("pmActions%1").arg(kind));
    rightClick(cell(row, kind));
    [&] { QTRY_VERIFY(menu->isVisible()); }();
    QAction *chosen = control<QAction>(menu, item);
    // An item that sits in a submenu is not among the top menu's own actions. In that case the
    // menu is closed and the item is triggered directly instead of clicked.
    if (menu->actions().contains(chosen)) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    } else {
        menu->close();
        chosen->trigger();
    }
    [&] { QTRY_VERIFY(!menu->isVisible()); }();
    QTest::qWait(20);
    return seen;
}

} // namespace eventsframe
