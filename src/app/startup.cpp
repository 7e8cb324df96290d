#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/workdirectorydialog.h"
#include "background/newfon.h"
#include "events/comparisondialog.h"
#include "events/timerdialog.h"
#include "level/contrklav.h"
#include "level/movementtype.h"
#include "level/selectkey.h"

MainWindow *createStartupWindows()
{
    auto *main = new MainWindow;
    new WorkDirectoryDialog(main);
    new TimerDialog(main);
    new ComparisonDialog(main);
    new TfmMovementType(main);
    new TfmNewFon(main);
    new TfmsbContrKlav(main);
    new TfmSelectKey(main);
    return main;
}
