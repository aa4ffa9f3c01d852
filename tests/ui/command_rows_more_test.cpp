// The command rows of the chooser, object and path, fill and shape, text
// attribute and alignment, and text tool and help groups, and the font box's
// and command bars' small events: (state before, command id) -> (state
// after, the calls made, in order).
#include "canvas/state_canvas.h"
#include "document/state_retouche.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/object_commands.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/choice_commands.h"
#include "i18n/captions_propres.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "support/numbered_captions.h"
#include "text/text_commands.h"
#include "ui/frm_CarSpe.h"
#include "ui/frm_SVG.h"
#include "ui/help_commands.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/shape_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontComboBox>
#include <QMainWindow>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mod_Declaration;
using Calls = std::vector<std::string>;
namespace ids = command_ids;

// Filters an expected call list down to what the current build can record. With QB_RELEASE only
// entries that begin with "frm_SVG." survive, so {"frm_SVG.Redessiner",
// "mod_TableauTexte::AppliquerPoliceCellules"} becomes its first entry alone. The dot matters:
// "frm_SVG::ActuCouleurs" fails the prefix test and is dropped too. Apply it to the expected list,
// never to the journal, or a stray call would go unnoticed.
Calls Visible(const Calls& calls) {
#ifdef QB_RELEASE
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind("frm_SVG.", 0) == 0) out.push_back(c);
    return out;
#else
    return calls;
#endif
}

// Stands in for the desktop's browser: while an instance lives, addresses opened through
// QDesktopServices land in pages, in the order they were opened. The file scheme is caught as
// well, so that a local address let through by mistake is recorded and does not reach the desktop.
class PagesOuvertes : public QObject {
    Q_OBJECT
public:
    PagesOuvertes() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, this, "ouvrir");
    }
    // The handlers are registered for the whole application, so they are removed here to keep
    // later tests from reaching this object.
    ~PagesOuvertes() override {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> pages;

public Q_SLOTS:
    // Qt finds this slot by its name given as a string in the constructor. Renaming it compiles
    // but breaks the capture, and the class needs Q_OBJECT and the .moc include at the end.
    void ouvrir(const QUrl& url) { pages.append(url); }
};

