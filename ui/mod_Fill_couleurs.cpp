// Gradient stops and the routing of a picked fill colour to the objects.
#include "ui/mod_Fill.h"
#include "brushes/frm_Palette.h"

#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Ombre.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "ui/frmColorPicker.h"
#include "ui/mod_Couleur.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QThread>

namespace mod_Fill {

namespace D = mod_Declaration;

namespace {

constexpr int32_t CaptionImageEnRectangle = 50;

// Spreads stops 1 to n evenly and selects stop n.
void RepartirArrets(ObjetDessin& o, int n) {
    o.NbArrets = uint8_t(n);
    for (int i = 1; i <= n; ++i) o.PositionsRemplissage[size_t(i)] = float(i) / float(n + 1);
    D::ArretSelectionne.fill(vb::False);
    D::ArretSelectionne[size_t(n)] = vb::True;
    D::PointGradientCourant = uint8_t(n);
    mod_Couleur::TracerGradientEditeur();
}

// A vector-brush stroke being drawn keeps its no-fill state and its brush.
bool TraitPinceauVectoriel() {
    const bool dessin = D::ModeOutil == tool_modes::OutilMainLevee || D::ModeOutil == tool_modes::OutilBezier;
    return dessin && D::PinceauPVChoisi != 0;
}

bool PinceauVectorielEnApercu() {
    return TraitPinceauVectoriel() && D::ApercuPinceauPV != 0 && D::CheminFormePV != nullptr;
}

void CouleurOmbre(uint32_t couleur) {
    uint8_t r = 0, g = 0, b = 0;
    mod_GDI::DecomposerRGBOctets(couleur, r, g, b);
    D::RougeRemplissage = r;
    D::VertRemplissage = g;
    D::BleuRemplissage = b;
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    o->RougeOmbre = r;
    o->VertOmbre = g;
    o->BleuOmbre = b;
    mod_Ombre::TracerOmbre();
}

void CouleurObjet(ObjetDessin& o, int32_t i, uint32_t argb, bool sansQuestion) {
    o.CouleursRemplissage[std::min<size_t>(D::PointGradientCourant, 6)] = int32_t(argb);
    o.Opacite = int16_t(D::Opacite);
    D::ObjetCourant = i;
    if (o.TypeRemplissage == 7 && !PinceauVectorielEnApercu()) o.TypeRemplissage = 0;
    if (o.TypeObjet == object_kinds::GenreImage) {
        if (!sansQuestion &&
            vb::MsgBox(mod_Caption::CaptionOuVide(CaptionImageEnRectangle), vb::vbYesNo) == vb::vbYes) {
            o.TypeRemplissage = 0;
            o.ModeTransparence = 0;
            o.ParametreTransparence = vb::False;
            o.TypeObjet = 1;
        } else {
            // The picture stays a picture: an entry the colour pane still
            // waits to apply would only come back to it.
            frmColorPicker::StoptmrKeyboard();
        }
    }
    if (!TraitPinceauVectoriel()) CreerBrushRemplissage();
}

// The open palette's comb is washed in the fill colour and its swatch shows the colour given.
void LaverPalette(uint32_t couleur) {
    if (!vb::IsTrue(D::PaletteOuverte)) return;
    frm_Palette::LaverPinceauPalette();
    frm_Palette::MontrerCouleurRemplissage(couleur);
}

} // namespace

void AjouterPointGradient() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    const int n = o->NbArrets;
    if (n >= 5) {
        // Seven stops in all: only the selection moves, to the last one.
        RepartirArrets(*o, n);
        return;
    }
    RepartirArrets(*o, n + 1);
}

void SupprimerPointGradient() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    RepartirArrets(*o, o->NbArrets > 0 ? o->NbArrets - 1 : 0);
}

void AffecterCouleurRemplissage(uint32_t couleur, bool sansQuestion) {
    // The colour picker's job runs on its worker: objects, brushes, the
    // shared gradient pictures and the picture question belong to the
    // user-interface thread, so the job's call is handed over to it.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [couleur, sansQuestion] { AffecterCouleurRemplissage(couleur, sansQuestion); },
            Qt::QueuedConnection);
        return;
    }
    if (D::QRCodeOuvert != 0 || D::CalendrierOuvert != 0) return;
    if (D::ModeOutil == tool_modes::OutilRetouche || D::ModeOutil == tool_modes::OutilTransformation) {
        // No object takes the colour in picture editing, but the palette,
        // which only picture editing opens, does.
        if (D::OuvertureTerminee) LaverPalette(couleur);
        return;
    }
    if (!D::OuvertureTerminee) return;
    if (D::ModeOutil == tool_modes::OutilOmbre) {
        CouleurOmbre(couleur);
    } else {
        const uint32_t argb = mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(couleur, 255), uint8_t(D::Opacite));
        D::ObjetCourantSauve = D::ObjetCourant;
        for (size_t i = 1; i < D::Objets.size(); ++i) {
            ObjetDessin& o = D::Objets[i];
            if ((int32_t(i) != D::ObjetCourantSauve && o.Selectionne == 0) || o.Verrouille != 0) continue;
            CouleurObjet(o, int32_t(i), argb, sansQuestion);
        }
        D::ObjetCourant = D::ObjetCourantSauve;
    }
    LaverPalette(couleur);
    if (D::ModeOutil == tool_modes::OutilTransparence) mod_PreparationFinir::RemplirListeMode();
    D::ActionEnCours = false;
}

} // namespace mod_Fill
