#include "brushes/mod_BrosseAutre.h"

#include "brushes/brush_step_frame.h"
#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Copie.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "canvas/input/state_input.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_Matrice.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_tool_options.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace mod_BrosseAutre {

namespace D = mod_Declaration;
namespace F = brush_step_frame;

namespace {

QTransform EchelleImage() { return QTransform::fromScale(D::EchelleImageX, D::EchelleImageY); }

// The tip ellipse swept along the segment, in picture space less the
// picture position: one winding path of 101 ellipses of width a.
QPainterPath Balayage(const F::Segment& s, int32_t a) {
    return mod_Copie::RegionBalayee(s.p1, s.p0, a, D::RapportEllipsePinceau, D::AnglePinceau);
}

// The box of the two ellipse centres grown by the tip's half box and a
// pixel, in picture pixels (inclusive), within the picture.
QRect BoiteDuPas(const F::Segment& s, int32_t d) {
    const int32_t c = d / 2 + 2, w = D::ImageLargeur, h = D::ImageHauteur;
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const auto borne = [](double v, int32_t max) { return std::clamp(int32_t(std::nearbyint(v)), 0, max); };
    const int32_t x1 = borne((std::min(s.p0.x(), s.p1.x()) - D::ImagePositionX - c) * ex - 1, w - 1);
    const int32_t x2 = borne((std::max(s.p0.x(), s.p1.x()) - D::ImagePositionX + c) * ex + 1, w - 1);
    const int32_t y1 = borne((std::min(s.p0.y(), s.p1.y()) - D::ImagePositionY - c) * ey - 1, h - 1);
    const int32_t y2 = borne((std::max(s.p0.y(), s.p1.y()) - D::ImagePositionY + c) * ey + 1, h - 1);
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

bool ImageTravailPrete() {
    return D::curImage.format() == QImage::Format_ARGB32 && D::curImage.width() == D::ImageLargeur &&
           D::curImage.height() == D::ImageHauteur && D::ImageLargeur > 0 && D::ImageHauteur > 0;
}

size_t TailleImage() { return size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)) * 4; }

// The stroke layer's pixels under the box made opaque or transparent, in
// place in the working picture.
void AppliquerAlpha(const QRect& boite) {
    if (!ImageTravailPrete() || D::DataPinceau.size() < TailleImage() || boite.isEmpty()) return;
    const bool limite = vb::IsTrue(D::Option3001);
    // Limited to a selection whose mask is missing: nothing may be changed.
    if (limite && D::PixelSelected.size() < TailleImage()) return;
    const uint8_t* selection = limite ? D::PixelSelected.data() : D::DataPinceau.data();
    // No painter may stay open on the picture whose bytes are written.
    D::curImageGraphics.reset();
    uint8_t* pixels = D::curImage.bits();
    if (vb::IsTrue(D::Option3141))
        PA_Opaque(D::DataPinceau.data(), pixels, selection, D::ImageLargeur, D::ImageHauteur, boite.left(),
                  boite.right(), boite.top(), boite.bottom(), limite ? 1 : 0, 0);
    else
        PA_Transparent(D::DataPinceau.data(), pixels, selection, 0, D::ImageLargeur, D::ImageHauteur, boite.left(),
                       boite.right(), boite.top(), boite.bottom(), limite ? 1 : 0, 0);
}

// Two columns more on each side of every row: the blur reads its ring by
// array index, and would otherwise take the neighbouring row's pixels at the
// left and right edges. The picture's pads repeat its edge pixels; the
// reference arrays' pads are left equal (zero) so that no pad is a change.
constexpr int32_t Bord = 2;

