// The main window's shell: command bars and status bar, docking panes,
// visual style, output tabs, docked containers, title, status text, recent
// files, ribbon titles and information boxes.
#include "ui/frm_SVG.h"

#include "brushes/frm_CurseurMenu.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "canvas/input/state_input.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/state_clipboard.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/recent_files.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/command_ids.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "pdf/frm_VignettePDF.h"
#include "pdf/mod_PDF.h"
#include "pdf/mod_VignettePDF.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_PageListe.h"
#include "ui/context_menus.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Tip.h"
#include "ui/frm_Shape.h"
#include "ui/frm_Vignette.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"

#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <QCursor>
#include "ui/frm_Attributs.h"
#include "ui/frmColorPicker.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_DetourageSelection.h"

#include <QMenu>
#include <QWidgetAction>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

using namespace tool_modes;

namespace {

using namespace mod_Declaration;

// Docking panes in creation order (position 1 to 7): id and title caption.
struct PaneDef {
    // The id is what DockingPaneManager_AttachPane matches to choose a window. SelectPane and
    // ModifierPaneVisible work with the pane's position instead, so the two kinds of number must
    // not be mixed.
    int32_t id;
    int caption;
};
// The order of the entries carries meaning, because SelectPane and ModifierPaneVisible use fixed
// positions. Position 1 is the page list, 2 the layers, 3 the attributes and 7 the pane with id
// 10104, so moving an entry means changing those tests too.
constexpr PaneDef kPanes[] = {{10106, 1660}, {10101, 625}, {10102, 626}, {10103, 627},
                              {10105, 628},  {10107, 1643}, {10104, 629}};
constexpr int kPaneWidth = 330;
constexpr int kPaneCalques = 10101; // the layers pane
constexpr int kPanePinceaux = 10105; // the brushes pane
constexpr int kPaneAttributs = 10102;
constexpr int kPaneCouleurs = 10103;
constexpr int kPaneFormes = 10107; // the shape library
constexpr int kPanePages = 10106; // the page list
// An id looked up with FindPane on the status bar; it has nothing to do with the docking pane
// positions above.
constexpr int kHintPane = 2;

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

} // namespace

// ---------------------------------------------------------------------------
// Command bars, status bar, panes
// ---------------------------------------------------------------------------

void frm_SVG::CreerBarresCommandes() {
    // The bars come first because the handlers below are stored in them. The handlers capture the
    // window by pointer and so are valid only while it lives. LibelleMenu copes with the time
    // before this call by testing the pointer, while most other methods here use CommandBars
    // directly and need it built.
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    CommandBars->AddRibbonBar(QStringLiteral("Quillobant"));
    CommandBars->Execute_ = [this](qb::CommandBarControl& control) { CommandBars_Execute(control); };
    CommandBars->Update_ = [this](qb::CommandBarControl& control) { CommandBars_Update(control); };
    CommandBars->DropDown_ = [this](qb::CommandBarControl&) { CommandBars_Notify(); };
    CommandBars->ControlSelected_ = [this](qb::CommandBarControl* control) { CommandBars_ControlSelected(control); };
    CommandBars->PopupOpening_ = [this](qb::CommandBar& bar) { CommandBars_InitCommandsPopup(bar); };
    CommandBars->SwitchPaneClick_ = [this](int32_t id) { StatusBar_SwitchPaneClick(id); };
    // The index of the new tab is dropped, so CommandBars_SelectedTabChanged takes no argument and
    // must find the selected tab by itself.
    CommandBars->SelectedTabChanged_ = [this](int) { CommandBars_SelectedTabChanged(); };
    // The status bar's panes are built with the bars, while the window loads.
    DockingPaneManager = std::make_unique<qb::DockingPaneManager>(*this);
    DockingPaneManager->AttachPane_ = [this](qb::DockingPane& pane) { DockingPaneManager_AttachPane(pane); };
    // The cancel flag is passed on by reference, so that a value set in the handler would reach
    // the pane manager.
    DockingPaneManager->Action_ = [this](int action, qb::DockingPane& pane, bool& cancel) {
        DockingPaneManager_Action(action, pane, cancel);
    };
}

// The seven panes, tabbed in one group; each is selected once, then hidden.
void frm_SVG::CreerVoletsAncrage() {
    // A second call does nothing once panes exist, which keeps the positions at 1 to 7 and
    // prevents duplicate ids.
    if (DockingPaneManager->Count() > 0) return;
    for (const PaneDef& def : kPanes) {
        qb::DockingPane* pane = DockingPaneManager->CreatePane(def.id, kPaneWidth, Caption(def.caption));
        pane->Select();
        pane->Hide();
    }
}

