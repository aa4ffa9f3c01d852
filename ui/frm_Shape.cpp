// The shape library pane: its load and unload, the category combo, the
// one-shot fills of the three views, the item click by tool mode and the
// drags to the canvas.
#include "ui/frm_Shape.h"

#include "canvas/CanvasView.h"
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/state_captions.h"
#include "io/state_io.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/pointer_warp.h"
#include "platform/thumbnail_list.h"
#include "ui/frm_SVG.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/mMotifPV.h"
#include "vector/mSVG.h"
#include "vector/mShape.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_PinceauPV_SVG.h"
#include "vector/mod_Selection.h"
#include "vector/mod_Shape.h"
#include "vector/state_shapes.h"

#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QDrag>
#include <QEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include <algorithm>

namespace frm_Shape {

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int32_t IdVolet = 10107;
constexpr int32_t NumeroVolet = 6;
constexpr int CaptionPremiereCategorie = 1950;
constexpr int TailleVignette = 50;
constexpr int DelaiRemplissageMs = 100;
// The category combo: 2400 x 288 twips.
constexpr int LargeurCombo = 160, HauteurCombo = 19;
// The library modes of Choix5220.
constexpr int32_t BiblioFormes = 0, BiblioSVG = 1, BiblioMotifs = 2;
// The thumbnail loaders' busy flags the main window's close waits on.
constexpr size_t ChargeurFormes = 4, ChargeurSVG = 5, ChargeurMotifsPV = 6;

Fenetre* chargee = nullptr;

bool PinceauVectoriel() {
    return (D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilBezier) && D::PinceauPVChoisi != 0;
}

// The strokes take no drag from the library, nor does a busy program.
bool GlisserRefuse() {
    return D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilCalligraphie || D::ModeOutil == OutilBezier ||
           D::Occupe;
}

QImage VignetteImage(const QString& chemin, int cote) { return qb::ThumbnailList::ReadThumbnail(chemin, cote); }

// The docking pane that holds the window, when the main window is there.
qb::DockingPane* Volet() {
    frm_SVG* principale = frm_SVG::Instance();
    return principale && principale->DockingPaneManager ? principale->DockingPaneManager->FindPane(IdVolet) : nullptr;
}

void Armer(QTimer& minuteur) {
    minuteur.setSingleShot(true);
    minuteur.setInterval(DelaiRemplissageMs);
}

} // namespace

QStringList NomsCategories() {
    static QStringList gardes;
    if (!gardes.isEmpty()) return gardes;
    QStringList noms;
    for (int i = 0; i < mod_Shape::NombreCategories; ++i) noms << mod_Caption::CaptionOuVide(CaptionPremiereCategorie + i);
    if (D::Captions.size() >= size_t(CaptionPremiereCategorie + mod_Shape::NombreCategories)) gardes = noms;
    return noms;
}

Fenetre* Chargee() { return chargee; }

// ---- Services the other modules call by name (vector/fenetres_Formes_AConstruire.h) ----

void RafraichirShape() {
    if (!chargee) return;
    // A saved shape lands in the user's folder: show it there.
    chargee->cmbDir->setCurrentIndex(mod_Shape::CategorieMesFormes);
    mod_Shape::ChoisirCategorie(mod_Shape::CategorieMesFormes);
    chargee->CategorieMesFormes = true;
    chargee->RafraichirShape();
}

void ModifierPanel() {
    if (chargee) chargee->ModifierPanel();
}

void ModifierAffichage() {
    if (chargee) chargee->ModifierAffichage();
}

void SelectionnerDossier(int32_t entree) {
    if (!chargee || entree < 0 || entree >= chargee->cmbDir->count()) return;
    chargee->cmbDir->setCurrentIndex(entree);
    chargee->cmbDir_Click(entree);
}

void Decharger() {
    if (!chargee) return;
    Fenetre* fenetre = chargee;
    qb::DockingPane* volet = Volet();
    if (volet && volet->Window() == fenetre) volet->Detach();
    delete fenetre;
}

void AfficherEnfant(QWidget* owner) {
    // The pane is docked: the window comes back in its pane, not at the
    // owner's corner.
    Q_UNUSED(owner);
    qb::DockingPane* volet = Volet();
    // The main window's attach handler makes the window for an empty pane.
    if (!chargee && volet && !volet->Window()) frm_SVG::Instance()->DockingPaneManager_AttachPane(*volet);
    main_window::SelectPane(NumeroVolet);
}

// ---- The window ----------------------------------------------------------------

