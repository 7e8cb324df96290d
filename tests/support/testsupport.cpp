/*
 * Helpers for GUI tests: capturing error-box messages, a temporary workspace with images and
 * objects folders, a coloured test picture, folder listing, whole-file reads and writes, and
 * scripted answers to modal dialogs. whenModal polls every 10 ms for a visible modal widget and
 * passes it once to a callback. answerFileDialog and answerMessageBox are such callbacks, set up
 * before the test opens the dialog so that the timer fires inside the dialog's own event loop.
 */
#include "testsupport.h"

#include "graphics/error.h"
#include "widgets/errorbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testsupport {

ErrorRecorder::ErrorRecorder()
{
    // The sink captures this, so the destructor's reset to null must run before the recorder goes
    // away.
    ui::setErrorSink([this](const QString &message) { messages.append(message); });
}

ErrorRecorder::~ErrorRecorder()
{
    ui::setErrorSink(nullptr);
}

TempWorkspace::TempWorkspace()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("images"));
    QDir(m_dir.path()).mkpath(QStringLiteral("objects"));
}

QImage patternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 0xff, (y * 5 + x * 3) & 0xff, (x * y + 40) & 0xff));
    return picture;
}

QStringList folderEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure, not only a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void whenModal(std::function<void(QWidget *dialog)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopping first keeps a nested event loop started by the answer from running this
        // callback again.
        timer->stop();
        timer->deleteLater();
        answer(modal);
        // A failed check inside the answer returns early; close what is still open so the test
        // reports the failure instead of waiting for its watchdog.
        if (QTest::currentTestFailed())
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
    });
    timer->start();
}

void answerFileDialog(const QString &path)
{
    whenModal([path](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        if (!fileDialog) {
            dialog->close();
            return;
        }
        if (path.isEmpty()) {
            fileDialog->reject();
            return;
        }
        auto *edit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

void answerMessageBox(const QString &name, const QString &button)
{
    whenModal([name, button](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // QCOMPARE, QVERIFY and QFAIL only return from this lambda; whenModal then closes the
        // modal windows still open.
        QCOMPARE(dialog->objectName(), name);
        QVERIFY(box);
        for (QAbstractButton *choice : box->buttons())
            if (choice->text() == button) {
                QTest::mouseClick(choice, Qt::LeftButton);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" in \"%2\"").arg(button, name)));
    });
}

} // namespace testsupport
