/*
 * Makes the page's new drawing objects from gestures, scans and text frames, and turns the current
 * object into a picture. A new object takes a slot in the shared array d::Objets, gets its nodes,
 * then its path and region, and is entered in a layer before the canvas is redrawn. Calls to other
 * modules pass the array index, and the record is looked up again afterwards. Picture commands
 * first store the picture in a file of the program's own, then build a texture brush from it and
 * fit that brush to the object's bounds. The object to fill or convert is the one at
 * d::ObjetCourant, and the picture dimensions come back through globals such as d::ImageLargeur.
 */
#include "document/mod_Creation.h"

#include "canvas/mod_Tracer.h"
#include "core/PreferencesFichier.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "i18n/state_captions.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "io/file_formats.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_PSD.h"
#include "pdf/mod_EPS.h"
#include "pdf/mod_PDF.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/image_io.h"
#include "platform/not_built.h"
#include "platform/scanner.h"
#include "platform/vb_numbers.h"
#include "svg/mod_SVG.h"
#include "text/mod_Texte.h"
#include "ui/frm_Controles.h"
#include "ui/frm_LTWH.h"
#include "ui/frm_TipEtoile.h"
#include "ui/frm_TipRectangle.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "vector/mod_Combine.h"
#include "vector/mod_Shape.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using namespace tool_modes;

namespace mod_Creation {

namespace {

namespace d = mod_Declaration;

// The program's value of pi for the star's angles.
constexpr double PiProgramme = 3.14159265;

using namespace object_kinds;

// Caption numbers of the names given to new objects; Nommer looks them up.
constexpr int CaptionRectangle = 847;
constexpr int CaptionEllipse = 848;
constexpr int CaptionEtoile = 849;
constexpr int CaptionTexte = 850;
constexpr int CaptionRectangleArrondi = 852;

// Object indices are 16-bit: a page holds at most this many objects.
constexpr size_t IndexMaximum = std::numeric_limits<int16_t>::max();

using Segment = std::array<PointF, 4>;

// Coordinates are worked out in double and narrowed to single precision here, at the last step.
PointF Point(double x, double y) { return PointF{vb::CSng(x), vb::CSng(y)}; }

// The straight edges of the rectangle, clockwise from the top-left corner,
// each control point on its segment's nearer end.
std::vector<Segment> SegmentsRectangle(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t r = x + w;
    const int32_t b = y + h;
    // Doubling each end point makes the cubic curve a straight line, so rectangles and curved
    // shapes share the same four-point node form.
    auto droit = [](PointF a, PointF z) { return Segment{a, a, z, z}; };
    const PointF hg = Point(x, y), hd = Point(r, y), bd = Point(r, b), bg = Point(x, b);
    return {droit(hg, hd), droit(hd, bd), droit(bd, bg), droit(bg, hg)};
}

// Slot for a new object, or -1 when the page is full and no slot is free.
int32_t PrendreSlot(size_t nombreNoeuds) {
    // A last record that is not in use can be taken again without the array growing, so a page at
    // the limit still accepts an object then. Otherwise the new index would be the array's size,
    // and with 32768 elements (0 to 32767) the next index no longer fits 16 bits. The node list is
    // reset because a reused slot may still hold another shape's nodes.
    auto& objets = d::Objets;
    const bool dernierLibre = objets.size() > 1 && objets.back().Utilise == 0;
    if (!dernierLibre && objets.size() > IndexMaximum) return -1;
    const int32_t n = object_slots::PrendreEmplacement(objets);
    objets[n].Noeuds.assign(nombreNoeuds, NoeudChemin{});
    return n;
}

// Copies as many segments as both lists hold, so the node count must have been set by PrendreSlot
// beforehand. With debutFigure the first node is also marked as the start of a figure; text frames
// and scans leave the mark unset.
void EcrireNoeuds(ObjetDessin& objet, const std::vector<Segment>& segments, bool debutFigure) {
    for (size_t i = 0; i < segments.size() && i < objet.Noeuds.size(); ++i) objet.Noeuds[i].Points = segments[i];
    if (debutFigure && !objet.Noeuds.empty()) objet.Noeuds[0].DebutFigure = vb::True;
}

// Handles of a later fill and transparency gradient: the end of the
// horizontal radius, the centre, the end of the vertical radius.
void PointsGradient(ObjetDessin& objet, double x, double y, double w, double h) {
    // For x 10, y 20, width 100 and height 40 the handles are (110, 40), (60, 40) and (60, 20).
    // Fill and transparency start from the same three points.
    const PointF rayonH = Point(x + w, y + h / 2);
    const PointF centre = Point(x + w / 2, y + h / 2);
    const PointF rayonV = Point(x + w / 2, y);
    objet.CadreRemplissage = {rayonH, centre, rayonV};
    objet.CadreTransparence = {rayonH, centre, rayonV};
    objet.CentreTransparence = centre;
    objet.CentreRemplissage = centre;
}

// The colour first gets alpha 255, then the document's opacity in its place. The opacity is
// narrowed to 8 bits, so it is meaningful from 0 to 255.
uint32_t AvecOpacite(uint32_t rgb) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), static_cast<uint8_t>(d::Opacite));
}

} // namespace

// Takes the colours in force now into the record, with the opacity in their alpha. Entry 0 is the
// fill colour from which AjouterForme makes its solid brush; entry 6 receives the background
// colour.
void Couleurs(ObjetDessin& objet) {
    objet.CouleursRemplissage[0] = static_cast<int32_t>(AvecOpacite(d::CouleurRemplissage));
    objet.CouleursRemplissage[6] = static_cast<int32_t>(AvecOpacite(d::CouleurFond));
    objet.CouleurBordure = static_cast<int32_t>(AvecOpacite(d::CouleurBordure));
}

