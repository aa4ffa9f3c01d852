// The border box of the colour bar: the border-colour toggle (two copies,
// one driven) and the border width.
#include "ui/frm_SVG.h"

#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "ui/bascule_bordure.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_Attributs.h"
#include "ui/state_shell.h"
#include "vector/mod_Attributs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace D = mod_Declaration;

// Runs the border colour toggle and the border width box of the main window. The toggle exists
// twice, and D::VarianteRuban15 picks the copy that closing, hiding, showing and the width box act
// on. Clicking, closing and showing write D::ModeCouleurBordure and pass the state to
// frmColorPicker; clicking and closing also repaint the swatches through ActuBorderColor. The
// width box writes its value into the current and selected objects, redraws, and keeps the value
// in D::EpaisseurBordure.
void frm_SVG::CreerBordure() {
    imgBorderColor = new BasculeBordure(picImageBordureColor);
    imgBorderColor15 = new BasculeBordure(picImageBordureColor15);
    imgBorderColor->Click_ = [this](int k) { imgBorderColor_Click(k); };
    imgBorderColor15->Click_ = [this](int k) { imgBorderColor15_Click(k); };
    imgBorderColor->MouseMove_ = [this](int k) { imgBorderColor_MouseMove(k); };
    imgBorderColor15->MouseMove_ = [this](int k) { imgBorderColor15_MouseMove(k); };
    SpinBordure = new qb::SpinEditReel(cnrBordure);
    SpinBordure->setObjectName(QStringLiteral("SpinBordure"));
    SpinBordure->setDecimals(1);
    SpinBordure->setRange(0, 1000);
    SpinBordure->setGeometry(0, 0, 54, 25);
    SpinBordure->setValue(1);
    // Hooked up after the range and the starting value are set, so that building the box does not
    // run SpinBordure_OnChange and write a width of 1 into the objects.
    SpinBordure->Change_ = [this] { SpinBordure_OnChange(); };
    SpinBordure->SpinDemande_ = [this](int sens) { SpinBordure_OnSpin(sens); };
    SpinBordure->setMouseTracking(true);
    SpinBordure->installEventFilter(this);
    // Through this filter EvenementCouleurs gets the Resize of both boxes and lays their toggle
    // out again.
    picImageBordureColor->installEventFilter(this);
    picImageBordureColor15->installEventFilter(this);
}

BasculeBordure& frm_SVG::BasculeConduite() const {
    return vb::IsTrue(D::VarianteRuban15) ? *imgBorderColor15 : *imgBorderColor;
}

// ---------------------------------------------------------------------------
// The toggle
// ---------------------------------------------------------------------------

void frm_SVG::CliquerBascule(BasculeBordure& bascule, int k) {
    // Picture 1 carries the state: shown means fill colour, hidden means border colour. A click
    // with k = 1 hides it, so the next test of Visible(1) gives false and the border mode goes on;
    // k = 2 shows it and turns the mode off. Another k leaves the state as it was but still
    // refreshes everything below.
    if (k == 1) bascule.Montrer(1, false);
    else if (k == 2) bascule.Montrer(1, true);
    D::ModeCouleurBordure = vb::ToBool16(!bascule.Visible(1));
    frmColorPicker::SuivreBordure(true, vb::IsTrue(D::ModeCouleurBordure));
    frm_Attributs::MontrerBasculeBordure(&bascule == imgBorderColor15, bascule.Visible(1));
    ActuBorderColor();
}

void frm_SVG::imgBorderColor_Click(int k) { CliquerBascule(*imgBorderColor, k); }
void frm_SVG::imgBorderColor15_Click(int k) { CliquerBascule(*imgBorderColor15, k); }

void frm_SVG::imgBorderColor_MouseMove(int k) {
    if (k == 0) imgBorderColor->Montrer(0, false);
}
void frm_SVG::imgBorderColor15_MouseMove(int k) {
    if (k == 0) imgBorderColor15->Montrer(0, false);
}

