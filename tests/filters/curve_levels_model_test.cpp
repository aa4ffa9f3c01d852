// The tone dialogs' arithmetic without their windows: the channel curves'
// tables, the mouse edits and range handles of the curves, the pipettes of
// both dialogs, and the levels handles.
#include "filters/modele_courbes.h"
#include "filters/modele_niveaux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace C = modele_courbes;
namespace N = modele_niveaux;
using spline_naturelle::Spline;
using spline_naturelle::Valeurs;

Spline Points(const std::vector<std::pair<float, float>>& p) {
    Spline s;
    s.Redimensionner(int32_t(p.size()));
    for (size_t i = 0; i < p.size(); ++i) s.X[i + 1] = p[i].first, s.Y[i + 1] = p[i].second;
    return s;
}

Valeurs Tabuler(Spline s) {
    Valeurs t{};
    int32_t mini = 0, maxi = 0;
    spline_naturelle::Echantillonner(s, t, mini, maxi);
    return t;
}

TEST(TablesCourbes, ResetTwoPointsOvershootAndABentCurveTabulateAsTheBoxReads) {
    C::Courbes c;
    C::ResetCourbe(c);
    const Valeurs identite = Tabuler(c[0]);
    for (int x = 0; x <= 255; ++x) ASSERT_EQ(identite[size_t(x)], 255 - x) << x;
    EXPECT_EQ(identite[256], 1);

    Spline droite = Points({{20, 200}, {220, 40}});
    const Valeurs t = Tabuler(droite);
    EXPECT_EQ(droite.M[1], 0.0f);
    EXPECT_EQ(droite.M[2], 0.0f);
    EXPECT_EQ(t[120], 120);
    // Before the first point and after the last the ends are repeated.
    EXPECT_EQ(t[0], 200);
    EXPECT_EQ(t[255], 40);

    // A spline that leaves the box: above the top it is stored as 1, below
    // the bottom as 254 (not 0 and 255).
    const Valeurs haut = Tabuler(Points({{0, 255}, {30, 0}, {255, 0}}));
    const Valeurs bas = Tabuler(Points({{0, 0}, {30, 255}, {255, 255}}));
    EXPECT_EQ(haut[60], 1);
    EXPECT_EQ(bas[60], 254);

    const Valeurs courbe = Tabuler(Points({{0, 255}, {128, 64}, {256, -1}}));
    const int attendus[][2] = {{32, 200}, {64, 148}, {128, 64}, {192, 20}, {255, 1}};
    for (const auto& a : attendus) EXPECT_EQ(courbe[size_t(a[0])], a[1]) << a[0];
}

TEST(TablesCourbes, PointsSharingAnAbscissaGiveNoNaNInTheTable) {
    // The white point on a component 0 leaves (0, 0) and (0, 0).
    C::Courbes c;
    C::ResetCourbe(c);
    C::BalanceBlanc(c, 0, 0, 0);
    EXPECT_EQ(c[1].X[1], 0.0f);
    EXPECT_EQ(c[1].X[2], 0.0f);
    EXPECT_EQ(spline_naturelle::EvaluerSpline(c[1], 1, 0), 0.0f);
    const Valeurs t = Tabuler(c[1]);
    for (int x = 0; x <= 255; ++x) ASSERT_TRUE(t[size_t(x)] >= 0 && t[size_t(x)] <= 255) << x;

    // An inner pair on one abscissa: the setup keeps finite derivatives.
    Spline s = Points({{0, 255}, {100, 120}, {100, 60}, {255, 0}});
    const Valeurs u = Tabuler(s);
    for (float m : s.M) EXPECT_TRUE(std::isfinite(m));
    EXPECT_EQ(u[50], Tabuler(s)[50]);
}

