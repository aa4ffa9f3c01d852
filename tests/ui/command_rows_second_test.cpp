// The command rows of the brushes, the cut-out selection and fill, the
// filters, blend layer and mask, the vector brushes, tables, print preview,
// the tab switch and panes, the remaining ribbon options and the PDF viewer:
// (state before, command id) -> (state after, the calls made, in order).
// Window services are recording fakes; services of subsystems not built yet
// are recorded through the not-built journal.
#include "app/mod_InitialisationDestruction.h"
#include "brushes/brush_commands.h"
#include "canvas/state_canvas.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "filters/state_filters.h"
#include "core/busy_flag.h"
#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/object_commands.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/undo_commands.h"
#include "filters/choice_commands.h"
#include "filters/filter_commands.h"
#include "i18n/mod_Caption.h"
#include "io/io_commands.h"
#include "pages/print_commands.h"
#include "pages/print_preview.h"
#include "pdf/pdf_commands.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/not_built.h"
#include "support/numbered_captions.h"
#include "tables/table_commands.h"
#include "templates/frm_Modele.h"
#include "text/text_commands.h"
#include "ui/display_commands.h"
#include "platform/task_panel.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/guide_commands.h"
#include "ui/help_commands.h"
#include "ui/pane_commands.h"
#include "ui/ribbon_commands.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/tool_commands.h"
#include "ui/view_commands.h"
#include "vector/cutout_commands.h"
#include "vector/shape_commands.h"
#include "vector/vector_brush_commands.h"

#include <QMainWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mod_Declaration;
using Calls = std::vector<std::string>;
using print_preview::VSPrinter;

// Window fakes write "frm_SVG.<name>"; every other entry comes from a
// not-built service, which optimised builds do not record.
Calls Visible(const Calls& calls) {
#ifdef QB_RELEASE
    // The prefix test keeps the point in "frm_SVG.", so "frm_SVG.SelectPane 2" stays while
    // "frm_SVG::SetCurImageTexture", an entry of a not-built service, is dropped. A window fake
    // whose entry lacked that exact prefix would vanish from the expected list in a release build
    // but not from the journal.
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind("frm_SVG.", 0) == 0) out.push_back(c);
    return out;
#else
    return calls;
#endif
}

// Registers the handlers of the groups under test. SetUp calls it for each test, and the
// registration test calls it a second time after emptying the ids, so registering twice has to
// give the same table.
void EnregistrerSecondeMoitie() {
    brush_commands::Enregistrer();
    cutout_commands::Enregistrer();
    filter_commands::Enregistrer();
    vector_brush_commands::Enregistrer();
    table_commands::Enregistrer();
    print_commands::Enregistrer();
    pane_commands::Enregistrer();
    ribbon_commands::Enregistrer();
    pdf_commands::Enregistrer();
}

// A 2 x 2 picture with its blend layer, so that the blend rows blend.
void CalqueDeDeuxPixels(bool avec) {
    // With avec true every buffer describes the same white 2 x 2 picture: DataRoot gets 2 * 2 * 4
    // + 1 = 17 bytes of 255. With false the size, the images, the brush and the buffer are emptied
    // together. A test that asks for the layer must also call this with false, since the fixture
    // puts back only FusionTexture of these.
    ImageLargeur = ImageHauteur = avec ? 2 : 0;
    curImage = avec ? QImage(2, 2, QImage::Format_ARGB32) : QImage();
    if (avec) curImage.fill(Qt::white);
    FusionImage = curImage;
    FusionTexture = avec ? QBrush(FusionImage) : QBrush();
    DataRoot.assign(avec ? 2 * 2 * 4 + 1 : 0, 255);
}

// Fixture of all the row tests. SetUp brings the shared state to a known start, installs recording
// fakes and saves the globals; Run looks a handler up and calls it on a new control; the tests
// then compare the journal and the globals. The rows work on global variables, so whatever a test
// changes must be either reset in TearDown or registered with Garder.
class SecondHalfRowsTest : public ::testing::Test {
protected:
    // The steps are ordered: plain resets first, then the command bar, the fakes, the journal, the
    // handlers, and last the copies taken by Garder. Garder copies a value at the moment of the
    // call, so a global must be registered before a test body changes it.
    void SetUp() override {
        // Numbered captions let a test compare a message by its number instead of its wording, as
        // TabSwitchAndPanes does with "#918".
        SetNumberedCaptions();
        Occupe = false;
        ActionEnCours = false;
        ModeOutil = SousModeOutil = 0;
        ObjetCourant = 0;
        // Slot 0 is no real object: ObjetCourant 0 means that nothing is current. A test that
        // needs a current object grows the list first, for instance to 2 entries to use index 1.
        Objets.assign(1, ObjetDessin{});
        // The sub-mode the picture edit ends (Finir) is that of a fresh start,
        // with no marked shapes for its end to convert into a stroke.
        SousModePrecedent = 0;
        NombreSelectionsMatricielles = LimiteSelectionsMatricielles = 0;
        // The brush of a fresh start: the brush kind decides what an end of
        // the picture edit puts back.
        ModePinceau = ModePinceauPrecedent = 0;
        bars = std::make_unique<qb::CommandBars>(host);
        bar = bars->Add("rows");
        ServicesFenetre& s = main_window::Services();
        // Starting from a default value drops whatever an earlier test installed, so a service
        // that is not faked below does not keep an old lambda.
        s = ServicesFenetre{};
        // Each fake below holds its own copy of note, and every copy points at this fixture.
        // TearDown therefore has to replace the services before the fixture dies, or a later call
        // would write into a destroyed journal.
        auto note = [this](const std::string& entry) { journal.push_back("frm_SVG." + entry); };
        // The first argument is told apart in the journal and the second is ignored. Clearing
        // Occupe in the fake matters: it lets TabSwitchAndPanes see, through busyAtEnd, that the
        // row is busy again after the switch.
        s.ChangeCommandBars = [this, note](bool echap, bool) {
            note(echap ? "ChangeCommandBars echap" : "ChangeCommandBars");
            Occupe = false; // the switch ends by clearing the busy flag
        };
        s.ArreterTimerCaret = [note] { note("ArreterTimerCaret"); };
        s.SelectPane = [note](int32_t n) { note("SelectPane " + std::to_string(n)); };
        // The argument is not recorded, so a test can only tell that a redraw was asked for, not
        // of which kind.
        s.Redessiner = [note](bool) { note("Redessiner"); };
        s.ModifierCaptionCommande = [note](int32_t barre, int32_t id, const QString& caption) {
            note("Caption " + std::to_string(barre) + " " + std::to_string(id) + " " + caption.toStdString());
        };
        s.ModifierTexteCommande = [note](int32_t barre, int32_t id, const QString& texte) {
            note("Texte " + std::to_string(barre) + " " + std::to_string(id) + " " + texte.toStdString());
        };
        s.ModifierTitreRemplissageMode = [note] { note("ModifierTitreRemplissageMode"); };
        s.ModifierTitreRemplissageType = [note] { note("ModifierTitreRemplissageType"); };
        s.DeplierGroupePinceaux = [note](int32_t g) { note("DeplierGroupePinceaux " + std::to_string(g)); };
        s.MarquerListeRubanModifiee = [note] { note("MarquerListeRubanModifiee"); };
        s.FocusCanevas = [note] { note("FocusCanevas"); };
        s.ExeRecent = [note](uint8_t n) { note("ExeRecent " + std::to_string(n)); };
        // This service answers a question and leaves no journal entry. The test chooses the
        // selected tab through onglet; at its initial -1 the answer is false for every real tab
        // number.
        s.OngletSelectionne = [this](int32_t n) { return n == onglet; };
        // One service gives two entries, so that a test can check that a freeze is followed by its
        // release and which calls fall between the two.
        s.GelerAffichage = [note](bool g) { note(g ? "Geler" : "Liberer"); };
        s.RecalculerBarres = [note] { note("RecalculerBarres"); };
        s.ModifierPaneVisible = [note] { note("ModifierPaneVisible"); };
        s.CacherInfoPanneaux = [note] { note("CacherInfoPanneaux"); };
        s.CacherInfoFiltreMasque = [note] { note("CacherInfoFiltreMasque"); };
        // The not-built services write into the same vector as the window fakes. That single list
        // is what lets a test check the order of calls across both kinds.
        qb::SetNotBuiltJournal(&journal);
        EnregistrerSecondeMoitie();
        // The shared state these rows write goes back as it was, for the
        // tests that follow.
        Garder(Option3001, Option3002, Option3105, Option3106, Option3107, Option3145, Option3146, Option3147);
        Garder(EnregistrementSouris, RejeuTrace, SelectionPresente, PremierGroupeSelections, TraceEnregistre);
        Garder(SelectionsMatricielles, Preferences, ModeWarp, PanneauxVisibles, PanneauCourant, ApercuMotif);
        Garder(MasqueVisible, MasquePresent, EditionFusion, EditionMasque, MaskTexture, FusionTexture, MaskImage);
        Garder(TextureRepetee, MasqueFondNoir, ModeRemplissage, TypeRemplissage, Option3912, AfficherCanal);
        Garder(CanalCourant, RecreationMasque, SelectionPixelsActive, IndexCouleurDetourage, PenDetourage);
        Garder(CouleursDetourage, EchantillonBalance, StyleBevel, TypeFusion, FusionIncrustationLab, FusionOption4);
        Garder(PinceauFusion, ModePinceauFusion, GenreEnveloppe, Choix5220, Choix6303, DernierObjetCree);
        Garder(CheminFormePV, RatioTrace, PointGradientCourant, TypeRemplissageChoisi, HistogrammeVisible);
        Garder(StyleHistogramme, QualiteComposition, SurfaceCanvas.CompositionHauteQualite, Option25930, IndexDPI);
        Garder(SourcePublication, OptionRegionPublication, Effet3DParAngles, RetourPublicationImage);
        Garder(PanneauAvantPublication, FiltreMasqueOuvert, ResultatFiltreEnAttente, AppliquerMasqueFiltre);
        Garder(ModeOutilAvantOnglet, PagePDFCourante, PagesPDFSelection, ReglagesTextePDF, FermetureApresVignettesPDF);
        Garder(ModePinceau, LimiterAuContour, ChoixListe3103);
    }

