// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// What a message box said, as the test answered it.
struct MessaggioVisto {
    QString testo;
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    bool visto = false;
};

// Answers the next message box with its O.K. button as soon as it appears, and records it.
// Returns the record to read once the action that shows the box has returned.
std::shared_ptr<MessaggioVisto> rispondiamessaggio();

// Runs `azione` once the next modal dialog is shown, then lets the test go on.
void quandomodale(std::function<void(QWidget*)> azione);

namespace cambiolo {
class Form1;
class Form2;
} // namespace cambiolo

// Writes `contenuto` as cambiolo.ini in the working directory.
void scrivipreferenze(const QByteArray& contenuto);

// A converter started from the working directory and made the active window; nothing when it
// did not start (the preferences file stopped it) or did not become active.
std::unique_ptr<cambiolo::Form1> avviaform1();

// Opens the preferences with F3 and runs `azione` on the dialog while it is shown; a dialog
// the action leaves open is cancelled, so a failed check cannot hang the test. False when the
// dialog never opened.
bool apripreferenze(cambiolo::Form1& form, const std::function<void(cambiolo::Form2*)>& azione);

// Printing goes into a PDF file whatever printers this machine has, and the file dialog keeps
// its folders out of the user's own settings.
void senzastampante();

// A fresh working directory for the test, so no cambiolo.ini of another run is read.
class CartellaDiLavoro {
public:
    CartellaDiLavoro();
    ~CartellaDiLavoro();
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

private:
    QTemporaryDir cartella;
    QString precedente;
};

// Window tests default to the offscreen platform even when started by hand, without the
// environment CTest gives them.
#define CAMBIOLO_TEST_MAIN(Classe)                                                                 \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        Classe test;                                                                               \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
