// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tastiera.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <optional>

class QKeyEvent;

namespace cambiolo {

// A key press as the input box's filter reads it; nothing for a key that types no character
// (arrows, Delete, ...). Qt's key codes stop here.
struct Battuta {
    Tasto tasto = Tasto::Carattere;
    int carattere = 0;
};
std::optional<Battuta> battuta(const QKeyEvent* evento);

// The converter's input box: it lets only amounts be typed, reads whatever is pasted or
// dropped as an amount, and leaves to the converter what the keys ask of the window.
class Casella : public QLineEdit {
    Q_OBJECT
public:
    explicit Casella(QWidget* parent);

    // The window's shortcuts that win over the box's own use of the same keys (Ctrl+X would
    // cut, Shift+Del would delete).
    void cedi(QList<QKeySequence> tasti) { ceduti = std::move(tasti); }

Q_SIGNALS:
    // Tab (verso 1) or Shift+Tab (-1): another shown currency is to become the input one.
    void tabulazione(int verso);
    // Enter: the box is to be hidden.
    void invio();
    // A key that was not discarded: there is now something to clear.
    void digitato();
    // A text pasted, dropped or middle-clicked, still to be read as an amount.
    void incollato(const QString& testo);
    // The box's context menu, at a point of the screen.
    void menuchiesto(const QPoint& dove);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QList<QKeySequence> ceduti;
};

} // namespace cambiolo
