// The special-character window: the cell under a point, the codes that hold
// no character, and a pick put into a text frame or made a glyph.
#include "canvas/input/state_input.h"
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "text/mod_Glyph.h"
#include "text/state_glyph.h"
#include "text/text_fixture.h"
#include "ui/frm_CarSpe.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using text_tests::Cadre;

// The centre of the cell of a code at 24 pixels a cell.
QPointF Cellule(int code) {
    // The grid starts at code 32 with 28 cells a row and a margin of 10. Code 169 gives k = 137,
    // so column 25 and row 4, with its centre at (622, 118).
    const int k = code - 32;
    return {(k % 28) * 24 + 10 + 12.0, (k / 28) * 24 + 10 + 12.0};
}

class SpecialCharactersTest : public text_tests::TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        main_window::Services() = ServicesFenetre{};
        // A fixed list keeps the tests independent of the installed fonts: index 0 is Arial, index
        // 1 Liberation Serif.
        main_window::Services().PolicesListees = [] { return QStringList{"Arial", "Liberation Serif"}; };
        D::FacteurAffichage = 1;
        D::PoliceCourante = "Arial";
        D::ModeOutil = tool_modes::OutilTexte;
        D::FormatEnAttente = vb::False;
        D::Occupe = false;
        // The display factor and the current font have to be set before this call, as the window
        // takes its cell size and its first font from them.
        frm_CarSpe::AfficherEnfant(nullptr, 900, 400);
        f = frm_CarSpe::Instance();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override {
        frm_CarSpe::Decharger();
        // The window is deleted through a posted event, and no event loop runs between tests, so
        // the deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        D::ModeOutil = 0;
        D::FormatEnAttente = vb::False;
        main_window::Services() = ServicesFenetre{};
        TexteTest::TearDown();
    }
    void Cliquer(QPointF p) {
        // A pick takes a press and a release at the same point, so both handlers are called, with
        // button 1 and no shift keys.
        f->picCarSpe_MouseDown(1, 0, float(p.x()), float(p.y()));
        f->picCarSpe_MouseUp(1, 0, float(p.x()), float(p.y()));
    }
    // A frame holding "Hello" in Arial, current, the caret at its end.
    int32_t Bonjour() {
        const int32_t n = Cadre(QRectF(100, 100, 400, 100), {{QStringLiteral("Hello"), 20}});
        MettreEnPage(n);
        mod_Texte::CalculerRegionsCaracteres(n);
        D::ObjetCourant = n;
        D::SelRunDebut = D::SelRunFin = 0;
        // Equal start and end make a caret without a selection; 5 is the place after the last
        // letter of "Hello".
        D::SelPosDebut = D::SelPosFin = 5;
        D::OperationTexte = 0;
        return n;
    }
    // One entry per run, so a test can see whether a character joined a run or started a new one.
    static QStringList Textes(int32_t n) {
        QStringList l;
        for (const RunTexte& r : Objet(n).Runs) l << r.Texte;
        return l;
    }
    // Not owned, and no longer valid once the window is unloaded; a test that reopens the window
    // has to fetch it again.
    frm_CarSpe* f = nullptr;
};

