// The main window's shell: command bars and status bar, docking panes,
// visual style, output tabs, docked containers, title, status text, recent
// files, ribbon titles and information boxes.
#include "ui/frm_SVG.h"

#include "app/mod_Api.h"
#include "app/mod_Declaration.h"
#include "canvas/mod_Tracer.h"
#include "document/mod_Fichier.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "ui/mod_FichiersRecents.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>

namespace {

using namespace mod_Declaration;

// Docking panes in creation order (position 1 to 7): id and title caption.
struct PaneDef {
    int32_t id;
    int caption;
};
constexpr PaneDef kPanes[] = {{10106, 1660}, {10101, 625}, {10102, 626}, {10103, 627},
                              {10105, 628},  {10107, 1643}, {10104, 629}};
constexpr int kPaneWidth = 330;
constexpr int kHintPane = 2;

QString Caption(int n) { return mod_Caption::TryCaption(n).value_or(QString()); }

} // namespace

// ---------------------------------------------------------------------------
// Command bars, status bar, panes
// ---------------------------------------------------------------------------

void frm_SVG::CreerBarresCommandes() {
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    CommandBars->AddRibbonBar(QStringLiteral("Quillobant"));
    CommandBars->Execute_ = [this](qb::CommandBarControl& control) { CommandBars_Execute(control); };
    CommandBars->Update_ = [this](qb::CommandBarControl& control) { CommandBars_Update(control); };
    CommandBars->DropDown_ = [this](qb::CommandBarControl&) { CommandBars_Notify(); };
    CommandBars->SwitchPaneClick_ = [this](int32_t id) { StatusBar_SwitchPaneClick(id); };
    // Pane 1 the general text, pane 2 the hint of the current tool.
    CommandBars->StatusBar().AddPane(0, 0);
    CommandBars->StatusBar().AddPane(1, 0);
    CommandBars->StatusBar().AddSwitchButton(51, QStringLiteral("<"));
    CommandBars->StatusBar().AddSwitchButton(52, QStringLiteral(">"));
    DockingPaneManager = std::make_unique<qb::DockingPaneManager>(*this);
    DockingPaneManager->AttachPane_ = [this](qb::DockingPane& pane) { DockingPaneManager_AttachPane(pane); };
    DockingPaneManager->Action_ = [this](int action, qb::DockingPane& pane, bool& cancel) {
        DockingPaneManager_Action(action, pane, cancel);
    };
}

// The seven panes, tabbed in one group; each is selected once, then hidden.
void frm_SVG::CreerVoletsAncrage() {
    if (DockingPaneManager->Count() > 0) return;
    for (const PaneDef& def : kPanes) {
        qb::DockingPane* pane = DockingPaneManager->CreatePane(def.id, kPaneWidth, Caption(def.caption));
        pane->Select();
        pane->Hide();
    }
}

void frm_SVG::DockingPaneManager_AttachPane(qb::DockingPane& Pane) {
    for (const PaneDef& def : kPanes) {
        if (def.id != Pane.Id()) continue;
        // The side windows come with their own subsystems; until then the
        // pane shows an empty page of the right width.
        if (!Pane.Window()) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("pane%1Window").arg(def.id));
            page->setMinimumWidth(kPaneWidth);
            Pane.Attach(page);
        }
        return;
    }
}

void frm_SVG::DockingPaneManager_Action(int Action, qb::DockingPane& Pane, bool& Cancel) {
    Q_UNUSED(Cancel);
    switch (Action) {
    case qb::PaneActionCollapsing:
        PanneauEnMouvement = vb::True;
        break;
    case qb::PaneActionCollapsed:
        PanneauEnMouvement = vb::False;
        mod_Tracer::Redessiner(false);
        break;
    case qb::PaneActionExpanded:
        // The brush list's focus and the page list's redraw come with those panes.
        break;
    case qb::PaneActionActivated:
        TimerPaneSelected.start();
        break;
    case qb::PaneActionTabChanged:
        // The photo browser's button timer comes with the browser.
        break;
    default:
        break;
    }
    Q_UNUSED(Pane);
}

