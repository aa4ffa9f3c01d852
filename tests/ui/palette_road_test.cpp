// The road of the mixing palette in the started window: opened from the
// brushes' command, a brush stroke laid on it with the mouse, closed by the
// same command and opened again: it shows the same pixels.
#include "brushes/frm_Palette.h"
#include "brushes/state_brushes.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "support/filter_road.h"
#include "ui/mod_Couleur.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

namespace D = mod_Declaration;

class PaletteRoadTest : public FilterRoadTest {
protected:
    void Souris(QEvent::Type type, QPoint p, Qt::MouseButtons boutons) {
        QWidget* zone = frm_Palette::Instance()->picPalette;
        QMouseEvent e(type, QPointF(p), zone->mapToGlobal(QPointF(p)), Qt::LeftButton, boutons, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &e);
    }
    // A grey photo in picture editing, the palette not open yet.
    void OuvrirPhotoGrise() {
        QImage photo(160, 120, QImage::Format_ARGB32);
        photo.fill(qRgb(200, 200, 200));
        OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
        ASSERT_FALSE(HasFatalFailure());
    }
};

TEST_F(PaletteRoadTest, AStrokeLaidOnThePaletteIsThereAfterClosingAndOpeningIt) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPhotoGrise());
    D::RougeRemplissage = 200;
    D::VertRemplissage = 20;
    D::BleuRemplissage = 40;

    Commande(3154);
    ASSERT_TRUE(frm_Palette::Visible());
    frm_Palette* palette = frm_Palette::Instance();
    EXPECT_EQ(palette->parentWidget(), window);
    palette->Executer(70001);
    Souris(QEvent::MouseButtonPress, {40, 100}, Qt::LeftButton);
    for (int x = 60; x <= 300; x += 20) Souris(QEvent::MouseMove, {x, 110}, Qt::LeftButton);
    Souris(QEvent::MouseButtonRelease, {300, 110}, Qt::NoButton);
    const QImage peinte = palette->Pixels.copy();
    EXPECT_EQ(peinte.pixelColor(200, 110), QColor(200, 20, 40));
    EXPECT_EQ(peinte.pixelColor(200, 200).alpha(), 0);

    Commande(3154);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frm_Palette::Visible());
    EXPECT_FALSE(vb::IsTrue(D::PaletteOuverte));
    EXPECT_TRUE(QFile::exists(frm_Palette::FichierPalette()));

    Commande(3154);
    ASSERT_TRUE(frm_Palette::Visible());
    EXPECT_EQ(frm_Palette::Instance()->Pixels, peinte);
    // A colour chosen in the colour strip reloads the comb while it is open.
    mod_Couleur::AffecterCouleurChoisie(5u | 6u << 8 | 7u << 16, 0, true);
    ASSERT_GE(D::Peigne.size(), size_t(3));
    EXPECT_EQ(D::Peigne[0], 7);
    EXPECT_EQ(D::Peigne[1], 6);
    EXPECT_EQ(D::Peigne[2], 5);
    frm_Palette::Decharger();
    QCoreApplication::processEvents();
}

// The tool in use shows on the palette's bar, whether chosen by its key or
// by a click on it; the other two do not.
TEST_F(PaletteRoadTest, TheBarShowsWhichToolIsInUse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPhotoGrise());
    Commande(3154);
    ASSERT_TRUE(frm_Palette::Visible());
    frm_Palette* palette = frm_Palette::Instance();
    auto* barre = palette->findChild<QMenuBar*>();
    ASSERT_NE(barre, nullptr);
    // The bar's three tool items, in the order Pinceau, Couteau, Pipette.
    std::vector<QAction*> outils;
    for (QAction* a : barre->actions())
        if (a->isCheckable() && outils.size() < 3) outils.push_back(a);
    ASSERT_EQ(outils.size(), size_t(3));
    const QColor surligne = barre->palette().color(QPalette::Highlight);
    const auto enfonce = [&](QAction* a) {
        const QImage image = barre->grab().toImage();
        const QRect cadre = barre->actionGeometry(a);
        int n = 0;
        for (int y = cadre.top(); y <= cadre.bottom(); ++y)
            for (int x = cadre.left(); x <= cadre.right(); ++x) n += image.pixelColor(x, y) == surligne;
        return n > cadre.width();
    };
    // A key over the palette, or (key 0) a click on the item.
    struct Cas {
        int touche;
        size_t outil;
    };
    const Cas cas[] = {{Qt::Key_M, 1}, {Qt::Key_P, 2}, {Qt::Key_I, 0}, {0, 1}, {0, 2}, {0, 0}, {0, 0}};
    for (const Cas& c : cas) {
        if (c.touche != 0) palette->ToucheRelachee(c.touche);
        else outils[c.outil]->trigger();
        for (size_t i = 0; i < outils.size(); ++i)
            EXPECT_EQ(enfonce(outils[i]), i == c.outil) << "key " << c.touche << ", item " << i;
    }
    frm_Palette::Decharger();
    QCoreApplication::processEvents();
}

} // namespace
