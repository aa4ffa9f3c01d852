// Selection frames with their arrow handles and transform-mode labels. Each
// frame drawing rebuilds the handle regions the canvas hit-test reads and
// records the frame in mod_Declaration::CadreSelection.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/FormeSelection.h"
#include "document/ObjetDessin.h"
#include "document/PointsNoeud.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/state_captions.h"
#include "document/object_kinds.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QLocale>
#include <QPen>
#include <array>
#include <cmath>
#include <optional>

using namespace tool_modes;

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

// Turns the current selection into a rectangle in document units, then draws it with its state
// label and arrow handles. A frame routine empties the handle slots, works out its bounds, strokes
// them, stores them and hands them to PlacerPoignees with a mask of the slots to show. Sizes meant
// to stay constant on screen are divided by D::Zoom, so the canvas must already carry the view's
// scale and offset, and Zoom must not be zero. Drawing is not read-only: the frames of a single
// object also write the bounds back into its position and size fields.
bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

using Decalages = std::array<std::array<int8_t, 2>, 12>;

// Offsets of the twelve points of each glyph, in units, x right and y down.
constexpr std::array<Decalages, 8> kFleches{{
    {{{-3, 0}, {-1, -2}, {-1, -1}, {1, -1}, {1, -2}, {3, 0}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-1, 2}, {-1, 2}}},
    {{{0, -4}, {2, -1}, {1, -1}, {1, 1}, {2, 1}, {0, 3}, {-2, 1}, {-1, 1}, {-1, -1}, {-2, -1}, {-2, -1}, {-2, -1}}},
    {{{2, -2}, {2, 1}, {1, 0}, {0, 1}, {1, 2}, {-2, 2}, {-2, -1}, {-1, 0}, {0, -1}, {-1, -2}, {-1, -2}, {-1, -2}}},
    {{{-2, -2}, {1, -2}, {0, -1}, {1, 0}, {2, -1}, {2, 2}, {-1, 2}, {0, 1}, {-1, 0}, {-2, 1}, {-2, 1}, {-2, 1}}},
    {{{-2, -2}, {2, -2}, {2, -3}, {4, -1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}, {-1, 4}, {-3, 2}, {-2, 2}}},
    {{{2, -2}, {2, 2}, {3, 2}, {1, 4}, {-1, 2}, {0, 2}, {0, 0}, {-2, 0}, {-2, 1}, {-4, -1}, {-2, -3}, {-2, -2}}},
    {{{2, 2}, {-2, 2}, {-2, 3}, {-4, 1}, {-2, -1}, {-2, 0}, {0, 0}, {0, -2}, {-1, -2}, {1, -4}, {3, -2}, {2, -2}}},
    {{{-2, 2}, {-2, -2}, {-3, -2}, {-1, -4}, {1, -2}, {0, -2}, {0, 0}, {2, 0}, {2, -1}, {4, 1}, {2, 3}, {2, 2}}},
}};

// One handle slot of a frame: its point and its glyph kinds.
struct Poignee {
    QPointF point;
    // Both kinds are row numbers in kFleches: 0 to 3 are straight double arrows, 4 to 7 bent ones.
    int32_t genreRedim = 0;
    int32_t genreRotation = 0;
};

// Slot 0 is an empty placeholder, so slot numbers match the indexes of D::RegionsPoignees. Slots 1
// to 4 are the corners clockwise from top left, and 5 to 8 the side middles clockwise from the
// top. In rotation mode corners get bent arrows and side arrows turn to run along their edge: slot
// 5 goes from vertical (1) to horizontal (0).
std::array<Poignee, 9> PoigneesDuCadre(const QRectF& r) {
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    return {{{},
             {{x, y}, 3, 4},
             {{x + w, y}, 2, 5},
             {{x + w, y + h}, 3, 6},
             {{x, y + h}, 2, 7},
             {{x + w / 2, y}, 1, 0},
             {{x + w, y + h / 2}, 0, 1},
             {{x + w / 2, y + h}, 1, 0},
             {{x, y + h / 2}, 0, 1}}};
}

