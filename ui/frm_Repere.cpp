#include "ui/frm_Repere.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ReglagesDocument.h"
#include "i18n/mod_Caption.h"
#include "platform/spin_edit.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "platform/window_place.h"
#include "ui/frm_SVG.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <QSignalBlocker>

#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;

namespace {

QPointer<frm_Repere> g_instance;

// Job 120 of the main window's worker: the full redraw.
constexpr int32_t JobRedessinTout = 120;

void Redessiner() { main_window::Redessiner(false); }

// A grid-line count: its arrows and arrow keys go through the dialog's spin
// handler, which keeps them within 0 .. 9, whatever was typed.
class SpinLignes : public qb::SpinEdit {
public:
    SpinLignes(QWidget* parent, std::function<void(int16_t)> pas) : qb::SpinEdit(parent), pas_(std::move(pas)) {}
    void stepBy(int steps) override {
        for (int n = 0; n < std::abs(steps); ++n) pas_(steps > 0 ? 0 : 1);
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int16_t)> pas_;
};

// A count typed below 0 would divide the page by zero cells, one above
// LignesRepereMax more lines than the program draws (and a project saved
// with it could not be opened again): it is refused, and the control shows
// the setting again.
bool Refuser(QSpinBox* spin, int32_t reglage) {
    if (spin->value() >= 0 && spin->value() <= LignesRepereMax) return false;
    const QSignalBlocker bloque(spin);
    spin->setValue(reglage);
    return true;
}

} // namespace

void frm_Repere::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_Repere(owner);
    f->Form_Load();
    qb::MontrerActive(*f);
    // A count typed at once replaces the one shown.
    f->SpinV->selectAll();
}

frm_Repere* frm_Repere::Instance() { return g_instance.data(); }

frm_Repere::frm_Repere(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_Repere"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Repères de mise en page"));
    setStyleSheet(QStringLiteral("frm_Repere { background: rgb(192, 192, 192); }"));
    g_instance = this;
    if (frm_SVG* principal = frm_SVG::Instance()) Connecteur = principal->MTC.get();
    CreerControles();
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

frm_Repere::~frm_Repere() = default;

