// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: the least a Qt 6 program with Cambiolo's look
// must do, a window with a menu bar and 36 labels (twelve rows of three), and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Finestra nuda"));
    QMenu* menu = finestra.menuBar()->addMenu(QStringLiteral("&Imposta"));
    for (const char* voce :
         {"&Azzera", "&Nascondi", "&Preferenze", "&Micro", "&Stampa", "&Calcolatrice", "&Esci"})
        menu->addAction(QString::fromLatin1(voce));
    finestra.menuBar()->addMenu(QStringLiteral("?"))->addAction(QStringLiteral("Info"));

    auto* sfondo = new QWidget;
    finestra.setCentralWidget(sfondo);
    for (int riga = 0; riga < 12; ++riga) {
        for (int colonna = 0; colonna < 3; ++colonna) {
            auto* label = new QLabel(QStringLiteral("Riga %1").arg(riga), sfondo);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setGeometry(10 + 180 * colonna, 10 + 26 * riga, 170, 24);
        }
    }
    finestra.resize(552, 354);
    finestra.show();
    return app.exec();
}
