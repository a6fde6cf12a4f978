// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foglio.h"

#include "versione.h"

#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace cambiolo {

void disegnafoglio(QPainter& pittore, const QRect& pagina,
                   const std::vector<std::pair<std::string, std::string>>& righe,
                   QWidget* grafico) {
    // Sizes follow the page, so the sheet looks the same at any printer resolution.
    const int unita = pagina.width() / 60;
    QFont titolo(QStringLiteral("Arial"));
    titolo.setPixelSize(unita * 2);
    titolo.setBold(true);
    QFont testo(QStringLiteral("Arial"));
    testo.setPixelSize(unita);
    QFont grassetto = testo;
    grassetto.setBold(true);

    int y = pagina.top();
    pittore.setFont(titolo);
    QRect spazio(pagina.left(), y, pagina.width(), unita * 3);
    pittore.drawText(spazio, Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Rivalutazione: prospetto di calcolo"));
    y += unita * 4;

    const int colonna = pagina.width() / 4;
    for (const auto& [etichetta, valore] : righe) {
        pittore.setFont(grassetto);
        QRect sinistra(pagina.left(), y, colonna - unita, pagina.bottom() - y);
        pittore.drawText(sinistra, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(etichetta));
        pittore.setFont(testo);
        QRect destra(pagina.left() + colonna, y, pagina.width() - colonna, pagina.bottom() - y);
        QRect usato;
        pittore.drawText(destra, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(valore), &usato);
        y += std::max(usato.height(), unita) + unita / 2;
    }

    pittore.setFont(testo);
    QRect piede(pagina.left(), pagina.bottom() - unita * 2, pagina.width(), unita * 2);
    pittore.drawText(piede, Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Calcolato con Cambiolo %1.%2. Fonte: Istat.")
                         .arg(versionemaggiore)
                         .arg(versioneminore));

    // The chart in what is left above the foot, keeping its proportions.
    y += unita;
    QRect resto(pagina.left(), y, pagina.width(), piede.top() - unita - y);
    if (!grafico || resto.height() < unita * 10)
        return;
    QSize misura = grafico->size().scaled(resto.size(), Qt::KeepAspectRatio);
    // Recorded rather than grabbed, so the axes' texts reach the page as text; playing the
    // picture scales it by the page's resolution over its own.
    QPicture immagine;
    grafico->render(&immagine);
    pittore.save();
    pittore.translate(resto.topLeft());
    pittore.scale(double(misura.width()) / grafico->width() * immagine.logicalDpiX() /
                      pittore.device()->logicalDpiX(),
                  double(misura.height()) / grafico->height() * immagine.logicalDpiY() /
                      pittore.device()->logicalDpiY());
    pittore.drawPicture(0, 0, immagine);
    pittore.restore();
}

} // namespace cambiolo
