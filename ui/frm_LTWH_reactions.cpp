// The position panel's reactions: its fields typed or stepped, Lock, keep
// proportions, the aspect presets and the deferred rebuild of the regions.
#include "ui/frm_LTWH.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "ui/mod_Vignette.h"
#include "vector/state_shapes.h"

#include <QCheckBox>
#include <QComboBox>

namespace D = mod_Declaration;

namespace {

constexpr double PositionMax = 10000, PositionMin = -2000, TailleMax = 10000;
// A size typed above this puts back the geometry of the last full refresh.
constexpr double TailleReinitialisation = 9000;
constexpr float RapportsPresets[] = {1.0f, 1.333f, 1.414f, 1.5f, 1.778f};

} // namespace

void frm_LTWH::EcrireSansAppliquer(qb::SpinEditReel* champ, double valeur) {
    const bool actif = Actif;
    Actif = false;
    champ->SetValue(valeur);
    Actif = actif;
}

void frm_LTWH::EcrireFleche(qb::SpinEditReel* champ, double valeur) {
    fleche_ = true;
    champ->SetValue(valeur);
    fleche_ = false;
    instantaneEnAttente_ = true;
}

void frm_LTWH::Appliquer(const std::function<void()>& operation) {
    D::ModificationLTWH = vb::True;
    operation();
    D::ModificationLTWH = vb::False;
    // Every change pushes the costly rebuild of the regions back: a run of steps rebuilds them once.
    TimerRegions.start();
}

