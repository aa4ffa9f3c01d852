#include "ui/frm_SVG.h"

#include "app/mod_InitialisationDestruction.h"
#include "app/mod_Ouverture.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/object_commands.h"
#include "filters/choice_commands.h"
#include "text/text_commands.h"
#include "ui/mod_Couleur.h"
#include "ui/help_commands.h"
#include "vector/shape_commands.h"
#include "ui/display_commands.h"
#include "ui/frm_TipPicColor.h"
#include "ui/tool_commands.h"
#include "ui/view_commands.h"
#include "document/undo_commands.h"
#include "io/io_commands.h"
#include "brushes/brush_commands.h"
#include "filters/filter_commands.h"
#include "pages/print_commands.h"
#include "pdf/pdf_commands.h"
#include "tables/table_commands.h"
#include "ui/pane_commands.h"
#include "ui/ribbon_commands.h"
#include "vector/cutout_commands.h"
#include "vector/vector_brush_commands.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/mod_Chargement.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/fenetres_barres.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Ouverture.h"
#include "ui/frm_Rechercher.h"
#include "ui/frm_Save.h"
#include "ui/command_rules.h"
#include "ui/guide_commands.h"
#include "ui/rulers.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/zoom.h"
#include "ui/worker_jobs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QAbstractItemView>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>
#include <exception>

using namespace tool_modes;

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

// Drops the families the font box lists but no text can be drawn with: the
// vertical fonts, which come first in the sorted list (up to the first
// ordinary one), and the private faces of the platform.
void RetirerPolicesInutilisables(QFontComboBox* fontCombo) {
    while (fontCombo->count() > 0 && fontCombo->itemText(0).startsWith(QLatin1Char('@'))) fontCombo->removeItem(0);
    for (int i = fontCombo->count() - 1; i >= 0; --i)
        if (QFontDatabase::isPrivateFamily(fontCombo->itemText(i))) fontCombo->removeItem(i);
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
    ConnecterServicesFenetre();
    setObjectName(QStringLiteral("frm_SVG"));
    setWindowTitle(QStringLiteral("Quillobant"));
    InitialiserTimers();
    CreerControles();
}

frm_SVG::~frm_SVG() {
    // The colour banners are children whose closing work calls back into
    // this window: they unload while it is still whole, not as its children
    // go with it.
    frm_TipPicColor::Decharger();
    frm_TableauCouleurCellule::Decharger();
    // A window destroyed without its close (a failed test, a crash path)
    // still ends its worker before its members go.
    if (MTC) MTC->EndThread();
    if (MTC && worker_jobs::Connecteur() == MTC.get()) worker_jobs::DefinirConnecteur(nullptr);
    DecrocherMolette();
    if (instance == this) {
        instance = nullptr;
        DeconnecterServicesFenetre();
    }
    // The panes and bars go before the widgets they show.
    DockingPaneManager.reset();
    CommandBars.reset();
    // The canvas goes now, so that no late resize makes its buffer again,
    // and the buffer with it, before the application ends.
    mScroll.reset();
    delete picDraw;
    picDraw = nullptr;
    Vue = VueCanevas{};
    if (!mod_Declaration::BoiteDessin) LibererCanevas();
}

frm_SVG* frm_SVG::Instance() { return instance; }

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

