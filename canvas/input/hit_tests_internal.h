// Helpers shared by the hit tests of canvas/input/hit_tests_*.cpp.
#ifndef CANVAS_INPUT_HIT_TESTS_INTERNAL_H
#define CANVAS_INPUT_HIT_TESTS_INTERNAL_H

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace hit_tests::detail {

// The pointer in document units: (canvas - offset) / Zoom, in Singles.
inline QPointF PointDocument(float x, float y) {
    const float px = (x - mod_Declaration::DecalageX) / mod_Declaration::Zoom;
    const float py = (y - mod_Declaration::DecalageY) / mod_Declaration::Zoom;
    return QPointF(px, py);
}

// The same as x / Zoom - offset / Zoom, the form some tests use.
inline QPointF PointDocumentParTermes(float x, float y) {
    const float z = mod_Declaration::Zoom;
    return QPointF(x / z - mod_Declaration::DecalageX / z, y / z - mod_Declaration::DecalageY / z);
}

// An empty handle never contains the point.
inline bool Contient(const RegionHandle& region, QPointF p) { return region && region->IsVisible(p); }

// The point lies on the line drawn with the detection pen.
inline bool SurLigne(const PathHandle& chemin, QPointF p) {
    return chemin && chemin->IsOutlineVisible(p, mod_CreerPathRegionBorder::LargeurDetection);
}

// The upper bound of the object array (0 when only the blank record, or
// nothing, is there).
inline int32_t DernierObjet() {
    const auto taille = static_cast<int32_t>(mod_Declaration::Objets.size());
    return taille > 0 ? taille - 1 : 0;
}

inline ObjetDessin& Objet(int32_t i) { return mod_Declaration::Objets[static_cast<size_t>(i)]; }

inline bool Visible(const ObjetDessin& o) { return o.Visible != 0; }
inline bool Verrouille(const ObjetDessin& o) { return o.Verrouille != 0; }
inline bool EstTexte(const ObjetDessin& o) { return o.TypeObjet == object_kinds::GenreTexte; }
inline bool EstTableau(const ObjetDessin& o) { return o.TypeObjet == object_kinds::GenreTableau; }
// Fill kind 7 is no fill.
inline bool SansRemplissage(const ObjetDessin& o) { return o.TypeRemplissage == 7; }

// The objects of the page from the topmost down, as the redraw stacks them
// (by rank, equal ranks by index), the blank record left out.
std::vector<int32_t> OrdreDuHautVersLeBas();

} // namespace hit_tests::detail

#endif
