// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Info command: the About box, centred over the converter.
#include "form1.h"
#include "frmabout.h"

namespace cambiolo {

void Form1::info() {
    FrmAbout about(this);
    about.centrasu(this);
    about.exec();
}

} // namespace cambiolo