// Gives a pane its window the first time it is asked for. Each branch tests that Window() is still
// null, so a later call for the same pane creates nothing and keeps the window and its state. An
// id outside kPanes falls through the loop and is ignored.
void frm_SVG::DockingPaneManager_AttachPane(qb::DockingPane& Pane) {
    if (Pane.Id() == kPanePages && !Pane.Window()) {
        Pane.Attach(new frm_PageListe);
        return;
    }
    for (const PaneDef& def : kPanes) {
        if (def.id != Pane.Id()) continue;
        // The side windows come with their own subsystems; until then the
        // pane shows an empty page of the right width.
        if (!Pane.Window() && def.id == kPaneCalques) {
            Pane.Attach(new frm_Vignette);
        } else if (!Pane.Window() && def.id == kPaneAttributs) {
            Pane.Attach(new frm_Attributs);
        } else if (!Pane.Window() && def.id == kPaneCouleurs) {
            auto* couleurs = new frmColorPicker;
            couleurs->setMinimumWidth(kPaneWidth);
            Pane.Attach(couleurs);
        } else if (!Pane.Window() && def.id == kPaneFormes) {
            auto* formes = new frm_Shape::Fenetre;
            formes->setMinimumWidth(kPaneWidth);
            Pane.Attach(formes);
        } else if (!Pane.Window() && def.id == kPanePinceaux) {
            // Charger returns a reference to the brush window, so its address is attached here,
            // while the other branches attach a window created on the spot.
            Pane.Attach(&frm_Brush::Charger());
        } else if (!Pane.Window()) {
            // Of the ids in kPanes only 10104 gets this far, since the others are taken by the
            // branches above. Its page is named "pane10104Window".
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
        // PanneauEnMouvement stays true from the collapsing event to the collapsed one. It is
        // lowered before the canvas is redrawn, so that the redraw runs with the movement already
        // over.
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
        // Both show the document as it is now, which changed while they were out of sight.
        if (Pane.Id() == kPaneAttributs) mod_Attributs::AfficherAttributs(true);
        if (Pane.Id() == kPanePages) mod_Pages::TracerListePages(0, 0, false);
        break;
    case qb::PaneActionTabChanged:
        // The photo browser's button timer comes with the browser.
        break;
    default:
        break;
    }
}

// Takes a position from 1 to Count(), not a pane id. Any information box about the panes is closed
// first, whether or not the selection changes.
void frm_SVG::SelectPane(int32_t NoPanel) {
    cnrInfo->hide();
    const int selected = DockingPaneManager->SelectedIndex();
    // The pane is already in front, so its number is remembered and the hide and select cycle is
    // skipped. PanneauCourant keeps its value in this case.
    if (NoPanel == selected) {
        PanneauMemorise = NoPanel;
    } else {
        PanneauxVisibles = vb::True;
        // Every pane is hidden and selected again so that the whole group is present, which leaves
        // the last one in front. The wanted pane must therefore be selected after the loop; done
        // before it, the choice would be lost.
        for (int i = 1; i <= DockingPaneManager->Count(); ++i) {
            DockingPaneManager->Pane(i)->Hide();
            DockingPaneManager->Pane(i)->Select();
        }
        if (qb::DockingPane* pane = DockingPaneManager->Pane(NoPanel)) pane->Select();
        PanneauCourant = NoPanel;
        PanneauMemorise = NoPanel;
        // The attributes pane shows the current object as it is now.
        if (PanneauCourant == 3) mod_Attributs::AfficherAttributs(true);
        // Position 1 is the page list, and its refresh is left to the timer instead of being done
        // inside the selection.
        if (PanneauCourant == 1) TimerPage.start();
    }
    // The keyboard goes back to the canvas for positions 1 to 6, so that its shortcuts work at
    // once. Position 7 is left out and keeps whatever focus it took.
    if (PanneauCourant < 7) picDraw->setFocus();
}

// Chooses the pane that suits the current tool and puts it in front. Occupe is raised meanwhile
// and then set back to its earlier value, not to false, so that a caller that was already busy
// stays busy.
void frm_SVG::ModifierPaneVisible() {
    const vb::Bool16 before = Occupe;
    Occupe = vb::True;
    int32_t choix = PanneauCourant;
    // In retouch mode without a current object the choice is 7. With an object it is at least 2,
    // so the page list is passed over: 0 and 1 become 2, while 4 stays 4. In the other modes only
    // 0 is replaced, by 1.
    if (ModeOutil == tool_modes::OutilRetouche) choix = ObjetCourant == 0 ? 7 : std::max(choix, 2);
    else if (choix == 0) choix = 1;
    PanneauCourant = choix;
    // With PanneauxVisibles false the loop hides the panes and brings none back. PanneauCourant
    // has still been updated, so the right pane is known when they are shown again.
    for (int i = 1; i <= DockingPaneManager->Count(); ++i) {
        DockingPaneManager->Pane(i)->Hide();
        if (PanneauxVisibles) DockingPaneManager->Pane(i)->Select();
    }
    if (PanneauxVisibles)
        if (qb::DockingPane* pane = DockingPaneManager->Pane(choix)) pane->Select();
    picDraw->setFocus();
    TimerPage.start();
    Occupe = before;
}

void frm_SVG::SetPubliEnabled(bool IsEnabled) {
    // Ribbon tabs are counted from 0, as the loop in ControleDePremierNiveau shows, so these are
    // the fourth and third tabs. A tab that does not exist is skipped.
    for (int position : {3, 2})
        if (qb::RibbonTab* tab = CommandBars->Tab(position)) tab->SetEnabled(IsEnabled);
}

// ---------------------------------------------------------------------------
// Style, output tabs, status-bar buttons, picture components
// ---------------------------------------------------------------------------

void frm_SVG::ModifierStyle() {
    // Styles run from 0 to 5. Any other value leaves the present look untouched, without a layout
    // pass.
    if (Style < 0 || Style > 5) return;
    CommandBars->SetVisualStyle(Style);
    CommandBars->RecalcLayout();
}

void frm_SVG::TabToolBar_SelectedChanged(int Index) {
    // Tab changes raised while the window is still starting are ignored, and
    // PanneauSortiePrecedent is not touched by them either.
    if (!DemarrageTermine) return;
    // Every choice is followed at once, so the tab bar and the panel shown
    // always agree. The other output panels are unloaded when another tab is
    // chosen; the mail panel is only hidden, so that a mail being written is
    // still there when its tab is chosen again.
    switch (Index) {
    case 0:
        // The format goes back to 1 only when tab 0 is reached straight from tab 4. Coming from
        // another tab keeps the format already chosen.
        if (PanneauSortiePrecedent == 4) FormatEnregistrement = 1;
        OngletSortie = 0;
        break;
    case 1:
        OngletSortie = 1;
        // Tabs 2, 3 and 4 set the source to 2. Tab 1 turns that value back to 0, but keeps any
        // other source as it was.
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
        // The tip is modal, so this handler waits here until it is closed. It comes back at each
        // choice of tab 5 until the preference is set, which is not done in this method.
        if (!vb::IsTrue(Preferences.TipFormatMasque)) frm_TipFormat::AfficherModal(this);
        break;
    default:
        break;
    }
    // The panels themselves (save, SVG, PDF, DOCX, mail, print) come with
    // their subsystems; the mail panel will be hidden, not unloaded.
    if (Index >= 0 && Index <= 5) QB_NOT_BUILT();
    // Must stay last: case 0 needs to read the tab being left, and writing the new index earlier
    // would hide it. Indexes outside 0 to 5 are recorded as well.
    PanneauSortiePrecedent = Index;
}

void frm_SVG::StatusBar_SwitchPaneClick(int32_t Id) {
    // Ids 51 and 52 are the previous and next buttons. The limits keep the page between 1 and
    // NombrePages: on page 1 of 3, 51 does nothing and 52 goes to page 2.
    if (Id == 51 && PageCourante >= 2) mod_Pages::AllerPage(PageCourante - 1, true, false);
    else if (Id == 52 && PageCourante < NombrePages) mod_Pages::AllerPage(PageCourante + 1, true, false);
}

// Camera raw pictures are decoded where they are read, which takes the white
// balance from mod_Declaration::BalanceBlancsRaw itself: nothing to pass on.
void frm_SVG::Modifierbalance() {}

// ---------------------------------------------------------------------------
// Docked containers
// ---------------------------------------------------------------------------

void frm_SVG::chkBordure_Click() {
    // While an update or the display of attributes is running, the box is only being made to match
    // an object. Going on would write that state back to the selected objects.
    if (MiseAJourEnCours || AffichageAttributsEnCours) return;
    const vb::Bool16 avec = chkBordure->isChecked() ? vb::True : vb::False;
    // Index 0 is not an object, as ObjetCourant uses 0 for "none", so the walk starts at 1. The
    // current object is included even when it is not flagged as selected, and locked objects keep
    // their border setting.
    for (size_t i = 1; i < Objets.size(); ++i) {
        ObjetDessin& objet = Objets[i];
        if ((objet.Selectionne || int32_t(i) == ObjetCourant) && !objet.Verrouille) objet.AvecBordure = avec;
    }
    mod_Tracer::Redessiner(false);
    // The vector brushes' outlines are cached: draw them again in full.
    const bool pinceauForme = ModeOutil == OutilCalligraphie && TypePinceauVectoriel != 0 && TypePinceauVectoriel != 1;
    const bool enveloppe = (ModeOutil == OutilMainLevee || ModeOutil == OutilBezier) && EnveloppePinceauVectoriel != 0;
    if (pinceauForme || enveloppe) mod_Tracer::Redessiner(true);
    // Written outside the loop, so the choice is kept even when nothing is selected or the
    // selected objects are locked. It must come before the attributes pane is told, as that leads
    // back to a handler which compares states.
    AvecBordure = avec;
    // The attributes pane's box follows; its handler finds this box's state
    // unchanged and stops there.
    frm_Attributs::ReglerBordure(chkBordure->isChecked());
}

// Without this the check box would keep the keyboard after a click and the canvas would no longer
// receive its keys. EvenementConteneur calls it on the release of the mouse button.
void frm_SVG::chkBordure_MouseUp() { picDraw->setFocus(); }

void frm_SVG::chkTrans_Click() { mod_Tracer::Redessiner(false); }
void frm_SVG::cmdFermer_Click() { picPreview->hide(); }
void frm_SVG::cmdFermerInfo_Click() { cnrInfo->hide(); }
void frm_SVG::cnrInfo_DblClick() { cnrInfo->hide(); }
void frm_SVG::cmdFermerInfoFiltreMask_Click() { cnrInfoFiltreMask->hide(); }
void frm_SVG::cmdCalque_MouseUp() { mod_Fusion::EditerFusion(); }
// The arrow button of the layer box opens the same context menu as the canvas, under the same
// conditions.
void frm_SVG::cmdCalqueOpen_Click() { AfficherMenu(); }
void frm_SVG::cmdFermerEditFusion_Click() { mod_Fusion::FermerEditionFusion(); }
void frm_SVG::cmdFermerEditMask_Click() { mod_Mask::FermerEditionMasque(); }
// The canvas context menu: a pop-up bar of ribbon commands built anew at
// every opening; an entry chosen raises the command bars' execute event with
// its id, as the ribbon does, while the menu is still flagged open.
void frm_SVG::AfficherMenu() {
    if (!mod_Declaration::DemarrageTermine || mod_Declaration::Occupe) return;
    // With the freehand or Bezier tool, a non-zero vector brush guide suppresses the menu.
    if ((mod_Declaration::ModeOutil == tool_modes::OutilMainLevee || mod_Declaration::ModeOutil == tool_modes::OutilBezier) &&
        mod_Declaration::GuidePinceauVectoriel != 0)
        return;
    // All the early returns are above this line, and the flag is lowered at the very end. A return
    // added in between would leave the menu marked as open.
    mod_Declaration::MenuContextuelOuvert = vb::True;
    // Refreshed before Construire runs, so that the entries are built from the clipboard's present
    // state.
    mod_Declaration::PressePapierEstVide = mod_CouperCopierColler::PressePapierVide() ? vb::True : vb::False;
    // The builder asks for captions through this function. It gets no value when the command
    // cannot be found, which differs from a command found with an empty caption. The builder
    // itself may return nothing, and then no menu is shown.
    const std::optional<context_menus::Menu> menu = context_menus::Construire([this](int32_t id) {
        bool trouve = false;
        QString caption = LibelleMenu(id, trouve);
        return trouve ? std::optional<QString>(caption) : std::nullopt;
    });
    if (menu && CommandBars) {
        // RemplirMenu connects its actions to the controls of this bar by plain pointer. The bar
        // is therefore declared before the pop-up and outlives it, and the menu runs to its end
        // inside this method.
        qb::CommandBar barre(*CommandBars, qb::CommandBar::Kind::Popup, QStringLiteral("Popup"));
        if (menu->FenetrePinceau) {
            // The brush window is the menu's only entry; the working layer is
            // redrawn first for the previews to draw over.
            QMenu popup(this);
            // Created without a parent because QWidgetAction takes ownership of its default
            // widget. The action belongs to the pop-up, so the brush window is destroyed with the
            // menu and a new one is made at the next opening.
            auto* fenetre = new frm_CurseurMenu;
            fenetre->SetControlValues();
            mod_DetourageSelection::RafraichirCalque();
            auto* entree = new QWidgetAction(&popup);
            entree->setDefaultWidget(fenetre);
            popup.addAction(entree);
            if (ChoixMenu)
                ChoixMenu(popup);
            else if (!qb::DialogScript::current())
                popup.exec(QCursor::pos());
        } else {
            AjouterEntreesMenu(barre, menu->Entrees);
        }
        // The bar stays empty when the brush window was shown, so this test also prevents a second
        // menu from opening after it.
        if (barre.Count() > 0) {
            // Must run before RemplirMenu, which copies the visible, enabled and checked states
            // into the actions once and does not follow later changes.
            CommandBars->UpdateBar(barre);
            QMenu popup(this);
            RemplirMenu(barre, popup);
            // Under a dialog script the menu is answered by the test's
            // chooser, or closes unanswered: a test never waits on it.
            if (ChoixMenu)
                ChoixMenu(popup);
            else if (!qb::DialogScript::current())
                popup.exec(QCursor::pos());
        }
    }
    mod_Declaration::MenuContextuelOuvert = vb::False;
}

// Turns the entries described by context_menus into bar controls and calls itself for pop-ups.
// Type 4 becomes a pop-up and any other type a button. An entry the bar refuses is dropped
// together with its children.
void frm_SVG::AjouterEntreesMenu(qb::CommandBar& barre, const std::vector<context_menus::Entree>& entrees) {
    for (const context_menus::Entree& e : entrees) {
        const qb::ControlType type = e.Type == 4 ? qb::ControlType::Popup : qb::ControlType::Button;
        qb::CommandBarControl* c = barre.Add(type, e.Id, e.Caption);
        if (!c) continue;
        c->SetBeginGroup(e.DebutGroupe);
        if (c->PopupBar()) AjouterEntreesMenu(*c->PopupBar(), e.Enfants);
    }
}

// Copies the bar's controls into a Qt menu, going down into pop-ups by calling itself. Controls
// are counted from 1, and hidden ones are passed over.
void frm_SVG::RemplirMenu(qb::CommandBar& barre, QMenu& menu) {
    for (int i = 1; i <= barre.Count(); ++i) {
        qb::CommandBarControl* c = barre.Control(i);
        if (!c || !c->Visible()) continue;
        // The test for an empty menu prevents a separator at the very top, which could otherwise
        // appear when the entries before a group are hidden.
        if (c->BeginGroup() && !menu.isEmpty()) menu.addSeparator();
        if (qb::CommandBar* sous = c->PopupBar()) {
            QMenu* sousMenu = menu.addMenu(c->Caption());
            sousMenu->setEnabled(c->Enabled());
            RemplirMenu(*sous, *sousMenu);
            // A pop-up only opens its submenu, so it gets no icon, check mark or execute
            // connection.
            continue;
        }
        QAction* action = menu.addAction(CommandBars->IconFor(c->Id()), c->Caption());
        action->setEnabled(c->Enabled());
        // An entry is made checkable only while it is checked, so that ordinary commands do not
        // look like options that are switched off.
        action->setCheckable(c->Checked());
        action->setChecked(c->Checked());
        connect(action, &QAction::triggered, this, [c] { c->Execute(); });
    }
}

namespace {

// The first control with this id placed directly on a ribbon group or a
// tool bar, not inside a pop-up: the tool-options bar's retouch pop-up holds
// ids whose menu entries take the hidden command bar's captions.
qb::CommandBarControl* ControleDePremierNiveau(const qb::CommandBars& barres, int32_t id) {
    // Searches a single bar without entering its pop-ups. The null test sits in the loop
    // condition, so a missing group or bar simply gives no result.
    const auto dans = [id](const qb::CommandBar* barre) -> qb::CommandBarControl* {
        for (int i = 1; barre && i <= barre->Count(); ++i)
            if (barre->Control(i)->Id() == id) return barre->Control(i);
        return nullptr;
    };
    // The ribbon is searched before the tool bars, and the first match wins when an id is placed
    // on both. Tabs count from 0 while groups, bars and controls count from 1.
    for (int t = 0; t < barres.TabCount(); ++t)
        for (int g = 1; g <= barres.Tab(t)->GroupCount(); ++g)
            if (qb::CommandBarControl* c = dans(barres.Tab(t)->Group(g))) return c;
    for (int n = 1; n <= barres.Count(); ++n)
        if (qb::CommandBarControl* c = dans(barres.Bar(n))) return c;
    return nullptr;
}

} // namespace

// Finds a command's caption by following the path of ids that CheminCaption gives. An empty path
// counts as found, with an empty caption. Otherwise trouve becomes true only when the last control
// on the path exists.
QString frm_SVG::LibelleMenu(int32_t id, bool& trouve) const {
    trouve = true;
    const std::vector<int32_t> chemin = context_menus::CheminCaption(id);
    if (chemin.empty()) return QString();
    trouve = false;
    if (!CommandBars) return QString();
    qb::CommandBarControl* c = ControleDePremierNiveau(*CommandBars, chemin.front());
    // Each further id is looked up in the pop-up of the control before it. With a path of two ids,
    // the first must be at the top level and the second inside its pop-up; a missing step makes
    // the pointer null and ends the loop.
    for (size_t i = 1; c && i < chemin.size(); ++i)
        c = c->PopupBar() ? c->PopupBar()->FindControl(chemin[i]) : nullptr;
    if (!c) return QString();
    trouve = true;
    return c->Caption();
}

// Drops the found flag, so an unknown command and one with an empty caption both give an empty
// string. Callers that must tell them apart use LibelleMenu.
QString frm_SVG::GetMenuCaption(int32_t id) const {
    bool trouve = false;
    return LibelleMenu(id, trouve);
}

// Sizes of the docked containers' pieces, in pixels.
namespace {
constexpr int kLargeurTeinte = 390;
constexpr int kLargeurCouleursRecentes = 700;
// Taken from the viewer's height. The page is placed 50 pixels from the top, which leaves the
// other 50 below it.
constexpr int kMargePageViewer = 100;
constexpr int kGaucheVignettes = 200;
constexpr int kLargeurVignettes = 300;
constexpr int kPasDefilementVignettes = 180;

QWidget* Conteneur(QWidget* parent, const char* nom) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(nom));
    // A child that was hidden explicitly does not appear when its parent is shown, so the
    // container waits until it is shown by name.
    widget->hide();
    return widget;
}

