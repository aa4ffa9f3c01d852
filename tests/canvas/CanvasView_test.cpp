// The drawing box: its size drives the back buffer and it shows the presented picture.
#include "canvas_fixture.h"

#include "canvas/CanvasView.h"
#include "canvas/state_canvas.h"

#include <QCoreApplication>

namespace D = mod_Declaration;

TEST_F(CanvasTest, DrawingBoxShowsThePresentedPictureAtItsOwnSize) {
    Place(1, Rectangle(QRectF(10, 10, 40, 40), 1)).Brosse = std::make_shared<QBrush>(QColor(0, 128, 255));
    {
        CanvasView vue;
        EXPECT_EQ(D::BoiteDessin.data(), &vue);
        vue.resize(240, 160); // composes at the new size
        vue.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(D::GraphicsCanvas.Taille(), QSize(240, 160));
        const QImage vu = vue.grab().toImage();
        EXPECT_EQ(QColor(vu.pixel(30, 30)), QColor(0, 128, 255));
        EXPECT_EQ(QColor(vu.pixel(200, 120)), QColor(Qt::white));
    }
    EXPECT_EQ(D::BoiteDessin.data(), nullptr);
}
