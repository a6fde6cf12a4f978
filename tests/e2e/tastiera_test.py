# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rows from the keyboard alone, as a screen reader follows them: the real program in a
real X server, real keys, and the focus events a screen reader receives through AT-SPI.

Usage: /usr/bin/python3 tastiera_test.py PROGRAM OUTPUT_FOLDER
Leaves the converter with the keyboard's focus on a row (tastiera.png) in OUTPUT_FOLDER.
Exits 77, as skipped, only when the desktop tools are not installed."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sessione  # noqa: E402
from sessione import Fallito, aspetta, elementi, testo, visibile  # noqa: E402

CAPTION = "Cambiolo 2.0"


class Annunci:
    """The objects a screen reader is told have taken the focus, in order, as (role, name)."""

    def __init__(self):
        import pyatspi

        self.visti = []
        self._ascolta = lambda evento: self.visti.append(
            (evento.source.getRoleName(), evento.source.name)) if evento.detail1 else None
        pyatspi.Registry.registerEventListener(self._ascolta, "object:state-changed:focused")

    def ultimo(self):
        from gi.repository import GLib

        # The events arrive through the main loop, which nothing else runs here.
        contesto = GLib.MainContext.default()
        while contesto.pending():
            contesto.iteration(False)
        return self.visti[-1] if self.visti else None

    def aspetta(self, atteso, cosa):
        aspetta(lambda: self.ultimo() == atteso,
                lambda: "%s: the screen reader to hear %r (it last heard %r)"
                % (cosa, atteso, self.ultimo()))


def controlla(condizione, messaggio):
    if not condizione:
        raise Fallito(messaggio)


def righe(desktop, programma, uscita):
    form1 = programma.finestra(CAPTION)
    x = desktop.idfinestra(programma, CAPTION)
    annunci = Annunci()

    desktop.tasti(x, "Down")
    annunci.aspetta(("label", "Euro"), "Down")
    desktop.tasti(x, "Down", "Down")
    annunci.aspetta(("label", "Franchi belgi"), "Down twice more")
    desktop.tasti(x, "Up")
    annunci.aspetta(("label", "Lire italiane"), "Up")
    desktop.fotografa(x, os.path.join(uscita, "tastiera.png"))
    casella = elementi(form1, "text")[0]
    controlla(not visibile(casella), "moving the focus opened the input box")
    print("ok: Up and Down move the focus over the rows, and the screen reader names each",
          flush=True)

    desktop.tasti(x, "Return")
    annunci.aspetta(("text", "Importo in Lire italiane"), "Enter on the Lire row")
    desktop.scrivi(x, "1000")
    euro = elementi(form1, "label")[1]
    aspetta(lambda: euro.name.rstrip() == "0,516457",
            lambda: "the Euro row to read 0,516457 (it reads %r)" % euro.name)
    controlla(testo(casella) == "1000", "the box holds %r" % testo(casella))
    print("ok: Enter chooses the focused row; 1000 typed there converts", flush=True)

    desktop.tasti(x, "ctrl+x")
    codice = programma.aspetta_fine()
    controlla(codice == 0, "Ctrl+X ended the program with exit code %d" % codice)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    mancano = sessione.mancanze("xvfb")
    if mancano:
        print("*** SKIPPED: the keyboard NOT tested in a real X server: missing %s ***"
              % ", ".join(mancano), file=sys.stderr)
        sys.exit(77)
    sessione.sessione_propria()
    programma = os.path.abspath(sys.argv[1])
    uscita = os.path.abspath(sys.argv[2])
    os.makedirs(uscita, exist_ok=True)
    cartella = tempfile.mkdtemp(prefix="cambiolo-tastiera-")
    try:
        with sessione.Desktop() as desktop:
            righe(desktop, desktop.avvia(programma, cartella), uscita)
    except Fallito as errore:
        print("FAILED:", errore, file=sys.stderr)
        sys.exit(1)
    finally:
        shutil.rmtree(cartella, ignore_errors=True)
    print("the rows work from the keyboard alone; screenshot in", uscita)


if __name__ == "__main__":
    main()
