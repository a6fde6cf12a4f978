#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Converting a file of a million lire amounts into the twelve currencies, against awk doing
# the same arithmetic (one division, twelve products, printf "%.2f") on the same file, the two
# run in turn so a drift of the machine's speed touches both. Also the peak memory for one
# and for four million lines, which must be the same: the conversion streams.
# Prints a Markdown section for BENCHMARKS.md. Figures, not tests: nothing fails on a time.
# Usage: bench/flusso.sh [BUILD_FOLDER] [PAIRS]     (defaults: build-misura, 7)
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$radice/build-misura}")
coppie=${2:-7}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

if [[ ! -x $build/cambiolo ]]; then
    cmake -S "$radice" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMBIOLO_TESTS=OFF \
        >/dev/null
    cmake --build "$build" --target cambiolo >/dev/null
fi

# Whole lire amounts up to a billion, the same file every time.
awk 'BEGIN { srand(14); for (i = 0; i < 1000000; i++) printf "%d\n", int(rand() * 1e9) + 1 }' \
    >"$lavoro/lire.txt"
for i in 1 2 3 4; do cat "$lavoro/lire.txt"; done >"$lavoro/lire4.txt"
cat >"$lavoro/awk.prog" <<'AWK'
{ e = $1 / 1936.27
  printf "%s;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f;%.2f\n", $0, e, e * 1936.27, e * 40.3399, e * 1.95583, e * 166.386, e * 6.55957, e * 0.787564, e * 40.3399, e * 2.20371, e * 13.7603, e * 200.482, e * 5.94573 }
AWK

python3 - "$build/cambiolo" "$lavoro" "$coppie" <<'PYTHON'
import os, statistics, subprocess, sys, time

cambiolo, lavoro, coppie = sys.argv[1], sys.argv[2], int(sys.argv[3])

def misura(comando, ingresso):
    """Wall and CPU seconds and peak resident kB of one run, its output into a file."""
    with open(f"{lavoro}/{ingresso}") as dentro, open(f"{lavoro}/uscita", "w") as fuori:
        inizio = time.monotonic()
        processo = subprocess.Popen(comando, stdin=dentro, stdout=fuori)
        _, stato, uso = os.wait4(processo.pid, 0)
        parete = time.monotonic() - inizio
    assert os.waitstatus_to_exitcode(stato) == 0, comando
    return parete, uso.ru_utime + uso.ru_stime, uso.ru_maxrss

convertiamo = [cambiolo, "converti", "--da", "ITL", "--decimali", "2"]
macchina = [cambiolo, "converti", "--da", "ITL", "--macchina"]
awk = ["awk", "-f", f"{lavoro}/awk.prog"]

misura(convertiamo, "lire.txt"), misura(awk, "lire.txt")  # warm the caches
noi, loro, rapporti, macchine = [], [], [], []
for k in range(coppie):
    coppia = [(convertiamo, noi), (awk, loro)]
    for comando, dove in coppia if k % 2 == 0 else reversed(coppia):
        dove.append(misura(comando, "lire.txt"))
    rapporti.append(noi[-1][0] / loro[-1][0])
    macchine.append(misura(macchina, "lire.txt"))
quattro = [misura(convertiamo, "lire4.txt") for _ in range(3)]

def mediana(serie, i):
    return statistics.median(x[i] for x in serie)

versione = subprocess.run(["awk", "-W", "version"], capture_output=True, text=True).stdout
versione = versione.splitlines()[0] if versione else "awk"
rapporto = statistics.median(rapporti)
print(f"""## Whole files: `cambiolo converti` against awk

One million whole lire amounts, one per line (up to a billion each), converted into the twelve
currencies with two decimals; awk ({versione}) does the same arithmetic on the same file (the
euro amount, then twelve products, each printed with `printf "%.2f"`) and writes the same
line layout. Each writes into a file; the two run in turn, {coppie} pairs after one warm-up
run each, by `bench/flusso.sh`; medians.

| What | Goal | Figure | |
|---|---|---|---|
| 1,000,000 lines, `cambiolo converti --da ITL --decimali 2` / awk, wall time | ≤ 0.50× | {mediana(noi, 0):.2f} s / {mediana(loro, 0):.2f} s = **{rapporto:.2f}×** (median of the pairs' ratios) | {"met" if rapporto <= 0.5 else "**missed**"} |
| The same, CPU time (user + system) | | {mediana(noi, 1):.2f} s / {mediana(loro, 1):.2f} s | |
| 1,000,000 lines in the machine form (`--macchina`, every digit) | | {mediana(macchine, 0):.2f} s | |
| Peak memory, 1,000,000 lines / 4,000,000 lines | flat | {mediana(noi, 2) / 1024:.1f} MB / {mediana(quattro, 2) / 1024:.1f} MB | {"met" if mediana(quattro, 2) <= mediana(noi, 2) * 1.05 else "**missed**"} |

Where the time goes: reading a line and its amount, and writing twelve amount texts straight
into a 64 kB output buffer with the rows' own rounding (`core/testoveloce.cpp`, checked digit
for digit against the window's `testoimporto`); the program's start (Qt's core library) is a
few milliseconds of it.""")
PYTHON