std::vector<uint8_t> Bordee(const uint8_t* pixels, bool repeter) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur, l = w + 2 * Bord;
    std::vector<uint8_t> r(size_t(l) * size_t(h) * 4, 0);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* ligne = r.data() + size_t(y) * size_t(l) * 4;
        const uint8_t* source = pixels + size_t(y) * size_t(w) * 4;
        std::memcpy(ligne + Bord * 4, source, size_t(w) * 4);
        if (!repeter) continue;
        for (int32_t k = 0; k < Bord; ++k) {
            std::memcpy(ligne + k * 4, source, 4);
            std::memcpy(ligne + size_t(Bord + w + k) * 4, source + size_t(w - 1) * 4, 4);
        }
    }
    return r;
}

void SansBord(const std::vector<uint8_t>& bordee, uint8_t* pixels) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur, l = w + 2 * Bord;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(pixels + size_t(y) * size_t(w) * 4, bordee.data() + (size_t(y) * size_t(l) + Bord) * 4,
                    size_t(w) * 4);
}

void AfficherPasse() {
    F::Afficher([](CanvasGraphics& g) {
        F::DessinerVueEnCache(g);
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        F::DessinerImage(g);
    });
}

constexpr double Pi = 3.14159265358979;

// What the stroke's direction makes of a mix step: the strength (none on a
// straight line, more as the stroke turns, never above the brush level),
// the relief's light at the given strength and the smoothed direction.
struct DirectionMelange {
    double force = 0, lumiere = 0, theta = 0;
};

DirectionMelange SelonDirection(double force) {
    const double a = D::SourisX - D::SourisPixelX, b = D::SourisY - D::SourisPixelY;
    double brut = mGDIPlus::CalculerAngle(a, b);
    if (D::SourisY >= D::SourisPixelY) brut += Pi;
    double theta = (4 * D::AngleTraitPrecedent + brut) / 5;
    const double ecart = std::fabs(theta - D::AngleTraitPrecedent);
    if (ecart > Pi / 10 && ecart < Pi / 2) theta = D::AngleTraitPrecedent;
    if (a == 0 && b == 0)
        theta = D::AngleTraitPrecedent;
    else
        D::AngleTraitPrecedent = brut;
    while (theta > 2 * Pi) theta -= 2 * Pi;
    const double lumiere = brush_stroke::AlphaDirection(theta) * 0.4 * force;
    double virage = std::fabs(theta - D::AngleRefletPrecedent);
    if (virage > Pi / 2 && virage < Pi)
        virage = Pi - virage;
    else if (virage > Pi)
        virage = 2 * Pi - virage;
    D::AngleRefletPrecedent = theta;
    return {std::min(force * virage * 2 / Pi, D::NiveauBrosse / 255.0), lumiere, theta};
}

// The relief after a mix dab: the speckle layers turned against the stroke
// about the dab's centre c (picture pixels, not rounded), the shadow at the
// step's strength and the light by the direction.
void ReliefMelange(QPointF c, const DirectionMelange& dir) {
    const int32_t d = D::TaillePinceau;
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const QRectF cible(std::nearbyint(c.x() - ex * d / 2), std::nearbyint(c.y() - ey * d / 2), std::nearbyint(ex * d),
                       std::nearbyint(ey * d));
    F::PeindreImage([&](QPainter& p) {
        QTransform m;
        mod_Matrice::TournerMatricePoint(m, float(2 * Pi - dir.theta), float(c.x()), float(c.y()));
        p.setTransform(m);
        brush_stroke::PoserGrains(p, cible, dir.force * 0.4, dir.lumiere);
    });
}

// One mix dab at the pixel (cx, cy); none when its square misses the picture.
void DabMelange(int32_t cx, int32_t cy, int32_t r, float force, bool limite) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const QRect carre =
        QRect(QPoint(cx - r, cy - r), QPoint(cx + r - 1, cy + r - 1)).intersected(QRect(0, 0, w - 1, h - 1));
    if (carre.isEmpty()) return;
    BR_Mix(D::curImage.bits(), D::TamponCurseur.data(), D::MasqueCurseur.data(),
           limite ? D::PixelSelected.data() : nullptr, brush_stroke::TableNormalisation().data(), force, w, cx, cy,
           carre.left() - cx, carre.top() - cy, carre.right() + 1 - cx, carre.bottom() + 1 - cy, D::RougeRemplissage,
           D::VertRemplissage, D::BleuRemplissage, r, limite ? 1 : 0, vb::IsTrue(D::Option3602) ? 1 : 0);
}

