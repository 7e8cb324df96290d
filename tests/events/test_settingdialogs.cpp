/*
 * Checks the timer and comparison setting dialogs from the outside. Each test builds a fresh
 * dialog and finds its controls by object name through testsupport::control. It then compares
 * window placement, control layout and captions, and what each dialog takes on "Да" or cancel.
 * Each data-driven slot pairs with a _data table and reads one row per run with QFETCH, while
 * createDialog picks the dialog class from the form name so both dialogs share the layout tables.
 * Interactive tests show the dialog and wait for it to be exposed before clicking, then replay
 * steps such as field assignments, clicks and value-menu choices through dialogscript::act.
 */
#include "dialogscript.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "support/testsupport.h"
#include "widgets/form.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using testsupport::control;

// Registers std::optional<int> with Qt's meta-type system so it can be a QTest column in
// timerTakesTime_data and be read back with QFETCH; an empty optional marks a refused time.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// The text a control shows: a caption, an edit's text or a group box's title.
QString textOf(QWidget *widget)
{
    // Each qobject_cast yields null for other kinds, so the first kind that matches decides which
    // text is read.
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *spin = qobject_cast<ui::SpinEdit *>(widget))
        return spin->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    // A widget of none of these kinds yields its class name in angle brackets, which no row's
    // expected text matches, so the row fails and shows the class.
    return QStringLiteral("<%1>").arg(QString::fromLatin1(widget->metaObject()->className()));
}

// Only the exact name fmTimerSetup gives a TimerDialog; every other name, fmCompare1 included,
// gives a ComparisonDialog. The caller owns the dialog, and it is destroyed when the test function
// returns.
std::unique_ptr<QDialog> createDialog(const QString &formName)
{
    if (formName == QStringLiteral("fmTimerSetup"))
        return std::make_unique<TimerDialog>();
    return std::make_unique<ComparisonDialog>();
}
} // namespace

