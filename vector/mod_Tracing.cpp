/*
 * Turns the current picture object into filled path objects, in three steps that must follow one
 * another. PreparerImageTrace draws the scaled working copy and works out the picture's rectangle
 * in document units; MarquerImage reduces the copy to lit and dark pixels, extracts the edge
 * records and makes the region bitmap; TraitementTracing scans that bitmap. Each lit region met is
 * filled blue, its contours are walked, smoothed and fitted with Bezier segments into one object,
 * then it is filled black so that the scan does not meet it again. The steps share their state
 * through the header's inline variables and mod_Declaration, so only one trace can be under way at
 * a time.
 */
#include "vector/mod_Tracing.h"

#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_command.h"
#include "vector/mod_Path.h"
#include "vector/state_tracing.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <memory>

namespace mod_Tracing {

namespace D = mod_Declaration;
namespace AB = mod_ApproximationBezier;

namespace {

constexpr int32_t MiniSegments = 3;
constexpr int32_t Luminosite = -200;
constexpr float Contraste = 130.0f;
// Blue has no green, and lit pixels have no blue. The scan can therefore find untouched regions by
// their green, and the contour walk can recognise the region in hand by its blue.
constexpr QRgb Bleu = 0xFF0000FFu;
constexpr QRgb Noir = 0xFF000000u;

bool EstImage(const ObjetDessin* o) {
    return o && (o->TypeObjet == object_kinds::GenreImage || o->TypeObjet == object_kinds::GenreImage + 100);
}

// Read again for each contour, so ObjetCourant must remain the traced picture until the run ends;
// SelectionnerNouveaux moves it only then.
QTransform MatriceImage() {
    const ObjetDessin* image = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return image && image->Matrice ? *image->Matrice : QTransform();
}

PointF Transformer(const QTransform& m, float x, float y) {
    const QPointF q = m.map(QPointF(x, y));
    return PointF{float(q.x()), float(q.y())};
}

// The record that takes the region's first contour: the last one when it is
// free (and not record 0), else a new one.
int32_t NouvelObjet() {
    if (D::Objets.empty()) D::Objets.resize(1);
    int32_t m = int32_t(D::Objets.size()) - 1;
    // Record 0 is never handed out: a list holding only that record gets a new one at index 1.
    if (m == 0 || vb::IsTrue(D::Objets[size_t(m)].Utilise)) {
        D::Objets.emplace_back();
        m = int32_t(D::Objets.size()) - 1;
    }
    // The reference is taken after the possible growth, which may move the records. A reused
    // record may still hold old contents, so its lists are reset to one blank entry.
    ObjetDessin& o = D::Objets[size_t(m)];
    o.Runs.assign(1, RunTexte{});
    o.Lignes.assign(1, LigneTexte{});
    o.RegionsCaracteres.assign(1, RegionHandle{});
    o.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(o);
    return m;
}

// The four sides of the picture rectangle, as straight segments through the
// picture's matrix, into nodes 0 to 3.
void FigureCadre(ObjetDessin& o, const QTransform& m) {
    const float x = float(D::ImagePositionX), y = float(D::ImagePositionY);
    const float w = float(D::ImageAffLargeur), h = float(D::ImageAffHauteur);
    const PointF c[4] = {Transformer(m, x, y), Transformer(m, x + w, y), Transformer(m, x + w, y + h),
                         Transformer(m, x, y + h)};
    for (size_t k = 0; k < 4; ++k) {
        NoeudChemin& n = o.Noeuds[k];
        // Control points lying on the end points make the curve a straight line. The modulo brings
        // side 3 back to corner 0, which closes the frame.
        n.Debut() = n.Controle1() = c[k];
        n.Controle2() = n.Fin() = c[(k + 1) % 4];
    }
    o.Noeuds[0].DebutFigure = vb::True;
}

// A point at the picture's left or top edge (document units).
bool AuBordGaucheOuHaut(float x, float y) {
    return std::abs(x - float(D::ImagePositionX)) < 2 || std::abs(y - float(D::ImagePositionY)) < 2;
}

// The one new layer of a run; the current one when no more may be added.
int32_t AjouterCalqueTrace() {
    if (!mod_Vignette::AjouterCalques(1)) return D::CalqueCourant;
    const int32_t calque = int32_t(D::EtatsCalques.size()) - 1;
    D::EtatsCalques[size_t(calque)] = vb::False;
    return calque;
}

// The objects of a complete run become the selection, the last one current,
// and are simplified.
void SelectionnerNouveaux(const OptionsTrace& options) {
    const int32_t n = int32_t(D::Objets.size());
    if (n <= PremierNouvelObjet) return;
    // Older objects are deselected in the same pass, so the simplification, which works on the
    // selection, touches only the new ones.
    for (int32_t i = 1; i < n; ++i)
        D::Objets[size_t(i)].Selectionne = i >= PremierNouvelObjet ? vb::True : vb::False;
    D::ObjetCourant = n - 1;
    mod_Path::SimplifierCheminsSelectionnes(2, options.lisser);
}

} // namespace

QSize TailleCopie(int32_t w, int32_t h) {
    const double d = std::sqrt(double(w) * w + double(h) * h);
    if (d <= 0) return {};
    // The scale is 0.96 of the working diagonal over the picture's. With DiagonaleTravail at 1280,
    // a 4000 x 3000 picture has s near 0.24576 and a copy of 983 x 737. Nothing caps s at 1, so
    // small pictures are enlarged.
    const float s = float(float(double(D::DiagonaleTravail) / d) * 0.8f) * 1.2f;
    return {vb::CLng(double(s) * w), vb::CLng(double(s) * h)};
}

int64_t CapaciteTable(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return 0;
    // Computed in 64 bits because four times the pixel count can exceed int32. A 983 x 737 copy
    // has room for 321987 records.
    return (4 * int64_t(w) * int64_t(h) + 1) / 9;
}

Preparation PreparerImageTrace(bool fin) {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!EstImage(o)) return Preparation::PasUneImage;
    const QImage image = qb::ReadPicture(o->FichierImage);
    const QSize taille = TailleCopie(image.width(), image.height());
    // An extremely thin picture is refused as well: 10000 x 1 would have its height rounded to 0.
    // The shared sizes are written only after this test.
    if (image.isNull() || taille.isEmpty()) return Preparation::Illisible;
    D::ImageLargeur = image.width(), D::ImageHauteur = image.height();
    D::LargeurImageComplete = taille.width(), D::HauteurImageComplete = taille.height();
    QImage copie(taille, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and drawing blends over them, so transparent parts of the
    // picture need a clean ground.
    copie.fill(Qt::transparent);
    {
        QPainter p(&copie);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), taille), image);
    }
    // The frame's corners are taken back through the inverse matrix to get the picture's upright
    // rectangle. Contours are computed in that space, and the matrix is applied again when nodes
    // are written.
    const QTransform inverse = (o->Matrice ? *o->Matrice : QTransform()).inverted();
    D::MatriceInverse = std::make_shared<QTransform>(inverse);
    const QPointF p0 = inverse.map(QPointF(o->PointsCadre[0].X, o->PointsCadre[0].Y));
    const QPointF p1 = inverse.map(QPointF(o->PointsCadre[1].X, o->PointsCadre[1].Y));
    D::ImageAffLargeur = vb::CLng(p1.x() - p0.x()), D::ImageAffHauteur = vb::CLng(p1.y() - p0.y());
    D::ImagePositionX = vb::CLng(p0.x()), D::ImagePositionY = vb::CLng(p0.y());
    if (!fin) {
        // The filter reads one buffer while writing the other, hence the deep copy.
        const QImage source = copie.copy();
        FA_BrillanceContraste(copie.bits(), source.constBits(), nullptr, nullptr, 0, 0, 0, copie.width(),
                              copie.height(), Luminosite, Contraste, 0, 0, 0);
    }
    sImage = copie;
    return Preparation::Faite;
}

