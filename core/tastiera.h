// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cambiolo {

// A key pressed in the input box, as the filter tells keys apart: the keys the window acts
// on, or a typed character.
enum class Tasto { Carattere, Tab, TabIndietro, Invio, Esc };

// What follows from a key pressed in the input box.
enum class Azione {
    Scarta,      // the key is discarded
    Passa,       // the character is typed as it is
    Sostituisci, // `carattere` is typed instead (a dot becomes the decimal comma)
    Avanti,      // the next shown currency becomes the input one; the key is discarded
    Indietro,    // the shown currency before it becomes the input one; the key is discarded
    Nascondi,    // the input box is hidden; the key is discarded
    Svuota,      // the input text is emptied, and the key itself passes
};

struct Filtrato {
    Azione azione = Azione::Scarta;
    int carattere = 0; // for Sostituisci
};

// The input box's filter. `c` is the character code typed (Tasto::Carattere only);
// `convirgola` tells whether the box's whole text, selection included, already holds a comma.
Filtrato filtrainput(Tasto tasto, int c, bool convirgola);

} // namespace cambiolo
