// Every window given its texts by name, built as the program builds it, has
// each control its rows name: a control left unnamed makes the translation
// stop there and leaves the rest of the window in French.
#include "filters/mask/frm_MaskFiltre.h"
#include "i18n/mod_Caption.h"
#include "pdf/frm_Done.h"
#include "support/window_fixture.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_About.h"
#include "ui/frm_Brush.h"
#include "ui/frm_DosDem.h"
#include "ui/frm_Langue.h"
#include "ui/frm_ModeOuverture.h"
#include "ui/frm_Preference.h"
#include "ui/frm_Rechercher.h"
#include "ui/frm_Renommer.h"
#include "ui/frm_Repere.h"
#include "ui/frm_Save.h"
#include "ui/frm_Selection2Objet.h"
#include "ui/frm_Tableau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Builds a window of class F and translates it again.
template <class F, class... Args>
bool Traduite(Args&&... args) {
    F fenetre(std::forward<Args>(args)...);
    return mod_Caption::TraduireForm(fenetre);
}

bool TraduiteSiOuverte(QWidget* fenetre) { return fenetre != nullptr && mod_Caption::TraduireForm(*fenetre); }

struct FenetreConstruite {
    const char* nom;
    std::function<bool(frm_SVG&)> traduire;
};

const FenetreConstruite kFenetres[] = {
    {"frm_About", [](frm_SVG& w) { return Traduite<frm_About>(&w, 15.0); }},
    {"frm_Rechercher", [](frm_SVG& w) { return Traduite<frm_Rechercher>(&w); }},
    {"frm_Save", [](frm_SVG& w) { return Traduite<frm_Save>(QStringLiteral("/projets/essai.svg"), &w); }},
    {"frm_DosDem",
     [](frm_SVG& w) {
         frm_Preference preferences(&w);
         return Traduite<frm_DosDem>(preferences);
     }},
    {"frm_Langue", [](frm_SVG& w) { return Traduite<frm_Langue>(&w); }},
    {"frm_Preference", [](frm_SVG& w) { return Traduite<frm_Preference>(&w); }},
    {"frm_Done",
     [](frm_SVG&) {
         frm_Done::Afficher();
         const bool traduite = TraduiteSiOuverte(frm_Done::Instance());
         if (frm_Done::Instance()) frm_Done::Instance()->close();
         return traduite;
     }},
    {"frm_Repere", [](frm_SVG& w) { return Traduite<frm_Repere>(&w); }},
    {"frm_Accueil", [](frm_SVG& w) { return Traduite<frm_Accueil>(&w); }},
    {"frm_ModeOuverture", [](frm_SVG& w) { return Traduite<frm_ModeOuverture>(&w); }},
    {"frm_Brush", [](frm_SVG&) { return TraduiteSiOuverte(frm_Brush::Instance()); }},
    {"frmColorPicker", [](frm_SVG&) { return TraduiteSiOuverte(frmColorPicker::Instance()); }},
    {"frm_SVG", [](frm_SVG& w) { return mod_Caption::TraduireForm(w); }},
    {"frm_Tableau", [](frm_SVG& w) { return Traduite<frm_Tableau>(&w); }},
    {"frm_Renommer", [](frm_SVG& w) { return Traduite<frm_Renommer>(&w); }},
    {"frm_Selection2Objet", [](frm_SVG& w) { return Traduite<frm_Selection2Objet>(&w); }},
    {"frm_MaskFiltre", [](frm_SVG& w) { return Traduite<frm_MaskFiltre>(&w); }},
};

// Windows with a table of texts that this program does not build yet.
const char* const kNonConstruites[] = {"frm_DossierAuto"};

class WindowControlsTest : public StartedWindowTest {};

TEST_F(WindowControlsTest, EveryTranslatedWindowHasTheControlsItsRowsName) {
    for (const FenetreConstruite& f : kFenetres) EXPECT_TRUE(f.traduire(*window)) << f.nom;
}

TEST_F(WindowControlsTest, EveryWindowWithTextsIsBuiltAbove) {
    for (const QString& nom : mod_Caption::FenetresTraduites()) {
        const auto est = [&nom](const char* n) { return nom == QLatin1String(n); };
        const bool construite = std::any_of(std::begin(kFenetres), std::end(kFenetres),
                                            [&est](const FenetreConstruite& f) { return est(f.nom); });
        EXPECT_TRUE(construite || std::any_of(std::begin(kNonConstruites), std::end(kNonConstruites), est))
            << nom.toStdString();
    }
}

} // namespace
