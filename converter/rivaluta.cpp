// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The revaluation command: the window opens with the converter's amount when the input row is
// the lire or the euro one; from another row it opens empty and says why that currency is not
// revalued.
#include "finestrarivalutazione.h"
#include "form1.h"
#include "geometria.h"
#include "importo.h"
#include "scala.h"

#include <QLineEdit>

namespace cambiolo {

void Form1::rivaluta() {
    // The box is shown exactly while a currency is the input one.
    const bool scelta = text->isVisible();
    std::optional<double> importo;
    if (scelta)
        importo = convertinumero(text->text().toStdString());
    FinestraRivalutazione finestra(importo, scelta ? monetasel : 1, this);
    Scala scala(this);
    Rettangolo posto = centra(scala.twips(frameGeometry()), FinestraRivalutazione::larghezza,
                              FinestraRivalutazione::altezza);
    finestra.move(scala.px(posto.left), scala.px(posto.top));
    finestra.exec();
    if (scelta) {
        activateWindow();
        text->setFocus();
    }
}

} // namespace cambiolo