// Unlike Conteneur, this does not hide the widget: the label appears together with its parent.
QLabel* Image(QWidget* parent, const char* nom) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    return label;
}

QPushButton* Bouton(QWidget* parent, const char* nom) {
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    return bouton;
}

// The close button of an information box, under its texts at the right.
QPushButton* BoutonFermerBoite(QFrame* boite, const char* nom) {
    QPushButton* bouton = Bouton(boite, nom);
    // If the box has another kind of layout or none, the button is still created and returned, but
    // is not placed.
    if (auto* rangees = qobject_cast<QBoxLayout*>(boite->layout())) rangees->addWidget(bouton, 0, Qt::AlignRight);
    return bouton;
}

// The information icon, asked of the style when it first shows: the style
// looks it up in the icon theme, which costs milliseconds at start, and the
// boxes that hold it stay hidden until a tool needs them.
class IconeInformation : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent* event) override {
        // The null test limits the lookup to the first show; later shows reuse the stored picture.
        // The size of 32 matches the one IconeInfo gives the label.
        if (pixmap().isNull()) setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
        QLabel::showEvent(event);
    }
};

QLabel* IconeInfo(QWidget* parent, const char* nom) {
    auto* icone = new IconeInformation(parent);
    icone->setObjectName(QLatin1String(nom));
    icone->resize(32, 32);
    return icone;
}
} // namespace

