// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caso.h"
#include "preferenze.h"

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace cambiolo {

// Readable failures instead of raw bytes.
void PrintTo(const Preferenze& p, std::ostream* os) {
    *os << "decimali " << p.decimali << ", nascoste {";
    for (int i = 0; i < nmonete; ++i)
        if (p.nascoste[static_cast<size_t>(i)])
            *os << ' ' << i;
    *os << " }";
}

} // namespace cambiolo

using namespace cambiolo;

namespace {

std::array<bool, nmonete> nascoste(std::initializer_list<int> indici) {
    std::array<bool, nmonete> n{};
    for (int i : indici)
        n[static_cast<size_t>(i)] = true;
    return n;
}

Preferenze preferenze(int decimali, std::initializer_list<int> indici) {
    return Preferenze{decimali, nascoste(indici)};
}

void scrivi(const fs::path& file, const std::string& testo) {
    std::ofstream(file, std::ios::binary) << testo;
}

std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test works in a fresh folder of its own, removed afterwards.
class Cartella : public testing::Test {
protected:
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "cambiolo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella = modello;
        file = cartella / filepreferenze;
    }
    void TearDown() override { fs::remove_all(cartella); }

    std::set<std::string> nomi() const {
        std::set<std::string> n;
        for (const auto& voce : fs::directory_iterator(cartella))
            n.insert(voce.path().filename().string());
        return n;
    }

    fs::path cartella;
    fs::path file;
};

struct CasoLettura {
    const char* nome;
    std::optional<std::string> testo; // nothing: no file
    std::optional<Preferenze> attese; // nothing: the read fails
};

class LeggiPreferenze : public Cartella, public testing::WithParamInterface<CasoLettura> {};

TEST_P(LeggiPreferenze, ReadsTheFile) {
    const auto& c = GetParam();
    if (c.testo)
        scrivi(file, *c.testo);
    EXPECT_EQ(leggipreferenze(file), c.attese);
}

const std::string undicinascoste = "Monetano:00\r\nMonetano:01\r\nMonetano:02\r\nMonetano:03\r\n"
                                   "Monetano:04\r\nMonetano:06\r\nMonetano:07\r\nMonetano:08\r\n"
                                   "Monetano:09\r\nMonetano:10\r\nMonetano:11\r\n";

