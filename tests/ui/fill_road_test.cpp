// The fill road in the started window: a rectangle given a linear gradient,
// its end handle dragged on the canvas, a stop added and a copied colour
// pasted into it, a linear transparency, a save and a reopen, and the undo
// back to the plain fill.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "platform/command_bars.h"
#include "platform/gdip_path.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/mod_Couleur.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class FillRoadTest : public ReadyWindowTest {
protected:
    static QRgb Pixel(QPointF p) {
        mod_Tracer::Redessiner(false);
        return mod_Tracer::ImagePresentee().pixel(Ecran(p));
    }
    static bool Proche(QRgb a, QRgb b, int tolerance = 24) {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    }
    ObjetDessin& Objet() { return D::Objets[size_t(D::ObjetCourant)]; }
    // The object's fill as its brush paints it, without the handles the
    // canvas draws over it, on a white page.
    // partout: the brush over the whole page, outline or not.
    static QImage Remplissage(const ObjetDessin& o, bool partout = false) {
        QImage page(400, 300, QImage::Format_ARGB32);
        page.fill(Qt::white);
        if (o.Brosse && o.Chemin) {
            QPainter g(&page);
            if (partout) g.fillRect(page.rect(), *o.Brosse);
            else g.fillPath(o.Chemin->toQPainterPath(), *o.Brosse);
        }
        return page;
    }
};

TEST_F(FillRoadTest, GradientStopTransparencySaveReopenAndUndo) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);
    // Red into the first stop, blue into the last, as the strips route them.
    mod_Couleur::AffecterCouleurChoisie(0x000000FF, 1, false);
    mod_Couleur::AffecterCouleurChoisie(0x00FF0000, 2, false);
    const uint8_t genreAvant = Objet().TypeRemplissage;

    // 1. The linear gradient.
    Commande(command_ids::FillKindFirst + 1);
    ASSERT_EQ(D::ObjetCourant, k);
    EXPECT_EQ(Objet().TypeRemplissage, 1);

    // 2. The end handle dragged towards the start: C0 at P0, C6 beyond P1.
    const PointF p1 = Objet().CadreRemplissage[1];
    qbtest::Glisser(window->picDraw, Ecran({p1.X, p1.Y}), Ecran({p1.X + 40, p1.Y}));
    const PointF p0 = Objet().CadreRemplissage[0];
    const PointF fin = Objet().CadreRemplissage[1];
    EXPECT_NE(fin, p1);
    const QPointF dela(fin.X + (fin.X - p0.X) * 0.3, fin.Y + (fin.Y - p0.Y) * 0.3);
    const QImage rempli = Remplissage(Objet(), true);
    EXPECT_TRUE(Proche(rempli.pixel(int(p0.X), int(p0.Y)), 0xFFFF0000)) << std::hex << rempli.pixel(int(p0.X), int(p0.Y));
    EXPECT_TRUE(Proche(rempli.pixel(dela.toPoint()), 0xFF0000FF)) << std::hex << rempli.pixel(dela.toPoint());
    EXPECT_TRUE(Proche(Pixel(dela), 0xFF0000FF)) << std::hex << Pixel(dela); // and so does the canvas

    // 3. A stop, then a copied colour pasted: the new stop takes it.
    Commande(9130);
    EXPECT_EQ(Objet().NbArrets, 1);
    D::CouleurCopiee = 0x0000FF00;
    D::CouleurCopieeValide = vb::True;
    Commande(command_ids::PasteColour);
    EXPECT_EQ(uint32_t(Objet().CouleursRemplissage[1]) & 0xFFFFFF, 0x00FF00u);

    // 4. The linear transparency: the fill fades along its line.
    Commande(command_ids::TransparencyKindFirst + 1);
    EXPECT_EQ(Objet().ModeTransparence, 1);
    const PointF t0 = Objet().CadreTransparence[0], t1 = Objet().CadreTransparence[1];
    const QPointF avantT0(t0.X - (t1.X - t0.X) * 0.2, t0.Y - (t1.Y - t0.Y) * 0.2);
    const QPointF apresT1(t1.X + (t1.X - t0.X) * 0.2, t1.Y + (t1.Y - t0.Y) * 0.2);
    const QRect cadre(100, 100, 200, 100);
    if (cadre.contains(avantT0.toPoint())) {
        EXPECT_NE(Pixel(avantT0), 0xFFFFFFFFu);
    }
    if (cadre.contains(apresT1.toPoint())) {
        EXPECT_EQ(Pixel(apresT1), 0xFFFFFFFFu);
    }

    // 5. Undone back to before the gradient: the plain fill; then redone.
    int pas = 0;
    while (pas < 8 && D::Objets[size_t(k)].TypeRemplissage != genreAvant) {
        QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
        ++pas;
    }
    EXPECT_EQ(D::Objets[size_t(k)].TypeRemplissage, genreAvant);
    EXPECT_EQ(D::Objets[size_t(k)].ModeTransparence, 0);
    for (int i = 0; i < pas; ++i) QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
    D::ObjetCourant = k;
    EXPECT_EQ(Objet().ModeTransparence, 1);
    EXPECT_EQ(Objet().NbArrets, 1);

    // 6. Saved and reopened: the same fill fields paint the same pixels.
    const ObjetDessin sauve = Objet();
    const QImage avantSauvegarde = Remplissage(sauve);
    const QString chemin = home.root() + "/degrade.qbt";
    script.answerFile(chemin);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    RouvrirSurPlace(chemin, true);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const ObjetDessin& relu = D::Objets[size_t(k)];
    EXPECT_EQ(relu.TypeRemplissage, sauve.TypeRemplissage);
    EXPECT_EQ(relu.ModeTransparence, sauve.ModeTransparence);
    EXPECT_EQ(relu.CouleursRemplissage, sauve.CouleursRemplissage);
    EXPECT_EQ(relu.PositionsRemplissage, sauve.PositionsRemplissage);
    EXPECT_EQ(relu.CadreRemplissage, sauve.CadreRemplissage);
    EXPECT_EQ(relu.CadreTransparence, sauve.CadreTransparence);
    ASSERT_NE(relu.Brosse, nullptr);
    const QImage apres = Remplissage(relu);
    for (QPoint p : {QPoint(120, 150), QPoint(200, 150), QPoint(280, 150), QPoint(290, 110)})
        EXPECT_TRUE(Proche(apres.pixel(p), avantSauvegarde.pixel(p), 8)) << p.x();
}

} // namespace
