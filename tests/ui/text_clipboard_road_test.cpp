// Cut, copy, paste and select all on the started window: plain text from
// another program pasted at the end of a frame holding «Hello » and a bold
// red «world», a copied word pasted as a run of its own, a cut pasted back,
// select all and delete undone, and a save and reopen keeping the runs.
// Outside text editing, plain text, a copied word and another program's rich
// text pasted each into a new frame framed by the page, kept by a save.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/state_undo.h"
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
#include <QLabel>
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

TEST_F(TextClipboardRoadTest, TextPastedOutsideEditingMakesANewFramePerPaste) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello "));
    {
        ObjetDessin& o = d::Objets[size_t(n)];
        RunTexte world = o.Runs[0];
        world.Texte = QStringLiteral("world");
        world.Gras = vb::True;
        world.Couleur = 0x0000FF;
        o.Runs.push_back(world);
        d::OperationTexte = 8;
        mod_Texte::CreerPolicesTexte(n, 1, false);
        mod_Texte::CalculerPositionsRuns(n);
        mod_Texte::MettreEnPageTexte(n);
    }
    Commande(2000);
    QCoreApplication::processEvents();
    ASSERT_NE(d::ModeOutil, OutilTexte);
    const int32_t mode = d::ModeOutil;
    const QRect cadre = mod_Fichier::CadreTexteFichier();

    // 1. Another program's "A\nB": a new frame of the page's size, current,
    // holding "A¤B" in black; the frame there before keeps its text.
    auto* brut = new QMimeData;
    brut->setText("A\nB");
    QGuiApplication::clipboard()->setMimeData(brut);
    const int32_t etat = d::DernierEtat;
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 2);
    const int32_t p = n + 1;
    EXPECT_EQ(d::ObjetCourant, p);
    EXPECT_EQ(d::ModeOutil, mode);
    EXPECT_EQ(Tout(p), QString("A") + Marque + "B");
    EXPECT_EQ(d::Objets[size_t(p)].Runs[0].Couleur, 0);
    EXPECT_EQ(d::Objets[size_t(p)].Gauche, float(cadre.x()));
    EXPECT_EQ(d::Objets[size_t(p)].Largeur, float(cadre.width()));
    EXPECT_EQ(Tout(n), "Hello world");
    EXPECT_GT(d::DernierEtat, etat);

    // 2. "world" copied in the text tool, then pasted outside editing: a new
    // frame whose run is bold, red, Arial 20, from the copy's rich text.
    ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
    Commande(2009);
    QCoreApplication::processEvents();
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    d::ObjetCourant = n;
    // The layout may carry the space that ends a run over to the next one.
    d::SelRunDebut = d::SelRunFin = int32_t(Textes(n).size()) - 1;
    d::SelPosDebut = int32_t(Textes(n).back().indexOf("world"));
    d::SelPosFin = d::SelPosDebut + 5;
    Touche(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "world");
    // The saving indicator holds the commands back until it is gone.
    ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
    Commande(2000);
    QCoreApplication::processEvents();
    ASSERT_NE(d::ModeOutil, OutilTexte);
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 3);
    const int32_t q = n + 2;
    EXPECT_EQ(d::ObjetCourant, q);
    EXPECT_EQ(Tout(q), "world");
    for (const RunTexte& r : d::Objets[size_t(q)].Runs) {
        if (r.Texte.isEmpty()) continue;
        EXPECT_TRUE(r.Gras);
        EXPECT_EQ(r.Couleur, 0x0000FF);
        EXPECT_EQ(r.NomPolice, "Arial");
        EXPECT_EQ(r.Taille, 20.0f);
    }

    // 3. Another program's rich text beside its plain text: the rich text
    // wins, with its paragraphs and formats.
    auto* riche = new QMimeData;
    riche->setText("Bonjour\nici");
    riche->setData("text/rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs28 \\i Bonjour\\i0\\par ici}");
    QGuiApplication::clipboard()->setMimeData(riche);
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 4);
    const int32_t r = n + 3;
    EXPECT_EQ(Tout(r), QString("Bonjour") + Marque + "ici");
    const RunTexte& bonjour = d::Objets[size_t(r)].Runs[0];
    EXPECT_EQ(bonjour.Texte.left(7), "Bonjour");
    EXPECT_TRUE(bonjour.Italique);
    EXPECT_EQ(bonjour.Taille, 14.0f);
    EXPECT_EQ(bonjour.NomPolice, "Liberation Serif");

    // 4. Saved, closed and reopened: the three new frames and their runs.
    std::vector<std::vector<RunTexte>> runs;
    for (int32_t k = p; k <= r; ++k) runs.push_back(d::Objets[size_t(k)].Runs);
    const QString chemin = home.root() + "/colles.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), size_t(r) + 1);
    for (int32_t k = p; k <= r; ++k) {
        SCOPED_TRACE(k);
        const std::vector<RunTexte>& avant = runs[size_t(k - p)];
        const ObjetDessin& relu = d::Objets[size_t(k)];
        ASSERT_EQ(relu.Runs.size(), avant.size());
        for (size_t j = 0; j < avant.size(); ++j) {
            EXPECT_EQ(relu.Runs[j].Texte, avant[j].Texte);
            EXPECT_TRUE(mod_Texte::ComparerStylesRuns(relu.Runs[j], avant[j]));
        }
    }
}

} // namespace
