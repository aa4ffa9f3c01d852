// The command rows of the file, edit, page and view, tool and zoom-display
// groups: (state before, command id) -> (state after, the calls made, in
// order). Window services are recording fakes; services of subsystems not
// built yet are recorded through the not-built journal.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "document/state_undo.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "ui/display_commands.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_SVG.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/quick_commands.h"
#include "ui/tool_commands.h"
#include "ui/view_commands.h"
#include "document/state_retouche.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include "ui/frm_LTWH.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mod_Declaration;
using Calls = std::vector<std::string>;
namespace ids = command_ids;

// Window fakes write "frm_SVG.<name>"; every other entry comes from a
// not-built service, which optimised builds do not record.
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

class CommandRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        // Rows that take an undo snapshot write it here.
        DossierUndo = home.dataHome() + "/Quillobant/UndoRedo/";
        QDir().mkpath(DossierUndo);
        Occupe = false;
        ModeOutil = SousModeOutil = 0;
        ObjetCourant = 0;
        Objets.assign(1, ObjetDessin{});
        OptionsTransformation = {true, true};
        DeformerTexte = vb::False;
        VueAvantRetouche = TraitAValider = vb::False;
        bars = std::make_unique<qb::CommandBars>(host);
        bar = bars->Add("rows");
        ServicesFenetre& s = main_window::Services();
        s = ServicesFenetre{};
        auto note = [this](const std::string& entry) { journal.push_back("frm_SVG." + entry); };
        s.ChangeCommandBars = [this, note](bool, bool) {
            note("ChangeCommandBars");
            modeAuBasculement = ModeOutil;
            Occupe = false; // the switch ends by clearing the busy flag
        };
        s.ArreterTimerCaret = [note] { note("ArreterTimerCaret"); };
        s.DemarrerTimerCaret = [note] { note("DemarrerTimerCaret"); };
        s.SelectPane = [note](int32_t n) { note("SelectPane " + std::to_string(n)); };
        s.Redessiner = [note](bool) { note("Redessiner"); };
        s.ModifierTitrePinceau = [note] { note("ModifierTitrePinceau"); };
        s.ModifierCaptionCommande = [note](int32_t barre, int32_t id, const QString& caption) {
            note("Caption " + std::to_string(barre) + " " + std::to_string(id) + " " + caption.toStdString());
        };
        s.TailleCanevas = [] { return QSize(801, 601); };
        s.AugmenterZoom = [note] { note("AugmenterZoom"); };
        s.DiminuerZoom = [note] { note("DiminuerZoom"); };
        s.AfficherRegles = [note](bool v) { note(std::string("AfficherRegles ") + (v ? "1" : "0")); };
        s.ModifierAffichage = [note] { note("ModifierAffichage"); };
        s.ReglerOpaciteRemplissage = [note](double p) { note("Opacite " + std::to_string(int(p))); };
        s.ModifierListIndexCommande = [note](int32_t barre, int32_t id, int index) {
            note("ListIndex " + std::to_string(barre) + " " + std::to_string(id) + " " + std::to_string(index));
        };
        qb::SetNotBuiltJournal(&journal);
        edit_commands::Enregistrer();
        file_commands::Enregistrer();
        view_commands::Enregistrer();
        tool_commands::Enregistrer();
        display_commands::Enregistrer();
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        main_window::Services() = ServicesFenetre{};
        Objets.clear();
        ObjetCourant = 0;
        ModeOutil = SousModeOutil = 0;
        Occupe = false;
        OptionsTransformation = {true, true};
        DossierUndo.clear();
    }

    // Runs the row of id as the dispatch frame does: under the busy flag,
    // given back as it was.
    commands::Issue Run(int32_t id) {
        control = bar->Add(qb::ControlType::Button, id, "x");
        const commands::Gestionnaire* handler = commands::TrouverCommande(id);
        EXPECT_NE(handler, nullptr) << id;
        commands::Issue issue = commands::Issue::Sortie;
        {
            const busy_flag::OccupationSauvee occupe;
            if (handler) issue = (*handler)(*control);
            busyAtEnd = Occupe;
        }
        return issue;
    }

    void AddObject(uint8_t kind, bool selected) {
        ObjetDessin o;
        o.TypeObjet = kind;
        o.Selectionne = selected ? vb::True : vb::False;
        Objets.push_back(o);
    }

    TempHome home;
    QMainWindow host;
    std::unique_ptr<qb::CommandBars> bars;
    qb::CommandBar* bar = nullptr;
    qb::CommandBarControl* control = nullptr;
    Calls journal;
    int32_t modeAuBasculement = -1;
    bool busyAtEnd = false;
};

