// The shapes of a pixel selection turned into vector objects: which shapes
// are offered, the four answers, the layer added only for an answer at the
// first shape, the attributes of the objects made, and the free last slot.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "canvas/state_canvas.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "support/numbered_captions.h"
#include "ui/frm_Selection2Objet.h"
#include "ui/mod_Vignette.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Coordinates count from the picture's corner, not the page's.
PathHandle Rectangle(float x, float y, float w, float h) {
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddRectangle(QRectF(x, y, w, h));
    return chemin;
}

// Five points joined by four segments, with the figure left unclosed. It stands for an open stroke
// when passed to Ajouter with ouverte set.
PathHandle Trait() {
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLines({QPointF(0, 0), QPointF(10, 4), QPointF(20, 2), QPointF(30, 9), QPointF(40, 0)});
    return chemin;
}

// The selection list runs parallel to the object list: entry 1 belongs to object 1, and entries
// beyond the objects' own are the new shapes that the dialog offers. Entry 0 is unused in both.
class SelectionObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        // One object on layer 1 of a page with one layer.
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].Utilise = vb::True;
        D::Objets[1].TypeObjet = 1;
        D::Objets[1].Calque = 1;
        D::Objets[1].Chemin = Rectangle(0, 0, 100, 100);
        // Two entries make one layer, since index 0 is not a layer. The columns of TableCalques
        // get the same length to stay in step.
        D::EtatsCalques.assign(2, vb::True);
        for (auto& c : D::TableCalques) c.assign(2, 0);
        D::SelectionsMatricielles.assign(2, FormeSelection{});
        // The entry shares the object's path rather than copying it, so emptying the list must
        // release one handle and leave the object's own.
        D::SelectionsMatricielles[1].Chemin = D::Objets[1].Chemin;
        // An offset with unequal parts shows a missing or swapped shift: a shape point at (0, 0)
        // must end at (100, 50) on the page.
        D::ImagePositionX = 100;
        D::ImagePositionY = 50;
        D::ObjetCourant = 0;
        D::ObjetsDepuisSelection = vb::False;
    }
    void TearDown() override {
        D::Captions.clear();
        D::Objets.assign(1, ObjetDessin{});
        D::SelectionsMatricielles.assign(1, FormeSelection{});
        D::EtatsCalques.clear();
        for (auto& c : D::TableCalques) c.clear();
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ObjetsDepuisSelection = vb::False;
        D::DernierObjetCree = 0;
    }
    // A new shape after the objects' entries.
    static FormeSelection& Ajouter(PathHandle chemin, bool depuisForme = false, bool ouverte = false) {
        // The returned reference points into the list, so the next call may make it invalid.
        FormeSelection f;
        f.Chemin = std::move(chemin);
        f.FormePersonnalisee = vb::ToBool16(depuisForme);
        f.Ouverte = vb::ToBool16(ouverte);
        D::SelectionsMatricielles.push_back(f);
        return D::SelectionsMatricielles.back();
    }
};

// No answer is scripted, because shapes flagged FormePersonnalisee are passed over without a
// question. The list still shrinks to its unused entry.
TEST_F(SelectionObjectsTest, OnlyStoredShapesCloseTheDialogUnseenAndConvertNothing) {
    Ajouter(Rectangle(0, 0, 10, 10), true);
    Ajouter(Rectangle(5, 5, 10, 10), true);
    qb::DialogScript script;
    frm_Selection2Objet::AfficherModal();
    EXPECT_TRUE(script.asked().empty());
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::ObjetsDepuisSelection, vb::False);
    EXPECT_EQ(D::SelectionsMatricielles.size(), 1u);
}