namespace {

// When the caption cannot be had, the object keeps the name it already has.
void Nommer(ObjetDessin& objet, int caption) {
    if (const auto texte = mod_Caption::TryCaption(caption)) objet.Nom = *texte;
}

// While shapes are being combined, the rounded rectangle and the star do not open their tip
// windows.
bool ModeCombinaison() { return d::ModeUnion != 0 || d::ModeIntersection != 0 || d::ModeExclusion != 0; }

// The shared sequence of the gesture shapes, from the nodes to the status-bar
// hint. `champs` writes the creator's own fields before the paths are built.
// Returns the new index, or -1 when no slot was free.
int32_t AjouterForme(const std::vector<Segment>& segments, uint8_t genre, int caption, double x, double y,
                     double w, double h, bool tousLesChemins,
                     const std::function<void(ObjetDessin&)>& champs = {}) {
    // The slot is taken before anything else, so a full page returns -1 with nothing changed,
    // drawn or added to a layer.
    const int32_t n = PrendreSlot(segments.size());
    if (n < 0) return -1;
    {
        // The reference lives only in this block. The calls below may change the array, and a
        // reference into it would not survive a reallocation, so the record is fetched again by
        // index each time.
        ObjetDessin& objet = d::Objets[n];
        EcrireNoeuds(objet, segments, true);
        PointsGradient(objet, x, y, w, h);
        objet.TypeObjet = genre;
        objet.Utilise = vb::True;
        objet.Ferme = vb::True;
        objet.AvecBordure = d::AvecBordure;
        // Runs after the common fields, so it may override them, and before the path calls, so
        // these find the creator's own fields in place.
        if (champs) champs(objet);
    }
    // The star asks for the paths of the objects as a whole; the other shapes have just their own
    // path built.
    if (tousLesChemins)
        mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    else
        mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(n));
    mod_CreerPathRegionBorder::CreerRegion();
    {
        ObjetDessin& objet = d::Objets[n];
        objet.EpaisseurBordure = d::EpaisseurBordure;
        objet.Opacite = static_cast<int16_t>(d::Opacite);
        objet.TypeRemplissage = 0;
        objet.ModeTransparence = 0;
        Couleurs(objet);
        // The brush must match fill type 0 and is made from the colour Couleurs has just written.
        // fromRgba keeps the alpha, so the opacity reaches the brush.
        objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(static_cast<uint32_t>(objet.CouleursRemplissage[0])));
    }
    mod_Vignette::AjouterObjetAuCalque(n);
    ObjetDessin& objet = d::Objets[n];
    objet.Visible = vb::True;
    objet.Verrouille = vb::False;
    Nommer(objet, caption);
    d::DernierObjetCree = n;
    // Combining comes after the object has its path, its layer and its place in DernierObjetCree,
    // and before the redraw, so the canvas shows the result. The creators test just the sign of
    // the returned index and do not use it to reach the record afterwards.
    mod_Combine::CombinerFormes();
    mod_Tracer::Redessiner(false);
    mod_Commentaires::AfficherCommentaire(0);
    return n;
}

// Rounded rectangle: corners of radius r (the cubic form of a quadratic whose
// control point is the rectangle's corner), straight edges in thirds.
std::vector<Segment> SegmentsRectangleArrondi(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The radius is a sixth of the shorter side: 120 by 60 gives candidates 20 and 10, so r is 10.
    const float wr = vb::CSng(w / 6.0);
    const float hr = vb::CSng(h / 6.0);
    const float r = w > h ? hr : wr;
    // A cubic equal to a quadratic has its control points two thirds of the way from each end to
    // the corner, which leaves a third of the radius: with r 10 they lie 3.33 from the corner.
    const float t = r / 3; // a third of the radius, as a Single
    const double R = x + w;
    const double B = y + h;
    const double X = x, Y = y;
    // With 120 by 60 and r 10 the straight part of a vertical edge is 40, so its control points
    // are 13.33 apart; for a horizontal edge they are 33.33 apart.
    const double ch = (h - 2.0 * r) / 3; // a third of a vertical edge
    const double cw = (w - 2.0 * r) / 3; // a third of a horizontal edge
    auto p = [](double a, double b) { return Point(a, b); };
    // The outline starts with the top-right corner and runs clockwise, corner and edge in turn.
    // Each segment begins on the point where the one before it ends, and the last returns to the
    // first point, so the figure closes.
    return {
        {p(R - r, Y), p(R - t, Y), p(R, Y + t), p(R, Y + r)},
        {p(R, Y + r), p(R, Y + r + ch), p(R, Y + r + 2 * ch), p(R, B - r)},
        {p(R, B - r), p(R, B - t), p(R - t, B), p(R - r, B)},
        {p(R - r, B), p(X + r + 2 * cw, B), p(X + r + cw, B), p(X + r, B)},
        {p(X + r, B), p(X + t, B), p(X, B - t), p(X, B - r)},
        {p(X, B - r), p(X, Y + r + 2 * ch), p(X, Y + r + ch), p(X, Y + r)},
        {p(X, Y + r), p(X, Y + t), p(X + t, Y), p(X + r, Y)},
        {p(X + r, Y), p(X + r + cw, Y), p(X + r + 2 * cw, Y), p(R - r, Y)},
    };
}

// The four quarter arcs of the inscribed ellipse, as the path's arc gives them,
// clockwise from the right end of the horizontal axis.
std::vector<Segment> SegmentsEllipse(int32_t x, int32_t y, int32_t w, int32_t h) {
    qb::GdipPath arc(qb::FillMode::Alternate);
    // A full turn gives 13 points: the start, then three for each quarter.
    arc.AddArc(vb::CSng(x), vb::CSng(y), vb::CSng(w), vb::CSng(h), 0, 360);
    const auto& points = arc.Points();
    std::vector<Segment> segments(4);
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 4; ++k) {
            // Neighbouring arcs share an end point, hence the step of 3: arc 0 uses points 0 to 3,
            // arc 1 points 3 to 6 and arc 3 points 9 to 12. The test below keeps the read inside a
            // shorter list.
            const size_t j = 3 * i + k;
            if (j < points.size()) segments[i][k] = Point(points[j].x(), points[j].y());
        }
    return segments;
}

