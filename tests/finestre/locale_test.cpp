// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converter under ps_AF.UTF-8, whose decimal point U+066B takes two bytes: the program runs
// in the user's locale, and still every text it shows or saves is written the Italian way. Run
// by CTest with LC_ALL and LOCPATH set; skipped (exit 77) where the locale is missing.
#include "form1.h"
#include "form2.h"
#include "supporto.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace cambiolo;

class LocaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

private Q_SLOTS:
    void init() {
        cartella = std::make_unique<CartellaDiLavoro>();
        scrivipreferenze("Decimali: 6\r\n");
        form = avviaform1();
        QVERIFY(form);
    }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void tooltipsShowTheRateWithAComma() {
        QCOMPARE(form->etinome(1)->toolTip(),
                 QStringLiteral("Cliccare qui per immettere il valore in Lire italiane "
                                "(= Euro / 1936,27)"));
        QCOMPARE(form->etival(6)->toolTip(),
                 QStringLiteral("Cliccare qui per immettere il valore in Sterline irlandesi "
                                "(= Euro / 0,787564)"));
    }

    void anotherRowRefillsTheBoxWithItsAmount() {
        QTest::mouseClick(form->etinome(1), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QCOMPARE(form->casella()->text(), QStringLiteral("0,516457"));
        QCOMPARE(form->etival(1)->text(), QStringLiteral("1.000,000195 "));
    }

    void unchangedPreferencesSaveAsRead() {
        QVERIFY(apripreferenze(*form, [](Form2* form2) {
            QCOMPARE(form2->textdec()->text(), QStringLiteral("6"));
            QTest::mouseClick(form2->salva(), Qt::LeftButton);
            QTest::mouseClick(form2->command1(Comando::OK), Qt::LeftButton);
        }));
        QFile file(QStringLiteral("cambiolo.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Decimali: 6\r\n\r\n"));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes the locale from the environment, as it does for the user.
    QApplication app(argc, argv);
    if (std::strlen(std::localeconv()->decimal_point) < 2) {
        std::fprintf(stderr, "*** SKIPPED: no locale with a decimal point of several bytes "
                             "(LC_ALL=ps_AF.UTF-8 and LOCPATH name one): the window's texts NOT "
                             "checked under a foreign locale ***\n");
        return 77;
    }
    LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "locale_test.moc"
