// Runs and their fonts: positions of the runs in the whole text, the pending
// attribute operation, the fonts, line heights, brushes and formats they get,
// the fallback of a missing family, and sizes that files give unusable.
#include "platform/gdip_string_format.h"
#include "text_fixture.h"

#include <QBrush>
#include <QColor>
#include <cmath>
#include <limits>

using namespace text_tests;

namespace {

// Adds nothing to TexteTest; it gives these tests a suite name of their own and keeps the common
// set-up and clean-up.
class RunsTest : public TexteTest {};

} // namespace

TEST_F(RunsTest, RunPositionsCountParagraphMarksAndEmptyRuns) {
    const int32_t n = Cadre({0, 0, 100, 100}, {{QStringLiteral("ab\u00A4")}, {QString()}, {QStringLiteral("c")}});
    // Cadre asks only for the fonts, so the positions are computed by this call before they are
    // read.
    mod_Texte::CalculerPositionsRuns(n);
    const auto& runs = Objet(n).Runs;
    EXPECT_EQ(runs[0].Debut, 0);
    // The paragraph mark counts as one character: "ab" and its mark make 3.
    EXPECT_EQ(runs[0].Longueur, 3);
    // An empty run starts where the run after it starts.
    EXPECT_EQ(runs[1].Debut, 3);
    EXPECT_EQ(runs[1].Longueur, 0);
    EXPECT_EQ(runs[2].Debut, 3);
    EXPECT_EQ(runs[2].Longueur, 1);
    // The total is the sum of the lengths, 3 + 0 + 1.
    EXPECT_EQ(Objet(n).NbCaracteres, 4);
}

TEST_F(RunsTest, AjouterRunGivesTheNewRunsIndex) {
    D::Objets.resize(3);
    // Slot 1 has no runs yet, so the new one gets index 0; slot 2 below already has one and gives
    // 1.
    EXPECT_EQ(mod_Texte::AjouterRun(1), 0);
    D::Objets[2].Runs.assign(1, RunTexte{});
    EXPECT_EQ(mod_Texte::AjouterRun(2), 1);
    EXPECT_EQ(D::Objets[2].Runs[1], RunTexte{});
    // Index 7 is past the three slots: the call gives 0 and the table does not grow.
    EXPECT_EQ(mod_Texte::AjouterRun(7), 0);
    EXPECT_EQ(D::Objets.size(), 3U);
}

TEST_F(RunsTest, CodeZeroCopiesTheSevenAttributesAndBuildsTheRun) {
    // Size and family differ from the current ones set below, so a value that was not copied would
    // show.
    const int32_t n = Cadre({0, 0, 100, 100}, {{QStringLiteral("x"), 30, QStringLiteral("Times New Roman")}});
    D::AlignementCourant = 2;
    D::CouleurRemplissage = 0x0000FF; // red
    D::PoliceCourante = QStringLiteral("Arial");
    D::TailleCourante = 12;
    D::GrasCourant = vb::True;
    D::ItaliqueCourant = vb::False;
    D::SouligneCourant = vb::True;
    // Code 0 takes all seven current attributes into the run, unlike the code 8 that Cadre uses,
    // which takes none.
    D::OperationTexte = 0;
    // The false asks for the font, brush and format to be built as well; true would copy
    // attributes only.
    mod_Texte::CreerPolicesTexte(n, 0, false);
    const RunTexte& run = Objet(n).Runs[0];
    EXPECT_EQ(run.Alignement, 2);
    EXPECT_EQ(run.Couleur, 0x0000FF);
    EXPECT_EQ(run.NomPolice, "Arial");
    EXPECT_FLOAT_EQ(run.Taille, 12);
    EXPECT_EQ(run.Gras, vb::True);
    EXPECT_EQ(run.Italique, vb::False);
    EXPECT_EQ(run.Souligne, vb::True);
    // Stops here if one of the three is null, since the lines below dereference them.
    ASSERT_TRUE(run.Police && run.Brosse && run.Format);
    EXPECT_TRUE(run.Police->bold());
    EXPECT_FALSE(run.Police->italic());
    EXPECT_TRUE(run.Police->underline());
    // 12 points are 16 document pixels, whatever the screen.
    EXPECT_FLOAT_EQ(text_engine::Em(*run.Police), 16);
    // The line height is one and a half times the size in points: 12 * 1.5 = 18.
    EXPECT_FLOAT_EQ(run.HauteurLigne, 18);
    // The run's colour has red in the low byte, Qt's value has it above green and blue with the
    // alpha on top, so 0x0000FF becomes opaque 0xFFFF0000.
    EXPECT_EQ(run.Brosse->color().rgba(), 0xFFFF0000U);
    // Alignment is the layout's: the format stays near and near.
    EXPECT_EQ(*run.Format, qb::GdipStringFormat{});
}

