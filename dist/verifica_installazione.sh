#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Cambiolo into a scratch tree and checks that its pieces find each other there, as a
# desktop would: the metainfo's launchable is an installed desktop entry, and that entry's
# program, icon and manual page are installed where its Exec and Icon keys send the desktop and
# the user to look.
# Usage: verifica_installazione.sh TREE CMAKE BUILD_DIR APPSTREAMCLI
set -eu
albero=$1
rm -rf "$albero"
"$2" --install "$3" --prefix "$albero/usr" >/dev/null
sh "$(dirname "$0")/muto.sh" "$4" validate-tree --pedantic --no-net "$albero"

voce=$(ls "$albero"/usr/share/applications/*.desktop)
chiave() { sed -n "s/^$1=//p" "$voce"; }
programma=$(chiave Exec | cut -d ' ' -f 1)
icona=$(chiave Icon)
test -x "$albero/usr/bin/$programma" || { echo "Exec=$programma is not installed"; exit 1; }
test -f "$albero/usr/share/icons/hicolor/scalable/apps/$icona.svg" ||
    { echo "Icon=$icona is not in the hicolor theme"; exit 1; }
for lingua in "" it/; do
    test -f "$albero/usr/share/man/${lingua}man1/$programma.1" ||
        { echo "$programma has no manual page in ${lingua}man1"; exit 1; }
done
# The revaluation window's module, which the program loads from the library folder.
find "$albero/usr" -path '*/cambiolo/rivalutazione.so' | grep -q . ||
    { echo "the revaluation module is not installed"; exit 1; }
