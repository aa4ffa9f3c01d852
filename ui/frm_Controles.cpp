// The hidden holder: making its controls and containers, its load, the star
// edits' shared text and the timers of the main window's deferred steps.
// Sliders: frm_Controles_sliders.cpp; spin edits: frm_Controles_spins.cpp.
#include "ui/frm_Controles.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "pdf/frm_VignettePDF.h"
#include "pdf/mod_PDF.h"
#include "pdf/pdf_commands.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles_holder.h"
#include "ui/frm_SVG.h"
#include "ui/frm_Shape.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

frm_Controles* instance = nullptr;

} // namespace

namespace controles_holder {

QWidget* Conteneur(QWidget* parent, const char* name) {
    auto* cnr = new QWidget(parent);
    cnr->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(cnr);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return cnr;
}

qb::Slider* CreerSlider(QWidget* cnr, const char* name, double min, double max, double start) {
    auto* slider = new qb::Slider(cnr);
    slider->setObjectName(QString::fromLatin1(name));
    slider->SetRange(min, max);
    slider->SetPosition(start);
    if (cnr->layout()) cnr->layout()->addWidget(slider);
    return slider;
}

QLineEdit* CreerBoite(QWidget* cnr, const char* name, const char* texte) {
    auto* boite = new QLineEdit(QString::fromUtf8(texte), cnr);
    boite->setObjectName(QString::fromLatin1(name));
    boite->setReadOnly(true);
    boite->setFixedWidth(40);
    if (cnr->layout()) cnr->layout()->addWidget(boite);
    return boite;
}

qb::SpinEdit* CreerSpin(QWidget* cnr, const char* name) {
    auto* spin = new qb::SpinEdit(cnr);
    spin->setObjectName(QString::fromLatin1(name));
    if (cnr->layout()) cnr->layout()->addWidget(spin);
    return spin;
}

} // namespace controles_holder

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
        if (envoi_) return;
        texte_ = QString::number(spin_->Value());
        if (ApresChange_) ApresChange_();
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
    Form_Load();
}

frm_Controles::~frm_Controles() {
    TexteSpin* textes[] = {&spinEtoile1, &spinEtoile2, &spinEtoile3};
    for (int i = 0; i < 3; ++i) {
        if (!textes[i]->Montre(spinEtoileEdit[i])) continue;
        textes[i]->Attacher(nullptr);
        textes[i]->ApresChange_ = nullptr;
    }
    if (instance == this) instance = nullptr;
}

frm_Controles* frm_Controles::Instance() { return instance; }

void frm_Controles::CreerControles() {
    CreerSlidersFiltres();
    CreerSlidersOutils();
    CreerSpins();
    CreerEtoiles();
    CreerPlumes();
    cmdFermerEdition = new QPushButton(QStringLiteral("Fermer l'édition des formes"), this);
    cmdFermerEdition->setObjectName(QStringLiteral("cmdFermerEdition"));
    connect(cmdFermerEdition, &QPushButton::clicked, this, [this] { cmdFermerEdition_Click(); });
}

// The star edits' buttons step by 1 within their bounds; what is typed is
// kept as text for the drawing code to judge (the edits keep their wide
// range, so that a typed value outside the arrows' reaches the star and a
// branch count below 2 is corrected by spinEtoile_Change).
void frm_Controles::CreerEtoiles() {
    const struct {
        TexteSpin* texte;
        QWidget* frm_Controles::*cnr;
        const char* name;
        int min, max;
    } etoiles[] = {
        {&spinEtoile1, &frm_Controles::cnrEtoile1, "Etoile1", 2, 40},
        {&spinEtoile2, &frm_Controles::cnrEtoile2, "Etoile2", 0, 100},
        {&spinEtoile3, &frm_Controles::cnrEtoile3, "Etoile3", -20, 20},
    };
    for (int i = 0; i < 3; ++i) {
        const QByteArray nom(etoiles[i].name);
        QWidget* cnr = controles_holder::Conteneur(this, ("cnr" + nom).constData());
        this->*etoiles[i].cnr = cnr;
        spinEtoileEdit[i] = controles_holder::CreerSpin(cnr, ("spin" + nom).constData());
        controles_holder::FlechesBornees(spinEtoileEdit[i], etoiles[i].min, etoiles[i].max);
        etoiles[i].texte->Attacher(spinEtoileEdit[i]);
        etoiles[i].texte->ApresChange_ = [this, i] { spinEtoile_Change(i); };
    }
}