bool frm_SVG::Form_Load() {
    mod_Declaration::DelaiOuvertureEcoule = false;
    mod_Declaration::DechargementEnCours = vb::False;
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
    mod_Declaration::PagePDFCourante = 0;
    mod_Declaration::PagesPDFSelection.assign(1, vb::False);
    IniControles();
    // The line-spacing slider shows the remembered spacing without acting on it.
    mod_Declaration::SynchroEnCours = vb::True;
    Controles->SliderLineSpace->SetPosition(mod_Declaration::InterligneTexte);
    mod_Declaration::SynchroEnCours = vb::False;
    AvancerSplash();
    // Qt's painting needs no start-up of its own.
    InitialiserGlobales(PoliceCalibriTrouvee);
    // The swatches show the start colours the shared state now holds.
    mod_Couleur::AfficherCouleurRemplissage(mod_Declaration::CouleurRemplissage);
    mod_Couleur::AfficherCouleurFond(mod_Declaration::CouleurFond);
    AvancerSplash();
    if (!mod_Chargement::ChargerLangue(LireNomLangue())) return false;
    mod_Chargement::FenetresHebergees hebergees{cnrLabelColor, cnrColor};
    hebergees.fenetre = [this](const char* nom) { return fenetres_barres::Fenetre(*this, nom); };
    mod_Chargement::ConstruireBarres(*CommandBars, hebergees, mod_Chargement::EcranCourant());
    // The publication tab bar (bar 8) docks the panel of the chosen tab.
    if (qb::CommandBar* onglets = CommandBars->Bar(8))
        onglets->SelectedChanged_ = [this](int index) { TabToolBar_SelectedChanged(index); };
    CreerVoletsAncrage();
    // The panes come up as the user left them: shown, or collapsed as a whole.
    ModifierPaneVisible();
    for (int i = 1; i <= 6; ++i) {
        static const int kPanneaux[7] = {0, 974, 625, 626, 627, 628, 629};
        lblInfo[size_t(i)]->setText(QStringLiteral("- ") + mod_Caption::CaptionOuVide(kPanneaux[i]));
    }
    lblInfo[0]->setText(mod_Caption::CaptionOuVide(1580));
    lblInfoFiltreMask->setText(mod_Caption::CaptionOuVide(1581));
    mod_Chargement::RenumberCaptionsAfterLoad();
    AvancerSplash();
    if (CommandBars->Bar(7)) CommandBars->Bar(7)->SetVisible(mod_Declaration::BarreOutilsVisible != 0);
    CreerDossierPlugIns();
    RemplirListePlugIns(ComboPlugIns);
    if (qb::CommandBarControl* c = CommandBars->FindControl(8101))
        c->SetToolTip(captions_propres::Texte(captions_propres::PlugInsAbsents));
    AvancerSplash();
    CreerBarresDefilement();
    ConnecterTablette();
    ConnecterServicesRapides();
    AvancerSplash();
    // The hue strip is painted now, at the width its bar gives it: nothing
    // else paints it before the user's first colour (a start that stops on
    // the recovery question would leave it blank).
    cnrColor_Resize();
    mod_Couleur::TracerCurseurTeinte();
    QImage teinte(kTailleBandeTeinte, QImage::Format_ARGB32);
    teinte.fill(Qt::white);
    DessinerBandeTeinte(teinte, TwipsParPixel(logicalDpiX()));
    picTeinte->setPixmap(QPixmap::fromImage(teinte));
    const QImage motifs = DessinerMotifsHachures();
    picMotif->resize(motifs.size());
    picMotif->setPixmap(QPixmap::fromImage(motifs));
    RemplirComboPolices(FontCombo.Made());
    AvancerSplash();
    SetWheel();
    MTC = std::make_unique<MTConnector>(*this);
    worker_jobs::DefinirConnecteur(MTC.get());
    UpdateStatusBar(0, 0, 0, false);
    AvancerSplash();
    ConnecterServices();
    guide_commands::Enregistrer();
    edit_commands::Enregistrer();
    file_commands::Enregistrer();
    view_commands::Enregistrer();
    tool_commands::Enregistrer();
    display_commands::Enregistrer();
    choice_commands::Enregistrer();
    object_commands::Enregistrer();
    shape_commands::Enregistrer();
    text_commands::Enregistrer();
    help_commands::Enregistrer();
    undo_commands::Enregistrer();
    io_commands::Enregistrer();
    brush_commands::Enregistrer();
    cutout_commands::Enregistrer();
    filter_commands::Enregistrer();
    vector_brush_commands::Enregistrer();
    table_commands::Enregistrer();
    print_commands::Enregistrer();
    pane_commands::Enregistrer();
    ribbon_commands::Enregistrer();
    pdf_commands::Enregistrer();
    // Last, so that the state rules of the table are the ones in force.
    command_rules::Enregistrer();
    if (!mod_Declaration::PremierChargementFait) {
        mod_Declaration::PremierChargementFait = vb::True;
        PremierChargement();
        AvancerSplash();
    }
    mod_Caption::TraduireForm(*this);
    ModifierStyle();
    AvancerSplash();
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

// The window's controls, made once with the window; IniControles gives them
// their start values at each load.
void frm_SVG::CreerControles() {
    resize(1280, 800);
    CreerBarresCommandes();
    CreerVue();
    picSave = new QLabel(picDraw);
    picSave->hide();
    Shape = new QFrame(picSave);
    Shape->setFrameShape(QFrame::Box);
    Shape->setStyleSheet(QStringLiteral("border: 2px solid #4080ff;"));
    picPreview = new QLabel(picDraw);
    picPreview->hide();
    picTeinte = CreerImage(this, kTailleBandeTeinte);
    picMotif = CreerImage(this, QSize(390, 120));
    picGradient = CreerImage(this, kTailleBarreDegrade);
    picGradient->setObjectName(QStringLiteral("picGradient")); // found by mod_Couleur
    picMarge = CreerImage(this, kTailleBarreMarges);
    // Hosted by the light/dark filter's ribbon row when that exists.
    picMarge->setObjectName(QStringLiteral("picMarge"));
    picMarge->setMouseTracking(true);
    picMarge->installEventFilter(this);
    cnrTeinte = new QWidget(this);
    cnrTeinte->hide();
    FontCombo.SetMaker([this] { return CreerFontCombo(); });
    ComboPlugIns = new QComboBox(this);
    ComboPlugIns->hide();
    lblFin = new QLabel(picDraw);
    lblFin->setAlignment(Qt::AlignCenter);
    lblFin->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 12px;"));
    lblFin->hide();
    cnrInfo = new QFrame(picDraw);
    cnrInfo->setFrameShape(QFrame::Box);
    cnrInfo->setStyleSheet(QStringLiteral("background: #fffff0;"));
    auto* infoLayout = new QVBoxLayout(cnrInfo);
    for (QLabel*& label : lblInfo) {
        label = new QLabel(cnrInfo);
        infoLayout->addWidget(label);
    }
    cnrInfo->hide();
    cnrInfoFiltreMask = new QFrame(picDraw);
    cnrInfoFiltreMask->setFrameShape(QFrame::Box);
    cnrInfoFiltreMask->setStyleSheet(QStringLiteral("background: #fffff0;"));
    lblInfoFiltreMask = new QLabel(cnrInfoFiltreMask);
    lblInfoFiltreMask->setWordWrap(true);
    (new QVBoxLayout(cnrInfoFiltreMask))->addWidget(lblInfoFiltreMask);
    cnrInfoFiltreMask->hide();
    Controles = new frm_Controles(this);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->setMaximumWidth(160);
    ProgressBar->hide();
    statusBar()->addPermanentWidget(ProgressBar);
    CreerConteneurs();
    CreerCurseursOutils();
    CreerBandes();
}

// The font box as the window's controls and start values would have left it.
QFontComboBox* frm_SVG::CreerFontCombo() {
    auto* fontCombo = new QFontComboBox(this);
    fontCombo->hide();
    // A choice made by the user (not one the program sets) applies the family.
    connect(fontCombo, QOverload<int>::of(&QComboBox::activated), this, [this] {
        FontCombo_Change();
        FontCombo_Click();
    });
    fontCombo->installEventFilter(this);
    fontCombo->view()->installEventFilter(this);
    RetirerPolicesInutilisables(fontCombo);
    mod_InitialisationDestruction::RemplirComboPolices(fontCombo);
    return fontCombo;
}

void frm_SVG::IniControles() {
    using namespace mod_Declaration;
    picDraw->lower();
    RulerH->setVisible(ReglesVisibles != 0);
    RulerV->setVisible(ReglesVisibles != 0);
    PoliceCalibriTrouvee = mod_InitialisationDestruction::CalibriInstallee();
    IniConteneurs();
    PenteClairFonce = 0;
    // The print option of command 25930 starts on; the print control takes
    // its inverse when the print preview is built.
    Option25930 = vb::True;
    // "Fit to the pictures" (25350) starts checked: the publication region of
    // a source made of pictures only fits them until the user unchecks it.
    OptionRegionPublication = vb::True;
    // Qt's image readers need no start-up options; camera raw pictures take
    // the white balance where they are decoded.
    Modifierbalance();
    CouleurRemplissage = 0xC0C0C0;
    CouleurFond = 0xFFFFFF;
    // The component bytes follow the colour set here, which the brush tools
    // read instead of the colour itself.
    RougeRemplissage = int32_t(CouleurRemplissage & 0xFF);
    VertRemplissage = int32_t((CouleurRemplissage >> 8) & 0xFF);
    BleuRemplissage = int32_t((CouleurRemplissage >> 16) & 0xFF);
    mod_Couleur::AfficherCouleurRemplissage(CouleurRemplissage);
    mod_Couleur::AfficherCouleurFond(CouleurFond);
    picMotif->resize(325, 100);
    cnrTeinte->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
    picColor->setToolTip(picHue->toolTip());
    IniCurseursOutils();
    IniBandes();
    Controles->SliderBevelSize->SetPosition(10);
    Controles->SliderBevelForce->SetPosition(5);
    Controles->SliderBevelAngle->SetPosition(45);
    StyleBevel = 1; // the kind list starts on its second entry
    TailleOmbre = 8;
    TransparenceOmbre = 60;
    IniSpinsControles();
    // The colour-balance shapes of the docked parameter sliders (laid out by
    // the screen's resolution) come with those controls.
    QB_NOT_BUILT();
    lstProjet.Path = mod_InitialisationDestruction::DossierProjetTemporaire();
    lstPages.Path = mod_Pages::DossierPages();
}

// The start values of the holder's spin edits and of the high-pass options
// set among them, in their order (the contour and sharpening levels are set
// twice, the last value stays).
void frm_SVG::IniSpinsControles() {
    using namespace mod_Declaration;
    frm_Controles& c = *Controles;
    c.spinFreeHand1->SetValue(4);
    c.SpinRayonFiltre->SetValue(1);
    c.SpinSenseFiltre->SetValue(10);
    c.SpinRayonNoise->SetValue(3);
    c.SpinSenseNoise->SetValue(40);
    c.SpinNiveauNet->SetValue(30);
    c.SpinRayonFlouHP->SetValue(4);
    c.SpinRayonFlouHPG->SetValue(6);
    Option3597 = vb::True;
    Option3595 = vb::False;
    c.SpinNiveauFusion->SetValue(1);
    c.SpinNiveauPinceauFusion->SetValue(128);
    c.SpinContourFiltre->SetValue(0);
    c.spinRayonDepous->SetValue(1);
    c.spinSenseDepous->SetValue(1);
    c.spinPeintureSize->SetValue(4);
    c.spinPeintureDoux->SetValue(40);
    c.spinCalliAngle->SetValue(45);
    c.spinCalliTraine->SetValue(10);
    c.SpinContourFiltre->SetValue(100);
    c.SpinNiveauNet->SetValue(30);
    c.SpinNiveauHP->SetValue(5);
}

// ---------------------------------------------------------------------------
// Worker
// ---------------------------------------------------------------------------

void frm_SVG::MTC_ThreadCallUs(int32_t Reason, int32_t Message) {
    // The message is never read: the reason code alone picks the job.
    Q_UNUSED(Message);
    worker_jobs::Executer(Reason);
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
    return !DelaiOuvertureEcoule || Occupe || ActionEnCours || Effet3DEnCours || !DemarrageTermine;
}

bool frm_SVG::ChargementVignettesEnCours() const {
    for (vb::Bool16 flag : mod_Declaration::ChargementVignettes)
        if (flag) return true;
    return false;
}

bool frm_SVG::Form_QueryUnload() {
    using namespace mod_Declaration;
    if (VignettesPDFEnCours) {
        // The pass stops at its next thumbnail; the window stays open.
        FermetureApresVignettesPDF = vb::True;
        Controles->TimerEndVignettePDF.start();
        return false;
    }
    if (ChargementVignettesEnCours()) {
        // The loaders stop at their next picture; the close completes by itself.
        FermetureDemandee = vb::True;
        lblFin->setText(QStringLiteral("Fermeture en cours...\n\nVeuillez patienter s'il vous plaît."));
        Controles->TimerLabelFin.start();
        Controles->TimerLoadVignettes.start();
        return false;
    }
    if (EstOccupe()) {
        DiffererFermeture();
        return false;
    }
    if (DemanderEnregistrement()) return true;
    // The user keeps the window: a close put off until now leaves no notice
    // on the canvas, and the thumbnail loaders it stopped may run again.
    Controles->TimerLabelFin.stop();
    lblFin->hide();
    FermetureDemandee = vb::False;
    return false;
}

// The close comes back as soon as the work is over, usually at once (the
// File menu's Quit itself runs while the command holds the window busy), and
// may go on to the save question: no closing notice is put up meanwhile.
void frm_SVG::DiffererFermeture() {
    if (!TimerUnLoad.isActive()) TimerUnLoad.start();
    if (!TimerUnLoadLast.isActive()) TimerUnLoadLast.start();
}

void frm_SVG::AfficherLabelFin() {
    lblFin->adjustSize();
    lblFin->move((picDraw->width() - lblFin->width()) / 2, (picDraw->height() - lblFin->height()) / 2);
    lblFin->show();
    lblFin->raise();
}

bool frm_SVG::DemanderEnregistrement() {
    using namespace mod_Declaration;
    const int borne = Objets.empty() ? 0 : int(Objets.size()) - 1;
    if (NombrePages <= 1 && borne == 0) return true;
    if (!CheminProjet.isEmpty()) {
        // Saving to the file or through save-as, as the user chose; "Annuler" keeps the window.
        frm_Save::Afficher(CheminProjet);
        return !ReponseEnregistrer;
    }
    const int answer = vb::MsgBox(mod_Caption::GetCaption178(0), vb::vbYesNoCancel, mod_Caption::GetCaption178(41));
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbNo) return true;
    if (ModeOutil == tool_modes::OutilRetouche) mod_PreparationFinir::EnregistrerImageEtTexture();
    // A save-as that was cancelled or failed would lose the document: keep the window.
    return mod_Fichier::EnregistrerProjetSous();
}