void frm_SVG::SelectPane(int32_t NoPanel) {
    cnrInfo->hide();
    const int selected = DockingPaneManager->SelectedIndex();
    if (NoPanel == selected) {
        PanneauMemorise = NoPanel;
    } else {
        PanneauxVisibles = vb::True;
        for (int i = 1; i <= DockingPaneManager->Count(); ++i) {
            DockingPaneManager->Pane(i)->Hide();
            DockingPaneManager->Pane(i)->Select();
        }
        if (qb::DockingPane* pane = DockingPaneManager->Pane(NoPanel)) pane->Select();
        PanneauCourant = NoPanel;
        PanneauMemorise = NoPanel;
    }
    if (PanneauCourant < 7) picDraw->setFocus();
}

void frm_SVG::ModifierPaneVisible() {
    const vb::Bool16 before = Occupe;
    Occupe = vb::True;
    int32_t choix = PanneauCourant;
    if (ModeOutil == 18) choix = ObjetCourant == 0 ? 7 : std::max(choix, 2);
    else if (choix == 0) choix = 1;
    PanneauCourant = choix;
    for (int i = 1; i <= DockingPaneManager->Count(); ++i) {
        DockingPaneManager->Pane(i)->Hide();
        if (PanneauxVisibles) DockingPaneManager->Pane(i)->Select();
    }
    if (PanneauxVisibles)
        if (qb::DockingPane* pane = DockingPaneManager->Pane(choix)) pane->Select();
    picDraw->setFocus();
    Occupe = before;
}

void frm_SVG::SetPubliEnabled(bool IsEnabled) {
    for (int position : {3, 2})
        if (qb::RibbonTab* tab = CommandBars->Tab(position)) tab->SetEnabled(IsEnabled);
}

// ---------------------------------------------------------------------------
// Style, output tabs, status-bar buttons, picture components
// ---------------------------------------------------------------------------

void frm_SVG::ModifierStyle() {
    if (Style < 0 || Style > 5) return;
    CommandBars->SetVisualStyle(Style);
    CommandBars->RecalcLayout();
}

void frm_SVG::TabToolBar_SelectedChanged(int Index) {
    if (!DemarrageTermine) return;
    // Leaving the mail panel unloads it: a message being written is only dropped when the user agrees.
    if (OngletSortie == 4 && Index != 4 && FenetreMailOuverte) {
        const int answer = vb::MsgBox(QStringLiteral("Le message en cours de rédaction sera perdu. Continuer ?"),
                                      vb::vbYesNo | vb::vbQuestion, QStringLiteral("Quillobant"));
        if (answer != vb::vbYes) return;
    }
    switch (Index) {
    case 0:
        if (PanneauSortiePrecedent == 4) FormatEnregistrement = 1;
        OngletSortie = 0;
        break;
    case 1:
        OngletSortie = 1;
        if (SourcePublication == 2) SourcePublication = 0;
        picPreview->hide();
        break;
    case 2:
    case 3:
        OngletSortie = Index;
        SourcePublication = 2;
        picPreview->hide();
        break;
    case 4:
        OngletSortie = 4;
        SourcePublication = 2;
        break;
    case 5:
        OngletSortie = 5;
        picPreview->hide();
        break;
    default:
        break;
    }
    // The panels themselves (save, SVG, PDF, DOCX, mail, print) come with their subsystems.
    if (Index >= 0 && Index <= 5) QB_NOT_BUILT();
    PanneauSortiePrecedent = Index;
}

void frm_SVG::StatusBar_SwitchPaneClick(int32_t Id) {
    if (Id == 51 && PageCourante >= 2) QB_NOT_BUILT(); // mod_Pages.AllerPage(page - 1)
    else if (Id == 52 && PageCourante < NombrePages) QB_NOT_BUILT(); // mod_Pages.AllerPage(page + 1)
}

// Camera raw pictures are decoded where they are read, which takes the white
// balance from mod_Declaration::BalanceBlancsRaw itself: nothing to pass on.
void frm_SVG::Modifierbalance() {}

// ---------------------------------------------------------------------------
// Docked containers
// ---------------------------------------------------------------------------

void frm_SVG::chkBordure_Click() {
    if (MiseAJourEnCours || AffichageAttributsEnCours) return;
    const vb::Bool16 avec = chkBordure->isChecked() ? vb::True : vb::False;
    for (size_t i = 1; i < Objets.size(); ++i) {
        ObjetDessin& objet = Objets[i];
        if ((objet.Selectionne || int32_t(i) == ObjetCourant) && !objet.Verrouille) objet.AvecBordure = avec;
    }
    mod_Tracer::Redessiner(false);
    AvecBordure = avec;
}

