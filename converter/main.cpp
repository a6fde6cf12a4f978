// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cambiolo"));
    QApplication::setOrganizationName(QStringLiteral("Cambiolo"));
    // The installed desktop entry's name, so desktops match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Cambiolo"));
    // The calculator's display asks for this classic face; where it is missing, the metric twin
    // of Arial stands in rather than whatever fontconfig picks.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // Qt's own texts (standard buttons, the text boxes' context menus) in Italian.
    QTranslator traduzione;
    if (traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzione);

    cambiolo::Form1 form1;
    if (!form1.avvio())
        return 1;
    return app.exec();
}