void LibererImageTrace() { sImage = QImage(); }

bool MarquerImage(const OptionsTrace& options, uint32_t reference) {
    AretesTrace = contour_tracing::Aretes{};
    contour_tracing::Aretes& a = AretesTrace;
    BordureAllumeeTrace = false;
    // Without a working copy there are no records, and that counts as a complete marking.
    if (sImage.isNull()) return true;
    sImage = sImage.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = sImage.width(), h = sImage.height();
    // Taken after the conversion, which may replace the buffer. The marking, the thinning and the
    // extraction all use this pointer, so sImage must not be reassigned or detached before they
    // are done.
    uint8_t* data = sImage.bits();
    const int32_t t = D::SeuilTrace;
    int32_t progression = 0;
    if (options.contour)
        TRACE_Contour(data, w, h, t, options.inverser ? 1 : 0, &progression);
    else
        TRACE_Seuil(data, w, h, int32_t(reference & 0xFF), int32_t((reference >> 8) & 0xFF),
                    int32_t((reference >> 16) & 0xFF), t, options.inverser ? 1 : 0);
    // The thinning always works on the far pixels or the strong edges,
    // whichever colour the inversion gave them.
    const bool lumieres = options.contour != options.inverser;
    const int32_t passes = options.amincir ? (options.amincirX2 ? 2 : 1) : 0;
    // Colour marking with inversion, or edge marking without it, takes the first function; the
    // other two combinations take the inverse one.
    for (int32_t k = 0; k < passes; ++k)
        (lumieres ? MORPH_ThinningJaune : MORPH_ThinningInverseJaune)(data, w, h, &progression);

    // The builder may write up to its own bound; the table keeps at most
    // CapaciteTable records, and no index entry may name one past it.
    a.w = w, a.h = h;
    a.bordures.assign(size_t(contour_tracing::CapaciteAretes(w, h)), AreteContour{});
    a.index.assign(size_t(w) * size_t(h), IndexAretes{});
    uint8_t bordure = 0;
    const int32_t n = TRACE_GetData(data, a.bordures.data(), a.index.data(), w, h, &bordure);
    const int64_t capacite = CapaciteTable(w, h);
    const bool complet = n <= capacite;
    a.nombre = int32_t(std::clamp<int64_t>(n, 0, capacite));
    if (!complet) {
        // Nine index values belong to each record: with room for 100 records, entries 0 to 899
        // stay and 900 or more become -1.
        const int64_t limite = 9 * capacite;
        for (IndexAretes& i : a.index)
            for (int32_t* v : {&i.top, &i.right, &i.bottom, &i.left})
                if (*v >= limite) *v = -1;
    }
    a.bordures.resize(size_t(a.nombre));
    BordureAllumeeTrace = bordure != 0;
    // The change of format gives the region bitmap pixels of its own, so the fills of the run
    // leave the marked picture in sImage as it is.
    CopieRegionsTrace = sImage.convertToFormat(QImage::Format_RGB32);
    // A 983 pixel copy of a picture 500 units wide gives 1.966 pixels per unit. A zero extent
    // falls back to 1 and avoids a division by zero.
    EchelleTraceX = D::ImageAffLargeur != 0 ? float(w) / float(D::ImageAffLargeur) : 1.0f;
    EchelleTraceY = D::ImageAffHauteur != 0 ? float(h) / float(D::ImageAffHauteur) : 1.0f;
    return complet;
}