// Places the handles of the shown slots: hit region and glyph.
void PlacerPoignees(const QRectF& cadre, const std::array<bool, 9>& visibles) {
    // Five screen pixels at any zoom: at Zoom 2 the hit square is 2.5 document units wide,
    // reaching 1.25 each side of the handle point.
    const double s = 5.0 / D::Zoom;
    const auto poignees = PoigneesDuCadre(cadre);
    for (int32_t k = 1; k <= 8; ++k) {
        // A hidden slot is skipped, not cleared, so callers must run LibererPoignees first or the
        // region of an earlier frame would stay there.
        if (!visibles[static_cast<size_t>(k)]) continue;
        const Poignee& p = poignees[static_cast<size_t>(k)];
        // The region is built even while the mouse button is down, when DessinerFlechePoignee
        // draws nothing.
        D::RegionsPoignees[static_cast<size_t>(k)] =
            std::make_shared<qb::GdipRegion>(QRectF(p.point.x() - s / 2, p.point.y() - s / 2, s, s));
        // The slot number alone is not enough, since the hovered handle may be of another type
        // than the frame's.
        const bool survol = D::PoigneeSurvolee == k && D::TypePoignee == PoigneeContour;
        const int32_t genre = Vrai(D::ModeRotationCadre) ? p.genreRotation : p.genreRedim;
        DessinerFlechePoignee(genre, static_cast<float>(p.point.x()), static_cast<float>(p.point.y()), survol);
    }
}

// The width is in the units of the call that uses the pen. With UniteStylo::Monde, 1 / Zoom gives
// a line one pixel wide: 0.25 units at Zoom 4.
QPen StyloCadre(uint32_t argb, double largeur, bool tirets) {
    QPen stylo(QBrush(QColor::fromRgba(argb)), largeur, tirets ? Qt::CustomDashLine : Qt::SolidLine, Qt::FlatCap,
               Qt::MiterJoin);
    // Qt counts dashes in pen widths, so this is three widths drawn and one left blank, and the
    // pattern follows the width given.
    if (tirets) stylo.setDashPattern({3, 1});
    return stylo;
}

void EnregistrerCadre(const QRectF& r) {
    D::CadreSelection = RectangleF{static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                                   static_cast<float>(r.height())};
}

QString Caption(int32_t n) { return mod_Caption::CaptionOuVide(n); }

// Used by the state label and the text scale box, which share a top edge and so must keep the same
// height.
float HauteurEtiquette() { return D::VarianteRuban15 ? 17.0f : 19.0f; }

// Offsets and sizes are in document units, so the box grows with the view. It starts 10 units in
// from the frame's left edge and 35 above its top.
void DessinerEtiquette(const QRectF& r, const QBrush& brosse, float largeur, const QString& texte) {
    auto& g = D::GraphicsCanvas;
    const QRectF boite(r.x() + 10, r.y() - 35, largeur, HauteurEtiquette());
    g.FillRectangle(brosse, boite);
    g.DrawRectangle(D::PenNoir1, UniteStylo::Pixel, boite);
    if (D::PoliceArial8) g.DrawString(texte, *D::PoliceArial8, D::BrushBlanc, QRectF(r.x() + 15, r.y() - 33, 100, 20));
}

// The black frame and thirds lines of a frozen picture.
void DessinerCadreImageFigee(const QRectF& r) {
    auto& g = D::GraphicsCanvas;
    const double e = 1.0 / D::Zoom;
    g.DrawRectangle(StyloCadre(0xFF000000, e, false), UniteStylo::Monde, r);
    const QPen tirets = StyloCadre(0xFF000000, e, true);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Lines at one and two thirds: a frame 300 wide starting at 0 gets its verticals at 100 and
    // 200.
    g.DrawLine(tirets, UniteStylo::Monde, {x + w / 3, y}, {x + w / 3, y + h});
    g.DrawLine(tirets, UniteStylo::Monde, {x + 2 * w / 3, y}, {x + 2 * w / 3, y + h});
    g.DrawLine(tirets, UniteStylo::Monde, {x, y + h / 3}, {x + w, y + h / 3});
    g.DrawLine(tirets, UniteStylo::Monde, {x, y + 2 * h / 3}, {x + w, y + 2 * h / 3});
}

