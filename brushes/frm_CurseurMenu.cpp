/*
 * Puts five sliders over the brush settings held in mod_Declaration and previews their effect on
 * the canvas. SetControlValues copies the settings into the sliders with IgnorerSliderCurseur
 * raised, so the change handlers only fill the read-outs. While the user drags, a change handler
 * stores the new setting and, except for transparency, asks for a preview that a timer draws.
 * Releasing the mouse rebuilds the brush tip from the stored settings, then updates frm_Curseur
 * or, for transparency, brush_pane.
 */
#include "brushes/frm_CurseurMenu.h"

#include "brushes/brush_pane.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_PinceauAngle.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace D = mod_Declaration;

namespace {

constexpr double kPi = 3.14159265358979;

QString Texte(double v) { return QString::number(vb::CLng(v)); }

// The previews stay on the canvas until the next pointer move over it
// redraws the canvas.
void EffacerApercuAuMouvement() { D::CurseurBrosseModifie = vb::True; }

// Run on release only, while changes during a drag just store values and draw a light preview. The
// edges are computed before the bitmap is created.
void ReconstruirePointe() {
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
}

} // namespace

frm_CurseurMenu::frm_CurseurMenu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_CurseurMenu"));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(fond);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    // Builds one row and hands its slider and read-out back through the reference parameters,
    // which are the window's own members.
    auto ligne = [this, colonne](const char* nom, double min, double max, qb::Slider*& s, QLineEdit*& t) {
        auto* l = new QHBoxLayout;
        s = new qb::Slider(this);
        s->setObjectName(QLatin1String(nom));
        s->SetRange(min, max);
        s->setFixedSize(129, 20);
        t = new QLineEdit(this);
        t->setReadOnly(true);
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        t->setFixedSize(25, 20);
        l->addWidget(s);
        l->addWidget(t);
        colonne->addLayout(l);
    };
    // In the menu's order: size, roundness, angle, hardness, transparency.
    ligne("SliderTaille", 1, 1000, SliderTaille, txtTaille);
    ligne("SliderEllipse", 0, 100, SliderEllipse, txtEllipse);
    ligne("SliderAngle", -180, 180, SliderAngle, txtAngle);
    ligne("SliderDur", 0, 100, SliderDur, txtDur);
    ligne("SliderTrans", 0, 255, SliderTrans, txtTrans);
    // Handlers are attached once all five rows exist, so none can run while a slider or read-out
    // is still missing.
    SliderTaille->MouseDown_ = [this] { SliderTaille_OnMouseDown(); };
    for (qb::Slider* s : {SliderDur, SliderEllipse, SliderAngle, SliderTrans})
        s->MouseDown_ = [] { EffacerApercuAuMouvement(); };
    SliderTaille->PositionChange_ = [this] { SliderTaille_OnPositionChange(); };
    SliderTaille->MouseUp_ = [this] { SliderTaille_OnMouseUp(); };
    SliderDur->PositionChange_ = [this] { SliderDur_OnPositionChange(); };
    SliderDur->MouseUp_ = [this] { SliderDur_OnMouseUp(); };
    SliderEllipse->PositionChange_ = [this] { SliderEllipse_OnPositionChange(); };
    SliderEllipse->MouseUp_ = [this] { SliderEllipse_OnMouseUp(); };
    SliderAngle->PositionChange_ = [this] { SliderAngle_OnPositionChange(); };
    SliderAngle->MouseUp_ = [this] { SliderAngle_OnMouseUp(); };
    SliderTrans->PositionChange_ = [this] { SliderTrans_OnPositionChange(); };
    SliderTrans->MouseUp_ = [this] { SliderTrans_OnMouseUp(); };
    // With a zero interval the timer fires whenever the event loop has nothing else waiting, so
    // several slider moves between two passes cost a single drawing of the latest values.
    minuterieApercu_.setInterval(0);
    connect(&minuterieApercu_, &QTimer::timeout, this, [this] { DessinerApercu(); });
}

double frm_CurseurMenu::PositionTaille(int32_t diametre) { return mod_Curseur::PositionDeDiametre(diametre); }

// Diameters are kept even and at least 2: 7 gives 3 × 2 = 6, and 1 gives 0, which is raised to 2.
int32_t frm_CurseurMenu::DiametreTaille(double position) {
    const int32_t d = vb::IntDiv(mod_Curseur::DiametreDePosition(position), 2) * 2;
    return d == 0 ? 2 : d;
}

// Turns radians into the slider's -180 to 180 degrees: 270 becomes -90 and -200 becomes 160. Only
// one turn is added or removed, so angles beyond 540 degrees either way stay out of range.
double frm_CurseurMenu::PositionAngle(float angle) {
    float g = float(angle * 180 / kPi);
    if (g < -180) g += 360;
    return g > 180 ? double(g) - 360 : double(g);
}

void frm_CurseurMenu::SetControlValues() {
    // Without the flag, loading would write rounded values back into the settings: a stored
    // diameter of 7 would become 6.
    IgnorerSliderCurseur = true;
    SliderTaille->SetPosition(PositionTaille(D::TaillePinceau));
    SliderDur->SetPosition(D::DuretePinceau);
    // The slider runs against the stored ratio: a ratio of 30 stands at 70, and a round tip (100)
    // at 0.
    SliderEllipse->SetPosition(100 - D::RapportEllipsePinceau);
    SliderAngle->SetPosition(PositionAngle(D::AnglePinceau));
    SliderTrans->SetPosition(D::OpacitePinceau);
    // A slider already at its value raises no change, and the menu's new
    // window has its sliders at 0: the read-outs are filled here, by the
    // handlers, which only write them while the flag is up.
    for (qb::Slider* s : {SliderTaille, SliderDur, SliderEllipse, SliderAngle, SliderTrans}) s->PositionChange_();
    IgnorerSliderCurseur = false;
}

