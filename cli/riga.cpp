// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "riga.h"

#include "comandi.h"
#include "versione.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace cambiolo {

namespace {

// One row of the dispatch table: the word that selects the command, its usage line, and the
// function that runs it.
struct Comando {
    const char* nome;
    // The command's line in the usage, after "cambiolo ".
    const char* sintassi;
    int (*esegui)(const QStringList&);
};

// converti appears twice so that its two usage lines both show. trova stops at the first match, so
// the second entry never affects dispatch.
constexpr std::array comandi = {
    Comando{"converti", "converti IMPORTO [VALUTA] [--decimali N] [--dettaglio] [--a CODICI]",
            converti},
    Comando{"converti",
            "converti --da VALUTA [--file F] [--colonna N|NOME] [--a CODICI] [--macchina]\n"
            "                         [--decimali N]",
            converti},
    Comando{"lettere", "lettere IMPORTO [VALUTA]", lettere},
    Comando{"rivaluta", "rivaluta IMPORTO VALUTA DA A [--metodo legale|storico]", rivaluta},
};

// A linear, case-sensitive search for an exact name; it returns null when nothing matches.
const Comando* trova(const char* nome) {
    for (const auto& c : comandi)
        if (std::strcmp(c.nome, nome) == 0)
            return &c;
    return nullptr;
}

void scrivi(std::FILE* dove, const QString& testo) {
    std::fputs(testo.toUtf8().constData(), dove);
}

} // namespace

// Each command's line comes from the table in table order, so adding a row to comandi also adds it
// to the usage.
QString uso() {
    QString testo = QStringLiteral("Uso: cambiolo [-h | --help | -v | --version]\n"
                                   "       cambiolo [--preferenze-utente]\n");
    for (const auto& c : comandi)
        testo += QStringLiteral("       cambiolo ") + QString::fromUtf8(c.sintassi) + '\n';
    testo += QStringLiteral(
        "\n"
        "Senza argomenti apre la finestra del convertitore tra l'euro e le undici valute\n"
        "nazionali fissate all'euro il 31 dicembre 1998. Ogni comando ha il suo aiuto:\n"
        "cambiolo COMANDO --help.\n"
        "\n"
        "  -h, --help       mostra questo aiuto ed esce\n"
        "  -v, --version    mostra la versione ed esce\n"
        "  --preferenze-utente\n"
        "                   apre la finestra con le preferenze in\n"
        "                   $XDG_CONFIG_HOME/cambiolo/cambiolo.ini (~/.config/cambiolo/),\n"
        "                   come dal menu, invece che in cambiolo.ini nella cartella di lavoro\n"
        "\n"
        "Codici di uscita: 0 fatto; 1 un rifiuto, righe saltate o nessun display;\n"
        "2 uso errato.\n");
    return testo;
}

// With no arguments, or with only the window's own option first, the window opens. Otherwise the
// command line takes any first argument that does not start with '-' (an unknown word is rejected
// later), anything starting with "--", or exactly -h or -v. So "-style fusion" goes to the window,
// and so does a lone "-", because its second character is the terminator.
bool perriga(int argc, char** argv) {
    if (argc < 2)
        return false;
    const char* primo = argv[1];
    if (std::strcmp(primo, opzionepreferenzeutente) == 0)
        return false;
    return primo[0] != '-' || primo[1] == '-' || std::strcmp(primo, "-h") == 0 ||
           std::strcmp(primo, "-v") == 0;
}

int eseguiriga(const QStringList& argomenti) {
    const QString primo = argomenti.value(1);
    // argomenti.value(1) is empty when no argument follows the program name, and an empty name
    // matches no command.
    if (primo == QLatin1String("-h") || primo == QLatin1String("--help")) {
        scrivi(stdout, uso());
        return uscitafatto;
    }
    if (primo == QLatin1String("-v") || primo == QLatin1String("--version")) {
        std::printf("Cambiolo %d.%d\n", versionemaggiore, versioneminore);
        return uscitafatto;
    }
    if (const Comando* c = trova(primo.toUtf8().constData()))
        return c->esegui(argomenti.mid(1));
    // An unknown argument prints the reason followed by the whole usage, on standard error.
    scrivi(stderr, QStringLiteral("cambiolo: argomento sconosciuto: ") + primo + '\n' + uso());
    return uscitauso;
}

} // namespace cambiolo
