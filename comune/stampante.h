// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrinterInfo>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace cambiolo {

// Where a print command's page goes: the default printer, or, when there is none, a PDF file
// the user names after being told why. Every print command asks and reports the same way.
class Stampante {
public:
    Stampante();
    ~Stampante();

    // Settles where the page goes before anything changes on screen; false when the user
    // declined the PDF file.
    bool scegli(QWidget* parent, const QString& documento);
    QPrinter& printer() { return *stampante; }
    // After the page was drawn (`riuscita`: the painter finished without error): a page the
    // print server refused counts as failed, and a failure is told to the user. True when the
    // page went out.
    bool concludi(QWidget* parent, bool riuscita);

private:
    QPrinterInfo predefinita;
    std::unique_ptr<QPrinter> stampante;
    QString filepdf;
};

} // namespace cambiolo
