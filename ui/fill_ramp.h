// The colour ramps of the gradient fills and the two ways they are painted:
// along a line (a texture brush that tiles the ramp) and across a shape from
// a centre point out to its boundary (a triangle fan).
//
// A ramp takes its stop list as given: positions are neither sorted nor cut
// to 0..1. A pair whose position goes backwards makes a hard edge (the later
// stop starts afresh there), and past the list's last stop its colour holds.
// Qt's own gradients sort their stops and drop those outside 0..1, which
// would change what the stored handles show.
#ifndef UI_FILL_RAMP_H
#define UI_FILL_RAMP_H

#include <QBrush>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <array>
#include <cstdint>
#include <vector>

namespace fill_ramp {

// One stop: a straight ARGB colour and its position along the ramp.
struct Arret {
    uint32_t couleur = 0;
    float position = 0;
    bool operator==(const Arret&) const = default;
};

// The ramp sampled over 0..1 in straight ARGB.
class Rampe {
public:
    static constexpr int Taille = 4096;
    explicit Rampe(const std::vector<Arret>& arrets);
    // The colour at a position; positions outside 0..1 take the end samples.
    uint32_t Couleur(float position) const;
    const std::array<uint32_t, Taille>& Echantillons() const { return echantillons_; }
    // The same samples premultiplied by their alpha, for painting.
    const std::array<uint32_t, Taille>& Premultiplies() const { return premultiplies_; }

private:
    std::array<uint32_t, Taille> echantillons_{};
    std::array<uint32_t, Taille> premultiplies_{};
};

// Straight ARGB colour a + (b - a) x t, each channel rounded.
uint32_t Melanger(uint32_t a, uint32_t b, float t);

// A brush that runs the ramp from a (position 0) to b (position 1) and
// repeats it beyond both ends; lines across a-b take one colour.
QBrush BrosseLigne(const Rampe& rampe, QPointF a, QPointF b);

// Paints the fan from the centre to each edge of the closed boundary (picture
// pixels) into a premultiplied ARGB32 picture: a pixel at the fraction f of the way
// from the centre to the boundary takes the ramp's colour at 1 - f (position 0
// on the boundary, 1 on the centre). Pixels outside the fan stay untouched.
void PeindreEventail(QImage& image, QPointF centre, const QPolygonF& bord, const Rampe& rampe);

} // namespace fill_ramp

#endif
