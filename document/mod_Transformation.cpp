/*
 * Moves, scales, turns and mirrors drawing objects, or the pixel selection in picture mode, by
 * appending one matrix to what each of them stores. A command measures the frame of the selection,
 * builds a matrix from it and passes it to TransformerObjet for each object concerned. That
 * function moves the nodes first, has the path rebuilt, then carries text, texture, shadow and
 * table cells along. Two option flags in mod_Declaration decide whether contents, outlines or both
 * follow. Ribbon commands then refresh and take an undo snapshot, while the position panel's
 * functions only redraw.
 */
#include "document/mod_Transformation.h"

#include "brushes/mod_BrosseSub.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/FormeSelection.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Matrice.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/frm_Controles.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"

#include <QBrush>
#include <QTransform>
#include <functional>

using namespace tool_modes;

namespace mod_Transformation {

namespace {

using namespace object_kinds;

// No creator stores this kind (an every-page star is 104); a star's centre
// follows the matrix for it all the same.
constexpr int GenreEtoileToutesPages = 14;
// Value of TypeRemplissage for which TransformerTexte moves the brush of a text object; with
// another value the brush transform is left alone there.
constexpr int RemplissageTexture = 8;
// The program's half turn, for the quarter-turn command.
constexpr double PiProgramme = 3.14159265;

// The two options are independent. This one lets pictures and text textures follow the matrix;
// OptionContour lets outlines and cells follow. Text behaves differently for each of the
// combinations, see TransformerTexte.
bool OptionImage() { return mod_Declaration::OptionsTransformation[0]; }
bool OptionContour() { return mod_Declaration::OptionsTransformation[1]; }

using page_objects::ObjetAt;

// Maps in double and rounds to float only when storing, so each call adds one float rounding to
// the stored point.
void Transformer(PointF& point, const QTransform& matrice) {
    const QPointF p = matrice.map(QPointF(point.X, point.Y));
    point = PointF{static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// A matrix's point map with its kind read once: an outline maps dozens of
// points per object at every step of a drag or a panel run, and QTransform's
// own map is a library call that reads the kind each time. The terms are the
// ones QTransform::map uses for each kind, so every point lands exactly where
// it would; a perspective matrix is left to QTransform.
class Application {
public:
    // Keeps a reference to the matrix and a copy of its kind: the matrix must outlive this object
    // and must not change meanwhile, or the kind would no longer match its terms.
    explicit Application(const QTransform& matrice) : matrice_(matrice), genre_(matrice.type()) {}

    // Both coordinates are read before the point is written, because in the turned case each
    // result needs the old x and the old y. With a scale of m11 = 2 and dx = -10, x = 30 becomes
    // 50.
    void operator()(PointF& point) const {
        const double x = point.X, y = point.Y;
        double nx = x, ny = y;
        switch (genre_) {
        case QTransform::TxNone: break;
        case QTransform::TxTranslate:
            nx = x + matrice_.dx();
            ny = y + matrice_.dy();
            break;
        case QTransform::TxScale:
            nx = matrice_.m11() * x + matrice_.dx();
            ny = matrice_.m22() * y + matrice_.dy();
            break;
        // A turn and a shear both need the cross terms: m21 carries y into the new x, and m12
        // carries x into the new y.
        case QTransform::TxRotate:
        case QTransform::TxShear:
            nx = matrice_.m11() * x + matrice_.m21() * y + matrice_.dx();
            ny = matrice_.m12() * x + matrice_.m22() * y + matrice_.dy();
            break;
        // Perspective needs a division by a third coordinate, which the terms above lack, so the
        // point goes through QTransform::map and the function returns before the shared store
        // below.
        default: Transformer(point, matrice_); return;
        }
        point = PointF{static_cast<float>(nx), static_cast<float>(ny)};
    }

    template <size_t N> void operator()(std::array<PointF, N>& points) const {
        for (PointF& point : points) (*this)(point);
    }

private:
    const QTransform& matrice_;
    QTransform::TransformationType genre_;
};

// One Application serves the whole array, so the matrix kind is read once rather than per point.
template <size_t N> void Transformer(std::array<PointF, N>& points, const QTransform& matrice) {
    Application{matrice}(points);
}

void Transformer(const RegionHandle& region, const QTransform& matrice) {
    if (region) region->Transform(matrice);
}

// Append places the new matrix after the one already stored: the object's earlier transformations
// act first, the new one on their result. Prepending would apply it in the object's own space
// instead.
void Multiplier(const MatrixHandle& cible, const QTransform& matrice) {
    if (cible) qb::MultiplyMatrix(*cible, matrice, qb::MatrixOrder::Append);
}

// Qt multiplies from left to right, so the brush's present transform acts first and the new matrix
// second, the same order as Multiplier.
void MultiplierTexture(const BrushHandle& brosse, const QTransform& matrice) {
    if (brosse) brosse->setTransform(brosse->transform() * matrice);
}

// Tool modes in which objects follow a matrix (picture mode is routed apart).
bool ModeTransforme() {
    const int32_t mode = mod_Declaration::ModeOutil;
    if (mode == OutilSelection || mode == OutilChemin || mode == OutilSelectionSimple || mode == OutilPublication)
        return true;
    // Freehand and Bezier modes qualify only while an envelope kind is set and its transformation
    // is switched on; otherwise TransformerObjet leaves the object alone in those modes.
    return (mode == OutilMainLevee || mode == OutilBezier) && mod_Declaration::GenreEnveloppe != 0 &&
           mod_Declaration::TransformationEnveloppe != 0;
}

// Nodes with their handle regions, gradient handles and centres, the
// gradient-handle regions (when the first exists) and the hit region.
void TransformerContour(ObjetDessin& objet, const QTransform& matrice, bool avecCentreEtoile) {
    // The handle regions lie apart on the heap: asking for all of them first
    // lets their loads overlap instead of waiting for each in turn.
    for (const NoeudChemin& noeud : objet.Noeuds)
        for (const RegionHandle& region : noeud.RegionsPoignees)
            if (region) __builtin_prefetch(region.get(), 1);
    // The second argument, 1, announces a write, since these regions are about to be modified. A
    // prefetch is only a hint and can be removed without changing a result.
    if (objet.Region) __builtin_prefetch(objet.Region.get(), 1);
    const Application appliquer(matrice);
    for (NoeudChemin& noeud : objet.Noeuds) {
        appliquer(noeud.Points);
        for (const RegionHandle& region : noeud.RegionsPoignees) Transformer(region, matrice);
    }
    appliquer(objet.CentreTransparence);
    appliquer(objet.CentreRemplissage);
    appliquer(objet.CadreRemplissage);
    appliquer(objet.CadreTransparence);
    // The first region stands for the whole set: if it is null the others are not visited. Single
    // null entries after it are still tolerated by Transformer.
    if (objet.RegionsCadreRemplissage[0])
        for (const RegionHandle& region : objet.RegionsCadreRemplissage) Transformer(region, matrice);
    if (objet.RegionsCadreTransparence[0])
        for (const RegionHandle& region : objet.RegionsCadreTransparence) Transformer(region, matrice);
    // TransformerObjet passes true and TransformerObjetSimple false, so a star keeps its stored
    // centre in the simple route even though its nodes move.
    if (avecCentreEtoile && (objet.TypeObjet == GenreEtoile || objet.TypeObjet == GenreEtoileToutesPages))
        appliquer(objet.CentreEtoile);
    Transformer(objet.Region, matrice);
}

// Whether the fill texture, the matrices and the frame corners follow.
bool TextureSuit(const ObjetDessin& objet) {
    // Text and tables answer false because TexteEntier and TransformerCellules append to the
    // object matrix themselves; letting them through here as well could apply the same matrix
    // twice.
    if (objet.TypeObjet == GenreImage) return OptionImage();
    if (objet.TypeObjet == GenreTexte || objet.TypeObjet == GenreTableau) return false;
    return OptionContour();
}

void TransformerTextureEtMatrices(ObjetDessin& objet, const QTransform& matrice) {
    MultiplierTexture(objet.Brosse, matrice);
    Multiplier(objet.MatriceTexture, matrice);
    // The stored elements are a copy of the texture matrix, so they are read again after the
    // multiplication; otherwise they would still describe the old position.
    if (objet.MatriceTexture) objet.ElementsMatriceTexture = qb::MatrixElements(*objet.MatriceTexture);
    Transformer(objet.PointsCadre[0], matrice);
    Transformer(objet.PointsCadre[1], matrice);
    Multiplier(objet.Matrice, matrice);
}

// Runs whatever the two options say, since TransformerObjet calls it unconditionally once the mode
// test is passed. A ModeOmbre of 0 means there is nothing to move.
void TransformerOmbre(ObjetDessin& objet, const QTransform& matrice) {
    if (objet.ModeOmbre == 0) return;
    MultiplierTexture(objet.BrosseOmbre, matrice);
    Transformer(objet.CentreOmbre, matrice);
}

// Has to come after the last change to Matrice, which is why both object routes call it at their
// end.
void CopierElementsMatrice(ObjetDessin& objet) {
    if (objet.Matrice) objet.ElementsMatrice = qb::MatrixElements(*objet.Matrice);
}

void TransformerRegionsCaracteres(ObjetDessin& objet, const QTransform& matrice) {
    for (const RegionHandle& region : objet.RegionsCaracteres) Transformer(region, matrice);
}

// The text frame from the outline: the outline's bounds in the text's own
// space, corners mapped back through the object matrix.
void CadreDepuisContour(ObjetDessin& objet) {
    if (!objet.Chemin) return;
    const QTransform matrice = objet.Matrice ? *objet.Matrice : QTransform();
    // Measuring in the text's own space keeps the frame tight on turned text: bounds taken on the
    // page would be those of an upright box around it. QTransform::inverted gives the identity for
    // a matrix that can't be inverted.
    const QRectF bornes = matrice.inverted().map(objet.Chemin->toQPainterPath()).boundingRect();
    objet.PointsCadre[0] = PointF{static_cast<float>(bornes.left()), static_cast<float>(bornes.top())};
    objet.PointsCadre[1] = PointF{static_cast<float>(bornes.right()), static_cast<float>(bornes.bottom())};
    // Only two opposite corners are stored, so after a turn they are no longer the top left and
    // bottom right of an upright rectangle on the page.
    Transformer(objet.PointsCadre[0], matrice);
    Transformer(objet.PointsCadre[1], matrice);
}

// Matrix and frame corners move together, so the text is carried as a block, its glyphs deformed
// with it, and no clip bounds are computed again.
void TexteEntier(ObjetDessin& objet, const QTransform& matrice) {
    Multiplier(objet.Matrice, matrice);
    Transformer(objet.PointsCadre[0], matrice);
    Transformer(objet.PointsCadre[1], matrice);
}

// ---- Selection frame and fixed transformations ----

// Accumulates the bounds of a union of areas.
struct Union {
    QRectF bornes;
    // Tells "nothing added yet" apart from a real rectangle: the first one added is taken as it
    // is, and later ones are united with it.
    bool vide = true;
    void Ajouter(const QRectF& rect) {
        bornes = vide ? rect : bornes.united(rect);
        vide = false;
    }
};

RectF CadreFinal(const Union& u) {
    RectF cadre;
    if (!u.vide) {
        cadre = RectF{static_cast<float>(u.bornes.x()), static_cast<float>(u.bornes.y()),
                      static_cast<float>(u.bornes.width()), static_cast<float>(u.bornes.height())};
    }
    // No frame leaves with a zero side, so AppliquerTailleLTWH can divide by the width and height.
    // The exact value 1 also serves there to recognise a flat line.
    if (cadre.Width == 0) cadre.Width = 1;
    if (cadre.Height == 0) cadre.Height = 1;
    return cadre;
}

// Two rules for choosing objects: turns follow the multiple-selection flag, the other commands
// take the current object together with the selected ones.
enum class Ensemble { SelectionneOuCourant, Rotation };

bool Concerne(int32_t i, const ObjetDessin& objet, Ensemble ensemble) {
    // With multiple selection on, the current object turns only if it is itself marked selected;
    // with it off, it turns alone. Locks are not tested here, but TransformerObjet refuses a
    // locked object anyway.
    if (ensemble == Ensemble::Rotation)
        return mod_Declaration::MultiSelection != 0 ? objet.Selectionne != 0 : i == mod_Declaration::ObjetCourant;
    return (i == mod_Declaration::ObjetCourant || objet.Selectionne != 0) && objet.Verrouille == 0;
}

void AppliquerAuxObjets(const QTransform& matrice, Ensemble ensemble) {
    const auto nombre = static_cast<int32_t>(mod_Declaration::Objets.size());
    // Slot 0 is skipped: index 0 in ObjetCourant means that no object is current. The count is
    // read once, so objects must not be added or removed during the loop.
    for (int32_t i = 1; i < nombre; ++i)
        if (Concerne(i, mod_Declaration::Objets[static_cast<size_t>(i)], ensemble))
            TransformerObjet(static_cast<int16_t>(i), matrice, vb::True);
}

// Last valid index, not a count. An empty array gives -1, and the loop in CalculerCadreSelection
// then runs zero times.
int32_t DernierObjet() { return static_cast<int32_t>(mod_Declaration::Objets.size()) - 1; }

// Frames, regions, canvas, position panel, layers panel, then the undo
// snapshot of the new state.
void RafraichirApresCommande() {
    // The order matters: frames and regions are brought up to date before the canvas and panels
    // are drawn, and the snapshot comes last so that it records the finished state.
    main_window::ReCalculAllCadres();
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    frm_LTWH::RafraichirSiOuvert();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
}

using Garde = std::function<bool(const RectF&)>;
using Construction = std::function<QTransform(const RectF&)>;

bool Toujours(const RectF&) { return true; }
// Both limits are inclusive: a frame of exactly 4000 by 4000 passes, one of 4001 by 10 stops the
// command.
bool AuPlus4000(const RectF& c) { return c.Width <= 4000.0f && c.Height <= 4000.0f; }

// The steps every fixed command shares, once past its picture-mode test.
void CommandeObjets(const Garde& garde, const Construction& construire, Ensemble ensemble) {
    // Without a current object nothing happens, even if other objects are marked selected.
    if (mod_Declaration::ObjetCourant == 0) return;
    // The frame is measured once, before the first object moves. Measuring again for each object
    // would give each its own matrix and break their relative placing.
    const RectF cadre = CalculerCadreSelection(DernierObjet());
    // A refusal comes before any change, so there is no redraw and no undo snapshot either.
    if (!garde(cadre)) return;
    AppliquerAuxObjets(construire(cadre), ensemble);
    RafraichirApresCommande();
}

// A ribbon command: in picture mode its pixel-selection twin works instead.
void CommandeRuban(void (*jumeau)(), const Garde& garde, const Construction& construire, Ensemble ensemble) {
    // The twin takes over completely: the guard and the matrix given here are not used in picture
    // mode.
    if (mod_Declaration::ModeOutil == tool_modes::OutilRetouche) {
        jumeau();
        return;
    }
    CommandeObjets(garde, construire, ensemble);
}

QPointF Centre(const RectF& c) { return QPointF(c.X + c.Width / 2, c.Y + c.Height / 2); }

// A turn about the frame centre itself, so that four quarter turns give the
// objects back exactly where they were.
QTransform Rotation(const RectF& c, float angle) {
    QTransform matrice;
    // The angle is in radians, as Tourner90 shows by passing half of pi; the position panel uses
    // the degree version instead.
    mod_Matrice::TournerMatricePoint(matrice, angle, c.X + c.Width / 2, c.Y + c.Height / 2);
    return matrice;
}

// Centre to the origin, scale, then back, so the centre stays still. With a centre at 100 and a
// factor of 1.005, a point at 300 goes to 200, 201, then 301.
QTransform EchelleAutourDuCentre(const RectF& c, double sx, double sy) {
    const QPointF centre = Centre(c);
    QTransform matrice;
    qb::TranslateMatrix(matrice, -centre.x(), -centre.y(), qb::MatrixOrder::Append);
    qb::ScaleMatrix(matrice, sx, sy, qb::MatrixOrder::Append);
    qb::TranslateMatrix(matrice, centre.x(), centre.y(), qb::MatrixOrder::Append);
    return matrice;
}

// Page unit to document pixels.
float VersPixelsX(float valeur) {
    // A rule of three on the page width. If the page is 800 pixels wide for 20 units, 5 units give
    // 200 pixels.
    return valeur * static_cast<float>(mod_Declaration::PageLargeur) / mod_Declaration::DocLargeur;
}
float VersPixelsY(float valeur) {
    return valeur * static_cast<float>(mod_Declaration::PageHauteur) / mod_Declaration::DocHauteur;
}

// The translation that puts the frame's fixed point back after a resize
// (1 first edge, 3 far edge, otherwise the centre).
float TranslationAncre(int32_t ancrage, float taille, float nouvelleTaille, float debut, float relatif, float page) {
    // The result is where the new centre must land. For a start of 100 and a size going from 40 to
    // 60, this gives 30 + 100 = 130, so the frame spans 100 to 160 and its first edge stays.
    // relatif + page is simply debut again.
    if (ancrage == 1) return nouvelleTaille / 2 + relatif + page;
    // Same figures: 20 + 100 - 10 = 110, so the frame spans 80 to 140 and keeps its far edge at
    // 140.
    if (ancrage == 3) return taille / 2 + debut + (taille - nouvelleTaille) / 2;
    // Same figures again: the centre stays at 120 and the frame spans 90 to 150.
    return taille / 2 + debut;
}

void ImageApresTransformation(const QTransform& matrice) {
    TransformerSelectionsMatricielles(matrice);
    mod_Tracer::RedessinerImage();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

} // namespace

// ---- Applying a matrix ----

void TransformerObjet(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet || objet->Verrouille != 0) return;
    // In picture mode the object serves only as a gate, having to exist and be unlocked; the
    // matrix goes to the pixel selection and the object's own geometry is untouched.
    if (mod_Declaration::ModeOutil == tool_modes::OutilRetouche) {
        TransformerSelectionImage(matrice);
        return;
    }
    if (!ModeTransforme()) return;
    // An open filter mask makes the outline follow even with the outline option off.
    if (OptionContour() || mod_Declaration::FiltreMasqueOuvert != 0) TransformerContour(*objet, matrice, true);
    // Must follow the nodes' move and precede the text step, because CadreDepuisContour reads the
    // path to find the new text frame.
    mod_CreerPathRegionBorder::CreerPath(index);
    if (objet->TypeObjet == GenreTexte) TransformerTexte(index, matrice, redistribuerTexte);
    // Without a brush the object matrix and frame corners stay put too, since they move in the
    // same function as the texture.
    if (objet->Brosse && TextureSuit(*objet)) TransformerTextureEtMatrices(*objet, matrice);
    TransformerOmbre(*objet, matrice);
    if (objet->TypeObjet == GenreTableau) TransformerCellules(index, matrice);
    CopierElementsMatrice(*objet);
}

// Short route without the tests on lock, tool mode and outline option: the contour always moves.
// Texture brushes of non-text objects, object matrices outside text, and table cells are not
// carried along.
void TransformerObjetSimple(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    TransformerContour(*objet, matrice, false);
    mod_CreerPathRegionBorder::CreerPath(index);
    TransformerTexte(index, matrice, redistribuerTexte);
    TransformerOmbre(*objet, matrice);
    CopierElementsMatrice(*objet);
}

void TransformerTexte(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte) {
    ObjetDessin* objet = ObjetAt(index);
    // The kind test lets TransformerObjetSimple call this for an object of whatever kind.
    if (!objet || objet->TypeObjet != GenreTexte) return;
    // True when the text is to be carried as a block by its matrix. Otherwise the matrix stays as
    // it is, and the frame and clip bounds are derived from the moved outline.
    const bool entier = redistribuerTexte == 0 || mod_Declaration::DeformerTexte != 0;
    const bool texture = objet->TypeRemplissage == RemplissageTexture && objet->Brosse;
    if (OptionImage() && OptionContour()) {
        if (entier) {
            TexteEntier(*objet, matrice);
            // Raises the flag and restarts the timer together; this happens only with both options
            // on and the text carried as a block.
            mod_Declaration::MiseAEchelleTexte = vb::True;
            frm_Controles::RelancerTimerTextScale();
        } else {
            CadreDepuisContour(*objet);
            mod_Texte::CalculerBornesClipTexte(index, false);
        }
        // Character regions are moved in both cases, so they are handled after the branch rather
        // than in each arm.
        TransformerRegionsCaracteres(*objet, matrice);
    } else if (OptionImage()) {
        // Contents only: the texture slides under glyphs that stay where they are, so neither
        // matrix, frame nor character regions change.
        if (texture) MultiplierTexture(objet->Brosse, matrice);
    } else if (OptionContour()) {
        // The texture keeps its place on the page while the glyphs move.
        if (texture && mod_Declaration::DeformerTexte != 0) MultiplierTexture(objet->Brosse, matrice.inverted());
        if (entier) {
            TexteEntier(*objet, matrice);
        } else {
            mod_CreerPathRegionBorder::CreerPath(index);
            CadreDepuisContour(*objet);
            mod_Texte::CalculerBornesClipTexte(index, false);
        }
        TransformerRegionsCaracteres(*objet, matrice);
    }
}

void TransformerCellules(int16_t index, const QTransform& matrice) {
    // Cells count as outline, so with that option off the table's polygons, character regions and
    // matrix all stay.
    if (!OptionContour()) return;
    ObjetDessin* objet = ObjetAt(index);
    // A table without cells stops here, its object matrix untouched.
    if (!objet || objet->Cellules.empty()) return;
    for (CelluleTableau& cellule : objet->Cellules) {
        Transformer(cellule.Polygone, matrice);
        Transformer(cellule.PolygoneInterieur, matrice);
        for (const RegionHandle& region : cellule.RegionsCaracteres) Transformer(region, matrice);
    }
    // Outside the loop on purpose: the matrix belongs to the table, and appending it once per cell
    // would repeat the transformation.
    Multiplier(objet->Matrice, matrice);
}

void TransformerSelectionImage(const QTransform& matrice) {
    using namespace mod_Declaration;
    // SousModeOutil selects what receives the matrix; a sub-mode named in none of these tests
    // changes nothing.
    if (SousModeOutil == RetoucheSelection) TransformerSelectionsMatricielles(matrice);
    if (SousModeOutil == RetouchePinceau && ModePinceau == 1 && ApercuMotif != 0)
        mod_BrosseSub::TransformerMotif(matrice);
    if (SousModeOutil == RetoucheMotif) {
        if (TypeRemplissage == 1 && ApercuMotif != 0) mod_BrosseSub::TransformerMotif(matrice);
        // In the pattern sub-mode this test is separate from the one before, so a previewed
        // pattern and a visible mask can both move in one call.
        if (EtatOutilMasque >= 3 && TransformerMasque != 0 && MasqueVisible != 0) mod_Mask::TransformerMasque(matrice);
    }
    if ((SousModeOutil == RetoucheFiltre || SousModeOutil == RetoucheMasque || SousModeOutil == RetoucheMasqueFusion) &&
        FiltreMasqueOuvert != 0 && TransformerMasque != 0 && MasqueVisible != 0)
        mod_Mask::TransformerMasque(matrice);
    if (SousModeOutil == RetoucheFusion) {
        // While its mask is being edited the mask takes the matrix and the blend stays still;
        // otherwise it is the other way round.
        if (EditionMasque != 0) mod_Mask::TransformerMasque(matrice);
        else mod_Fusion::TransformerFusion(matrice);
    }
}

void TransformerSelectionsMatricielles(const QTransform& matrice) {
    using namespace mod_Declaration;
    const bool premier = PremierGroupeSelections != 0;
    // The array holds two groups split at LimiteSelectionsMatricielles, and one call moves only
    // one of them. With a limit of 3 and 7 selections, the first group is 1 to 3 and the second 4
    // to 7.
    const int32_t debut = premier ? 1 : LimiteSelectionsMatricielles + 1;
    const int32_t fin = premier ? LimiteSelectionsMatricielles : NombreSelectionsMatricielles;
    // The lower bound keeps slot 0 out whatever the limit holds, and the size test stops the loop
    // if the stored counts exceed the array.
    for (int32_t i = std::max(debut, 1); i <= fin && static_cast<size_t>(i) < SelectionsMatricielles.size(); ++i) {
        const FormeSelection& forme = SelectionsMatricielles[static_cast<size_t>(i)];
        if (forme.Active != 0) Multiplier(forme.Matrice, matrice);
    }
    // Called once after the loop, when the matrices of the active selections in the group are all
    // up to date.
    mod_SelectionMatricielle::TransformerSelection();
}

// ---- Selection frame ----

RectF CalculerCadreSelection(int32_t nombre) {
    const auto& objets = mod_Declaration::Objets;
    Union u;
    for (int32_t i = 1; i <= nombre && static_cast<size_t>(i) < objets.size(); ++i) {
        const ObjetDessin& objet = objets[static_cast<size_t>(i)];
        if (i != mod_Declaration::ObjetCourant && objet.Selectionne == 0) continue;
        // A locked object adds nothing to the frame, even when it is the current one, in line with
        // its being left in place by the commands.
        if (objet.Verrouille != 0) continue;
        // Closed objects are measured on the area of their path, open ones on their region. A
        // closed object without a path is skipped and does not fall back on its region.
        if (objet.Ferme != 0) {
            if (objet.Chemin) u.Ajouter(qb::GdipRegion(*objet.Chemin).GetBounds());
            continue;
        }
        if (!objet.Region) continue;
        QRectF bornes = objet.Region->GetBounds();
        // A straight upright or level line has one side of 0; giving it 1 keeps it a usable area
        // in the union.
        if (bornes.width() == 0) bornes.setWidth(1);
        if (bornes.height() == 0) bornes.setHeight(1);
        u.Ajouter(bornes);
    }
    return CadreFinal(u);
}

// ---- Fixed transformations ----

void InverserHorizontalement() {
    // An exact mirror about the frame's middle line: two mirrors give the start back.
    CommandeRuban(mod_SelectionMatricielle::InverserHorizontalement, Toujours,
                  [](const RectF& c) { return QTransform(-1, 0, 0, 1, 2.0 * c.X + c.Width, 0); },
                  Ensemble::SelectionneOuCourant);
}

void InverserVerticalement() {
    // The matrix sends y to 2Y + height - y. For a frame from 100 to 140 that is 240 - y, so the
    // two edges change places and the frame stays where it was.
    CommandeRuban(mod_SelectionMatricielle::InverserVerticalement, Toujours,
                  [](const RectF& c) { return QTransform(1, 0, 0, -1, 0, 2.0 * c.Y + c.Height); },
                  Ensemble::SelectionneOuCourant);
}

void Tourner90() {
    const auto quartDeTour = static_cast<float>(PiProgramme / 2);
    CommandeRuban(mod_SelectionMatricielle::Tourner90, Toujours,
                  [quartDeTour](const RectF& c) { return Rotation(c, quartDeTour); }, Ensemble::Rotation);
}

// Translating by +centre and then halving gives (x + c) / 2, which keeps the centre fixed: with c
// = 100, a point at 140 goes to 240, then 120. Frames under 3 pixels on either side are refused.
void ReduireMoitie() {
    CommandeRuban(
        mod_SelectionMatricielle::ReduireMoitie, [](const RectF& c) { return c.Width >= 3.0f && c.Height >= 3.0f; },
        [](const RectF& c) {
            const QPointF centre = Centre(c);
            QTransform matrice;
            qb::TranslateMatrix(matrice, centre.x(), centre.y(), qb::MatrixOrder::Append);
            qb::ScaleMatrix(matrice, 0.5, 0.5, qb::MatrixOrder::Append);
            return matrice;
        },
        Ensemble::SelectionneOuCourant);
}

// Doubling first and then subtracting the centre gives 2x - c, again fixed at the centre: with c =
// 100, a point at 140 goes to 280, then 180. The size limit is tested before doubling, so the
// result may reach 8000.
void AgrandirDouble() {
    CommandeRuban(
        mod_SelectionMatricielle::AgrandirDouble, AuPlus4000,
        [](const RectF& c) {
            const QPointF centre = Centre(c);
            QTransform matrice;
            qb::ScaleMatrix(matrice, 2, 2, qb::MatrixOrder::Append);
            qb::TranslateMatrix(matrice, -centre.x(), -centre.y(), qb::MatrixOrder::Append);
            return matrice;
        },
        Ensemble::SelectionneOuCourant);
}

void AgrandirPas() {
    CommandeRuban(mod_SelectionMatricielle::AgrandirPas, AuPlus4000,
                  [](const RectF& c) { return EchelleAutourDuCentre(c, 1.005f, 1.005f); },
                  Ensemble::SelectionneOuCourant);
}

// Not the exact inverse of AgrandirPas: 1.005 times 0.995 is 0.999975, so one step up and one down
// leave a 1000-pixel frame about 0.025 pixel smaller.
void ReduirePas() {
    CommandeRuban(mod_SelectionMatricielle::ReduirePas, AuPlus4000,
                  [](const RectF& c) { return EchelleAutourDuCentre(c, 0.995f, 0.995f); },
                  Ensemble::SelectionneOuCourant);
}

void DeplacerSelection(float dx, float dy) {
    if (mod_Declaration::ModeOutil == tool_modes::OutilRetouche) return;
    // The size limit applies to moves too: a selection over 4000 pixels on a side stays in place.
    CommandeObjets(AuPlus4000, [dx, dy](const RectF&) { return QTransform::fromTranslate(dx, dy); },
                   Ensemble::SelectionneOuCourant);
}

void TournerSelection(float angle) {
    CommandeObjets(Toujours, [angle](const RectF& c) { return Rotation(c, angle); }, Ensemble::Rotation);
}

// ---- Picture mode ----

RectF CalculerCadreSelectionImage() {
    const auto& formes = mod_Declaration::SelectionsMatricielles;
    const auto& objets = mod_Declaration::Objets;
    Union u;
    for (size_t i = 1; i < formes.size(); ++i) {
        // Selection i is measured on the path of the object with the same index, so the two arrays
        // must stay aligned; an inactive selection or one without a path is skipped.
        if (formes[i].Active == 0 || i >= objets.size() || !objets[i].Chemin) continue;
        QRectF bornes = qb::GdipRegion(*objets[i].Chemin).GetBounds();
        if (bornes.width() < 1) bornes.setWidth(1);
        if (bornes.height() < 1) bornes.setHeight(1);
        u.Ajouter(bornes);
    }
    return CadreFinal(u);
}

void RedimensionnerSelectionImage(float facteur) {
    const RectF cadre = CalculerCadreSelectionImage();
    // Tests the size before scaling, and a refusal returns before any redraw.
    if (cadre.Width > 4000.0f || cadre.Height > 4000.0f) return;
    ImageApresTransformation(EchelleAutourDuCentre(cadre, facteur, facteur));
}

void TournerSelectionImage(float angle) {
    const RectF cadre = CalculerCadreSelectionImage();
    QTransform matrice;
    mod_Matrice::TournerMatriceCadre(matrice, angle, cadre.X, cadre.Y, cadre.Width, cadre.Height);
    ImageApresTransformation(matrice);
}

// ---- Position panel ----

void AppliquerTailleLTWH(float largeur, float hauteur) {
    using namespace mod_Declaration;
    const float wn = VersPixelsX(largeur), hn = VersPixelsY(hauteur);
    if (ObjetCourant == 0) return;
    const RectF c = CalculerCadreSelection(DernierObjet());
    // Frame position relative to the page's corner, needed for the first-edge anchor and for the
    // shift of very large frames below.
    const float lr = c.X - static_cast<float>(PageGauche), tr = c.Y - static_cast<float>(PageHaut);
    const bool decaler = c.Width > 6000.0f || c.Height > 6000.0f;
    const float sx = wn / c.Width, sy = hn / c.Height;
    // A side of exactly 1 is what the frame functions give a flat line. Such a line is scaled
    // along its length only, so the requested size across it is ignored.
    const bool xSeul = c.Width > 1 && c.Height == 1;
    const bool ySeul = c.Height > 1 && c.Width == 1;
    const float ax = TranslationAncre(AncrageHorizontal, c.Width, wn, c.X, lr, static_cast<float>(PageGauche));
    const float ay = TranslationAncre(AncrageVertical, c.Height, hn, c.Y, tr, static_cast<float>(PageHaut));
    QTransform m;
    const auto ajouter = qb::MatrixOrder::Append;
    if (xSeul) {
        qb::TranslateMatrix(m, -(c.Width / 2 + c.X), 0, ajouter);
        qb::ScaleMatrix(m, sx, 1, ajouter);
        qb::TranslateMatrix(m, ax, 0, ajouter);
    } else if (ySeul) {
        qb::TranslateMatrix(m, 0, -(c.Height / 2 + c.Y), ajouter);
        qb::ScaleMatrix(m, 1, sy, ajouter);
        qb::TranslateMatrix(m, 0, ay, ajouter);
    } else {
        // Centre to the origin, scale, then to the anchor position. With X = 100, width 40 resized
        // to 60 and anchor 1, the left edge goes to -20, -30, then 100.
        qb::TranslateMatrix(m, -(c.Width / 2 + c.X), -(c.Height / 2 + c.Y), ajouter);
        qb::ScaleMatrix(m, sx, sy, ajouter);
        qb::TranslateMatrix(m, ax, 0, ajouter);
        qb::TranslateMatrix(m, 0, ay, ajouter);
    }
    // Above 6000 pixels on a side the frame is also pulled back by its page offset; with
    // first-edge anchors it then starts at the page's corner. Below that the translation is zero.
    qb::TranslateMatrix(m, decaler ? -lr : 0, decaler ? -tr : 0, ajouter);
    AppliquerAuxObjets(m, Ensemble::SelectionneOuCourant);
    mod_Tracer::Redessiner(false);
}

void AppliquerPositionLTWH(float x, float y) {
    using namespace mod_Declaration;
    const float xn = VersPixelsX(x), yn = VersPixelsY(y);
    if (ObjetCourant == 0) return;
    const RectF c = CalculerCadreSelection(DernierObjet());
    if (c.Width > 10000.0f || c.Height > 10000.0f) return;
    // Target minus present position, both counted from the page's corner. With a page at 200, a
    // frame at 260 and a target of 50, the move is -10 and the frame lands at 250.
    const QTransform m = QTransform::fromTranslate(xn - (c.X - static_cast<float>(PageGauche)),
                                                   yn - (c.Y - static_cast<float>(PageHaut)));
    AppliquerAuxObjets(m, Ensemble::SelectionneOuCourant);
    mod_Tracer::Redessiner(false);
}

void AppliquerRotationLTWH(float angle, float cx, float cy) {
    if (mod_Declaration::ObjetCourant == 0) return;
    QTransform m;
    // Angle in degrees, and the pivot is used as given, without the page-unit conversion applied
    // to sizes and positions.
    mod_Matrice::TournerMatricePointDegres(m, angle, cx, cy);
    AppliquerAuxObjets(m, Ensemble::Rotation);
    mod_Tracer::Redessiner(false);
}

} // namespace mod_Transformation
