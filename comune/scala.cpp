// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scala.h"

#include "geometria.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace cambiolo {

namespace {

QScreen* schermodi(const QWidget* widget) {
    // Falls back to the primary screen when there is no widget, or when the widget is on no screen
    // yet.
    QScreen* schermo = widget ? widget->screen() : nullptr;
    return schermo ? schermo : QGuiApplication::primaryScreen();
}

} // namespace

// passo is twips per pixel. At 96 logical DPI it is 1440 / 96 = 15, so 150 twips make 10 pixels.
Scala::Scala(const QWidget* widget) : passo(1440.0 / schermodi(widget)->logicalDotsPerInchX()) {}

int Scala::px(double twips) const {
    // lround rounds halves away from zero. At 15 twips per pixel, 22.5 twips is 1.5 pixels and
    // gives 2.
    return static_cast<int>(std::lround(twips / passo));
}

QRect Scala::px(const Rettangolo& r) const {
    // Each of the four values is rounded on its own.
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

Rettangolo Scala::twips(const QRect& r) const {
    return {twips(r.left()), twips(r.top()), twips(r.width()), twips(r.height())};
}

void Scala::colloca(QWidget* widget, const Rettangolo& r) const {
    widget->setGeometry(px(r));
}

} // namespace cambiolo
