// The colour pane's picks on the field and the bar, what they apply to the
// document, the pane's jobs, its transparency slider and its eyedropper.
//
// Jobs change object records and may ask about a picture object, so none
// runs on the worker: the worker only hands the job to the user-interface
// thread. ActionEnCours, raised by the poster and lowered by the job's last
// step, keeps one application waiting at a time; the waiting job reads the
// colour globals when it runs, so it applies the latest colour.
#include "ui/frmColorPicker.h"

#include "brushes/mod_Curseur.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_Remplissage.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_TipPicColor.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Attributs.h"
#include "templates/frm_QRCode.h"

#include <QLabel>
#include <QPushButton>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// The colour as ARGB with the current opacity as alpha.
int32_t AvecOpacite(uint32_t c) {
    return int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(c, 255), uint8_t(D::Opacite)));
}

ObjetDessin* ObjetCourantOuRien() {
    if (D::ObjetCourant < 0 || size_t(D::ObjetCourant) >= D::Objets.size()) return nullptr;
    return &D::Objets[size_t(D::ObjetCourant)];
}

bool SelectionTexteVide() { return D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin; }

} // namespace

// ---------------------------------------------------------------------------
// Jobs
// ---------------------------------------------------------------------------

void frmColorPicker::MTC_ThreadCallUs(int32_t Reason, int32_t Message) { MTC->CallBackThread(Reason, Message); }

void frmColorPicker::MTC_ThreadCallBackUs(int32_t Reason, int32_t) {
    TacheEnAttente = false;
    ExecuterTache(Reason);
}

void frmColorPicker::ExecuterTache(int32_t tache) {
    TachesExecutees.push_back(tache);
    if (D::ModeOutil == OutilRetouche) {
        D::ActionEnCours = false;
        return;
    }
    switch (tache) {
    case 0:
        mod_Fill::AffecterCouleurRemplissage(D::CouleurRemplissage, false);
        mod_Tracer::Redessiner(false);
        break;
    case 1: mod_Attributs::AppliquerCouleur(); break;
    case 2: mod_Tracer::Redessiner(false); break;
    case 3:
        mod_Couleur::AffecterCouleurBordure();
        mod_Tracer::Redessiner(false);
        break;
    default: return;
    }
    // The redraw lowers it too, but not when there is no canvas to draw.
    D::ActionEnCours = false;
}

// At once without a worker (not in picture editing), else posted; nothing
// while an application is waiting.
void frmColorPicker::Appliquer(int32_t tache) {
    if (D::ActionEnCours) return;
    if (D::SansThread) {
        if (D::ModeOutil == OutilRetouche) return;
        D::ActionEnCours = true;
        ExecuterTache(tache);
        return;
    }
    D::ActionEnCours = true;
    TacheEnAttente = true;
    if (!MTC || !MTC->CallThread(tache, 0)) {
        // No worker takes calls: the job runs here rather than never.
        TacheEnAttente = false;
        ExecuterTache(tache);
    }
}

// ---------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------

void frmColorPicker::PoserCouleurChoisie(uint32_t c) {
    SetColor(c);
    InvaliderSelecteur();
}

void frmColorPicker::AppliquerChoix(int16_t Button) {
    const uint32_t C = Color();
    ObjetDessin* o = ObjetCourantOuRien();
    if (vb::IsTrue(D::ModeCouleurBordure)) {
        D::CouleurBordure = C;
        mod_Couleur::TeinterPastille(lblBordure, C);
        if (o) o->CouleurBordure = AvecOpacite(C);
        if (D::ModeOutil != OutilTexte) Appliquer(3);
    } else if (Button == 1) {
        D::CouleurRemplissage = C;
        if (D::ModeOutil == OutilTexte) mod_Fill::CreerBrushRemplissage();
        else Appliquer(0);
    } else if (Button == 2) {
        D::CouleurFond = C;
        mod_GDI::DecomposerRGB(C, D::RougeFond, D::VertFond, D::BleuFond);
        if (o) o->CouleursRemplissage[6] = AvecOpacite(C);
        if (D::ModeOutil != OutilTexte) Appliquer(2);
    }
}

void frmColorPicker::imgRect_MouseDown(int16_t Button, double x, double y) {
    GlisserChamp = true;
    imgRect_MouseMove(Button, x, y);
}

