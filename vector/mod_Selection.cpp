/*
 * Turns a library shape file into the active outline of the pixel selection and brings the
 * painting state into line with it. The file is read into the shared shape buffers, a centred path
 * is built from them and added to SelectionsMatricielles, and ActiverSelection then refreshes the
 * mask, clip or working picture for the current sub-mode. The updates a brush needs are first
 * worked out from the globals as a list of Etape values, then run in list order by Executer, so
 * the choice is kept apart from its effects.
 */
#include "vector/mod_Selection.h"

#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mod_Bevel.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Shape.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QTransform>

#include <memory>

namespace mod_Selection {

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int CaptionFichierIntrouvable = 198;
constexpr int32_t PanneauCalques = 2;

// Turns one step into its calls. There is no default case, so a new Etape value without a case
// here would compile and do nothing.
void Executer(Etape e) {
    switch (e) {
    case Etape::MasquePinceau: mod_BrosseSub::PreparerMasqueBrosse(false); break;
    case Etape::Recomposer:
        mod_PreparationFinir::SauverImageCourante();
        mod_PreparationFinir::CopierPixels(false);
        mod_PreparationFinir::CreerImageBlanche();
        mod_Tracer::RedessinerImage();
        break;
    case Etape::ClipSelection: mod_BrosseSub::DefinirClipSelection(); break;
    case Etape::BitmapTravail: mod_PreparationFinir::CreerBitmapTravail(); break;
    case Etape::ImageBlanche: mod_PreparationFinir::CreerImageBlanche(); break;
    case Etape::CopierPixels: mod_PreparationFinir::CopierPixels(false); break;
    case Etape::RafraichirCopie: mod_Copie::RafraichirVue(); break;
    case Etape::PreparerTampon: mod_Brosse::PreparerTampon(true); break;
    case Etape::Remplir: mod_Remplissage::Remplir(true, false); break;
    }
}

void Executer(const std::vector<Etape>& etapes) {
    for (Etape e : etapes) Executer(e);
}

// The brush kinds of brush painting whose steps the two tables share.
std::vector<Etape> EtapesTerminerPinceau() {
    // Fusion is tested before the brush kind and overrides it: the mask alone is then needed,
    // whatever ModePinceau holds.
    const bool fusion = vb::IsTrue(D::PinceauFusion);
    if (fusion) return {Etape::MasquePinceau};
    switch (D::ModePinceau) {
    case 0: return {D::TypePinceau == 6 ? Etape::Recomposer : Etape::ClipSelection};
    case 1:
    case 4:
    case 8: return {Etape::MasquePinceau};
    case 2:
        // The working bitmap is made before the mask, the same pair and order as for kind 5.
        if (D::VariantePinceau2 == 3) return {Etape::BitmapTravail, Etape::MasquePinceau};
        return {Etape::Recomposer};
    case 5: return {Etape::BitmapTravail, Etape::MasquePinceau};
    case 7:
    case 9:
    case 10:
    case 11: return {Etape::Recomposer};
    default: return {};
    }
}

} // namespace

// An empty list means nothing to update: a sub-mode without a case here makes TerminerSelection do
// nothing.
std::vector<Etape> EtapesTerminerSelection() {
    switch (D::SousModeOutil) {
    case RetouchePinceau: return EtapesTerminerPinceau();
    case RetoucheMotif: return {Etape::MasquePinceau, Etape::Remplir};
    case RetoucheFiltre:
        // The open mask-filter window keeps the mask it is editing.
        if (frm_MaskFiltre::Instance()) return {};
        return {Etape::MasquePinceau};
    case RetouchePinceauSimple:
    case RetoucheMasque:
    case RetoucheMasqueFusion: return {Etape::MasquePinceau};
    default: return {};
    }
}

// Keyed by the same ModePinceau as EtapesTerminerPinceau but with different answers, so a change
// to one table does not carry over. Kind 10, for example, gets Recomposer after an option is
// toggled, but CopierPixels then ImageBlanche after a new outline; kinds 1, 4 and 8 get the mask
// there and nothing here.
std::vector<Etape> EtapesPinceau() {
    switch (D::ModePinceau) {
    case 0:
        // Fusion counts only for types 0 and 5 here; type 6 is recomposed with or without it.
        if ((D::TypePinceau == 0 || D::TypePinceau == 5) && vb::IsTrue(D::PinceauFusion)) return {Etape::CopierPixels};
        if (D::TypePinceau == 6) return {Etape::Recomposer};
        return {};
    case 2: return {D::VariantePinceau2 == 3 ? Etape::BitmapTravail : Etape::ImageBlanche};
    case 5: return {Etape::RafraichirCopie};
    case 6: return {Etape::PreparerTampon};
    case 7: return {Etape::Recomposer};
    case 9:
    case 10:
    case 11: return {Etape::CopierPixels, Etape::ImageBlanche};
    default: return {};
    }
}

