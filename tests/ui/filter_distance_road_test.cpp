// The road of the distance filter in the started window: a black picture with
// a white disc dropped, the filter sub-mode and the distance filter chosen,
// applied; the canvas shows the distance map, the apply command is given
// back, one picture undo state is added, Ctrl+Z brings the disc back and
// Ctrl+Y the map; the edit ended, the project saved and reopened, the
// picture object holds the map.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/tool_modes.h"
#include "document/state_undo.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_Accueil.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class FilterDistanceRoadTest : public FilterRoadTest {
protected:
    void Touche(Qt::Key touche) {
        QTest::keyClick(window->picDraw, touche, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

TEST_F(FilterDistanceRoadTest, DistanceAppliedUndoneRedoneSavedAndReopened) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::DisqueBlanc(), "disque.png"));
    const int k = D::ObjetCourant;
    Commande(40055);
    ASSERT_EQ(D::FamilleFiltre, 6);
    ASSERT_EQ(D::FiltreMorphologie, 5);
    ASSERT_FALSE(D::curImage.isNull());
    const QImage intacte = D::curImage.copy();
    std::vector<uint8_t> attendu = Octets(intacte);
    const std::vector<uint8_t> source = attendu;
    int32_t progression = 0;
    FA_Distance(attendu.data(), source.data(), nullptr, intacte.width(), intacte.height(), 0, &progression);
    ASSERT_NE(attendu, source);
    const int32_t etats = D::DernierEtatImage;
    // A black pixel away from the disc, on the screen.
    const qbtest::Cadre cadre = qbtest::CadreObjet(k);
    const QPoint loin = qbtest::Ecran(QPointF(cadre.L + cadre.W * 22.5 / 90, cadre.T + cadre.H * 30.5 / 60));
    ASSERT_LT(qBlue(mod_Tracer::ImagePresentee().pixel(loin)), 16);

    Commande(3570);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerSaveDataImage.isActive(); }));
    EXPECT_EQ(Octets(D::curImage), attendu);
    EXPECT_TRUE(window->CommandBars->FindControl(3570)->Enabled());
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one picture undo state";
    // The canvas shows the map there.
    const int carte = qBlue(D::curImage.pixel(22, 30));
    ASSERT_GT(carte, 40);
    EXPECT_NEAR(qBlue(mod_Tracer::ImagePresentee().pixel(loin)), carte, 24);

    Touche(Qt::Key_Z);
    EXPECT_EQ(D::curImage, intacte);
    Touche(Qt::Key_Y);
    EXPECT_EQ(Octets(D::curImage), attendu);

    // The selection tool ends the edit: the object's picture is the map.
    ASSERT_NO_FATAL_FAILURE(TerminerParSelection());
    EXPECT_EQ(Octets(QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32)), attendu);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(home.root() + "/distance.qbt"));
    int32_t images = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        if (D::Objets[i].Rang <= 0 || D::Objets[i].TypeObjet != 10) continue;
        ++images;
        EXPECT_EQ(Octets(QImage(D::Objets[i].FichierImage).convertToFormat(QImage::Format_ARGB32)), attendu);
    }
    EXPECT_EQ(images, 1);
}

} // namespace
