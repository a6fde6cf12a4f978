// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "preferenze.h"
#include "riga.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler gestorediqt = nullptr;
QList<std::pair<QtMsgType, QString>> rinviati;

// While the window system is being reached, Qt's complaints about it are held back and a
// missing display, which Qt ends with an abort, is said in one line instead.
void avvioschermo(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtFatalMsg) {
        std::fputs("cambiolo: nessun display raggiungibile: la finestra richiede una sessione X11 "
                   "o Wayland (DISPLAY o WAYLAND_DISPLAY)\n",
                   stderr);
        std::_Exit(cambiolo::uscitarifiuto);
    }
    if (contesto.category && std::strncmp(contesto.category, "qt.qpa", 6) == 0)
        rinviati.append({tipo, testo});
    else
        gestorediqt(tipo, contesto, testo);
}

} // namespace

int main(int argc, char* argv[]) {
    if (cambiolo::perriga(argc, argv)) {
        QCoreApplication app(argc, argv);
        return cambiolo::eseguiriga(QCoreApplication::arguments());
    }

    gestorediqt = qInstallMessageHandler(avvioschermo);
    QApplication app(argc, argv);
    qInstallMessageHandler(gestorediqt);
    for (const auto& [tipo, testo] : rinviati)
        qt_message_output(tipo, QMessageLogContext(), testo);
    // What Qt did not take as its own option is the window's option, or no option at all.
    QStringList argomenti = QApplication::arguments().mid(1);
    const bool utente = argomenti.removeOne(QString::fromLatin1(cambiolo::opzionepreferenzeutente));
    if (!argomenti.isEmpty()) {
        std::fputs(
            ("cambiolo: argomento sconosciuto: " + argomenti.first() + '\n' + cambiolo::uso())
                .toUtf8()
                .constData(),
            stderr);
        return cambiolo::uscitauso;
    }
    QApplication::setApplicationName(QStringLiteral("Cambiolo"));
    QApplication::setOrganizationName(QStringLiteral("Cambiolo"));
    // The installed desktop entry's name, so desktops match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(CAMBIOLO_ID));
    // The calculator's display asks for this classic face; where it is missing, the metric twin
    // of Arial stands in rather than whatever fontconfig picks.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // Qt's own texts (standard buttons, the text boxes' context menus) in Italian.
    QTranslator traduzione;
    if (traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzione);

    cambiolo::Form1 form1;
    if (!form1.avvio(cambiolo::percorsopreferenze(utente ? cambiolo::Sede::configurazione
                                                         : cambiolo::Sede::cartelladilavoro)))
        return 1;
    return app.exec();
}
