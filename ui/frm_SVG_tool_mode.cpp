// The main window's tool-mode switch: leaving the mode of the last switch,
// entering the new one, then the panes, command bars, ribbon tab, title,
// cursor and status bar of the new mode. The rules (bars, tabs, help keys,
// the position panel) are in ui/tool_switch.
#include "ui/frm_SVG.h"

#include "brushes/mod_Calli_FreeHand.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Warp.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "filters/mod_Ombre.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "text/mod_Glyph.h"
#include "ui/cScrollBars.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_Rechercher.h"
#include "ui/frm_Repere.h"
#include "ui/frm_Tip.h"
#include "ui/frm_TipPicColor.h"
#include "ui/rulers.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/mod_Shape.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QCheckBox>
#include <QLabel>
#include "ui/frm_Attributs.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Profile.h"
#include "templates/frm_QRCode.h"

#include <QStatusBar>
#include <QWidget>
#include <cmath>
#include <utility>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// The kind of object n, or -1 for an index outside the array.
int32_t GenreObjet(int32_t n) {
    if (n < 0 || size_t(n) >= D::Objets.size()) return -1;
    return D::Objets[size_t(n)].TypeObjet;
}

// The star tool's branch count; a text that is no number counts as none.
double BranchesEtoile() {
    bool ok = false;
    const double v = frm_Controles::spinEtoile1.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// The tool windows the switch unloads or shows that come with their
// subsystems (QR-code dialog, the PDF
// check, alignment and profile dialogs, the brush,
// attributes and layers panes' controls, the docked output panels and the
// print preview): nothing to do until they exist.
void FenetresOutilsAVenir() { QB_NOT_BUILT(); }

} // namespace

