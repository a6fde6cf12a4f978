// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace cambiolo {

// The program's own colours.
inline const QColor navy(0, 0, 128);       // the converter's and the calculator's background
inline const QColor ciano(0, 255, 255);    // the input row's name, the calculator's display,
                                           // the preferences dialog
inline const QColor grigio(192, 192, 192); // the preference check boxes, the About box's contact
inline const QColor bianco(255, 255, 255); // the printed page
inline const QColor nero(0, 0, 0);

// `preferito` where it reads on `sfondo`, otherwise black or white, whichever reads better.
QColor leggibile(const QColor& sfondo, const QColor& preferito);

// Fills `widget` with `sfondo` and writes its text (and its children's, unless they have
// colours of their own) in `testo`, or in black or white where `testo` would not read on it:
// every text keeps its contrast whatever the desktop's palette.
void colora(QWidget* widget, const QColor& sfondo, const QColor& testo = nero);

// The system's button face, as the desktop's palette gives it, with the palette's own text
// colour for it; followed when the desktop's colour scheme changes.
void coloraconfaccia(QWidget* widget);

} // namespace cambiolo