void frm_SVG::Form_Unload() {
    decharge_ = true;
    mod_Declaration::DechargementEnCours = vb::True;
    mod_Declaration::EditionMasque = vb::False;
    mod_Declaration::RedessinSuspendu = vb::True;
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
    frm_Rechercher::Decharger();
    TimerUnLoad.stop();
    TimerUnLoadLast.stop();
    TerminerTravailEnCours();
    LibererObjetsFenetre();
    mod_Ouverture::EnregistrerPreferences();
    FermerBasesVignettes();
    DecrocherMolette();
    mod_UndoRedo::EffacerEtats();
    mod_UndoRedoImage::EffacerEtats();
    mod_UndoRedoPinceau::EffacerEtats();
    mod_Pages::ViderDossierPages();
    ViderDossierProjetTemporaire();
    DechargerAutresFenetres();
    DeconnecterTablette();
    DeconnecterServicesRapides();
    LibererRessourcesPartagees();
    LibererCanevas();
}

void frm_SVG::DechargerForm() {
    decharge_ = true;
    mod_Declaration::DechargementEnCours = vb::True;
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
    mod_UndoRedoImage::EffacerEtats();
    mod_UndoRedoPinceau::EffacerEtats();
    ViderDossierProjetTemporaire();
    DechargerAutresFenetres();
    DeconnecterTablette();
    DeconnecterServicesRapides();
    LibererRessourcesPartagees();
    hide();
    LibererCanevas();
}

void frm_SVG::LibererObjetsFenetre() {
    worker_jobs::DefinirConnecteur(nullptr);
    MTC.reset();
}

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

// No plug-in host runs on this platform: the collection stays empty, so the
// plug-in list shows nothing.
void frm_SVG::CreerDossierPlugIns() { mod_Declaration::DossierPlugIns.clear(); }
void frm_SVG::FermerBasesVignettes() { QB_NOT_BUILT(); }
