// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace cambiolo {

enum class RispostaServer {
    Pronto,      // the print server answered, or there is none to wait for
    NonRisponde, // it took the connection and gave no answer in time
    Annullato,   // the user stopped the wait
};

// Asks the print server for the default printer away from the window's thread: a server that
// accepts connections and never answers would hold the CUPS library, and with it the window,
// for minutes. After a second without an answer a wait with "Annulla" shows over `finestra`;
// after a few seconds the server counts as not answering. Until the wait shows, the user's
// input waits too, so no command can start inside this one.
RispostaServer attendiserver(QWidget* finestra);

// Why the print server refused this thread's last request; nothing when it took it.
std::optional<QString> rifiutocups();

} // namespace cambiolo
