// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colori.h"

#include "contrasto.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace cambiolo {

namespace {

Rgb rgb(const QColor& colore) {
    return {colore.red(), colore.green(), colore.blue()};
}

void dipingi(QWidget* widget, const QColor& sfondo, const QColor& testo) {
    // Buttons and check boxes fill with their button colour, which the style also draws their
    // frames with: the colour forced here is the one behind their text.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
    QPalette colori = widget->palette();
    colori.setColor(QPalette::Window, sfondo);
    colori.setColor(QPalette::WindowText, leggibile(sfondo, testo));
    widget->setPalette(colori);
}

void facciadi(QWidget* widget, const QPalette& tavolozza) {
    dipingi(widget, tavolozza.color(QPalette::Button), tavolozza.color(QPalette::ButtonText));
}

// Keeps a widget on the button face when the desktop's colour scheme changes while the
// program runs; a colour of the program's own, given later, stops it.
class SegueFaccia : public QObject {
public:
    static inline const QString nome = QStringLiteral("cambiolo-segue-faccia");

    explicit SegueFaccia(QWidget* widget) : QObject(widget) {
        setObjectName(nome);
        widget->installEventFilter(this);
    }

    static SegueFaccia* di(const QWidget* widget) {
        return static_cast<SegueFaccia*>(
            widget->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly));
    }

    bool attiva = true;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // The widget has taken the new scheme's colours, all but the two forced here.
        if (attiva && evento->type() == QEvent::PaletteChange) {
            auto* widget = static_cast<QWidget*>(oggetto);
            const QPalette& colori = widget->palette();
            QColor faccia = colori.color(QPalette::Button);
            if (colori.color(QPalette::Window) != faccia ||
                colori.color(QPalette::WindowText) !=
                    leggibile(faccia, colori.color(QPalette::ButtonText))) {
                // Forcing them sends palette changes of its own.
                attiva = false;
                facciadi(widget, colori);
                attiva = true;
            }
        }
        return false;
    }
};

} // namespace

QColor leggibile(const QColor& sfondo, const QColor& preferito) {
    Rgb scelto = leggibile(rgb(sfondo), rgb(preferito));
    return QColor(scelto.r, scelto.g, scelto.b);
}

void colora(QWidget* widget, const QColor& sfondo, const QColor& testo) {
    if (auto* segue = SegueFaccia::di(widget))
        segue->attiva = false;
    dipingi(widget, sfondo, testo);
}

void coloraconfaccia(QWidget* widget) {
    auto* segue = SegueFaccia::di(widget);
    if (!segue)
        segue = new SegueFaccia(widget);
    segue->attiva = false;
    facciadi(widget, widget->palette());
    segue->attiva = true;
}

} // namespace cambiolo
