// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dettaglio.h"

#include "valute.h"

#include <algorithm>

namespace cambiolo {

namespace {

std::string_view codice(int i) {
    return valute[static_cast<size_t>(i)].codice;
}

std::string tasso(int i) {
    return testonumero(valute[static_cast<size_t>(i)].cambio);
}

// An amount with its code, as the row writes it.
std::string cifra(double x, Formato formato, int valuta) {
    std::string testo = testoimporto(x, formato);
    testo.back() = ' '; // the label's right margin becomes the blank before the code
    return testo.append(codice(valuta));
}

// The euro amount of a cross conversion: every one of its decimals, trailing zeros included,
// so the trail shows how many were kept.
std::string euro(double x, int decimali) {
    std::string testo = applicaformato(x, Formato(decimali));
    auto presenti = testo.size() - testo.find(',') - 1;
    testo.append(static_cast<size_t>(decimali) - presenti, '0');
    return testo + " EUR";
}

} // namespace

std::string dettaglio(double importo, int da, int a, Formato formato) {
    double valeuro = importo / valute[static_cast<size_t>(da)].cambio;
    double risultato = valute[static_cast<size_t>(a)].cambio * valeuro;
    // The amount given, with every decimal it has up to nine.
    std::string partenza = cifra(importo, Formato(9), da);
    if (da == a)
        return partenza;
    if (da == 0)
        return partenza + " \xC3\x97 " + tasso(a) + " = " + cifra(risultato, formato, a);
    if (a == 0)
        return partenza + " \xC3\xB7 " + tasso(da) + " = " + cifra(risultato, formato, a);

    int decimali = std::max(6, formato.decimali());
    std::string intermedio = euro(valeuro, decimali);
    std::string testo = partenza + " \xC3\xB7 " + tasso(da) + " = " + intermedio + "; " +
                        intermedio + " \xC3\x97 " + tasso(a) + " = " + cifra(risultato, formato, a);
    // The euro amount rounded to three decimals, as the rows would round it.
    auto tredecimali = convertinumero(applicaformato(valeuro, Formato(3)));
    if (!tredecimali)
        return testo; // beyond the double range: there is no figure to compare
    double alternativo = valute[static_cast<size_t>(a)].cambio * *tredecimali;
    if (testoimporto(alternativo, formato) != testoimporto(risultato, formato))
        testo += " (con l'euro arrotondato a tre decimali, " + euro(*tredecimali, 3) +
                 ", sarebbe " + cifra(alternativo, formato, a) + ")";
    return testo;
}

} // namespace cambiolo
