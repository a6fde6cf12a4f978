// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard: amounts pasted into the input box are read the Italian way or refused whole,
// and go into the row of the currency they name; the rows copy out as shown, as plain
// numbers, in words, or all together for a spreadsheet.
#include "form1.h"
#include "incolla.h"
#include "lettere.h"
#include "messaggi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace cambiolo {

namespace {

// The amount as the row shows it, without the blank that serves as a right margin.
QString importomostrato(const QLabel* etival) {
    QString testo = etival->text();
    if (testo.endsWith(' '))
        testo.chop(1);
    return testo;
}

} // namespace

void Form1::incolla(const QString& testo) {
    auto letto = leggiimporto(testo.toStdString());
    if (!letto) {
        QApplication::beep();
        return;
    }
    // An amount that names its currency goes into that currency's row.
    Scelta riga = rigaincollata(letto->valuta, monetasel);
    if (riga.esito != Scelta::trovata) {
        QStringList nomi;
        for (int k = 0; k < nmonete; ++k)
            if (riga.candidate.contiene(k))
                nomi << etinome(k)->text();
        messaggio(this,
                  QStringLiteral("Importo in ") + nomi.join(QStringLiteral(" o ")) +
                      QStringLiteral(": cliccare prima sulla sua moneta"),
                  QMessageBox::Warning);
        return;
    }
    if (nascosta(riga.valuta)) {
        messaggio(this, QStringLiteral("Valuta nascosta: ") + etinome(riga.valuta)->text(),
                  QMessageBox::Warning);
        return;
    }
    if (riga.valuta != monetasel)
        selezionamoneta(riga.valuta);
    text->setText(QString::fromStdString(testonumero(letto->valore)));
    impazzera->setEnabled(true);
}

// The box's own context menu: the standard one's paste would bypass the reading of amounts.
void Form1::menucasella(const QPoint& dove) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto voce = [menu, this](const QString& nome, bool attiva, auto azione) {
        QAction* a = menu->addAction(nome);
        a->setEnabled(attiva);
        connect(a, &QAction::triggered, this, azione);
    };
    bool selezione = text->hasSelectedText();
    voce(QStringLiteral("&Annulla"), text->isUndoAvailable(), [this] { text->undo(); });
    voce(QStringLiteral("&Ripeti"), text->isRedoAvailable(), [this] { text->redo(); });
    menu->addSeparator();
    voce(QStringLiteral("&Taglia"), selezione, [this] { text->cut(); });
    voce(QStringLiteral("&Copia"), selezione, [this] { text->copy(); });
    voce(QStringLiteral("&Incolla"), !QApplication::clipboard()->text().isEmpty(),
         [this] { incolla(QApplication::clipboard()->text()); });
    voce(QStringLiteral("&Elimina"), selezione, [this] { text->del(); });
    menu->addSeparator();
    voce(QStringLiteral("&Seleziona tutto"), !text->text().isEmpty(),
         [this] { text->selectAll(); });
    menu->popup(dove);
}

void Form1::menucopia(int i, const QPoint& dove) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto copia = [menu](const QString& voce, const QString& testo) {
        QAction* azione = menu->addAction(voce);
        azione->setEnabled(!testo.isEmpty());
        connect(azione, &QAction::triggered, menu,
                [testo] { QApplication::clipboard()->setText(testo); });
    };

    QString importo = importomostrato(etival(i));
    auto numero = convertinumero(importo.toStdString());
    copia(QStringLiteral("Copia importo"), importo);
    copia(QStringLiteral("Copia numero"),
          numero ? QString::fromStdString(testonumero(*numero)) : QString());
    // From the unrounded amount, so the words have their cents whatever the decimals shown.
    Lettere scritte = inlettere(valute[static_cast<size_t>(i)].cambio * valeuro, i);
    copia(QStringLiteral("Copia in lettere"), !importo.isEmpty() && scritte.esito == Lettere::fatto
                                                  ? QString::fromStdString(scritte.testo)
                                                  : QString());

    QStringList righe;
    for (int k = 0; k < nmonete; ++k) {
        if (!nascoste[static_cast<size_t>(k)])
            righe << etinome(k)->text() + '\t' + importomostrato(etival(k));
    }
    copia(QStringLiteral("Copia tutte le righe"), importo.isEmpty() ? QString() : righe.join('\n'));
    menu->popup(dove);
}

} // namespace cambiolo
