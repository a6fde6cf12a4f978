// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "supporto.h"

#include "form1.h"
#include "form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

void quandomodale(std::function<void(QWidget*)> azione) {
    // Polls for the dialog, for a few seconds at most, so a test that shows none leaves no
    // watcher behind to answer the next test's dialog.
    auto* attesa = new QTimer(QCoreApplication::instance());
    attesa->setInterval(10);
    // Counts down ticks of 10 ms: 500 of them give the watcher about five seconds; shared so every
    // copy of the slot counts down the same number.
    auto scadenza = std::make_shared<int>(500);
    QObject::connect(attesa, &QTimer::timeout, attesa, [attesa, azione, scadenza] {
        QWidget* modale = QApplication::activeModalWidget();
        // The timer is stopped before `azione` runs, because the action may press keys whose
        // nested event loops would fire this slot again and answer the same dialog twice.
        if (modale || --*scadenza == 0) {
            attesa->stop();
            attesa->deleteLater();
        }
        if (modale)
            azione(modale);
    });
    attesa->start();
}

std::shared_ptr<MessaggioVisto> rispondiamessaggio() {
    auto visto = std::make_shared<MessaggioVisto>();
    // Any modal that is not a message box ends the watch unanswered, and `visto` stays false.
    quandomodale([visto](QWidget* modale) {
        auto* scatola = qobject_cast<QMessageBox*>(modale);
        if (!scatola)
            return;
        visto->testo = scatola->text();
        visto->titolo = scatola->windowTitle();
        visto->icona = scatola->icon();
        visto->visto = true;
        scatola->buttons().front()->click();
    });
    return visto;
}

// `cartella` is built first, so the old folder is saved and the test moves into the new one; the
// destructor body returns before `cartella` removes the folder.
CartellaDiLavoro::CartellaDiLavoro() : precedente(QDir::currentPath()) {
    QDir::setCurrent(cartella.path());
}

CartellaDiLavoro::~CartellaDiLavoro() {
    QDir::setCurrent(precedente);
}

void scrivipreferenze(const QByteArray& contenuto) {
    // A relative name: the file lands in whatever the working directory is, a CartellaDiLavoro's
    // while one lives.
    QFile file(QStringLiteral("cambiolo.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size())
        qFatal("cannot write cambiolo.ini");
}

std::unique_ptr<cambiolo::Form1> avviaform1() {
    auto form = std::make_unique<cambiolo::Form1>();
    if (!form->avvio())
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

bool apripreferenze(cambiolo::Form1& form, const std::function<void(cambiolo::Form2*)>& azione) {
    auto aperto = std::make_shared<bool>(false);
    quandomodale([aperto, azione](QWidget* modale) {
        auto* form2 = qobject_cast<cambiolo::Form2*>(modale);
        if (!form2)
            return;
        *aperto = true;
        azione(form2);
        if (form2->isVisible())
            form2->reject();
    });
    // The menu's keys act in the active window only.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTest::keyClick(&form, Qt::Key_F3);
    // Read straight after F3: the dialog's own event loop ran the watcher before the key press
    // returned.
    return *aperto;
}

void senzastampante() {
    QStandardPaths::setTestModeEnabled(true);
    // CUPS_SERVER names a socket that does not exist, so no print server can be reached.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}