// A blank borderless window shown at the screen's corner with no size and
// hidden at once: the keyboard focus comes back to this window afterwards,
// which the pen, text and glyph tools' key handling relies on.
void frm_SVG::RetablirFocus() {
    QWidget fantome(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    fantome.setGeometry(0, 0, 0, 0);
    fantome.show();
    fantome.hide();
    activateWindow();
}

void frm_SVG::EntrerMode(int32_t M) {
    if (const auto cle = tool_switch::CleAide(M)) D::PanneauActif = *cle;
    switch (tool_switch::PanneauDuMode(M)) {
    case tool_switch::PanneauPosition::Rouvert: ReOpenLTWHTemporary(); break;
    case tool_switch::PanneauPosition::Ferme: SetLTWHTemporay(); break;
    case tool_switch::PanneauPosition::Inchange: break;
    }
    switch (M) {
    case OutilSelection:
        mod_Warp::ReinitialiserContourImage();
        mod_Tracer::Redessiner(false);
        break;
    case OutilChemin:
        mod_Ombre::SupprimerOmbres();
        mod_Tracer::Redessiner(false);
        break;
    case OutilEtoile:
        if (BranchesEtoile() < 2) frm_Controles::spinEtoile1 = "6";
        mod_Tracer::Redessiner(false);
        break;
    case OutilForme: mod_Shape::ActiverOutilForme(); break;
    case OutilMainLevee:
        mod_Tracer::Redessiner(false);
        mod_Calli_FreeHand::EntrerOutilDessin();
        break;
    case OutilCalligraphie: mod_Fichier::ForcerRedessin(); break;
    case OutilBezier:
        mod_Calli_FreeHand::EntrerOutilDessin();
        RetablirFocus();
        picDraw->setFocus();
        mod_Tracer::Redessiner(false);
        break;
    case OutilTexte:
        if (D::ObjetCourant > 0 && GenreObjet(D::ObjetCourant) != object_kinds::GenreTexte) D::ObjetCourant = 0;
        if (!vb::IsTrue(D::FocusRetabli)) {
            setUpdatesEnabled(false);
            RetablirFocus();
            setUpdatesEnabled(true);
            D::FocusRetabli = vb::True;
        }
        mod_Tableau::PreparerCurseursTableau();
        mod_Warp::PreparerModeTexte();
        main_window::Appeler(main_window::Services().ConstruireCache, "mod_CacheTexte::ConstruireCache");
        // The cache is drawn in the back buffer, not shown: the page is shown
        // again without what the tool before left on it.
        mod_Tracer::Redessiner(false);
        break;
    case OutilTableau:
        if (GenreObjet(D::ObjetCourant) != object_kinds::GenreTableau) D::ObjetCourant = 0;
        mod_Tableau::PreparerCurseursTableau();
        mod_Warp::PreparerModeTexte();
        mod_Tableau::ReinitialiserSelectionTableau();
        main_window::Appeler(main_window::Services().ConstruireCache, "mod_CacheTexte::ConstruireCache");
        break;
    case OutilRemplissage:
        if (vb::IsTrue(D::ModeCouleurBordure)) FermerBordureColor();
        mod_PreparationFinir::ActualiserListeMode();
        mod_Tracer::Redessiner(false);
        break;
    case OutilTransparence:
        mod_PreparationFinir::RemplirListeMode();
        mod_Tracer::Redessiner(false);
        break;
    case OutilGlyphe:
        mod_Glyph::DemarrerGlyph();
        RetablirFocus();
        if (!vb::IsTrue(D::Preferences.TipGlyphMasque)) frm_TipGlyph::AfficherModal(this);
        break;
    case OutilTransformation:
        mod_Ombre::SupprimerOmbres();
        mod_TransformationNonLineaire::DemarrerTNL();
        break;
    case OutilOmbre:
        if (vb::IsTrue(D::ModeCouleurBordure)) FermerBordureColor();
        if (!vb::IsTrue(D::Preferences.TipOmbreMasque)) frm_TipOmbre::AfficherModal(this);
        mod_Ombre::LireTypeOmbre();
        mod_Ombre::TracerOmbreForme(D::ObjetCourant);
        // The tool draws nothing over the page until its first drag: the
        // page is shown again without what the tool before left on it.
        mod_Tracer::Redessiner(false);
        break;
    case OutilRetouche:
    case OutilPublication:
        if (frm_Repere* repere = frm_Repere::Instance()) repere->close();
        frm_Rechercher::Decharger();
        frm_Alignement::Decharger();
        frm_Profile::Decharger();
        if (M == OutilPublication) break;
        if (!vb::IsTrue(D::DossiersPinceauxExplores)) {
            FenetresOutilsAVenir(); // the brush pane's folder scans
            D::DossiersPinceauxExplores = vb::True;
        }
        mod_PreparationFinir::EntrerModeImage();
        break;
    case OutilAutomatisation: break;
    default: // 2, 3, 4, 7 and any other value
        mod_Tracer::Redessiner(false);
        break;
    }
}

void frm_SVG::AjusterPanneaux(int32_t M) {
    FenetresOutilsAVenir(); // the brush and attributes panes' task panels
    if (cnrSliderTransColor) cnrSliderTransColor->setVisible(M != OutilRetouche && M != OutilTexte);
    if (chkBordure) chkBordure->setVisible(M != OutilRetouche);
    // Pixels have no border colour: its picture (of the ribbon variant in
    // force) goes while a picture is retouched and comes back on leaving.
    const bool variante15 = D::VarianteRuban15;
    if (picImageBordureColor15) picImageBordureColor15->setVisible(M != OutilRetouche && variante15);
    if (picImageBordureColor) picImageBordureColor->setVisible(M != OutilRetouche && !variante15);
}

void frm_SVG::AjusterBarres(int32_t M) {
    const tool_switch::VisibiliteBarres v = tool_switch::BarresDuMode(M);
    // A bar that is not there is skipped.
    for (int n : tool_switch::OrdreBarres)
        if (qb::CommandBar* barre = CommandBars->Bar(n)) barre->SetVisible(v.Barre[size_t(n)]);
    if (v.VSPrinter) FenetresOutilsAVenir(); // the print preview
}

void frm_SVG::ChangeCommandBars(bool SansRuban, bool SansQuestion) {
    using namespace mod_Declaration;
    Occupe = true;
    EchantillonFige = vb::True;
    if (CurseurAttente) setCursor(*CurseurAttente);

    frm_TableauCouleurCellule::Decharger();
    frm_TipPicColor::Decharger();
    frm_QRCode::Decharger();
    switch (ModeOutilPrecedent) {
    case OutilPublication: picPreview->hide(); break;
    case OutilChemin: case OutilEtoile: case OutilForme: case OutilMainLevee: case OutilCalligraphie:
    case OutilBezier: case OutilTexte: case OutilRemplissage: case OutilGlyphe: case OutilTransformation:
    case OutilRetouche: case OutilAutomatisation: break;
    default:
        if (ModeOutilPrecedent == OutilTransparence) frm_Profile::Decharger();
        FenetresOutilsAVenir(); // frm_PdfOK
        break;
    }
    tool_switch::QuitterMode(ModeOutilPrecedent, SansQuestion);
    EntrerMode(ModeOutil);
    // An entry that stops (picture mode refused or impossible) has set the
    // mode it ends in.
    const int32_t M = ModeOutil;

    if (SansRuban) {
        // The busy flag and the frozen swatch stay raised until the caller's
        // final switch (tool_switch::BasculeEnDeuxTemps).
        ModeOutilPrecedent = M;
        unsetCursor();
        return;
    }

    AjusterPanneaux(M);
    // The library pane's bars follow the tool (the SVG-brush mode is not
    // offered in picture editing).
    frm_Shape::ModifierAffichage();
    ChangementBarres = true;
    setUpdatesEnabled(false);
    AjusterBarres(M);
    setUpdatesEnabled(true);
    FenetresOutilsAVenir(); // the layers pane's play and group buttons
    const int onglet = tool_switch::OngletDuMode(M);
    if (onglet < CommandBars->TabCount()) CommandBars->SelectTab(onglet);

    qb::CommandBar* barreOutils = CommandBars->Bar(tool_switch::BarreOutils);
    if (ModeOutilPrecedent == OutilPublication && M != OutilPublication) {
        if (barreOutils) barreOutils->SetVisible(vb::IsTrue(BarreOutilsVisible));
        statusBar()->setVisible(vb::IsTrue(BarreEtatVisible));
        RulerH->setVisible(vb::IsTrue(ReglesVisibles));
        RulerV->setVisible(vb::IsTrue(ReglesVisibles));
        ModifierPaneVisible();
        FenetresOutilsAVenir(); // the output panels are unloaded
        SetScroll();
    } else if (ModeOutilPrecedent != OutilPublication && M == OutilPublication) {
        if (barreOutils) barreOutils->SetVisible(false);
        statusBar()->setVisible(false);
        RulerH->setVisible(false);
        RulerV->setVisible(false);
        if (mScroll) {
            mScroll->SetVisible(cScrollBars::Horizontal, false);
            mScroll->SetVisible(cScrollBars::Vertical, false);
        }
        for (int i = 1; i <= DockingPaneManager->Count(); ++i)
            if (qb::DockingPane* pane = DockingPaneManager->Pane(i)) pane->Hide();
        if (OngletSortie == 4 && NombrePages > 1) CibleExport = 2;
        if (OngletSortie >= 0 && OngletSortie <= 4) FenetresOutilsAVenir(); // the output panel is docked
    }

    CommandBars->RecalcLayout();
    SetTitreFeuille();
    mod_Curseur::ChoisirCurseur();
    ModeOutilPrecedent = M;
    frm_Attributs::AppliquerModeOutil();
    frm_Brush::AppliquerModeOutil();
    UpdateStatusBar(0, 0, 0, false);

    AideSommaire = vb::False;
    ChangementBarres = false;
    // On X11 the client's resizes that the bars, rulers and panes shown or
    // hidden here cause arrive before this point (leaving the publication
    // tab, for one), and no later one would lay the canvas out again.
    if (std::exchange(DispositionEnAttente, false)) CommandBars_Resize();
    Occupe = false;
    EchantillonFige = vb::False;
    unsetCursor();
}