    // Pushes one restoring function for each argument, in argument order. The lambda holds the
    // variable by reference and its old value by copy, so only variables that outlive the test
    // body may be passed: a local would be gone when TearDown runs the list.
    template <class... T>
    void Garder(T&... variables) {
        (restaurer.push_back([&v = variables, copie = variables] { v = copie; }), ...);
    }
    // The journal is detached before anything else, so that the cleaning below records nothing.
    // The globals reset by hand here are not in the Garder list of SetUp; a new row that writes
    // another global needs an entry in one of the two places.
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        main_window::Services() = ServicesFenetre{};
        Objets.clear();
        ObjetCourant = 0;
        ModeOutil = SousModeOutil = 0;
        Occupe = false;
        ActionEnCours = false;
        VignettesPDFEnCours = vb::False;
        FermerPDFEnAttente = ImporterTextePDFEnAttente = ImporterVecteursPDFEnAttente = vb::False;
        ImporterImagePDFEnAttente = vb::False;
        VSPrinter() = print_preview::ControleImpression{};
        // The list is undone from the end. A variable saved twice, as SelectionsMatricielles is in
        // the test of command 3001, thus goes through its later copy first and ends with the one
        // SetUp took.
        for (auto it = restaurer.rbegin(); it != restaurer.rend(); ++it) (*it)();
    }

    // Runs the row of id as the dispatch frame does: under the busy flag,
    // given back as it was.
    commands::Issue Run(int32_t id, qb::ControlType type = qb::ControlType::Button, int listIndex = 0,
                        const QString& text = QString()) {
        // A new control is added on every call, even for an id already used, so its enabled state
        // and its selection do not come from an earlier run. The pointer stays in the member for
        // checks after the row has returned.
        control = bar->Add(type, id, "x");
        if (type == qb::ControlType::ComboBox) {
            // The list gets the texts "1" to "10". A listIndex of 0 selects nothing; rows that
            // read a position take it less one, so passing 4 gives the value 3.
            for (int i = 0; i < 10; ++i) control->AddItem(QString::number(i + 1));
            if (listIndex) control->SetListIndex(listIndex);
            // The test is for a null text, the default argument, and not for an empty one: a
            // caller can thus hand an empty text to the control on purpose.
            if (!text.isNull()) control->SetText(text);
        }
        const commands::Gestionnaire* handler = commands::TrouverCommande(id);
        // EXPECT does not stop the function, so the call below still has to check the pointer.
        // When the handler is missing, issue keeps Sortie and the failure shows only here, with
        // the id.
        EXPECT_NE(handler, nullptr) << id;
        commands::Issue issue = commands::Issue::Sortie;
        {
            const busy_flag::OccupationSauvee occupe;
            if (handler) issue = (*handler)(*control);
            // Read inside the block, before the guard is destroyed and gives the busy flag back.
            // After the block the value the row left would be lost.
            busyAtEnd = Occupe;
        }
        return issue;
    }

    // Declared before bars on purpose: members are destroyed in reverse order, so the command
    // bars, built on this window, go first.
    QMainWindow host;
    std::unique_ptr<qb::CommandBars> bars;
    qb::CommandBar* bar = nullptr;
    // The control of the latest Run, which lets a test look at what the row did to it, such as
    // 3570 disabling it.
    qb::CommandBarControl* control = nullptr;
    Calls journal;
    int32_t onglet = -1;
    // Value of Occupe when the row returned, before Run restored the flag.
    bool busyAtEnd = false;
    // Filled by Garder and emptied by no one during the test; TearDown runs it from the last entry
    // to the first.
    std::vector<std::function<void()>> restaurer;
};