// The first slider position is set under ChargementEnCours, so that its
// handler stores nothing and starts nothing.
void frm_Controles::Form_Load() {
    ChargementEnCours = true;
    SliderMargeClairFonce->SetPosition(125);
    ChargementEnCours = false;
    // At 96 dpi the ribbon rows are lower: the sliders sit one pixel higher
    // in their containers.
    if (!mod_Declaration::VarianteRuban15) return;
    for (qb::Slider* slider : findChildren<qb::Slider*>()) {
        QWidget* cnr = slider->parentWidget();
        if (slider->property("Tag").toString() == QLatin1String("1") && cnr && cnr->layout())
            cnr->layout()->setContentsMargins(0, 0, 0, 2);
    }
}

void frm_Controles::InitialiserTimers() {
    const struct {
        QTimer frm_Controles::*timer;
        int interval;
        void (frm_Controles::*tick)();
    } timers[] = {
        {&frm_Controles::TimerEnabled, 1, &frm_Controles::TimerEnabled_Timer},
        {&frm_Controles::TimerEnabledPV, 100, &frm_Controles::TimerEnabledPV_Timer},
        {&frm_Controles::TimerCalqueTrans, 0, &frm_Controles::TimerCalqueTrans_Timer},
        {&frm_Controles::TimerTextScale, 1000, &frm_Controles::TimerTextScale_Timer},
        {&frm_Controles::TimerEndVignettePDF, 1, &frm_Controles::TimerEndVignettePDF_Timer},
        {&frm_Controles::TimerVignettePDF, 1, &frm_Controles::TimerVignettePDF_Timer},
        {&frm_Controles::TimerScrollingImageViewer, 1, &frm_Controles::TimerScrollingImageViewer_Timer},
        {&frm_Controles::TimerImageViewer, 100, &frm_Controles::TimerImageViewer_Timer},
        {&frm_Controles::TimerPicDrawFocus, 100, &frm_Controles::TimerPicDrawFocus_Timer},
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

void frm_Controles::RelancerTimerCalqueTrans() {
    if (!instance) return;
    instance->TimerCalqueTrans.stop();
    instance->TimerCalqueTrans.setInterval(1500);
    instance->TimerCalqueTrans.start();
}

// The scale shown while a text is transformed goes a second after the last
// change: the transformation raises MiseAEchelleTexte and restarts this timer.
void frm_Controles::TimerTextScale_Timer() {
    TimerTextScale.stop();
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

// The notice of a transparent layer just made, or of an effect just
// finished, goes after its 1.5 s.
void frm_Controles::TimerCalqueTrans_Timer() {
    using namespace mod_Declaration;
    TimerCalqueTrans.stop();
    if (AvisCalqueTransparent) {
        AvisCalqueTransparent = vb::False;
        mod_Tracer::Redessiner(true);
        mod_Tracer::RedessinerImage();
    } else if (AvisEffetTermine) {
        AvisEffetTermine = vb::False;
        mod_Tracer::Redessiner(false);
    }
}

// The thumbnail strip slides in by 10 pixels a tick until its left edge is at 0.
void frm_Controles::TimerVignettePDF_Timer() {
    using namespace mod_Declaration;
    QWidget* layer = frm_VignettePDF::cnrLayer();
    if (layer) layer->show();
    DecalageBandeauPDF += 10;
    if (DecalageBandeauPDF > 0) {
        DecalageBandeauPDF = 0;
        TimerVignettePDF.stop();
    }
    if (layer) layer->move(DecalageBandeauPDF, layer->y());
}

void frm_Controles::TimerScrollingImageViewer_Timer() {
    mod_Declaration::DefilementVisionneuse = vb::False;
    TimerScrollingImageViewer.stop();
}

void frm_Controles::TimerImageViewer_Timer() {
    if (frm_SVG* window = frm_SVG::Instance(); window && window->cnrImageViewer) window->cnrImageViewer->setFocus();
    TimerImageViewer.stop();
}

// The button comes back from the canvas; the library shows its current mode.
void frm_Controles::cmdFermerEdition_Click() {
    cmdFermerEdition->setParent(this);
    cmdFermerEdition->hide();
    mod_Tracer::Redessiner(false);
    main_window::SelectPane(6);
    frm_Shape::Fenetre* bibliotheque = frm_Shape::Chargee();
    if (!bibliotheque) return;
    if (mod_Declaration::Choix5220 == 0) bibliotheque->RafraichirShape();
    else if (mod_Declaration::Choix5220 == 1) bibliotheque->RafraichirSVG();
    else if (mod_Declaration::Choix5220 == 2) bibliotheque->RafraichirMotifPV();
}