void frm_Repere::CreerControles() {
    Picture1 = new QFrame(this);
    Picture1->setGeometry(EnPixels(0, 0, 5535, 3135));
    Picture1->setStyleSheet(QStringLiteral("QFrame { background: rgb(224, 224, 224); }"));
    lblV = new QLabel(QStringLiteral("Lignes verticales :"), Picture1);
    lblV->setGeometry(EnPixels(240, 360, 1695, 255));
    SpinV = new SpinLignes(Picture1, [this](int16_t direction) { SpinV_Spin(direction); });
    SpinV->setGeometry(EnPixels(2040, 360, 435, 255));
    chkImprimer = new QCheckBox(QStringLiteral("Imprimer :"), Picture1);
    chkImprimer->setLayoutDirection(Qt::RightToLeft); // box on the right
    chkImprimer->setGeometry(EnPixels(3000, 600, 2115, 255));
    lblH = new QLabel(QStringLiteral("Lignes horizontales :"), Picture1);
    lblH->setGeometry(EnPixels(240, 840, 1695, 255));
    SpinH = new SpinLignes(Picture1, [this](int16_t direction) { SpinH_Spin(direction); });
    SpinH->setGeometry(EnPixels(2040, 840, 435, 255));
    chkCadre = new QCheckBox(QStringLiteral("Cadre :"), Picture1);
    chkCadre->setGeometry(EnPixels(240, 1320, 915, 255));
    Line1 = new QFrame(Picture1);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: blue;"));
    Line1->setGeometry(EnPixels(240, 1800, 5040, 15));
    lblGouttiere = new QLabel(QStringLiteral("Gouttières :"), Picture1);
    lblGouttiere->setGeometry(EnPixels(240, 2160, 1095, 255));
    SliderGouttiere = new QSlider(Qt::Horizontal, Picture1);
    SliderGouttiere->setGeometry(EnPixels(1200, 2100, 3732, 312));
    SliderGouttiere->setRange(0, 100);
    lblVal = new QLabel(QStringLiteral("0"), Picture1);
    lblVal->setGeometry(EnPixels(5040, 2160, 375, 255));
    chkRelatif = new QCheckBox(QStringLiteral("Conserver les proportions"), Picture1);
    chkRelatif->setGeometry(EnPixels(240, 2640, 2832, 255));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(EnPixels(600, 3360, 1095, 300));
    cmdReset = new QPushButton(QStringLiteral("Réinitialiser"), this);
    cmdReset->setGeometry(EnPixels(2160, 3360, 1335, 300));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setGeometry(EnPixels(3960, 3360, 1095, 300));
    // The language texts find the controls by these names.
    const std::pair<QWidget*, const char*> noms[] = {
        {lblV, "lblV"},         {lblH, "lblH"},         {chkImprimer, "chkImprimer"},
        {lblGouttiere, "lblGouttiere"}, {chkCadre, "chkCadre"}, {chkRelatif, "chkRelatif"},
        {cmdOK, "cmdOK"},       {cmdAnnuler, "cmdAnnuler"}, {cmdReset, "cmdReset"},
    };
    for (const auto& [control, nom] : noms) control->setObjectName(QLatin1String(nom));

    // The spin buttons keep the count within 0 .. 9 (SpinV_Spin, SpinH_Spin);
    // a typed or stored count reaches the setting as it is, so the controls
    // take any 32-bit value and the change handlers refuse a negative one.
    for (QSpinBox* spin : {SpinV, SpinH}) {
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        spin->setKeyboardTracking(false);
    }
    connect(SpinV, &QSpinBox::valueChanged, this, [this] { SpinV_Change(); });
    connect(SpinH, &QSpinBox::valueChanged, this, [this] { SpinH_Change(); });
    connect(chkCadre, &QCheckBox::stateChanged, this, [this] { chkCadre_Click(); });
    connect(chkRelatif, &QCheckBox::stateChanged, this, [this] { chkRelatif_Click(); });
    connect(chkImprimer, &QCheckBox::stateChanged, this, [this] { chkImprimer_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(SliderGouttiere, &QSlider::valueChanged, this, [this] { SliderGouttiere_OnPositionChange(); });
    connect(SliderGouttiere, &QSlider::sliderPressed, this, [this] { SliderGouttiere_OnMouseDown(); });
    connect(SliderGouttiere, &QSlider::sliderReleased, this, [this] { SliderGouttiere_OnMouseUp(); });
}

void frm_Repere::Form_Load() {
    const float t = mod_InitialisationDestruction::TwipsParPixelEcran();
    resize(int(5640 / t), int(4300 / t));
    QWidget* principal = parentWidget();
    if (principal) {
        const QRect p = principal->geometry();
        const double gaucheP = p.x() * t, largeurP = p.width() * t, hauteurP = p.height() * t;
        const double largeurD = 5640, hauteurD = 4300;
        const double haut = hauteurP - hauteurD - 200;
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const double hauteurEcran = ecran ? ecran->geometry().height() * t : 0;
        if (hauteurEcran > 9600) {
            D::GaucheGlissement = vb::CLng(gaucheP + largeurP);
            move(int(D::GaucheGlissement / t), int(haut / t));
            Timer1.start();
        } else {
            D::GaucheGlissement = vb::CLng(gaucheP + largeurP - largeurD - 200);
            move(int(D::GaucheGlissement / t), int(haut / t));
        }
    }
    mod_Caption::TraduireForm(*this);
    AjusterAuxTextes();
    AncienCadre = vb::ToBool16(D::RepereCadre);
    AncienImprimer = D::GrilleImprimer;
    AnciennesLignesV = D::RepereLignesV;
    AnciennesLignesH = D::RepereLignesH;
    AncienneGouttiere = D::RepereGouttiere;
    AnciennesProportions = D::RepereProportions;
    chkCadre->setChecked(D::RepereCadre);
    chkImprimer->setChecked(D::GrilleImprimer != 0);
    SpinV->setValue(D::RepereLignesV);
    SpinH->setValue(D::RepereLignesH);
    SliderGouttiere->setValue(D::RepereGouttiere);
    lblVal->setText(QString::number(SliderGouttiere->value()));
    chkRelatif->setChecked(D::RepereProportions != 0);
}

// The texts of the language in force can be longer than the places laid out
// for them: the two spins stand after the longer of their labels, as wide as
// the largest count the grid takes needs beside their arrows, and the gutter
// slider starts after its label.
void frm_Repere::AjusterAuxTextes() {
    constexpr int ecart = 4;
    const int debutSpins = text_fit::FinDesTextes({lblV, lblH}) + ecart;
    const int largeurSpins = SpinV->LargeurPour(QString::number(LignesRepereMax));
    for (qb::SpinEdit* spin : {SpinV, SpinH}) {
        if (spin->x() < debutSpins) spin->move(debutSpins, spin->y());
        if (spin->width() < largeurSpins) spin->resize(largeurSpins, spin->height());
    }
    const int finGouttiere = text_fit::FinDesTextes({lblGouttiere}) + ecart;
    const QRect curseur = SliderGouttiere->geometry();
    if (curseur.left() < finGouttiere)
        SliderGouttiere->setGeometry(finGouttiere, curseur.top(), curseur.right() + 1 - finGouttiere, curseur.height());
    text_fit::ElargirPourLesTextes(*this);
}

void frm_Repere::Timer1_Timer() {
    QWidget* principal = parentWidget();
    if (!principal) {
        Timer1.stop();
        return;
    }
    const float t = mod_InitialisationDestruction::TwipsParPixelEcran();
    const QRect p = principal->geometry();
    D::GaucheGlissement -= 200;
    move(int(D::GaucheGlissement / t), int((p.height() * t - 4300 - 200) / t));
    const float cible = float(p.x() * t + p.width() * t - 5640 - 200);
    if (cible > x() * t) Timer1.stop();
}

void frm_Repere::chkCadre_Click() {
    D::RepereCadre = chkCadre->isChecked();
    Redessiner();
}

void frm_Repere::chkRelatif_Click() {
    D::RepereProportions = vb::ToBool16(chkRelatif->isChecked());
    Redessiner();
}

void frm_Repere::chkImprimer_Click() { D::GrilleImprimer = vb::ToBool16(chkImprimer->isChecked()); }

void frm_Repere::Decharger() {
    Timer1.stop();
    close();
}

void frm_Repere::cmdOK_Click() { Decharger(); }

void frm_Repere::cmdAnnuler_Click() {
    D::RepereCadre = AncienCadre != 0;
    D::GrilleImprimer = AncienImprimer;
    D::RepereLignesV = AnciennesLignesV;
    D::RepereLignesH = AnciennesLignesH;
    D::RepereGouttiere = AncienneGouttiere;
    D::RepereProportions = AnciennesProportions;
    Redessiner();
    Decharger();
}

void frm_Repere::cmdReset_Click() {
    chkCadre->setChecked(false);
    SpinV->setValue(0);
    SpinH->setValue(0);
    SliderGouttiere->setValue(0);
    Redessiner();
}

void frm_Repere::SpinV_Change() {
    if (D::MiseAJourEnCours || Refuser(SpinV, D::RepereLignesV)) return;
    D::RepereLignesV = SpinV->value();
    Redessiner();
}

void frm_Repere::SpinH_Change() {
    if (D::MiseAJourEnCours || Refuser(SpinH, D::RepereLignesH)) return;
    D::RepereLignesH = SpinH->value();
    Redessiner();
}

namespace {
void Pas(QSpinBox* spin, int16_t direction) {
    if (direction == 0) {
        if (spin->value() < frm_Repere::LignesMaximum) spin->setValue(spin->value() + 1);
    } else if (spin->value() > 0) {
        spin->setValue(spin->value() - 1);
    }
}
} // namespace

void frm_Repere::SpinV_Spin(int16_t direction) { Pas(SpinV, direction); }

void frm_Repere::SpinH_Spin(int16_t direction) { Pas(SpinH, direction); }

void frm_Repere::LancerRedessinTout() {
    if (D::SansThread) {
        if (!D::ActionEnCours)
            main_window::Appeler(main_window::Services().RedessinerTout, "mod_Tracer::RedessinerTout");
        return;
    }
    if (D::ActionEnCours || !Connecteur) return; // the running job picks up the change
    D::ActionEnCours = true;
    if (!Connecteur->CallThread(JobRedessinTout, 0)) D::ActionEnCours = false;
}

void frm_Repere::SliderGouttiere_OnPositionChange() {
    if (!D::DemarrageTermine) return;
    D::RepereGouttiere = SliderGouttiere->value();
    lblVal->setText(QString::number(D::RepereGouttiere));
    LancerRedessinTout();
}

void frm_Repere::SliderGouttiere_OnMouseDown() {
    D::RepereGouttiere = SliderGouttiere->value();
    if (D::SansThread || !Connecteur) return;
    // A running redraw is asked to stop at its next test and waited for; the
    // fresh worker starts with its abort flag clear, and the busy flag is
    // cleared so that the next move starts a redraw again.
    if (D::ActionEnCours) Connecteur->RequestAbort();
    Connecteur->EndThread();
    Connecteur->StartThread();
    D::ActionEnCours = false;
}

// The worker's passes leave out the selection frame and handles (they run
// with the busy flag up). Once the gutter stops changing, a plain redraw puts
// them back, or the selection looks lost while Delete would still remove it.
void frm_Repere::SliderGouttiere_OnMouseUp() {
    if (!D::ActionEnCours) Redessiner(); // a pass under way redraws at its end
}

void frm_Repere::FinRedessinTout() {
    D::ActionEnCours = false;
    const frm_Repere* f = Instance();
    if (!f || !f->SliderGouttiere->isSliderDown()) Redessiner();
}
