/*
 * Converts the outline of the pixel selection into one vector object. PreparerGrille copies the
 * alpha of ImageSelection into a byte grid and clears the visit marks; ConvertirSelectionEnVecteur
 * then scans the grid row by row and starts a walk at each unmarked outline pixel. A walk gathers
 * points in AB::PointsContour, ApproximerContour fits segments to them, and AjouterFigure appends
 * these as a figure of the object, which TerminerObjet completes at the end. The grid, marks,
 * branch stack, point arrays and object index are shared state, so two conversions must not
 * overlap.
 */
#include "vector/mod_Selection2Vecteur.h"

#include "canvas/state_canvas.h"
#include "core/busy_flag.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/busy_cursor.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_command.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/mod_Path.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <utility>

namespace mod_Selection2Vecteur {

namespace D = mod_Declaration;
namespace AB = mod_ApproximationBezier;

namespace {

constexpr int32_t CaptionNomForme = 857;
constexpr int32_t MiniSegments = 3;
constexpr int32_t MiniIndexFermeture = 10;

// The outline grid of the conversion under way: one byte per pixel, 255 on
// the outline, and the scale from picture-rectangle units to pixels.
struct Grille {
    int32_t w = 0, h = 0;
    double sx = 1, sy = 1;
    std::vector<uint8_t> contour;
};
Grille G;

// Indices of PointsContour where the walk had more than one way on; element
// 0 is a placeholder.
std::vector<int32_t> PileEmbranchements;

// The record the conversion under way writes its figures into (0 before its
// first figure): kept by index, not taken as the last record.
int32_t ObjetConversion = 0;

// Positions off the grid count as no outline, so callers may ask about any neighbour. Only a value
// of exactly 255 counts: an alpha of 254 does not.
bool Contour(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < G.w && y < G.h && G.contour[size_t(y) * size_t(G.w) + size_t(x)] == 255;
}

// Pixel (x, y) stands for this point of the picture rectangle, and back.
PointF PointDe(int32_t x, int32_t y) {
    return PointF{float(double(x) / G.sx + D::ImagePositionX), float(double(y) / G.sy + D::ImagePositionY)};
}
std::pair<int32_t, int32_t> PixelDe(const PointF& p) {
    // Rounding, not truncation, brings a point made by PointDe back to its own pixel: a float loss
    // that gives 41.9999 still returns 42.
    return {vb::CLng((double(p.X) - D::ImagePositionX) * G.sx), vb::CLng((double(p.Y) - D::ImagePositionY) * G.sy)};
}

using Voisins = std::vector<std::pair<int, int>>;

// The test order of the neighbours by where (x, y) lies; the last that
// qualifies wins.
const Voisins& OrdreVoisins(int32_t x, int32_t y) {
    static const Voisins coinHautGauche{{1, 0}, {1, 1}, {0, 1}};
    static const Voisins coinBasGauche{{1, 0}, {1, -1}, {0, -1}};
    static const Voisins bordGauche{{0, -1}, {1, -1}, {1, 0}, {0, 1}, {1, 1}};
    static const Voisins coinHautDroit{{-1, 0}, {-1, 1}, {0, 1}};
    static const Voisins bordHaut{{-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    static const Voisins coinBasDroit{{-1, -1}, {0, -1}, {-1, 0}};
    static const Voisins bordDroit{{-1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    static const Voisins bordBas{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}};
    static const Voisins interieur{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // The last column and row. Corners are tested before the edges they belong to, since x == 0
    // alone would also catch both left corners.
    const int32_t dx = G.w - 1, dy = G.h - 1;
    if (x == 0 && y == 0) return coinHautGauche;
    if (x == 0 && y == dy) return coinBasGauche;
    if (x == 0) return bordGauche;
    if (y == 0 && x == dx) return coinHautDroit;
    if (y == 0) return bordHaut;
    if (x == dx && y == dy) return coinBasDroit;
    if (x == dx) return bordDroit;
    if (y == dy) return bordBas;
    return interieur;
}

// Moves the caller's own position through the references, and marks the new pixel so that
// ChercherVoisin will not offer it again.
void Avancer(int32_t& x, int32_t& y, int32_t nx, int32_t ny) {
    AB::PointsContour.push_back(PointDe(nx, ny));
    x = nx, y = ny;
    Marquer(x, y);
}

// Where the walk steps onto the border when it is stuck next to it, if it is.
bool PasDeBord(int32_t x, int32_t y, int32_t& nx, int32_t& ny) {
    nx = x, ny = y;
    // Only one axis changes, and columns are tried before rows: on a grid 100 wide, x = 98 steps
    // to 99 with y unchanged.
    if (x == G.w - 2) nx = G.w - 1;
    else if (x == 1) nx = 0;
    else if (y == G.h - 2) ny = G.h - 1;
    else if (y == 1) ny = 0;
    else return false;
    return true;
}

// One figure added to the conversion's object (index *objet, 0 before its
// first figure), from the n fitted segments.
void AjouterFigure(int32_t& objet, int32_t n) {
    if (D::Objets.empty()) D::Objets.resize(1);
    size_t base = 0;
    if (objet == 0) {
        // A last record that is not in use is taken over instead of adding another; index 0 is
        // excluded because it stands for no object.
        const int32_t m = int32_t(D::Objets.size()) - 1;
        if (m != 0 && !vb::IsTrue(D::Objets[size_t(m)].Utilise)) {
            objet = m;
        } else {
            D::Objets.emplace_back();
            objet = int32_t(D::Objets.size()) - 1;
        }
        ObjetDessin& o = D::Objets[size_t(objet)];
        o.Runs.assign(1, RunTexte{});
        o.Lignes.assign(1, LigneTexte{});
        o.RegionsCaracteres.assign(1, RegionHandle{});
        o.ProfilGradient.assign(1, 0);
        o.Noeuds.assign(size_t(n), NoeudChemin{});
        mod_Tableau::ReinitialiserCellules(o);
    } else {
        // A later figure goes after the nodes already there: with 12 nodes present, base is 12 and
        // the new figure starts at node 12.
        base = D::Objets[size_t(objet)].Noeuds.size();
        D::Objets[size_t(objet)].Noeuds.resize(base + size_t(n));
    }
    // Looked up only after the record was added, because growing the array can move its elements
    // and leave an earlier pointer dangling.
    const ObjetDessin* image = D::ObjetCourant > 0 && size_t(D::ObjetCourant) < D::Objets.size()
                                   ? &D::Objets[size_t(D::ObjetCourant)]
                                   : nullptr;
    const QTransform matrice = image && image->Matrice ? *image->Matrice : QTransform();
    const float gauche = float(D::ImagePositionX), droite = float(D::ImagePositionX + D::ImageAffLargeur);
    const float haut = float(D::ImagePositionY), bas = float(D::ImagePositionY + D::ImageAffHauteur);
    // Fitted control points can overshoot the picture, so they are held inside its rectangle. This
    // is done before the matrix is applied, since the limits are in unrotated picture coordinates.
    const auto garder = [&](float x, float y) {
        return QPointF(std::clamp(x, gauche, droite), std::clamp(y, haut, bas));
    };
    const auto versPoint = [&](QPointF p) {
        const QPointF q = matrice.map(p);
        return PointF{float(q.x()), float(q.y())};
    };
    ObjetDessin& o = D::Objets[size_t(objet)];
    for (int32_t j = 0; j < n; ++j) {
        const SegmentBezier& s = AB::SegmentsContour[size_t(j)];
        NoeudChemin& noeud = o.Noeuds[base + size_t(j)];
        noeud.Debut() = versPoint(QPointF(s.StartX, s.StartY));
        noeud.Controle1() = versPoint(garder(s.Control1X, s.Control1Y));
        noeud.Controle2() = versPoint(garder(s.Control2X, s.Control2Y));
        noeud.Fin() = versPoint(QPointF(s.EndX, s.EndY));
    }
    // Only the first node of the figure carries the flag; it keeps the figures apart when segments
    // are merged, as FusionnerSegments does not absorb a flagged node.
    o.Noeuds[base].DebutFigure = vb::True;
    o.Utilise = vb::True;
    o.AvecBordure = vb::False;
    o.TypeObjet = 1;
    mod_Vignette::AjouterObjetAuCalque(objet);
    // The record is fetched again so that nothing depends on the array staying in place during the
    // layer call.
    ObjetDessin& fini = D::Objets[size_t(objet)];
    fini.Visible = vb::True;
    fini.Verrouille = vb::False;
    fini.Nom = mod_Caption::CaptionOuVide(CaptionNomForme);
    fini.EpaisseurBordure = D::EpaisseurBordure;
    fini.Opacite = D::ModeOutil != tool_modes::OutilSelection ? 100 : 255;
}

// The object's path, regions, frame, gradient handles and colours once all
// its figures are in.
void TerminerObjet(int32_t objet) {
    // Merging changes the nodes, so it has to come before the path is built from them.
    mod_Path::FusionnerSegments(int16_t(objet), 1.0f);
    mod_CreerPathRegionBorder::CreerPath(int16_t(objet));
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::ReCalculAllCadres();
    ObjetDessin& o = D::Objets[size_t(objet)];
    combine_command::PoigneesGradient(o);
    const auto translucide = [](uint32_t rgb) {
        return int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), 100));
    };
    o.CouleursRemplissage[0] = o.CouleursRemplissage[6] = translucide(D::CouleurRemplissage);
    o.CouleurBordure = translucide(D::CouleurBordure);
    // The brush is made from colour 0, so it must follow the assignment of the fill colours.
    o.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(o.CouleursRemplissage[0])));
}

} // namespace

