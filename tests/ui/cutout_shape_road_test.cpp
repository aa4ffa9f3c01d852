// The cut-out shape command (1504) on a picture dropped in the started window: the
// new shape lies just above the picture, one undo takes the command back and
// redo brings it again, and a save and reopen give back the two objects.
#include "core/state_resources.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::NombreObjets;

class CutOutShapeRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    void Touche(Qt::Key touche) {
        QTest::keyClick(window->picDraw, touche, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    static int Decoupe() {
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Utilise && D::Objets[i].Nom == QString::fromUtf8("Forme d\xc3\xa9" "coupe")) return int(i);
        return 0;
    }
};

TEST_F(CutOutShapeRoadTest, TheShapeComesAboveThePictureUndoesInOneStepAndIsSaved) {
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(qbtest::MotifCouleurs(120, 80).save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int image = D::ObjetCourant;
    ASSERT_GT(image, 0);
    ASSERT_EQ(D::Objets[size_t(image)].TypeObjet, 10);
    const std::vector<NoeudChemin> contour = D::Objets[size_t(image)].Noeuds;

    // No bar shows the command: it runs as the window's handler runs it.
    qb::CommandBarControl* commande = window->CommandBars->Bar(12)->Add(qb::ControlType::Button, 1504, "x");
    ASSERT_NE(commande, nullptr);
    commande->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(NombreObjets(), 2);
    const int forme = Decoupe();
    ASSERT_GT(forme, 0);
    EXPECT_EQ(D::ObjetCourant, forme);
    EXPECT_EQ(D::Objets[size_t(forme)].Rang, D::Objets[size_t(image)].Rang + 1);
    EXPECT_EQ(D::Objets[size_t(forme)].Noeuds.size(), contour.size());
    ASSERT_EQ(D::Objets[size_t(image)].Noeuds.size(), 4u);

    Touche(Qt::Key_Z);
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_EQ(Decoupe(), 0);
    EXPECT_EQ(D::Objets[1].Noeuds.size(), contour.size());
    Touche(Qt::Key_Y);
    ASSERT_EQ(NombreObjets(), 2);

    const QString projet = home.root() + "/decoupe.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S);
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    ASSERT_EQ(NombreObjets(), 2);
    // The shape read back lies just above a picture with the rectangle outline.
    const int relue = Decoupe();
    ASSERT_GT(relue, 1);
    EXPECT_EQ(D::Objets[size_t(relue)].Noeuds.size(), contour.size());
    EXPECT_EQ(D::Objets[size_t(relue)].TypeObjet, 0);
    const ObjetDessin& dessous = D::Objets[size_t(relue) - 1];
    EXPECT_EQ(dessous.TypeObjet, 10);
    EXPECT_EQ(dessous.Noeuds.size(), 4u);
    EXPECT_EQ(D::Objets[size_t(relue)].Rang, dessous.Rang + 1);
}

} // namespace