TEST_F(CommandRowsTest, ToolRowsSetTheModeSwitchTheRibbonAndKeepTheBusyFlag) {
    // No row asks anything: the bevel row (2024) leaves its rendering to the
    // switch, a stub here, and so shows no "no outline" message of its own.
    qb::DialogScript script;
    struct Case {
        int32_t modeBefore, subBefore, id;
        int32_t modeAfter, subAfter;
        Calls calls;
    };
    const Case cases[] = {
        {11, 0, 2000, 0, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 0, 2009, 11, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.DemarrerTimerCaret"}},
        {0, 0, 2010, 12, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.DemarrerTimerCaret"}},
        {0, 0, 2011, 14, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 0, 2012, 13, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 0, 2013, 9, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 0, 2006, 7, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 0, 2030, 6, 0, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        {0, 4, 2014, 18, 4, {"frm_SVG.ChangeCommandBars", "frm_SVG.ArreterTimerCaret"}},
        // Sub-mode only: no ribbon switch, the tool stays; the journal shows the
        // switch closing the previous sub-mode and setting up the new one.
        // The mask filter's set-up loads the filter tables, the canvas
        // redrawing itself meanwhile.
        {18, 3, 2016, 18, 8,
         {"frm_SVG::picDraw.AutoRedraw", "frm_SVG::picDraw.AutoRedraw", "frm_SVG::picDraw.AutoRedraw",
          "frm_SVG.ArreterTimerCaret"}},
        {18, 3, 2017, 18, 7, {"frm_SVG.ArreterTimerCaret"}},
        // Picture entries leave the caret to the switch.
        {0, 0, 2020, 18, 1, {"frm_SVG.ChangeCommandBars"}},
        {0, 0, 2021, 18, 3, {"frm_SVG.ChangeCommandBars"}},
        {0, 0, 2027, 18, 8, {"frm_SVG.ChangeCommandBars"}},
        {0, 0, 2023, 18, 1,
         {"mod_PreparationFinir::ReinitialiserTeinte", "frm_SVG.ChangeCommandBars",
          "frm_SVG.ModifierTitrePinceau"}},
        {0, 0, 2024, 18, 4,
         {"frm_SVG.ChangeCommandBars", "frm_SVG.SelectPane 2", "frm_SVG.ArreterTimerCaret"}},
        {18, 5, 2050, 18, 0, {"frm_SVG::SetCurImageTexture"}},
        {18, 1, 2054, 18, 2,
         {"frm_SVG.Opacite 0", "frm_SVG.ListIndex 4 3700 1"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ModeOutil = c.modeBefore;
        SousModeOutil = c.subBefore;
        TypeRemplissage = 1;
        ModeRemplissage = 3;
        EXPECT_EQ(Run(c.id), commands::Issue::Sortie) << c.id;
        EXPECT_EQ(ModeOutil, c.modeAfter) << c.id;
        EXPECT_EQ(SousModeOutil, c.subAfter) << c.id;
        EXPECT_EQ(journal, Visible(c.calls)) << c.id;
        EXPECT_TRUE(busyAtEnd) << c.id << ": the row keeps the busy flag after the switch";
        EXPECT_FALSE(Occupe) << c.id;
        if (c.id == 2023) {
            EXPECT_EQ(ModePinceau, 7);
        }
        if (c.id == 2054) {
            EXPECT_EQ(TypeRemplissage, 2);
            EXPECT_EQ(ModeRemplissage, 0);
        }
    }
    EXPECT_EQ(script.unexpected(), 0);
}

// The bevel's two ways in share their set-up and differ only where their
// rows do: the command marks the selection as present and takes entry 0 of
// an empty page, the R key marks the effect as on the selection and takes
// only a real object's entry.
TEST_F(CommandRowsTest, TheBevelsWaysInMarkTheirOwnFlagAndEntry) {
    qb::DialogScript script;
    struct Case {
        const char* way;
        int32_t courant;
        bool presente, surSelection;
        std::array<bool, 2> actives;
    };
    const Case cases[] = {
        {"2024", 0, true, false, {true, false}},
        {"2024", 1, true, false, {false, true}},
        {"R", 0, false, true, {false, false}},
        {"R", 1, false, true, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " on object " + std::to_string(c.courant));
        journal.clear();
        ModeOutil = SousModeOutil = 0;
        AddObject(object_kinds::GenreImage, false);
        ObjetCourant = c.courant;
        SelectionsMatricielles.assign(2, FormeSelection{});
        SelectionPresente = EffetSurSelection = PremierGroupeSelections = vb::False;
        if (std::string(c.way) == "R")
            quick_commands::AjouterBevel();
        else
            EXPECT_EQ(Run(2024), commands::Issue::Sortie);
        EXPECT_EQ(ModeOutil, 18);
        EXPECT_EQ(SousModeOutil, 4);
        EXPECT_EQ(journal, Visible({"frm_SVG.ChangeCommandBars", "frm_SVG.SelectPane 2", "frm_SVG.ArreterTimerCaret"}));
        EXPECT_TRUE(vb::IsTrue(PremierGroupeSelections));
        EXPECT_EQ(vb::IsTrue(SelectionPresente), c.presente);
        EXPECT_EQ(vb::IsTrue(EffetSurSelection), c.surSelection);
        for (size_t i = 0; i < c.actives.size(); ++i)
            EXPECT_EQ(vb::IsTrue(SelectionsMatricielles[i].Active), c.actives[i]) << i;
        Objets.assign(1, ObjetDessin{});
    }
    SelectionsMatricielles.clear();
    SelectionPresente = EffetSurSelection = PremierGroupeSelections = vb::False;
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(CommandRowsTest, PictureEntryStopsWhenTheSelectionCheckRefuses) {
    AddObject(1, true);
    AddObject(1, true);
    AddObject(object_kinds::GenreImage, true);
    ModeOutil = 3;
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        EXPECT_EQ(Run(2020), commands::Issue::ArretAnticipe);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#60") << "a picture among them: caption 60 alone";
    }
    EXPECT_EQ(ModeOutil, 3);
    EXPECT_FALSE(busyAtEnd) << "the check clears the busy flag";
    EXPECT_FALSE(Occupe);

    Objets.pop_back(); // two shapes: combining is offered
    for (size_t i = 1; i < Objets.size(); ++i) Objets[i].Noeuds.assign(1, NoeudChemin{});
    MultiSelection = vb::True;
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        journal.clear();
        qb::DialogScript script;
        script.answerMessage(answer);
        const commands::Issue issue = Run(2021);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#60\r\n#65");
        if (answer == vb::vbNo) {
            EXPECT_EQ(issue, commands::Issue::ArretAnticipe);
            EXPECT_EQ(ModeOutil, 3);
            EXPECT_TRUE(journal.empty());
        } else {
            EXPECT_EQ(issue, commands::Issue::Sortie);
            EXPECT_EQ(ModeOutil, 18);
            EXPECT_EQ(SousModeOutil, 3);
            ASSERT_FALSE(journal.empty());
            EXPECT_EQ(journal.back(), "frm_SVG.ChangeCommandBars");
            EXPECT_EQ(Objets.size(), 2u) << "the two shapes became one";
        }
    }
}

TEST_F(CommandRowsTest, ComparisonViewsAskOnlyForAPendingStroke) {
    ModeOutil = 18;
    SousModeOutil = 3;
    for (const vb::Bool16 expected : {vb::True, vb::False}) {
        qb::DialogScript script;
        Run(ids::CompareOriginal);
        EXPECT_EQ(VueAvantRetouche, expected);
        EXPECT_TRUE(script.asked().empty());
    }
    TraitAValider = vb::True;
    AttenuationEnAttente = vb::True; // only the validation lowers it
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    Run(ids::CompareOriginal);
    ASSERT_EQ(script.asked().size(), 1U);
    EXPECT_EQ(script.asked()[0].text, "#194");
    EXPECT_EQ(TraitAValider, vb::False);
    EXPECT_EQ(AttenuationEnAttente, vb::False) << "the stroke was validated";
}

TEST_F(CommandRowsTest, PictureAndOutlineTransformsNeverBothOff) {
    struct Case {
        bool image, contour;
        vb::Bool16 texte;
        int32_t id;
        bool imageAfter, contourAfter;
        QString own;
        std::string other;
    };
    const Case cases[] = {
        {true, false, vb::False, ids::TransformPicture, false, true, "#55", "frm_SVG.Caption 4 4023 #58"},
        {false, true, vb::False, ids::TransformOutline, true, false, "#59", "frm_SVG.Caption 4 4022 #54"},
        {true, true, vb::False, ids::TransformOutline, true, false, "#59", "frm_SVG.Caption 4 4022 #54"},
        {true, true, vb::False, ids::TransformText, true, true, "#56", "frm_SVG.Caption 4 4023 #58"},
        {false, false, vb::True, ids::TransformText, false, true, "#57", "frm_SVG.Caption 4 4023 #58"},
    };
    for (const Case& c : cases) {
        journal.clear();
        OptionsTransformation = {c.image, c.contour};
        DeformerTexte = c.texte;
        Run(c.id);
        EXPECT_EQ(OptionsTransformation[0], c.imageAfter) << c.id;
        EXPECT_EQ(OptionsTransformation[1], c.contourAfter) << c.id;
        EXPECT_EQ(control->Caption(), c.own) << c.id;
        EXPECT_EQ(journal, (Calls{c.other, "frm_SVG.Redessiner"})) << c.id;
    }
}

TEST_F(CommandRowsTest, ZoomAndDisplayOptions) {
    Run(ids::ZoomIn2);
    EXPECT_EQ(SourisX, 400.0F) << "half the canvas width, remainder dropped";
    EXPECT_EQ(SourisY, 300.0F);
    Run(ids::ZoomOut);
    EXPECT_EQ(journal, (Calls{"frm_SVG.AugmenterZoom", "frm_SVG.DiminuerZoom"}));

    ModeUnion = vb::True;
    BasculeMainLevee = vb::False;
    Run(ids::ClosedShapes);
    EXPECT_EQ(ModeUnion, vb::True) << "turned on, the combination modes stay";
    Run(ids::ClosedShapes);
    EXPECT_EQ(ModeUnion, vb::False) << "turned off, they are cleared";

    // The outline option redraws for the tool: the pixel view in the cut-out
    // sub-mode, nothing in the text tool.
    ModeOutil = 18;
    SousModeOutil = 6;
    journal.clear();
    Run(ids::OutlinesOverPicture);
    EXPECT_EQ(journal, Visible({}));
    ModeOutil = 11;
    journal.clear();
    const vb::Bool16 avant = Option3912;
    Run(ids::OutlinesOverPicture);
    EXPECT_NE(Option3912, avant);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CommandRowsTest, PositionPanelOpensWithASnapshotAndCloses) {
    AddObject(1, false);
    ObjetCourant = 1;
    LTWHOuvert = vb::False;
    const int32_t etats = DernierEtat;
    Run(ids::PositionPanel);
    EXPECT_EQ(LTWHOuvert, vb::True);
    EXPECT_NE(frm_LTWH::Instance(), nullptr);
    EXPECT_EQ(DernierEtat, etats + 1) << "opening with a current object takes a snapshot";
    Run(ids::PositionPanel);
    EXPECT_EQ(LTWHOuvert, vb::False);
    EXPECT_EQ(frm_LTWH::Instance(), nullptr);
    EXPECT_EQ(DernierEtat, etats + 1) << "closing takes none";
    LTWHOuvert = vb::False;
}

TEST_F(CommandRowsTest, FileRows) {
    // Saving while a working layer is placed is refused before anything else.
    ModeOutil = 18;
    SousModeOutil = 7;
    {
        qb::DialogScript script;
        EXPECT_EQ(Run(ids::SaveProject), commands::Issue::ArretAnticipe);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#560");
        EXPECT_TRUE(journal.empty());
    }
    // In picture mode a file opens into the picture; elsewhere a tool mode is
    // left first and the file is inserted with an undo snapshot.
    SousModeOutil = 1;
    journal.clear();
    {
        // The picture opener is built: it asks for a file (cancelled here) and
        // reaches nothing unbuilt.
        qb::DialogScript script;
        script.answerFile(QString());
        Run(ids::OpenFile);
        EXPECT_EQ(script.asked().size(), 1U);
    }
    EXPECT_EQ(ModeOutil, 18);
    EXPECT_EQ(journal, Calls{});

    // An empty page has nothing to export.
    ModeOutil = 0;
    journal.clear();
    {
        qb::DialogScript script;
        Run(ids::ExportImage);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#677");
        EXPECT_TRUE(journal.empty()) << "the save panel is not opened";
    }
    AddObject(1, false);
    Run(ids::ExportImage);
    EXPECT_EQ(journal, Visible({"frm_Enregistrer::AfficherEnfant"}));

    // Imports leave the tool mode and redraw first.
    ModeOutil = 11;
    journal.clear();
    {
        // The PDF's open dialog comes last (cancelled here).
        qb::DialogScript script;
        script.answerFile(QString());
        Run(ids::ImportPDF);
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::OpenFile);
    }
    EXPECT_EQ(modeAuBasculement, 0);
    EXPECT_EQ(journal, Visible({"frm_SVG.ChangeCommandBars", "frm_SVG.Redessiner"}));

    // Page setup during a numbering edit asks first; No stops the command.
    PaginationEnEdition = vb::True;
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbNo);
        journal.clear();
        EXPECT_EQ(Run(ids::PageSetup), commands::Issue::ArretAnticipe);
        EXPECT_EQ(script.asked()[0].text, "#1126\r\n#759");
        EXPECT_TRUE(journal.empty());
    }
    PaginationEnEdition = vb::False;

    Run(1061);
    EXPECT_EQ(TailleMaxImage, 1);

    Preferences.TipRecadrerMasque = Preferences.AccueilMasque = Preferences.TipMasqueMasque = vb::True;
    Run(ids::ShowTipsAgain);
    EXPECT_EQ(Preferences.TipRecadrerMasque, vb::False);
    EXPECT_EQ(Preferences.AccueilMasque, vb::False);
    EXPECT_EQ(Preferences.TipMasqueMasque, vb::False);
}

TEST_F(CommandRowsTest, PageAndViewRows) {
    NombrePages = 3;
    PageCourante = 1;
    Run(ids::PreviousPage);
    EXPECT_EQ(PageCourante, 1);
    PageCourante = 3;
    Run(ids::NextPage);
    EXPECT_EQ(PageCourante, 3);

    ReglesVisibles = vb::True;
    journal.clear();
    Run(ids::Rulers);
    Run(ids::Rulers);
    EXPECT_EQ(journal, (Calls{"frm_SVG.AfficherRegles 0", "frm_SVG.AfficherRegles 1"}));

    journal.clear();
    Run(1213);
    EXPECT_EQ(ResolutionAffichage, 2);
    EXPECT_EQ(journal, (Calls{"frm_SVG.ModifierAffichage"}));

    ModeOutil = 11;
    journal.clear();
    Run(ids::FacingPages);
    EXPECT_EQ(modeAuBasculement, 0);
    EXPECT_EQ(journal, Visible({"frm_SVG.ChangeCommandBars", "frm_Miroir::AfficherModal"}));

    // The stacking rows reach the layer model's move, which is built (its own
    // tests cover the moves): nothing unbuilt is reached.
    journal.clear();
    Run(1403);
    EXPECT_EQ(journal, Calls{});
}

// A save that writes nothing ends early: the dispatch would otherwise write
// "Enregistrement terminé..." into the status bar. The bar shows the tool's
// hint instead, so an earlier save's message does not stay either.
TEST_F(CommandRowsTest, ASaveThatWritesNothingDoesNotSayItSaved) {
    std::vector<QString> etat;
    main_window::Services().AfficherTexteEtat = [&](const QString& t) { etat.push_back(t); };
    const QString absent = home.dataHome() + "/absent/projet.qbt";
    const struct {
        const char* nom;
        int32_t id;
        QString reponse;
        size_t messages;
    } cas[] = {
        {"save, no name chosen", ids::SaveProject, QString(), 0},
        {"save as, no name chosen", ids::SaveProjectAs, QString(), 0},
        {"save into a folder that is not there", ids::SaveProject, absent, 1},
    };
    for (const auto& c : cas) {
        CheminProjet.clear();
        etat.clear();
        qb::DialogScript script;
        script.answerFile(c.reponse);
        EXPECT_EQ(Run(c.id), commands::Issue::ArretAnticipe) << c.nom;
        ASSERT_EQ(script.asked().size(), 1 + c.messages) << c.nom; // the name, then the failure
        ASSERT_EQ(etat.size(), 1U) << c.nom;
        EXPECT_EQ(etat[0], QStringLiteral("  #10")) << c.nom; // the selection tool's hint
        EXPECT_TRUE(CheminProjet.isEmpty()) << c.nom;
    }
    EXPECT_FALSE(QFileInfo::exists(absent));
}

// The Execute event of a real ribbon control reaches its row through the
// dispatch frame; a modal box shown inside a row leaves the busy flag clear.
TEST(CommandRowsWidgetTest, ARibbonControlReachesItsRow) {
    SetNumberedCaptions();
    Occupe = false;
    ModeOutil = 0;
    SousModeOutil = 0;
    Objets.assign(1, ObjetDessin{});
    ObjetCourant = 0;
    frm_SVG window;
    tool_commands::Enregistrer();
    file_commands::Enregistrer();
    qb::RibbonTab* tab = window.CommandBars->InsertTab(0, 1, "Dessin");
    qb::CommandBar* group = tab->AddGroup("Outils");
    qb::CommandBarControl* rectangle = group->Add(qb::ControlType::Button, 2003, "Rectangle");
    qb::CommandBarControl* save = group->Add(qb::ControlType::Button, ids::SaveProject, "Enregistrer");
    rectangle->Execute();
    EXPECT_EQ(ModeOutil, 3);
    EXPECT_FALSE(Occupe);

    ModeOutil = 18;
    SousModeOutil = 7;
    AideSommaire = vb::True;
    {
        qb::DialogScript script;
        save->Execute();
        ASSERT_EQ(script.asked().size(), 1U);
        EXPECT_EQ(script.asked()[0].text, "#560");
    }
    EXPECT_FALSE(Occupe);
    EXPECT_TRUE(AideSommaire) << "an early stop skips the common exit";
    ModeOutil = SousModeOutil = 0;
    Objets.clear();
}

} // namespace
