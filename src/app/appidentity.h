#pragma once

#include <QString>

class QIcon;

// The editor's name, version and icon as the desktop sees them.
namespace appid {

inline const QString executableName = QStringLiteral("brevanto");

// The project version the build was configured with.
QString version();

// The application icon in the sizes the project ships (drawn from one SVG).
QIcon icon();

// Sets the application name, version, desktop entry name and window icon of every window; call
// once the application object exists.
void applyToApplication();

} // namespace appid
