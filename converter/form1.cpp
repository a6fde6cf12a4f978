// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "cliccabile.h"
#include "colori.h"
#include "cornice.h"
#include "etival.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "messaggi.h"
#include "navigazione.h"
#include "preferenze.h"
#include "scala.h"
#include "spiegazioni.h"
#include "testo.h"
#include "versione.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace cambiolo {

namespace {

template <typename Etichetta> Etichetta* etichetta(QWidget* parent, Qt::Alignment allineamento) {
    auto* label = new Etichetta(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(allineamento | Qt::AlignVCenter);
    // The button face, which printing restores after its white.
    coloraconfaccia(label);
    label->setFont(QFont(QStringLiteral("Arial")));
    return label;
}

} // namespace

Form1::Form1() {
    auto* sfondo = new QWidget(this);
    colora(sfondo, navy);
    // The window itself takes the keys while no input box is shown.
    sfondo->setFocusPolicy(Qt::StrongFocus);
    sfondo->installEventFilter(this);
    setCentralWidget(sfondo);

    frame1 = new QFrame(sfondo);
    coloraconfaccia(frame1);

    crearighe();
    creamenu();
    new Navigazione(*this);
    creacasella();

    Scala scala(this);
    resize(scala.px(8280), scala.px(5310));
}

void Form1::creamenu() {
    auto voce = [this](QMenu* menu, const QString& testo, QKeySequence tasto, auto azione) {
        auto* action = menu->addAction(testo);
        action->setShortcut(tasto);
        connect(action, &QAction::triggered, this, azione);
        return action;
    };
    QMenu* imposta = menuBar()->addMenu(QStringLiteral("&Imposta"));
    impazzera = voce(imposta, QStringLiteral("&Azzera"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                     &Form1::azzera);
    impnascondi = voce(imposta, QStringLiteral("&Nascondi casella di input"),
                       QKeySequence(Qt::Key_F2), &Form1::nascondiinput);
    impscelta =
        voce(imposta, QStringLiteral("&Preferenze"), QKeySequence(Qt::Key_F3), &Form1::scelta);
    impiccolo = voce(imposta, QStringLiteral("&Micro"), QKeySequence(Qt::Key_F4), &Form1::micro);
    impstampa = voce(imposta, QStringLiteral("&Stampa"), QKeySequence(Qt::CTRL | Qt::Key_P),
                     &Form1::stampa);
    imposta->addSeparator();
    impcalcola =
        voce(imposta, QStringLiteral("&Calcolatrice"), QKeySequence(Qt::Key_F5), &Form1::calcola);
    imprivaluta =
        voce(imposta, QStringLiteral("&Rivalutazione"), QKeySequence(Qt::Key_F6), &Form1::rivaluta);
    imposta->addSeparator();
    impesci =
        voce(imposta, QStringLiteral("&Esci"), QKeySequence(Qt::CTRL | Qt::Key_X), &QWidget::close);
    QMenu* info = menuBar()->addMenu(QStringLiteral("?"));
    imp2 = voce(info, QStringLiteral("Info"), QKeySequence(), &Form1::info);

    impazzera->setEnabled(false);
    impnascondi->setEnabled(false);
}

void Form1::crearighe() {
    for (int i = 0; i < nmonete; ++i) {
        RigaMoneta& riga = righe[static_cast<size_t>(i)];
        riga.flag = new ImmagineSvg(frame1);
        riga.flag->carica(cambiolo::bandiera(i));
        riga.etinome = etichetta<QLabel>(frame1, Qt::AlignLeft);
        riga.etival = etichetta<Etival>(frame1, Qt::AlignRight);
        for (QWidget* controllo : riga.controlli()) {
            suclick(controllo, [this, i] { selezionamoneta(i); });
            controllo->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(
                controllo, &QWidget::customContextMenuRequested, this,
                [this, i, controllo](QPoint dove) { menucopia(i, controllo->mapToGlobal(dove)); });
        }
    }
}

void Form1::creacasella() {
    text = new Casella(frame1);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setText(QStringLiteral("Text1"));
    text->hide();
    // The menu's keys win over the box's own: Ctrl+X ends the program, Shift+Del clears.
    text->cedi({impazzera->shortcut(), impesci->shortcut()});
    connect(text, &QLineEdit::textChanged, this, &Form1::textchange);
    connect(text, &Casella::tabulazione, this, &Form1::tabulazione);
    connect(text, &Casella::invio, this, &Form1::nascondiinput);
    connect(text, &Casella::digitato, impazzera, [this] { impazzera->setEnabled(true); });
    connect(text, &Casella::incollato, this, &Form1::incolla);
    connect(text, &Casella::menuchiesto, this, &Form1::menucasella);
    // A press on a row, or on Frame1 between rows, is no click on the background: Qt passes
    // the focus up to the first parent that takes clicks, the background, unless it meets a
    // focus proxy that has the focus. So a right click and its menu leave the keys in the box.
    frame1->setFocusProxy(text);
}

QLabel* Form1::etival(int i) const {
    return righe[static_cast<size_t>(i)].etival;
}

QAction* Form1::voce(Voce v) const {
    switch (v) {
    case Voce::Azzera:
        return impazzera;
    case Voce::Nascondi:
        return impnascondi;
    case Voce::Preferenze:
        return impscelta;
    case Voce::Micro:
        return impiccolo;
    case Voce::Stampa:
        return impstampa;
    case Voce::Calcolatrice:
        return impcalcola;
    case Voce::Rivalutazione:
        return imprivaluta;
    case Voce::Esci:
        return impesci;
    case Voce::Info:
        return imp2;
    }
    return nullptr;
}

bool Form1::avvio(const std::filesystem::path& preferenze) {
    setWindowTitle(QStringLiteral("Cambiolo %1.%2").arg(versionemaggiore).arg(versioneminore));
    // Asked first, so the window manager answers while the rows are filled.
    DomandaCornice domanda(this);
    Scala scala(this);
    QRect schermo = screen()->geometry();
    move((schermo.width() - scala.px(8280)) / 2, (schermo.height() - scala.px(5310)) / 2);

    decimali = 6;
    text->setFont(QFont(QStringLiteral("Arial")));
    for (int i = 0; i < nmonete; ++i) {
        auto k = static_cast<size_t>(i);
        const RigaMoneta& riga = righe[k];
        riga.etival->clear();
        QString nome = qtesto(valute[k].nome);
        riga.etinome->setText(nome);
        QString suggerimento = QStringLiteral("Cliccare qui per immettere il valore in ") + nome;
        if (i > 0)
            suggerimento +=
                QStringLiteral(" (= Euro / ") + qtesto(testonumero(valute[k].cambio)) + ")";
        for (QWidget* controllo : riga.controlli())
            controllo->setToolTip(suggerimento);
    }

    filepref = preferenze;
    auto letto = leggipreferenze(filepref);
    if (!letto) {
        registra(QStringLiteral("lettura"), letto.errore(), filepref);
        messaggio(nullptr, QStringLiteral("errore"), QMessageBox::NoIcon, titoloapplicazione,
                  spiegazione(letto.errore(), filepref));
        return false;
    }
    decimali = letto->decimali;
    nascoste = letto->nascoste;

    formato = creaformato(decimali);
    // So that the window's first frame already has the height that belongs to its width.
    cornicepromessa = domanda.risposta();
    disponi();
    // Only now: drawing the icon at the sizes the window system asks for would otherwise hold
    // back the window's first appearance. Set once for every window of the program: an icon
    // made afresh by each dialog was drawn again under new keys at every opening, filling
    // the pixmap cache and then growing memory by about 1 kB an opening.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
    return true;
}

std::array<QWidget*, 3> Form1::RigaMoneta::controlli() const {
    return {flag, etinome, etival};
}

int Form1::contavisibili() const {
    int n = 0;
    for (bool nascosta : nascoste)
        n += nascosta ? 0 : 1;
    return n;
}

} // namespace cambiolo
