/*
 * Runs a modal Qt file-save dialog from the SaveDialog's fields and stores the confirmed name as
 * an absolute path.
 */
#include "widgets/savedialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {

bool SaveDialog::execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile lets a name be confirmed for a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(initialDir);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    // A name typed without an extension gets defaultSuffix appended.
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled run leaves fileName unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}

} // namespace ui
