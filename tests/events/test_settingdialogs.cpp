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

namespace {
// The text a control shows: a caption, an edit's text or a group box's title.
QString textOf(QWidget *widget)
{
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
    return QStringLiteral("<%1>").arg(QString::fromLatin1(widget->metaObject()->className()));
}

std::unique_ptr<QDialog> createDialog(const QString &formName)
{
    if (formName == QStringLiteral("fmTimerSetup"))
        return std::make_unique<TimerDialog>();
    return std::make_unique<ComparisonDialog>();
}
} // namespace

class SettingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void windows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("outerSize");
        QTest::newRow("timer") << "fmTimerSetup" << "fmTimerSetup" << QSize(301, 173);
        QTest::newRow("comparison") << "fmCompare1" << "Сравнение с глобальным значением" << QSize(319, 246);
    }

    void windows()
    {
        QFETCH(QString, form);
        QFETCH(QSize, outerSize);
        auto dialog = createDialog(form);
        QCOMPARE(dialog->objectName(), form);
        QTEST(dialog->windowTitle(), "caption");
        QCOMPARE(dialog->pos(), QPoint(192, 112));
        QCOMPARE(dialog->size(), ui::clientSizeFor(outerSize.width(), outerSize.height()));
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

        auto row = [](const char *form, const char *name, const char *parent, const char *kind, QRect geometry,
                      const char *text) {
            QTest::addRow("%s %s", form, name) << QString::fromLatin1(form) << QString::fromLatin1(name)
                                                << QString::fromLatin1(parent) << QString::fromLatin1(kind)
                                                << geometry << QString::fromUtf8(text);
        };
        row("fmTimerSetup", "GroupBox1", "fmTimerSetup", "QGroupBox", QRect(8, 8, 273, 73), "Введите значение времени");
        row("fmTimerSetup", "eMin", "GroupBox1", "QLineEdit", QRect(8, 32, 33, 21), "");
        row("fmTimerSetup", "Label1", "GroupBox1", "QLabel", QRect(48, 40, 30, 13), "минут");
        row("fmTimerSetup", "eSec", "GroupBox1", "QLineEdit", QRect(88, 32, 33, 21), "");
        row("fmTimerSetup", "Label2", "GroupBox1", "QLabel", QRect(128, 40, 35, 13), "секунд");
        row("fmTimerSetup", "eSot", "GroupBox1", "QLineEdit", QRect(184, 32, 33, 21), "");
        row("fmTimerSetup", "Label3", "GroupBox1", "QLabel", QRect(224, 40, 30, 13), "сотых");
        row("fmTimerSetup", "bOk", "fmTimerSetup", "QPushButton", QRect(32, 104, 75, 25), "Да");
        row("fmTimerSetup", "bCancel", "fmTimerSetup", "QPushButton", QRect(176, 104, 75, 25), "Отмена");

        row("fmCompare1", "GroupBox1", "fmCompare1", "QGroupBox", QRect(8, 8, 297, 49), "Введите первое значение");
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
    }

    void controls()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, kind);
        auto dialog = createDialog(form);
        auto *widget = control<QWidget>(dialog.get(), name);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QTEST(widget->geometry(), "geometry");
        QTEST(textOf(widget), "text");
    }

    // Every control of the dialog is in the table: nothing extra stands on either window.
    void noOtherControls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("controls");
        QTest::newRow("timer") << "fmTimerSetup" << 9;
        QTest::newRow("comparison") << "fmCompare1" << 13;
    }

    void noOtherControls()
    {
        QFETCH(QString, form);
        auto dialog = createDialog(form);
        QStringList named;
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

    void spinEditsAreUnboundedAtZero()
    {
        QFETCH(QString, name);
        ComparisonDialog dialog;
        auto *edit = control<ui::SpinEdit>(&dialog, name);
        QCOMPARE(edit->value(), 0);
        QVERIFY(!edit->bounded());
        edit->setValue(-2147483647 - 1);
        QCOMPARE(edit->value(), -2147483647 - 1);
        edit->setValue(2147483647);
        QCOMPARE(edit->value(), 2147483647);
    }

    // The six relation buttons form one group: none is chosen at first, and choosing one clears
    // the others.
    void relationButtonsFormOneGroup()
    {
        ComparisonDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QList<QRadioButton *> relations;
        for (int i = 1; i <= 6; ++i)
            relations << control<QRadioButton>(&dialog, QStringLiteral("RadioButton%1").arg(i));
        auto chosen = [&relations] {
            QStringList names;
            for (QRadioButton *button : relations)
                if (button->isChecked())
                    names << button->objectName();
            return names.join(QLatin1Char(','));
        };
        QCOMPARE(chosen(), QString());
        for (int i : {3, 1, 6, 2, 5, 4, 4}) {
            QTest::mouseClick(relations[i - 1], Qt::LeftButton);
            QCOMPARE(chosen(), QStringLiteral("RadioButton%1").arg(i));
        }
        dialog.close();
    }

    // The buttons have no actions: pressing them leaves the dialog open and its values alone.
    void buttonsDoNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::newRow("Да") << "fmTimerSetup" << "bOk";
        QTest::newRow("Отмена") << "fmTimerSetup" << "bCancel";
        QTest::newRow("first Редакт.") << "fmCompare1" << "SpeedButton1";
        QTest::newRow("second Редакт.") << "fmCompare1" << "SpeedButton2";
    }

    void buttonsDoNothing()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        auto dialog = createDialog(form);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList before;
        for (QWidget *child : dialog->findChildren<QWidget *>())
            before << textOf(child);
        QTest::mouseClick(control<QAbstractButton>(dialog.get(), button), Qt::LeftButton);
        QTest::qWait(10);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        QStringList after;
        for (QWidget *child : dialog->findChildren<QWidget *>())
            after << textOf(child);
        QCOMPARE(after, before);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(SettingDialogsTest)
#include "test_settingdialogs.moc"