void frmColorPicker::imgRect_MouseMove(int16_t Button, double x, double y) {
    if (!GlisserChamp) return;
    const int32_t W = LargeurChamp, H = HauteurChamp;
    if (W < 2 || H < 2) return;
    const auto X = [&](double m) { return Borner(x * m / (W - 1), 0, m); };
    const auto Y = [&](double m) { return Borner(y * m / (H - 1), 0, m); };
    const uint32_t c = Color();
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    const Mode mode = ModeCourant();
    switch (mode) {
    case ModeH: HSBCourant.Saturation = X(100), HSBCourant.Brillance = 100 - Y(100); break;
    case ModeS: HSBCourant.Teinte = X(359), HSBCourant.Brillance = 100 - Y(100); break;
    case ModeB: HSBCourant.Teinte = X(359), HSBCourant.Saturation = 100 - Y(100); break;
    default: break;
    }
    if (mode == ModeH || mode == ModeS || mode == ModeB) {
        // The hue holds a value: Color keeps the fractional values as set.
        if (HSBCourant.Teinte < 0) HSBCourant.Teinte = ConvertirRGBEnHSB(c).Teinte;
        PoserCouleurChoisie(ConvertirHSBEnRGB(HSBCourant));
    } else if (mode != Aucun) {
        const auto u = uint32_t(vb::CLng(X(255))), v = uint32_t(vb::CLng(255 - Y(255)));
        HSBCourant.Teinte = -1;
        if (mode == ModeR) PoserCouleurChoisie(Rgb(r, u, v));
        else if (mode == ModeG) PoserCouleurChoisie(Rgb(u, g, v));
        else PoserCouleurChoisie(Rgb(u, v, b));
    }
    AppliquerChoix(Button);
    SourisX = x;
    SourisY = y;
    // Moves over the field in table-cell editing (cell colours without an
    // undo state) come with the table colour window.
    D::Occupe = false;
}

void frmColorPicker::imgBar_MouseDown(int16_t Button, double x, double y) {
    GlisserBarre = true;
    imgBar_MouseMove(Button, x, y);
}

void frmColorPicker::imgBar_MouseMove(int16_t Button, double, double y) {
    if (!GlisserBarre) return;
    const int32_t H = HauteurBarre;
    if (H < 2) return;
    const auto Y = [&](double m) { return Borner(y * m / (H - 1), 0, m); };
    const uint32_t c = Color();
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    const Mode mode = ModeCourant();
    if (mode == ModeH || mode == ModeS || mode == ModeB) {
        if (HSBCourant.Teinte < 0) HSBCourant = ConvertirRGBEnHSB(c);
        if (mode == ModeH) HSBCourant.Teinte = 359 - Y(359);
        else if (mode == ModeS) HSBCourant.Saturation = 100 - Y(100);
        else HSBCourant.Brillance = 100 - Y(100);
        PoserCouleurChoisie(ConvertirHSBEnRGB(HSBCourant));
    } else if (mode != Aucun) {
        const auto v = uint32_t(vb::CLng(255 - Y(255)));
        HSBCourant.Teinte = -1;
        if (mode == ModeR) PoserCouleurChoisie(Rgb(v, g, b));
        else if (mode == ModeG) PoserCouleurChoisie(Rgb(r, v, b));
        else PoserCouleurChoisie(Rgb(r, g, v));
    }
    AppliquerChoix(Button);
}

// The release's follow-up, common to the field and the bar.
void frmColorPicker::FinChoix(int16_t Button) {
    D::Occupe = true;
    ActuSVGLabels(Button);
    if (D::ModeOutil == OutilTexte) {
        if (SelectionTexteVide()) {
            D::OperationTexte = 0;
            D::FormatEnAttente = vb::True;
            main_window::FocusCanevas();
        } else {
            D::OperationTexte = 2;
            mod_Texte::AppliquerSelectionTexte(D::ObjetCourant);
            mod_Tracer::Redessiner(false);
        }
    }
    // The table-cell colours of a field release come with the table colour
    // window.
    GlisserChamp = false;
    GlisserBarre = false;
    InvaliderSelecteur();
    mod_Tracer::Redessiner(false);
    if (D::ModeOutil == OutilCalligraphie && D::ModeCalligraphie != 0 && D::ModeCalligraphie != 1)
        mod_Tracer::Redessiner(true);
    mod_Curseur::CreerBitmapCurseur();
    if (D::ModeOutil == OutilRetouche) {
        if (D::SousModeOutil == RetouchePinceau) mod_Tracer::RedessinerImage();
        else if (D::SousModeOutil == RetoucheMotif) mod_Remplissage::Remplir(true, false);
    }
    D::Occupe = false;
    // A job still waiting for its turn lowers the flag itself.
    if (!TacheEnAttente) D::ActionEnCours = false;
}