bool MelangePret(int32_t r) {
    const size_t tip = size_t(2 * r) * size_t(2 * r) * 4;
    return r > 0 && ImageTravailPrete() && D::TamponCurseur.size() >= tip && D::MasqueCurseur.size() >= tip;
}

// The comb's record store: 200 rows of one record (x, y, red, green, blue)
// a tooth. A step turns in at most 31 rows and moves in N + 2 rows, N one
// every tenth of the comb's width along the move (at least 20), so moves
// longer than 16 widths are split into pieces that fit.
constexpr int32_t RangsPeigne = 200;
constexpr double PieceMaxPeigne = 16;

int32_t DentsPeigne() {
    int32_t n = int32_t(std::nearbyint(double(D::EchelleImageX) * D::TaillePinceau));
    if (vb::IsTrue(D::Option3171)) n /= 6;
    return std::max(n, 2);
}

// The direction across the stroke (sin, cos) of the segment.
double AnglePeigne(const F::Segment& s) {
    double theta = mGDIPlus::CalculerAngle(s.p0.x() - s.p1.x(), s.p0.y() - s.p1.y());
    if (s.p1.y() > s.p0.y() || (s.p1.y() == s.p0.y() && s.p1.x() < s.p0.x())) theta += Pi;
    return theta;
}

// How much of its own paint a tooth keeps: almost all at the stroke's start,
// down to the mixing setting after the paint-load steps.
double MelangeDents(int32_t k) {
    const double w = 1 - D::MelangePeigne * 0.5 / 100;
    if (D::AjoutPeigne > 0 && k < D::AjoutPeigne) return 1 - (1 - w) * k / D::AjoutPeigne;
    return w;
}

bool QuasiBlanc(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 220 && b > 220; }

