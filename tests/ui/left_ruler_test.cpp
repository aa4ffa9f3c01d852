// Both rulers carry their ticks as soon as the window is up, before any zoom.
#include "support/window_fixture.h"
#include "ui/rulers.h"

namespace {

// Black pixels: ticks and numbers (the red position mark is not counted).
int PixelsNoirs(const QImage& image) {
    int noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            noirs += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
        }
    return noirs;
}

class ReglesAuDemarrage : public StartedWindowTest {};

} // namespace

TEST_F(ReglesAuDemarrage, BothRulersShowTheirTicksBeforeAnyZoom) {
    ASSERT_TRUE(mod_Declaration::ReglesVisibles);
    // The offscreen screen is small: room for the bars and a canvas between them.
    window->resize(1280, 800);
    window->show();
    WaitFor([] { return false; }, 200);
    for (Regle* regle : {window->RulerH, window->RulerV}) {
        SCOPED_TRACE(regle->objectName().toStdString());
        ASSERT_TRUE(regle->isVisible());
        ASSERT_GT(regle->width() * regle->height(), 0);
        const QImage vue = regle->grab().toImage();
        EXPECT_EQ(regle->Image().size(), regle->size());
        EXPECT_GE(PixelsNoirs(vue), 4); // one long tick at least
    }
}
