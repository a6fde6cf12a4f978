// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace cambiolo {

// The exit codes of every command, as the usage and the manual page list them.
enum Uscita : int {
    uscitafatto = 0,   // done
    uscitarifiuto = 1, // a refusal, lines skipped, or no display for the window
    uscitauso = 2,     // wrong usage
};

// The window's option for the preferences in the user's configuration folder instead of the
// working folder. The desktop's menu entry passes it, as its working folder is the home folder.
inline constexpr const char* opzionepreferenzeutente = "--preferenze-utente";

// True when the arguments are for the command line rather than the window: a command, a
// long option other than the window's, -h or -v. Qt's own single-dash options (-platform,
// -style, ...) are the window's.
bool perriga(int argc, char** argv);

// Runs the command line's arguments (the program's name first) on the QCoreApplication
// already made; the exit code.
int eseguiriga(const QStringList& argomenti);

// The whole usage text, ending in a newline.
QString uso();

} // namespace cambiolo
