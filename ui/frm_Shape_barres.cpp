// The shape library pane's bars: the mode bar, the bar of the category combo
// and the library commands, the Download bar, their update rules and
// commands, the two context menus of the shape view and the visual style.
#include "ui/frm_Shape.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mod_Bib.h"
#include "core/state_resources.h"
#include "core/state_preferences.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "svg/mod_SVG_Save.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/frm_RotateMotif.h"
#include "vector/frm_RotatePV.h"
#include "vector/mShape_Operations.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_SVG.h"
#include "vector/mod_Shape.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <map>

namespace frm_Shape {

namespace {

namespace D = mod_Declaration;

enum Id : int32_t {
    IdEditer = 100,
    IdCouper = 101,
    IdCopier = 102,
    IdColler = 103,
    IdSupprimer = 104,
    IdCategorie = 106,
    IdDecharger = 107,
    IdEnregistrerForme = 108,
    IdActualiser = 109,
    IdTelecharger = 110,
    IdRenommer = 111,
    IdSupprimerTout = 112,
    IdInserer = 113,
    IdModeFormes = 200,
    IdModeSVG = 201,
    IdModeMotifs = 202,
    IdEnregistrerSVG = 208,
};

// The style the bars start with: the black scheme, flat.
constexpr int StyleDepart = 2;

// The caption of line n, kept from the first load: a later load comes after
// start-up, when the caption table stops below the pane's lines.
QString Libelle(int n) {
    static std::map<int, QString> gardes;
    if (const auto g = gardes.find(n); g != gardes.end()) return g->second;
    const QString texte = mod_Caption::CaptionOuVide(n);
    if (size_t(n) < D::Captions.size()) gardes[n] = texte;
    return texte;
}

} // namespace

QString FichierCollectionTelechargee() { return mod_Shape::DossierFormes() + QStringLiteral("ShapesDownloaded.txt"); }

void Fenetre::SetCommandBar() {
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    qb::CommandBar* modes = CommandBars->Add(QStringLiteral("Standard"), 0);
    const auto bouton = [](qb::CommandBar& barre, int32_t id, const QString& caption) {
        return barre.Add(qb::ControlType::Button, id, caption);
    };
    bouton(*modes, IdModeFormes, Libelle(1661));
    bouton(*modes, IdModeSVG, Libelle(1808));
    bouton(*modes, IdModeMotifs, Libelle(1662));
    qb::CommandBar* outils = CommandBars->Add(QStringLiteral("Standard"), 0);
    outils->Add(qb::ControlType::HostedWindow, IdCategorie, QString())->SetHostedWindow(cnrCmbDir);
    bouton(*outils, IdActualiser, Libelle(1829));
    bouton(*outils, IdEnregistrerForme, Libelle(1827));
    bouton(*outils, IdEnregistrerSVG, Libelle(1852));
    bouton(*outils, IdEditer, Libelle(749));
    qb::CommandBar* telechargement = CommandBars->Add(QStringLiteral("Download"), 0);
    qb::CommandBarControl* telecharger = bouton(*telechargement, IdTelecharger, Libelle(1645));
    // Without an address there is no page to open.
    const bool adresse = mod_Bib::EstAdresseWeb(D::AdresseFormes);
    telecharger->SetEnabled(adresse);
    if (!adresse) telecharger->SetToolTip(captions_propres::Texte(captions_propres::AdresseAbsente));
    // Looked for once: installing the collection later shows at the next load.
    telechargement->SetVisible(!QFileInfo::exists(FichierCollectionTelechargee()));
    // Each bar on a row of its own across the pane: in one row the category
    // and its commands ran past the pane's edge.
    for (qb::CommandBar* barre : {modes, outils, telechargement}) {
        barre->SetCloseable(false);
        barre->EnableDocking(64);
    }
    CommandBars->Execute_ = [this](qb::CommandBarControl& c) { CommandBars_Execute(c); };
    CommandBars->Update_ = [this](qb::CommandBarControl& c) { CommandBars_Update(c); };
    ModifierStyle();
}

void Fenetre::ModifierStyle() {
    if (!CommandBars) return;
    CommandBars->SetVisualStyle(D::Style >= 0 && D::Style <= 5 ? D::Style : StyleDepart);
    CommandBars->RecalcLayout();
}

void Fenetre::CommandBars_Update(qb::CommandBarControl& control) {
    const int32_t mode = D::Choix5220;
    switch (control.Id()) {
    case IdCategorie:
    case IdEnregistrerForme: control.SetVisible(mode == 0); break;
    case IdEnregistrerSVG: control.SetVisible(mode == 1); break;
    case IdModeFormes: control.SetChecked(mode == 0); break;
    case IdModeSVG:
        control.SetChecked(mode == 1);
        control.SetVisible(D::ModeOutil != tool_modes::OutilRetouche);
        break;
    case IdModeMotifs:
        control.SetVisible(false);
        control.SetChecked(mode == 2);
        break;
    default: break;
    }
}

void Fenetre::MettreAJourBarres() {
    if (CommandBars) CommandBars->UpdateControls();
}

void Fenetre::CommandBars_Execute(qb::CommandBarControl& control) {
    ExecuterCommande(control.Id());
    MettreAJourBarres();
}

void Fenetre::ExecuterCommande(int32_t id) {
    switch (id) {
    case IdModeFormes: ModeFormes(); break;
    case IdModeSVG: ModeSVG(); break;
    case IdModeMotifs:
        frm_RotatePV::Decharger();
        D::Choix5220 = 2;
        ModifierPanel();
        break;
    case IdEditer: Editer(); break;
    case IdActualiser:
        if (D::Choix5220 == 0) RafraichirShape();
        else if (D::Choix5220 == 1) RafraichirSVG();
        else if (D::Choix5220 == 2) RafraichirMotifPV();
        break;
    case IdEnregistrerForme: mod_Shape::EnregistrerForme(QString(), true, true); break;
    case IdEnregistrerSVG: mod_SVG_Save::EnregistrerPinceauSVG(); break;
    case IdTelecharger: mod_Bib::TelechargerFormes(); break;
    case IdCouper: mShape::CouperShape(); break;
    case IdCopier: mShape::CopierShape(); break;
    case IdColler: mShape::CollerShape(); break;
    case IdSupprimer: mShape::SupprimerShape(); break;
    case IdRenommer: mShape::RenommerShape(); break;
    // Delete-all empties the user's own folder only.
    case IdSupprimerTout:
        if (CategorieMesFormes) mShape::SupprimerShapeAll();
        break;
    case IdInserer: mShape::InsererShape(); break;
    // The window goes once its command has returned.
    case IdDecharger: QTimer::singleShot(0, [] { Decharger(); }); break;
    default: break;
    }
}

void Fenetre::ModeFormes() {
    frm_RotateMotif::Decharger();
    D::Choix5220 = 0;
    ModifierPanel();
    if (D::CheminApercuPV) {
        // A vector-brush result waits on the canvas: it takes the shape brush.
        D::RedessinSuspendu = vb::True;
        frm_RotatePV::Afficher();
        mod_PinceauPV_Forme::ChargerFormePV();
        mod_PinceauPV_Forme::RecalculerPV();
        D::RedessinSuspendu = vb::False;
        mod_Tracer::Redessiner(false);
    } else if (D::FormesPinceauSVG.size() >= 2) {
        mod_PinceauPV_SVG::InsererFormesPinceau();
    }
}

void Fenetre::ModeSVG() {
    frm_RotatePV::Decharger();
    frm_RotateMotif::Decharger();
    D::Choix5220 = 1;
    ModifierPanel();
    if (D::CheminApercuPV) mod_PinceauPV_SVG::RafraichirPinceauPV();
    else if (D::CheminFormePV) mod_PinceauPV_Forme::TerminerPV();
}

void Fenetre::Editer() {
    if (D::Choix5220 == 0) mShape::EditerShape();
    else if (D::Choix5220 == 1) mShape::EditerSVG();
    else if (D::Choix5220 == 2) mShape::EditerMotifPV();
}

// ---- Context menus of the shape view ---------------------------------------------

void Fenetre::ucShapeView_ItemRightClick(int) {
    AfficherMenu({{IdEditer, Libelle(749), false, true},
                  {IdInserer, captions_propres::Texte(captions_propres::InsererElementForme), true, true}});
}

void Fenetre::ucShapeView_RightClick() {
    // Only paste acts beside the items: there is no item to cut, copy or delete.
    AfficherMenu({{IdCouper, Libelle(583), false, false},
                  {IdCopier, Libelle(584), false, false},
                  {IdColler, Libelle(576), false, true},
                  {IdSupprimer, Libelle(585), true, false}});
}

void Fenetre::AfficherMenu(const std::vector<EntreeMenu>& entrees) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Popup"));
    for (const EntreeMenu& e : entrees) {
        if (e.debutGroupe) menu.addSeparator();
        QAction* action = menu.addAction(CommandBars ? CommandBars->IconFor(e.id) : QIcon(), e.libelle);
        action->setData(e.id);
        action->setEnabled(e.actif);
        QObject::connect(action, &QAction::triggered, this, [this, id = e.id] { ExecuterCommande(id); });
    }
    // Under a dialog script the menu is answered by the test's chooser, or
    // closes unanswered: a test never waits on it.
    if (ChoixMenu) ChoixMenu(menu);
    else if (!qb::DialogScript::current()) menu.exec(QCursor::pos());
}

} // namespace frm_Shape
