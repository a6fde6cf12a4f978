// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "cliccabile.h"
#include "colori.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "messaggi.h"
#include "navigazione.h"
#include "preferenze.h"
#include "scala.h"
#include "spiegazioni.h"
#include "versione.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace cambiolo {

namespace {

QString qtesto(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QLabel* etichetta(QWidget* parent, Qt::Alignment allineamento) {
    auto* label = new QLabel(parent);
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

    text = new QLineEdit(frame1);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setText(QStringLiteral("Text1"));
    text->hide();
    text->installEventFilter(this);
    connect(text, &QLineEdit::textChanged, this, &Form1::textchange);
    // A press on a row, or on Frame1 between rows, is no click on the background: Qt passes
    // the focus up to the first parent that takes clicks, the background, unless it meets a
    // focus proxy that has the focus. So a right click and its menu leave the keys in the box.
    frame1->setFocusProxy(text);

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
        auto k = static_cast<size_t>(i);
        flag[k] = new ImmagineSvg(frame1);
        flag[k]->carica(cambiolo::bandiera(i));
        etinomi[k] = etichetta(frame1, Qt::AlignLeft);
        etivali[k] = etichetta(frame1, Qt::AlignRight);
        for (QWidget* controllo : controlli(i)) {
            suclick(controllo, [this, i] { selezionamoneta(i); });
            controllo->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(
                controllo, &QWidget::customContextMenuRequested, this,
                [this, i, controllo](QPoint dove) { menucopia(i, controllo->mapToGlobal(dove)); });
        }
    }
}

bool Form1::avvio(const std::filesystem::path& preferenze) {
    setWindowTitle(QStringLiteral("Cambiolo %1.%2").arg(versionemaggiore).arg(versioneminore));
    Scala scala(this);
    QRect schermo = screen()->geometry();
    move((schermo.width() - scala.px(8280)) / 2, (schermo.height() - scala.px(5310)) / 2);

    decimali = 6;
    text->setFont(QFont(QStringLiteral("Arial")));
    for (int i = 0; i < nmonete; ++i) {
        auto k = static_cast<size_t>(i);
        etivali[k]->clear();
        QString nome = qtesto(valute[k].nome);
        etinomi[k]->setText(nome);
        QString suggerimento = QStringLiteral("Cliccare qui per immettere il valore in ") + nome;
        if (i > 0)
            suggerimento +=
                QStringLiteral(" (= Euro / ") + qtesto(testonumero(valute[k].cambio)) + ")";
        for (QWidget* controllo : controlli(i))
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
    disponi();
    // Only now: drawing the icon at the sizes the window system asks for would otherwise hold
    // back the window's first appearance. Set once for every window of the program: an icon
    // made afresh by each dialog was drawn again under new keys at every opening, filling
    // the pixmap cache and then growing memory by about 1 kB an opening.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
    return true;
}

std::array<QWidget*, 3> Form1::controlli(int i) const {
    auto k = static_cast<size_t>(i);
    return {flag[k], etinomi[k], etivali[k]};
}

int Form1::contavisibili() const {
    int n = 0;
    for (bool nascosta : nascoste)
        n += nascosta ? 0 : 1;
    return n;
}

} // namespace cambiolo
