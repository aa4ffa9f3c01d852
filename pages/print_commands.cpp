/*
 * Registers the handlers behind the publication commands and the print-preview bar. Publication
 * rows write the shared mod_Declaration settings first and then call the services that recompute
 * from them. Preview rows change the one control returned by VSPrinter, and the zoom steps and
 * page moves then rewrite the matching text on the bar. Handlers that need the clicked control
 * take it as a parameter and return an Issue; the others are plain functions wrapped by Faire.
 */
#include "pages/print_commands.h"

#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "pages/Mod_Publication.h"
#include "pages/mod_Imprimer.h"
#include "pages/print_preview.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

namespace print_commands {

using command_rows::Faire;
using command_rows::Inverser;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using print_preview::VSPrinter;
using qb::CommandBarControl;
namespace D = mod_Declaration;

namespace {

// The print-preview bar and its controls.
constexpr int32_t BarreApercu = 8;
constexpr int32_t ListeZoom = 25913, IndicateurPage = 25921;
// Percentages tested before a step is applied, not after it: 480 still steps up to 528, and only
// the next step up is refused.
constexpr double ZoomMaximum = 500.0, ZoomMinimum = 20.0;
// The value SourcePublication takes from command 25103, the last of the three source commands.
constexpr int32_t SourcePages = 2;

// Only the text is rounded. Three steps up from 100 give about 133.1, shown as "133%", and the
// next step multiplies the unrounded value.
void EcrireZoom() {
    main_window::ModifierTexteCommande(BarreApercu, ListeZoom,
                                       QString::number(vb::CLng(VSPrinter().Zoom)) + QLatin1Char('%'));
}

// Shows the page and the count as "3/12". Handlers call it after changing Page, since it reads
// both numbers back from the control.
void EcrireIndicateur() {
    main_window::ModifierCaptionCommande(BarreApercu, IndicateurPage,
                                         QString::number(VSPrinter().Page) + QLatin1Char('/') +
                                             QString::number(VSPrinter().NombrePages));
}

} // namespace

// Scans by hand for the longest leading number, then converts just that part. "12.5%" gives 12.5,
// "1.2.3" gives 1.2 because the second point ends the scan, and "12,5" gives 12.
std::optional<double> NombreEnTete(const QString& texte) {
    int i = 0;
    while (i < texte.size() && (texte[i] == QLatin1Char(' ') || texte[i] == QLatin1Char('\t'))) ++i;
    int fin = i;
    if (fin < texte.size() && (texte[fin] == QLatin1Char('+') || texte[fin] == QLatin1Char('-'))) ++fin;
    bool chiffre = false, point = false;
    for (; fin < texte.size(); ++fin) {
        const QChar c = texte[fin];
        // isDigit also accepts digits of other scripts, so the range test limits the scan to 0 to
        // 9.
        if (c.isDigit() && c.unicode() < 128) {
            chiffre = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone, as in "-" or ".", has no digit and is not a number.
    if (!chiffre) return std::nullopt;
    bool ok = false;
    const double valeur = texte.mid(i, fin - i).toDouble(&ok);
    if (!ok) return std::nullopt;
    return valeur;
}

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Ligne{25101, 25103,
              [](CommandBarControl& control) {
                  // The three ids are consecutive, so the subtraction gives 0, 1 or 2.
                  D::SourcePublication = control.Id() - 25101;
                  Mod_Publication::CalculerRegionPage(false);
                  return Issue::Sortie;
              }},
        Une(25350, Faire([] {
                // The option is flipped before the call so that the region is computed with its
                // new value.
                Inverser(D::OptionRegionPublication);
                Mod_Publication::CalculerRegionPage(true);
            })),
        Une(25530, Faire(frm_Enregistrer::SetPreview)),
        Une(25701, [](CommandBarControl& control) {
            // The handler needs a list position, so any control other than a combo box is left
            // without effect.
            if (control.Type() != qb::ControlType::ComboBox) return Issue::Sortie;
            // List positions count from 1 and the stored index from 0: the first entry stores 0.
            D::IndexDPI = control.ListIndex() - 1;
            // The region is recomputed only when the source is not the pages and the region option
            // is on. The pixel sizes and the window title are refreshed in either case, after the
            // new index is stored.
            if (D::SourcePublication != SourcePages && D::OptionRegionPublication)
                Mod_Publication::CalculerRegionPage(false);
            Mod_Publication::ConvertirDimensionsPixels();
            main_window::Appeler(main_window::Services().SetTitreFeuille, "frm_SVG::SetTitreFeuille");
            return Issue::Sortie;
        }),
        Une(25910, Faire([] { print_preview::Imprimer(true); })),
        // Zoom steps multiply; the list shows the rounded value, the control
        // keeps the exact one. The bounds are strict.
        Une(25911, Faire([] {
                if (VSPrinter().Zoom >= ZoomMaximum) return;
                VSPrinter().Zoom *= 1.1;
                EcrireZoom();
            })),
        Une(25912, Faire([] {
                if (VSPrinter().Zoom <= ZoomMinimum) return;
                // A step down does not undo a step up: 100 goes to 110 and then to 99.
                VSPrinter().Zoom *= 0.9;
                EcrireZoom();
            })),
        // A value chosen or typed in the list is taken unchanged, outside the
        // step bounds too; a text that does not start with a number would
        // give the control a zoom of 0, so it is ignored.
        Une(ListeZoom, [](CommandBarControl& control) {
            // The number is stored without rewriting the list text.
            if (const std::optional<double> zoom = NombreEnTete(control.Text())) VSPrinter().Zoom = *zoom;
            return Issue::Sortie;
        }),
        Une(25914, Faire([] {
                VSPrinter().Page = 1;
                EcrireIndicateur();
            })),
        Une(25915, Faire([] {
                // Covers both page 1 and page 0, the value while nothing is shown, so the number
                // never goes below its start.
                if (VSPrinter().Page < 2) return;
                --VSPrinter().Page;
                EcrireIndicateur();
            })),
        Une(25916, Faire([] {
                // With no pages both numbers are 0, so the command does nothing.
                if (VSPrinter().Page >= VSPrinter().NombrePages) return;
                ++VSPrinter().Page;
                EcrireIndicateur();
            })),
        Une(25917, Faire([] {
                // Page numbers start at 1, so the count is also the last page's number; with no
                // pages this gives 0, the value for nothing shown.
                VSPrinter().Page = VSPrinter().NombrePages;
                EcrireIndicateur();
            })),
        Une(25918, [](CommandBarControl& control) {
            // List positions and pages both start at 1, so no shift is needed.
            VSPrinter().Page = control.ListIndex();
            EcrireIndicateur();
            return Issue::Sortie;
        }),
        Une(25927, Faire([] { VSPrinter().ModeAffichage = 1; })),
        Une(25926, Faire([] { VSPrinter().ModeAffichage = 2; })),
        Une(25924, Faire([] { VSPrinter().ModeAffichage = 3; })),
        Une(259925, Faire([] { VSPrinter().ModeAffichage = 4; })),
        Une(25923, Faire([] { VSPrinter().ModeAffichage = VSPrinter().ModeAffichage == 5 ? 3 : 5; })),
        Une(25928, [](CommandBarControl& control) {
            // Stored before the rebuild is requested, so that the new choice is already in place;
            // true asks for the preview.
            VSPrinter().ReglageListe = control.ListIndex();
            mod_Imprimer::ConstruireDocumentImpression(true);
            return Issue::Sortie;
        }),
        Une(25930, Faire([] { VSPrinter().OptionAffichage = !Inverser(D::Option25930); })),
    });
}

} // namespace print_commands
