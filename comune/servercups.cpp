// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print server, through the CUPS library that Qt's print plugin loads: linked into the
// program, the library and the TLS and Kerberos libraries it needs would load at every start,
// only to be used when printing.
#include "servercups.h"

#include "messaggi.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <thread>

namespace cambiolo {

namespace {

// How long the first, silent part of the wait lasts, and the whole of it.
constexpr qint64 attesamuta = 1000;
constexpr qint64 attesamassima = 5000;

// The library stays loaded for good: a lookup left waiting on a silent server still runs in it.
void* libreriacups() {
    static void* cups = dlopen("libcups.so.2", RTLD_LAZY);
    return cups;
}

} // namespace

RispostaServer attendiserver(QWidget* finestra) {
    void* cups = libreriacups();
    auto chiedi =
        cups ? reinterpret_cast<decltype(&cupsGetNamedDest)>(dlsym(cups, "cupsGetNamedDest"))
             : nullptr;
    auto libera =
        cups ? reinterpret_cast<decltype(&cupsFreeDests)>(dlsym(cups, "cupsFreeDests")) : nullptr;
    if (!chiedi || !libera)
        return RispostaServer::Pronto; // no CUPS: Qt has no print server to wait on either

    // The thread is left to itself: a silent server may hold it for minutes after the window
    // has gone on, so it shares nothing with the window but this flag.
    auto finita = std::make_shared<std::atomic<bool>>(false);
    std::thread([finita, chiedi, libera] {
        if (cups_dest_t* predefinita = chiedi(CUPS_HTTP_DEFAULT, nullptr, nullptr))
            libera(1, predefinita);
        finita->store(true);
    }).detach();

    constexpr int mostra = -1;
    QElapsedTimer tempo;
    tempo.start();
    QEventLoop attesa;
    QTimer controllo;
    bool muta = true;
    QObject::connect(&controllo, &QTimer::timeout, &attesa, [&] {
        if (finita->load())
            attesa.exit(static_cast<int>(RispostaServer::Pronto));
        else if (tempo.elapsed() >= attesamassima)
            attesa.exit(static_cast<int>(RispostaServer::NonRisponde));
        else if (muta && tempo.elapsed() >= attesamuta)
            attesa.exit(mostra);
    });
    controllo.start(20);
    // The window still paints; keys and clicks are kept for later.
    int esito = attesa.exec(QEventLoop::ExcludeUserInputEvents);
    if (esito != mostra)
        return static_cast<RispostaServer>(esito);

    muta = false;
    QProgressDialog dialogo(QStringLiteral("Ricerca della stampante predefinita..."),
                            QStringLiteral("Annulla"), 0, 0, finestra);
    dialogo.setWindowTitle(titoloapplicazione);
    dialogo.setWindowModality(Qt::WindowModal);
    dialogo.setMinimumDuration(0);
    auto annulla = [&attesa] {
        attesa.exit(static_cast<int>(RispostaServer::Annullato));
    };
    QObject::connect(&dialogo, &QProgressDialog::canceled, &attesa, annulla);
    // Esc rejects the dialog without a cancel of its own.
    QObject::connect(&dialogo, &QDialog::rejected, &attesa, annulla);
    dialogo.show();
    return static_cast<RispostaServer>(attesa.exec());
}

std::optional<QString> rifiutocups() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return std::nullopt; // Qt printed without CUPS: there is no answer to read
    auto errore = reinterpret_cast<decltype(&cupsLastError)>(dlsym(cups, "cupsLastError"));
    auto testo =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(cups, "cupsLastErrorString"));
    std::optional<QString> motivo;
    if (errore && testo && errore() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        motivo = QString::fromUtf8(testo());
    dlclose(cups);
    return motivo;
}

} // namespace cambiolo
