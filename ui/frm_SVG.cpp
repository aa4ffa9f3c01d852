#include "ui/frm_SVG.h"

#include "app/mod_Declaration.h"
#include "app/mod_InitialisationDestruction.h"
#include "app/mod_Ouverture.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "i18n/mod_Chargement.h"
#include "platform/not_built.h"
#include "ui/frm_Ouverture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QLabel>
#include <exception>

namespace {

frm_SVG* instance = nullptr;

// Sizes of the sample strips, in pixels.
const QSize kTailleBandeTeinte(240, 20);
const QSize kTailleBarreDegrade(256, 24);
const QSize kTailleBarreMarges(256, 24);

QLabel* CreerImage(QWidget* parent, QSize size) {
    auto* label = new QLabel(parent);
    label->resize(size);
    label->hide();
    return label;
}

void ViderDossier(const QString& path) {
    if (path.isEmpty()) return;
    QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) folder.remove(name);
}

} // namespace

// ---------------------------------------------------------------------------
// File list boxes
// ---------------------------------------------------------------------------

void frm_SVG::FileList::Refresh() {
    Entries.clear();
    // An empty path must not list the working directory.
    if (Path.isEmpty()) return;
    Entries = QDir(Path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

frm_SVG::frm_SVG() {
    instance = this;
    setObjectName(QStringLiteral("frm_SVG"));
    setWindowTitle(QStringLiteral("Quillobant"));
    InitialiserTimers();
}

frm_SVG::~frm_SVG() {
    // A window destroyed without its close (a failed test, a crash path)
    // still ends its worker before its members go.
    if (MTC) MTC->EndThread();
    if (instance == this) instance = nullptr;
}

frm_SVG* frm_SVG::Instance() { return instance; }

void frm_SVG::InitialiserTimers() {
    TimerFinOuverture.setInterval(400);
    connect(&TimerFinOuverture, &QTimer::timeout, this, &frm_SVG::TimerFinOuverture_Timer);
    TimerInfoTime.setInterval(3000);
    connect(&TimerInfoTime, &QTimer::timeout, this, &frm_SVG::TimerInfoTime_Timer);
    TimerTimeOpen.setInterval(4000);
    connect(&TimerTimeOpen, &QTimer::timeout, this, &frm_SVG::TimerTimeOpen_Timer);
    TimerUnLoad.setInterval(1);
    connect(&TimerUnLoad, &QTimer::timeout, this, &frm_SVG::TimerUnLoad_Timer);
    TimerUnLoadLast.setInterval(4000);
    connect(&TimerUnLoadLast, &QTimer::timeout, this, &frm_SVG::TimerUnLoadLast_Timer);
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

bool frm_SVG::Form_Load() {
    mod_Declaration::DelaiOuvertureEcoule = false;
    TimerTimeOpen.start();
    bool loaded = false;
    try {
        loaded = ExecuterChargement();
    } catch (const std::exception&) {
        loaded = false;
    }
    if (loaded) return true;
    // The language loader has already reset the language and written the
    // preferences when it failed; doing it again here is harmless.
    mod_Declaration::Preferences.FichierLangue = QStringLiteral("Français");
    mod_Ouverture::EnregistrerPreferences();
    DechargerForm();
    return false;
}

void frm_SVG::AvancerSplash() {
    if (frm_Ouverture* splash = frm_Ouverture::Instance()) splash->AvancerProgression();
}

bool frm_SVG::ExecuterChargement() {
    using namespace mod_InitialisationDestruction;
    IniControles();
    AvancerSplash();
    // Qt's painting needs no start-up of its own.
    InitialiserGlobales(PoliceCalibriTrouvee);
    AvancerSplash();
    if (!mod_Chargement::ChargerLangue(LireNomLangue())) return false;
    CreerVoletsAncrage();
    mod_Chargement::RenumberCaptionsAfterLoad();
    AvancerSplash();
    CreerDossierPlugIns();
    RemplirListePlugIns(ComboPlugIns);
    AvancerSplash();
    CreerBarresDefilement();
    ConnecterTablette();
    AvancerSplash();
    QImage teinte(kTailleBandeTeinte, QImage::Format_ARGB32);
    teinte.fill(Qt::white);
    DessinerBandeTeinte(teinte, TwipsParPixel(logicalDpiX()));
    picTeinte->setPixmap(QPixmap::fromImage(teinte));
    const QImage motifs = DessinerMotifsHachures();
    picMotif->resize(motifs.size());
    picMotif->setPixmap(QPixmap::fromImage(motifs));
    RemplirComboPolices(FontCombo);
    AvancerSplash();
    AccrocherMolette();
    MTC = std::make_unique<MTConnector>(*this);
    AvancerSplash();
    if (!chargementFait_) {
        chargementFait_ = true;
        PremierChargement();
        AvancerSplash();
    }
    mod_Ouverture::AfficherFenetrePrincipale();
    return true;
}

void frm_SVG::PremierChargement() {
    using namespace mod_InitialisationDestruction;
    CalculerEchelleEcran();
    ChangerFormatPage();
    CreerRessourcesGraphiques();
    PreparerBarreDegrade(picGradient->size(), mod_Declaration::FacteurAffichage);
    PreparerBarreMarges(picMarge->size());
    CreerCacheVide();
}

void frm_SVG::IniControles() {
    resize(1280, 800);
    picTeinte = CreerImage(this, kTailleBandeTeinte);
    picMotif = CreerImage(this, QSize(390, 120));
    picGradient = CreerImage(this, kTailleBarreDegrade);
    picMarge = CreerImage(this, kTailleBarreMarges);
    cnrTeinte = new QWidget(this);
    cnrTeinte->hide();
    FontCombo = new QFontComboBox(this);
    FontCombo->hide();
    ComboPlugIns = new QComboBox(this);
    ComboPlugIns->hide();
    lblFin = new QLabel(this);
    lblFin->setAlignment(Qt::AlignCenter);
    lblFin->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 12px;"));
    lblFin->hide();
    lstProjet.Path = mod_InitialisationDestruction::DossierProjetTemporaire();
    lstPages.Path = mod_Pages::DossierPages();
    PoliceCalibriTrouvee = mod_InitialisationDestruction::CalibriInstallee();
}

void frm_SVG::ChangerFormatPage() {
    using namespace mod_Declaration;
    if (DocLargeur == 0 || DocHauteur == 0) {
        DocLargeur = 2048;
        DocHauteur = 1536;
    }
    // Placing the page in the view (0.8 of its height, centred) belongs to the view.
    QB_NOT_BUILT();
}

void frm_SVG::DrawRuler() { QB_NOT_BUILT(); }

void frm_SVG::SetScroll() { QB_NOT_BUILT(); }

void frm_SVG::AfficherInfoPanneaux() {
    mod_Declaration::Preferences.InfoPanneauxVue = vb::True;
    // The information box on the panels comes with the docking panes.
    QB_NOT_BUILT();
}

// ---------------------------------------------------------------------------
// Timers
// ---------------------------------------------------------------------------

void frm_SVG::TimerFinOuverture_Timer() {
    if (!mod_Declaration::FinOuvertureArmee) return;
    // Stopped before the second stage runs: its modal welcome window runs an
    // event loop in which the timer would otherwise fire again.
    TimerFinOuverture.stop();
    mod_Ouverture::FinirOuverture();
}

void frm_SVG::TimerInfoTime_Timer() {
    TimerInfoTime.stop();
    if (mod_Declaration::Preferences.InfoPanneauxVue == 0) AfficherInfoPanneaux();
}

void frm_SVG::TimerTimeOpen_Timer() {
    mod_Declaration::DelaiOuvertureEcoule = true;
    TimerTimeOpen.stop();
}

void frm_SVG::TimerUnLoad_Timer() {
    if (EstOccupe()) return;
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    close();
}

void frm_SVG::TimerUnLoadLast_Timer() {
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    // The busy flags guard work that may still run on the worker: end it
    // (abort, then wait for it) before the tear-down frees what it uses.
    TerminerTravailEnCours();
    mod_Declaration::Occupe = false;
    mod_Declaration::ActionEnCours = false;
    fermetureForcee_ = true;
    close();
}

// ---------------------------------------------------------------------------
// Worker
// ---------------------------------------------------------------------------

void frm_SVG::MTC_ThreadCallUs(int32_t Reason, int32_t Message) {
    // The window's jobs come with the filters, 3D, blend and vector-brush work.
    Q_UNUSED(Reason);
    Q_UNUSED(Message);
}

void frm_SVG::TerminerTravailEnCours() {
    if (MTC) MTC->EndThread();
}

// ---------------------------------------------------------------------------
// Close
// ---------------------------------------------------------------------------

void frm_SVG::closeEvent(QCloseEvent* event) {
    if (decharge_) {
        event->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool frm_SVG::EstOccupe() const {
    using namespace mod_Declaration;
    return !DelaiOuvertureEcoule || Occupe || ActionEnCours || !DemarrageTermine;
}

bool frm_SVG::Form_QueryUnload() {
    if (!fermetureForcee_ && EstOccupe()) {
        DiffererFermeture();
        return false;
    }
    return DemanderEnregistrement();
}

void frm_SVG::DiffererFermeture() {
    lblFin->setText(QStringLiteral("Fermeture en cours...\n\nVeuillez patienter s'il vous plaît."));
    lblFin->adjustSize();
    lblFin->move((width() - lblFin->width()) / 2, (height() - lblFin->height()) / 2);
    lblFin->show();
    lblFin->raise();
    if (!TimerUnLoad.isActive()) TimerUnLoad.start();
    if (!TimerUnLoadLast.isActive()) TimerUnLoadLast.start();
}

bool frm_SVG::DemanderEnregistrement() {
    // The save question for a document with content comes with the document.
    QB_NOT_BUILT();
    return true;
}

void frm_SVG::Form_Unload() {
    decharge_ = true;
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    TerminerTravailEnCours();
    LibererObjetsFenetre();
    mod_Ouverture::EnregistrerPreferences();
    FermerBasesVignettes();
    DecrocherMolette();
    mod_UndoRedo::EffacerEtats();
    mod_Pages::ViderDossierPages();
    ViderDossierProjetTemporaire();
    DechargerAutresFenetres();
    DeconnecterTablette();
    LibererRessourcesPartagees();
}

void frm_SVG::DechargerForm() {
    decharge_ = true;
    TimerFinOuverture.stop();
    TimerInfoTime.stop();
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    TerminerTravailEnCours();
    LibererObjetsFenetre();
    mod_Ouverture::EnregistrerPreferences();
    FermerBasesVignettes();
    DecrocherMolette();
    mod_UndoRedo::EffacerEtats();
    ViderDossierProjetTemporaire();
    DechargerAutresFenetres();
    DeconnecterTablette();
    LibererRessourcesPartagees();
    hide();
}

void frm_SVG::LibererObjetsFenetre() { MTC.reset(); }

void frm_SVG::ViderDossierProjetTemporaire() {
    ViderDossier(mod_InitialisationDestruction::DossierProjetTemporaire());
}

void frm_SVG::DechargerAutresFenetres() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
}

// Runs once per window: both tear-downs mark the window unloaded first.
void frm_SVG::LibererRessourcesPartagees() { mod_InitialisationDestruction::DetruireGlobales(); }

// ---------------------------------------------------------------------------
// Parts of the window's shell that come with later work
// ---------------------------------------------------------------------------

void frm_SVG::CreerVoletsAncrage() { QB_NOT_BUILT(); }
void frm_SVG::CreerDossierPlugIns() { QB_NOT_BUILT(); }
void frm_SVG::CreerBarresDefilement() { QB_NOT_BUILT(); }
void frm_SVG::ConnecterTablette() { QB_NOT_BUILT(); }
void frm_SVG::DeconnecterTablette() { QB_NOT_BUILT(); }
void frm_SVG::AccrocherMolette() { QB_NOT_BUILT(); }
void frm_SVG::DecrocherMolette() { QB_NOT_BUILT(); }
void frm_SVG::FermerBasesVignettes() { QB_NOT_BUILT(); }