// The command rows work on global state, so SetUp puts the globals shared by these tests back to
// known values and replaces the window's services with recorders. A global that SetUp does not
// touch must be set, and if needed restored, by the test that uses it.
class MoreCommandRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        Occupe = false;
        ModeOutil = SousModeOutil = 0;
        ObjetCourant = 0;
        // Slot 0 is a placeholder and ObjetCourant 0 means that no object is current. The first
        // object a test adds therefore gets index 1.
        Objets.assign(1, ObjetDessin{});
        SelRunDebut = SelPosDebut = SelRunFin = SelPosFin = 0;
        MultiCellules = vb::False;
        FormatEnAttente = vb::False;
        // No row is expected to leave -1, so a row that writes operation 0 can be told from one
        // that writes nothing.
        OperationTexte = -1;
        Preferences.TipRecadrerMasque = Preferences.TipCombinaisonMasque = vb::False;
        bars = std::make_unique<qb::CommandBars>(host);
        bar = bars->Add("rows");
        ServicesFenetre& s = main_window::Services();
        // The reference is to the live services, so this drops hooks left by earlier code before
        // the recorders go in.
        s = ServicesFenetre{};
        // Each hook below gets a copy of this recorder, which holds the fixture's address. The
        // hooks must therefore be dropped before the fixture dies, as TearDown does.
        auto note = [this](const std::string& entry) { journal.push_back("frm_SVG." + entry); };
        // Besides being noted, the stub clears Occupe. If busyAtEnd is true after a row that
        // changed the bars, the row must have set the flag again after its last change.
        s.ChangeCommandBars = [note](bool, bool) {
            note("ChangeCommandBars");
            Occupe = false;
        };
        s.ArreterTimerCaret = [note] { note("ArreterTimerCaret"); };
        s.SelectPane = [note](int32_t n) { note("SelectPane " + std::to_string(n)); };
        s.Redessiner = [note](bool) { note("Redessiner"); };
        s.ModifierTitrePinceau = [note] { note("ModifierTitrePinceau"); };
        s.ModifierTitreFiltre = [note] { note("ModifierTitreFiltre"); };
        s.ModifierTitreDetourer = [note] { note("ModifierTitreDetourer"); };
        s.ModifierTitreRemplissageMode = [note] { note("ModifierTitreRemplissageMode"); };
        s.ModifierTitreRemplissageType = [note] { note("ModifierTitreRemplissageType"); };
        // The fixed answer of 36.5 is a tie on purpose: half to even gives 36, whereas rounding
        // half up would give 37. The two limits are noted as whole numbers, with any fraction cut
        // off.
        s.BornerSeuilDetourage = [note](double haut, double bas) {
            note("Seuil " + std::to_string(int(haut)) + " " + std::to_string(int(bas)));
            return 36.5;
        };
        s.AccesRapide = [note](int32_t n) { note("AccesRapide " + std::to_string(n)); };
        s.FocusCanevas = [note] { note("FocusCanevas"); };
        s.ReaffecterAttributsTableau = [note] { note("ReaffecterAttributsTableau"); };
        s.MarquerListeRubanModifiee = [note] { note("ListeRubanModifiee"); };
        s.DeplierGroupePinceaux = [note](int32_t g) { note("Groupe " + std::to_string(g)); };
        s.ReglerOpaciteRemplissage = [note](double p) { note("Opacite " + std::to_string(int(p))); };
        s.ModifierCaptionCommande = [note](int32_t barre, int32_t id, const QString& caption) {
            note("Caption " + std::to_string(barre) + " " + std::to_string(id) + " " + caption.toStdString());
        };
        // Entries without the "frm_SVG." prefix come in through this pointer. Sharing one journal
        // with the recorders keeps the order between both kinds of call.
        qb::SetNotBuiltJournal(&journal);
        // Run looks handlers up in the command table, so the groups must be registered before the
        // first Run of a test.
        choice_commands::Enregistrer();
        object_commands::Enregistrer();
        shape_commands::Enregistrer();
        text_commands::Enregistrer();
        help_commands::Enregistrer();
    }
    // Detaches what still points into the fixture, the journal pointer and the hooks that captured
    // it, before its members are destroyed. The objects and modes are then cleared for whichever
    // test comes next.
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        main_window::Services() = ServicesFenetre{};
        Objets.clear();
        ObjetCourant = 0;
        ModeOutil = SousModeOutil = 0;
        Occupe = false;
        MultiCellules = vb::False;
    }

    // Plays one command as a click would: it adds a fresh control to the bar, gives it a selection
    // and a text if asked, then looks up the handler and calls it. A combo box is filled with "1"
    // to "6" first, so that there are items to select. listIndex 0 leaves the selection alone.
    commands::Issue Run(int32_t id, qb::ControlType type = qb::ControlType::Button, int listIndex = 0,
                        const QString& text = {}) {
        control = bar->Add(type, id, "x");
        if (type == qb::ControlType::ComboBox)
            for (int i = 1; i <= 6; ++i) control->AddItem(QString::number(i));
        // The index is set on buttons too, which lets a test show that a row ignores it unless the
        // control is a list.
        if (listIndex) control->SetListIndex(listIndex);
        // A null string means that no text was given. An empty but non-null string would still be
        // written to the control.
        if (!text.isNull()) control->SetText(text);
        const commands::Gestionnaire* handler = commands::TrouverCommande(id);
        // An ASSERT cannot be used in a function that returns a value, so a missing handler is
        // reported here and the call below is guarded by its own test.
        EXPECT_NE(handler, nullptr) << id;
        commands::Issue issue = commands::Issue::Sortie;
        {
            // Keeps the row's changes to the busy flag inside this block. The flag must be read
            // before the closing brace, because the guard's destructor runs there.
            const busy_flag::OccupationSauvee occupe;
            if (handler) issue = (*handler)(*control);
            busyAtEnd = Occupe;
        }
        return issue;
    }

    // A text object with the given runs' texts, made current.
    ObjetDessin& Texte(std::initializer_list<const char*> textes) {
        // The result is a reference into Objets, so do not go on using it after another object has
        // been added. Longueur counts UTF-16 units, as QString::size does.
        ObjetDessin o;
        o.TypeObjet = 6;
        for (const char* t : textes) {
            RunTexte run;
            run.Texte = QString::fromUtf8(t);
            run.Longueur = int32_t(run.Texte.size());
            o.Runs.push_back(run);
        }
        Objets.push_back(o);
        ObjetCourant = int32_t(Objets.size()) - 1;
        return Objets.back();
    }

    // A table whose current cell holds the given characters.
    ObjetDessin& Tableau(const char* texte, int cellules = 2) {
        ObjetDessin o;
        o.TypeObjet = 11;
        // Every cell receives one run, so an empty text gives cells with a single empty run and
        // not cells without runs. Tests rely on being able to read Caracteres[0].
        o.Cellules.resize(size_t(cellules));
        for (CelluleTableau& c : o.Cellules) {
            RunTexte r;
            r.Texte = QString::fromUtf8(texte);
            r.Longueur = int32_t(r.Texte.size());
            c.Caracteres.push_back(r);
        }
        Objets.push_back(o);
        ObjetCourant = int32_t(Objets.size()) - 1;
        CelluleCourante = 0;
        return Objets.back();
    }

    // Declared before bars so that it is destroyed after them: the command bars are built on this
    // window.
    QMainWindow host;
    std::unique_ptr<qb::CommandBars> bars;
    qb::CommandBar* bar = nullptr;
    qb::CommandBarControl* control = nullptr;
    Calls journal;
    bool busyAtEnd = false;
};

