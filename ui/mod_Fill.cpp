/*
 * Turns the fill fields of the object named by D::ObjetCourant into its Brosse.
 * CreerBrushRemplissage moves to the user-interface thread if needed, lets PreparerObjet settle
 * special cases, then dispatches on fill kind and transparency mode. A fill of one layer sets the
 * brush directly; a colour gradient with a transparency gradient goes through the shared pictures
 * oImage and oImageRoot, which must both be painted for the same object before
 * CombinerTransparenceGradient joins them.
 */
#include "ui/mod_Fill.h"

#include "core/mod_Hachures.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "tarnwick/tw_simd.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QThread>
#include <QTransform>
#include <cstring>

namespace mod_Fill {

namespace D = mod_Declaration;

namespace {


ObjetDessin* Courant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

// The builders of kinds and modes 1 to 5, by number.
void GradientCouleur(int genre, bool seul) {
    switch (genre) {
    case 1: CreerGradientLineaire(seul); break;
    case 2: CreerGradientCercle(seul); break;
    case 3: CreerGradientEllipse(seul); break;
    case 4: CreerGradientRectangle(seul); break;
    case 5: CreerGradientForme(seul); break;
    default: break;
    }
}

void GradientTransparence(int mode, bool seul) {
    switch (mode) {
    case 1: CreerTransparenceLineaire(seul); break;
    case 2: CreerTransparenceCercle(seul); break;
    case 3: CreerTransparenceEllipse(seul); break;
    case 4: CreerTransparenceRectangle(seul); break;
    case 5: CreerTransparenceForme(seul); break;
    default: break;
    }
}

// Steps before the dispatch that depend on the tool mode and the ribbon's
// last fill choice. False: the object keeps its brush.
bool PreparerObjet(ObjetDessin& o) {
    const bool remplissage = D::ModeOutil == tool_modes::OutilRemplissage;
    if (o.TypeObjet == object_kinds::GenreImage && D::ModeOutil == tool_modes::OutilTransparence) return false;
    // Text with a plain fill or none, and no transparency, carries no brush: returning false keeps
    // the dispatch from making one.
    if (o.TypeObjet == object_kinds::GenreTexte && (o.TypeRemplissage == 0 || o.TypeRemplissage == 7) &&
        o.ModeTransparence == 0) {
        o.Brosse.reset();
        return false;
    }
    // A picture given another fill kind becomes an object of type 1, and drops its texture matrix
    // and matrix before the new brush is built.
    if (o.TypeObjet == object_kinds::GenreImage && remplissage && D::TypeRemplissageChoisi != 8) {
        o.TypeObjet = 1;
        o.Brosse.reset();
        o.MatriceTexture.reset();
        o.Matrice.reset();
    }
    if (o.TypeObjet < object_kinds::GenreImage && remplissage && D::TypeRemplissageChoisi == 8) {
        o.ModeTransparence = 0;
        o.ParametreTransparence = vb::False;
    }
    return true;
}

} // namespace

void CreerBrushRemplissage() {
    // A rebuild asked from a worker runs on the user-interface thread, for
    // the object current when it was asked.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const int32_t objet = D::ObjetCourant;
        // The call is queued, so the worker returns before the brush is rebuilt and must not count
        // on the new one.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [objet] {
                const int32_t courant = D::ObjetCourant;
                // The builders take their object from this global, so it is switched for the
                // rebuild and then put back, leaving the user's current object as it was.
                D::ObjetCourant = objet;
                CreerBrushRemplissage();
                D::ObjetCourant = courant;
            },
            Qt::QueuedConnection);
        return;
    }
    ObjetDessin* o = Courant();
    if (!o || !PreparerObjet(*o)) return;
    const int genre = o->TypeRemplissage, mode = o->ModeTransparence;
    if (genre == 7) {
        SupprimerBrushRemplissage();
    } else if (genre == 8) {
        if (D::ModeOutil != tool_modes::OutilRemplissage) return;
        QString fichier;
        mod_Creation::CreerObjetImage(fichier);
    } else if (genre == 6) {
        CreerBrushHachure();
    } else if (genre > 8 || mode > 5) {
        // Out-of-range values leave the old brush in place. Kinds 6, 7 and 8 are tested earlier
        // and so ignore the mode: kind 7 with mode 3 still just removes the brush.
        return;
    } else if (genre == 0) {
        if (mode == 0) CreerBrushCouleur();
        else GradientTransparence(mode, true);
    } else if (mode == 0) {
        GradientCouleur(genre, true);
    } else {
        // Kind 3 with mode 2 paints an elliptical colour layer into oImage, then a circular
        // transparency layer into oImageRoot, and joins them; false tells the builders to leave
        // the brush alone.
        GradientCouleur(genre, false);
        GradientTransparence(mode, false);
        CombinerTransparenceGradient();
    }
}

