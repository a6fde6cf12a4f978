// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrinterInfo>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace cambiolo {

// Where a print command's page goes and how it gets there: the default printer, or, when
// there is none or the print server does not answer, a PDF file the user names after being
// told why. Every print command asks and reports the same way.
class Stampante {
public:
    // Settles where the page goes before anything changes on screen; false when the user
    // stopped the wait for the print server or declined the PDF file.
    bool scegli(QWidget* parent);

    // Draws the page with `disegna` (which paints on the device it is given and says whether
    // its painter finished without error) on the printer or into the PDF file, and tells the
    // user of a failure; true when the page went out.
    bool stampa(QWidget* parent, const QString& documento,
                const std::function<bool(QPagedPaintDevice&)>& disegna);

private:
    QPrinterInfo predefinita;
    QString filepdf;
};

} // namespace cambiolo
