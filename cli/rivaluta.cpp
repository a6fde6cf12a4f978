// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "comandi.h"
#include "riga.h"

#include <cstdio>

namespace cambiolo {

int rivaluta(const QStringList&) {
    std::fputs("cambiolo: comando non ancora disponibile\n", stderr);
    return uscitarifiuto;
}

} // namespace cambiolo
