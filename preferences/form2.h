// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogofisso.h"
#include "valute.h"

#include <QString>
#include <array>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace cambiolo {

class ImmagineSvg;

// The dialog's command buttons, in the order of their index (Command1).
enum class Comando { Tutte, OK, Esci, SoloEuroLira };

// What the user chose, for the caller to apply once the dialog has been confirmed.
struct Scelte {
    std::array<bool, nmonete> spuntate{}; // true: currency i is to be shown
    QString testodecimali;
    bool salva = false;
};

// The preferences dialog: which currencies to show (at least two), how many decimals, and
// whether to keep both for the next run. exec() gives Accepted after O.K. and Rejected after
// Esci, Esc or the close button.
class Form2 : public DialogoFisso {
    Q_OBJECT
public:
    // The outer size in twips, caption and borders included.
    static constexpr double larghezza = 3420;
    static constexpr double altezza = 5295;

    explicit Form2(QWidget* parent = nullptr);

    Scelte scelte() const;

    void command1click(Comando comando);

    QCheckBox* check(int i) const { return checks[static_cast<size_t>(i)]; }
    QPushButton* command1(Comando comando) const { return comandi[static_cast<size_t>(comando)]; }
    QLineEdit* textdec() const { return testo; }
    QCheckBox* salva() const { return salvare; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool textdeckeypress(const QKeyEvent* evento);

    ImmagineSvg* image1 = nullptr;
    QGroupBox* framechek = nullptr;
    QGroupBox* framedec = nullptr;
    std::array<QCheckBox*, nmonete> checks{};
    std::array<QPushButton*, 4> comandi{};
    QLineEdit* testo = nullptr;
    QCheckBox* salvare = nullptr;
};

} // namespace cambiolo
