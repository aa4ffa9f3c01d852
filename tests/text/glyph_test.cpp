// Glyph typing: the outline of a character turned into segment records, the
// placement of each glyph on its line, the line state that Enter and
// Backspace step, combining a block and the prompt at the end of the tool.
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "text/glyph_outline.h"
#include "text/mod_Glyph.h"
#include "text/state_glyph.h"

#include <QPainterPath>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace D = mod_Declaration;
using glyph_outline::Segments;

// A straight segment is stored as a cubic whose control points lie on its ends.
bool Droit(const NoeudChemin& s) { return s.Points[0] == s.Points[1] && s.Points[2] == s.Points[3]; }

// Every figure of the segments: starts flagged, and ends with a straight
// segment back onto its first point. Returns the number of figures.
int Figures(const std::vector<NoeudChemin>& s) {
    int figures = 0;
    size_t debut = 0;
    // debut is the first segment of the figure being read. When a new flagged segment comes, the
    // one before it closed the previous figure and is checked then; the last figure has no
    // successor and is checked after the loop.
    for (size_t i = 0; i < s.size(); ++i) {
        if (!s[i].DebutFigure) continue;
        EXPECT_EQ(i == 0 || s[i - 1].Points[3] == s[debut].Points[0], true) << "figure before segment " << i;
        if (i > 0) {
            EXPECT_TRUE(Droit(s[i - 1]));
        }
        debut = i;
        ++figures;
    }
    // An empty list fails here, so outlines without a figure are checked by other means in the
    // tests.
    EXPECT_TRUE(!s.empty() && s[0].DebutFigure);
    if (!s.empty()) {
        EXPECT_TRUE(Droit(s.back()));
        EXPECT_EQ(s.back().Points[3], s[debut].Points[0]);
    }
    return figures;
}

TEST(GlyphOutlineTest, PathsBecomeClosedFiguresOfSegments) {
    struct Cas {
        const char* nom;
        QPainterPath chemin;
        std::vector<uint8_t> types;
        size_t segments;
        int figures;
    };
    QPainterPath carre;
    carre.addRect(0, 0, 10, 10);
    QPainterPath courbe;
    courbe.moveTo(0, 0);
    courbe.cubicTo(10, 0, 10, 10, 0, 10);
    courbe.closeSubpath();
    QPainterPath deux = carre;
    deux.addRect(20, 0, 5, 5);
    deux.moveTo(40, 40); // a lone point is no figure
    QPainterPath mixte;
    // Left open at (0,10): the contour is closed all the same, and the fourth segment goes from
    // there back to (0,0).
    mixte.moveTo(0, 0);
    mixte.lineTo(10, 0);
    mixte.cubicTo(12, 5, 12, 10, 10, 10);
    mixte.lineTo(0, 10);
    const std::vector<Cas> cas = {
        // The line closing the square onto its start is dropped: the flag stands for it.
        {"square", carre, {0, 1, 1, 0x81}, 4, 1},
        {"cubic closed", courbe, {0, 3, 3, 0x83}, 2, 1},
        {"two squares and a lone point", deux, {0, 1, 1, 0x81, 0, 1, 1, 0x81}, 8, 2},
        {"line, cubic, line, left open", mixte, {0, 1, 3, 3, 3, 0x81}, 4, 1},
    };
    for (const Cas& c : cas) {
        const glyph_outline::Contour contour = glyph_outline::DepuisChemin(c.chemin);
        EXPECT_EQ(contour.Types, c.types) << c.nom;
        const std::vector<NoeudChemin> s = Segments(contour);
        EXPECT_EQ(s.size(), c.segments) << c.nom;
        EXPECT_EQ(Figures(s), c.figures) << c.nom;
    }
    // The cubic keeps its control points; the closing segment is straight.
    const std::vector<NoeudChemin> s = Segments(glyph_outline::DepuisChemin(courbe));
    EXPECT_EQ(s[0].Points, (std::array<PointF, 4>{PointF{0, 0}, PointF{10, 0}, PointF{10, 10}, PointF{0, 10}}));
    EXPECT_EQ(s[1].Points, (std::array<PointF, 4>{PointF{0, 10}, PointF{0, 10}, PointF{0, 0}, PointF{0, 0}}));
    EXPECT_TRUE(Segments({}).empty());
}

