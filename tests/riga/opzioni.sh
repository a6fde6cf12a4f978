#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own options, run as a user types them: what goes to standard output and to
# standard error, and the exit code of each.
set -u
cambiolo=${1:?usage: opzioni.sh path/to/cambiolo}
fallito=0
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# prova NAME EXPECTED_CODE STDOUT_PATTERN STDERR_PATTERN -- ARGS...; an empty pattern checks
# nothing.
prova() {
    nome=$1 codice=$2 fuori=$3 errori=$4
    shift 5
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$cambiolo" "$@" \
        >"$lavoro/out" 2>"$lavoro/err"
    esito=$?
    if [ "$esito" -ne "$codice" ]; then
        echo "FAIL $nome: exit $esito, expected $codice"; fallito=1
    fi
    if [ -n "$fuori" ] && ! grep -q -- "$fuori" "$lavoro/out"; then
        echo "FAIL $nome: standard output lacks '$fuori':"; cat "$lavoro/out"; fallito=1
    fi
    if [ -n "$errori" ] && ! grep -q -- "$errori" "$lavoro/err"; then
        echo "FAIL $nome: standard error lacks '$errori':"; cat "$lavoro/err"; fallito=1
    fi
}

prova help 0 '^Uso: cambiolo' '' -- --help
prova h 0 '^Uso: cambiolo' '' -- -h
prova version 0 '^Cambiolo 2\.0$' '' -- --version
prova v 0 '^Cambiolo 2\.0$' '' -- -v
prova unknown-option 2 '' '^Uso: cambiolo' -- --sconosciuta
prova unknown-word 2 '' 'argomento sconosciuto: sfoglia' -- sfoglia
# With no display at all the window cannot open: one line that says so, not an abort.
prova no-display 1 '' 'nessun display' --
if [ "$(wc -l <"$lavoro/err")" -ne 1 ]; then
    echo "FAIL no-display: more than one line on standard error:"; cat "$lavoro/err"; fallito=1
fi
# Nothing of the help goes to standard error, nothing of an error to standard output.
env -u DISPLAY "$cambiolo" --help 2>&1 >/dev/null | grep -q . && { echo "FAIL help wrote to stderr"; fallito=1; }
env -u DISPLAY "$cambiolo" --sconosciuta 2>/dev/null | grep -q . && { echo "FAIL error wrote to stdout"; fallito=1; }
exit $fallito
