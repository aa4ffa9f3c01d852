// The tool-options bar's groups after its first ones: each family of tools
// adds its controls with their captions, lists and hosted windows, moves the
// caption counter where the next family begins (whatever the caption table
// holds), and the state rules show the groups of the current tool.
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/command_rules.h"
#include "ui/commandbars/ConstructionBarres.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/fenetres_barres.h"
#include "ui/frm_Controles.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "ui/frm_SVG.h"

#include <QCoreApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <gtest/gtest.h>

namespace {

using namespace mod_Chargement;
using qb::ControlType;

void NumberedCaptions(int last) {
    auto& captions = mod_Declaration::Captions;
    captions.assign(size_t(last) + 1, QString());
    for (int n = 0; n <= last; ++n) captions[size_t(n)] = QStringLiteral("#%1").arg(n);
}
QString N(int n) { return QStringLiteral("#%1").arg(n); }
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

int CountAll(const qb::CommandBar& bar) {
    int n = 0;
    bar.ForEachControl([&](qb::CommandBarControl&) { ++n; });
    return n;
}

// One step of the groups run alone on a bar of its own.
class GroupStepTest : public ::testing::Test {
protected:
    GroupStepTest() : bars(window) { NumberedCaptions(2050); }
    ~GroupStepTest() override { mod_Declaration::Captions.clear(); }

    const EtapeGroupes& Step(int32_t debut, const char* first = nullptr) {
        for (const EtapeGroupes& e : EtapesGroupesOptions())
            if (e.debut == debut && (!first || std::strcmp(e.nom, first) == 0)) return e;
        ADD_FAILURE() << "no step from " << debut;
        return EtapesGroupesOptions()[0];
    }
    // Runs the step; returns the counter at its end.
    int32_t Run(const EtapeGroupes& step, qb::CommandBars& on, ConstructionBarres::Contexte contexte = {}) {
        int32_t compteur = step.debut;
        bar = on.Add(QStringLiteral("options"), 0);
        ConstructionBarres::Constructeur b(on, compteur, std::move(contexte));
        step.construire(b, bar);
        return compteur;
    }
    qb::CommandBarControl* C(int32_t id) const { return bar->FindControl(id); }

