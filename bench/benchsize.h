#pragma once
// The size of a benchmark's data. LAVRIX_BENCH_SMOKE=1 (the suite's run of
// every benchmark, a ctest entry each) shrinks it a thousandfold: that run
// proves the setup and the statements still fit the schema, it measures
// nothing.
#include <QtGlobal>
#include <algorithm>

namespace lavrix::bench {

inline bool ensaio() { return !qEnvironmentVariableIsEmpty("LAVRIX_BENCH_SMOKE"); }

inline int tamanho(int n) { return ensaio() ? std::max(1, n / 1000) : n; }

} // namespace lavrix::bench