INSTANTIATE_TEST_SUITE_P(
    File, LeggiPreferenze,
    testing::Values(
        CasoLettura{"NoFileGivesTheDefaults", std::nullopt, preferenze(6, {})},
        CasoLettura{"EmptyFileGivesTheDefaults", "", preferenze(6, {})},
        CasoLettura{"WrittenExample", "Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n",
                    preferenze(2, {2, 7})},
        CasoLettura{"ElevenHiddenBringBackEuroAndLire", undicinascoste,
                    preferenze(6, {2, 3, 4, 6, 7, 8, 9, 10, 11})},
        CasoLettura{"ElevenHiddenLeavingTheEuroShowTwo",
                    "Monetano:01\r\nMonetano:02\r\nMonetano:03\r\nMonetano:04\r\nMonetano:05\r\n"
                    "Monetano:06\r\nMonetano:07\r\nMonetano:08\r\nMonetano:09\r\nMonetano:10\r\n"
                    "Monetano:11\r\n",
                    preferenze(6, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        // Ten lines would keep the Euro hidden; the repeated 5 is the eleventh.
        CasoLettura{"RepeatedIndexCountsTwice",
                    "Monetano:00\r\nMonetano:02\r\nMonetano:03\r\nMonetano:04\r\nMonetano:05\r\n"
                    "Monetano:06\r\nMonetano:07\r\nMonetano:08\r\nMonetano:09\r\nMonetano:10\r\n"
                    "Monetano:05\r\n",
                    preferenze(6, {2, 3, 4, 5, 6, 7, 8, 9, 10})},
        CasoLettura{"TenHiddenKeepTheEuroHidden",
                    "Monetano:00\r\nMonetano:02\r\nMonetano:03\r\nMonetano:04\r\nMonetano:05\r\n"
                    "Monetano:06\r\nMonetano:07\r\nMonetano:08\r\nMonetano:09\r\nMonetano:10\r\n",
                    preferenze(6, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        CasoLettura{"OneDigitIndexReadsTheColonAndHidesTheEuro", "Monetano:1\r\n",
                    preferenze(6, {0})},
        CasoLettura{"FractionalIndexRoundsToNearest", "Monetano:.9\r\n", preferenze(6, {1})},
        CasoLettura{"DecimalsTakeTheLastDigitOnly", "Decimali: 12\r\n", preferenze(2, {})},
        CasoLettura{"DecimalsWithoutTheBlank", "Decimali:3\r\n", preferenze(3, {})},
        CasoLettura{"NonDigitDecimalsGiveZero", "Decimali: x\r\n", preferenze(0, {})},
        CasoLettura{"BareDecimalsGiveZero", "Decimali:\r\n", preferenze(0, {})},
        CasoLettura{"AnyOrderBlankAndOtherLines",
                    "\r\n[Cambiolo]\r\nDecimali: 4\r\n\r\nMonetano:11\r\nmonetano:05\r\n"
                    "Monetan:06\r\nMonetano:03\r\n",
                    preferenze(4, {3, 11})},
        CasoLettura{"LastDecimalsWin", "Decimali: 3\r\nMonetano:04\r\nDecimali: 8\r\n",
                    preferenze(8, {4})},
        CasoLettura{"IndexTwelveFails", "Decimali: 2\r\nMonetano:12\r\n", std::nullopt},
        CasoLettura{"NegativeIndexFails", "Monetano:-1\r\nDecimali: 2\r\n", std::nullopt},
        CasoLettura{"LineFeedEnds", "Monetano:02\nMonetano:07\nDecimali: 2\n\n",
                    preferenze(2, {2, 7})},
        CasoLettura{"CarriageReturnEnds", "Monetano:02\rMonetano:07\rDecimali: 2\r\r",
                    preferenze(2, {2, 7})},
        CasoLettura{"MixedEnds", "Monetano:02\nMonetano:07\r\rDecimali: 2\r\n",
                    preferenze(2, {2, 7})},
        CasoLettura{"NoFinalLineEnd", "Monetano:02\r\nMonetano:07\r\nDecimali: 2",
                    preferenze(2, {2, 7})}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Cartella, AFolderNamedLikeTheFileFailsTheRead) {
    fs::create_directory(file);
    EXPECT_EQ(leggipreferenze(file), std::nullopt);
}

// What else can stand under the file's name: each must fail the read at once, never wait for
// a writer or read without end.
struct CasoNonFile {
    const char* nome;
    void (*crea)(const fs::path& file);
};

class NonFile : public Cartella, public testing::WithParamInterface<CasoNonFile> {};

TEST_P(NonFile, FailsTheReadAtOnce) {
    GetParam().crea(file);
    EXPECT_EQ(leggipreferenze(file), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Nome, NonFile,
                         testing::Values(CasoNonFile{"PipeWithoutWriter",
                                                     [](const fs::path& f) {
                                                         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
                                                     }},
                                         CasoNonFile{"EndlessDevice",
                                                     [](const fs::path& f) {
                                                         fs::create_symlink("/dev/zero", f);
                                                     }},
                                         CasoNonFile{"LinkToItself",
                                                     [](const fs::path& f) {
                                                         fs::create_symlink(f.filename(), f);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Cartella, SavesTheExactTextOverALongerFile) {
    scrivi(file, std::string(100, 'x'));
    ASSERT_EQ(salvapreferenze(file, nascoste({2, 7}), "2"), 0);
    EXPECT_EQ(leggi(file), "Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n");
    EXPECT_EQ(leggipreferenze(file), preferenze(2, {2, 7}));
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Every hidden set that leaves two currencies to convert between, with every decimals digit.
// On the text rather than on disk: each save waits for the disk, and 40,000 of them take
// twenty seconds or more.
TEST(TestoPreferenze, ReadsBackWhatItWrote) {
    for (unsigned insieme = 0; insieme < (1u << nmonete); ++insieme) {
        if (std::popcount(insieme) > nmonete - 2)
            continue;
        Preferenze p;
        for (int i = 0; i < nmonete; ++i)
            p.nascoste[static_cast<size_t>(i)] = (insieme >> i) & 1u;
        for (p.decimali = 0; p.decimali <= 9; ++p.decimali)
            ASSERT_EQ(convertipreferenze(testopreferenze(p.nascoste, std::to_string(p.decimali))),
                      p);
    }
}

TEST_F(Cartella, ReplacedFileKeepsItsPermissions) {
    scrivi(file, "Decimali: 3\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(salvapreferenze(file, nascoste({}), "2"), 0);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Cartella, NewFileFollowsTheUmask) {
    mode_t maschera = ::umask(027);
    int errore = salvapreferenze(file, nascoste({}), "2");
    ::umask(maschera);
    ASSERT_EQ(errore, 0);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

TEST_F(Cartella, SavingOverAFolderFailsAndLeavesItAlone) {
    fs::create_directory(file);
    scrivi(file / "dentro", "abc");
    EXPECT_EQ(salvapreferenze(file, nascoste({2, 7}), "2"), EISDIR);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(leggi(file / "dentro"), "abc");
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

TEST_F(Cartella, FailedWriteLeavesTheOldFileAsItWas) {
    ASSERT_EQ(salvapreferenze(file, nascoste({3}), "4"), 0);
    std::string prima = leggi(file);
    // Half the text reaches the disk, then it is full.
    auto discopieno = [](int fd, std::string_view testo) {
        if (::write(fd, testo.data(), testo.size() / 2) < 0)
            return errno;
        return ENOSPC;
    };
    EXPECT_EQ(salvapreferenze(file, nascoste({2, 7}), "2", discopieno), ENOSPC);
    EXPECT_EQ(leggi(file), prima);
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

} // namespace
