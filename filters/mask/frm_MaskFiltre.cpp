/*
 * Lets the user limit a filter or fusion to a mask: a uniform level, a picture, a linear or
 * circular gradient, or brush strokes. Opening keeps the filtered pixels aside and prepares the
 * mask; the panel group then opened decides the mask kind, and the mask passes rebuild the
 * picture. Slider changes go to the worker, one pass at a time, guarded by a shared flag. Both
 * buttons end in the same close path, which reads whether the mask was confirmed, then keeps the
 * result or restores the filtered pixels, and finally restores the shared tool state.
 */
#include "filters/mask/frm_MaskFiltre.h"

#include "app/mod_InitialisationDestruction.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/mod_GDI.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/busy_cursor.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/state_mask.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace D = mod_Declaration;
using mod_InitialisationDestruction::TwipsParPixelEcran;

namespace {

QPointer<frm_MaskFiltre> g_instance;

constexpr int32_t CmdTransformer = 400, CmdAfficher = 401, CmdInverser = 402;
constexpr int LargeurTwips = 3700, HauteurTwips = 5200;
// The brush opacity of each sensitivity step.
constexpr std::array<int32_t, 11> kOpacites{20, 25, 30, 35, 40, 50, 70, 100, 140, 190, 255};

// Sizes are kept in twips. At 15 twips per pixel, 3700 becomes 246.67 and rounds to 247 pixels.
int Px(int twips) { return int(std::lround(twips / TwipsParPixelEcran())); }
// Slider positions are doubles: stored values round halves to even, texts round down.
int32_t Arrondi(double v) { return int32_t(std::nearbyint(v)); }
QString Bas(double v) { return QString::number(int64_t(std::floor(v))); }

qb::Slider* Curseur(QWidget* parent, double min, double max) {
    auto* s = new qb::Slider(parent);
    s->SetRange(min, max);
    return s;
}

// Overlay drawing suspended around a batch of mask changes.
class SansDessin {
public:
    // Scopes must not be nested: the destructor always clears the flag, so an inner scope would
    // end the suspension of the outer one. Drawing calls belong after the closing brace.
    SansDessin() { D::DessinMasqueSuspendu = vb::True; }
    ~SansDessin() { D::DessinMasqueSuspendu = vb::False; }
    SansDessin(const SansDessin&) = delete;
    SansDessin& operator=(const SansDessin&) = delete;
};

void NouvelleMatrice() { D::MaskMatrix = QTransform(); }

// The fill and background colours the mask brush paints with.
void Couleurs(uint32_t remplissage, uint32_t fond) {
    // The packed colours and their separate components are written together, before the colour
    // display and the cursor are refreshed, so that no reader finds a mixture of old and new.
    D::CouleurRemplissage = remplissage;
    D::CouleurFond = fond;
    mod_GDI::DecomposerRGB(remplissage, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
    mod_GDI::DecomposerRGB(fond, D::RougeFond, D::VertFond, D::BleuFond);
    main_window::ActuCouleurs(true);
    mod_Curseur::ChoisirCurseur();
}

// A pass over the whole picture is running on the worker (job 140 or 150):
// it is asked to stop and waited for before its pictures go.
void AttendrePasse() {
    MTConnector* mtc = worker_jobs::Connecteur();
    if (mtc && !D::SansThread) {
        mtc->EndThread();
        mtc->StartThread();
    }
    // Lowered even when there is no worker, because LancerPasse refuses every request while it is
    // up.
    D::MasqueEnCours = vb::False;
}

// Runs a level or hardness pass: on the worker as job `code`, or here.
void LancerPasse(int32_t code, void (*direct)()) {
    // A request made during a pass is dropped and not queued. The slider handlers store their
    // value before coming here, so the latest setting is kept even when no new pass starts.
    if (vb::IsTrue(D::MasqueEnCours)) return;
    if (D::SansThread) {
        direct();
        // The pass may have returned at once (mask shown, no mask): the flag never stays up.
        D::MasqueEnCours = vb::False;
        return;
    }
    // Raised before the job is handed over, since the worker may start at once, and lowered again
    // when there is no connector or the job is not taken.
    D::MasqueEnCours = vb::True;
    MTConnector* mtc = worker_jobs::Connecteur();
    if (!mtc || !mtc->CallThread(code, 0)) D::MasqueEnCours = vb::False;
}

// Plain functions without arguments, because LancerPasse takes a bare function pointer for the
// direct run.
void PasseNiveau() { mod_Mask::AppliquerMasque(); }
void PasseCirculaire() { mod_Mask::AppliquerMasqueCirculaire(true); }

// The ribbon's filter sliders back to neutral after a confirmed mask, so
// that the kept picture is not filtered a second time.
void CurseursNeutres() {
    frm_Controles* c = frm_Controles::Instance();
    if (!c) return;
    const auto mettre = [](qb::Slider* s, double v) {
        // A slider that was never created is skipped.
        if (s) s->SetPosition(v);
    };
    const int32_t famille = D::FamilleFiltre, filtre = D::FiltreCourant;
    // Marks the moves below as a restoration and not as user input; this dialog's own slider
    // handlers start no pass while it is set.
    D::RetablissementEnCours = vb::True;
    if (famille == 0 && filtre == 2) {
        mettre(c->SliderStretch, 0);
        mod_Filtre::CalculerHistogramme();
    } else if (famille == 0 && filtre == 5) {
        mettre(c->SliderVibrance, 0);
    } else if (famille == 0 && filtre == 6) {
        mettre(c->SliderClair, 0);
        mettre(c->SliderFonce, 0);
        // Neutral is not zero for every slider: this margin rests at 125 and the detail at 50.
        mettre(c->SliderMargeClairFonce, 125);
        mettre(c->SliderVibranceCF, 0);
        mettre(c->SliderPenteClairFonce, 0);
        mettre(c->SliderDetailCF, 50);
    } else if (famille == 0 && filtre == 7) {
        mettre(c->SliderNiveauEqualiser, 0);
        mod_Filtre::CalculerEgaliseur();
    } else if (famille == 0 && filtre == 11) {
        mettre(c->SliderLentille, 0);
    } else if (famille == 1 && D::FiltreFlou == 3) {
        mettre(c->SliderFlou, 0);
    } else if (famille == 5) {
        mettre(c->SliderSeuillage, 0);
    } else if (famille == 7 && D::FiltreEffet == 0) {
        mettre(c->SliderMosaic, 0);
    } else if (famille == 7 && D::FiltreEffet == 1) {
        mettre(c->SliderRock, 0);
    } else if (famille == 7 && D::FiltreEffet == 2) {
        mettre(c->SliderEmboss, 0);
    }
    D::RetablissementEnCours = vb::False;
}

} // namespace

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

void frm_MaskFiltre::AfficherEnfant(QWidget* owner) {
    // A second request raises the open window and leaves the mask being edited alone.
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_MaskFiltre(owner);
    f->Form_Load();
    f->show();
}

void frm_MaskFiltre::Decharger() {
    // Goes through closeEvent, so the full unloading runs, with the outcome of a cancel unless the
    // mask was confirmed.
    if (g_instance) g_instance->close();
}

frm_MaskFiltre* frm_MaskFiltre::Instance() { return g_instance.data(); }

int32_t frm_MaskFiltre::EtapeSensibilite(int32_t opacite) {
    // Finds the highest step whose lower neighbour is still below the opacity, so values between
    // two steps round up. Opacity 60 exceeds 50 but not 70 and gives step 6, which stands for 70;
    // 100 gives step 7 exactly; 20 or less gives 0.
    for (int32_t etape = 10; etape >= 1; --etape)
        if (opacite > kOpacites[size_t(etape - 1)]) return etape;
    return 0;
}

int32_t frm_MaskFiltre::OpaciteEtape(int32_t etape) { return kOpacites[size_t(std::clamp(etape, 0, 10))]; }

QSize frm_MaskFiltre::TailleCopieReduite(int32_t w, int32_t h, int32_t diagonale) {
    // Scales the picture to 80 percent of the given diagonal and never enlarges it. For 4000 x
    // 3000 and a diagonal of 1000, the factor is 1000 / 5000 x 0.8 = 0.16, giving 640 x 480.
    float s = float(diagonale) / std::sqrt(float(w) * float(w) + float(h) * float(h)) * 0.8f;
    if (s > 1) s = 1;
    return {int(std::nearbyint(s * float(w))), int(std::nearbyint(s * float(h)))};
}

frm_MaskFiltre::frm_MaskFiltre(QWidget* owner)
    : QMainWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_MaskFiltre"));
    // The window deletes itself once closed, so nobody else may own or delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    g_instance = this;
    CreerControles();
    TimerActu.setInterval(100);
    // Each start begins the delay again, so opening one group while another folds gives a single
    // update, 100 ms after the last change.
    TimerActu.setSingleShot(true);
    connect(&TimerActu, &QTimer::timeout, this, [this] {
        ActuFiltreMaskToolBar();
        mod_Curseur::ChoisirCurseur();
    });
}

