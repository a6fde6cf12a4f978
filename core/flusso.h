// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "importo.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Whole files of amounts converted in one pass: one amount per line, or one column of a CSV
// file, written back with the converted columns added. Reads and writes as it goes, so the
// memory used does not grow with the length of the input.
namespace cambiolo {

struct OpzioniFlusso {
    int da = 0;         // the currency of the amounts
    std::vector<int> a; // the currencies added, in this order
    Formato formato;
    // For other programs: tab-separated, decimal point, every digit of the double (the
    // amounts' own currency as read, not through the euro). Otherwise what Italian
    // spreadsheets open: semicolons, the row's digits with a decimal comma, no thousands dots.
    bool macchina = false;
    // CSV input: the amounts' column, 1 for the first, or its name in the first line (then a
    // header). Neither: each whole line is one amount.
    int colonna = 0;
    std::string nomecolonna;
};

// A line left unconverted: it is written out as it came, its converted cells empty.
struct Scartata {
    enum Motivo {
        illeggibile,  // the cell is not an amount
        altravaluta,  // its mark names another currency than the amounts'
        senzacolonna, // the line has fewer cells than the column asked
        virgolette,   // a quoted cell never closed (within a megabyte): the record as it came
    };
    std::size_t riga; // from 1, the record's first line
    Motivo motivo;
    std::string_view testo; // the cell, or the whole line when there is no cell
};

// What the caller hears while the stream runs.
class Avvisi {
public:
    virtual ~Avvisi() = default;
    virtual void scartata(const Scartata& scarto) = 0;
    // Every few tens of thousands of lines, with the lines read so far.
    virtual void avanzamento(std::size_t righe) = 0;
};

struct EsitoFlusso {
    enum Stato {
        fatto,
        colonnaignota,   // no cell of the first line has the column's name
        errorelettura,   // the input could not be read; errore holds the system's number
        errorescrittura, // the output could not be written; errore holds the system's number
    };
    Stato stato = fatto;
    std::size_t righe = 0;    // records read
    std::size_t scartate = 0; // records left unconverted
    int errore = 0;
};

// Converts `dentro` into `fuori`. The CSV separator (";", "," or tab) is the one the first
// line uses most; a first line whose cell is no amount, or any first line when the column is
// named, is a header and gets the currencies' codes as the added cells' names. Empty cells
// give empty converted cells and count as nothing skipped. Line ends are kept as they came.
EsitoFlusso convertiflusso(std::FILE* dentro, std::FILE* fuori, const OpzioniFlusso& opzioni,
                           Avvisi& avvisi);

} // namespace cambiolo