// Qt Test runs each private slot as a test function; a slot named x_data supplies rows for slot x,
// which then runs once per row.
class SettingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The caption column is compared with QTEST in windows rather than fetched, so a mismatch
    // reports the column name.
    void windows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("outerSize");
        // The timer dialog's caption is the same string as its object name.
        QTest::newRow("timer") << "fmTimerSetup" << "fmTimerSetup" << QSize(301, 173);
        QTest::newRow("comparison") << "fmCompare1" << "Сравнение с глобальным значением" << QSize(319, 286);
    }

    // The dialogs are built but never shown, so position and size are those set at construction.
    void windows()
    {
        QFETCH(QString, form);
        QFETCH(QSize, outerSize);
        auto dialog = createDialog(form);
        QCOMPARE(dialog->objectName(), form);
        QTEST(dialog->windowTitle(), "caption");
        // Both dialogs share this same starting position.
        QCOMPARE(dialog->pos(), QPoint(192, 112));
        // The expected size is clientSizeFor applied to the outer size from the table, not the
        // table size itself.
        QCOMPARE(dialog->size(), ui::clientSizeFor(outerSize.width(), outerSize.height()));
        // Construction alone must not show the dialog.
        QVERIFY(!dialog->isVisible());
    }

    void controls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        // addRow names each row "form name", for example "fmTimerSetup eMin", so a failure points
        // at one control. The text is decoded as UTF-8 because the captions are Cyrillic, and the
        // other columns as Latin-1.
        auto row = [](const char *form, const char *name, const char *parent, const char *kind, QRect geometry,
                      const char *text) {
            QTest::addRow("%s %s", form, name) << QString::fromLatin1(form) << QString::fromLatin1(name)
                                                << QString::fromLatin1(parent) << QString::fromLatin1(kind)
                                                << geometry << QString::fromUtf8(text);
        };
        // Geometry is in the parent's coordinates: eMin at (8, 32) sits inside GroupBox1, not at
        // that point of the dialog.
        row("fmTimerSetup", "GroupBox1", "fmTimerSetup", "QGroupBox", QRect(8, 8, 273, 73), "Введите значение времени");
        // The three time edits start empty; timerTakesTime shows that an empty field reads as 0.
        row("fmTimerSetup", "eMin", "GroupBox1", "QLineEdit", QRect(8, 32, 33, 21), "");
        row("fmTimerSetup", "Label1", "GroupBox1", "QLabel", QRect(48, 40, 30, 13), "минут");
        row("fmTimerSetup", "eSec", "GroupBox1", "QLineEdit", QRect(88, 32, 33, 21), "");
        row("fmTimerSetup", "Label2", "GroupBox1", "QLabel", QRect(128, 40, 35, 13), "секунд");
        row("fmTimerSetup", "eSot", "GroupBox1", "QLineEdit", QRect(184, 32, 33, 21), "");
        row("fmTimerSetup", "Label3", "GroupBox1", "QLabel", QRect(224, 40, 30, 13), "сотых");
        row("fmTimerSetup", "bOk", "fmTimerSetup", "QPushButton", QRect(32, 104, 75, 25), "Да");
        row("fmTimerSetup", "bCancel", "fmTimerSetup", "QPushButton", QRect(176, 104, 75, 25), "Отмена");

        row("fmCompare1", "GroupBox1", "fmCompare1", "QGroupBox", QRect(8, 8, 297, 49), "Введите первое значение");
        // The kind column is compared with the full meta-object class name, so the namespace is
        // part of it; a spin edit starts showing "0".
        row("fmCompare1", "SpinEdit1", "GroupBox1", "ui::SpinEdit", QRect(96, 16, 49, 22), "0");
        row("fmCompare1", "SpeedButton1", "GroupBox1", "ui::SpeedButton", QRect(232, 16, 49, 25), "Редакт.");
        row("fmCompare1", "GroupBox2", "fmCompare1", "QGroupBox", QRect(8, 64, 297, 81), "Выберите способ отношения");
        row("fmCompare1", "RadioButton1", "GroupBox2", "QRadioButton", QRect(8, 24, 113, 17), "равно");
        row("fmCompare1", "RadioButton2", "GroupBox2", "QRadioButton", QRect(8, 48, 113, 17), "не равно");
        row("fmCompare1", "RadioButton3", "GroupBox2", "QRadioButton", QRect(88, 24, 113, 17), "больше");
        row("fmCompare1", "RadioButton4", "GroupBox2", "QRadioButton", QRect(176, 24, 113, 17), "больше или равно");
        row("fmCompare1", "RadioButton5", "GroupBox2", "QRadioButton", QRect(88, 48, 113, 17), "меньше");
        row("fmCompare1", "RadioButton6", "GroupBox2", "QRadioButton", QRect(176, 48, 113, 17), "меньше или равно");
        row("fmCompare1", "GroupBox3", "fmCompare1", "QGroupBox", QRect(8, 152, 297, 57), "Введите второе значение");
        row("fmCompare1", "SpinEdit2", "GroupBox3", "ui::SpinEdit", QRect(104, 16, 49, 22), "0");
        row("fmCompare1", "SpeedButton2", "GroupBox3", "ui::SpeedButton", QRect(232, 16, 49, 25), "Редакт.");
        // Beyond the first layout: the named values chosen with "Редакт.", and the buttons below.
        row("fmCompare1", "lbValueName1", "GroupBox1", "QLabel", QRect(150, 13, 78, 28), "");
        row("fmCompare1", "lbValueName2", "GroupBox3", "QLabel", QRect(158, 13, 70, 28), "");
        row("fmCompare1", "bOk", "fmCompare1", "QPushButton", QRect(40, 222, 75, 25), "Да");
        row("fmCompare1", "bCancel", "fmCompare1", "QPushButton", QRect(200, 222, 75, 25), "Отмена");
    }

    // Every listed control must exist with exactly this class, direct parent, geometry and text.
    void controls()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, kind);
        auto dialog = createDialog(form);
        auto *widget = control<QWidget>(dialog.get(), name);
        // className is the most derived class, so a subclass of the expected kind would not match.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        // parentWidget is the direct parent only: a control inside a group box must name that box,
        // not the dialog.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QTEST(widget->geometry(), "geometry");
        QTEST(textOf(widget), "text");
    }

    // Every control of the dialog is in the table: nothing extra stands on either window.
    void noOtherControls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("controls");
        // Nine matches the nine fmTimerSetup rows in controls_data, so no named widget beyond the
        // table exists.
        QTest::newRow("timer") << "fmTimerSetup" << 9;
        // Its 17 controls and the menus of its two "Редакт.".
        QTest::newRow("comparison") << "fmCompare1" << 19;
    }

    // Only the count is checked, not the names; controls checks each listed name exists, so
    // together they show the set is exact.
    void noOtherControls()
    {
        QFETCH(QString, form);
        auto dialog = createDialog(form);
        QStringList named;
        // findChildren searches all descendants by default, so controls nested in group boxes and
        // the two menus are counted too.
        for (QWidget *child : dialog->findChildren<QWidget *>())
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(QStringLiteral("qt_")))
                named << child->objectName();
        QTEST(int(named.size()), "controls");
    }

    void spinEditsAreUnboundedAtZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("first value") << "SpinEdit1";
        QTest::newRow("second value") << "SpinEdit2";
    }

    // Both spin edits start at 0 without bounds, so the full int range must round-trip through
    // setValue and value.
    void spinEditsAreUnboundedAtZero()
    {
        QFETCH(QString, name);
        ComparisonDialog dialog;
        auto *edit = control<ui::SpinEdit>(&dialog, name);
        QCOMPARE(edit->value(), 0);
        QVERIFY(!edit->bounded());
        // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int, and
        // negating that literal would give a wider type.
        edit->setValue(-2147483647 - 1);
        QCOMPARE(edit->value(), -2147483647 - 1);
        edit->setValue(2147483647);
        QCOMPARE(edit->value(), 2147483647);
    }

    // The six relation buttons form one group: none is chosen at first, and choosing one clears
    // the others.
    void relationButtonsFormOneGroup()
    {
        // The dialog is shown and exposed before any click so that the simulated mouse events
        // reach real on-screen buttons.
        ComparisonDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QList<QRadioButton *> relations;
        for (int i = 1; i <= 6; ++i)
            relations << control<QRadioButton>(&dialog, QStringLiteral("RadioButton%1").arg(i));
        // Joins the names of all checked buttons with commas, so two checked at once would read
        // "RadioButtonA,RadioButtonB" and fail the comparison.
        auto chosen = [&relations] {
            QStringList names;
            for (QRadioButton *button : relations)
                if (button->isChecked())
                    names << button->objectName();
            return names.join(QLatin1Char(','));
        };
        QCOMPARE(chosen(), QString());
        // The order jumps around to cover both directions, and 4 is clicked twice: clicking an
        // already checked radio button must leave it the only one checked.
        for (int i : {3, 1, 6, 2, 5, 4, 4}) {
            QTest::mouseClick(relations[i - 1], Qt::LeftButton);
            QCOMPARE(chosen(), QStringLiteral("RadioButton%1").arg(i));
        }
        dialog.close();
    }

    // "Да" takes minutes, seconds and hundredths as hundredths; a field that is no whole number
    // in its range, or a time below the minimum, is refused in the error box and the dialog stays.
    void timerTakesTime_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("hundredths");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<std::optional<int>>("time"); // none: refused
        const std::optional<int> refused;
        // Blank fields count as 0, and a total of 0 passes a minimum of 0.
        QTest::newRow("empty fields read 0") << "" << "" << "" << 0 << std::optional<int>(0);
        // 1 minute, 5 seconds and 30 hundredths: 1 * 6000 + 5 * 100 + 30 = 6530.
        QTest::newRow("1:05,30") << "1" << "5" << "30" << 0 << std::optional<int>(6530);
        // Blanks around a number are ignored: " 2" minutes and "0 " seconds give 2 * 6000 = 12000.
        QTest::newRow("blanks round a number") << " 2" << "0 " << "" << 0 << std::optional<int>(12000);
        // The top of every field: 999 * 6000 + 59 * 100 + 99 = 5999999.
        QTest::newRow("largest") << "999" << "59" << "99" << 0 << std::optional<int>(5999999);
        // The next three rows step one past each field's range of 0 to 999, 0 to 59 and 0 to 99.
        QTest::newRow("minutes over 999") << "1000" << "" << "" << 0 << refused;
        QTest::newRow("seconds over 59") << "" << "60" << "" << 0 << refused;
        QTest::newRow("hundredths over 99") << "" << "" << "100" << 0 << refused;
        QTest::newRow("negative") << "-1" << "" << "" << 0 << refused;
        QTest::newRow("no number") << "" << "5s" << "" << 0 << refused;
        // The minimum is inclusive: 0 below a minimum of 1 is refused, while 1 in the next row is
        // taken.
        QTest::newRow("below the minimum") << "" << "" << "0" << 1 << refused;
        QTest::newRow("at the minimum") << "" << "" << "1" << 1 << std::optional<int>(1);
    }

    void timerTakesTime()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, hundredths);
        QFETCH(int, minimum);
        QFETCH(std::optional<int>, time);
        // The recorder is created before the dialog, and its messages list is read back after the
        // click.
        testsupport::ErrorRecorder errors;
        TimerDialog dialog;
        // The minimum is set before "Да" is clicked, because the check happens on that click.
        dialog.setMinimum(minimum);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        control<QLineEdit>(&dialog, "eMin")->setText(minutes);
        control<QLineEdit>(&dialog, "eSec")->setText(seconds);
        control<QLineEdit>(&dialog, "eSot")->setText(hundredths);
        QTest::mouseClick(control<QPushButton>(&dialog, "bOk"), Qt::LeftButton);
        // time() stays empty on refusal, so nothing is taken from the rejected input.
        QCOMPARE(dialog.time(), time);
        // A refused time leaves the dialog open for correction; a taken time closes it.
        QCOMPARE(dialog.isVisible(), !time.has_value());
        // A refusal gives exactly one message and a taken time none.
        QCOMPARE(errors.messages.size(), time ? 0 : 1);
        if (!time)
            QVERIFY2(errors.messages[0].startsWith(QStringLiteral("The time was not taken")), qPrintable(errors.messages[0]));
        else
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Cancelled after its values were filled in, a dialog takes nothing.
    void cancelTakesNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("way");
        // Each way is a dialogscript step, run after the step that fills in a value.
        QTest::newRow("timer Отмена") << "fmTimerSetup" << "click:bCancel";
        QTest::newRow("timer close box") << "fmTimerSetup" << "close";
        QTest::newRow("comparison Отмена") << "fmCompare1" << "click:bCancel";
        QTest::newRow("comparison close box") << "fmCompare1" << "close";
    }

    void cancelTakesNothing()
    {
        QFETCH(QString, form);
        QFETCH(QString, way);
        auto dialog = createDialog(form);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Something is filled in first so the test shows filled-in values are dropped: a minute
        // value for the timer, a chosen relation for the comparison.
        const QString filled = form == QLatin1String("fmTimerSetup") ? QStringLiteral("eMin=3")
                                                                      : QStringLiteral("click:RadioButton1");
        dialogscript::act(dialog.get(), {filled, way});
        QVERIFY(!dialog->isVisible());
        // Both "Отмена" and the close box must end with Rejected.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // createDialog only returns these two kinds, so a failed qobject_cast leaves a
        // ComparisonDialog for the static_cast.
        if (auto *timer = qobject_cast<TimerDialog *>(dialog.get()))
            QVERIFY(!timer->time());
        else
            QVERIFY(!static_cast<ComparisonDialog *>(dialog.get())->comparison());
    }

    // "Да" waits for a relation; each value is its number, or the named value chosen with its
    // "Редакт." until a number is typed again.
    void comparisonTakesValues_data()
    {
        // Each row's script is split on single spaces, so no step may contain one.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("taken"); // first, relation, second
        auto row = [](const char *name, const char *script, const char *taken) {
            QTest::newRow(name) << QString::fromLatin1(script).split(QLatin1Char(' ')) << QString::fromLatin1(taken);
        };
        // RadioButton3 is taken as ">"; the next rows give "!=", ">=", "<" and "<=" for buttons 2,
        // 4, 5 and 6, and "=" comes from button 1.
        row("numbers", "SpinEdit1=7 click:RadioButton3 SpinEdit2=-2", "7 > -2");
        row("each relation: не равно", "click:RadioButton2", "0 != 0");
        row("each relation: больше или равно", "click:RadioButton4", "0 >= 0");
        row("each relation: меньше", "click:RadioButton5", "0 < 0");
        row("each relation: меньше или равно", "click:RadioButton6", "0 <= 0");
        // Only the last relation clicked is taken.
        row("the last relation chosen", "click:RadioButton6 click:RadioButton1", "0 = 0");
        // A "value:" step chooses a named value from that speed button's menu; the operand then
        // carries the name instead of its number.
        row("named values", "value:SpeedButton1:actValueLives click:RadioButton1 value:SpeedButton2:actValue9",
            "lives = value9");
        row("timer and speed", "value:SpeedButton1:actValueTimer click:RadioButton5 value:SpeedButton2:actValuePlayerSpeed",
            "timer < player-speed");
        // Typing a number after a name was chosen drops the name, so the first value is 12; the
        // untouched second value stays 0.
        row("a number typed over a name", "value:SpeedButton1:actValue2 type:SpinEdit1=12 click:RadioButton1",
            "12 = 0");
        // Choosing a name after setting 5 replaces the number, so the second value shows only its
        // name.
        row("a name over a number", "SpinEdit2=5 value:SpeedButton2:actValue1 click:RadioButton3", "0 > value1");
    }

    void comparisonTakesValues()
    {
        QFETCH(QStringList, script);
        ComparisonDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *ok = control<QPushButton>(&dialog, "bOk");
        // "Да" stays disabled until a relation is chosen; every script row clicks one, so it is
        // enabled afterwards.
        QVERIFY(!ok->isEnabled());
        dialogscript::act(&dialog, script);
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        const auto taken = dialog.comparison();
        // A dialog closed by "Да" must hold a comparison.
        QVERIFY(taken);
        // A named operand prints its name, and an unnamed one prints its number.
        auto text = [](const level::Operand &operand) {
            return operand.name.isEmpty() ? QString::number(operand.number) : operand.name;
        };
        QTEST(QStringLiteral("%1 %2 %3").arg(text(taken->first), taken->relation, text(taken->second)), "taken");
    }

    // The name chosen shows beside its value, and the number's edit empties.
    void namedValueShowsItsName()
    {
        ComparisonDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialogscript::act(&dialog, {QStringLiteral("value:SpeedButton2:actValuePlayerSpeed")});
        // The label beside the second value shows the chosen name.
        QCOMPARE(control<QLabel>(&dialog, "lbValueName2")->text(), QStringLiteral("скорость игрока"));
        // The spin edit is emptied rather than left at its number while a name is chosen.
        QCOMPARE(control<ui::SpinEdit>(&dialog, "SpinEdit2")->text(), QString());
        dialogscript::act(&dialog, {QStringLiteral("type:SpinEdit2=4")});
        // QTRY_COMPARE keeps processing events and retrying until the label clears or the timeout
        // passes.
        QTRY_COMPARE(control<QLabel>(&dialog, "lbValueName2")->text(), QString());
    }

    // With one value, the first value's box is off and the second takes no name.
    void oneValueMode()
    {
        // The dialog is never shown; isEnabled still reflects the states set by setMode.
        ComparisonDialog dialog;
        dialog.setMode(ComparisonDialog::Mode::OneValue);
        // Disabling GroupBox1 disables every control inside it as well.
        QVERIFY(!control<QGroupBox>(&dialog, "GroupBox1")->isEnabled());
        QVERIFY(!control<QAbstractButton>(&dialog, "SpeedButton2")->isEnabled());
        // In one-value mode only the name choice of the second value is off; its number edit and
        // the relations stay usable.
        QVERIFY(control<ui::SpinEdit>(&dialog, "SpinEdit2")->isEnabled());
        QVERIFY(control<QGroupBox>(&dialog, "GroupBox2")->isEnabled());
    }
};

// QTEST_MAIN creates a QApplication, which the dialogs need before any widget is built.
QTEST_MAIN(SettingDialogsTest)
#include "test_settingdialogs.moc"
