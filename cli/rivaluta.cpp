// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rivaluta command: the calculation sheet of a revaluation by the Istat indices, the euro
// amount on the first line and the coefficient on the second, so a script reads them with
// head; everything else the sheet says follows.
#include "comandi.h"
#include "importo.h"
#include "incolla.h"
#include "riga.h"
#include "rivalutazione.h"
#include "valute.h"

#include <cstdio>
#include <optional>

namespace cambiolo {

namespace {

// The help text here is a plain C string, written directly with fputs.
const char* const aiuto =
    "Uso: cambiolo rivaluta IMPORTO VALUTA DA A [--metodo legale|storico]\n"
    "\n"
    "Quanto vale in euro un importo in lire o in euro di un mese o di un anno passato,\n"
    "rivalutato con gli indici dei prezzi Istat (Fonte: Istat).\n"
    "\n"
    "  IMPORTO           scritto all'italiana: 2.500.000, 1.291,14, \"L. 2.500.000\"\n"
    "  VALUTA            EUR o ITL, oppure il nome: Euro, \"Lire italiane\"\n"
    "  DA, A             AAAA-MM per la rivalutazione monetaria, AAAA per il valore della\n"
    "                    moneta; A non prima di DA\n"
    "  --metodo legale   rivalutazione monetaria (indice FOI senza tabacchi, coefficiente a\n"
    "                    tre decimali), con i mesi: il metodo dei tribunali e dei contratti\n"
    "  --metodo storico  il valore della moneta, con gli anni: solo informativo, non è una\n"
    "                    rivalutazione legale\n"
    "  -h, --help        mostra questo aiuto ed esce\n"
    "\n"
    "Senza --metodo lo decide la forma delle date. La prima riga è EUR, una tabulazione e\n"
    "l'importo rivalutato; la seconda Coefficiente, una tabulazione e il coefficiente; seguono\n"
    "le altre righe del prospetto, nella stessa forma.\n"
    "\n"
    "Codici di uscita: 0 fatto; 1 rivalutazione non possibile (valuta diversa da lire ed euro,\n"
    "date fuori dai dati, A prima di DA); 2 uso errato.\n";

void scrivi(std::FILE* dove, const QString& testo) {
    std::fputs(testo.toUtf8().constData(), dove);
}

// Returns uscitauso so callers can write "return usoerrato(...)"; the short usage line follows the
// reason.
int usoerrato(const QString& motivo) {
    scrivi(stderr, QStringLiteral("cambiolo rivaluta: ") + motivo +
                       QStringLiteral("\nUso: cambiolo rivaluta IMPORTO VALUTA DA A "
                                      "[--metodo legale|storico]; cambiolo rivaluta --help\n"));
    return uscitauso;
}

QString qtesto(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// The currency's row, by its ISO code or its name in the rows, in any case.
std::optional<int> valutadi(const QString& testo) {
    // Only an exact code or name matches, ignoring case, and any of the table's currencies is
    // accepted here. Currencies other than lire and euro are refused later by rivalutazione, with
    // exit 1 instead of 2.
    for (int i = 0; i < nmonete; ++i) {
        const auto& v = valute[static_cast<std::size_t>(i)];
        if (testo.compare(qtesto(v.codice), Qt::CaseInsensitive) == 0 ||
            testo.compare(qtesto(v.nome), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

// The method decides how the date is read: months (AAAA-MM) for Legale, years (AAAA) otherwise.
std::optional<int> datadi(const QString& testo, Metodo metodo) {
    const std::string t = testo.toStdString();
    return metodo == Metodo::Legale ? leggimese(t) : leggianno(t);
}

// Gives a reason for each outcome other than Fatto; for Fatto it returns an empty string.
QString rifiuto(const Rivalutazione& r) {
    switch (r.esito) {
    case EsitoRivalutazione::ValutaNonRivalutabile:
        return qtesto(valute[static_cast<std::size_t>(r.valuta)].nome) +
               QStringLiteral(": non si rivalutano, gli indici Istat misurano i prezzi italiani; "
                              "solo lire ed euro (le altre valute si convertono soltanto, al "
                              "cambio fisso)");
    case EsitoRivalutazione::FuoriPeriodo:
        // The valid range comes from testoperiodo for the same method, so the message shows months
        // or years to match the dates given.
        return (r.metodo == Metodo::Legale
                    ? QStringLiteral("mese fuori dai dati: i mesi vanno ")
                    : QStringLiteral("anno fuori dai dati: gli anni vanno ")) +
               qtesto(testoperiodo(r.periodo, r.metodo));
    case EsitoRivalutazione::OrdineInverso:
        return QStringLiteral("A (%1) precede DA (%2)")
            .arg(qtesto(testodata(r.a, r.metodo)), qtesto(testodata(r.da, r.metodo)));
    case EsitoRivalutazione::TroppoGrande:
        return QStringLiteral("importo troppo grande");
    case EsitoRivalutazione::Fatto:
        break;
    }
    return {};
}

} // namespace

int rivaluta(const QStringList& argomenti) {
    QStringList posizionali;
    std::optional<Metodo> metodo;
    // Arguments are scanned by hand, starting after the command's name. A single-dash argument
    // other than -h, such as "-3", stays positional, so a negative amount needs no "--". An
    // argument that is exactly "--" counts as an unknown option.
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        // Help is shown only if it is reached before an argument that fails; earlier errors return
        // first.
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            std::fputs(aiuto, stdout);
            return uscitafatto;
        }
        if (a == QLatin1String("--metodo") || a.startsWith(QLatin1String("--metodo="))) {
            // "--metodo=x" takes everything after the first '='. A trailing "--metodo" with
            // nothing after it gets an empty value and is rejected. A later --metodo overrides an
            // earlier one.
            QString valore = a.contains('=') ? a.section('=', 1) : argomenti.value(++i);
            if (valore == QLatin1String("legale"))
                metodo = Metodo::Legale;
            else if (valore == QLatin1String("storico"))
                metodo = Metodo::Storico;
            else
                return usoerrato(
                    QStringLiteral("--metodo vuole legale o storico, non '%1'").arg(valore));
        } else if (a.startsWith(QLatin1String("--"))) {
            return usoerrato(QStringLiteral("opzione sconosciuta: ") + a);
        } else {
            posizionali << a;
        }
    }
    // Exactly four positional arguments are needed; the option may appear anywhere among them.
    if (posizionali.size() != 4)
        return usoerrato(QStringLiteral("servono IMPORTO, VALUTA, DA e A"));

    const std::string scritto = posizionali[0].toStdString();
    // The pasted-amount reading is tried first, and the plain-number reading only when it fails.
    auto importo = leggiincollato(scritto);
    if (!importo)
        importo = convertinumero(scritto);
    if (!importo)
        return usoerrato(QStringLiteral("importo non leggibile: '%1'").arg(posizionali[0]));
    auto valuta = valutadi(posizionali[1]);
    if (!valuta)
        return usoerrato(QStringLiteral("valuta sconosciuta: '%1'").arg(posizionali[1]));
    // Without --metodo the dates' form says which: months are legal, years historical.
    if (!metodo)
        metodo = leggimese(posizionali[2].toStdString()) ? Metodo::Legale : Metodo::Storico;
    auto da = datadi(posizionali[2], *metodo);
    auto a = datadi(posizionali[3], *metodo);
    const QString forma = *metodo == Metodo::Legale ? QStringLiteral("AAAA-MM (mesi)")
                                                    : QStringLiteral("AAAA (anni)");
    if (!da || !a)
        return usoerrato(QStringLiteral("DA e A vanno scritti %1: '%2' '%3'")
                             .arg(forma, posizionali[2], posizionali[3]));

    // rivalutazione decides every refusal: the currency, the period, the dates' order and size.
    // Exit code 1 covers all of these.
    Rivalutazione r = rivalutazione(*importo, *valuta, *metodo, *da, *a);
    if (r.esito != EsitoRivalutazione::Fatto) {
        scrivi(stderr, QStringLiteral("cambiolo rivaluta: ") + rifiuto(r) + '\n');
        return uscitarifiuto;
    }
    std::string testo;
    // prospetto gives label and value pairs, the euro amount first and the coefficient second,
    // each written as label, tab, value.
    for (const auto& [etichetta, valore] : prospetto(r))
        testo += etichetta + '\t' + valore + '\n';
    std::fputs(testo.c_str(), stdout);
    return uscitafatto;
}

} // namespace cambiolo
