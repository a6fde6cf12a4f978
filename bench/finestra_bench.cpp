// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real converter window: a keystroke (the key filter, the conversion and the twelve labels
// updated), the layout on a resize, and a key typed in the calculator.
#include "calcolatrice.h"
#include "finestracalcolatrice.h"
#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

cambiolo::Form1* form1 = nullptr;

void TextChangeUpdatesTwelveRows(benchmark::State& stato) {
    bool pari = false;
    for (auto _ : stato) {
        form1->casella()->setText(pari ? QStringLiteral("1000") : QStringLiteral("1001"));
        pari = !pari;
    }
}
BENCHMARK(TextChangeUpdatesTwelveRows);

// One key per iteration, a digit and then Backspace taking it away: each changes the text, so
// each runs the whole path.
void TypedDigitThroughTheKeyFilter(benchmark::State& stato) {
    form1->casella()->setText(QStringLiteral("1000"));
    bool cifra = true;
    for (auto _ : stato) {
        QTest::keyClick(form1->casella(), cifra ? Qt::Key_5 : Qt::Key_Backspace);
        cifra = !cifra;
    }
}
BENCHMARK(TypedDigitThroughTheKeyFilter);

// A key typed in the calculator: the engine, the readout, and the converter's input box and
// twelve rows that follow it, as the calculator command connects them.
void CalculatorKeyDrivesTheRows(benchmark::State& stato) {
    cambiolo::Calcolatrice motore;
    cambiolo::FinestraCalcolatrice finestra(motore, form1);
    QObject::connect(&finestra, &cambiolo::FinestraCalcolatrice::readoutchange, form1->casella(),
                     &QLineEdit::setText);
    finestra.avvia(QString());
    finestra.show();
    QWidget* tasti = finestra.focusWidget();
    const char sequenza[] = "12+34=c";
    size_t k = 0;
    for (auto _ : stato) {
        QTest::keyClick(tasti, sequenza[k]);
        k = (k + 1) % (sizeof sequenza - 1);
    }
}
BENCHMARK(CalculatorKeyDrivesTheRows);

// With no event loop running, every resize would leave its layout and paint requests queued,
// and the growing queue would slow each next one down: they are delivered between iterations,
// untimed, as the event loop would between two resizes.
void LayoutOnResize(benchmark::State& stato) {
    bool largo = false;
    for (auto _ : stato) {
        form1->resize(largo ? 600 : 560, form1->height());
        largo = !largo;
        stato.PauseTiming();
        QCoreApplication::sendPostedEvents();
        stato.ResumeTiming();
    }
}
BENCHMARK(LayoutOnResize);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella; // no preferences file: twelve rows, six decimals
    QDir::setCurrent(cartella.path());
    cambiolo::Form1 form;
    if (!form.avvio())
        return 1;
    form1 = &form;
    QTest::mouseClick(form.etinome(1), Qt::LeftButton);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
