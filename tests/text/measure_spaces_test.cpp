// The measuring helpers of the layout (word break, string box, fit count,
// flattened outline) and the move of trailing spaces between runs.
#include "text_fixture.h"

#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

using namespace text_tests;

namespace {

class MesureTest : public TexteTest {};

QStringList Textes(const ObjetDessin& o) {
    QStringList t;
    for (const RunTexte& r : o.Runs) t << r.Texte;
    return t;
}

} // namespace

TEST(ChercherCoupureMot, BreaksAfterTheLastSpaceThatFits) {
    const QString vingt = QStringLiteral("abcdefgh ijk lmnopqr"); // 20 characters, spaces at 9 and 13
    struct Cas {
        QString texte;
        int32_t total, tenant, attendu;
    } cas[] = {
        {vingt, 20, 20, 20},                                    // all the rest fits
        {vingt, 20, 12, 9},                                     // last space among the 12 at 9
        {QStringLiteral("abcdefghijk lmnopqrs"), 20, 12, 12},   // the space at 12
        {QStringLiteral("abcdefghijklmnopqrst"), 20, 12, 12},   // no space: cut inside the word
        {vingt, 20, 0, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(mod_Texte::ChercherCoupureMot(c.texte, c.total, c.tenant), c.attendu) << c.tenant;
}

TEST_F(MesureTest, TrailingSpacesDoNotWidenAStringAndFontlessRunsMeasureNothing) {
    const int32_t n = Cadre({0, 0, 300, 100}, {{QStringLiteral("ab")}});
    const QRectF ab = mod_Texte::MesurerChaineRun(n, 0, QStringLiteral("ab"), 5, 7);
    EXPECT_EQ(mod_Texte::MesurerChaineRun(n, 0, QStringLiteral("ab  "), 5, 7), ab);
    EXPECT_EQ(ab.topLeft(), QPointF(5, 7));
    EXPECT_GT(ab.width(), 0);

    Objet(n).Runs[0].Police.reset();
    EXPECT_EQ(mod_Texte::CompterCaracteresTenant(n, 0, QStringLiteral("ab"), 1000, 18), 0);
    EXPECT_EQ(mod_Texte::MesurerChaineRun(n, 0, QStringLiteral("ab"), 5, 7), QRectF(5, 7, 200000, 18));
    EXPECT_EQ(mod_Texte::MesurerChaineRun(n, 3, QStringLiteral("ab"), 5, 7), QRectF(5, 7, 200000, 0));
}

TEST_F(MesureTest, FitCountIsTheFirstLineOfTheStringWrappedAtTheWidth) {
    const int32_t n = Cadre({0, 0, 300, 100}, {{QStringLiteral("hello world")}});
    const QString s = QStringLiteral("hello world");
    const float hello = float(Boite(n, 0, QStringLiteral("hello")).width());
    const float tout = float(Boite(n, 0, s).width());
    // The space after the last word that fits hangs past the line.
    EXPECT_EQ(mod_Texte::CompterCaracteresTenant(n, 0, s, hello + 0.5F, 18), 6);
    EXPECT_EQ(mod_Texte::CompterCaracteresTenant(n, 0, s, tout + 0.5F, 18), 11);
    // A word wider than the line is cut where the width ends.
    const int32_t coupe = mod_Texte::CompterCaracteresTenant(n, 0, s, hello / 2, 18);
    EXPECT_GE(coupe, 1);
    EXPECT_LT(coupe, 5);
}

// A room narrower than the first character fits nothing, though Qt puts one
// on any line; spaces after the characters that fit still hang past the end.
TEST(CompterTenant, NothingFitsARoomNarrowerThanTheFirstCharacter) {
    const QFont police = text_engine::PoliceRun(QStringLiteral("Arial"), 36, false, false, false);
    // The box of "W"; its glyph reaches about a pixel past its advance, and
    // a line must hold that too.
    const float w = float(text_engine::Mesurer(police, QStringLiteral("W")).width());
    const float tient = w + 4;
    ASSERT_GT(w, 2);
    struct Cas {
        const char* texte;
        float largeur;
        int32_t attendu;
    } cas[] = {
        {"W", 0, 0},
        {"W", -50, 0},
        {"W", w - 1, 0},
        {"W", tient, 1},
        {"W ", w - 1, 0},       // the space does not carry its character
        {"W ", tient, 2},       // the space hangs past the end
        {"Wa", w - 1, 0},
        {"Wa", tient, 1},
        {"   ", 0, 3},          // spaces alone take no width
    };
    for (const Cas& c : cas) {
        text_engine::ViderCache();
        EXPECT_EQ(text_engine::CompterTenant(police, QString::fromUtf8(c.texte), c.largeur), c.attendu)
            << '"' << c.texte << "\" in " << c.largeur;
    }
}

// The first line of a long paragraph, fitted on its first characters only,
// is the first line of the whole string wrapped at the width: with words,
// without any space (cut anywhere), with a run of spaces hanging past the end
// of the first characters tried, with a word across that end, and in scripts
// shaped by their neighbours.
TEST(CompterTenant, ALongParagraphsFirstLineIsThatOfTheWholeString) {
    const QFont police = text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false);
    // The whole string wrapped at the width less both paddings, on the same
    // 72 dots per inch device, shaped as the layout shapes it.
    const auto premiereLigne = [&police](const QString& texte, float largeur) {
        QImage reference(1, 1, QImage::Format_ARGB32_Premultiplied);
        reference.setDotsPerMeterX(qRound(72.0 / 0.0254));
        reference.setDotsPerMeterY(qRound(72.0 / 0.0254));
        QTextLayout d(texte, police, &reference);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        d.setTextOption(option);
        d.beginLayout();
        QTextLine ligne = d.createLine();
        ligne.setLineWidth(qreal(largeur - 2 * text_engine::Marge(police)));
        const int32_t n = ligne.textLength();
        d.endLayout();
        return n;
    };
    const auto repete = [](const QString& motif, qsizetype taille) {
        QString t;
        while (t.size() < taille) t += motif;
        return t.left(taille);
    };
    const QString mots = repete(QStringLiteral("Le vif renard brun saute par-dessus le chien. "), 30000);
    struct Cas {
        const char* nom;
        QString texte;
        float largeur;
    } cas[] = {
        {"words, narrow", mots, 300},
        {"words, wide", mots, 1282},
        {"words, wider than the first characters tried", mots, 9000},
        {"no space", repete(QStringLiteral("abcdefghij"), 20000), 700},
        {"spaces past the first characters tried", repete(QStringLiteral("mot "), 200) + QString(3000, ' ') + mots, 9000},
        {"a word across their end", repete(QStringLiteral("mot "), 255) + repete(QStringLiteral("x"), 400) + mots, 7900},
        {"joined letters", repete(QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 "), 8000), 900},
        {"no word spaces", repete(QString::fromUtf8("\u4eca\u65e5\u306f\u3044\u3044\u5929\u6c17\u3067\u3059\u3002"), 8000), 800},
    };
    for (const Cas& c : cas) {
        text_engine::ViderCache();
        const int32_t attendu = premiereLigne(c.texte, c.largeur);
        ASSERT_GT(attendu, 0) << c.nom;
        ASSERT_LT(attendu, c.texte.size()) << c.nom;
        EXPECT_EQ(text_engine::CompterTenant(police, c.texte, c.largeur), attendu) << c.nom;
    }
}

TEST_F(MesureTest, FlattenedOutlineComesBackInTheObjectsOwnSpace) {
    const int32_t n = Cadre({10, 20, 100, 50}, {{QStringLiteral("x")}});
    Objet(n).Chemin->Reset();
    Objet(n).Chemin->AddEllipse(10, 20, 100, 50);
    qb::GdipPath plat = *Objet(n).Chemin;
    plat.Flatten(0.1F);

    std::vector<PointF> points;
    int32_t nombre = -1;
    std::array<PointF, 2> coins{};
    mod_Texte::AplatirContourTexte(n, points, nombre, coins);
    ASSERT_EQ(nombre, plat.PointCount());
    ASSERT_EQ(points.size(), size_t(nombre) + 1);
    for (int32_t k = 0; k < nombre; ++k) {
        EXPECT_FLOAT_EQ(points[size_t(k)].X, float(plat.Points()[size_t(k)].x()));
        EXPECT_FLOAT_EQ(points[size_t(k)].Y, float(plat.Points()[size_t(k)].y()));
    }
    EXPECT_EQ(points.back(), PointF{});
    EXPECT_EQ(coins[0], (PointF{10, 20}));
    EXPECT_EQ(coins[1], (PointF{110, 70}));

    // Placed and turned on the page, the outline and the frame come back unturned.
    QTransform m;
    m.translate(300, 40);
    m.rotate(30);
    Objet(n).Matrice = std::make_shared<QTransform>(m);
    Objet(n).Chemin->Transform(m);
    Objet(n).PointsCadre[0] = {float(m.map(QPointF(10, 20)).x()), float(m.map(QPointF(10, 20)).y())};
    Objet(n).PointsCadre[1] = {float(m.map(QPointF(110, 70)).x()), float(m.map(QPointF(110, 70)).y())};
    mod_Texte::AplatirContourTexte(n, points, nombre, coins);
    EXPECT_NEAR(coins[0].X, 10, 1e-3);
    EXPECT_NEAR(coins[1].Y, 70, 1e-3);
    for (int32_t k = 0; k < nombre; ++k) {
        EXPECT_GE(points[size_t(k)].X, 10 - 1e-2);
        EXPECT_LE(points[size_t(k)].X, 110 + 1e-2);
        EXPECT_GE(points[size_t(k)].Y, 20 - 1e-2);
        EXPECT_LE(points[size_t(k)].Y, 70 + 1e-2);
    }
}

TEST_F(MesureTest, TrailingSpacesMoveToTheNextRunAndEmptiedRunsGo) {
    struct Cas {
        QStringList avant, apres;
    } cas[] = {
        {{"Hello ", "world"}, {"Hello", " world"}},
        {{"a  ", "   ", "b"}, {"a", "     b"}},
        {{"abc  ", "\u00A4def"}, {"abc  ", "\u00A4def"}},
        {{"x", "y  "}, {"x", "y  "}},
        {{"only  "}, {"only  "}},
        {{"", "a"}, {"", "a"}},       // an empty run that receives nothing stays
        {{"a", "", ""}, {"a", ""}},   // of two empty runs at the end only the last goes
    };
    for (const Cas& c : cas) {
        const int32_t n = Cadre({0, 0, 300, 100}, {});
        for (const QString& t : c.avant) Objet(n).Runs.push_back(EnRun({t}));
        mod_Texte::ReporterEspacesFinaux(n);
        EXPECT_EQ(Textes(Objet(n)), c.apres) << c.avant.join('|').toStdString();
        EXPECT_EQ(Textes(Objet(n)).join(QString()), c.avant.join(QString()));
    }
}

TEST_F(MesureTest, CaretOfTheEditedTextStaysOnItsCharacterAndInsideItsRuns) {
    const int32_t n = Cadre({0, 0, 300, 100}, {{QStringLiteral("Hello ")}, {QStringLiteral("world")}});
    D::ObjetCourant = n;
    D::SelRunDebut = D::SelRunFin = 1;
    D::SelPosDebut = D::SelPosFin = 2;
    mod_Texte::ReporterEspacesFinaux(n);
    EXPECT_EQ(D::SelRunDebut, 1);
    EXPECT_EQ(D::SelPosDebut, 3);
    EXPECT_EQ(D::SelPosFin, 3);

    // Emptied and removed: the caret follows the receiving run down one index.
    const int32_t m = Cadre({0, 0, 300, 100}, {{QStringLiteral("a  ")}, {QStringLiteral("   ")}, {QStringLiteral("b")}});
    D::ObjetCourant = m;
    D::SelRunDebut = D::SelRunFin = 2;
    D::SelPosDebut = D::SelPosFin = 1;
    mod_Texte::ReporterEspacesFinaux(m);
    EXPECT_EQ(D::SelRunDebut, 1);
    EXPECT_EQ(D::SelPosDebut, 6);
    EXPECT_EQ(Objet(m).Runs[1].Texte.at(5), QLatin1Char('b'));

    // A caret in a dropped last run is brought back inside the runs.
    const int32_t p = Cadre({0, 0, 300, 100}, {{QStringLiteral("ab")}, {QString()}});
    D::ObjetCourant = p;
    D::SelRunDebut = D::SelRunFin = 1;
    D::SelPosDebut = D::SelPosFin = 0;
    mod_Texte::ReporterEspacesFinaux(p);
    EXPECT_EQ(Objet(p).Runs.size(), 1U);
    EXPECT_EQ(D::SelRunDebut, 0);
    EXPECT_EQ(D::SelRunFin, 0);
    EXPECT_LE(D::SelPosFin, 2);
}

// A caret among the spaces that end a run (a space just typed there) moves
// with them, so that the next character typed follows them.
TEST_F(MesureTest, ACaretAmongTheMovedSpacesGoesWithThem) {
    struct Cas {
        QStringList avant;
        int32_t run, pos;
        QStringList apres;
        int32_t runApres, posApres;
    } cas[] = {
        {{"Bonjour ", "monde"}, 0, 8, {"Bonjour", " monde"}, 1, 1},
        {{"a  ", "b"}, 0, 2, {"a", "  b"}, 1, 1},
        {{"a  ", "b"}, 0, 3, {"a", "  b"}, 1, 2},
        {{"a  ", "b"}, 0, 1, {"a", "  b"}, 0, 1},   // before the spaces: it stays
        {{"x", "  ", "b"}, 1, 2, {"x", "  b"}, 1, 2},  // its run emptied and removed
    };
    for (const Cas& c : cas) {
        const int32_t n = Cadre({0, 0, 300, 100}, {});
        for (const QString& t : c.avant) Objet(n).Runs.push_back(EnRun({t}));
        D::ObjetCourant = n;
        D::SelRunDebut = D::SelRunFin = c.run;
        D::SelPosDebut = D::SelPosFin = c.pos;
        mod_Texte::ReporterEspacesFinaux(n);
        SCOPED_TRACE(c.avant.join('|').toStdString() + " at " + std::to_string(c.pos));
        EXPECT_EQ(Textes(Objet(n)), c.apres);
        EXPECT_EQ(D::SelRunDebut, c.runApres);
        EXPECT_EQ(D::SelRunFin, c.runApres);
        EXPECT_EQ(D::SelPosDebut, c.posApres);
        EXPECT_EQ(D::SelPosFin, c.posApres);
    }
}

TEST_F(MesureTest, LayingOutAnotherTextLeavesTheEditedCaretAlone) {
    const int32_t edite = Cadre({0, 0, 300, 100}, {{QStringLiteral("ab")}, {QStringLiteral("cd")}});
    const int32_t autre = Cadre({0, 0, 300, 100}, {{QStringLiteral("Hello ")}, {QStringLiteral("world")}});
    D::ObjetCourant = edite;
    D::SelRunDebut = D::SelRunFin = 1;
    D::SelPosDebut = D::SelPosFin = 2;
    MettreEnPage(autre);
    EXPECT_EQ(Textes(Objet(autre)), (QStringList{"Hello", " world"}));
    EXPECT_EQ(D::SelRunDebut, 1);
    EXPECT_EQ(D::SelPosDebut, 2);
    EXPECT_EQ(D::SelPosFin, 2);
}
