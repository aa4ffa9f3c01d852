// Both rulers carry their ticks as soon as the window is up, before any zoom,
// and show the resize cursor of their guides under the pointer.
#include "app/mod_InitialisationDestruction.h"
#include "core/state_resources.h"
#include "support/window_fixture.h"
#include "ui/rulers.h"

#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <utility>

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

// The vertical ruler makes guides that move left and right, the horizontal
// one guides that move up and down: each shows that resize cursor, built at
// start-up from the program folder's ResizeH.ico and ResizeV.ico, as soon as
// the pointer moves over it, before any button is pressed.
TEST_F(ReglesAuDemarrage, EachRulerShowsItsGuidesResizeCursorUnderThePointer) {
    namespace D = mod_Declaration;
    // The shipped resources hold no icons: a program folder that has them,
    // a bar across for ResizeH.ico and a bar down for ResizeV.ico.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir().mkpath(dossier.filePath(QStringLiteral("StartIcones"))));
    for (const auto& [nom, barre] : {std::pair{"ResizeH.ico", QRect(2, 14, 28, 4)}, std::pair{"ResizeV.ico", QRect(14, 2, 4, 28)}}) {
        QImage icone(32, 32, QImage::Format_ARGB32);
        icone.fill(Qt::transparent);
        QPainter(&icone).fillRect(barre, Qt::black);
        ASSERT_TRUE(icone.save(dossier.filePath(QStringLiteral("StartIcones/") + QLatin1String(nom)), "ICO"));
    }
    qputenv("QB_PROGRAM_FOLDER", dossier.path().toUtf8());
    mod_InitialisationDestruction::CreerCurseurRedimH(0);
    mod_InitialisationDestruction::CreerCurseurRedimV(0);
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    ASSERT_TRUE(D::CurseurRedimH && D::CurseurRedimV);

    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    const struct {
        Regle* regle;
        const QCursor& attendu;
    } cas[] = {{window->RulerV, *D::CurseurRedimH}, {window->RulerH, *D::CurseurRedimV}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.regle->objectName().toStdString());
        const QPointF p(c.regle->width() / 2.0, c.regle->height() / 2.0);
        QMouseEvent survol(QEvent::MouseMove, p, c.regle->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.regle, &survol);
        const QCursor curseur = c.regle->cursor();
        ASSERT_EQ(curseur.shape(), Qt::BitmapCursor);
        EXPECT_EQ(curseur.hotSpot(), QPoint(10, 10));
        EXPECT_EQ(curseur.pixmap().toImage(), c.attendu.pixmap().toImage());
    }
    // The two cursors differ, so each ruler got its own.
    EXPECT_NE(window->RulerV->cursor().pixmap().toImage(), window->RulerH->cursor().pixmap().toImage());
}
