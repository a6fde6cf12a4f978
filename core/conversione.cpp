// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversione.h"

namespace cambiolo {

double leggiinput(std::string_view testo, int monetasel) {
    std::string numero(testo);
    // Only the first comma becomes a point, so any later comma stays in the text handed to
    // leggivalore.
    if (auto virgola = numero.find(','); virgola != std::string::npos)
        numero[virgola] = '.';
    // The typed amount is divided by its currency's rate to give euros; importi multiplies back by
    // each rate.
    return leggivalore(numero) / valute[static_cast<size_t>(monetasel)].cambio;
}

std::array<std::string, nmonete> importi(double valeuro, Formato formato) {
    std::array<std::string, nmonete> testi;
    for (size_t i = 0; i < testi.size(); ++i)
        testi[i] = testoimporto(valute[i].cambio * valeuro, formato);
    return testi;
}

} // namespace cambiolo
