/*
 * Builds the working-directory chooser: a folder list and two buttons inside a group box, each
 * button wired to its handler. Confirming writes the folder list's open directory into the main
 * form's directory field, if a main form exists. Both buttons then close the dialog.
 */
#include "app/workdirectory.h"

#include "app/mainform.h"
#include "widgets/folderlist.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>
#include <QLineEdit>

TfmWorkDirectory::TfmWorkDirectory(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmWorkDirectory"));
    setWindowTitle(QStringLiteral("Выбор директории"));
    ui::setOuterGeometry(this, 191, 113, 309, 390);

    GroupBox1 = ui::place(new QGroupBox(QStringLiteral("Введите рабочуу директорию"), this), "GroupBox1", 0, 0, 297, 353);
    DirectoryListBox1 = ui::place(new ui::FolderList(GroupBox1), "DirectoryListBox1", 8, 16, 257, 217);
    sbOk = ui::place(new ui::SpeedButton(GroupBox1), "sbOk", 72, 304, 47, 22);
    sbOk->setText(QStringLiteral("Да"));
    sbCancel = ui::place(new ui::SpeedButton(GroupBox1), "sbCancel", 144, 304, 57, 22);
    sbCancel->setText(QStringLiteral("Отмена"));
    ui::connectGuarded0(sbOk, &ui::SpeedButton::clicked, this, &TfmWorkDirectory::sbOkClick);
    ui::connectGuarded0(sbCancel, &ui::SpeedButton::clicked, this, &TfmWorkDirectory::sbCancelClick);
}

void TfmWorkDirectory::sbOkClick()
{
    // With no main form, the choice is dropped but the dialog still closes, so "Да" never fails
    // here.
    if (TMainform::instance)
        TMainform::instance->EDirectory->setText(DirectoryListBox1->directory());
    close();
}

void TfmWorkDirectory::sbCancelClick()
{
    close();
}