// Counts contours rather than points, as the face decides the exact shape: "i" has a stem and a
// dot, "o" an outer and an inner line, "l" just one.
TEST(GlyphOutlineTest, LettersGiveOneFigurePerContourAndStylesAddUp) {
    struct Cas {
        const char* lettre;
        int figures;
    };
    // Liberation Sans (the face that serves Arial): the "8" has its two counters.
    for (const Cas& c : std::vector<Cas>{{"o", 2}, {"a", 2}, {"i", 2}, {"8", 3}, {"l", 1}}) {
        const auto contour = glyph_outline::ContourTexte(c.lettre, "Arial", 0, {100, 50});
        EXPECT_EQ(Figures(Segments(contour)), c.figures) << c.lettre;
    }
    // A space and an unknown family both give an empty contour; the unknown one is not drawn in a
    // substitute font.
    EXPECT_TRUE(glyph_outline::ContourTexte(" ", "Arial", 0, {0, 0}).Points.empty());
    EXPECT_TRUE(glyph_outline::ContourTexte("a", "Quillobant Nonexistent Face", 0, {0, 0}).Points.empty());

    // The values 1, 2 and 4 stand for bold, italic and underline, so bold with italic is 1 + 2 =
    // 3.
    EXPECT_EQ(glyph_outline::Style(true, true, false), 3);
    EXPECT_EQ(glyph_outline::Style(true, true, true), 7);
    EXPECT_EQ(glyph_outline::Style(false, false, true), 4);
    QFont police;
    ASSERT_TRUE(glyph_outline::PoliceGlyph("Arial", 3, police));
    EXPECT_TRUE(police.bold());
    EXPECT_TRUE(police.italic());
    EXPECT_FALSE(police.underline());
    EXPECT_EQ(police.pixelSize(), 100);
}

// The tool keeps its state in globals: the glyphs per line, the current line and its drop, the
// pending spaces. SetUp and TearDown can also be called by a test itself, which the table tests do
// so that each row starts on an empty page.
class GlyphTest : public ::testing::Test {
protected:
    void SetUp() override {
        main_window::Services() = ServicesFenetre{};
        // Slot 0 is filled so that the first glyph becomes object 1; the number of glyphs is
        // therefore the size less one.
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::ModeOutil = tool_modes::OutilGlyphe;
        D::Occupe = false;
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        // With 0,0 as the mouse start the block begins at the corner of the page; another point
        // makes it begin there, as AClickChoosesTheStartOfTheBlock shows.
        D::SourisDepartX = D::SourisDepartY = 0;
        police_ = D::PoliceCourante;
        D::PoliceCourante = "Arial";
        D::GrasCourant = D::ItaliqueCourant = D::SouligneCourant = vb::False;
        D::EtatsCalques = {vb::False, vb::True};
        // Two entries in each row, matching the two layer states above; a new layer lengthens the
        // states and the table together.
        D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        D::Opacite = 255;
        D::NouveauProjetEnCours = vb::False;
        D::Preferences.TipFinGlyphMasque = vb::False;
        // Comes after the globals, because it starts the block from them: it looks at the current
        // object and notes how many objects are there already.
        mod_Glyph::DemarrerGlyph();
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::ModeOutil = 0;
        D::PoliceCourante = police_;
        D::GlyphesParLigne.assign(1, 0);
        main_window::Services() = ServicesFenetre{};
    }
    // Types the keys: a character makes a glyph, '\n' is Enter, ' ' Space, '<' Backspace.
    static void Taper(const std::string& touches) {
        for (const char t : touches) {
            if (t == '\n') mod_Glyph::PasserLigneGlyph();
            else if (t == ' ') mod_Glyph::AjouterEspaceGlyph();
            else if (t == '<') mod_Glyph::SupprimerDernierGlyph();
            else mod_Glyph::CreerGlyph(QString(QChar(t)));
        }
    }
    static const ObjetDessin& Glyphe(int32_t i) { return D::Objets[size_t(i)]; }
    static float Droite(const ObjetDessin& o) { return o.Gauche + o.Largeur; }
    // How far glyph i was moved from its outline as made at the page's top-left.
    static QPointF Deplacement(int32_t i) {
        // Builds the outline again in style 0 at the page corner and compares the first points, so
        // it holds only for glyphs typed without bold, italic or underline.
        const ObjetDessin& o = Glyphe(i);
        const auto brut = Segments(glyph_outline::ContourTexte(o.FichierSource, o.PoliceGlyphe, 0,
                                                               QPointF(D::PageGauche, D::PageHaut)));
        return {o.Noeuds[0].Points[0].X - brut[0].Points[0].X, o.Noeuds[0].Points[0].Y - brut[0].Points[0].Y};
    }
    std::vector<std::string> journal;

private:
    QString police_;
};