// Builds the docked pieces and connects them. The canvas, the preview and both information boxes
// must already exist, since they serve as parents or are watched here. Sizes and positions that
// depend on the ribbon variant or the display scale are left to IniConteneurs.
void frm_SVG::CreerConteneurs() {
    cnrLabelColor = Conteneur(this, "cnrLabelColor");
    cnrColor = Conteneur(this, "cnrColor");
    cnrColor->resize(1200, 25);
    picHue = Image(cnrColor, "picHue");
    picColor = Image(cnrColor, "picColor");
    picColorSelection = Image(cnrColor, "picColorSelection");
    picColorSelection->hide();
    cnrSliderTransColor = new QWidget(cnrColor);
    cnrSliderTransColor->setObjectName(QStringLiteral("cnrSliderTransColor"));
    cnrSliderTransColor->resize(120, 25);
    SliderTransColor = new qb::Slider(cnrSliderTransColor);
    SliderTransColor->setObjectName(QStringLiteral("SliderTransColor"));
    SliderTransColor->SetRange(0, 255);
    cnrBordure = new QWidget(cnrColor);
    cnrBordure->setObjectName(QStringLiteral("cnrBordure"));
    cnrBordure->resize(90, 25);
    chkBordure = new QCheckBox(cnrBordure);
    chkBordure->setObjectName(QStringLiteral("chkBordure"));
    // Qt raises clicked for a user's click and not for setChecked, so the box can be set from code
    // without changing the objects.
    connect(chkBordure, &QCheckBox::clicked, this, [this] { chkBordure_Click(); });
    picImageBordureColor = Image(cnrBordure, "picImageBordureColor");
    picImageBordureColor15 = Image(cnrBordure, "picImageBordureColor15");
    CreerCouleurs();
    CreerBordure();

    cnrImageViewer = Conteneur(picDraw, "cnrImageViewer");
    // The viewer reacts to keys, and a plain QWidget does not take the keyboard focus by itself.
    // Without this policy neither a click nor the Tab key would bring keys to
    // cnrImageViewer_KeyDown.
    cnrImageViewer->setFocusPolicy(Qt::StrongFocus);
    ImageViewer = Image(cnrImageViewer, "ImageViewer");
    // The picture is stretched to the label, so cnrImageViewer_Resize can scale a page by setting
    // the label's geometry alone. Keeping the proportions is then up to that method.
    ImageViewer->setScaledContents(true);
    ImageViewer->setStyleSheet(QStringLiteral("background: white;"));
    // The canvas view state holds the same widget by pointer; it does not get one of its own.
    Vue.cnrImageViewer = cnrImageViewer;

    cnrAutomatiser = Conteneur(this, "cnrAutomatiser");
    cnrCalque = new QFrame(picDraw);
    cnrCalque->setObjectName(QStringLiteral("cnrCalque"));
    // A box of its own over the canvas, whose dark backdrop would swallow
    // the box's black title.
    cnrCalque->setAutoFillBackground(true);
    cnrCalque->hide();
    lblCalque = Image(cnrCalque, "lblCalque");
    lblCalque->setText(QStringLiteral("Calque"));
    picCalque = Image(cnrCalque, "picCalque");
    // Qt delivers no drag events to a widget that has not asked for them. The filter then passes
    // them to EvenementConteneur, because a plain label has no drop handling.
    picCalque->setAcceptDrops(true);
    picCalque->installEventFilter(this);
    cmdCalque = Bouton(cnrCalque, "cmdCalque");
    cmdCalque->setText(QStringLiteral("Editer"));
    connect(cmdCalque, &QPushButton::released, this, [this] { cmdCalque_MouseUp(); });
    cmdCalqueOpen = Bouton(cnrCalque, "cmdCalqueOpen");
    cmdCalqueOpen->setText(QStringLiteral("\u25BE"));
    connect(cmdCalqueOpen, &QPushButton::clicked, this, [this] { cmdCalqueOpen_Click(); });
    // Shown while the layer is edited, when the layer box is hidden.
    cmdFermerEditFusion = Bouton(picDraw, "cmdFermerEditFusion");
    cmdFermerEditFusion->hide();
    connect(cmdFermerEditFusion, &QPushButton::clicked, this, [this] { cmdFermerEditFusion_Click(); });
    // Shown on the canvas while the mask is edited.
    cmdFermerEditMask = Bouton(picDraw, "cmdFermerEditMask");
    cmdFermerEditMask->hide();
    connect(cmdFermerEditMask, &QPushButton::clicked, this, [this] { cmdFermerEditMask_Click(); });
    imgInfo = IconeInfo(cnrInfo, "imgInfo");
    imgInfoFiltreMask = IconeInfo(cnrInfoFiltreMask, "imgInfoFiltreMask");
    // Each box stays over the canvas until its button closes it.
    cmdFermerInfo = BoutonFermerBoite(cnrInfo, "cmdFermerInfo");
    connect(cmdFermerInfo, &QPushButton::clicked, this, [this] { cmdFermerInfo_Click(); });
    cmdFermerInfoFiltreMask = BoutonFermerBoite(cnrInfoFiltreMask, "cmdFermerInfoFiltreMask");
    connect(cmdFermerInfoFiltreMask, &QPushButton::clicked, this, [this] { cmdFermerInfoFiltreMask_Click(); });

    cmdFermer = new QPushButton(QStringLiteral("×"), picPreview);
    cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    cmdFermer->setFixedSize(18, 18);
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });

    // The filters are installed last, when the pieces moved by the resize handlers exist. An event
    // filtered earlier could reach a handler while its pointers are not yet set.
    for (QWidget* watched : {cnrColor, cnrImageViewer, cnrAutomatiser, static_cast<QWidget*>(cnrCalque),
                             static_cast<QWidget*>(cnrInfo), static_cast<QWidget*>(cnrInfoFiltreMask),
                             static_cast<QWidget*>(chkBordure), static_cast<QWidget*>(picPreview)})
        watched->installEventFilter(this);
}

