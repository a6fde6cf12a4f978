#!/bin/sh
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+P on a real CUPS print server: with a cups-pdf queue of its own as the default printer
# the page must come out light, with the amounts as text, and a queue that refuses jobs must be
# reported to the user. Where no server can be started here the check is skipped (exit 77),
# loudly. The machine is left as found: the server this script started is stopped, its queue
# removed, the previous default printer restored.
set -u
programma=${1:?usage: stampa_cups.sh path/to/test_stampa_cups}
coda=Cambiolo_PDF

salta() {
    echo "*** SKIPPED: printing through CUPS NOT checked: $* ***" >&2
    exit 77
}

for comando in cupsd lpadmin lpstat cupsenable cupsaccept cupsreject; do
    command -v "$comando" >/dev/null 2>&1 ||
        salta "$comando is missing (Debian packages cups, printer-driver-cups-pdf)"
done
[ -f /etc/cups/cups-pdf.conf ] || salta "cups-pdf is missing (Debian package printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || salta "cupsd must be started as root"

# Runs from two build trees at once would share one server and one queue.
exec 9>"${TMPDIR:-/tmp}/cambiolo-stampa-cups.lock"
if command -v flock >/dev/null 2>&1; then
    flock 9
fi

server=
coda_aggiunta=0
predefinita=
pulisci() {
    if [ "$coda_aggiunta" -eq 1 ]; then
        lpadmin -x "$coda"
    fi
    if [ -n "$predefinita" ]; then
        lpadmin -d "$predefinita"
    fi
    if [ -n "$server" ]; then
        kill "$server"
        wait "$server" 2>/dev/null
    fi
}
trap pulisci EXIT
trap 'exit 1' INT TERM

attivo() {
    LC_ALL=C lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

if attivo; then
    echo "Using the CUPS server already running."
else
    # In the foreground, so that its process is this script's to stop.
    cupsd -f &
    server=$!
    tentativi=0
    until attivo; do
        tentativi=$((tentativi + 1))
        if [ "$tentativi" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
            salta "cupsd could not be started"
        fi
        sleep 0.1
    done
fi

predefinita=$(LC_ALL=C lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
[ "$predefinita" = "$coda" ] && predefinita=
# cups-pdf takes PostScript; CUPS's default conversion from the program's PDF loses the text's
# Unicode mapping, so the page would hold glyphs pdftotext cannot read. Cairo keeps it.
coda_aggiunta=1
lpadmin -p "$coda" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E \
    -o pdftops-renderer-default=pdftocairo ||
    salta "the cups-pdf queue could not be added"
lpadmin -d "$coda" && cupsenable "$coda" && cupsaccept "$coda" ||
    salta "the queue $coda could not be made the default printer"

# Where cups-pdf writes: its Out setting, for the user who prints.
uscita=$(sed -n 's/^[[:space:]]*Out[[:space:]][[:space:]]*//p' /etc/cups/cups-pdf.conf | tail -n 1)
[ -n "$uscita" ] || uscita='/var/spool/cups-pdf/${USER}'
utente=$(id -un)
casa=$(getent passwd "$utente" | cut -d: -f6)
CAMBIOLO_PDF_OUT=$(printf '%s\n' "$uscita" | sed "s|\${HOME}|$casa|g; s|\${USER}|$utente|g")
export CAMBIOLO_PDF_OUT
echo "The PDF printer writes into $CAMBIOLO_PDF_OUT."

esito=0
QT_QPA_PLATFORM=offscreen "$programma" ctrlPPutsALightPageOnTheDefaultPrinter || esito=1
cupsreject "$coda"
QT_QPA_PLATFORM=offscreen "$programma" refusedJobIsReported || esito=1
exit $esito
