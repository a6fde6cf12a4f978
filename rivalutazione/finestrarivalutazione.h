// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rivalutazione.h"

#include <QDialog>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace cambiolo {

// The revaluation window: an amount in lire or euro, the method and the two months (or years);
// the result, the whole calculation sheet and a chart of the value year by year follow every
// change. The sheet can be copied as text and printed on one page. Its controls carry the
// names tests look them up by (importo, valuta, metodo, meseda, annoda, mesea, annoa, esito,
// avviso, prospetto, grafico, copia, stampa).
class FinestraRivalutazione : public QDialog {
    Q_OBJECT
public:
    // The size it opens at, in twips.
    static constexpr double larghezza = 12000;
    static constexpr double altezza = 8400;

    // The converter's amount and its currency's row; no amount when the converter has none. A
    // currency other than lire and euro is not revalued: the window says why and starts empty,
    // in lire.
    explicit FinestraRivalutazione(std::optional<double> importo, int valuta,
                                   QWidget* parent = nullptr);

    // The revaluation shown; nothing while the window says why there is none.
    const std::optional<Rivalutazione>& risultato() const { return ultima; }
    // The sheet as lines of a label, a tab and a value, as the command line prints it.
    QString testoprospetto() const;
    // The copy command: the sheet on the clipboard.
    void copia();
    // The print command: the sheet and the chart on one page, on the default printer or in a
    // PDF file.
    void stampa();

private:
    struct SceltaData {
        QComboBox* mese;
        QSpinBox* anno;
        // Its mnemonic goes to the month, or to the year when months are hidden.
        QLabel* etichetta;
    };
    SceltaData creadata(const QString& nome);
    void cambiametodo();
    void aggiorna();
    void svuota(const QString& motivo);
    int datadi(const SceltaData& scelta) const;
    void imposta(const SceltaData& scelta, int t);

    QLabel* avviso = nullptr;
    QLineEdit* importo = nullptr;
    QComboBox* valuta = nullptr;
    QComboBox* metodo = nullptr;
    SceltaData da{};
    SceltaData a{};
    QLabel* esito = nullptr;
    QTableWidget* tabella = nullptr;
    QChartView* grafico = nullptr;
    QPushButton* pulsantecopia = nullptr;
    QPushButton* pulsantestampa = nullptr;
    std::optional<Rivalutazione> ultima;
};

} // namespace cambiolo
