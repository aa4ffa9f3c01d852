// The sizes of the canvas's handles, the guides, the document size label,
// and the backdrop caches of drags and of text editing.
#include "canvas_fixture.h"

#include "canvas/backdrop_cache.h"
#include "canvas/band_composition.h"
#include "canvas/drag/envelope_drag.h"
#include "canvas/envelope_handles.h"
#include "canvas/flow_handles.h"
#include "canvas/gradient_overlay.h"
#include "canvas/guides_overlay.h"
#include "canvas/input/state_input.h"
#include "canvas/node_handles.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "support/envelope_state.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Shape.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "vector/state_shapes.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

TEST(OverlaySizesTest, HandlesKeepTheirScreenSizeRules) {
    // Node squares: 8 / (zoom + 0.5) document units.
    EXPECT_NEAR(node_handles::CoteNoeud(1), 16.0 / 3, 1e-5);
    EXPECT_NEAR(node_handles::CoteNoeud(4), 1.78, 0.005);
    EXPECT_NEAR(node_handles::CoteNoeud(4) * 4, 7.1, 0.05) << "pixels on the screen";
    EXPECT_FLOAT_EQ(node_handles::CoteNoeud(0.5f), 8);
    EXPECT_NEAR(envelope_handles::CoteNoeud(3), 2.29, 0.005);
    // Flow discs: 50 / (zoom + 0.5) / 3.
    EXPECT_NEAR(flow_handles::DiametreDisque(1), 11.1, 0.05);
    EXPECT_NEAR(flow_handles::DiametreDisque(0.25f) * 0.25f, 5.6, 0.05);
    // Gradient squares: 5 pixels on the screen at every zoom.
    for (float zoom : {0.5f, 1.0f, 4.0f}) EXPECT_FLOAT_EQ(gradient_overlay::CoteCarre(zoom) * zoom, 5) << zoom;
    EXPECT_FLOAT_EQ(gradient_overlay::CoteCarre(0.5f), 10);
    EXPECT_FLOAT_EQ(gradient_overlay::CoteCarre(4), 1.25f);
}

