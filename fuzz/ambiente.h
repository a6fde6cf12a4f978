// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <clocale>

// The program runs in the user's locale (Qt takes it from the environment at start-up), so the
// targets that write number texts do as well: scripts/fuzz runs them once in the C locale and
// once under ps_AF.UTF-8, whose decimal point takes two bytes.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "");
    return 0;
}
