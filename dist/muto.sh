#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker and passes only when it succeeds and says nothing but its success line: the
# validators report warnings and hints yet exit 0, and those must not come back either.
# Usage: muto.sh [-e] COMMAND ARGS...   (-e: only standard error counts; the output is the
# checked thing itself, as with man's rendering of a page)
set -u
solo_errori=false
if [ "$1" = -e ]; then
    solo_errori=true
    shift
fi
if $solo_errori; then
    detto=$("$@" 2>&1 >/dev/null)
else
    detto=$("$@" 2>&1)
fi
esito=$?
resto=$(printf '%s\n' "$detto" | grep -v -x -e '' -e '✔ Validation was successful.')
if [ "$esito" -ne 0 ] || [ -n "$resto" ]; then
    printf '%s\n' "$detto"
    echo "FAILED (exit code $esito): $*"
    exit 1
fi
