// Compound paths in the started window: two drawn ellipses combined with
// Ctrl+Alt+G, then with a rectangle; saved and reopened with their marks;
// split back into the objects they were made of, undone, split into every
// figure; two pen paths joined into one, saved and reopened.
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;
using qbtest::NombreObjets;

// Drives the started window with simulated mouse and keys, then checks the object table directly.
// Points are given in page coordinates and pass through Ecran before they reach the canvas.
class CompoundPathsRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        // Lets the resize take effect before a test converts its first point.
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
    }
    // Adds the tool, the current object and the pen's unfinished path to what the base class
    // resets, so that no half-drawn path is carried over.
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::ConstructionEnCours = D::NoeudRelache = vb::False;
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(window->picDraw, touche, modificateurs);
        QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
        // A combination freezes the canvas for a moment; the commands wait for it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->picSave->isVisible(); }, 5000));
    }
    // The pointer is moved first, so that the canvas has followed it to the point before the
    // button goes down.
    void Clic(QPointF p) {
        QTest::mouseMove(window->picDraw, Ecran(p));
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QCoreApplication::processEvents();
    }
    // Selects every object of the page (or only those of kind 1 and open).
    static void ToutSelectionner(bool cheminsOuvertsSeuls = false) {
        // Writes the selection flags straight into the objects instead of clicking. Objects left
        // out are deselected too, and the current object becomes the last one taken; if none is
        // taken it stays as it was.
        int n = 0;
        for (size_t i = 1; i < D::Objets.size(); ++i) {
            ObjetDessin& o = D::Objets[i];
            const bool pris = o.Utilise != 0 && (!cheminsOuvertsSeuls || o.Ferme == 0);
            o.Selectionne = vb::ToBool16(pris);
            if (pris) D::ObjetCourant = int32_t(i), ++n;
        }
        // A single object is not a multiple selection, so the flag needs at least two.
        D::MultiSelection = vb::ToBool16(n > 1);
    }
    // Returns the first object with a positive rank, or slot 0 if there is none. It is a reference
    // into the table, so copy what you need before an action that rebuilds the table.
    static const ObjetDessin& Seul() {
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Rang > 0) return D::Objets[i];
        return D::Objets[0];
    }
    // A figure is counted by its starting node, so two combined ellipses give 2.
    static int Figures(const ObjetDessin& o) {
        int n = 0;
        for (const NoeudChemin& k : o.Noeuds) n += k.DebutFigure != 0;
        return n;
    }
    // These marks are kept in Lignes, apart from the nodes. They record where the figures of an
    // earlier compound began, which lets a split bring that compound back whole.
    static int Marques(const ObjetDessin& o) {
        int n = 0;
        for (const LigneTexte& l : o.Lignes) n += l.DebutFigure != 0;
        return n;
    }
    void Rouvrir(const QString& nom) {
        const QString projet = home.root() + "/" + nom;
        QString erreur;
        ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();
        // Empties the project between saving and opening, so that what the test checks next has
        // come from the file.
        mod_Fichier::NouveauProjet(false);
        mod_Fichier::OuvrirProjet(projet, false);
        QCoreApplication::processEvents();
    }
};