TEST(SourisCourbes, HitTestInsertionAndDragLimits) {
    Spline s = Points({{0, 255}, {100, 150}, {108, 140}, {256, -1}});
    bool inseree = true;
    // Within 10 of points 2 and 3: the lower index.
    EXPECT_EQ(C::ChercherPoint(s, 104, 145), 2);
    // On a point's abscissa far from it.
    EXPECT_EQ(C::Presser(s, 108, 20, inseree), 3);
    EXPECT_FALSE(inseree);
    // Elsewhere a point is inserted in abscissa order.
    EXPECT_EQ(C::Presser(s, 50, 30, inseree), 2);
    EXPECT_TRUE(inseree);
    EXPECT_EQ(s.Nombre(), 5);
    EXPECT_EQ(s.X[3], 100.0f);

    Spline plein;
    plein.Redimensionner(32);
    for (int i = 1; i <= 32; ++i) plein.X[size_t(i)] = float(i * 8 - 8), plein.Y[size_t(i)] = 0;
    EXPECT_EQ(C::Presser(plein, 4, 200, inseree), -1);
    EXPECT_EQ(plein.Nombre(), 32);

    // The first point within [0, X(2)), the last within (X(n - 1), 255];
    // each coordinate is tested on its own.
    Spline d = Points({{10, 250}, {100, 100}, {200, 5}});
    const struct {
        int32_t k;
        float x, y, X, Y;
    } cas[] = {{1, 100, 300, 10, 250}, {1, 0, 240, 0, 240}, {1, -1, 230, 0, 230}, {1, 99.5f, 10, 99.5f, 10},
               {3, 99.5f, 20, 200, 20},  {3, 255, 0, 255, 0},  {3, 256, 1, 255, 1},  {2, 255, 7, 100, 7}};
    for (const auto& c : cas) {
        C::Deplacer(d, c.k, c.x, c.y);
        EXPECT_EQ(d.X[size_t(c.k)], c.X) << c.k << " " << c.x;
        EXPECT_EQ(d.Y[size_t(c.k)], c.Y) << c.k << " " << c.y;
    }
}

TEST(SourisCourbes, RangeHandlesKeepTheirGapAndReadTheIdentityEnd) {
    const float gauche = 32, largeur = 256;
    Spline s = Points({{0, 255}, {60, 100}, {256, -1}});
    // The left handle stops 10 short of the second point.
    const float l = C::GlisserGauche(gauche, 200, gauche, s);
    EXPECT_EQ(l, gauche + 50);
    EXPECT_EQ(C::AbscisseGauche(l, gauche), 50.0f);
    EXPECT_EQ(C::GlisserGauche(gauche, -20, gauche, s), gauche);
    // With the second point below 10 the limit wins over the strip's edge.
    EXPECT_EQ(C::AbscisseGauche(C::GlisserGauche(gauche, 3, gauche, Points({{0, 255}, {6, 0}})), gauche), 0.0f);

    // The right handle reads 256 whenever it stands more than 250 right.
    for (const float v : {250.5f, 251.0f, 255.0f}) EXPECT_EQ(C::AbscisseDroite(gauche + v, gauche), 256.0f) << v;
    EXPECT_EQ(C::AbscisseDroite(gauche + 250, gauche), 250.0f);
    const float r = C::GlisserDroite(gauche + 251, 30, gauche, largeur, s);
    EXPECT_EQ(r, gauche + largeur - 5);
    EXPECT_EQ(C::GlisserDroite(gauche + 100, -100, gauche, largeur, s), gauche + 70);
}

