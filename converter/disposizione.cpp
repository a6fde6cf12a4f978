// SPDX-FileCopyrightText: 2026 Cambiolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the converter out: the height follows the width and the number of rows shown, and
// the rows, their fonts and the input box follow the window.
#include "cornice.h"
#include "etival.h"
#include "form1.h"
#include "geometria.h"
#include "immaginesvg.h"
#include "scala.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace cambiolo {

void Form1::disponi() {
    if (isMinimized() || indisponi)
        return;
    const int nvisibili = contavisibili();
    // Resizing below re-enters through resizeEvent; this run already lays out the final size.
    indisponi = true;
    const bool riprendi = text->isVisible();
    if (riprendi)
        text->hide();
    // Rather than hiding the whole window, which loses its focus and makes it blink, only stop
    // painting while the rows move.
    setUpdatesEnabled(false);
    // Shown first, so that the window manager's frame is known when the height is fitted;
    // unless it announced the frame: then the window is fitted before it first maps, and no
    // resize follows the map. Such a resize crossed openbox's late notice of the first size,
    // and now and then the window went to the screen's corner with its caption off the top.
    bool damostrare = !isVisible();
    if (damostrare && cornicepromessa.isNull()) {
        show();
        damostrare = false;
    }
    bool normale = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    impiccolo->setEnabled(normale);

    Scala scala(this);
    // Outer frame = client area + menu bar + the window manager's decorations; until the
    // window manager has framed the window, the decorations it announced.
    QSize bordi = cambiolo::cornice(this);
    if (bordi.isNull())
        bordi = cornicepromessa;
    QSize fuori = size() + bordi;
    int menu = menuBar()->sizeHint().height();
    QSize cliente = centralWidget()->size();
    // No larger than the screens together can show (a window 32767 pixels wide held gigabytes
    // of pixels no one saw), but always room for the original width.
    QSize schermo = screen()->virtualSize().expandedTo(
        QSize(scala.px(larghezzaoriginaria),
              scala.px(altezzaperlarghezza(larghezzaoriginaria, nmonete))));
    setMaximumSize(schermo - bordi);
    if (normale) {
        // The height follows the width: it must fit on the screens as well.
        int massima = scala.px(larghezzamassima(scala.twips(schermo.width()),
                                                scala.twips(schermo.height()), nvisibili));
        int larghezza = std::clamp(fuori.width(), scala.px(larghezzaminima), massima);
        int altezza = scala.px(altezzaperlarghezza(scala.twips(larghezza), nvisibili));
        if (larghezza != fuori.width() || altezza != fuori.height())
            resize(larghezza - bordi.width(), altezza - bordi.height());
        cliente = QSize(larghezza - bordi.width(), altezza - bordi.height() - menu);
    }

    auto d = disponirighe(scala.twips(cliente.width()), scala.twips(cliente.height()), nvisibili,
                          scala.twipsperpixel());
    scala.colloca(frame1, d.frame);
    QFont font(QStringLiteral("Arial"), d.font);
    size_t j = 0;
    for (size_t i = 0; i < nmonete; ++i) {
        const RigaMoneta& controlli = righe[i];
        bool visibile = !nascoste[i];
        if (visibile) {
            const Riga& riga = d.righe[j++];
            scala.colloca(controlli.flag, riga.flag);
            scala.colloca(controlli.etinome, riga.nome);
            scala.colloca(controlli.etival, riga.valore);
            controlli.etinome->setFont(font);
            controlli.etival->setFont(font);
        }
        for (QWidget* controllo : controlli.controlli())
            controllo->setVisible(visibile);
    }
    text->setFont(font);

    if (damostrare)
        show();
    setUpdatesEnabled(true);
    if (riprendi) {
        disponitesto();
        text->show();
    }
    indisponi = false;
}

void Form1::disponitesto() {
    text->selectAll();
    text->setGeometry(etival(monetasel)->geometry());
}

void Form1::micro() {
    Scala scala(this);
    QSize bordi = cambiolo::cornice(this);
    if (frameGeometry().width() == scala.px(larghezzaminima)) {
        resize(scala.px(larghezzaoriginaria) - bordi.width(), height());
        impiccolo->setText(QStringLiteral("&Micro"));
    } else {
        if (frameGeometry().left() < 0)
            move(0, frameGeometry().top());
        resize(scala.px(larghezzaminima) - bordi.width(), height());
        impiccolo->setText(QStringLiteral("&Dimensioni originarie"));
    }
}

void Form1::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    disponi();
}

void Form1::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange)
        disponi();
}

} // namespace cambiolo
