# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program as a user and a screen reader meet it: started on a real desktop, driven
with real keys and clicks, read through AT-SPI. One run follows a user's session: the first
start, an amount typed, Tab, the calculator, the About box, the preferences saved and read back
by a second start, a damaged preferences file, and Ctrl+X. Every window is measured: its
controls inside its client area, and on X its outer size as designed (or larger where a window
manager's caption would cut into the controls, the client area then no larger than designed).

The setting is a bare X server (xvfb), an X server with a window manager (openbox), or Wayland
(weston). Wayland lets no client make input for another, so there the session is driven
through AT-SPI's actions and text instead of keys and clicks, as a screen reader or a switch
device drives a program: the menu commands, the dialogs' buttons, check boxes and text boxes;
a row is chosen through its Press action, as a screen reader offers it.

Usage: /usr/bin/python3 cambiolo_test.py PROGRAM OUTPUT_FOLDER [xvfb|openbox|weston]
Leaves a screenshot of each window in OUTPUT_FOLDER/SETTING. Exits 77, as skipped, only when
the desktop's tools are not installed."""

import math
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sessione  # noqa: E402
from sessione import (Fallito, aspetta, azione, elementi, elemento, spuntato, testo,  # noqa: E402
                      visibile)

NOMI = ["Euro", "Lire italiane", "Franchi belgi", "Marchi tedeschi", "Pesete spagnole",
        "Franchi francesi", "Sterline irlandesi", "Franchi lussemb.", "Fiorini olandesi",
        "Scellini austriaci", "Escudi portoghesi", "Marchi finlandesi"]
CAPTION = "Cambiolo 2.0"
NASCOSTE = ("Franchi belgi", "Franchi lussemb.")
AVVISO = "Prima, devi cliccare sulla moneta di input"
TWIPS = 15  # per pixel, at the 96 dots per inch of these desktops


def controlla(condizione, messaggio):
    if not condizione:
        raise Fallito(messaggio)


def passo(descrizione):
    print("ok:", descrizione, flush=True)


class Converter:
    """Form1 as AT-SPI shows it: a name label and an amount label per row, and the input box."""

    def __init__(self, desktop, programma):
        self.frame = programma.finestra(CAPTION)
        self.x = None if desktop.wayland else desktop.idfinestra(programma, CAPTION)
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


def dentro(finestra, nome):
    """Every control that shows lies inside the window's client area, where AT-SPI places it."""
    import pyatspi

    area = finestra.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    fuori = []

    def visita(radice):
        for figlio in radice:
            if figlio is None or not visibile(figlio):
                continue
            r = figlio.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = r.x - area.x, r.y - area.y
            if r.width > 0 and r.height > 0 and (
                    x < 0 or y < 0 or x + r.width > area.width or y + r.height > area.height):
                fuori.append("%s %r at %d,%d %dx%d" % (figlio.getRoleName(), figlio.name, x, y,
                                                       r.width, r.height))
            visita(figlio)

    visita(finestra)
    controlla(not fuori, "%s is %dx%d inside, and cuts off %s"
              % (nome, area.width, area.height, "; ".join(fuori)))


def px(twips):
    return int(math.floor(twips / TWIPS + 0.5))


def misura_dialogo(desktop, x, larghezza, altezza, nome):
    """On X: the outer size is the designed one (twips), or larger along a side where the frame
    would cut into the controls, the client area then still no larger than the design."""
    if desktop.wayland:
        return
    fuori = desktop.dimensioni(desktop.cornice(x))
    dentro_ = desktop.dimensioni(x)
    for lato, progetto in enumerate((px(larghezza), px(altezza))):
        controlla(fuori[lato] == progetto or fuori[lato] > progetto >= dentro_[lato],
                  "%s is %dx%d outside and %dx%d inside, designed %dx%d outside"
                  % ((nome,) + fuori + dentro_ + (px(larghezza), px(altezza))))


def misura_converter(desktop, form1, righe):
    """On X: the outer height is the one that belongs to the outer width and the rows."""
    if desktop.wayland:
        return
    larghezza, altezza = desktop.dimensioni(desktop.cornice(form1.x))
    attesa = px(math.floor(((larghezza * TWIPS / 1.4 - 300) - 1190) / 12 * righe + 1490))
    controlla(altezza == attesa, "the converter is %dx%d outside, not %d high"
              % (larghezza, altezza, attesa))


def avviso(desktop, programma, uscita):
    """The warning for a command that needs a row first: shown, measured, photographed, and
    answered with its O.K. (Enter on X)."""
    box = programma.finestra("Cambiolo")
    testi = [e.name for e in elementi(box, "label")]
    controlla(AVVISO in testi, "the warning reads %s" % testi)
    dentro(box, "the warning")
    x = None if desktop.wayland else desktop.idfinestra(programma, "Cambiolo")
    desktop.fotografa(x, os.path.join(uscita, "avviso.png"))
    if desktop.wayland:
        azione(elemento(box, "push button", "O.K."), "Press")
    else:
        desktop.tasti(x, "Return")
    aspetta(lambda: "Cambiolo" not in programma.finestre(), "the warning to close")


def info(desktop, programma, form1, uscita):
    """The About box from the "?" menu: its version, its size, closed with Enter."""
    if desktop.wayland:
        azione(elemento(form1.frame, "menu item", "Info"), "Press")
    else:
        desktop.clicca(elemento(form1.frame, "menu item", "?"))
        voce = aspetta(lambda: [v for v in elementi(form1.frame, "menu item", "Info")
                                if visibile(v)], "the Info item")[0]
        desktop.clicca(voce)

    def trova():
        for finestra in programma.app():
            if finestra is not None and visibile(finestra) and elementi(finestra, "label",
                                                                         "Versione 2.0"):
                return finestra
        return None

    about = aspetta(trova, "the About box with Versione 2.0")
    dentro(about, "the About box")
    x = None if desktop.wayland else desktop.idfinestra(programma, "Cambiolo")
    misura_dialogo(desktop, x, 3390, 3195, "the About box")
    desktop.fotografa(x, os.path.join(uscita, "about.png"))
    if desktop.wayland:
        azione(elemento(about, "push button", "O.K."), "Press")
    else:
        desktop.tasti(x, "Return")
    aspetta(lambda: not visibile(about), "the About box to close")
    passo("the About box: Versione 2.0, fits its frame, closes")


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
    dentro(form1.frame, "the converter")
    misura_converter(desktop, form1, len(NOMI))
    passo("first start without a preferences file: twelve empty rows, each described")

    desktop.tasti(form1.x, "F5")
    avviso(desktop, programma, uscita)
    passo("F5 before a row is chosen: the warning")
    info(desktop, programma, form1, uscita)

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
    preferenze(desktop, programma, form1, cartella, uscita)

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
    dentro(finestra, "the calculator")
    misura_dialogo(desktop, x, 4065, 2475, "the calculator")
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


def preferenze(desktop, programma, form1, cartella, uscita):
    desktop.tasti(form1.x, "F3")
    form2 = programma.finestra("Preferenze")
    x = desktop.idfinestra(programma, "Preferenze")
    check = {nome: elemento(form2, "check box", nome) for nome in NOMI}
    controlla(all(spuntato(c) for c in check.values()), "not every currency ticked at opening")
    decimali = elemento(form2, "text", "Decimali")
    controlla(testo(decimali) == "6", "the decimals read %r" % testo(decimali))
    senza_nome = [b for b in elementi(form2, "push button") if not b.name]
    controlla(not senza_nome, "%d preference buttons without a name" % len(senza_nome))
    dentro(form2, "the preferences")
    misura_dialogo(desktop, x, 3420, 5295, "the preferences")

    desktop.fotografa(x, os.path.join(uscita, "preferenze.png"))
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

    applicate(desktop, form1, cartella, riga_nascosta=True)
    form1.aspetta_importi(["0,15", "287,99", "6", "0,29", "24,75", "0,98", "0,12", "6", "0,33",
                           "2,05", "29,82", "0,88"], "the amounts with 2 decimals")


def applicate(desktop, form1, cartella, riga_nascosta):
    """After O.K.: two currencies hidden, two decimals, and the file saved; the input box gone
    where its row was hidden."""
    mostrati = [n for n in NOMI if n not in NASCOSTE]
    aspetta(lambda: form1.mostrati() == mostrati,
            lambda: "ten rows (the rows shown are %s)" % form1.mostrati())
    if riga_nascosta:
        controlla(not visibile(form1.casella), "the input box stays over a hidden row")
    else:
        controlla(visibile(form1.casella), "the input box went with another row")
    dentro(form1.frame, "the converter with ten rows")
    misura_converter(desktop, form1, len(mostrati))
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


def file_guasto(desktop, programma, uscita):
    avviso = programma.finestra("Cambiolo")
    testi = [e.name for e in elementi(avviso, "label")]
    controlla("errore" in testi, "the message box reads %s" % testi)
    dentro(avviso, "the error box")
    x = None if desktop.wayland else desktop.idfinestra(programma, "Cambiolo")
    desktop.fotografa(x, os.path.join(uscita, "errore.png"))
    controlla(CAPTION not in programma.finestre(), "the converter shows with a damaged file")
    if desktop.wayland:
        azione(elemento(avviso, "push button", "O.K."), "Press")
    else:
        desktop.clicca(elemento(avviso, "push button", "O.K."))
    codice = programma.aspetta_fine()
    controlla(codice != 0, "a damaged preferences file ended the program with code 0")
    passo("a damaged preferences file: \"errore\", then the program ends (code %d)" % codice)


def su_wayland(desktop, programma, cartella, uscita):
    """The session through AT-SPI's actions and text: no client makes input on Wayland."""
    form1 = Converter(desktop, programma)
    controlla(form1.mostrati() == NOMI, "rows at start: %s" % form1.mostrati())
    controlla(form1.letti() == [""] * len(NOMI), "amounts at start: %s" % form1.letti())
    dentro(form1.frame, "the converter")
    passo("first start on Wayland: twelve empty rows inside the window")

    azione(elemento(form1.frame, "menu item", "Calcolatrice"), "Press")
    avviso(desktop, programma, uscita)
    passo("Calcolatrice before a row is chosen: the warning")
    info(desktop, programma, form1, uscita)

    azione(form1.nomi[1], "Press")
    aspetta(lambda: visibile(form1.casella) and form1.casella.name == "Importo in Lire italiane",
            "the input box over the Lire row")
    form1.casella.queryEditableText().setTextContents("1000")
    form1.aspetta_importi(
        ["0,516457", "1.000", "20,83382", "1,010102", "85,931198", "3,387735", "0,406743",
         "20,83382", "1,138121", "7,106602", "103,540312", "3,070713"], "1000 lire")
    desktop.fotografa(None, os.path.join(uscita, "cambiolo.png"))
    passo("the Lire row pressed, 1000 written: every row converted")

    azione(elemento(form1.frame, "menu item", "Calcolatrice"), "Press")
    nome = "Calcolatrice Lire italiane"
    calcolatrice = programma.finestra(nome)
    readout = elementi(calcolatrice, "label")[0]
    controlla(readout.name == "1000,", "the calculator opened on %r" % readout.name)
    dentro(calcolatrice, "the calculator")
    euro = form1.importi[0]
    for tasto, display, importo in [("C", "0,", "0"), ("2", "2,", "0,001033"),
                                    ("X", "2,", "0,001033"), ("3", "3,", "0,001549"),
                                    ("=", "6", "0,003099")]:
        azione(elemento(calcolatrice, "push button", tasto), "Press")
        aspetta(lambda: readout.name == display and euro.name.rstrip() == importo,
                lambda: "the readout %r and the Euro row %r (they read %r and %r)"
                % (display, importo, readout.name, euro.name))
    desktop.fotografa(None, os.path.join(uscita, "calcolatrice.png"))
    azione(elemento(calcolatrice, "push button", "O.K."), "Press")
    aspetta(lambda: nome not in programma.finestre(), "the calculator to close")
    aspetta(lambda: testo(form1.casella) == "6", "the input box back with the calculator's 6")
    passo("the calculator through its buttons: 2 X 3 = drives the rows")

    azione(elemento(form1.frame, "menu item", "Preferenze"), "Press")
    form2 = programma.finestra("Preferenze")
    check = {nome: elemento(form2, "check box", nome) for nome in NOMI}
    controlla(all(spuntato(c) for c in check.values()), "not every currency ticked at opening")
    dentro(form2, "the preferences")
    desktop.fotografa(None, os.path.join(uscita, "preferenze.png"))
    for nome in NASCOSTE:
        azione(check[nome], "Toggle", "Press")
        aspetta(lambda: not spuntato(check[nome]), "%s unticked" % nome)
    decimali = elemento(form2, "text", "Decimali")
    decimali.queryEditableText().setTextContents("2")
    aspetta(lambda: testo(decimali) == "2", "2 decimals")
    salva = elemento(form2, "check box", "Salva preferenze")
    azione(salva, "Toggle", "Press")
    aspetta(lambda: spuntato(salva), "Salva preferenze ticked")
    azione(elemento(form2, "push button", "O.K."), "Press")
    aspetta(lambda: "Preferenze" not in programma.finestre(), "the preferences to close")
    applicate(desktop, form1, cartella, riga_nascosta=False)

    azione(elemento(form1.frame, "menu item", "Esci"), "Press")
    codice = programma.aspetta_fine()
    controlla(codice == 0, "Esci ended the program with exit code %d" % codice)
    passo("Esci ends the program")


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["xvfb"], ["openbox"],
                                                           ["weston"]):
        sys.exit(__doc__)
    ambiente = sys.argv[3] if len(sys.argv) == 4 else "xvfb"
    mancano = sessione.mancanze(ambiente)
    if mancano:
        print("*** SKIPPED: the program NOT tested on a %s desktop: missing %s ***"
              % (ambiente, ", ".join(mancano)), file=sys.stderr)
        sys.exit(77)
    sessione.sessione_propria()
    programma = os.path.abspath(sys.argv[1])
    uscita = os.path.join(os.path.abspath(sys.argv[2]), ambiente)
    os.makedirs(uscita, exist_ok=True)
    cartella = tempfile.mkdtemp(prefix="cambiolo-e2e-")
    try:
        with sessione.Desktop(ambiente) as desktop:
            if desktop.wayland:
                su_wayland(desktop, desktop.avvia(programma, cartella), cartella, uscita)
            else:
                primo_avvio(desktop, desktop.avvia(programma, cartella), cartella, uscita)
                secondo_avvio(desktop, desktop.avvia(programma, cartella))
            with open(os.path.join(cartella, "cambiolo.ini"), "wb") as file:
                file.write(b"Monetano:12\r\n")
            file_guasto(desktop, desktop.avvia(programma, cartella), uscita)
    except Fallito as errore:
        print("FAILED:", errore, file=sys.stderr)
        sys.exit(1)
    finally:
        shutil.rmtree(cartella, ignore_errors=True)
    print("the program passed end to end; screenshots in", uscita)


if __name__ == "__main__":
    main()