void RemplirRegion(int32_t x, int32_t y, QRgb couleur, std::vector<int32_t>* rempli) {
    contour_tracing::RemplirZone(CopieRegionsTrace, x, y, couleur, rempli);
}

bool AjouterContourObjet(std::vector<float>& points, int32_t n) {
    if (n < 1 || points.size() < size_t(n + 1) * 2) return false;
    // Point n repeats point 0 to close the contour: for n = 4 it goes to floats 8 and 9, which is
    // why the list needs room for n + 1 points.
    points[size_t(n) * 2] = points[0];
    points[size_t(n) * 2 + 1] = points[1];
    TRACE_Adoucir4(points.data(), n);
    // The fit takes every point but the list's last: 0 to n here.
    AB::PointsContour.resize(size_t(n) + 2);
    for (int32_t i = 0; i <= n; ++i) AB::PointsContour[size_t(i)] = {points[size_t(i) * 2], points[size_t(i) * 2 + 1]};
    AB::PointsContour[size_t(n) + 1] = AB::PointsContour[0];
    AB::ApproximerContour(70, 0.5);
    // The last entry of SegmentsContour is not turned into a node: 9 entries give 8 nodes. An
    // empty list gives -1 and is refused below.
    const int32_t k = int32_t(AB::SegmentsContour.size()) - 1;
    AB::PointsContour.clear();
    // Refusing here, before a record is taken, means that a region with only such contours creates
    // no object.
    if (k < MiniSegments) return false;

    const QTransform matrice = MatriceImage();
    size_t f = 0;
    // The region's first accepted contour creates the object; later ones append their nodes to it,
    // so that holes and outlines end up in the same path.
    if (!ObjetCreePourRegion) {
        D::DernierObjetCree = NouvelObjet();
        ObjetCreePourRegion = true;
        ObjetDessin& o = D::Objets[size_t(D::DernierObjetCree)];
        if (BordureAllumeeTrace) {
            // Clearing the flag gives the picture's frame to the first object of the run alone.
            // With 10 segments, nodes 0 to 3 are the frame and 4 to 13 the contour.
            BordureAllumeeTrace = false;
            o.Noeuds.assign(size_t(k) + 4, NoeudChemin{});
            FigureCadre(o, matrice);
            f = 4;
        } else {
            o.Noeuds.assign(size_t(k), NoeudChemin{});
        }
    } else {
        ObjetDessin& o = D::Objets[size_t(D::DernierObjetCree)];
        f = o.Noeuds.size();
        o.Noeuds.resize(f + size_t(k));
    }
    ObjetDessin& o = D::Objets[size_t(D::DernierObjetCree)];
    // Marks where this contour starts, so that it is not joined to the nodes before it.
    o.Noeuds[f].DebutFigure = vb::True;
    const float gauche = float(D::ImagePositionX), droite = float(D::ImagePositionX + D::ImageAffLargeur);
    const float haut = float(D::ImagePositionY), bas = float(D::ImagePositionY + D::ImageAffHauteur);
    // Control points stay inside the picture so that no curve bulges out.
    const auto garder = [&](float x, float y) {
        // The clamp comes before the matrix, while the picture is still an upright rectangle; once
        // rotated, its bounds could not be tested on x and y separately.
        return Transformer(matrice, std::clamp(x, gauche, droite), std::clamp(y, haut, bas));
    };
    for (int32_t v = 0; v < k; ++v) {
        const SegmentBezier& s = AB::SegmentsContour[size_t(v)];
        NoeudChemin& noeud = o.Noeuds[f + size_t(v)];
        noeud.Debut() = Transformer(matrice, s.StartX, s.StartY);
        noeud.Controle1() = garder(s.Control1X, s.Control1Y);
        noeud.Controle2() = garder(s.Control2X, s.Control2Y);
        noeud.Fin() = Transformer(matrice, s.EndX, s.EndY);
    }
    // From here on NouvelObjet sees the record as taken, so the next region gets another one.
    o.Utilise = vb::True;
    return true;
}

