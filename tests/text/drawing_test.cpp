// Drawing laid-out text, and the engine's promises at zooms 1 and 4: glyphs
// where the positions say, ink inside each character's box, runs of one line
// close without overlapping, justified words apart.
#include "app/mod_InitialisationDestruction.h"
#include "core/state_resources.h"
#include "text_fixture.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

using namespace text_tests;

namespace {

class DessinTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
    }

    // Object n drawn on white at zoom z, as the canvas draws it (view, then
    // the object's matrix).
    static QImage Rendre(const ObjetDessin& o, double z, QSize taille = QSize(420, 220)) {
        QImage image(taille * z, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setTransform(*o.Matrice * QTransform::fromScale(z, z));
        mod_Texte::DessinerTexte(p, o);
        return image;
    }
    static QImage Rendre(int32_t n, double z, QSize taille = QSize(420, 220)) { return Rendre(Objet(n), z, taille); }
    // Object n drawn with fragment k alone.
    static QImage RendreFragment(int32_t n, size_t k, double z) {
        ObjetDessin o = Objet(n);
        o.Lignes = {Objet(n).Lignes[k]};
        return Rendre(o, z);
    }
    static bool AUneEncre(const QImage& im) {
        for (int y = 0; y < im.height(); ++y) {
            const QRgb* ligne = reinterpret_cast<const QRgb*>(im.constScanLine(y));
            for (int x = 0; x < im.width(); ++x)
                if (Encre(ligne[x])) return true;
        }
        return false;
    }
    static bool Encre(QRgb c) { return qGray(c) < 200; }
    // Inked pixels of the image within [x0, x1) x [y0, y1).
    static int Encres(const QImage& im, int x0, int x1, int y0 = 0, int y1 = -1) {
        if (y1 < 0) y1 = im.height();
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, im.height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, im.width()); ++x) n += Encre(im.pixel(x, y));
        return n;
    }
    // The inked columns' span (first, last), or (-1, -1).
    static std::pair<int, int> Colonnes(const QImage& im) {
        int premier = -1, dernier = -1;
        for (int x = 0; x < im.width(); ++x)
            if (Encres(im, x, x + 1) > 0) {
                if (premier < 0) premier = x;
                dernier = x;
            }
        return {premier, dernier};
    }
    // One fragment of run 0 at (x, y).
    static int32_t Fragment(const QString& texte, QPointF coin, Morceau m = {}) {
        m.texte = texte;
        const int32_t n = Cadre({0, 0, 400, 200}, {m});
        LigneTexte l;
        l.Texte = texte;
        l.X = float(coin.x());
        l.Y = float(coin.y());
        Objet(n).Lignes = {l, LigneTexte{}};
        return n;
    }
};

} // namespace

TEST_F(DessinTest, EachCharacterIsDrawnWhereItsPositionSaysAtZoomOneAndFour) {
    const QString texte = QStringLiteral("HIHIH");
    const int32_t n = Fragment(texte, {20, 30}, {QString(), 24});
    const QFont& police = Police(n, 0);
    // The glyphs drawn are placed at the positions the layout reads.
    const QList<QGlyphRun> glyphes = text_engine::Glyphes(police, texte);
    ASSERT_EQ(glyphes.size(), 1);
    ASSERT_EQ(glyphes[0].positions().size(), texte.size());
    for (int k = 0; k < texte.size(); ++k)
        EXPECT_NEAR(glyphes[0].positions()[k].x() + text_engine::Marge(police),
                    text_engine::PositionCaractere(police, texte, k), 1e-3);

    const float hauteur = float(Boite(n, 0, texte).height());
    for (const double z : {1.0, 4.0}) {
        const QImage im = Rendre(n, z);
        auto colonne = [&](int k) { return int(std::lround(z * (20 + text_engine::PositionCaractere(police, texte, k)))); };
        for (int k = 0; k < texte.size(); ++k) {
            // Ink in the character's box, none on the borders between boxes.
            EXPECT_GT(Encres(im, colonne(k), colonne(k + 1)), 0) << z << " " << k;
            EXPECT_EQ(Encres(im, colonne(k), colonne(k) + 1), 0) << z << " " << k;
        }
        EXPECT_EQ(Encres(im, colonne(texte.size()), colonne(texte.size()) + 1), 0) << z;
        EXPECT_EQ(Encres(im, 0, colonne(0)), 0) << z;
        EXPECT_EQ(Encres(im, colonne(texte.size()), im.width()), 0) << z;
        // And within the line's height.
        EXPECT_EQ(Encres(im, 0, im.width(), 0, int(z * 30)), 0) << z;
        EXPECT_EQ(Encres(im, 0, im.width(), int(std::ceil(z * (30 + hauteur))), im.height()), 0) << z;
    }
}

