// The brush pane's three picture libraries: their folder scans, the item
// chosen in each and what it sets or opens, the pop-up menus.
#include "ui/frm_Brush.h"

#include "brushes/brush_libraries.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mask/state_mask.h"
#include "i18n/mod_Caption.h"
#include "platform/thumbnail_list.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QVBoxLayout>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr int kCoteVignette = 60;
// Milliseconds between starting a library's timer and its scan, for the first filling and for a
// refresh alike.
constexpr int kDelaiExploration = 100;

// A mask or blend picture opens in the brush sub-mode: the pixel edit in
// progress is finished first.
void PasserAuPinceau() {
    // Already in the brush sub-mode, nothing is finished. Otherwise the sub-mode is changed before
    // Finir is called, so Finir runs with the new one in place.
    if (D::SousModeOutil == RetouchePinceau) return;
    D::SousModeOutil = RetouchePinceau;
    mod_PreparationFinir::Finir(false);
}

// A motif is in use in two cases: as brush mode 1 in the brush sub-mode, or as fill type 1 in the
// motif sub-mode.
bool MotifEnUsage() {
    return (D::SousModeOutil == RetouchePinceau && D::ModePinceau == 1) ||
           (D::SousModeOutil == RetoucheMotif && D::TypeRemplissage == 1);
}

// The item's picture loaded as the mask, the overlays held meanwhile (the
// mask library passes no kept matrix).
void ChargerMasqueElement() {
    // The flag is raised only around the load and ends at False whatever it was before.
    D::DessinMasqueSuspendu = vb::True;
    mod_Mask::ChargerImageMasque(false);
    D::DessinMasqueSuspendu = vb::False;
}

// The item becomes the mask of the open mask-filter panel: a picture mask
// stretched over the picture from a fresh placement, inverted when the
// panel's inversion is on, shown or mixed into the filtered picture.
void ChoisirMasqueFiltre() {
    // Saved because stretching is forced for this mask only; the former setting is put back once
    // the mask has been drawn or applied.
    const vb::Bool16 etiree = D::ImageEtiree;
    D::MasqueTravailModifie = vb::False;
    D::ImageEtiree = vb::True;
    // The panel's group 2 is opened only when the mask type really changes, so picking another
    // picture leaves the panel's groups alone.
    if (D::TypeMasque != 1) {
        D::TypeMasque = 1;
        if (frm_MaskFiltre* panneau = frm_MaskFiltre::Instance()) panneau->OuvrirGroupe(2);
    }
    ChargerMasqueElement();
    // Loading brings in the picture uninverted, so the inversion is applied again for each item,
    // and the texture is rebuilt afterwards to match the inverted mask.
    if (vb::IsTrue(D::MasqueInverse)) {
        mod_Mask::InverserMasque();
        mod_Mask::CreerTextureMasque();
    }
    // The identity matrix drops the placement of the previous mask; it is set before the working
    // copy is made and the mask drawn or applied.
    D::MaskMatrix = QTransform();
    mod_Mask::CopierMasqueTravail();
    if (vb::IsTrue(D::MasqueVisible))
        mod_Mask::DessinerMasque();
    else
        mod_Mask::AppliquerMasque();
    D::ImageEtiree = etiree;
    D::ImageMasqueChargee = vb::True;
}

} // namespace

bool frm_Brush::ExtensionAdmise(const QString& chemin, bool calque) {
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    // A path without a dot is refused. A dot in a folder name can be the last one: "a.d/photo"
    // yields "d/p", which matches nothing.
    if (point < 0) return false;
    const QString e = chemin.mid(point + 1, 3).toLower();
    for (const char* x : {"bmp", "jpg", "png", "gif", "ico", "tif"}) {
        if (!calque && (qstrcmp(x, "ico") == 0 || qstrcmp(x, "tif") == 0)) continue;
        if (e == QLatin1String(x)) return true;
    }
    return false;
}

// The mask case leaves the switch for the final return, so each path through the function returns
// a folder.
QString frm_Brush::Dossier(Bibliotheque b) {
    switch (b) {
    case Textures: return brush_libraries::DossierTextures();
    case Motifs: return brush_libraries::DossierMotifs();
    case Masques: break;
    }
    return brush_libraries::DossierMasques();
}

qb::ThumbnailList* frm_Brush::Vue(Bibliotheque b) const {
    return b == Textures ? ucBrushView : b == Motifs ? ucMotifView : ucMaskView;
}

// Returns a reference so that ExplorerDossier can set and clear the very flag the item handlers
// read.
bool& frm_Brush::Chargement(Bibliotheque b) {
    return b == Textures ? ChargementTextures : b == Motifs ? ChargementMotifs : ChargementMasques;
}

