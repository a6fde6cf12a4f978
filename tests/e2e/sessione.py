# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless desktop for the real program: an X server, a D-Bus session of its own with the
accessibility bus, the program started and ended by its PID, real input through xdotool, the
windows read through AT-SPI as a screen reader reads them, and screenshots taken by window.

Run with Debian's own /usr/bin/python3: python3-pyatspi installs only for it."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

# What the desktop needs beside pyatspi, with the Debian package that brings it.
STRUMENTI = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "xwd": "x11-apps",
    "convert": "imagemagick",
    "dbus-run-session": "dbus-bin",
    "dbus-send": "dbus-bin",
}

# Set once this script runs inside the D-Bus session it started for itself.
_DENTRO = "CAMBIOLO_SESSIONE_PROPRIA"

ATTESA = 10  # seconds any one thing may take to happen on the screen


class Fallito(Exception):
    pass


def mancanze():
    """What is missing for a desktop here, as Debian package names; empty when nothing is."""
    mancano = sorted({p for comando, p in STRUMENTI.items() if not shutil.which(comando)})
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        mancano.append("python3-pyatspi (for " + sys.executable + ")")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        mancano.append("at-spi2-core")
    return mancano


def sessione_propria():
    """Runs this script again inside a D-Bus session of its own, unless it already is, so the
    accessibility bus and everything it starts end with the script. A private runtime folder
    keeps the accessibility bus's socket apart from any other session on the machine."""
    if os.environ.get(_DENTRO):
        return
    runtime = tempfile.mkdtemp(prefix="cambiolo-runtime-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{_DENTRO: "1"})
    for bus in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
        env.pop(bus, None)
    try:
        esito = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0])]
            + sys.argv[1:],
            env=env,
        ).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(esito)


def aspetta(condizione, cosa, secondi=ATTESA):
    """Polls until condizione() gives a true value, and returns it. Fails naming `cosa`, or
    what cosa() tells then, when it is a function: what the screen shows by that time."""
    fine = time.monotonic() + secondi
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() > fine:
            raise Fallito("waited %d s for %s" % (secondi, cosa() if callable(cosa) else cosa))
        time.sleep(0.05)


class Programma:
    """One run of the program, seen through AT-SPI."""

    def __init__(self, processo):
        self.processo = processo
        self._app = None

    @property
    def pid(self):
        return self.processo.pid

    def vivo(self):
        codice = self.processo.poll()
        if codice is not None:
            raise Fallito("the program ended early, with exit code %d" % codice)

    def app(self):
        import pyatspi

        if self._app is None:
            def trova():
                self.vivo()
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                return None

            self._app = aspetta(trova, "the program on the accessibility bus")
            # Every read goes to the program itself, so no answer is an old one.
            self._app.set_cache_mask(pyatspi.cache.NONE)
        return self._app

    def finestra(self, nome):
        """The top-level window (frame, dialog or message box) named `nome`, once it shows."""
        import pyatspi

        def trova():
            self.vivo()
            for finestra in self.app():
                if (finestra is not None and finestra.name == nome
                        and finestra.getState().contains(pyatspi.STATE_SHOWING)):
                    return finestra
            return None

        return aspetta(trova, "the window %r" % nome)

    def finestre(self):
        import pyatspi

        return [f.name for f in self.app()
                if f is not None and f.getState().contains(pyatspi.STATE_SHOWING)]

    def aspetta_fine(self, secondi=ATTESA):
        try:
            return self.processo.wait(secondi)
        except subprocess.TimeoutExpired:
            raise Fallito("the program was still running %d s later" % secondi) from None


def elementi(radice, ruolo, nome=None):
    """The accessible objects under radice with that role (and name), in the tree's order."""
    trovati = []
    for figlio in radice:
        if figlio is None:
            continue
        if figlio.getRoleName() == ruolo and (nome is None or figlio.name == nome):
            trovati.append(figlio)
        trovati.extend(elementi(figlio, ruolo, nome))
    return trovati


