// The shadow road in the started window: a rectangle given a drop shadow
// from the shadow tool, its softness and opacity set on the sliders, the
// shadow dragged on the canvas, then the project saved and reopened with
// the shadow drawn again from its stored settings; a text frame dragged out
// beside the shape leaves its shadow on screen while the frame is edited.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/state_containers.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class ShadowRoadTest : public ReadyWindowTest {
protected:
    static QRgb Pixel(QPointF p) {
        mod_Tracer::Redessiner(false);
        return mod_Tracer::ImagePresentee().pixel(Ecran(p));
    }
};

TEST_F(ShadowRoadTest, DropShadowSetDraggedSavedAndReopened) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);

    ASSERT_NO_FATAL_FAILURE(ChoisirOmbre(12, 120)); // the hint says to drag the shape to place its shadow
    EXPECT_EQ(D::TailleOmbre.load(), 12);
    EXPECT_EQ(D::TransparenceOmbre.load(), 120);
    Commande(301);
    ObjetDessin* o = &D::Objets[size_t(k)];
    EXPECT_EQ(o->ModeOmbre, 1);
    EXPECT_EQ(o->FlouOmbre, 12);
    EXPECT_EQ(o->OpaciteOmbre, 120);
    EXPECT_EQ(o->CentreOmbre, (PointF{o->Gauche + o->Largeur / 2, o->Haut + o->Hauteur / 2}));
    ASSERT_TRUE(o->BrosseOmbre);

    const PointF centre = o->CentreOmbre;
    qbtest::Glisser(window->picDraw, Ecran({200, 150}), Ecran({200, 150}) + QPoint(20, 0));
    o = &D::Objets[size_t(k)];
    EXPECT_NEAR(o->CentreOmbre.X, centre.X + 20 / D::Zoom, 1e-3);
    EXPECT_NEAR(o->CentreOmbre.Y, centre.Y, 1e-3);
    // Right of the rectangle, inside the shadow grown by 12 and moved right.
    const QPointF dansOmbre(o->Gauche + o->Largeur + 3 + 20 / D::Zoom, 150);
    EXPECT_NE(Pixel(dansOmbre), 0xFFFFFFFFu);

    const ObjetDessin sauve = *o;
    const QString chemin = home.root() + "/ombre.qbt";
    script.answerFile(chemin);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    RouvrirSurPlace(chemin, true);
    EXPECT_EQ(script.unexpected(), 0);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const ObjetDessin& relu = D::Objets[size_t(k)];
    ASSERT_NO_FATAL_FAILURE(OmbreRelue(relu, sauve, 1, 12, 120));
    EXPECT_NE(Pixel(dansOmbre), 0xFFFFFFFFu);
}

TEST_F(ShadowRoadTest, ATextFrameDraggedOutBesideAShadowedShapeLeavesTheShadowOnScreen) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);
    ASSERT_NO_FATAL_FAILURE(ChoisirOmbre(12, 120));
    Commande(301);
    const ObjetDessin& o = D::Objets[size_t(k)];
    ASSERT_TRUE(o.BrosseOmbre);
    // Right of the rectangle, inside its shadow grown by 12.
    const QPointF dansOmbre(o.Gauche + o.Largeur + 3, 150);
    ASSERT_NE(Pixel(dansOmbre), 0xFFFFFFFFu);

    Commande(2009);
    qbtest::Glisser(window->picDraw, Ecran({400, 300}), Ecran({600, 400}));
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilTexte);
    ASSERT_EQ(D::Objets[size_t(D::ObjetCourant)].TypeObjet, object_kinds::GenreTexte);
    EXPECT_NE(Pixel(dansOmbre), 0xFFFFFFFFu) << "the backdrop of the new frame's editing has the shadow";
}

} // namespace
