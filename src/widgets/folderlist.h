#pragma once

#include <QListWidget>

namespace ui {

// The folder list: the folders from the root down to the open folder, then the open folder's
// subfolders. Double-click or Enter on an entry opens that folder and makes it the process's
// current directory. It opens at the process's current directory.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    static constexpr int itemHeight = 16;

    // Absolute path of the open folder, without a trailing separator except for the root.
    QString directory() const { return m_directory; }
    // Opens a folder; throws gfx::Error when it does not exist.
    void openDirectory(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openItem(QListWidgetItem *item);
    void fill();
    QString m_directory;
};

} // namespace ui
