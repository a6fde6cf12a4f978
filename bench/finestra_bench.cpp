// A keystroke on the real converter window: the key filter, the conversion and the twelve
// labels updated.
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

void TypedDigitThroughTheKeyFilter(benchmark::State& stato) {
    form1->casella()->setText(QStringLiteral("1000"));
    for (auto _ : stato) {
        QTest::keyClick(form1->casella(), Qt::Key_5);
        QTest::keyClick(form1->casella(), Qt::Key_Backspace);
    }
    stato.SetLabel("two keys per iteration");
}
BENCHMARK(TypedDigitThroughTheKeyFilter);

void LayoutOnResize(benchmark::State& stato) {
    bool largo = false;
    for (auto _ : stato) {
        form1->resize(largo ? 600 : 560, form1->height());
        largo = !largo;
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
