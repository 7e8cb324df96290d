/*
 * Sets up a non-native QFileDialog from the FileDialog's public fields and runs it modally. On
 * confirmation it stores the chosen file's absolute path in fileName.
 */
#include "widgets/filedialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {

bool FileDialog::execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (purpose == Purpose::Open) {
        // ExistingFile makes the dialog accept only files that exist.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
    }
    dialog.setDirectory(initialDir);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (purpose == Purpose::Save && !suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    // On cancel, fileName keeps its previous value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}

} // namespace ui
