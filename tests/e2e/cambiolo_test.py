# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program as a user and a screen reader meet it: started in a real X server, driven
with real keys and clicks, read through AT-SPI. One run follows a user's session: the first
start, an amount typed, Tab, the calculator, the preferences saved and read back by a second
start, a damaged preferences file, and Ctrl+X.

Usage: /usr/bin/python3 cambiolo_test.py PROGRAM OUTPUT_FOLDER
Leaves the converter's screenshot (cambiolo.png) and the calculator's (calcolatrice.png) in
OUTPUT_FOLDER. Exits 77, as skipped, only when the desktop tools are not installed."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sessione  # noqa: E402
from sessione import Fallito, aspetta, elementi, elemento, spuntato, testo, visibile  # noqa: E402

NOMI = ["Euro", "Lire italiane", "Franchi belgi", "Marchi tedeschi", "Pesete spagnole",
        "Franchi francesi", "Sterline irlandesi", "Franchi lussemb.", "Fiorini olandesi",
        "Scellini austriaci", "Escudi portoghesi", "Marchi finlandesi"]
CAPTION = "Cambiolo 2.0"
NASCOSTE = ("Franchi belgi", "Franchi lussemb.")


def controlla(condizione, messaggio):
    if not condizione:
        raise Fallito(messaggio)


def passo(descrizione):
    print("ok:", descrizione, flush=True)


class Converter:
    """Form1 as AT-SPI shows it: a name label and an amount label per row, and the input box."""

    def __init__(self, desktop, programma):
        self.frame = programma.finestra(CAPTION)
        self.x = desktop.idfinestra(programma, CAPTION)
        etichette = elementi(self.frame, "label")
        controlla(len(etichette) == 2 * len(NOMI),
                  "%d labels in the converter, not two per currency" % len(etichette))
        self.nomi = etichette[0::2]
        self.importi = etichette[1::2]
        self.casella = elementi(self.frame, "text")[0]

    def letti(self):
        """The amounts as a screen reader reads them, the labels' right margin aside."""
        return [etichetta.name.rstrip() for etichetta in self.importi]

    def aspetta_importi(self, attesi, cosa):
        aspetta(lambda: self.letti() == attesi,
                lambda: "%s: %s (the rows read %s)" % (cosa, attesi, self.letti()))

    def mostrati(self):
        return [etichetta.name for etichetta in self.nomi if visibile(etichetta)]


def primo_avvio(desktop, programma, cartella, uscita):
    form1 = Converter(desktop, programma)
    controlla(form1.mostrati() == NOMI, "rows at start: %s" % form1.mostrati())
    controlla(form1.letti() == [""] * len(NOMI), "amounts at start: %s" % form1.letti())
    controlla(not visibile(form1.casella), "the input box shows before any row is clicked")
    # A row reads as its name and its amount, both described by the row's tooltip.
    for nome, importo in zip(form1.nomi, form1.importi):
        controlla(nome.description.startswith(
            "Cliccare qui per immettere il valore in " + nome.name)
            and importo.description == nome.description,
            "the %s row is described as %r and %r"
            % (nome.name, nome.description, importo.description))
    lire = form1.nomi[1]
    controlla(lire.description
              == "Cliccare qui per immettere il valore in Lire italiane (= Euro / 1936,27)",
              "the Lire row is described as %r" % lire.description)
    passo("first start without a preferences file: twelve empty rows, each described")

    desktop.clicca(lire)
    aspetta(lambda: visibile(form1.casella), "the input box over the Lire row")
    controlla(form1.casella.name == "Importo in Lire italiane",
              "the input box is named %r" % form1.casella.name)
    desktop.scrivi(form1.x, "1000")
    form1.aspetta_importi(
        ["0,516457", "1.000", "20,83382", "1,010102", "85,931198", "3,387735", "0,406743",
         "20,83382", "1,138121", "7,106602", "103,540312", "3,070713"], "1000 lire")
    desktop.fotografa(form1.x, os.path.join(uscita, "cambiolo.png"))
    passo("1000 typed in the Lire row: every row converted")

    # Tab makes the next row the input, re-based on its amount as shown.
    desktop.tasti(form1.x, "Tab")
    aspetta(lambda: form1.casella.name == "Importo in Franchi belgi",
            lambda: "the input box to move to the next row (it is %r)" % form1.casella.name)
    controlla(testo(form1.casella) == "20,83382", "after Tab the box holds %r"
              % testo(form1.casella))
    form1.aspetta_importi(
        ["0,516457", "1.000,000016", "20,83382", "1,010102", "85,931199", "3,387735",
         "0,406743", "20,83382", "1,138121", "7,106602", "103,540314", "3,070713"],
        "the rows re-based on 20,83382 franchi belgi")
    passo("Tab: the Franchi belgi row is the input")

    calcolatrice(desktop, programma, form1, uscita)
    preferenze(desktop, programma, form1, cartella)

    desktop.tasti(form1.x, "ctrl+x")
    codice = programma.aspetta_fine()
    controlla(codice == 0, "Ctrl+X ended the program with exit code %d" % codice)
    passo("Ctrl+X ends the program")


