// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "cliccabile.h"
#include "cornice.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "messaggi.h"
#include "preferenze.h"
#include "scala.h"
#include "versione.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace cambiolo {

namespace {

const QColor navy(0, 0, 128);

QString qtesto(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QLabel* etichetta(QWidget* parent, Qt::Alignment allineamento) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(allineamento | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    // The button face, which printing restores after its white.
    QPalette colori = label->palette();
    colori.setColor(QPalette::Window, colori.color(QPalette::Button));
    label->setPalette(colori);
    label->setFont(QFont(QStringLiteral("Arial")));
    return label;
}

} // namespace

Form1::Form1() {
    auto* sfondo = new QWidget(this);
    sfondo->setAutoFillBackground(true);
    QPalette colori = sfondo->palette();
    colori.setColor(QPalette::Window, navy);
    sfondo->setPalette(colori);
    // The window itself takes the keys while no input box is shown.
    sfondo->setFocusPolicy(Qt::StrongFocus);
    sfondo->installEventFilter(this);
    setCentralWidget(sfondo);

    frame1 = new QFrame(sfondo);
    frame1->setAutoFillBackground(true);
    QPalette faccia = frame1->palette();
    faccia.setColor(QPalette::Window, faccia.color(QPalette::Button));
    frame1->setPalette(faccia);

    crearighe();
    creamenu();

    text = new QLineEdit(frame1);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setText(QStringLiteral("Text1"));
    text->hide();
    text->installEventFilter(this);
    connect(text, &QLineEdit::textChanged, this, &Form1::textchange);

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

bool Form1::avvio() {
    setWindowTitle(QStringLiteral("Cambiolo %1.%2").arg(versionemaggiore).arg(versioneminore));
    // Asked first, so the window manager answers while the rows are filled.
    bool chiesta = chiedicornice(this);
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

    auto preferenze = leggipreferenze(filepreferenze);
    if (!preferenze) {
        messaggio(nullptr, QStringLiteral("errore"), QMessageBox::NoIcon);
        return false;
    }
    decimali = preferenze->decimali;
    nascoste = preferenze->nascoste;

    formato = creaformato(decimali);
    // So that the window's first frame already has the height that belongs to its width.
    if (chiesta)
        cornicepromessa = corniceprevista(this);
    disponi();
    // Only now: drawing the icon at the sizes the window system asks for would otherwise hold
    // back the window's first appearance.
    setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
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
