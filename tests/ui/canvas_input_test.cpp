// The canvas's pointer release, context menus, picture-mode press and
// keyboard, driven as the user drives them or through the handlers'
// arguments.
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/Repere.h"
#include "document/mod_Creation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "platform/not_built.h"
#include "platform/command_bars.h"
#include "support/filter_road.h"
#include "support/window_fixture.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/context_menus.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

class CanvasInputTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::SousModeOutil = 0;
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::DeplacementRepereV = D::DeplacementRepereH = vb::False;
        D::RetoucheActive = vb::False;
        D::SourceCloneChoisie = D::DecalageCloneFixe = vb::False;
        D::DecalageClone = {};
        D::ArretFiltre.store(0);
        D::Echap.store(false);
        D::CtrlEnfonce = vb::False;
    }
};

// A release of a dragged guide: dropped back over a ruler it goes, elsewhere
// it takes the released position in document pixels, halves to even.
TEST_F(CanvasInputTest, AReleasedGuideMovesOrGoes) {
    struct Case {
        float x, y;
        bool garde;
        int32_t position;
    };
    // Zoom 2 and offset 1: x = 6 gives 2.5, which rounds to 2; x = 8 gives 3.5 -> 4.
    const Case cases[] = {{6, 10, true, 2}, {8, 10, true, 4}, {2001, 5, true, 1000},
                          {-1, 10, false, 0}, {10, -0.5f, false, 0}};
    for (const Case& c : cases) {
        D::GuidesRegleV.assign(3, Repere{});
        D::GuidesRegleV[1].Position = 50;
        D::GuidesRegleV[2].Position = 70;
        D::Zoom = 2;
        D::DecalageX = 1;
        D::RepereCourant = 1;
        D::DeplacementRepereV = vb::True;
        D::SourisEnfoncee = vb::True;
        window->picDraw_MouseUp(1, 0, c.x, c.y);
        EXPECT_FALSE(vb::IsTrue(D::DeplacementRepereV)) << c.x;
        if (c.garde) {
            ASSERT_EQ(D::GuidesRegleV.size(), 3u) << c.x;
            EXPECT_EQ(D::GuidesRegleV[1].Position, c.position) << c.x;
        } else {
            ASSERT_EQ(D::GuidesRegleV.size(), 2u) << c.x << "," << c.y;
            EXPECT_EQ(D::GuidesRegleV[1].Position, 70);
        }
        EXPECT_FALSE(D::Occupe);
    }
}