void TerminerObjetTrace(const OptionsTrace& options) {
    const int32_t index = D::DernierObjetCree;
    // Index 0 is refused too, since it never holds a traced shape.
    if (index <= 0 || size_t(index) >= D::Objets.size()) return;
    main_window::ReCalculCadres(index);
    ObjetDessin& o = D::Objets[size_t(index)];
    combine_command::PoigneesGradient(o);
    // Packed with red in the low byte: red 0x11, green 0x22 and blue 0x33 give 0x332211.
    const uint32_t gris = uint32_t(D::RougeRemplissage & 0xFF) | uint32_t(D::VertRemplissage & 0xFF) << 8 |
                          uint32_t(D::BleuRemplissage & 0xFF) << 16;
    // Only colour marking without inversion uses the current fill colour; the other modes fill
    // with opaque black.
    const uint32_t fond = options.contour || options.inverser ? Noir : mGDIPlus::ConvertirRGBEnARGB(gris, 255);
    o.CouleursRemplissage[0] = o.CouleursRemplissage[6] = int32_t(fond);
    o.Brosse = std::make_shared<QBrush>(QColor::fromRgba(fond));
    // Border colour and width are stored even though the border is switched off below.
    o.CouleurBordure = int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(D::CouleurBordure, 255), 100));
    o.EpaisseurBordure = D::EpaisseurBordure;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    o.AvecBordure = vb::False;
    o.Visible = vb::True;
    o.Verrouille = vb::False;
    o.Calque = int16_t(CalqueTrace);
    o.Rang = int16_t(index);
    o.Nom = QStringLiteral("Trace G ") + QString::number(CalqueTrace);
    o.Opacite = 255;
}

