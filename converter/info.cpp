// The Info command: the About box, centred over the converter.
#include "form1.h"
#include "frmabout.h"
#include "geometria.h"
#include "scala.h"

namespace cambiolo {

void Form1::info() {
    FrmAbout about(this);
    Scala scala(this);
    QRect qui = frameGeometry();
    Rettangolo posto = centra({scala.twips(qui.left()), scala.twips(qui.top()),
                               scala.twips(qui.width()), scala.twips(qui.height())},
                              FrmAbout::larghezza, FrmAbout::altezza);
    about.move(scala.px(posto.left), scala.px(posto.top));
    about.exec();
}

} // namespace cambiolo
