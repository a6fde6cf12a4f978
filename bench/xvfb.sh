# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that need a display. avviaxvfb FOLDER starts a headless X server on
# a display it picks itself and tells through FOLDER, so runs beside other X servers never share
# one; sets xvfb to its process and exports DISPLAY once the server answers.
avviaxvfb() {
    mkfifo "$1/schermo"
    # -noreset: otherwise the server resets whenever its last client leaves, and refuses the
    # next one meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/schermo" 2>/dev/null &
    xvfb=$!
    local numero
    read -r -t 10 numero <"$1/schermo"
    export DISPLAY=:$numero
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb on $DISPLAY did not answer" >&2
    return 1
}
