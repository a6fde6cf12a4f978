// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace cambiolo {

// A picture stretched to fill the widget, drawn as vectors so it stays crisp at any size and
// prints as vectors too.
class ImmagineSvg : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineSvg(QWidget* parent = nullptr);

    void carica(const QString& risorsa);
    QString risorsa() const { return nome; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QSvgRenderer disegno;
    QString nome;
};

// The resource of currency i's flag.
QString bandiera(int i);

} // namespace cambiolo
