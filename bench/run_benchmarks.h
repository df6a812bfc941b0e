#pragma once

// The part of a benchmark program's main that runs the benchmarks, light enough for the programs
// that need no widgets.
#include <benchmark/benchmark.h>

namespace bench {

// What a benchmark program's main does once its application, if any, is up.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