void DessinerEchelleTexte(const QRectF& r, float m11) {
    auto& g = D::GraphicsCanvas;
    // The box starts at 95, exactly where the 85-wide text label ends (10 + 85). A change to that
    // label's width must be matched here.
    const QRectF boite(r.x() + 95, r.y() - 35, 42, HauteurEtiquette());
    g.FillRectangle(D::BrushBlanc, boite);
    g.DrawRectangle(D::PenNoir1, UniteStylo::Pixel, boite);
    // Two decimals are kept: 0.125 becomes 12.5, then 12, and shows 0.12, while 0.375 becomes
    // 37.5, then 38, and shows 0.38.
    const double arrondi = std::nearbyint(static_cast<double>(m11) * 100.0) / 100.0; // ties to even
    // The system locale chooses the decimal separator, and the shortest form drops trailing zeros.
    const QString texte = QLocale::system().toString(arrondi, 'g', QLocale::FloatingPointShortest);
    if (D::PoliceArial8)
        g.DrawString(texte, *D::PoliceArial8, D::BrushRougeFonce, QRectF(r.x() + 100, r.y() - 33, 100, 20));
}

// The state frame and label of the current object (picture or text).
void DessinerEtatObjet(const ObjetDessin& objet, const QRectF& r) {
    auto& g = D::GraphicsCanvas;
    const double e = 1.0 / D::Zoom;
    const bool transformImage = D::OptionsTransformation[0];
    const bool transformContour = D::OptionsTransformation[1];
    if (objet.TypeObjet == object_kinds::GenreImage) {
        // The picture option is tested first, so with both options off only the frozen-picture
        // frame appears. With both on, a picture gets no state frame or label.
        if (!transformImage) {
            DessinerCadreImageFigee(r);
            DessinerEtiquette(r, D::BrushVert, 95, Caption(55));
        } else if (!transformContour) {
            g.DrawRectangle(StyloCadre(0xFFF00000, e, false), UniteStylo::Monde, r);
            DessinerEtiquette(r, D::BrushRougeFonce, 95, Caption(59));
        }
    } else if (objet.TypeObjet == object_kinds::GenreTexte &&
               (Vrai(D::SourisEnfoncee) || Vrai(D::MiseAEchelleTexte))) {
        if (Vrai(D::DeformerTexte)) {
            g.DrawRectangle(StyloCadre(0xFFF00000, e, false), UniteStylo::Monde, r);
            DessinerEtiquette(r, D::BrushRougeFonce, 85, Caption(56));
            // The first matrix element is a plain horizontal scale only when both cross terms are
            // zero. Once the text is turned or sheared, the figure would mislead and is left out.
            if (objet.ElementsMatrice[1] == 0 && objet.ElementsMatrice[2] == 0)
                DessinerEchelleTexte(r, objet.ElementsMatrice[0]);
        } else {
            g.DrawRectangle(StyloCadre(0xFF0000FF, e, false), UniteStylo::Monde, r);
            DessinerEtiquette(r, D::BrushBleu, 85, Caption(57));
        }
    }
}

