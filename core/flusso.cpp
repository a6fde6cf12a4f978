// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "flusso.h"

#include "cercavaluta.h"
#include "incolla.h"
#include "testoveloce.h"
#include "valute.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sys/types.h>

namespace cambiolo {

namespace {

// The output goes out in blocks of about this size.
constexpr std::size_t blocco = 1 << 16;
// A quoted cell still open after this many bytes is taken for a stray quote.
constexpr std::size_t lunghezzamassima = 1 << 20;
constexpr std::size_t ogniquante = 1 << 16; // lines between two progress reports
constexpr std::string_view bom = "\xEF\xBB\xBF";

class Lettore {
public:
    explicit Lettore(std::FILE* f) : file(f) {}
    ~Lettore() { std::free(buffer); }
    Lettore(const Lettore&) = delete;
    Lettore& operator=(const Lettore&) = delete;

    // Appends the next line, its end included; false at the end of the input or on an error.
    bool leggi(std::string& riga) {
        ssize_t n = getline(&buffer, &capienza, file);
        if (n < 0)
            return false;
        riga.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    bool errore() const { return std::ferror(file) != 0; }

private:
    std::FILE* file;
    char* buffer = nullptr;
    std::size_t capienza = 0;
};

bool virgoletteaperte(std::string_view testo) {
    std::size_t n = 0;
    for (char c : testo)
        n += c == '"';
    return n % 2 != 0;
}

// A cell's place in the record, its quotes included.
struct Campo {
    std::size_t inizio;
    std::size_t fine;
};

void dividi(std::string_view r, char separatore, std::vector<Campo>& campi) {
    campi.clear();
    std::size_t i = 0;
    while (true) {
        std::size_t inizio = i;
        if (i < r.size() && r[i] == '"') {
            for (++i; i < r.size(); ++i) {
                if (r[i] == '"') {
                    if (i + 1 < r.size() && r[i + 1] == '"')
                        ++i;
                    else
                        break;
                }
            }
        }
        while (i < r.size() && r[i] != separatore)
            ++i;
        campi.push_back({inizio, i});
        if (i >= r.size())
            return;
        ++i;
    }
}

// A cell's text without its quotes; `appoggio` holds it when doubled quotes had to be undone.
std::string_view senzavirgolette(std::string_view cella, std::string& appoggio) {
    if (cella.empty() || cella.front() != '"')
        return cella;
    auto chiusa = cella.rfind('"');
    std::string_view dentro = cella.substr(1, chiusa > 0 ? chiusa - 1 : std::string_view::npos);
    if (dentro.find('"') == std::string_view::npos)
        return dentro;
    appoggio.clear();
    for (std::size_t i = 0; i < dentro.size(); ++i) {
        appoggio += dentro[i];
        if (dentro[i] == '"' && i + 1 < dentro.size() && dentro[i + 1] == '"')
            ++i;
    }
    return appoggio;
}

// The separator the first line uses most: semicolon, then tab, then comma on a tie.
char separatoredi(std::string_view riga) {
    std::array<std::size_t, 3> conti{};
    constexpr std::array<char, 3> candidati = {';', '\t', ','};
    bool virgolette = false;
    for (char c : riga) {
        if (c == '"')
            virgolette = !virgolette;
        for (std::size_t k = 0; k < candidati.size() && !virgolette; ++k)
            conti[k] += c == candidati[k];
    }
    std::size_t migliore = 0;
    for (std::size_t k = 1; k < candidati.size(); ++k)
        if (conti[k] > conti[migliore])
            migliore = k;
    return candidati[migliore];
}

enum class Cella { vuota, letta, illeggibile, altravaluta };

Cella leggicella(std::string_view cella, int da, double& valore) {
    cella = rifilaspazi(cella);
    if (cella.empty())
        return Cella::vuota;
    // Most cells are plain whole numbers: read them without the general reader.
    std::string_view cifre = cella.front() == '-' ? cella.substr(1) : cella;
    if (!cifre.empty() && cifre.size() <= 15 &&
        cifre.find_first_not_of("0123456789") == std::string_view::npos) {
        long long n = 0;
        for (char c : cifre)
            n = n * 10 + (c - '0');
        valore = static_cast<double>(cifre.size() == cella.size() ? n : -n);
        return Cella::letta;
    }
    auto letto = leggiimporto(cella);
    if (!letto)
        return Cella::illeggibile;
    if (!letto->valuta.vuota() && !letto->valuta.contiene(da))
        return Cella::altravaluta;
    valore = letto->valore;
    return Cella::letta;
}

class Conversione {
public:
    Conversione(std::FILE* dentro, std::FILE* f, const OpzioniFlusso& o, Avvisi& a)
        : fuori(f), opzioni(o), avvisi(a), lettore(dentro), separatore(o.macchina ? '\t' : ';'),
          csv(o.colonna > 0 || !o.nomecolonna.empty()) {
        uscita.reserve(blocco * 2);
    }

