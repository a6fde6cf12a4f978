// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tastiera.h"

namespace cambiolo {

int filtrainput(int c, bool convirgola) {
    switch (c) {
    case 9:
    case 13:
        return 0;
    case '.':
    case ',':
        return convirgola ? 0 : ',';
    case '-': // no negative amounts from the keyboard; the calculator can bring one
    case '/':
        return 0;
    default:
        return (c >= ' ' && c <= '+') || c > '9' ? 0 : c;
    }
}

} // namespace cambiolo
