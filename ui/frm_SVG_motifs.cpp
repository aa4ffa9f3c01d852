// The hatch grid and the gradient stop strip of the fill options, and the
// texture brushes of the working picture and of picture objects.
#include "ui/frm_SVG.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/colour_picks.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Texture.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace D = mod_Declaration;

namespace {

// The limits of the clickable grid, in the same units as the mouse coordinates handed to the
// handlers.
constexpr float kLargeurGrille = 325, kHauteurGrille = 100;

// Both ends count as inside: (325, 100) is accepted, (325.5, 100) is not. The callers still check
// the index they get against the last hatch.
bool DansGrille(float x, float y) { return x >= 0 && x <= kLargeurGrille && y >= 0 && y <= kHauteurGrille; }

// The hatch picked to the current object (saved in ObjetCourantSauve) and to
// the selected unlocked hatch-filled objects. A style past the grid's last
// makes no brush: the objects keep theirs.
void AppliquerHachure() {
    if (D::MotifHachureChoisi < 0 || D::MotifHachureChoisi > colour_picks::DerniereHachure) return;
    // The caller must have stored the current object in ObjetCourantSauve, as both mouse handlers
    // do. The loop changes ObjetCourant, and this value puts it back.
    const int32_t courant = D::ObjetCourantSauve;
    for (size_t i = 0; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        // The current object gets no exemption. With object 2 current, 2 and 5 selected and 5
        // locked, only 2 changes, and only if its fill type is 6.
        if (o.TypeRemplissage != 6 || vb::IsTrue(o.Verrouille)) continue;
        if (int32_t(i) != courant && !vb::IsTrue(o.Selectionne)) continue;
        // CreerBrushRemplissage takes no index, so the object is made current, and given its new
        // hatch, before the call.
        D::ObjetCourant = int32_t(i);
        o.MotifHachure = uint8_t(D::MotifHachureChoisi);
        mod_Fill::CreerBrushRemplissage();
    }
    D::ObjetCourant = courant;
}

} // namespace

// ---------------------------------------------------------------------------
// Hatch grid
// ---------------------------------------------------------------------------

void frm_SVG::picMotif_MouseDown() { D::SourisEnfoncee = vb::True; }

// Dragging over the grid applies each hatch passed, as a live preview. With the button up it just
// redraws. The current object is saved first because AppliquerHachure relies on it.
void frm_SVG::picMotif_MouseMove(float x, float y) {
    D::ObjetCourantSauve = D::ObjetCourant;
    if (vb::IsTrue(D::SourisEnfoncee)) {
        if (!DansGrille(x, y)) return;
        const int32_t index = colour_picks::IndexHachure(x, y);
        if (index <= colour_picks::DerniereHachure) {
            D::MotifHachureChoisi = index;
            AppliquerHachure();
        }
    }
    mod_Tracer::Redessiner(false);
    D::ObjetCourant = D::ObjetCourantSauve;
}

// Applies the hatch again, so that a click without any movement also picks one.
void frm_SVG::picMotif_MouseUp(float x, float y) {
    D::ObjetCourantSauve = D::ObjetCourant;
    if (DansGrille(x, y)) {
        const int32_t index = colour_picks::IndexHachure(x, y);
        if (index <= colour_picks::DerniereHachure) {
            D::MotifHachureChoisi = index;
            AppliquerHachure();
        }
    }
    mod_Tracer::Redessiner(false);
    D::ObjetCourant = D::ObjetCourantSauve;
    // Cleared even when the release falls outside the grid; otherwise later moves would still
    // count as a drag.
    D::SourisEnfoncee = vb::False;
    if (CommandBars)
        if (qb::CommandBarControl* commande = CommandBars->FindControl(9110)) CommandBars_Execute(*commande);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // The undo state is saved here and not during the move, so a whole drag makes one call, after
    // the hatch is in place.
    mod_UndoRedo::SauverEtat(true);
}

// ---------------------------------------------------------------------------
// Gradient stop strip
// ---------------------------------------------------------------------------

void frm_SVG::picGradient_MouseDown() {
    D::SourisEnfoncee = vb::True;
    const auto& survol = D::ArretSurvole;
    if (std::none_of(survol.begin(), survol.end(), [](vb::Bool16 b) { return b != 0; })) return;
    D::ArretSelectionne = survol;
    // When several hovered stops overlap, the highest index becomes the one to drag: flags on 2
    // and 4 give 4.
    for (int i = 6; i >= 0; --i)
        if (survol[size_t(i)] != 0) {
            D::PointGradientCourant = uint8_t(i);
            break;
        }
    mod_Couleur::TracerGradientEditeur();
}

