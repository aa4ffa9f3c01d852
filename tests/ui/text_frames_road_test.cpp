// Text frames as the started window draws them: red while "transform text"
// (command 4024) is on.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "support/canvas_gestures.h"
#include "support/text_road.h"
#include "support/window_fixture.h"

#include <QImage>
#include <QTest>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class TextFramesRoadTest : public qbtest::TextRoadTest {
protected:
    void SetUp() override {
        qbtest::TextRoadTest::SetUp();
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        qbtest::VueUnPourUn();
    }
    void ResetState() override {
        qbtest::TextRoadTest::ResetState();
        D::TypePoignee = 0;
        D::ModeOutil = 0;
        D::DeformerTexte = vb::False;
    }
    static QImage Composer() {
        mod_CreerPathRegionBorder::CreerRegionsCadre();
        mod_Tracer::Redessiner(false);
        return D::GraphicsCanvas.Tampon().copy();
    }
    // The canvas pixels of the document rectangle whose colour passes `test`.
    static int Compter(const QImage& im, const QRectF& zone, bool (*test)(QColor)) {
        const QRect r(Ecran(zone.topLeft()), Ecran(zone.bottomRight()));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += test(im.pixelColor(x, y));
        return n;
    }
    static bool Rouge(QColor c) { return c.red() - c.blue() > 60 && c.red() - c.green() > 60; }
    static bool Bleu(QColor c) { return c.blue() - c.red() > 60 && c.blue() - c.green() > 60; }
    // A strip over the left edge of frame n, clear of its text.
    static QRectF BordGauche(int32_t n) {
        const ObjetDessin& o = D::Objets[size_t(n)];
        return QRectF(o.PointsCadre[0].X - 2, o.PointsCadre[1].Y - 40, 4, 30);
    }
};

} // namespace

TEST_F(TextFramesRoadTest, TransformTextDrawsTheTextFramesInRed) {
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    D::Objets[size_t(n)].AvecBordure = vb::True;
    D::ObjetCourant = 0;
    // Off, on, off again: the frame follows the command each time.
    for (const bool rouge : {false, true, false}) {
        SCOPED_TRACE(rouge);
        if (rouge != vb::IsTrue(D::DeformerTexte)) Commande(4024);
        QCoreApplication::processEvents();
        ASSERT_EQ(vb::IsTrue(D::DeformerTexte), rouge);
        const QImage vue = Composer();
        EXPECT_EQ(Compter(vue, BordGauche(n), Rouge) > 0, rouge);
        EXPECT_EQ(Compter(vue, BordGauche(n), Bleu) > 0, !rouge);
    }
}
