// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace cambiolo {

// What an action has to tell the user; the window turns it into a message box.
enum class Esito { Fatto, DivisionePerZero, FuoriLimite };

// The operator buttons, in the order of their index in the window: "/", "+", "X", "-", "=".
enum class Operatore { Diviso, Piu, Per, Meno, Uguale };

// The operator's caption, which is also the text of the pending operation.
constexpr char segno(Operatore op) {
    return "/+X-="[static_cast<int>(op)];
}

// A key going down, as far as the calculator tells keys apart: only Delete acts.
enum class TastoGiu { Canc, Altro };

// The four-function calculator behind the calculator window. Its readout is at the same time
// the converter's input text, so it is kept as text, written the Italian way ("53," while the
// number is being typed). The object outlives the window: the two operands survive from one
// opening to the next, and only C clears them.
class Calcolatrice {
public:
    // Opens on the converter's input text: a non-zero amount becomes the number being typed.
    void avvia(std::string_view testo);

    Esito cifra(int d);
    Esito decimale();
    Esito operatore(Operatore op);
    Esito percento();
    Esito cancella();           // C
    Esito cancellaimmissione(); // CE

    // A typed character code; codes without an action do nothing.
    Esito tasto(int c);
    // A key going down: Delete clears like C, with Shift and Ctrl but not with Alt
    // (shift: 1 Shift, 2 Ctrl, 4 Alt).
    Esito tastocanc(TastoGiu tasto, int shift);

    const std::string& readout() const { return testo; }

private:
    enum class Stato { NESSUNO, NUM, OP, NEG, CE };
    // An operand as taken from the readout, or as computed.
    using Valore = std::variant<std::string, double>;

    std::string testo = "0,";
    Stato stato = Stato::NESSUNO;
    bool virgola = false; // the comma has been typed: new digits go after it
    int contanum = 0;     // operands taken; percent counts past 2 and freezes evaluation
    char operazione = ' ';
    Valore accumulo = 0.0;
    Valore operando = 0.0;
};

} // namespace cambiolo
