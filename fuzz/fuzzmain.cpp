// The libFuzzer driver of one fuzz target; BREVANTO_FUZZ_TARGET names it.
#include "fuzz/readerchecks.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

fuzz::EntryPoint target = nullptr;

// libFuzzer takes every non-zero byte of this section as a feature of the input just run, and
// clears the section before the next one.
__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t refusalFeatures[4096];

// Only the reason at the end of a message counts, without its numbers: chunk names, file names
// and picture sizes in front of it would make every mutated chunk name or size a new way of
// failing, and fill the corpus with them.
void countRefusal(const QString &message)
{
    QString reason = message.section(QStringLiteral(": "), -1);
    reason.removeIf([](QChar c) { return c.isDigit(); });
    refusalFeatures[qHash(reason) % sizeof refusalFeatures] = 1;
}

// Qt's warnings about odd pictures would bury the fuzzer's own output; fatal messages still
// stop the run, as a crash.
void dropWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    target = fuzz::entryPoint(QStringLiteral(BREVANTO_FUZZ_TARGET));
    if (!target) {
        std::fprintf(stderr, "no entry point for the fuzz target \"%s\"\n", BREVANTO_FUZZ_TARGET);
        std::abort();
    }
    fuzz::observeRefusals(countRefusal);
    qInstallMessageHandler(dropWarnings);
    // Some image format plugins (icons) need a GUI application; it lives as long as the process.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = BREVANTO_FUZZ_TARGET;
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input is used where libFuzzer put it, so a read past its end is seen.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString problem = target(input);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz target %s: %s\n", BREVANTO_FUZZ_TARGET, qPrintable(problem));
        std::abort();
    }
    return 0;
}
