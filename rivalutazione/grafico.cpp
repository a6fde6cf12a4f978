// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include "importo.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <algorithm>
#include <cmath>

namespace cambiolo {

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most `quante` parts.
double passo(double ampiezza, int quante) {
    // The raw step is the range over the count, and the power is ten to the floor of its
    // logarithm; for a range of 37 in 5 parts the raw step is 7.4, the power 1, and 1, 2 and 5 all
    // fall short, so the step is 10. The range must be above zero, which asse ensures by widening
    // it first.
    double grezzo = ampiezza / quante;
    double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * potenza >= grezzo)
            return m * potenza;
    return 10 * potenza;
}

// Values under 10 in size keep two decimals and larger ones none, so small euro axes still show
// distinct labels.
QString testo(double x) {
    std::string t = testoimporto(x, creaformato(std::fabs(x) < 10 ? 2 : 0));
    t.pop_back(); // the value label's right margin
    return QString::fromStdString(t);
}

// An axis whose texts are ours: a label at every step from the first multiple below `minimo`.
QCategoryAxis* asse(double minimo, double massimo, int quante, bool anni) {
    // A single point or a flat line would give no range; years widen by half a year each way, so
    // one point at 2001 spans 2000.5 to 2001.5, and values by 5% of their size, at least 0.01.
    if (massimo - minimo < (anni ? 1 : 0.01)) {
        minimo -= anni ? 0.5 : std::max(std::fabs(minimo) * 0.05, 0.01);
        massimo += anni ? 0.5 : std::max(std::fabs(massimo) * 0.05, 0.01);
    }
    double p = passo(massimo - minimo, quante);
    // Year labels never fall between whole years.
    if (anni)
        p = std::max(p, 1.0);
    auto* a = new QCategoryAxis;
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The ends round outward to multiples of the step; from 2000.5 to 2001.5 with step 1 the axis
    // runs 2000 to 2002.
    double inizio = std::floor(minimo / p) * p;
    double fine = std::ceil(massimo / p) * p;
    a->setStartValue(inizio);
    a->setRange(inizio, fine);
    // Half a step of slack keeps the last label when repeated additions of the step drift just
    // past the end.
    for (double v = inizio; v <= fine + p / 2; v += p)
        a->append(anni ? QString::number(std::lround(v)) : testo(v), v);
    return a;
}

} // namespace

void disegnaandamento(QChart* grafico, const std::vector<std::pair<int, std::int64_t>>& punti,
                      Metodo metodo) {
    // Old series and axes go first, so redrawing never stacks axes; the axes are deleted here
    // because removeAxis only detaches them.
    grafico->removeAllSeries();
    for (QAbstractAxis* a : grafico->axes()) {
        grafico->removeAxis(a);
        delete a;
    }
    if (punti.empty())
        return;
    auto* serie = new QLineSeries;
    serie->setName(QStringLiteral("Valore in euro"));
    double basso = INFINITY, alto = -INFINITY;
    for (const auto& [t, centesimi] : punti) {
        // A month sits at its twelfth of the year, so March 1990 becomes 1990 + 2/12, about
        // 1990.17; other methods already count whole years.
        double x = metodo == Metodo::Legale ? annodi(t) + (numerodi(t) - 1) / 12.0 : t;
        double y = static_cast<double>(centesimi) / 100;
        serie->append(x, y);
        basso = std::min(basso, y);
        alto = std::max(alto, y);
    }
    grafico->addSeries(serie);
    // The time axis takes the first and last points as its ends, so points must come in time
    // order; the value axis takes the tracked lowest and highest.
    QCategoryAxis* x = asse(serie->at(0).x(), serie->at(serie->count() - 1).x(), 5, true);
    QCategoryAxis* y = asse(basso, alto, 5, false);
    x->setTitleText(QStringLiteral("Anno"));
    y->setTitleText(QStringLiteral("Euro"));
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    // Both axes are added to the chart before the series is attached, since Qt attaches a series
    // only to axes the chart already holds.
    serie->attachAxis(x);
    serie->attachAxis(y);
}

} // namespace cambiolo
