/*
 * Builds the main window first, then the long-lived dialogs, each parented to it so that the
 * window owns them.
 */
#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/workdirectorydialog.h"
#include "background/backgroundeditor.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "level/keychooser.h"
#include "level/keycontrolsettings.h"
#include "level/movementtypechooser.h"

#include <QDir>

MainWindow *createStartupWindows(const QString &workingDirectory)
{
    if (!workingDirectory.isEmpty())
        QDir::setCurrent(workingDirectory);
    auto *main = new MainWindow;
    if (!workingDirectory.isEmpty())
        main->setWorkingDirectory(workingDirectory);
    // The new dialogs are not stored, because their parent keeps and later destroys them; they are
    // created only after the main window exists.
    new WorkDirectoryDialog(main);
    new TimerDialog(main);
    new ComparisonDialog(main);
    new MovementTypeChooser(main);
    new BackgroundEditor(main);
    new KeyControlSettings(main);
    new KeyChooser(main);
    return main;
}
