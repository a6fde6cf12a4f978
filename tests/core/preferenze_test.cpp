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
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace cambiolo {

// Readable failures instead of raw bytes.
void PrintTo(const Preferenze& p, std::ostream* os) {
    *os << "decimali " << p.decimali << ", nascoste {";
    // Lists each hidden index, so a failing comparison reads e.g. "decimali 2, nascoste { 2 7 }".
    for (int i = 0; i < nmonete; ++i)
        if (p.nascoste[static_cast<size_t>(i)])
            *os << ' ' << i;
    *os << " }";
}

// Prints every field, whatever the motivo.
void PrintTo(const ErrorePreferenze& e, std::ostream* os) {
    *os << "motivo " << static_cast<int>(e.motivo) << ", sistema " << e.sistema.message()
        << ", riga " << e.riga << " \"" << e.testo << "\", dimensione " << e.dimensione;
}

// A LetturaPreferenze tests true when it holds preferences; otherwise errore() gives the failure,
// and each is printed with its own overload.
void PrintTo(const LetturaPreferenze& l, std::ostream* os) {
    if (l)
        PrintTo(*l, os);
    else
        PrintTo(l.errore(), os);
}

} // namespace cambiolo

using namespace cambiolo;

namespace {

// Builds the hidden flags from a list of indices; a repeated index just sets the same flag again.
std::array<bool, nmonete> nascoste(std::initializer_list<int> indici) {
    std::array<bool, nmonete> n{};
    for (int i : indici)
        n[static_cast<size_t>(i)] = true;
    return n;
}

// Shorthand for an expected result: preferenze(2, {2, 7}) means two decimals with currencies 2 and
// 7 hidden.
Preferenze preferenze(int decimali, std::initializer_list<int> indici) {
    return Preferenze{decimali, nascoste(indici)};
}

// The error expected for a bad index: the line's number counted from 1, and its text as the reader
// reports it.
ErrorePreferenze monetaignota(int riga, std::string testo) {
    ErrorePreferenze e{Motivo::monetaignota};
    e.riga = riga;
    e.testo = std::move(testo);
    return e;
}

// The error expected when a system call fails, with the errc as a generic error_code.
ErrorePreferenze disistema(std::errc errore) {
    return ErrorePreferenze(Motivo::sistema, std::make_error_code(errore));
}

// Binary mode, so CR and LF reach the file as written; the temporary stream closes at the end of
// the statement.
void scrivi(const fs::path& file, const std::string& testo) {
    std::ofstream(file, std::ios::binary) << testo;
}

// Reads the whole file as bytes; a file that will not open gives the empty string.
std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test works in a fresh folder of its own, removed afterwards.
class Cartella : public testing::Test {
protected:
    // mkdtemp replaces the X's in place, so the template must be a writable buffer. A failed
    // ASSERT here ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "cambiolo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella = modello;
        file = cartella / filepreferenze;
    }
    // remove_all also takes away links, fifos and leftover temporaries without following links out
    // of the folder.
    void TearDown() override { fs::remove_all(cartella); }

    // The names directly in the folder, used to prove that a save leaves nothing of its own beside
    // the file.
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
    LetturaPreferenze attesa;
};

class LeggiPreferenze : public Cartella, public testing::WithParamInterface<CasoLettura> {};

TEST_P(LeggiPreferenze, ReadsTheFile) {
    const auto& c = GetParam();
    // Without text the file is never made, so the read meets a missing file.
    if (c.testo)
        scrivi(file, *c.testo);
    EXPECT_EQ(leggipreferenze(file), c.attesa);
}

// Eleven lines that hide every index except 5.
const std::string undicinascoste = "Monetano:00\r\nMonetano:01\r\nMonetano:02\r\nMonetano:03\r\n"
                                   "Monetano:04\r\nMonetano:06\r\nMonetano:07\r\nMonetano:08\r\n"
                                   "Monetano:09\r\nMonetano:10\r\nMonetano:11\r\n";

