// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences command: the dialog opens on the converter's current settings; once
// confirmed, the choices take effect at once and are saved when asked.
#include "form1.h"
#include "form2.h"
#include "messaggi.h"
#include "preferenze.h"
#include "spiegazioni.h"
#include "testo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace cambiolo {

void Form1::scelta() {
    Form2 form2(this);
    for (int i = 0; i < nmonete; ++i) {
        form2.check(i)->setChecked(!etival(i)->isHidden());
        form2.check(i)->setText(qtesto(valute[static_cast<size_t>(i)].nome));
    }
    // The dialog's caption and borders come from the same window manager as ours.
    form2.centrasu(this);
    form2.textdec()->setText(QString::fromStdString(testonumero(decimali)));
    if (form2.exec() != QDialog::Accepted)
        return;

    Scelte scelte = form2.scelte();
    for (size_t i = 0; i < nmonete; ++i)
        nascoste[i] = !scelte.spuntate[i];
    std::string testodecimali = scelte.testodecimali.toStdString();
    decimali = static_cast<int>(leggivalore(testodecimali));
    formato = creaformato(decimali);
    // Until an amount has been entered the rows stay empty: the box's initial text is no
    // amount, and converting it would show zeros nobody typed.
    if (!etival(0)->text().isEmpty())
        textchange();
    if (nascoste[static_cast<size_t>(monetasel)])
        nascondiinput();
    disponi();

    if (!scelte.salva)
        return;
    // The settings stay in force for this run even when they cannot be kept for the next.
    if (auto errore = salvapreferenze(filepref, nascoste, testodecimali)) {
        registra(QStringLiteral("salvataggio"), *errore, filepref);
        messaggio(this, QStringLiteral("Impossibile salvare"), QMessageBox::Critical,
                  QStringLiteral("Errore %1").arg(errore->sistema.value()),
                  spiegazione(*errore, filepref));
    }
}

} // namespace cambiolo