// The tracks of rows 1 to `rangs`, each tooth from its previous row.
void TracerPistes(QPainter& p, const std::vector<int32_t>& pistes, int32_t n, int32_t rangs, double largeur) {
    const bool fondBlanc = QuasiBlanc(D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
    QPen stylo(Qt::black, largeur, Qt::SolidLine, Qt::RoundCap);
    for (int32_t t = 1; t <= rangs; ++t)
        for (int32_t i = 0; i < n; ++i) {
            const int32_t* r = pistes.data() + (size_t(t) * size_t(n) + size_t(i)) * 5;
            const int32_t* q = r - size_t(n) * 5;
            const bool gris = r[2] == r[3] && r[3] == r[4] && r[2] >= 221;
            stylo.setColor(gris && !fondBlanc ? QColor(255, 255, 255) : QColor(r[2], r[3], r[4]));
            p.setPen(stylo);
            p.drawLine(QPointF(q[0], q[1]), QPointF(r[0], r[1]));
        }
}

// The comb bar across the last row, in picture-object units.
struct BarrePeigne {
    QPointF a, b;
    bool presente = false;
};

BarrePeigne Barre(const std::vector<int32_t>& pistes, int32_t n, int32_t rang) {
    const auto objet = [&](int32_t i) {
        const int32_t* r = pistes.data() + (size_t(rang) * size_t(n) + size_t(i)) * 5;
        return QPointF(r[0] / D::EchelleImageX + D::ImagePositionX, r[1] / D::EchelleImageY + D::ImagePositionY);
    };
    const QPointF t0 = objet(0), t1 = objet(n - 1);
    return {(9 * t0 + t1) / 10, (9 * t1 + t0) / 10, true};
}

// Lays the comb along the segment, in pieces the record store holds.
BarrePeigne PeindrePeigne(const F::Segment& s, double theta, double melange) {
    const int32_t n = DentsPeigne(), d = D::TaillePinceau, w = D::ImageLargeur, h = D::ImageHauteur;
    const size_t dents = size_t(n) * 3;
    // Spaced teeth never outnumber the comb width's pixels, but a comb of
    // one pixel still has two teeth: each carries the fill colour.
    for (size_t i = D::Peigne.size() / 3 * 3; i < dents; i += 3) {
        D::Peigne.resize(i + 3);
        D::Peigne[i] = uint8_t(D::BleuRemplissage);
        D::Peigne[i + 1] = uint8_t(D::VertRemplissage);
        D::Peigne[i + 2] = uint8_t(D::RougeRemplissage);
    }
    // The tracks read the picture as it was before the step.
    D::data.assign(D::curImage.constBits(), D::curImage.constBits() + TailleImage());
    std::vector<int32_t> pistes(size_t(RangsPeigne) * size_t(n) * 5, 0);
    const QPointF mouvement = s.p1 - s.p0;
    const double longueur = std::max(std::fabs(mouvement.x()), std::fabs(mouvement.y()));
    const auto pieces = d > 0 ? std::max<int64_t>(1, int64_t(std::ceil(longueur / (PieceMaxPeigne * d)))) : 1;
    const double largeur = std::nearbyint(double(D::EchelleImageX) * d / n) + 1;
    BarrePeigne barre;
    F::PeindreImage([&](QPainter& p) {
        for (int64_t i = 0; i < pieces; ++i) {
            const QPointF a = s.p0 + mouvement * (double(i) / double(pieces));
            const QPointF b = s.p0 + mouvement * (double(i + 1) / double(pieces));
            const float segment[4] = {float(a.x()), float(a.y()), float(b.x()), float(b.y())};
            const double avant = i == 0 ? D::AngleTraitPrecedent : theta;
            const int32_t rangs = PEIGNE_Global(pistes.data(), D::data.data(), w, h, D::Peigne.data(), n, segment,
                                                float(avant), float(theta), d, D::EchelleImageX, D::EchelleImageY,
                                                float(melange), float(D::ImagePositionX), float(D::ImagePositionY));
            if (rangs < 1 || rangs >= RangsPeigne) continue;
            TracerPistes(p, pistes, n, rangs, largeur);
            barre = Barre(pistes, n, rangs);
        }
    });
    return barre;
}

// The comb's paint relief over the step: speckle stamps a tenth of the comb
// apart from one step behind p0, each turned against the stroke about its
// centre and scaled to the picture; the shadow fades with the steps painted
// and gives way to the light on the diagonals of the first and third
// quadrants.
void ReliefPeigne(const F::Segment& s, double theta, int32_t k) {
    const int32_t d = D::TaillePinceau;
    if (d <= 0) return;
    const double fondu = std::max(0.1, 1 - k * 0.01 / (D::AjoutPeigne + 1));
    const double lumiere = brush_stroke::AlphaDirection(theta);
    const QPointF mouvement = s.p1 - s.p0;
    const int32_t n = brush_stroke::NombreTampons(mouvement, d, 0);
    const QPointF origine(std::nearbyint(s.p0.x() - D::ImagePositionX - d / 2.0),
                          std::nearbyint(s.p0.y() - D::ImagePositionY - d / 2.0));
    F::PeindreImage([&](QPainter& p) {
        for (int32_t j = 0; j <= n; ++j) {
            const QPointF coin = origine + mouvement * (double(j - 1) / n);
            QTransform m;
            mod_Matrice::TournerMatricePoint(m, float(2 * Pi - theta), float(coin.x() + d / 2.0),
                                             float(coin.y() + d / 2.0));
            p.setTransform(m * EchelleImage());
            brush_stroke::PoserGrains(p, QRectF(std::nearbyint(coin.x()), std::nearbyint(coin.y()), d, d),
                                      0.2 * fondu * (1 - lumiere), 0.1 * fondu * lumiere);
        }
        p.resetTransform();
    });
}

} // namespace

