// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cambiolo {

// A colour as the screen shows it: red, green and blue from 0 to 255 (sRGB).
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// What text of ordinary size needs against its background to read well (WCAG 2, level AA).
inline constexpr double contrastominimo = 4.5;

// The relative luminance of a colour, 0 for black to 1 for white.
double luminanza(Rgb colore);

// The contrast ratio between two colours, from 1 (the same) to 21 (black and white); the
// order does not matter.
double contrasto(Rgb a, Rgb b);

// The colour to draw on `sfondo`: `preferito` where it reaches contrastominimo, otherwise
// black or white, whichever contrasts more (one of them always reaches it).
Rgb leggibile(Rgb sfondo, Rgb preferito);

} // namespace cambiolo
