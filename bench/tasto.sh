#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A keystroke seen from outside the process: Cambiolo (twelve rows, the Lire row clicked, 1000
# typed) against a window that is one bare line edit, side by side on a headless X server with
# no window manager; bench_tasto sends the keys through XTest and times each to the window's
# first repaint reported by XDamage. Medians and their ratio.
# Usage: bench/tasto.sh BUILD_FOLDER [ROUNDS]    the folder of a build with -DCAMBIOLO_BENCH=ON
set -euo pipefail
build=$(realpath "$1")
giri=${2:-30}
lavoro=$(mktemp -d) # no cambiolo.ini: twelve rows, as a first start
export XDG_RUNTIME_DIR=$lavoro

source "$(dirname "$0")/xvfb.sh"
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$lavoro"' EXIT
avviaxvfb "$lavoro"

# At 96 dots per inch the Lire row's name label is about 100, 80 from the window's corner.
(cd "$lavoro" && "$build/bench/bench_tasto" "$giri" "$build/cambiolo" Cambiolo 100 80 \
    "$build/bench/bench_casella" "Casella nuda" -1 -1) | tee "$lavoro/tasto.txt"
awk -F'median ' 'NF > 1 { split($2, v, " "); m[++n] = v[1] }
    END { printf "keystroke to first repaint, Cambiolo / bare line edit: %.3f ms / %.3f ms, ratio %.2f\n", m[1], m[2], m[1] / m[2] }' \
    "$lavoro/tasto.txt"