void PeindreRegionBalayee() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    const F::Segment s = F::SegmentDuPas();
    const auto a = int32_t(std::nearbyint(D::TaillePinceau * double(D::PressionStylet)));
    const QPainterPath region = Balayage(s, a);
    QPainterPath peinte = region;
    if (vb::IsTrue(D::LimiterAuContour))
        peinte = peinte.intersected(brush_view::RegionObjetImage(brush_view::ObjetCourant())
                                        .translated(-D::ImagePositionX, -D::ImagePositionY));
    const QPainterPath pixels = EchelleImage().map(peinte);
    const QBrush motif = F::SelectionLimite() ? D::MotifSelection : D::MotifTexture;
    F::PeindreImage([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.fillPath(pixels, motif);
    });
    D::PremierPointFait = vb::True;
    F::Afficher([&](CanvasGraphics& g) {
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        if (vb::IsTrue(D::LimiterAuContour)) F::ClipRegion(g, region);
        F::DessinerImage(g);
    });
    F::FinDuPas();
}

void PeindreTransparenceTexture() { mod_Brosse::TracerPinceauMasque(); }

void PeindreOpacite() {
    const int32_t d = D::TaillePinceau;
    const double h = double(D::EchelleImageX) * d * 0.55;
    if (!vb::IsTrue(D::SourisEnfoncee) || vb::IsTrue(D::DefilementEnCours)) {
        F::Afficher([](CanvasGraphics&) {});
        D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
        D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
        return;
    }
    const F::Segment s = F::SegmentDuPas();
    const QPainterPath region = Balayage(s, d);
    // A pixel is in the stroke or not: the layer is filled without smoothing.
    if (D::pincGraphics)
        mod_Copie::RemplirRegionBalayee(D::pincImage, EchelleImage(), s.p1, s.p0, d, D::RapportEllipsePinceau,
                                        D::AnglePinceau);
    const bool premier = !vb::IsTrue(D::PremierPointFait);
    AppliquerAlpha(premier ? QRect(0, 0, D::ImageLargeur, D::ImageHauteur) : BoiteDuPas(s, d));
    const QRect sale = F::RectangleSale(s, h, F::LimiteImage());
    D::PremierPointFait = vb::True;
    F::Afficher([&](CanvasGraphics& g) {
        if (premier) F::DessinerVueEnCache(g);
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        if (premier) {
            F::DessinerImage(g);
            return;
        }
        F::ClipRegion(g, region);
        // The backdrop shows through the pixels made transparent.
        const int32_t jeton = g.Save();
        g.ResetTransform();
        if (!D::mImagePartielle.isNull()) g.DrawImagePixels(D::mImagePartielle, QPointF(0, 0));
        g.Restore(jeton);
        F::DessinerRectangle(g, sale);
    });
    F::FinDuPas();
}

void AppliquerPeigne() {
    const F::Segment s = F::SegmentDuPas();
    if (std::fabs(s.p1.x() - s.p0.x()) <= 4 && std::fabs(s.p1.y() - s.p0.y()) <= 4) return;
    const int32_t k = ++D::CompteurTrait;
    double melange = MelangeDents(k);
    const double theta = AnglePeigne(s);
    if (!vb::IsTrue(D::PremierPointFait)) {
        D::AngleTraitPrecedent = theta;
        if (D::AjoutPeigne == 0) melange = 0;
    }
    BarrePeigne barre;
    if (ImageTravailPrete()) {
        barre = PeindrePeigne(s, theta, melange);
        if (vb::IsTrue(D::Option3170)) ReliefPeigne(s, theta, k);
    }
    D::PremierPointFait = vb::True;
    const QRect sale = F::RectangleSale(s, D::TaillePinceau * 0.5 * D::EchelleImageX * 1.1, F::LimiteImage());
    F::Afficher([&](CanvasGraphics& g) {
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        F::DessinerRectangle(g, sale);
        if (barre.presente)
            g.DrawLine(QPen(QColor(D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage), 1), UniteStylo::Pixel,
                       barre.a, barre.b);
    });
    F::FinDuPas();
    D::AngleTraitPrecedent = theta;
}