// Runs each chooser entry and checks the family, the one variable that holds its sub-choice, and
// the exact calls. The brushes follow in the same way.
TEST_F(MoreCommandRowsTest, ChoicesRecordTheirFamilyAndSubChoiceOnly) {
    struct Case {
        int32_t id;
        int32_t famille;
        // Points at the global that must receive the sub-choice, since families keep theirs in
        // different variables. Families 1 and 2 share FiltreFlou, so there only the family tells
        // the two apart.
        int32_t* choix;
        int32_t valeur;
        const char* titre;
        // What the chosen filter itself prepares, after the common part.
        Calls propres = {};
    };
    // The sub-choices do not follow the order of the ids: in family 7, 40065 gives 6 and 40066
    // gives 7, while 40067 gives 5.
    const Case cases[] = {
        {40041, 1, &FiltreFlou, 1, "frm_SVG.ModifierTitreFiltre"},
        {40003, 2, &FiltreFlou, 1, "frm_SVG.ModifierTitreFiltre"},
        {40025, 0, &FiltreCourant, 5, "frm_SVG.ModifierTitreFiltre",
         {}},
        {40052, 6, &FiltreMorphologie, 2, "frm_SVG.ModifierTitreFiltre",
         {"frm_SVG::ActuCouleurs"}},
        {40064, 7, &FiltreEffet, 4, "frm_SVG.ModifierTitreFiltre"},
        {40067, 7, &FiltreEffet, 5, "frm_SVG.ModifierTitreFiltre"},
        {40065, 7, &FiltreEffet, 6, "frm_SVG.ModifierTitreFiltre"},
        {40066, 7, &FiltreEffet, 7, "frm_SVG.ModifierTitreFiltre"},
    };
    for (const Case& c : cases) {
        journal.clear();
        // Set again for every case, so that the False expected after 40025 can only come from that
        // run.
        PasseFinaleFiltre = vb::True;
        Run(c.id);
        EXPECT_EQ(FamilleFiltre, c.famille) << c.id;
        EXPECT_EQ(*c.choix, c.valeur) << c.id;
        // The title comes first and the filter's own preparation after it. For 40052 that is the
        // title, then frm_SVG::ActuCouleurs, which Visible removes in a release build.
        Calls attendus = {c.titre};
        attendus.insert(attendus.end(), c.propres.begin(), c.propres.end());
        EXPECT_EQ(journal, Visible(attendus)) << c.id;
        // The vibrance is prepared with its first full pass, which clears
        // the pending-pass flag.
        if (c.id == 40025) {
            EXPECT_EQ(PasseFinaleFiltre, vb::False);
        }
    }
    struct Brush {
        int32_t id, famille;
        int32_t* variante;
        int32_t valeur;
    };
    // Family 0 records its variant in TypePinceau and families 1 and 2 have a variable each, while
    // families 3, 4, 7 and 11 share VariantePinceau4.
    const Brush brushes[] = {
        {41023, 0, &TypePinceau, 3}, {41042, 1, &VariantePinceau1, 2}, {41051, 2, &VariantePinceau2, 1},
        {41061, 4, &VariantePinceau4, 1}, {41004, 3, &VariantePinceau4, 1}, {41008, 7, &VariantePinceau4, 1},
        {41012, 11, &VariantePinceau4, 1},
    };
    for (const Brush& b : brushes) {
        journal.clear();
        Run(b.id);
        EXPECT_EQ(ModePinceau, b.famille) << b.id;
        EXPECT_EQ(*b.variante, b.valeur) << b.id;
        // The title, then the brush kind prepared.
        ASSERT_FALSE(journal.empty()) << b.id;
        // Only the first entry is compared, because what follows depends on the brush kind being
        // prepared.
        EXPECT_EQ(journal.front(), "frm_SVG.ModifierTitrePinceau") << b.id;
        EXPECT_EQ(ModePinceauPrecedent, b.famille) << b.id;
    }
    // Pop-up entries without a row.
    for (const int32_t id : {40001, 40002, 40007, 40008, 41001, 41002, 41003, 41005})
        EXPECT_EQ(commands::TrouverCommande(id), nullptr) << id;
}

