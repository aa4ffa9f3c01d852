// A page of filled, bordered, dashed and gradient shapes composed into the
// back buffer, compared with a reference picture within a tolerance.
//
// The reference is made once by running this test with
// QB_CANVAS_ECRIRE_REFERENCE=1 and checked in under tests/data.
#include "canvas/state_canvas.h"
#include "canvas_fixture.h"
#include "core/state_resources.h"
#include "document/state_transformation.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <cstdlib>

namespace D = mod_Declaration;

namespace {

QString CheminReference() {
    return QStringLiteral(QB_TEST_DATA_DIR "/canvas_page_reference.png");
}

} // namespace

class RenduTest : public CanvasTest {
protected:
    // Filled, bordered (ellipse), dashed and gradient shapes on a framed page.
    void ComposerPage() {
        D::PageGauche = 10;
        D::PageHaut = 10;
        D::PageLargeur = 180;
        D::PageHauteur = 130;
        D::Zoom = 1;

        ObjetDessin& plein = Place(1, Rectangle(QRectF(20, 20, 50, 40), 1));
        plein.Brosse = std::make_shared<QBrush>(QColor(40, 160, 60));

        ObjetDessin& borde = Place(2, Rectangle(QRectF(90, 20, 80, 40), 2));
        auto ellipse = std::make_shared<qb::GdipPath>();
        ellipse->AddEllipse(90, 20, 80, 40);
        borde.Chemin = ellipse;
        borde.AvecBordure = vb::True;
        borde.EpaisseurBordure = 4;
        borde.CouleurBordure = static_cast<int32_t>(0xFF1030C0);
        borde.Brosse = std::make_shared<QBrush>(QColor(250, 220, 80));

        ObjetDessin& tirets = Place(3, Rectangle(QRectF(25, 80, 60, 45), 3));
        tirets.AvecBordure = vb::True;
        tirets.EpaisseurBordure = 2;
        tirets.CouleurBordure = static_cast<int32_t>(0xFF000000);
        tirets.StyleTableau = 3; // dash-dot

        ObjetDessin& degrade = Place(4, Rectangle(QRectF(100, 75, 80, 55), 4));
        QLinearGradient gradient(100, 0, 180, 0);
        gradient.setColorAt(0, QColor(255, 0, 0));
        gradient.setColorAt(1, QColor(0, 0, 255));
        degrade.Brosse = std::make_shared<QBrush>(gradient);
        degrade.AvecBordure = vb::True;
        degrade.EpaisseurBordure = 1;
        degrade.CouleurBordure = static_cast<int32_t>(0x80000000);
    }
};

TEST_F(RenduTest, PageOfShapesMatchesTheReferencePicture) {
    ComposerPage();
    mod_Tracer::Redessiner(false);
    const QImage obtenue = D::GraphicsCanvas.Tampon().convertToFormat(QImage::Format_RGB32);

    if (std::getenv("QB_CANVAS_ECRIRE_REFERENCE")) {
        ASSERT_TRUE(obtenue.save(CheminReference(), "PNG"));
        GTEST_SKIP() << "reference written to " << CheminReference().toStdString();
    }
    const QImage reference = QImage(CheminReference()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << CheminReference().toStdString();
    ASSERT_EQ(reference.size(), obtenue.size());

    // Anti-aliased edges may differ a little between rasterisers: count
    // pixels that differ clearly, and the mean difference.
    int64_t differents = 0, somme = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QColor a(reference.pixel(x, y)), b(obtenue.pixel(x, y));
            const int ecart = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                        std::abs(a.blue() - b.blue())});
            somme += ecart;
            if (ecart > 32) ++differents;
        }
    }
    const double total = static_cast<double>(reference.width()) * reference.height();
    EXPECT_LT(differents / total, 0.005);
    EXPECT_LT(somme / total, 1.5);
}
