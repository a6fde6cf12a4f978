// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file on disk, read and saved again. The first byte chooses what stands under
// the name: the file itself, a link to it in another folder, a read-only file, or the file with
// a temporary one left beside it by a killed save; the other bytes are the file's text. The read
// must give what the text gives; the save must either replace the file (the link's target for a
// link) with exactly the text of what was read, or, for a read-only file alone, refuse and leave
// its bytes; and no file of the save's own may be left in either folder.
#include "preferenze.h"
#include "verifica.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace cambiolo;

namespace {

enum Forma { semplice, collegato, solalettura, avanzo, forme };

// A folder of its own for each input, on a memory file system where there is one (every save
// flushes to disk), removed afterwards: libFuzzer's exit runs no atexit handler.
class Cartella {
public:
    Cartella() {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string modello = (base / "cambiolo-fuzz-XXXXXX").string();
        if (!::mkdtemp(modello.data()))
            std::abort();
        radice = modello;
    }
    ~Cartella() { fs::remove_all(radice); }
    Cartella(const Cartella&) = delete;
    Cartella& operator=(const Cartella&) = delete;

    fs::path radice;
};

void scrivi(const fs::path& file, std::string_view testo) {
    std::ofstream(file, std::ios::binary)
        .write(testo.data(), static_cast<std::streamsize>(testo.size()));
}

std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> nomi(const fs::path& cartella) {
    std::set<std::string> n;
    for (const auto& voce : fs::directory_iterator(cartella))
        n.insert(voce.path().filename().string());
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0)
        return 0;
    const auto forma = static_cast<Forma>(dati[0] % forme);
    std::string_view testo(reinterpret_cast<const char*>(dati) + 1, n - 1);

    Cartella cartella;
    const fs::path lavoro = cartella.radice / "lavoro";
    const fs::path dotfiles = cartella.radice / "dotfiles";
    fs::create_directory(lavoro);
    fs::create_directory(dotfiles);
    const fs::path file = lavoro / filepreferenze;
    fs::path vero = file;
    if (forma == collegato) {
        vero = dotfiles / filepreferenze;
        fs::create_symlink("../dotfiles/cambiolo.ini", file);
    }
    scrivi(vero, testo);
    if (forma == solalettura)
        fs::permissions(vero, fs::perms(0444));
    if (forma == avanzo)
        scrivi(lavoro / ".cambiolo.ini.temporaneo-Ab12Cd", "Monetano:0");

    auto letto = leggipreferenze(file);
    verifica(letto == convertipreferenze(testo), "the file reads unlike its text", testo);
    if (!letto)
        return 0; // the program says "errore" and ends: nothing is saved

    std::string decimali = std::to_string(letto->decimali);
    auto errore = salvapreferenze(file, letto->nascoste, decimali);
    if (forma == solalettura) {
        verifica(errore && errore->motivo == Motivo::solalettura, "read-only file not refused",
                 testo);
        verifica(leggi(vero) == testo, "read-only file changed", testo);
    } else {
        verifica(!errore, "save failed", testo);
        verifica(leggi(vero) == testopreferenze(letto->nascoste, decimali),
                 "saved file holds another text", testo);
        verifica(leggipreferenze(file) == letto, "saved file reads as something else", testo);
        verifica(forma != collegato || fs::is_symlink(file), "link replaced", testo);
    }
    verifica(nomi(lavoro) == std::set<std::string>{filepreferenze}, "file left beside it", testo);
    verifica(nomi(dotfiles) == (forma == collegato ? std::set<std::string>{filepreferenze}
                                                   : std::set<std::string>{}),
             "file left in the link's folder", testo);
    return 0;
}