def elemento(radice, ruolo, nome):
    trovati = elementi(radice, ruolo, nome)
    if len(trovati) != 1:
        raise Fallito("%d objects %s %r under %r" % (len(trovati), ruolo, nome, radice.name))
    return trovati[0]


def visibile(accessibile):
    import pyatspi

    return accessibile.getState().contains(pyatspi.STATE_SHOWING)


def spuntato(accessibile):
    import pyatspi

    return accessibile.getState().contains(pyatspi.STATE_CHECKED)


def testo(accessibile):
    return accessibile.queryText().getText(0, -1)


class Desktop:
    """A headless X server for as long as the `with` block lasts, and the programs started on
    it; each is ended by its own PID when the block ends."""

    def __enter__(self):
        self.processi = []
        lettura, scrittura = os.pipe()
        # Xvfb picks a free display itself and tells which, so parallel runs never collide.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(scrittura), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(scrittura,), stderr=subprocess.DEVNULL)
        os.close(scrittura)
        try:
            numero = b""
            while not numero.endswith(b"\n"):
                if not select.select([lettura], [], [], ATTESA)[0]:
                    raise Fallito("Xvfb did not start")
                pezzo = os.read(lettura, 16)
                if not pezzo:
                    raise Fallito("Xvfb ended at start")
                numero += pezzo
        except BaseException:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(lettura)
        self.display = ":" + numero.decode().strip()
        os.environ["DISPLAY"] = self.display
        # Starts the accessibility bus, which the program and pyatspi then both find.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       check=True, stdout=subprocess.DEVNULL, timeout=ATTESA)
        return self

    def __exit__(self, *errore):
        for processo in self.processi + [self.xvfb]:
            if processo.poll() is None:
                processo.terminate()
                try:
                    processo.wait(5)
                except subprocess.TimeoutExpired:
                    processo.kill()
                    processo.wait()

    def avvia(self, programma, cartella):
        """Starts the program in the working folder `cartella`, where it keeps its preferences."""
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        processo = subprocess.Popen([programma], cwd=cartella, env=env)
        self.processi.append(processo)
        return Programma(processo)

    # Real input. Without a window manager nothing gives a window the keyboard: the X focus is
    # set on it before keys are sent.

    def idfinestra(self, programma, nome):
        """The X window of the program's top-level window with the caption `nome`."""
        def trova():
            uscita = subprocess.run(
                ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(programma.pid),
                 "--name", "^%s$" % nome],
                stdout=subprocess.PIPE, text=True).stdout.split()
            return uscita[0] if len(uscita) == 1 else None

        return aspetta(trova, "the X window %r" % nome)

    def fuoco(self, idfinestra):
        subprocess.run(["xdotool", "windowfocus", "--sync", idfinestra], check=True,
                       timeout=ATTESA)

    def tasti(self, idfinestra, *tasti):
        self.fuoco(idfinestra)
        subprocess.run(["xdotool", "key", "--delay", "40"] + list(tasti), check=True)

    def scrivi(self, idfinestra, parole):
        self.fuoco(idfinestra)
        subprocess.run(["xdotool", "type", "--delay", "40", parole], check=True)

    def clicca(self, accessibile):
        """A left click in the middle of an object, where the screen shows it."""
        import pyatspi

        r = accessibile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if r.width <= 0 or r.height <= 0:
            raise Fallito("%r has no place on the screen" % accessibile.name)
        subprocess.run(["xdotool", "mousemove", "--sync", str(r.x + r.width // 2),
                        str(r.y + r.height // 2), "click", "1"], check=True)

    def fotografa(self, idfinestra, uscita):
        """The window as it is on the screen, in a picture file. Taken by window: a capture of
        the root window shows dialogs black when no window manager composes them."""
        xwd = subprocess.Popen(["xwd", "-id", idfinestra, "-silent"], stdout=subprocess.PIPE)
        subprocess.run(["convert", "xwd:-", uscita], stdin=xwd.stdout, check=True)
        xwd.stdout.close()
        if xwd.wait() != 0:
            raise Fallito("xwd could not capture the window")
