// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcolatrice.h"

#include "cifre.h"
#include "importo.h"

#include <cassert>
#include <cmath>

namespace cambiolo {

namespace {

// A lone "-" (a minus waiting for its number) is not a number and counts as 0.
double numero(const std::string& testo) {
    return convertinumero(testo).value_or(0);
}

double numero(const std::variant<std::string, double>& v) {
    if (const auto* testo = std::get_if<std::string>(&v))
        return numero(*testo);
    return std::get<double>(v);
}

std::string testodi(const std::variant<std::string, double>& v) {
    if (const auto* testo = std::get_if<std::string>(&v))
        return *testo;
    return testonumero(std::get<double>(v));
}

// A number the readout can show and read back. Just below the largest double, the 15 digits
// of the number text round up past it, so the text would read back as infinite.
bool rappresentabile(double x) {
    return std::isfinite(x) && std::isfinite(numero(testonumero(x)));
}

// The whole part of x followed by the comma. Like every number text it keeps 15 significant
// digits, so "1E+23" opens as 1 and 23 zeros rather than the double's binary expansion.
std::string interaconvirgola(double x) {
    double intero = std::round(x);
    if (intero == 0)
        return "0,";
    auto [negativo, cifre, esponente] = cifresignificative(intero);
    cifre.resize(static_cast<size_t>(esponente) + 1, '0');
    return (negativo ? "-" : "") + cifre + ",";
}

double calcola(char operazione, double a, double b) {
    switch (operazione) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '/':
        return a / b;
    case '=':
        return b; // "=" pending: the number typed after a result replaces it
    default:
        return a * b; // "X", and "%" whose fraction multiplies
    }
}

} // namespace

void Calcolatrice::avvia(std::string_view t) {
    virgola = false;
    contanum = 0;
    stato = Stato::NESSUNO;
    operazione = ' ';
    // The blanks around an amount are not part of the number being typed: kept, the next
    // digit would land after a trailing one.
    auto inizio = t.find_first_not_of(" \t");
    t = inizio == std::string_view::npos ? ""
                                         : t.substr(inizio, t.find_last_not_of(" \t") - inizio + 1);
    // The text itself is read, so a negative amount left by an earlier calculation opens as
    // itself instead of as zero; an amount beyond the double range cannot be computed with.
    auto x = convertinumero(t);
    if (!x || *x == 0 || !std::isfinite(*x)) {
        testo = "0,";
        return;
    }
    stato = Stato::NUM;
    if (t.find(',') != std::string_view::npos) {
        testo = t;
        virgola = true;
        return;
    }
    testo = interaconvirgola(leggivalore(t));
}

Esito Calcolatrice::cifra(int d) {
    assert(d >= 0 && d <= 9);
    char c = static_cast<char>('0' + d);
    if (stato != Stato::NUM) {
        testo = ",";
        virgola = false;
    }
    if (virgola)
        testo += c;
    else
        testo = testo.substr(0, testo.find(',')) + c + ",";
    if (stato == Stato::NEG)
        testo.insert(0, "-");
    stato = Stato::NUM;
    return Esito::Fatto;
}

Esito Calcolatrice::decimale() {
    if (stato == Stato::NEG)
        testo = "-0,";
    else if (stato != Stato::NUM)
        testo = "0,";
    virgola = true;
    stato = Stato::NUM;
    return Esito::Fatto;
}

Esito Calcolatrice::operatore(Operatore op) {
    const char c = segno(op);
    Esito esito = Esito::Fatto;
    if (stato == Stato::NUM)
        ++contanum;
    switch (contanum) {
    case 0:
        if (stato != Stato::NEG && c == '-') {
            testo.insert(0, "-");
            stato = Stato::NEG;
        }
        break;
    case 1:
        accumulo = testo;
        // A minus right after an operator starts a negative number; after a result it
        // subtracts from it.
        if (operazione != '=' && stato != Stato::NUM && c == '-') {
            testo = "-";
            stato = Stato::NEG;
        }
        break;
    case 2: {
        operando = testo;
        for (auto* v : {&accumulo, &operando})
            if (auto* t = std::get_if<std::string>(v); t && *t == "-")
                *t = "0";
        double a = numero(accumulo);
        double b = numero(operando);
        // Refused operations keep the first operand, on the readout too.
        if (operazione == '/' && b == 0)
            esito = Esito::DivisionePerZero;
        else if (double x = calcola(operazione, a, b); !rappresentabile(x))
            esito = Esito::FuoriLimite;
        else
            accumulo = x;
        testo = testodi(accumulo);
        contanum = 1;
        break;
    }
    default:
        break; // frozen by repeated percent until C
    }
    // A pending minus sign keeps the earlier operator pending.
    if (stato != Stato::NEG) {
        stato = Stato::OP;
        operazione = c;
    }
    return esito;
}

Esito Calcolatrice::percento() {
    double x = numero(testo) / 100;
    if (!rappresentabile(x))
        return Esito::FuoriLimite;
    testo = testonumero(x);
    stato = Stato::OP;
    operazione = '%';
    ++contanum;
    virgola = true;
    return Esito::Fatto;
}

Esito Calcolatrice::cancella() {
    accumulo = 0.0;
    operando = 0.0;
    // The converter's text mirrors the readout, so opening again on "0," is a fresh start.
    avvia("0,");
    return Esito::Fatto;
}

Esito Calcolatrice::cancellaimmissione() {
    testo = "0,";
    virgola = false;
    stato = Stato::CE;
    return Esito::Fatto;
}

Esito Calcolatrice::tasto(int c) {
    if (c >= '0' && c <= '9')
        return cifra(c - '0');
    switch (c) {
    case ',':
    case '.':
        return decimale();
    case '/':
    case ':':
        return operatore(Operatore::Diviso);
    case '+':
        return operatore(Operatore::Piu);
    case ')': // the closing parenthesis multiplies; the asterisk deliberately does nothing
    case 'x':
    case 'X':
        return operatore(Operatore::Per);
    case '-':
        return operatore(Operatore::Meno);
    case '=':
        return operatore(Operatore::Uguale);
    case 8: // backspace
    case 'e':
    case 'E':
        return cancellaimmissione();
    case 'c':
    case 'C':
        return cancella();
    case '%':
        return percento();
    default:
        return Esito::Fatto; // Enter included
    }
}

Esito Calcolatrice::tastocanc(TastoGiu tasto, int shift) {
    // Delete alone, with Shift, with Ctrl or with both; never with Alt.
    if (tasto == TastoGiu::Canc && shift >= 0 && shift <= 3)
        return cancella();
    return Esito::Fatto;
}

} // namespace cambiolo
