// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestracalcolatrice.h"

#include "calcolatrice.h"
#include "colori.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "messaggi.h"
#include "scala.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace cambiolo {

namespace {

// The key-down shift state as the engine reads it: 1 Shift, 2 Ctrl, 4 Alt.
int maiuscole(Qt::KeyboardModifiers modificatori) {
    return (modificatori & Qt::ShiftModifier ? 1 : 0) +
           (modificatori & Qt::ControlModifier ? 2 : 0) + (modificatori & Qt::AltModifier ? 4 : 0);
}

// O.K. reaches furthest right and lowest; where a frame would cut into it, it keeps the margins
// the window gives it when nothing frames it.
const Misura controlli{3240 + 735, 600 + 1815};
const Misura margine{90, 60};

} // namespace

FinestraCalcolatrice::FinestraCalcolatrice(Calcolatrice& motore, QWidget* parent)
    : DialogoFisso({larghezza, altezza}, controlli, margine, parent), calcolatrice(motore) {
    setWindowTitle(QStringLiteral("Calcolatrice"));
    colora(this, navy);
    QFont caratteri = QApplication::font();
    caratteri.setPointSizeF(9.75);
    caratteri.setBold(true);
    setFont(caratteri);

    Scala scala(this);
    etichetta = new QLabel(this);
    etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
    etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colora(etichetta, ciano, nero);
    etichetta->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    scala.colloca(etichetta, {120, 105, 3000, 375});

    flag = new ImmagineSvg(this);
    scala.colloca(flag, {3240, 120, 735, 375});

    auto cifra = [this](int d, double left, double top, double width = 480) {
        connect(pulsante(QString::number(d), {left, top, width, 360}), &QPushButton::clicked, this,
                [this, d] { esegui(calcolatrice.cifra(d)); });
    };
    auto operatore = [this](Operatore op, double left, double top) {
        connect(pulsante(QString(QChar(segno(op))), {left, top, 480, 360}), &QPushButton::clicked,
                this, [this, op] { esegui(calcolatrice.operatore(op)); });
    };
    // Made row by row, left to right, which is also the order Tab follows.
    cifra(7, 120, 600);
    cifra(8, 720, 600);
    cifra(9, 1320, 600);
    cancel = pulsante(QStringLiteral("C"), {2040, 600, 480, 360});
    connect(cancel, &QPushButton::clicked, this, [this] { esegui(calcolatrice.cancella()); });
    auto* cancelentry = pulsante(QStringLiteral("CE"), {2640, 600, 480, 360});
    connect(cancelentry, &QPushButton::clicked, this,
            [this] { esegui(calcolatrice.cancellaimmissione()); });
    auto* esci = pulsante(QStringLiteral("O.K."), {3240, 600, 735, 1815});
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
    cifra(4, 120, 1080);
    cifra(5, 720, 1080);
    cifra(6, 1320, 1080);
    operatore(Operatore::Piu, 2040, 1080);
    operatore(Operatore::Meno, 2640, 1080);
    cifra(1, 120, 1560);
    cifra(2, 720, 1560);
    cifra(3, 1320, 1560);
    operatore(Operatore::Per, 2040, 1560);
    operatore(Operatore::Diviso, 2640, 1560);
    cifra(0, 120, 2040, 1080);
    auto* decimal = pulsante(QStringLiteral(","), {1320, 2040, 480, 360});
    connect(decimal, &QPushButton::clicked, this, [this] { esegui(calcolatrice.decimale()); });
    operatore(Operatore::Uguale, 2040, 2040);
    auto* percent = pulsante(QStringLiteral("%"), {2640, 2040, 480, 360});
    connect(percent, &QPushButton::clicked, this, [this] { esegui(calcolatrice.percento()); });

    // O.K. holds the focus at opening, so Space there closes the window; the keys that
    // compute reach the engine whichever button has the focus.
    esci->setFocus();
}

QPushButton* FinestraCalcolatrice::pulsante(const QString& caption, const Rettangolo& posto) {
    auto* b = new QPushButton(caption, this);
    Scala(this).colloca(b, posto);
    // Enter is no calculator key: it must not press the focused button again.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    return b;
}

void FinestraCalcolatrice::avvia(const QString& testo) {
    calcolatrice.avvia(testo.toStdString());
    mostra();
}

void FinestraCalcolatrice::esegui(Esito esito) {
    if (esito == Esito::DivisionePerZero)
        messaggio(this, QStringLiteral("Impossibile dividere per zero"), QMessageBox::Warning);
    else if (esito == Esito::FuoriLimite)
        messaggio(this, QStringLiteral("Risultato troppo grande"), QMessageBox::Warning);
    mostra();
}

void FinestraCalcolatrice::mostra() {
    QString testo = QString::fromStdString(calcolatrice.readout());
    if (testo == etichetta->text())
        return;
    etichetta->setText(testo);
    emit readoutchange(testo);
}

bool FinestraCalcolatrice::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        // Only Delete means something on key-down.
        esegui(calcolatrice.tastocanc(tasto->key() == Qt::Key_Delete ? TastoGiu::Canc
                                                                     : TastoGiu::Altro,
                                      maiuscole(tasto->modifiers())));
        if (!tasto->text().isEmpty())
            esegui(calcolatrice.tasto(tasto->text().at(0).unicode()));
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraCalcolatrice::keyPressEvent(QKeyEvent* evento) {
    // Esc presses C, the cancel button, rather than closing the window.
    if (evento->key() == Qt::Key_Escape) {
        cancel->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace cambiolo
