#include "ui/frm_Controles.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/state_transformation.h"
#include "pdf/mod_PDF.h"
#include "pdf/pdf_commands.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "ui/frm_SVG.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QWidget>

namespace {

frm_Controles* instance = nullptr;

qb::Slider* CreerSlider(QWidget* parent, const char* name, double min, double max) {
    auto* slider = new qb::Slider(parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->SetRange(min, max);
    return slider;
}

qb::SpinEdit* CreerSpin(QWidget* parent, const char* name) {
    auto* spin = new qb::SpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    return spin;
}

} // namespace

// ---------------------------------------------------------------------------
// Star edit texts
// ---------------------------------------------------------------------------

frm_Controles::TexteSpin& frm_Controles::TexteSpin::operator=(const QString& texte) {
    texte_ = texte;
    Montrer();
    return *this;
}

void frm_Controles::TexteSpin::Attacher(qb::SpinEdit* spin) {
    spin_ = spin;
    if (!spin_) return;
    spin_->Change_ = [this] {
        if (!envoi_) texte_ = QString::number(spin_->Value());
    };
    Montrer();
}

// A text holding no whole number leaves the spin edit as it was.
void frm_Controles::TexteSpin::Montrer() {
    if (!spin_) return;
    bool ok = false;
    const int value = texte_.trimmed().toInt(&ok);
    if (!ok) return;
    envoi_ = true;
    spin_->SetValue(value);
    envoi_ = false;
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

frm_Controles::frm_Controles(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Controles"));
    CreerControles();
    InitialiserTimers();
    hide();
    instance = this;
}

frm_Controles::~frm_Controles() {
    TexteSpin* textes[] = {&spinEtoile1, &spinEtoile2, &spinEtoile3};
    for (int i = 0; i < 3; ++i)
        if (textes[i]->Montre(spinEtoileEdit[i])) textes[i]->Attacher(nullptr);
    if (instance == this) instance = nullptr;
}

frm_Controles* frm_Controles::Instance() { return instance; }

void frm_Controles::CreerControles() {
    SliderLineSpace = CreerSlider(this, "SliderLineSpace", 0, 100);
    SliderBevelSize = CreerSlider(this, "SliderBevelSize", 0, 100);
    SliderBevelForce = CreerSlider(this, "SliderBevelForce", 0, 100);
    SliderBevelAngle = CreerSlider(this, "SliderBevelAngle", 0, 360);
    const struct {
        qb::SpinEdit* frm_Controles::*spin;
        const char* name;
    } spins[] = {
        {&frm_Controles::spinFreeHand1, "spinFreeHand1"},
        {&frm_Controles::SpinRayonFiltre, "SpinRayonFiltre"},
        {&frm_Controles::SpinSenseFiltre, "SpinSenseFiltre"},
        {&frm_Controles::SpinRayonNoise, "SpinRayonNoise"},
        {&frm_Controles::SpinSenseNoise, "SpinSenseNoise"},
        {&frm_Controles::SpinNiveauNet, "SpinNiveauNet"},
        {&frm_Controles::SpinRayonFlouHP, "SpinRayonFlouHP"},
        {&frm_Controles::SpinRayonFlouHPG, "SpinRayonFlouHPG"},
        {&frm_Controles::SpinNiveauFusion, "SpinNiveauFusion"},
        {&frm_Controles::SpinNiveauPinceauFusion, "SpinNiveauPinceauFusion"},
        {&frm_Controles::SpinContourFiltre, "SpinContourFiltre"},
        {&frm_Controles::spinRayonDepous, "spinRayonDepous"},
        {&frm_Controles::spinSenseDepous, "spinSenseDepous"},
        {&frm_Controles::spinPeintureSize, "spinPeintureSize"},
        {&frm_Controles::spinPeintureDoux, "spinPeintureDoux"},
        {&frm_Controles::spinCalliAngle, "spinCalliAngle"},
        {&frm_Controles::spinCalliTraine, "spinCalliTraine"},
        {&frm_Controles::SpinNiveauHP, "SpinNiveauHP"},
    };
    for (const auto& s : spins) this->*s.spin = CreerSpin(this, s.name);
    CreerEtoiles();
}

// The star edits' buttons step by 1 within their bounds; what is typed is
// kept as text for the drawing code to judge.
void frm_Controles::CreerEtoiles() {
    const struct {
        TexteSpin* texte;
        const char* name;
        int min, max;
    } etoiles[] = {
        {&spinEtoile1, "spinEtoile1", 2, 40},
        {&spinEtoile2, "spinEtoile2", 0, 100},
        {&spinEtoile3, "spinEtoile3", -20, 20},
    };
    for (int i = 0; i < 3; ++i) {
        spinEtoileEdit[i] = CreerSpin(this, etoiles[i].name);
        spinEtoileEdit[i]->setRange(etoiles[i].min, etoiles[i].max);
        etoiles[i].texte->Attacher(spinEtoileEdit[i]);
    }
}

void frm_Controles::InitialiserTimers() {
    const struct {
        QTimer frm_Controles::*timer;
        int interval;
        void (frm_Controles::*tick)();
    } timers[] = {
        {&frm_Controles::TimerTextScale, 1000, &frm_Controles::TimerTextScale_Timer},
        {&frm_Controles::TimerEndVignettePDF, 1, &frm_Controles::TimerEndVignettePDF_Timer},
        {&frm_Controles::TimerLabelFin, 1500, &frm_Controles::TimerLabelFin_Timer},
        {&frm_Controles::TimerLoadVignettes, 1, &frm_Controles::TimerLoadVignettes_Timer},
    };
    for (const auto& def : timers) {
        QTimer& timer = this->*def.timer;
        timer.setParent(this);
        timer.setInterval(def.interval);
        const auto tick = def.tick;
        connect(&timer, &QTimer::timeout, this, [this, tick] { (this->*tick)(); });
    }
}

// ---------------------------------------------------------------------------
// Timers
// ---------------------------------------------------------------------------

void frm_Controles::RelancerTimerTextScale() {
    if (!instance) return;
    instance->TimerTextScale.stop();
    instance->TimerTextScale.start();
}

// The scale shown while a text is transformed goes a second after the last
// change. The transformation raises MiseAEchelleTexte for that same second:
// both flags end here, or the scale would stay up for good.
void frm_Controles::TimerTextScale_Timer() {
    TimerTextScale.stop();
    mod_Declaration::EchelleTexteVisible = vb::False;
    mod_Declaration::MiseAEchelleTexte = vb::False;
    mod_Tracer::Redessiner(false);
}

// Replays the PDF actions asked while the thumbnail pass ran, one a tick,
// once the pass has ended; stops when none is left.
void frm_Controles::TimerEndVignettePDF_Timer() {
    if (!pdf_commands::ReprendreCommandeEnAttente()) TimerEndVignettePDF.stop();
}

void frm_Controles::TimerLabelFin_Timer() {
    TimerLabelFin.stop();
    if (frm_SVG* window = frm_SVG::Instance()) window->AfficherLabelFin();
}

void frm_Controles::TimerLoadVignettes_Timer() {
    for (vb::Bool16 flag : mod_Declaration::ChargementVignettes)
        if (flag) return;
    TimerLoadVignettes.stop();
    TimerLabelFin.stop(); // the window goes: no closing notice after it
    if (frm_SVG* window = frm_SVG::Instance()) window->close();
}
