#include "app/appidentity.h"
#include "app/classicfont.h"
#include "app/commandline.h"
#include "app/commandlineexport.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char *argv[])
{
    // The command line is read under a plain core application, so that --help, --version and a
    // wrong folder are answered on a machine without a display too.
    StartRequest request;
    {
        QCoreApplication commandLine(argc, argv);
        request = parseCommandLine(QCoreApplication::arguments(), qEnvironmentVariable(language::environmentVariable));
        if (request.action == StartRequest::Action::ExportWeb)
            return exportFromCommandLine(request);
    }
    switch (request.action) {
    case StartRequest::Action::ShowHelp:
    case StartRequest::Action::ShowVersion:
        QTextStream(stdout) << request.text;
        return 0;
    case StartRequest::Action::Fail:
        QTextStream(stderr) << request.text;
        return commandLineErrorStatus;
    case StartRequest::Action::Run:
    case StartRequest::Action::ExportWeb:
        break;
    }

    QApplication app(argc, argv);
    const language::Translations translations(request.language);
    appid::applyToApplication();
    applyClassicFont();
    std::unique_ptr<MainWindow> main(createStartupWindows(request.workingDirectory));
    main->show();
    return app.exec();
}
