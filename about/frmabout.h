// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace cambiolo {

// The About box: a small fixed box with no caption, closed by its O.K. button, Enter or Esc.
// Its controls carry the names tests look them up by (lblVersion, lblDes, email, ...).
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    // The outer size in twips; whoever shows the box places it with this size.
    static constexpr double larghezza = 3390;
    static constexpr double altezza = 3195;

    explicit FrmAbout(QWidget* parent = nullptr);

protected:
    // Fits the fixed size to the window system's border, so the outer size is the one above.
    void showEvent(QShowEvent* evento) override;
    // The etched separator between the credits and the contact line.
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace cambiolo