// One loop builds the three libraries; the pointer to member in each row tells which view field to
// fill. The timers are created stopped, and ArmerBibliotheques or Rafraichir starts them.
void frm_Brush::CreerBibliotheques() {
    const struct {
        Bibliotheque b;
        QWidget* conteneur;
        qb::ThumbnailList* frm_Brush::*vue;
        const char* nom;
    } bibliotheques[] = {{Textures, cnrTexture, &frm_Brush::ucBrushView, "ucBrushView"},
                         {Motifs, cnrMotif, &frm_Brush::ucMotifView, "ucMotifView"},
                         {Masques, cnrMask, &frm_Brush::ucMaskView, "ucMaskView"}};
    for (const auto& x : bibliotheques) {
        auto* vue = new qb::ThumbnailList(x.conteneur);
        vue->setObjectName(QLatin1String(x.nom));
        vue->Initialize();
        vue->SetThumbnailSize(kCoteVignette);
        auto* disposition = new QVBoxLayout(x.conteneur);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(vue);
        this->*x.vue = vue;
        // Copied so that the lambdas capture the value: they run long after the loop and its table
        // are gone.
        const Bibliotheque b = x.b;
        vue->ItemClick = [this, b](int) { ElementChoisi(b); };
        vue->ItemRightClick = [this, b](int) { MenuBibliotheque(b, true); };
        auto* minuterie = new QTimer(this);
        minuterie->setSingleShot(true);
        minuterie->setInterval(kDelaiExploration);
        connect(minuterie, &QTimer::timeout, this, [this, b] { ExplorerDossier(b); });
        // The enum values 0 to 2 index the timer array, so a new library needs a larger array as
        // well as a table row.
        tmrExplore_[b] = minuterie;
    }
}

// The flag is never lowered here, so later entries into picture editing do not scan again;
// Rafraichir is the way to do that.
void frm_Brush::ArmerBibliotheques() {
    if (bibliothequesArmees_) return;
    bibliothequesArmees_ = true;
    for (QTimer* t : tmrExplore_) t->start();
}

void frm_Brush::ExplorerDossier(Bibliotheque b) {
    tmrExplore_[b]->stop();
    // A scan that falls due while the program is closing is dropped; the callback given to
    // LoadFolder reports the same request during the scan.
    if (vb::IsTrue(D::FermetureDemandee)) return;
    bool& enCours = Chargement(b);
    enCours = true;
    qb::ThumbnailList* vue = Vue(b);
    vue->LoadFolder(Dossier(b), [] { return vb::IsTrue(D::FermetureDemandee); });
    // Selecting the first item chooses it, with the scan flag still set.
    if (vue->Count() > 0 && vue->ItemFindState(-1, false) < 0) {
        vue->setCurrentRow(0);
        vue->SetItemSelected(0, true);
    }
    // Lowered only after the automatic selection, so that ucMotifView_ItemClick can tell it from a
    // user's click and leave the brush mode alone.
    enCours = false;
    main_window::FocusCanevas();
}

void frm_Brush::Rafraichir(Bibliotheque b) {
    Vue(b)->Clear();
    // Starting a running timer restarts its delay, so refreshes in quick succession lead to a
    // single scan.
    tmrExplore_[b]->start();
}

void frm_Brush::RafraichirMask() {
    if (frm_Brush* volet = Instance()) volet->Rafraichir(Masques);
}

QString frm_Brush::ElementCourant(Bibliotheque b) const {
    const qb::ThumbnailList* vue = Vue(b);
    // Asks for the focused item, whereas the scan's test asks for a selected one; a negative index
    // means there is none.
    const int i = vue->ItemFindState(-1, true);
    return i < 0 ? QString() : vue->ItemText(i);
}

QString frm_Brush::ElementMaskSelectionne() {
    frm_Brush* volet = Instance();
    return volet ? volet->ElementCourant(Masques) : QString();
}

// The scan flag is treated differently by library: textures receive it as an argument, the motif
// handler reads it itself, and the mask handler does not consult it.
void frm_Brush::ElementChoisi(Bibliotheque b) {
    switch (b) {
    case Textures: brush_libraries::ChoisirTexture(ElementCourant(Textures), ChargementTextures); break;
    case Motifs: ucMotifView_ItemClick(); break;
    case Masques: ucMaskView_ItemClick(); break;
    }
}