// The value of a star edit, when its text is a number.
std::optional<double> ValeurEdit(const QString& texte) {
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The star's settings as numbers. The curvature is held twice: as the factor used for the geometry
// and as the whole percentage stored with the object.
struct ParametresEtoile {
    int16_t branches = 6;
    float torsion = 0;   // radians
    float facteur = 1;   // control points at this fraction of their radius
    int16_t courbure = 0; // percent, as stored in the object
};

// The star edits' values. A branch count below 2 (or no number) is set back
// to 6 in its edit; a twist or curvature that is no number counts as 0.
ParametresEtoile LireParametresEtoile() {
    ParametresEtoile p;
    const double courbure = ValeurEdit(frm_Controles::spinEtoile3).value_or(0);
    // A curvature of 30 gives a factor of 0.7, which pulls the control points towards the centre;
    // a negative curvature pushes them outwards. The factor uses the unrounded value.
    p.facteur = vb::CSng(1 - courbure / 100);
    const int16_t c = vb::CInt(courbure);
    // The lowest 16-bit value is not kept as a curvature; 0 is stored instead.
    p.courbure = c == std::numeric_limits<int16_t>::min() ? int16_t(0) : c;
    // The edit counts hundredths of a half turn: 25 gives about 0.785 radians, or 45 degrees.
    p.torsion = vb::CSng(ValeurEdit(frm_Controles::spinEtoile2).value_or(0) * PiProgramme / 100);
    const auto branches = ValeurEdit(frm_Controles::spinEtoile1);
    // The edit is corrected as well as the value, so the user sees the count the star was drawn
    // with.
    if (!branches || *branches < 2) frm_Controles::spinEtoile1 = QStringLiteral("6");
    p.branches = vb::CInt(branches && *branches >= 2 ? *branches : 6.0);
    return p;
}

// The star's outline from its centre, base angle and two radii: vertex j on
// the outer circle for even j and the inner one for odd j, at angle
// theta + j * pi / nb; the control points turned by the twist towards each
// other and scaled by the curvature factor.
std::vector<Segment> SegmentsEtoile(PointF centre, float theta, std::array<float, 2> rayons,
                                    const ParametresEtoile& p) {
    // The count divides the angle below, so it must not be 0; CreerEtoile turns away counts below
    // 2 before calling.
    const int nb = p.branches;
    auto angle = [&](int j) { return theta + j * PiProgramme / nb; };
    // Sine goes with X and cosine with Y, so angle 0 points straight down the canvas, where Y
    // grows, and the angle increases towards the right.
    auto sur = [&](double rayon, double a, double f) {
        return Point(centre.X + rayon * std::sin(a) * f, centre.Y + rayon * std::cos(a) * f);
    };
    std::vector<Segment> segments(static_cast<size_t>(2 * nb));
    // Five branches give ten segments, 36 degrees apart. The last one ends at theta plus a full
    // turn on the outer circle, which is the first vertex again apart from rounding.
    for (int i = 0; i < 2 * nb; ++i) {
        const double r = rayons[i % 2];
        const double r2 = rayons[(i + 1) % 2];
        const double a = angle(i), a2 = angle(i + 1);
        // The first control point starts from this vertex and turns forward, the second starts
        // from the next vertex and turns back. With a twist of 0 and a factor of 1 both fall on
        // their vertices and the edges are straight.
        segments[i] = {sur(r, a, 1), sur(r, a + p.torsion, p.facteur), sur(r2, a2 - p.torsion, p.facteur),
                       sur(r2, a2, 1)};
    }
    return segments;
}

} // namespace

// One gesture serves both rectangles: the rounded-corner option hands the same bounds over to the
// other creator, which does its own refresh.
void CreerRectangle(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (d::RectangleArrondi != 0) {
        CreerRectangleArrondi(x, y, w, h);
        return;
    }
    // When no slot was free, the colour display is left alone.
    if (AjouterForme(SegmentsRectangle(x, y, w, h), GenreRectangle, CaptionRectangle, x, y, w, h, false) < 0) return;
    main_window::ActuCouleurs(true);
}

void CreerRectangleArrondi(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (AjouterForme(SegmentsRectangleArrondi(x, y, w, h), GenreRectangleArrondi, CaptionRectangleArrondi, x, y, w,
                     h, false) < 0)
        return;
    // The tip window opens after the shape is complete and drawn, unless the user has hidden the
    // tip or shapes are being combined.
    if (d::Preferences.TipRectangleMasque == 0 && !ModeCombinaison()) frm_TipRectangle::AfficherModal(nullptr);
    main_window::ActuCouleurs(true);
}

void CreerEllipse(int32_t x, int32_t y, int32_t w, int32_t h) {
    // A drag with no width or no height creates no ellipse and takes no slot.
    if (w == 0 || h == 0) return;
    if (AjouterForme(SegmentsEllipse(x, y, w, h), GenreEllipse, CaptionEllipse, x, y, w, h, false) < 0) return;
    main_window::ActuCouleurs(true);
}

// The outline comes from the mouse positions and the star edits; x, y, w and h serve to place the
// gradient handles.
void CreerEtoile(float x, float y, float w, float h) {
    const double zoom = d::Zoom != 0 ? d::Zoom : 1.0;
    // The centre is where the drag began, brought from the canvas to the document: a start at 300
    // with an offset of 100 and a zoom of 2 gives 100. A zoom of 0 counts as 1, which avoids a
    // division by zero.
    const PointF centre = Point((d::SourisDepartX - d::DecalageX) / zoom, (d::SourisDepartY - d::DecalageY) / zoom);
    const double dx = double(d::SourisX) - d::SourisDepartX;
    const double dy = double(d::SourisY) - d::SourisDepartY;
    float theta = vb::CSng(mGDIPlus::CalculerAngle(dx, dy));
    // A drag that ends above its start has half a turn added to its angle.
    if (d::SourisY < d::SourisDepartY) theta = vb::CSng(theta + PiProgramme);
    // The drag's length on the canvas is the radius in document pixels at
    // every zoom, as the outline drawn during the drag shows it.
    const float rayon = vb::CSng(std::sqrt(dx * dx + dy * dy));
    const ParametresEtoile p = LireParametresEtoile();
    // Twice the branch count must index a 16-bit node array.
    if (p.branches < 2 || p.branches > std::numeric_limits<int16_t>::max() / 2) return;
    // The inner circle has half the radius of the outer one: a drag of 80 gives radii 80 and 40.
    const auto segments = SegmentsEtoile(centre, theta, {rayon, rayon / 2}, p);
    // Captures by reference, which holds because AjouterForme calls it before returning. The
    // stored values are those the nodes were computed from, so record and outline agree.
    auto champs = [&](ObjetDessin& objet) {
        objet.TorsionEtoile = p.torsion;
        objet.NbBranches = p.branches;
        objet.CentreEtoile = centre;
        objet.CourbureEtoile = p.courbure;
    };
    if (AjouterForme(segments, GenreEtoile, CaptionEtoile, x, y, w, h, true, champs) < 0) return;
    if (d::Preferences.TipEtoileMasque == 0 && !ModeCombinaison()) frm_TipEtoile::AfficherModal(nullptr);
    main_window::ActuCouleurs(true);
}

