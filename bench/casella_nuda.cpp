// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a keystroke seen from outside: a window that is one bare line edit, the
// least a Qt 6 program must repaint for a typed key.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLineEdit casella;
    casella.setWindowTitle(QStringLiteral("Casella nuda"));
    casella.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella.resize(355, 26);
    casella.show();
    return app.exec();
}