void frm_CurseurMenu::SliderTaille_OnMouseDown() {
    D::SourisEnfoncee = D::ChangementDiametre = vb::True;
    EffacerApercuAuMouvement();
}

void frm_CurseurMenu::SliderTaille_OnPositionChange() {
    // Shows the stored diameter, since the slider's position is on another scale; during loading
    // this is the only line that acts.
    txtTaille->setText(QString::number(D::TaillePinceau));
    if (IgnorerSliderCurseur) return;
    D::TaillePinceau = DiametreTaille(SliderTaille->Position());
    // The radius never goes below 2, so diameters 2 and 4 both give 2.
    D::RayonPinceau = std::max(2, vb::IntDiv(D::TaillePinceau, 2));
    txtTaille->setText(QString::number(D::TaillePinceau));
    LancerApercu(Apercu::Taille);
}

void frm_CurseurMenu::SliderTaille_OnMouseUp() {
    D::SourisEnfoncee = D::ChangementDiametre = vb::False;
    ReconstruirePointe();
    txtTaille->setText(QString::number(D::TaillePinceau));
    frm_Curseur::ReglerRayon(SliderTaille->Position());
}

void frm_CurseurMenu::SliderDur_OnPositionChange() {
    txtDur->setText(Texte(SliderDur->Position()));
    if (IgnorerSliderCurseur) return;
    D::DuretePinceau = vb::CLng(SliderDur->Position());
    LancerApercu(Apercu::Durete);
}

void frm_CurseurMenu::SliderDur_OnMouseUp() {
    D::DuretePinceau = vb::CLng(SliderDur->Position());
    txtDur->setText(Texte(SliderDur->Position()));
    ReconstruirePointe();
    frm_Curseur::ReglerDurete(SliderDur->Position());
}

void frm_CurseurMenu::SliderEllipse_OnPositionChange() {
    txtEllipse->setText(Texte(SliderEllipse->Position()));
    if (IgnorerSliderCurseur) return;
    // The ratio stops at 2, so positions 98 to 100 all store 2 while the read-out still shows the
    // position. The preview kind is shared with the angle, as both change the same outline.
    D::RapportEllipsePinceau = std::clamp(vb::CLng(100 - SliderEllipse->Position()), 2, 100);
    LancerApercu(Apercu::Angle);
}

void frm_CurseurMenu::SliderEllipse_OnMouseUp() {
    ReconstruirePointe();
    frm_Curseur::CreerPoigneesCurseur();
    frm_Curseur::TracerPicCurseur();
}

void frm_CurseurMenu::SliderAngle_OnPositionChange() {
    txtAngle->setText(Texte(SliderAngle->Position()));
    if (IgnorerSliderCurseur) return;
    // The inverse of PositionAngle: 90 degrees is stored as about 1.5708.
    D::AnglePinceau = float(SliderAngle->Position() * kPi / 180);
    LancerApercu(Apercu::Angle);
}

void frm_CurseurMenu::SliderAngle_OnMouseUp() {
    ReconstruirePointe();
    frm_Curseur::TracerPicCurseur();
}

void frm_CurseurMenu::SliderTrans_OnPositionChange() {
    txtTrans->setText(Texte(SliderTrans->Position()));
    if (IgnorerSliderCurseur) return;
    // No preview is started here; the new opacity reaches the tip and brush_pane on release.
    D::OpacitePinceau = vb::CByteClamped(SliderTrans->Position());
}

void frm_CurseurMenu::SliderTrans_OnMouseUp() {
    ReconstruirePointe();
    brush_pane::DefinirOpacite(SliderTrans->Position());
}

// The latest kind asked for replaces the earlier one, and a timer already running picks it up on
// its next pass.
void frm_CurseurMenu::LancerApercu(Apercu apercu) {
    apercu_ = apercu;
    if (!minuterieApercu_.isActive()) minuterieApercu_.start();
}

// One pass; the timer stops once the drawn values are the current ones.
void frm_CurseurMenu::DessinerApercu() {
    // Each kind compares only the values it depends on. After a drawing they match, so the
    // following pass stops the timer unless the slider has moved again.
    const bool aJour = apercu_ == Apercu::Taille    ? diametreTrace_ == D::TaillePinceau
                       : apercu_ == Apercu::Durete ? dureteTracee_ == D::DuretePinceau
                                                   : (rondeurTracee_ == D::RapportEllipsePinceau &&
                                                      angleTrace_ == D::AnglePinceau);
    if (apercu_ == Apercu::Aucun || aJour) {
        minuterieApercu_.stop();
        return;
    }
    if (apercu_ == Apercu::Durete) {
        // A bar as wide as this window, just above the menu's point.
        dureteTracee_ = D::DuretePinceau;
        mod_Curseur::DessinerBarreDurete(QRectF(D::SourisDepartX, D::SourisDepartY - 20, width(), 20));
        return;
    }
    // All three are recorded whichever outline is drawn, so the next pass can tell that nothing
    // has changed.
    diametreTrace_ = D::TaillePinceau;
    rondeurTracee_ = D::RapportEllipsePinceau;
    angleTrace_ = D::AnglePinceau;
    QPainterPath chemin;
    // The size preview is a plain circle that leaves out roundness and angle.
    if (apercu_ == Apercu::Taille) chemin.addEllipse(QRectF(0, 0, D::TaillePinceau, D::TaillePinceau));
    else chemin = mod_PinceauAngle::ContourAxe(D::TaillePinceau);
    mod_Curseur::DessinerFormeCurseur(chemin);
}