void frm_SVG::picImageBordureColor_Resize() { imgBorderColor->Disposer(); }
void frm_SVG::picImageBordureColor15_Resize() { imgBorderColor15->Disposer(); }

// Puts the toggle back to the fill state. Picture 1 and D::ModeCouleurBordure must change
// together, since CliquerBascule derives the mode from the picture.
void frm_SVG::FermerBascule(BasculeBordure& bascule) {
    bascule.Montrer(1, true);
    D::ModeCouleurBordure = vb::False;
    frmColorPicker::SuivreBordure(true, false);
    ActuBorderColor();
}

void frm_SVG::FermerBordureColor() {
    if (vb::IsTrue(D::VarianteRuban15)) {
        FermerBordureColor15();
        return;
    }
    FermerBascule(*imgBorderColor);
}
void frm_SVG::FermerBordureColor15() { FermerBascule(*imgBorderColor15); }

void frm_SVG::HideBordureColor() {
    if (vb::IsTrue(D::VarianteRuban15)) {
        HideBordureColor15();
        return;
    }
    // Closing comes first because it tells the picker that the toggle is shown; the
    // SuivreBordure(false, false) below must have the last word.
    FermerBordureColor();
    imgBorderColor->MontrerTout(false);
    frmColorPicker::SuivreBordure(false, false);
}
void frm_SVG::HideBordureColor15() {
    FermerBordureColor15();
    imgBorderColor15->MontrerTout(false);
    frmColorPicker::SuivreBordure(false, false);
}

// The swatch box is left as it is: the windows that hid the toggle refresh
// it themselves.
void frm_SVG::MontrerBascule(BasculeBordure& bascule) {
    bascule.MontrerTout(true);
    D::ModeCouleurBordure = vb::False;
    frmColorPicker::SuivreBordure(true, false);
}

void frm_SVG::ShowBordureColor() {
    if (D::ModeOutil == tool_modes::OutilRetouche) return;
    if (vb::IsTrue(D::VarianteRuban15)) {
        ShowBordureColor15();
        return;
    }
    MontrerBascule(*imgBorderColor);
}
void frm_SVG::ShowBordureColor15() {
    // Tested here as well as in ShowBordureColor, so a direct call is held back too.
    if (D::ModeOutil == tool_modes::OutilRetouche) return;
    MontrerBascule(*imgBorderColor15);
}

// ---------------------------------------------------------------------------
// The border width
// ---------------------------------------------------------------------------

void frm_SVG::SpinBordure_OnChange() {
    // A value set while this flag is up reaches neither the objects nor the stored width.
    if (vb::IsTrue(D::AffichageAttributsEnCours)) return;
    const auto w = float(SpinBordure->value());
    // Objects count from 1, as ObjetCourant = 0 stands for no current object. A locked object is
    // passed over even when it is the current one.
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        if ((int32_t(i) == D::ObjetCourant || vb::IsTrue(o.Selectionne)) && !vb::IsTrue(o.Verrouille))
            o.EpaisseurBordure = w;
    }
    mod_Tracer::Redessiner(false);
    // Stored even when no object took the width.
    D::EpaisseurBordure = w;
}

void frm_SVG::SpinBordure_OnSpin(int sens) {
    const double v = SpinBordure->value();
    // sens 0 steps up and 1 steps down, by whole units. The limits are on the starting value: 9.5
    // goes up to 10.5 and then stops, 1.5 goes down to 0.5 and then stops. From 300 the arrows can
    // only go down, though the box itself accepts 0 to 1000.
    if (v < 10 && sens == 0) SpinBordure->setValue(v + 1);
    else if (v > 1 && sens == 1) SpinBordure->setValue(v - 1);
}

void frm_SVG::SpinBordure_OnMouseMove() {
    BasculeBordure& bascule = BasculeConduite();
    // Picture 0 comes back only in the fill state; the toggle's own MouseMove_ handler hides it.
    if (bascule.Visible(1)) bascule.Montrer(0, true);
}

void frm_SVG::SpinBordure_OnMouseUp() {
    mod_Attributs::AfficherAttributs(false);
    if (picDraw) picDraw->setFocus();
}
