#pragma once

#include "app/mainwindow.h"
#include "level/leveleditor.h"
#include "support/testsupport.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class QMessageBox;
class QFileDialog;

namespace ui {
class PictureBox;
}

// The main window driven headless for the level's file and edit commands.
namespace levelwindow {

// While it lives, answers every file dialog with `path` (cancels it when `path` is empty) and
// every message box with the button whose text is `button` (the escape button when empty), and
// records what they asked.
class ModalAnswers {
public:
    explicit ModalAnswers(const QString &path = QString(), const QString &button = QString());

    int fileDialogs = 0;
    QString directory; // the last file dialog's folder and filter
    QString filter;
    QStringList questions; // the message boxes' texts

private:
    void answer();

    QString m_path;
    QString m_button;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

// A fresh sample workspace with the main window open on the level editor, an error recorder,
// and the level state reset; the members reach the level editor's controls and commands.
class Fixture {
protected:
    void setUp();
    void tearDown();

    LevelEditor *level() const;
    ui::PictureBox *canvas() const;
    QWidget *panel() const;
    QAction *item(const char *name) const;
    QString levels(const QString &name) const;

    // An object file of `kind` and its picture in the workspace's objects folder; returns the
    // object file's path.
    QString addObject(const QString &name, const QByteArray &kind, const QImage &picture);
    void loadObject(const QString &bvt);
    // Picks palette entry `entry` and drops it with its top-left corner at `at`.
    void place(int entry, QPoint at);
    // Presses on the canvas at `from`, moves to `to` with the button held, and releases there.
    void drag(QPoint from, QPoint to);
    // Runs a menu item, answering its file dialogs with `path` and its questions with `button`;
    // returns how many file dialogs it showed.
    int run(const char *name, const QString &path = QString(), const QString &button = QString());

    // The placed objects as text: picture, kind, position and size.
    static QString placements();
    void verifyNoErrors() const;
    // A level of a background and two sprites, the second partly off the canvas, saved to
    // levels/start.tmx.
    void buildAndSaveLevel();

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::CurrentDirectory> m_cd;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<MainWindow> m_form;
};

} // namespace levelwindow
