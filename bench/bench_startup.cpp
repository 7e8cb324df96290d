// Start-up of the editor beside a bare window: the time from starting a process to its first
// shown window, and the process's peak memory, for the editor (main window and the hidden
// start-up windows, in a sample workspace, as `make run` starts it) and for a bare Qt window
// with one label started the same way. Each start is a fresh process; the two alternate, and
// the minimum and median of several starts are compared.
#include "app/classicfont.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "sample/samplegen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int starts = 9;

// Tells the parent, through standard output, when the first window is exposed, then quits.
class FirstExposure : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_seen) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                m_seen = true;
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char **argv, bool editor)
{
    QApplication app(argc, argv);
    FirstExposure watch;
    app.installEventFilter(&watch);
    if (editor) {
        applyClassicFont();
        MainWindow *main = createStartupWindows();
        main->show();
        const int code = app.exec();
        delete main;
        return code;
    }
    QLabel label(QStringLiteral("Brevanto"));
    label.show();
    return app.exec();
}

struct Start {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

// Starts this program as a child in `mode`, in `folder`, and measures it.
Start measure(const char *self, const char *mode, const QString &folder)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The platform's notices would only clutter the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray dir = QFile::encodeName(folder);
    const std::string change = dir.toStdString();
    char *const args[] = {const_cast<char *>(self), const_cast<char *>(mode), nullptr};

    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    // The child starts in the workspace folder: the start-up windows read their pictures from it.
    const std::string cwd = QDir::currentPath().toStdString();
    if (chdir(change.c_str()) != 0 || posix_spawn(&child, self, &actions, nullptr, args, environ) != 0)
        std::abort();
    if (chdir(cwd.c_str()) != 0)
        std::abort();
    close(pipeEnds[1]);
    char line[16] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    const auto shown = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got <= 0 || std::strncmp(line, "shown", 5) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s start failed\n", mode);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(shown - begin).count(), usage.ru_maxrss};
}

double minimum(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--editor") == 0 || std::strcmp(argv[1], "--bare") == 0))
        return runChild(argc, argv, std::strcmp(argv[1], "--editor") == 0);

    // Both start on the same platform; without a display that is the offscreen one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir workspace;
    {
        QCoreApplication app(argc, argv);
        sample::createSampleWorkspace(workspace.path());
    }
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;

    std::vector<double> editorTime, bareTime, editorMemory, bareMemory;
    measure(self, "--bare", workspace.path()); // warms the caches for both
    measure(self, "--editor", workspace.path());
    for (int i = 0; i < starts; ++i) {
        const Start bare = measure(self, "--bare", workspace.path());
        const Start editor = measure(self, "--editor", workspace.path());
        bareTime.push_back(bare.milliseconds);
        editorTime.push_back(editor.milliseconds);
        bareMemory.push_back(double(bare.peakKilobytes) / 1024);
        editorMemory.push_back(double(editor.peakKilobytes) / 1024);
    }
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up to the first shown window, %d starts each, on the %s platform\n", starts,
                platform ? platform : "desktop's own");
    std::printf("%-44s min %9.2f ms  bare  %9.2f ms  ratio %.2f | median ratio %.2f\n", "start-up time",
                minimum(editorTime), minimum(bareTime), minimum(editorTime) / minimum(bareTime),
                median(editorTime) / median(bareTime));
    std::printf("%-44s min %9.2f MiB bare  %9.2f MiB ratio %.2f | median ratio %.2f\n", "start-up peak memory",
                minimum(editorMemory), minimum(bareMemory), minimum(editorMemory) / minimum(bareMemory),
                median(editorMemory) / median(bareMemory));
    return 0;
}