Fenetre::Fenetre(QWidget* parent) : QMainWindow(parent) {
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("frm_Shape"));
    // The combo keeps its size inside its host on the second bar.
    cnrCmbDir = new QWidget(this);
    cnrCmbDir->setObjectName(QStringLiteral("cnrCmbDir"));
    cnrCmbDir->setFixedSize(LargeurCombo, HauteurCombo);
    cmbDir = new QComboBox(cnrCmbDir);
    cmbDir->setObjectName(QStringLiteral("cmbDir"));
    cmbDir->setGeometry(0, 0, LargeurCombo, HauteurCombo);
    cmbDir->installEventFilter(this);
    // The views' container is the area the bars leave free.
    cnrShape = new QWidget(this);
    cnrShape->setObjectName(QStringLiteral("cnrShape"));
    cnrShape->setAutoFillBackground(true);
    cnrShape->setPalette(QPalette(Qt::white));
    CreerVues();
    setCentralWidget(cnrShape);
    Form_Load();
}

void Fenetre::CreerVues() {
    auto* contenu = new QVBoxLayout(cnrShape);
    contenu->setContentsMargins(5, 10, 0, 0);
    const auto vue = [&](const char* nom) {
        auto* v = new qb::ThumbnailList(cnrShape);
        v->setObjectName(QLatin1String(nom));
        v->setFrameShape(QFrame::NoFrame);
        contenu->addWidget(v);
        return v;
    };
    ucShapeView = vue("ucShapeView");
    ucSVGView = vue("ucSVGView");
    ucMotifPVView = vue("ucMotifPVView");
    const QStringList formes{QStringLiteral("*.vxs")}, svg{QStringLiteral("*.svg")}, png{QStringLiteral("*.png")};
    RemplissageFormes =
        std::make_unique<Remplissage>(*ucShapeView, formes, mod_Shape::VignetteForme, ChargeurFormes);
    RemplissageSVG = std::make_unique<Remplissage>(*ucSVGView, svg, VignetteImage, ChargeurSVG);
    RemplissageMotifs =
        std::make_unique<Remplissage>(*ucMotifPVView, png, VignetteImage, ChargeurMotifsPV);
    ucShapeView->ItemClick = [this](int i) { ucShapeView_ItemClick(i); };
    ucSVGView->ItemClick = [this](int i) { ucSVGView_ItemClick(i); };
    ucMotifPVView->ItemClick = [this](int i) { ucMotifPVView_ItemClick(i); };
    ucShapeView->BeginDrag = [this] { ucShapeView_BeginDrag(); };
    ucSVGView->BeginDrag = [this] { ucSVGView_BeginDrag(); };
    ucMotifPVView->BeginDrag = [this] { ucMotifPVView_BeginDrag(); };
    ucShapeView->ItemRightClick = [this](int i) { ucShapeView_ItemRightClick(i); };
    ucShapeView->RightClick = [this] { ucShapeView_RightClick(); };
    ucShapeView->GotFocus = [] {
        D::FocusBibliothequeFormes = vb::True;
        D::FocusCanevas = vb::False;
    };
    Armer(tmrExploreShapeFolder);
    Armer(tmrExploreSVGFolder);
    Armer(tmrExploreMotifPVFolder);
    QObject::connect(&tmrExploreShapeFolder, &QTimer::timeout, this, [this] { tmrExploreShapeFolder_Timer(); });
    QObject::connect(&tmrExploreSVGFolder, &QTimer::timeout, this, [this] { tmrExploreSVGFolder_Timer(); });
    QObject::connect(&tmrExploreMotifPVFolder, &QTimer::timeout, this, [this] { tmrExploreMotifPVFolder_Timer(); });
}

Fenetre::~Fenetre() { Form_Unload(); }

void Fenetre::Form_Load() {
    premierChargement_ = true;
    for (qb::ThumbnailList* vue : {ucShapeView, ucSVGView, ucMotifPVView}) {
        vue->Initialize();
        vue->SetThumbnailSize(TailleVignette);
    }
    {
        const QSignalBlocker silence(cmbDir);
        cmbDir->clear();
        cmbDir->addItems(NomsCategories());
        cmbDir->setCurrentIndex(D::IndexCategorie);
    }
    // The entry shown is the category; the first fill lists it.
    mod_Shape::ChoisirCategorie(cmbDir->currentIndex());
    CategorieMesFormes = cmbDir->currentIndex() == mod_Shape::CategorieMesFormes;
    QObject::connect(cmbDir, &QComboBox::activated, this, [this](int i) { cmbDir_Click(i); });
    SetCommandBar();
    D::BibliothequeFormesOuverte = vb::True;
    chargee = this;
    // At start-up the views show once the first activation fills them; a
    // window loaded again later shows its (empty) view of the mode at once.
    if (vb::IsTrue(D::ExplorationLancee)) ModifierPanel();
    else cnrShape->hide();
}

