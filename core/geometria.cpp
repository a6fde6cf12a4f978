// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometria.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cambiolo {

namespace {

// The whole part of x, held within an int: a window of absurd size, or a screen reporting an
// absurd resolution, must not make the conversion undefined. Not a number gives 0.
int interodi(double x) {
    // Both int limits are exactly representable as doubles, so clamping the floored value to them
    // keeps the cast defined; infinities land on the ends.
    constexpr double minimo = std::numeric_limits<int>::min();
    constexpr double massimo = std::numeric_limits<int>::max();
    // NaN has to be caught here, because clamp passes NaN through unchanged and casting it to int
    // is undefined.
    if (std::isnan(x))
        return 0;
    return static_cast<int>(std::clamp(std::floor(x), minimo, massimo));
}

double apasso(double twips, double passo) {
    // Rounds to the nearest multiple of the pixel size: 201 twips at passo 15 gives 13.4, so 13 ×
    // 15 = 195.
    return passo > 0 ? std::round(twips / passo) * passo : twips;
}

} // namespace

int altezzaperlarghezza(double larghezza, int nvisibili) {
    // 12 is a constant of the formula, not the number of currencies.
    return interodi(((larghezza / 1.4 - 300) - 1190) / 12 * nvisibili + 1490);
}

double larghezzamassima(double schermowidth, double schermoheight, int nvisibili) {
    // altezzaperlarghezza solved for the width; the rounding down only helps.
    double perlaltezza =
        nvisibili > 0 ? ((schermoheight - 1490) * 12 / nvisibili + 1190 + 300) * 1.4 : schermowidth;
    double massima = std::min(schermowidth, perlaltezza);
    // A NaN screen size falls back to the original width.
    return std::isnan(massima) ? larghezzaoriginaria : std::max(massima, larghezzaoriginaria);
}

Disposizione disponirighe(double clientwidth, double clientheight, int nvisibili, double passo) {
    Disposizione d;
    d.frame = {apasso(201, passo), apasso(201, passo), apasso(clientwidth - 350, passo),
               apasso(clientheight - 400, passo)};
    if (nvisibili < 1)
        return d;

    // The row pitch is the frame height less 200, split evenly and floored: a height of 3000 over
    // 4 rows gives 700.
    double r = std::floor((d.frame.height - 200) / nvisibili);
    // Fonts grow with the width, and a little more when rows are tall for them.
    int f = std::max(1, interodi(d.frame.width / 700));
    // Worked case: a width of 2800 gives f = 4, so q = 700 / 4 = 175, k = 4, and the font becomes
    // 4 + 16 = 20.
    double q = r / f;
    if (q > 40) {
        double k = std::floor(q / 40);
        f = interodi(f + k * k);
    }
    d.font = f;

    for (int j = 0; j < nvisibili; ++j) {
        Riga riga;
        riga.flag.height = apasso(r - 100, passo);
        riga.flag.top = apasso(150 + r * j, passo);
        // The flag keeps a 1.51 aspect ratio, capped at 800 twips wide.
        riga.flag.width = apasso(std::min(riga.flag.height * 1.51, 800.0), passo);
        riga.flag.left = apasso(50, passo);
        riga.nome.top = apasso(riga.flag.top - 50, passo);
        riga.nome.left = apasso(riga.flag.width + 80, passo);
        riga.nome.height = apasso(r, passo);
        riga.nome.width = apasso(d.frame.width / 4, passo);
        riga.valore.top = riga.nome.top;
        riga.valore.left = apasso(riga.nome.left + riga.nome.width + 50, passo);
        riga.valore.height = apasso(r, passo);
        // The value cell fills the frame's width, minus 50, after the name cell.
        riga.valore.width = apasso(d.frame.width - riga.valore.left - 50, passo);
        d.righe.push_back(riga);
    }
    return d;
}

Misura areacliente(const Misura& esterno, const Misura& cornice, const Misura& controlli,
                   const Misura& margine) {
    auto lato = [](double dentro, double estensione, double spazio) {
        // Keeps the room left inside the frame unless it is smaller than the controls' reach.
        return dentro < estensione ? estensione + spazio : dentro;
    };
    return {lato(esterno.width - cornice.width, controlli.width, margine.width),
            lato(esterno.height - cornice.height, controlli.height, margine.height)};
}

Rettangolo centra(const Rettangolo& form1, double width, double height) {
    auto scarto = [](double esterno, double interno) {
        double s = (esterno - interno) / 2;
        // An offset under 1, as for a dialog larger than the main window, aligns it with the main
        // window's edge.
        return s < 1 ? 0 : s;
    };
    Rettangolo r{form1.left + scarto(form1.width, width), form1.top + scarto(form1.height, height),
                 width, height};
    r.left = std::max(r.left, 1.0);
    r.top = std::max(r.top, 1.0);
    return r;
}

Rettangolo collocacalcolatrice(const Rettangolo& form1, double clientwidth, double clientheight,
                               const Rettangolo& frame1, const Rettangolo& etival, double width,
                               double height) {
    // Since clientwidth − form1.width is negative, this moves left by the whole frame width.
    double left = etival.left + form1.left + (clientwidth - form1.width) + frame1.left;
    double y = form1.top + frame1.top + etival.top + (form1.height - clientheight);
    double sopra = y - height - 100;
    // The fallback top lies 100 above the row's bottom edge.
    double top = sopra >= 0 ? sopra : y - 100 + etival.height;
    return {left, top, width, height};
}

Rettangolo adattapagina(double width, double height, double paginawidth, double paginaheight) {
    // A non-positive size would divide by zero, so it gives an empty rectangle.
    if (width <= 0 || height <= 0)
        return {};
    // The smaller ratio makes both sides fit: 8400×4200 on a 12000×15000 page scales by 1.43,
    // giving 12000×6000 at left 0.
    double scala = std::min(paginawidth / width, paginaheight / height);
    return {(paginawidth - width * scala) / 2, 0, width * scala, height * scala};
}

} // namespace cambiolo