// The filter the chooser picks is the one the canvas's Ctrl drags adjust: the
// colour-balance kinds of family 7 (6 and 7) as well as family 0's colour
// balance, and its gamma and saturation while their drag option is on (it is
// from the start).
TEST_F(MoreCommandRowsTest, TheChosenFilterDecidesWhetherCtrlDragsAdjustIt) {
    // The filter sub-mode of the retouch tool and the drag option are both switched on first, so
    // that in the loop the chosen filter alone decides the answer.
    ModeOutil = tool_modes::OutilRetouche;
    SousModeOutil = tool_modes::RetoucheFiltre;
    ReglageFiltreSouris = vb::True;
    struct Case {
        int32_t id;
        bool reglable;
    };
    const Case cases[] = {
        {40065, true},  {40066, true},  {40060, false}, {40064, false}, {40067, false},
        {40021, true},  {40023, true},  {40024, true},  {40020, false}, {40041, false},
    };
    for (const Case& c : cases) {
        Run(c.id);
        EXPECT_EQ(frm_SVG::FiltreRegleSurCanvas(), c.reglable) << c.id;
    }
    // The same entry, 40023, gave true in the loop, so the option is the only thing that changed.
    ReglageFiltreSouris = vb::False;
    Run(40023);
    EXPECT_FALSE(frm_SVG::FiltreRegleSurCanvas()) << "gamma with its drag option off";
    // Switched back on so that the sub-mode is the only possible cause of the next false answer.
    ReglageFiltreSouris = vb::True;
    SousModeOutil = tool_modes::RetouchePinceau;
    Run(40065);
    EXPECT_FALSE(frm_SVG::FiltreRegleSurCanvas()) << "outside the filter sub-mode";
}

TEST_F(MoreCommandRowsTest, CutOutModesTakeTheToleranceFromTheSliderAndQuickAccessPassesN) {
    // A value the slider stub never returns, which shows whether a mode has written the tolerance.
    ToleranceDetourage = 80;
    Run(ids::CutOutMode0);
    EXPECT_EQ(ModeDetourage, 0);
    EXPECT_EQ(ToleranceDetourage, 80) << "mode 0 leaves the tolerance";
    journal.clear();
    Run(ids::CutOutMode2);
    EXPECT_EQ(ModeDetourage, 2);
    EXPECT_EQ(ToleranceDetourage, 36) << "36.5 rounds half to even";
    // The title is refreshed before the slider is asked, and the limits 100 and 1 are passed with
    // the upper one first.
    EXPECT_EQ(journal, Visible({"frm_SVG.ModifierTitreDetourer", "frm_SVG.Seuil 100 1"}));
    journal.clear();
    // The quick access position is the last digit of the id here: 23005 passes 5.
    Run(23005);
    EXPECT_EQ(journal, (Calls{"frm_SVG.AccesRapide 5"}));
}

TEST_F(MoreCommandRowsTest, ObjectRows) {
    // The transparency gradient needs a current object; only its list sets the mode.
    ModeTransparence = 4;
    // No object is current yet, so even a real choice in the list must change nothing and call
    // nothing.
    Run(ids::TransparencyGradient, qb::ControlType::ComboBox, 3);
    EXPECT_EQ(ModeTransparence, 4);
    EXPECT_TRUE(journal.empty());
    Texte({"a"});
    // A button carries no choice: mode 4 stays as it was but is still applied to the object.
    Run(ids::TransparencyGradient);
    EXPECT_EQ(ModeTransparence, 4);
    // The mode is applied: transparency editing, the caret stopped, a redraw.
    EXPECT_EQ(journal, Visible({"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret", "frm_SVG.Redessiner"}));
    journal.clear();
    // List positions start at 1 and modes at 0, so the third item gives mode 2. The ribbon list is
    // marked as changed before the mode is applied.
    Run(ids::TransparencyGradient, qb::ControlType::ComboBox, 3);
    EXPECT_EQ(ModeTransparence, 2);
    EXPECT_EQ(journal, Visible({"frm_SVG.ListeRubanModifiee", "frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret",
                                "frm_SVG.Redessiner"}));

    // The transparent margin: one switch from the path tool, two from another tool.
    for (const int32_t mode : {1, 5}) {
        journal.clear();
        ModeOutil = mode;
        Run(ids::CutTransparentMargin);
        EXPECT_EQ(ModeOutil, 0);
        Calls attendu{"frm_SVG.ChangeCommandBars"}; // the outline itself is built
        // From mode 5 the row passes through another tool before it reaches mode 0, hence a second
        // change of the bars. From mode 1 it gets there in one.
        if (mode == 5) attendu.insert(attendu.begin(), "frm_SVG.ChangeCommandBars");
        EXPECT_EQ(journal, Visible(attendu)) << mode;
        // The bars stub cleared the flag, so the row must have raised it again afterwards.
        EXPECT_TRUE(busyAtEnd);
    }

    // Crop: outline only, and the captions every time.
    OptionsTransformation = {true, true};
    // With the tip masked no message box interrupts the row.
    Preferences.TipRecadrerMasque = vb::True;
    journal.clear();
    Run(ids::Crop);
    EXPECT_FALSE(OptionsTransformation[0]);
    EXPECT_TRUE(OptionsTransformation[1]);
    // "#222" and "#223" are numbered captions, which keep the expectation independent of the
    // language. Both are written before the redraw.
    EXPECT_EQ(journal, (Calls{"frm_SVG.ChangeCommandBars", "frm_SVG.Caption 4 4022 #222", "frm_SVG.Caption 4 4023 #223",
                              "frm_SVG.Redessiner"}));
    // SetUp does not reset these options, so both are put back for later tests.
    OptionsTransformation = {true, true};
}

