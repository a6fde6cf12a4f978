// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// What the commands share: their messages, reading the options, the amount and its currency.
// A function that fails has already said why on standard error and gives the exit code.
namespace cambiolo {

// One message line on standard error, after "cambiolo: ".
void avvisa(const QString& testo);

// Parses the command's arguments; an exit code when the command stops here: its help shown
// (0), or a wrong option said (2).
std::optional<int> analizza(QCommandLineParser& parser, const QStringList& argomenti,
                            const QString& aiuto);

// The one currency a code, name or symbol names; an exit code when it names none or several.
struct ValutaChiesta {
    int indice = 0;
    int uscita = -1; // -1 when found
};
ValutaChiesta valutadi(const QString& testo);

// IMPORTO [VALUTA] as given, read as a pasted amount; `da` is a currency named by an option.
// VALUTA IMPORTO in that order is read too.
struct ImportoChiesto {
    double valore = 0;
    int valuta = 0;
    int uscita = -1; // -1 when read
};
ImportoChiesto importodegliargomenti(const QStringList& posizionali, const QString& da);

// The decimals: the value of --decimali when given, else the preferences file's, else 6; an exit
// code when the value is not 0 to 9 or the preferences file cannot be read.
struct Decimali {
    int n = 6;
    int uscita = -1;
};
Decimali decimali(const QCommandLineParser& parser);

} // namespace cambiolo