bool Marque(int32_t x, int32_t y) {
    // A row of marks is G.w + 1 long, one more than a row of the outline grid: with G.w = 100,
    // pixel (5, 2) is mark 207 but outline byte 205. Marquer must use the same formula.
    const size_t i = size_t(y) * size_t(G.w + 1) + size_t(x);
    return x >= 0 && y >= 0 && i < D::tabDone.size() && D::tabDone[i] != 0;
}

void Marquer(int32_t x, int32_t y) {
    const size_t i = size_t(y) * size_t(G.w + 1) + size_t(x);
    if (x >= 0 && y >= 0 && i < D::tabDone.size()) D::tabDone[i] = 1;
}

void PreparerGrille() {
    G.w = std::max(0, mod_DetourageSelection::LargeurGrille());
    G.h = std::max(0, mod_DetourageSelection::HauteurGrille());
    // A displayed size of 0 gives scale 1 instead of a division by zero. A grid 500 wide shown
    // over 1000 units gives 0.5, so column 100 stands for 200 units right of the picture's left
    // edge.
    G.sx = D::ImageAffLargeur != 0 ? double(float(G.w) / float(D::ImageAffLargeur)) : 1;
    G.sy = D::ImageAffHauteur != 0 ? double(float(G.h) / float(D::ImageAffHauteur)) : 1;
    G.contour.assign(size_t(G.w) * size_t(G.h), 0);
    // The marks use the colour click's layout, so that its later growth skips
    // what a conversion walked.
    D::tabDone.assign(size_t(G.w + 1) * size_t(G.h + 1), 0);
    const QImage& image = D::ImageSelection;
    // When the sizes differ the grid stays all 0, the scan finds no outline, and the conversion
    // ends with its message.
    if (image.width() != G.w || image.height() != G.h) return;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int32_t y = 0; y < G.h; ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int32_t x = 0; x < G.w; ++x) G.contour[size_t(y) * size_t(G.w) + size_t(x)] = uint8_t(qAlpha(ligne[x]));
    }
}

