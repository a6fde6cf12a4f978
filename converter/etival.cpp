// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "etival.h"

namespace cambiolo {

void Etival::mostra(const QString& testo) {
    if (testo == text())
        return;
    const QRect cambiato = postotesto(text()) | postotesto(testo);
    // QLabel repaints its whole inside for a new text. Updates are held as setUpdatesEnabled
    // holds them, but without the repaint of everything that enabling them again would ask for.
    const bool fermi = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled);
    setText(testo);
    setAttribute(Qt::WA_UpdatesDisabled, fermi);
    update(cambiato);
}

QRect Etival::postotesto(const QString& testo) const {
    if (testo.isEmpty())
        return {};
    // Character by character: an amount has no ligatures to shape, and measuring it whole
    // would shape it once more on every keystroke.
    const QFontMetrics metriche = fontMetrics();
    int larghezza = 0;
    for (QChar c : testo)
        larghezza += metriche.horizontalAdvance(c);
    // Beyond the advances: QLabel's indent beside a frame (half an "x"), a kerning pair, and
    // whatever a glyph draws left of its origin.
    larghezza += 2 * metriche.horizontalAdvance(QLatin1Char('x'));
    const QRect dentro = contentsRect();
    return QRect(QPoint(dentro.right() - larghezza, dentro.top()), dentro.bottomRight()) & dentro;
}

} // namespace cambiolo
