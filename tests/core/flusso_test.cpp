// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "flusso.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace cambiolo;

namespace {

// Checks convertiflusso. It reads amounts from an input stream, one per line or from one CSV
// column. It writes each line back with a converted figure appended for every target currency, and
// reports skipped lines and progress through an Avvisi. converti runs it between in-memory streams
// so each case compares the whole output text, while AvvisiRaccolti keeps every report for
// comparison. The cases cover plain lines, CSV with semicolons, commas or tabs, headers, quoted
// cells, machine form and the two failures: an unknown column name and a full disk.
class AvvisiRaccolti : public Avvisi {
public:
    // Records each skipped line as its line number and reason, in the order reported, so the whole
    // list can be compared with the expected one.
    void scartata(const Scartata& scarto) override {
        scartate.emplace_back(scarto.riga, scarto.motivo);
    }
    // Only the latest count is kept.
    void avanzamento(std::size_t righe) override { ultimo = righe; }

    std::vector<std::pair<std::size_t, Scartata::Motivo>> scartate;
    std::size_t ultimo = 0;
};

struct Risultato {
    EsitoFlusso esito;
    std::string uscita;
};

// The output is read only after fclose(fuori), because buffer and lunghezza are set when the
// memstream is flushed or closed. The buffer belongs to the caller afterwards and is released with
// free. fmemopen needs a non-const pointer, but the stream is opened "r" and ingresso outlives it.
Risultato converti(const std::string& ingresso, const OpzioniFlusso& opzioni,
                   AvvisiRaccolti& avvisi) {
    std::FILE* dentro = fmemopen(const_cast<char*>(ingresso.data()), ingresso.size(), "r");
    char* buffer = nullptr;
    std::size_t lunghezza = 0;
    std::FILE* fuori = open_memstream(&buffer, &lunghezza);
    // The conversion runs before either stream is closed.
    Risultato r{convertiflusso(dentro, fuori, opzioni, avvisi), {}};
    std::fclose(fuori);
    std::fclose(dentro);
    r.uscita.assign(buffer, lunghezza);
    std::free(buffer);
    return r;
}

struct CasoFlusso {
    const char* nome;
    OpzioniFlusso opzioni;
    std::string ingresso;
    std::string uscita;
    std::vector<std::pair<std::size_t, Scartata::Motivo>> scartate;
};

// Defaults: two decimals, human form, column 0 and no name, which the cases use for one amount per
// line. Column numbers count from 1, since 2 picks Importo in "Voce;Importo;Note". A name is
// matched regardless of case, as "importo" finds Importo.
OpzioniFlusso opzioni(int da, std::vector<int> a, int decimali = 2, bool macchina = false,
                      int colonna = 0, std::string nome = {}) {
    OpzioniFlusso o;
    o.da = da;
    o.a = std::move(a);
    o.formato = Formato(decimali);
    o.macchina = macchina;
    o.colonna = colonna;
    o.nomecolonna = std::move(nome);
    return o;
}

class Flusso : public testing::TestWithParam<CasoFlusso> {};

// Every table case must end with fatto. The count in esito must equal the number of reports.
TEST_P(Flusso, WritesTheInputWithTheConvertedColumns) {
    const auto& c = GetParam();
    AvvisiRaccolti avvisi;
    auto r = converti(c.ingresso, c.opzioni, avvisi);
    EXPECT_EQ(r.esito.stato, EsitoFlusso::fatto);
    EXPECT_EQ(r.uscita, c.uscita);
    EXPECT_EQ(avvisi.scartate, c.scartate);
    EXPECT_EQ(r.esito.scartate, c.scartate.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Flusso,
    testing::Values(
        CasoFlusso{"OneAmountPerLine",
                   opzioni(1, {0, 3}),
                   "1000000\n1.250.000\nL. 2.000\n1250000,5\n",
                   "1000000;516,46;1010,1\n1.250.000;645,57;1262,63\nL. 2.000;1,03;2,02\n"
                   "1250000,5;645,57;1262,63\n",
                   {}},
        CasoFlusso{"AllTwelveByDefaultOrder",
                   opzioni(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6),
                   "1\n",
                   "1;1;1936,27;40,3399;1,95583;166,386;6,55957;0,787564;40,3399;2,20371;"
                   "13,7603;200,482;5,94573\n",
                   {}},
        CasoFlusso{
            "UnreadableLinesKeptAndReported",
            opzioni(1, {0}),
            "1000\nabc\n12.5\nDM 100\n-1936,27\n",
            "1000;0,52\nabc;\n12.5;\nDM 100;\n-1936,27;-1\n",
            {{2, Scartata::illeggibile}, {3, Scartata::illeggibile}, {4, Scartata::altravaluta}}},
        CasoFlusso{
            "EmptyLinesStayEmpty", opzioni(1, {0}), "\n1000\n  \n", ";\n1000;0,52\n  ;\n", {}},
        CasoFlusso{"LineEndsKept", opzioni(1, {0}), "1000\r\n2000", "1000;0,52\r\n2000;1,03", {}},
        CasoFlusso{"MachineForm",
                   opzioni(1, {0, 1}, 2, true),
                   "1000000\n",
                   "1000000\t516.4568990894865\t1000000\n",
                   {}},
        CasoFlusso{"SemicolonCsvByColumnNumberWithHeader",
                   opzioni(1, {0}, 2, false, 2),
                   "Voce;Importo;Note\naffitto;1.250.000;\"a; b\"\n",
                   "Voce;Importo;Note;EUR\naffitto;1.250.000;\"a; b\";645,57\n",
                   {}},
        CasoFlusso{
            "CommaCsvByColumnNameRewrittenWithSemicolons",
            opzioni(1, {0}, 2, false, 0, "importo"),
            "Voce,Importo\naffitto,\"1.250.000,50\"\n\"il \"\"nuovo\"\"\",2000\n",
            "Voce;Importo;EUR\naffitto;1.250.000,50;645,57\n\"il \"\"nuovo\"\"\";2000;1,03\n",
            {}},
        CasoFlusso{
            "TabCsvWithoutHeader", opzioni(3, {0}, 2, false, 1), "100\tx\n", "100;x;51,13\n", {}},
        CasoFlusso{"QuotedCellOverTwoLines",
                   opzioni(1, {0}, 2, false, 2),
                   "\"riga\nseconda\";1000\n2000;3000\n",
                   "\"riga\nseconda\";1000;0,52\n2000;3000;1,55\n",
                   {}},
        CasoFlusso{"MissingColumnAndOpenQuote",
                   opzioni(1, {0}, 2, false, 2),
                   "a;1000\nb\nc;\"2000\n",
                   "a;1000;0,52\nb;\nc;\"2000\n",
                   {{2, Scartata::senzacolonna}, {3, Scartata::virgolette}}},
        CasoFlusso{"ByteOrderMarkKeptAndIgnored",
                   opzioni(1, {0}, 2, false, 0, "Importo"),
                   "\xEF\xBB\xBFImporto\n1000\n",
                   "\xEF\xBB\xBFImporto;EUR\n1000;0,52\n",
                   {}},
        CasoFlusso{"MachineFormQuotesCellsWithTabs",
                   opzioni(1, {0}, 2, true, 2),
                   "\"a\tb\";1000\n",
                   "\"a\tb\"\t1000\t0.5164568990894864\n",
                   {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The column name is resolved before any output, so an unknown name leaves the output empty.
TEST(FlussoColonna, AnUnknownColumnNameStopsBeforeWritingAnything) {
    AvvisiRaccolti avvisi;
    auto r = converti("Voce;Importo\n1;2\n", opzioni(1, {0}, 2, false, 0, "Prezzo"), avvisi);
    EXPECT_EQ(r.esito.stato, EsitoFlusso::colonnaignota);
    EXPECT_EQ(r.uscita, "");
}

// Progress is reported at multiples of 65536, so 200000 lines last report 3 × 65536 = 196608,
// while righe counts all 200000. The last line, 199999 lire, is 103,29 euro.
TEST(FlussoLungo, ReportsProgressAndCountsEveryLine) {
    std::string ingresso;
    for (int i = 0; i < 200000; ++i)
        ingresso += std::to_string(i) + '\n';
    AvvisiRaccolti avvisi;
    auto r = converti(ingresso, opzioni(1, {0}), avvisi);
    EXPECT_EQ(r.esito.righe, 200000u);
    EXPECT_EQ(avvisi.ultimo, 196608u); // the last multiple of 65536
    EXPECT_TRUE(r.uscita.ends_with("\n199999;103,29\n"));
}

// Writing to /dev/full fails with ENOSPC. The result carries errorescrittura and that errno value.
// ASSERT_TRUE stops the test where the device cannot be opened.
TEST(FlussoScrittura, AFullDiskIsAnError) {
    std::FILE* dentro = fmemopen(const_cast<char*>("1000\n"), 5, "r");
    std::FILE* pieno = std::fopen("/dev/full", "w");
    ASSERT_TRUE(pieno);
    AvvisiRaccolti avvisi;
    auto esito = convertiflusso(dentro, pieno, opzioni(1, {0}), avvisi);
    EXPECT_EQ(esito.stato, EsitoFlusso::errorescrittura);
    EXPECT_EQ(esito.errore, ENOSPC);
    std::fclose(pieno);
    std::fclose(dentro);
}

} // namespace