void TracerContoursRegion(const OptionsTrace& options, bool premiere, const std::vector<int32_t>& rempli,
                          std::vector<float>& points) {
    contour_tracing::Aretes& a = AretesTrace;
    // Reset for each region, so that its first contour opens a new object instead of extending the
    // previous region's.
    ObjetCreePourRegion = false;
    bool long_ = false;
    const int32_t n = a.nombre;
    std::vector<int32_t> candidats;
    if (premiere) {
        candidats.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) candidats[size_t(i)] = i;
    } else {
        candidats = contour_tracing::AretesDesPixels(a, rempli);
    }
    for (int32_t i : candidats) {
        const AreteContour& arete = a.bordures[size_t(i)];
        // This test must come first, as x is used as a pixel column on the next line.
        if (arete.x < 0) continue;
        // Records of other regions are passed over here, which matters most on the first call,
        // when all records are candidates.
        if (qBlue(reinterpret_cast<const QRgb*>(CopieRegionsTrace.constScanLine(arete.y))[arete.x]) == 0) continue;
        // Each walk overwrites points from the start, so the contour has to be consumed before the
        // next candidate.
        const int32_t m = TRACE_Parcourir(a.bordures.data(), a.index.data(), points.data(), n, i, EchelleTraceX,
                                          EchelleTraceY, 4 * a.w, D::ImagePositionX, D::ImagePositionY);
        if (m <= D::MiniPointsTrace) continue;
        long_ = true;
        // In edge marking, a contour that starts or ends within 2 units of the picture's left or
        // top edge is dropped. Record 0 is exempt from the test on the first point, but not from
        // the one on the last.
        const bool rejete = options.contour && ((i != 0 && AuBordGaucheOuHaut(points[0], points[1])) ||
                                                AuBordGaucheOuHaut(points[size_t(m - 1) * 2], points[size_t(m - 1) * 2 + 1]));
        if (!rejete) AjouterContourObjet(points, m);
    }
    // Without an object of its own the region must stop here: DernierObjetCree would still name an
    // earlier one, which would be restyled.
    if (!long_ || !ObjetCreePourRegion) return;
    // The hit regions are built once at the end of the run.
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    TerminerObjetTrace(options);
}

void TraitementTracing(const OptionsTrace& options, const std::function<void(int32_t)>& apresLigne) {
    if (D::Objets.empty()) D::Objets.resize(1);
    PremierNouvelObjet = int32_t(D::Objets.size());
    // Cleared at the start, or a stop requested earlier would end this run after its first row.
    D::Echap = false;
    CalqueTrace = AjouterCalqueTrace();
    // Owned alone, so that the fills write where the scan reads.
    CopieRegionsTrace.bits();
    const int32_t w = CopieRegionsTrace.width(), h = CopieRegionsTrace.height();
    // Allocated once for the whole run: a float pair per record, plus one for the closing point.
    std::vector<float> points(size_t(AretesTrace.nombre + 1) * 2, 0.0f);
    std::vector<int32_t> rempli;
    bool premiere = true, complet = true;
    // The two outermost rows and columns on each side never start a region, so a copy less than 5
    // pixels wide or high gives no object.
    for (int32_t y = 2; y <= h - 3 && complet; ++y) {
        // The fills below change only pixels with green, never this row's
        // place in memory.
        const QRgb* ligne = reinterpret_cast<const QRgb*>(CopieRegionsTrace.constScanLine(y));
        for (int32_t x = 2; x <= w - 3; ++x) {
            // Zero green means dark, or a region already traced and blackened.
            if (qGreen(ligne[x]) == 0) continue;
            rempli.clear();
            RemplirRegion(x, y, Bleu, &rempli);
            TracerContoursRegion(options, premiere, rempli, points);
            premiere = false;
            // Blackened only after the tracing, which needs the blue. The region is thus traced
            // once, however many more rows it spans.
            RemplirRegion(x, y, Noir);
        }
        if (apresLigne) apresLigne(y);
        // Read after the callback, so that a stop requested there takes effect at the end of the
        // same row, with no region left half traced.
        complet = !D::Echap.load();
    }
    // The simplification of a complete run rebuilds the regions; an aborted
    // run keeps its shapes as they are, with their regions.
    if (complet)
        SelectionnerNouveaux(options);
    else if (int32_t(D::Objets.size()) > PremierNouvelObjet)
        mod_CreerPathRegionBorder::CreerRegion();
}

} // namespace mod_Tracing