TEST(LayoutGuidesTest, LinesSplitThePageEvenlyAndGuttersFollowTheirRule) {
    const QRectF page(10, 20, 400, 300);
    auto r = guides_overlay::CalculerReperes(page, 0, 0, 0, false);
    EXPECT_TRUE(r.cellules.empty() && r.verticales.empty() && r.horizontales.empty());
    r = guides_overlay::CalculerReperes(page, 1, 0, 0, false);
    ASSERT_EQ(r.verticales.size(), 1u);
    EXPECT_EQ(r.verticales[0], QLineF(210, 20, 210, 320));
    r = guides_overlay::CalculerReperes(page, 9, 2, 0, false);
    ASSERT_EQ(r.verticales.size(), 9u);
    for (size_t k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(r.verticales[k].x1(), 10 + 40.0 * (k + 1));
    EXPECT_EQ(r.horizontales[1], QLineF(10, 220, 410, 220));

    // One vertical line, one horizontal: cells of 200 x 150 pitch.
    r = guides_overlay::CalculerReperes(page, 1, 1, 10, true);
    ASSERT_EQ(r.cellules.size(), 4u);
    const double gx = 200 * 0.1 - 0.5, gy = 150 * 0.1 - 0.5;
    EXPECT_NEAR(r.cellules[0].x(), 10 + gx / 2, 1e-9);
    EXPECT_NEAR(r.cellules[0].width(), (400 - 2 * gx) / 2, 1e-9);
    EXPECT_NEAR(r.cellules[0].height(), (300 - 2 * gy) / 2, 1e-9);
    r = guides_overlay::CalculerReperes(page, 1, 1, 10, false);
    EXPECT_NEAR(r.cellules[0].width(), (400 - 2 * gy) / 2, 1e-9) << "both gutters from the smaller pitch";
    EXPECT_NEAR(r.cellules[3].y(), 20 + (gy + r.cellules[0].height()) + gy / 2, 1e-9) << "cells row by row";
    r = guides_overlay::CalculerReperes(page, 1, 1, 1, false);
    ASSERT_EQ(r.cellules.size(), 4u);
    EXPECT_DOUBLE_EQ(r.cellules[0].width(), 199) << "150 x 1 % - 0.5 is 1: still a gutter";
    // Under half a unit the gutter is none: the cells touch.
    r = guides_overlay::CalculerReperes(QRectF(0, 0, 40, 30), 1, 1, 1, false);
    ASSERT_EQ(r.cellules.size(), 4u);
    EXPECT_EQ(r.cellules[1], QRectF(20, 0, 20, 15));
}

class GuidesTest : public CanvasTest {};

TEST_F(GuidesTest, RulerGuidesCrossTheWholeVisibleCanvas) {
    const int32_t largeur = D::EcranRefLargeur, hauteur = D::EcranRefHauteur;
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    D::Zoom = 2;
    D::DecalageX = -300;
    D::DecalageY = 40;
    const QLineF h = guides_overlay::LigneGuideHorizontal(70);
    EXPECT_EQ(h, QLineF(150, 70, 1110, 70));
    const QLineF v = guides_overlay::LigneGuideVertical(30);
    EXPECT_EQ(v, QLineF(30, -20, 30, 580));
    // Drawn: a vertical guide is cyan over white, a horizontal one cyan only.
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::GuidesRegleV.assign(2, Repere{});
    D::GuidesRegleV[1].Position = 50;
    D::GuidesRegleH.assign(2, Repere{});
    D::GuidesRegleH[1].Position = 100;
    D::GraphicsCanvas.Clear(Qt::black);
    D::GraphicsCanvas.ResetTransform();
    mod_Tracer::DessinerGuides();
    // Cyan and white share full green and blue; only the white line brings red.
    const QColor vertical(Pixel(50, 20)), horizontal(Pixel(100, 100));
    EXPECT_EQ(vertical.green(), 255);
    EXPECT_GT(vertical.red(), 100) << "a white 2-pixel line under the cyan one";
    EXPECT_GT(horizontal.green(), 100);
    EXPECT_EQ(horizontal.red(), 0) << "no white line under a horizontal guide";
    D::GuidesRegleV = {Repere{}};
    D::GuidesRegleH = {Repere{}};
    D::EcranRefLargeur = largeur;
    D::EcranRefHauteur = hauteur;
}

TEST(DocumentSizeTest, TheLabelStatesSizeUnitPaperAndResolution) {
    const auto sauve = std::make_tuple(D::DocLargeur, D::DocHauteur, D::FormatPhysique, D::GenrePage, D::FormatPapier,
                                       D::IndexDPI);
    struct Cas {
        float w, h;
        bool mm;
        int32_t type, papier, dpi;
        const char* attendu;
    };
    const Cas cas[] = {
        {210, 297, true, 1, 2, 3, "210 X 297 mm A4 / 300 dpi"},
        {210, 297, true, 0, 2, 3, "210 X 297 mm / 300 dpi"},
        {2048, 1536, false, 4, 2, 3, "2048 X 1536 Pixel"},
        {100, 150, true, 1, 7, 5, "100 X 150 mm"},
        {148.5f, 210, true, 1, 1, 0, "148.5 X 210 mm A5 / 72 dpi"},
    };
    const QString tete = mod_Caption::CaptionOuVide(166) + QStringLiteral("\r\n");
    for (const Cas& c : cas) {
        D::DocLargeur = c.w;
        D::DocHauteur = c.h;
        D::FormatPhysique = vb::ToBool16(c.mm);
        D::GenrePage = c.type;
        D::FormatPapier = c.papier;
        D::IndexDPI = c.dpi;
        EXPECT_EQ(mod_Tracer::ComposerTexteTaille(), tete + QLatin1String(c.attendu));
    }
    // The size is written as the user's locale writes numbers.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    D::DocLargeur = 148.5f;
    D::DocHauteur = 2100;
    D::FormatPhysique = vb::False;
    EXPECT_EQ(mod_Tracer::ComposerTexteTaille(), tete + QStringLiteral("148,5 X 2100 Pixel"));
    QLocale::setDefault(avant);
    std::tie(D::DocLargeur, D::DocHauteur, D::FormatPhysique, D::GenrePage, D::FormatPapier, D::IndexDPI) = sauve;
}

// ---- Backdrop caches ----------------------------------------------------------------------

class BackdropCacheTest : public CanvasTest {
protected:
    void TearDown() override {
        backdrop_cache::Oublier();
        D::CacheFondEdition = QImage();
        D::PaginationEnEdition = vb::False;
        D::InterligneEnCours = vb::False;
        D::ObjetSurvole = 0;
        CanvasTest::TearDown();
    }
    static QRgb Cache(int x, int y) { return D::CacheFondEdition.pixel(x, y); }
    // Three overlapping squares, ranks 1 (blue), 2 (green, the one dragged) and 3 (red).
    void TroisCarres() {
        Place(1, Rectangle(QRectF(20, 20, 60, 60), 1)).Brosse = std::make_shared<QBrush>(QColor(0, 0, 255));
        Place(2, Rectangle(QRectF(50, 40, 60, 60), 2)).Brosse = std::make_shared<QBrush>(QColor(0, 160, 0));
        Place(3, Rectangle(QRectF(90, 60, 60, 60), 3)).Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
    }
    void CommencerGlissement(int32_t objet) {
        D::ObjetCourant = objet;
        D::ModeOutil = OutilSelection;
        D::SourisEnfoncee = vb::True;
        D::TraitCommence = vb::True;
        D::TypePoignee = PoigneeObjet;
        D::SourisX = D::SourisY = 60;
        D::SourisPixelX = D::SourisPixelY = 60;
    }
    static void Deplacer(int32_t k, double dx) {
        ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
        QPainterPath p = o.Chemin->toQPainterPath().translated(dx, 0);
        o.Chemin = std::make_shared<qb::GdipPath>(qb::GdipPath::fromQPainterPath(p));
    }
    // The frame a full composition gives for the same state, without the clip.
    static QImage Reference() {
        D::ChangementVue = vb::True; // no drag clip, no cached layers
        mod_Tracer::Redessiner(false);
        D::ChangementVue = vb::False;
        return D::GraphicsCanvas.Tampon().copy();
    }
};

TEST_F(BackdropCacheTest, DragFramesMatchAFullRedrawAndKeepTheStackingOrder) {
    TroisCarres();
    mod_Tracer::Redessiner(false); // the page as the drag finds it
    CommencerGlissement(2);
    mod_Tracer::Redessiner(false);
    EXPECT_TRUE(backdrop_cache::Present());
    for (int pas = 0; pas < 3; ++pas) {
        Deplacer(2, 6);
        D::SourisX += 6;
        mod_Tracer::Redessiner(false);
        D::SourisPixelX = static_cast<int32_t>(D::SourisX);
    }
    EXPECT_TRUE(backdrop_cache::Present());
    const QImage glisse = D::GraphicsCanvas.Tampon().copy();
    // Inside the dragged square, the square above it (red) still covers it.
    EXPECT_EQ(QColor(glisse.pixel(110, 90)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(glisse.pixel(75, 50)), QColor(0, 160, 0));
    EXPECT_EQ(QColor(glisse.pixel(30, 30)), QColor(0, 0, 255));
    // Inside the drag's clip the frame is what a full redraw draws.
    const QImage reference = Reference();
    int ecart = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 56; x < 128; ++x) {
            const QColor a(glisse.pixel(x, y)), b(reference.pixel(x, y));
            ecart = std::max({ecart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(ecart, 2) << "rounding of the layers' blending only";
    // Another redraw than a drag frame drops the layers.
    EXPECT_FALSE(backdrop_cache::Present());
}

TEST_F(BackdropCacheTest, TheLayersBelongToOneDragAtOneView) {
    TroisCarres();
    CommencerGlissement(2);
    mod_Tracer::Redessiner(false);
    const backdrop_cache::Tranche t = backdrop_cache::TrancheGlissee();
    EXPECT_EQ(t.premier, 2);
    EXPECT_EQ(t.dernier, 2);
    EXPECT_TRUE(backdrop_cache::AJour(t));
    D::DecalageX = 5;
    EXPECT_FALSE(backdrop_cache::AJour(t)) << "a scroll";
    D::DecalageX = 0;
    D::SourisDepartX += 10;
    EXPECT_FALSE(backdrop_cache::AJour(t)) << "another drag";
    D::SourisDepartX -= 10;
    // Several selected objects: the live ranks run from the lowest to the highest.
    D::MultiSelection = vb::True;
    D::Objets[1].Selectionne = D::Objets[3].Selectionne = vb::True;
    const backdrop_cache::Tranche multi = backdrop_cache::TrancheGlissee();
    EXPECT_EQ(multi.premier, 1);
    EXPECT_EQ(multi.dernier, 3);
    D::Objets[3].Verrouille = vb::True;
    EXPECT_EQ(backdrop_cache::TrancheGlissee().dernier, 1) << "a locked object does not move";
    D::ModeOutil = OutilTransformation;
    EXPECT_TRUE(backdrop_cache::TrancheGlissee().Vide()) << "the envelope deforms other shapes while dragging";
}

// An object the drag does not move that changes during the drag (an undo,
// a key, a recolouring job) has the layers rendered again: the next frame
// shows it as it is.
TEST_F(BackdropCacheTest, AnotherObjectChangedDuringADragIsShownAsItIs) {
    const struct {
        const char* nom;
        std::function<void()> changer;
    } cas[] = {
        {"the square above recoloured", [] { D::Objets[3].Brosse = std::make_shared<QBrush>(QColor(255, 255, 0)); }},
        {"the square below moved away", [] { Deplacer(1, -30); }},
        {"the square above hidden", [] { D::Objets[3].Visible = vb::False; }},
        {"the squares below and above swapped", [] { std::swap(D::Objets[1].Rang, D::Objets[3].Rang); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        backdrop_cache::Oublier();
        TroisCarres();
        D::SourisEnfoncee = vb::False;
        mod_Tracer::Redessiner(false);
        CommencerGlissement(2);
        mod_Tracer::Redessiner(false);
        const backdrop_cache::Tranche t = backdrop_cache::TrancheGlissee();
        ASSERT_TRUE(backdrop_cache::AJour(t));
        c.changer();
        EXPECT_FALSE(backdrop_cache::AJour(t));
        Deplacer(2, 6);
        D::SourisX += 6;
        mod_Tracer::Redessiner(false);
        EXPECT_TRUE(backdrop_cache::AJour(t)) << "rendered again for the object as it is";
        // Inside the drag's clip the frame is what a full redraw draws.
        const QImage glisse = D::GraphicsCanvas.Tampon().copy();
        const QImage reference = Reference();
        EXPECT_EQ(QColor(glisse.pixel(105, 90)), QColor(reference.pixel(105, 90)));
        EXPECT_EQ(QColor(glisse.pixel(54, 50)), QColor(reference.pixel(54, 50)));
        D::SourisEnfoncee = vb::False;
    }
}

// Envelope editing over five squares: ranks 1 and 3 (blue, red) take part,
// ranks 2, 4 and 5 (green, yellow, grey) stay still; guide A's end point is
// grabbed. Rank 2 lies between the two participants, ranks 4 and 5 between
// the red square and the guides.
class EnvelopeFrameTest : public BackdropCacheTest {
protected:
    void TearDown() override {
        qbtest::OublierEnveloppe();
        D::MultiSelection = vb::False;
        D::IndexSurvol = D::NoeudSurvol = 0;
        BackdropCacheTest::TearDown();
    }
    static void Carre(int32_t k, QRectF r, QColor couleur, bool participant) {
        const auto droit = [](QPointF a, QPointF b) {
            const auto f = [](QPointF q) { return PointF{static_cast<float>(q.x()), static_cast<float>(q.y())}; };
            NoeudChemin n;
            n.Points = {f(a), f(a + (b - a) / 3), f(a + 2 * (b - a) / 3), f(b)};
            return n;
        };
        ObjetDessin o = Rectangle(r, static_cast<int16_t>(k));
        o.Noeuds = {droit(r.topLeft(), r.topRight()), droit(r.topRight(), r.bottomRight()),
                    droit(r.bottomRight(), r.bottomLeft()), droit(r.bottomLeft(), r.topLeft())};
        o.Noeuds[0].DebutFigure = vb::True;
        o.Brosse = std::make_shared<QBrush>(couleur);
        o.AvecBordure = vb::True;
        o.EpaisseurBordure = 3;
        o.CouleurBordure = static_cast<int32_t>(0xFF202020);
        o.Selectionne = vb::ToBool16(participant);
        Place(k, std::move(o));
        mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(k));
    }
    void CommencerEdition(int32_t type = 0) {
        Carre(1, QRectF(20, 60, 40, 40), QColor(0, 0, 255), true);
        Carre(2, QRectF(40, 70, 45, 25), QColor(0, 160, 0), false);
        Carre(3, QRectF(70, 60, 40, 40), QColor(255, 0, 0), true);
        Carre(4, QRectF(95, 85, 40, 30), QColor(255, 255, 0), false);
        Carre(5, QRectF(120, 20, 30, 20), QColor(128, 128, 128), false);
        mod_CreerPathRegionBorder::CreerRegion();
        D::ObjetCourant = 3;
        D::MultiSelection = vb::True;
        D::TypeTNL = type;
        D::ModeOutil = OutilTransformation;
        mod_TransformationNonLineaire::DemarrerTNL();
        const int32_t a = mod_TransformationNonLineaire::IndexGuideA();
        ASSERT_GT(a, 5);
        const PointF fin = D::Objets[static_cast<size_t>(a)].Noeuds.back().Points[3];
        D::IndexSurvol = a;
        D::NoeudSurvol = static_cast<int32_t>(D::Objets[static_cast<size_t>(a)].Noeuds.size()) - 1;
        D::TypePoignee = PoigneePointFin;
        D::SourisEnfoncee = vb::True;
        D::SourisX = D::SourisPixelX = static_cast<int32_t>(std::lround(fin.X));
        D::SourisY = D::SourisPixelY = static_cast<int32_t>(std::lround(fin.Y));
    }
    // The ring's start-angle handle grabbed instead of the guide's end.
    static void SaisirAngleDebut() {
        D::PoigneeTNLAngle1.Survol = D::SurvolPoigneeTNL = vb::True;
        D::TypePoignee = PoigneeAucune;
        D::SourisX = D::SourisPixelX = static_cast<int32_t>(std::lround(D::PoigneeTNLAngle1.X));
        D::SourisY = D::SourisPixelY = static_cast<int32_t>(std::lround(D::PoigneeTNLAngle1.Y));
    }
    // One pointer move of the drag: the engine step, the mapping unless a
    // ring handle is dragged, the frame.
    static void Pas(float dy, float dx = 0) {
        const float x = static_cast<float>(D::SourisPixelX) + dx, y = static_cast<float>(D::SourisPixelY) + dy;
        D::SourisX = x;
        D::SourisY = y;
        envelope_drag::IsInBezierRegionsMoveTNL(x, y);
        if (!vb::IsTrue(D::SurvolPoigneeTNL)) mod_TransformationNonLineaire::ActualiserTNL();
        mod_Tracer::Redessiner(false);
        D::SourisPixelX = static_cast<int32_t>(std::lround(x));
        D::SourisPixelY = static_cast<int32_t>(std::lround(y));
    }
    // A mark no object or handle reaches, painted into the buffer.
    QRect marque{185, 135, 6, 6};
    void Marquer() const {
        auto& g = D::GraphicsCanvas;
        g.ResetClip();
        g.ResetTransform();
        g.FillRectangle(QBrush(QColor(255, 0, 255)), QRectF(marque));
    }
    // The largest channel difference outside the mark.
    int Ecart(const QImage& a, const QImage& b) const {
        int ecart = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (marque.contains(x, y)) continue;
                const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
                ecart = std::max({ecart, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                  std::abs(p.blue() - q.blue())});
            }
        return ecart;
    }
};

// Each frame draws again only where the participants, the guides and the
// handles (the ring's too) were and are, with every pixel there as a full
// redraw gives it.
TEST_F(EnvelopeFrameTest, ADragFrameDrawsOnlyWhatChangedWithTheFullRedrawsPixels) {
    const struct {
        int32_t type;
        bool anneau; // the ring's start-angle handle dragged, else guide A's end
    } cas[] = {{0, false}, {1, false}, {2, false}, {2, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.anneau ? ", ring handle" : ", guide end"));
        CommencerEdition(c.type);
        if (c.anneau) SaisirAngleDebut();
        const backdrop_cache::Tranche t = backdrop_cache::TrancheGlissee();
        EXPECT_EQ(t.premier, 1);
        EXPECT_EQ(t.milieuPremier, 4) << "the longest run of still objects is held in the middle layer";
        EXPECT_EQ(t.milieuDernier, 5);
        Pas(-4); // the first frame renders the layers and draws the whole canvas
        Marquer();
        const std::vector<NoeudChemin> avant = D::Objets[3].Noeuds;
        const PointF poignee{D::PoigneeTNLAngle1.X, D::PoigneeTNLAngle1.Y};
        for (int k = 0; k < 4; ++k) Pas(-5, c.anneau ? -5.0f : 0.0f);
        if (c.anneau)
            EXPECT_FALSE((PointF{D::PoigneeTNLAngle1.X, D::PoigneeTNLAngle1.Y} == poignee)) << "the handle moves";
        else
            EXPECT_FALSE(D::Objets[3].Noeuds == avant) << "the red square follows the guide";
        const QImage glisse = D::GraphicsCanvas.Tampon().copy();
        EXPECT_EQ(QColor(glisse.pixel(187, 137)), QColor(255, 0, 255)) << "nothing changed there: not drawn again";
        // Only the zone is presented again: the screen shows every pixel the
        // frames changed, and not the mark, which only the buffer holds.
        const QImage vue = mod_Tracer::ImagePresentee();
        EXPECT_EQ(Ecart(vue, glisse), 0);
        EXPECT_NE(QColor(vue.pixel(187, 137)), QColor(255, 0, 255)) << "not presented again";
        EXPECT_LE(Ecart(glisse, Reference()), 2) << "rounding of the layers' blending only";
        TearDown();
        SetUp();
    }
}

// A still object that changes during the drag (an undo, a recolouring job)
// shows as it is on the next frame, whether a layer holds it or it is drawn
// live between the participants.
TEST_F(EnvelopeFrameTest, AStillObjectChangedDuringTheDragShowsAsItIs) {
    const struct {
        const char* nom;
        int32_t objet;
    } cas[] = {{"drawn live, between the participants", 2}, {"held in the middle layer", 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CommencerEdition();
        Pas(-4);
        Pas(-5);
        D::Objets[static_cast<size_t>(c.objet)].Brosse = std::make_shared<QBrush>(QColor(0, 255, 255));
        Pas(-5);
        EXPECT_LE(Ecart(D::GraphicsCanvas.Tampon().copy(), Reference()), 2);
        TearDown();
        SetUp();
    }
}

// The live objects are drawn whole, in tiles or by one painter: a still
// translucent one between the participants that reaches far out of the
// redrawn zone leaves the pixels out there as they were, not painted twice;
// the layers are laid inside the zone only.
TEST_F(EnvelopeFrameTest, AStillObjectReachingOutOfTheZoneLeavesThePixelsThereAlone) {
    for (const int tuiles : {1, 4}) {
        SCOPED_TRACE(testing::Message() << tuiles << " tiles");
        band_composition::DefinirNombreTuiles(tuiles);
        CommencerEdition();
        Carre(2, QRectF(100, 80, 95, 63), QColor(0, 160, 0, 128), false);
        marque = QRect(165, 92, 6, 6); // beside the red square, in the rows it spans
        Pas(-4);
        Marquer();
        for (int k = 0; k < 3; ++k) Pas(-5);
        const QImage glisse = D::GraphicsCanvas.Tampon().copy();
        EXPECT_EQ(QColor(glisse.pixel(167, 94)), QColor(255, 0, 255)) << "under the still object, out of the zone";
        EXPECT_LE(Ecart(glisse, Reference()), 2);
        band_composition::DefinirNombreTuiles(0);
        TearDown();
        SetUp();
    }
}

TEST_F(BackdropCacheTest, ACapturedViewHoldsNoHoverOutline) {
    Place(1, Rectangle(QRectF(20, 20, 60, 60), 1)).Brosse = std::make_shared<QBrush>(QColor(0, 0, 255));
    D::ObjetSurvole = 1;
    mod_Tracer::Redessiner(false);
    EXPECT_GT(QColor(Pixel(20, 50)).red(), 60) << "the live frame shows the outline";
    mod_Tracer::Redessiner(true);
    EXPECT_EQ(QColor(D::VueEnCache.pixel(20, 50)).red(), 0);
}

TEST_F(BackdropCacheTest, TheEditingBackdropLeavesOutOnlyTheEditedTextOrTable) {
    mod_Tracer::RedimensionnerCanvas(QSize(600, 300));
    D::Zoom = 2;
    D::DecalageX = 100;
    D::DecalageY = 50;
    Place(1, Rectangle(QRectF(0, 0, 200, 100), 1)).Brosse = std::make_shared<QBrush>(QColor(0, 0, 255));
    ObjetDessin& autre = Place(2, Rectangle(QRectF(210, 0, 20, 20), 2));
    autre.Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
    D::ObjetCourant = 1;
    D::ActionEnCours = true;
    mod_Tracer::ConstruireCacheEdition();
    ASSERT_FALSE(D::CacheFondEdition.isNull());
    EXPECT_FALSE(D::ActionEnCours);
    // Document (0, 0, 200, 100) at zoom 2 and offsets (100, 50): screen (100, 50)-(500, 250).
    EXPECT_EQ(QColor(Cache(101, 51)), QColor(0, 0, 255)) << "a current shape stays in the backdrop";
    EXPECT_EQ(QColor(Cache(499, 249)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(Cache(99, 49)), QColor(Qt::white));
    EXPECT_EQ(QColor(Cache(501, 251)), QColor(Qt::white));
    D::Objets[1].TypeObjet = object_kinds::GenreTexte;
    D::Objets[1].Brosse.reset();
    mod_Tracer::ConstruireCacheEdition();
    EXPECT_EQ(QColor(Cache(300, 150)), QColor(Qt::white)) << "the edited text is drawn by the quick redraws only";
    EXPECT_EQ(QColor(Cache(540, 60)), QColor(255, 0, 0));
    // While the line spacing is dragged the backdrop stays as it was.
    const QImage avant = D::CacheFondEdition;
    D::InterligneEnCours = vb::True;
    D::Objets[2].Visible = vb::False;
    mod_Tracer::ConstruireCacheEdition();
    EXPECT_EQ(D::CacheFondEdition, avant);
    D::InterligneEnCours = vb::False;
    // Page numbering: grey outside the page, white inside.
    D::PaginationEnEdition = vb::True;
    D::PageGauche = 150;
    D::PageHaut = 0;
    D::PageLargeur = 50;
    D::PageHauteur = 50;
    mod_Tracer::ConstruireCacheEdition();
    EXPECT_EQ(Cache(5, 5), 0xFF787878u);
    EXPECT_EQ(QColor(Cache(480, 100)), QColor(Qt::white));
}

} // namespace

namespace {

class ShapeDragTest : public CanvasTest {
protected:
    void TearDown() override {
        D::NombreFrappes = 0;
        D::CompteurAideForme = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
        CanvasTest::TearDown();
    }
};

TEST_F(ShapeDragTest, TheOutlineIsDrawnOverTheCachedViewUntilAKeyIsPressed) {
    QImage vue(200, 150, QImage::Format_ARGB32_Premultiplied);
    vue.fill(QColor(200, 230, 255));
    D::VueEnCache = vue;
    D::ModeOutil = OutilRectangle;
    D::SourisEnfoncee = vb::True;
    D::CompteurAideForme = 10; // no hint in the way
    D::SourisDepartX = 20;
    D::SourisDepartY = 20;
    D::SourisX = 120.5f;
    D::SourisY = 100.5f;
    D::GraphicsCanvas.Clear(Qt::black);
    mod_Tracer::DessinerFormeEnCours();
    const QImage presentee = mod_Tracer::ImagePresentee();
    ASSERT_FALSE(presentee.isNull());
    EXPECT_EQ(QColor(presentee.pixel(70, 60)), QColor(200, 230, 255)) << "the cached view under the outline";
    const QColor bord(presentee.pixel(70, 20));
    EXPECT_GT(bord.red(), 220);
    EXPECT_LT(bord.blue(), 200) << "the orange outline on the drag rectangle's top edge";
    // A key pressed since the mouse-down: no outline, the canvas still presented.
    D::NombreFrappes = 1;
    D::GraphicsCanvas.Clear(Qt::black);
    mod_Tracer::DessinerFormeEnCours();
    EXPECT_EQ(QColor(mod_Tracer::ImagePresentee().pixel(70, 20)), QColor(Qt::black));
}

// A closed triangle as the shape tool's library shape.
void FormeTriangle() {
    const PointF a{0, 0}, b{40, 10}, c{15, 30};
    const std::vector<std::pair<PointF, PointF>> cotes = {{a, b}, {b, c}, {c, a}};
    D::NoeudsForme.clear();
    for (const auto& [de, vers] : cotes) {
        NoeudChemin n;
        n.Points = {de, de, vers, vers};
        n.DebutFigure = vb::ToBool16(D::NoeudsForme.empty());
        D::NoeudsForme.push_back(n);
    }
    D::FormeFermee = vb::True;
    mod_Shape::NormaliserFormeOutil();
}

// The buffer and the presented picture after each frame of one drag, the
// cached view made anew before each frame when `entieres` (so that no frame
// builds on the one before).
std::vector<std::pair<QImage, QImage>> ImagesDuGlissement(const std::vector<QPointF>& pointeur, bool entieres) {
    D::GraphicsCanvas.Clear(Qt::black);
    mod_Tracer::AfficherTampon(); // what another redraw left on screen
    std::vector<std::pair<QImage, QImage>> images;
    for (const QPointF& p : pointeur) {
        if (entieres) D::VueEnCache = D::VueEnCache.copy();
        D::SourisX = static_cast<float>(p.x());
        D::SourisY = static_cast<float>(p.y());
        mod_Tracer::DessinerFormeEnCours();
        images.emplace_back(D::GraphicsCanvas.Tampon().copy(), mod_Tracer::ImagePresentee().copy());
    }
    return images;
}

TEST_F(ShapeDragTest, EveryFrameOfADragShowsWhatAWholeFrameShows) {
    QImage vue(200, 150, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) vue.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    D::VueEnCache = vue;
    D::SourisEnfoncee = vb::True;
    D::CompteurAideForme = 10;
    D::SourisDepartX = 80;
    D::SourisDepartY = 60;
    const QString branches = frm_Controles::spinEtoile1;
    frm_Controles::spinEtoile1 = QStringLiteral("5");
    FormeTriangle();
    // Growing, shrinking, turned over into each quarter, on the press's own
    // column (no box), off the canvas and back.
    const std::vector<QPointF> pointeur = {{150, 120}, {120.5, 90.5}, {190, 140}, {80, 100}, {20, 10},
                                           {40, 130}, {260, -40}, {100, 20}, {81, 61}, {150, 120}};
    for (const int32_t mode : {OutilRectangle, OutilCercle, OutilEtoile, OutilForme}) {
        D::ModeOutil = mode;
        const auto suivies = ImagesDuGlissement(pointeur, false);
        const auto entieres = ImagesDuGlissement(pointeur, true);
        for (size_t k = 0; k < pointeur.size(); ++k) {
            EXPECT_EQ(suivies[k].first, entieres[k].first) << "buffer, tool " << mode << ", frame " << k;
            EXPECT_EQ(suivies[k].second, entieres[k].second) << "screen, tool " << mode << ", frame " << k;
        }
    }
    frm_Controles::spinEtoile1 = branches;
    D::NoeudsForme.clear();
    D::CheminFormeOutil.reset();
    D::VueEnCache = QImage();
}

} // namespace
