// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input box's keys: each typed key goes through the filter of the core; the keys that act
// on the window are passed on as signals.
#include "casella.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace cambiolo {

std::optional<Battuta> battuta(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Tab:
        return Battuta{Tasto::Tab};
    case Qt::Key_Backtab:
        return Battuta{Tasto::TabIndietro};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Battuta{Tasto::Invio};
    case Qt::Key_Escape:
        return Battuta{Tasto::Esc};
    case Qt::Key_Backspace:
        return Battuta{Tasto::Carattere, 8};
    default:
        break;
    }
    // With Ctrl a letter types its control character (Ctrl+A is 1).
    if (evento->modifiers() & Qt::ControlModifier) {
        int tasto = evento->key();
        if (tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
            return Battuta{Tasto::Carattere, tasto - Qt::Key_A + 1};
        return std::nullopt;
    }
    QString testo = evento->text();
    if (testo.isEmpty() || testo.at(0).unicode() < ' ' || testo.at(0).unicode() == 127)
        return std::nullopt;
    return Battuta{Tasto::Carattere, testo.at(0).unicode()};
}

Casella::Casella(QWidget* parent) : QLineEdit(parent) {}

bool Casella::event(QEvent* evento) {
    // Tab would move the focus on before the key reached the filter.
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) {
            keyPressEvent(tasto);
            return true;
        }
    }
    if (evento->type() == QEvent::ShortcutOverride) {
        QKeySequence tasti(static_cast<QKeyEvent*>(evento)->keyCombination());
        if (ceduti.contains(tasti)) {
            evento->ignore();
            return true;
        }
    }
    return QLineEdit::event(evento);
}

void Casella::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Paste)) {
        emit incollato(QApplication::clipboard()->text());
        return;
    }
    auto b = battuta(evento);
    if (!b) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    Filtrato f = filtrainput(b->tasto, b->carattere, text().contains(','));
    switch (f.azione) {
    case Azione::Scarta:
        return;
    case Azione::Avanti:
        emit tabulazione(1);
        return;
    case Azione::Indietro:
        emit tabulazione(-1);
        return;
    case Azione::Nascondi:
        emit invio();
        return;
    case Azione::Sostituisci:
        emit digitato();
        insert(QChar(f.carattere));
        return;
    case Azione::Svuota:
        // Emptied first: the amounts cleared with it leave something typed all the same.
        clear();
        emit digitato();
        break;
    case Azione::Passa:
        emit digitato();
        break;
    }
    QLineEdit::keyPressEvent(evento);
}

// Every other way text can arrive goes through the same reading as Ctrl+V.
void Casella::dropEvent(QDropEvent* evento) {
    emit incollato(evento->mimeData()->text());
    evento->acceptProposedAction();
}

void Casella::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        emit incollato(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

// The standard menu's paste would bypass the reading of amounts.
void Casella::contextMenuEvent(QContextMenuEvent* evento) {
    emit menuchiesto(evento->globalPos());
}

} // namespace cambiolo
