// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "misure.h"

#include "contrasto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>

namespace {

// The style's own description of a widget, which the widget keeps to itself.
template <typename Widget, typename Opzione> Opzione opzioni(const Widget* widget) {
    // Deriving from Widget lets this local class name the protected initStyleOption; the member
    // pointer it forms belongs to Widget, so it can be applied to `w`, which is never itself an
    // Accesso.
    struct Accesso : Widget {
        static Opzione di(const Widget* w) {
            Opzione o;
            (w->*(&Accesso::initStyleOption))(&o);
            return o;
        }
    };
    return Accesso::di(widget);
}

// Where a widget writes its text, in its own coordinates; empty when it shows none.
QRect zonatesto(const QWidget* w, QString& testo) {
    // Each branch sets `testo` and returns the text's area in the widget's own coordinates: a
    // label's contents rectangle, and for the other controls the rectangle the current style
    // computes from the widget's option.
    QStyle* stile = w->style();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        testo = label->text();
        return label->contentsRect();
    }
    if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        testo = check->text();
        auto o = opzioni<QCheckBox, QStyleOptionButton>(check);
        return stile->subElementRect(QStyle::SE_CheckBoxContents, &o, check);
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        testo = button->text();
        auto o = opzioni<QPushButton, QStyleOptionButton>(button);
        return stile->subElementRect(QStyle::SE_PushButtonContents, &o, button);
    }
    if (auto* gruppo = qobject_cast<const QGroupBox*>(w)) {
        testo = gruppo->title();
        auto o = opzioni<QGroupBox, QStyleOptionGroupBox>(gruppo);
        return stile->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, gruppo);
    }
    if (auto* linea = qobject_cast<const QLineEdit*>(w)) {
        testo = linea->text();
        auto o = opzioni<QLineEdit, QStyleOptionFrame>(linea);
        return stile->subElementRect(QStyle::SE_LineEditContents, &o, linea);
    }
    // Any other widget gives an empty rectangle and leaves `testo` untouched, so misuratesti skips
    // it.
    return {};
}

// The part of `w` that no later sibling, drawn over it, covers.
QRegion scoperta(const QWidget* w) {
    QRegion regione = w->rect();
    const QWidget* padre = w->parentWidget();
    if (!padre)
        return regione;
    const QObjectList& fratelli = padre->children();
    // Siblings after `w` in the parent's child list are painted above it; children that are not
    // widgets fail the cast and are passed over.
    for (auto i = fratelli.indexOf(const_cast<QWidget*>(w)) + 1; i < fratelli.size(); ++i) {
        auto* sopra = qobject_cast<const QWidget*>(fratelli.at(i));
        // A frame drawn over a control and letting its clicks through does not hide it.
        if (sopra && sopra->isVisible() && !sopra->isWindow() &&
            !sopra->testAttribute(Qt::WA_TransparentForMouseEvents))
            regione -= sopra->geometry().translated(-w->pos());
    }
    // The result may be several rectangles; misuratesti keeps only their bounding rectangle.
    return regione;
}

cambiolo::Rgb rgb(QRgb pixel) {
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

} // namespace

double contrastozona(const QImage& immagine, const QRect& zona) {
    // Clipping keeps every pixel read inside the image; a zone wholly outside it counts no pixels
    // and returns 1.
    QRect dentro = zona & immagine.rect();
    QHash<QRgb, int> quanti;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++quanti[immagine.pixel(x, y) | 0xff000000];
    if (quanti.isEmpty())
        return 1;
    // The background is the most frequent colour; on a tie the colour the hash happens to visit
    // first wins.
    QRgb sfondo = quanti.constBegin().key();
    for (auto i = quanti.constBegin(); i != quanti.constEnd(); ++i)
        if (i.value() > quanti.value(sfondo))
            sfondo = i.key();
    // Starting at 1 keeps the result at 1 or more even when every pixel has the background colour.
    double massimo = 1;
    for (auto i = quanti.constBegin(); i != quanti.constEnd(); ++i)
        massimo = std::max(massimo, cambiolo::contrasto(rgb(i.key()), rgb(sfondo)));
    return massimo;
}

QList<TestoMisurato> misuratesti(QWidget* finestra) {
    QImage immagine = finestra->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed image is in device pixels; with a ratio of 2, a logical rectangle at (10, 20) of
    // size 30×8 becomes (20, 40) of size 60×16.
    const double dpr = immagine.devicePixelRatio();
    auto apixel = [&](const QWidget* w, const QRect& r) {
        QRect nellafinestra(w->mapTo(finestra, r.topLeft()), r.size());
        return QRect((nellafinestra.topLeft() * dpr), nellafinestra.size() * dpr);
    };
    QList<TestoMisurato> testi;
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        // Hidden widgets and those belonging to another top-level window, such as a dialog
        // parented to this one, are not on this image.
        if (!w->isVisibleTo(finestra) || w->window() != finestra)
            continue;
        // A menu bar's entries are actions rather than widgets, so each entry is measured on its
        // own rectangle, which actionGeometry gives in the bar's coordinates.
        if (auto* menu = qobject_cast<const QMenuBar*>(w)) {
            for (QAction* azione : menu->actions()) {
                QRect zona = apixel(menu, menu->actionGeometry(azione));
                testi.append({menu, azione->text(), contrastozona(immagine, zona)});
            }
            continue;
        }
        QString testo;
        // Only the part no sibling covers: the input box hides the amount under it.
        QRect zona = zonatesto(w, testo) & scoperta(w).boundingRect();
        if (testo.isEmpty() || zona.isEmpty())
            continue;
        testi.append({w, testo, contrastozona(immagine, apixel(w, zona))});
    }
    return testi;
}

QPalette tavolozzascura() {
    const QColor finestra(32, 35, 38);
    const QColor pulsante(41, 44, 48);
    const QColor vista(20, 22, 24);
    const QColor testo(252, 252, 252);
    // The constructor takes, in order, window text, button, light, dark, mid, text, bright text,
    // base and window, so every text role gets the near-white colour and the three darker greys go
    // to button, base and window.
    QPalette p(testo, pulsante, pulsante.lighter(150), pulsante.darker(150), pulsante.darker(120),
               testo, testo, vista, finestra);
    p.setColor(QPalette::ButtonText, testo);
    p.setColor(QPalette::AlternateBase, QColor(29, 31, 34));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, testo);
    p.setColor(QPalette::ToolTipBase, pulsante);
    p.setColor(QPalette::ToolTipText, testo);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    // Disabled text in the three text roles is one mid grey, closer to the backgrounds than the
    // enabled white.
    for (auto ruolo : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, ruolo, QColor(110, 113, 116));
    return p;
}

QPalette tavolozzachiara() {
    return QApplication::style()->standardPalette();
}