// The frame follows the outline path unless it is much smaller than the hit region.
QRectF CadreDeLObjet(const ObjetDessin& objet, bool& etroit, bool& plat) {
    // The hit region comes first, then the path. With neither, the bounds are empty and end as a 1
    // by 1 frame at the origin.
    QRectF r = objet.Region ? objet.Region->GetBounds()
                            : (objet.Chemin ? objet.Chemin->toQPainterPath().boundingRect() : QRectF());
    // Both flags describe these first bounds, even if the path's bounds replace them below. They
    // exclude each other: a 5 by 5 object is narrow, not flat.
    etroit = r.width() < 10;
    plat = !etroit && r.height() < 10;
    if (!etroit && !plat && Vrai(objet.Ferme) && objet.Chemin) {
        const QRectF c = objet.Chemin->toQPainterPath().boundingRect();
        const float cw = static_cast<float>(c.width()), ch = static_cast<float>(c.height());
        const float seuilW = 0.6f * static_cast<float>(r.width()), seuilH = 0.6f * static_cast<float>(r.height());
        // One dimension reaching 60 percent is enough. For a 100 by 100 region, a 70 by 20 path is
        // taken because 70 passes 60, while a 50 by 50 path leaves the region's bounds in place.
        if (cw >= 2 && ch >= 2 && (cw >= seuilW || ch >= seuilH)) r = c;
    }
    // A zero side is raised to one unit so the frame keeps some extent.
    if (r.width() == 0) r.setWidth(1);
    if (r.height() == 0) r.setHeight(1);
    return r;
}

} // namespace

// ---- Handle glyphs ---------------------------------------------------------------------

std::vector<QPointF> PointsFlechePoignee(int32_t genre, float x, float y, float unite) {
    std::vector<QPointF> points(12, QPointF(0, 0)); // an unknown kind collapses at the origin
    if (genre < 0 || genre > 7) return points;
    const Decalages& d = kFleches[static_cast<size_t>(genre)];
    // Glyphs with fewer than twelve corners repeat their last point in the table, which adds no
    // visible edge. With a unit of 2.2, the first point of kind 0 lies 6.6 to the left of x.
    for (size_t i = 0; i < 12; ++i) points[i] = QPointF(x + d[i][0] * unite, y + d[i][1] * unite);
    return points;
}

void DessinerFlechePoignee(int32_t genre, float x, float y, bool surbrillance) {
    if (Vrai(D::SourisEnfoncee)) return; // no glyph while a drag runs
    auto& g = D::GraphicsCanvas;
    // Glyph size is constant on screen: kind 0 spans six units, about 13 pixels, so it is wider
    // than its hit square.
    const float unite = 2.2f / D::Zoom;
    const auto contour = PointsFlechePoignee(genre, x, y, unite);
    g.DrawPolygon(D::PenNoir1, UniteStylo::Pixel, contour.data(), 12);
    // The fill comes after the outline and is shrunk by 5 percent about the handle point, so that
    // it does not cover the black line.
    const auto interieur = PointsFlechePoignee(genre, x, y, unite * 0.95f);
    g.FillPolygon(surbrillance ? D::BrushRouge : D::BrushJaune, interieur.data(), 12, Qt::OddEvenFill);
}

void LibererPoignees() {
    for (auto& region : D::RegionsPoignees) region.reset();
}

// ---- Raster-view frame -----------------------------------------------------------------

void DessinerCadreCalqueImage() {
    // Index 0 is not a drawable object here, so valid indexes run from 1 to size - 1.
    if (D::ObjetCourant <= 0 || D::ObjetCourant >= static_cast<int32_t>(D::Objets.size())) return;
    ObjetDessin& objet = D::Objets[static_cast<size_t>(D::ObjetCourant)];
    auto& g = D::GraphicsCanvas;
    const QRectF r = objet.Chemin ? objet.Chemin->toQPainterPath().boundingRect() : QRectF();
    g.ResetClip();
    g.DrawRectangle(StyloCadre(0xFFB4B4B4, 1.0 / D::Zoom, true), UniteStylo::Monde, r);
    EnregistrerCadre(r);
    // Text objects keep their stored position and size; for other kinds the frame's bounds
    // overwrite them.
    if (objet.TypeObjet != object_kinds::GenreTexte) {
        objet.Gauche = static_cast<float>(r.x());
        objet.Haut = static_cast<float>(r.y());
        objet.Largeur = static_cast<float>(r.width());
        objet.Hauteur = static_cast<float>(r.height());
    }
    LibererPoignees();
    // Only the four corners are offered in this view.
    PlacerPoignees(r, {false, true, true, true, true, false, false, false, false});
}

