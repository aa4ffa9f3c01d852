/*
 * Writes pointer positions and pen pressures into two parallel arrays shared through
 * mod_Declaration. The press opens a stroke and restarts the point count; each later point is
 * appended after it and advances that count.
 */
#include "canvas/input/stroke_recording.h"

#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"

namespace D = mod_Declaration;

namespace stroke_recording {

void EnregistrerPoint(float x, float y) {
    if (D::EnregistrementSouris == 0) return;
    if (D::FinsTraits.empty()) D::FinsTraits.push_back(0);
    const int32_t n = D::NombrePointsTrait;
    if (n < 0 || n >= D::TailleMaxTrait || D::FinsTraits.back() < 0) return;
    // Element 0 holds no recorded point, so a stroke starts one past the previous end: with that
    // end at 250 and 3 points stored, the next goes to 254.
    const size_t i = static_cast<size_t>(D::FinsTraits.back()) + static_cast<size_t>(n) + 1;
    if (D::PointsTraits.size() <= i) D::PointsTraits.resize(i + 1);
    if (D::PressionsTraits.size() <= i) D::PressionsTraits.resize(i + 1);
    D::PointsTraits[i] = QPointF((x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom);
    D::PressionsTraits[i] = D::PressionStylet;
    D::NombrePointsTrait = n + 1;
}

bool DebuterTrait(float x, float y) {
    if (D::FinsTraits.empty()) D::FinsTraits.push_back(0);
    const int32_t k = D::FinsTraits.back();
    // Only the previous end is tested, so a stroke begun after 19999 still has room for its full
    // 10000 points, up to index 29999.
    if (k > 19999 || k < 0) {
        D::EnregistrementSouris = vb::False;
        return false;
    }
    const size_t taille = size_t(k) + size_t(D::TailleMaxTrait) + 1;
    D::PointsTraits.resize(taille);
    D::PressionsTraits.resize(taille);
    D::PointsTraits[size_t(k) + 1] = QPointF((x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom);
    D::PressionsTraits[size_t(k) + 1] = D::PressionStylet;
    D::NombrePointsTrait = 1;
    return true;
}

} // namespace stroke_recording
