#pragma once

#include <QDialog>

class QGroupBox;

namespace ui {
class FolderList;
class SpeedButton;
}

// The working-directory chooser: a folder list opened at the process's current directory;
// "Да" copies the open folder into the main window's directory field.
class TfmWorkDirectory : public QDialog {
    Q_OBJECT
public:
    explicit TfmWorkDirectory(QWidget *parent = nullptr);

    inline static TfmWorkDirectory *instance = nullptr;

    QGroupBox *GroupBox1;
    ui::FolderList *DirectoryListBox1;
    ui::SpeedButton *sbOk;
    ui::SpeedButton *sbCancel;

public slots:
    void sbOkClick();
    void sbCancelClick();
};
