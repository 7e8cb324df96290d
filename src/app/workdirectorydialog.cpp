/*
 * Builds the working-directory chooser, a folder list and two buttons in a group box, and reports
 * the choice through a signal instead of writing it anywhere itself. Confirming emits the folder
 * list's open directory and then closes; cancelling only closes.
 */
#include "app/workdirectorydialog.h"

#include "widgets/folderlist.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QGroupBox>

WorkDirectoryDialog::WorkDirectoryDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmWorkDirectory", tr("Выбор директории"), 191, 113, 309, 390);

    m_frame = ui::place(new QGroupBox(tr("Введите рабочуу директорию"), this), "GroupBox1", 0, 0, 297, 353);
    m_folderList = ui::place(new ui::FolderList(m_frame), "DirectoryListBox1", 8, 16, 257, 217);
    m_okButton = ui::speedButton(m_frame, "sbOk", 72, 304, 47, 22, tr("Да"));
    m_cancelButton = ui::speedButton(m_frame, "sbCancel", 144, 304, 57, 22, tr("Отмена"));
    connectHandlers();
}

void WorkDirectoryDialog::connectHandlers()
{
    ui::connectGuarded0(m_okButton, &ui::SpeedButton::clicked, this, &WorkDirectoryDialog::acceptDirectory);
    ui::connectGuarded0(m_cancelButton, &ui::SpeedButton::clicked, this, &WorkDirectoryDialog::cancel);
}

void WorkDirectoryDialog::acceptDirectory()
{
    // Emitted before close(), so a directly connected receiver runs while the dialog is still open
    // and can read the choice.
    emit directoryChosen(m_folderList->directory());
    close();
}

void WorkDirectoryDialog::cancel()
{
    close();
}