void frm_SVG::IniConteneurs() {
    // The page thumbnails sit at the left of the page viewer.
    if (QWidget* vignettes = frm_VignettePDF::cnrLayer()) vignettes->setParent(cnrImageViewer);
    const bool variante15 = VarianteRuban15;
    // Both labels are always created and exactly one is visible. The geometry below is given to
    // that one alone.
    picImageBordureColor15->setVisible(variante15);
    picImageBordureColor->setVisible(!variante15);
    QLabel* bordure = variante15 ? picImageBordureColor15 : picImageBordureColor;
    // Only the left position follows the display scale: at a factor of 1.25 it is 70 instead of
    // 56. The label itself stays 30 by 30.
    bordure->setGeometry(vb::CInt(56 * FacteurAffichage), 0, 30, 30);
    // The layer box and the two closing buttons share one corner. They can do so because the box
    // is hidden while the layer is being edited.
    cnrCalque->move(10, 10);
    cmdFermerEditFusion->move(10, 10);
    cmdFermerEditMask->move(10, 10);
}

// Sends the events of the watched containers to their handlers. The result says whether the event
// belongs to this method, not whether something was done: the preview, for instance, gives true
// for events it has no handler for. For picCalque only a drag entering or a drop counts.
bool frm_SVG::EvenementConteneur(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picCalque && (type == QEvent::DragEnter || type == QEvent::Drop)) {
        // The cast holds for both types, since Qt derives the drag enter event from the drop
        // event.
        picCalque_Depot(static_cast<QDropEvent*>(event));
        return true;
    }
    if (watched == picPreview) {
        if (type == QEvent::MouseButtonPress) picPreview_MouseDown(static_cast<QMouseEvent*>(event));
        else if (type == QEvent::MouseMove) picPreview_MouseMove(static_cast<QMouseEvent*>(event));
        else if (type == QEvent::MouseButtonDblClick) picPreview_DblClick();
        return true;
    }
    if (watched == chkBordure) {
        if (type == QEvent::MouseButtonRelease) chkBordure_MouseUp();
        return true;
    }
    if (watched == cnrImageViewer) {
        if (type == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(event);
            cnrImageViewer_KeyDown(touche->key(), touche->modifiers());
        } else if (type == QEvent::KeyRelease) {
            cnrImageViewer_KeyUp();
        } else if (type == QEvent::Resize) {
            cnrImageViewer_Resize();
        }
        return true;
    }
    // A double click closes this box only; the filter mask box is closed with its button.
    if (type == QEvent::MouseButtonDblClick && watched == cnrInfo) cnrInfo_DblClick();
    // Everything but a resize ends here. The containers listed give true, while other objects,
    // such as picCalque outside a drag, give false.
    if (type != QEvent::Resize) return watched == cnrColor || watched == cnrAutomatiser || watched == cnrCalque ||
                                       watched == cnrInfo || watched == cnrInfoFiltreMask;
    if (watched == cnrColor) cnrColor_Resize();
    else if (watched == cnrAutomatiser) cnrAutomatiser_Resize();
    else if (watched == cnrCalque) cnrCalque_Resize();
    else if (watched == cnrInfo) cnrInfo_Resize();
    else if (watched == cnrInfoFiltreMask) cnrInfoFiltreMask_Resize();
    else return false;
    return true;
}

