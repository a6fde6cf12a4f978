// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace cambiolo {

// A row's amount, right-aligned. Every keystroke gives the twelve of them a new text; each
// repaints only where its old and its new text lie, not its whole width.
class Etival : public QLabel {
public:
    using QLabel::QLabel;

    void mostra(const QString& testo);

private:
    // Where a text lies once aligned to the right, to the right edge of the contents.
    QRect postotesto(const QString& testo) const;
};

} // namespace cambiolo