TEST_F(GlyphTest, EnterSpaceAndBackspaceStepTheLineState) {
    struct Cas {
        std::string touches;
        int32_t ligne;
        std::vector<int32_t> parLigne;
        float decalage;
        bool ligneVide;
        size_t glyphes;
    };
    const std::vector<Cas> cas = {
        {"ab\nc", 2, {0, 2, 1}, 105, false, 3},
        {"ab\nc<", 2, {0, 2, 0}, 105, true, 2},
        {"ab\nc<<", 1, {0, 1}, 0, false, 1},
        {"a\n\n<", 0, {0}, 0, true, 0},
        {"a\n\n<<", 0, {0}, 0, true, 0},
        {"a\nb\n<", 2, {0, 1, 0}, 105, true, 1},
        {"\n\na", 1, {0, 1}, 0, false, 1},
        {"a  b", 1, {0, 2}, 0, false, 2},
    };
    for (const Cas& c : cas) {
        // GoogleTest has already run it once; calling it here, with TearDown at the end, gives
        // each row its own fresh state.
        SetUp();
        Taper(c.touches);
        const std::string nom = "keys " + c.touches;
        EXPECT_EQ(D::LigneGlyph, c.ligne) << nom;
        EXPECT_EQ(D::GlyphesParLigne, c.parLigne) << nom;
        EXPECT_FLOAT_EQ(D::DecalageLigneGlyph, c.decalage) << nom;
        EXPECT_EQ(vb::IsTrue(D::LigneGlyphVide), c.ligneVide) << nom;
        EXPECT_EQ(D::Objets.size() - 1, c.glyphes) << nom;
        EXPECT_EQ(vb::IsTrue(D::GlyphSaisi), c.glyphes > 0) << nom;
        EXPECT_EQ(D::EspacesGlyph, 0) << nom;
        EXPECT_FALSE(D::Occupe) << nom;
        TearDown();
    }
}

TEST_F(GlyphTest, GlyphsStandAfterOneAnotherAndLinesStart105Lower) {
    // Widths depend on the face, so positions are measured from neighbours: 5 after the page edge
    // for the first glyph of a line, 5 after the glyph before for the others.
    Taper("ab\nc");
    const ObjetDessin &a = Glyphe(1), &b = Glyphe(2), &c = Glyphe(3);
    EXPECT_EQ(a.FichierSource, "a");
    EXPECT_EQ(c.Nom, "c");
    EXPECT_NEAR(a.Gauche, D::PageGauche + 5, 1e-3);
    EXPECT_NEAR(b.Gauche, Droite(a) + 5, 1e-3);
    EXPECT_NEAR(c.Gauche, a.Gauche, 1e-3);
    EXPECT_NEAR(Deplacement(1).y(), 0, 1e-3);
    EXPECT_NEAR(Deplacement(3).y(), 105, 1e-3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Glyphe(i).TypeObjet, 1);
        EXPECT_TRUE(Glyphe(i).Ferme && Glyphe(i).Utilise && Glyphe(i).Visible);
        EXPECT_EQ(Glyphe(i).Rang, i);
        EXPECT_NE(Glyphe(i).Brosse, nullptr);
        // Hit-testable at once: its region, handle regions and border paths.
        EXPECT_NE(Glyphe(i).Region, nullptr);
        EXPECT_NE(Glyphe(i).Noeuds[0].RegionsPoignees[0], nullptr);
        EXPECT_NE(Glyphe(i).Noeuds.back().CheminSegment, nullptr);
    }
    EXPECT_EQ(D::ObjetCourant, 3);

    // Backspace: "c" goes and the next glyph starts line 2 again.
    Taper("<x");
    EXPECT_EQ(Glyphe(3).FichierSource, "x");
    EXPECT_NEAR(Glyphe(3).Gauche, a.Gauche, 1e-3);
    EXPECT_NEAR(Deplacement(3).y(), 105, 1e-3);
    // Two more: line 2 is empty, so "b" goes and the next glyph follows "a".
    Taper("<<y");
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(Glyphe(2).FichierSource, "y");
    EXPECT_NEAR(Glyphe(2).Gauche, Droite(Glyphe(1)) + 5, 1e-3);
    EXPECT_NEAR(Deplacement(2).y(), 0, 1.0 + 1e-3) << "aligned on the bottom of the glyph before";
}

