// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The module's one entry: the revaluation window, modal over `parent` and centred on it, with
// the converter's amount (none: a null pointer) and its currency's row.
inline constexpr const char* nomemodulorivalutazione = "rivalutazione.so";
inline constexpr const char* entratarivalutazione = "cambiolo_rivalutazione";
using Apririvalutazione = void (*)(const double* importo, int valuta, QWidget* parent);
