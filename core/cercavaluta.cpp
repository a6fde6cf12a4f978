// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cercavaluta.h"

#include <array>
#include <bit>

namespace cambiolo {

namespace {

constexpr Monete eur = Monete::sola(0), itl = Monete::sola(1), bef = Monete::sola(2),
                 dem = Monete::sola(3), esp = Monete::sola(4), frf = Monete::sola(5),
                 iep = Monete::sola(6), luf = Monete::sola(7), nlg = Monete::sola(8),
                 ats = Monete::sola(9), pte = Monete::sola(10), fim = Monete::sola(11);

// A word that names currencies. Marks may stand before or after a pasted amount; names
// ("lire", "marco tedesco") only name the currency of a command.
struct Parola {
    std::string_view testo; // lower case
    Monete monete;
    bool segno;
};
constexpr bool segno = true;
constexpr bool nome = false;

// The ISO codes come from the currency table; these are the other words. "Marco" and
// "marchi" alone are the German mark, as Italians said; "franco" alone may be any of three.
// "Sterlina" alone is left out: it meant the pound sterling, which is not one of these.
constexpr std::array parole = {
    Parola{"\xE2\x82\xAC", eur, segno}, // €
    Parola{"euro", eur, nome},
    Parola{"l.", itl, segno},
    Parola{"lit.", itl, segno},
    Parola{"lit", itl, segno},
    Parola{"\xE2\x82\xA4", itl, segno},   // ₤, the lira sign
    Parola{"\xC2\xA3", itl | iep, segno}, // £, written for the lira as for the Irish pound
    Parola{"lira", itl, nome},
    Parola{"lire", itl, nome},
    Parola{"lira italiana", itl, nome},
    Parola{"lire italiane", itl, nome},
    Parola{"fr.", bef | frf | luf, segno},
    Parola{"franco", bef | frf | luf, nome},
    Parola{"franchi", bef | frf | luf, nome},
    Parola{"fb", bef, segno},
    Parola{"bfr", bef, segno},
    Parola{"franco belga", bef, nome},
    Parola{"franchi belgi", bef, nome},
    Parola{"dm", dem, segno},
    Parola{"marco", dem, nome},
    Parola{"marchi", dem, nome},
    Parola{"marco tedesco", dem, nome},
    Parola{"marchi tedeschi", dem, nome},
    Parola{"pta", esp, segno},
    Parola{"ptas", esp, segno},
    Parola{"pts", esp, segno},
    Parola{"peseta", esp, nome},
    Parola{"pesete", esp, nome},
    Parola{"peseta spagnola", esp, nome},
    Parola{"pesete spagnole", esp, nome},
    Parola{"ff", frf, segno},
    Parola{"franco francese", frf, nome},
    Parola{"franchi francesi", frf, nome},
    Parola{"ir\xC2\xA3", iep, segno}, // IR£
    Parola{"sterlina irlandese", iep, nome},
    Parola{"sterline irlandesi", iep, nome},
    Parola{"lfr", luf, segno},
    Parola{"franco lussemburghese", luf, nome},
    Parola{"franchi lussemburghesi", luf, nome},
    Parola{"franchi lussemb.", luf, nome},
    Parola{"fl", nlg, segno},
    Parola{"hfl", nlg, segno},
    Parola{"\xC6\x92", nlg, segno}, // ƒ, the florin sign
    Parola{"fiorino", nlg, nome},
    Parola{"fiorini", nlg, nome},
    Parola{"fiorino olandese", nlg, nome},
    Parola{"fiorini olandesi", nlg, nome},
    Parola{"\xC3\xB6s", ats, segno}, // öS
    Parola{"scellino", ats, nome},
    Parola{"scellini", ats, nome},
    Parola{"scellino austriaco", ats, nome},
    Parola{"scellini austriaci", ats, nome},
    Parola{"esc", pte, segno},
    Parola{"esc.", pte, segno},
    Parola{"escudo", pte, nome},
    Parola{"escudi", pte, nome},
    Parola{"escudo portoghese", pte, nome},
    Parola{"escudi portoghesi", pte, nome},
    Parola{"mk", fim, segno},
    Parola{"markka", fim, nome},
    Parola{"marco finlandese", fim, nome},
    Parola{"marchi finlandesi", fim, nome},
};

char piega(char c, char prima) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    // The second byte of a Latin-1 capital (À to Þ, × aside) after the UTF-8 lead byte C3.
    auto u = static_cast<unsigned char>(c);
    if (prima == '\xC3' && u >= 0x80 && u <= 0x9E && u != 0x97)
        return static_cast<char>(u + 0x20);
    return c;
}

// Every word that names currencies: the table's, then the ISO codes (compared folded, as
// every word is).
template <typename Azione> void perogniparola(Azione azione) {
    for (const auto& p : parole)
        azione(p.testo, p.monete, p.segno);
    for (int i = 0; i < nmonete; ++i)
        azione(valute[static_cast<size_t>(i)].codice, Monete::sola(i), segno);
}

} // namespace

std::optional<int> Monete::unica() const {
    if (std::popcount(bit) != 1)
        return std::nullopt;
    return std::countr_zero(bit);
}

Scelta sceglivaluta(Monete segnata, Monete chiesta) {
    if (segnata.vuota() && chiesta.vuota())
        return {Scelta::nessuna, 0, {}};
    Monete insieme = segnata.vuota()   ? chiesta
                     : chiesta.vuota() ? segnata
                                       : segnata.comuni(chiesta);
    if (insieme.vuota())
        return {Scelta::discordi, 0, {}};
    if (auto unica = insieme.unica())
        return {Scelta::trovata, *unica, {}};
    return {Scelta::ambigua, 0, insieme};
}

Scelta rigaincollata(Monete segnata, int scelta) {
    if (segnata.vuota() || segnata.contiene(scelta))
        return {Scelta::trovata, scelta, {}};
    if (auto unica = segnata.unica())
        return {Scelta::trovata, *unica, {}};
    return {Scelta::ambigua, 0, segnata};
}

bool ugualimaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char prima = i > 0 ? a[i - 1] : '\0';
        char primab = i > 0 ? b[i - 1] : '\0';
        if (piega(a[i], prima) != piega(b[i], primab))
            return false;
    }
    return true;
}

Monete cercavaluta(std::string_view testo) {
    testo = rifilaspazi(testo);
    Monete trovate;
    perogniparola([&](std::string_view parola, Monete monete, bool) {
        if (trovate.vuota() && ugualimaiuscole(testo, parola))
            trovate = monete;
    });
    return trovate;
}

Segno segnoiniziale(std::string_view testo) {
    Segno trovato;
    perogniparola([&](std::string_view parola, Monete monete, bool segno) {
        if (segno && parola.size() > trovato.lunghezza && testo.size() >= parola.size() &&
            ugualimaiuscole(testo.substr(0, parola.size()), parola))
            trovato = {parola.size(), monete};
    });
    return trovato;
}

Segno segnofinale(std::string_view testo) {
    Segno trovato;
    perogniparola([&](std::string_view parola, Monete monete, bool segno) {
        if (segno && parola.size() > trovato.lunghezza && testo.size() >= parola.size() &&
            ugualimaiuscole(testo.substr(testo.size() - parola.size()), parola))
            trovato = {parola.size(), monete};
    });
    return trovato;
}

std::string_view rifilaspazi(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

} // namespace cambiolo