// Every id of these groups has a handler, and none of them was already
// taken by another group (a second registration would silently replace it).
TEST_F(SecondHalfRowsTest, EveryIdHasOneHandlerNoOtherGroupTakes) {
    // Ids that stand alone; consecutive ones are in the ranges below. An id may be in both lists,
    // as 10110 is: the loops then only register and look it up once more.
    std::vector<int32_t> ids = {110, 1399, 3001, 3002, 3010, 3040, 3103, 3112, 3113, 3141, 3142, 3143, 3150, 3152,
                                3153, 3154, 3156, 3157, 3158, 3159, 3170, 3171, 3190, 3199, 3210, 3600, 3601, 3602,
                                3603, 3605, 3612, 3613, 3620, 3417, 3420, 3421, 3429, 3433, 3434, 3460, 3461, 3462,
                                3720, 3721, 3722, 3502, 3503, 3520, 3529, 3570, 3571, 3593, 3594, 3595, 3597, 3651,
                                3652, 3653, 3654, 3661, 3664, 5007, 5211, 5220, 5221, 5222, 6303, 6304, 6505, 6510,
                                7110, 7200, 8101, 9100, 9101, 9130, 9131, 9604, 9900, 9901, 9902, 9904, 9905, 10110,
                                10200, 10201, 10202, 10600, 10700, 10711, 10712, 10721, 10740, 10741, 10760, 10761,
                                10770, 12001, 12002, 20003, 20004, 21007, 22018, 23300, 25350, 25530, 25701, 25910,
                                25911, 25912, 25913, 25914, 25915, 25916, 25917, 25918, 25923, 25924, 25926, 25927,
                                25928, 25930, 259925, 26000, 26001, 26002, 26003, 30300, 35003, 42153, 42200, 42252};
    // Both ends are included, so {10742, 10750} adds nine ids and {216, 216} adds one.
    const std::pair<int32_t, int32_t> ranges[] = {
        {140, 145},     {200, 207},     {210, 213},     {216, 216},     {230, 232},     {235, 235},
        {3105, 3107},   {3145, 3149},   {3424, 3427},   {3440, 3442},   {3701, 3705},   {3711, 3713},
        {3900, 3926},   {3524, 3527},   {3547, 3549},   {10110, 10117}, {10611, 10617}, {10621, 10627},
        {10742, 10750}, {10781, 10784}, {23301, 23305}, {25101, 25103}, {30311, 30320}, {42110, 42122},
        {42150, 42151}, {42154, 42154}, {42201, 42202}};
    for (const auto& [premier, dernier] : ranges)
        for (int32_t id = premier; id <= dernier; ++id) ids.push_back(id);

    // SetUp has already registered these ids, so they are first set to null. Only then does a
    // handler found after the other groups have registered prove that one of those groups took the
    // id. Registering the groups under test last checks that each id gets a handler and leaves the
    // table filled again.
    for (int32_t id : ids) commands::EnregistrerCommande(id, nullptr);
    guide_commands::Enregistrer();
    edit_commands::Enregistrer();
    file_commands::Enregistrer();
    view_commands::Enregistrer();
    tool_commands::Enregistrer();
    display_commands::Enregistrer();
    choice_commands::Enregistrer();
    object_commands::Enregistrer();
    shape_commands::Enregistrer();
    text_commands::Enregistrer();
    help_commands::Enregistrer();
    undo_commands::Enregistrer();
    io_commands::Enregistrer();
    for (int32_t id : ids) EXPECT_EQ(commands::TrouverCommande(id), nullptr) << id << " is registered by another group";
    EnregistrerSecondeMoitie();
    for (int32_t id : ids) EXPECT_NE(commands::TrouverCommande(id), nullptr) << id;
}

// One row of a table: the state before, the command, the calls expected and the state after. The
// rows of a table run in order on the same globals, so many of them start from what the previous
// one left; moving or removing a row can change the next. The control type and list position come
// last so that button rows can omit them.
struct Case {
    const char* name;
    int32_t id;
    // May be null, in which case the row starts from the state its predecessor left. Calls made
    // here are not compared, because the journal is cleared afterwards.
    std::function<void()> avant;
    // The full list in order, not a selection: an empty list states that the row called no
    // recorded service at all. Entries of not-built services are filtered out through Visible in
    // release builds.
    Calls calls;
    // May be null, when the calls are all there is to check. It often puts back a global for the
    // rows that follow, so it is more than a check.
    std::function<void()> verifier;
    qb::ControlType type = qb::ControlType::Button;
    int listIndex = 0;
};

// Takes run as a function because Run is a protected member of the fixture and this is a free
// function; RUN_CASES wraps the call.
void RunCases(const std::vector<Case>& cases, const std::function<commands::Issue(int32_t, qb::ControlType, int)>& run,
              Calls& journal) {
    for (const Case& c : cases) {
        // Adds the name of the row to every failure raised in this turn of the loop, including
        // those from the lambdas.
        SCOPED_TRACE(c.name);
        if (c.avant) c.avant();
        // Cleared after avant and before run, so that the comparison sees the calls of the command
        // alone.
        journal.clear();
        EXPECT_EQ(run(c.id, c.type, c.listIndex), commands::Issue::Sortie);
        EXPECT_EQ(journal, Visible(c.calls));
        if (c.verifier) c.verifier();
    }
}

// Must be used inside a TEST_F body, since it captures this and names the journal of the fixture.
#define RUN_CASES(cases) \
    RunCases(cases, [this](int32_t id, qb::ControlType type, int index) { return Run(id, type, index); }, journal)

// The rows form chains on the same options: 3105, 3107 and 3107 again walk one exclusive group
// from off to on and back, and the two 3157 rows are the two halves of one switch.
TEST_F(SecondHalfRowsTest, BrushAndStrokeOptions) {
    const std::vector<Case> cases = {
        {"3105 then 3107 leaves only 3107 on", 3105,
         [] { Option3105 = Option3106 = Option3107 = vb::False; }, {}, [] { EXPECT_EQ(Option3105, vb::True); }},
        {"", 3107, nullptr, {}, [] {
             // The row before left 3105 on, so its being off here shows that 3107 cleared it.
             EXPECT_EQ(Option3107, vb::True);
             EXPECT_EQ(Option3105, vb::False);
             EXPECT_EQ(Option3106, vb::False);
         }},
        {"3107 again turns all three off", 3107, nullptr, {}, [] {
             // The OR is False only if all three flags are False, so one comparison covers the
             // group.
             EXPECT_EQ(Option3105 | Option3106 | Option3107, vb::False);
         }},
        {"3146 while 3145 is on clears 3147", 3146,
         [] {
             // All three start on so that both changes show: 3146 flips to off, and 3147 is
             // cleared although its own command was not run.
             Option3145 = vb::True;
             Option3146 = vb::True;
             Option3147 = vb::True;
         },
         {}, [] {
             EXPECT_EQ(Option3146, vb::False);
             EXPECT_EQ(Option3147, vb::False);
         }},
        {"3001 while recording stops it, closes the editor and transforms the selection first", 3001,
         [] {
             Option3001 = vb::False;
             EnregistrementSouris = vb::True;
             RejeuTrace = vb::False;
             SelectionPresente = vb::True;
         },
         {},
         [] {
             EXPECT_EQ(Option3001, vb::True);
             EXPECT_EQ(EnregistrementSouris, vb::False);
         }},
        {"3002 while recording does the same without the transform", 3002,
         [] {
             // Here RejeuTrace starts on, unlike in the row before, so its ending off shows that
             // stopping the recording drops the replay too.
             EnregistrementSouris = vb::True;
             RejeuTrace = vb::True;
         },
         {},
         [] { EXPECT_EQ(RejeuTrace, vb::False); }},
        {"3001 without a selection marks the current object's and both flags", 3001,
         [] {
             // With nothing selected, 3001 takes the outline at the index of the current object.
             // Three slots make index 1 valid, and the current object goes back to 0 afterwards
             // because the next rows expect none.
             EnregistrementSouris = RejeuTrace = vb::False;
             SelectionPresente = PremierGroupeSelections = vb::False;
             ObjetCourant = 1;
             SelectionsMatricielles.assign(3, FormeSelection{});
         },
         {},
         [] {
             EXPECT_EQ(SelectionsMatricielles[1].Active, vb::True);
             EXPECT_EQ(SelectionPresente, vb::True);
             EXPECT_EQ(PremierGroupeSelections, vb::True);
             ObjetCourant = 0;
         }},
        {"3157 with no recorded stroke restricts to the selection and converts the curves twice", 3157,
         [] {
             // Everything starts off, so the replay flag and the restriction to the selection are
             // both seen to be raised by this one command. The next row relies on them staying on.
             RejeuTrace = EnregistrementSouris = TraceEnregistre = vb::False;
             Option3001 = vb::False;
             Preferences.TipPlayMasque = vb::True;
         },
         {},
         [] {
             EXPECT_EQ(RejeuTrace, vb::True);
             EXPECT_EQ(Option3001, vb::True);
         }},
        {"3157 off again turns the restriction off and closes the editor", 3157,
         [] { TraceEnregistre = vb::True; }, {},
         [] {
             // RejeuTrace was left on by the row before, which is why the same id now works as the
             // off half.
             EXPECT_EQ(Option3001, vb::False);
             // Converted again: nothing is marked, so no stroke is left.
             EXPECT_EQ(TraceEnregistre, vb::False);
         }},
        {"3112 from a button prepares nothing", 3112, [] { ModeWarp = 4; }, {}, [] { EXPECT_EQ(ModeWarp, 4); }},
        {"3112 from its list takes index - 1", 3112, nullptr,
         {"frm_SVG.MarquerListeRubanModifiee"}, [] { EXPECT_EQ(ModeWarp, 2); },
         qb::ControlType::ComboBox, 3},
        {"3153 with the panes shown activates pane 5 directly", 3153, [] { PanneauxVisibles = vb::True; },
         {"frm_SVG::DockingPaneManager.ActivatePane"}, [] { EXPECT_EQ(PanneauCourant, 5); }},
        {"3620 collapses 2 and 4, then expands 3", 3620,
         [] {
             // The pointer is not kept because the pane is reached through Instance. Groups 2 and
             // 4 are opened first, since collapsing closed groups would prove nothing. The check
             // below takes ownership and deletes the pane; group 3 is expanded through the fake
             // service, so it shows in the journal and not in the pane.
             new frm_Brush;
             frm_Brush::DeplierGroupe(2);
             frm_Brush::DeplierGroupe(4);
         },
         {"frm_SVG.SelectPane 5", "frm_SVG.DeplierGroupePinceaux 3"},
         [] {
             std::unique_ptr<frm_Brush> volet(frm_Brush::Instance());
             EXPECT_FALSE(volet->TaskPanel->Expanded(2));
             EXPECT_FALSE(volet->TaskPanel->Expanded(4));
         }},
    };
    RUN_CASES(cases);
}