TEST_F(DessinTest, FragmentsOfTwoRunsOnALineStandCloseWithoutOverlapping) {
    const struct {
        float a, b;
    } tailles[] = {{12, 12}, {24, 12}, {12, 24}};
    for (const auto& t : tailles) {
        const int32_t n = Cadre({0, 0, 400, 200}, {{QStringLiteral("Hello "), t.a}, {QStringLiteral("world"), t.b}});
        MettreEnPage(n);
        const auto& l = Objet(n).Lignes;
        ASSERT_EQ(l.size(), 3U);
        const QFont& a = Police(n, 0);
        const QFont& b = Police(n, 1);
        const float fin = l[0].X + text_engine::PositionCaractere(a, l[0].Texte, int32_t(l[0].Texte.size()));
        const float debut = l[1].X + text_engine::PositionCaractere(b, l[1].Texte, 0);
        const float em = std::max(text_engine::Em(a), text_engine::Em(b));
        EXPECT_GE(debut - fin, 0) << t.a << "/" << t.b;
        EXPECT_LE(debut - fin, 0.2F * em) << t.a << "/" << t.b;

        // Drawn apart at both zooms: the first run's ink ends before the second's starts.
        for (const double z : {1.0, 4.0})
            EXPECT_LT(Colonnes(RendreFragment(n, 0, z)).second, Colonnes(RendreFragment(n, 1, z)).first) << z;
    }
}

TEST_F(DessinTest, WordsOfAJustifiedLineNeverOverlap) {
    Morceau a{QStringLiteral("Le texte justifie s'etale sur la ligne, "), 12};
    a.alignement = 3;
    Morceau b{QStringLiteral("mot")};
    Morceau c{QStringLiteral("coupe en deux runs et encore des mots pour remplir plusieurs lignes."), 14};
    const int32_t n = Cadre({0, 0, 220, 300}, {a, b, c});
    MettreEnPage(n);
    const auto& l = Objet(n).Lignes;
    int32_t paires = 0;
    const LigneTexte* precedent = nullptr;
    for (const LigneTexte& f : l) {
        if (vb::IsTrue(f.DebutLigne)) precedent = nullptr;
        if (f.Texte.isEmpty() || vb::IsTrue(f.EstEspace)) continue;
        const QFont& police = Police(n, f.Run);
        if (precedent) {
            const QFont& pp = Police(n, precedent->Run);
            const float fin = precedent->X + text_engine::PositionCaractere(pp, precedent->Texte, int32_t(precedent->Texte.size()));
            const float debut = f.X + text_engine::PositionCaractere(police, f.Texte, 0);
            EXPECT_GE(debut, fin - 1e-3F) << precedent->Texte.toStdString() << " | " << f.Texte.toStdString();
            ++paires;
        }
        precedent = &f;
    }
    EXPECT_GT(paires, 6);
}

TEST_F(DessinTest, FillBrushOverflowAndSpaces) {
    const int32_t n = Cadre({0, 0, 400, 200}, {{QStringLiteral("Rouge"), 24, "Arial", 0x0000FF}});
    Objet(n).Lignes = {LigneTexte{}, LigneTexte{}, LigneTexte{}, LigneTexte{}};
    auto& l = Objet(n).Lignes;
    l[0].Texte = QStringLiteral("Rouge");
    l[0].X = 10;
    l[0].Y = 10;
    l[1] = l[0];
    l[1].Y = 60;
    l[1].HorsBordure = vb::True;
    l[2] = l[0];
    l[2].Y = 110;
    l[2].EstEspace = vb::True;
    const int bas = 160;

    // The run's own colour; the overflow in translucent black; spaces never.
    QImage im = Rendre(n, 1);
    auto dominante = [&](int y0, int y1) {
        int rouges = 0, gris = 0, vertes = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (!Encre(c.rgb()) && c.red() > 200 && c.green() > 200) continue;
                if (c.red() > c.green() + 60) ++rouges;
                else if (c.green() > c.red() + 60) ++vertes;
                else if (std::abs(c.red() - c.green()) < 8 && c.red() >= 160) ++gris;
            }
        return std::tuple{rouges, gris, vertes};
    };
    auto [r0, g0, v0] = dominante(0, 50);
    EXPECT_GT(r0, 20);
    EXPECT_EQ(v0, 0);
    auto [r1, g1, v1] = dominante(50, 100);
    EXPECT_EQ(r1, 0);
    EXPECT_GT(g1, 20);
    EXPECT_EQ(Encres(im, 0, im.width(), 100, bas), 0);
    int plusSombre = 255;
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < im.width(); ++x) plusSombre = std::min(plusSombre, qGray(im.pixel(x, y)));
    EXPECT_GE(plusSombre, 255 - 80 - 2); // alpha 80 of black on white

    // A fill brush paints every fragment but the overflow, whatever the runs say.
    Objet(n).Brosse = std::make_shared<QBrush>(QColor(0, 160, 0));
    im = Rendre(n, 1);
    std::tie(r0, g0, v0) = dominante(0, 50);
    EXPECT_EQ(r0, 0);
    EXPECT_GT(v0, 20);
    std::tie(r1, g1, v1) = dominante(50, 100);
    EXPECT_EQ(v1, 0);
    EXPECT_GT(g1, 20);
    EXPECT_EQ(Encres(im, 0, im.width(), 100, bas), 0);
}