void Fenetre::Form_Unload() {
    for (QTimer* minuteur : {&tmrExploreShapeFolder, &tmrExploreSVGFolder, &tmrExploreMotifPVFolder}) minuteur->stop();
    for (Remplissage* r : {RemplissageFormes.get(), RemplissageSVG.get(), RemplissageMotifs.get()}) r->Arreter();
    D::BibliothequeFormesOuverte = vb::False;
    if (chargee == this) chargee = nullptr;
}

void Fenetre::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    SuivreOnglet();
    Form_Activate();
}

// A click on the pane's tab brings it to the front without showing this
// window again: its dock reports that it became visible, which activates the
// pane as showing it does.
void Fenetre::SuivreOnglet() {
    auto* dock = qobject_cast<QDockWidget*>(parentWidget());
    if (!dock || dock == ongletSuivi_) return;
    ongletSuivi_ = dock;
    QObject::connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) Form_Activate();
    });
}

bool Fenetre::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbDir && event->type() == QEvent::FocusIn) D::FocusBibliothequeFormes = vb::True;
    return QMainWindow::eventFilter(watched, event);
}

void Fenetre::Form_Activate() {
    if (!D::OuvertureTerminee || vb::IsTrue(D::ExplorationLancee)) return;
    D::ExplorationLancee = vb::True;
    tmrExploreShapeFolder.start();
    tmrExploreSVGFolder.start();
    ModifierPanel();
}

void Fenetre::ModifierPanel() {
    cnrShape->show();
    ucShapeView->setVisible(D::Choix5220 == BiblioFormes);
    ucSVGView->setVisible(D::Choix5220 == BiblioSVG);
    ucMotifPVView->setVisible(D::Choix5220 == BiblioMotifs);
    MettreAJourBarres();
}

void Fenetre::ModifierAffichage() {
    ucShapeView->setVisible(D::Choix5220 == BiblioFormes);
    ucSVGView->setVisible(D::Choix5220 == BiblioSVG);
    MettreAJourBarres();
}

void Fenetre::cmbDir_Click(int index) {
    D::ChangementCategorieForme = vb::True;
    mod_Shape::ChoisirCategorie(index);
    D::ChangementCategorieForme = vb::False;
    // Also right after a reload, whose views stay empty until a refresh or a
    // category change; a fill still running simply starts again.
    RafraichirShape();
    CategorieMesFormes = index == mod_Shape::CategorieMesFormes;
}

// ---- Refreshes and fills --------------------------------------------------------

void Fenetre::RafraichirShape() {
    RemplissageFormes->Arreter();
    ucShapeView->Clear();
    mShape::SupprimerVignettesDossier(mod_Shape::DossierFormes() + D::CategorieForme + QLatin1Char('/'));
    tmrExploreShapeFolder.start();
}

void Fenetre::RafraichirSVG() {
    RemplissageSVG->Arreter();
    ucSVGView->Clear();
    mSVG::SupprimerVignettesDossier(D::DossierPinceaux);
    tmrExploreSVGFolder.start();
}

void Fenetre::RafraichirMotifPV() {
    RemplissageMotifs->Arreter();
    ucMotifPVView->Clear();
    mMotifPV::SupprimerVignettesDossier(D::DossierMotifsPV);
    tmrExploreMotifPVFolder.start();
}

void Fenetre::ChoisirApresRemplissage(qb::ThumbnailList& vue, int32_t& index) {
    if (vue.Count() > 0) {
        const QSignalBlocker silence(&vue);
        if (premierChargement_) {
            vue.SetItemSelected(std::clamp(index, 0, vue.Count() - 1), true);
        } else if (vue.ItemFindState(-1, false) < 0) {
            vue.SetItemSelected(0, true);
            index = 0;
        }
    }
    premierChargement_ = false;
    main_window::FocusCanevas();
}

void Fenetre::tmrExploreShapeFolder_Timer() {
    tmrExploreShapeFolder.stop();
    if (FermetureAttendue()) return;
    RemplissageFormes->Demarrer(mod_Shape::DossierCategorieAffichee());
    ChoisirApresRemplissage(*ucShapeView, D::IndexForme);
    D::ChangementCategorieForme = vb::False;
}

void Fenetre::tmrExploreSVGFolder_Timer() {
    tmrExploreSVGFolder.stop();
    if (FermetureAttendue()) return;
    RemplissageSVG->Demarrer(D::DossierPinceaux);
    ChoisirApresRemplissage(*ucSVGView, D::IndexPinceauSVG);
}

