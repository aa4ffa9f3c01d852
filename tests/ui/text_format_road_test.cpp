// Formatting characters on the started window: in a frame holding «Hello big
// world», a word selected with the keyboard turns bold from the ribbon, two
// words take a size from the size box, undo brings the single run back, a
// format chosen with nothing selected goes to the next typed character, and
// a save and reopen keeps the runs and lines; after a size chosen in the
// size box the keys still go to the text.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"
#include "ui/state_ribbon.h"

#include <QComboBox>
#include <QFont>
#include <QTest>
#include <cmath>
#include <functional>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::DansCaractere;
using qbtest::VueUnPourUn;

class TextFormatRoadTest : public qbtest::TextRoadTest {};

TEST_F(TextFormatRoadTest, BoldSizeUndoAndAPendingFormatThroughTheRibbonAndKeys) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello big world"));
    const QString chemin = home.root() + "/format.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    qb::CommandBarControl* texte = window->CommandBars->FindControl(2009);
    ASSERT_NE(texte, nullptr);
    window->CommandBars_Execute(*texte);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    mod_Texte::CalculerRegionsCaracteres(n);
    const ObjetDessin& o = d::Objets[size_t(n)];

    // 1. Before "big", then Ctrl+Shift+Right: "big " is selected.
    Cliquer(DansCaractere(n, 6, 0.2));
    ASSERT_EQ(d::ObjetCourant, n);
    ASSERT_EQ(Sel(), (std::array<int32_t, 4>{0, 6, 0, 6}));
    // The undo store starts from the text as it is when editing begins
    // (the project was reopened, so the state of its creation is gone).
    mod_UndoRedoTexte::InitialiserEtats();
    mod_UndoRedoTexte::SauverEtat();
    Touche(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Sel(), (std::array<int32_t, 4>{0, 6, 0, 10}));

    // 2. Bold: "big" is a bold run of its own, wider than in regular weight.
    // The layout carries the spaces that end a run over to the next run.
    Commande(command_ids::Bold);
    ASSERT_EQ(Textes(n), (QStringList{"Hello", " big", " world"}));
    EXPECT_FALSE(o.Runs[0].Gras);
    EXPECT_TRUE(o.Runs[1].Gras);
    EXPECT_FALSE(o.Runs[2].Gras);
    EXPECT_EQ(d::OperationTexte, 0);
    const auto fragment = std::find_if(o.Lignes.begin(), o.Lignes.end(),
                                       [](const LigneTexte& l) { return l.Run == 1 && l.Texte.contains("big"); });
    ASSERT_NE(fragment, o.Lignes.end());
    const QFont regulier = text_engine::PoliceRun(QStringLiteral("Arial"), 20, false, false, false);
    EXPECT_GT(fragment->Largeur, text_engine::Mesurer(regulier, fragment->Texte).width());

    // 3. Home, then the selection grown word by word to the end of "big";
    // size 18: both runs take it and stay two runs (they differ in bold).
    Touche(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) Touche(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 1, 4}));
    Commande(command_ids::FontSize, QStringLiteral("18"));
    ASSERT_EQ(Textes(n), (QStringList{"Hello", " big", " world"}));
    EXPECT_EQ(o.Runs[0].Taille, 18.0F);
    EXPECT_EQ(o.Runs[1].Taille, 18.0F);
    EXPECT_EQ(o.Runs[2].Taille, 20.0F);
    EXPECT_TRUE(o.Runs[1].Gras);

    // 4. Two undos: one run again, as before the bold.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Textes(n), (QStringList{"Hello big world"}));
    EXPECT_FALSE(d::Objets[size_t(n)].Runs[0].Gras);
    EXPECT_EQ(d::Objets[size_t(n)].Runs[0].Taille, 20.0F);

    // 5. End, Italic with nothing selected, "!": a new last run with every
    // current attribute (bold is still on from step 2).
    Touche(Qt::Key_End);
    Commande(command_ids::Italic);
    EXPECT_TRUE(d::FormatEnAttente);
    QTest::keyClick(window->picDraw, Qt::Key_Exclam, Qt::NoModifier);
    const ObjetDessin& apres = d::Objets[size_t(n)];
    ASSERT_EQ(Textes(n), (QStringList{"Hello big world", "!"}));
    const RunTexte& point = apres.Runs[1];
    EXPECT_TRUE(point.Gras);
    EXPECT_TRUE(point.Italique);
    EXPECT_EQ(point.Taille, 18.0F);
    EXPECT_FALSE(apres.Runs[0].Italique);
    EXPECT_FALSE(d::FormatEnAttente);

    // 6. Saved, closed and reopened: the same runs and lines.
    const std::vector<RunTexte> runs = apres.Runs;
    const std::vector<LigneTexte> lignes = apres.Lignes;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& relu = d::Objets[1];
    ASSERT_EQ(relu.Runs.size(), runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte);
        EXPECT_TRUE(mod_Texte::ComparerStylesRuns(relu.Runs[r], runs[r]));
    }
    EXPECT_EQ(relu.Lignes, lignes);
}

