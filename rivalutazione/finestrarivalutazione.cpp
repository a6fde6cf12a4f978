// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestrarivalutazione.h"

#include "foglio.h"
#include "grafico.h"
#include "importo.h"
#include "incolla.h"
#include "scala.h"
#include "stampante.h"
#include "testo.h"
#include "valute.h"

#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>

namespace cambiolo {

namespace {

// Why a revaluation was not done, in the user's words.
QString motivo(const Rivalutazione& r) {
    // Only the four refusals have a message; a done revaluation falls through to the empty string,
    // which aggiorna never asks for because it calls this only when the outcome is not Fatto.
    switch (r.esito) {
    case EsitoRivalutazione::FuoriPeriodo:
        // The legal method counts in months and the historical one in years, so the message names
        // the unit that testoperiodo writes for the same method.
        return (r.metodo == Metodo::Legale ? QStringLiteral("Mese fuori dai dati: ")
                                           : QStringLiteral("Anno fuori dai dati: ")) +
               qtesto(testoperiodo(r.periodo, r.metodo)) + QStringLiteral(".");
    case EsitoRivalutazione::OrdineInverso:
        return QStringLiteral("La data finale precede quella iniziale.");
    case EsitoRivalutazione::TroppoGrande:
        return QStringLiteral("Importo troppo grande.");
    case EsitoRivalutazione::ValutaNonRivalutabile:
        return QStringLiteral("Si rivalutano solo lire ed euro.");
    case EsitoRivalutazione::Fatto:
        break;
    }
    return {};
}

// The rows this window offers, in the converter's order: the Euro, then the lire.
constexpr std::array<int, 2> valuterivalutabili = {0, 1};

} // namespace

// Widgets are built and laid out first, then the starting values are set, then the signals are
// connected. Setting the values therefore starts no recalculation of its own, and the single
// aggiorna at the end computes the first result from values that are all in place.
FinestraRivalutazione::FinestraRivalutazione(std::optional<double> valore, int riga,
                                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Rivalutazione"));
    Scala scala(this);
    // The window's size is kept in twips, like the rest of the program's geometry; Scala turns it
    // into pixels for this screen.
    resize(scala.px(larghezza), scala.px(altezza));

    avviso = new QLabel(this);
    avviso->setObjectName(QStringLiteral("avviso"));
    avviso->setWordWrap(true);
    avviso->setAccessibleName(QStringLiteral("Avviso"));

    importo = new QLineEdit(this);
    importo->setObjectName(QStringLiteral("importo"));
    importo->setAccessibleName(QStringLiteral("Importo"));
    importo->setAlignment(Qt::AlignRight);
    valuta = new QComboBox(this);
    valuta->setObjectName(QStringLiteral("valuta"));
    valuta->setAccessibleName(QStringLiteral("Valuta"));
    // Each entry carries its row in valute as data, not its place in the list, so currentData
    // gives the converter's row and findData finds an entry by that row.
    for (int i : valuterivalutabili)
        valuta->addItem(qtesto(valute[static_cast<std::size_t>(i)].nome), i);
    metodo = new QComboBox(this);
    metodo->setObjectName(QStringLiteral("metodo"));
    metodo->setAccessibleName(QStringLiteral("Metodo"));
    // The data holds the Metodo as an int; datadi, imposta, cambiametodo and aggiorna all read it
    // back through currentData.
    metodo->addItem(QStringLiteral("Rivalutazione monetaria (indice FOI, per mese)"),
                    static_cast<int>(Metodo::Legale));
    metodo->addItem(QStringLiteral("Valore della moneta (per anno, solo informativo)"),
                    static_cast<int>(Metodo::Storico));
    // The labels do not exist yet: etichetta stays null until the form rows are added below, and
    // cambiametodo, which sets the buddies, must not run before that.
    da = creadata(QStringLiteral("da"));
    a = creadata(QStringLiteral("a"));

    esito = new QLabel(this);
    esito->setObjectName(QStringLiteral("esito"));
    esito->setAccessibleName(QStringLiteral("Importo rivalutato"));
    QFont grande = esito->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    esito->setFont(grande);
    esito->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    esito->setFocusPolicy(Qt::StrongFocus);

    // Two columns, label and value, with no rows until aggiorna fills them from prospetto.
    tabella = new QTableWidget(0, 2, this);
    tabella->setObjectName(QStringLiteral("prospetto"));
    tabella->setAccessibleName(QStringLiteral("Prospetto di calcolo"));
    tabella->setHorizontalHeaderLabels({QStringLiteral("Voce"), QStringLiteral("Valore")});
    tabella->verticalHeader()->hide();
    tabella->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line a row, the long ones scrolled sideways rather than wrapped into tall rows.
    tabella->setWordWrap(false);
    tabella->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tabella->setTabKeyNavigation(false);

    grafico = new QChartView(this);
    grafico->setObjectName(QStringLiteral("grafico"));
    grafico->setAccessibleName(QStringLiteral("Grafico del valore in euro anno per anno"));
    grafico->setRenderHint(QPainter::Antialiasing);
    grafico->chart()->legend()->hide();
    grafico->setMinimumWidth(scala.px(4800));

    pulsantecopia = new QPushButton(QStringLiteral("&Copia prospetto"), this);
    pulsantecopia->setObjectName(QStringLiteral("copia"));
    pulsantestampa = new QPushButton(QStringLiteral("&Stampa"), this);
    pulsantestampa->setObjectName(QStringLiteral("stampa"));
    // Close emits rejected, which is connected to reject further down.
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    pulsanti->addButton(pulsantecopia, QDialogButtonBox::ActionRole);
    pulsanti->addButton(pulsantestampa, QDialogButtonBox::ActionRole);
    // Enter in the amount must not close the window.
    for (QAbstractButton* b : pulsanti->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setAutoDefault(false);

    auto* modulo = new QFormLayout;
    // The label is returned so that each date row can keep it, since the label's buddy changes
    // with the method.
    auto aggiungi = [this, modulo](const QString& etichetta, QWidget* campo, QWidget* secondo) {
        auto* label = new QLabel(etichetta, this);
        label->setBuddy(campo);
        auto* insieme = new QHBoxLayout;
        insieme->addWidget(campo, 1);
        if (secondo)
            insieme->addWidget(secondo);
        modulo->addRow(label, insieme);
        return label;
    };
    aggiungi(QStringLiteral("&Importo:"), importo, valuta);
    aggiungi(QStringLiteral("&Metodo:"), metodo, nullptr);
    // The month field is the buddy to start with; cambiametodo moves it to the year field when
    // months are hidden.
    da.etichetta = aggiungi(QStringLiteral("&Da:"), da.mese, da.anno);
    a.etichetta = aggiungi(QStringLiteral("&A:"), a.mese, a.anno);
    modulo->addRow(new QLabel(QStringLiteral("Risultato:"), this), esito);

    // The attribution the data's licence asks for, with how far they go.
    auto* fonte =
        new QLabel(QStringLiteral("Fonte: Istat. Mesi %1; anni %2.")
                       .arg(qtesto(testoperiodo(periodo(Metodo::Legale), Metodo::Legale)),
                            qtesto(testoperiodo(periodo(Metodo::Storico), Metodo::Storico))),
                   this);
    fonte->setObjectName(QStringLiteral("fonte"));
    fonte->setWordWrap(true);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(avviso);
    sinistra->addLayout(modulo);
    sinistra->addWidget(tabella, 1);
    auto* corpo = new QHBoxLayout;
    // The form and table get five parts of the width and the chart four.
    corpo->addLayout(sinistra, 5);
    corpo->addWidget(grafico, 4);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo, 1);
    tutto->addWidget(fonte);
    tutto->addWidget(pulsanti);

    // Tab follows the form from the amount down to the result, then the table and the chart.
    setTabOrder(importo, valuta);
    setTabOrder(valuta, metodo);
    setTabOrder(metodo, da.mese);
    setTabOrder(da.mese, da.anno);
    setTabOrder(da.anno, a.mese);
    setTabOrder(a.mese, a.anno);
    setTabOrder(a.anno, esito);
    setTabOrder(esito, tabella);
    setTabOrder(tabella, grafico);

    // Opened from a row that cannot be revalued: say why, and offer the lire.
    const bool rivalutabile = riga == 0 || riga == 1;
    // For example, opening from row 3 shows that currency's name with this notice and leaves the
    // amount box empty.
    if (!rivalutabile) {
        avviso->setText(qtesto(valute[static_cast<std::size_t>(riga)].nome) +
                        QStringLiteral(": non si rivalutano. Gli indici Istat misurano i prezzi "
                                       "italiani: si rivalutano solo lire ed euro; le altre "
                                       "valute si convertono al cambio fisso."));
    }
    // The notice takes no space unless the row could not be revalued.
    avviso->setVisible(!avviso->text().isEmpty());
    // A row other than 0 or 1 falls back to the entry whose data is 1, the lire.
    valuta->setCurrentIndex(valuta->findData(rivalutabile ? riga : 1));
    // With no amount carried over, the first aggiorna asks for one.
    if (valore && rivalutabile)
        importo->setText(qtesto(testonumero(*valore)));
    // The lire's last full year as the start, the latest month in the data as the end.
    cambiametodo();
    // The method combo is still on its first entry, the legal one, so imposta reads this as a
    // packed month and sets both the month and the year.
    imposta(da, mese(valuta->currentData().toInt() == 1 ? 2001 : 2002, 1));
    imposta(a, periodo(Metodo::Legale).ultimo);

    // Connected only now, after the starting values, so that setting them triggers nothing.
    connect(importo, &QLineEdit::textChanged, this, &FinestraRivalutazione::aggiorna);
    connect(valuta, &QComboBox::currentIndexChanged, this, &FinestraRivalutazione::aggiorna);
    connect(metodo, &QComboBox::currentIndexChanged, this, &FinestraRivalutazione::cambiametodo);
    for (const SceltaData* s : {&da, &a}) {
        connect(s->mese, &QComboBox::currentIndexChanged, this, &FinestraRivalutazione::aggiorna);
        connect(s->anno, &QSpinBox::valueChanged, this, &FinestraRivalutazione::aggiorna);
    }
    connect(pulsantecopia, &QPushButton::clicked, this, &FinestraRivalutazione::copia);
    connect(pulsantestampa, &QPushButton::clicked, this, &FinestraRivalutazione::stampa);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    aggiorna();
    importo->setFocus();
    importo->selectAll();
}

// The label is left null; the constructor fills it in from aggiungi's return value.
FinestraRivalutazione::SceltaData FinestraRivalutazione::creadata(const QString& nome) {
    SceltaData s{new QComboBox(this), new QSpinBox(this), nullptr};
    s.mese->setObjectName(QStringLiteral("mese") + nome);
    s.anno->setObjectName(QStringLiteral("anno") + nome);
    const QString quale =
        nome == QLatin1String("da") ? QStringLiteral("iniziale") : QStringLiteral("finale");
    s.mese->setAccessibleName(QStringLiteral("Mese ") + quale);
    s.anno->setAccessibleName(QStringLiteral("Anno ") + quale);
    // Entry index 0 to 11 stands for months 1 to 12; datadi adds one and imposta subtracts one.
    for (int n = 1; n <= 12; ++n)
        s.mese->addItem(qtesto(nomemese(n)));
    // Years are written without a thousands dot.
    s.anno->setGroupSeparatorShown(false);
    return s;
}

// The value depends on the method: a bare year for the historical one, otherwise mese(year,
// month). For example, year 2001 with the first entry gives mese(2001, 1).
int FinestraRivalutazione::datadi(const SceltaData& scelta) const {
    int anno = scelta.anno->value();
    if (metodo->currentData().toInt() == static_cast<int>(Metodo::Storico))
        return anno;
    return mese(anno, scelta.mese->currentIndex() + 1);
}

// t is read the way datadi writes it. The signals stay blocked so that setting the year and then
// the month does not recalculate twice, once with a half-set date; the caller recalculates
// afterwards.
void FinestraRivalutazione::imposta(const SceltaData& scelta, int t) {
    const QSignalBlocker fermamese(scelta.mese), fermaanno(scelta.anno);
    if (metodo->currentData().toInt() == static_cast<int>(Metodo::Storico)) {
        scelta.anno->setValue(t);
        return;
    }
    scelta.anno->setValue(annodi(t));
    scelta.mese->setCurrentIndex(numerodi(t) - 1);
}

// Sets both year fields to the range the chosen method's data cover, then shows or hides the
// months.
void FinestraRivalutazione::cambiametodo() {
    const auto m = static_cast<Metodo>(metodo->currentData().toInt());
    const Periodo p = periodo(m);
    // The legal period is kept as packed months, so its ends are turned into years before they
    // bound a year field.
    const Periodo anni = m == Metodo::Legale ? Periodo{annodi(p.primo), annodi(p.ultimo)} : p;
    // The years keep what the user chose where the other method has it.
    for (const SceltaData* s : {&da, &a}) {
        const QSignalBlocker ferma(s->anno);
        // Setting the range moves a year that falls outside it to the nearest end. That change is
        // blocked here and taken up by the aggiorna below.
        s->anno->setRange(anni.primo, anni.ultimo);
        s->mese->setVisible(m == Metodo::Legale);
        // This way the label's shortcut, &Da or &A, focuses a field that can be seen.
        s->etichetta->setBuddy(m == Metodo::Legale ? static_cast<QWidget*>(s->mese) : s->anno);
    }
    // The end follows to the latest month or year unless the user moved it.
    if (m == Metodo::Storico && a.anno->value() > p.ultimo)
        imposta(a, p.ultimo);
    // A single recalculation after every field has been adjusted.
    aggiorna();
}

// Forgets the last result, so copia and stampa have nothing to use, and both of their buttons are
// disabled to match.
void FinestraRivalutazione::svuota(const QString& perche) {
    ultima.reset();
    esito->setText(perche);
    tabella->setRowCount(0);
    disegnaandamento(grafico->chart(), {}, Metodo::Legale);
    grafico->setAccessibleDescription({});
    pulsantecopia->setEnabled(false);
    pulsantestampa->setEnabled(false);
}

void FinestraRivalutazione::aggiorna() {
    const std::string scritto = importo->text().trimmed().toStdString();
    if (scritto.empty()) {
        svuota(QStringLiteral("Scrivere l'importo."));
        return;
    }
    // The pasted form is tried first and a plain number second; only text that neither one reads
    // counts as unreadable.
    auto valore = leggiincollato(scritto);
    if (!valore)
        valore = convertinumero(scritto);
    if (!valore) {
        svuota(QStringLiteral("Importo non leggibile."));
        return;
    }
    const auto m = static_cast<Metodo>(metodo->currentData().toInt());
    const int riga = valuta->currentData().toInt();
    // Both dates come from datadi, so they are months or years to match m.
    Rivalutazione r = rivalutazione(*valore, riga, m, datadi(da), datadi(a));
    if (r.esito != EsitoRivalutazione::Fatto) {
        svuota(motivo(r));
        return;
    }
    // Kept only on success; testoprospetto and stampa work from this copy, not from the widgets.
    ultima = r;
    esito->setText(qtesto(testoeuro(r.centesimi)) + QStringLiteral(" EUR") +
                   (m == Metodo::Storico ? QStringLiteral(" (solo informativo)") : QString()));
    const auto righe = prospetto(r);
    // The row count is set before the items are placed, and each item passes to the table.
    tabella->setRowCount(static_cast<int>(righe.size()));
    for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
        const auto& [etichetta, testo] = righe[static_cast<std::size_t>(i)];
        tabella->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(etichetta)));
        tabella->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(testo)));
    }
    // The chart runs between the dates the revaluation reports in r, not the ones the widgets
    // show.
    auto punti = andamento(*valore, riga, m, r.da, r.a);
    disegnaandamento(grafico->chart(), punti, m);
    // What the chart shows, for whoever cannot see it.
    grafico->setAccessibleDescription(
        QStringLiteral("Valore in euro: %1 a %2, %3 a %4")
            .arg(qtesto(testoeuro(punti.front().second)), qtesto(testodata(r.da, m)),
                 qtesto(testoeuro(punti.back().second)), qtesto(testodata(r.a, m))));
    pulsantecopia->setEnabled(true);
    pulsantestampa->setEnabled(true);
}

