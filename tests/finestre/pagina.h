// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

namespace cambiolo {
class Form1;
}

// What printing may touch on screen: the colours of every name and value label, Frame1 and
// the form, and the input box. Taken before and after a print, the two must be equal.
struct Schermo {
    QList<QColor> colori;
    bool casellavisibile = false;
    QRect casella;
    bool fuoco = false;
};

Schermo schermo(const cambiolo::Form1& form);
// Compares two views of the screen through QTest.
void confrontaschermo(const Schermo& dopo, const Schermo& prima);

// Checks a printed page of the converter as the window now stands, with poppler-utils'
// pdftotext and pdftoppm: the page's text is exactly the shown names and amounts, so neither
// hidden rows nor the input box's text; the image keeps the window's proportions inside margins;
// the form is on the button face and Frame1 and every shown label are white. Reports through
// QTest: the caller checks QTest::currentTestFailed().
void controllapagina(const cambiolo::Form1& form, const QString& filepdf);
