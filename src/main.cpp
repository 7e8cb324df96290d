#include "app/classicfont.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyClassicFont();
    MainWindow *main = createStartupWindows();
    main->show();
    const int code = app.exec();
    delete main;
    return code;
}