void TerminerSelection() { Executer(EtapesTerminerSelection()); }

void ChargerFormeSelection() {
    const int32_t sousMode = D::SousModeOutil;
    if (sousMode == RetoucheDetourage || sousMode == RetoucheEffet3D || sousMode == RetoucheSeamCarving) return;
    LireFormeSelection(D::FichierFormeCourant);
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = vb::True;
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void LireFormeSelection(const QString& path) {
    // An empty path is ignored without a message, unlike a path whose file is missing.
    if (path.isEmpty()) return;
    if (!mod_Api::FichierExiste(path)) {
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionFichierIntrouvable), vb::vbOKOnly);
        return;
    }
    // Occupe stays raised during the redraw and the read; an early return added before it is
    // lowered would leave the program marked busy.
    D::Occupe = true;
    main_window::Redessiner(false);
    std::optional<shape_file::FichierForme> f;
    {
        // The inner block ends the temporary wait cursor before a refusal message can open.
        busy_cursor::CurseurAttenteTemporaire curseur;
        f = shape_file::Lire(path);
    }
    D::Occupe = false;
    // A damaged file is told apart from a missing one, and adds nothing either.
    if (!f) {
        mod_Shape::MessageFichierRefuse(path);
        return;
    }
    // The buffers are replaced only after a successful read, so a refused file leaves the previous
    // shape in them.
    D::ApercuForme = std::move(f->Apercu.Pixels);
    D::NoeudsForme = std::move(f->Noeuds);
    D::ReserveFichierForme = f->Reserve;
    AjouterFormeSelection();
    ActiverSelection();
}

void AjouterFormeSelection() {
    mod_Vignette::EffacerMarquesCalques();
    auto& formes = D::SelectionsMatricielles;
    if (formes.empty()) formes.resize(1); // entry 0 is not used
    // The size before the push is the index of the new shape. Entry 0 being reserved, the first
    // shape gets index 1.
    const int32_t a = int32_t(formes.size());
    FormeSelection forme;
    forme.FormePersonnalisee = vb::True;
    forme.Matrice = std::make_shared<QTransform>();
    // Every figure closed, whatever the shape's own flag: a selection encloses.
    forme.Chemin =
        std::make_shared<qb::GdipPath>(mod_Shape::CheminNoeuds(D::NoeudsForme, true, qb::FillMode::Alternate));
    const QRectF b = mod_Shape::BornesSurface(forme.Chemin->toQPainterPath());
    // The offset moves the outline from where it lies to the middle of the page: on a page 800
    // wide, an outline 200 wide starting at x = 50 gets dx = 300 - 50 = 250, and its left edge
    // lands at 300.
    const double dx = (D::PageLargeur - b.width()) / 2 - b.x();
    const double dy = (D::PageHauteur - b.height()) / 2 - b.y();
    // The nodes get the same shift as the path below, otherwise the buffer and the selection would
    // no longer coincide.
    for (NoeudChemin& n : D::NoeudsForme)
        for (PointF& p : n.Points) p = PointF{vb::CSng(p.X + dx), vb::CSng(p.Y + dy)};
    forme.Chemin->Transform(QTransform::fromTranslate(dx, dy));
    forme.Active = vb::True;
    formes.push_back(std::move(forme));
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = vb::True;
    D::NombreSelectionsMatricielles = a;
}

void ActiverSelection() {
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = vb::True;
    D::Option3001 = vb::True;
    const int32_t sousMode = D::SousModeOutil;
    if (sousMode == RetouchePinceau) {
        // A stroke waiting for validation is dropped.
        D::TraitAValider = vb::False;
        // The stroke layer is initialised before the brush's own steps run.
        mod_Pinceau::InitialiserCalquePinceau();
        Executer(EtapesPinceau());
    }
    if (sousMode == RetoucheMotif || sousMode == RetoucheFiltre || sousMode == RetouchePinceauSimple)
        Executer(Etape::MasquePinceau);
    else if (sousMode == RetoucheBiseau)
        mod_Bevel::CreerBevel();
    mod_SelectionMatricielle::TransformerSelection();
    // With EnregistrementSouris set, neither the replay nor the clip step runs; the redraw at the
    // end still does.
    if (!vb::IsTrue(D::EnregistrementSouris)) {
        if (vb::IsTrue(D::RejeuTrace)) {
            // Replayed strokes follow the outline instead of being limited by it.
            D::Option3001 = vb::False;
            frm_Vignette::Courbe2DataMouse();
        } else {
            // The clip is set first and the stroke layer initialised after it, even when brush
            // painting already initialised that layer above.
            Executer(Etape::ClipSelection);
            mod_Pinceau::InitialiserCalquePinceau();
        }
    }
    mod_Tracer::RedessinerImage();
    main_window::SelectPane(PanneauCalques);
}

} // namespace mod_Selection