frm_MaskFiltre::~frm_MaskFiltre() = default;

void frm_MaskFiltre::CreerControles() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    auto* pile = new QVBoxLayout(centre);
    // Several groups may be open at once: they scroll, so that the window
    // keeps its size and its buttons stay on the screen.
    auto* defilement = new QScrollArea(centre);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    TaskPanel = new qb::TaskPanel;
    defilement->setWidget(TaskPanel);
    pile->addWidget(defilement, 1);
    auto* bas = new QHBoxLayout();
    cmdConfirmer = new QPushButton(QStringLiteral("Confirmer"), centre);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), centre);
    bas->addWidget(cmdConfirmer);
    bas->addWidget(cmdAnnuler);
    pile->addLayout(bas);

    auto* uniforme = new QWidget;
    auto* u = new QVBoxLayout(uniforme);
    lblNiveauMask = new QLabel(QStringLiteral("Niveau du filtre :"), uniforme);
    SliderNiveauMask = Curseur(uniforme, 0, 255);
    u->addWidget(lblNiveauMask);
    u->addWidget(SliderNiveauMask);

    auto* image = new QWidget;
    auto* i = new QVBoxLayout(image);
    cmdOpen = new QPushButton(QStringLiteral("Photo"), image);
    cmdOpenExplorer = new QPushButton(QStringLiteral("Explorateur"), image);
    cmdOpenLast = new QPushButton(QStringLiteral("Last"), image);
    cmdOpenRoot = new QPushButton(QStringLiteral("Root"), image);
    for (QPushButton* b : {cmdOpen, cmdOpenExplorer, cmdOpenLast, cmdOpenRoot}) i->addWidget(b);

    auto* lineaire = new QWidget;
    auto* l = new QVBoxLayout(lineaire);
    const std::array<QString, 3> textes{QString(), QStringLiteral("Un point intermédiaire"),
                                        QStringLiteral("Deux points intermédiaires")};
    for (size_t k = 0; k < 3; ++k) {
        optLineaire[k] = new QRadioButton(textes[k], lineaire);
        l->addWidget(optLineaire[k]);
        connect(optLineaire[k], &QRadioButton::clicked, this, [this, k] { optLineaire_Click(int32_t(k)); });
    }
    optLineaire[0]->setChecked(true);

    auto* circulaire = new QWidget;
    auto* c = new QVBoxLayout(circulaire);
    chkExcentrer = new QCheckBox(QStringLiteral("Excentrer"), circulaire);
    lblDur = new QLabel(QStringLiteral("Dureté du dégradé :"), circulaire);
    SliderDur = Curseur(circulaire, 0, 100);
    // Set before the callbacks are attached further down, so this starts no pass.
    SliderDur->SetPosition(66);
    c->addWidget(chkExcentrer);
    c->addWidget(lblDur);
    c->addWidget(SliderDur);

    auto* pinceau = new QWidget;
    auto* p = new QVBoxLayout(pinceau);
    cmdPinceau = new QPushButton(QStringLiteral("Modifier le pinceau"), pinceau);
    auto* bouts = new QHBoxLayout();
    lblSoustraire = new QLabel(QStringLiteral("Soustraire"), pinceau);
    lblAjouter = new QLabel(QStringLiteral("Ajouter"), pinceau);
    bouts->addWidget(lblSoustraire);
    bouts->addStretch(1);
    bouts->addWidget(lblAjouter);
    SliderCouleur = Curseur(pinceau, 0, 255);
    txtCouleur = new QLineEdit(QStringLiteral("0"), pinceau);
    lblSensibilite = new QLabel(QStringLiteral("Sensibilité :"), pinceau);
    SliderOpacite = Curseur(pinceau, 0, 10);
    txtOpacite = new QLineEdit(QStringLiteral("10"), pinceau);
    // The two fields mirror their sliders and take no typing.
    for (QLineEdit* t : {txtCouleur, txtOpacite}) t->setReadOnly(true);
    p->addWidget(cmdPinceau);
    p->addLayout(bouts);
    p->addWidget(SliderCouleur);
    p->addWidget(txtCouleur);
    p->addWidget(lblSensibilite);
    p->addWidget(SliderOpacite);
    p->addWidget(txtOpacite);

    // The caption table finds the texts' controls by these names.
    const std::pair<QWidget*, const char*> noms[] = {
        {lblNiveauMask, "lblNiveauMask"}, {cmdOpen, "cmdOpen"},           {cmdPinceau, "cmdPinceau"},
        {lblSoustraire, "lblSoustraire"}, {lblAjouter, "lblAjouter"},     {lblSensibilite, "lblSensibilite"},
        {cmdConfirmer, "cmdConfirmer"},   {cmdAnnuler, "cmdAnnuler"},     {lblDur, "lblDur"},
        {chkExcentrer, "chkExcentrer"},   {cmdOpenLast, "cmdOpenLast"},   {cmdOpenExplorer, "cmdOpenExplorer"},
        {cmdOpenRoot, "cmdOpenRoot"}};
    for (const auto& [controle, nom] : noms) controle->setObjectName(QLatin1String(nom));

    // These group numbers are the ones ActuFiltreMaskToolBar switches on, and they differ from the
    // mask types: group 1 is type 0, group 2 is type 1, groups 3 and 4 keep their number, and
    // group 5 is type 2.
    TaskPanel->AddGroup(1, mod_Caption::CaptionOuVide(947), uniforme);
    TaskPanel->AddGroup(2, mod_Caption::CaptionOuVide(944), image);
    TaskPanel->AddGroup(3, mod_Caption::CaptionOuVide(915), lineaire);
    TaskPanel->AddGroup(4, mod_Caption::CaptionOuVide(916), circulaire);
    TaskPanel->AddGroup(5, mod_Caption::CaptionOuVide(917), pinceau);
    TaskPanel->GroupExpanded_ = [this](int, bool) {
        // Groups opened by code set Chargement and do not count as a choice of mask kind.
        if (!Chargement) TimerActu.start();
    };

    SliderNiveauMask->MouseDown_ = [this] { SliderNiveauMask_OnMouseDown(); };
    SliderNiveauMask->PositionChange_ = [this] { SliderNiveauMask_OnPositionChange(); };
    SliderNiveauMask->MouseUp_ = [this] { SliderNiveauMask_OnMouseUp(); };
    SliderDur->MouseDown_ = [this] { SliderDur_OnMouseDown(); };
    SliderDur->PositionChange_ = [this] { SliderDur_OnPositionChange(); };
    SliderDur->MouseUp_ = [this] { SliderDur_OnMouseUp(); };
    // While the slider moves, just the text follows; the brush itself changes on release.
    SliderCouleur->PositionChange_ = [this] { txtCouleur->setText(Bas(SliderCouleur->Position())); };
    SliderCouleur->MouseUp_ = [this] { SliderCouleur_OnMouseUp(); };
    SliderOpacite->PositionChange_ = [this] { txtOpacite->setText(Bas(SliderOpacite->Position())); };
    SliderOpacite->MouseUp_ = [this] { SliderOpacite_OnMouseUp(); };
    // Also runs when ActuFiltreMaskToolBar unticks the box, which keeps the global flag in step
    // with it.
    connect(chkExcentrer, &QCheckBox::toggled, this,
            [this] { D::DeplacerFoyerGradient = vb::ToBool16(chkExcentrer->isChecked()); });
    connect(cmdOpen, &QPushButton::clicked, this, [] {
        D::MasqueTravailModifie = vb::False;
        mod_Mask::OuvrirMasque(QString());
    });
    connect(cmdOpenExplorer, &QPushButton::clicked, this, [] {
        main_window::SelectPane(5);
        for (int32_t groupe : {2, 3, 4}) frm_Brush::ReplierGroupe(groupe);
        main_window::DeplierGroupePinceaux(5);
    });
    connect(cmdOpenLast, &QPushButton::clicked, this, [this] { OpenLastMask(); });
    connect(cmdOpenRoot, &QPushButton::clicked, this, [this] { OpenRootImage(); });
    connect(cmdPinceau, &QPushButton::clicked, this, [] {
        main_window::SelectPane(5);
        main_window::DeplierGroupePinceaux(1);
    });
    connect(cmdConfirmer, &QPushButton::clicked, this, [this] { cmdConfirmer_MouseUp(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_MouseUp(); });
}

