// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files and words on arbitrary bytes: every line of the input comes out as one line,
// the fast amount writer writes what the rows write, and words are only words.
#include "flusso.h"

#include "incolla.h"
#include "lettere.h"
#include "testoveloce.h"
#include "verifica.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace cambiolo;

namespace {

class Silenzio : public Avvisi {
public:
    void scartata(const Scartata&) override {}
    void avanzamento(std::size_t) override {}
};

void flusso(std::string_view testo, OpzioniFlusso opzioni) {
    std::FILE* dentro = fmemopen(const_cast<char*>(testo.data()), testo.size(), "r");
    char* buffer = nullptr;
    std::size_t lunghezza = 0;
    std::FILE* fuori = open_memstream(&buffer, &lunghezza);
    Silenzio silenzio;
    EsitoFlusso esito = convertiflusso(dentro, fuori, opzioni, silenzio);
    std::fclose(fuori);
    std::fclose(dentro);
    std::string_view uscita(buffer, lunghezza);
    // One amount per line: no line lost, none split, none added.
    if (opzioni.colonna == 0 && esito.stato == EsitoFlusso::fatto)
        verifica(std::count(uscita.begin(), uscita.end(), '\n') ==
                     std::count(testo.begin(), testo.end(), '\n'),
                 "lines lost or added", testo);
    std::free(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0 || std::memchr(dati, '\0', n)) // fmemopen reads a NUL as the end in text mode
        return 0;
    std::string_view testo(reinterpret_cast<const char*>(dati), n);
    Formato formato = creaformato(static_cast<int>(n % 10));

    OpzioniFlusso opzioni;
    opzioni.da = static_cast<int>(dati[0] % nmonete);
    opzioni.a = {0, 1, 6};
    opzioni.formato = formato;
    opzioni.macchina = dati[0] & 0x40;
    flusso(testo, opzioni);
    opzioni.colonna = 1 + dati[0] % 3;
    flusso(testo, opzioni);

    if (auto letto = leggiincollato(testo)) {
        std::string veloce;
        appendiimporto(veloce, *letto, formato, true);
        std::string riga = testoimporto(*letto, formato);
        riga.pop_back();
        verifica(veloce == riga, "fast writer differs from the rows", testo);
        Lettere parole = inlettere(*letto, opzioni.da);
        verifica(parole.testo.find_first_not_of("abcdefghilmnopqrstuvz /0123456789\xC3\xA9") ==
                     std::string::npos,
                 "words hold other characters", parole.testo);
    }
    if (n >= sizeof(double)) {
        double x;
        std::memcpy(&x, dati, sizeof x);
        std::string veloce;
        appendiimporto(veloce, x, formato, true);
        std::string riga = testoimporto(x, formato);
        riga.pop_back();
        verifica(veloce == riga, "fast writer differs from the rows", riga);
    }
    return 0;
}