    EsitoFlusso esegui() {
        std::string record;
        std::size_t riga = 0;
        while (true) {
            record.clear();
            if (!lettore.leggi(record))
                break;
            std::size_t prima = ++riga;
            // A quoted cell goes on over the next lines. Only each new line's quotes are
            // counted: a quote left open takes in lines up to the limit, and counting the
            // whole record again at each would take time growing with its square.
            bool aperte = csv && virgoletteaperte(record);
            while (aperte && record.size() < lunghezzamassima) {
                std::size_t letti = record.size();
                if (!lettore.leggi(record))
                    break;
                ++riga;
                aperte ^= virgoletteaperte(std::string_view(record).substr(letti));
            }
            if (!tratta(record, prima, aperte))
                return esito;
            if (scartata) {
                if (!svuota() || std::fflush(fuori) != 0)
                    return errorescrittura();
                avvisi.scartata(*scartata);
                scartata.reset();
            }
            if (uscita.size() >= blocco && !svuota())
                return errorescrittura();
            if (++esito.righe % ogniquante == 0)
                avvisi.avanzamento(esito.righe);
        }
        if (lettore.errore()) {
            esito.stato = EsitoFlusso::errorelettura;
            esito.errore = errno;
            return esito;
        }
        if (!svuota() || std::fflush(fuori) != 0)
            return errorescrittura();
        return esito;
    }

private:
    // One record, its line end included, and whether a quote in it is left open; false when
    // the stream must stop.
    bool tratta(std::string_view record, std::size_t riga, bool aperte) {
        std::size_t finale = record.ends_with("\r\n") ? 2 : record.ends_with('\n') ? 1 : 0;
        std::string_view fine = record.substr(record.size() - finale);
        std::string_view testo = record.substr(0, record.size() - finale);
        bool primo = riga == 1;
        std::string_view bominiziale;
        if (primo && testo.starts_with(bom)) {
            bominiziale = bom;
            testo.remove_prefix(bom.size());
        }
        uscita += bominiziale;
        if (!csv) {
            convertiriga(testo, fine, riga, testo);
            return true;
        }
        if (aperte) {
            // A quote never closed: what follows it cannot be told apart into cells.
            scarta(Scartata::virgolette, riga, testo);
            uscita += record.substr(bominiziale.size());
            return true;
        }

        if (primo)
            separatoreingresso = separatoredi(testo);
        dividi(testo, separatoreingresso, campi);
        if (primo && !opzioni.nomecolonna.empty()) {
            for (std::size_t k = 0; k < campi.size() && colonna == 0; ++k)
                if (ugualimaiuscole(rifilaspazi(senzavirgolette(cella(testo, k), appoggio)),
                                    opzioni.nomecolonna))
                    colonna = k + 1;
            if (colonna == 0) {
                esito.stato = EsitoFlusso::colonnaignota;
                return false;
            }
            intestazione(testo, fine);
            return true;
        }
        if (primo)
            colonna = static_cast<std::size_t>(opzioni.colonna);
        if (colonna > campi.size()) {
            scarta(Scartata::senzacolonna, riga, testo);
            copiacampi(testo);
            celle(std::nullopt);
            uscita += fine;
            return true;
        }
        std::string_view valore = senzavirgolette(cella(testo, colonna - 1), appoggio);
        if (primo) {
            double scarto;
            if (leggicella(valore, opzioni.da, scarto) == Cella::illeggibile) {
                intestazione(testo, fine);
                return true;
            }
        }
        convertiriga(testo, fine, riga, valore);
        return true;
    }

