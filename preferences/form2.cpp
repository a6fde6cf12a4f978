// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include "colori.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "messaggi.h"
#include "scala.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QValidator>

namespace cambiolo {

namespace {

// O.K. reaches as low as any control.
const Rettangolo postook{2280, 2400, 975, 2655};
// "salva" reaches furthest right, O.K. lowest. Where a frame would cut into them, O.K. keeps a
// margin below like FrameChek's on the left, and salva the one on its right that the dialog has
// when nothing frames it.
const Misura controlli{2280 + 1095, postook.top + postook.height};
const Misura margine{45, 120};

// The decimals box holds exactly one digit, whichever way text reaches it (typing is
// filtered before, but pasting and dropping come through here).
class UnaCifra : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& testo, int&) const override {
        return testo.size() == 1 && testo.at(0) >= u'0' && testo.at(0) <= u'9' ? Acceptable
                                                                               : Invalid;
    }
};

// A check box that answers the mouse over its whole area, as its background shows it, and
// wraps its caption onto the lines its height holds, as the narrow "salva" needs.
class Spunta : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter pittore(this);
        QStyleOptionButton opzioni;
        initStyleOption(&opzioni);
        QString caption = opzioni.text;
        opzioni.text.clear();
        pittore.drawControl(QStyle::CE_CheckBox, opzioni);
        QRect spazio = style()->subElementRect(QStyle::SE_CheckBoxContents, &opzioni, this);
        pittore.drawItemText(spazio, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                             isEnabled(), caption, QPalette::WindowText);
    }
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

} // namespace

Form2::Form2(QWidget* parent) : DialogoFisso({larghezza, altezza}, controlli, margine, parent) {
    setWindowTitle(QStringLiteral("Preferenze"));
    colora(this, ciano);
    // The program's face, small enough for the captions to fit the narrow boxes.
    setFont(QFont(QStringLiteral("Arial"), 8));
    Scala scala(this);

    image1 = new ImmagineSvg(this);
    image1->carica(QStringLiteral(":/logo.svg"));
    scala.colloca(image1, Rettangolo{240, 240, 1845, 540});

    // Created in the order the Tab key visits them.
    framechek = new QGroupBox(this);
    scala.colloca(framechek, Rettangolo{120, 960, 2055, 4095});
    coloraconfaccia(framechek);
    for (int i = 0; i < nmonete; ++i) {
        auto* check = new Spunta(framechek);
        colora(check, grigio);
        scala.colloca(check, Rettangolo{120, 120 + 240.0 * i, 1815, 255});
        checks[static_cast<size_t>(i)] = check;
    }
    auto bottone = [this, &scala](QWidget* contenitore, Comando comando, const QString& caption,
                                  const Rettangolo& posto) {
        auto* button = new QPushButton(caption, contenitore);
        scala.colloca(button, posto);
        connect(button, &QPushButton::clicked, this, [this, comando] { command1click(comando); });
        comandi[static_cast<size_t>(comando)] = button;
    };
    bottone(framechek, Comando::SoloEuroLira, QStringLiteral("&Solo Euro e Lira"),
            Rettangolo{120, 3120, 1815, 375});
    bottone(framechek, Comando::Tutte, QStringLiteral("&Tutte"), Rettangolo{120, 3600, 1815, 375});

    framedec = new QGroupBox(QStringLiteral("&Decimali"), this);
    scala.colloca(framedec, Rettangolo{2280, 240, 975, 615});
    coloraconfaccia(framedec);
    testo = new QLineEdit(framedec);
    testo->setAlignment(Qt::AlignCenter);
    testo->setValidator(new UnaCifra(testo));
    testo->installEventFilter(this);
    scala.colloca(testo, Rettangolo{120, 240, 735, 285});

    salvare = new Spunta(QStringLiteral("Salva preferenze"), this);
    colora(salvare, ciano);
    scala.colloca(salvare, Rettangolo{2280, 960, 1095, 495});

    bottone(this, Comando::Esci, QStringLiteral("&Esci"), Rettangolo{2280, 1560, 975, 615});
    bottone(this, Comando::OK, QStringLiteral("&O.K."), postook);
    command1(Comando::OK)->setDefault(true);
    // Esc and the close button reach reject(), which is what Esci does.
}

Scelte Form2::scelte() const {
    Scelte s;
    for (size_t i = 0; i < nmonete; ++i)
        s.spuntate[i] = checks[i]->isChecked();
    s.testodecimali = testo->text();
    s.salva = salvare->isChecked();
    return s;
}

void Form2::command1click(Comando comando) {
    switch (comando) {
    case Comando::Tutte:
        for (QCheckBox* check : checks)
            check->setChecked(true);
        command1(Comando::OK)->setFocus();
        break;
    case Comando::OK: {
        int spuntate = 0;
        for (const QCheckBox* check : checks)
            spuntate += check->isChecked() ? 1 : 0;
        if (spuntate < 2) {
            messaggio(this, QStringLiteral("Almeno due monete presenti!"), QMessageBox::Warning);
            return;
        }
        accept();
        break;
    }
    case Comando::Esci:
        reject();
        break;
    case Comando::SoloEuroLira:
        for (int i = 0; i < nmonete; ++i)
            check(i)->setChecked(i < 2);
        command1(Comando::OK)->setFocus();
        break;
    }
}

bool Form2::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == testo) {
        // Later than the click that gave the focus, which would place the cursor instead.
        if (evento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, testo, &QLineEdit::selectAll);
        if (evento->type() == QEvent::KeyPress)
            return textdeckeypress(static_cast<QKeyEvent*>(evento));
    }
    return QDialog::eventFilter(oggetto, evento);
}

bool Form2::textdeckeypress(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false; // the dialog's own keys: move on, O.K., Esci
    default:
        break;
    }
    // With Ctrl a key types a control character (Ctrl+V is 22), discarded like the others.
    if (evento->modifiers() & Qt::ControlModifier)
        return true;
    // Keys that type nothing (arrows, Home, End) move the cursor as usual.
    QString carattere = evento->text();
    if (carattere.isEmpty())
        return false;
    // A digit replaces the whole text; every other character, Backspace included, is
    // discarded.
    if (carattere.size() == 1 && carattere.at(0) >= u'0' && carattere.at(0) <= u'9') {
        testo->setText(carattere);
        command1(Comando::OK)->setFocus();
    }
    return true;
}

} // namespace cambiolo