bool PlaceObjetLibre() {
    const auto& objets = d::Objets;
    // The same condition as in PrendreSlot, so a caller can ask beforehand without taking a slot.
    // The two tests must change together.
    return (objets.size() > 1 && objets.back().Utilise == 0) || objets.size() <= IndexMaximum;
}

// Places the text frame without making it current, redrawing or combining it; the caller does what
// it needs with the returned index, which is -1 on a full page.
int32_t PoserCadreTexte(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t n = PrendreSlot(4);
    if (n < 0) return -1;
    {
        ObjetDessin& objet = d::Objets[n];
        EcrireNoeuds(objet, SegmentsRectangle(x, y, w, h), false);
        PointsGradient(objet, x, y, w, h);
        objet.TypeObjet = GenreTexte;
        objet.Utilise = vb::True;
        objet.Ferme = vb::True;
        // A text frame starts without a border whatever the current setting, though the border's
        // width and colour are still recorded further down.
        objet.AvecBordure = vb::False;
        objet.TypeRemplissage = 0;
        objet.ModeTransparence = 0;
    }
    mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(n));
    mod_CreerPathRegionBorder::CreerRegion();
    {
        ObjetDessin& objet = d::Objets[n];
        // A matrix object of its own, starting as the identity; its elements are stored beside it
        // and must follow each change to it.
        objet.Matrice = std::make_shared<QTransform>();
        objet.ElementsMatrice = qb::MatrixElements(*objet.Matrice);
        objet.Gauche = vb::CSng(x);
        objet.Haut = vb::CSng(y);
        objet.Largeur = vb::CSng(w);
        objet.Hauteur = vb::CSng(h);
        const PointF hg = Point(x, y), bd = Point(x + w, y + h);
        // The first two points are the top-left and bottom-right corners; the other four are the
        // corners clockwise from the top left.
        objet.PointsCadre = {hg, bd, hg, Point(x + w, y), bd, Point(x, y + h)};
        objet.EpaisseurBordure = d::EpaisseurBordure;
        objet.Opacite = static_cast<int16_t>(d::Opacite);
        Couleurs(objet);
    }
    mod_Vignette::AjouterObjetAuCalque(n);
    ObjetDessin& objet = d::Objets[n];
    objet.Visible = vb::True;
    objet.Verrouille = vb::False;
    Nommer(objet, CaptionTexte);
    objet.Interligne = d::InterligneTexte;
    return n;
}

void CreerTexte(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w == 0 || h == 0) return;
    const int32_t n = PoserCadreTexte(x, y, w, h);
    if (n < 0) return;
    // The text selection is set back to the very start, since positions left from another text
    // would not fit the new, empty one.
    d::SelRunDebut = 0;
    d::SelPosDebut = 0;
    d::SelRunFin = 0;
    d::SelPosFin = 0;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    d::EtatGuillemets.fill(vb::False);
    d::ObjetCourant = n;
    mod_Tracer::Redessiner(false);
    // The state is saved last, when the frame is current, has its fonts and is drawn.
    mod_UndoRedoTexte::SauverEtat();
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