    // A record whose amount is `valore`: copied, then the converted cells.
    void convertiriga(std::string_view testo, std::string_view fine, std::size_t riga,
                      std::string_view valore) {
        if (csv) {
            copiacampi(testo);
        } else {
            campi.assign(1, {0, testo.size()});
            copiacampi(testo);
        }
        double importo = 0;
        switch (leggicella(valore, opzioni.da, importo)) {
        case Cella::vuota:
            celle(std::nullopt);
            break;
        case Cella::letta:
            celle(importo);
            break;
        case Cella::illeggibile:
            scarta(Scartata::illeggibile, riga, valore);
            celle(std::nullopt);
            break;
        case Cella::altravaluta:
            scarta(Scartata::altravaluta, riga, valore);
            celle(std::nullopt);
            break;
        }
        uscita += fine;
    }

    std::string_view cella(std::string_view testo, std::size_t k) const {
        return testo.substr(campi[k].inizio, campi[k].fine - campi[k].inizio);
    }

    void intestazione(std::string_view testo, std::string_view fine) {
        copiacampi(testo);
        for (int a : opzioni.a) {
            uscita += separatore;
            uscita += valute[static_cast<std::size_t>(a)].codice;
        }
        uscita += fine;
    }

    // The record's cells, with the output's separator; as they came when it is the same.
    void copiacampi(std::string_view testo) {
        if (csv && separatoreingresso == separatore) {
            uscita += testo;
            return;
        }
        for (std::size_t k = 0; k < campi.size(); ++k) {
            if (k > 0)
                uscita += separatore;
            std::string_view grezza = cella(testo, k);
            std::string_view valore = csv ? senzavirgolette(grezza, copia) : grezza;
            if (valore.find_first_of(csv ? std::string_view("\"\r\n") : std::string_view("\"")) ==
                    std::string_view::npos &&
                valore.find(separatore) == std::string_view::npos) {
                uscita += valore;
                continue;
            }
            uscita += '"';
            for (char c : valore) {
                if (c == '"')
                    uscita += '"';
                uscita += c;
            }
            uscita += '"';
        }
    }

    // The converted cells: empty ones when there is no amount.
    void celle(std::optional<double> importo) {
        double valeuro =
            importo ? *importo / valute[static_cast<std::size_t>(opzioni.da)].cambio : 0;
        for (int a : opzioni.a) {
            uscita += separatore;
            if (!importo)
                continue;
            double x = valute[static_cast<std::size_t>(a)].cambio * valeuro;
            if (!opzioni.macchina || !std::isfinite(x))
                appendiimporto(uscita, x, opzioni.formato, false);
            else // every digit shows, so the amount's own currency gets the amount itself
                appendinumero(uscita, a == opzioni.da ? *importo : x);
        }
    }

    // Said once the line is written out, so a terminal shows the report after its line.
    void scarta(Scartata::Motivo motivo, std::size_t riga, std::string_view testo) {
        ++esito.scartate;
        scartata = Scartata{riga, motivo, testo};
    }

    bool svuota() {
        if (!uscita.empty() && std::fwrite(uscita.data(), 1, uscita.size(), fuori) != uscita.size())
            return false;
        uscita.clear();
        return true;
    }

    EsitoFlusso errorescrittura() {
        esito.stato = EsitoFlusso::errorescrittura;
        esito.errore = errno;
        return esito;
    }

    std::FILE* fuori;
    const OpzioniFlusso& opzioni;
    Avvisi& avvisi;
    Lettore lettore;
    char separatore;
    bool csv;
    char separatoreingresso = ';';
    std::size_t colonna = 0;
    std::vector<Campo> campi;
    std::string appoggio; // the amount's cell
    std::string copia;    // the cell being copied out
    std::string uscita;
    std::optional<Scartata> scartata;
    EsitoFlusso esito;
};

} // namespace

EsitoFlusso convertiflusso(std::FILE* dentro, std::FILE* fuori, const OpzioniFlusso& opzioni,
                           Avvisi& avvisi) {
    return Conversione(dentro, fuori, opzioni, avvisi).esegui();
}

} // namespace cambiolo
