// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "argomenti.h"

#include "incolla.h"
#include "preferenze.h"
#include "riga.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace cambiolo {

namespace {

// The option parser's own messages, in Italian whatever the locale.
void traduzioneitaliana() {
    // The translator is static because installTranslator keeps only its address, so it must
    // outlive every parse; the static bool's initializer runs the load and the install once,
    // however many times this is called. If the load fails, the translator is not installed and
    // the parser's messages stay in Qt's own language.
    static QTranslator traduzione;
    static bool caricata =
        traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&traduzione);
    (void)caricata;
}

// Sets user text apart between « and » so that leading or trailing spaces, or an empty value,
// still show in the message.
QString virgolettato(const QString& testo) {
    return QStringLiteral("\u00AB") + testo + QStringLiteral("\u00BB");
}

} // namespace

// The prefix, text and newline become one UTF-8 string written with one fputs, so the bytes do not
// depend on the locale's encoding.
void avvisa(const QString& testo) {
    std::fputs((QStringLiteral("cambiolo: ") + testo + '\n').toUtf8().constData(), stderr);
}

// Adds -h/--help to whatever options the caller declared. It uses parse() rather than process(),
// so a bad option is reported here with a hint and exit code 2, and Qt does not exit on its own.
std::optional<int> analizza(QCommandLineParser& parser, const QStringList& argomenti,
                            const QString& aiuto) {
    traduzioneitaliana();
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QString()});
    if (!parser.parse(argomenti)) {
        // argomenti.value(0) is the command's name, since each command receives its arguments
        // starting with its own name; for example, "converti" gives " (cambiolo converti --help
        // per l'aiuto)".
        QString consiglio = QStringLiteral(" (cambiolo ") + argomenti.value(0) +
                            QStringLiteral(" --help per l'aiuto)");
        // "-3" looks like an option to the parser.
        for (const QString& argomento : argomenti.mid(1))
            if (argomento.size() > 1 && argomento.front() == '-' && argomento.at(1).isDigit())
                consiglio = QStringLiteral(" (un importo negativo va dopo \"--\": cambiolo ") +
                            argomenti.value(0) + QStringLiteral(" -- ") + argomento +
                            QStringLiteral(" VALUTA)");
        // When several arguments look like negative numbers, the hint names the last one; for
        // example, "converti -3 EUR" gets "cambiolo converti -- -3 VALUTA".
        avvisa(parser.errorText() + consiglio);
        return uscitauso;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(aiuto.toUtf8().constData(), stdout);
        return uscitafatto;
    }
    return std::nullopt;
}

// cercavaluta can match zero, one or several currencies. Only a single match returns its index.
// Otherwise the result carries index 0 with uscitauso, so callers must check uscita before using
// indice.
ValutaChiesta valutadi(const QString& testo) {
    Monete monete = cercavaluta(testo.toStdString());
    if (auto unica = monete.unica())
        return {*unica};
    if (monete.vuota())
        avvisa(QStringLiteral("valuta sconosciuta: ") + virgolettato(testo) +
               QStringLiteral(" (un codice come ITL, un nome come lire o un simbolo come L.)"));
    else
        avvisa(virgolettato(testo) +
               QStringLiteral(" può indicare più valute: dare il codice ISO, come FRF"));
    return {0, uscitauso};
}

