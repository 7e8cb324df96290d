/*
 * A list of folders: the root and each ancestor of the open folder, indented by depth, then the
 * open folder's subfolders one level deeper. Each item carries its full path and its depth in
 * custom data roles. The delegate reads the depth to indent the item and gives every row the same
 * height. Double-click or Enter runs openDirectory inside guard, so a failure reaches the error
 * box; that call changes the process's current directory and rebuilds the list.
 */
#include "widgets/folderlist.h"

#include "graphics/error.h"
#include "widgets/errorbox.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace ui {

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr int indentPerLevel = 8;

// Indents each entry by its depth below the root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Moves the item's left edge in by 8 pixels per level, so depth 2 starts 16 pixels in.
        option->rect.adjust(index.data(depthRole).toInt() * indentPerLevel, 0, 0, 0);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FolderList::itemHeight);
    }
};

} // namespace

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { guard([&] { openItem(item); }); });
    m_directory = QDir::currentPath();
    fill();
}

void FolderList::openDirectory(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists())
        throw gfx::Error(tr("Cannot open folder \"%1\": No such folder").arg(path));
    QString absolute = QDir::cleanPath(dir.absolutePath());
    // The current directory changes before m_directory does, so a refused folder leaves the list
    // as it was.
    if (!QDir::setCurrent(absolute))
        throw gfx::Error(tr("Cannot open folder \"%1\": Access denied").arg(absolute));
#ifdef Q_OS_WIN
    // A path from the root without a drive ("/", "/images") is on the current drive: name it.
    if (absolute.startsWith(QLatin1Char('/')) && !absolute.startsWith(QLatin1String("//")))
        absolute.prepend(QDir::currentPath().left(2));
#endif
    m_directory = absolute;
    fill();
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        guard([&] { openItem(currentItem()); });
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::openItem(QListWidgetItem *item)
{
    openDirectory(item->data(pathRole).toString());
}

void FolderList::fill()
{
    clear();
    auto addEntry = [this](const QString &text, const QString &path, int depth) {
        auto *item = new QListWidgetItem(text, this);
        item->setData(pathRole, path);
        item->setData(depthRole, depth);
        return item;
    };

    // The root, then each folder down to the open one.
    const QString root = QDir(m_directory).rootPath();
    QString path = root;
    int depth = 0;
    QListWidgetItem *open = addEntry(QDir::toNativeSeparators(root), root, depth);
    // Example: m_directory "/home/a" with root "/" gives entries "/" at depth 0, "home" ("/home")
    // at depth 1 and "a" ("/home/a") at depth 2. Its subfolders get depth 3.
    const QStringList parts = m_directory.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path = QDir(path).filePath(part);
        open = addEntry(part, path, ++depth);
    }

    const QStringList subfolders =
        QDir(m_directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subfolders)
        addEntry(name, QDir(m_directory).filePath(name), depth + 1);
    // open is the last ancestor entry, the open folder itself, which becomes the selected item.
    setCurrentItem(open);
}

} // namespace ui
