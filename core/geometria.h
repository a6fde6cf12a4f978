// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Window geometry in twips (1440 to the inch). The windows map it to pixels in one place.
namespace cambiolo {

struct Rettangolo {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The converter window never stays narrower than this in its normal state.
inline constexpr double larghezzaminima = 5400;
// The width the compact ("Micro") command leaves for.
inline constexpr double larghezzaoriginaria = 8400;

// The outer height that belongs to an outer width with `nvisibili` rows shown.
int altezzaperlarghezza(double larghezza, int nvisibili);

// The widest the converter may be made on a screen (all monitors together) of the given outer
// size: no wider than it, and no wider than lets the height that belongs to the width fit on
// it; but never narrower than the original width, which the window may always have.
double larghezzamassima(double schermowidth, double schermoheight, int nvisibili);

struct Riga {
    Rettangolo flag;
    Rettangolo nome;
    Rettangolo valore;
};

// Frame1 and the shown rows, top to bottom, for a client area of the converter window.
struct Disposizione {
    Rettangolo frame;
    int font = 0; // points
    std::vector<Riga> righe;
};

// `passo` is the size of a pixel in twips: every length set is rounded to it before the
// next one is derived from it, as the toolkit would. 0 keeps exact twips.
Disposizione disponirighe(double clientwidth, double clientheight, int nvisibili, double passo);

struct Misura {
    double width = 0;
    double height = 0;
};

// A dialog's client area: what its outer size, `esterno`, leaves inside the frame the window
// system draws around it (`cornice`: caption and borders). Where that would cut into its
// controls, which reach as far as `controlli`, the client area grows to hold them with
// `margine` beyond, so a tall caption or thick borders cannot clip them.
Misura areacliente(const Misura& esterno, const Misura& cornice, const Misura& controlli,
                   const Misura& margine);

// Centres a dialog's outer rectangle over the main window's, never left of or above 1.
Rettangolo centra(const Rettangolo& form1, double width, double height);

// The calculator's outer rectangle by the input row: above the row, its bottom 100 above the
// row's top, when its top stays on the screen; otherwise over the row's lower part and below it.
// `etival` is the row's value label (the input box lies exactly over it), placed in Frame1,
// which is placed in the converter's client area. Subtracting the whole frame width, not just
// the left border, sets the calculator a little to the left of the row.
Rettangolo collocacalcolatrice(const Rettangolo& form1, double clientwidth, double clientheight,
                               const Rettangolo& frame1, const Rettangolo& etival, double width,
                               double height);

// The printed image: the largest rectangle of the window's proportions (`width` by `height`)
// that fits in a page's printable area, centred across it and at its top.
Rettangolo adattapagina(double width, double height, double paginawidth, double paginaheight);

} // namespace cambiolo