TEST_F(MoreCommandRowsTest, ShapeRows) {
    // The three combination modes exclude one another: choosing one clears the others, and
    // choosing the active one again leaves none set.
    ModeUnion = vb::True;
    ModeIntersection = ModeExclusion = vb::False;
    Preferences.TipCombinaisonMasque = vb::True;
    Run(ids::IntersectionMode);
    EXPECT_EQ(ModeIntersection, vb::True);
    EXPECT_EQ(ModeUnion, vb::False);
    EXPECT_EQ(ModeExclusion, vb::False);
    EXPECT_TRUE(journal.empty()) << "the tip is masked";
    Run(ids::IntersectionMode);
    EXPECT_FALSE(ModeUnion || ModeIntersection || ModeExclusion);
    Preferences.TipCombinaisonMasque = vb::False;
    {
        qb::DialogScript script;
        // The answer has to be queued before the row runs, because the tip is shown during the
        // call.
        script.answerMessage(vb::vbOK);
        Run(ids::UnionMode);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].title, "#680") << "the combination tip";
    }
    ModeUnion = vb::False;

    // Vectorising needs a picture.
    for (const auto& [objet, caption] : {std::pair{0, "#221"}, std::pair{1, "#220"}}) {
        if (objet) {
            ObjetDessin rectangle;
            rectangle.TypeObjet = 1;
            Objets.push_back(rectangle);
            ObjetCourant = 1;
        }
        qb::DialogScript script;
        Run(ids::Vectorise);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, caption);
    }

    // The pixel fill entry.
    Objets.assign(1, ObjetDessin{});
    ObjetCourant = 0;
    journal.clear();
    Run(ids::PixelFill);
    EXPECT_EQ(ModeOutil, 18);
    EXPECT_EQ(SousModeOutil, 2);
    EXPECT_EQ(ModeRemplissage, 0);
    EXPECT_EQ(TypeRemplissage, 1);
    // The order is part of the contract: mode and type titles, the opacity, the change of tool
    // bars, then the pane and its group, and the caret timer last.
    EXPECT_EQ(journal, Visible({"frm_SVG.ModifierTitreRemplissageMode", "frm_SVG.ModifierTitreRemplissageType",
                                "frm_SVG.Opacite 0", "frm_SVG.ChangeCommandBars", "frm_SVG.SelectPane 5",
                                "frm_SVG.Groupe 4", "frm_SVG.ArreterTimerCaret"}));
    EXPECT_TRUE(busyAtEnd);

    journal.clear();
    {
        // Nothing is selected: the union says so, then the canvas is redrawn
        // (the layer list refresh that follows is built, so the journal ends here).
        qb::DialogScript script;
        Run(ids::CombineUnion);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#179");
    }
    EXPECT_EQ(journal, Visible({"frm_SVG.Redessiner"}));

    // In envelope editing (mode 16) the combinations and splits leave for
    // the selection tool first: their selection still holds the guides.
    for (const int32_t id : {ids::CombineUnion, ids::CombineSelection, ids::SplitPaths, ids::JoinPaths}) {
        // Set again on each pass because the previous row has left mode 0 behind.
        ModeOutil = 16;
        journal.clear();
        qb::DialogScript script;
        Run(id);
        EXPECT_EQ(ModeOutil, 0) << id;
        // Stops the test here if nothing was recorded, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(journal.empty()) << id;
        EXPECT_EQ(journal.front(), "frm_SVG.ChangeCommandBars") << id;
    }
}

