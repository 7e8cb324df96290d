#pragma once

#include "events/eventseditor.h"
#include "level/model/leveldocument.h"
#include "support/testsupport.h"

#include <QStringList>

#include <memory>

class QLabel;

Q_DECLARE_METATYPE(level::EventItem)

// The events editor frame shown on a level document, in a fresh sample workspace, with the
// helpers that drive its menus and dialogs as a person does.
namespace eventsframe {

void rightClick(QWidget *widget);
// Dialog answers separated by "|" (see dialogscript.h).
QStringList steps(const char *utf8);
// The forms that answers expect, in order.
QStringList forms(const QStringList &answers);

level::EventItem item(const char *type);
level::EventItem withObject(level::EventItem made, const char *object);
level::EventItem compared(level::EventItem made, const char *relation, int value);
// A placed object of the object file `object`.
level::Placement placed(const QString &object, int x);
// One event: always, without actions.
level::Events oneEvent();

class Fixture {
protected:
    void setUp();
    void tearDown();

    // The frame shown, on a level that holds a coin and a hero and whose palette also offers a
    // gem, with `events`.
    void openFrame(const level::Events &events = {});

    QLabel *label(const QString &name) const;
    QLabel *cell(int row, int kind) const;

    // Right click on row `row`'s number, then its menu's `item`, with the dialogs that opens
    // answered in turn; returns the forms answered.
    QStringList fromRowMenu(int row, const char *item, const QStringList &answers);
    // Right click on the cell of row `row` under kind `kind`, then the menu item `item` (in a
    // submenu, triggered as the submenu would), answering the dialogs in turn.
    QStringList fromCellMenu(int row, int kind, const char *item, const QStringList &answers);

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::CurrentDirectory> m_cd;
    std::unique_ptr<level::LevelDocument> m_document;
    std::unique_ptr<EventsEditor> m_frame;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
};

} // namespace eventsframe