TEST(PipettesCourbes, WhiteBlackGreyAndColourPointsRebuildTheColourCurves) {
    C::Courbes c;
    C::ResetCourbe(c);
    C::BalanceBlanc(c, 255, 255, 255);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c[size_t(k)].Nombre(), 2);
        EXPECT_EQ(c[size_t(k)].X[1], 0.0f); EXPECT_EQ(c[size_t(k)].Y[1], 255.0f);
        EXPECT_EQ(c[size_t(k)].X[2], 255.0f); EXPECT_EQ(c[size_t(k)].Y[2], 0.0f);
    }
    // A white point set earlier is the pivot of the black point: here the
    // line from (40, 255) to (200, 0) reaches the top inside the box.
    C::ResetCourbe(c);
    C::BalanceBlanc(c, 200, 200, 200);
    C::BalanceNoir(c, 40, 40, 40);
    EXPECT_EQ(c[1].X[1], 40.0f); EXPECT_EQ(c[1].Y[1], 255.0f);
    EXPECT_FLOAT_EQ(c[1].X[2], 200.0f); EXPECT_FLOAT_EQ(c[1].Y[2], 0.0f);

    C::ResetCourbe(c);
    C::BalanceNoir(c, 255, 255, 255);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c[size_t(k)].X[1], 255.0f); EXPECT_EQ(c[size_t(k)].Y[1], 255.0f);
        EXPECT_EQ(c[size_t(k)].X[2], 255.0f); EXPECT_EQ(c[size_t(k)].Y[2], 255.0f);
    }
    // The overall curve is reset by both.
    EXPECT_EQ(c[0].X[2], 256.0f);

    C::ResetCourbe(c);
    C::BalanceGris(c, 200, 100, 50);
    const float milieux[] = {200, 100, 50};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c[size_t(k)].Nombre(), 3);
        EXPECT_EQ(c[size_t(k)].X[2], milieux[k - 1]) << k;
        EXPECT_EQ(c[size_t(k)].Y[2], 125.0f) << k;
    }
    C::BalanceGris(c, 90, 90, 90);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(c[size_t(k)].X[2], 125.0f);

    C::BalanceCouleur(c, {10, 20, 30}, {255, 128, 0});
    EXPECT_EQ(c[1].X[2], 10.0f); EXPECT_EQ(c[1].Y[2], 0.0f);
    EXPECT_EQ(c[3].X[2], 30.0f); EXPECT_EQ(c[3].Y[2], 255.0f);
}

TEST(Niveaux, HandlesMiddleRatioAndPipettes) {
    const float echelle = 256.0f / 256;
    const struct {
        float gauche;
        int32_t niveau;
    } positions[] = {{-3, 0}, {0, 0}, {128.5f, 128}, {250, 250}, {250.5f, 256}, {256, 256}};
    for (const auto& p : positions) EXPECT_EQ(N::NiveauDePosition(p.gauche, echelle), p.niveau) << p.gauche;

    // The middle keeps its ratio when black or white moves.
    N::Niveaux n{0, 64, 255, 0, 255};
    const float rapport = N::RapportMilieu(n);
    n[N::EntreeBlanc] = 128;
    EXPECT_EQ(N::MilieuSuivi(rapport, n), 32);
    // White on black (a pipette did it): the next drag takes the half.
    EXPECT_EQ(N::RapportMilieu({100, 100, 100, 0, 255}), 0.5f);
    EXPECT_EQ(N::Limiter(300, 200, 10), 200.0f);
    EXPECT_EQ(N::Limiter(-5, 200, 10), 10.0f);
    // When the limits cross the lower one wins.
    EXPECT_EQ(N::Limiter(50, 5, 20), 20.0f);

    N::Niveaux rgb, r, g, b;
    const N::Canaux c{&rgb, &r, &g, &b};
    N::ResetNiveau(c);
    N::BalanceBlanc(c, 200, 90, 90);
    EXPECT_EQ(r, (N::Niveaux{0, 100, 200, 0, 255}));
    r[N::EntreeNoir] = 60;
    N::BalanceBlanc(c, 200, 90, 90);
    EXPECT_EQ(r, (N::Niveaux{60, 70, 200, 0, 255}));
    EXPECT_EQ(rgb, N::Neutres);

    N::ResetNiveau(c);
    N::BalanceNoir(c, 40, 0, 0);
    EXPECT_EQ(r, (N::Niveaux{40, 107, 255, 0, 255}));

    N::BalanceGris(c, 200, 100, 50);
    EXPECT_EQ(r[1], 200); EXPECT_EQ(g[1], 100); EXPECT_EQ(b[1], 50);
    N::BalanceGris(c, 77, 77, 77);
    EXPECT_EQ(r[1], 125); EXPECT_EQ(g[1], 125); EXPECT_EQ(b[1], 125);
    EXPECT_EQ(r[0], 0); EXPECT_EQ(r[2], 255);
}

} // namespace
