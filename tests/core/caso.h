// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

namespace {

// Test listings name a table row by its `nome` instead of dumping its bytes.
template <typename Caso>
requires requires(const Caso& c) {
    *static_cast<std::ostream*>(nullptr) << c.nome;
}
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

} // namespace
