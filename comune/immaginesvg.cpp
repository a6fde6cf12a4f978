// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "immaginesvg.h"

#include "valute.h"

#include <QPainter>

namespace cambiolo {

ImmagineSvg::ImmagineSvg(QWidget* parent) : QWidget(parent) {
    // With the aspect ratio ignored, render stretches the drawing over the whole rectangle that
    // paintEvent gives it.
    disegno.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void ImmagineSvg::carica(const QString& risorsa) {
    // The name is kept whatever load returns, so risorsa gives back the resource asked for.
    nome = risorsa;
    disegno.load(risorsa);
    update();
}

void ImmagineSvg::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    disegno.render(&pittore, rect());
}

QString bandiera(int i) {
    // The currency's code, in lower case, names the file: "EUR" gives ":/bandiere/eur.svg".
    auto codice = valute[static_cast<size_t>(i)].codice;
    return QStringLiteral(":/bandiere/%1.svg")
        .arg(QString::fromLatin1(codice.data(), static_cast<qsizetype>(codice.size())).toLower());
}

} // namespace cambiolo