// Hide lines are counted, repeats included, and at eleven the reader shows indices 0 and 1 again,
// whatever the lines said. Index 12 and index -1 each fail on their own line. Decimali keeps only
// its last digit, and gives 0 for a missing or non-digit value. Lines with other keys, or with
// "monetano" in lower case, are ignored. Lines end at CR, LF or CR LF. A byte order mark is
// skipped only at the start. A faulty line is cut to 40 characters: "Monetano:" plus 31 x's.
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
        CasoLettura{"IndexTwelveFails", "Decimali: 2\r\nMonetano:12\r\n",
                    monetaignota(2, "Monetano:12")},
        CasoLettura{"NegativeIndexFails", "Monetano:-1\r\nDecimali: 2\r\n",
                    monetaignota(1, "Monetano:-1")},
        // Blank lines count, whatever ends them; a CR LF ends one line, not two.
        CasoLettura{"FaultyLineCountedAcrossBlankLines",
                    "Decimali: 2\r\n\r\n\nMonetano:02\rMonetano:99\r\n",
                    monetaignota(5, "Monetano:99")},
        CasoLettura{"FaultyLineShownShort", "Monetano:" + std::string(100, 'x') + "77\n",
                    monetaignota(1, "Monetano:" + std::string(31, 'x'))},
        // Windows editors start a UTF-8 file with a byte order mark.
        CasoLettura{"ByteOrderMarkSkipped", "\xEF\xBB\xBFMonetano:02\r\nDecimali: 2\r\n",
                    preferenze(2, {2})},
        CasoLettura{"ByteOrderMarkAlone", "\xEF\xBB\xBF", preferenze(6, {})},
        CasoLettura{"ByteOrderMarkOnlyAtTheStart", "Decimali: 2\r\n\xEF\xBB\xBFMonetano:02\r\n",
                    preferenze(2, {})},
        CasoLettura{"LineFeedEnds", "Monetano:02\nMonetano:07\nDecimali: 2\n\n",
                    preferenze(2, {2, 7})},
        CasoLettura{"CarriageReturnEnds", "Monetano:02\rMonetano:07\rDecimali: 2\r\r",
                    preferenze(2, {2, 7})},
        CasoLettura{"MixedEnds", "Monetano:02\nMonetano:07\r\rDecimali: 2\r\n",
                    preferenze(2, {2, 7})},
        CasoLettura{"NoFinalLineEnd", "Monetano:02\r\nMonetano:07\r\nDecimali: 2",
                    preferenze(2, {2, 7})}),
    [](const auto& info) { return std::string(info.param.nome); });

// A folder at the file's path is reported as nonfile, not as a system error.
TEST_F(Cartella, AFolderNamedLikeTheFileFailsTheRead) {
    fs::create_directory(file);
    EXPECT_EQ(leggipreferenze(file), LetturaPreferenze(ErrorePreferenze{Motivo::nonfile}));
}

// A path below a regular file fails with not_a_directory, carried in the error's sistema field.
TEST_F(Cartella, ReadErrorCarriesTheSystemsReason) {
    scrivi(cartella / "nonunacartella", "");
    EXPECT_EQ(leggipreferenze(cartella / "nonunacartella" / filepreferenze),
              LetturaPreferenze(disistema(std::errc::not_a_directory)));
}

// What else can stand under the file's name: each must fail the read at once, never wait for
// a writer or read without end.
struct CasoNonFile {
    const char* nome;
    // Makes whatever stands at the file's path, inside the test's own folder.
    void (*crea)(const fs::path& file);
    ErrorePreferenze attesa;
};

class NonFile : public Cartella, public testing::WithParamInterface<CasoNonFile> {};

// That the test ends at all is part of the check: opening a fifo with no writer blocks, and
// /dev/zero never reaches end of file.
TEST_P(NonFile, FailsTheReadAtOnce) {
    GetParam().crea(file);
    EXPECT_EQ(leggipreferenze(file), LetturaPreferenze(GetParam().attesa));
}

