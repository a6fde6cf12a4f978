// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cornice.h"
#include "geometria.h"

#include <QDialog>

namespace cambiolo {

// A modal dialog with a caption and a close button, no minimise or maximise button, whose size
// is given for its outer frame: whatever frame the window system draws, the outer size stays,
// and the client area grows only where the frame would cut into the controls. The frame is
// known once the dialog is shown, and some window managers tell it late, when they move the
// dialog into it; until then the frame of the window that opens it stands in.
class DialogoFisso : public QDialog {
    Q_OBJECT
public:
    // `esterno`: the outer size; `controlli`: how far the controls reach inside; `margine`:
    // what they keep beyond that when the client area has to grow (twips).
    DialogoFisso(const Misura& esterno, const Misura& controlli, const Misura& margine,
                 QWidget* parent = nullptr);

    // The frame expected before the dialog shows, from the window that opens it.
    void prevedicornice(QSize bordi);
    // Centres the outer frame over the window that opens it, by the centring rule, expecting
    // that window's frame until the dialog shows.
    void centrasu(const QWidget* apritore);
    // The outer size in pixels, with the frame drawn or expected.
    QSize esterno() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

private:
    void adatta(QSize bordi);

    Misura fuori;
    Misura estensione;
    Misura spazio;
    QSize prevista{0, 0};
};

} // namespace cambiolo
