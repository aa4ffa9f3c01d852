/*
 * Paints the colour strips into an image or painter given by the caller and works out which
 * gradient stops the pointer touches. The ramps, the hue scale and the strip markers take their
 * colours from CouleurHSB, so they agree with one another. Hue, saturation, brightness and the
 * grey flag are read from mod_Declaration and must be set before painting. The hover test uses the
 * same triangle as the drawing and leaves its result in ArretSurvole, which the next painting
 * reads.
 */
#include "ui/mod_Couleur_bandes.h"

#include "core/mGDIPlus.h"
#include "core/mod_Hachures.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/fill_ramp.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QPainter>

namespace mod_Couleur {

namespace D = mod_Declaration;

namespace {

constexpr uint32_t Blanc = 0xFFFFFFFF, Rouge = 0xFFFF0000;

// The marker triangle (apex up at y = 6, base at 20 f) shifted to x.
QPainterPath Marqueur(size_t i, float x, float y) {
    QPainterPath triangle;
    // Without a region the path stays empty: it paints nothing and contains no point.
    if (D::RegionsMarqueursDegrade[i]) triangle = D::RegionsMarqueursDegrade[i]->toQPainterPath();
    return triangle.translated(x, y);
}

bool EnEvidence(size_t i) { return D::ArretSelectionne[i] != 0 || D::ArretSurvole[i] != 0; }

void PeindreMarqueurs(QPainter& g, const ObjetDessin& o, float w) {
    // The end markers are moved slightly inwards, to 1 and w - 2. The stops between use slots 1 to
    // 5 at most, since 0 and 6 are the ends.
    std::vector<std::pair<size_t, float>> marqueurs{{0, 1.0f}, {6, w - 2}};
    for (int i = 1; i <= std::min<int>(o.NbArrets, 5); ++i)
        marqueurs.push_back({size_t(i), w * o.PositionsRemplissage[size_t(i)]});
    // Each triangle is painted twice, the second time 2 pixels lower in the other colour. A plain
    // marker is white over red, a selected or hovered one red over white.
    for (int passe = 0; passe < 2; ++passe)
        for (const auto& [i, x] : marqueurs) {
            const bool blanc = EnEvidence(i) == (passe == 0);
            g.fillPath(Marqueur(i, x, float(2 * passe)), QColor::fromRgba(blanc ? Blanc : Rouge));
        }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Arrondi(double v) { return int(vb::RoundHalfEven(v)); }

QColor Inverse(uint32_t argb) { return QColor(255 - qRed(argb), 255 - qGreen(argb), 255 - qBlue(argb)); }

// Flat caps end the stroke exactly at x1 and x2, so neighbouring bands meet without overlapping.
void Trait(QPainter& g, double x1, double x2, const QColor& couleur, double largeur) {
    QPen pen(couleur, largeur, Qt::SolidLine, Qt::FlatCap);
    g.setPen(pen);
    g.drawLine(QPointF(x1, 9), QPointF(x2, 9));
}

} // namespace

uint32_t CouleurHSB(float teinte, float saturation, float brillance) {
    uint8_t c[4] = {};
    // Brightness goes before saturation here, the reverse of this function's own order.
    DI_HSB2ARGB(teinte, brillance, saturation, c);
    // The strips read the bytes as blue, green, red: their hue 0 is blue and
    // 240 red, the scale ConvertirRGBEnHSB measures colours back on.
    return mGDIPlus::ComposerARGB(255, c[2], c[1], c[0]);
}

void PeindreGradientEditeur(QPainter& g, const ObjetDessin& o, float w, float h) {
    // The painter lives on between calls, so the antialiasing set below must not stay on it.
    g.save();
    const QRectF bande(0, 0, w, h);
    // The hatch is laid first and shows through colours that are not opaque.
    g.fillRect(bande, mod_Hachures::CreerBrosseHachure(50, Blanc, 0xFF000000));
    // Type 0 is a plain fill: slot 0 covers the strip, with neither ramp nor markers.
    if (o.TypeRemplissage == 0) {
        g.fillRect(bande, QColor::fromRgba(uint32_t(o.CouleursRemplissage[0])));
        g.restore();
        return;
    }
    std::vector<fill_ramp::Arret> arrets{{uint32_t(o.CouleursRemplissage[0]), 0}};
    for (int i = 1; i <= std::min<int>(o.NbArrets, 5); ++i)
        arrets.push_back({uint32_t(o.CouleursRemplissage[size_t(i)]), o.PositionsRemplissage[size_t(i)]});
    arrets.push_back({uint32_t(o.CouleursRemplissage[6]), 1});
    g.fillRect(bande, fill_ramp::BrosseLigne(fill_ramp::Rampe(arrets), QPointF(0, 0), QPointF(w, 0)));
    g.setRenderHint(QPainter::Antialiasing);
    PeindreMarqueurs(g, o, w);
    g.restore();
}

void MarquerArretsSurvoles(const ObjetDessin& o, float x, float y, float w) {
    D::ArretSurvole.fill(vb::False);
    // The outer 20 pixels belong to the end stops whatever y is, and win over a stop between them:
    // on a strip 300 wide, x = 285 marks stop 6.
    if (x < 20) {
        D::ArretSurvole[0] = vb::True;
    } else if (x > w - 20) {
        D::ArretSurvole[6] = vb::True;
    } else {
        for (int i = 1; i <= std::min<int>(o.NbArrets, 5); ++i) {
            // The point is moved instead of the triangle: with a stop at 0.5 on 300 pixels, x =
            // 153 becomes 3. Stops that overlap can both be marked.
            const QPointF p(x - w * o.PositionsRemplissage[size_t(i)], y);
            D::ArretSurvole[size_t(i)] = vb::ToBool16(Marqueur(size_t(i), 0, 0).contains(p));
        }
    }
}

void PeindreTeinte(QImage& bande) {
    if (bande.isNull()) return;
    QPainter g(&bande);
    Trait(g, 0, 10, Qt::black, 25);
    Trait(g, 10, 20, QColor(100, 100, 100), 25);
    Trait(g, 20, 30, Qt::white, 25);
    for (int h = 0; h <= 360; ++h) {
        g.setPen(QColor::fromRgba(CouleurHSB(float(h), 100, 100)));
        g.drawLine(h + 30, 0, h + 30, 20);
    }
    // A grey has no place on the hue scale, so no marker is drawn.
    if (D::PaletteGrise != 0) return;
    const QColor marqueur = Inverse(CouleurHSB(D::TeinteCourante, D::SaturationCourante, D::BrillanceCourante));
    // Two pixels centred on the hue's column: hue 240 is marked from 269 to 271.
    Trait(g, Arrondi(D::TeinteCourante + 29), Arrondi(D::TeinteCourante + 31), marqueur, 25);
}

float PositionMarqueur(float largeur) {
    const float moitie = largeur / 2;
    // With a width of 200, full saturation and brightness 40 give 100 + 60 = 160. Below full
    // saturation the brightness plays no part: saturation 50 gives 50.
    if (D::SaturationCourante >= 100) return moitie + (100 - D::BrillanceCourante) * moitie / 100;
    return D::SaturationCourante * moitie / 100;
}

void PeindrePalette(QImage& bande) {
    if (bande.isNull()) return;
    const double W = bande.width();
    QPainter g(&bande);
    if (D::PaletteGrise != 0) {
        // Each band starts at the rounded point where the one before ended, so no gap opens: at a
        // width of 510, band 10 runs from 20 to 22.
        for (int i = 0; i <= 255; ++i)
            Trait(g, Arrondi(W * i / 255), Arrondi(W * (i + 1) / 255), QColor(255 - i, 255 - i, 255 - i), 20);
    } else {
        // Steps are whole pixels: a width of 400 gives 2, and the two ramps meet at 200.
        const int pas = Arrondi(W / 200);
        // White to the pure hue, then the pure hue to black: the ramps the
        // strip's picks read (colour_picks::SaturationBrillanceA).
        for (int i = 0; i <= 100; ++i)
            Trait(g, pas * i, pas * (i + 1), QColor::fromRgba(CouleurHSB(D::TeinteCourante, float(i), 100)), 20);
        for (int i = 100; i <= 200; ++i)
            Trait(g, pas * i, pas * (i + 1), QColor::fromRgba(CouleurHSB(D::TeinteCourante, 100, float(200 - i))), 20);
    }
    const QColor marqueur = Inverse(CouleurHSB(D::TeinteCourante, D::SaturationCourante, D::BrillanceCourante));
    const float m = PositionMarqueur(float(W));
    Trait(g, Arrondi(m - 1), Arrondi(m + 1), marqueur, 20);
}

void PeindreCouleursRecentes(QImage& bande) {
    if (bande.isNull()) return;
    QPainter g(&bande);
    // The count is limited to the array, so a negative one paints nothing and one too large stops
    // at the last slot.
    const size_t remplies = size_t(std::clamp<int32_t>(D::NombreCouleursRecentes, 0, int32_t(D::CouleursRecentes.size())));
    for (size_t i = 0; i < remplies; ++i) {
        const uint32_t c = D::CouleursRecentes[i];
        // Slots are 35 pixels wide: slot 2 runs from 70 to 105.
        Trait(g, 35.0 * i, 35.0 * i + 35, QColor::fromRgba(mGDIPlus::ConvertirRGBEnARGB(c, 255)), 25);
    }
}

} // namespace mod_Couleur
