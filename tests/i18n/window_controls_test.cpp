// Every window given its texts by name, built as the program builds it, has
// each control its rows name: a control left unnamed makes the translation
// stop there and leaves the rest of the window in French.
#include "brushes/frm_SaveBrush.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "pdf/frm_Done.h"
#include "support/window_fixture.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_About.h"
#include "ui/frm_Brush.h"
#include "ui/frm_CarSpe.h"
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
#include "vector/frm_Trace.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

namespace D = mod_Declaration;

// Builds a window of class F and translates it again.
template <class F, class... Args>
bool Traduite(Args&&... args) {
    // The window lives only for this call: it is built with the given arguments, translated, then
    // destroyed on return. The result is false when a control named by the window's rows is
    // missing.
    F fenetre(std::forward<Args>(args)...);
    return mod_Caption::TraduireForm(fenetre);
}

// For windows reached through their Instance(). One that isn't there counts as a failure instead
// of being dereferenced.
bool TraduiteSiOuverte(QWidget* fenetre) { return fenetre != nullptr && mod_Caption::TraduireForm(*fenetre); }

// `nom` has to be spelled as in mod_Caption::FenetresTraduites(), since the two are compared
// below. `traduire` receives the main window, which most entries pass on as the parent.
struct FenetreConstruite {
    const char* nom;
    std::function<bool(frm_SVG&)> traduire;
};