TEST_F(GlyphTest, SpacesWidenTheGapOnlyBetweenGlyphsOfALine) {
    Taper(" a  b");
    // The leading space adds nothing; the two between "a" and "b" add 40 each to the usual gap of
    // 5.
    EXPECT_NEAR(Glyphe(1).Gauche, D::PageGauche + 5, 1e-3);
    EXPECT_NEAR(Glyphe(2).Gauche, Droite(Glyphe(1)) + 5 + 80, 1e-3);
    // The space after Enter comes before the first glyph of the line and adds nothing either.
    Taper("\n c");
    EXPECT_NEAR(Glyphe(3).Gauche, D::PageGauche + 5, 1e-3);
}

TEST_F(GlyphTest, AClickChoosesTheStartOfTheBlock) {
    // Screen to document: (300 - 20) / 2 = 140 and (200 - 10) / 2 = 95. The glyph stands 5 further
    // right at 145, and its outline, made at page top 50, moves down by 45; the next line adds 105
    // to that, 150 in all.
    D::Zoom = 2;
    D::DecalageX = 20;
    D::DecalageY = 10;
    D::SourisDepartX = 300; // document x 140
    D::SourisDepartY = 200; // document y 95
    Taper("a");
    EXPECT_NEAR(Glyphe(1).Gauche, 145, 1e-3);
    EXPECT_NEAR(Deplacement(1).y(), 95 - D::PageHaut, 1e-3);
    Taper("\nb");
    EXPECT_NEAR(Glyphe(2).Gauche, 145, 1e-3);
    EXPECT_NEAR(Deplacement(2).y(), 95 - D::PageHaut + 105, 1e-3);
}

TEST_F(GlyphTest, SlotsLayersStyleAndTheCasesThatMakeNothing) {
    // An empty page: slot 1, and no layer of its own.
    Taper("a");
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::EtatsCalques.size(), 2u);
    EXPECT_EQ(Glyphe(1).Calque, 1);

    // A second block on a page with objects gets one more layer; a free last
    // slot is taken rather than a new one.
    mod_Glyph::CombinerGlyphes();
    // A free slot at the end: typing must fill index 2 and not push a fourth object, while the
    // layer lists grow from two to three.
    D::Objets.push_back(ObjetDessin{});
    D::GrasCourant = D::ItaliqueCourant = vb::True;
    D::PoliceCourante = "Liberation Serif";
    Taper("b");
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::EtatsCalques.size(), 3u);
    EXPECT_EQ(D::TableCalques[0].size(), 3u);
    EXPECT_EQ(Glyphe(2).Calque, 2);
    EXPECT_EQ(Glyphe(2).PoliceGlyphe, "Liberation Serif");
    EXPECT_TRUE(Glyphe(2).GrasGlyphe && Glyphe(2).ItaliqueGlyphe && !Glyphe(2).SouligneGlyphe);

    // An unknown family, a character without outline and a busy program make
    // nothing and leave the state as it was.
    const auto avant = std::make_tuple(D::Objets.size(), D::GlyphesParLigne, D::LigneGlyphVide, D::EspacesGlyph);
    D::PoliceCourante = "Quillobant Nonexistent Face";
    Taper("c");
    D::PoliceCourante = "Arial";
    mod_Glyph::CreerGlyph(QStringLiteral("\u00A0"));
    // Occupe is set by the test here, so both the character and Backspace are refused, and neither
    // call may clear a flag it did not set.
    D::Occupe = true;
    Taper("d<");
    EXPECT_TRUE(D::Occupe);
    D::Occupe = false;
    EXPECT_EQ(avant, std::make_tuple(D::Objets.size(), D::GlyphesParLigne, D::LigneGlyphVide, D::EspacesGlyph));
}