void frm_SVG::cnrAutomatiser_Resize() {
    // The batch wizard docks here with its own window.
    if (AutomatiserAffiche) QB_NOT_BUILT();
}

// Pictures dragged from the shell, and the photo browser's and shape
// library's items (their drag source names itself), are taken.
void frm_SVG::picCalque_Depot(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const QLatin1String interne(CanvasView::MimeSourceInterne);
    // Leaving without accepting refuses the drag, so the pointer shows that such data cannot be
    // dropped here.
    if (!data || (!data->hasUrls() && !data->hasFormat(interne))) return;
    // Accepting on entry is needed as well, because Qt sends no drop to a widget that refused the
    // drag. The picture is taken only at the drop itself.
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop) return;
    // The internal format is tested first, so a drag that carries both this format and file
    // addresses is treated as coming from the program. Its data is the name of the source in
    // UTF-8.
    if (data->hasFormat(interne)) picCalque_DragDrop(QString::fromUtf8(data->data(interne)));
    else picCalque_OLEDragDrop(*data);
}

void frm_SVG::cnrCalque_Resize() { lblCalque->setGeometry(0, 5, cnrCalque->contentsRect().width(), lblCalque->height()); }
// 42 is the icon's 32 pixels plus a margin of 10. In a box 540 wide the icon starts at 498 and
// ends 10 pixels before the right edge.
void frm_SVG::cnrInfo_Resize() { imgInfo->move(cnrInfo->width() - 42, 10); }
void frm_SVG::cnrInfoFiltreMask_Resize() { imgInfoFiltreMask->move(cnrInfoFiltreMask->width() - 42, 10); }

// A piece that would get a negative width keeps its previous size.
void frm_SVG::cnrColor_Resize() {
    // The hue strip gets its fixed width before the remaining width is computed, because that sum
    // reads it back from the widget.
    picHue->setGeometry(0, picHue->y(), kLargeurTeinte, picHue->height());
    picColorSelection->setGeometry(0, picColorSelection->y(), kLargeurCouleursRecentes, picColorSelection->height());
    // The colour bar takes what the other pieces leave. In a container 1200 wide this is 1200 -
    // 390 - 120 - 90 = 600.
    const int largeurCouleur =
        cnrColor->width() - picHue->width() - cnrSliderTransColor->width() - cnrBordure->width();
    picColor->setGeometry(picHue->width(), 0, largeurCouleur >= 0 ? largeurCouleur : picColor->width(),
                          picColor->height());
    const int ecart = VarianteRuban15 ? 18 : 25;
    // The slider overlaps the colour bar by this gap, and the border box is pushed right by the
    // same amount, so the gap cancels out. With the bar from 390 to 990 and a gap of 25, the
    // slider is at 965 and the box at 1110, ending at 1200. A gap of 18 gives 972 and again 1110.
    cnrSliderTransColor->move(picColor->x() + picColor->width() - ecart, cnrSliderTransColor->y());
    cnrBordure->move(cnrSliderTransColor->x() + cnrSliderTransColor->width() + ecart, cnrBordure->y());
    SliderTransColor->setGeometry(0, VarianteRuban15 ? -2 : -1, cnrSliderTransColor->width(), cnrColor->height());
    chkBordure->move(1, -1);
}

// Places the page in the viewer. With a file open the page fits the height and keeps its own
// proportions; without one the label gets a width derived from the height. The thumbnails then
// take the full height in both cases.
void frm_SVG::cnrImageViewer_Resize() {
    const QRect interieur = cnrImageViewer->contentsRect();
    const QPixmap page = ImageViewer->pixmap();
    if (!ImageViewerFichier.isEmpty()) {
        const int hauteur = interieur.height() - kMargePageViewer;
        // A picture without height has no proportions: the viewer keeps its size.
        if (hauteur >= 0 && page.height() > 0) {
            // The multiplication is done in double before the division, so that no precision is
            // lost. For a viewer 800 high and a page of 600 by 800, the height is 700 and the
            // width 525.
            const int largeur = vb::CLng(double(hauteur) * page.width() / page.height());
            // The page is centred in the space to the right of the first 200 pixels, which are
            // kept for the thumbnails. With a viewer 1000 wide and a page 525 wide, (1000 - 200 -
            // 525) / 2 gives 137, so the left edge is at 337.
            const int gauche = (interieur.width() - kGaucheVignettes - largeur) / 2 + kGaucheVignettes;
            ImageViewer->setGeometry(gauche, 50, largeur, hauteur);
        }
    } else {
        const double cote = (interieur.height() - kMargePageViewer) * 0.707;
        if (cote > 0) {
            const int c = vb::CLng(cote);
            // Without a file the label is centred over the full width and keeps its present
            // height. In a viewer of 1000 by 800 the width is 700 * 0.707, rounded to 495, and the
            // left edge is at 253.
            ImageViewer->setGeometry(vb::CLng((interieur.width() - cote) / 2), 50, c, ImageViewer->height());
        }
    }
    if (QWidget* vignettes = frm_VignettePDF::cnrLayer()) vignettes->setGeometry(0, 0, kLargeurVignettes, interieur.height());
}

namespace {

// A redraw of the thumbnails after a page's flag changed, unless one is
// queued or the thumbnail pass runs: the change then waits for that one.
void RedessinerVignettesSiLibres() {
    if (VignettesPDFEnDessin || VignettesPDFEnCours) return;
    VignettesPDFEnDessin = vb::True;
    mod_VignettePDF::RedessinerVignettes(false);
}

// The page shown, when the selection flags have an entry for it.
vb::Bool16* PageCouranteChoisie() {
    // The negative test must come first, since a negative page converted to size_t would become a
    // huge number. The pointer returned leads into the vector, so use it at once and do not keep
    // it across a change of its size.
    if (PagePDFCourante < 0 || size_t(PagePDFCourante) >= PagesPDFSelection.size()) return nullptr;
    return &PagesPDFSelection[size_t(PagePDFCourante)];
}

void DefilerVignettes(int valeur, bool relative) {
    QScrollBar* barre = frm_VignettePDF::ScrollBar();
    if (!barre) return;
    // QScrollBar limits the value to its own range, so callers need not check the ends. At 900 of
    // at most 1000, a step of 180 stops at 1000.
    barre->setValue(relative ? barre->value() + valeur : valeur);
}

} // namespace