// Each free outline neighbour overwrites the previous one, so the last in the test order is
// returned; with none, the outputs stay at (x, y). Two or more set branche, which tells the walk
// to remember this place.
bool ChercherVoisin(int32_t x, int32_t y, int32_t& sortieX, int32_t& sortieY, bool& branche) {
    sortieX = x, sortieY = y;
    int trouves = 0;
    for (const auto& [dx, dy] : OrdreVoisins(x, y)) {
        const int32_t nx = x + dx, ny = y + dy;
        if (!Contour(nx, ny) || Marque(nx, ny)) continue;
        sortieX = nx, sortieY = ny;
        ++trouves;
    }
    branche = trouves >= 2;
    return trouves > 0;
}

bool ProcheDuDepart(int32_t x, int32_t y) {
    if (AB::PointsContour.empty()) return false;
    const auto [x0, y0] = PixelDe(AB::PointsContour[0]);
    for (int32_t ny = y - 1; ny <= y + 1; ++ny)
        for (int32_t nx = x - 1; nx <= x + 1; ++nx) {
            if ((nx == x && ny == y) || nx < 0 || ny < 0 || nx >= G.w || ny >= G.h) continue;
            // One neighbour less than 10 pixels from the start on both axes is enough. With the
            // start at (50, 50), a walk stuck at (60, 50) counts as near through its neighbour at
            // 59; at (61, 50) it does not.
            if (std::abs(x0 - nx) < 10 && std::abs(y0 - ny) < 10) return true;
        }
    return false;
}

