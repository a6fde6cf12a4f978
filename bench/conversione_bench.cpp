// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's share of a keystroke: one input text into the twelve value label texts, and a
// key through the calculator engine.
#include "calcolatrice.h"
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

void CalculatorEngineKey(benchmark::State& stato) {
    cambiolo::Calcolatrice motore;
    const char sequenza[] = "12+34=c";
    size_t k = 0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(motore.tasto(sequenza[k]));
        k = (k + 1) % (sizeof sequenza - 1);
    }
}
BENCHMARK(CalculatorEngineKey);

} // namespace