namespace {

// The fill type of a record whose brush is a picture.
constexpr uint8_t RemplissageImage = 8;

// How a picture is stored and textured: Directe keeps a copy of the file as it is, Tiff stores a
// PNG and builds the texture from that file, and Convertie stores a PNG but builds the texture
// from the picture in memory.
enum class VarianteImage { Directe, Tiff, Convertie };

VarianteImage VariantePour(const QString& extension) {
    // TIFF is tested first, so it keeps its own way even if the conversion test would accept it
    // too.
    if (file_formats::FormatPourExtension(extension) == file_formats::Format::ImageTIFF) return VarianteImage::Tiff;
    if (file_formats::ImageObjetParConversion(extension)) return VarianteImage::Convertie;
    return VarianteImage::Directe;
}

using busy_cursor::CurseurAttente;
using busy_cursor::CurseurFleche;

// With this tool setting, inserting a file and scanning are refused with a message.
bool OutilEffet3DParCoins() {
    return d::ModeOutil == OutilRetouche && d::SousModeOutil == RetoucheEffet3D && d::Effet3DParAngles == vb::False;
}

// Caption 181, then the path's last three characters in capitals and a stop.
void SignalerImageIllisible(const QString& path) {
    vb::MsgBox(mod_Caption::GetCaption178(3) + path.right(3).toUpper() + ".", vb::vbInformation);
}

// Gives null when there is no object to work on; the picture commands test this before they change
// anything.
ObjetDessin* ObjetCourantOuRien() { return page_objects::ObjetDeLaPage(d::ObjetCourant); }

void MatriceIdentite(ObjetDessin& o) {
    // A new matrix is allocated rather than the old one reset, since the old one may be shared
    // with a copy of the record.
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = qb::MatrixElements(*o.Matrice);
}

void AppliquerMatriceTexture(ObjetDessin& o, const QTransform& m) {
    // The same matrix is kept in three places: the record, the brush and the stored elements. The
    // brush must already exist to receive it, so the texture is built before it is placed.
    o.MatriceTexture = std::make_shared<QTransform>(m);
    if (o.Brosse) o.Brosse->setTransform(m);
    o.ElementsMatriceTexture = qb::MatrixElements(m);
}

// The texture covers the object's bounds with a margin of 2 texture pixels.
void PlacerTextureObjet(ObjetDessin& o) {
    const double w = d::ImageLargeur, h = d::ImageHauteur;
    if (w <= 0 || h <= 0) return;
    constexpr double marge = 2;
    // With a picture 100 wide and an object 200 wide, kx is 1.04 and the final scale 2.08. The
    // picture then runs from 6.24 before the left edge to 1.76 past the right one, so its
    // outermost pixels stay outside the bounds.
    const float kx = float((2 * marge + w) / w);
    const float ky = float((2 * marge + h) / h);
    QTransform m;
    // Each step is appended, so the shift is in texture pixels, the scale follows, and the last
    // move is in page units. Another order would scale the object's position too.
    qb::TranslateMatrix(m, -1.5 * marge, -1.5 * marge, qb::MatrixOrder::Append);
    qb::ScaleMatrix(m, float(kx * o.Largeur / w), float(ky * o.Hauteur / h), qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, o.Gauche, o.Haut, qb::MatrixOrder::Append);
    AppliquerMatriceTexture(o, m);
}

// A new picture does not inherit the adjustments made to the fill it replaces.
void ReinitialiserReglagesImage(ObjetDessin& o) {
    o.TypeRemplissage = RemplissageImage;
    o.ModeTransparence = 0;
    o.Brillance = 0;
    o.Saturation = 255;
    o.Contraste = 255;
}

// The frame and handle regions belong to the object's former kind and are dropped when it becomes
// a picture.
void LibererCadres(ObjetDessin& o) {
    o.RegionCadreTexte.reset();
    o.RegionPoignee1.reset();
    o.RegionPoignee3.reset();
    o.RegionPoignee2.reset();
}

// The picture-fill sequence once the picture is in hand: `fichier` names the
// stored picture (not yet the object's); `construireTexture` gives the object
// its texture brush. On failure the object gets back the record it had.
void RemplirAvecImage(const QString& source, const QString& fichier,
                      const std::function<void(int32_t)>& construireTexture) {
    ObjetDessin* o = ObjetCourantOuRien();
    if (!o) return;
    const int32_t index = d::ObjetCourant;
    // The copy must be made before the first change below, as it is what a failed texture goes
    // back to.
    const ObjetDessin avant = *o; // shares the handles: restoring it gives them back
    const QString ancienFichier = o->FichierImage;
    // A text object stays a text: the picture fills its letters, so its type, frame and matrices
    // are left alone throughout.
    const bool texte = o->TypeObjet == GenreTexte;

    ReinitialiserReglagesImage(*o);
    if (!texte) {
        o->PointsCadre[0] = {o->Gauche, o->Haut};
        o->PointsCadre[1] = {o->Gauche + o->Largeur, o->Haut + o->Hauteur};
    }
    o->Opacite = 255;
    // Clearing the brush first makes the test below reliable: a brush present afterwards can only
    // come from the texture builder.
    o->Brosse.reset();
    construireTexture(index);
    o = &d::Objets[size_t(index)];
    if (!o->Brosse) {
        *o = avant;
        // The newly stored file belongs to nobody once the old record is back, so it is deleted.
        QFile::remove(fichier);
        CurseurFleche();
        SignalerImageIllisible(source);
        return;
    }
    // The former picture file is removed only after the new texture exists, because the failure
    // path restores a record that still names it. The comparison keeps the new file when both
    // names are equal.
    o->FichierImage = fichier;
    if (!ancienFichier.isEmpty() && ancienFichier != fichier && mod_Api::FichierExiste(ancienFichier))
        QFile::remove(ancienFichier);
    if (!texte) {
        o->TypeObjet = GenreImage;
        LibererCadres(*o);
        // Both matrices described the former fill and position; new ones are set below, once the
        // picture's dimensions are known.
        o->MatriceTexture.reset();
        o->Matrice.reset();
    }
    o->LargeurImage = d::LargeurImageSource;
    o->HauteurImage = d::HauteurImageSource;
    if (!texte) {
        PlacerTextureObjet(*o);
        MatriceIdentite(*o);
    }
    // The path is rebuilt after the type and the matrices have their final values, then the
    // region, then the canvas.
    mod_CreerPathRegionBorder::CreerPath(int16_t(index));
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    CurseurFleche();
}

// The picture read through the imaging layer and stored as PNG. When it
// cannot be read or stored the user is told and the name is empty.
QString StockerImageLue(const QString& path, QImage& picture) {
    // The picture is handed back as well as the file name, so a caller can build its texture
    // without reading the file again. An unreadable picture and a failed save end in the same
    // message.
    picture = qb::ReadPicture(path);
    const QString fichier = picture.isNull() ? QString() : mod_OuverturePhotoRetouche::StockerPng(picture);
    if (fichier.isEmpty()) {
        CurseurFleche();
        SignalerImageIllisible(path);
    }
    return fichier;
}

// The picture stored as PNG, then the sequence with the texture built from the file.
void RemplirDepuisPng(const QString& path) {
    QImage picture;
    const QString fichier = StockerImageLue(path, picture);
    if (fichier.isEmpty()) return;
    // The lambda holds references to locals; it is called before RemplirAvecImage returns.
    RemplirAvecImage(path, fichier, [&](int32_t i) { mod_Texture::CreerTextureObjet(i, fichier, false, false); });
}

} // namespace

QString DemanderFichierImage() {
    // GetCaption178 counts from caption 178, hence the subtraction: 1037 - 178 asks for caption
    // 1037.
    const QString filtre = mod_Caption::GetCaption178(1037 - 178) + "(*.*)|*.*|" +
                           mod_Caption::GetCaption178(1036 - 178) + "(*.bmp)|*.bmp|" +
                           mod_Caption::GetCaption178(1036 - 178) + "(*.jpg)|*.jpg";
    const QString path = qb::AskOpenFileName(QString(), filtre, d::DossierPhotos);
    // The folder is remembered, with a closing slash, only when a file was chosen; a cancelled
    // dialog gives an empty path and leaves it as it was.
    if (!path.isEmpty()) d::DossierPhotos = QFileInfo(path).absolutePath() + "/";
    return path;
}

