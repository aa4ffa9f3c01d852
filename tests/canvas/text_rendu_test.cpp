// Text frames on the canvas and in the page thumbnail: both draw through the
// text engine, so the thumbnail shows the canvas's text scaled alike.
#include "canvas/state_canvas.h"
#include "canvas_fixture.h"
#include "core/state_resources.h"
#include "document/mod_Pages.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "text/mod_Texte.h"

#include <QTransform>
#include <algorithm>
#include <cstring>

namespace D = mod_Declaration;

namespace {

// Draws text objects through the whole canvas and through the page thumbnail. Its Texte stops
// after the line layout: the character boxes serve editing and are not needed to compare pictures.
class TexteRenduTest : public CanvasTest {
protected:
    // The page list and its count are emptied together so that they agree for the next test.
    void TearDown() override {
        D::Pages.clear();
        D::NombrePages = 0;
        CanvasTest::TearDown();
    }

    // A text frame at slot k over the rectangle, its runs built and laid out.
    static void Texte(int32_t k, const QRectF& cadre, std::vector<RunTexte> runs) {
        ObjetDessin& o = Place(k, Rectangle(cadre, int16_t(k)));
        o.TypeObjet = object_kinds::GenreTexte;
        o.Matrice = std::make_shared<QTransform>();
        o.PointsCadre[0] = {float(cadre.left()), float(cadre.top())};
        o.PointsCadre[1] = {float(cadre.right()), float(cadre.bottom())};
        o.Interligne = 50;
        o.Runs = std::move(runs);
        D::OperationTexte = 8;
        for (size_t r = 0; r < o.Runs.size(); ++r) mod_Texte::CreerPolicesTexte(k, int32_t(r), false);
        mod_Texte::CalculerPositionsRuns(k);
        mod_Texte::MettreEnPageTexte(k);
    }
    static RunTexte Run(const QString& texte, float taille, int32_t couleur, uint8_t alignement = 0) {
        RunTexte r;
        r.Texte = texte;
        r.Taille = taille;
        r.NomPolice = QStringLiteral("Arial");
        r.Couleur = couleur;
        r.Alignement = alignement;
        return r;
    }
};

} // namespace

TEST_F(TexteRenduTest, APageThumbnailShowsTheCanvasTextScaledAlike) {
    // The canvas gets the size of the page, so that the copied area is the full page and scales to
    // the thumbnail without an offset. Both frames fit: they end at x = 310 and y = 210.
    const QSize page(330, 220);
    mod_Tracer::RedimensionnerCanvas(page);
    D::PageLargeur = page.width();
    D::PageHauteur = page.height();
    Texte(1, QRectF(10, 10, 300, 90), {Run(QStringLiteral("Hello "), 28, 0), Run(QStringLiteral("world"), 28, 0x0000FF)});
    // Texte has already built the fonts, so a style changed afterwards needs the run's fonts made
    // again and the lines laid out anew.
    D::Objets[1].Runs[1].Souligne = vb::True;
    mod_Texte::CreerPolicesTexte(1, 1, false);
    mod_Texte::MettreEnPageTexte(1);
    Texte(2, QRectF(10, 100, 300, 110),
          {Run(QStringLiteral("A justified frame whose words spread over its lines, twice over."), 16, 0x404040, 3)});

    mod_Tracer::Redessiner(false);
    const QImage canvas = D::GraphicsCanvas.Tampon().copy(QRect(QPoint(0, 0), page)).convertToFormat(QImage::Format_RGB888);
    mod_Pages::CreerVignettePage(1);
    const EntreePage& entree = D::Pages[1];
    const int w = entree.LargeurVignette, h = entree.HauteurVignette;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    QImage vignette(w, h, QImage::Format_RGB555);
    // A stored row takes 4 * w bytes, of which the first 2 * w hold its 16-bit pixels. With w =
    // 100, row 3 starts at byte 1200 and 200 bytes are copied. Going row by row also respects the
    // line padding of QImage.
    for (int y = 0; y < h; ++y)
        std::memcpy(vignette.scanLine(y), entree.PixelsVignette.data() + size_t(y) * size_t(4 * w), size_t(2 * w));
    const QImage reduite =
        canvas.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB555);

    // Same pixels within one level of the stored 5-bit channels; and text is there.
    int encre = 0, ecartMax = 0;
    // The outermost pixels are left out, where scaling has no neighbours on one side.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const QColor a = vignette.pixelColor(x, y), b = reduite.pixelColor(x, y);
            // Widened to 8 bits, neighbouring 5-bit levels lie 8 or 9 apart, so a limit of 9
            // allows one level and not two.
            ecartMax = std::max({ecartMax, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                 std::abs(a.blue() - b.blue())});
            // Adds one for each dark pixel. Without this count two blank pictures would pass the
            // comparison.
            encre += qGray(a.rgb()) < 160;
        }
    EXPECT_LE(ecartMax, 9) << "one 5-bit level is 8.2";
    EXPECT_GT(encre, 30);
}
