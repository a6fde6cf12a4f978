#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the ps_AF.UTF-8 locale, whose decimal point is U+066B (two bytes in UTF-8), into a
# folder of the build tree: the locale tests point LOCPATH at it, so nothing of the system's
# changes and no root is needed. Where it cannot be compiled (no localedef, no ps_AF source
# from the Debian package locales) the tests that need it report themselves skipped.
set -u
cartella=${1:?usage: locale_straniera.sh FOLDER}
mkdir -p "$cartella"
[ -f "$cartella/ps_AF.UTF-8/LC_NUMERIC" ] && exit 0
if ! command -v localedef >/dev/null 2>&1; then
    echo "*** localedef is missing (Debian package locales): ps_AF.UTF-8 NOT generated ***" >&2
    exit 0
fi
# localedef warns about the source's own oddities and still writes the locale (exit 1).
localedef -i ps_AF -f UTF-8 "$cartella/ps_AF.UTF-8" 2>"$cartella/localedef.log"
if [ ! -f "$cartella/ps_AF.UTF-8/LC_NUMERIC" ]; then
    echo "*** ps_AF.UTF-8 could not be generated: see $cartella/localedef.log ***" >&2
fi
exit 0