void CreerObjetImage(QString& path) {
    CurseurAttente();
    d::SourisEnfoncee = vb::False;
    if (!ObjetCourantOuRien()) {
        CurseurFleche();
        return;
    }
    // An empty path asks the user, and the choice is written back to the caller's string.
    if (path.isEmpty()) {
        path = DemanderFichierImage();
        if (path.isEmpty()) {
            CurseurFleche();
            return;
        }
    }
    // The two other creators put the arrow cursor back themselves, on success as on failure, so
    // these cases return directly.
    switch (VariantePour(mod_Fichier::ExtensionFichier(path, false))) {
    case VarianteImage::Tiff: CreerObjetImageTIFF(path); return;
    case VarianteImage::Convertie: CreerObjetImageConvertie(path); return;
    case VarianteImage::Directe: break;
    }
    // The file is kept byte for byte; it must give a picture first.
    const QString fichier =
        qb::ReadPictureSize(path).isValid() ? mod_OuverturePhotoRetouche::StockerCopie(path) : QString();
    if (fichier.isEmpty()) {
        CurseurFleche();
        SignalerImageIllisible(path);
        return;
    }
    // The texture is built from the stored copy, not from the user's file; the original path
    // serves for the message.
    RemplirAvecImage(path, fichier, [&](int32_t i) { mod_Texture::CreerTextureObjet(i, fichier, false, false); });
}

void CreerObjetImageTIFF(const QString& path) {
    if (!ObjetCourantOuRien()) return;
    RemplirDepuisPng(path);
}

void CreerObjetImageConvertie(const QString& path) {
    // Tested again because this can be called directly, without CreerObjetImage; no file is stored
    // when there is no object.
    if (!ObjetCourantOuRien()) return;
    QImage picture;
    const QString fichier = StockerImageLue(path, picture);
    if (fichier.isEmpty()) return;
    // The dimensions go in variables of their own, taken from the picture that was just stored.
    RemplirAvecImage(path, fichier, [&](int32_t i) {
        int32_t largeur = picture.width(), hauteur = picture.height();
        mod_Texture::CreerTextureMotif(i, picture, largeur, hauteur);
    });
    d::Occupe = false;
}

// ----- The insert-file command -----

namespace {

// What an inserted file is handed to, by extension.
void ImporterParExtension(const QString& path) {
    using file_formats::Format;
    switch (file_formats::FormatPourExtension(mod_Fichier::ExtensionFichier(path, false))) {
    // The PDF opens in its viewer and leaves the selection as it was.
    case Format::PDF: mod_PDF::OuvrirPDF(path); return;
    case Format::ImageTIFF: mod_Fichier::InsererImageTIFF(path, false); break;
    case Format::PSD: mod_PSD::ImporterPSD(path); break;
    case Format::ImageConvertie: mod_Fichier::InsererImageConvertie(path, false); break;
    case Format::SVG: mod_SVG::ImporterSVG(path); break;
    case Format::EPS: mod_EPS::ImporterEPS(path); break;
    case Format::Forme: mod_Shape::InsererForme(path); break;
    // Pictures and every other file (documents and projects included) go to
    // the picture inserter.
    default: mod_Fichier::InsererImage(path, false); break;
    }
    // The inserted objects are the selection now: the open position panel
    // shows their frame, so that a typed X does not move them to the stale Y.
    frm_LTWH::RafraichirSiOuvert();
}

} // namespace

void InsererFichier() {
    if (OutilEffet3DParCoins()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
        return;
    }
    // Entries alternate between a label and its patterns, and a semicolon separates several
    // patterns. The chosen entry does not decide how the file is read; its extension does.
    const QString filtre =
        mod_Caption::GetCaption178(1037 - 178) +
        "(*.*)|*.*|Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|JPEG (*.jpg)|*.jpg|Gif (*.gif)|*.gif |PNG (*.png)|*.png|"
        "SVG (*.svg)|*.svg|Icon (*.ico)|*.ico|PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|Raw Image format(*.orf *.cr2 "
        "*.nef *.crw *.mrw *.raf *.erf *.3fr *.dcr *.raw *.dng *.pef *.x3f *.arw *.sr2 *.mef *.prf)|*.orf;*.cr2;*.nef;"
        "*.crw;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.prf|JPEG 2000 (*.j2k)|*.j2k|"
        "PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf";
    const QString path = qb::AskOpenFileName(QString(), filtre, d::DossierPhotos);
    if (path.isEmpty()) {
        CurseurFleche();
        // The flag tells a cancelled dialog from a chosen file. It is cleared after the import,
        // whatever the importer made of the file.
        d::InsertionAnnulee = true;
        return;
    }
    d::DossierPhotos = QFileInfo(path).absolutePath() + "/";
    CurseurAttente();
    ImporterParExtension(path);
    d::InsertionAnnulee = false;
    CurseurFleche();
}

// ----- Conversion of an object into a picture -----

QSize TailleImageConversion(float largeur, float hauteur) {
    static constexpr std::array<int, 5> resolutions = {72, 96, 150, 300, 600};
    // The resolution index is clamped, so a value outside 0 to 4 takes the nearest end of the
    // table: -1 gives 72 and 9 gives 600.
    const int r = resolutions[size_t(std::clamp(d::IndexDPI, 0, 4))];
    // The object's share of the page is turned into document units: 400 of a page 800 wide, on a
    // 210 mm document, is 105 mm. A page dimension of 0 gives 0, which Convertir then refuses.
    const float w = d::PageLargeur ? largeur * d::DocLargeur / float(d::PageLargeur) : 0.0f;
    const float h = d::PageHauteur ? hauteur * d::DocHauteur / float(d::PageHauteur) : 0.0f;
    // 0 millimetres, 1 pixels, 2 inches.
    int unite = 0;
    // Page kind 4 is measured in pixels, kind 0 in the unit the user chose, and the others in
    // millimetres.
    if (d::GenrePage == 4) unite = 1;
    else if (d::GenrePage == 0) unite = d::IndexUnite;
    // Rounds down, so a size under one pixel becomes 0.
    auto plancher = [](double v) { return vb::FloatToInt32(float(std::floor(v))); };
    // Pixels ignore the resolution and inches are multiplied by it. Millimetres go through 25.4
    // per inch: 105 mm at 300 gives 1240.16, so 1240 pixels.
    switch (unite) {
    case 1: return {plancher(w), plancher(h)};
    case 2: return {plancher(double(w) * r), plancher(double(h) * r)};
    default: return {plancher(double(w) * r / 25.4), plancher(double(h) * r / 25.4)};
    }
}

