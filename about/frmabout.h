// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogofisso.h"

namespace cambiolo {

// The About box: a small fixed dialog with no caption text of its own (the window system shows
// the program's name there), closed by its O.K. button, Enter, Esc or the close button.
// Its controls carry the names tests look them up by (lblVersion, lblDes, email, ...).
class FrmAbout : public DialogoFisso {
    Q_OBJECT
public:
    // The outer size in twips, its frame included.
    static constexpr double larghezza = 3390;
    static constexpr double altezza = 3195;

    explicit FrmAbout(QWidget* parent = nullptr);

protected:
    // The etched separator between the credits and the contact line.
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace cambiolo
