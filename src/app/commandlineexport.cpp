#include "app/commandlineexport.h"

#include "app/appidentity.h"
#include "app/commandline.h"
#include "app/language.h"
#include "graphics/error.h"
#include "play/web/webexport.h"
#include "script/model/gameworld.h"

#include <QFileInfo>

#include <QTextStream>

int exportFromCommandLine(const StartRequest &request)
{
    const language::Translations translations(request.language);
    try {
        // A world file is the whole game: its stages in order, titled with the world's name.
        if (request.exportLevel.endsWith(QLatin1String(".world"), Qt::CaseInsensitive))
            play::exportGamePage(script::stageLevelPaths(request.exportLevel),
                                 QFileInfo(request.exportLevel).completeBaseName(), request.exportScreen,
                                 request.exportPage);
        else
            play::exportLevelFile(request.exportLevel, request.exportScreen, request.exportPage);
    } catch (const gfx::Error &error) {
        // The message names the file; it goes on one line whatever line ends it holds.
        QString line = error.message();
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QTextStream(stderr) << appid::executableName << ": " << line << '\n';
        return exportErrorStatus;
    }
    return 0;
}