TEST_F(SelectionObjectsTest, TheDialogOpensOnTheFirstShapeNotFromAStoredShape) {
    Ajouter(Rectangle(0, 0, 10, 10), true);
    Ajouter(Rectangle(0, 0, 30, 10));
    frm_Selection2Objet form;
    EXPECT_FALSE(form.Decharge());
    // One object comes first in the list, then two new shapes. The first of these is a stored
    // shape, so the dialog starts at the second and the position is 2, not 1.
    EXPECT_EQ(form.BaseObjets(), 1);
    EXPECT_EQ(form.NombreSelections(), 2);
    EXPECT_EQ(form.PositionSelection(), 2);
    EXPECT_EQ(form.windowTitle(), "  #451");
    EXPECT_EQ(form.cmdOuiTout->text(), "#455");
    // The preview: the wider outline fills the box's width, centred in height.
    const QImage apercu = form.picSelection->pixmap().toImage();
    ASSERT_FALSE(apercu.isNull());
    const int milieu = apercu.height() / 2;
    EXPECT_EQ(apercu.pixelColor(apercu.width() / 2, milieu), QColor(Qt::white));
    EXPECT_EQ(apercu.pixelColor(apercu.width() / 2, 2), QColor(Qt::white));
    // Counts dark pixels down the middle column. Two horizontal edges cross it, so lines one to
    // three pixels thick give 2 to 6; a filled shape would give far more.
    int noirs = 0;
    for (int y = 0; y < apercu.height(); ++y) noirs += qGray(apercu.pixel(apercu.width() / 2, y)) < 128 ? 1 : 0;
    EXPECT_GE(noirs, 2) << "the top and bottom edges of the outline";
    EXPECT_LE(noirs, 6);
    // The shape shown is the last, so this one refusal ends the dialog and empties the list.
    form.cmdNon_Click();
    EXPECT_TRUE(form.Decharge());
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::SelectionsMatricielles.size(), 1u);
}

// The answers are given in the order of the questions. The length of calquesObjets is also the
// number of objects expected.
struct CasReponses {
    const char* cas;
    std::vector<int> reponses;
    int calques;              // layers after the dialog
    std::vector<int> calquesObjets; // layers of the objects made
};

// The layer is added only when the first answer converts.
TEST_F(SelectionObjectsTest, ALayerIsAddedOnlyForAConversionAtTheFirstShape) {
    // Each case offers three shapes. vbOK accepts the current shape and the rest, vbCancel refuses
    // them. In the third case No skips shape one and vbOK takes shapes two and three, so two
    // answers give two objects, both on layer 1 because the first shape was refused.
    const CasReponses cas[] = {
        {"Non then Oui", {vb::vbNo, vb::vbYes, vb::vbNo}, 1, {1}},
        {"Oui twice", {vb::vbYes, vb::vbYes, vb::vbNo}, 2, {2, 2}},
        {"Oui pour tout at the second", {vb::vbNo, vb::vbOK}, 1, {1, 1}},
        {"Non pour tout", {vb::vbCancel}, 1, {}},
    };
    for (const CasReponses& c : cas) {
        // The cases share one test, so each needs its own fresh document. Without this, objects
        // and layers from one case would be counted in the next.
        SetUp();
        for (int i = 0; i < 3; ++i) Ajouter(Rectangle(float(i * 20), 0, 10, 10), false);
        qb::DialogScript script;
        for (int r : c.reponses) script.answerMessage(r);
        frm_Selection2Objet::AfficherModal();
        // No answer left over and no question without one: together they fix the exact number of
        // questions.
        EXPECT_EQ(script.pendingAnswers(), 0) << c.cas;
        EXPECT_EQ(script.unexpected(), 0) << c.cas;
        EXPECT_EQ(mod_Vignette::NombreCalques(), c.calques) << c.cas;
        ASSERT_EQ(D::Objets.size(), 2 + c.calquesObjets.size()) << c.cas;
        for (size_t k = 0; k < c.calquesObjets.size(); ++k)
            EXPECT_EQ(D::Objets[2 + k].Calque, c.calquesObjets[k]) << c.cas << " object " << k;
        EXPECT_EQ(D::ObjetsDepuisSelection, vb::ToBool16(!c.calquesObjets.empty())) << c.cas;
        EXPECT_EQ(D::SelectionsMatricielles.size(), 1u) << c.cas;
        TearDown();
    }
}