// ---- Selection frames ------------------------------------------------------------------

void DessinerCadreObjet() {
    if (D::ObjetCourant <= 0 || D::ObjetCourant >= static_cast<int32_t>(D::Objets.size())) return;
    ObjetDessin& objet = D::Objets[static_cast<size_t>(D::ObjetCourant)];
    if (!Vrai(objet.Visible)) return;
    // Clearing comes before the locked case below, so a locked text or table is left with no
    // handle to grab.
    LibererPoignees();
    bool etroit = false, plat = false;
    const QRectF r = CadreDeLObjet(objet, etroit, plat);
    auto& g = D::GraphicsCanvas;
    // A clip left by earlier drawing would cut off the frame and the label, which lies above the
    // object.
    g.ResetClip();
    if ((objet.TypeObjet == object_kinds::GenreTexte || objet.TypeObjet == object_kinds::GenreTableau) &&
        Vrai(objet.Verrouille)) {
        // This frame is only a marker: the recorded selection frame and the object's stored bounds
        // stay as they were.
        g.DrawRectangle(StyloCadre(0xFF0000FF, 2.0 / D::Zoom, true), UniteStylo::Monde, r);
        return;
    }
    g.DrawRectangle(StyloCadre(0xFFB4B4B4, 1.0 / D::Zoom, true), UniteStylo::Monde, r);
    DessinerEtatObjet(objet, r);
    EnregistrerCadre(r);
    objet.Gauche = static_cast<float>(r.x());
    objet.Haut = static_cast<float>(r.y());
    objet.Largeur = static_cast<float>(r.width());
    objet.Hauteur = static_cast<float>(r.height());
    const bool rotation = Vrai(D::ModeRotationCadre);
    const bool reduit = etroit || plat;
    // Small objects lose the handles that would crowd together. Resizing a 200 by 4 object leaves
    // only the side handles 6 and 8, which change its width. In rotation mode the same object
    // keeps only the opposite corners 1 and 3.
    std::array<bool, 9> visibles{};
    visibles[1] = visibles[3] = rotation || !reduit;
    visibles[2] = visibles[4] = !reduit;
    visibles[5] = visibles[7] = rotation ? !reduit : !plat;
    visibles[6] = visibles[8] = rotation ? !reduit : !etroit;
    PlacerPoignees(r, visibles);
}

namespace {

// Bounds of the selected, unlocked objects; nullopt when none contributes.
std::optional<QRectF> BornesMultiSelection() {
    QPainterPath reunion;
    bool largeurMarquee = false, hauteurMarquee = false, contribue = false;
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        const ObjetDessin& objet = D::Objets[k];
        if (!Vrai(objet.Selectionne) || Vrai(objet.Verrouille)) continue;
        // A closed object counts by its path, another by its region. One with neither adds nothing
        // to the bounds.
        if (Vrai(objet.Ferme) && objet.Chemin) {
            reunion.addPath(objet.Chemin->toQPainterPath());
            contribue = true;
        } else if (objet.Region) {
            QRectF b = objet.Region->GetBounds();
            // Regions under one unit are widened to 4 before joining the union, and the flag
            // remembers to take that back.
            if (b.width() < 1) {
                b.setWidth(4);
                largeurMarquee = true;
            }
            if (b.height() < 1) {
                b.setHeight(4);
                hauteurMarquee = true;
            }
            reunion.addRect(b);
            contribue = true;
        }
    }
    if (!contribue) return std::nullopt;
    QRectF r = reunion.boundingRect();
    if (r.width() == 0) r.setWidth(1);
    if (r.height() == 0) r.setHeight(1);
    // The 4 units come off once, however many objects were widened. With a shape from 0 to 50 and
    // a vertical line at 100, the union ends at 104 and the frame at 100.
    if (largeurMarquee) r.setWidth(r.width() - 4);
    if (hauteurMarquee) r.setHeight(r.height() - 4);
    return r;
}

} // namespace

