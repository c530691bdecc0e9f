// Parsing an initialisation file of 1 MiB made of the worst lines for a search that runs
// past the end of its line: '[' never closed, and no '='. Goal: a few milliseconds, that is
// time in proportion to the size (a search to the end of the file from every line took
// 20 s on 40,000 such lines).
#include "platform/io/IniText.h"

#include <benchmark/benchmark.h>

namespace {

void LireIniPireCas(benchmark::State& state) {
    QByteArray bytes;
    while (bytes.size() < (1 << 20))
        bytes += "[never closed\r\nno equals sign\r\n";
    for (auto _ : state) {
        const platform::IniText text(bytes);
        benchmark::DoNotOptimize(text.lines().size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(LireIniPireCas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->DisplayAggregatesOnly(true);

} // namespace
