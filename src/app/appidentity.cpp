#include "app/appidentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace appid {

QString version()
{
    return QStringLiteral(BREVANTO_VERSION);
}

QIcon icon()
{
    QIcon icon;
    for (int size : {48, 256})
        icon.addFile(QStringLiteral(":/icons/brevanto-%1.png").arg(size), QSize(size, size));
    return icon;
}

void applyToApplication()
{
    QCoreApplication::setApplicationName(executableName);
    QCoreApplication::setApplicationVersion(version());
    // Matches the installed brevanto.desktop, so desktops find the entry and icon of the window.
    QGuiApplication::setDesktopFileName(executableName);
    QGuiApplication::setWindowIcon(icon());
}

} // namespace appid