// Keys of the page viewer: choosing pages, moving through them and importing. Shift, Ctrl and Alt
// are treated alike and matter only for the arrows, which then change the page instead of
// scrolling the thumbnails.
void frm_SVG::cnrImageViewer_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift) {
    const bool modificateur = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (KeyCode) {
    case Qt::Key_A:
        mod_PDF::SelectionnerToutesPages();
        mod_VignettePDF::RedessinerVignettes(false);
        break;
    case Qt::Key_Z:
        mod_PDF::DeselectionnerToutesPages();
        mod_VignettePDF::RedessinerVignettes(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (modificateur) {
            // Raised before the page changes, so that it is already set while the new page is
            // displayed. Releasing a key, whichever it is, lowers it again in
            // cnrImageViewer_KeyUp.
            PagePDFParClavier = vb::True;
            mod_PDF::AfficherPageSuivante();
        } else {
            DefilerVignettes(kPasDefilementVignettes, true);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (modificateur) {
            PagePDFParClavier = vb::True;
            mod_PDF::AfficherPagePrecedente();
        } else {
            DefilerVignettes(-kPasDefilementVignettes, true);
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_S:
    case Qt::Key_D:
        // A page outside the flags (no PDF open) has nothing to choose.
        if (vb::Bool16* choisie = PageCouranteChoisie()) {
            *choisie = KeyCode == Qt::Key_Space ? (*choisie ? vb::False : vb::True)
                                                : (KeyCode == Qt::Key_S ? vb::True : vb::False);
            RedessinerVignettesSiLibres();
        }
        break;
    case Qt::Key_PageDown:
        if (QScrollBar* barre = frm_VignettePDF::ScrollBar()) barre->setValue(barre->maximum());
        break;
    case Qt::Key_PageUp:
        DefilerVignettes(0, false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        mod_PDF::ImporterPDFTexte(false);
        break;
    case Qt::Key_I:
        mod_PDF::ImporterPDFImage();
        break;
    case Qt::Key_T:
        mod_PDF::ExtraireTextePDF();
        break;
    case Qt::Key_G:
        mod_PDF::ImporterPDFVectoriel();
        break;
    default:
        break;
    }
}

void frm_SVG::cnrImageViewer_KeyUp() { PagePDFParClavier = vb::False; }

// ---------------------------------------------------------------------------
// Title, status text, recent files
// ---------------------------------------------------------------------------

void frm_SVG::SetTitreFeuille() {
    // ObjetCourant is 0 when there is no object, and may not be beyond the end of the list. In
    // both cases a null pointer goes to TitreFenetre, which must accept it.
    const ObjetDessin* courant =
        ObjetCourant > 0 && size_t(ObjetCourant) < Objets.size() ? &Objets[size_t(ObjetCourant)] : nullptr;
    const std::optional<QString> titre =
        recent_files::TitreFenetre(ModeOutil, courant, DocLargeur, DocHauteur, FormatPhysique != 0, IndexDPI, NomProjet);
    // No value means that the present title stays. The layout pass below runs either way.
    if (titre) setWindowTitle(*titre);
    CommandBars->RecalcLayout();
}

void frm_SVG::UpdateStatusBar(float x, float y, float percent, bool clear) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(percent);
    qb::StatusBarPanes& etat = CommandBars->StatusBar();
    // Clearing empties the hint pane directly; otherwise comment 0 is asked for.
    if (clear) etat.SetPaneText(etat.FindPane(kHintPane), QString());
    else mod_Commentaires::AfficherCommentaire(0);
}

void frm_SVG::ActuRecent(const QString& path) {
    // The path is recorded before the menu list is rebuilt, because the loop below reads the
    // stored array.
    recent_files::Ajouter(path);
    qb::RecentFileList& list = CommandBars->RecentFiles();
    while (list.Count() > 0) list.Remove(1);
    // The whole list is rebuilt from the nine stored entries, starting with the ninth, so that
    // FichiersRecents[0] is added last. ExeRecent uses the same numbering: entry n is at index n -
    // 1.
    for (int i = 9; i >= 1; --i) list.Add(FichiersRecents[size_t(i - 1)]);
    CommandBars->RefreshRecentFiles();
}

void frm_SVG::ExeRecent(uint8_t n) {
    if (n < 1 || n > 9) return;
    // Opening is refused with a message while this 3D effect is in use and not set by angles. The
    // test comes before Occupe and the cursor are changed, so there is nothing to restore.
    if (ModeOutil == tool_modes::OutilRetouche && SousModeOutil == RetoucheEffet3D && !Effet3DParAngles) {
        vb::MsgBox(Caption(560), vb::vbOKOnly);
        return;
    }
    const vb::Bool16 before = Occupe;
    Occupe = vb::True;
    const QString entree = mod_Fichier::NettoyerChaineFixe(FichiersRecents[size_t(n - 1)]);
    // The trimmed copy serves only to find the extension, which trailing null characters would
    // spoil. The openers receive the entry itself, and the trimming never goes below two
    // characters.
    QString p = entree;
    while (p.size() > 2 && p.endsWith(QChar(0))) p.chop(1);
    const QString ext = mod_Fichier::ExtensionFichier(p, false);
    // The waiting cursor may not be loaded, in which case the normal one stays. Calling
    // unsetCursor at the end does no harm then.
    if (CurseurAttente) setCursor(*CurseurAttente);
    OperationTexte = 0;
    const recent_files::Ouverture ouverture = recent_files::OuvertureRecente(ext);
    if (ModeOutil == tool_modes::OutilRetouche) {
        // The picture mode's opener picks its reader by extension itself.
        mod_OuverturePhotoRetouche::OuvrirFichier(entree);
    } else if (ouverture.ouvreur != recent_files::Ouvreur::Aucun &&
               !(PaginationEnEdition && ouverture.pagination == recent_files::Pagination::Rien)) {
        // This branch needs a known opener. While pagination is being edited, file types marked
        // Rien are also passed over, so neither the tool nor the document changes.
        const int32_t mode = ouverture.modeCible;
        // The tool stays as it is when it is already OutilSelection, or when it and the target are
        // both OutilSelectionSimple. Otherwise the mode is set first, as ChangeCommandBars must
        // see the new tool.
        if (ModeOutil != OutilSelection && !(mode == OutilSelectionSimple && ModeOutil == OutilSelectionSimple)) {
            ModeOutil = mode;
            ChangeCommandBars(false, false);
        }
        // While pagination is being edited, only a type marked Ouvre is opened. A type that is
        // marked neither Rien nor Ouvre may still have changed the tool above, but opens nothing.
        if (!PaginationEnEdition || ouverture.pagination == recent_files::Pagination::Ouvre) {
            if (ouverture.ouvreur == recent_files::Ouvreur::Projet) mod_Fichier::OuvrirProjet(entree, false);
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
    // Entries count from 1, and m = 0 means that the entry's own caption is wanted. For example, k
    // = 2 and m = 3 give the third entry in the pop-up of the second. A missing step gives an
    // empty string.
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
    // Families count from 0 and menu entries from 1, hence the added 1 here and for the filter
    // below.
    const QString famille = LibelleEntree(command_ids::FilterMenu, f + 1);
    QString titre = famille;
    TitreFiltre = famille;
    // Families 0, 1, 6 and 7 have a filter of their own to name; for the others -1 keeps the
    // family as the title. With family 1 and FiltreFlou 2, the caption comes from the third entry
    // in the pop-up of the second.
    const int32_t index = f == 0 ? FiltreCourant : f == 1 ? FiltreFlou : f == 6 ? FiltreMorphologie : f == 7 ? FiltreEffet : -1;
    if (index >= 0) {
        const QString filtre = LibelleEntree(command_ids::FilterMenu, f + 1, index + 1);
        titre = famille + QStringLiteral(" > ") + filtre;
        TitreFiltre = filtre;
    }
    // The caption is put together from caption 363 and the entries, not from the control's present
    // caption, so repeated calls do not make it longer. The second control shows the filter
    // without its family.
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::FilterMenu))
        c->SetCaption(Caption(363) + QStringLiteral(" > ") + titre);
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::FilterTitle))
        c->SetCaption(Caption(903) + QStringLiteral(" > ") + TitreFiltre);
}

void frm_SVG::ModifierTitrePinceau() {
    const int32_t b = ModePinceau;
    QString titre = LibelleEntree(command_ids::BrushMenu, b + 1);
    // Modes 0, 1, 2 and 4 have variants, each kept in its own variable, so changing the mode does
    // not lose the choice made in another. With mode 2 and variant 0, the title names the third
    // entry and then the first one inside it.
    const int32_t variante = b == 0 ? TypePinceau : b == 1 ? VariantePinceau1 : b == 2 ? VariantePinceau2 : b == 4 ? VariantePinceau4 : -1;
    if (variante >= 0) titre += QStringLiteral(" > ") + LibelleEntree(command_ids::BrushMenu, b + 1, variante + 1);
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::BrushMenu))
        c->SetCaption(Caption(362) + QStringLiteral(" >  ") + titre);
}

