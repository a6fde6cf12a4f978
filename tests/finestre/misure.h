// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPalette>
#include <QString>

class QImage;
class QRect;
class QWidget;

// A text as it reached the screen, and how well it reads there.
struct TestoMisurato {
    const QWidget* widget = nullptr;
    QString testo;
    double contrasto = 1;
};

// Every text `finestra` shows (labels, buttons, check boxes, group box titles, text boxes and
// the menu bar), measured on the window's own pixels: only what a user can see counts, so a
// text under another control is left out.
QList<TestoMisurato> misuratesti(QWidget* finestra);

// The contrast of the strongest pixel of `zona` against the zone's background, its most
// common colour. Anti-aliased edges only blend the text's colour with the background, so a
// text's own colour is at least this far from its background.
double contrastozona(const QImage& immagine, const QRect& zona);

// A dark desktop's palette, with the colours of a common dark scheme, and the style's own
// light palette.
QPalette tavolozzascura();
QPalette tavolozzachiara();
