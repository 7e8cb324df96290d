// Creates the sample workspace in the folder given on the command line, leaving existing files
// alone.
#include "sample/samplegen.h"
#include "graphics/error.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // QCoreApplication::arguments(), not argv: on Windows it holds the command line as typed, in
    // UTF-16, where argv holds it in the 8-bit code page.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: brevanto-sample <workspace folder>\n";
        return 2;
    }
    try {
        const QStringList created = sample::createSampleWorkspace(arguments.at(1));
        QTextStream out(stdout);
        for (const QString &path : created)
            out << "created " << path << '\n';
    } catch (const gfx::Error &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
