// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cambiolo {

// The input box's filter for a typed character code: the code to let through, perhaps
// changed (a dot becomes the decimal comma), or 0 to discard it. `convirgola` tells whether
// the box's whole text, selection included, already holds a comma. Tab (9) and Enter (13)
// are discarded here; the window acts on them, and on Esc (27), which passes.
int filtrainput(int c, bool convirgola);

} // namespace cambiolo
