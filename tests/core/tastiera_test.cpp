// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "tastiera.h"

#include <gtest/gtest.h>

using namespace cambiolo;

namespace {

// Checks that filtrainput maps a single key event, given as a key kind, a character code and the
// convirgola flag, to the Azione a numeric amount field should take. Digits, backspace and other
// control codes pass, and a dot is replaced by a comma. With convirgola set, a second dot or comma
// is discarded, and any other printable or non-ASCII character is always discarded. Tab,
// TabIndietro, Invio and Esc map to Avanti, Indietro, Nascondi and Svuota. Only Sostituisci cases
// check the replacement character.
struct CasoTasto {
    const char* nome;
    Tasto tasto;
    // Character code for Tasto::Carattere. The other key kinds pass 0 here.
    int c;
    // Decides dot and comma: true makes both Scarta, false lets a comma pass and turns a dot into
    // a comma.
    bool convirgola;
    Azione azione;
    int carattere; // what is typed instead, for Sostituisci
};

class FiltraInput : public testing::TestWithParam<CasoTasto> {};

TEST_P(FiltraInput, LetsOnlyAmountsThrough) {
    const auto& c = GetParam();
    Filtrato f = filtrainput(c.tasto, c.c, c.convirgola);
    EXPECT_EQ(f.azione, c.azione);
    if (c.azione == Azione::Sostituisci) {
        EXPECT_EQ(f.carattere, c.carattere);
    }
}

// Short alias so each case row fits on one line.
constexpr Tasto car = Tasto::Carattere;

// Codes 8 and 22 are control codes and pass unchanged, while 0xE8, outside ASCII, is dropped like
// a letter.
INSTANTIATE_TEST_SUITE_P(
    Tasti, FiltraInput,
    testing::Values(CasoTasto{"Digit", car, '7', false, Azione::Passa, 0},
                    CasoTasto{"Zero", car, '0', true, Azione::Passa, 0},
                    CasoTasto{"DotBecomesComma", car, '.', false, Azione::Sostituisci, ','},
                    CasoTasto{"SecondDotDiscarded", car, '.', true, Azione::Scarta, 0},
                    CasoTasto{"Comma", car, ',', false, Azione::Passa, 0},
                    CasoTasto{"SecondCommaDiscarded", car, ',', true, Azione::Scarta, 0},
                    CasoTasto{"Blank", car, ' ', false, Azione::Scarta, 0},
                    CasoTasto{"Plus", car, '+', false, Azione::Scarta, 0},
                    CasoTasto{"Minus", car, '-', false, Azione::Scarta, 0},
                    CasoTasto{"Slash", car, '/', false, Azione::Scarta, 0},
                    CasoTasto{"Colon", car, ':', false, Azione::Scarta, 0},
                    CasoTasto{"Letter", car, 'E', false, Azione::Scarta, 0},
                    CasoTasto{"NonAscii", car, 0xE8, false, Azione::Scarta, 0},
                    CasoTasto{"Tab", Tasto::Tab, 0, false, Azione::Avanti, 0},
                    CasoTasto{"ShiftTab", Tasto::TabIndietro, 0, true, Azione::Indietro, 0},
                    CasoTasto{"Enter", Tasto::Invio, 0, false, Azione::Nascondi, 0},
                    CasoTasto{"EscEmptiesAndPasses", Tasto::Esc, 0, false, Azione::Svuota, 0},
                    CasoTasto{"BackspacePasses", car, 8, true, Azione::Passa, 0},
                    CasoTasto{"ControlCodePasses", car, 22, false, Azione::Passa, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
