// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliccabile.h"

#include <QMouseEvent>
#include <QWidget>

namespace cambiolo {

namespace {

class FiltroClick : public QObject {
public:
    FiltroClick(QWidget* widget, std::function<void()> azione)
        : QObject(widget), azione(std::move(azione)) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            azione();
            return true;
        }
        return false;
    }

private:
    std::function<void()> azione;
};

} // namespace

void suclick(QWidget* widget, std::function<void()> azione) {
    widget->installEventFilter(new FiltroClick(widget, std::move(azione)));
}

} // namespace cambiolo
