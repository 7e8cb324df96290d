#include "windowparts.h"

#include "widgets/folderlist.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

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

bool insideQtDialog(const QWidget *widget)
{
    for (const QWidget *part = widget; part; part = part->parentWidget())
        if (qobject_cast<const QFileDialog *>(part))
            return true;
    return false;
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

} // namespace

QString placeOf(const QWidget *widget, const QWidget *window, const QString &moment)
{
    QStringList parts;
    for (const QWidget *part = widget; part && part != window; part = part->parentWidget())
        parts.prepend(partName(part));
    parts.prepend(moment.isEmpty() ? partName(window) : QStringLiteral("%1[%2]").arg(partName(window), moment));
    return parts.join(QLatin1Char('/'));
}

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

QList<PartText> partTexts(QWidget *widget, const QWidget *window)
{
    QList<PartText> texts;
    // Qt's dialogs and message boxes lay their parts out to fit their texts.
    const bool qtDialog = insideQtDialog(widget);
    const Origin own = qtDialog ? Origin::Qt : Origin::Editor;
    const bool laysItselfOut = qtDialog || qobject_cast<QMessageBox *>(widget->window());
    auto room = [laysItselfOut](int fixed) { return laysItselfOut ? -1 : fixed; };
    auto add = [&](const QString &text, int room, Origin origin) {
        if (!text.isEmpty())
            texts.append({text, origin, room});
    };

    if (widget == window)
        add(widget->windowTitle(), -1, own);
    if (!widget->toolTip().isEmpty())
        add(widget->toolTip(), -1, own);

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A stage's comment in the storyboard is what the designer wrote into the level.
        const Origin origin = label->objectName().startsWith(QLatin1String("lbcomment")) ? Origin::Data : own;
        add(label->text(), room(label->wordWrap() ? -1 : label->contentsRect().width() - 2 * label->margin()), origin);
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
        // The file type list is the only part of a file dialog whose texts the editor gives; the
        // folder list above it names the designer's folders.
        Origin origin = own;
        if (combo->objectName() == QLatin1String("fileTypeCombo"))
            origin = Origin::Editor;
        else if (combo->objectName() == QLatin1String("lookInCombo"))
            origin = Origin::Data;
        for (int i = 0; i < combo->count(); ++i)
            add(combo->itemText(i), room(field), origin);
    } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
        for (int i = 0; i < header->count(); ++i)
            add(header->model()->headerData(i, header->orientation()).toString(), -1, own);
    }
    return texts;
}

} // namespace textwalk
