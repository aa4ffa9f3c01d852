// The quick repaint of the cut-out tool: the cached view, the untouched
// picture and the mask outline, both under the view and the object's matrix.
#include "canvas_fixture.h"

#include "core/state_resources.h"
#include "document/state_retouche.h"

#include <QImage>
#include <QTransform>

namespace {

namespace D = mod_Declaration;

QImage Unie(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// The drawing state set here lives in globals that outlast each test, so SetUp gives them known
// values and TearDown empties the three images before the base fixture's own teardown.
class ApercuImage : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        mod_Tracer::RedimensionnerCanvas(QSize(600, 300));
        D::VueEnCache = Unie(600, 300, Qt::green);
        D::ImagePositionX = D::ImagePositionY = 0;
        // The displayed size differs from the 50 x 25 test pictures, so they must be stretched
        // four times to cover the expected area.
        D::ImageAffLargeur = 200, D::ImageAffHauteur = 100;
    }
    void TearDown() override {
        D::VueEnCache = D::sImageRoot = D::ImageSelection = QImage();
        CanvasTest::TearDown();
    }
};

TEST_F(ApercuImage, PicturesGoOverTheCachedViewUnderTheViewAndTheObjectMatrix) {
    const QRgb vert = qRgb(0, 255, 0), bleu = qRgb(0, 0, 255), rouge = qRgb(255, 0, 0);
    struct Point {
        int x, y;
        QRgb attendu;
    };
    struct Cas {
        const char* nom;
        bool image, contour;
        float zoom, decalageX, decalageY;
        QTransform objet; // the current object's matrix; identity: no object
        std::vector<Point> points;
    };
    // The turn comes first, then the shift: (x, y) goes to (300 - y, x). The 200 x 100 picture
    // therefore covers x 200 to 300 and y 0 to 200, and (150, 50), inside the unturned picture,
    // must stay green.
    const QTransform tourne = QTransform().rotate(90) * QTransform::fromTranslate(300, 0);
    // With zoom 2 and offsets 100 and 50, the picture spans (100, 50) to (500, 250); the points
    // lie just inside and outside two opposite corners.
    const Cas cas[] = {
        {"neither picture: the cache alone", false, false, 1, 0, 0, {}, {{10, 10, vert}, {300, 150, vert}}},
        {"outline alone over the cache, zoom 2, offsets", false, true, 2, 100, 50, {},
         {{101, 51, rouge}, {498, 248, rouge}, {98, 48, vert}, {502, 252, vert}}},
        {"picture alone, rotated object", true, false, 1, 0, 0, tourne,
         {{250, 150, bleu}, {150, 50, vert}, {210, 5, bleu}}},
        {"outline exactly over the picture, rotated object", true, true, 1, 0, 0, tourne,
         {{250, 150, rouge}, {150, 50, vert}, {210, 5, rouge}}},
    };
    for (const Cas& c : cas) {
        // A null image stands for an absent picture, and assigning both on every pass keeps the
        // previous case's pictures out.
        D::sImageRoot = c.image ? Unie(50, 25, Qt::blue) : QImage();
        D::ImageSelection = c.contour ? Unie(50, 25, Qt::red) : QImage();
        D::Zoom = c.zoom, D::DecalageX = c.decalageX, D::DecalageY = c.decalageY;
        if (!c.objet.isIdentity()) {
            ObjetDessin& o = Place(1, Rectangle(QRectF(0, 0, 200, 100), 1));
            o.Matrice = std::make_shared<QTransform>(c.objet);
            D::ObjetCourant = 1;
        } else {
            // The object placed by an earlier case must not lend its matrix to this one.
            D::ObjetCourant = 0;
        }
        mod_Tracer::RedessinerApercuImage();
        for (const Point& p : c.points) EXPECT_EQ(Pixel(p.x, p.y), p.attendu) << c.nom << " at " << p.x << "," << p.y;
        // The repaint has to put the canvas transform back to identity, whichever pictures it
        // drew.
        EXPECT_TRUE(D::GraphicsCanvas.Transformation().isIdentity()) << c.nom;
    }
}

} // namespace