// The pixel selection that command 3001 puts in force (the current object's
// outline, first group) is the one the redraw frames: without a selection the
// redraw frames nothing, after 3001 it frames that outline.
TEST_F(SecondHalfRowsTest, TheSelectionOfCommand3001IsTheOneTheRedrawFrames) {
    // SelectionsMatricielles is already saved by SetUp and is saved again here; the rest are
    // globals that only this test changes.
    Garder(SelectionsMatricielles, LimiteSelectionsMatricielles, NombreSelectionsMatricielles, CadreSelection);
    Garder(ImagePositionX, ImagePositionY, Zoom);
    // The frame is really drawn in this test, so the graphics resources and a canvas are made
    // before the first drawing call.
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(200, 150));
    Zoom = 1;
    ImagePositionX = ImagePositionY = 500; // a free shape would be moved there
    EnregistrementSouris = RejeuTrace = vb::False;
    SelectionPresente = PremierGroupeSelections = Option3001 = vb::False;
    Objets.assign(2, ObjetDessin{});
    ObjetCourant = 1;
    FormeSelection contour;
    // Copying contour into slot 1 copies the shared pointer, so the slot and the local refer to
    // the same path.
    contour.Chemin = std::make_shared<qb::GdipPath>();
    contour.Chemin->AddRectangle(QRectF(10, 20, 60, 40));
    SelectionsMatricielles.assign(3, FormeSelection{});
    SelectionsMatricielles[1] = contour;
    LimiteSelectionsMatricielles = NombreSelectionsMatricielles = 1;
    // Marker values no outline here would give. Gauche still being 1 after the first call shows
    // that the function wrote nothing.
    CadreSelection = RectangleF{1, 2, 3, 4};

    mod_Tracer::DessinerCadreSelectionMatricielle();
    EXPECT_EQ(CadreSelection.Gauche, 1.0f) << "no selection: nothing framed";

    Run(3001);
    EXPECT_EQ(SelectionsMatricielles[1].Active, vb::True);
    mod_Tracer::DessinerCadreSelectionMatricielle();
    // The frame is the rectangle of the path, 10, 20, 60 x 40, at zoom 1. With the picture at 500,
    // 500, a left edge of 510 would mean that the outline was treated as a free shape.
    EXPECT_FLOAT_EQ(CadreSelection.Gauche, 10);
    EXPECT_FLOAT_EQ(CadreSelection.Haut, 20);
    EXPECT_FLOAT_EQ(CadreSelection.Largeur, 60);
    EXPECT_FLOAT_EQ(CadreSelection.Hauteur, 40);
    SelectionPresente = PremierGroupeSelections = Option3001 = vb::False;
}

TEST_F(SecondHalfRowsTest, PixelSubModesMotifAndMaskTextures) {
    ModeOutil = 18;
    // Sub-mode 0 with no selection shape says where shapes are made (OK).
    qb::DialogScript script;
    // The script must live as long as the table runs. One answer is queued for the single message
    // expected, which the 3902 row then counts.
    script.answerMessage(vb::vbOK);
    const std::vector<Case> cases = {
        {"3902 sets sub-mode 0, finishes the edit, converts the marks, redraws the picture and, with no selection, shows "
         "the layers pane",
         3902,
         [] {
             // Starts in another sub-mode and with a recorded stroke, so that both being reset is
             // visible.
             SousModeOutil = 3;
             TraceEnregistre = vb::True;
             SelectionPresente = vb::False;
         },
         {"frm_SVG::SetCurImageTexture", "frm_SVG.SelectPane 2"},
         [&script] {
             EXPECT_EQ(SousModeOutil, 0);
             EXPECT_EQ(TraceEnregistre, vb::False);
             // ASSERT leaves only this lambda, not the test. It is used instead of EXPECT because
             // the next line reads entry 0, which must exist.
             ASSERT_EQ(script.asked().size(), 1U);
             EXPECT_EQ(script.asked()[0].text, mod_Caption::GetCaption60(9));
         }},
        {"3907 also stops the caret", 3907, [] { TraceEnregistre = vb::True; },
         {"frm_SVG.ArreterTimerCaret"},
         [] {
             // The sub-mode does not follow the last digit of the id: 3902 gives 0 while 3907
             // gives 9.
             EXPECT_EQ(SousModeOutil, 9);
             EXPECT_EQ(TraceEnregistre, vb::False);
         }},
        {"3919 while the motif preview is on shows the mask and turns the preview off", 3919,
         [] {
             // The preview is on and both mask flags are off, so each of the three must change.
             // They are left that way for the 3900 row, which swaps them back.
             SousModeOutil = 1;
             ApercuMotif = vb::True;
             MasqueVisible = MasquePresent = vb::False;
         },
         {}, [] {
             EXPECT_EQ(ApercuMotif, vb::False);
             EXPECT_EQ(MasqueVisible, vb::True);
             EXPECT_EQ(MasquePresent, vb::True);
         }},
        {"3900 turning the preview on drops the mask flags", 3900, nullptr,
         {}, [] {
             EXPECT_EQ(ApercuMotif, vb::True);
             EXPECT_EQ(MasqueVisible | MasquePresent, vb::False);
         }},
        {"3923 with no mask picture loads it", 3923,
         [] {
             // The default brush stands for no mask picture. DemarrageTermine is raised for this
             // load and lowered again in the check, as Garder does not cover it.
             SousModeOutil = 5;
             EditionFusion = vb::False;
             MaskTexture = QBrush();
             TextureRepetee = vb::False;
             DemarrageTermine = true;
         },
         // Without a picture file the load takes the library's selected item (none here).
         {}, [] {
             EXPECT_EQ(TextureRepetee, vb::True);
             DemarrageTermine = false;
         }},
        {"3923 with a loaded texture only makes the mask again", 3923,
         [] {
             // A brush with a colour counts as a loaded texture, and the 2 x 2 size gives the new
             // mask some dimensions. TextureRepetee is True from the row before, so the same
             // command now turns it off.
             MaskTexture = QBrush(Qt::red);
             ImageLargeur = ImageHauteur = 2;
         },
         {}, [] {
             EXPECT_EQ(TextureRepetee, vb::False);
             EXPECT_FALSE(MaskImage.isNull()) << "the mask made again";
         }},
        {"3924 on a blend layer does not refresh the overlay", 3924,
         [] {
             // EditionFusion decides the target: with it on, 3924 rebuilds FusionImage; the next
             // row turns it off and the same id rebuilds MaskImage.
             SousModeOutil = 2;
             ModeRemplissage = 0;
             EditionFusion = vb::True;
             FusionTexture = QBrush(Qt::red);
         },
         {}, [] { EXPECT_FALSE(FusionImage.isNull()) << "the layer made again"; }},
        {"3924 on a mask refreshes it", 3924, [] { EditionFusion = vb::False; },
         {}, [] {
             EXPECT_FALSE(MaskImage.isNull()) << "the mask made again";
             // The texture, the images and the size were shared by the last rows; they are dropped
             // here so that the remaining ones run without a picture.
             MaskTexture = QBrush();
             MaskImage = FusionImage = QImage();
             ImageLargeur = ImageHauteur = 0;
         }},
        {"3912 in text mode only toggles the option", 3912,
         [] {
             // Mode 11 is used for this row alone. The check returns to 18, so the 3922 row flips
             // the same option back in image mode.
             ModeOutil = 11;
             ApercuMotif = vb::False;
             Option3912 = vb::False;
         },
         {}, [] {
             EXPECT_EQ(Option3912, vb::True);
             ModeOutil = 18;
         }},
        {"3922 is the same command", 3922, nullptr, {}, [] { EXPECT_EQ(Option3912, vb::False); }},
    };
    RUN_CASES(cases);
}

