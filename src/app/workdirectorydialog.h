#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;

namespace ui {
class FolderList;
class SpeedButton;
}

// The working-directory chooser: a folder list opened at the process's current directory;
// "Да" offers the open folder (the main window copies it into its directory field) and closes.
class WorkDirectoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit WorkDirectoryDialog(QWidget *parent = nullptr);

    // The most recently created chooser, or null once it is gone.
    static WorkDirectoryDialog *newest() { return s_newest; }

signals:
    void directoryChosen(const QString &directory);

private:
    void connectHandlers();
    void acceptDirectory();
    void cancel();

    inline static QPointer<WorkDirectoryDialog> s_newest;

    QGroupBox *m_frame;
    ui::FolderList *m_folderList;
    ui::SpeedButton *m_okButton;
    ui::SpeedButton *m_cancelButton;
};
