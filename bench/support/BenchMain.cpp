#include "BudgetReporter.h"

#include "platform/HeapReuse.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>

// Every benchmark program runs offscreen unless told otherwise, on a real QApplication with the
// app's heap policy, and reports through the budget table. `--header` prints the table's column
// titles first.
int main(int argc, char *argv[])
{
    HeapReuse::apply();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool entete = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--header") == 0) {
            entete = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("permisd-bench"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (entete)
        BudgetReporter::printHeader();
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