// The fifo and the device link both give nonfile, while a link to itself fails through the system
// with too_many_symbolic_link_levels.
INSTANTIATE_TEST_SUITE_P(
    Nome, NonFile,
    testing::Values(CasoNonFile{"PipeWithoutWriter",
                                [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                                ErrorePreferenze{Motivo::nonfile}},
                    CasoNonFile{"EndlessDevice",
                                [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                                ErrorePreferenze{Motivo::nonfile}},
                    CasoNonFile{"LinkToItself",
                                [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                                disistema(std::errc::too_many_symbolic_link_levels)}),
    [](const auto& info) { return std::string(info.param.nome); });

// A file of any length is refused before it is read whole, and the reason says how long it
// is; the lines beyond the first are NUL bytes, which are lines of no kind.
struct CasoLunghezza {
    const char* nome;
    std::uintmax_t dimensione;
    LetturaPreferenze attesa;
};

class Lunghezza : public Cartella, public testing::WithParamInterface<CasoLunghezza> {};

// The file holds "Decimali: 4\n" padded with NUL bytes to the given size; at the limit it still
// reads as four decimals.
TEST_P(Lunghezza, LongFilesAreRefused) {
    scrivi(file, "Decimali: 4\n");
    fs::resize_file(file, GetParam().dimensione); // sparse: no disk space taken
    EXPECT_EQ(leggipreferenze(file), GetParam().attesa);
}

// The error expected for a file that is too long, with its size in bytes.
ErrorePreferenze troppogrande(std::uintmax_t dimensione) {
    ErrorePreferenze e{Motivo::troppogrande};
    e.dimensione = dimensione;
    return e;
}

// The limit is inclusive: massimopreferenze bytes are read and one byte more is refused. The 4 GiB
// case (4 << 30) shows the size is judged before the content is read.
INSTANTIATE_TEST_SUITE_P(
    File, Lunghezza,
    testing::Values(CasoLunghezza{"AtTheLimitRead", massimopreferenze, preferenze(4, {})},
                    CasoLunghezza{"JustOverTheLimitRefused", massimopreferenze + 1,
                                  troppogrande(massimopreferenze + 1)},
                    CasoLunghezza{"GigabytesRefused", std::uintmax_t{4} << 30,
                                  troppogrande(std::uintmax_t{4} << 30)}),
    [](const auto& info) { return std::string(info.param.nome); });

// No part of the older, longer content may survive the save, and the folder must hold only the
// file afterwards.
TEST_F(Cartella, SavesTheExactTextOverALongerFile) {
    scrivi(file, std::string(100, 'x'));
    // salvapreferenze takes the hidden flags and the decimals as text, and returns nullopt on
    // success.
    ASSERT_EQ(salvapreferenze(file, nascoste({2, 7}), "2"), std::nullopt);
    // The written form is each hidden index as two digits in index order, then Decimali, then a
    // blank line, every line ending in CR LF.
    EXPECT_EQ(leggi(file), "Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n");
    EXPECT_EQ(leggipreferenze(file), preferenze(2, {2, 7}));
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Every hidden set that leaves two currencies to convert between, with every decimals digit.
// On the text rather than on disk: each save waits for the disk, and 40,000 of them take
// twenty seconds or more.
TEST(TestoPreferenze, ReadsBackWhatItWrote) {
    // Walks every subset of the indices as a bit mask, where bit i set means index i is hidden.
    for (unsigned insieme = 0; insieme < (1u << nmonete); ++insieme) {
        // Sets that leave fewer than two currencies shown are skipped, since the reader brings
        // back indices 0 and 1 for those and would not return them unchanged.
        if (std::popcount(insieme) > nmonete - 2)
            continue;
        Preferenze p;
        for (int i = 0; i < nmonete; ++i)
            p.nascoste[static_cast<size_t>(i)] = (insieme >> i) & 1u;
        // Each single decimals digit, because the reader keeps only one digit.
        for (p.decimali = 0; p.decimali <= 9; ++p.decimali)
            ASSERT_EQ(convertipreferenze(testopreferenze(p.nascoste, std::to_string(p.decimali))),
                      p);
    }
}

// The old file's mode, 0640, must survive the save instead of being replaced by one taken from the
// umask.
TEST_F(Cartella, ReplacedFileKeepsItsPermissions) {
    scrivi(file, "Decimali: 3\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(salvapreferenze(file, nascoste({}), "2"), std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Under umask 027 a new file must come out as 0640. The old umask is restored before the asserts,
// because a failing ASSERT returns at once and would leave 027 set for later tests.
TEST_F(Cartella, NewFileFollowsTheUmask) {
    mode_t maschera = ::umask(027);
    auto errore = salvapreferenze(file, nascoste({}), "2");
    ::umask(maschera);
    ASSERT_EQ(errore, std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

// A folder at the path fails the save with is_a_directory; the folder, its contents and the
// folder's names all stay as they were.
TEST_F(Cartella, SavingOverAFolderFailsAndLeavesItAlone) {
    fs::create_directory(file);
    scrivi(file / "dentro", "abc");
    EXPECT_EQ(salvapreferenze(file, nascoste({2, 7}), "2"), disistema(std::errc::is_a_directory));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(leggi(file / "dentro"), "abc");
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// The last argument of salvapreferenze stands in for the write step. It gets the descriptor and
// the whole text and returns an error_code; here it writes half the text and then reports a full
// disk.
TEST_F(Cartella, FailedWriteLeavesTheOldFileAsItWas) {
    ASSERT_EQ(salvapreferenze(file, nascoste({3}), "4"), std::nullopt);
    std::string prima = leggi(file);
    // Half the text reaches the disk, then it is full.
    auto discopieno = [](int fd, std::string_view testo) {
        if (::write(fd, testo.data(), testo.size() / 2) < 0)
            return std::error_code(errno, std::generic_category());
        return std::make_error_code(std::errc::no_space_on_device);
    };
    // The save returns the writer's error, and the old text is unchanged, so the half-written text
    // never reached the preferences file.
    EXPECT_EQ(salvapreferenze(file, nascoste({2, 7}), "2", discopieno),
              disistema(std::errc::no_space_on_device));
    EXPECT_EQ(leggi(file), prima);
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Killed while it writes, a save leaves the old file whole and no file of its own beside it.
TEST_F(Cartella, SaveKilledWhileWritingLeavesNothingBehind) {
    ASSERT_EQ(salvapreferenze(file, nascoste({3}), "4"), std::nullopt);
    std::string prima = leggi(file);
    // The save runs in a child that kills itself with SIGKILL after writing half, so none of the
    // save's clean-up can run. The parent then checks that the child died of that signal.
    pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // The error return is reached only if write fails; _exit then ends the child without
        // running gtest's exit handling.
        salvapreferenze(file, nascoste({2, 7}), "2", [](int fd, std::string_view testo) {
            if (::write(fd, testo.data(), testo.size() / 2) >= 0)
                ::raise(SIGKILL);
            return std::error_code(errno, std::generic_category());
        });
        ::_exit(0);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
    EXPECT_EQ(leggi(file), prima);
    // The folder still holds only the file, so a kill in mid-write leaves no named temporary here.
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Where the file system cannot make an unnamed file, a kill can still leave a named one: the
// next save clears it, and only what bears its exact name form.
TEST_F(Cartella, NextSaveClearsTemporariesLeftBehind) {
    // A leftover with the exact name form: a dot, the file name, ".temporaneo-" and six
    // characters.
    scrivi(cartella / ".cambiolo.ini.temporaneo-Ab12Cd", "Monetano:0");
    // Each near miss differs from that form in one point: no leading dot, seven or five characters
    // after the dash, or no temporaneo part. The save must keep all of them.
    const std::set<std::string> altri = {"cambiolo.ini.backup", ".cambiolo.ini.temporaneo-Ab12Cde",
                                         ".cambiolo.ini.temporaneo-Ab12C", "cambiolo.ini.Ab12Cd"};
    for (const auto& nome : altri)
        scrivi(cartella / nome, "dell'utente");
    // A folder that bears the exact name form must also survive, so the clearing removes files of
    // that name, not folders.
    fs::create_directory(cartella / ".cambiolo.ini.temporaneo-Xy34Zw");
    ASSERT_EQ(salvapreferenze(file, nascoste({}), "2"), std::nullopt);
    std::set<std::string> attesi = altri;
    attesi.insert({filepreferenze, ".cambiolo.ini.temporaneo-Xy34Zw"});
    EXPECT_EQ(nomi(), attesi);
}

// A read-only file is refused with solalettura and permission_denied, and its content, mode and
// folder stay as they were. The refusal has to follow the file's own mode, since a writable folder
// would otherwise let its name be replaced.
TEST_F(Cartella, ReadOnlyFileIsLeftAloneAndSaysSo) {
    scrivi(file, "Decimali: 3\r\n");
    fs::permissions(file, fs::perms(0444));
    auto errore = salvapreferenze(file, nascoste({2}), "2");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->motivo, Motivo::solalettura);
    EXPECT_EQ(errore->sistema, std::errc::permission_denied);
    EXPECT_EQ(leggi(file), "Decimali: 3\r\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Reading under folders that do not exist yet gives the defaults. The save then makes both folders
// with mode 0700, even though umask 022 would otherwise give 0755.
TEST_F(Cartella, MissingFoldersAreMadeAtTheFirstSaveForTheUserAlone) {
    fs::path dentro = cartella / "config" / "cambiolo" / filepreferenze;
    EXPECT_EQ(leggipreferenze(dentro), preferenze(6, {}));
    mode_t maschera = ::umask(022);
    auto errore = salvapreferenze(dentro, nascoste({2}), "2");
    ::umask(maschera);
    ASSERT_EQ(errore, std::nullopt);
    EXPECT_EQ(leggipreferenze(dentro), preferenze(2, {2}));
    EXPECT_EQ(fs::status(cartella / "config").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(cartella / "config" / "cambiolo").permissions(), fs::perms(0700));
}

// Preferences linked from a dotfiles folder: the save replaces the link's target, whole, in
// the target's folder, and the link stays a link.
struct CasoCollegamento {
    const char* nome;
    // Makes the link named cambiolo.ini in the test folder, plus whatever the case needs inside
    // dotfiles.
    void (*crea)(const fs::path& cartella); // the link cambiolo.ini and dotfiles/ with its files
};

class Collegamento : public Cartella, public testing::WithParamInterface<CasoCollegamento> {};

// The link's text is kept to show the save does not rewrite it. The names in dotfiles before the
// save, plus the target's name, must match those after, so no temporary is left beside the target
// either.
TEST_P(Collegamento, SaveReplacesTheTargetAndKeepsTheLink) {
    fs::create_directory(cartella / "dotfiles");
    GetParam().crea(cartella);
    fs::path collegamento = fs::read_symlink(file);
    std::set<std::string> prima;
    for (const auto& voce : fs::directory_iterator(cartella / "dotfiles"))
        prima.insert(voce.path().filename().string());
    // Added by hand because the not-yet-made target has no name in dotfiles before the save.
    prima.insert("cambiolo.ini");

    ASSERT_EQ(salvapreferenze(file, nascoste({2, 7}), "2"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), collegamento);
    EXPECT_EQ(leggi(cartella / "dotfiles" / "cambiolo.ini"),
              "Monetano:02\r\nMonetano:07\r\nDecimali: 2\r\n\r\n");
    // Only the link and dotfiles stay in the test folder, so the new file is made in the target's
    // folder rather than beside the link.
    EXPECT_EQ(nomi(), (std::set<std::string>{filepreferenze, "dotfiles"}));
    std::set<std::string> dopo;
    for (const auto& voce : fs::directory_iterator(cartella / "dotfiles"))
        dopo.insert(voce.path().filename().string());
    EXPECT_EQ(dopo, prima);
}

// The cases cover a relative link, an absolute link, a chain of two links, and a link whose target
// does not exist yet.
INSTANTIATE_TEST_SUITE_P(
    File, Collegamento,
    testing::Values(CasoCollegamento{"RelativeLink",
                                     [](const fs::path& c) {
                                         scrivi(c / "dotfiles" / "cambiolo.ini", "Decimali: 3\r\n");
                                         fs::create_symlink("dotfiles/cambiolo.ini",
                                                            c / filepreferenze);
                                     }},
                    CasoCollegamento{"AbsoluteLink",
                                     [](const fs::path& c) {
                                         scrivi(c / "dotfiles" / "cambiolo.ini", "Decimali: 3\r\n");
                                         fs::create_symlink(c / "dotfiles" / "cambiolo.ini",
                                                            c / filepreferenze);
                                     }},
                    // The second link is relative to its own folder, not to the first link's.
                    CasoCollegamento{"ChainOfLinks",
                                     [](const fs::path& c) {
                                         scrivi(c / "dotfiles" / "cambiolo.ini", "Decimali: 3\r\n");
                                         fs::create_symlink("cambiolo.ini",
                                                            c / "dotfiles" / "ponte");
                                         fs::create_symlink("dotfiles/ponte", c / filepreferenze);
                                     }},
                    CasoCollegamento{"LinkToAFileNotYetMade",
                                     [](const fs::path& c) {
                                         fs::create_symlink("dotfiles/cambiolo.ini",
                                                            c / filepreferenze);
                                     }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The same refusal as for a plain read-only file, reached through a link; the link is not replaced
// by a regular file.
TEST_F(Cartella, LinkToAReadOnlyFileLeavesBothAlone) {
    scrivi(cartella / "vero.ini", "Decimali: 3\r\n");
    fs::permissions(cartella / "vero.ini", fs::perms(0444));
    fs::create_symlink("vero.ini", file);
    auto errore = salvapreferenze(file, nascoste({2}), "2");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->motivo, Motivo::solalettura);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(leggi(file), "Decimali: 3\r\n");
}

// A link to itself fails the save with too_many_symbolic_link_levels, and the link stays as the
// only name.
TEST_F(Cartella, LinkLoopFailsTheSaveAndStays) {
    fs::create_symlink(filepreferenze, file);
    EXPECT_EQ(salvapreferenze(file, nascoste({2}), "2"),
              disistema(std::errc::too_many_symbolic_link_levels));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(nomi(), std::set<std::string>{filepreferenze});
}

// Where the file lies: the working folder's name as it always was, or the user's
// configuration folder as the XDG base directory rules define it.
struct CasoPercorso {
    const char* nome;
    const char* xdg; // nothing: unset
    const char* atteso;
};

// Sets HOME and XDG_CONFIG_HOME for each case and puts the runner's own values back afterwards.
class Percorso : public testing::TestWithParam<CasoPercorso> {
protected:
    void SetUp() override {
        // Only variables that are set are remembered; TearDown unsets both first, so a variable
        // unset before the test stays unset after it.
        for (const char* nome : {"XDG_CONFIG_HOME", "HOME"})
            if (const char* valore = std::getenv(nome))
                prima.emplace_back(nome, valore);
        ::setenv("HOME", "/home/utente", 1);
        if (GetParam().xdg)
            ::setenv("XDG_CONFIG_HOME", GetParam().xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("HOME");
        for (const auto& [nome, valore] : prima)
            ::setenv(nome.c_str(), valore.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> prima;
};

TEST_P(Percorso, FollowsTheConfigurationFolder) {
    // Sede::cartelladilavoro always gives the bare file name, relative to the working folder,
    // whatever the environment holds.
    EXPECT_EQ(percorsopreferenze(Sede::configurazione), fs::path(GetParam().atteso));
    EXPECT_EQ(percorsopreferenze(Sede::cartelladilavoro), fs::path(filepreferenze));
}

// An absolute XDG_CONFIG_HOME is used with cambiolo/cambiolo.ini appended. An unset, empty or
// relative value falls back to HOME/.config.
INSTANTIATE_TEST_SUITE_P(
    Ambiente, Percorso,
    testing::Values(
        CasoPercorso{"XdgConfigHome", "/altrove/conf", "/altrove/conf/cambiolo/cambiolo.ini"},
        CasoPercorso{"UnsetMeansDotConfig", nullptr, "/home/utente/.config/cambiolo/cambiolo.ini"},
        CasoPercorso{"EmptyMeansDotConfig", "", "/home/utente/.config/cambiolo/cambiolo.ini"},
        CasoPercorso{"RelativeIsIgnored", "conf", "/home/utente/.config/cambiolo/cambiolo.ini"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
