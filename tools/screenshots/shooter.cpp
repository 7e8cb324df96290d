/*
 * Grabs a window's client area, and optionally a popup placed by its screen offset, onto a canvas
 * framed by a border and a drawn title bar, then saves it as a PNG in the folder and records the
 * path.
 */
#include "shooter.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>


namespace {
constexpr int titleHeight = 22;
constexpr int border = 1;
const QColor frameColor(0x2f, 0x3b, 0x55);
} // namespace

Shooter::Shooter(const QString &folder) : m_folder(folder)
{
    // A folder that cannot be created aborts the program.
    if (!QDir().mkpath(folder))
        qFatal("cannot create the screenshot folder %s", qUtf8Printable(folder));
}

void Shooter::shoot(QWidget *window, const QString &name, QWidget *popup)
{
    const QPixmap client = window->grab();
    // Border on the left, right and bottom, title bar on top: a 400×300 client gives a 402×323
    // picture.
    QImage picture(client.width() + 2 * border, client.height() + titleHeight + border, QImage::Format_RGB32);
    picture.fill(frameColor);

    QPainter painter(&picture);
    const QPoint clientOrigin(border, titleHeight);
    painter.drawPixmap(clientOrigin, client);
    if (popup) {
        // Both are top-level windows; the menu's place relative to the window's client area.
        const QPoint offset = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
        painter.drawPixmap(clientOrigin + offset, popup->grab());
    }

    const QIcon icon = window->windowIcon();
    // (22 − 16) / 2 = 3 centres the 16-pixel icon in the bar.
    painter.drawPixmap(4, (titleHeight - 16) / 2, icon.pixmap(16, 16));
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Text starts at 26, after the icon at 4–20, and stops 4 pixels before the right edge.
    painter.drawText(QRect(26, 0, picture.width() - 30, titleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window->windowTitle());
    painter.end();

    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    if (!picture.save(path))
        qFatal("cannot write %s", qUtf8Printable(path));
    // Only saved paths are recorded, since a failed save aborts first.
    m_written << path;
}
