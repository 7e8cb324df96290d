#include "app/startup.h"

#include "app/mainform.h"
#include "app/workdirectory.h"
#include "background/newfon.h"
#include "events/compare1.h"
#include "events/timersetup.h"
#include "level/contrklav.h"
#include "level/movementtype.h"
#include "level/selectkey.h"

TMainform *createStartupWindows()
{
    auto *main = new TMainform;
    new TfmWorkDirectory(main);
    new TfmTimerSetup(main);
    new TfmCompare1(main);
    new TfmMovementType(main);
    new TfmNewFon(main);
    new TfmsbContrKlav(main);
    new TfmSelectKey(main);
    return main;
}
