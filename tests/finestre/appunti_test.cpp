// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"
#include "immaginesvg.h"
#include "supporto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace cambiolo;

class AppuntiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartellaDiLavoro> cartella;
    std::unique_ptr<Form1> form;

    // Triggers the item of the context menu that has just popped up; false, with the reason
    // logged, when there is no such menu or enabled item.
    [[nodiscard]] static bool scegli(const QString& voce) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            qWarning("no context menu is open");
            return false;
        }
        for (QAction* azione : menu->actions()) {
            if (azione->text().remove('&') == voce && azione->isEnabled()) {
                azione->trigger();
                menu->close();
                return true;
            }
        }
        qWarning("no enabled menu item %s", qPrintable(voce));
        return false;
    }

    static void menucontestuale(QWidget* widget) {
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &evento);
    }

private Q_SLOTS:
    void init() {
        cartella = std::make_unique<CartellaDiLavoro>();
        scrivipreferenze("Decimali: 2\r\n");
        form = avviaform1();
        QVERIFY(form);
        QTest::mouseClick(form->etinome(1), Qt::LeftButton);
    }
    void cleanup() {
        form.reset();
        cartella.reset();
    }

    void pasteReadsItalianAmounts_data() {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("euro");
        QTest::newRow("thousands dots") << "1.250.000"
                                        << "1250000"
                                        << "645,57 ";
        QTest::newRow("lire mark") << "L. 1.250.000"
                                   << "1250000"
                                   << "645,57 ";
        QTest::newRow("marks before") << "DM 1.234,50"
                                      << "1234,5"
                                      << "0,64 ";
        QTest::newRow("francs after") << "1.234,50 FF"
                                      << "1234,5"
                                      << "0,64 ";
        QTest::newRow("euro sign") << "€ 12,5"
                                   << "12,5"
                                   << "0,01 ";
        QTest::newRow("negative") << "-3"
                                  << "-3"
                                  << "0 ";
    }
    void pasteReadsItalianAmounts() {
        QFETCH(QString, incollato);
        QFETCH(QString, casella);
        QFETCH(QString, euro);
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(form->casella(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->casella()->text(), casella);
        QCOMPARE(form->etival(0)->text(), euro);
        QVERIFY(form->voce(Voce::Azzera)->isEnabled());
    }

    void nonsenseIsRefusedWhole_data() {
        QTest::addColumn<QString>("incollato");
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("dots out of groups") << "12.34.5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("two lines") << "12\n34";
    }
    void nonsenseIsRefusedWhole() {
        QFETCH(QString, incollato);
        QTest::keyClicks(form->casella(), QStringLiteral("1000"));
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(form->casella(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->casella()->text(), QStringLiteral("1000"));
        QCOMPARE(form->etival(0)->text(), QStringLiteral("0,52 "));
    }

    void contextMenuAndDropPasteTheSameWay() {
        QApplication::clipboard()->setText(QStringLiteral("Lit. 2.000"));
        menucontestuale(form->casella());
        QVERIFY(scegli(QStringLiteral("Incolla")));
        QCOMPARE(form->casella()->text(), QStringLiteral("2000"));

        QMimeData dati;
        dati.setText(QStringLiteral("3.000 ITL"));
        // A drop reaches the widget a drag has entered.
        QDragEnterEvent entrata(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(form->casella(), &entrata);
        QDropEvent rilascio(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(form->casella(), &rilascio);
        QCOMPARE(form->casella()->text(), QStringLiteral("3000"));
    }

    void rowsCopyOutThreeWays() {
        QTest::mouseClick(form->etinome(0), Qt::LeftButton);
        QTest::keyClicks(form->casella(), QStringLiteral("1"));

        menucontestuale(form->etival(1));
        QVERIFY(scegli(QStringLiteral("Copia importo")));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1.936,27"));

        menucontestuale(form->bandiera(1));
        QVERIFY(scegli(QStringLiteral("Copia numero")));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1936,27"));

        menucontestuale(form->etinome(6));
        QVERIFY(scegli(QStringLiteral("Copia tutte le righe")));
        QStringList righe = QApplication::clipboard()->text().split('\n');
        QCOMPARE(righe.size(), nmonete);
        QCOMPARE(righe[0], QStringLiteral("Euro\t1"));
        QCOMPARE(righe[6], QStringLiteral("Sterline irlandesi\t0,79"));
        QCOMPARE(form->monetascelta(), 0); // copying selects nothing
    }

    void emptyRowsOfferNothingToCopy() {
        menucontestuale(form->etival(3));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* azione : menu->actions())
            QVERIFY(!azione->isEnabled());
        menu->close();
    }
};

CAMBIOLO_TEST_MAIN(AppuntiTest)
#include "appunti_test.moc"