TEST_F(SecondHalfRowsTest, SelectionFillAndOutlineColour) {
    ModeOutil = 18;
    // Six colours for the commands 140 to 145, indexed from 0. Only entry 2, {0, 244, 0, 0}, is
    // used by the checks below.
    CouleursDetourage = {{{255, 0, 0, 0}, {0, 255, 255, 0}, {0, 244, 0, 0},
                          {0, 0, 255, 0}, {255, 255, 0, 0}, {255, 0, 255, 0}}};
    const std::vector<Case> cases = {
        {"3420 in the filter sub-mode changes nothing", 3420, [] { SousModeOutil = 3; }, {}, nullptr},
        {"3420 in the fill sub-mode erodes by fill type", 3420,
         [] {
             // With no check function, this row states only that the command ends normally and
             // calls no recorded service.
             SousModeOutil = 2;
             TypeRemplissage = 1;
         },
         {}, nullptr},
        {"3421 in the cut-out sub-mode grows the selection", 3421, [] { SousModeOutil = 6; }, {},
         [] { EXPECT_EQ(SelectionPixelsEnCours, vb::True); SelectionPixelsEnCours = vb::False; }},
        {"3426 sets the green channel", 3426, [] { AfficherCanal = vb::True; }, {},
         [] { EXPECT_EQ(CanalCourant, 2); }},
        {"3701 clears both mask flags", 3701,
         [] {
             // Both flags start on so that clearing them shows. The fill mode is the id less 3701:
             // this row gives 0, and 3704 below gives 3.
             MasquePresent = MasqueVisible = vb::True;
             SousModeOutil = 2;
         },
         {"frm_SVG.ModifierTitreRemplissageMode"},
         [] {
             EXPECT_EQ(MasquePresent | MasqueVisible, vb::False);
             EXPECT_EQ(ModeRemplissage, 0);
         }},
        {"3704 with a mask picture loaded leaves the flags and loads nothing", 3704,
         [] {
             MasquePresent = MasqueVisible = vb::True;
             MaskImage = QImage(2, 2, QImage::Format_ARGB32);
             EditionMasque = vb::True;
         },
         {"frm_SVG.ModifierTitreRemplissageMode"},
         [] {
             // The AND is True only if both flags are still True.
             EXPECT_EQ(MasquePresent & MasqueVisible, vb::True);
             EXPECT_FALSE(MaskImage.isNull()) << "the fills through the mask keep it";
             EXPECT_EQ(ModeRemplissage, 3);
             EditionMasque = vb::False;
             // The next row needs the absence of a mask picture, so the one made for this row is
             // removed here and not at the end of the test.
             MaskImage = QImage();
         }},
        {"3705 without a mask picture loads it", 3705, [] { DemarrageTermine = true; },
         {"frm_SVG.ModifierTitreRemplissageMode"},
         [] {
             EXPECT_EQ(RecreationMasque, vb::False);
             DemarrageTermine = false;
         }},
        {"3712 clears the motif preview before preparing the texture brush", 3712, [] { ApercuMotif = vb::True; },
         {"frm_SVG.ModifierTitreRemplissageType"},
         [] {
             EXPECT_EQ(ApercuMotif, vb::False);
             // The fill type counts from 3711, so 3712 gives 1.
             EXPECT_EQ(TypeRemplissage, 1);
         }},
        {"3721 leaves the channel view off", 3721, [] { AfficherCanal = vb::True; },
         {}, [] { EXPECT_EQ(AfficherCanal, vb::False); }},
        {"142 makes the green current and traces the selection again", 142,
         [] {
             SousModeOutil = 6;
             SelectionPixelsActive = vb::True;
         },
         {"frm_SVG::imlColorIcons"},
         [] {
             // 142 - 140 = 2, the third colour. Its green of 244 is F4 in hexadecimal, hence the
             // opaque value 0xFF00F400 for the pen and for the icon below.
             EXPECT_EQ(IndexCouleurDetourage, 2);
             EXPECT_EQ(PenDetourage.color().rgba(), 0xFF00F400U);
             EXPECT_EQ(PenDetourage.widthF(), 1.0);
             const QImage& icone = cutout_commands::IconeCouleurDetour();
             ASSERT_FALSE(icone.isNull());
             // Checks the two ends of the repainted area, the top of column 1 and the bottom right
             // corner. Column 0 has to stay transparent.
             EXPECT_EQ(icone.pixel(1, 0), 0xFF00F400U);
             EXPECT_EQ(icone.pixel(icone.width() - 1, icone.height() - 1), 0xFF00F400U);
             EXPECT_EQ(qAlpha(icone.pixel(0, 0)), 0) << "the first column keeps its picture";
             // Turned off for the 1399 row, which only reads the pen colour left by this one.
             SelectionPixelsActive = vb::False;
         }},
        {"1399 applies the current colour again", 1399, [] { SousModeOutil = 1; },
         {"frm_SVG::imlColorIcons"}, [] { EXPECT_EQ(PenDetourage.color().rgba(), 0xFF00F400U); }},
    };
    RUN_CASES(cases);
}

