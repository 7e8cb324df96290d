#include "app/workdirectory.h"

#include "app/mainform.h"
#include "toolkit/folderlist.h"
#include "toolkit/form.h"
#include "toolkit/guarded.h"
#include "toolkit/speedbutton.h"

#include <QGroupBox>
#include <QLineEdit>

TfmWorkDirectory::TfmWorkDirectory(QWidget *parent) : QDialog(parent)
{
    instance = this;
    setObjectName(QStringLiteral("fmWorkDirectory"));
    setWindowTitle(QStringLiteral("Выбор директории"));
    tk::setOuterGeometry(this, 191, 113, 309, 390);

    GroupBox1 = tk::place(new QGroupBox(QStringLiteral("Введите рабочуу директорию"), this), "GroupBox1", 0, 0, 297, 353);
    DirectoryListBox1 = tk::place(new tk::FolderList(GroupBox1), "DirectoryListBox1", 8, 16, 257, 217);
    sbOk = tk::place(new tk::SpeedButton(GroupBox1), "sbOk", 72, 304, 47, 22);
    sbOk->setText(QStringLiteral("Да"));
    sbCancel = tk::place(new tk::SpeedButton(GroupBox1), "sbCancel", 144, 304, 57, 22);
    sbCancel->setText(QStringLiteral("Отмена"));
    tk::connectGuarded0(sbOk, &tk::SpeedButton::clicked, this, &TfmWorkDirectory::sbOkClick);
    tk::connectGuarded0(sbCancel, &tk::SpeedButton::clicked, this, &TfmWorkDirectory::sbCancelClick);
}

void TfmWorkDirectory::sbOkClick()
{
    if (TMainform::instance)
        TMainform::instance->EDirectory->setText(DirectoryListBox1->directory());
    close();
}

void TfmWorkDirectory::sbCancelClick()
{
    close();
}
