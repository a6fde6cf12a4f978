// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace cambiolo {

struct Rettangolo;

// The one place where twips (1440 to the inch) meet pixels, through the logical DPI of the
// screen a widget is on.
class Scala {
public:
    explicit Scala(const QWidget* widget);

    double twipsperpixel() const { return passo; }
    int px(double twips) const;
    double twips(int pixel) const { return pixel * passo; }
    Rettangolo twips(const QRect& r) const;
    QRect px(const Rettangolo& r) const;
    // Places `widget` at a rectangle given in twips.
    void colloca(QWidget* widget, const Rettangolo& r) const;

private:
    double passo;
};

} // namespace cambiolo
