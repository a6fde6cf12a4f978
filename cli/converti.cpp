// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cambiolo converti: one amount into the twelve currencies, or a whole file of them.
#include "argomenti.h"
#include "comandi.h"
#include "conversione.h"
#include "dettaglio.h"
#include "flusso.h"
#include "riga.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace cambiolo {

namespace {

const QString aiuto = QStringLiteral(
    "Uso: cambiolo converti IMPORTO [VALUTA] [--decimali N] [--dettaglio] [--a CODICI]\n"
    "     cambiolo converti --da VALUTA [--file F] [--colonna N|NOME] [--a CODICI]\n"
    "                       [--macchina] [--decimali N]\n"
    "\n"
    "Converte IMPORTO in tutte e dodici le valute, una riga ciascuna nell'ordine della\n"
    "finestra: il codice ISO 4217, un tabulatore e l'importo come lo mostra la finestra.\n"
    "IMPORTO si legge come un importo incollato nella finestra: \"L. 1.250.000\",\n"
    "\"DM 1.234,50\", \"1.250.000\", \"1250000,5\". VALUTA è un codice ISO (ITL), un nome\n"
    "(lire, marchi tedeschi) o un simbolo (L., Lit., DM, FF, Pts, \u20AC), maiuscole o\n"
    "minuscole; se l'importo indica la sua valuta si può omettere. Un importo negativo va\n"
    "dopo \"--\": cambiolo converti -- -3 EUR.\n"
    "\n"
    "Senza IMPORTO converte un flusso di importi nella valuta --da: uno per riga dallo\n"
    "standard input o da --file, oppure una colonna di un file CSV (--colonna; separatore\n"
    "\";\", \",\" o tabulatore, riconosciuto dalla prima riga). Scrive l'ingresso con le\n"
    "colonne convertite aggiunte, separate da \";\" con la virgola decimale, come le apre un\n"
    "foglio di calcolo italiano. Una riga illeggibile è segnalata su standard error con il\n"
    "suo numero e resta nell'uscita senza conversione; una riga vuota resta vuota.\n"
    "\n"
    "Opzioni:\n"
    "  --decimali N      decimali mostrati, da 0 a 9; altrimenti quelli di cambiolo.ini\n"
    "                    nella cartella di lavoro, altrimenti 6\n"
    "  --dettaglio       accanto a ogni importo il calcolo che lo dà; tra due valute\n"
    "                    nazionali passa per l'euro (regolamento CE 1103/97)\n"
    "  --a CODICI        solo queste valute, in quest'ordine, separate da virgole: ITL,EUR\n"
    "  --da VALUTA       la valuta degli importi da convertire\n"
    "  --file F          legge il file F invece dello standard input\n"
    "  --colonna N|NOME  la colonna degli importi in un file CSV: il suo numero, da 1, o il\n"
    "                    suo nome nella prima riga\n"
    "  --macchina        uscita per altri programmi: tabulatori, punto decimale, tutte le\n"
    "                    cifre\n"
    "  -h, --help        mostra questo aiuto ed esce\n"
    "\n"
    "Codici di uscita: 0 fatto; 1 importo illeggibile, valuta in disaccordo con l'importo,\n"
    "righe non convertite, file illeggibile o non scrivibile; 2 uso errato (opzioni o\n"
    "argomenti sbagliati, valuta sconosciuta o mancante).\n");

// The currencies to write: the option's list, else all twelve in the rows' order.
bool valutescelte(const QCommandLineParser& parser, std::vector<int>& scelte) {
    // Without --a, every index from 0 to nmonete-1 is used in table order.
    if (!parser.isSet(QStringLiteral("a"))) {
        for (int i = 0; i < nmonete; ++i)
            scelte.push_back(i);
        return true;
    }
    // Each comma-separated part is resolved like a currency argument. Repeats are kept, so
    // "ITL,ITL" prints ITL twice. The first part that fails stops the loop; valutadi has already
    // printed the reason and the caller returns uscitauso.
    for (const QString& codice : parser.value(QStringLiteral("a")).split(',')) {
        ValutaChiesta v = valutadi(codice);
        if (v.uscita >= 0)
            return false;
        scelte.push_back(v.indice);
    }
    return true;
}

// Converts one amount given on the command line; each row holds the ISO code, a tab and the
// formatted amount, plus the detail when --dettaglio is set.
int unimporto(const QCommandLineParser& parser, Formato formato, const std::vector<int>& scelte) {
    ImportoChiesto importo =
        importodegliargomenti(parser.positionalArguments(), parser.value(QStringLiteral("da")));
    if (importo.uscita >= 0)
        return importo.uscita;
    // The amount is divided by the currency's cambio to get euros, so cambio counts units per
    // euro; for example, 10 units at a cambio of 2 give 5 euros. importi then formats every
    // currency from that one euro value.
    double valeuro = importo.valore / valute[static_cast<size_t>(importo.valuta)].cambio;
    auto testi = importi(valeuro, formato);
    bool dettagli = parser.isSet(QStringLiteral("dettaglio"));
    std::string uscita;
    for (int i : scelte) {
        // testi is indexed by currency row, so the order chosen with --a only picks and orders
        // rows; it never changes a value.
        std::string testo = testi[static_cast<size_t>(i)];
        testo.pop_back(); // the label's right margin
        uscita.append(valute[static_cast<size_t>(i)].codice).append("\t").append(testo);
        // The detail starts from the amount and currency as typed, not from the euro value.
        if (dettagli)
            uscita.append("\t").append(dettaglio(importo.valore, importo.valuta, i, formato));
        uscita += '\n';
    }
    // The whole output is built first and written with a single fputs.
    std::fputs(uscita.c_str(), stdout);
    return uscitafatto;
}

// Skipped lines said on standard error; on a terminal, a progress line for long inputs.
class AvvisiRiga : public Avvisi {
public:
    // Output going to the same terminal shows its own progress.
    AvvisiRiga() : terminale(isatty(STDERR_FILENO) != 0 && isatty(STDOUT_FILENO) == 0) {
        // The clock starts when the reporter is created, just before the conversion runs, so
        // elapsed() measures the conversion's duration.
        orologio.start();
    }
    // Erases a progress line still on screen, so nothing is left after the last "righe convertite"
    // line.
    ~AvvisiRiga() override { cancella(); }
    AvvisiRiga(const AvvisiRiga&) = delete;
    AvvisiRiga& operator=(const AvvisiRiga&) = delete;

