// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmabout.h"

#include "colori.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "scala.h"
#include "versione.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace cambiolo {

namespace {

QFont arial(double punti) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(punti);
    return font;
}

QLabel* etichetta(QWidget* parent, const char* nome, const Rettangolo& posto,
                  Qt::Alignment allineamento, double punti, const QString& testo) {
    auto* label = new QLabel(testo, parent);
    label->setObjectName(QLatin1String(nome));
    Scala(parent).colloca(label, posto);
    label->setAlignment(allineamento | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(arial(punti));
    return label;
}

// lblDes reaches furthest right and O.K. lowest; where a frame would cut into them, they keep
// the margins the box gives them when nothing frames it.
const Misura controlli{120 + 3165, 2160 + 855};
const Misura margine{105, 180};

} // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : DialogoFisso({larghezza, altezza}, controlli, margine, parent) {
    Scala scala(this);
    // The author's line is black, so the box keeps the desktop's background only where black
    // reads on it (a light one), and is white on a dark desktop; its labels write in black.
    colora(this, leggibile(nero, palette().color(QPalette::Window)), nero);

    auto* image1 = new ImmagineSvg(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->carica(QStringLiteral(":/logo.svg"));
    scala.colloca(image1, {120, 240, 1845, 540});

    etichetta(this, "lblVersion", {2160, 360, 1035, 345}, Qt::AlignRight, 8.25,
              QStringLiteral("Versione %1.%2").arg(versionemaggiore).arg(versioneminore));
    etichetta(this, "lblDes", {120, 960, 3165, 405}, Qt::AlignHCenter, 8.25,
              QStringLiteral("Gli sviluppatori di Cambiolo\nBologna, 2026"));
    QLabel* label1 = etichetta(this, "Label1", {120, 1440, 3135, 135}, Qt::AlignHCenter, 6.75,
                               QStringLiteral("https://cambiolo.example.org"));
    // The line is a little taller than 135 twips; nothing lies below it, so it keeps its
    // descenders rather than being clipped to the nominal height.
    label1->resize(label1->width(), std::max(label1->height(), label1->fontMetrics().height()));
    QLabel* email =
        etichetta(this, "email", {120, 2160, 1575, 825}, Qt::AlignLeft, 8.25,
                  QStringLiteral("Per segnalazioni o suggerimenti:\n\ninfo@example.org"));
    colora(email, grigio, nero);

    auto* command1 = new QPushButton(QStringLiteral("O.K."), this);
    command1->setObjectName(QStringLiteral("Command1"));
    scala.colloca(command1, {2040, 2160, 1215, 855});
    command1->setFont(arial(9.75));
    // Enter presses it as the default button; Esc closes the box as its cancel key.
    command1->setDefault(true);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmAbout::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    Scala scala(this);
    QPainter pittore(this);
    // A white line two pixels wide under a grey one reads as a groove cut into the face.
    pittore.fillRect(QRect(scala.px(105), scala.px(1860), scala.px(3195) - scala.px(105), 2),
                     bianco);
    pittore.fillRect(QRect(scala.px(90), scala.px(1845), scala.px(3195) - scala.px(90), 1),
                     QColor(128, 128, 128));
}

} // namespace cambiolo