void frm_SVG::chkTrans_Click() { mod_Tracer::Redessiner(false); }
void frm_SVG::cmdFermer_Click() { picPreview->hide(); }
void frm_SVG::cmdFermerInfo_Click() { cnrInfo->hide(); }
void frm_SVG::cnrInfo_DblClick() { cnrInfo->hide(); }
void frm_SVG::cmdFermerInfoFiltreMask_Click() { cnrInfoFiltreMask->hide(); }

// ---------------------------------------------------------------------------
// Title, status text, recent files
// ---------------------------------------------------------------------------

void frm_SVG::SetTitreFeuille() {
    const ObjetDessin* courant =
        ObjetCourant > 0 && size_t(ObjetCourant) < Objets.size() ? &Objets[size_t(ObjetCourant)] : nullptr;
    const std::optional<QString> titre =
        mod_FichiersRecents::TitreFenetre(ModeOutil, courant, DocLargeur, DocHauteur, FormatPhysique != 0, IndexDPI, NomProjet);
    if (titre) setWindowTitle(*titre);
    CommandBars->RecalcLayout();
}

void frm_SVG::UpdateStatusBar(float x, float y, float percent, bool clear) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(percent);
    if (clear) CommandBars->StatusBar().SetPaneText(kHintPane, QString());
    else mod_Commentaires::AfficherCommentaire(0);
}

void frm_SVG::ActuRecent(const QString& path) {
    mod_FichiersRecents::Ajouter(path);
    qb::RecentFileList& list = CommandBars->RecentFiles();
    while (list.Count() > 0) list.Remove(1);
    for (int i = 9; i >= 1; --i) list.Add(FichiersRecents[size_t(i - 1)]);
    CommandBars->RefreshRecentFiles();
}

void frm_SVG::ExeRecent(uint8_t n) {
    if (n < 1 || n > 9) return;
    if (ModeOutil == 18 && SousModeOutil == 7 && !OptionImage7110) {
        vb::MsgBox(Caption(560), vb::vbOKOnly);
        return;
    }
    const vb::Bool16 before = Occupe;
    Occupe = vb::True;
    const QString entree = mod_Fichier::NettoyerChaineFixe(FichiersRecents[size_t(n - 1)]);
    QString p = entree;
    while (p.size() > 2 && p.endsWith(QChar(0))) p.chop(1);
    const QString ext = mod_Fichier::ExtensionFichier(p, false);
    if (CurseurAttente) setCursor(*CurseurAttente);
    OperationTexte = 0;
    const mod_FichiersRecents::Ouverture ouverture = mod_FichiersRecents::OuvertureRecente(ext);
    if (ModeOutil == 18) {
        // The photo-retouch opener picks its reader by extension itself.
        mod_Fichier::OuvrirFichierParExtension(entree);
    } else if (ouverture.ouvreur != mod_FichiersRecents::Ouvreur::Aucun &&
               !(PaginationEnEdition && ouverture.pagination == mod_FichiersRecents::Pagination::Rien)) {
        const int32_t mode = ouverture.modeCible;
        if (ModeOutil != 0 && !(mode == 7 && ModeOutil == 7)) {
            ModeOutil = mode;
            ChangeCommandBars(false, false);
        }
        if (!PaginationEnEdition || ouverture.pagination == mod_FichiersRecents::Pagination::Ouvre) {
            if (ouverture.ouvreur == mod_FichiersRecents::Ouvreur::Projet) mod_Fichier::OuvrirProjet(entree, false);
            else mod_Fichier::OuvrirFichierParExtension(entree);
        }
    }
    unsetCursor();
    Occupe = before;
}

// ---------------------------------------------------------------------------
// Ribbon titles
// ---------------------------------------------------------------------------

// Caption of entry k of the pop-up of control id (and entry m of that entry's pop-up).
QString frm_SVG::LibelleEntree(int32_t id, int k, int m) const {
    qb::CommandBarControl* control = CommandBars->FindControl(id);
    if (!control || !control->PopupBar()) return {};
    qb::CommandBarControl* entry = control->PopupBar()->Control(k);
    if (!entry) return {};
    if (m == 0) return entry->Caption();
    qb::CommandBarControl* inner = entry->PopupBar() ? entry->PopupBar()->Control(m) : nullptr;
    return inner ? inner->Caption() : QString();
}

