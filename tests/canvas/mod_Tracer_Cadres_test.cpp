// Handle glyphs and selection frames.
#include "canvas/state_canvas.h"
#include "canvas_fixture.h"
#include "core/state_resources.h"
#include "document/FormeSelection.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"
#include "vector/state_shapes.h"

namespace D = mod_Declaration;

namespace {

// An empty list gives the null rectangle (0, 0, 0, 0), which is what the unknown-glyph check below
// compares against.
QRectF Bornes(const std::vector<QPointF>& points) {
    QPolygonF polygone;
    for (const QPointF& p : points) polygone << p;
    return polygone.boundingRect();
}

// The last two fields are a width and a height, not a right and bottom edge: RectangleF{1, 2, 3,
// 4} ends at x = 4, y = 6.
QRectF EnRect(const RectangleF& r) { return QRectF(r.Gauche, r.Haut, r.Largeur, r.Hauteur); }

// Slot 0 is never looked at. The numbers come out in ascending order, so expected lists must be
// written in that order too.
std::vector<int32_t> SlotsPleins() {
    std::vector<int32_t> slots;
    for (int32_t k = 1; k <= 8; ++k)
        if (D::RegionsPoignees[static_cast<size_t>(k)]) slots.push_back(k);
    return slots;
}

} // namespace

TEST_F(CanvasTest, HandleGlyphsKeepTheirScreenSize) {
    for (float zoom : {1.0f, 2.0f}) {
        // The glyph function knows the zoom only through this unit. At zoom 2 the unit is 1.1, the
        // arrow is 6.6 units wide in the document, and multiplying by the zoom gives the same 13.2
        // as at zoom 1.
        const float u = 2.2f / zoom;
        const QRectF horizontal = Bornes(mod_Tracer::PointsFlechePoignee(0, 0, 0, u));
        EXPECT_NEAR(horizontal.width() * zoom, 13.2, 1e-4);
        EXPECT_NEAR(horizontal.height() * zoom, 8.8, 1e-4);
    }
    // This arrow is not centred on its point: it reaches 4 units up and 3 down, so each edge is
    // checked on its own. The top is negative because y grows downwards.
    const QRectF vertical = Bornes(mod_Tracer::PointsFlechePoignee(1, 0, 0, 2.2f));
    EXPECT_NEAR(-vertical.top(), 8.8, 1e-4);
    EXPECT_NEAR(vertical.bottom(), 6.6, 1e-4);
    const QRectF coude = Bornes(mod_Tracer::PointsFlechePoignee(4, 0, 0, 1));
    EXPECT_EQ(coude, QRectF(-3, -3, 7, 7));
    // The glyph is asked for at (50, 50), so any shape built around that point would have bounds
    // away from the origin.
    const auto inconnu = mod_Tracer::PointsFlechePoignee(9, 50, 50, 1);
    EXPECT_EQ(Bornes(inconnu), QRectF(0, 0, 0, 0));
}

TEST_F(CanvasTest, HandleGlyphIsYellowRedUnderThePointerAndAbsentDuringADrag) {
    D::GraphicsCanvas.Clear(Qt::white);
    mod_Tracer::DessinerFlechePoignee(0, 50, 50, false);
    EXPECT_EQ(QColor(Pixel(50, 50)), QColor(Qt::yellow));
    mod_Tracer::DessinerFlechePoignee(0, 50, 50, true);
    EXPECT_EQ(QColor(Pixel(50, 50)), QColor(Qt::red));
    // Without this clear the red left by the previous call would still be there, and the white
    // pixel expected below would prove nothing.
    D::GraphicsCanvas.Clear(Qt::white);
    D::SourisEnfoncee = vb::True;
    mod_Tracer::DessinerFlechePoignee(0, 50, 50, false);
    EXPECT_EQ(QColor(Pixel(50, 50)), QColor(Qt::white));
}

