// The shape library pane: its load, the category combo, the one-shot fill
// of the shape view and the item click by tool mode.
#include "ui/frm_Shape.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/state_captions.h"
#include "platform/thumbnail_list.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/mShape.h"
#include "vector/mod_Selection.h"
#include "vector/mod_Shape.h"
#include "vector/state_shapes.h"

#include <QComboBox>
#include <QDir>
#include <QListWidgetItem>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace frm_Shape {

namespace {

namespace D = mod_Declaration;

constexpr int CaptionPremiereCategorie = 1950;
constexpr int TailleVignette = 50;
constexpr int DelaiRemplissageMs = 100;

Fenetre* chargee = nullptr;
// The first activation of the run has started the fill; later fills come
// from refreshes and category changes.
bool explorationLancee = false;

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

void RafraichirShape() {
    if (!chargee) return;
    // A saved shape lands in the user's folder: show it there.
    chargee->cmbDir->setCurrentIndex(mod_Shape::CategorieMesFormes);
    mod_Shape::ChoisirCategorie(mod_Shape::CategorieMesFormes);
    chargee->RafraichirShape();
}

Fenetre::Fenetre(QWidget* parent) : QMainWindow(parent) {
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("frm_Shape"));
    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(0, 0, 0, 0);
    cmbDir = new QComboBox(centre);
    cmbDir->setObjectName(QStringLiteral("cmbDir"));
    cnrShape = new QWidget(centre);
    cnrShape->setObjectName(QStringLiteral("cnrShape"));
    auto* contenu = new QVBoxLayout(cnrShape);
    contenu->setContentsMargins(5, 10, 0, 0);
    ucShapeView = new qb::ThumbnailList(cnrShape);
    ucShapeView->setObjectName(QStringLiteral("ucShapeView"));
    contenu->addWidget(ucShapeView);
    disposition->addWidget(cmbDir);
    disposition->addWidget(cnrShape, 1);
    setCentralWidget(centre);
    tmrExploreShapeFolder.setSingleShot(true);
    tmrExploreShapeFolder.setInterval(DelaiRemplissageMs);
    QObject::connect(&tmrExploreShapeFolder, &QTimer::timeout, this, [this] { tmrExploreShapeFolder_Timer(); });
    Form_Load();
}

Fenetre::~Fenetre() {
    // Form_Unload
    tmrExploreShapeFolder.stop();
    D::BibliothequeFormesOuverte = vb::False;
    if (chargee == this) chargee = nullptr;
}

void Fenetre::Form_Load() {
    premierChargement_ = true;
    ucShapeView->Initialize();
    ucShapeView->SetThumbnailSize(TailleVignette);
    ucShapeView->ItemClick = [this](int i) { ucShapeView_ItemClick(i); };
    const QSignalBlocker silence(cmbDir);
    cmbDir->clear();
    cmbDir->addItems(NomsCategories());
    cmbDir->setCurrentIndex(D::IndexCategorie);
    QObject::connect(cmbDir, &QComboBox::activated, this, [this](int i) { cmbDir_Click(i); });
    D::BibliothequeFormesOuverte = vb::True;
    chargee = this;
}

void Fenetre::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Form_Activate();
}

void Fenetre::Form_Activate() {
    if (explorationLancee) return;
    explorationLancee = true;
    tmrExploreShapeFolder.start();
}

void Fenetre::cmbDir_Click(int index) {
    mod_Shape::ChoisirCategorie(index);
    // Also right after a reload, whose views stay empty until a refresh or a
    // category change; a fill still waiting simply starts again.
    RafraichirShape();
}

void Fenetre::RafraichirShape() {
    ucShapeView->Clear();
    mShape::SupprimerVignettesDossier(mod_Shape::DossierCategorieAffichee());
    tmrExploreShapeFolder.start();
}

void Fenetre::tmrExploreShapeFolder_Timer() {
    tmrExploreShapeFolder.stop();
    D::ChargementFormes = vb::True;
    const QString dossier = mod_Shape::DossierCategorieAffichee();
    ucShapeView->Clear();
    const QStringList fichiers =
        QDir(dossier).entryList({QStringLiteral("*.vxs"), QStringLiteral("*.VXS")}, QDir::Files, QDir::Name);
    // Filling and its selection are not a choice of the user: no item click.
    const QSignalBlocker silence(ucShapeView);
    for (const QString& nom : fichiers) {
        const QImage vignette = mod_Shape::VignetteForme(dossier + nom, TailleVignette);
        auto* item = new QListWidgetItem(nom, ucShapeView);
        if (!vignette.isNull()) item->setIcon(QIcon(QPixmap::fromImage(vignette)));
    }
    if (ucShapeView->Count() > 0) {
        if (premierChargement_) {
            ucShapeView->SetItemSelected(std::clamp(D::IndexForme, 0, ucShapeView->Count() - 1), true);
        } else if (ucShapeView->ItemFindState(-1, false) < 0) {
            ucShapeView->SetItemSelected(0, true);
            D::IndexForme = 0;
        }
    }
    premierChargement_ = false;
    D::ChargementFormes = vb::False;
}

void Fenetre::ucShapeView_ItemClick(int index) {
    if (index < 0 || index >= ucShapeView->Count()) return;
    D::IndexForme = index;
    const QString chemin = D::CheminCategorie + ucShapeView->ItemText(index);
    switch (D::ModeOutil) {
    case tool_modes::OutilForme:
        D::FichierFormeCourant = chemin;
        mod_Shape::ChargerFormeOutil(chemin);
        break;
    case tool_modes::OutilSelection:
        // Entering the shape tool loads the current shape file.
        D::FichierFormeCourant = chemin;
        D::ModeOutil = tool_modes::OutilForme;
        main_window::ChangeCommandBars(false, false);
        break;
    case tool_modes::OutilRetouche:
        D::FichierFormeCourant = chemin;
        mod_Selection::ChargerFormeSelection();
        break;
    default: break;
    }
}

} // namespace frm_Shape