namespace {

void RecalculerBornes(ObjetDessin& o) {
    // The path is built when the record has none; if there is still none, the old bounds stay.
    if (!o.Chemin) mod_CreerPathRegionBorder::ConstruireChemins(o);
    if (!o.Chemin) return;
    const QRectF bornes = o.Chemin->toQPainterPath().boundingRect(); // the outline, not its control points
    o.Gauche = float(bornes.left());
    o.Haut = float(bornes.top());
    o.Largeur = float(bornes.width());
    o.Hauteur = float(bornes.height());
}

void DessinerTexte(QPainter& painter, const ObjetDessin& o) {
    painter.save();
    // Qt applies the left factor first, so the object's own matrix acts before the painter's move
    // and scale. Save and restore keep it from affecting later drawing.
    if (o.Matrice) painter.setTransform(*o.Matrice * painter.transform());
    mod_Texte::DessinerTexte(painter, o);
    painter.restore();
}

// Renders what the object shows over its bounds into a bw x bh picture.
QImage RendreObjet(const ObjetDessin& o, const QSize& taille) {
    QImage image(taille, QImage::Format_ARGB32);
    if (image.isNull()) return image;
    // Starts fully transparent, so what the object does not cover stays see-through in the stored
    // PNG.
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QTransform monde;
    // The bounds' top-left corner moves to the origin before the stretch to the picture's size;
    // the width and height must not be 0, which Convertir checks.
    qb::TranslateMatrix(monde, -o.Gauche, -o.Haut, qb::MatrixOrder::Append);
    qb::ScaleMatrix(monde, taille.width() / double(o.Largeur), taille.height() / double(o.Hauteur),
                    qb::MatrixOrder::Append);
    painter.setTransform(monde);
    // A text draws its letters; another object paints its brush over the whole bounds plus one
    // unit, not along its outline. An object without a brush gives a transparent picture.
    if (o.TypeObjet == GenreTexte) DessinerTexte(painter, o);
    else if (o.Brosse)
        painter.fillRect(QRectF(o.Gauche - 1, o.Haut - 1, o.Largeur + 2, o.Hauteur + 2), *o.Brosse);
    // The painter must let go of the image before it is returned, as the painter is destroyed
    // after the return value is made.
    painter.end();
    return image;
}

// The texture covers the bounds grown by one unit on every side.
void PlacerTextureConversion(ObjetDessin& o) {
    const double iw = d::ImageLargeur, ih = d::ImageHauteur;
    if (iw <= 0 || ih <= 0) return;
    QTransform m;
    // An object 100 wide with a picture 408 wide gets a scale of 102 / 408 = 0.25, and the texture
    // runs from one unit before the left edge to one past the right.
    qb::ScaleMatrix(m, float((o.Largeur + 2) / iw), float((o.Hauteur + 2) / ih), qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, o.Gauche - 1, o.Haut - 1, qb::MatrixOrder::Append);
    AppliquerMatriceTexture(o, m);
}

// Returns false, with the object untouched but for its recomputed bounds,
// when no picture could be rendered or stored.
bool Convertir(int32_t modeFinal) {
    CurseurAttente();
    ObjetDessin* o = ObjetCourantOuRien();
    if (!o) {
        CurseurFleche();
        return false;
    }
    const int32_t index = d::ObjetCourant;
    // The bounds come first because the picture's size, its rendering and the placing of the
    // texture all depend on them.
    RecalculerBornes(*o);
    const QSize taille = TailleImageConversion(o->Largeur, o->Hauteur);
    // Rendering needs four positive dimensions; otherwise a null picture leads to the same message
    // as a failed save.
    const QImage image =
        taille.width() > 0 && taille.height() > 0 && o->Largeur > 0 && o->Hauteur > 0 ? RendreObjet(*o, taille) : QImage();
    const QString fichier = image.isNull() ? QString() : mod_OuverturePhotoRetouche::StockerPng(image);
    if (fichier.isEmpty()) {
        CurseurFleche();
        vb::MsgBox(mod_Caption::GetCaption178(3) + "PNG.", vb::vbInformation);
        return false;
    }
    // The record is changed from here on only, when the picture is already stored and no longer
    // needs the old brush or matrix.
    o->FichierImage = fichier;
    o->TypeObjet = GenreImage;
    o->FichierSource.clear();
    o->TypeRemplissage = RemplissageImage;
    o->Brillance = 0;
    o->Saturation = 255;
    o->Contraste = 255;
    o->LargeurImage = taille.width();
    o->HauteurImage = taille.height();
    // The frame is a little larger than the bounds: left 10 and width 100 give 9.4 and 111.2.
    o->PointsCadre[0] = {o->Gauche - 0.6f, o->Haut - 0.6f};
    o->PointsCadre[1] = {o->Gauche + o->Largeur + 1.2f, o->Haut + o->Hauteur + 1.2f};
    o->Opacite = 255;
    o->ModeTransparence = 0;
    LibererCadres(*o);
    o->Brosse.reset();
    o->Matrice.reset();
    o->MatriceTexture.reset();
    // The texture is built while the selection tool is set; the caller's tool takes over once that
    // is done.
    d::ModeOutil = OutilSelection;
    mod_Texture::CreerTextureObjet(index, fichier, false, false);
    d::ModeOutil = modeFinal;
    o = &d::Objets[size_t(index)];
    // Placing follows the texture because it needs the brush and the picture dimensions in
    // d::ImageLargeur and d::ImageHauteur.
    PlacerTextureConversion(*o);
    MatriceIdentite(*o);
    mod_CreerPathRegionBorder::CreerPath(int16_t(index));
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    return true;
}

} // namespace