void frm_MaskFiltre::SetCommandBar() {
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    qb::CommandBar* barre = CommandBars->Add(QStringLiteral("Standard"), 0);
    barre->Add(qb::ControlType::Button, CmdTransformer, mod_Caption::CaptionOuVide(945));
    barre->Add(qb::ControlType::CheckBox, CmdAfficher, mod_Caption::CaptionOuVide(906));
    barre->Add(qb::ControlType::CheckBox, CmdInverser, mod_Caption::CaptionOuVide(943));
    CommandBars->Execute_ = [this](qb::CommandBarControl& c) { CommandBars_Execute(c); };
    CommandBars->Update_ = [this](qb::CommandBarControl& c) { CommandBars_Update(c); };
    CommandBars->SetVisualStyle(D::Style);
}

// Opens the brush group for an existing mask and the uniform level otherwise.
void frm_MaskFiltre::CreateTaskPanel() { OuvrirGroupe(D::TypeMasque == 2 ? 5 : 1); }

void frm_MaskFiltre::OuvrirGroupe(int groupe) {
    // Saved and put back instead of simply cleared, because Form_Load calls this while its own
    // loading flag is up and still needs it afterwards.
    const bool chargement = Chargement;
    Chargement = true;
    for (int g = 1; g <= TaskPanel->GroupCount(); ++g) TaskPanel->SetExpanded(g, g == groupe);
    Chargement = chargement;
    TypePrecedent = D::TypeMasque;
}

