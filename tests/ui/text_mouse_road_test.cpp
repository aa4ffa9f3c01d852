// The mouse in text on the started window: the text tool draws a new frame
// with a drag on the page; in a project holding «Hello world» a click places
// the caret in "world", a drag selects the word, a drag of the right edge
// makes the text flow onto two lines, a drag of the move handle moves the
// frame, and a save and reopen gives the same frame, runs and lines.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_region.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/state_dialogs.h"

#include <QImage>
#include <QTest>
#include <cmath>
#include <set>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::DansCaractere;
using qbtest::Ecran;
using qbtest::VueUnPourUn;

class TextMouseRoadTest : public qbtest::TextRoadTest {
protected:
    void ResetState() override {
        qbtest::TextRoadTest::ResetState();
        d::TypePoignee = 0;
        d::OptionsTransformation = {true, true};
    }

    // The text tool, chosen as the ribbon chooses it.
    void ChoisirOutilTexte() {
        qb::CommandBarControl* texte = window->CommandBars->FindControl(2009);
        ASSERT_NE(texte, nullptr);
        window->CommandBars_Execute(*texte);
        ASSERT_EQ(d::ModeOutil, OutilTexte);
    }
    void Survoler(QPoint p) { QTest::mouseMove(window->picDraw, p); }
    static int Lignes(int32_t n) {
        // The rows the words stand on.
        std::set<float> rangees;
        for (const LigneTexte& l : d::Objets[size_t(n)].Lignes)
            if (!l.Texte.isEmpty()) rangees.insert(l.Y);
        return int(rangees.size());
    }
    static bool BleuSelection(QColor c) { return c == QColor(180, 215, 255); }
    // The selection's light blue in the middle third of character k's box.
    static bool BleuDans(const QImage& im, int32_t n, int32_t k) {
        const ObjetDessin& o = d::Objets[size_t(n)];
        const QRectF boite = o.BoitesCaracteres[size_t(k)];
        const QRectF b = o.Matrice->mapRect(boite.adjusted(0, boite.height() / 3, 0, -boite.height() / 3));
        const QRect r = QRect(Ecran(b.topLeft()), Ecran(b.bottomRight()));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (BleuSelection(im.pixelColor(x, y))) return true;
        return false;
    }
    static QImage Composer() {
        mod_CreerPathRegionBorder::CreerRegionsCadre();
        mod_Tracer::ConstruireCacheEdition();
        mod_Tracer::Redessiner(false);
        return d::GraphicsCanvas.Tampon().copy();
    }
};