void ParcourirContour(int32_t x, int32_t y) {
    PileEmbranchements.assign(1, 0);
    // Cleared for each walk, otherwise an earlier Echap would end this one at once. Letting events
    // through in the loop gives it a chance to be set again.
    D::Echap = false;
    bool pasDeBordPrecedent = false;
    while (!D::Echap.load()) {
        mod_Combine::LaisserPasserEvenements();
        int32_t nx = x, ny = y;
        bool branche = false;
        if (ChercherVoisin(x, y, nx, ny, branche)) {
            // The index is that of the current point, pushed before the step, so a return lands
            // where the other ways are still open.
            if (branche) PileEmbranchements.push_back(int32_t(AB::PointsContour.size()) - 1);
            Avancer(x, y, nx, ny);
            pasDeBordPrecedent = false;
            continue;
        }
        if (ProcheDuDepart(x, y)) break;
        if (PasDeBord(x, y, nx, ny)) {
            // On a grid two pixels across, the steps of both border columns
            // (or rows) would send the walk back and forth for ever.
            if (pasDeBordPrecedent && Marque(nx, ny)) break;
            Avancer(x, y, nx, ny);
            pasDeBordPrecedent = true;
            continue;
        }
        pasDeBordPrecedent = false;
        if (PileEmbranchements.size() <= 1) break;
        // At a dead end the walk goes back to the latest branch and drops the points after it:
        // with p = 20, 21 points remain. The marks of the dropped pixels stay, so the same dead
        // end is not taken twice.
        const int32_t p = PileEmbranchements.back();
        PileEmbranchements.pop_back();
        std::tie(x, y) = PixelDe(AB::PointsContour[size_t(p)]);
        AB::PointsContour.resize(size_t(p) + 1);
    }
}

bool TracerContour(int32_t x, int32_t y) {
    ParcourirContour(x, y);
    auto& points = AB::PointsContour;
    const int32_t k = int32_t(points.size()) - 2;
    // k is the second-last index, so at least 12 points are needed. Shorter outlines are given up,
    // and their marks keep the scan from trying them again.
    if (k < MiniIndexFermeture) return false;
    // Overwriting this point with the first one closes the outline before the fit.
    points[size_t(k)] = points[0];
    AB::ApproximerContour(70, 0.5);
    // The last element of SegmentsContour is left out of the count, so four elements are the least
    // that make a figure.
    const int32_t n = int32_t(AB::SegmentsContour.size()) - 1;
    if (n < MiniSegments) return false;
    AjouterFigure(ObjetConversion, n);
    D::DernierObjetCree = ObjetConversion;
    points.clear();
    return true;
}

void ConvertirSelectionEnVecteur() {
    // The busy flag keeps out events that run during the walks and would
    // append an object between two of this conversion's figures.
    const busy_flag::OccupationSauvee occupe;
    busy_cursor::CurseurAttente();
    ObjetConversion = 0;
    PreparerGrille();
    bool fait = false;
    for (int32_t y = 0; y < G.h; ++y)
        for (int32_t x = 0; x < G.w; ++x) {
            if (Contour(x, y) && !Marque(x, y)) {
                AB::PointsContour.assign(1, PointDe(x, y));
                Marquer(x, y);
                // The call stands before the || on purpose: with fait first, short-circuiting
                // would skip the walks after the first success.
                fait = TracerContour(x, y) || fait;
            }
            Marquer(x, y);
        }
    if (!fait) {
        // This early exit has to restore the arrow itself, and does so before the message opens.
        busy_cursor::CurseurFleche();
        // A message of its own: caption 57 is the text-resize toggle's label.
        vb::MsgBox(captions_propres::Texte(captions_propres::SelectionSansContour), vb::vbOKOnly);
        D::NombreFormesDetourees -= 1;
        return;
    }
    TerminerObjet(ObjetConversion);
    // The undo state is saved last, once path, regions and colours are in place.
    mod_UndoRedo::SauverEtat(true);
    busy_cursor::CurseurFleche();
}

} // namespace mod_Selection2Vecteur