def calcolatrice(desktop, programma, form1, uscita):
    desktop.tasti(form1.x, "F5")
    nome = "Calcolatrice Franchi belgi"
    finestra = programma.finestra(nome)
    x = desktop.idfinestra(programma, nome)
    readout = elementi(finestra, "label")[0]
    controlla(readout.name == "20,83382", "the calculator opened on %r" % readout.name)
    senza_nome = [b for b in elementi(finestra, "push button") if not b.name]
    controlla(not senza_nome, "%d calculator buttons without a name" % len(senza_nome))
    # Esc is the C button: it clears, and the window stays.
    desktop.tasti(x, "Escape")
    aspetta(lambda: readout.name == "0,", lambda: "C from Esc (the readout is %r)" % readout.name)
    controlla(nome in programma.finestre(), "Esc closed the calculator")

    euro = form1.importi[0]
    for tasto, display, importo in [("2", "2,", "0,049579"), ("x", "2,", "0,049579"),
                                    ("3", "3,", "0,074368"), ("equal", "6", "0,148736")]:
        desktop.tasti(x, tasto)
        aspetta(lambda: readout.name == display and euro.name.rstrip() == importo,
                lambda: "the readout %r and the Euro row %r (they read %r and %r)"
                % (display, importo, readout.name, euro.name))
    desktop.fotografa(x, os.path.join(uscita, "calcolatrice.png"))
    desktop.clicca(elemento(finestra, "push button", "O.K."))
    aspetta(lambda: nome not in programma.finestre(), "the calculator to close")
    aspetta(lambda: visibile(form1.casella) and testo(form1.casella) == "6",
            "the input box back with the calculator's 6")
    passo("the calculator: 2 X 3 = drives the rows, the Euro row follows")


