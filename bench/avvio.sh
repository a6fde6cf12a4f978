#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to a mapped window and resident memory once shown: Cambiolo against the bare
# window of bench_nuda, in interleaved runs on a headless X server (one warm-up pair first, so
# both find the libraries in the page cache), medians and ratios.
# Usage: bench/avvio.sh BUILD_FOLDER [N] [openbox]
#   BUILD_FOLDER: a build with -DCAMBIOLO_BENCH=ON; openbox: both run under that window manager
set -euo pipefail
build=$(realpath "$1")
volte=${2:-21}
lavoro=$(mktemp -d) # no cambiolo.ini: twelve rows, as a first start
export XDG_RUNTIME_DIR=$lavoro

source "$(dirname "$0")/xvfb.sh"
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$lavoro"' EXIT
avviaxvfb "$lavoro"
if [[ ${3:-} == openbox ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    gestore=$!
    trap 'kill $gestore $xvfb 2>/dev/null || true; rm -rf "$lavoro"' EXIT
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

misura() { # program, window name, output file
    (cd "$lavoro" && "$build/bench/bench_avvio" "$1" "$2") >>"$3"
}
cambiolo=$lavoro/cambiolo.txt
nuda=$lavoro/nuda.txt
misura "$build/cambiolo" Cambiolo /dev/null
misura "$build/bench/bench_nuda" "Finestra nuda" /dev/null
for i in $(seq "$volte"); do
    if ((i % 2)); then
        misura "$build/cambiolo" Cambiolo "$cambiolo"
        misura "$build/bench/bench_nuda" "Finestra nuda" "$nuda"
    else
        misura "$build/bench/bench_nuda" "Finestra nuda" "$nuda"
        misura "$build/cambiolo" Cambiolo "$cambiolo"
    fi
done

mediana() { # file, column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'
}
tc=$(mediana "$cambiolo" 1)
tn=$(mediana "$nuda" 1)
mc=$(mediana "$cambiolo" 2)
mn=$(mediana "$nuda" 2)
awk -v tc="$tc" -v tn="$tn" -v mc="$mc" -v mn="$mn" -v n="$volte" 'BEGIN {
    printf "start-up to a mapped window, median of %d: Cambiolo %.1f ms, bare window %.1f ms, ratio %.2f\n", n, tc, tn, tc / tn
    printf "resident memory once shown, median of %d: Cambiolo %d kB, bare window %d kB, ratio %.2f\n", n, mc, mn, mc / mn
}'
