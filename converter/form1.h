// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calcolatrice.h"
#include "casella.h"
#include "importo.h"
#include "preferenze.h"
#include "valute.h"

#include <QMainWindow>
#include <array>
#include <filesystem>

class QAction;
class QFrame;
class QLabel;
class QPicture;

namespace cambiolo {

class Etival;
class ImmagineSvg;

// The converter's menu commands.
enum class Voce {
    Azzera,
    Nascondi,
    Preferenze,
    Micro,
    Stampa,
    Calcolatrice,
    Rivalutazione,
    Esci,
    Info
};

// The converter: one row per currency (flag, name, amount) and the input box that lies over
// the amount of the input currency.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    // Fills the rows, reads the preferences from `preferenze` (which the preferences command
    // saves to as well) and shows the window; false when the file cannot be read, and then
    // the window stays hidden.
    bool avvio(const std::filesystem::path& preferenze = filepreferenze);

    // What tests and the other windows read of the converter.
    QLineEdit* casella() const { return text; }
    QLabel* etinome(int i) const { return righe[static_cast<size_t>(i)].etinome; }
    QLabel* etival(int i) const;
    ImmagineSvg* bandiera(int i) const { return righe[static_cast<size_t>(i)].flag; }
    QFrame* cornice() const { return frame1; }
    int monetascelta() const { return monetasel; }
    // The hidden marker of currency i, which the rows' visibility follows.
    bool nascosta(int i) const { return nascoste[static_cast<size_t>(i)]; }
    // The menu item of a command, as the user finds it in the menu.
    QAction* voce(Voce v) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The rows from the keyboard choose the input currency as a click does.
    friend class Navigazione;

    // One currency's row: the three controls answer the same clicks and tooltip.
    struct RigaMoneta {
        ImmagineSvg* flag = nullptr;
        QLabel* etinome = nullptr;
        Etival* etival = nullptr;

        std::array<QWidget*, 3> controlli() const;
    };

    void creamenu();
    void crearighe();
    void creacasella();

    void disponi();
    void disponitesto();
    void selezionamoneta(int i);
    void textchange();
    void azzera();
    void nascondiinput();
    void primaclicca();
    void micro();
    // The next shown currency after the input one (verso 1) or the one before (-1).
    void tabulazione(int verso);
    void evidenzia(int i, bool scelta);
    int contavisibili() const;
    // A pasted or dropped text becomes the input when it reads whole as an amount; one that
    // names its currency makes that currency's row the input row first.
    void incolla(const QString& testo);
    // The input box's context menu, whose paste reads the text as Ctrl+V does.
    void menucasella(const QPoint& dove);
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
    // The revaluation command: what a lire or euro amount is worth today by the Istat indices.
    void rivaluta();
    // The window recorded for the page in light colours; the screen's come back before it
    // returns.
    QPicture immaginechiara();

    QFrame* frame1 = nullptr;
    std::array<RigaMoneta, nmonete> righe{};
    Casella* text = nullptr;

    QAction* impazzera = nullptr;
    QAction* impnascondi = nullptr;
    QAction* impscelta = nullptr;
    QAction* impiccolo = nullptr;
    QAction* impstampa = nullptr;
    QAction* impcalcola = nullptr;
    QAction* imprivaluta = nullptr;
    QAction* impesci = nullptr;
    QAction* imp2 = nullptr;

    // The preferences file read at the start and saved by the preferences command.
    std::filesystem::path filepref = filepreferenze;
    // Hidden markers: true where the currency's row is not shown.
    std::array<bool, nmonete> nascoste{};
    int monetasel = 0;
    double valeuro = 0;
    int decimali = 6;
    Formato formato;
    bool indisponi = false;
    // The frame the window manager said it will draw, for the layout before the window shows.
    QSize cornicepromessa{0, 0};
    // The calculator's operands outlive its window, which is made afresh at each opening.
    Calcolatrice calcolatrice;
};

} // namespace cambiolo