def preferenze(desktop, programma, form1, cartella):
    desktop.tasti(form1.x, "F3")
    form2 = programma.finestra("Preferenze")
    x = desktop.idfinestra(programma, "Preferenze")
    check = {nome: elemento(form2, "check box", nome) for nome in NOMI}
    controlla(all(spuntato(c) for c in check.values()), "not every currency ticked at opening")
    decimali = elemento(form2, "text", "Decimali")
    controlla(testo(decimali) == "6", "the decimals read %r" % testo(decimali))
    senza_nome = [b for b in elementi(form2, "push button") if not b.name]
    controlla(not senza_nome, "%d preference buttons without a name" % len(senza_nome))

    for nome in NASCOSTE:
        desktop.clicca(check[nome])
        aspetta(lambda: not spuntato(check[nome]), "%s unticked" % nome)
    desktop.clicca(decimali)
    desktop.scrivi(x, "2")
    aspetta(lambda: testo(decimali) == "2", "2 decimals")
    salva = elemento(form2, "check box", "Salva preferenze")
    desktop.clicca(salva)
    aspetta(lambda: spuntato(salva), "Salva preferenze ticked")
    # The digit moved the focus to O.K., the default button: Enter confirms.
    desktop.tasti(x, "Return")
    aspetta(lambda: "Preferenze" not in programma.finestre(), "the preferences to close")

    mostrati = [n for n in NOMI if n not in NASCOSTE]
    aspetta(lambda: form1.mostrati() == mostrati,
            lambda: "ten rows (the rows shown are %s)" % form1.mostrati())
    controlla(not visibile(form1.casella), "the input box stays over a hidden row")
    form1.aspetta_importi(["0,15", "287,99", "6", "0,29", "24,75", "0,98", "0,12", "6", "0,33",
                           "2,05", "29,82", "0,88"], "the amounts with 2 decimals")
    with open(os.path.join(cartella, "cambiolo.ini"), "rb") as file:
        scritto = file.read()
    controlla(scritto == b"Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n",
              "cambiolo.ini holds %r" % scritto)
    passo("preferences: two currencies hidden, 2 decimals, saved")


def secondo_avvio(desktop, programma):
    form1 = Converter(desktop, programma)
    mostrati = [n for n in NOMI if n not in NASCOSTE]
    controlla(form1.mostrati() == mostrati, "rows read back: %s" % form1.mostrati())
    controlla(form1.letti() == [""] * len(NOMI),
              "amounts at the second start: %s" % form1.letti())
    desktop.clicca(form1.nomi[0])
    aspetta(lambda: visibile(form1.casella), "the input box over the Euro row")
    desktop.scrivi(form1.x, "1")
    form1.aspetta_importi(
        ["1", "1.936,27", "40,34", "1,96", "166,39", "6,56", "0,79", "40,34", "2,2", "13,76",
         "200,48", "5,95"], "1 Euro with the 2 decimals read back")
    passo("second start in the same folder: the saved preferences are read back")
    # The menu's Ctrl+X wins over the input box's cut.
    desktop.tasti(form1.x, "ctrl+x")
    codice = programma.aspetta_fine()
    controlla(codice == 0, "Ctrl+X in the input box ended the program with code %d" % codice)
    passo("Ctrl+X in the input box ends the program")


def file_guasto(desktop, programma):
    avviso = programma.finestra("Cambiolo")
    testi = [e.name for e in elementi(avviso, "label")]
    controlla("errore" in testi, "the message box reads %s" % testi)
    controlla(CAPTION not in programma.finestre(), "the converter shows with a damaged file")
    desktop.clicca(elemento(avviso, "push button", "O.K."))
    codice = programma.aspetta_fine()
    controlla(codice != 0, "a damaged preferences file ended the program with code 0")
    passo("a damaged preferences file: \"errore\", then the program ends (code %d)" % codice)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    mancano = sessione.mancanze()
    if mancano:
        print("*** SKIPPED: the program NOT tested in a real X server: missing %s ***"
              % ", ".join(mancano), file=sys.stderr)
        sys.exit(77)
    sessione.sessione_propria()
    programma = os.path.abspath(sys.argv[1])
    uscita = os.path.abspath(sys.argv[2])
    os.makedirs(uscita, exist_ok=True)
    cartella = tempfile.mkdtemp(prefix="cambiolo-e2e-")
    try:
        with sessione.Desktop() as desktop:
            primo_avvio(desktop, desktop.avvia(programma, cartella), cartella, uscita)
            secondo_avvio(desktop, desktop.avvia(programma, cartella))
            with open(os.path.join(cartella, "cambiolo.ini"), "wb") as file:
                file.write(b"Monetano:12\r\n")
            file_guasto(desktop, desktop.avvia(programma, cartella))
    except Fallito as errore:
        print("FAILED:", errore, file=sys.stderr)
        sys.exit(1)
    finally:
        shutil.rmtree(cartella, ignore_errors=True)
    print("the program passed end to end; screenshots in", uscita)


if __name__ == "__main__":
    main()