TEST_F(CanvasTest, ObjectFrameShowsTheHandlesItsShapeAllows) {
    struct Cas {
        QRectF rect;
        bool rotation;
        std::vector<int32_t> slots;
    };
    const Cas cas[] = {
        {{10, 10, 40, 40}, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{10, 10, 8, 40}, false, {5, 7}},  // narrow
        {{10, 10, 40, 8}, false, {6, 8}},  // flat
        {{10, 10, 8, 40}, true, {1, 3}},
        {{10, 10, 40, 8}, true, {1, 3}},
    };
    // The slots are not emptied between cases, so each exact match also needs the call to drop
    // what the case before it left: all eight are filled first, then only 5 and 7 may remain.
    for (const Cas& c : cas) {
        Place(1, Rectangle(c.rect, 1));
        D::ObjetCourant = 1;
        D::ModeRotationCadre = vb::ToBool16(c.rotation);
        mod_Tracer::DessinerCadreObjet();
        EXPECT_EQ(SlotsPleins(), c.slots) << c.rect.width() << "x" << c.rect.height();
        EXPECT_EQ(EnRect(D::CadreSelection), c.rect);
    }
}

TEST_F(CanvasTest, ObjectFrameFollowsTheOutlineUnlessItIsMuchSmaller) {
    ObjetDessin& objet = Place(1, Rectangle(QRectF(10, 10, 100, 100), 1));
    // The outline is 100 wide against 120 for the region, and the frame keeps to the outline.
    // Further down it is 50 against 120, and the frame takes the region's bounds instead.
    objet.Region = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 120, 120)); // thick border
    D::ObjetCourant = 1;
    mod_Tracer::DessinerCadreObjet();
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(10, 10, 100, 100));

    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Region = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 120, 120));
    mod_Tracer::DessinerCadreObjet();
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(0, 0, 120, 120));
}

TEST_F(CanvasTest, LockedTableGetsNoHandles) {
    ObjetDessin& tableau = Place(1, Rectangle(QRectF(10, 10, 40, 40), 1));
    tableau.TypeObjet = 11;
    tableau.Verrouille = vb::True;
    D::ObjetCourant = 1;
    // The frame and slot 5 get recognisable values first, so the test can tell that the handles
    // are cleared while the frame is left as it was.
    D::CadreSelection = RectangleF{1, 2, 3, 4};
    D::RegionsPoignees[5] = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 1, 1));
    mod_Tracer::DessinerCadreObjet();
    EXPECT_TRUE(SlotsPleins().empty());
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(1, 2, 3, 4));
}

TEST_F(CanvasTest, MultiSelectionFrameOfAClosedRectangleAndAnOpenLine) {
    Place(1, Rectangle(QRectF(10, 10, 100, 50), 1)).Selectionne = vb::True;
    ObjetDessin& ligne = Place(2, ObjetDessin{});
    ligne.Visible = vb::True;
    ligne.Selectionne = vb::True;
    ligne.Rang = 2;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLine(20, 80, 80, 80);
    ligne.Chemin = chemin;
    // The region is half a unit high, so using it would end the frame at 80.5. The expected height
    // of 70 runs from 10 to 80, where the line's path lies.
    ligne.Region = std::make_shared<qb::GdipRegion>(QRectF(20, 80, 60, 0.5));
    D::ObjetCourant = 2;
    D::MultiSelection = vb::True;
    mod_Tracer::DessinerCadreMultiSelection();
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(10, 10, 100, 70));
    EXPECT_EQ(SlotsPleins(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CanvasTest, MultiSelectionOfLockedObjectsOnlyDrawsNoFrame) {
    for (int32_t k : {1, 2}) {
        ObjetDessin& objet = Place(k, Rectangle(QRectF(40.0 * k, 40, 30, 30), static_cast<int16_t>(k)));
        objet.Selectionne = vb::True;
        objet.Verrouille = vb::True;
    }
    D::ObjetCourant = 2;
    // A leftover handle and frame are planted here: the handle must go, the frame must stay.
    D::RegionsPoignees[1] = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 1, 1));
    D::CadreSelection = RectangleF{5, 6, 7, 8};
    D::GraphicsCanvas.Clear(Qt::white);
    mod_Tracer::DessinerCadreMultiSelection();
    EXPECT_TRUE(SlotsPleins().empty());
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(5, 6, 7, 8));
    EXPECT_EQ(QColor(Pixel(0, 0)), QColor(Qt::white)); // nothing at the origin
}