// A size picked in the ribbon's list with the mouse: the canvas keeps the
// keyboard, so Down moves the caret instead of stepping the list to the next
// size and applying it to the selection.
TEST_F(TextFormatRoadTest, AfterASizeIsPickedInTheListTheKeysStillGoToTheText) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello big world"));
    Commande(2009);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    mod_Texte::CalculerRegionsCaracteres(n);
    Cliquer(DansCaractere(n, 6, 0.2));
    Touche(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Sel(), (std::array<int32_t, 4>{0, 6, 0, 10}));
    window->picDraw->setFocus();
    QCoreApplication::processEvents();
    if (!window->picDraw->hasFocus()) GTEST_SKIP() << "the canvas cannot take the focus here";

    auto* liste = qobject_cast<QComboBox*>(window->CommandBars->FindControl(command_ids::FontSize)->Widget(nullptr));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    QTest::mouseClick(liste, Qt::LeftButton);
    const int vingtQuatre = liste->findText(QStringLiteral("24"));
    ASSERT_GE(vingtQuatre, 0);
    liste->setCurrentIndex(vingtQuatre);
    Q_EMIT liste->activated(vingtQuatre);
    liste->hidePopup();
    QCoreApplication::processEvents();
    ASSERT_EQ(Textes(n), (QStringList{"Hello", " big", " world"}));
    EXPECT_EQ(d::Objets[size_t(n)].Runs[1].Taille, 24.0F);

    // The window's focus widget: the one the keys reach while the window is
    // active (the test platform may not give it back after the popup).
    EXPECT_EQ(window->focusWidget(), window->picDraw);
    QTest::keyClick(window->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(liste->currentText(), QStringLiteral("24"));
    EXPECT_EQ(d::Objets[size_t(n)].Runs[1].Taille, 24.0F);
}

// A format chosen with nothing selected still gives the next typed character
// every current attribute when a text undo or a format of a selection comes
// in between: both leave another operation behind, which made the new run
// copy nothing (a size of 0, no font) or one attribute only.
TEST_F(TextFormatRoadTest, APendingFormatSurvivesAnUndoOrAFormattedSelectionBeforeTheKey) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    struct Cas {
        const char* quoi;
        std::function<void(int32_t)> entre;
        bool gras, italique; // the current attributes the ribbon then shows
    };
    const Cas cas[] = {
        {"a text undo", [this](int32_t) { Touche(Qt::Key_Z, Qt::ControlModifier); }, true, false},
        {"a word made italic",
         [this](int32_t n) {
             Cliquer(DansCaractere(n, 1, 0.5));
             Touche(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
             Commande(command_ids::Italic);
             Touche(Qt::Key_End);
         },
         false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        d::Objets.assign(1, ObjetDessin{});
        const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello world"));
        Commande(2009);
        ASSERT_EQ(d::ModeOutil, OutilTexte);
        mod_Texte::CalculerRegionsCaracteres(n);
        Cliquer(DansCaractere(n, 10, 0.9));
        mod_UndoRedoTexte::InitialiserEtats();
        mod_UndoRedoTexte::SauverEtat();
        Touche(Qt::Key_End);
        QTest::keyClick(window->picDraw, Qt::Key_A, Qt::NoModifier);
        Commande(command_ids::Bold);
        ASSERT_TRUE(d::FormatEnAttente);
        c.entre(n);
        ASSERT_TRUE(d::FormatEnAttente);
        QTest::keyClick(window->picDraw, Qt::Key_B, Qt::NoModifier);
        const RunTexte& dernier = d::Objets[size_t(n)].Runs.back();
        ASSERT_TRUE(dernier.Texte.startsWith(QLatin1Char('b'))) << Tout(n).toStdString();
        EXPECT_EQ(dernier.Gras != 0, c.gras);
        EXPECT_EQ(dernier.Italique != 0, c.italique);
        EXPECT_EQ(dernier.Taille, d::TailleCourante);
        EXPECT_EQ(dernier.NomPolice, d::PoliceCourante);
        d::GrasCourant = d::ItaliqueCourant = vb::False;
        d::FormatEnAttente = vb::False;
        Commande(2000);
    }
}

} // namespace
