#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saving on a full disk: a small tmpfs of its own, mounted in a private mount namespace, so it
# goes away with this script whatever happens. Runs the test function given (by default the
# preferences' save) of the test program given. Where no file system can be
# mounted here (not root, no namespaces) the check is skipped (exit 77), loudly; the write-limit
# case of the same test program runs everywhere.
set -u
programma=${1:?usage: disco_pieno.sh path/to/test_program [test_function]}
funzione=${2:-saveOnAFullDisk}

salta() {
    echo "*** SKIPPED: saving on a full disk NOT checked: $* ***" >&2
    exit 77
}

command -v unshare >/dev/null 2>&1 || salta "unshare is missing (Debian package util-linux)"
[ "$(id -u)" -eq 0 ] || salta "mounting a tmpfs needs root"
unshare --mount --propagation private true 2>/dev/null || salta "no mount namespace of its own"

disco=$(mktemp -d)
trap 'rmdir "$disco"' EXIT
unshare --mount --propagation private sh -c '
    mount -t tmpfs -o size=64k,mode=0700 tmpfs "$1" || exit 77
    CAMBIOLO_DISCO_PIENO=$1 QT_QPA_PLATFORM=offscreen "$2" "$3"' sh "$disco" "$programma" "$funzione"
esito=$?
[ "$esito" -eq 77 ] && salta "a tmpfs could not be mounted"
exit $esito
