#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's --preferenze-utente option on the real program: with it the preferences are
# read from the user's configuration folder, without it from the working folder. Each place
# holds a damaged file, so the log line of the failed read names the file that was read; the
# program then waits on its message box and is ended here.
set -u
programma=${1:?usage: preferenze_utente.sh path/to/cambiolo}
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
mkdir -p "$cartella/conf/cambiolo" "$cartella/lavoro"
printf 'Monetano:12\r\n' >"$cartella/conf/cambiolo/cambiolo.ini"
printf 'Decimali: 2\r\nMonetano:13\r\n' >"$cartella/lavoro/cambiolo.ini"
errori=0

# Starts the window in the working folder with the given arguments and prints the log line of
# the preferences, waiting ten seconds at most.
rigadiregistro() {
    (cd "$cartella/lavoro" && XDG_CONFIG_HOME="$cartella/conf" QT_QPA_PLATFORM=offscreen \
        exec "$programma" "$@") 2>"$cartella/stderr" &
    pid=$!
    for _ in $(seq 100); do
        grep -q '^cambiolo\.preferenze: ' "$cartella/stderr" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    grep '^cambiolo\.preferenze: ' "$cartella/stderr"
}

atteso() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  got:      %s\n  expected: %s\n' "$1" "$2" "$3" >&2
        errori=$((errori + 1))
    fi
}

utente="cambiolo.preferenze: lettura di $cartella/conf/cambiolo/cambiolo.ini non riuscita: \
riga 1 «Monetano:12»: atteso il numero di una moneta, da 00 a 11"
lavoro="cambiolo.preferenze: lettura di $cartella/lavoro/cambiolo.ini non riuscita: \
riga 2 «Monetano:13»: atteso il numero di una moneta, da 00 a 11"

atteso "from a shell: the working folder's file" "$(rigadiregistro)" "$lavoro"
atteso "from the menu: the configuration folder's file" \
    "$(rigadiregistro --preferenze-utente)" "$utente"
atteso "after Qt's own options" \
    "$(rigadiregistro -platform offscreen --preferenze-utente)" "$utente"

QT_QPA_PLATFORM=offscreen "$programma" --preferenze-utente --altro >/dev/null \
    2>"$cartella/stderr"
atteso "another argument after the option: exit code" "$?" 2
atteso "another argument after the option: message" "$(grep -m 1 "^cambiolo: " "$cartella/stderr")" \
    "cambiolo: argomento sconosciuto: --altro"
atteso "the usage lists the option" \
    "$("$programma" --help | grep -c -- '--preferenze-utente')" 2

[ "$errori" -eq 0 ] && echo "PASS: --preferenze-utente"
exit "$errori"