void frm_MaskFiltre::Form_Load() {
    // Stays up until the controls and pictures are ready; the slider positions set below would
    // otherwise start passes on a mask that does not exist yet.
    Chargement = true;
    D::Occupe = true;
    D::MasqueModifie = vb::False;
    resize(Px(LargeurTwips), Px(HauteurTwips));
    if (QWidget* principal = parentWidget())
        move(principal->x() + principal->width() - width() - Px(200), principal->height() - height() - Px(200));
    setWindowTitle(QStringLiteral(" "));
    mod_Caption::TraduireForm(*this);
    SetCommandBar();
    D::MasqueDepuisDonnees = vb::True;
    D::NbPointsMasque = 0;
    D::DuretePinceau = 0;
    ActuSliderOpacite();
    const busy_cursor::CurseurAttenteTemporaire attente;
    D::NiveauFiltreMasque = 0;
    SliderNiveauMask->SetPosition(0);
    D::TypeMasque = vb::IsTrue(D::MasqueExistant) ? 2 : 0;
    TypePrecedent = D::TypeMasque;
    CreateTaskPanel();
    // Kept for the close, since the sensitivity slider changes the shared brush opacity.
    D::OpacitePinceauSauvee = D::OpacitePinceau;
    D::DureteGradient = 75;
    D::AppliquerMasqueFiltre = vb::False;
    D::FiltreMasqueOuvert = vb::True;
    D::TransformerMasque = D::MasqueVisible = D::MasqueInverse = vb::False;
    const int32_t sous = D::SousModeOutil;
    const bool filtre = sous == tool_modes::RetoucheFiltre, fusion = sous == tool_modes::RetoucheMasqueFusion;
    if (filtre || fusion) mod_Filtre::LibererTablesFiltre();
    if (filtre && D::FamilleFiltre == 0 && D::FiltreCourant == 2) mod_Filtre::LibererHistogramme();
    if (filtre && D::FamilleFiltre == 0 && D::FiltreCourant == 7) mod_Filtre::LibererEgaliseur();
    D::PixelSelected.clear();
    D::sPixelSelected.clear();
    D::FusionTexture = QBrush();
    D::FusionImage = QImage();
    D::MaskTexture = QBrush();
    D::MaskImage = QImage();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage(D::curImage.size(), QImage::Format_ARGB32);
    // Filled with opaque black, as a new QImage of this kind has undefined contents.
    D::curImageBlanche.fill(qRgba(0, 0, 0, 255));
    // Scaled while D::curImage still holds the filtered pixels, so it has to come before
    // CopierImageTravail brings the untouched ones back.
    CreerCopieReduite();
    // The filtered picture is kept aside; the working picture shows the untouched one.
    D::DataCopie = mod_UndoRedoImage::PixelsImage(D::curImage);
    mod_PreparationFinir::CopierImageTravail();
    D::sDataCopie = mod_UndoRedoImage::PixelsImage(D::sImage);
    // An existing mask is loaded, copied to the working mask and applied at once. Otherwise a
    // black mask is made without drawing, and the redraw comes after the inner scope, once drawing
    // is allowed again.
    if (vb::IsTrue(D::MasqueExistant)) {
        mod_Mask::ChargerDataMask();
        mod_Mask::CopierMasqueTravail();
        mod_Mask::AppliquerMasque();
    } else {
        {
            const SansDessin sans;
            mod_Mask::CreerMasqueNoir();
        }
        mod_Tracer::RedessinerImage();
    }
    SetPinceauAjouter();
    // These pictures and buffers are released for as long as the dialog is open; the close
    // rebuilds or empties what its mode needs.
    D::sImageRoot = QImage();
    D::curImageRoot = QImage();
    D::data.clear();
    D::sData.clear();
    Chargement = false;
    D::Occupe = false;
    // The bar shows the starting kind's states (400 and 401 greyed for the
    // uniform level) before the first click in the panel.
    CommandBars->UpdateControls();
}

