// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogofisso.h"

class QLabel;
class QPushButton;

namespace cambiolo {

class Calcolatrice;
class ImmagineSvg;
enum class Esito;

// The calculator's window: buttons and keys drive the engine, the Readout label shows its
// text. The engine belongs to whoever opens the window, so the operands outlive it; every
// change of the readout is announced, and the opener decides what follows from it.
class FinestraCalcolatrice : public DialogoFisso {
    Q_OBJECT
public:
    // Outer size in twips, which is what the opener places by the input row.
    static constexpr double larghezza = 4065;
    static constexpr double altezza = 2475;

    explicit FinestraCalcolatrice(Calcolatrice& motore, QWidget* parent = nullptr);

    // Opens the engine on the converter's input text; the readout changes accordingly.
    void avvia(const QString& testo);

    QLabel* readout() const { return etichetta; }
    ImmagineSvg* bandiera() const { return flag; }

Q_SIGNALS:
    void readoutchange(const QString& testo);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QPushButton* pulsante(const QString& caption, const Rettangolo& posto);
    void esegui(Esito esito);
    void mostra();

    Calcolatrice& calcolatrice;
    QLabel* etichetta = nullptr;
    ImmagineSvg* flag = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace cambiolo
