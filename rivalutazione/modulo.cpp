// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The revaluation window as the converter opens it, from a module of its own that the converter
// loads at its first use: Qt Charts and the OpenGL libraries it needs would otherwise load at
// every start, for a window most sessions never open.
#include "modulo.h"

#include "finestrarivalutazione.h"
#include "geometria.h"
#include "scala.h"

extern "C" Q_DECL_EXPORT void cambiolo_rivalutazione(const double* importo, int valuta,
                                                     QWidget* parent) {
    using namespace cambiolo;
    FinestraRivalutazione finestra(importo ? std::optional<double>(*importo) : std::nullopt, valuta,
                                   parent);
    if (parent) {
        Scala scala(parent);
        Rettangolo posto = centra(scala.twips(parent->frameGeometry()),
                                  FinestraRivalutazione::larghezza, FinestraRivalutazione::altezza);
        finestra.move(scala.px(posto.left), scala.px(posto.top));
    }
    finestra.exec();
}
