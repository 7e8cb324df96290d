/*
 * Builds the comparison dialog from two operand rows, six relation buttons and the Да and Отмена
 * buttons. Each operand is either the number in its spin edit or a named value chosen from the
 * row's "Редакт." menu. Choosing a name empties the edit, and a later edit drops the name again.
 * "Да" turns the checked relation and both operands into m_comparison. setMode can restrict the
 * dialog to one value, which also clears both names.
 */
#include "events/comparisondialog.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// An unbounded spin edit at 0.
ui::SpinEdit *valueEdit(QWidget *parent, const char *name, int left, int top)
{
    auto *edit = ui::place(new ui::SpinEdit(parent), name, left, top, 49, 22);
    edit->setBounds(0, 0);
    edit->setValue(0);
    return edit;
}

QRadioButton *relationButton(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    return ui::place(new QRadioButton(caption, parent), name, left, top, 113, 17);
}

// The named value's caption in the dialog, between the number and its "Редакт.", two lines high.
QLabel *nameLabel(QWidget *parent, const char *name, int left, int width)
{
    auto *label = ui::place(new QLabel(parent), name, left, 13, width, 28);
    label->setWordWrap(true);
    return label;
}

// The item name of each named value in the "Редакт." menus.
QString valueItemName(const QString &name)
{
    if (name == QLatin1String("lives"))
        return QStringLiteral("actValueLives");
    if (name == QLatin1String("player-speed"))
        return QStringLiteral("actValuePlayerSpeed");
    if (name == QLatin1String("timer"))
        return QStringLiteral("actValueTimer");
    // Numbered values lose their "value" prefix: "value3" gives "actValue3".
    return QStringLiteral("actValue") + name.mid(5);
}
} // namespace

ComparisonDialog::ComparisonDialog(QWidget *parent) : QDialog(parent)
{
    // s_newest points at the dialog constructed most recently.
    s_newest = this;
    // Taller than its first layout by the row of "Да" and "Отмена" below the second value.
    ui::setUpWindow(this, "fmCompare1", tr("Сравнение с глобальным значением"), 192, 112, 319, 286);

    m_firstValueBox = ui::place(new QGroupBox(tr("Введите первое значение"), this), "GroupBox1", 8, 8, 297, 49);
    m_first.edit = valueEdit(m_firstValueBox, "SpinEdit1", 96, 16);
    m_first.editButton = ui::speedButton(m_firstValueBox, "SpeedButton1", 232, 16, 49, 25, tr("Редакт."));
    m_first.nameLabel = nameLabel(m_firstValueBox, "lbValueName1", 150, 78);

    // The six relation buttons share their parent and so form one exclusive group; none is
    // chosen at first.
    m_relationBox = ui::place(new QGroupBox(tr("Выберите способ отношения"), this), "GroupBox2", 8, 64, 297, 81);
    // The order of these buttons matters: confirm() takes the index of the checked one into
    // level::relations().
    m_relationButtons = {relationButton(m_relationBox, "RadioButton1", 8, 24, tr("равно")),
                         relationButton(m_relationBox, "RadioButton2", 8, 48, tr("не равно")),
                         relationButton(m_relationBox, "RadioButton3", 88, 24, tr("больше")),
                         relationButton(m_relationBox, "RadioButton4", 176, 24, tr("больше или равно")),
                         relationButton(m_relationBox, "RadioButton5", 88, 48, tr("меньше")),
                         relationButton(m_relationBox, "RadioButton6", 176, 48, tr("меньше или равно"))};

    m_secondValueBox = ui::place(new QGroupBox(tr("Введите второе значение"), this), "GroupBox3", 8, 152, 297, 57);
    m_second.edit = valueEdit(m_secondValueBox, "SpinEdit2", 104, 16);
    m_second.editButton = ui::speedButton(m_secondValueBox, "SpeedButton2", 232, 16, 49, 25, tr("Редакт."));
    m_second.nameLabel = nameLabel(m_secondValueBox, "lbValueName2", 158, 70);

    m_okButton = ui::button(this, "bOk", 40, 222, 75, 25, tr("Да"));
    m_cancelButton = ui::button(this, "bCancel", 200, 222, 75, 25, tr("Отмена"));
    // "Да" waits for a relation.
    m_okButton->setEnabled(false);

    // `which` tells the menu's lambdas whether they act on m_first (1) or m_second (2).
    buildValueMenu(m_first, "pmValueNames1", 1);
    buildValueMenu(m_second, "pmValueNames2", 2);
    connectHandlers();
}