ImportoChiesto importodegliargomenti(const QStringList& posizionali, const QString& da) {
    // For example, "1 EUR x y" gives "troppi argomenti: x y": everything from the third argument
    // on is listed.
    if (posizionali.isEmpty() || posizionali.size() > 2) {
        avvisa(posizionali.isEmpty()
                   ? QStringLiteral("manca l'importo")
                   : QStringLiteral("troppi argomenti: ") + posizionali.mid(2).join(' '));
        return {0, 0, uscitauso};
    }
    QString testo = posizionali.at(0);
    QString valuta = posizionali.value(1);
    auto letto = leggiimporto(testo.toStdString());
    // For example, "L." and "1.000": "L." does not read as an amount, but "1.000" does. After the
    // swap, testo is "1.000" and valuta is "L.", so the rest of the function sees the usual order.
    if (!letto && !valuta.isEmpty()) {
        // "L. 1.000" given as two words, the currency first.
        if (auto scambiato = leggiimporto(valuta.toStdString())) {
            letto = scambiato;
            std::swap(testo, valuta);
        }
    }
    // An amount that cannot be read counts as a refusal (exit 1), not as wrong usage.
    if (!letto) {
        avvisa(QStringLiteral("importo illeggibile: ") + virgolettato(testo) +
               QStringLiteral(" (si scrive all'italiana, come 1.250.000 o 1234,50)"));
        return {0, 0, uscitarifiuto};
    }
    // A currency given both as a word and through --da is rejected even when both name the same
    // currency.
    if (!valuta.isEmpty() && !da.isEmpty()) {
        avvisa(QStringLiteral("valuta data due volte: ") + virgolettato(valuta) +
               QStringLiteral(" e --da ") + virgolettato(da));
        return {0, 0, uscitauso};
    }
    // chiesta can be empty. In that case monete stays empty and sceglivaluta works from the
    // currency read inside the amount alone, as in "L. 1.000".
    QString chiesta = valuta.isEmpty() ? da : valuta;
    Monete monete;
    if (!chiesta.isEmpty()) {
        monete = cercavaluta(chiesta.toStdString());
        // valutadi repeats the lookup only to print the "valuta sconosciuta" message; its exit
        // code is uscitauso.
        if (monete.vuota())
            return {0, 0, valutadi(chiesta).uscita};
    }
    // sceglivaluta reconciles the currency found in the amount's text with the named candidates.
    // Every case except ambigua returns inside the switch.
    Scelta scelta = sceglivaluta(letto->valuta, monete);
    switch (scelta.esito) {
    case Scelta::trovata:
        return {letto->valore, scelta.valuta};
    case Scelta::nessuna:
        avvisa(QStringLiteral("manca la valuta: ") + testo +
               QStringLiteral(" VALUTA, con un codice come ITL o un nome come lire"));
        return {0, 0, uscitauso};
    case Scelta::discordi:
        avvisa(QStringLiteral("l'importo ") + virgolettato(testo) + QStringLiteral(" non è in ") +
               virgolettato(chiesta));
        return {0, 0, uscitarifiuto};
    case Scelta::ambigua:
        break;
    }
    // The candidates are listed by ISO code in the table's order, for instance "ITL, EUR".
    QStringList codici;
    for (int i = 0; i < nmonete; ++i)
        if (scelta.candidate.contiene(i))
            codici << QString::fromLatin1(valute[static_cast<size_t>(i)].codice);
    // The message quotes the arguments joined as typed, not as swapped above.
    avvisa(QStringLiteral("l'importo ") + virgolettato(posizionali.join(' ')) +
           QStringLiteral(" può essere in ") + codici.join(QStringLiteral(", ")) +
           QStringLiteral(": dare il codice ISO della valuta"));
    return {0, 0, uscitarifiuto};
}

Decimali decimali(const QCommandLineParser& parser) {
    // --decimali is checked first, so giving it never touches the preferences file.
    const QString opzione = QStringLiteral("decimali");
    if (parser.isSet(opzione)) {
        QString testo = parser.value(opzione);
        bool numero = false;
        int n = testo.toInt(&numero);
        // toInt fails on text such as "due" or an empty value; "10" reads as a number but is
        // outside 0 to 9.
        if (!numero || n < 0 || n > 9) {
            avvisa(QStringLiteral("--decimali vuole un numero da 0 a 9, non ") +
                   virgolettato(testo));
            return {0, uscitauso};
        }
        return {n};
    }
    // The preferences file the window would read, so both show the same digits.
    auto preferenze = leggipreferenze(filepreferenze);
    // An unreadable preferences file counts as a refusal (exit 1). The message suggests --decimali
    // because that path skips the read.
    if (!preferenze) {
        avvisa(QStringLiteral("file delle preferenze illeggibile: ") +
               QString::fromUtf8(filepreferenze) +
               QStringLiteral(" (--decimali N fa a meno di leggerlo)"));
        return {0, uscitarifiuto};
    }
    return {preferenze->decimali};
}

} // namespace cambiolo
