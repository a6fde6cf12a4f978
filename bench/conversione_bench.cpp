// One input text into the twelve value label texts: the work of every keystroke.
#include "conversione.h"

#include <benchmark/benchmark.h>

namespace {

void InputToTwelveTexts(benchmark::State& stato) {
    auto formato = cambiolo::creaformato(6);
    for (auto _ : stato) {
        auto testi = cambiolo::importi(cambiolo::leggiinput("1936,27", 1), formato);
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(InputToTwelveTexts);

} // namespace
