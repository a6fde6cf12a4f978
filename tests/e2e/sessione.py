# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless desktop for the real program, in one of three settings: a bare X server, an X
server with a window manager (openbox), or a Wayland compositor (weston's headless back end).
Each has a D-Bus session of its own with the accessibility bus; the program is started and
ended by its PID, its windows read through AT-SPI as a screen reader reads them, and
screenshots are kept. On X the input is real (xdotool); Wayland lets no client make input for
another, so there the program is driven through AT-SPI's actions and text, as a screen reader
or a switch device drives it.

Run with Debian's own /usr/bin/python3: python3-pyatspi installs only for it. Also a launcher:
    sessione.py SETTING COMMAND...
runs COMMAND inside a fresh desktop of that setting (xvfb, openbox or weston), with the Qt
platform chosen to match, and exits with its code."""

import glob
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

# What each desktop needs beside pyatspi, with the Debian package that brings it.
COMUNI = {"dbus-run-session": "dbus-bin", "dbus-send": "dbus-bin", "convert": "imagemagick"}
X = {"Xvfb": "xvfb", "xdotool": "xdotool", "xwd": "x11-apps", "xwininfo": "x11-utils",
     "xprop": "x11-utils"}
STRUMENTI = {
    "xvfb": dict(COMUNI, **X),
    "openbox": dict(COMUNI, openbox="openbox", **X),
    "weston": dict(COMUNI, weston="weston", **{"weston-screenshooter": "weston"}),
}
# Where Qt's Wayland platform plugin lives once qt6-wayland is installed.
PLUGIN_WAYLAND = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"

# Set once this script runs inside the D-Bus session it started for itself.
_DENTRO = "CAMBIOLO_SESSIONE_PROPRIA"

ATTESA = 10  # seconds any one thing may take to happen on the screen


class Fallito(Exception):
    pass


def mancanze(ambiente):
    """What is missing for that desktop here, as Debian package names; empty when nothing is."""
    mancano = sorted({p for comando, p in STRUMENTI[ambiente].items()
                      if not shutil.which(comando)})
    if ambiente == "weston" and not glob.glob(PLUGIN_WAYLAND):
        mancano.append("qt6-wayland")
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


def azione(accessibile, *nomi):
    """Does the first of the object's actions named `nomi` (any action when none is named), as
    AT-SPI's DoAction, without waiting for the answer: a command that opens a modal dialog
    answers only once the dialog has closed."""
    from gi.repository import Gio, GLib

    azioni = accessibile.queryAction()
    presenti = [azioni.getName(i) for i in range(azioni.nActions)]
    scelte = [presenti.index(n) for n in nomi if n in presenti] if nomi else [0]
    if not scelte or not presenti:
        raise Fallito("%r offers no action %s (it offers %s)" % (accessibile.name, nomi, presenti))
    sessione = Gio.bus_get_sync(Gio.BusType.SESSION)
    indirizzo = sessione.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, ATTESA * 1000).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        indirizzo, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    messaggio = Gio.DBusMessage.new_method_call(accessibile.app.bus_name, accessibile.path,
                                                "org.a11y.atspi.Action", "DoAction")
    messaggio.set_body(GLib.Variant("(i)", (scelte[0],)))
    messaggio.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(messaggio, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync(None)
    bus.close_sync(None)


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
    """A headless desktop of the setting `ambiente` ("xvfb", "openbox" or "weston") for as
    long as the `with` block lasts, and the programs started on it; each is ended by its own
    PID when the block ends."""

    def __init__(self, ambiente="xvfb"):
        self.ambiente = ambiente
        self.wayland = ambiente == "weston"

    def __enter__(self):
        self.processi = []
        self.servizi = []
        try:
            if self.wayland:
                self._weston()
            else:
                self._xvfb()
                if self.ambiente == "openbox":
                    self._openbox()
            # Starts the accessibility bus, which the program and pyatspi then both find.
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           check=True, stdout=subprocess.DEVNULL, timeout=ATTESA)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _xvfb(self):
        lettura, scrittura = os.pipe()
        # Xvfb picks a free display itself and tells which, so parallel runs never collide;
        # -noreset, or it resets when its last client leaves and refuses the next meanwhile.
        self.servizi.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(scrittura), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(scrittura,), stderr=subprocess.DEVNULL))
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
        finally:
            os.close(lettura)
        self.display = ":" + numero.decode().strip()
        os.environ["DISPLAY"] = self.display
        os.environ.pop("WAYLAND_DISPLAY", None)

    def _openbox(self):
        # Without a session manager; it is ready once it has claimed the screen (EWMH).
        errori = tempfile.TemporaryFile(mode="w+")
        openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=errori)
        self.servizi.append(openbox)

        def pronto():
            if openbox.poll() is not None:
                errori.seek(0)
                raise Fallito("openbox ended at start (code %d): %s"
                              % (openbox.returncode, errori.read().strip()))
            uscita = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True).stdout
            return "window id" in uscita

        # On a busy machine a window manager's start can take a while.
        aspetta(pronto, "openbox to manage the screen", 3 * ATTESA)

    def _weston(self):
        # The socket goes in this session's own runtime folder; --debug lets the screenshooter
        # in, and the pixman renderer gives it pixels (the headless default renders nothing).
        cartella = os.environ["XDG_RUNTIME_DIR"]
        self.socket = "cambiolo-%d" % os.getpid()
        self.servizi.append(subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
             "--height=1024", "--socket=" + self.socket, "--no-config", "--idle-time=0",
             "--debug"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        aspetta(lambda: os.path.exists(os.path.join(cartella, self.socket)),
                "weston to open its socket")
        os.environ["WAYLAND_DISPLAY"] = self.socket
        os.environ.pop("DISPLAY", None)

    def __exit__(self, *errore):
        for processo in self.processi + self.servizi[::-1]:
            if processo.poll() is None:
                processo.terminate()
                try:
                    processo.wait(5)
                except subprocess.TimeoutExpired:
                    processo.kill()
                    processo.wait()

    def ambiente_qt(self):
        """The environment for a Qt program on this desktop."""
        return dict(os.environ, QT_QPA_PLATFORM="wayland" if self.wayland else "xcb",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def avvia(self, programma, cartella):
        """Starts the program in the working folder `cartella`, where it keeps its preferences."""
        processo = subprocess.Popen([programma], cwd=cartella, env=self.ambiente_qt())
        self.processi.append(processo)
        return Programma(processo)

    # Real input, on X. Without a window manager nothing gives a window the keyboard: the X
    # focus is set on it before keys are sent; with one, the window is activated through it.

    def idfinestra(self, programma, nome):
        """The X window of the program's top-level window with the caption `nome`."""
        def trova():
            # By the caption as shown (_NET_WM_NAME): Qt leaves WM_NAME empty for a window
            # with no caption of its own, and shows the program's name.
            finestre = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(programma.pid)],
                stdout=subprocess.PIPE, text=True).stdout.split()
            uscita = [f for f in finestre if subprocess.run(
                ["xdotool", "getwindowname", f], stdout=subprocess.PIPE,
                text=True).stdout.rstrip("\n") == nome]
            return uscita[0] if len(uscita) == 1 else None

        return aspetta(trova, "the X window %r" % nome)

    def fuoco(self, idfinestra):
        comando = "windowfocus" if self.ambiente == "xvfb" else "windowactivate"
        subprocess.run(["xdotool", comando, "--sync", idfinestra], check=True, timeout=ATTESA)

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

    def cornice(self, idfinestra):
        """The window manager's frame around an X window: its ancestor just below the root
        (the window itself where nothing frames it)."""
        while True:
            albero = subprocess.run(["xwininfo", "-tree", "-id", idfinestra],
                                    stdout=subprocess.PIPE, text=True, check=True).stdout
            radice = re.search(r"Root window id: (0x[0-9a-f]+)", albero).group(1)
            genitore = re.search(r"Parent window id: (0x[0-9a-f]+)", albero).group(1)
            if genitore == radice:
                return idfinestra
            idfinestra = genitore

    def dimensioni(self, idfinestra):
        """Width and height of an X window."""
        info = subprocess.run(["xwininfo", "-id", idfinestra], stdout=subprocess.PIPE,
                              text=True, check=True).stdout
        return (int(re.search(r"Width: (\d+)", info).group(1)),
                int(re.search(r"Height: (\d+)", info).group(1)))

    def fotografa(self, idfinestra, uscita):
        """The window as it is on the screen, with the window manager's frame, in a picture
        file; on Wayland, where no client sees another's window, the whole screen. Taken by
        window on X: a capture of the root window shows dialogs black when no window manager
        composes them."""
        if self.wayland:
            # Nothing tells a client when another has painted: a moment for it to.
            time.sleep(0.5)
            with tempfile.TemporaryDirectory() as cartella:
                subprocess.run(["weston-screenshooter"], cwd=cartella, check=True,
                               timeout=ATTESA, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                shutil.move(glob.glob(os.path.join(cartella, "*.png"))[0], uscita)
            return
        # A window manager maps its frame before the program has painted inside it.
        aspetta(lambda: self._cattura(idfinestra, "-format", "%k", "info:") != "1",
                "the window %s painted" % idfinestra)
        cornice = self.cornice(idfinestra)
        if cornice == idfinestra:
            self._cattura(idfinestra, uscita)
            return
        # Captured through openbox's frame, a dialog's inside comes out black: the frame and
        # the window are captured apart and put together.
        with tempfile.TemporaryDirectory() as cartella:
            fuori = os.path.join(cartella, "cornice.png")
            dentro = os.path.join(cartella, "finestra.png")
            self._cattura(cornice, fuori)
            self._cattura(idfinestra, dentro)
            x, y = (a - b for a, b in zip(self.posto(idfinestra), self.posto(cornice)))
            subprocess.run(["convert", fuori, dentro, "-geometry", "+%d+%d" % (x, y),
                            "-composite", uscita], check=True)

    def posto(self, idfinestra):
        """Where an X window is on the screen."""
        info = subprocess.run(["xwininfo", "-id", idfinestra], stdout=subprocess.PIPE,
                              text=True, check=True).stdout
        return (int(re.search(r"Absolute upper-left X: +(-?\d+)", info).group(1)),
                int(re.search(r"Absolute upper-left Y: +(-?\d+)", info).group(1)))

    def _cattura(self, idfinestra, *conversione):
        xwd = subprocess.Popen(["xwd", "-id", idfinestra, "-silent"], stdout=subprocess.PIPE)
        uscita = subprocess.run(["convert", "xwd:-"] + list(conversione), stdin=xwd.stdout,
                                check=True, stdout=subprocess.PIPE, text=True).stdout
        xwd.stdout.close()
        if xwd.wait() != 0:
            raise Fallito("xwd could not capture the window")
        return uscita


def esegui_in(ambiente, comando):
    """Runs `comando` in a fresh desktop of that setting and returns its exit code."""
    with Desktop(ambiente) as desktop:
        return subprocess.run(comando, env=desktop.ambiente_qt()).returncode


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in STRUMENTI:
        sys.exit(__doc__)
    mancano = mancanze(sys.argv[1])
    if mancano:
        print("*** SKIPPED: no %s desktop here: missing %s ***"
              % (sys.argv[1], ", ".join(mancano)), file=sys.stderr)
        sys.exit(77)
    sessione_propria()
    sys.exit(esegui_in(sys.argv[1], sys.argv[2:]))
