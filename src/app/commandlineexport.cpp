#include "app/commandlineexport.h"

#include "app/appidentity.h"
#include "app/commandline.h"
#include "app/language.h"
#include "graphics/error.h"
#include "play/web/webexport.h"

#include <QTextStream>

int exportFromCommandLine(const StartRequest &request)
{
    const language::Translations translations(request.language);
    try {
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