TEST_F(GlyphTest, StartingTakesTheCurrentGlyphsFontAndStyle) {
    std::vector<QString> choisies;
    // The box lists two families; the second callback notes the family current at each selection,
    // so choisies also counts the selections.
    main_window::Services().PolicesListees = [] { return QStringList{"Arial", "Liberation Serif"}; };
    main_window::Services().SelectionnerPoliceCourante = [&] { choisies.push_back(D::PoliceCourante); };
    D::PoliceCourante = "Liberation Serif";
    D::GrasCourant = D::SouligneCourant = vb::True;
    Taper("a");
    // The current attributes are moved away from those of "a", so that getting them back shows
    // they came from the glyph.
    D::PoliceCourante = "Arial";
    D::GrasCourant = D::SouligneCourant = vb::False;
    mod_Glyph::DemarrerGlyph();
    EXPECT_EQ(choisies, std::vector<QString>{"Liberation Serif"});
    EXPECT_EQ(D::PoliceCourante, "Liberation Serif");
    EXPECT_TRUE(D::GrasCourant && D::SouligneCourant && !D::ItaliqueCourant);
    // The glyph typed earlier now counts as an object before the new block.
    EXPECT_EQ(D::NombreObjetsAvantGlyphes, 1);
    EXPECT_FALSE(D::GlyphSaisi);

    // A font the box does not list keeps the font; an object without source
    // string changes nothing but the reset.
    D::Objets[1].PoliceGlyphe = "Not Listed";
    D::PoliceCourante = "Arial";
    mod_Glyph::DemarrerGlyph();
    EXPECT_EQ(D::PoliceCourante, "Arial");
    // The object is still bold, so bold staying off shows that its style was not read. No font was
    // chosen either: choisies still has the one entry from the first restart.
    D::Objets[1].FichierSource.clear();
    D::GrasCourant = vb::False;
    mod_Glyph::DemarrerGlyph();
    EXPECT_FALSE(D::GrasCourant);
    EXPECT_EQ(choisies.size(), 1u);
}

TEST_F(GlyphTest, CombiningMovesTheBlockOnAndTheNextOneStartsALineLower) {
    Taper("abc");
    // Summed before combining, as the compound must hold as many nodes as the three glyphs
    // together.
    size_t noeuds = 0;
    for (int i = 1; i <= 3; ++i) noeuds += Glyphe(i).Noeuds.size();
    mod_Glyph::CombinerGlyphes();
    // The block's glyphs are one compound object now.
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Glyphe(1).Noeuds.size(), noeuds);
    EXPECT_FALSE(Glyphe(1).Selectionne);
    EXPECT_FALSE(D::MultiSelection);
    EXPECT_EQ(D::NombreObjetsAvantGlyphes, 1);
    EXPECT_FALSE(D::GlyphSaisi);
    // The line drop goes on after combining: the new block starts 105 below the first, at the left
    // edge again.
    Taper("d");
    EXPECT_NEAR(Glyphe(2).Gauche, D::PageGauche + 5, 1e-3);
    EXPECT_NEAR(Deplacement(2).y(), 105, 1e-3);
    EXPECT_EQ(D::EtatsCalques.size(), 3u) << "the new block has a layer of its own";
    // Backspace with nothing typed in the block deletes nothing.
    mod_Glyph::CombinerGlyphes();
    // Read after the second combining, which ended the block of "d"; that glyph is on the page but
    // no longer within reach of Backspace.
    const size_t objets = D::Objets.size();
    Taper("<");
    EXPECT_EQ(D::Objets.size(), objets);
}

TEST_F(GlyphTest, LeavingOffersToCombineTwoOrMoreGlyphs) {
    struct Cas {
        const char* touches;
        bool masque, nouveauProjet;
        size_t questions;
    };
    // The question needs two glyphs, the prompt not hidden and no new project under way. The
    // second row meets all three, and each of the others breaks one.
    const std::vector<Cas> cas = {
        {"a", false, false, 0}, {"ab", false, false, 1}, {"ab", true, false, 0}, {"ab", false, true, 0}};
    for (const Cas& c : cas) {
        SetUp();
        // Made anew in each row, so asked() counts the questions of this row alone.
        qb::DialogScript script;
        script.answerMessage(vb::vbNo);
        Taper(c.touches);
        // Set here and not earlier, since SetUp clears both.
        D::Preferences.TipFinGlyphMasque = vb::ToBool16(c.masque);
        D::NouveauProjetEnCours = vb::ToBool16(c.nouveauProjet);
        // Drops whatever typing may have noted, so the check below concerns QuitterGlyph alone.
        journal.clear();
        mod_Glyph::QuitterGlyph();
        EXPECT_EQ(script.asked().size(), c.questions) << c.touches << c.masque << c.nouveauProjet;
        EXPECT_TRUE(journal.empty()) << "\"Non\" keeps the glyphs";
        EXPECT_TRUE(D::GlyphesParLigne.empty());
        TearDown();
    }
    // "Oui" combines the glyphs above the block's start.
    SetUp();
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    Taper("ab");
    journal.clear();
    mod_Glyph::QuitterGlyph();
    ASSERT_EQ(script.asked().size(), 1u);
    ASSERT_EQ(D::Objets.size(), 2u) << "the two glyphs became one object";
    EXPECT_EQ(D::ObjetCourant, 1);
}

} // namespace
