// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogofisso.h"

#include "scala.h"

namespace cambiolo {

// The client area is first fitted as if there were no frame at all; prevedicornice, showEvent and
// moveEvent fit it again once a frame is expected or drawn.
DialogoFisso::DialogoFisso(const Misura& esterno, const Misura& controlli, const Misura& margine,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      fuori(esterno), estensione(controlli), spazio(margine) {
    adatta(QSize(0, 0));
}

void DialogoFisso::prevedicornice(QSize bordi) {
    // esterno adds this expected frame only while cornice(this) still gives nothing, that is until
    // the dialog is framed.
    prevista = bordi;
    adatta(bordi);
}

void DialogoFisso::centrasu(const QWidget* apritore) {
    // Must run before the dialog shows, so that esterno already counts the opener's frame. The
    // centring itself is worked out in twips.
    prevedicornice(cornice(apritore));
    Scala scala(apritore);
    QSize fuori = esterno();
    move(scala
             .px(centra(scala.twips(apritore->frameGeometry()), scala.twips(fuori.width()),
                        scala.twips(fuori.height())))
             .topLeft());
}

QSize DialogoFisso::esterno() const {
    QSize bordi = cornice(this);
    // Once the window system has framed the dialog, its real frame replaces the expected one.
    return size() + (bordi.isNull() ? prevista : bordi);
}

void DialogoFisso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!cornice(this).isNull())
        adatta(cornice(this));
}

void DialogoFisso::moveEvent(QMoveEvent* evento) {
    // Some window managers tell the frame only when they move the dialog into it, so each move
    // fits the client area again.
    QDialog::moveEvent(evento);
    if (!cornice(this).isNull())
        adatta(cornice(this));
}

void DialogoFisso::adatta(QSize bordi) {
    Scala scala(this);
    // The frame is turned from pixels into twips, because areacliente works in twips. The fixed
    // size keeps the client area from being resized.
    Misura cliente = areacliente(fuori, {scala.twips(bordi.width()), scala.twips(bordi.height())},
                                 estensione, spazio);
    setFixedSize(scala.px(cliente.width), scala.px(cliente.height));
}

} // namespace cambiolo
