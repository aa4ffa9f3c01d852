// The redraw draws the objects shown on every page between the page frame and
// the page's own objects; that drawing is not built yet and says so.
#include "canvas/canvas_fixture.h"
#include "core/state_resources.h"
#include "platform/not_built.h"

namespace D = mod_Declaration;

class ObjetsToutesPagesTest : public CanvasTest {
protected:
    void TearDown() override {
        D::ObjetsToutesPages.clear();
        D::ModeOutil = 0;
        CanvasTest::TearDown();
    }
};

TEST_F(ObjetsToutesPagesTest, TheRedrawReachesTheEveryPageObjectsUnlessThereAreNone) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the not-built marker counts nothing in optimised builds";
#endif
    struct Cas {
        const char* nom;
        size_t objets;
        int32_t mode;
        int appels;
    };
    for (const Cas& c : {Cas{"none", 1, 0, 0}, Cas{"one", 2, 0, 1}, Cas{"picture editing", 2, 18, 0}}) {
        SCOPED_TRACE(c.nom);
        D::ObjetsToutesPages.assign(c.objets, ObjetDessin{});
        D::ModeOutil = c.mode;
        const int avant = qb::NotBuiltCount("DessinerPage");
        mod_Tracer::Redessiner(false);
        EXPECT_EQ(qb::NotBuiltCount("DessinerPage"), avant + c.appels);
    }
}