    QMainWindow window;
    qb::CommandBars bars;
    qb::CommandBar* bar = nullptr;
};

TEST_F(GroupStepTest, EachStepAddsItsControlsAndEndsWhereTheNextBegins) {
    const struct {
        int32_t debut;
        const char* nom;
        int onBar, all;
    } cases[] = {
        {1109, nullptr, 16, 22}, {1125, nullptr, 23, 29},
        {1141, "picture objects", 12, 26}, {1141, "freehand, Bezier, vector brush, calligraphy", 28, 28},
        {1149, nullptr, 13, 25}, {1175, nullptr, 5, 29},
        {1200, nullptr, 26, 27}, {1229, nullptr, 19, 27},
        {1249, nullptr, 22, 23}, {1308, nullptr, 20, 20},
        {1312, nullptr, 39, 39}, {1372, nullptr, 29, 29},
        {1376, nullptr, 29, 29}, {1395, nullptr, 15, 15},
        {1405, nullptr, 18, 18}, {1408, nullptr, 26, 26},
        {1436, nullptr, 23, 43},
    };
    ASSERT_EQ(std::size(cases), EtapesGroupesOptions().size());
    for (const auto& c : cases) {
        const EtapeGroupes& step = Step(c.debut, c.nom);
        QMainWindow host;
        qb::CommandBars fresh(host);
        EXPECT_EQ(Run(step, fresh), step.fin) << step.nom;
        EXPECT_EQ(bar->Count(), c.onBar) << step.nom;
        EXPECT_EQ(CountAll(*bar), c.all) << step.nom;
    }
    // The steps follow one another from the first groups to the drawing tools bar,
    // and the counter ends each one where it should with a minimal caption table too.
    NumberedCaptions(924);
    int32_t attendu = CompteurGroupesSelection;
    for (const EtapeGroupes& step : EtapesGroupesOptions()) {
        EXPECT_EQ(step.debut, attendu) << step.nom;
        QMainWindow host;
        qb::CommandBars fresh(host);
        EXPECT_EQ(Run(step, fresh), step.fin) << step.nom << " with 925 captions";
        attendu = step.fin;
    }
    EXPECT_EQ(attendu, CompteurBarreDessin);
    EXPECT_EQ(Step(1175).debut, CompteurGroupesTableau);
    EXPECT_EQ(Step(1249).debut, CompteurGroupesPinceau);
    EXPECT_EQ(Step(1372).debut, CompteurGroupesFiltres);
    EXPECT_EQ(Step(1405).debut, CompteurGroupesBalance);
}

TEST_F(GroupStepTest, TheFontSizeListShowsTenAndTheTableGroupNestsItsPopups) {
    Run(Step(1149), bars);
    qb::CommandBarControl* tailles = C(1611);
    ASSERT_NE(tailles, nullptr);
    EXPECT_EQ(tailles->Type(), ControlType::ComboBox);
    EXPECT_EQ(tailles->Caption(), N(1150));
    const char* attendus[] = {"2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                              "13", "14", "15", "16", "18", "20", "22", "24", "36", "48", "72"};
    ASSERT_EQ(tailles->ListCount(), 22);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(tailles->List(i + 1), QString::fromLatin1(attendus[i]));
    EXPECT_EQ(tailles->ListIndex(), 9);
    EXPECT_EQ(tailles->Text(), QStringLiteral("10"));
    EXPECT_EQ(tailles->Width(), 50);
    EXPECT_TRUE(tailles->DropDownListStyle());
    EXPECT_TRUE(tailles->BeginGroup());

    qb::CommandBarControl* placement = C(1640);
    ASSERT_EQ(placement->ListCount(), 3);
    EXPECT_EQ(placement->List(1), N(1159));
    EXPECT_EQ(placement->Text(), N(1159));
    EXPECT_EQ(placement->Width(), 70);

    // 10600 holds 10610 and 10620, each holding its five buttons.
    qb::CommandBar* tableau = C(10600)->PopupBar();
    ASSERT_EQ(tableau->Count(), 2);
    EXPECT_EQ(tableau->Control(2)->Caption(), N(1169));
    qb::CommandBar* rangees = tableau->Control(2)->PopupBar();
    ASSERT_EQ(rangees->Count(), 5);
    EXPECT_EQ(rangees->Control(5)->Caption(), N(1174));
    EXPECT_TRUE(rangees->Control(4)->BeginGroup());

    // A caption table of 1160 lines: 1640 holds one entry, which is chosen;
    // the spelling button and the table group are missing.
    NumberedCaptions(1159);
    QMainWindow host;
    qb::CommandBars fresh(host);
    EXPECT_EQ(Run(Step(1149), fresh), 1175);
    ASSERT_EQ(C(1640)->ListCount(), 1);
    EXPECT_EQ(C(1640)->ListIndex(), 1);
    EXPECT_EQ(C(1634), nullptr);
    EXPECT_EQ(fresh.FindControl(10600), nullptr);
    EXPECT_EQ(fresh.FindControl(10611), nullptr);
}

TEST_F(GroupStepTest, TheMaskGroupTakesItsOwnBlockAndTheCounterComesBack) {
    EXPECT_EQ(Run(Step(1308), bars), 1312);
    const std::pair<int32_t, int> captions[] = {{3720, 1308}, {3900, 1309}, {3912, 1310}, {3722, 1570},
                                                {3919, 1571}, {3922, 1572}, {3923, 1573}, {3924, 1574},
                                                {3925, 1097}, {3926, 1675}, {3721, 1311}};
    for (const auto& [id, n] : captions) EXPECT_EQ(C(id)->Caption(), N(n)) << id;
    EXPECT_EQ(C(3918)->Caption(), QStringLiteral("90°"));
    EXPECT_EQ(C(3913)->Caption(), QString());
    EXPECT_EQ(C(3920)->Caption(), QStringLiteral("X2"));

    // A caption table of 1312 to 1570 lines loses the mask group's own
    // captions but keeps 3925 and 3721, and no other control takes 3926's group.
    NumberedCaptions(1569);
    QMainWindow host;
    qb::CommandBars fresh(host);
    EXPECT_EQ(Run(Step(1308), fresh), 1312);
    for (int32_t id : {3722, 3919, 3922, 3923, 3924, 3926}) EXPECT_EQ(C(id), nullptr) << id;
    EXPECT_EQ(C(3925)->Caption(), N(1097));
    EXPECT_EQ(C(3721)->Caption(), N(1311));
    EXPECT_FALSE(C(3921)->BeginGroup());
    EXPECT_TRUE(C(3721)->BeginGroup());
}

TEST_F(GroupStepTest, ComposedCaptionsListsAndCountedGaps) {
    QMainWindow host;
    // Picture objects: fixed captions with their literal keys.
    Run(Step(1141, "picture objects"), bars);
    EXPECT_EQ(C(1516)->Caption(), N(898) + Blanks(6) + "Ctrl + Q");
    EXPECT_EQ(C(1518)->Caption(), N(2042) + Blanks(58) + "Ctrl + G");
    EXPECT_EQ(C(1805)->Caption(), QStringLiteral("Traiter"));

    // Glyphs: caption 1007 loses its own key and takes the glyph line's.
    {
        qb::CommandBars on(host);
        mod_Declaration::Captions[1007] = QStringLiteral("  Fin de ligne  Ctrl+Alt+G ");
        Run(Step(1200), on);
        EXPECT_EQ(C(1651)->Caption(), QStringLiteral("Fin de ligne  Ctrl+G"));
        EXPECT_EQ(C(9100)->ListCount(), 9);
        EXPECT_EQ(C(9100)->ListIndex(), 1);
        EXPECT_EQ(C(9100)->Width(), 140);
        EXPECT_EQ(C(9100)->Setting(17), 1);
        EXPECT_EQ(C(4100)->ListCount(), 0);
        EXPECT_EQ(C(9110)->PopupBar()->Control(1)->Caption(), N(1519));
        mod_Declaration::Captions[1007] = N(1007);
    }
    // The fill tool: its buttons show the chosen entries, 1229 and 1237 to
    // 1240 are taken by no control, and the fill values are set even without
    // the captions.
    {
        qb::CommandBars on(host);
        mod_Declaration::ModeRemplissage = 0;
        mod_Declaration::TypeRemplissage = 0;
        EXPECT_EQ(Run(Step(1229), on), 1249);
        EXPECT_EQ(C(3700)->Caption(), N(1723) + " > " + N(1231));
        EXPECT_EQ(C(3702)->Caption(), N(1231));
        EXPECT_EQ(C(3710)->Caption(), N(1724) + " > " + N(1235));
        EXPECT_TRUE(C(3713)->Checked());
        EXPECT_FALSE(C(3712)->Checked());
        EXPECT_EQ(C(3033)->Caption(), N(1236));
        EXPECT_EQ(C(3428)->Caption(), N(1241));
        EXPECT_EQ(C(3430)->Caption(), N(1555));
        std::set<QString> taken;
        on.Bar(1)->ForEachControl([&](qb::CommandBarControl& c) { taken.insert(c.Caption()); });
        for (int n : {1229, 1237, 1238, 1239, 1240}) EXPECT_FALSE(taken.count(N(n))) << n;
        EXPECT_EQ(mod_Declaration::ModeRemplissage, 1);
        EXPECT_EQ(mod_Declaration::TypeRemplissage, 2);
    }
    // Brush options: 3199 takes 299 without moving the counter; the motif
    // list is narrower at 15 twips per pixel.
    for (const bool echelle15 : {true, false}) {
        qb::CommandBars on(host);
        ConstructionBarres::Contexte contexte;
        contexte.echelle15 = echelle15;
        EXPECT_EQ(Run(Step(1249), on, contexte), 1308);
        EXPECT_EQ(C(3199)->Caption(), N(299));
        EXPECT_EQ(C(3154)->Caption(), N(1302));
        EXPECT_EQ(C(3605)->Caption(), N(1289));
        EXPECT_FALSE(C(3010)->Visible());
        EXPECT_EQ(C(3103)->Width(), echelle15 ? 100 : 125);
        EXPECT_EQ(C(3020)->PopupBar()->Count(), 1);
        EXPECT_EQ(C(3021)->Caption(), N(1249));
    }
    // Filter parameters: shared texts, and 1324 to 1363 skipped.
    {
        qb::CommandBars on(host);
        Run(Step(1312), on);
        EXPECT_EQ(C(3550)->Caption(), Blanks(11) + N(1367));
        EXPECT_EQ(C(3556)->Caption(), C(3550)->Caption());
        EXPECT_EQ(C(3590)->Caption(), Blanks(11) + N(1368));
        EXPECT_EQ(C(41202)->Caption(), Blanks(2) + N(1384) + " : ");
        EXPECT_EQ(C(3570)->Caption(), N(1364));
    }
    // Threshold, effects and bevel: the group mark of 3595 given after 3597.
    {
        qb::CommandBars on(host);
        Run(Step(1376), on);
        EXPECT_TRUE(C(3594)->BeginGroup());
        EXPECT_TRUE(C(3595)->BeginGroup());
        EXPECT_FALSE(C(3597)->BeginGroup());
        EXPECT_EQ(C(3501)->Caption(), N(1379));
        EXPECT_FALSE(C(3501)->Visible());
        EXPECT_EQ(C(5007)->ListCount(), 9);
        EXPECT_EQ(C(5007)->ListIndex(), 2);
        EXPECT_EQ(C(5007)->Text(), N(1387));
    }
    // Colour balance: the sampler starts on; 1405 to 1407 are used by no control.
    {
        qb::CommandBars on(host);
        mod_Declaration::EchantillonBalance = 0;
        ConstructionBarres::Contexte contexte;
        contexte.echelle15 = false;
        EXPECT_EQ(Run(Step(1405), on, contexte), 1408);
        EXPECT_EQ(mod_Declaration::EchantillonBalance, -1);
        EXPECT_EQ(C(3652)->Text(), N(257));
        EXPECT_EQ(C(3652)->Width(), 150);
        EXPECT_EQ(C(3577)->Caption(), Blanks(2) + N(318));
        EXPECT_EQ(C(3201)->Caption(), Blanks(20));
    }
    // Warp: the list's text is its first entry before any choice.
    {
        qb::CommandBars on(host);
        Run(Step(1408), on);
        EXPECT_EQ(C(3139)->Caption(), N(1411));
        EXPECT_EQ(C(3112)->Text(), N(1424));
        EXPECT_EQ(C(3112)->List(1), N(1424));
        EXPECT_EQ(C(3112)->ListCount(), 6);
        EXPECT_EQ(C(8100)->Width(), 250);
        EXPECT_EQ(C(8101)->Caption(), N(1435));
    }
}

TEST_F(GroupStepTest, ShortCaptionTablesDropOnlyTheControlsTheyLack) {
    // Captions 0 to 1144: of the stroke tools only the rows whose captions exist.
    NumberedCaptions(1144);
    EXPECT_EQ(Run(Step(1141, "freehand, Bezier, vector brush, calligraphy"), bars), 1149);
    std::set<int32_t> ids;
    bar->ForEachControl([&](qb::CommandBarControl& c) { ids.insert(c.Id()); });
    EXPECT_EQ(ids, (std::set<int32_t>{6100, 6101, 6102, 6103, 4000, 4019, 40068, 6501, 6503, 6302, 6504, 6401}));

    // Captions 0 to 1375: the threshold and effect rows with lower fixed captions stay.
    NumberedCaptions(1375);
    QMainWindow host;
    qb::CommandBars fresh(host);
    EXPECT_EQ(Run(Step(1376), fresh), 1395);
    for (int32_t id : {3560, 3593, 3597, 3565, 3567, 3501, 3502, 3503, 5001, 5005, 5003, 5007})
        EXPECT_EQ(C(id), nullptr) << id;
    for (int32_t id : {3589, 3592, 3594, 3595, 3561, 3598, 5002, 5004}) EXPECT_NE(C(id), nullptr) << id;
    EXPECT_FALSE(C(3561)->BeginGroup()) << "row 1's group mark falls on no other control";

    // 925 captions: only the spacers, literals and hosted windows of the blend step.
    NumberedCaptions(924);
    QMainWindow host2;
    qb::CommandBars fresh2(host2);
    Run(Step(1436), fresh2);
    ASSERT_EQ(bar->Count(), 11);
    EXPECT_EQ(C(42120)->PopupBar()->Count(), 0);
    EXPECT_EQ(fresh2.FindControl(30317), nullptr);
}

TEST_F(GroupStepTest, HostedWindowsAndTooltipsReachTheNamedWindows) {
    std::map<std::string, QWidget*> windows;
    auto named = [&](const char* nom) -> QWidget* {
        auto& w = windows[nom];
        if (!w) w = new QLabel(QString::fromUtf8(nom), &window);
        return w;
    };
    // The bar hands its hosted windows to its host when it goes: each run has its own.
    for (const bool variante15 : {true, false}) {
        windows.clear();
        QMainWindow host;
        qb::CommandBars on(host);
        ConstructionBarres::Contexte contexte;
        contexte.fenetre = named;
        contexte.variante15 = variante15;
        Run(Step(1141, "freehand, Bezier, vector brush, calligraphy"), on, contexte);
        EXPECT_EQ(C(6101)->HostedWindow(), named("frm_Controles.cnrFreeHand1"));
        EXPECT_EQ(C(6401)->Caption(), N(1141));
        EXPECT_EQ(C(6501)->HostedWindow(), named(variante15 ? "frm_Controles.cnrCalli15" : "frm_Controles.cnrCalli"));
        EXPECT_EQ(C(6503)->HostedWindow(),
                  named(variante15 ? "frm_Controles.cnrEnveloppe15" : "frm_Controles.cnrEnveloppe"));
        EXPECT_EQ(named("frm_Controles.SliderWonH")->toolTip(), N(1674));
    }
    {
        windows.clear();
        QMainWindow host;
        qb::CommandBars on(host);
        ConstructionBarres::Contexte contexte;
        contexte.fenetre = named;
        Run(Step(1372), on, contexte);
        EXPECT_EQ(named("frm_Controles.SliderFonce")->toolTip(), N(1372));
        EXPECT_EQ(named("frm_Controles.SliderClair")->toolTip(), N(1374));
        EXPECT_EQ(C(3530)->Caption(), N(1372) + " :");
        EXPECT_EQ(C(3544)->Caption(), Blanks(2) + N(1374) + " :");
        EXPECT_EQ(C(3542)->Caption(), Blanks(2) + "Vibrance :");
    }
    {
        // The blend step titles the main window's end-of-mask button.
        QMainWindow host;
        qb::CommandBars on(host);
        QPushButton* fermer = new QPushButton(&host);
        ConstructionBarres::Contexte contexte;
        contexte.fenetre = [&](const char* nom) -> QWidget* {
            return std::strcmp(nom, "frm_SVG.cmdFermerEditMask") == 0 ? fermer : nullptr;
        };
        Run(Step(1436), on, contexte);
        EXPECT_EQ(fermer->text(), N(1591));
        EXPECT_EQ(bar->IconSize(), QSize(16, 16));
    }
    // Every hosted window of the bar has one name in the main window's table.
    std::set<std::string> table;
    for (const fenetres_barres::Membre& m : fenetres_barres::Membres()) table.insert(m.nom);
    for (const FenetreHebergee& f : FenetresGroupesOptions()) EXPECT_TRUE(table.count(f.fenetre)) << f.fenetre;
}

// The tool-options bar built in full: the state rules show the groups of the tool.
TEST_F(GroupStepTest, SwitchingToolsShowsTheirGroups) {
    int32_t compteur = CompteurBarreOptions;
    const int avant = bars.Count();
    ConstruireBarreOptions(bars, compteur);
    qb::CommandBar* options = bars.Bar(bars.Count());
    ASSERT_GT(bars.Count(), avant);
    ConstruireGroupesOptions(bars, options, compteur, {}, Ecran{});
    EXPECT_EQ(compteur, CompteurBarreDessin);

    auto update = [&] {
        options->ForEachControl([](qb::CommandBarControl& c) {
            if (const command_rules::Ligne* row = command_rules::Trouver(c.Id())) command_rules::Appliquer(*row, c);
        });
    };
    const int32_t modeAvant = mod_Declaration::ModeOutil;
    const struct {
        int32_t mode;
        std::vector<int32_t> shown, hidden;
    } cases[] = {
        {tool_modes::OutilTexte, {1611, 1613}, {6100, 5101, 10700, 5211}},
        {tool_modes::OutilTableau, {1611, 10600, 10700}, {6100, 5101}},
        {tool_modes::OutilMainLevee, {6100, 6101}, {1611, 10700, 5101}},
        {tool_modes::OutilEtoile, {5100, 5101, 5105}, {1611, 6100, 10700}},
        {tool_modes::OutilRectangle, {5211}, {5101, 1611}},
    };
    for (const auto& c : cases) {
        mod_Declaration::ModeOutil = c.mode;
        update();
        for (int32_t id : c.shown) EXPECT_TRUE(options->FindControl(id)->Visible()) << c.mode << " " << id;
        for (int32_t id : c.hidden) EXPECT_FALSE(options->FindControl(id)->Visible()) << c.mode << " " << id;
    }
    mod_Declaration::ModeOutil = modeAvant;
}

// In the started program the bar hosts the parameter holder's edits that exist.
class StartedGroupsTest : public StartedWindowTest {};

TEST_F(StartedGroupsTest, TheBarHostsTheHoldersEditsAndTheWindowsStrips) {
    qb::CommandBars& bars = *window->CommandBars;
    ASSERT_NE(window->Controles, nullptr);
    // The holder's frames, each with its edit or slider inside.
    EXPECT_EQ(bars.FindControl(BarreOptions, 5101)->HostedWindow(), window->Controles->cnrEtoile1);
    EXPECT_EQ(window->Controles->spinEtoileEdit[0]->parentWidget(), window->Controles->cnrEtoile1);
    EXPECT_EQ(bars.FindControl(BarreOptions, 6101)->HostedWindow(), window->Controles->cnrFreeHand1);
    EXPECT_EQ(bars.FindControl(BarreOptions, 1610)->HostedWindow(), static_cast<QWidget*>(window->FontCombo));
    EXPECT_EQ(bars.FindControl(BarreOptions, 9121)->HostedWindow(), static_cast<QWidget*>(window->picGradient));
    EXPECT_EQ(bars.FindControl(BarreOptions, 5004)->HostedWindow(), window->Controles->cnrBevelAngle);
    EXPECT_EQ(bars.FindControl(BarreOptions, 1611)->ListCount(), 22);
    // Every row of the table that reaches its window finds one.
    for (const fenetres_barres::Membre& m : fenetres_barres::Membres()) {
        if (m.acces) {
            EXPECT_NE(m.acces(*window), nullptr) << m.nom;
        }
    }
}

// The start-up leaves the font list unmade: the text tool's options make it
// as they show it, with the list and the family the window's start gave it
// (the installed families but the private and vertical ones, the current
// family chosen), and a family the user chooses there applies.
TEST_F(StartedGroupsTest, TheTextOptionsMakeTheFontListTheyShow) {
    EXPECT_EQ(window->FontCombo.Made(), nullptr) << "made at start-up";
    Commande(2009);
    ASSERT_EQ(mod_Declaration::ModeOutil, tool_modes::OutilTexte);
    QCoreApplication::processEvents();
    QFontComboBox* box = window->FontCombo.Made();
    ASSERT_NE(box, nullptr) << "not made as the text options show";
    qb::CommandBarControl* hote = window->CommandBars->FindControl(BarreOptions, 1610);
    ASSERT_NE(hote, nullptr);
    EXPECT_EQ(box->parentWidget(), hote->Widget(nullptr));
    EXPECT_TRUE(box->isVisible());

    QFontComboBox reference;
    reference.setCurrentFont(QFont(mod_Declaration::PoliceCourante));
    QStringList attendues, listees;
    for (int i = 0; i < reference.count(); ++i)
        if (!reference.itemText(i).startsWith(QLatin1Char('@')) && !QFontDatabase::isPrivateFamily(reference.itemText(i)))
            attendues << reference.itemText(i);
    for (int i = 0; i < box->count(); ++i) listees << box->itemText(i);
    EXPECT_EQ(listees, attendues);
    EXPECT_EQ(box->currentText(), reference.currentText());

    ASSERT_GT(box->count(), 1);
    const int autre = box->currentIndex() == 0 ? 1 : 0;
    box->setCurrentIndex(autre);
    Q_EMIT box->activated(autre);
    EXPECT_EQ(mod_Declaration::PoliceCourante, box->itemText(autre));
    EXPECT_EQ(mod_Declaration::FocusListePolices, vb::False);
}

} // namespace