TEST_F(TextMouseRoadTest, ANewFrameAClickADragTheEdgesAndTheMoveHandle) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();

    // 1. A drag on the page with the text tool draws a new, current frame.
    ChoisirOutilTexte();
    const QPointF haut(d::PageGauche + 100, d::PageHaut + 100), bas(d::PageGauche + 400, d::PageHaut + 220);
    qbtest::Glisser(window->picDraw, Ecran(haut), Ecran(bas));
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& nouveau = d::Objets[1];
    EXPECT_EQ(nouveau.TypeObjet, object_kinds::GenreTexte);
    EXPECT_EQ(d::ObjetCourant, 1);
    EXPECT_NEAR(nouveau.PointsCadre[0].X, haut.x(), 1.01);
    EXPECT_NEAR(nouveau.PointsCadre[0].Y, haut.y(), 1.01);
    EXPECT_NEAR(nouveau.PointsCadre[1].X, bas.x(), 1.01);
    EXPECT_NEAR(nouveau.PointsCadre[1].Y, bas.y(), 1.01);
    EXPECT_TRUE(nouveau.RegionCadreTexte) << "the band over the frame";
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 0}));

    // 2. A project holding «Hello world», opened; a click inside "world".
    d::Objets.assign(1, ObjetDessin{});
    d::ObjetCourant = 0;
    mod_Creation::CreerTexte(d::PageGauche + 100, d::PageHaut + 100, 400, 120);
    int32_t n = int32_t(d::Objets.size()) - 1;
    RunTexte run;
    run.Texte = QStringLiteral("Hello world");
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 20;
    d::Objets[size_t(n)].Runs = {run};
    d::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    ASSERT_EQ(d::Objets[size_t(n)].BoitesCaracteres.size(), 11u);
    // The frame is made 20 units wider than the text: a drag of 60 px
    // leftwards leaves room for "Hello" only.
    const float largeur = float(d::Objets[size_t(n)].BoitesCaracteres[10].right() -
                                d::Objets[size_t(n)].BoitesCaracteres[0].left());
    d::Objets.assign(1, ObjetDessin{});
    mod_Creation::CreerTexte(d::PageGauche + 100, d::PageHaut + 100, largeur + 20, 120);
    n = int32_t(d::Objets.size()) - 1;
    d::Objets[size_t(n)].Runs = {run};
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    const QString chemin = home.root() + "/souris.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 2u);
    n = 1;
    VueUnPourUn();
    ChoisirOutilTexte();
    mod_Texte::CalculerRegionsCaracteres(n);
    ASSERT_EQ(Lignes(n), 1);
    Cliquer(DansCaractere(n, 8, 0.25)); // the left of "r"
    EXPECT_EQ(d::ObjetCourant, n);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 8, 0, 8}));

    // 3. From before "w" to after "d": "world" is selected, its bands show.
    qbtest::Glisser(window->picDraw, DansCaractere(n, 6, 0.2), DansCaractere(n, 10, 0.8));
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 6, 0, 11}));
    const QImage im = Composer();
    EXPECT_TRUE(BleuDans(im, n, 6));
    EXPECT_TRUE(BleuDans(im, n, 10));
    EXPECT_FALSE(BleuDans(im, n, 2));

    // 4. The right edge 60 px to the left: the text flows onto two lines.
    const ObjetDessin& o = d::Objets[size_t(n)];
    const float droite = o.PointsCadre[1].X;
    const QPoint bord = Ecran(QPointF(droite, (o.PointsCadre[0].Y + o.PointsCadre[1].Y) / 2));
    Survoler(bord);
    ASSERT_EQ(d::TypePoignee, PoigneeLargeur);
    qbtest::Glisser(window->picDraw, bord, bord - QPoint(60, 0));
    EXPECT_NEAR(o.PointsCadre[1].X, droite - 60, 0.5);
    EXPECT_EQ(Lignes(n), 2);
    EXPECT_GT(o.BoitesCaracteres[6].center().y(), o.BoitesCaracteres[0].bottom()) << "world on the second line";

    // 5. The move handle: the frame moves by the pointer's movement.
    mod_CreerPathRegionBorder::CreerRegionsCadre();
    ASSERT_TRUE(o.RegionCadreTexte);
    const QPointF poignee = o.RegionCadreTexte->GetBounds().center();
    const PointF avant = o.PointsCadre[0];
    Survoler(Ecran(poignee));
    ASSERT_EQ(d::TypePoignee, PoigneeCadreTexte);
    qbtest::Glisser(window->picDraw, Ecran(poignee), Ecran(poignee) + QPoint(40, 30));
    EXPECT_NEAR(o.PointsCadre[0].X, avant.X + 40, 1.01);
    EXPECT_NEAR(o.PointsCadre[0].Y, avant.Y + 30, 1.01);

    // 6. Saved and reopened: the same frame, runs and lines.
    const std::array<PointF, 2> cadre{o.PointsCadre[0], o.PointsCadre[1]};
    const std::vector<RunTexte> runs = o.Runs;
    const std::vector<LigneTexte> lignes = o.Lignes;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& relu = d::Objets[1];
    EXPECT_EQ(relu.PointsCadre[0], cadre[0]);
    EXPECT_EQ(relu.PointsCadre[1], cadre[1]);
    ASSERT_EQ(relu.Runs.size(), runs.size());
    for (size_t r = 0; r < runs.size(); ++r) EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte);
    EXPECT_EQ(relu.Lignes, lignes);
}

} // namespace
