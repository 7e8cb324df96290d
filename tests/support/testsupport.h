#pragma once

#include <QDir>
#include <QObject>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace testsupport {

// Records every message reported through the error box while it lives, instead of showing a
// modal box.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    QStringList messages;
};

// The control, window part or menu item named `name` (its objectName) under `root`. Stops the
// test program with a message naming both when there is none, so a broken name contract is
// reported where it is broken rather than as a later null dereference.
template <class T> T *control(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no %s named \"%s\" under \"%s\"", T::staticMetaObject.className(), qUtf8Printable(name),
               qUtf8Printable(root->objectName()));
    return found;
}

template <class T> T *control(const QObject *root, const char *name)
{
    return control<T>(root, QString::fromLatin1(name));
}

// The most recently created control named `name` under `root`, or null when there is none.
// Controls that are rebuilt over older ones (the palette's thumbnails) share their name.
template <class T> T *newestControl(const QObject *root, const QString &name)
{
    const QList<T *> all = root->findChildren<T *>(name);
    return all.isEmpty() ? nullptr : all.last();
}

// Makes `dir` the process's current directory while it lives.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString &dir) : m_old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~CurrentDirectory() { QDir::setCurrent(m_old); }
    CurrentDirectory(const CurrentDirectory &) = delete;
    CurrentDirectory &operator=(const CurrentDirectory &) = delete;

private:
    QString m_old;
};

// A fresh working directory with empty `images` and `objects` folders.
class TempWorkspace {
public:
    TempWorkspace();
    QString path() const { return m_dir.path(); }
    QString images() const { return m_dir.path() + QStringLiteral("/images"); }
    QString objects() const { return m_dir.path() + QStringLiteral("/objects"); }
    QString file(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir m_dir;
};

// A picture of the given size whose every pixel has a distinct, position-derived colour.
QImage patternPicture(int width, int height);

// Every entry of a folder (files, folders, hidden ones) by name, so a test sees a temporary file
// or a stray folder that a write left behind.
QStringList folderEntries(const QString &dir);

// Writes bytes to a file, creating it; fails the test's QVERIFY through the return value.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Runs `answer` on the next modal dialog once it is shown (polls for the active modal widget).
void whenModal(std::function<void(QWidget *dialog)> answer);

// Answers the next file dialog by typing `path` into its file name field and accepting it; an
// empty path cancels the dialog.
void answerFileDialog(const QString &path);

// Answers the next modal message box by clicking its button `button`; checks that the box is
// the one named `name`. Any other modal window is closed.
void answerMessageBox(const QString &name, const QString &button);

} // namespace testsupport