void frm_MaskFiltre::CreerCopieReduite() {
    const QSize taille = TailleCopieReduite(D::curImage.width(), D::curImage.height(), D::DiagonaleAffichage);
    D::LargeurImageComplete = taille.width();
    D::HauteurImageComplete = taille.height();
    D::sImage = QImage(taille, QImage::Format_ARGB32);
    // The new image is uninitialised and the drawing blends over it, so it is cleared first.
    D::sImage.fill(Qt::transparent);
    QPainter g(&D::sImage);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(QPoint(0, 0), taille), D::curImage);
}

void frm_MaskFiltre::closeEvent(QCloseEvent* event) {
    // Unloaded before the base class accepts the close, while the controls that Form_Unload reads
    // still exist.
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frm_MaskFiltre::cmdConfirmer_MouseUp() {
    D::FiltreApplique = vb::False;
    // The close path tells a confirm from a cancel by this flag alone; the load sets it to false,
    // so cancelling needs nothing but the close.
    D::AppliquerMasqueFiltre = vb::True;
    close();
}

void frm_MaskFiltre::cmdAnnuler_MouseUp() { close(); }

void frm_MaskFiltre::Form_Unload() {
    // A repeated close event must not restore the globals twice or ask about the mask again.
    if (dechargee_) return;
    dechargee_ = true;
    if (g_instance == this) g_instance = nullptr;
    TimerActu.stop();
    // A pass on the worker reads the mask and the pictures freed below.
    AttendrePasse();
    // With the brush group open, the latest strokes exist just in the working copy. They are
    // carried to the mask before the save question below, so that a saved mask contains them.
    if (TaskPanel->Expanded(5)) {
        mod_Mask::ReporterTravailSurMasque();
        mod_Mask::RecreerTextureTravail();
    }
    // The offer to save the mask does not depend on the confirmation: a changed mask can be kept
    // even when its effect on the picture is cancelled. The text differs for replacing an existing
    // mask and saving a first one.
    if (vb::IsTrue(D::MasqueModifie)) {
        const int64_t question = vb::IsTrue(D::MasqueExistant) ? 942 : 957;
        if (vb::MsgBox(mod_Caption::CaptionOuVide(question), vb::vbYesNo) == vb::vbYes) {
            if (vb::IsTrue(D::TransformerMasque)) mod_Mask::ReporterTravailSurMasque();
            mod_Mask::SauverMasqueTravail();
            D::MasqueExistant = vb::True;
            main_window::ActuMaskEditCaption();
        }
    }
    const bool confirme = vb::IsTrue(D::AppliquerMasqueFiltre);
    if (confirme) {
        // A transformation still in progress is built into the mask without drawing, before the
        // final pass uses that mask.
        if (vb::IsTrue(D::TransformerMasque)) {
            const SansDessin sans;
            mod_Mask::RecreerMasque();
        }
        // While the mask is shown the pass returns without producing the result. The display and
        // the quick preview are switched off first, so that the pass writes the full picture that
        // is about to be kept.
        if (vb::IsTrue(D::MasqueVisible)) {
            D::MasqueVisible = vb::False;
            D::ApercuRapide = vb::False;
            mod_Mask::AppliquerMasque();
        }
    }
    // The mask can go here, as the last pass that needs it has run.
    mod_Mask::LibererMasqueSeul();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage();
    GardeOuRendFiltre(confirme);
    // The filter tables freed at the load serve the preview again.
    if (D::SousModeOutil == tool_modes::RetoucheFiltre || D::SousModeOutil == tool_modes::RetoucheMasqueFusion) {
        mod_Filtre::PreparerTablesFiltre();
        D::ActionEnCours = false;
    }
    mod_BrosseSub::PreparerMasqueBrosse(false);
    // Comes after the tables are rebuilt, because resetting some sliders recomputes the histogram
    // or the equaliser.
    if (D::SousModeOutil == tool_modes::RetoucheFiltre && confirme) CurseursNeutres();
    if (D::SousModeOutil == tool_modes::RetoucheMasqueFusion) mod_Fusion::ChargerDataFusion();
    D::FiltreMasqueOuvert = D::TransformerMasque = D::MasqueInverse = D::DeplacerFoyerGradient = vb::False;
    D::AppliquerMasqueFiltre = vb::False;
    // The user's own opacity comes back before the cursor is recomputed and redrawn below.
    D::OpacitePinceau = D::OpacitePinceauSauvee;
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
    mod_Curseur::ChoisirCurseur();
    D::MasqueDepuisDonnees = vb::False;
}

// The close keeps the masked picture as the new state (confirmed) or gives
// the working picture the filtered pixels of the load back (cancelled).
void frm_MaskFiltre::GardeOuRendFiltre(bool confirme) {
    const bool filtre = D::SousModeOutil == tool_modes::RetoucheFiltre;
    const bool fusion = D::SousModeOutil == tool_modes::RetoucheMasqueFusion;
    if (confirme) {
        // The picture undo store records the masked result (the document
        // undo records nothing in the filter sub-mode).
        mod_UndoRedoImage::SauverEtat();
        // The filtered copy served a possible cancel and is no longer needed.
        D::DataCopie.clear();
        if (filtre) {
            mod_PreparationFinir::SauverImageCourante();
            mod_PreparationFinir::CreerImagesReduites();
            mod_PreparationFinir::CopierPixels(true);
        }
    } else {
        // The raw copy is turned back into an image with the present picture's size. If that gives
        // no image, the working picture stays as it is.
        const QImage filtree = mod_UndoRedoImage::ImagePixels(D::DataCopie, D::curImage.width(), D::curImage.height());
        if (!filtree.isNull()) mod_PreparationFinir::RemplacerImageCourante(filtree);
        D::DataCopie.clear();
        // Allocated again at four bytes per pixel and zeroed: a reduced copy of 640 x 480 takes
        // 1,228,800 bytes.
        if (filtre) D::sData.assign(size_t(D::LargeurImageComplete) * 4 * size_t(D::HauteurImageComplete), 0);
    }
    if (fusion) {
        D::data.clear();
        D::sData.clear();
        D::sImage = QImage();
    }
    D::sDataCopie.clear();
    if (confirme) D::ApercuDesactive = vb::False;
    mod_Tracer::RedessinerImage();
}

// ---------------------------------------------------------------------------
// The command bar and the groups
// ---------------------------------------------------------------------------

void frm_MaskFiltre::CommandBars_Execute(qb::CommandBarControl& control) {
    switch (control.Id()) {
    case CmdTransformer:
        // The flag is flipped first, and the method called next reads the new state to decide
        // whether it is switching on or off.
        D::TransformerMasque = vb::ToBool16(!vb::IsTrue(D::TransformerMasque));
        BasculerTransformation();
        break;
    case CmdAfficher:
        D::MasqueVisible = vb::ToBool16(!vb::IsTrue(D::MasqueVisible));
        BasculerAffichageMasque();
        break;
    case CmdInverser:
        D::MasqueInverse = vb::ToBool16(!vb::IsTrue(D::MasqueInverse));
        BasculerInversion();
        break;
    default: break;
    }
    // The bar is refreshed after each command, because one switch changes what the others may do.
    if (CommandBars) CommandBars->UpdateControls();
}

void frm_MaskFiltre::CommandBars_Update(qb::CommandBarControl& control) {
    const int32_t type = D::TypeMasque;
    const bool vue = vb::IsTrue(D::MasqueVisible);
    switch (control.Id()) {
    case CmdTransformer:
        // Transforming needs a visible mask. If the mask is hidden while the flag is still set,
        // the button appears released and greyed, and the flag itself is not touched.
        control.SetChecked(vb::IsTrue(D::TransformerMasque) && vue);
        control.SetEnabled(vue && (type == 1 || type == 2));
        break;
    case CmdAfficher:
        control.SetChecked(vue);
        control.SetEnabled(type != 0);
        break;
    case CmdInverser:
        control.SetChecked(vb::IsTrue(D::MasqueInverse));
        control.SetEnabled(type != 0);
        break;
    default: break;
    }
}

void frm_MaskFiltre::ActuFiltreMaskToolBar() {
    const busy_cursor::CurseurAttenteTemporaire attente;
    // Unticked before the loading test; the box's handler then clears the option to move the
    // gradient's focus.
    chkExcentrer->setChecked(false);
    if (Chargement) return;
    int groupe = 0;
    // Several groups can be open at once, and the lowest number wins. With none open the switch
    // does nothing and the mask kind stays as it was.
    for (int g = 1; g <= TaskPanel->GroupCount() && !groupe; ++g)
        if (TaskPanel->Expanded(g)) groupe = g;
    switch (groupe) {
    case 1:
        D::TypeMasque = 0;
        // A uniform level has nothing to show, transform or invert, so the three switches go off
        // together and the mask is reset.
        D::MasqueVisible = D::TransformerMasque = D::MasqueInverse = vb::False;
        OpenReset();
        break;
    case 2:
        D::NiveauFiltreMasque = 0;
        D::TypeMasque = 1;
        // Coming from the brush with pending strokes, those are first carried onto the mask, since
        // the picture kind works with that mask.
        if (TypePrecedent == 2 && vb::IsTrue(D::MasqueTravailModifie)) {
            {
                const SansDessin sans;
                mod_Mask::ReporterTravailSurMasque();
            }
            mod_Mask::RecreerTextureTravail();
        }
        break;
    case 3:
    case 4:
        D::NiveauFiltreMasque = 0;
        D::TypeMasque = groupe;
        D::TransformerMasque = D::MasqueInverse = D::MasqueTravailModifie = vb::False;
        // The gradient replaces the earlier mask and any strokes on it, which is why the working
        // copy was marked unmodified just above.
        if (groupe == 3) mod_Mask::AppliquerMasqueLineaire(true);
        else mod_Mask::AppliquerMasqueCirculaire(true);
        mod_Mask::CreerTextureMasque();
        D::MasqueModifie = vb::True;
        break;
    case 5:
        // Tested against the previous kind: a uniform level is turned into real mask pixels, so
        // that painting starts from it and not from black.
        if (TypePrecedent == 0) TransfererMaskUniforme();
        D::TypeMasque = 2;
        // A pending transformation is fixed into the mask before it is copied for painting;
        // strokes laid on the old position would not match otherwise.
        if (vb::IsTrue(D::TransformerMasque)) {
            mod_Mask::RecreerMasque();
            D::TransformerMasque = vb::False;
            mod_Mask::AppliquerMasque();
        }
        mod_Mask::CopierMasqueTravail();
        break;
    default: break;
    }
    // Updated last, as the branches above compare the new group with the kind left behind.
    TypePrecedent = D::TypeMasque;
    if (CommandBars) CommandBars->UpdateControls();
}

void frm_MaskFiltre::OpenReset() {
    D::NiveauFiltreMasque = 0;
    // Keeps the slider's position handler from storing a level and starting a pass. Clearing it
    // afterwards is correct because the caller returns early while the flag is up.
    Chargement = true;
    SliderNiveauMask->SetPosition(0);
    Chargement = false;
    D::MasqueTravailModifie = vb::False;
    {
        const SansDessin sans;
        mod_Mask::CreerMasqueNoir();
        mod_Mask::CopierMasqueTravail();
    }
    SetPinceauAjouter();
    mod_Mask::AppliquerMasque();
    D::MasqueModifie = vb::True;
}

void frm_MaskFiltre::TransfererMaskUniforme() {
    {
        const SansDessin sans;
        // The level becomes the mask's own value before it is zeroed. From level 128 the mask is
        // filled with 128 and the separate level drops to 0, so from then on the mask alone
        // carries the strength.
        mod_Mask::CreerMasqueUniforme(D::NiveauFiltreMasque.load());
        D::NiveauFiltreMasque = 0;
        mod_Mask::CopierMasqueTravail();
    }
    SetPinceauAjouter();
    mod_Mask::AppliquerMasque();
}

void frm_MaskFiltre::BasculerInversion() {
    {
        const SansDessin sans;
        // With a mask present, pending strokes are brought in before it is inverted; with none, a
        // black one is made so that there is something to invert.
        if (!D::MaskImage.isNull()) {
            if (vb::IsTrue(D::MasqueTravailModifie) && !D::curImageBlanche.isNull()) mod_Mask::RecreerTextureTravail();
        } else {
            mod_Mask::CreerMasqueNoir();
        }
        D::MasqueTravailModifie = vb::False;
        mod_Mask::InverserMasque();
        mod_Mask::CreerTextureMasque();
        mod_Mask::CopierMasqueTravail();
        // The brush follows the inversion: black on white when the mask is inverted, white on
        // black when it is not.
        if (vb::IsTrue(D::MasqueInverse)) SetPinceauSoustraire();
        else SetPinceauAjouter();
    }
    // Outside the suspended scope, so this result is drawn. Gradient kinds run their own pass,
    // while the picture and brush kinds apply the mask and, if it is shown, draw it again.
    switch (D::TypeMasque) {
    case 1:
    case 2:
        mod_Mask::AppliquerMasque();
        if (vb::IsTrue(D::MasqueVisible)) mod_Mask::DessinerMasque();
        break;
    case 3: mod_Mask::AppliquerMasqueLineaire(true); break;
    case 4: mod_Mask::AppliquerMasqueCirculaire(true); break;
    default: break;
    }
    busy_cursor::CurseurFleche();
}

void frm_MaskFiltre::BasculerAffichageMasque() {
    const int32_t type = D::TypeMasque;
    // The flag has already changed. Showing refreshes what the display needs and draws the mask;
    // hiding first brings displayed edits back into the mask, then applies it to the picture.
    if (vb::IsTrue(D::MasqueVisible)) {
        if (type == 2 && vb::IsTrue(D::MasqueTravailModifie)) mod_Mask::RecreerTextureTravail();
        if (type == 3 || type == 4) mod_Mask::CreerTextureMasque();
        mod_Mask::DessinerMasque();
    } else if (type >= 1 && type <= 4) {
        if (type == 1) {
            {
                const SansDessin sans;
                mod_Mask::RecreerMasque();
            }
            mod_Mask::CreerTextureMasque();
        } else if (type == 2) {
            // Strokes are carried over when there are any; otherwise the mask is rebuilt and
            // copied to the working mask. Doing both would overwrite one with the other.
            if (vb::IsTrue(D::MasqueTravailModifie)) {
                mod_Mask::ReporterTravailSurMasque();
                mod_Mask::RecreerTextureTravail();
            } else {
                mod_Mask::RecreerMasque();
                mod_Mask::CopierMasqueTravail();
            }
        } else {
            mod_Mask::CreerTextureMasque();
        }
        mod_Mask::AppliquerMasque();
        // Back to the identity once the mask has been rebuilt and applied, so that the next
        // transformation starts from nothing.
        NouvelleMatrice();
    }
    mod_Curseur::ChoisirCurseur();
}

void frm_MaskFiltre::BasculerTransformation() {
    const int32_t type = D::TypeMasque;
    // Switching on prepares and shows the mask to be moved. Switching off keeps pending strokes if
    // there are some, or else builds the transformed mask and resets the matrix after it.
    if (vb::IsTrue(D::TransformerMasque)) {
        if (type == 2 && vb::IsTrue(D::MasqueTravailModifie)) mod_Mask::RecreerTextureTravail();
        if (type == 3 || type == 4) mod_Mask::CreerTextureMasque();
        mod_Mask::DessinerMasque();
    } else if (vb::IsTrue(D::MasqueTravailModifie)) {
        mod_Mask::ReporterTravailSurMasque();
        mod_Mask::RecreerTextureTravail();
    } else {
        mod_Mask::RecreerMasque();
        mod_Mask::CopierMasqueTravail();
        NouvelleMatrice();
    }
    mod_Curseur::ChoisirCurseur();
}

// ---------------------------------------------------------------------------
// Mask pictures, gradient options, brush settings
// ---------------------------------------------------------------------------

void frm_MaskFiltre::OuvrirMasqueDepuis(void (*chargeur)()) {
    // The loaded mask replaces the strokes, so they must not be carried over onto it later.
    D::MasqueTravailModifie = vb::False;
    chargeur();
    // The inversion switch stays on across a load, so the new mask is inverted to agree with it.
    if (vb::IsTrue(D::MasqueInverse)) {
        mod_Mask::InverserMasque();
        mod_Mask::CreerTextureMasque();
    }
    NouvelleMatrice();
    mod_Mask::CopierMasqueTravail();
    if (vb::IsTrue(D::MasqueVisible)) mod_Mask::DessinerMasque();
    else mod_Mask::AppliquerMasque();
    D::MasqueModifie = vb::True;
}

void frm_MaskFiltre::OpenLastMask() { OuvrirMasqueDepuis(mod_Mask::ChargerDataMask); }
void frm_MaskFiltre::OpenRootImage() { OuvrirMasqueDepuis(mod_Mask::ChargerImageRacineEnMasque); }

void frm_MaskFiltre::optLineaire_Click(int32_t index) {
    D::NbPointsMasque = index;
    // Index 0 does not count as an object here, and the upper test protects the access below.
    // Without an object, the gradient pass still runs with the new number of points.
    const bool avecObjet = D::ObjetCourant > 0 && size_t(D::ObjetCourant) < D::Objets.size();
    if (avecObjet && index > 0) {
        const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
        const PointF a = o.CadreRemplissage[0], b = o.CadreRemplissage[1];
        // p is the weight of the first point. With a at x = 100 and b at x = 200, 0.7 gives 130
        // and 0.3 gives 170, so the first stop lies nearer a.
        const auto entre = [&](float p) { return PointF{p * a.X + (1 - p) * b.X, p * a.Y + (1 - p) * b.Y}; };
        D::PositionPointMasque1 = index == 1 ? 0.5f : 0.7f;
        D::PointMasqueRemplissage1 = entre(D::PositionPointMasque1);
        if (index == 2) {
            D::PositionPointMasque2 = 0.3f;
            D::PointMasqueRemplissage2 = entre(D::PositionPointMasque2);
        }
        mod_CreerPathRegionBorder::CreerRegion();
    }
    mod_Mask::AppliquerMasqueLineaire(true);
    mod_Mask::CreerTextureMasque();
}

// Moves the slider and its text; the stored opacity stays as it is until the slider is released,
// even when it lies between two steps.
void frm_MaskFiltre::ActuSliderOpacite() { SliderOpacite->SetPosition(EtapeSensibilite(D::OpacitePinceau)); }

void frm_MaskFiltre::SliderOpacite_OnMouseUp() {
    // Rounded down like the text beside the slider: position 7.9 shows 7 and gives opacity 100.
    D::OpacitePinceau = OpaciteEtape(int32_t(std::floor(SliderOpacite->Position())));
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
}

void frm_MaskFiltre::SliderCouleur_OnMouseUp() {
    const int32_t v = std::clamp(Arrondi(SliderCouleur->Position()), 0, 255);
    // The same value goes into all three components, so the brush stays grey: 128 becomes
    // 0x808080. The background colour is left alone.
    D::CouleurRemplissage = uint32_t(v) | uint32_t(v) << 8 | uint32_t(v) << 16;
    mod_GDI::DecomposerRGB(D::CouleurRemplissage, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
    main_window::ActuCouleurs(false);
    mod_Curseur::CreerBitmapCurseur();
}

void frm_MaskFiltre::SetPinceauAjouter() {
    // Moving the slider by code changes its text and no colour, so the colours are set separately
    // here.
    Couleurs(0xFFFFFF, 0);
    SliderCouleur->SetPosition(255);
}

void frm_MaskFiltre::SetPinceauSoustraire() {
    Couleurs(0, 0xFFFFFF);
    SliderCouleur->SetPosition(0);
}

// ---------------------------------------------------------------------------
// Level and hardness sliders
// ---------------------------------------------------------------------------

void frm_MaskFiltre::SliderNiveauMask_OnMouseDown() {
    // Ignored while the filter timer waits or a pass runs, as the mask and the flags changed below
    // are shared with them.
    if (main_window::TimerFiltreActif() || vb::IsTrue(D::MasqueEnCours)) return;
    if (D::TypeMasque == 2) {
        const SansDessin sans;
        // Brush strokes are brought into the mask texture first, so that the reduced mask made
        // next contains them.
        mod_Mask::RecreerTextureTravail();
    }
    mod_Mask::CreerMasqueReduit();
    // The level and the quick preview are set before the worker is restarted, so the passes of
    // this drag find them ready.
    D::ReglageEnCours = D::ApercuRapide = vb::True;
    D::NiveauFiltreMasque = Arrondi(SliderNiveauMask->Position());
    worker_jobs::RedemarrerTravailleur();
}

void frm_MaskFiltre::SliderNiveauMask_OnPositionChange() {
    if (Chargement || main_window::TimerFiltreActif()) return;
    // Stored even when no pass follows. During a restoration the value is taken over without
    // starting work.
    D::NiveauFiltreMasque = Arrondi(SliderNiveauMask->Position());
    if (vb::IsTrue(D::RetablissementEnCours)) return;
    LancerPasse(150, PasseNiveau);
}

void frm_MaskFiltre::SliderNiveauMask_OnMouseUp() {
    D::NiveauMasqueRelache = vb::True;
    busy_cursor::CurseurAttente();
    // The drag is over; the filter timer started below takes over from here, and until it has
    // finished further slider moves are ignored.
    D::ReglageEnCours = vb::False;
    main_window::DemarrerTimerFiltre();
}

void frm_MaskFiltre::SliderDur_OnMouseDown() {
    if (main_window::TimerFiltreActif() || vb::IsTrue(D::MasqueEnCours)) return;
    D::ReglageEnCours = D::ApercuRapide = vb::True;
    // Hardness has its own shared value and needs no reduced mask, unlike the level slider's
    // press.
    D::DureteGradient = Arrondi(SliderDur->Position());
    worker_jobs::RedemarrerTravailleur();
}

void frm_MaskFiltre::SliderDur_OnPositionChange() {
    if (Chargement || main_window::TimerFiltreActif()) return;
    D::DureteGradient = Arrondi(SliderDur->Position());
    if (vb::IsTrue(D::RetablissementEnCours)) return;
    // Recomputes the circular gradient with the new hardness, through the same one-at-a-time rule
    // as the level.
    LancerPasse(140, PasseCirculaire);
}

void frm_MaskFiltre::SliderDur_OnMouseUp() {
    // The quick preview ends with the drag, before the filter timer is started.
    D::ApercuRapide = vb::False;
    busy_cursor::CurseurAttente();
    D::ReglageEnCours = vb::False;
    main_window::DemarrerTimerFiltre();
}
