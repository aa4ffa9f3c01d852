/*
 * Registers handlers for text, envelope and help commands in one table, keyed by a single id or by
 * a range of ids. Handlers that need a parameter store it in the shared mod_Declaration state
 * first and then call a function that takes none. For web pages, AdressePage turns an id into an
 * address, and both the click handler and the enabling rule go through it, so a command is enabled
 * by the same address it would open.
 */
#include "ui/help_commands.h"

#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/mod_Bib.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Aide.h"
#include "platform/command_bars.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Glyph.h"
#include "text/mod_Texte.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_About.h"
#include "ui/frm_CarSpe.h"
#include "ui/frm_Langue.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QUrl>
#include <QWidget>

namespace help_commands {

using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

// Pixels of a length in twips on this screen.
int Pixels(int twips) { return int(float(twips) / (15.0F * D::EchelleEcran)); }

void CaracteresSpeciaux() {
    // The command works as a switch: a second call while the picker is open closes it and leaves
    // the start point alone.
    if (D::CaracteresSpeciauxOuverts) {
        frm_CarSpe::Decharger();
        return;
    }
    D::SourisDepartX = 0;
    D::SourisDepartY = 0;
    // The picker keeps 220 twips from the window's right edge and 180 from its bottom.
    QWidget* fenetre = main_window::Fenetre();
    // At a screen scale of 1, 220 twips are 14 pixels (220 / 15, truncated) and 180 are 12, so a
    // window 1000 wide gives 986. Without a main window both edges are 0.
    const int droite = fenetre ? fenetre->width() - Pixels(220) : 0;
    const int bas = fenetre ? fenetre->height() - Pixels(180) : 0;
    frm_CarSpe::AfficherEnfant(fenetre, droite, bas);
}

// Web pages open in the browser, and only http and https addresses with a host.
Ligne Page(int32_t premier, int32_t dernier) {
    return Ligne{premier, dernier, [](CommandBarControl& control) {
                     // The address is worked out at the click, not at registration, so one set
                     // later is still picked up.
                     mod_Bib::OuvrirPageWeb(AdressePage(control.Id()), main_window::Fenetre());
                     return Issue::Sortie;
                 }};
}

} // namespace

// Ids outside the known ranges give an empty string, as does a tutorial whose base address is not
// a web address.
QString AdressePage(int32_t id) {
    if (id >= ids::DemoPageFirst && id <= ids::DemoPageLast) return D::AdresseDemonstration;
    if (id >= ids::NewsPageFirst && id <= ids::NewsPageLast) return D::AdresseNouveautes;
    if (id >= ids::HomePageFirst && id <= ids::HomePageLast) return D::AdresseAccueil;
    if (id == ids::SocialPage) return D::AdresseReseauSocial;
    if (id >= ids::TutorialFirst && id <= ids::TutorialLast) {
        if (!mod_Bib::EstAdresseWeb(D::AdresseTutoriels)) return QString();
        // 1731 to 1743 open tutorials 1 to 13, 1744 tutorial 14.
        const int n = id - (ids::TutorialFirst - 1);
        // QUrl::resolved replaces whatever follows the last slash of the base, so without a
        // closing slash the folder's own name would be lost. Id 1733 gives n = 3 and the page
        // tuto3.html in that folder.
        QString dossier = D::AdresseTutoriels;
        if (!dossier.endsWith(QLatin1Char('/'))) dossier += QLatin1Char('/');
        return QUrl(dossier).resolved(QUrl(QStringLiteral("tuto%1.html").arg(n))).toString();
    }
    return QString();
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::Spelling, Faire(mod_Texte::AfficherCorrectionOrthographe)),
        // Only the ribbon's list sets the placement (its entries count from 1).
        Une(ids::CellVerticalPlacement,
            [](CommandBarControl& control) {
                if (control.Type() != qb::ControlType::ComboBox) return Issue::Sortie;
                // The first entry of the list gives 0 and the third gives 2. The value must be
                // stored before the call below, which takes no argument.
                D::PositionVerticaleTexte = control.ListIndex() - 1;
                mod_TableauTexte::AppliquerPositionVerticaleCellules();
                return Issue::Sortie;
            }),
        Une(ids::SpecialCharacters, Faire(CaracteresSpeciaux)),
        Une(ids::CombineGlyphs, Faire(mod_Glyph::CombinerGlyphes)),
        Ligne{ids::EnvelopeKindFirst, ids::EnvelopeKindLast,
              [](CommandBarControl& control) {
                  // The kind is the distance from the first id of the range, so the first command
                  // gives 0; it is set before the guides are rebuilt.
                  D::TypeTNL = control.Id() - ids::EnvelopeKindFirst;
                  mod_TransformationNonLineaire::ReconstruireGuides();
                  return Issue::Sortie;
              }},
        Une(ids::EnvelopeRestart, Faire(mod_TransformationNonLineaire::ReinitialiserTNL)),
        Une(ids::HelpContents, Faire(mod_Aide::AfficherSommaireAide)),
        Une(ids::LanguageWindow, Faire([] { frm_Langue::AfficherEnfant(main_window::Fenetre()); })),
        Une(ids::About, Faire([] { frm_About::AfficherEnfant(main_window::Fenetre()); })),
        Une(ids::KeyboardShortcuts, Faire([] {
                // AfficherAide takes no argument, so the panel is named before the call.
                D::PanneauActif = QStringLiteral("Raccourcis");
                mod_Aide::AfficherAide();
            })),
        Page(ids::DemoPageFirst, ids::SocialPage),
        Page(ids::TutorialFirst, ids::TutorialLast),
    });
    // A page whose address is not set cannot be opened: its command is off.
    auto regle = [](CommandBarControl& control) {
        const bool adresse = mod_Bib::EstAdresseWeb(AdressePage(control.Id()));
        control.SetEnabled(adresse);
        // The tooltip is written in both cases, so the notice about a missing address goes away
        // once the address is set.
        control.SetToolTip(adresse ? QString() : captions_propres::Texte(captions_propres::AdresseAbsente));
    };
    // The rules must cover the same ids as the two Page rows above, both ends included.
    for (int32_t id = ids::DemoPageFirst; id <= ids::SocialPage; ++id) commands::EnregistrerRegle(id, regle);
    for (int32_t id = ids::TutorialFirst; id <= ids::TutorialLast; ++id) commands::EnregistrerRegle(id, regle);
}

} // namespace help_commands