void ComparisonDialog::buildValueMenu(ValueControls &value, const char *menuName, int which)
{
    value.names = new ui::PopupMenu(this);
    ui::setControlName(value.names, menuName);
    for (const QString &name : level::valueNames()) {
        QAction *item = value.names->addAction(level::valueCaption(name));
        item->setObjectName(valueItemName(name));
        ui::connectGuardedCall(item, &QAction::triggered, this, [this, which, name] {
            chooseName(which == 1 ? m_first : m_second, name);
        });
    }
    // Through this filter, eventFilter sees the key, wheel and mouse input that goes to the edit.
    value.edit->installEventFilter(this);
}

void ComparisonDialog::connectHandlers()
{
    for (ValueControls *value : {&m_first, &m_second})
        ui::connectGuardedCall(value->editButton, &ui::SpeedButton::clicked, this, [value] {
            value->names->popup(value->editButton->mapToGlobal(QPoint(0, value->editButton->height())));
        });
    for (QRadioButton *button : m_relationButtons)
        connect(button, &QRadioButton::toggled, this, &ComparisonDialog::enableConfirm);
    ui::connectGuarded0(m_okButton, &QPushButton::clicked, this, &ComparisonDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ComparisonDialog::setMode(Mode mode)
{
    // In one-value mode the first box is disabled and the second's name menu cannot be opened.
    // Both names are cleared, so both operands fall back to numbers.
    const bool two = mode == Mode::TwoValues;
    m_firstValueBox->setEnabled(two);
    m_second.editButton->setEnabled(two);
    if (!two) {
        chooseName(m_first, QString());
        chooseName(m_second, QString());
    }
}

// A named value empties the number, which then no longer counts.
void ComparisonDialog::chooseName(ValueControls &value, const QString &name)
{
    value.name = name;
    // Clearing a name while the edit is empty puts 0 back, so the operand becomes the number 0.
    value.nameLabel->setText(name.isEmpty() ? QString() : level::valueCaption(name));
    if (!name.isEmpty())
        value.edit->setText(QString());
    else if (value.edit->text().isEmpty())
        value.edit->setValue(0);
}

bool ComparisonDialog::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::Wheel || type == QEvent::MouseButtonPress) {
        for (ValueControls *value : {&m_first, &m_second})
            if (watched == value->edit)
                QMetaObject::invokeMethod(this, [this, value] { dropNameOnceEdited(*value); }, Qt::QueuedConnection);
    }
    // The event is never consumed here; it goes on to the edit.
    return QDialog::eventFilter(watched, event);
}

void ComparisonDialog::dropNameOnceEdited(ValueControls &value)
{
    if (!value.name.isEmpty() && !value.edit->text().isEmpty()) {
        value.name.clear();
        value.nameLabel->clear();
    }
}

level::Operand ComparisonDialog::operandOf(const ValueControls &value) const
{
    // A name counts only while the edit is empty, and then gives the operand the name with 0.
    // Otherwise the operand is the edit's number with no name.
    if (!value.name.isEmpty() && value.edit->text().isEmpty())
        return level::Operand{value.name, 0};
    return level::Operand{QString(), value.edit->value()};
}

void ComparisonDialog::enableConfirm()
{
    bool chosen = false;
    for (QRadioButton *button : m_relationButtons)
        chosen = chosen || button->isChecked();
    m_okButton->setEnabled(chosen);
}

void ComparisonDialog::confirm()
{
    // The buttons are exclusive, so at most one is checked. With none checked nothing happens,
    // though "Да" stays disabled until one is.
    for (qsizetype i = 0; i < m_relationButtons.size(); ++i)
        if (m_relationButtons[i]->isChecked()) {
            m_comparison = Comparison{operandOf(m_first), level::relations()[i], operandOf(m_second)};
            accept();
            return;
        }
}