void frm_SVG::ModifierTitreDetourer() {
    // ModeDetourage counts from 0 and the entries from 1. The two fill titles below are built in
    // the same way.
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::CutOutMenu))
        c->SetCaption(Caption(895) + QStringLiteral(" > ") + LibelleEntree(command_ids::CutOutMenu, ModeDetourage + 1));
}

void frm_SVG::ModifierTitreRemplissageMode() {
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::FillModeMenu))
        c->SetCaption(Caption(923) + QStringLiteral(" > ") +
                      LibelleEntree(command_ids::FillModeMenu, ModeRemplissage + 1));
}

void frm_SVG::ModifierTitreRemplissageType() {
    if (qb::CommandBarControl* c = CommandBars->FindControl(command_ids::FillTypeMenu))
        c->SetCaption(Caption(924) + QStringLiteral(" > ") +
                      LibelleEntree(command_ids::FillTypeMenu, TypeRemplissage + 1));
}

void frm_SVG::ActuMaskEditCaption() {
    qb::CommandBarControl* control = CommandBars->FindControl(command_ids::MaskMenu);
    // The caption to change is that of the first entry in the mask menu, not of the menu itself.
    // If the menu or its pop-up is absent, nothing happens.
    qb::CommandBarControl* entry = control && control->PopupBar() ? control->PopupBar()->Control(1) : nullptr;
    if (entry) entry->SetCaption(Caption(EditionMasque ? 958 : 959));
}

void frm_SVG::ResetTransformContourImage() {
    // OptionsTransformation: 0 the picture, 1 the outline.
    if (!OptionsTransformation[1]) {
        OptionsTransformation[1] = true;
        ModifierCaptionCommande(4, command_ids::TransformOutline, mod_Caption::GetCaption50(8));
    }
    if (!OptionsTransformation[0]) {
        OptionsTransformation[0] = true;
        ModifierCaptionCommande(4, command_ids::TransformPicture, mod_Caption::GetCaption50(4));
    }
}

void frm_SVG::ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    // The search is limited to the given bar, so the same command placed elsewhere keeps its
    // caption. A control that is not there is skipped silently.
    if (qb::CommandBarControl* control = CommandBars->FindControl(barre, id)) control->SetCaption(caption);
}

// ---------------------------------------------------------------------------
// Information boxes
// ---------------------------------------------------------------------------

void frm_SVG::AfficherInfoPanneaux() {
    // The notice counts as seen even when the panes are already visible and no box appears. This
    // method does not test the preference itself, unlike AfficherInfoFiltreMask.
    Preferences.InfoPanneauxVue = vb::True;
    if (PanneauxVisibles) return;
    const int w = vb::CInt(FacteurAffichage * 540);
    const QRect r = RectangleCommande(2, 10110);
    // The command's rectangle is in window coordinates while the box is placed on the canvas,
    // hence the conversion. Subtracting the width puts the box's right edge at the command's left:
    // for a left of 900 on the canvas and a width of 540, it covers 360 to 900.
    const QPoint haut = picDraw->mapFrom(this, QPoint(r.left(), 0));
    cnrInfo->setGeometry(haut.x() - w, vb::CInt(48 * FacteurAffichage) + r.top() + r.bottom(), w, 0);
    cnrInfo->raise();
    TimerInfo.start();
    cnrInfo->show();
}

QRect frm_SVG::RectangleCommande(int barre, int32_t id) const {
    qb::CommandBarControl* control = CommandBars->FindControl(barre, id);
    // A missing command gives an empty rectangle, which callers receive without any other sign.
    return control ? control->Rect() : QRect();
}

void frm_SVG::AfficherInfoFiltreMask() {
    // Goes ahead once, as the preference is set before the timer starts and stops later calls. The
    // box is not shown here; this method just starts the timer.
    if (Preferences.InfoFiltreMaskVue) return;
    Preferences.InfoFiltreMaskVue = vb::True;
    TimerInfoFiltreMask.start();
}
