#include "messaggi.h"

namespace cambiolo {

void messaggio(QWidget* parent, const QString& testo, QMessageBox::Icon icona,
               const QString& titolo) {
    QMessageBox scatola(icona, titolo, testo, QMessageBox::NoButton, parent);
    scatola.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    scatola.exec();
}

} // namespace cambiolo
