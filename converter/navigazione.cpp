// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigazione.h"

#include "form1.h"
#include "valute.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>

namespace cambiolo {

// The focus frame: two pixels in the row name's own text colour just inside its border, so it
// reads against the row as well as its text does. Drawn over the label rather than by it,
// so the label stays a plain label; clicks go through to the row.
class Anello : public QWidget {
public:
    explicit Anello(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void segui(const QLabel* label) {
        etichetta = label;
        if (!label) {
            hide();
            return;
        }
        setGeometry(label->geometry());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        // Printing records the window; the keyboard's focus stays off the page.
        if (!etichetta || pittore.paintEngine()->type() == QPaintEngine::Picture)
            return;
        QPen penna(etichetta->palette().color(QPalette::WindowText), 2);
        penna.setJoinStyle(Qt::MiterJoin);
        pittore.setPen(penna);
        pittore.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }

private:
    const QLabel* etichetta = nullptr;
};

Navigazione::Navigazione(Form1& form) : QObject(&form), form(form) {
    anello = new Anello(form.cornice());
    form.installEventFilter(this);
    for (int i = 0; i < nmonete; ++i)
        form.etinome(i)->installEventFilter(this);
}

bool Navigazione::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress:
        // Keys come up here from the focused row or the window; the input box keeps its own.
        if (oggetto == &form) {
            auto* tasti = static_cast<QKeyEvent*>(evento);
            if ((tasti->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && tasto(tasti->key()))
                return true;
        }
        break;
    case QEvent::WindowUnblocked:
        // A dialog over the converter has closed. A window manager gives the keyboard back to
        // the converter, but there may be none: then no window would have it, and the keys
        // typed next would be lost. Checked once the dialog's own closing is done, when
        // another dialog may have followed it.
        if (oggetto == &form)
            QTimer::singleShot(0, &form, [this] {
                QWidget* attiva = QApplication::activeWindow();
                if ((!attiva || !attiva->isVisible()) && !QApplication::activeModalWidget() &&
                    form.isVisible())
                    form.activateWindow();
            });
        break;
    case QEvent::FocusIn:
        if (oggetto != &form)
            anello->segui(static_cast<QLabel*>(oggetto));
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (oggetto != &form)
            anello->segui(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The layout moves the rows; the frame follows the focused one.
        if (oggetto != &form && static_cast<QWidget*>(oggetto)->hasFocus())
            anello->segui(static_cast<QLabel*>(oggetto));
        break;
    default:
        break;
    }
    return QObject::eventFilter(oggetto, evento);
}

bool Navigazione::tasto(int tasto) {
    QWidget* fuoco = QApplication::focusWidget();
    int riga = rigaafuoco();
    if (riga < 0 && fuoco != form.centralWidget())
        return false;
    switch (tasto) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        int verso = tasto == Qt::Key_Down ? 1 : -1;
        if (riga >= 0) {
            // At the first or last row the focus stays.
            int prossima = mostrata(riga, verso);
            vaia(prossima >= 0 ? prossima : riga);
        } else {
            // The first arrow shows where the keyboard is: on the input row, or the first.
            int corrente = form.monetascelta();
            vaia(form.etinome(corrente)->isHidden() ? mostrata(-1, 1) : corrente);
        }
        return true;
    }
    case Qt::Key_Home:
        vaia(mostrata(-1, 1));
        return true;
    case Qt::Key_End:
        vaia(mostrata(nmonete, -1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a focused row these keys warn, as any key does.
        if (riga < 0)
            return false;
        form.selezionamoneta(riga);
        return true;
    default:
        return false;
    }
}

int Navigazione::rigaafuoco() const {
    QWidget* fuoco = QApplication::focusWidget();
    for (int i = 0; i < nmonete; ++i)
        if (form.etinome(i) == fuoco)
            return i;
    return -1;
}

int Navigazione::mostrata(int da, int verso) const {
    for (int i = da + verso; i >= 0 && i < nmonete; i += verso)
        if (!form.etinome(i)->isHidden())
            return i;
    return -1;
}

void Navigazione::vaia(int i) {
    if (i >= 0)
        form.etinome(i)->setFocus(Qt::OtherFocusReason);
}

} // namespace cambiolo
