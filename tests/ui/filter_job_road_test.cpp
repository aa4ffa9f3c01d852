// A filter that runs as a worker job (here the contour filter) in the
// started window: once its job has ended, the canvas shows the filtered
// picture, not the picture as it was before the filter.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_undo.h"
#include "filters/state_filters.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace D = mod_Declaration;

class FilterJobRoadTest : public FilterRoadTest {};

bool Proches(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
           std::abs(qBlue(a) - qBlue(b)) <= 24;
}

// On a white disc over black, the contour filter gives the disc's edge the
// fill colour and every other pixel the background colour.
TEST_F(FilterJobRoadTest, TheCanvasShowsTheResultOnceTheJobHasEnded) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::DisqueBlanc(), "disque.png"));
    const int k = D::ObjetCourant;
    Commande(40005);
    ASSERT_EQ(D::FamilleFiltre, 4);
    ASSERT_FALSE(D::SansThread) << "the filter runs on the worker";
    // A black pixel away from the disc, on the screen.
    const qbtest::Cadre cadre = qbtest::CadreObjet(k);
    const QPoint loin = qbtest::Ecran(QPointF(cadre.L + cadre.W * 12.5 / 90, cadre.T + cadre.H * 30.5 / 60));
    ASSERT_TRUE(Proches(mod_Tracer::ImagePresentee().pixel(loin), qRgb(0, 0, 0)));
    const int32_t etats = D::DernierEtatImage;

    Commande(3570);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerSaveDataImage.isActive(); }));
    ASSERT_EQ(D::DernierEtatImage, etats + 1) << "the filter was applied";
    const QRgb resultat = D::curImage.pixel(12, 30);
    ASSERT_FALSE(Proches(resultat, qRgb(0, 0, 0))) << "the pixel took the background colour";
    EXPECT_TRUE(Proches(mod_Tracer::ImagePresentee().pixel(loin), resultat))
        << std::hex << mod_Tracer::ImagePresentee().pixel(loin) << " on the canvas, " << resultat << " in the picture";
}

} // namespace
