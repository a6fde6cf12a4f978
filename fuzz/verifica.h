// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken property stops the run like a crash, so libFuzzer keeps the input that broke it.
inline void verifica(bool vero, const char* proprieta, std::string_view testo) {
    if (vero)
        return;
    std::fprintf(stderr, "%s: \"%.*s\"\n", proprieta, static_cast<int>(testo.size()), testo.data());
    std::abort();
}

// The words a C library writes for an infinite or undefined double, in any case.
inline bool nonnumero(std::string_view testo) {
    std::string minuscolo(testo);
    for (char& c : minuscolo)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return minuscolo.find("inf") != std::string::npos || minuscolo.find("nan") != std::string::npos;
}
