// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace cambiolo {

class Form1;
class Anello;

// The rows from the keyboard alone. While no input box is open, Up and Down (Home and End,
// and their keypad twins) move a visible focus over the shown rows, and Enter or Space makes
// the focused row the input currency, as a click on it does. The focus is the row's name
// label's own, so a screen reader reads the currency's name as it moves. Every other key
// reaches the converter as before: a digit typed before a row is chosen still warns.
class Navigazione : public QObject {
public:
    explicit Navigazione(Form1& form);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool tasto(int tasto);
    // The row whose name has the keyboard's focus, or -1.
    int rigaafuoco() const;
    // The nearest shown row past `da`, going down (verso 1) or up (-1); -1 when there is none.
    int mostrata(int da, int verso) const;
    void vaia(int i);

    Form1& form;
    Anello* anello = nullptr;
};

} // namespace cambiolo
