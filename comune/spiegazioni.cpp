// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spiegazioni.h"

#include "testo.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <utility>

namespace cambiolo {

// Defines the category the header declares; its name is the one QT_LOGGING_RULES matches to
// silence these lines.
Q_LOGGING_CATEGORY(logpreferenze, "cambiolo.preferenze")

namespace {

// The errors a preferences file meets, in the C library's own Italian words, for machines
// with no Italian locale installed.
constexpr std::array<std::pair<int, const char*>, 14> nostre = {{
    {ENOENT, "File o directory non esistente"},
    {EACCES, "Permesso negato"},
    {EPERM, "Operazione non permessa"},
    {EROFS, "File system in sola lettura"},
    {ENOSPC, "Spazio esaurito sul device"},
    {EDQUOT, "Quota disco superata"},
    {EFBIG, "File troppo grande"},
    {EISDIR, "È una directory"},
    {ENOTDIR, "Non è una directory"},
    {ELOOP, "Troppi livelli di collegamenti simbolici"},
    {ENAMETOOLONG, "Nome del file troppo lungo"},
    {EIO, "Errore di input/output"},
    {EMFILE, "Troppi file aperti"},
    {ENOMEM, "Impossibile allocare memoria"},
}};

// An Italian locale, whichever of the usual names is installed; none where none is.
locale_t italiano() {
    // The names are tried in order and the first one newlocale accepts wins; the caller keeps it
    // for the rest of the process.
    for (const char* nome : {"it_IT.UTF-8", "it_IT.utf8", "it_CH.UTF-8", "it_CH.utf8"})
        if (locale_t l = ::newlocale(LC_ALL_MASK, nome, locale_t(nullptr)))
            return l;
    return locale_t(nullptr);
}

// What a text from the file or the file system may hold: no control characters in a message
// box or on the terminal.
QString leggibile(QString testo) {
    // Each UTF-16 unit of category Other_Control becomes '?', so a tab or newline in a line of the
    // file cannot break the one-item-per-line layout of spiegazione.
    for (QChar& c : testo)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return testo;
}

QString assoluto(const std::filesystem::path& file) {
    // The path is decoded with Qt's file-name encoding and made absolute against the current
    // directory.
    return leggibile(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
}

QString motivo(const ErrorePreferenze& errore) {
    // A Motivo outside these cases reaches the return below and gives an empty reason.
    switch (errore.motivo) {
    case Motivo::sistema:
        return ragionesistema(errore.sistema);
    case Motivo::nonfile:
        return QStringLiteral("non è un file di testo ma una cartella, una pipe o un dispositivo");
    case Motivo::troppogrande: {
        // Italian grouping, so 1234567 bytes reads as 1.234.567.
        QLocale italiano(QLocale::Italian);
        return QStringLiteral("il file è lungo %1 byte, un file di preferenze al massimo %2")
            .arg(italiano.toString(qulonglong{errore.dimensione}),
                 italiano.toString(qulonglong{massimopreferenze}));
    }
    case Motivo::monetaignota:
        // Codes count from 00, so the highest accepted is nmonete - 1.
        return QStringLiteral("atteso il numero di una moneta, da 00 a %1").arg(nmonete - 1);
    case Motivo::solalettura:
        return QStringLiteral("il file è di sola lettura e resta com'era");
    }
    return {};
}

QString riga(const ErrorePreferenze& errore) {
    // The line number, then that line's text decoded from UTF-8 and made readable, in guillemets.
    return QStringLiteral("%1 «%2»").arg(errore.riga).arg(leggibile(qtesto(errore.testo)));
}

} // namespace

QString ragionesistema(std::error_code errore) {
    // Codes from another category carry their own message; only errno values go to strerror below.
    if (errore.category() != std::generic_category() && errore.category() != std::system_category())
        return QString::fromStdString(errore.message());
    const int numero = errore.value();
    // Where the Italian words are missing, the C library gives the English ones.
    static const locale_t it = italiano();
    // Both locales are made once, on the first call; the C one is the English reference.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (it && c) {
        const char* parole = ::strerror_l(numero, it);
        // Equal words mean the Italian locale has no translation for this number and the C library
        // fell back to English, so our table is tried next.
        if (std::strcmp(parole, ::strerror_l(numero, c)) != 0)
            return QString::fromUtf8(parole);
    }
    for (const auto& [n, parole] : nostre)
        if (n == numero)
            return QString::fromUtf8(parole);
    // An errno missing from the table gets the C library's words in the current locale.
    return QString::fromLocal8Bit(std::strerror(numero));
}

QString spiegazione(const ErrorePreferenze& errore, const std::filesystem::path& file) {
    QString testo = QStringLiteral("File: ") + assoluto(file) + u'\n';
    if (errore.riga > 0)
        testo += QStringLiteral("Riga ") + riga(errore) + u'\n';
    return testo + QStringLiteral("Motivo: ") + motivo(errore);
}

void registra(const QString& azione, const ErrorePreferenze& errore,
              const std::filesystem::path& file) {
    QString testo =
        azione + QStringLiteral(" di ") + assoluto(file) + QStringLiteral(" non riuscita: ");
    if (errore.riga > 0)
        testo += QStringLiteral("riga ") + riga(errore) + QStringLiteral(": ");
    testo += motivo(errore);
    // A std::error_code is true only when nonzero, so the errno appears only for a real system
    // error.
    if (errore.sistema)
        testo += QStringLiteral(" (errno %1)").arg(errore.sistema.value());
    // noquote keeps the QString from being wrapped in quotes and escaped.
    qCWarning(logpreferenze).noquote() << testo;
}

} // namespace cambiolo
