// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the converter repainted in light colours, recorded as vectors and drawn
// on the default printer's page (or, with no printer, into a PDF file), then its screen colours
// back exactly as they were.
#include "form1.h"
#include "geometria.h"
#include "stampante.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

namespace cambiolo {

namespace {

const QColor bianco(255, 255, 255);

void colora(QWidget* widget, const QColor& colore) {
    QPalette colori = widget->palette();
    colori.setColor(QPalette::Window, colore);
    widget->setPalette(colori);
}

// The page, the same for the printer and for a PDF file: the window's client area with its
// controls, as large as the printable area allows, keeping its proportions.
bool stampapagina(QWidget* finestra, QPrinter& stampante) {
    // Recorded rather than grabbed: the labels' text reaches the page as text, not as pixels.
    QPicture immagine;
    finestra->render(&immagine);
    QPainter pittore;
    if (!pittore.begin(&stampante))
        return false;
    Rettangolo posto =
        adattapagina(finestra->width(), finestra->height(), stampante.width(), stampante.height());
    pittore.translate(posto.left, posto.top);
    // Playing a picture scales it by the printer's resolution over the picture's own.
    pittore.scale(
        posto.width / finestra->width() * immagine.logicalDpiX() / stampante.logicalDpiX(),
        posto.height / finestra->height() * immagine.logicalDpiY() / stampante.logicalDpiY());
    pittore.drawPicture(0, 0, immagine);
    return pittore.end() && stampante.printerState() != QPrinter::Error;
}

} // namespace

void Form1::stampa() {
    // Taken before any dialog: while one is open the converter has no focus of its own.
    const bool fuoco = focusWidget() == text;
    // Where the page goes is settled first, so no question is asked over a recoloured window.
    Stampante stampante;
    if (!stampante.scegli(this, QStringLiteral("Cambiolo")))
        return;

    riprendi = false;
    if (text->isVisible()) {
        text->hide();
        riprendi = true;
    }
    colora(frame1, bianco);
    for (int i = 0; i < nmonete; ++i) {
        colora(etival(i), bianco);
        colora(etinome(i), bianco);
    }
    const QColor faccia = palette().color(QPalette::Button);
    const QColor salvato = centralWidget()->palette().color(QPalette::Window);
    colora(centralWidget(), faccia);

    bool riuscita = stampapagina(centralWidget(), stampante.printer());

    for (int i = 0; i < nmonete; ++i) {
        colora(etival(i), faccia);
        colora(etinome(i), faccia);
    }
    if (riprendi) {
        text->show();
        evidenzia(monetasel, true);
        riprendi = false;
        // Hiding the box took the keyboard from it; the user goes on typing where they were.
        if (fuoco)
            text->setFocus();
    }
    colora(frame1, faccia);
    colora(centralWidget(), salvato);

    stampante.concludi(this, riuscita);
}

} // namespace cambiolo