// The text tool makes a frame only for a box larger than 15 pixels on both axes.
TEST(CanvasTextRelease, AFrameNeedsMoreThanFifteenPixelsEachWay) {
    struct Case {
        float x, y;
        bool cadre;
    };
    const Case cases[] = {{16, 10, false}, {16, 16, true}, {15, 40, false}, {-16, -16, true}, {0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(frm_SVG::CadreTexteACreer(100, 100, 100 + c.x, 100 + c.y), c.cadre) << c.x << "x" << c.y;
}

// The 3D effect's corner under a press is the nearest one; a tie goes to
// the lowest index, not to corner 3.
TEST(CanvasPicturePress, TheNearestEffectCornerIsPressed) {
    const std::array<QPointF, 4> coins{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)};
    struct Case {
        QPointF p;
        uint8_t coin;
    };
    const Case cases[] = {{{50, 0}, 0}, {{50, 50}, 0}, {{90, 95}, 2}, {{100, 60}, 2}, {{10, 90}, 3}, {{60, 1}, 1}};
    for (const Case& c : cases) EXPECT_EQ(frm_SVG::CoinLePlusProche(coins, c.p), c.coin) << c.p.x() << "," << c.p.y();
}

// ---- Context menus --------------------------------------------------------------

std::optional<QString> LibelleFictif(int32_t id) { return QStringLiteral("C%1").arg(id); }

const context_menus::Entree* Trouver(const std::vector<context_menus::Entree>& entrees, int32_t id) {
    for (const auto& e : entrees)
        if (e.Id == id) return &e;
    return nullptr;
}

TEST_F(CanvasInputTest, TheTextMenuCarriesItsShortcuts) {
    D::ModeOutil = OutilTexte;
    D::Objets.resize(2);
    D::Objets[1] = ObjetDessin();
    D::Objets[1].TypeObjet = object_kinds::GenreTexte;
    D::Objets[1].Runs.resize(1);
    D::ObjetCourant = 1;
    auto menu = context_menus::Construire(LibelleFictif);
    ASSERT_TRUE(menu);
    const auto& e = menu->Entrees;
    ASSERT_TRUE(Trouver(e, 1132));
    EXPECT_EQ(Trouver(e, 1132)->Caption, mod_Caption::CaptionOuVide(154) + QString(14, ' ') + "Ctrl+Maj+S");
    ASSERT_TRUE(Trouver(e, 1109));
    EXPECT_EQ(Trouver(e, 1109)->Caption, "C1109" + QString(13, ' ') + "Ctrl+F");
    ASSERT_TRUE(Trouver(e, 1113));
    EXPECT_EQ(Trouver(e, 1113)->Caption, "C1113" + QString(13, ' ') + "Ctrl+H");
    // An empty frame offers 1107 with caption 1139; a frame with text does not.
    ASSERT_TRUE(Trouver(e, 1107));
    EXPECT_EQ(Trouver(e, 1107)->Caption, mod_Caption::CaptionOuVide(1139));
    D::Objets[1].Runs[0].Texte = "abc";
    EXPECT_FALSE(Trouver(context_menus::Construire(LibelleFictif)->Entrees, 1107));

    // The menu bar's find and replace entries already end with their keys
    // (their captions are what the menu reads): the key shows once.
    const struct {
        int32_t id;
        QString touche;
    } cles[] = {{1109, QString(13, ' ') + "Ctrl+F"}, {1113, QString(13, ' ') + "Ctrl+H"}};
    const auto dejaCles = context_menus::Construire([&cles](int32_t id) {
        for (const auto& c : cles)
            if (c.id == id) return std::optional<QString>("Chercher" + c.touche);
        return std::optional<QString>(QString::number(id));
    });
    for (const auto& c : cles) {
        ASSERT_TRUE(Trouver(dejaCles->Entrees, c.id)) << c.id;
        EXPECT_EQ(Trouver(dejaCles->Entrees, c.id)->Caption, "Chercher" + c.touche) << c.id;
    }
}

TEST_F(CanvasInputTest, TheGeneralMenuEndsByTheCurrentObject) {
    D::ModeOutil = OutilSelection;
    D::Objets.resize(2);
    D::Objets[1] = ObjetDessin();
    D::ObjetCourant = 1;
    struct Case {
        int32_t genre;
        bool multi;
        int32_t fin;
        std::vector<int32_t> enfants;
    };
    const Case cases[] = {{object_kinds::GenreImage, false, 1505, {2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027}},
                          {object_kinds::GenreImage, true, 1430, {1431, 1432, 1433}},
                          {object_kinds::GenreTexte, false, 1430, {1431, 1432, 1433}}};
    for (const Case& c : cases) {
        D::Objets[1].TypeObjet = c.genre;
        D::MultiSelection = c.multi ? vb::True : vb::False;
        const auto menu = context_menus::Construire(LibelleFictif);
        ASSERT_TRUE(menu);
        const context_menus::Entree& fin = menu->Entrees.back();
        EXPECT_EQ(fin.Id, c.fin);
        EXPECT_TRUE(fin.DebutGroupe);
        std::vector<int32_t> enfants;
        for (const auto& e : fin.Enfants) enfants.push_back(e.Id);
        EXPECT_EQ(enfants, c.enfants);
    }
    // A caption that cannot be found leaves its entry out; modes without a menu give none.
    const auto sansAnnuler = context_menus::Construire(
        [](int32_t id) { return id == 1101 ? std::nullopt : std::optional<QString>(QString::number(id)); });
    EXPECT_FALSE(Trouver(sansAnnuler->Entrees, 1101));
    EXPECT_TRUE(Trouver(sansAnnuler->Entrees, 1102));
    D::ModeOutil = OutilGlyphe;
    EXPECT_FALSE(context_menus::Construire(LibelleFictif));
}

// The cell group of the table menu offers the split for one merged cell
// selected and the merge otherwise.
TEST_F(CanvasInputTest, TheTableMenuOffersTheSplitOnlyForOneMergedCell) {
    D::ModeOutil = OutilTableau;
    D::Objets.resize(2);
    D::Objets[1] = ObjetDessin();
    ObjetDessin& t = D::Objets[1];
    t.TypeObjet = object_kinds::GenreTableau;
    t.NbColonnes = t.NbLignes = 2;
    t.Cellules.assign(4, CelluleTableau{});
    D::ObjetCourant = 1;
    D::CelluleCourante = 0;
    const auto groupeCellules = [] {
        const auto menu = context_menus::Construire(LibelleFictif);
        EXPECT_TRUE(menu);
        const context_menus::Entree* cellules = menu ? Trouver(menu->Entrees, 10700) : nullptr;
        EXPECT_TRUE(cellules);
        std::vector<int32_t> ids;
        if (cellules)
            for (const auto& e : cellules->Enfants) ids.push_back(e.Id);
        return ids;
    };
    EXPECT_EQ(groupeCellules(), (std::vector<int32_t>{10710, 10720, 10760, 10770}));
    t.Cellules[0].ColonnesFusionnees = 1;
    t.Cellules[1].Fusionnee = vb::True;
    EXPECT_EQ(groupeCellules(), (std::vector<int32_t>{10710, 10720, 10761, 10770}));
    D::ObjetCourant = 0;
}

TEST_F(CanvasInputTest, MenuCaptionsFollowTheirPath) {
    EXPECT_EQ(context_menus::CheminCaption(1113), (std::vector<int32_t>{101, 1113}));
    EXPECT_EQ(context_menus::CheminCaption(10722 - 1), (std::vector<int32_t>{10700, 10720, 10721}));
    EXPECT_TRUE(context_menus::CheminCaption(1114).empty());
    EXPECT_EQ(window->GetMenuCaption(1114), "");
    // A control found along its path (the menu bar's Edit menu) gives its caption.
    qb::CommandBarControl* edition = window->CommandBars->FindControl(101);
    ASSERT_NE(edition, nullptr);
    ASSERT_NE(edition->PopupBar(), nullptr);
    qb::CommandBarControl* remplacer = edition->PopupBar()->FindControl(1113);
    ASSERT_NE(remplacer, nullptr);
    remplacer->SetCaption("Remplacer");
    EXPECT_EQ(window->GetMenuCaption(1113), "Remplacer");

    // An id without parents is looked for among the controls placed on the
    // bars, not inside their pop-ups: the tool-options bar's retouch pop-up
    // also holds 2020 to 2027, and the menu takes the hidden command bar's.
    const qb::CommandBarControl* retouche = window->CommandBars->Bar(4)->FindControl(2020);
    ASSERT_NE(retouche, nullptr);
    for (int32_t id : {2020, 2027, 1911, 106}) {
        const qb::CommandBarControl* cachee = window->CommandBars->Bar(12)->FindControl(id);
        ASSERT_NE(cachee, nullptr) << id;
        EXPECT_EQ(window->GetMenuCaption(id), cachee->Caption()) << id;
    }
    EXPECT_NE(window->GetMenuCaption(2020), retouche->Caption());
}

// A right click on an object opens its menu; the entry chosen runs its
// command through the command bars, as the ribbon does.
TEST_F(CanvasInputTest, ARightClickOpensTheMenuAndAnEntryRunsItsCommand) {
    window->resize(1000, 800);
    QCoreApplication::processEvents();
    // A drawn rectangle, with an undo step behind it (undo is an entry that
    // is then enabled).
    mod_UndoRedo::SauverEtat(true);
    mod_Creation::CreerRectangle(50, 50, 200, 100);
    mod_UndoRedo::SauverEtat(true);
    D::ModeOutil = OutilSelection;
    window->ChangeCommandBars(false, false);
    std::vector<int32_t> executees;
    auto precedent = window->CommandBars->Execute_;
    window->CommandBars->Execute_ = [&](qb::CommandBarControl& c) {
        executees.push_back(c.Id());
        if (precedent) precedent(c);
    };
    QString libelleChoisi;
    bool choisi = false;
    int32_t idChoisi = 0;
    window->ChoixMenu = [&](QMenu& menu) {
        for (QAction* a : menu.actions()) {
            if (a->isSeparator() || a->menu() || !a->isEnabled()) continue;
            libelleChoisi = a->text();
            choisi = true;
            EXPECT_TRUE(vb::IsTrue(D::MenuContextuelOuvert));
            a->trigger();
            break;
        }
    };
    const QPoint sur(int(std::lround(150 * D::Zoom + D::DecalageX)), int(std::lround(100 * D::Zoom + D::DecalageY)));
    QTest::mouseMove(window->picDraw, sur);
    QTest::mousePress(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
    QTest::mouseRelease(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
    // Entries take the menu bar's captions, which the language file may leave empty.
    ASSERT_TRUE(choisi) << "no enabled entry was shown";
    ASSERT_EQ(executees.size(), 1u);
    idChoisi = executees.front();
    EXPECT_EQ(window->GetMenuCaption(idChoisi), libelleChoisi);
    EXPECT_FALSE(vb::IsTrue(D::MenuContextuelOuvert));
    EXPECT_EQ(D::SourisDepartX, sur.x());
    window->CommandBars->Execute_ = precedent;

    // While busy nothing opens.
    bool montre = false;
    window->ChoixMenu = [&](QMenu&) { montre = true; };
    D::Occupe = true;
    window->AfficherMenu();
    D::Occupe = false;
    EXPECT_FALSE(montre);
    window->ChoixMenu = nullptr;
}

// ---- Picture mode ------------------------------------------------------------------

TEST_F(CanvasInputTest, TheCloneToolWaitsForASource) {
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetouchePinceau;
    D::RetoucheActive = vb::True;
    D::ModePinceau = 5;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    script.answerMessage(vb::vbOK);
    window->picDraw_MouseDown(1, 0, 40, 40);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(38));
    EXPECT_FALSE(vb::IsTrue(D::DecalageCloneFixe));
    window->picDraw_MouseUp(1, 0, 40, 40);

    // Alt and a right release choose nothing; Alt and a left release choose the source.
    window->picDraw_MouseUp(2, 4, 10.5f, 20.5f);
    EXPECT_FALSE(vb::IsTrue(D::SourceCloneChoisie));
    window->picDraw_MouseUp(1, 4, 10.5f, 21.5f);
    EXPECT_TRUE(vb::IsTrue(D::SourceCloneChoisie));
    EXPECT_EQ(D::SourceCloneX, 10);
    EXPECT_EQ(D::SourceCloneY, 22);
    EXPECT_FLOAT_EQ(float(D::DecalageClone.x()), 0.0001f);

    // The next stroke fixes the offset from the source.
    window->picDraw_MouseDown(1, 0, 40, 50);
    EXPECT_TRUE(vb::IsTrue(D::DecalageCloneFixe));
    EXPECT_FLOAT_EQ(float(D::DecalageClone.x()), 30);
    EXPECT_FLOAT_EQ(float(D::DecalageClone.y()), 28);
    EXPECT_EQ(script.asked().size(), 1u);
    window->picDraw_MouseUp(1, 0, 40, 50);
}

// ---- Keyboard --------------------------------------------------------------------

TEST_F(CanvasInputTest, EscapeRaisesItsStopFlags) {
    int16_t touche = 27, masque = 0;
    D::ActionEnCours = true;
    window->picDraw_KeyDown(touche, masque);
    EXPECT_EQ(D::ArretFiltre.load(), 1);
    EXPECT_FALSE(D::Echap.load());
    D::ActionEnCours = false;
    D::Occupe = true;
    window->picDraw_KeyDown(touche, masque);
    EXPECT_TRUE(D::Echap.load());
    EXPECT_FALSE(D::Occupe);
    // The pen tool takes Escape itself.
    D::Echap.store(false);
    D::ModeOutil = OutilBezier;
    window->picDraw_KeyDown(touche, masque);
    EXPECT_FALSE(D::Echap.load());
}

TEST_F(CanvasInputTest, PlainKeysByMode) {
    int16_t masque = 0;
    // The palette letters pick one tool each.
    struct Case {
        int16_t touche;
        bool couteau, pinceau, pipette;
    };
    for (const Case& c : {Case{'M', true, false, false}, Case{'P', false, false, true}, Case{'I', false, true, false}}) {
        int16_t touche = c.touche;
        window->picDraw_KeyDown(touche, masque);
        EXPECT_EQ(vb::IsTrue(D::OutilPaletteCouteau), c.couteau);
        EXPECT_EQ(vb::IsTrue(D::OutilPalettePinceau), c.pinceau);
        EXPECT_EQ(vb::IsTrue(D::OutilPalettePipette), c.pipette);
    }
    // F3 goes back to the selection tool, but not from the freehand tool.
    int16_t f3 = 114;
    D::ModeOutil = OutilRectangle;
    window->ChangeCommandBars(false, false);
    window->picDraw_KeyDown(f3, masque);
    EXPECT_EQ(D::ModeOutil, OutilSelection);
    D::ModeOutil = OutilMainLevee;
    window->ChangeCommandBars(false, false);
    window->picDraw_KeyDown(f3, masque);
    EXPECT_EQ(D::ModeOutil, OutilMainLevee);
    // F2 turns the frame handles in the selection tool only.
    int16_t f2 = 113;
    D::ModeRotationCadre = vb::False;
    window->picDraw_KeyDown(f2, masque);
    EXPECT_FALSE(vb::IsTrue(D::ModeRotationCadre));
    D::ModeOutil = OutilSelection;
    window->picDraw_KeyDown(f2, masque);
    EXPECT_TRUE(vb::IsTrue(D::ModeRotationCadre));
    D::ModeRotationCadre = vb::False;
    // Ctrl alone is remembered for the zoom tool's release.
    int16_t lettre = 'Q', ctrl = 2;
    window->picDraw_KeyDown(lettre, ctrl);
    EXPECT_TRUE(vb::IsTrue(D::CtrlEnfonce));
}

// AltGr is the level-3 shift of Linux layouts, not Ctrl+Alt: outside the
// typing modes an AltGr key runs no Ctrl+Alt row and no plain letter either.
TEST_F(CanvasInputTest, AltGrKeysRunNoCtrlAltShortcut) {
    struct Cas {
        int32_t mode;
        int key;
        Qt::KeyboardModifiers mods;
        std::vector<std::string> appels;
        const char* quoi;
    };
    const std::vector<std::string> combiner{"CombinerSelection"};
    const std::vector<std::string> separer{"SeparerChemins"};
    const Cas cas[] = {
        {OutilSelection, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, combiner, "Ctrl+Alt+G combines"},
        {OutilSelection, Qt::Key_G, Qt::GroupSwitchModifier, {}, "AltGr+G does not"},
        {OutilRectangle, Qt::Key_D, Qt::GroupSwitchModifier | Qt::ShiftModifier, {}, "nor Shift+AltGr+D"},
        {OutilRectangle, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier, separer, "which Ctrl+Alt+D splits"},
        {OutilSelection, Qt::Key_X, Qt::GroupSwitchModifier, {}, "AltGr+X swaps no colours"},
        {OutilSelection, Qt::Key_X, Qt::NoModifier, {"PermuterCouleurs"}, "X does"},
    };
    for (const Cas& c : cas) {
        // Two selected rectangles: a combination leaves one object, a
        // separation (nothing to split) clears the multi-selection.
        D::Objets.resize(1);
        for (const int x : {10, 100}) mod_Creation::CreerRectangle(x, 10, 40, 30);
        for (size_t i = 1; i < D::Objets.size(); ++i) D::Objets[i].Selectionne = vb::True;
        D::MultiSelection = vb::True;
        D::ModeOutil = c.mode;
        // The swap shows in the fill and background colours.
        D::CouleurRemplissage = 1;
        D::CouleurFond = 2;
        QKeyEvent touche(QEvent::KeyPress, c.key, c.mods, QString());
        window->picDraw_KeyDown(&touche);
        std::vector<std::string> appels;
        if (D::Objets.size() == 2) appels.emplace_back("CombinerSelection");
        else if (D::MultiSelection == vb::False) appels.emplace_back("SeparerChemins");
        if (D::CouleurRemplissage == 2 && D::CouleurFond == 1) appels.emplace_back("PermuterCouleurs");
        EXPECT_EQ(appels, c.appels) << c.quoi;
        EXPECT_FALSE(D::Occupe) << c.quoi;
    }
    D::MultiSelection = vb::False;
}

// In the table mode AltGr characters are typed into the current cell.
// Typing into table cells is not built yet: the AltGr path is shown on a text.
TEST_F(CanvasInputTest, AltGrCharactersAreTypedIntoTexts) {
    ObjetDessin texte;
    texte.TypeObjet = object_kinds::GenreTexte;
    texte.Runs.assign(1, RunTexte());
    D::Objets.assign(1, ObjetDessin());
    D::Objets.push_back(texte);
    D::ObjetCourant = 1;
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    D::ModeOutil = OutilTexte;
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::GroupSwitchModifier, QString(QChar(0x20AC)));
    window->picDraw_KeyDown(&euro);
    EXPECT_EQ(D::Objets[1].Runs[0].Texte, QString(QChar(0x20AC)));
    D::Objets.clear();
}

TEST_F(CanvasInputTest, TabKeepsTheFocusOnTheCanvas) {
    window->show();
    window->picDraw->setFocusPolicy(Qt::StrongFocus);
    window->picDraw->setFocus();
    QCoreApplication::processEvents();
    if (!window->picDraw->hasFocus()) GTEST_SKIP() << "the canvas cannot take the focus here";
    QTest::keyClick(window->picDraw, Qt::Key_Tab);
    EXPECT_TRUE(window->picDraw->hasFocus());
}

// Keys pressed on the canvas itself reach the text object being edited: the
// ligature of the French interface, and no control character for Escape.
TEST_F(CanvasInputTest, KeysTypedOnTheCanvasGoIntoTheTextObject) {
    ObjetDessin texte;
    texte.Utilise = vb::True;
    texte.TypeObjet = 6;
    texte.Runs.assign(1, RunTexte());
    D::Objets.push_back(texte);
    const int16_t n = int16_t(D::Objets.size() - 1);
    D::ObjetCourant = n;
    D::ModeOutil = OutilTexte;
    D::Langue = 0;
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    window->picDraw->setFocus();
    for (char c : {'o', 'e', 'u'}) QTest::keyClick(window->picDraw, c);
    QTest::keyClick(window->picDraw, Qt::Key_Escape);
    EXPECT_EQ(D::Objets[size_t(n)].Runs[0].Texte, QString(QChar(0x0153)) + "u");
    EXPECT_EQ(D::SelPosDebut, 2);
    EXPECT_EQ(D::ModeOutil, OutilTexte);
}

// ---- Picture mode letters on an opened photo -------------------------------------

class PictureLettersTest : public FilterRoadTest {
protected:
    QString Message() const {
        qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
        return etat.PaneText(etat.FindPane(mod_Chargement::PaneMessages));
    }
};

// A sub-mode letter released over the canvas shows the new sub-mode's hint,
// as choosing the sub-mode in the left bar does: the hint of the sub-mode
// left does not stay.
TEST_F(PictureLettersTest, ASubModeLetterShowsTheHintOfItsSubMode) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAuPinceau(qbtest::MotifCouleurs(120, 80), "photo.png"));
    struct Cas {
        Qt::Key lettre;
        int32_t sousMode;
    };
    const Cas cas[] = {{Qt::Key_S, RetoucheSelection}, {Qt::Key_F, RetoucheFiltre}, {Qt::Key_D, RetoucheDetourage},
                       {Qt::Key_G, RetouchePinceauSimple}, {Qt::Key_P, RetouchePinceau}};
    QString avant = Message();
    for (const Cas& c : cas) {
        QTest::keyClick(window->picDraw, c.lettre);
        ASSERT_TRUE(WaitFor([this] {
            return !D::ActionEnCours && !window->TimerFiltre.isActive() && !worker_jobs::TravailEnCours();
        }));
        ASSERT_EQ(D::SousModeOutil, c.sousMode) << char(c.lettre);
        const std::optional<QString> indice = mod_Commentaires::TexteCommentaire(0);
        ASSERT_TRUE(indice) << char(c.lettre);
        ASSERT_NE(*indice, avant) << char(c.lettre) << ": the two sub-modes have different hints";
        EXPECT_EQ(Message().toStdString(), indice->toStdString()) << char(c.lettre);
        avant = *indice;
    }
}

} // namespace
