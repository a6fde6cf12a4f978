// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input currency: choosing it, the conversion that follows every change of the input
// text, and hiding or clearing it all.
#include "colori.h"
#include "conversione.h"
#include "etival.h"
#include "form1.h"
#include "messaggi.h"
#include "testo.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace cambiolo {

void Form1::selezionamoneta(int i) {
    monetasel = i;
    QString numero;
    if (valeuro != 0) {
        // Re-base on the amount as the row shows it, rounded to the decimals shown.
        if (auto valore = convertinumero(etival(i)->text().toStdString()))
            numero = qtesto(testonumero(*valore));
    }
    // The rows are recomputed from the refilled text even when it reads as before.
    if (text->text() == numero)
        textchange();
    else
        text->setText(numero);
    // A screen reader tells which currency the box edits; sighted users see it by the row.
    text->setAccessibleName(QStringLiteral("Importo in ") + etinome(i)->text());
    text->show();
    disponitesto();
    text->setFocus();
    for (int k = 0; k < nmonete; ++k)
        evidenzia(k, k == i);
    impnascondi->setEnabled(true);
}

void Form1::evidenzia(int i, bool scelta) {
    const QColor colore = scelta ? ciano : palette().color(QPalette::Button);
    // A new palette repaints the label: the eleven rows that keep their colour are left alone.
    if (etinome(i)->palette().color(QPalette::Window) == colore)
        return;
    if (scelta)
        colora(etinome(i), ciano);
    else
        coloraconfaccia(etinome(i));
}

void Form1::tabulazione(int verso) {
    int k = monetasel;
    do
        k = (k + verso + nmonete) % nmonete;
    while (etinome(k)->isHidden());
    selezionamoneta(k);
}

void Form1::textchange() {
    if (text->text().isEmpty()) {
        azzera();
        return;
    }
    valeuro = leggiinput(text->text().toStdString(), monetasel);
    auto testi = importi(valeuro, formato);
    for (size_t i = 0; i < nmonete; ++i)
        righe[i].etival->mostra(qtesto(testi[i]));
}

void Form1::azzera() {
    for (const RigaMoneta& riga : righe)
        riga.etival->mostra(QString());
    text->clear();
    impazzera->setEnabled(false);
}

void Form1::nascondiinput() {
    text->hide();
    centralWidget()->setFocus();
    evidenzia(monetasel, false);
    impnascondi->setEnabled(false);
}

void Form1::primaclicca() {
    messaggio(this, QStringLiteral("Prima, devi cliccare sulla moneta di input"),
              QMessageBox::Warning);
}

void Form1::keyPressEvent(QKeyEvent* evento) {
    if (!text->isVisible() && battuta(evento)) {
        primaclicca();
        return;
    }
    QMainWindow::keyPressEvent(evento);
}

bool Form1::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == centralWidget() && evento->type() == QEvent::MouseButtonPress) {
        auto* click = static_cast<QMouseEvent*>(evento);
        // Frame1's own empty area does nothing; the navy background around it hides the box.
        if (click->button() == Qt::LeftButton && !frame1->geometry().contains(click->pos()))
            nascondiinput();
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace cambiolo