TEST_F(SecondHalfRowsTest, FilterPreviewBlendAndMask) {
    ModeOutil = 18;
    // The three bevel renderings find no outline and say so.
    qb::DialogScript script;
    // One answer for each bevel rendering of the test: the first 3570 row, the 5007 row and the
    // last Run of 3570 after the table. Another row that renders the bevel needs another answer.
    for (int i = 0; i < 3; ++i) script.answerMessage(vb::vbOK);
    const std::vector<Case> cases = {
        // Without an outline the bevel says so and shows pane 2.
        {"3570 in the bevel sub-mode renders the bevel and keeps the control enabled", 3570,
         [] { SousModeOutil = 4; }, {"frm_SVG.SelectPane 2"}, nullptr},
        // The threshold filter, which leaves a filter result.
        {"3570 in the filter sub-mode disables the control and runs the filter", 3570,
         [] { SousModeOutil = 3; FamilleFiltre = 5; FiltreApplique = vb::False; }, {"frm_SVG.FocusCanevas"},
         [] {
             // FamilleFiltre is not among the variables that SetUp saves, so it is put back to 0
             // by hand.
             EXPECT_EQ(FiltreApplique, vb::True);
             FamilleFiltre = 0;
         }},
        {"3651 turned on re-centres the gizmo first", 3651, [] { EchantillonBalance = vb::False; },
         {"mod_InitialisationDestruction::InitialiserCentreRotation"}, nullptr},
        {"3651 turned off only redraws", 3651, nullptr, {}, nullptr},
        {"5007 from its list takes index - 1", 5007, nullptr, {"frm_SVG.SelectPane 2"},
         [] { EXPECT_EQ(StyleBevel, 3); }, qb::ControlType::ComboBox, 4},
        {"42117 blends with the CIELAB incrustation", 42117, [] { CalqueDeDeuxPixels(true); }, {}, [] {
             // The CIELAB variant is a flag beside the blend type, not a type of its own. That is
             // why the 42111 row can find it still set after choosing a blend.
             EXPECT_EQ(TypeFusion, 1);
             EXPECT_EQ(FusionIncrustationLab, 1);
         }},
        {"42111 afterwards keeps the variant", 42111, nullptr, {},
         [] {
             EXPECT_EQ(FusionIncrustationLab, 1);
             // The picture served the two blend rows only; the rows after this one run without it.
             CalqueDeDeuxPixels(false);
         }},
        {"42252 only flips its flag", 42252, [] { FusionOption4 = vb::False; }, {},
         [] { EXPECT_EQ(FusionOption4, vb::True); }},
        {"42200 switches the blend brush on", 42200, [] { PinceauFusion = vb::False; },
         {}, [] { EXPECT_EQ(PinceauFusion, vb::True); }},
        {"42202 always leaves it on", 42202, nullptr, {}, [] {
             // The brush is already on from the 42200 row, so a command that merely toggled the
             // flag would turn it off here.
             EXPECT_EQ(PinceauFusion, vb::True);
             EXPECT_EQ(ModePinceauFusion, 1);
         }},
        {"30316 with mask edit on closes the mask even with a blend layer open", 30316,
         [] {
             // Both edits are open at once to show which one 30316 closes: the mask comes first.
             EditionMasque = EditionFusion = vb::True;
             SousModeOutil = 1;
         },
         // The white mask becomes the working picture and the edit step ends.
         {"CalculerBordsCurseur"},
         [] { EXPECT_EQ(SousModeOutil, 1); }},
        {"30316 with both off makes a neutral layer", 30316, [] { EditionMasque = EditionFusion = vb::False; },
         {}, nullptr},
    };
    RUN_CASES(cases);

    // The control 3570 disables stays so until the filter job ends.
    SousModeOutil = 3;
    // Run outside the table because the check needs the control, which the next Run replaces. The
    // second call uses its own new control, so its being enabled says nothing about the first one.
    Run(3570);
    EXPECT_FALSE(control->Enabled());
    SousModeOutil = 4;
    Run(3570);
    EXPECT_TRUE(control->Enabled());

    // 3652 with a list position that names no preset file does nothing.
    journal.clear();
    // The list holds plain numbers and no preset name. The empty journal shows that the row
    // stopped before calling any recorded service.
    Run(3652, qb::ControlType::ComboBox, 4);
    EXPECT_TRUE(journal.empty());
}

// A blend row raises ActionEnCours, which drops every later command until
// the blend clears it: the row gives the flag back however the blend ends.
TEST_F(SecondHalfRowsTest, BlendRowsNeverLeaveTheActionFlagRaised) {
    CalqueDeDeuxPixels(true);
    for (int32_t id : {42111, 42113, 42112, 42120, 42114, 42122, 42150, 42151, 42154}) {
        // Lowered before each id, so that one failing row does not make the next ones fail as
        // well.
        ActionEnCours = false;
        Run(id);
        EXPECT_FALSE(ActionEnCours) << id;
    }
    CalqueDeDeuxPixels(false);
}

