// The rename road in the started program: three rectangles drawn, one of
// them locked on its own (1111), all three taken in a rubber band on the
// canvas, renamed together (1110); the locked one keeps its name, and the
// names survive a save and a reopen.
#include "canvas/CanvasView.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class RenameRoadTest : public StartedWindowTest {
protected:
    void Rectangle(QPointF de, QPointF a) {
        D::ModeOutil = tool_modes::OutilRectangle;
        qbtest::Glisser(window->picDraw, Ecran(de), Ecran(a));
        QCoreApplication::processEvents();
    }
    void Selection() {
        D::ModeOutil = tool_modes::OutilSelection;
        window->ChangeCommandBars(false, false);
    }
    static QString Nom(int k) { return D::Objets[size_t(k)].Nom; }
};

TEST_F(RenameRoadTest, TheUnlockedObjectsOfASelectionTakeTheNameAndKeepItThroughASave) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);
    Rectangle({100, 100}, {160, 150});
    Rectangle({200, 100}, {260, 150});
    Rectangle({300, 100}, {360, 150});
    ASSERT_EQ(qbtest::NombreObjets(), 3);
    const int verrouille = D::DernierObjetCree;
    const QString nomVerrouille = Nom(verrouille);

    // The last one drawn, alone and current, locked.
    ASSERT_EQ(D::ObjetCourant, verrouille);
    ASSERT_EQ(D::MultiSelection, vb::False);
    Commande(1111);
    ASSERT_EQ(D::Objets[size_t(verrouille)].Verrouille, vb::True);

    // All three in a rubber band.
    Selection();
    qbtest::Glisser(window->picDraw, Ecran({60, 60}), Ecran({420, 200}));
    QCoreApplication::processEvents();
    ASSERT_EQ(D::MultiSelection, vb::True);
    std::vector<int> libres;
    for (int k = 1; k < int(D::Objets.size()); ++k)
        if (D::Objets[size_t(k)].Rang > 0 && k != verrouille) libres.push_back(k);
    ASSERT_EQ(libres.size(), 2u);
    // The locked one is part of the selection: only its lock keeps its name.
    EXPECT_TRUE(D::Objets[size_t(verrouille)].Selectionne || D::ObjetCourant == verrouille);

    script.answerText(QStringLiteral("Cadre"));
    Commande(1110);
    EXPECT_EQ(script.pendingAnswers(), 0);
    for (int k : libres) EXPECT_EQ(Nom(k), "Cadre") << k;
    EXPECT_EQ(Nom(verrouille), nomVerrouille);

    const QString chemin = home.root() + "/cadres.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(verrouille));
    for (int k : libres) EXPECT_EQ(Nom(k), "Cadre") << k;
    EXPECT_EQ(Nom(verrouille), nomVerrouille);
    EXPECT_EQ(D::Objets[size_t(verrouille)].Verrouille, vb::True);
}

} // namespace
