/*
 * Runs a modal Qt file-open dialog built from the OpenDialog's fields and stores the chosen
 * existing file's absolute path.
 */
#include "widgets/opendialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {

bool OpenDialog::execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // ExistingFile lets only a file that is already there be confirmed.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(initialDir);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    // On cancel or an empty selection, fileName keeps its previous value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}

} // namespace ui
