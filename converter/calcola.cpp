// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator command: the calculator opens by the input row, and every change of its
// readout becomes the input text, so the rows follow each key.
#include "finestracalcolatrice.h"
#include "form1.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "scala.h"
#include "testo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace cambiolo {

void Form1::calcola() {
    // The box is shown exactly while a currency is the input one.
    if (!text->isVisible()) {
        primaclicca();
        return;
    }
    text->hide();

    FinestraCalcolatrice finestra(calcolatrice, this);
    connect(&finestra, &FinestraCalcolatrice::readoutchange, text, &QLineEdit::setText);
    finestra.avvia(text->text());

    Scala scala(this);
    QSize cliente = centralWidget()->size();
    // Placed by its outer size, which a tall caption may have grown.
    finestra.prevedicornice(cambiolo::cornice(this));
    QSize fuori = finestra.esterno();
    Rettangolo posto = collocacalcolatrice(
        scala.twips(frameGeometry()), scala.twips(cliente.width()), scala.twips(cliente.height()),
        scala.twips(frame1->geometry()), scala.twips(etival(monetasel)->geometry()),
        scala.twips(fuori.width()), scala.twips(fuori.height()));
    finestra.move(scala.px(posto.left), scala.px(posto.top));
    finestra.bandiera()->carica(bandiera(monetasel)->risorsa());
    finestra.setWindowTitle(QStringLiteral("Calcolatrice ") +
                            qtesto(valute[static_cast<size_t>(monetasel)].nome));
    finestra.exec();

    text->show();
    text->selectAll();
    // The keys come back to the box, so the next digit typed replaces the amount; a window
    // manager would give the converter the keyboard again, but there may be none.
    activateWindow();
    text->setFocus();
}

} // namespace cambiolo
