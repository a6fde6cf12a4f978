// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tastiera.h"

namespace cambiolo {

Filtrato filtrainput(Tasto tasto, int c, bool convirgola) {
    switch (tasto) {
    case Tasto::Tab:
        return {Azione::Avanti};
    case Tasto::TabIndietro:
        return {Azione::Indietro};
    case Tasto::Invio:
        return {Azione::Nascondi};
    case Tasto::Esc:
        return {Azione::Svuota};
    case Tasto::Carattere:
        break;
    }
    switch (c) {
    case '.':
        return convirgola ? Filtrato{Azione::Scarta} : Filtrato{Azione::Sostituisci, ','};
    case ',':
        return {convirgola ? Azione::Scarta : Azione::Passa};
    case '-': // no negative amounts from the keyboard; the calculator can bring one
    case '/':
        return {Azione::Scarta};
    default:
        // Digits and control codes (Backspace, Ctrl+letters) pass; blanks, signs and letters not.
        return {(c >= ' ' && c <= '+') || c > '9' ? Azione::Scarta : Azione::Passa};
    }
}

} // namespace cambiolo