TEST_F(SecondHalfRowsTest, VectorBrushTablesAndRibbonOptions) {
    const std::vector<Case> cases = {
        {"6303 with an SVG brush empties its shapes and redraws", 6303,
         [] {
             // Four entries make 3 the last index. The current object starts at 1, so finding 3 in
             // both variables below shows that the command moved to the last object.
             Objets.assign(4, ObjetDessin{});
             ObjetCourant = 1;
             GenreEnveloppe = 1;
             Choix5220 = 1;
             Choix6303 = vb::True;
         },
         {"mod_PinceauPV_SVG::ViderFormesEtCopiePinceau"}, [] {
             EXPECT_EQ(Choix6303, vb::False);
             EXPECT_EQ(ObjetCourant, 3);
             EXPECT_EQ(DernierObjetCree, 3);
         }},
        {"6304 with a shape brush never loaded loads it first", 6304,
         [] {
             // Choix5220 tells the brush kinds apart: 1 was the SVG brush in the row before, 0 is
             // the shape brush. With no path loaded the load has to come before the recalculation,
             // and the call list fixes that order.
             Choix5220 = 0;
             CheminFormePV.reset();
         },
         {"mod_PinceauPV_Forme::ChargerFormePV", "mod_PinceauPV_Forme::RecalculerPV"},
         [] { EXPECT_EQ(Choix6303, vb::True); }},
        {"6304 with no vector brush only sets the flag and the object", 6304, [] { GenreEnveloppe = 0; }, {},
         nullptr},
        {"5222 loads nothing", 5222, nullptr, {"frm_RotatePV::Decharger"},
         [] { EXPECT_EQ(Choix5220, 2); }},
        {"5211 from a button leaves the proportion", 5211, [] { RatioTrace = 2; }, {},
         [] { EXPECT_EQ(RatioTrace, 2); }},
        {"10614 does nothing", 10614, nullptr, {}, nullptr},
        {"10616 grows the width", 10616, nullptr, {"mod_Tableau::RedimensionnerLargeurTableau"}, nullptr},
        {"10745 without the attributes pane only re-reads the table", 10745, nullptr,
         {"mod_Tableau::ActualiserPanneauTableau"}, nullptr},
        {"10749 without the attributes pane only re-reads the table", 10749, nullptr,
         {"mod_Tableau::ActualiserPanneauTableau"}, nullptr},
        {"10783 only re-reads the table", 10783, nullptr, {"mod_Tableau::ActualiserPanneauTableau"}, nullptr},
        {"10600 opens table group 1", 10600, nullptr,
         {"frm_SVG.SelectPane 3", "mod_Tableau::ActualiserPanneauTableau"},
         nullptr},
        {"9100 with no current object does nothing", 9100, [] { ObjetCourant = 0; }, {}, nullptr},
        {"9100 with fill kind 0 resets the edited stop", 9100,
         [] {
             // Index 1 exists because the first row grew the list to four entries. The stop starts
             // at 4 so that its reset to 0 shows.
             ObjetCourant = 1;
             PointGradientCourant = 4;
         },
         {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret", "frm_SVG.Redessiner"}, [] {
             // List position 1 less one gives fill kind 0.
             EXPECT_EQ(TypeRemplissageChoisi, 0);
             EXPECT_EQ(PointGradientCourant, 0);
         },
         qb::ControlType::ComboBox, 1},
        {"23303 while hidden shows the histogram in style 2", 23303, [] { HistogrammeVisible = vb::False; },
         {}, [] {
             // The style is the id less 23301, so 23303 gives 2, and choosing it also shows the
             // histogram. 23300 changes only the visibility.
             EXPECT_EQ(HistogrammeVisible, vb::True);
             EXPECT_EQ(StyleHistogramme, 2);
         }},
        {"23300 then hides it and keeps style 2", 23300, nullptr, {}, [] {
             EXPECT_EQ(HistogrammeVisible, vb::False);
             EXPECT_EQ(StyleHistogramme, 2);
         }},
        {"12001 in image mode changes only the flag", 12001, [] { ModeOutil = 18; }, {},
         [] { EXPECT_EQ(QualiteComposition, 1); }},
        {"12002 outside image mode redraws", 12002, [] { ModeOutil = 0; }, {}, [] {
             // 12001 gives 1 and 12002 gives 0. The drawing surface is checked only here, as
             // outside image mode the choice also reaches it.
             EXPECT_EQ(QualiteComposition, 0);
             EXPECT_FALSE(SurfaceCanvas.CompositionHauteQualite);
         }},
        {"26003 from image mode returns to drawing first, then shows the template window", 26003,
         [] { ModeOutil = 18; }, {"frm_SVG.ChangeCommandBars"}, [] {
             EXPECT_EQ(ModeOutil, 0);
             EXPECT_NE(frm_Modele::Instance(), nullptr);
             // The command opens the window and nothing here closes it, so the test deletes it
             // before the next one starts.
             delete frm_Modele::Instance();
         }},
    };
    RUN_CASES(cases);

    // The number is read just after the "&" of the caption: "&3 projet.qbt" gives 3. Without a
    // digit there the result is 0.
    EXPECT_EQ(ribbon_commands::NumeroRecent("&3 projet.qbt"), 3);
    EXPECT_EQ(ribbon_commands::NumeroRecent("&x"), 0);
    EXPECT_EQ(ribbon_commands::NumeroRecent("&"), 0);
    journal.clear();
    // Run gives its controls the caption "x", which has no number, so this control is made by hand
    // and the handler is called directly.
    control = bar->Add(qb::ControlType::Button, 35003, "&3 projet.qbt");
    (*commands::TrouverCommande(35003))(*control);
    EXPECT_EQ(journal, Calls{"frm_SVG.ExeRecent 3"});
}

TEST_F(SecondHalfRowsTest, PrintPreviewBar) {
    VSPrinter() = print_preview::ControleImpression{};
    // Each zoom-in multiplies by 1.1: 100, 110, 121, then 133.1, written to the list 25913 of bar
    // 8 as "133%". Only the text is rounded, and the next step starts from the exact value.
    for (const char* texte : {"110%", "121%", "133%"}) {
        journal.clear();
        Run(25911);
        EXPECT_EQ(journal, Calls{std::string("frm_SVG.Texte 8 25913 ") + texte});
    }
    EXPECT_NEAR(VSPrinter().Zoom, 133.1, 1e-9) << "the control keeps the unrounded zoom";

    // The bounds are tested on the exact values, 500 for zooming in and 20 for zooming out. The
    // journal is not cleared between the two, so the check at the end covers both.
    VSPrinter().Zoom = 500;
    journal.clear();
    Run(25911);
    EXPECT_EQ(VSPrinter().Zoom, 500) << "at exactly 500 zoom-in does nothing";
    VSPrinter().Zoom = 20;
    Run(25912);
    EXPECT_EQ(VSPrinter().Zoom, 20);
    EXPECT_TRUE(journal.empty());

    // The list's leading number, taken unchanged; a text without one is ignored
    // (it would give the control a zoom of 0).
    struct Texte {
        QString texte;
        double zoom;
    };
    // The order of the entries matters: the texts without a number expect 75 because " 75 %" came
    // before them. The 10 shows that the list may go under the 20 at which zooming out stops.
    for (const Texte& t : {Texte{"150%", 150}, Texte{"10%", 10}, Texte{" 75 %", 75}, Texte{"abc", 75},
                           Texte{"%", 75}, Texte{"", 75}}) {
        Run(25913, qb::ControlType::ComboBox, 0, t.texte);
        EXPECT_EQ(VSPrinter().Zoom, t.zoom) << t.texte.toStdString();
    }

    VSPrinter().Page = 2;
    VSPrinter().NombrePages = 10;
    journal.clear();
    Run(25916);
    // Page 2 plus one gives 3 of 10, written to control 25921 of bar 8.
    EXPECT_EQ(journal, Calls{"frm_SVG.Caption 8 25921 3/10"});
    VSPrinter().Page = 10;
    journal.clear();
    Run(25916);
    // From here the journal still holds whatever the step at page 10 wrote, so the single check
    // below covers both ends.
    VSPrinter().Page = 1;
    Run(25915);
    EXPECT_TRUE(journal.empty()) << "no step past the ends, not even the indicator";
    EXPECT_EQ(VSPrinter().Page, 1);
    Run(25917);
    EXPECT_EQ(VSPrinter().Page, 10);

    // Every mode but 5 leads to 5, and 5 leads back to 3, whatever mode came before it.
    for (int mode = 1; mode <= 5; ++mode) {
        VSPrinter().ModeAffichage = mode;
        Run(25923);
        EXPECT_EQ(VSPrinter().ModeAffichage, mode == 5 ? 3 : 5) << mode;
    }
    Run(259925);
    EXPECT_EQ(VSPrinter().ModeAffichage, 4);

    // The option and the flag of the control are opposites: turning the first off turns the second
    // on, and the second run swaps them again.
    Option25930 = vb::True;
    Run(25930);
    EXPECT_EQ(Option25930, vb::False);
    EXPECT_TRUE(VSPrinter().OptionAffichage);
    Run(25930);
    EXPECT_EQ(Option25930, vb::True);
    EXPECT_FALSE(VSPrinter().OptionAffichage);

    // 25701: only from its list; with source 2 no region recomputation.
    IndexDPI = 0;
    journal.clear();
    // A button has no list position to read, so the index stays 0 and nothing is called.
    Run(25701);
    EXPECT_EQ(IndexDPI, 0);
    EXPECT_TRUE(journal.empty());
    SourcePublication = 2;
    OptionRegionPublication = vb::True;
    // Position 3 less one gives 2. The region option is on, so the absence of a region call in the
    // list comes from source 2 and not from the option.
    Run(25701, qb::ControlType::ComboBox, 3);
    EXPECT_EQ(IndexDPI, 2);
    EXPECT_EQ(journal, Visible({"Mod_Publication::ConvertirDimensionsPixels", "frm_SVG::SetTitreFeuille"}));
    SourcePublication = 0;
}

