// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cambiolo lettere: an amount in words, as on a cheque or a contract.
#include "lettere.h"

#include "argomenti.h"
#include "comandi.h"
#include "riga.h"

#include <cstdio>

namespace cambiolo {

namespace {

const QString aiuto = QStringLiteral(
    "Uso: cambiolo lettere IMPORTO [VALUTA]\n"
    "\n"
    "Scrive IMPORTO in lettere come su un assegno o un contratto: il nome della valuta,\n"
    "la parte intera in una parola e, per le valute con i centesimi (euro, marchi\n"
    "tedeschi e finlandesi, franchi francesi, sterline irlandesi, fiorini, scellini),\n"
    "\"/\" e i due centesimi. Le altre valute si arrotondano all'unità.\n"
    "  cambiolo lettere 1.234,56 EUR     euro milleduecentotrentaquattro/56\n"
    "  cambiolo lettere \"L. 1.250.000\"   lire unmilioneduecentocinquantamila\n"
    "IMPORTO e VALUTA si leggono come in cambiolo converti; al massimo 999.999.999.999.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help    mostra questo aiuto ed esce\n"
    "\n"
    "Codici di uscita: 0 fatto; 1 importo illeggibile, negativo, oltre i miliardi o in\n"
    "disaccordo con la valuta; 2 uso errato (argomenti sbagliati, valuta sconosciuta o\n"
    "mancante).\n");

} // namespace

// The only option is --help. There is no --da, so the currency comes from the amount's text or
// from the second word.
int lettere(const QStringList& argomenti) {
    QCommandLineParser parser;
    if (auto uscita = analizza(parser, argomenti, aiuto))
        return *uscita;
    ImportoChiesto importo = importodegliargomenti(parser.positionalArguments(), QString());
    if (importo.uscita >= 0)
        return importo.uscita;
    // inlettere gives the text only when the result is fatto; the other two cases print a message
    // and fall through to exit 1.
    Lettere scritte = inlettere(importo.valore, importo.valuta);
    switch (scritte.esito) {
    case Lettere::fatto:
        // testo is already a std::string, written as is with a newline added.
        std::fputs((scritte.testo + '\n').c_str(), stdout);
        return uscitafatto;
    case Lettere::negativo:
        avvisa(QStringLiteral("un importo negativo non si scrive in lettere"));
        break;
    case Lettere::troppogrande:
        avvisa(QStringLiteral("importo troppo grande da scrivere in lettere: al massimo "
                              "999.999.999.999"));
        break;
    }
    // A negative amount and one that is too large are both refusals, not usage errors.
    return uscitarifiuto;
}

} // namespace cambiolo