    // motivi is indexed by scarto.motivo, so its order must follow the reasons' numbering. The
    // progress line is cleared first so the warning starts on an empty line. The shown text is cut
    // to 80 UTF-16 units.
    void scartata(const Scartata& scarto) override {
        static constexpr const char* motivi[] = {"importo illeggibile",
                                                 "importo in un'altra valuta", "manca la colonna",
                                                 "virgolette mai chiuse"};
        cancella();
        avvisa(QStringLiteral("riga %1: %2: \u00AB%3\u00BB")
                   .arg(scarto.riga)
                   .arg(QString::fromUtf8(motivi[scarto.motivo]))
                   .arg(QString::fromUtf8(scarto.testo.data(),
                                          static_cast<qsizetype>(scarto.testo.size()))
                            .left(80)));
    }
    // For example, nothing shows during the first second; after that, a line is shown at most
    // every 200 ms.
    void avanzamento(std::size_t righe) override {
        // Only once the input has proved long, and a few times a second at most.
        if (!terminale || orologio.elapsed() < 1000 || orologio.elapsed() - ultimo < 200)
            return;
        ultimo = orologio.elapsed();
        // Formato(0) gives the count with no decimals, grouped like the amounts (for example
        // "12.345"); pop_back drops the label margin that testoimporto adds.
        std::string numero = testoimporto(static_cast<double>(righe), Formato(0));
        numero.pop_back();
        // There is no newline: each "\r" returns to the line's start, so every report overwrites
        // the previous one.
        std::fprintf(stderr, "\rcambiolo: %s righe convertite...", numero.c_str());
        mostrata = true;
    }

private:
    // "\r\033[K" returns to the start of the line and erases it with the ANSI erase-line sequence.
    void cancella() {
        if (mostrata)
            std::fputs("\r\033[K", stderr);
        mostrata = false;
    }

