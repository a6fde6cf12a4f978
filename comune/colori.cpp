// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colori.h"

#include "contrasto.h"

#include <QPalette>
#include <QWidget>

namespace cambiolo {

namespace {

Rgb rgb(const QColor& colore) {
    return {colore.red(), colore.green(), colore.blue()};
}

} // namespace

QColor leggibile(const QColor& sfondo, const QColor& preferito) {
    Rgb scelto = leggibile(rgb(sfondo), rgb(preferito));
    return QColor(scelto.r, scelto.g, scelto.b);
}

void colora(QWidget* widget, const QColor& sfondo, const QColor& testo) {
    // Buttons and check boxes fill with their button colour, which the style also draws their
    // frames with: the colour forced here is the one behind their text.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
    QPalette colori = widget->palette();
    colori.setColor(QPalette::Window, sfondo);
    colori.setColor(QPalette::WindowText, leggibile(sfondo, testo));
    widget->setPalette(colori);
}

void coloraconfaccia(QWidget* widget) {
    const QPalette& colori = widget->palette();
    colora(widget, colori.color(QPalette::Button), colori.color(QPalette::ButtonText));
}

} // namespace cambiolo
