#pragma once

#include <QDir>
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

// Writes bytes to a file, creating it; fails the test's QVERIFY through the return value.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Runs `answer` on the next modal dialog once it is shown (polls for the active modal widget).
void whenModal(std::function<void(QWidget *dialog)> answer);

// Answers the next file dialog by typing `path` into its file name field and accepting it; an
// empty path cancels the dialog.
void answerFileDialog(const QString &path);

} // namespace testsupport