TEST_F(CompoundPathsRoadTest, CombinedSavedSplitUndoneAndJoined) {
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    Commande(2004);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({200, 200}));
    qbtest::Glisser(window->picDraw, Ecran({300, 100}), Ecran({400, 200}));
    ASSERT_EQ(NombreObjets(), 2);
    ToutSelectionner();
    Touche(Qt::Key_G, ctrlAlt);
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(Figures(Seul()), 2);

    Commande(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 300}), Ecran({300, 400}));
    ASSERT_EQ(NombreObjets(), 2);
    // One of the two objects is already a compound, so this combination nests it: 2 figures and 1
    // make 3.
    ToutSelectionner();
    Touche(Qt::Key_G, ctrlAlt);
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(Figures(Seul()), 3);
    EXPECT_EQ(Marques(Seul()), 1) << "the second ellipse's start, inside its compound";
    // Copied as a number because reopening replaces the object.
    const size_t noeuds = Seul().Noeuds.size();

    Rouvrir("compose.qbt");
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(Seul().Noeuds.size(), noeuds);
    EXPECT_EQ(Figures(Seul()), 3);
    EXPECT_EQ(Marques(Seul()), 1) << "the marks are kept in the file";

    Commande(2000);
    ToutSelectionner();
    // Undoes only the last combination. The mark tells it that the first two figures belong
    // together, hence the sizes 2 and 1 and not three single figures.
    Commande(1507);
    ASSERT_EQ(NombreObjets(), 2) << "the two-ellipse compound and the rectangle";
    std::vector<int> figures;
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].Rang > 0) figures.push_back(Figures(D::Objets[i]));
    EXPECT_EQ(figures, (std::vector<int>{2, 1}));

    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(NombreObjets(), 1) << "one undo gives the three-figure object back";
    EXPECT_EQ(Figures(Seul()), 3);

    ToutSelectionner();
    // Ignores the marks and gives one object per figure, 3 in all.
    Commande(1508);
    EXPECT_EQ(NombreObjets(), 3);

    // Two open pen paths, joined.
    Commande(2008);
    for (const auto& [a, b] : {std::pair{QPointF(600, 100), QPointF(700, 100)}, {QPointF(600, 300), QPointF(700, 300)}}) {
        Clic(a);
        Clic(b);
        // Moves the pointer off the last point before Return ends the path.
        QTest::mouseMove(window->picDraw, Ecran(b + QPointF(30, 30)));
        Touche(Qt::Key_Return, Qt::NoModifier);
    }
    ASSERT_EQ(NombreObjets(), 5);
    Commande(2000);
    // The three split shapes are closed, so only the two pen paths are taken. Joining them turns 5
    // objects into 4.
    ToutSelectionner(true);
    ASSERT_EQ(D::MultiSelection, vb::True);
    Commande(1509);
    ASSERT_EQ(NombreObjets(), 4);
    const ObjetDessin& joint = D::Objets[size_t(D::ObjetCourant)];
    EXPECT_EQ(joint.Ferme, vb::False);
    EXPECT_EQ(Figures(joint), 1);
    // Taken before reopening, which makes the reference above unusable.
    const auto points = joint.Noeuds.size();
    EXPECT_GE(points, 2u);

    Rouvrir("joint.qbt");
    ASSERT_EQ(NombreObjets(), 4);
    // The joined path is recognised by being open, not by its position in the table.
    int ouverts = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].Rang > 0 && D::Objets[i].Ferme == 0) {
            ++ouverts;
            EXPECT_EQ(D::Objets[i].Noeuds.size(), points);
        }
    EXPECT_EQ(ouverts, 1);
    // The whole sequence must run without asking the user anything.
    EXPECT_TRUE(script.asked().empty());
}

// The combination's acknowledging freeze must not keep the canvas on the
// shapes as they were: once it is over, with no further input, the canvas
// shows the compound, which takes the lower shape's look.
TEST_F(CompoundPathsRoadTest, TheCanvasShowsTheCompoundOnceTheFreezeIsOver) {
    Commande(2003);
    const QPointF bas(150, 150), haut(350, 150);
    // The first shape drawn is the lower one. The squares span 100 to 200 and 300 to 400 across,
    // so each centre lies well inside its own fill.
    for (const auto& [centre, couleur] : {std::pair{bas, 0x0000C0u}, std::pair{haut, 0xC00000u}}) {
        D::CouleurRemplissage = couleur;
        qbtest::Glisser(window->picDraw, Ecran(centre - QPointF(50, 50)), Ecran(centre + QPointF(50, 50)));
    }
    ASSERT_EQ(NombreObjets(), 2);
    const auto canevas = [](QPointF p) { return D::GraphicsCanvas.Tampon().pixel(Ecran(p)); };
    // Without two different colours at the start, the equality at the end would prove nothing.
    ASSERT_NE(canevas(haut), canevas(bas));
    ToutSelectionner();
    // Touche returns once the freeze is over, and nothing is sent to the canvas after it, so the
    // pixels read below come from the program's own repaint.
    Touche(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(canevas(haut), canevas(bas));
}

} // namespace
