// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soloitasti.h"

#include "form1.h"
#include "supporto.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>

// Sends one key click to the open popup menu, else to the focused widget, else to the active
// window.
void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori) {
    // An open menu takes every key, as it does from the keyboard itself.
    QWidget* dove = QApplication::activePopupWidget();
    if (!dove)
        dove = QApplication::focusWidget();
    QTest::keyClick(dove ? dove : QApplication::activeWindow(), tasto, modificatori);
}

bool tastiera(QWidget* finestra) {
    // Not qWaitForWindowActive: a dialog counts as active while its parent is.
    if (QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }))
        return true;
    // Closing the window that never became active ends its modal loop, so the command that opened
    // it can return.
    finestra->close();
    return false;
}

bool stampaconitasti(cambiolo::Form1& form, const QString& filepdf) {
    // Shared flags record which dialogs were reached; the handlers run inside the modal loops that
    // Ctrl+P opens.
    auto messaggio = std::make_shared<bool>(false);
    auto dialogo = std::make_shared<bool>(false);
    quandomodale([messaggio, dialogo, filepdf](QWidget* modale) {
        if (!qobject_cast<QMessageBox*>(modale) || !tastiera(modale))
            return;
        *messaggio = true;
        // Armed before Return dismisses the message box, so the file dialog that follows it is
        // handled.
        quandomodale([dialogo, filepdf](QWidget* modale) {
            if (!qobject_cast<QFileDialog*>(modale) || !tastiera(modale))
                return;
            *dialogo = true;
            premi(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), filepdf);
            premi(Qt::Key_Return);
        });
        premi(Qt::Key_Return);
    });
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    premi(Qt::Key_P, Qt::ControlModifier);
    // True only when both the message box and the file dialog were driven by keys.
    return *messaggio && *dialogo;
}
