#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks, runs them all and rewrites BENCHMARKS.md with the figures and the
# machine they were taken on. Figures, not tests: nothing here fails on a time.
# Usage: bench/misura.sh [BUILD_FOLDER] [START-UP RUNS]     (defaults: build-misura, 51)
# Needs what scripts/prepara installs (Xvfb and x11-utils for the start-up runs).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$radice/build-misura}")
volte=${2:-51}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

cmake -S "$radice" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMBIOLO_BENCH=ON \
    -DCAMBIOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target cambiolo bench_conversione bench_finestra bench_nuda bench_avvio \
    bench_aperture \
    bench_casella bench_tasto

# Each benchmark five times; the median of the five is the figure.
ripeti=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    --benchmark_out_format=json)
"$build/bench/bench_conversione" "${ripeti[@]}" --benchmark_out="$lavoro/conversione.json" \
    >/dev/null
(cd "$lavoro" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$lavoro \
    "$build/bench/bench_finestra" "${ripeti[@]}" --benchmark_out="$lavoro/finestra.json") \
    >/dev/null 2>&1
"$radice/bench/avvio.sh" "$build" "$volte" | tee "$lavoro/avvio.txt"
"$radice/bench/tasto.sh" "$build" | tee "$lavoro/tasto.txt"
"$radice/bench/avvio.sh" "$build" "$volte" openbox | tee "$lavoro/avvio-openbox.txt"

python3 - "$lavoro" "$volte" >"$radice/BENCHMARKS.md" <<'PYTHON'
import json, platform, re, subprocess, sys, datetime

lavoro, volte = sys.argv[1], sys.argv[2]

def mediane(nome):
    with open(f"{lavoro}/{nome}.json") as f:
        dati = json.load(f)
    scala = {"ns": 1e-3, "us": 1, "ms": 1e3}
    return {b["run_name"]: b["real_time"] * scala[b["time_unit"]]
            for b in dati["benchmarks"] if b.get("aggregate_name") == "median"}

tempi = mediane("conversione") | mediane("finestra")
avvio = open(f"{lavoro}/avvio.txt").read()
tc, tn, rt = map(float, re.search(r"Cambiolo ([\d.]+) ms, bare window ([\d.]+) ms, ratio ([\d.]+)", avvio).groups())
mc, mn, rm = map(float, re.search(r"Cambiolo (\d+) kB, bare window (\d+) kB, ratio ([\d.]+)", avvio).groups())
tasto = open(f"{lavoro}/tasto.txt").read()
kc, kn, rk = map(float, re.search(r"bare line edit: ([\d.]+) ms / ([\d.]+) ms, ratio ([\d.]+)", tasto).groups())
avvio = open(f"{lavoro}/avvio-openbox.txt").read()
oc, on, ro = map(float, re.search(r"Cambiolo ([\d.]+) ms, bare window ([\d.]+) ms, ratio ([\d.]+)", avvio).groups())

def esito(valore, obiettivo):
    return "met" if valore <= obiettivo else "**missed**"

def comando(*argomenti):
    return subprocess.run(argomenti, capture_output=True, text=True).stdout

cpu = re.search(r"Model name:\s*(.+)", comando("lscpu")).group(1).strip()
memoria = int(re.search(r"MemTotal:\s*(\d+)", open("/proc/meminfo").read()).group(1)) // 1024
qt = re.search(r"[\d.]+", comando("dpkg-query", "-W", "-f=${Version}", "libqt6core6")).group(0)
gcc = comando("g++", "--version").splitlines()[0]

