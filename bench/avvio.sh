#!/usr/bin/env bash
# Start-up time to a visible window: from launch until the window is mapped on a headless X
# server, median of N runs. Usage: bench/avvio.sh PROGRAM [N]
set -euo pipefail
programma=$(realpath "$1")
volte=${2:-15}
schermo=:$((150 + RANDOM % 50))
lavoro=$(mktemp -d)

Xvfb "$schermo" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$lavoro"' EXIT
export DISPLAY=$schermo
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

tempi=()
for _ in $(seq "$volte"); do
    inizio=$(date +%s%N)
    (cd "$lavoro" && exec "$programma") &
    app=$!
    xdotool search --sync --onlyvisible --name '^Cambiolo' >/dev/null
    fine=$(date +%s%N)
    kill "$app"
    wait "$app" 2>/dev/null || true
    tempi+=($(((fine - inizio) / 1000000)))
done
printf '%s\n' "${tempi[@]}" | sort -n | awk '{v[NR]=$1} END {printf "start-up to visible window: median %d ms over %d runs (min %d, max %d)\n", v[int((NR+1)/2)], NR, v[1], v[NR]}'