void ConvertirObjetEnImage() {
    // The mode list is refilled only after a successful conversion, which has changed the tool;
    // the cursor is put back in both cases.
    if (Convertir(14)) mod_PreparationFinir::RemplirListeMode();
    CurseurFleche();
}

void ConvertirObjetEnImageRetouche() {
    if (Convertir(18)) main_window::ActuCouleurs(true);
    CurseurFleche();
}

// ----- Scanner -----

std::array<int32_t, 4> PlacementScanner(int32_t il, int32_t ih) {
    int32_t l = 0, t = 0, w = 0, h = 0;
    // A picture wider than high takes the page's width, any other the page's height, and the other
    // side follows the proportions. 2000 by 1000 on a page 800 wide, with a reference screen of
    // 1000 by 700, gives 800 by 400 at left 100 and top 150, returned as 140.
    if (il > ih) {
        w = d::PageLargeur;
        h = vb::CLng(double(w * ih) / il);
        l = vb::CLng(double(d::EcranRefLargeur - d::PageLargeur) / 2);
        t = vb::CLng(double(d::EcranRefHauteur - h) / 2);
    } else {
        h = d::PageHauteur;
        w = ih ? vb::CLng(double(h * il) / ih) : 0;
        t = vb::CLng(double(d::EcranRefHauteur - d::PageHauteur) / 2);
        l = vb::CLng(double(d::EcranRefLargeur - w) / 2);
    }
    // The whole placement sits 10 units above the centred position.
    return {l, t - 10, w, h};
}

void CreerObjetScanner(vb::Bool16 sansRedessiner) {
    if (OutilEffet3DParCoins()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
        return;
    }
    if (!qb::ScannerAvailable()) {
        vb::MsgBox(mod_Caption::GetCaption178(4), vb::vbCritical, mod_Caption::GetCaption178(5));
        return;
    }
    // No source chosen, or no picture acquired below, ends the command without a message and with
    // the page untouched.
    if (!qb::SelectScannerSource()) {
        d::Occupe = false;
        return;
    }
    const QImage picture = qb::AcquireFromScanner();
    if (picture.isNull()) {
        d::Occupe = false;
        return;
    }
    CurseurAttente();
    // The scan is stored before a slot is taken, so a failed save leaves no half-made object
    // behind.
    const QString fichier = mod_OuverturePhotoRetouche::StockerPng(picture);
    if (fichier.isEmpty()) {
        CurseurFleche();
        vb::MsgBox(mod_Caption::GetCaption178(3) + "PNG.", vb::vbInformation);
        d::Occupe = false;
        return;
    }
    const int32_t i = PrendreSlot(4);
    if (i < 0) {
        // On a full page the file just written would belong to no object, so it is deleted.
        QFile::remove(fichier);
        CurseurFleche();
        return;
    }
    ObjetDessin& o = d::Objets[size_t(i)];
    d::ObjetCourant = i;
    o.TypeObjet = GenreImage;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    o.AvecBordure = vb::False;
    o.TypeRemplissage = RemplissageImage;
    o.ModeTransparence = 0;
    o.Opacite = 255;
    o.Brillance = 0;
    o.Saturation = 255;
    o.Contraste = 255;
    o.EpaisseurBordure = d::EpaisseurBordure;
    o.CouleurBordure = int32_t(AvecOpacite(d::CouleurBordure));
    // The layer entry comes before the texture, so a texture failure has to refresh the layer list
    // too.
    mod_Vignette::AjouterObjetAuCalque(i);
    ObjetDessin& n = d::Objets[size_t(i)];
    n.Visible = vb::True;
    n.Verrouille = vb::False;
    n.FichierImage = fichier;
    mod_Texture::CreerTextureObjet(i, fichier, false, false);
    ObjetDessin& p = d::Objets[size_t(i)];
    // The product is taken in 64 bits so that large dimensions cannot overflow. A zero dimension
    // must stop here, as both are divisors in the scale below.
    if (!p.Brosse || int64_t(d::ImageLargeur) * d::ImageHauteur == 0) {
        // No picture after all: the element goes again, with its file.
        mod_CouperCopierColler::DetruireObjet(p, vb::True);
        p = ObjetDessin{};
        // Only a record at the end is dropped. In the middle of the array it stays as a blank one,
        // so the indices of later objects do not shift.
        if (size_t(i) + 1 == d::Objets.size() && i > 0) d::Objets.pop_back();
        d::ObjetCourant = 0;
        QFile::remove(fichier);
        mod_Vignette::ActualiserListeCalques();
        CurseurFleche();
        return;
    }
    p.LargeurImage = d::LargeurImageSource;
    p.HauteurImage = d::HauteurImageSource;
    p.Nom = "Scan " + QString::number(i);
    // The position can be worked out only now, because the picture's dimensions are known once the
    // texture is built; the four nodes reserved by PrendreSlot are filled from it.
    const auto [l, t, w, h] = PlacementScanner(d::ImageLargeur, d::ImageHauteur);
    EcrireNoeuds(p, SegmentsRectangle(l, t, w, h), false);
    PointsGradient(p, l, t, w, h);
    p.PointsCadre[0] = {float(l), float(t)};
    p.PointsCadre[1] = {float(l + w), float(t + h)};
    QTransform m;
    // The scan fills its rectangle exactly, without a margin: 2000 pixels over a width of 800 give
    // a scale of 0.4, and the move to the corner follows.
    qb::ScaleMatrix(m, float(double(w) / d::ImageLargeur), float(double(h) / d::ImageHauteur), qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, l, t, qb::MatrixOrder::Append);
    AppliquerMatriceTexture(p, m);
    MatriceIdentite(p);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    mod_CreerPathRegionBorder::CreerRegion();
    // The caller can hold back the canvas redraw; the layers panel is refreshed either way.
    if (sansRedessiner == vb::False) mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    d::ModeOutil = OutilSelection;
    CurseurFleche();
}

void RemplirObjetImage(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT_NAMED("mod_Creation::RemplirObjetImage");
}

} // namespace mod_Creation