// One line for each row of the last result, with label and value separated by a tab; the result is
// empty when there is none.
QString FinestraRivalutazione::testoprospetto() const {
    QString testo;
    if (!ultima)
        return {};
    for (const auto& [etichetta, valore] : prospetto(*ultima))
        testo += QString::fromStdString(etichetta) + '\t' + QString::fromStdString(valore) + '\n';
    return testo;
}

void FinestraRivalutazione::copia() {
    // Copies the same text the table shows, ready to paste into a spreadsheet.
    QGuiApplication::clipboard()->setText(testoprospetto());
}

void FinestraRivalutazione::stampa() {
    Stampante stampante;
    // Choosing no printer cancels the whole print.
    if (!stampante.scegli(this))
        return;
    // The rows are computed once, before printing starts; with no result they are an empty list.
    const auto righe = ultima ? prospetto(*ultima) : decltype(prospetto(*ultima)){};
    stampante.stampa(
        this, QStringLiteral("Cambiolo - Rivalutazione"), [&](QPagedPaintDevice& pagina) {
            QPainter pittore;
            // The callback reports failure if the page device cannot be painted on, and otherwise
            // reports whether painting ended without error.
            if (!pittore.begin(&pagina))
                return false;
            // The sheet fills the page's whole paintable area and draws the chart from the widget
            // as it stands.
            disegnafoglio(pittore, QRect(0, 0, pagina.width(), pagina.height()), righe, grafico);
            return pittore.end();
        });
}

} // namespace cambiolo
