/*
 * Runs the registered benchmarks; exits with 2 on unknown arguments, 1 when hasFailed() holds.
 */
#include "bench/Comparison.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::hasFailed() ? 1 : 0;
}
