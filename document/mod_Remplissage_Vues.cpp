// The validation of a fill and the channel views of the fill sub-mode.
#include "document/mod_Remplissage.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "tarnwick/tarnwick.h"

#include <QPainter>

namespace mod_Remplissage {

namespace D = mod_Declaration;

void ValiderRemplissage() {
    mod_PreparationFinir::SauverImageCourante();
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    // The validated picture is one undo step, unless the last grow or shrink
    // recorded it already: later fills start from it.
    TerminerRemplissage();
}

void CreerVuesCanaux() {
    D::AfficherCanal = vb::False;
    const bool racine = D::SousModeOutil == tool_modes::RetoucheMotif;
    const QImage& source = racine ? D::curImageRoot : D::curImage;
    QImage* vues[] = {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey};
    for (QImage* v : vues) *v = QImage();
    if (!source.isNull()) {
        // The views are made at the preview size: they only help choosing a channel.
        int32_t w = D::LargeurApercu, h = D::HauteurApercu;
        if (w <= 0 || h <= 0 || w > source.width() || h > source.height()) {
            w = source.width();
            h = source.height();
        }
        QImage reduit(w, h, QImage::Format_ARGB32);
        reduit.fill(0);
        {
            QPainter p(&reduit);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, w, h), source);
        }
        for (QImage* v : vues) *v = reduit.copy();
        RE_Layers(reduit.constBits(), D::curImageRed.bits(), D::curImageGreen.bits(), D::curImageBlue.bits(),
                  D::curImageGrey.bits(), w, h);
    }
    busy_cursor::CurseurFleche();
    D::ActionEnCours = false;
}

} // namespace mod_Remplissage
