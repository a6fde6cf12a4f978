// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calcolatrice.h"
#include "importo.h"
#include "valute.h"

#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;

namespace cambiolo {

class ImmagineSvg;

// The converter: one row per currency (flag, name, amount) and the input box that lies over
// the amount of the input currency.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    // Fills the rows, reads the preferences and shows the window; false when the preferences
    // file cannot be read, and then the window stays hidden.
    bool avvio();

    void disponi();
    void disponitesto();
    void selezionamoneta(int i);
    void azzera();
    void nascondiinput();
    void primaclicca();
    void micro();
    // A pasted or dropped text becomes the input when it reads whole as an amount.
    void incolla(const QString& testo);
    // The copy menu of row i, at a point of the screen.
    void menucopia(int i, const QPoint& dove);
    // The print command: a light image of the window on the default printer, or in a PDF file
    // when there is none; the screen is left as it was.
    void stampa();
    // The Info command: the About box over the converter.
    void info();
    // The calculator command: the calculator by the input row drives the input text.
    void calcola();
    // The preferences command: the dialog, then the choices applied and perhaps saved.
    void scelta();

    // What tests and the other windows read of the converter.
    QLineEdit* casella() const { return text; }
    QLabel* etinome(int i) const { return etinomi[static_cast<size_t>(i)]; }
    QLabel* etival(int i) const { return etivali[static_cast<size_t>(i)]; }
    ImmagineSvg* bandiera(int i) const { return flag[static_cast<size_t>(i)]; }
    QFrame* cornice() const { return frame1; }
    int monetascelta() const { return monetasel; }
    // The hidden marker of currency i, which the rows' visibility follows.
    bool nascosta(int i) const { return nascoste[static_cast<size_t>(i)]; }

    QAction* impazzera = nullptr;
    QAction* impnascondi = nullptr;
    QAction* impscelta = nullptr;
    QAction* impiccolo = nullptr;
    QAction* impstampa = nullptr;
    QAction* impcalcola = nullptr;
    QAction* impesci = nullptr;
    QAction* imp2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creamenu();
    void crearighe();
    void textchange();
    bool textkeypress(QKeyEvent* evento);
    // The next shown currency after the input one (verso 1) or the one before (-1).
    void tabulazione(int verso);
    void evidenzia(int i, bool scelta);
    int contavisibili() const;
    // Row i's picture, name and amount: the three answer the same clicks and tooltip.
    std::array<QWidget*, 3> controlli(int i) const;
    // The input box's context menu, whose paste reads the text as Ctrl+V does.
    void menucasella(const QPoint& dove);

    QFrame* frame1 = nullptr;
    std::array<ImmagineSvg*, nmonete> flag{};
    std::array<QLabel*, nmonete> etinomi{};
    std::array<QLabel*, nmonete> etivali{};
    QLineEdit* text = nullptr;

    // Hidden markers: true where the currency's row is not shown.
    std::array<bool, nmonete> nascoste{};
    int monetasel = 0;
    int nvisibili = nmonete;
    double valeuro = 0;
    int decimali = 6;
    Formato formato;
    bool riprendi = false;
    bool indisponi = false;
    // The frame the window manager said it will draw, for the layout before the window shows.
    QSize cornicepromessa{0, 0};
    // The calculator's operands outlive its window, which is made afresh at each opening.
    Calcolatrice calcolatrice;
};

} // namespace cambiolo