    bool terminale;
    bool mostrata = false;
    QElapsedTimer orologio;
    // Elapsed milliseconds at the last progress line shown; it spaces the updates.
    qint64 ultimo = 0;
};

// Converts the stream of amounts; --da is required and its currency is resolved first.
int flusso(const QCommandLineParser& parser, Formato formato, std::vector<int> scelte) {
    ValutaChiesta da = valutadi(parser.value(QStringLiteral("da")));
    if (da.uscita >= 0)
        return da.uscita;
    OpzioniFlusso opzioni;
    opzioni.da = da.indice;
    opzioni.a = std::move(scelte);
    opzioni.formato = formato;
    opzioni.macchina = parser.isSet(QStringLiteral("macchina"));
    if (parser.isSet(QStringLiteral("colonna"))) {
        QString colonna = parser.value(QStringLiteral("colonna")).trimmed();
        bool numero = false;
        // A number is a 1-based column index. Anything that is not a number, such as "Importo", is
        // matched against the first row's names. "0" or "-1" are numbers and are rejected.
        opzioni.colonna = colonna.toInt(&numero);
        if (!numero)
            opzioni.nomecolonna = colonna.toStdString();
        else if (opzioni.colonna < 1) {
            avvisa(QStringLiteral("--colonna vuole un numero da 1 in su o un nome"));
            return uscitauso;
        }
    }

    std::FILE* dentro = stdin;
    QString file = parser.value(QStringLiteral("file"));
    if (!file.isEmpty()) {
        // toLocal8Bit passes the path in the system's filename encoding. On failure, errno from
        // fopen is turned into the message.
        dentro = std::fopen(file.toLocal8Bit().constData(), "r");
        if (!dentro) {
            avvisa(QStringLiteral("impossibile leggere ") + file + QStringLiteral(": ") +
                   QString::fromLocal8Bit(std::strerror(errno)));
            return uscitarifiuto;
        }
    }
    AvvisiRiga avvisi;
    EsitoFlusso esito = convertiflusso(dentro, stdout, opzioni, avvisi);
    // Only a file opened here is closed; stdin is left open.
    if (dentro != stdin)
        std::fclose(dentro);
    QString origine = file.isEmpty() ? QStringLiteral("lo standard input") : file;
    switch (esito.stato) {
    case EsitoFlusso::fatto:
        break;
    case EsitoFlusso::colonnaignota:
        avvisa(QStringLiteral("nessuna colonna si chiama ") +
               QString::fromStdString(opzioni.nomecolonna) +
               QStringLiteral(" nella prima riga di ") + origine);
        return uscitauso;
    case EsitoFlusso::errorelettura:
        avvisa(QStringLiteral("errore leggendo ") + origine + QStringLiteral(": ") +
               QString::fromLocal8Bit(std::strerror(esito.errore)));
        return uscitarifiuto;
    case EsitoFlusso::errorescrittura:
        avvisa(QStringLiteral("errore scrivendo l'uscita: ") +
               QString::fromLocal8Bit(std::strerror(esito.errore)));
        return uscitarifiuto;
    }
    // Skipped lines make the exit code 1 even though the stream was written in full; for example,
    // "2 righe su 100 non convertite".
    if (esito.scartate > 0) {
        avvisa((esito.scartate == 1 ? QStringLiteral("%1 riga su %2 non convertita")
                                    : QStringLiteral("%1 righe su %2 non convertite"))
                   .arg(esito.scartate)
                   .arg(esito.righe));
        return uscitarifiuto;
    }
    return uscitafatto;
}

} // namespace

int converti(const QStringList& argomenti) {
    QCommandLineParser parser;
    // Registers an option that takes a value; the second argument is the placeholder name, such as
    // N, and the description stays empty.
    auto valore = [&parser](const char* nome, const char* segnaposto) {
        parser.addOption({QString::fromLatin1(nome), QString(), QString::fromLatin1(segnaposto)});
    };
    valore("decimali", "N");
    valore("a", "CODICI");
    valore("da", "VALUTA");
    valore("file", "F");
    valore("colonna", "N|NOME");
    parser.addOption({QStringLiteral("dettaglio"), QString()});
    parser.addOption({QStringLiteral("macchina"), QString()});
    if (auto uscita = analizza(parser, argomenti, aiuto))
        return *uscita;

    // Whether any positional argument is present picks the mode: one amount, or a stream of
    // amounts.
    bool unsolo = !parser.positionalArguments().isEmpty();
    const char* soloflusso[] = {"file", "colonna", "macchina"};
    for (const char* opzione : soloflusso) {
        if (unsolo && parser.isSet(QString::fromLatin1(opzione))) {
            avvisa(QStringLiteral("--%1 vale solo senza IMPORTO, per un flusso di importi")
                       .arg(QString::fromLatin1(opzione)));
            return uscitauso;
        }
    }
    if (!unsolo && parser.isSet(QStringLiteral("dettaglio"))) {
        avvisa(QStringLiteral("--dettaglio vale solo per un IMPORTO"));
        return uscitauso;
    }
    // Stream mode needs --da, because the lines themselves may not name a currency.
    if (!unsolo && !parser.isSet(QStringLiteral("da"))) {
        avvisa(QStringLiteral("manca l'importo, o --da VALUTA per convertire un flusso "
                              "(cambiolo converti --help)"));
        return uscitauso;
    }

    // The mode checks above run before --a and --decimali, so a wrong combination is reported
    // without reading the preferences file.
    std::vector<int> scelte;
    if (!valutescelte(parser, scelte))
        return uscitauso;
    Decimali d = decimali(parser);
    if (d.uscita >= 0)
        return d.uscita;
    // scelte is moved into flusso, which stores it in its options; unimporto only reads it.
    return unsolo ? unimporto(parser, Formato(d.n), scelte)
                  : flusso(parser, Formato(d.n), std::move(scelte));
}

} // namespace cambiolo
