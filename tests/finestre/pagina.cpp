// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagina.h"

#include "form1.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

using namespace cambiolo;

namespace {

QColor sfondo(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

// The output of a poppler tool, empty when it fails.
QByteArray poppler(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0)
        return {};
    return processo.readAllStandardOutput();
}

// Anti-aliasing and colour conversion leave a pixel a few steps off the painted colour.
bool vicino(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 &&
           std::abs(a.blue() - b.blue()) <= 10;
}

// The smallest rectangle holding every pixel that is not white: the printed window.
QRect stampato(const QImage& pagina) {
    QRect r;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (!vicino(pagina.pixelColor(x, y), Qt::white))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

Schermo schermo(const Form1& form) {
    Schermo s;
    for (int i = 0; i < nmonete; ++i)
        s.colori << sfondo(form.etinome(i)) << sfondo(form.etival(i));
    s.colori << sfondo(form.cornice()) << sfondo(form.centralWidget());
    s.casellavisibile = form.casella()->isVisible();
    s.casella = form.casella()->geometry();
    // The window's own focus, which comes back with it from a dialog.
    s.fuoco = form.focusWidget() == form.casella();
    return s;
}

void confrontaschermo(const Schermo& dopo, const Schermo& prima) {
    QCOMPARE(dopo.colori, prima.colori);
    QCOMPARE(dopo.casellavisibile, prima.casellavisibile);
    QCOMPARE(dopo.casella, prima.casella);
    QCOMPARE(dopo.fuoco, prima.fuoco);
}

void controllapagina(const Form1& form, const QString& filepdf) {
    for (const char* programma : {"pdftotext", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty(),
                 "pdftotext and pdftoppm (poppler-utils) read the printed page");

    // Word for word: a name or an amount too many (a hidden row, the input box's text) or too
    // few shows.
    QString testo = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {filepdf, "-"}));
    QStringList parole =
        testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList attese;
    for (int i = 0; i < nmonete; ++i) {
        if (form.etinome(i)->isVisible())
            attese << form.etinome(i)->text().split(' ', Qt::SkipEmptyParts)
                   << form.etival(i)->text().split(' ', Qt::SkipEmptyParts);
    }
    parole.sort();
    attese.sort();
    QCOMPARE(parole, attese);

    QImage pagina = QImage::fromData(
        poppler(QStringLiteral("pdftoppm"), {"-r", "100", "-png", "-singlefile", filepdf}));
    QVERIFY(!pagina.isNull());
    QRect immagine = stampato(pagina);
    QVERIFY(immagine.left() > 0 && immagine.top() > 0);
    QVERIFY(immagine.right() < pagina.width() - 1 && immagine.bottom() < pagina.height() - 1);
    const QWidget* finestra = form.centralWidget();
    QCOMPARE_LT(std::abs(double(immagine.width()) / immagine.height() -
                         double(finestra->width()) / finestra->height()),
                0.02);

    // Where a point of the window lands on the page.
    double scala = double(immagine.width()) / finestra->width();
    auto colore = [&](const QWidget* widget, QPoint punto) {
        QPoint p = widget->mapTo(finestra, punto);
        return pagina.pixelColor(immagine.left() + qRound(p.x() * scala),
                                 immagine.top() + qRound(p.y() * scala));
    };
    QVERIFY(vicino(colore(finestra, {3, 3}), form.palette().color(QPalette::Button)));
    QVERIFY(vicino(colore(form.cornice(), {form.cornice()->width() / 2, 2}), Qt::white));
    for (int i = 0; i < nmonete; ++i) {
        if (!form.etinome(i)->isVisible())
            continue;
        // Inside the border, on the side away from the text.
        QVERIFY2(vicino(colore(form.etinome(i), {form.etinome(i)->width() - 5, 4}), Qt::white),
                 qPrintable(form.etinome(i)->text()));
        QVERIFY2(vicino(colore(form.etival(i), {4, 4}), Qt::white),
                 qPrintable(form.etinome(i)->text()));
    }
}