void frm_Brush::ucMotifView_ItemClick() {
    // Folder and name are joined as they are, so Dossier has to end with a separator.
    const QString chemin = Dossier(Motifs) + ElementCourant(Motifs);
    // While a blend is edited the motif serves as the blend layer, unless motifs are already in
    // use by the brush or the fill. This path returns early, so the motif brush and CheminMotif
    // stay unchanged.
    if (vb::IsTrue(D::EditionFusion) && !MotifEnUsage()) {
        D::FichierCalque = chemin.trimmed();
        PasserAuPinceau();
        if (ExtensionAdmise(D::FichierCalque, true))
            mod_Fusion::OuvrirImageFusion(D::FichierCalque);
        return;
    }
    D::CheminMotif = chemin;
    mod_BrosseSub::CreerBrosseMotif(false);
    // A click in the brush sub-mode switches the brush to motif mode. The scan's own selection
    // does not: it only prepares the motif brush.
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetouchePinceau && D::ModePinceau != 1 &&
        !ChargementMotifs) {
        D::ModePinceau = 1;
        mod_PreparationFinir::Preparer();
        main_window::ModifierTitrePinceau();
    }
    if (D::SousModeOutil == RetoucheMotif) {
        D::TypeRemplissage = 1;
        main_window::ModifierTitreRemplissageType();
    }
    // Beyond this point only a motif fill in picture editing is left, which is redrawn as a
    // preview or filled again with the new motif.
    if (D::ModeOutil != OutilRetouche || !MotifEnUsage() || D::SousModeOutil != RetoucheMotif) return;
    if (vb::IsTrue(D::ApercuMotif))
        mod_BrosseSub::DessinerBrosse();
    else
        mod_Remplissage::Remplir(true, false);
}

// The path is stored first and the active mode then decides its use, mask editing being tested
// before blend editing. When no branch applies, the choice only records the path.
void frm_Brush::ucMaskView_ItemClick() {
    const QString chemin = (Dossier(Masques) + ElementCourant(Masques)).trimmed();
    if (vb::IsTrue(D::EditionFusion))
        D::FichierCalque = chemin;
    else
        D::FichierMasque = chemin;
    if (vb::IsTrue(D::EditionMasque)) {
        PasserAuPinceau();
        // The sub-mode has already changed by now, so a file with a refused ending still leaves
        // the tool in the brush sub-mode, with nothing opened.
        if (ExtensionAdmise(D::FichierMasque, false)) mod_Mask::OuvrirMasque(D::FichierMasque);
    } else if (vb::IsTrue(D::EditionFusion)) {
        PasserAuPinceau();
        if (ExtensionAdmise(D::FichierCalque, true))
            mod_Fusion::OuvrirImageFusion(D::FichierCalque);
    } else if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheMotif && D::ModeRemplissage > 2) {
        ChargerMasqueElement();
        if (vb::IsTrue(D::MasqueVisible))
            mod_Mask::DessinerMasque();
        else
            mod_Remplissage::Remplir(true, false);
    } else if (D::ModeOutil == OutilRetouche &&
               (D::SousModeOutil == RetoucheFiltre || D::SousModeOutil == RetoucheMasque) &&
               vb::IsTrue(D::FiltreMasqueOuvert)) {
        ChoisirMasqueFiltre();
    }
}

QMenu* frm_Brush::MenuBibliotheque(Bibliotheque b, bool montrer) {
    // At most one menu exists at a time. If the former one was deleted on closing, menu_ reads
    // null and deleting null does nothing.
    delete menu_.data();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Popup"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto ajouter = [this, menu](int32_t id, const QString& texte) {
        QAction* action = menu->addAction(texte);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { CommandBars_Execute(id); });
    };
    // Each library has its own block of ids: the first deletes, the next renames.
    // CommandBars_Execute recovers the library from the id, so the blocks must keep to its bounds.
    const int32_t premier = b == Textures ? 61102 : b == Motifs ? 61112 : 61122;
    ajouter(premier, mod_Caption::CaptionOuVide(585));
    ajouter(premier + 1, mod_Caption::CaptionOuVide(586));
    if (b == Masques) {
        menu->addSeparator();
        ajouter(61124, QStringLiteral("Ouvrir le dossier"));
        ajouter(61125, QStringLiteral("Actualiser"));
    }
    menu_ = menu;
    // popup returns at once and the choice arrives later through triggered. Without montrer the
    // menu is built but not shown, and the next call or the pane's end frees it.
    if (montrer) menu->popup(QCursor::pos());
    return menu;
}

void frm_Brush::CommandBars_Execute(int32_t id) {
    // For example 61103 is below 61110 and means textures, 61113 motifs, and 61125 masks.
    const Bibliotheque b = id < 61110 ? Textures : id < 61120 ? Motifs : Masques;
    switch (id) {
    case 61102:
    case 61112:
    case 61122:
        // The view is scanned again only when Supprimer reports success; after a rename it is
        // scanned in any case, as no result is tested there.
        if (brush_libraries::Supprimer(Dossier(b), ElementCourant(b))) Rafraichir(b);
        break;
    case 61103:
    case 61113:
    case 61123:
        brush_libraries::Renommer(Dossier(b), ElementCourant(b));
        Rafraichir(b);
        break;
    case 61124: OuvrirDossierMask(); break;
    case 61125: Rafraichir(Masques); break;
    default: break;
    }
}

void frm_Brush::OuvrirDossierMask() {
    // Lets events already waiting be handled before the request goes to the desktop.
    QCoreApplication::processEvents();
    QDesktopServices::openUrl(QUrl::fromLocalFile(brush_libraries::DossierMasques()));
}