void DessinerCadreMultiSelection() {
    if (D::ObjetCourant == 0) return;
    LibererPoignees();
    // When every selected object is locked nothing can be moved: no frame is
    // drawn (rather than one at the document origin) and no handle offered.
    const std::optional<QRectF> bornes = BornesMultiSelection();
    if (!bornes) return;
    const QRectF r = *bornes;
    auto& g = D::GraphicsCanvas;
    g.DrawRectangle(StyloCadre(0xFF000000, 1, true), UniteStylo::Monde, r);
    // The picture option matters only if the selection holds a picture; otherwise the outline
    // option alone decides. As for a single object, the frozen picture wins when both are off.
    if (!D::OptionsTransformation[0] && Vrai(D::SelectionAvecImage)) {
        DessinerCadreImageFigee(r);
        DessinerEtiquette(r, D::BrushVert, 85, QStringLiteral("Image figée"));
    } else if (!D::OptionsTransformation[1]) {
        g.DrawRectangle(StyloCadre(0xFFF00000, 1.0 / D::Zoom, false), UniteStylo::Monde, r);
        DessinerEtiquette(r, D::BrushRougeFonce, 85, QStringLiteral("Contour figé"));
    }
    EnregistrerCadre(r);
    PlacerPoignees(r, {false, true, true, true, true, true, true, true, true});
}

QPainterPath ContourSelectionMatricielle() {
    QPainterPath reunion;
    const auto& formes = D::SelectionsMatricielles;
    const int32_t limite = D::LimiteSelectionsMatricielles;
    const bool parObjets = Vrai(D::PremierGroupeSelections);
    // The shapes form two consecutive runs split at the limit. With a limit of 3 and a count of 5,
    // the first run is 1 to 3 and the second 4 to 5.
    const int32_t debut = parObjets ? 1 : limite + 1;
    const int32_t fin = parObjets ? limite : D::NombreSelectionsMatricielles;
    const ObjetDessin* courant = (D::ObjetCourant > 0 && D::ObjetCourant < static_cast<int32_t>(D::Objets.size()))
                                     ? &D::Objets[static_cast<size_t>(D::ObjetCourant)]
                                     : nullptr;
    // The second test keeps the index inside the vector if the counters exceed its size.
    for (int32_t i = debut; i <= fin && i < static_cast<int32_t>(formes.size()); ++i) {
        const FormeSelection& forme = formes[static_cast<size_t>(i)];
        if (!Vrai(forme.Active) || !forme.Chemin) continue;
        // A copy, so the appended steps below never change the matrix stored in the shape.
        QTransform m = forme.Matrice ? *forme.Matrice : QTransform();
        if (!parObjets) {
            // Shapes of the second run are placed relative to the picture. Order matters: the
            // shape's own matrix, then the picture's position, then the object's matrix, which
            // must also transform that offset. With the picture at (100, 50), a point at (10, 10)
            // reaches (110, 60) before the object's matrix applies.
            qb::TranslateMatrix(m, D::ImagePositionX, D::ImagePositionY, qb::MatrixOrder::Append);
            if (courant && courant->Matrice) qb::MultiplyMatrix(m, *courant->Matrice, qb::MatrixOrder::Append);
        }
        reunion.addPath(m.map(forme.Chemin->toQPainterPath()));
    }
    return reunion;
}

void DessinerCadreSelectionMatricielle() {
    if (!Vrai(D::SelectionPresente)) return;
    LibererPoignees();
    const QPainterPath reunion = ContourSelectionMatricielle();
    // The frame is upright even around turned shapes, because the bounds are taken after each
    // matrix has been applied.
    const QRectF r = reunion.boundingRect();
    D::GraphicsCanvas.DrawRectangle(StyloCadre(0xFFB4B4B4, 1.0 / D::Zoom, true), UniteStylo::Monde, r);
    EnregistrerCadre(r);
    PlacerPoignees(r, {false, true, true, true, true, true, true, true, true});
}

} // namespace mod_Tracer