void frm_SVG::picGradient_MouseMove(float x, float y) {
    if (vb::IsTrue(D::SourisEnfoncee)) {
        const float w = float(picGradient->contentsRect().width());
        ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
        // The width test also protects the division below. Beyond the strip's ends the stop keeps
        // its last position.
        if (x < 0 || x > w || w <= 0 || !o) return;
        // Positions are stored as a fraction of the strip: x 65 on a width of 260 gives 0.25. The
        // strip, brush and canvas are then refreshed from it.
        o->PositionsRemplissage[D::PointGradientCourant] = x / w;
        mod_Couleur::TracerGradientEditeur();
        mod_Fill::CreerBrushRemplissage();
        mod_Tracer::Redessiner(false);
    } else {
        mod_Couleur::DetecterPointGradient(x, y);
    }
    D::SurvolGradientEfface = vb::False;
}

void frm_SVG::picGradient_MouseUp() { D::SourisEnfoncee = vb::False; }

void frm_SVG::picGradient_Paint() { mod_Couleur::TracerGradientEditeur(); }

// ---------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------

void frm_SVG::SetCurImageTexture() {
    const bool effet3D = D::SousModeOutil == tool_modes::RetoucheEffet3D;
    // The 3D effect shows its turned picture, the reduced copy sImage.
    const QSize taille = effet3D ? QSize(D::LargeurApercu, D::HauteurApercu)
                                 : colour_picks::TailleTexture(D::ImageLargeur, D::ImageHauteur,
                                                               D::DiagonaleAffichage, D::ResolutionAffichage);
    // A size of 0 by 0 keeps the existing brush. A size such as 200 by 0 passes this test, and the
    // brush is cleared before the next one returns.
    if (taille.width() <= 0 && taille.height() <= 0) return;
    D::TextureImage = QBrush();
    const QImage& source = effet3D ? D::sImage : D::curImage;
    if (source.isNull() || taille.width() <= 0 || taille.height() <= 0) return;
    // At equal size the copy shares its pixels with the source. QPainter detaches it before
    // drawing, so the selection is not painted into curImage.
    QImage copie = source.size() == taille
                       ? source
                       : source.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (D::SousModeOutil == tool_modes::RetoucheDetourage && !D::ImageSelection.isNull()) {
        copie = copie.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter g(&copie);
        g.setRenderHint(QPainter::SmoothPixmapTransform, D::ResolutionAffichage != 0);
        // The selection picture is stretched over the whole texture, whatever its own size.
        g.drawImage(QRectF(QPointF(0, 0), QSizeF(taille)), D::ImageSelection);
    }
    if (copie.format() != QImage::Format_ARGB32) copie = copie.convertToFormat(QImage::Format_ARGB32);
    D::TextureImage = QBrush(copie);
    const ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
    // A new brush starts with no transform, so the object's matrix must be set at each rebuild.
    if (o && o->MatriceTexture) D::TextureImage.setTransform(*o->MatriceTexture);
    D::TextureImageAJour = vb::True;
}

void frm_SVG::CreerGradient() {
    // The cached view is dropped before any test, so it goes even when no texture is made.
    D::VueEnCache = QImage();
    ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
    if (!o) return;
    const bool image = o->TypeObjet == object_kinds::GenreImage;
    const bool texteImage = o->TypeObjet == object_kinds::GenreTexte && o->TypeRemplissage == 8;
    if (!image && !texteImage) return;
    // A project names the picture file: only a regular, readable file is
    // read (a folder or a device would block or fail the reader); anything
    // else leaves the object as it was.
    if (D::sImage.isNull()) {
        const QFileInfo fichier(o->FichierImage);
        if (!fichier.isFile() || !fichier.isReadable()) return;
    }
    mod_Texture::CreerTextureObjet(D::ObjetCourant, o->FichierImage, false, false);
    // Looked up again, so that nothing rests on a pointer taken before the texture was created.
    o = page_objects::ObjetAt(D::ObjetCourant);
    if (o && o->Brosse) {
        const float s = colour_picks::EchelleTexture(o->LargeurImage, o->HauteurImage);
        QTransform t = QTransform::fromScale(s, s);
        // In Qt the left factor applies first, so the scale precedes the object's matrix. With
        // scale 2 and a shift of 10, 5 becomes 20; the reverse order would give 30.
        if (o->MatriceTexture) t = t * *o->MatriceTexture;
        o->Brosse->setTransform(t);
    }
    mod_Tracer::Redessiner(false);
}