TEST_F(CanvasTest, PixelSelectionFrameOfFreeShapesIsInDocumentUnits) {
    FormeSelection forme;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddRectangle(QRectF(0, 0, 100, 50));
    forme.Chemin = chemin;
    forme.Active = vb::True;
    D::SelectionsMatricielles.assign(3, FormeSelection{});
    // Only entry 2 holds a path; entries 0 and 1 stay default. The frame must therefore come from
    // the entry past the limit of 1.
    D::SelectionsMatricielles[2] = forme;
    D::LimiteSelectionsMatricielles = 1;
    D::NombreSelectionsMatricielles = 2;
    D::PremierGroupeSelections = vb::False;
    D::SelectionPresente = vb::True;
    // The path starts at (0, 0), so the picture's position alone moves the frame to (30, 40); its
    // size stays 100 by 50.
    D::ImagePositionX = 30;
    D::ImagePositionY = 40;
    mod_Tracer::DessinerCadreSelectionMatricielle();
    EXPECT_EQ(EnRect(D::CadreSelection), QRectF(30, 40, 100, 50));
    // These values outlive the test body, so they are put back by hand. A failed EXPECT does not
    // return, so this still runs.
    D::SelectionsMatricielles.clear();
    D::SelectionPresente = vb::False;
    D::ImagePositionX = D::ImagePositionY = 0;
}

// While the position panel applies a change the selection gets no handles;
// while its rotation field is pressed the pivot is marked.
TEST_F(CanvasTest, PositionPanelLeavesOutTheHandlesAndMarksThePivot) {
    Place(1, Rectangle(QRectF(20, 20, 60, 40), 1));
    D::ObjetCourant = 1;
    D::ModeOutil = tool_modes::OutilSelection;
    struct Cas {
        bool modification, rotation;
        bool poignees, marque;
    } cas[] = {{false, false, true, false}, {true, false, false, false}, {false, true, true, true}};
    // A cross pixel partly blended with its background still passes below 90, while pure red fails
    // on its red channel.
    const auto noir = [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; };
    // This is the middle of pixel 120, so the mark lies evenly around that pixel. The object ends
    // at x = 80, clear of the pixels sampled.
    D::PointAncrageX = D::PointAncrageY = 120.5f;
    for (const Cas& c : cas) {
        // Emptied for each case, so that a filled slot can only come from the redraw that follows.
        D::RegionsPoignees = {};
        D::ModificationLTWH = vb::ToBool16(c.modification);
        D::RotationLTWHActive = vb::ToBool16(c.rotation);
        mod_Tracer::Redessiner(false);
        EXPECT_EQ(!SlotsPleins().empty(), c.poignees) << c.modification << c.rotation;
        // A red disc of diameter 10, a black cross reaching 20 either side and no further.
        EXPECT_EQ(QColor(Pixel(122, 122)) == QColor(Qt::red), c.marque) << c.rotation;
        // The two red samples lie about 2.8 and 3.6 from the centre, on opposite sides: within the
        // disc's radius of 5 but off the arms of the cross.
        EXPECT_EQ(QColor(Pixel(117, 118)) == QColor(Qt::red), c.marque) << c.rotation;
        EXPECT_EQ(noir(Pixel(120, 120)), c.marque) << c.rotation;
        for (const QPoint p : {QPoint(135, 120), QPoint(105, 120), QPoint(120, 139), QPoint(120, 101)})
            EXPECT_EQ(noir(Pixel(p.x(), p.y())), c.marque) << p.x() << "," << p.y();
        // These two stay white in all three cases: the first is 23 to the right, past the end of
        // the arm, the second about 14 away diagonally, outside the disc and between the arms.
        EXPECT_EQ(QColor(Pixel(143, 120)), QColor(Qt::white));
        EXPECT_EQ(QColor(Pixel(130, 130)), QColor(Qt::white));
    }
    D::ModificationLTWH = D::RotationLTWHActive = vb::False;
}
