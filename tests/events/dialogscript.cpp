/*
 * Drives modal dialogs in tests from short text scripts. answerInTurn waits for the next modal
 * window and takes one step, which holds the expected form name followed by space-separated
 * actions. It records the window's objectName and queues the following step. It then closes a
 * window whose name does not match, or else runs the step's actions through act. act runs each
 * action in turn: closing, clicking, choosing popup items, picking list entries, typing or setting
 * text.
 */
#include "dialogscript.h"

#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/spinedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWindow>

using testsupport::control;

namespace dialogscript {

void act(QWidget *dialog, const QStringList &actions)
{
    for (const QString &action : actions) {
        // Only "type:" and the name=text forms use this; a result of 0 or -1 means there is no
        // assignment.
        const qsizetype equals = action.indexOf(QLatin1Char('='));
        if (action == QLatin1String("close")) {
            dialog->close();
        } else if (action.startsWith(QLatin1String("click:"))) {
            // mid(6) drops the prefix, so "click:btnOk" clicks the button named btnOk.
            QTest::mouseClick(control<QAbstractButton>(dialog, action.mid(6)), Qt::LeftButton);
        } else if (action.startsWith(QLatin1String("choose:"))) {
            QAction *item = control<QAction>(dialog, action.mid(7));
            ui::PictureBox *picture = nullptr;
            // The owning picture box is found by scanning for the one whose popup menu holds the
            // action; if several match, the last one wins.
            for (ui::PictureBox *box : dialog->findChildren<ui::PictureBox *>())
                if (box->popupMenu() && box->popupMenu()->actions().contains(item))
                    picture = box;
            QVERIFY2(picture, qPrintable(action));
            QMenu *menu = picture->popupMenu();
            const QPoint at = picture->mapTo(dialog, picture->rect().center());
            // Right press and release go to the window in dialog coordinates, so the menu opens as
            // from a real click.
            QTest::mousePress(dialog->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(dialog->windowHandle(), Qt::RightButton, {}, at);
            QTRY_VERIFY(menu->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else if (action.startsWith(QLatin1String("pick:"))) {
            auto *list = control<QListWidget>(dialog, "lbObjects");
            // The match must be exact and unique; zero or several items fail the check.
            const QList<QListWidgetItem *> found = list->findItems(action.mid(5), Qt::MatchExactly);
            QVERIFY2(found.size() == 1, qPrintable(action));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        } else if (action.startsWith(QLatin1String("value:"))) {
            // For "value:btnMode:actFast", parts[1] names the button and parts[2] names the action
            // inside the menu that button pops up.
            const QStringList parts = action.split(QLatin1Char(':'));
            QTest::mouseClick(control<QAbstractButton>(dialog, parts[1]), Qt::LeftButton);
            QMenu *menu = nullptr;
            // The assignment sits inside QTRY_VERIFY so it is retried until the active popup is a
            // QMenu.
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            QAction *item = control<QAction>(menu, parts[2]);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            QTRY_VERIFY(!menu->isVisible());
        } else if (action.startsWith(QLatin1String("type:")) && equals > 0) {
            // For "type:edTop=12", equals is 10, so the spin edit is "edTop" and the keys "12" are
            // sent one by one.
            auto *spin = control<ui::SpinEdit>(dialog, action.mid(5, equals - 5));
            spin->setFocus();
            QTest::keyClicks(spin, action.mid(equals + 1));
            QTest::qWait(1);
        } else if (equals > 0) {
            const QString name = action.left(equals), text = action.mid(equals + 1);
            if (auto *spin = dialog->findChild<ui::SpinEdit *>(name))
                spin->setText(text);
            else
                control<QLineEdit>(dialog, name)->setText(text);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action \"%1\"").arg(action)));
        }
    }
}

void answerInTurn(const QStringList &steps, QStringList *seen)
{
    if (steps.isEmpty())
        return;
    testsupport::whenModal([steps, seen](QWidget *dialog) {
        // The first token is the expected form name; the remaining tokens are actions.
        QStringList actions = steps.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString form = actions.takeFirst();
        *seen << dialog->objectName();
        // The next answer waits before this one acts, as acting may open the next window.
        answerInTurn(steps.mid(1), seen);
        // A mismatched window is still recorded in seen, so the test can compare names.
        if (dialog->objectName() != form) {
            dialog->close();
            return;
        }
        act(dialog, actions);
    });
}

} // namespace dialogscript
