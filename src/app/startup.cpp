#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/workdirectorydialog.h"
#include "background/backgroundeditor.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "level/keychooser.h"
#include "level/keycontrolsettings.h"
#include "level/movementtypechooser.h"

MainWindow *createStartupWindows()
{
    auto *main = new MainWindow;
    new WorkDirectoryDialog(main);
    new TimerDialog(main);
    new ComparisonDialog(main);
    new MovementTypeChooser(main);
    new BackgroundEditor(main);
    new KeyControlSettings(main);
    new KeyChooser(main);
    return main;
}
