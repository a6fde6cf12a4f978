// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrasto.h"

#include <algorithm>
#include <cmath>

namespace cambiolo {

namespace {

// One sRGB channel back to linear light.
double lineare(int canale) {
    // Out-of-range channels are clamped first, so they read as 0 or 255.
    double c = std::clamp(canale, 0, 255) / 255.0;
    // Example: 128 gives 0.502, which is above the threshold, so the power curve yields about
    // 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminanza(Rgb colore) {
    return 0.2126 * lineare(colore.r) + 0.7152 * lineare(colore.g) + 0.0722 * lineare(colore.b);
}

double contrasto(Rgb a, Rgb b) {
    double la = luminanza(a);
    double lb = luminanza(b);
    // The 0.05 added to each side keeps black finite: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb leggibile(Rgb sfondo, Rgb preferito) {
    if (contrasto(sfondo, preferito) >= contrastominimo)
        return preferito;
    const Rgb nero{0, 0, 0};
    const Rgb bianco{255, 255, 255};
    // On a tie black wins.
    return contrasto(sfondo, nero) >= contrasto(sfondo, bianco) ? nero : bianco;
}

} // namespace cambiolo