void frm_LTWH::TimerRegions_Timer() {
    TimerRegions.stop();
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    // The layers pane's rows show each object's size: repainted once a run
    // of steps is over, like the regions.
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void frm_LTWH::InstantaneSaisie() {
    // The zeros written when nothing is current (after Delete, say) run the
    // reactions but change nothing: a snapshot there would repeat the state
    // the command took, and its Undo would seem to do nothing.
    if (!fleche_ && D::ObjetCourant != 0) mod_UndoRedo::SauverEtat(true);
}

void frm_LTWH::InstantaneRelachement() {
    if (!instantaneEnAttente_) return;
    instantaneEnAttente_ = false;
    mod_UndoRedo::SauverEtat(true);
}

// ---- Typed or written values ----

void frm_LTWH::SpinX_Change() {
    if (!Actif) return;
    Appliquer([this] { mod_Transformation::AppliquerPositionLTWH(float(SpinX->Value()), float(SpinY->Value())); });
    Actif = false;
    Rafraichir(false, 1);
    Actif = true;
    InstantaneSaisie();
}

void frm_LTWH::SpinY_Change() {
    if (!Actif) return;
    Appliquer([this] { mod_Transformation::AppliquerPositionLTWH(float(SpinX->Value()), float(SpinY->Value())); });
    Actif = false;
    Rafraichir(false, 2);
    Actif = true;
    InstantaneSaisie();
}

void frm_LTWH::SpinW_Change() { ChangementTaille(true); }

void frm_LTWH::SpinH_Change() { ChangementTaille(false); }

// The width reaction, or its mirror image for the height.
void frm_LTWH::ChangementTaille(bool largeur) {
    qb::SpinEditReel* champ = largeur ? SpinW : SpinH;
    qb::SpinEditReel* autre = largeur ? SpinH : SpinW;
    const double v = champ->Value();
    if (v > TailleReinitialisation) {
        ResetSpin();
        return;
    }
    if (!Actif || v < 1) return;
    const float derniere = largeur ? DerniereLargeur : DerniereHauteur;
    const float derniereAutre = largeur ? DerniereHauteur : DerniereLargeur;
    if (chkLock->isChecked()) {
        if (chkProportion->isChecked()) {
            if (Rapport != 0) {
                const double couple = largeur ? v / Rapport : v * Rapport;
                if (couple > 0) EcrireSansAppliquer(autre, couple);
            }
        } else {
            // Equal differences: the other side grows or shrinks by as much.
            const double t = v + autre->Value() - derniere;
            if (t > 0) EcrireSansAppliquer(autre, t);
            else if (derniereAutre < derniere) EcrireSansAppliquer(champ, derniere);
        }
    }
    Appliquer([this] { mod_Transformation::AppliquerTailleLTWH(float(SpinW->Value()), float(SpinH->Value())); });
    if (SpinW->Value() > 1) DerniereLargeur = float(SpinW->Value());
    if (SpinH->Value() > 1) DerniereHauteur = float(SpinH->Value());
    Actif = false;
    Rafraichir(false, largeur ? 3 : 4);
    Actif = true;
    InstantaneSaisie();
}

void frm_LTWH::ResetSpin() {
    if (InitialLargeur == 0 || InitialHauteur == 0) return;
    Actif = false;
    SpinX->SetValue(InitialX);
    SpinY->SetValue(InitialY);
    SpinW->SetValue(InitialLargeur);
    SpinH->SetValue(InitialHauteur);
    SpinA->SetValue(0);
    Actif = true;
    mod_Transformation::AppliquerTailleLTWH(float(SpinW->Value()), float(SpinH->Value()));
    mod_Transformation::AppliquerPositionLTWH(float(SpinX->Value()), float(SpinY->Value()));
    Rafraichir(true, 0);
    mod_UndoRedo::SauverEtat(true);
}

void frm_LTWH::SpinA_Change() {
    if (Actif) RafraichirRotation();
}

// Refreshes the other fields after a turn; the anchor stays, so that successive steps turn about one point.
void frm_LTWH::RafraichirRotation() {
    Actif = false;
    RotationEnCours = true;
    Rafraichir(false, 0);
    RotationEnCours = false;
    Actif = true;
}

// ---- Arrows ----

float frm_LTWH::PasPosition() const {
    const bool mm = vb::IsTrue(D::FormatPhysique), rapide = EtatTouches != 0;
    return mm ? (rapide ? 2.0f : 0.2f) : (rapide ? 10.0f : 1.0f);
}

float frm_LTWH::PasTaille() const {
    const bool mm = vb::IsTrue(D::FormatPhysique), rapide = EtatTouches != 0;
    return mm ? (rapide ? 2.0f : 0.4f) : (rapide ? 10.0f : 4.0f);
}

void frm_LTWH::SpinX_Spin(int direction) {
    if (D::ObjetCourant == 0) return;
    const double v = SpinX->Value(), pas = PasPosition();
    if (direction == 0 && v < PositionMax) EcrireFleche(SpinX, v + pas);
    else if (direction == 1 && v > PositionMin) EcrireFleche(SpinX, v - pas);
}

// The up arrow takes the selection up the page.
void frm_LTWH::SpinY_Spin(int direction) {
    if (D::ObjetCourant == 0) return;
    const double v = SpinY->Value(), pas = PasPosition();
    if (direction == 0 && v > PositionMin) EcrireFleche(SpinY, v - pas);
    else if (direction == 1 && v < PositionMax) EcrireFleche(SpinY, v + pas);
}

void frm_LTWH::SpinW_Spin(int direction) { SpinTaille(SpinW, direction); }

void frm_LTWH::SpinH_Spin(int direction) { SpinTaille(SpinH, direction); }

// A size arrow never takes the field below 1.
void frm_LTWH::SpinTaille(qb::SpinEditReel* champ, int direction) {
    if (D::ObjetCourant == 0) return;
    const double v = champ->Value();
    const float pas = PasTaille();
    if (v < 1) return;
    if (direction == 0 && v < TailleMax) EcrireFleche(champ, v + pas);
    else if (direction == 1 && float(v) > pas + 1.0f) EcrireFleche(champ, v - pas);
}

// The counter grows as the selection turns counter-clockwise, about the anchor.
void frm_LTWH::SpinA_Spin(int direction) {
    if (D::ObjetCourant == 0) return;
    const float s = EtatTouches != 0 ? 10.0f : 1.0f;
    double v = SpinA->Value();
    if (direction == 0) {
        v += s;
        if (v >= 360) v -= 360;
    } else {
        v -= s;
        if (v < 0) v += 360;
    }
    EcrireFleche(SpinA, v);
    const float angle = direction == 0 ? -s : s;
    Appliquer([angle] { mod_Transformation::AppliquerRotationLTWH(angle, D::PointAncrageX, D::PointAncrageY); });
}

void frm_LTWH::SpinA_MouseDown() {
    D::RotationLTWHActive = vb::True;
    mod_Tracer::Redessiner(false);
}

void frm_LTWH::SpinA_MouseUp() {
    const bool actif = Actif;
    RafraichirRotation();
    Actif = actif;
    D::RotationLTWHActive = vb::False;
    mod_Tracer::Redessiner(false);
    InstantaneRelachement();
}

void frm_LTWH::SpinX_Notification(int16_t code) {
    if (code != 0) vb::MsgBox(QString::number(code), vb::vbOKOnly);
}

// ---- Boxes and presets ----

void frm_LTWH::chkLock_Click() {
    chkProportion->setEnabled(chkLock->isChecked());
    if (SpinW->Value() > 0) DerniereLargeur = float(SpinW->Value());
    if (SpinH->Value() > 0) DerniereHauteur = float(SpinH->Value());
    if (chkLock->isChecked() && SpinH->Value() > 0) Rapport = float(SpinW->Value() / SpinH->Value());
    D::VerrouLTWH = vb::ToBool16(chkLock->isChecked());
}

void frm_LTWH::chkProportion_Click() {
    if (SpinW->Value() > 0) DerniereLargeur = float(SpinW->Value());
    if (SpinH->Value() > 0) DerniereHauteur = float(SpinH->Value());
    D::ProportionLTWH = vb::ToBool16(chkProportion->isChecked());
}

// A wide selection keeps its orientation and shrinks one side to the ratio;
// a tall or square one gets height / width = ratio by a new width.
void frm_LTWH::cmbSpecial_Click(int index) {
    if (index < 0 || index >= int(std::size(RapportsPresets))) return;
    const float r = RapportsPresets[index], a = Rapport;
    chkLock->setChecked(false);
    const double w = SpinW->Value(), h = SpinH->Value();
    // One snapshot for the preset, taken here rather than by the field's reaction.
    fleche_ = true;
    if (a > 1) {
        if (a > r) SpinW->SetValue(h * r);
        else SpinH->SetValue(w / r);
    } else {
        SpinW->SetValue(h / r);
    }
    fleche_ = false;
    mod_UndoRedo::SauverEtat(true);
}
