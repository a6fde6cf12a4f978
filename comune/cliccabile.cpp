// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliccabile.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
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

    void premi() const { azione(); }

private:
    std::function<void()> azione;
};

// What a screen reader sees of a widget that takes clicks: a label (or a picture) that offers
// "Press", which does what a click does. So the user of a screen reader, or of a desktop where
// nothing else can make input (Wayland), can choose a row as a click chooses it.
class Premibile : public QAccessibleWidget {
public:
    Premibile(QWidget* widget, const FiltroClick* filtro)
        : QAccessibleWidget(widget, qobject_cast<QLabel*>(widget) ? QAccessible::StaticText
                                                                  : QAccessible::Graphic),
          filtro(filtro) {}

    QString text(QAccessible::Text tipo) const override {
        QString testo = QAccessibleWidget::text(tipo);
        if (tipo == QAccessible::Name && testo.isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text();
        return testo;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& azione) override {
        if (azione != pressAction()) {
            QAccessibleWidget::doAction(azione);
            return;
        }
        // Only where a click could reach: not hidden, and not under another window's modal
        // dialog, which holds back the clicks but not a screen reader's actions.
        QWidget* modale = QApplication::activeModalWidget();
        if (widget()->isVisible() && widget()->isEnabled() &&
            (!modale || modale == widget()->window()))
            filtro->premi();
    }

private:
    const FiltroClick* filtro;
};

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
    auto* widget = qobject_cast<QWidget*>(oggetto);
    if (!widget)
        return nullptr;
    for (QObject* figlio : widget->children())
        if (auto* filtro = dynamic_cast<const FiltroClick*>(figlio))
            return new Premibile(widget, filtro);
    return nullptr;
}

} // namespace

void suclick(QWidget* widget, std::function<void()> azione) {
    [[maybe_unused]] static const bool accessibile = (QAccessible::installFactory(fabbrica), true);
    widget->installEventFilter(new FiltroClick(widget, std::move(azione)));
}

} // namespace cambiolo
