// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace cambiolo {
class Form1;
}

// A key pressed and released where the keyboard's focus is (in an open menu, if any), as a
// user without a mouse presses it.
void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

// Waits until `finestra` has the keyboard; closes it when it never gets it, so that a test
// cannot wait on it forever.
bool tastiera(QWidget* finestra);

// Ctrl+P with no printer: the message answered with Enter, then `filepdf` typed over the
// proposed name in the file dialog and confirmed with Enter. False when either did not show.
// senzastampante() must have run first.
bool stampaconitasti(cambiolo::Form1& form, const QString& filepdf);
