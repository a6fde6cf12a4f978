// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's reasons in Italian: the C library's own words under an Italian locale, made here
// in a folder of the test's own (LOCPATH) so the machine's locales are left alone.
#include "spiegazioni.h"
#include "supporto.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace cambiolo;

#ifdef __SANITIZE_ADDRESS__
// With LOCPATH set, glibc's newlocale keeps the list of folders it built (a few bytes, once):
// the C library's to free, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
#endif

class SpiegazioniTest : public QObject {
    Q_OBJECT

    QTemporaryDir locali;
    bool italiano = false;

private Q_SLOTS:
    // Before any reason is asked for: the Italian locale is looked up once.
    void initTestCase() {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty())
            return;
        QProcess genera;
        genera.start(localedef,
                     {QStringLiteral("-i"), QStringLiteral("it_IT"), QStringLiteral("-f"),
                      QStringLiteral("UTF-8"), locali.filePath(QStringLiteral("it_IT.UTF-8"))});
        italiano = genera.waitForFinished(60000) && genera.exitCode() == 0;
        if (italiano)
            qputenv("LOCPATH", QFile::encodeName(locali.path()));
    }

    void reasonsAreItalian_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("ragione");
        QTest::newRow("EACCES") << EACCES << "Permesso negato";
        QTest::newRow("ENOSPC") << ENOSPC << "Spazio esaurito sul device";
        QTest::newRow("EFBIG") << EFBIG << "File troppo grande";
        QTest::newRow("EISDIR") << EISDIR << "È una directory";
        QTest::newRow("EROFS") << EROFS << "File system in sola lettura";
    }
    void reasonsAreItalian() {
        QFETCH(int, numero);
        QFETCH(QString, ragione);
        QCOMPARE(ragionesistema(std::error_code(numero, std::generic_category())), ragione);
    }

    // An error too rare for words of our own still reads in Italian where the C library has it.
    void rareReasonFromTheCLibrary() {
        if (!italiano)
            QSKIP("localedef could not make an Italian locale (Debian package locales)");
        QCOMPARE(ragionesistema(std::error_code(EXDEV, std::generic_category())),
                 QStringLiteral("Collegamento tra dispositivi non valido"));
    }
};

CAMBIOLO_TEST_MAIN(SpiegazioniTest)
#include "spiegazioni_test.moc"