TEST_F(SecondHalfRowsTest, TabSwitchAndPanes) {
    ModeOutil = 18;
    SousModeOutil = 7;
    Effet3DParAngles = vb::False;
    PanneauCourant = 4;
    FiltreMasqueOuvert = vb::False;
    onglet = 3;
    // This first switch leaves the picture mode, and the active pane, 4, is remembered for the
    // return tested further down.
    Run(command_ids::PictureTab);
    EXPECT_EQ(ModeOutil, 0) << "sub-mode 7 without the option goes back to drawing";
    EXPECT_EQ(RetourPublicationImage, vb::True);
    EXPECT_EQ(PanneauAvantPublication, 4);
    EXPECT_EQ(journal, Calls{"frm_SVG.ChangeCommandBars echap"});
    // The fake bar switch cleared the flag during the row, so the row must have raised it again
    // before returning.
    EXPECT_TRUE(busyAtEnd);

    Effet3DParAngles = vb::True;
    journal.clear();
    Run(command_ids::PictureTab);
    // With the option on the same tab leads to mode 19, the publication view.
    EXPECT_EQ(ModeOutil, 19);
    EXPECT_EQ(journal, Visible({"frm_SVG.ChangeCommandBars", "frm_SVG.RecalculerBarres", "frm_SVG::picDraw.AutoRedraw",
                                "Mod_Publication::ActualiserPublication"}));

    // Back to drawing from the publication view: the pane active before it.
    PanneauCourant = 6;
    onglet = 0;
    journal.clear();
    Run(command_ids::PictureTab);
    EXPECT_EQ(ModeOutil, 0);
    EXPECT_EQ(PanneauCourant, 4);
    // The bars are rebuilt and the pane chosen between the freeze and the release. A release build
    // compares five entries: Geler, ChangeCommandBars, RecalculerBarres, SelectPane 4 and Liberer.
    EXPECT_EQ(journal, Visible({"frm_SVG::picDraw.AutoRedraw", "frm_SVG.Geler", "frm_SVG::picDraw.Cls",
                                "frm_SVG::picDraw.AutoRedraw", "frm_SVG.ChangeCommandBars", "frm_SVG.RecalculerBarres",
                                "frm_SVG.SelectPane 4", "frm_SVG.Liberer", "frm_SVG::picDraw.AutoRedraw"}));

    // Tab 2 with the mask-filter panel open: No keeps the panel, the batch panel opens.
    FiltreMasqueOuvert = vb::True;
    ResultatFiltreEnAttente = vb::True;
    onglet = 2;
    journal.clear();
    {
        // A script of its own for this run, so that asked() counts the question of this tab switch
        // alone.
        qb::DialogScript script;
        script.answerMessage(vb::vbNo);
        Run(command_ids::PictureTab);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#918");
    }
    EXPECT_EQ(ResultatFiltreEnAttente, vb::True);
    EXPECT_EQ(journal, Visible({"mod_Automatiser::OuvrirAutomatiser"}));

    // Tab 0 answering Yes closes the panel.
    onglet = 0;
    journal.clear();
    {
        qb::DialogScript script;
        // Yes gives the opposite of the answer above: the result no longer waits, and the mask is
        // marked to be applied.
        script.answerMessage(vb::vbYes);
        Run(command_ids::PictureTab);
    }
    EXPECT_EQ(ResultatFiltreEnAttente, vb::False);
    EXPECT_EQ(AppliquerMasqueFiltre, vb::True);
    FiltreMasqueOuvert = vb::False;

    // The command toggles, so the panes must be shown when the loop starts. Both directions make
    // the same two calls.
    for (const vb::Bool16 attendu : {vb::False, vb::True}) {
        journal.clear();
        Run(10110);
        EXPECT_EQ(PanneauxVisibles, attendu);
        EXPECT_EQ(journal, Calls({"frm_SVG.CacherInfoPanneaux", "frm_SVG.ModifierPaneVisible"}));
    }
    journal.clear();
    Run(10115);
    EXPECT_EQ(journal, Calls{"frm_SVG.SelectPane 7"});
}

// The thumbnail pass of a PDF runs on the worker; closing and importing wait
// for it and are replayed one a tick by the 1 ms timer.
TEST_F(SecondHalfRowsTest, PdfRequestsWaitForTheThumbnailPass) {
    // The form owns the timer that the rows start. The test calls the tick function itself instead
    // of running an event loop, so each tick happens exactly where it is written.
    frm_Controles controles(&host);
    // Stands for a running pass without starting a worker: while it is True the rows only note the
    // request and start the timer.
    VignettesPDFEnCours = vb::True;
    PagePDFCourante = 3;
    Run(216);
    Run(200);
    EXPECT_TRUE(controles.TimerEndVignettePDF.isActive());
    // The AND is True only if both requests were noted: 216 for the picture import and 200 for the
    // close.
    EXPECT_EQ(FermerPDFEnAttente & ImporterImagePDFEnAttente, vb::True);
    journal.clear();
    controles.TimerEndVignettePDF_Timer();
    EXPECT_TRUE(journal.empty()) << "nothing runs while the pass runs";
    EXPECT_TRUE(controles.TimerEndVignettePDF.isActive());

    // 216 then 200 during the pass: only the close runs, and nothing is left
    // to fire later on another document.
    VignettesPDFEnCours = vb::False;
    controles.TimerEndVignettePDF_Timer();
    EXPECT_EQ(journal, Visible({"mod_PDF::FermerVisionneusePDF"}));
    EXPECT_EQ(FermerPDFEnAttente | ImporterImagePDFEnAttente, vb::False);
    // It was 3 at the start; the close brings it back to 0.
    EXPECT_EQ(PagePDFCourante, 0);
    EXPECT_FALSE(controles.TimerEndVignettePDF.isActive());

    // Two imports asked during a pass both run, one a tick; then the timer stops.
    VignettesPDFEnCours = vb::True;
    // The vector and text imports wait together. One tick must take a single request and keep the
    // timer running for the other, which the check between the two ticks shows.
    Run(212);
    Run(211);
    VignettesPDFEnCours = vb::False;
    journal.clear();
    controles.TimerEndVignettePDF_Timer();
    EXPECT_TRUE(controles.TimerEndVignettePDF.isActive());
    controles.TimerEndVignettePDF_Timer();
    EXPECT_EQ(journal, Visible({"ImporterPDFTexte", "ImporterPDFVectoriel"}));
    EXPECT_FALSE(controles.TimerEndVignettePDF.isActive());
    EXPECT_EQ(ImporterTextePDFEnAttente | ImporterVecteursPDFEnAttente, vb::False);

    // A close outside the pass runs at once and drops any request left.
    ImporterImagePDFEnAttente = vb::True;
    journal.clear();
    Run(200);
    EXPECT_EQ(ImporterImagePDFEnAttente, vb::False);
    EXPECT_EQ(journal, Visible({"mod_PDF::FermerVisionneusePDF"}));

    // 230 ticks the page shown, a second 230 unticks it.
    PagePDFCourante = 3;
    // The list is indexed by the page number itself, so page 3 uses slot 3 and five slots are
    // enough.
    PagesPDFSelection.assign(5, vb::False);
    Run(230);
    EXPECT_EQ(PagesPDFSelection[3], vb::True);
    Run(230);
    EXPECT_EQ(PagesPDFSelection[3], vb::False);
    journal.clear();
    // After the second 230 no page is ticked, and in that state 205 makes no recorded call.
    Run(205);
    EXPECT_TRUE(journal.empty());
}

} // namespace