TEST_F(RunsTest, OneAttributeCodeChangesOnlyItsField) {
    const int32_t n = Cadre({0, 0, 100, 100}, {{QStringLiteral("x"), 12, QStringLiteral("Arial"), 0x123456, true}});
    // A copy, not a reference: the call below changes the run in place, and the old values are
    // needed for comparison.
    const RunTexte avant = Objet(n).Runs[0];
    D::TailleCourante = 20;
    // The current family is changed too, to show that code 4, the size alone, leaves it out of the
    // run.
    D::PoliceCourante = QStringLiteral("Calibri");
    D::OperationTexte = 4;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    const RunTexte& run = Objet(n).Runs[0];
    EXPECT_FLOAT_EQ(run.Taille, 20);
    EXPECT_FLOAT_EQ(run.HauteurLigne, 30);
    // 20 points * 4 / 3 = 26.67 pixels, written as 80 / 3 to stay exact.
    EXPECT_FLOAT_EQ(text_engine::Em(*run.Police), 80.0F / 3);
    EXPECT_EQ(run.NomPolice, avant.NomPolice);
    EXPECT_EQ(run.Couleur, avant.Couleur);
    EXPECT_EQ(run.Gras, avant.Gras);
    EXPECT_EQ(run.Alignement, avant.Alignement);

    // Attributes only: the family is copied, nothing is built again.
    D::OperationTexte = 3;
    mod_Texte::CreerPolicesTexte(n, 0, true);
    EXPECT_EQ(run.NomPolice, "Calibri");
    // Still the em of the earlier build. It says nothing about the family, which the run has
    // changed without a new font.
    EXPECT_FLOAT_EQ(text_engine::Em(*run.Police), 80.0F / 3);
    const RunTexte apres = run;
    D::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, true);
    EXPECT_EQ(run, apres);
    // Compares the pointers: after code 8 with true the run still holds the very same font object.
    EXPECT_EQ(run.Police, apres.Police);
}

TEST_F(RunsTest, OlderByteSizeIsTakenOver) {
    RunTexte lu;
    lu.Texte = QStringLiteral("x");
    lu.NomPolice = QStringLiteral("Arial");
    // Only the byte size is given a value; building the fonts moves it into the float size.
    lu.TailleOctet = 10;
    D::Objets.resize(2);
    D::Objets[1].Runs = {lu};
    mod_Texte::CreerPolicesTexte(1, 0, false);
    const RunTexte& run = D::Objets[1].Runs[0];
    EXPECT_FLOAT_EQ(run.Taille, 10);
    // Once moved, the byte goes back to 0, and the height follows from the new size: 10 * 1.5 =
    // 15.
    EXPECT_EQ(run.TailleOctet, 0);
    EXPECT_FLOAT_EQ(run.HauteurLigne, 15);
}

TEST_F(RunsTest, UnusableSizesAreMeasuredAtABoundedSizeAndKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Cas {
        float stockee;
        // Zero and NaN are measured at 10 points, anything else is held between 1 and 1638. So 1e9
        // gives an em of 1638 * 4 / 3 = 2184 and a height of 2457, and -5 is measured as 1.
        float points; // the size the run is measured at
    } cas[] = {{0, 10}, {nan, 10}, {1e9F, 1638}, {-5, 1}, {0.25F, 1}, {12, 12}};
    for (const Cas& c : cas) {
        const int32_t n = Cadre({0, 0, 100, 100}, {{QStringLiteral("x"), c.stockee}});
        const RunTexte& run = Objet(n).Runs[0];
        EXPECT_FLOAT_EQ(text_engine::Em(*run.Police), c.points * 4 / 3) << c.stockee;
        EXPECT_FLOAT_EQ(run.HauteurLigne, c.points * 1.5F) << c.stockee;
        // NaN never equals itself, so the kept value needs its own check. The bounds apply to the
        // measuring only: the run's size stays as it was stored.
        if (std::isnan(c.stockee)) EXPECT_TRUE(std::isnan(run.Taille));
        else EXPECT_FLOAT_EQ(run.Taille, c.stockee);
    }
}

TEST_F(RunsTest, MissingFamilyFallsBackInTheRunTheCurrentFontAndTheFontBox) {
    int selections = 0;
    QString montree;
    // The callback holds references to locals of this test, so it must not outlive it;
    // TexteTest::TearDown sets it back to null. Reading the current font inside it shows that the
    // font has changed before the box is told.
    main_window::Services().SelectionnerPoliceCourante = [&] {
        ++selections;
        montree = D::PoliceCourante;
    };
    D::PoliceCourante = QStringLiteral("Times New Roman");
    // The fallback depends on the machine: Calibri where a face serves it, otherwise Arial.
    const QString repli = text_engine::PoliceInstallee(QStringLiteral("Calibri")) ? QStringLiteral("Calibri")
                                                                                  : QStringLiteral("Arial");
    const int32_t n = Cadre({0, 0, 100, 100}, {{QStringLiteral("x"), 12, QStringLiteral("NoSuchFamily")}});
    EXPECT_EQ(Objet(n).Runs[0].NomPolice, repli);
    EXPECT_EQ(D::PoliceCourante, repli);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(montree, repli);

    // Names served by a metric-compatible face keep their own name.
    for (const char* nom : {"Times New Roman", "Arial", "Courier New"}) {
        const int32_t m = Cadre({0, 0, 100, 100}, {{QStringLiteral("x"), 12, QString::fromLatin1(nom)}});
        EXPECT_EQ(Objet(m).Runs[0].NomPolice, nom);
    }
    // The three families that were found must not call the font box again, so the count is still
    // 1.
    EXPECT_EQ(selections, 1);
}

TEST(TextEngineFonts, NamesResolveToTheirMetricCompatibleFaces) {
    struct Cas {
        const char* nom;
        const char* face;
    } cas[] = {{"Arial", "Liberation Sans"},
               {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"},
               {"Calibri", "Carlito"},
               {"Liberation Sans", "Liberation Sans"},
               {"NoSuchFamily", ""}};
    for (const Cas& c : cas) {
        EXPECT_EQ(text_engine::FacePolice(QString::fromLatin1(c.nom)), QString::fromLatin1(c.face)) << c.nom;
        // An empty face in the table means that no font serves the name, and PoliceInstallee must
        // agree with FacePolice on that.
        EXPECT_EQ(text_engine::PoliceInstallee(QString::fromLatin1(c.nom)), *c.face != 0) << c.nom;
    }
    // The font a run is shaped with names the face, not the name.
    EXPECT_EQ(text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false).families(),
              QStringList{QStringLiteral("Liberation Sans")});
}