// Follows one attribute through three situations: a bare caret, where it waits for the next
// typing; a selection, where it is applied at once; and an empty text, which takes it immediately.
TEST_F(MoreCommandRowsTest, CharacterAttributesInATextObject) {
    ModeOutil = 11;
    Texte({"abc"});
    GrasCourant = vb::False;
    Run(ids::Bold);
    EXPECT_EQ(GrasCourant, vb::True);
    EXPECT_EQ(OperationTexte, 0);
    EXPECT_EQ(FormatEnAttente, vb::True);
    EXPECT_EQ(journal, (Calls{"frm_SVG.FocusCanevas"}));
    // Pressing again turns bold off, yet the format stays pending: the return to normal also has
    // to reach the next characters.
    Run(ids::Bold);
    EXPECT_EQ(GrasCourant, vb::False);
    EXPECT_EQ(FormatEnAttente, vb::True);

    // With a selection the attribute goes to the selected characters.
    SelPosFin = 2;
    journal.clear();
    Run(ids::Italic);
    EXPECT_EQ(OperationTexte, 0);
    ASSERT_EQ(Objets[size_t(ObjetCourant)].Runs.size(), 2u);
    EXPECT_EQ(Objets[size_t(ObjetCourant)].Runs[0].Texte, QStringLiteral("ab"));
    // Compared with the current attribute and not with a fixed value, because SetUp does not set
    // italic beforehand.
    EXPECT_EQ(Objets[size_t(ObjetCourant)].Runs[0].Italique, ItaliqueCourant);
    EXPECT_EQ(journal, Visible({"frm_SVG.Redessiner"}));

    // An empty text takes the new line height at once; a size that is no number keeps the size.
    ObjetDessin& vide = Texte({""});
    SelPosFin = 0;
    Run(ids::FontSize, qb::ControlType::ComboBox, 0, "24");
    EXPECT_FLOAT_EQ(TailleCourante, 24.0F);
    // The line height is one and a half times the size: 24 gives 36.
    EXPECT_FLOAT_EQ(vide.Runs[0].HauteurLigne, 36.0F);
    Run(ids::FontSize, qb::ControlType::ComboBox, 0, "grand");
    EXPECT_FLOAT_EQ(TailleCourante, 24.0F);

    // The font family applies at once to an empty text.
    journal.clear();
    // Called directly because the family comes from the font box and not from a command row.
    text_commands::AppliquerPoliceCourante();
    EXPECT_EQ(OperationTexte, 0);
    EXPECT_EQ(vide.Runs[0].NomPolice, PoliceCourante);
    EXPECT_EQ(journal, Visible({"frm_SVG.Redessiner"}));

    // Glyph typing only keeps the attribute for the next glyph, as other tools do.
    ModeOutil = 15;
    journal.clear();
    Run(ids::Underline);
    Run(ids::FontSize, qb::ControlType::ComboBox, 0, "10");
    EXPECT_TRUE(journal.empty());
    // The size is still taken over; only the focus, the redraw and the other calls are left out.
    EXPECT_FLOAT_EQ(TailleCourante, 10.0F);
}

// In a table the outcome depends on how many cells are selected and on whether the current cell
// has text, so each combination is set up in turn.
TEST_F(MoreCommandRowsTest, CharacterAttributesInATable) {
    ModeOutil = 12;
    Tableau("x");
    Run(ids::Italic);
    EXPECT_EQ(OperationTexte, 6) << "a cell keeps the operation pending, not 0";
    EXPECT_EQ(FormatEnAttente, vb::True);
    EXPECT_EQ(journal, (Calls{"frm_SVG.FocusCanevas", "frm_SVG.ReaffecterAttributsTableau"}));

    MultiCellules = vb::True;
    journal.clear();
    Run(ids::FontSize, qb::ControlType::ComboBox, 0, "14");
    // With several cells selected the size goes straight to the cells, without the focus and the
    // reassignment of the single-cell path.
    EXPECT_EQ(journal, Visible({"mod_TableauTexte::AppliquerTailleTexteCellules"}));
    MultiCellules = vb::False;

    // A family in a cell with text waits; in an empty cell it applies at once.
    journal.clear();
    text_commands::AppliquerPoliceCourante();
    EXPECT_EQ(OperationTexte, 0);
    // The cell holds "x", so the family is only noted as operation 0 and nothing is called.
    EXPECT_TRUE(journal.empty());
    // Adds a second table and makes it current. Its empty cell takes the other path, with
    // operation 3 and an immediate call.
    Tableau("");
    text_commands::AppliquerPoliceCourante();
    EXPECT_EQ(OperationTexte, 3);
    EXPECT_EQ(journal, Visible({"mod_TableauTexte::AppliquerPoliceCellules"}));
}