void SupprimerBrushRemplissage() {
    if (ObjetDessin* o = Courant()) o->Brosse.reset();
}

void CreerBrushCouleur() {
    if (ObjetDessin* o = Courant())
        o->Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(o->CouleursRemplissage[0])));
}

void CreerBrushHachure() {
    ObjetDessin* o = Courant();
    if (!o) return;
    const QBrush hachure = mod_Hachures::CreerBrosseHachure(o->MotifHachure, uint32_t(o->CouleursRemplissage[0]),
                                                           uint32_t(o->CouleursRemplissage[6]));
    // A hatch without a style is stored as a null Brosse, the same state SupprimerBrushRemplissage
    // leaves.
    if (hachure.style() == Qt::NoBrush) o->Brosse.reset();
    else o->Brosse = std::make_shared<QBrush>(hachure);
}

namespace {

// Each pixel's alpha byte takes the source's; blue, green and red stay.
// Whole pixels are masked so that the loop vectorises, in the widest form
// the processor has.
TW_INLINE void RemplacerAlphaLigne(uint32_t* cible, const uint32_t* source, int n) {
    // For example, target 0xFF336699 with source 0x80FFFFFF gives 0x80336699.
    for (int x = 0; x < n; ++x) cible[x] = (cible[x] & 0x00FFFFFFu) | (source[x] & 0xFF000000u);
}
TW_AVX2 void RemplacerAlphaAvx2(uint32_t* cible, const uint32_t* source, int n) {
    RemplacerAlphaLigne(cible, source, n);
}
void RemplacerAlpha(uint32_t* cible, const uint32_t* source, int n) {
    if (tw::HasAvx2())
        RemplacerAlphaAvx2(cible, source, n);
    else
        RemplacerAlphaLigne(cible, source, n);
}

} // namespace

void CombinerTransparenceGradient() {
    ObjetDessin* o = Courant();
    if (!o) return;
    // The old brush goes first, so the early return below leaves the object without one rather
    // than with an outdated fill.
    o->Brosse.reset();
    // This must round as NouveauCalque does when it sizes the layers (2.5 gives 2, 3.5 gives 4),
    // or the size test would reject a good layer.
    const int w = int(vb::RoundHalfEven(o->Largeur)), h = int(vb::RoundHalfEven(o->Hauteur));
    if (D::oImage.isNull() || D::oImage.width() != w || D::oImage.height() != h) return;
    // Without a matching straight-alpha transparency layer, the colour layer is used with its own
    // alpha.
    if (D::oImageRoot.size() == D::oImage.size() && D::oImageRoot.format() == QImage::Format_ARGB32) {
        // The alpha byte of each pixel takes the transparency layer's; blue,
        // green and red stay. Whole pixels are masked so the loop vectorises.
        for (int y = 0; y < h; ++y)
            RemplacerAlpha(reinterpret_cast<uint32_t*>(D::oImage.scanLine(y)),
                           reinterpret_cast<const uint32_t*>(D::oImageRoot.constScanLine(y)), w);
    }
    QBrush brosse(D::oImage);
    // A picture brush starts at the document's origin; the translation brings its first pixel to
    // the frame's top left corner.
    QTransform t = QTransform::fromTranslate(o->Gauche, o->Haut);
    // The inverse is applied after the translation, so that drawing the text under its matrix
    // cancels it and the picture lands on the frame.
    if (o->TypeObjet == object_kinds::GenreTexte && o->Matrice) t *= o->Matrice->inverted();
    brosse.setTransform(t);
    o->Brosse = std::make_shared<QBrush>(brosse);
}

} // namespace mod_Fill