void AppliquerMelange() {
    const double force = D::NiveauBrosse / 255.0;
    const F::Segment s = F::SegmentDuPas();
    if (s.p1 == s.p0) return;
    const int32_t r = D::TailleTamponPinceau / 2;
    DirectionMelange dir{force};
    if (vb::IsTrue(D::Option3603) || vb::IsTrue(D::Option3605)) dir = SelonDirection(force);
    const bool relief = vb::IsTrue(D::Option3603);
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const double x0 = std::nearbyint((s.p0.x() - D::ImagePositionX) * ex);
    const double y0 = std::nearbyint((s.p0.y() - D::ImagePositionY) * ey);
    const double x1 = std::nearbyint((s.p1.x() - D::ImagePositionX) * ex);
    const double y1 = std::nearbyint((s.p1.y() - D::ImagePositionY) * ey);
    const bool limite = vb::IsTrue(D::Option3001);
    // Limited to a selection whose mask is missing: nothing may be changed.
    const bool masquePret = D::PixelSelected.size() >= TailleImage();
    if (MelangePret(r) && (!limite || masquePret)) {
        const double dx = x1 - x0, dy = y1 - y0;
        const double long_ = std::fabs(dy) >= std::fabs(dx) ? std::fabs(dy) : std::fabs(dx);
        const auto n = std::max<int64_t>(1, int64_t(std::nearbyint(long_ / r + 1)) * 8);
        D::curImageGraphics.reset();
        for (int64_t j = 0; j < n; ++j) {
            const QPointF c(x0 + double(j) * dx / double(n), y0 + double(j) * dy / double(n));
            DabMelange(int32_t(std::nearbyint(c.x())), int32_t(std::nearbyint(c.y())), r, float(dir.force), limite);
            if (relief) ReliefMelange(c, dir);
        }
    }
    D::PremierPointFait = vb::True;
    const QRect sale = F::RectangleSale(s, 1.1 * r, F::LimiteImage());
    F::Afficher([&](CanvasGraphics& g) {
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        F::DessinerRectangle(g, sale);
    });
    F::FinDuPas();
    D::SourisPixelX = D::SourisPrecedenteX;
    D::SourisPixelY = D::SourisPrecedenteY;
}

void AppliquerAquarelle() {
    const int32_t k = D::ModePinceau;
    if (k != 0 && k != 1 && k != 8) return;
    busy_cursor::CurseurAttenteTemporaire attente;
    if (D::PassesAquarelle <= 0) D::PassesAquarelle = 1;
    if (!ImageTravailPrete() || D::curImageRoot.size() != D::curImage.size()) return;
    const QImage avant = D::curImageRoot.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    std::vector<uint8_t> reference = Bordee(avant.constBits(), false);
    for (int32_t passe = 1; passe <= D::PassesAquarelle; ++passe) {
        D::curImageGraphics.reset();
        std::vector<uint8_t> pixels = Bordee(D::curImage.constBits(), true);
        std::vector<uint8_t> apres = Bordee(D::curImage.constBits(), false);
        BR_Aqua(pixels.data(), reference.data(), apres.data(), w + 2 * Bord, h);
        SansBord(pixels, D::curImage.bits());
        if (passe < D::PassesAquarelle) reference.swap(apres);
        AfficherPasse();
    }
    if (vb::IsTrue(D::Option3001)) {
        mod_BrosseSub::PreparerMasqueBrosse(false);
        if (D::PixelSelected.size() >= TailleImage()) {
            D::curImageGraphics.reset();
            FA_ClipImage(D::curImage.bits(), avant.constBits(), D::PixelSelected.data(), w, h);
        }
        AfficherPasse();
    }
    mod_BrosseSub::PreparerMasqueBrosse(true);
    mod_Curseur::ChoisirCurseur();
}

} // namespace mod_BrosseAutre