TEST_F(SelectionObjectsTest, EachObjectIsNamedSelectionWithFixedColoursAndOpacity) {
    Ajouter(Rectangle(0, 0, 40, 20));
    Ajouter(Trait(), false, true);
    // These values tell which settings reach the objects. Opacity 77 and the green border must not
    // appear, while the width 3 and the red fill colour must.
    D::CouleurRemplissage = 0x0000FF; // red
    D::CouleurBordure = 0x00FF00;
    D::Opacite = 77;
    D::EpaisseurBordure = 3;
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    frm_Selection2Objet::AfficherModal();
    ASSERT_EQ(D::Objets.size(), 4u);
    const uint32_t noir = 0xFF000000u;
    for (size_t i : {2u, 3u}) {
        const ObjetDessin& o = D::Objets[i];
        EXPECT_EQ(o.Nom, "Selection");
        EXPECT_EQ(o.Opacite, 150);
        EXPECT_EQ(uint32_t(o.CouleurBordure), noir);
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[6]), noir);
        // The colour global keeps red in its low byte, the stored value in ARGB order. 0x0000FF
        // therefore becomes FF0000 under an alpha of 0x64, which is 100.
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0x64FF0000u);
        EXPECT_EQ(o.TypeObjet, 1);
        EXPECT_EQ(o.Utilise, vb::True);
        EXPECT_EQ(o.Visible, vb::True);
        EXPECT_EQ(o.Rang, int16_t(i));
        EXPECT_EQ(o.EpaisseurBordure, 3.0f);
        ASSERT_FALSE(o.Noeuds.empty());
        EXPECT_EQ(o.Noeuds[0].DebutFigure, vb::True);
        // Back in page coordinates: moved by the picture's place.
        EXPECT_NEAR(o.Noeuds[0].Points[0].X, 100, 0.01);
        EXPECT_NEAR(o.Noeuds[0].Points[0].Y, 50, 0.01);
        ASSERT_TRUE(o.Chemin);
    }
    // The closed outline is filled, the recorded strokes stay open.
    EXPECT_EQ(D::Objets[2].Ferme, vb::True);
    EXPECT_EQ(D::Objets[2].TypeRemplissage, 0);
    ASSERT_TRUE(D::Objets[2].Brosse);
    // The brush is a half-clear grey, independent of the red stored in the first fill colour.
    EXPECT_EQ(D::Objets[2].Brosse->color(), QColor(150, 150, 150, 150));
    EXPECT_EQ(D::Objets[3].Ferme, vb::False);
    EXPECT_EQ(D::Objets[3].TypeRemplissage, 7);
    EXPECT_FALSE(D::Objets[3].Brosse);
    EXPECT_EQ(D::DernierObjetCree, 3);
    // TearDown does not touch these globals, so they are put back here.
    D::CouleurRemplissage = D::CouleurBordure = 0;
    D::Opacite = 0;
    D::EpaisseurBordure = 0;
}

// A free last slot is taken, emptied of what its old object left there.
TEST_F(SelectionObjectsTest, AFreeLastSlotIsReusedAndReset) {
    // The added entry never has Utilise set, which is what makes it a free slot. The fields filled
    // below are leftovers that must not show in the new object.
    D::Objets.emplace_back();
    ObjetDessin& libre = D::Objets[2];
    libre.Nom = QStringLiteral("ancien");
    libre.FichierImage = QStringLiteral("/tmp/ancien.png");
    libre.Selectionne = vb::True;
    libre.Matrice = std::make_shared<QTransform>(QTransform::fromScale(3, 3));
    libre.Cellules.resize(5);
    // Keeps the two lists in step: without it the new shape would sit at index 2, the place
    // belonging to the free slot.
    D::SelectionsMatricielles.emplace_back(); // the free slot's entry
    Ajouter(Rectangle(0, 0, 10, 10));
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    frm_Selection2Objet::AfficherModal();
    // Still three entries: the object went into slot 2 instead of being appended.
    ASSERT_EQ(D::Objets.size(), 3u);
    const ObjetDessin& o = D::Objets[2];
    EXPECT_EQ(o.Nom, "Selection");
    EXPECT_TRUE(o.FichierImage.isEmpty());
    EXPECT_EQ(o.Selectionne, vb::False);
    EXPECT_FALSE(o.Matrice);
    EXPECT_EQ(o.Utilise, vb::True);
}

// The new shapes' paths go with the list; the objects keep their own.
TEST_F(SelectionObjectsTest, EmptyingTheListDropsOnlyTheNewShapesPaths) {
    // A weak pointer does not keep the path alive, so it shows when the last owner lets go.
    std::weak_ptr<qb::GdipPath> nouveau = Ajouter(Rectangle(0, 0, 10, 10)).Chemin;
    const std::weak_ptr<qb::GdipPath> objet = D::Objets[1].Chemin;
    {
        // The block destroys the form before the checks, so a handle held by the form cannot keep
        // the path alive.
        frm_Selection2Objet form;
        form.cmdNonTout_Click();
    }
    EXPECT_TRUE(nouveau.expired());
    EXPECT_FALSE(objet.expired());
    EXPECT_EQ(D::Objets.size(), 2u);
}

} // namespace
