// Cut, copy, paste and select all on the started window: plain text from
// another program pasted at the end of a frame holding «Hello » and a bold
// red «world», a copied word pasted as a run of its own, a cut pasted back,
// select all and delete undone, and a save and reopen keeping the runs.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"
#include "ui/state_ribbon.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <cmath>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::DansCaractere;
using qbtest::VueUnPourUn;

class TextClipboardRoadTest : public qbtest::TextRoadTest {
protected:
    void ResetState() override {
        qbtest::TextRoadTest::ResetState();
        d::PressePapierTexte.assign(1, RunTexte{});
    }
    void TearDown() override {
        d::PressePapierTexte.assign(1, RunTexte{});
        QGuiApplication::clipboard()->clear();
        qbtest::TextRoadTest::TearDown();
    }
};

const QChar Marque(0x00A4);

TEST_F(TextClipboardRoadTest, PasteCopyCutSelectAllAndUndoThroughTheKeys) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    mod_Creation::CreerTexte(d::PageGauche + 100, d::PageHaut + 100, 500, 150);
    const int32_t n = int32_t(d::Objets.size()) - 1;
    RunTexte hello;
    hello.Texte = QStringLiteral("Hello ");
    hello.NomPolice = QStringLiteral("Arial");
    hello.Taille = 20;
    RunTexte world = hello;
    world.Texte = QStringLiteral("world");
    world.Gras = vb::True;
    world.Couleur = 0x0000FF;
    d::Objets[size_t(n)].Runs = {hello, world};
    d::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CreerPolicesTexte(n, 1, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    const QString chemin = home.root() + "/presse.qbt";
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
    Cliquer(DansCaractere(n, 2, 0.2));
    ASSERT_EQ(d::ObjetCourant, n);
    mod_UndoRedoTexte::InitialiserEtats();
    mod_UndoRedoTexte::SauverEtat();

    // 1. Another program's "A\nB", pasted at the end: "A¤B", caret on by 3.
    auto* brut = new QMimeData;
    brut->setText("A\nB");
    QGuiApplication::clipboard()->setMimeData(brut);
    Touche(Qt::Key_End);
    const int32_t fin = Position(n);
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Tout(n), QString("Hello worldA") + Marque + "B");
    EXPECT_EQ(Position(n), fin + 3);

    // 2. "world" copied: plain text and RTF; pasted before "Hello", a bold
    // red run of its own, selected.
    const int32_t rw = int32_t(Textes(n).size()) - 1;
    const int32_t pw = int32_t(Textes(n).back().indexOf("world"));
    d::SelRunDebut = d::SelRunFin = rw;
    d::SelPosDebut = pw;
    d::SelPosFin = pw + 5;
    Touche(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->text(), "world");
    EXPECT_TRUE(copie->data("text/rtf").startsWith("{\\rtf1"));
    Touche(Qt::Key_Home);
    Touche(Qt::Key_V, Qt::ControlModifier);
    {
        const ObjetDessin& o = d::Objets[size_t(n)];
        ASSERT_EQ(Tout(n), QString("worldHello worldA") + Marque + "B");
        EXPECT_EQ(o.Runs[0].Texte, "world");
        EXPECT_TRUE(o.Runs[0].Gras);
        EXPECT_EQ(o.Runs[0].Couleur, 0x0000FF);
        EXPECT_FALSE(o.Runs[1].Gras);
        EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 5}));
    }

    // 3. "Hello " cut: gone, the caret where it began; pasted back.
    d::SelRunDebut = 1;
    d::SelPosDebut = 0;
    d::SelRunFin = 2;
    d::SelPosFin = 1;
    ASSERT_EQ(Textes(n)[1] + Textes(n)[2].left(1), "Hello ");
    Touche(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(Tout(n), QString("worldworldA") + Marque + "B");
    EXPECT_EQ(Position(n), 5);
    EXPECT_EQ(d::SelRunDebut, d::SelRunFin);
    EXPECT_EQ(d::SelPosDebut, d::SelPosFin);
    Touche(Qt::Key_V, Qt::ControlModifier);
    const QString complet = QString("worldHello worldA") + Marque + "B";
    ASSERT_EQ(Tout(n), complet);

    // 4. Select all, Delete: one empty run; undo brings the text back.
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_Delete);
    ASSERT_EQ(Textes(n), QStringList{QString()});
    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Tout(n), complet);

    // 5. Saved, closed and reopened: the same runs.
    const std::vector<RunTexte> runs = d::Objets[size_t(n)].Runs;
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
}

} // namespace