void frm_SVG::ModifierTitreFiltre() {
    const int32_t f = FamilleFiltre;
    const QString famille = LibelleEntree(40000, f + 1);
    QString titre = famille;
    TitreFiltre = famille;
    const int32_t index = f == 0 ? FiltreCourant : f == 1 ? FiltreFlou : f == 6 ? FiltreMorphologie : f == 7 ? FiltreEffet : -1;
    if (index >= 0) {
        const QString filtre = LibelleEntree(40000, f + 1, index + 1);
        titre = famille + QStringLiteral(" > ") + filtre;
        TitreFiltre = filtre;
    }
    if (qb::CommandBarControl* c = CommandBars->FindControl(40000)) c->SetCaption(Caption(363) + QStringLiteral(" > ") + titre);
    if (qb::CommandBarControl* c = CommandBars->FindControl(40010)) c->SetCaption(Caption(903) + QStringLiteral(" > ") + TitreFiltre);
}

void frm_SVG::ModifierTitrePinceau() {
    const int32_t b = FamillePinceau;
    QString titre = LibelleEntree(41100, b + 1);
    const int32_t variante = b == 0 ? VariantePinceau0 : b == 1 ? VariantePinceau1 : b == 2 ? VariantePinceau2 : b == 4 ? VariantePinceau4 : -1;
    if (variante >= 0) titre += QStringLiteral(" > ") + LibelleEntree(41100, b + 1, variante + 1);
    if (qb::CommandBarControl* c = CommandBars->FindControl(41100)) c->SetCaption(Caption(362) + QStringLiteral(" >  ") + titre);
}

void frm_SVG::ModifierTitreDetourer() {
    if (qb::CommandBarControl* c = CommandBars->FindControl(42000))
        c->SetCaption(Caption(895) + QStringLiteral(" > ") + LibelleEntree(42000, ModeDetourage + 1));
}

void frm_SVG::ModifierTitreRemplissageMode() {
    if (qb::CommandBarControl* c = CommandBars->FindControl(3700))
        c->SetCaption(Caption(923) + QStringLiteral(" > ") + LibelleEntree(3700, ModeRemplissage + 1));
}

void frm_SVG::ModifierTitreRemplissageType() {
    if (qb::CommandBarControl* c = CommandBars->FindControl(3710))
        c->SetCaption(Caption(924) + QStringLiteral(" > ") + LibelleEntree(3710, TypeRemplissage + 1));
}

void frm_SVG::ActuMaskEditCaption() {
    qb::CommandBarControl* control = CommandBars->FindControl(30310);
    qb::CommandBarControl* entry = control && control->PopupBar() ? control->PopupBar()->Control(1) : nullptr;
    if (entry) entry->SetCaption(Caption(EditionMasque ? 958 : 959));
}

void frm_SVG::ResetTransformContourImage() {
    // OptionsTransformation: 0 the picture, 1 the outline.
    if (!OptionsTransformation[1]) {
        OptionsTransformation[1] = true;
        ModifierCaptionCommande(4, 4023, mod_Caption::GetCaption50(8));
    }
    if (!OptionsTransformation[0]) {
        OptionsTransformation[0] = true;
        ModifierCaptionCommande(4, 4022, mod_Caption::GetCaption50(4));
    }
}

void frm_SVG::ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    if (qb::CommandBarControl* control = CommandBars->FindControl(barre, id)) control->SetCaption(caption);
}

// ---------------------------------------------------------------------------
// Information boxes
// ---------------------------------------------------------------------------

void frm_SVG::AfficherInfoPanneaux() {
    Preferences.InfoPanneauxVue = vb::True;
    if (PanneauxVisibles) return;
    const int w = vb::CInt(FacteurAffichage * 540);
    const QRect r = RectangleCommande(2, 10110);
    const QPoint haut = picDraw->mapFrom(this, QPoint(r.left(), 0));
    cnrInfo->setGeometry(haut.x() - w, vb::CInt(48 * FacteurAffichage) + r.top() + r.bottom(), w, 0);
    cnrInfo->raise();
    TimerInfo.start();
    cnrInfo->show();
}

QRect frm_SVG::RectangleCommande(int barre, int32_t id) const {
    qb::CommandBarControl* control = CommandBars->FindControl(barre, id);
    return control ? control->Rect() : QRect();
}

void frm_SVG::AfficherInfoFiltreMask() {
    if (Preferences.InfoFiltreMaskVue) return;
    Preferences.InfoFiltreMaskVue = vb::True;
    TimerInfoFiltreMask.start();
}