// A window created here by its constructor goes through Traduite, one that manages its own
// instance through TraduiteSiOuverte. A window that gets a table of texts needs an entry here, or
// the second test fails.
const FenetreConstruite kFenetres[] = {
    {"frm_About", [](frm_SVG& w) { return Traduite<frm_About>(&w, 15.0); }},
    {"frm_Rechercher", [](frm_SVG& w) { return Traduite<frm_Rechercher>(&w); }},
    {"frm_Save", [](frm_SVG& w) { return Traduite<frm_Save>(QStringLiteral("/projets/essai.svg"), &w); }},
    {"frm_DosDem",
     [](frm_SVG& w) {
         // frm_DosDem is built on the preferences window, so that one is declared first and
         // outlives it.
         frm_Preference preferences(&w);
         return Traduite<frm_DosDem>(preferences);
     }},
    {"frm_Langue", [](frm_SVG& w) { return Traduite<frm_Langue>(&w); }},
    {"frm_Preference", [](frm_SVG& w) { return Traduite<frm_Preference>(&w); }},
    {"frm_Done",
     [](frm_SVG&) {
         frm_Done::Afficher();
         // The result is taken while the window is open and kept across the closing, so the window
         // doesn't linger into the next entries.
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
    {"frm_CarSpe",
     [](frm_SVG& w) {
         frm_CarSpe::AfficherEnfant(&w, 800, 600);
         const bool traduite = TraduiteSiOuverte(frm_CarSpe::Instance());
         // Unloaded before returning, so that the next call to AfficherEnfant doesn't meet the
         // window left by this one.
         frm_CarSpe::Decharger();
         return traduite;
     }},
    {"frm_SaveBrush", [](frm_SVG& w) { return Traduite<frm_SaveBrush>(&w); }},
    {"frm_Trace",
     [](frm_SVG& w) {
         // With no picture chosen the window says so as it opens.
         if (qb::DialogScript* script = qb::DialogScript::current()) script->answerMessage(vb::vbOK);
         // The answer is queued before this line because the message comes up while the
         // constructor runs.
         return Traduite<frm_Trace>(&w);
     }},
};

// Windows with a table of texts that this program does not build yet.
const char* const kNonConstruites[] = {"frm_DossierAuto"};

// The base fixture supplies the started main window as `window` and the scripted dialog answers as
// `script`; both are used directly in the tests.
class WindowControlsTest : public StartedWindowTest {};

TEST_F(WindowControlsTest, EveryTranslatedWindowHasTheControlsItsRowsName) {
    // EXPECT rather than ASSERT, so one run reports every window that lacks a control, each by its
    // name.
    for (const FenetreConstruite& f : kFenetres) EXPECT_TRUE(f.traduire(*window)) << f.nom;
}

TEST_F(WindowControlsTest, EveryWindowWithTextsIsBuiltAbove) {
    // Goes from the tables of texts to the list above, not the other way: an entry of kFenetres
    // without a table isn't noticed here.
    for (const QString& nom : mod_Caption::FenetresTraduites()) {
        const auto est = [&nom](const char* n) { return nom == QLatin1String(n); };
        const bool construite = std::any_of(std::begin(kFenetres), std::end(kFenetres),
                                            [&est](const FenetreConstruite& f) { return est(f.nom); });
        // A window that can't be built yet passes if it is named in kNonConstruites. Once it can
        // be built, its name should move to kFenetres so that its controls are checked too.
        EXPECT_TRUE(construite || std::any_of(std::begin(kNonConstruites), std::end(kNonConstruites), est))
            << nom.toStdString();
    }
}

// Windows opened in English show English texts, not their French design.
TEST_F(WindowControlsTest, WindowsOpenedInEnglishShowEnglishTexts) {
    // The captions change after the main window was built, so this covers the windows opened from
    // here on; the main window itself isn't translated again.
    D::Captions = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QStringLiteral("English")));
    ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
    struct Texte {
        const char* controle; // nullptr for the window's title
        const char* attendu;
    };
    // Buttons, check boxes and option buttons all answer as QAbstractButton; labels and group
    // boxes need casts of their own. A missing control, or one of another class, gives a text that
    // matches nothing expected and carries the control's name into the failure.
    const auto texteDe = [](QWidget& fenetre, const char* controle) {
        if (controle == nullptr) return fenetre.windowTitle();
        QObject* o = fenetre.findChild<QObject*>(QLatin1String(controle));
        if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
        if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
        return QStringLiteral("<no control %1>").arg(QLatin1String(controle));
    };
    // The ASSERT leaves only this lambda, which keeps a null window from being dereferenced while
    // the test goes on to the next window.
    const auto verifier = [&texteDe](QWidget* fenetre, const char* nom, std::initializer_list<Texte> textes) {
        ASSERT_NE(fenetre, nullptr) << nom;
        for (const Texte& t : textes)
            EXPECT_EQ(texteDe(*fenetre, t.controle).toStdString(), std::string(t.attendu))
                << nom << "." << (t.controle ? t.controle : "title");
    };

    frm_CarSpe::AfficherEnfant(window, 800, 600);
    // The two spaces that open a title belong to the caption and are compared with it.
    verifier(frm_CarSpe::Instance(), "frm_CarSpe", {{nullptr, "  Special characters"}, {"cmdFermer", "Close"}});
    frm_CarSpe::Decharger();
    {
        frm_SaveBrush fenetre(window);
        verifier(&fenetre, "frm_SaveBrush", {{nullptr, "  Save"}, {"cmdOK", "OK"}, {"cmdAnnuler", "Cancel"}});
    }
    {
        // Queued before the window is built, for the message it shows when no picture is chosen.
        script.answerMessage(vb::vbOK);
        frm_Trace fenetre(window);
        verifier(&fenetre, "frm_Trace",
                 {{nullptr, "  Vectorise the bitmap"},
                  {"optType(0)", "Brightness"},
                  {"optType(1)", "Outline"},
                  {"lblSeuil", "Threshold:"},
                  {"chkInverser", "Invert"},
                  {"chkAmincir", "Thin"},
                  {"chkPrecision", "Fine"},
                  {"cnrOption", "Number of points:"},
                  {"lblMini", "Minimum:"},
                  {"cmdJour", "Update"},
                  {"cmdTracer", "Trace"},
                  {"cmdFermer", "Close"},
                  // These keep the texts they are built with.
                  {"chkLisser", "Lisser"},
                  {"chkAmincirX2", "X 2"}});
    }
    EXPECT_EQ(script.unexpected(), 0);
}

// The colour strip's swatches and border width show tooltips of their own,
// not the one of the group that holds them.
TEST_F(WindowControlsTest, TheMainWindowsColourControlsShowTheirOwnTooltips) {
    // Object name of each control and the number of the caption its tooltip must show.
    const std::pair<const char*, int> bulles[] = {
        {"picHue", 459}, {"SliderTransColor", 460}, {"SpinBordure", 462},
        {"lblShiftColor", 466}, {"lblFillColor", 467}, {"lblFondColor", 468}};
    for (const auto& [controle, caption] : bulles) {
        const QWidget* w = window->findChild<QWidget*>(QLatin1String(controle));
        ASSERT_NE(w, nullptr) << controle;
        // Operator [] doesn't check its index, so a table too short has to stop the test here.
        ASSERT_LT(size_t(caption), D::Captions.size());
        // A blank caption would equal a missing tooltip, and the comparison below would then pass
        // without proving anything.
        EXPECT_FALSE(D::Captions[size_t(caption)].trimmed().isEmpty()) << controle;
        EXPECT_EQ(w->toolTip().toStdString(), D::Captions[size_t(caption)].toStdString()) << controle;
    }
}

} // namespace
