// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Info command: the About box, centred over the converter.
#include "form1.h"
#include "frmabout.h"
#include "geometria.h"
#include "scala.h"

namespace cambiolo {

void Form1::info() {
    FrmAbout about(this);
    about.prevedicornice(cambiolo::cornice(this));
    Scala scala(this);
    QSize fuori = about.esterno();
    Rettangolo posto = centra(scala.twips(frameGeometry()), scala.twips(fuori.width()),
                              scala.twips(fuori.height()));
    about.move(scala.px(posto.left), scala.px(posto.top));
    about.exec();
}

} // namespace cambiolo