TEST_F(MoreCommandRowsTest, Alignment) {
    // Right on a justified text: every run, and the whole text selected.
    ModeOutil = 11;
    // The runs start with different alignments, 3 and 1, so finding 2 in both proves that each was
    // written.
    ObjetDessin& texte = Texte({"ab", "cde"});
    texte.Runs[0].Alignement = 3;
    texte.Runs[1].Alignement = 1;
    Run(ids::AlignRight);
    EXPECT_EQ(AlignementCourant, 2);
    EXPECT_EQ(texte.Runs[0].Alignement, 2);
    EXPECT_EQ(texte.Runs[1].Alignement, 2);
    EXPECT_EQ(SelRunFin, 1);
    // The selection ends in run 1 at position 3, the length of "cde", which is the end of the
    // whole text.
    EXPECT_EQ(SelPosFin, 3);
    EXPECT_EQ(journal, Visible({"frm_SVG.Redessiner"}));
    // One region per character: two for "ab" and three for "cde".
    EXPECT_EQ(texte.RegionsCaracteres.size(), 5u); // the text measured again

    // Justified: the first run only, the whole text selected.
    SelRunFin = SelPosFin = 0;
    SelPosDebut = 0;
    Run(ids::AlignJustified);
    EXPECT_EQ(texte.Runs[0].Alignement, 3);
    // Still 2 from the right alignment above, which shows that justifying did not reach the second
    // run.
    EXPECT_EQ(texte.Runs[1].Alignement, 2);
    EXPECT_EQ(SelRunFin, 1);

    // A cell: only the current cell is justified; centre in an empty cell applies at once.
    ModeOutil = 12;
    ObjetDessin& tableau = Tableau("", 3);
    // Set on purpose: even with several cells selected, justifying must touch only the current
    // one, cell 0.
    MultiCellules = vb::True;
    Run(ids::AlignJustified);
    EXPECT_EQ(tableau.Cellules[0].Caracteres[0].Alignement, 3);
    EXPECT_EQ(tableau.Cellules[1].Caracteres[0].Alignement, 0);
    MultiCellules = vb::False;
    // Undoes the justification so that centring starts from a plain cell.
    tableau.Cellules[0].Caracteres[0].Alignement = 0;
    SelRunFin = SelPosFin = 0;
    journal.clear();
    Run(ids::AlignCentre);
    EXPECT_EQ(OperationTexte, 1);
    EXPECT_EQ(FormatEnAttente, vb::True);
    EXPECT_EQ(journal, Visible({"frm_SVG.FocusCanevas", "frm_SVG.ReaffecterAttributsTableau", "AppliquerFormatCaracteres"}));

    // Without a text tool only the current alignment changes.
    ModeOutil = 0;
    journal.clear();
    Run(ids::AlignLeft);
    EXPECT_EQ(AlignementCourant, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MoreCommandRowsTest, TextToolEnvelopeAndHelpRows) {
    PositionVerticaleTexte = 0;
    // A button with the same list index as the combo box below, so the type of control is all that
    // separates the two runs.
    Run(ids::CellVerticalPlacement, qb::ControlType::Button, 2);
    EXPECT_EQ(PositionVerticaleTexte, 0) << "only the list sets it";
    EXPECT_TRUE(journal.empty());
    // Item 2 of the list gives position 1, as positions count from 0.
    Run(ids::CellVerticalPlacement, qb::ControlType::ComboBox, 2);
    EXPECT_EQ(PositionVerticaleTexte, 1);

    Run(1661);
    EXPECT_EQ(TypeTNL, 1);

    // The special-character window opens, then closes.
    CaracteresSpeciauxOuverts = vb::False;
    // Any value but zero would do; it shows that opening the window clears the start point of the
    // mouse.
    SourisDepartX = 5;
    journal.clear();
    Run(ids::SpecialCharacters);
    EXPECT_EQ(SourisDepartX, 0);
    EXPECT_NE(frm_CarSpe::Instance(), nullptr);
    EXPECT_TRUE(CaracteresSpeciauxOuverts);
    Run(ids::SpecialCharacters);
    // The closed window is deleted through a posted event. No event loop runs here, so the event
    // is delivered by hand before checking that the instance is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frm_CarSpe::Instance(), nullptr);
    EXPECT_FALSE(CaracteresSpeciauxOuverts);
    EXPECT_TRUE(journal.empty());

    PanneauActif = QStringLiteral("Texte");
    Run(ids::KeyboardShortcuts);
    EXPECT_EQ(PanneauActif, "Raccourcis");
}

// Web pages open only from set http or https addresses; an empty address
// turns its command off.
TEST_F(MoreCommandRowsTest, HelpPagesOpenOnlyFromSetWebAddresses) {
    // The addresses are global and not covered by SetUp, so they are kept here and restored at the
    // end.
    const QString tutoriels = AdresseTutoriels, accueil = AdresseAccueil;
    PagesOuvertes pages;
    AdresseTutoriels.clear();
    AdresseAccueil = QStringLiteral("file:///etc/passwd");
    Run(1740);
    Run(ids::HomePageFirst);
    // The file scheme is captured too, so an empty list proves that the rows themselves refused
    // both addresses.
    EXPECT_TRUE(pages.pages.isEmpty());
    // The rule, unlike the command, only sets the control's state. It is run twice on this same
    // control, to show that it disables it and later enables it again.
    qb::CommandBarControl* tuto = bar->Add(qb::ControlType::Button, 1740, "t");
    (*commands::TrouverRegle(1740))(*tuto);
    EXPECT_FALSE(tuto->Enabled());
    EXPECT_EQ(tuto->ToolTip(), captions_propres::Texte(captions_propres::AdresseAbsente));

    AdresseTutoriels = QStringLiteral("https://quillobant.example/tutoriels");
    AdresseAccueil = QStringLiteral("https://quillobant.example/");
    (*commands::TrouverRegle(1740))(*tuto);
    EXPECT_TRUE(tuto->Enabled());
    Run(1740);
    Run(1744);
    Run(ids::HomePageLast);
    // The tutorial number is the id minus 1730: 1740 opens tuto10 and 1744 opens tuto14. The row
    // adds the slash that the base address lacks, while the home page is opened as it stands.
    EXPECT_EQ(pages.pages, (QList<QUrl>{QUrl("https://quillobant.example/tutoriels/tuto10.html"),
                                        QUrl("https://quillobant.example/tutoriels/tuto14.html"),
                                        QUrl("https://quillobant.example/")}));
    AdresseTutoriels = tutoriels;
    AdresseAccueil = accueil;
}

// The font box and the command bars' small events, on the real window.
TEST(FontBoxEvents, ChangeCopiesTheFamilyAndAppliesItUnlessTheProgramChoseIt) {
    SetNumberedCaptions();
    Occupe = false;
    ModeOutil = 0;
    Objets.assign(1, ObjetDessin{});
    ObjetCourant = 0;
    frm_SVG window;
    // The test reads item 0, so it stops here on a machine without fonts.
    ASSERT_GT(window.FontCombo->count(), 0);
    window.FontCombo->setCurrentIndex(0);
    FocusListePolices = vb::True;
    // Marks the change as made by the program. The family is copied all the same, but the list's
    // focus flag must stay as it is.
    MajComboPoliceEnCours = vb::True;
    window.FontCombo_Change();
    EXPECT_EQ(PoliceCourante, window.FontCombo->itemText(0));
    EXPECT_EQ(FocusListePolices, vb::True) << "a change made by the program leaves the flag";
    MajComboPoliceEnCours = vb::False;
    window.FontCombo_Change();
    EXPECT_EQ(FocusListePolices, vb::False) << "the wheel zooms again";
    window.FontCombo_DropDown();
    EXPECT_EQ(FocusListePolices, vb::True);
    window.FontCombo_CloseUp();
    EXPECT_EQ(FocusListePolices, vb::False);

    StyleHistogramme = 2;
    // Five clicks must bring the style back to its starting value of 2.
    for (int i = 0; i < 5; ++i) window.Command1_Click();
    EXPECT_EQ(StyleHistogramme, 2);

    // Only the edit pop-up refreshes the system clipboard's state.
    qb::CommandBar* popup = window.CommandBars->Add("p");
    qb::CommandBarControl* edit = popup->Add(qb::ControlType::Popup, ids::EditMenu, "Edition");
    qb::CommandBarControl* other = popup->Add(qb::ControlType::Popup, 107, "Autre");
    // 12 is neither True nor False, so it survives only if the clipboard state was not refreshed.
    PressePapierEstVide = vb::Bool16(12);
    // The selection has to come before the pop-up opens: the refresh depends on which control was
    // selected last.
    window.CommandBars_ControlSelected(other);
    window.CommandBars_InitCommandsPopup(*popup);
    EXPECT_EQ(PressePapierEstVide, 12);
    window.CommandBars_ControlSelected(edit);
    window.CommandBars_InitCommandsPopup(*popup);
    // The real clipboard's content is unknown here, so the test asks only that 12 was replaced by
    // one of the two truth values.
    EXPECT_TRUE(PressePapierEstVide == vb::True || PressePapierEstVide == vb::False);
    Objets.clear();
}

} // namespace

#include "command_rows_more_test.moc"
