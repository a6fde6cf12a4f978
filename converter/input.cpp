// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input box: choosing the input currency, the typed-key filter, and the conversion that
// follows every change of the text.
#include "colori.h"
#include "conversione.h"
#include "form1.h"
#include "messaggi.h"
#include "tastiera.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

namespace cambiolo {

namespace {

QString qtesto(const std::string& testo) {
    return QString::fromStdString(testo);
}

// The character code a key press types, or 0 for a key that types none (arrows, Delete, ...).
int codice(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (evento->modifiers() & Qt::ControlModifier) {
        int tasto = evento->key();
        return tasto >= Qt::Key_A && tasto <= Qt::Key_Z ? tasto - Qt::Key_A + 1 : 0;
    }
    QString testo = evento->text();
    if (testo.isEmpty() || testo.at(0).unicode() < ' ' || testo.at(0).unicode() == 127)
        return 0;
    return testo.at(0).unicode();
}

} // namespace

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
    if (scelta)
        colora(etinome(i), ciano);
    else
        coloraconfaccia(etinome(i));
}

bool Form1::textkeypress(QKeyEvent* evento) {
    int c = codice(evento);
    if (c == 0)
        return false;
    if (c == 9) {
        tabulazione(evento->key() == Qt::Key_Backtab ? -1 : 1);
        return true;
    }
    if (c == 13) {
        nascondiinput();
        return true;
    }
    if (c == 27)
        text->clear();
    int passa = filtrainput(c, text->text().contains(','));
    if (passa == 0)
        return true;
    impazzera->setEnabled(true);
    if (passa != c) {
        text->insert(QChar(passa));
        return true;
    }
    return false;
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
    for (int i = 0; i < nmonete; ++i)
        etival(i)->setText(qtesto(testi[static_cast<size_t>(i)]));
}

void Form1::azzera() {
    for (QLabel* label : etivali)
        label->clear();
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
    if (!text->isVisible() && codice(evento) != 0) {
        primaclicca();
        return;
    }
    QMainWindow::keyPressEvent(evento);
}

bool Form1::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == text) {
        if (evento->type() == QEvent::ShortcutOverride) {
            // The box would claim Ctrl+X and Shift+Del for cutting; the menu's keys win.
            QKeySequence tasti(static_cast<QKeyEvent*>(evento)->keyCombination());
            for (QAction* azione : {impazzera, impesci}) {
                if (azione->shortcut() == tasti) {
                    evento->ignore();
                    return true;
                }
            }
        }
        if (evento->type() == QEvent::KeyPress) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->matches(QKeySequence::Paste)) {
                incolla(QApplication::clipboard()->text());
                return true;
            }
            return textkeypress(tasto);
        }
        // Every other way text can arrive goes through the same reading as Ctrl+V.
        if (evento->type() == QEvent::Drop) {
            auto* rilascio = static_cast<QDropEvent*>(evento);
            incolla(rilascio->mimeData()->text());
            rilascio->acceptProposedAction();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton &&
            QApplication::clipboard()->supportsSelection()) {
            incolla(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        if (evento->type() == QEvent::ContextMenu) {
            menucasella(static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        }
    }
    if (oggetto == centralWidget() && evento->type() == QEvent::MouseButtonPress) {
        auto* click = static_cast<QMouseEvent*>(evento);
        // Frame1's own empty area does nothing; the navy background around it hides the box.
        if (click->button() == Qt::LeftButton && !frame1->geometry().contains(click->pos()))
            nascondiinput();
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace cambiolo