void frmColorPicker::imgRect_MouseUp(int16_t Button) { FinChoix(Button); }

void frmColorPicker::imgBar_MouseUp(int16_t Button) { FinChoix(Button); }

void frmColorPicker::ActuSVGLabels(int16_t Button) {
    if (vb::IsTrue(D::QRCodeOuvert) && (Button == 1 || Button == 2))
        frm_QRCode::CouleurChoisie(Button, Button == 1 ? D::CouleurRemplissage : D::CouleurFond);
    if (vb::IsTrue(D::CalendrierOuvert)) frm_Calendrier::CouleurChoisie(D::CouleurRemplissage);
    uint32_t K = 0;
    if (vb::IsTrue(D::ModeCouleurBordure)) {
        mod_Couleur::TeinterPastille(lblBordure, D::CouleurBordure);
        mod_Couleur::AfficherCouleurRemplissage(D::CouleurBordure);
        K = D::CouleurBordure;
    } else if (Button == 2) {
        mod_Couleur::AfficherCouleurFond(D::CouleurFond);
        return;
    } else if (Button != 1) {
        return;
    } else {
        mod_Couleur::AfficherCouleurRemplissage(D::CouleurRemplissage);
        mod_GDI::DecomposerRGB(D::CouleurRemplissage, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
        K = D::CouleurRemplissage;
    }
    mod_Couleur::MontrerCouleurSurBandes(K);
}

// ---------------------------------------------------------------------------
// Transparency slider
// ---------------------------------------------------------------------------

void frmColorPicker::SliderTransparence_OnMouseDown() {
    if (D::Occupe || D::ObjetCourant == 0) return;
    D::ReglageEnCours = vb::True;
    D::Opacite = vb::CInt(SliderTransparence->Position());
    mod_AccepterAnnulerAffecter::PreparerImageObjet();
}

void frmColorPicker::SliderTransparence_OnPositionChange() {
    if (D::Occupe || D::ObjetCourant == 0 || !vb::IsTrue(D::ReglageEnCours)) return;
    D::Opacite = vb::CInt(SliderTransparence->Position());
    if (ObjetDessin* o = ObjetCourantOuRien()) o->Opacite = int16_t(D::Opacite);
    if (D::SansThread) {
        if (D::ModeOutil != OutilRetouche) mod_Attributs::AppliquerCouleur();
    } else {
        Appliquer(1);
    }
}

void frmColorPicker::SliderTransparence_OnMouseUp() {
    if (D::Occupe) return;
    D::ReglageEnCours = vb::False;
    if (D::ObjetCourant == 0) return;
    D::Occupe = true;
    mod_AccepterAnnulerAffecter::LibererImagesTravail();
    D::Occupe = false;
}

// ---------------------------------------------------------------------------
// Eyedropper
// ---------------------------------------------------------------------------

// The pick itself is the canvas's; the button stays disabled until a press
// on the pane or the end of the pick.
void frmColorPicker::cmdPicker_Click() {
    QWidget* fenetre = main_window::Fenetre();
    QWidget* canevas = fenetre ? fenetre->findChild<QWidget*>(QStringLiteral("picDraw")) : nullptr;
    if (canevas && D::IconePipette) canevas->setCursor(*D::IconePipette);
    D::PipetteActive = vb::True;
    cmdPicker->setEnabled(false);
    D::RougePipetteSauve = D::RougeRemplissage;
    D::VertPipetteSauve = D::VertRemplissage;
    D::BleuPipetteSauve = D::BleuRemplissage;
    D::CouleurPipetteSauvee = D::CouleurRemplissage;
    if (QLabel* pastille = fenetre ? fenetre->findChild<QLabel*>(QStringLiteral("lblFillColor")) : nullptr) {
        const QColor q = pastille->palette().color(QPalette::Window);
        D::CouleurPipetteSauvee = Rgb(uint32_t(q.red()), uint32_t(q.green()), uint32_t(q.blue()));
    }
    frm_TipPicColor::AfficherEnfant(fenetre);
}