TEST_F(DessinTest, UnderlinedRunsShowTheirLineAndSpacesStayBare) {
    Morceau m{QString(), 24};
    m.souligne = true;
    const int32_t n = Fragment(QStringLiteral("i i"), {10, 10}, m);
    const float droite = 10 + text_engine::PositionCaractere(Police(n, 0), QStringLiteral("i i"), 3);
    const float gauche = 10 + text_engine::PositionCaractere(Police(n, 0), QStringLiteral("i i"), 0);
    auto ligneContinue = [&](const QImage& im) {
        for (int y = 0; y < im.height(); ++y) {
            int encre = 0;
            for (int x = int(gauche) + 1; x < int(droite) - 1; ++x) encre += qGray(im.pixel(x, y)) < 160;
            if (encre >= int(droite - gauche) - 3) return true;
        }
        return false;
    };
    EXPECT_TRUE(ligneContinue(Rendre(n, 1)));
    Objet(n).Runs[0].Police->setUnderline(false);
    EXPECT_FALSE(ligneContinue(Rendre(n, 1)));
}

// Under a moved and scaled view, as the canvas draws a text while it is
// edited, the underline stays under its text: between the run's ends and
// just below its glyphs, and nowhere else.
TEST_F(DessinTest, AnUnderlineStaysUnderItsTextInAMovedView) {
    Morceau m{QString(), 24};
    m.souligne = true;
    const int32_t n = Fragment(QStringLiteral("mmmm"), {10, 10}, m);
    const QFont police = Police(n, 0);
    for (const double z : {1.0, 0.66}) {
        SCOPED_TRACE(z);
        const QPointF decalage(150, 90);
        QImage image(QSize(500, 320), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setTransform(*Objet(n).Matrice * QTransform::fromScale(z, z) * QTransform::fromTranslate(decalage.x(), decalage.y()));
            mod_Texte::DessinerTexte(p, Objet(n));
        }
        const double gauche = decalage.x() + z * (10 + text_engine::PositionCaractere(police, QStringLiteral("mmmm"), 0));
        const double droite = decalage.x() + z * (10 + text_engine::PositionCaractere(police, QStringLiteral("mmmm"), 4));
        // The rows where ink runs along most of the word: the underline's.
        std::vector<int> lignes;
        for (int y = 0; y < image.height(); ++y) {
            int encre = 0, premier = -1;
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    ++encre;
                    if (premier < 0) premier = x;
                }
            if (encre >= int(0.9 * (droite - gauche))) {
                lignes.push_back(y);
                EXPECT_NEAR(premier, gauche, 2) << "row " << y;
            }
        }
        ASSERT_FALSE(lignes.empty());
        // Just below the glyphs: within the line's height from the text's top.
        const double haut = decalage.y() + z * 10, bas = haut + z * text_engine::Mesurer(police, QStringLiteral("mmmm")).height();
        EXPECT_GT(lignes.front(), haut);
        EXPECT_LT(lignes.back(), bas);
    }
}

// A soft hyphen inside a word (text pasted from a word processor) shapes to
// a run of no glyphs; an underlined or struck-out run drawn with it made Qt
// measure a glyph before the first and crash.
TEST_F(DessinTest, AnUnderlinedOrStruckOutWordWithASoftHyphenIsDrawn) {
    const QString texte = QStringLiteral("con") + QChar(0x00AD) + QStringLiteral("ditionnel");
    for (const bool barre : {false, true}) {
        // Carlito, which stands in for Calibri, has no glyph for it.
        Morceau m{QString(), 24, QStringLiteral("Carlito")};
        m.souligne = !barre;
        const int32_t n = Fragment(texte, {10, 10}, m);
        QFont& police = *Objet(n).Runs[0].Police;
        police.setStrikeOut(barre);
        for (const QGlyphRun& run : text_engine::Glyphes(police, texte))
            EXPECT_FALSE(run.glyphIndexes().isEmpty()) << barre;
        EXPECT_TRUE(AUneEncre(Rendre(n, 1))) << barre;
    }
}

TEST_F(DessinTest, FragmentsOfMissingRunsFontlessRunsAndUnusableSizesAreHandled) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float taille : {0.0F, nan, 1e9F}) {
        const int32_t n = Cadre({0, 0, 400, 200}, {{QStringLiteral("Taille"), taille}});
        MettreEnPage(n);
        ASSERT_GE(Objet(n).Lignes.size(), 2U);
        // 1638 points at most: the first letter fits a picture of 2400 pixels.
        EXPECT_TRUE(AUneEncre(Rendre(n, 1, QSize(2400, 2400)))) << taille;
    }
    const int32_t n = Fragment(QStringLiteral("abc"), {10, 10});
    Objet(n).Lignes[0].Run = 5;
    EXPECT_EQ(Encres(Rendre(n, 1), 0, 420), 0);
    Objet(n).Lignes[0].Run = -1;
    EXPECT_EQ(Encres(Rendre(n, 1), 0, 420), 0);
    Objet(n).Lignes[0].Run = 0;
    Objet(n).Runs[0].Police.reset();
    EXPECT_EQ(Encres(Rendre(n, 1), 0, 420), 0);
}
