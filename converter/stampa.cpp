// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the converter recorded in light colours, its screen colours back as soon
// as the recording is made, then the page drawn on the default printer or, with no printer or
// no answer from the print server, into a PDF file.
#include "colori.h"
#include "form1.h"
#include "geometria.h"
#include "messaggi.h"
#include "stampante.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QScopeGuard>

namespace cambiolo {

namespace {

// The page, the same for the printer and for a PDF file: the window's client area with its
// controls, as large as the printable area allows, keeping its proportions.
bool disegnapagina(const QPicture& immagine, QSize finestra, QPagedPaintDevice& pagina) {
    QPainter pittore;
    if (!pittore.begin(&pagina))
        return false;
    Rettangolo posto =
        adattapagina(finestra.width(), finestra.height(), pagina.width(), pagina.height());
    pittore.translate(posto.left, posto.top);
    // Playing a picture scales it by the device's resolution over the picture's own.
    pittore.scale(posto.width / finestra.width() * immagine.logicalDpiX() / pagina.logicalDpiX(),
                  posto.height / finestra.height() * immagine.logicalDpiY() / pagina.logicalDpiY());
    pittore.drawPicture(0, 0, immagine);
    return pittore.end();
}

} // namespace

QPicture Form1::immaginechiara() {
    // Taken before the box hides: hiding it takes the keyboard from it.
    const bool fuoco = focusWidget() == text;
    const bool riaprire = text->isVisible();
    const QColor salvato = centralWidget()->palette().color(QPalette::Window);
    // The screen colours come back however this ends, an exception included; armed before
    // the first change, so none can be left behind.
    auto ripristina = qScopeGuard([this, salvato, riaprire, fuoco] {
        for (int i = 0; i < nmonete; ++i) {
            coloraconfaccia(etival(i));
            coloraconfaccia(etinome(i));
        }
        if (riaprire) {
            text->show();
            evidenzia(monetasel, true);
            // The user goes on typing where they were.
            if (fuoco)
                text->setFocus();
        }
        coloraconfaccia(frame1);
        colora(centralWidget(), salvato);
    });

    text->hide();
    colora(frame1, bianco);
    for (int i = 0; i < nmonete; ++i) {
        colora(etival(i), bianco);
        colora(etinome(i), bianco);
    }
    coloraconfaccia(centralWidget());

    // Recorded rather than grabbed: the labels' text reaches the page as text, not as pixels.
    QPicture immagine;
    centralWidget()->render(&immagine);
    return immagine;
}

void Form1::stampa() {
    // Where the page goes is settled first, so no question is asked over a recoloured window.
    Stampante stampante;
    if (!stampante.scegli(this))
        return;
    const QPicture immagine = immaginechiara();
    const QSize finestra = centralWidget()->size();
    stampante.stampa(this, titoloapplicazione, [&](QPagedPaintDevice& pagina) {
        return disegnapagina(immagine, finestra, pagina);
    });
}

} // namespace cambiolo