void Fenetre::tmrExploreMotifPVFolder_Timer() {
    tmrExploreMotifPVFolder.stop();
    if (FermetureAttendue()) return;
    RemplissageMotifs->Demarrer(D::DossierMotifsPV);
    ChoisirApresRemplissage(*ucMotifPVView, D::IndexMotifPV);
}

// ---- Clicks ---------------------------------------------------------------------

void Fenetre::ucShapeView_ItemClick(int index) {
    if (index < 0 || index >= ucShapeView->Count()) return;
    const QString nom = ucShapeView->ItemText(index);
    const bool vectoriel = PinceauVectoriel();
    // Every tool but the shape tool, the pixel tool and the vector brushes'
    // strokes is left for the shape tool, which loads the shape on entry.
    const bool basculer = D::ModeOutil != OutilForme && D::ModeOutil != OutilMainLevee &&
                          D::ModeOutil != OutilBezier && D::ModeOutil != OutilRetouche;
    if (!nom.isEmpty()) {
        D::FichierFormeCourant = D::CheminCategorie + nom;
        if (vectoriel) mod_PinceauPV_Forme::ChargerFormePV();
        else if (D::ModeOutil == OutilRetouche) mod_Selection::ChargerFormeSelection();
        else if (!basculer) mod_Shape::ChargerFormeOutil(D::FichierFormeCourant);
    }
    D::IndexForme = index;
    if (basculer) {
        D::ModeOutil = OutilForme;
        main_window::ChangeCommandBars(false, false);
    }
    D::FocusCanevas = vb::False;
}

void Fenetre::ucSVGView_ItemClick(int index) {
    if (index < 0 || index >= ucSVGView->Count()) return;
    const QString nom = ucSVGView->ItemText(index);
    if (!nom.isEmpty()) {
        D::FichierPinceauSVG = D::DossierPinceaux + nom;
        if (PinceauVectoriel()) mod_PinceauPV_SVG::ChangerPinceauSVG();
    }
    D::IndexPinceauSVG = index;
    D::FocusCanevas = vb::False;
}

void Fenetre::ucMotifPVView_ItemClick(int index) {
    if (index < 0 || index >= ucMotifPVView->Count()) return;
    const QString nom = ucMotifPVView->ItemText(index);
    if (!nom.isEmpty()) {
        D::FichierMotifPV = D::DossierMotifsPV + nom;
        if (PinceauVectoriel()) mod_PinceauPV_Motif::AfficherMotifsDiffus();
    }
    D::IndexMotifPV = index;
    D::FocusCanevas = vb::False;
}

// ---- Drags ----------------------------------------------------------------------

void Fenetre::ucShapeView_BeginDrag() {
    if (GlisserRefuse()) return;
    if (D::ModeOutil != OutilForme) {
        D::ModeOutil = OutilForme;
        main_window::ChangeCommandBars(false, false);
    }
    Glisser(*ucShapeView, D::CheminCategorie);
}

void Fenetre::ucSVGView_BeginDrag() {
    if (GlisserRefuse()) return;
    Glisser(*ucSVGView, D::DossierPinceaux);
}

void Fenetre::ucMotifPVView_BeginDrag() {
    if (GlisserRefuse()) return;
    Glisser(*ucMotifPVView, D::DossierMotifsPV);
}

void Fenetre::Glisser(qb::ThumbnailList& vue, const QString& dossier) {
    const QPoint pointeur = QCursor::pos();
    const QString nom = vue.ItemText(vue.ItemFindState(-1, true));
    if (nom.isEmpty()) return;
    // The canvas's drop handler inserts the shared current file by its ending.
    QString chemin = dossier + nom;
    chemin.replace(QStringLiteral("//"), QStringLiteral("/"));
    D::FichierCourant = chemin;
    auto* glisser = new QDrag(&vue);
    auto* donnees = new QMimeData;
    donnees->setData(QLatin1String(CanvasView::MimeSourceInterne), QByteArrayLiteral("pbxDrop"));
    glisser->setMimeData(donnees);
    if (const QListWidgetItem* item = vue.currentItem(); item && !item->icon().isNull())
        glisser->setPixmap(item->icon().pixmap(vue.iconSize()));
    // Once the drag runs, the pointer is back where the press left it; the
    // moves that follow carry the drag.
    QTimer::singleShot(0, &vue, [pointeur] { qb::DeplacerPointeurEcran(pointeur); });
    if (ExecuterGlisser) ExecuterGlisser(*glisser);
    else glisser->exec(Qt::CopyAction);
    glisser->deleteLater();
}

} // namespace frm_Shape
