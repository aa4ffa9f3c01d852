// The colour strips on text in the started window: a frame drawn with the
// text tool, black picked on the hue strip before typing, "Hello world"
// typed, "world" selected, made bold and turned red on the hue strip; the
// project saved under a new name and reopened keeps the runs, their lines
// and the red ink on "world" alone.
#include "canvas/mod_Tracer.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "support/text_road.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"

#include <QImage>
#include <QLabel>
#include <QTest>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::Ecran;

class ColourStripTextRoadTest : public qbtest::TextRoadTest {
protected:
    void ClicTeinte(int x) {
        const QPoint p(x, 5);
        QTest::mousePress(window->picHue, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picHue, Qt::LeftButton, Qt::NoModifier, p);
    }
    static bool Rouge(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
    static bool Sombre(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
    // Canvas pixels of character k of text n, widened by `marge` pixels.
    static QRect BoiteEcran(int32_t n, int32_t k, int marge) {
        const ObjetDessin& o = d::Objets[size_t(n)];
        const QRectF b = o.Matrice->mapRect(o.BoitesCaracteres[size_t(k)]);
        return QRect(Ecran(b.topLeft()), Ecran(b.bottomRight())).adjusted(-marge, -marge, marge, marge);
    }
};

TEST_F(ColourStripTextRoadTest, AWordMadeBoldAndRedFromTheHueStripSurvivesASave) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    qbtest::VueUnPourUn();

    // 1. The text tool draws a frame on the page.
    Commande(2009);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    const QPointF haut(d::PageGauche + 100, d::PageHaut + 100), bas(d::PageGauche + 600, d::PageHaut + 250);
    qbtest::Glisser(window->picDraw, Ecran(haut), Ecran(bas));
    ASSERT_EQ(d::Objets.size(), 2u);
    const int32_t n = 1;
    ASSERT_EQ(d::ObjetCourant, n);

    // 2. Black on the hue strip with nothing selected waits for the next character.
    ClicTeinte(5);
    EXPECT_NE(d::FormatEnAttente, vb::False);
    EXPECT_EQ(d::CouleurRemplissage, 0u);

    // 3. "Hello world" typed: one black run.
    QTest::keyClicks(window->picDraw, QStringLiteral("Hello world"));
    ASSERT_EQ(Textes(n), QStringList{QStringLiteral("Hello world")});
    EXPECT_EQ(d::Objets[size_t(n)].Runs[0].Couleur, 0);

    // 4. Ctrl+Shift+Left selects "world"; Bold.
    Touche(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Sel(), (std::array<int32_t, 4>{0, 6, 0, 11}));
    Commande(1613);
    QCoreApplication::processEvents();

    // 5. The hue strip at x = 270: "world" turns pure red.
    ClicTeinte(270);
    EXPECT_EQ(d::CouleurRemplissage, 0x0000FFu);
    ASSERT_EQ(Tout(n), QStringLiteral("Hello world"));

    // 6. Saved under a new name, closed and opened again.
    const std::vector<RunTexte> runs = d::Objets[size_t(n)].Runs;
    const std::vector<LigneTexte> lignes = d::Objets[size_t(n)].Lignes;
    const QString chemin = home.root() + "/couleurs du texte.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    ASSERT_EQ(d::Objets.size(), 1u);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& relu = d::Objets[size_t(n)];
    ASSERT_EQ(relu.Runs.size(), runs.size());
    ASSERT_EQ(relu.Runs.size(), 2u);
    EXPECT_EQ(relu.Runs[0].Texte.trimmed(), "Hello");
    EXPECT_EQ(relu.Runs[0].Couleur, 0);
    EXPECT_FALSE(relu.Runs[0].Gras);
    EXPECT_EQ(relu.Runs[1].Texte.trimmed(), "world");
    EXPECT_EQ(relu.Runs[1].Couleur, 0x0000FF);
    EXPECT_TRUE(relu.Runs[1].Gras);
    for (size_t r = 0; r < runs.size(); ++r) {
        EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte);
        EXPECT_TRUE(mod_Texte::ComparerStylesRuns(relu.Runs[r], runs[r]));
    }
    EXPECT_EQ(relu.Lignes, lignes);

    // Red ink lies only inside the boxes of "world", dark ink inside those of "Hello".
    d::ObjetCourant = 0;
    mod_Texte::CalculerRegionsCaracteres(n);
    mod_Tracer::Redessiner(false);
    const QImage image = mod_Tracer::ImagePresentee();
    ASSERT_GE(relu.BoitesCaracteres.size(), 11u);
    auto compter = [&](QRect zone, bool (*genre)(QRgb)) {
        int c = 0;
        zone = zone.intersected(image.rect());
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) c += genre(image.pixel(x, y)) ? 1 : 0;
        return c;
    };
    QRect hello, world;
    for (int32_t k = 0; k < 5; ++k) hello |= BoiteEcran(n, k, 0);
    for (int32_t k = 6; k < 11; ++k) world |= BoiteEcran(n, k, 0);
    EXPECT_GT(compter(world, Rouge), 0);
    EXPECT_GT(compter(hello, Sombre), 0);
    EXPECT_EQ(compter(hello, Rouge), 0);
    const QRect cadre(Ecran(haut), Ecran(bas));
    EXPECT_EQ(compter(cadre, Rouge), compter(world.adjusted(-2, -2, 2, 2), Rouge)) << "no red outside world";
}

} // namespace