TEST_F(SpecialCharactersTest, TheCellUnderAPointAndTheCodesWithoutCharacter) {
    EXPECT_TRUE(D::CaracteresSpeciauxOuverts);
    EXPECT_EQ(f->LargeurCase, 24);
    EXPECT_EQ(f->HauteurCase, 24);
    EXPECT_EQ(f->cmbFonts->count(), 2);
    EXPECT_EQ(f->PoliceChoisie, "Arial");
    struct Cas {
        float x, y;
        int code;
    };
    // A cell includes its left and top edge but not its right and bottom one. At y = 178, (178 -
    // 10) / 24 is row 7, so the code is 32 + 7 * 28 = 228. The grid ends at 10 + 28 * 24 = 682 and
    // 10 + 8 * 24 = 202, both already outside. At 9.9 a division cut towards zero would still give
    // column 0, so the margin needs its own check.
    for (const Cas& c : std::vector<Cas>{{10, 10, 32},
                                         {33.9F, 33.9F, 32},
                                         {34, 10, 33},
                                         {10, 178, 228},
                                         {681.9F, 201.9F, 255},
                                         {9.9F, 50, -1},
                                         {50, 9, -1},
                                         {0, 0, -1},
                                         {-1, 50, -1},
                                         {682, 50, -1},
                                         {50, 202, -1}})
        EXPECT_EQ(f->CodeAuPoint(c.x, c.y), c.code) << c.x << ", " << c.y;
    // 127 is a control code, and the other five are the codes that Windows-1252 leaves unassigned.
    for (const int code : {127, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_TRUE(frm_CarSpe::CaractereDuCode(code).isEmpty()) << code;
    EXPECT_EQ(frm_CarSpe::CaractereDuCode(32), " ");
    // Codes from 0x80 to 0x9F need the Windows-1252 table: 0x80 is the euro sign, not U+0080. From
    // 0xA0 on, the code equals the Unicode value.
    EXPECT_EQ(frm_CarSpe::CaractereDuCode(0x80), QString(QChar(0x20AC)));
    EXPECT_EQ(frm_CarSpe::CaractereDuCode(169), QString(QChar(0xA9)));
    EXPECT_EQ(frm_CarSpe::CaractereDuCode(255), QString(QChar(0xFF)));

    // The preview follows the pointer over characters only.
    f->picCarSpe_MouseMove(0, 0, 5, 5);
    EXPECT_TRUE(f->ApercuImage.isNull());
    f->picCarSpe_MouseMove(0, 0, float(Cellule(0x81).x()), float(Cellule(0x81).y()));
    EXPECT_TRUE(f->ApercuImage.isNull());
    f->picCarSpe_MouseMove(0, 0, float(Cellule(169).x()), float(Cellule(169).y()));
    EXPECT_FALSE(f->ApercuImage.isNull());
    EXPECT_EQ(f->lblEqui->text(), QString(QChar(0xA9)));

    // At a display factor of 1.5 the cells are 36 pixels.
    frm_CarSpe::Decharger();
    EXPECT_FALSE(D::CaracteresSpeciauxOuverts);
    D::FacteurAffichage = 1.5F;
    frm_CarSpe::AfficherEnfant(nullptr, 900, 400);
    f = frm_CarSpe::Instance();
    EXPECT_EQ(f->LargeurCase, 36);
    // This is the last pixel of the last cell: column 1007 / 36 = 27, row 287 / 36 = 7, so 32 + 7
    // * 28 + 27 = 255.
    EXPECT_EQ(f->CodeAuPoint(10 + 36 * 28 - 1, 10 + 36 * 8 - 1), 255);
}

TEST_F(SpecialCharactersTest, APickGoesInWithThePickersFontAndTheFormerFontComesBack) {
    const int32_t n = Bonjour();
    f->cmbFonts->setCurrentIndex(1);
    EXPECT_EQ(f->PoliceChoisie, "Liberation Serif");
    const int32_t frappes = D::NombreFrappes;
    Cliquer(Cellule(0xE9)); // é
    // The character gets a run of its own because its font differs from that of "Hello".
    ASSERT_EQ(Textes(n), (QStringList{"Hello", QString(QChar(0xE9))}));
    EXPECT_EQ(Objet(n).Runs[1].NomPolice, "Liberation Serif");
    EXPECT_EQ(Objet(n).Runs[0].NomPolice, "Arial");
    // The picker's font applies to the inserted character alone; the current font is Arial again
    // afterwards.
    EXPECT_EQ(D::PoliceCourante, "Arial");
    EXPECT_TRUE(D::FormatEnAttente);
    EXPECT_EQ(D::NombreFrappes, frappes + 1);
    EXPECT_TRUE(D::CurseurTexteVisible && D::CaretDeplace && D::MotEnCours);

    // Points that pick nothing, and codes without character, insert nothing.
    for (const QPointF p : {QPointF(5, 50), QPointF(700, 50), Cellule(127), Cellule(0x9D)}) Cliquer(p);
    // The four clicks fall in the left margin, beyond the right edge at 682, and on two cells
    // without character.
    EXPECT_EQ(Textes(n).join(""), "Hello" + QString(QChar(0xE9)));


    // After a paste the text operation names no change: the character still
    // takes the chosen font, and the text's size.
    D::OperationTexte = 8;
    D::TailleCourante = 20;
    f->cmbFonts->setCurrentIndex(1);
    Cliquer(Cellule(0xE8)); // è
    EXPECT_EQ(Objet(n).Runs.back().Texte, QString(QChar(0xE8)));
    EXPECT_EQ(Objet(n).Runs.back().NomPolice, "Liberation Serif");
    EXPECT_EQ(Objet(n).Runs.back().Taille, 20.0F);
    EXPECT_EQ(D::PoliceCourante, "Arial");

    // A selection is replaced by the character.
    D::FormatEnAttente = vb::False;
    D::SelRunDebut = D::SelRunFin = 0;
    D::SelPosDebut = 1;
    // Positions 1 to 4 cover "ell", so "H" and "o" remain around the new character, and the two
    // earlier picks stay behind them.
    D::SelPosFin = 4;
    f->cmbFonts->setCurrentIndex(0);
    Cliquer(Cellule(169));
    EXPECT_EQ(Textes(n).join(""), "H" + QString(QChar(0xA9)) + "o" + QString(QChar(0xE9)) + QString(QChar(0xE8)));
}

TEST_F(SpecialCharactersTest, WithoutATextCurrentAPickOnlyKeepsTheBookkeeping) {
    const int32_t n = Cadre(QRectF(100, 100, 400, 100), {{QStringLiteral("Hi"), 20}});
    // The frame stays current but no longer counts as a text, so the pick has nowhere to go.
    D::Objets[size_t(n)].TypeObjet = 1;
    D::ObjetCourant = n;
    const ObjetDessin avant = D::Objets[size_t(n)];
    const int32_t frappes = D::NombreFrappes;
    // Cleared first, so that finding it set afterwards can only come from the pick.
    D::CurseurTexteVisible = vb::False;
    Cliquer(Cellule(169));
    EXPECT_EQ(D::Objets[size_t(n)], avant);
    EXPECT_EQ(D::NombreFrappes, frappes + 1);
    EXPECT_TRUE(D::CurseurTexteVisible);
}

TEST_F(SpecialCharactersTest, InGlyphTypingAPickIsAGlyphAndSpaceAndEnterCountThere) {
    // Space and Enter in the grid do nothing outside glyph typing.
    D::EspacesGlyph = 0;
    f->picCarSpe_KeyUp(32, 0);
    EXPECT_EQ(D::EspacesGlyph, 0);

    D::ModeOutil = tool_modes::OutilGlyphe;
    D::PageGauche = 100;
    D::PageHaut = 50;
    D::Zoom = 1;
    D::SourisDepartX = D::SourisDepartY = 0;
    D::EtatsCalques = {vb::False, vb::True};
    mod_Glyph::DemarrerGlyph();
    f->cmbFonts->setCurrentIndex(1);
    Cliquer(Cellule(169));
    // Slot 0 is the filler, so a size of 2 means exactly one new glyph.
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].FichierSource, QString(QChar(0xA9)));
    EXPECT_EQ(D::Objets[1].PoliceGlyphe, "Liberation Serif");
    // Unlike a pick into a text, a glyph pick leaves the chosen font current, and the "a" created
    // next takes it too.
    EXPECT_EQ(D::PoliceCourante, "Liberation Serif");
    mod_Glyph::CreerGlyph(QStringLiteral("a"));
    EXPECT_EQ(D::Objets[2].PoliceGlyphe, "Liberation Serif");

    f->picCarSpe_KeyUp(32, 0);
    EXPECT_EQ(D::EspacesGlyph, 1);
    f->picCarSpe_KeyUp(13, 0);
    EXPECT_EQ(D::LigneGlyph, 2);
    f->picCarSpe_KeyUp('A', 0);
    EXPECT_EQ(D::LigneGlyph, 2);

    // Leaving glyph typing closes the window.
    D::Preferences.TipFinGlyphMasque = vb::True;
    mod_Glyph::QuitterGlyph();
    // TearDown does not reset the preferences, so the flag is put back here.
    D::Preferences.TipFinGlyphMasque = vb::False;
    // The closed window is only marked for deletion, so the posted event has to run before
    // Instance is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frm_CarSpe::Instance(), nullptr);
    EXPECT_FALSE(D::CaracteresSpeciauxOuverts);
    D::GlyphesParLigne.assign(1, 0);
}

} // namespace