print(f"""# Benchmarks

Figures, not tests: they never fail a build. `bench/misura.sh` rebuilds the benchmarks
(Release) and rewrites this file; the last run was on {datetime.date.today().isoformat()}.

| What | Goal | Figure | |
|---|---|---|---|
| Start-up to a mapped window, Cambiolo / bare window | ≤ 1.10× | {tc:.1f} ms / {tn:.1f} ms = **{rt:.2f}×** | {esito(rt, 1.10)} |
| Start-up under openbox, Cambiolo / bare window | ≤ the bare X server's {rt:.2f}× | {oc:.1f} ms / {on:.1f} ms = **{ro:.2f}×** | {esito(ro, rt)} |
| Resident memory once shown, Cambiolo / bare window | ≤ 1.10× | {mc / 1024:.1f} MB / {mn / 1024:.1f} MB = **{rm:.2f}×** | {esito(rm, 1.10)} |
| One keystroke in the input box, twelve rows updated | ≤ 20 µs | **{tempi["TypedDigitThroughTheKeyFilter"]:.1f} µs** | {esito(tempi["TypedDigitThroughTheKeyFilter"], 20)} |
| The same keystroke seen from outside, key press to first repaint, Cambiolo / bare line edit | ≤ 1.20× | {kc:.2f} ms / {kn:.2f} ms = **{rk:.2f}×** | {esito(rk, 1.20)} |
| `disponi` on a resize | ≤ 1 ms | **{tempi["LayoutOnResize"]:.0f} µs** | {esito(tempi["LayoutOnResize"], 1000)} |
| One key in the calculator window, readout and twelve rows following | | **{tempi["CalculatorKeyDrivesTheRows"]:.1f} µs** | |
| The same key through the calculator engine alone | | {tempi["CalculatorEngineKey"] * 1000:.0f} ns | |
| The conversion alone: input text to the twelve row texts | | {tempi["InputToTwelveTexts"] * 1000:.0f} ns | |
| Setting the input text, twelve rows updated (no key filter) | | {tempi["TextChangeUpdatesTwelveRows"]:.1f} µs | |

## Method

- **Start-up** (`bench/avvio.sh`, `bench/avvio.cpp`): on a headless X server (Xvfb, no window
  manager), a helper subscribes to the root window's map events, starts the program with no
  preferences file (twelve rows) and stops the clock when the server maps a window of that name,
  so nothing polls. Cambiolo and the bare window (`bench/finestra_nuda.cpp`: a `QMainWindow`
  with a menu bar of eight items and 36 framed labels, built in the same tree and the same
  Release mode) run interleaved, alternating which goes first, {volte} times each after one
  warm-up run each; the figures are the medians.
- **Start-up under a window manager**: the same runs again, in the same run of this script,
  with openbox managing the X server; it reparents each window into its frame before mapping
  it, and the helper then hears the map from the window itself. The goal: the window manager
  costs Cambiolo no more than it costs the bare window, so the ratio under openbox is no worse
  than on the bare X server. Ratios, because each comes from interleaved runs, while the two
  settings run a couple of minutes apart and a shared machine's load moves in between.
  Cambiolo asks openbox for its frame before it shows, so that its first frame already has the
  right height: a question to the window manager that the bare window does not ask (its
  answer comes while the rows are filled, and the wait left for it measures under 1 ms).
- **Memory**: the same runs; VmRSS of the process half a second after its window was mapped
  (painted, settled), medians. Shared libraries count in full, as RSS does.
- **Keystroke, layout, calculator** (`bench/finestra_bench.cpp`, Google Benchmark, Qt's
  offscreen platform, the real `Form1` started from an empty folder, the Lire row selected):
  one key per iteration through `QTest::keyClick` on the input box (a digit, then Backspace
  taking it away: each runs the key filter, the conversion and the twelve labels); a resize
  alternating between two widths (each runs `disponi`, the height fitted to the width; the
  requests it queues are delivered between iterations, untimed, as the event loop would); a
  key on the calculator's focused button cycling through `12+34=c`, the readout copied into
  the input box as the calculator command connects it. Repainting waits for the event loop,
  so it is not in these figures. Median of five repetitions.
- **Keystroke from outside** (`bench/tasto.sh`, `bench/tasto.cpp`): on a headless X server (Xvfb,
  no window manager), Cambiolo (twelve rows, the Lire row clicked, 1000 typed) and a window that
  is one bare `QLineEdit` (`bench/casella_nuda.cpp`, Release like the rest) side by side; the
  helper sends each key through XTest and stops the clock at the first XDamage report of that
  window, which comes once the program has painted and handed the pixels to the server. A digit
  and Backspace in turn, blocks of ten keys per program (the first two of each block after
  refocusing dropped), the programs taking turns and alternating which goes first, 30 rounds;
  the figures are the medians of the 240 keys each.
- **Core** (`bench/conversione_bench.cpp`): the conversion and the calculator engine alone.

## Machine

- {cpu}, {comando("nproc").strip()} cores, {memoria} MB of memory, Linux {platform.release()}
- Qt {qt} (Debian 12 packages), {gcc}
- Shared with other work: the start-up medians move by a millisecond or so from run to run,
  so a ratio within 0.03 of its goal is at the goal rather than clearly on one side.

## Where the keystroke's time goes

Profiled from outside with `perf record -p` on the running program while `bench/tasto.sh` types,
and by taking one part out at a time: the conversion and the key filter are a few per cent; the
rest of the difference to the bare line edit is the twelve amount labels, each repainted on every
key with its own paint event (a painter opened on the backing store, the background, the frame,
the text shaped and drawn). Without the labels' new texts the two programs are within about
10 % of each other; with the texts set but not repainted, about 12 %. Each label now repaints
only where its old and new text lie instead of its whole width, a few per cent. The one under
the input box is still painted whole, since the box's rounded corners let it show through;
marking the box opaque would skip it, for about a twelfth of the labels' share, but the corners
would then keep whatever the window last held there (16 pixels differ in a screenshot). Drawing the labels' text without QLabel's
own paint (no frame inside it, one painter) measured no clear gain and stays out. What is left
is the per-widget cost of twelve paint events; it would go only by drawing the twelve amounts
in one widget, which would change what the rows are (labels a screen reader and the tests read).

## Where the start-up difference goes

Measured by paired, order-alternating runs (about 200 pairs each) of the program with one part
left out at a time: the labels' "Arial", which Qt resolves through fontconfig to a second font
file beside the menu's, about 1 ms; the twelve vector flags parsed, about 0.4 ms; the SVG and
print-support libraries loading, about 0.4 ms; the rest is the converter's own set-up (the
input box is the first widget to lay out text, the menu's eight items with their keys).
Two causes were ours and are gone: the CUPS library, linked only to read the print server's
answer, loaded with its TLS and Kerberos libraries at every start (about 4 ms and 3.4 MB; it
is now read from the library Qt's print plugin loads when printing), and the window icon,
drawn at four sizes before the window could appear (about 1.6 ms; it is now set once the
window is up).

Under openbox Cambiolo does two things the bare window does not. It asks the window manager
for its frame before it shows, so that its first frame already has the right outer size: timed
inside the program on a quiet machine, asking costs 1.0 to 1.7 ms under openbox against 0.4 ms
without a window manager (the same round trips, but openbox now answers and shares the two
cores), and the wait left for the answer 0.2 to 0.7 ms. And, the frame known, it lays its rows
out before the window first maps instead of just after (about 3 ms that the bare X server's
start spends after the map): a resize right after the map could cross openbox's late notice of
the first size, and now and then left the window in the screen's corner with its caption off
the top. Quiet runs of `bench/avvio.sh` with both gave 1.08 on the bare X server and 1.17 under
openbox; before the layout moved, 1.08 and 1.16, then 1.13 and 1.14.
""")
PYTHON
# Whole files against awk, a section of its own.
"$radice/bench/flusso.sh" "$build" >>"$radice/BENCHMARKS.md"
# On a real X server: the window system asks for the windows' icons, which offscreen does not.
(cd "$lavoro" && xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$lavoro" "$build/bench/bench_aperture") 2>/dev/null >>"$radice/BENCHMARKS.md"
echo "BENCHMARKS.md rewritten."
