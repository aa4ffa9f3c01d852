// Tracing the areas of a tracing canvas into closed smoothed curves, shared
// by the outline of a picture's opaque area and the selection shape traced
// from a selection mask.
//
// The canvas is an RGB32 picture in which black pixels are outside and every
// other pixel is inside; the edges of the inside come from a Tarnwick builder
// (tarnwick/tw_tracing.h). The scan visits the rows 2 to h - 3 and the columns
// 2 to w - 3; a pixel with green starts an area: it is filled blue, every
// boundary whose pixel has some blue is walked, smoothed and added to the
// path as a closed cardinal spline (boundaries of fewer than 11 edges are
// dropped), and the area is filled black so that the scan passes it by.
#ifndef DOCUMENT_CONTOUR_TRACING_H
#define DOCUMENT_CONTOUR_TRACING_H

#include "platform/gdip_path.h"
#include "tarnwick/tarnwick.h"

#include <QImage>
#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace contour_tracing {

// A boundary of fewer edges gives no figure.
inline constexpr int32_t EdgesMinimum = 11;

// The room the edge array needs for a w x h picture, as the library states
// it: 2 x w x h + w + h edges; 0 for an empty picture.
int64_t CapaciteAretes(int32_t w, int32_t h);

// Fills the 4-connected area of pixels other than black around (x, y) with
// `couleur`. The pixels filled are added to `rempli` (y x w + x) when given.
void RemplirZone(QImage& canvas, int32_t x, int32_t y, QRgb couleur, std::vector<int32_t>* rempli = nullptr);

// The plane of a selection mask (n pixels, selected where blue is 255): one
// byte a pixel, 255 where selected and 0 elsewhere; the tracing convention's
// inside, as TRACE_SeuilBleu paints it, read from a quarter of the memory.
void PlanDuBleu(const uint8_t* pixels, size_t n, uint8_t* plan);

// The curve of a cardinal spline through the points, as Bezier segments.
void AjouterCourbe(qb::GdipPath& chemin, std::span<const QPointF> p, double tension);

// The vector operations the edge tables use, over calloc's zeroed memory:
// the pages of a zero-filled table are mapped on first use, so the parts
// that the builder and the walk never touch cost nothing, where a vector
// would write zeros over the whole bound (tens of megabytes for a mask whose
// edges fill a few). Only for records of plain integers.
template <typename T>
class TableauNul {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    void assign(size_t n, const T& valeur) {
        Allouer(n);
        if (!Nul(valeur)) std::fill_n(p_.get(), n, valeur);
    }
    // Cuts the table, or lengthens it with zeros.
    void resize(size_t n) {
        if (n <= n_) {
            n_ = n;
            return;
        }
        TableauNul plus;
        plus.Allouer(n);
        if (n_ > 0) std::memcpy(plus.p_.get(), p_.get(), n_ * sizeof(T));
        *this = std::move(plus);
    }
    void clear() { p_.reset(), n_ = 0; }
    T* data() { return p_.get(); }
    const T* data() const { return p_.get(); }
    T& operator[](size_t i) { return p_.get()[i]; }
    const T& operator[](size_t i) const { return p_.get()[i]; }
    size_t size() const { return n_; }
    T* begin() { return p_.get(); }
    T* end() { return p_.get() + n_; }
    const T* begin() const { return p_.get(); }
    const T* end() const { return p_.get() + n_; }

private:
    void Allouer(size_t n) {
        p_.reset(static_cast<T*>(std::calloc(std::max<size_t>(n, 1), sizeof(T))));
        if (!p_) throw std::bad_alloc();
        n_ = n;
    }
    static bool Nul(const T& valeur) {
        const T zero{};
        return std::memcmp(&valeur, &zero, sizeof(T)) == 0;
    }
    struct Liberer {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T, Liberer> p_;
    size_t n_ = 0;
};

// The edges of one canvas, as a builder left them (cut to `nombre`).
struct Aretes {
    int32_t w = 0, h = 0;
    TableauNul<AreteContour> bordures;
    TableauNul<IndexAretes> index;
    int32_t nombre = 0;
};

// Edge tables kept from one trace to the next: a new map must be zeroed over
// its whole size (megabytes for a preview mask) while a trace writes only the
// elements of its edges' pixels, so only those are zeroed again.
class TablesAretes {
public:
    // The tables of a w x h canvas: room for `capacite` edges, the map zero.
    // The records stay at that room: they are read up to `nombre`.
    Aretes& Preparer(int32_t w, int32_t h, int64_t capacite);
    // Called once the builder has run, before any walk: notes the pixels
    // whose map elements the builder and the walks write.
    void NoterPixels();

private:
    Aretes a_;
    std::vector<int32_t> pixels_;
};

// The unused records of the pixels (y x w + x), in record order.
std::vector<int32_t> AretesDesPixels(const Aretes& a, const std::vector<int32_t>& pixels);

// Where the traced points go: pixel edge midpoints divided by (rx, ry) then
// moved by (decalageX, decalageY).
struct Echelle {
    float rx = 1, ry = 1;
    int32_t decalageX = 0, decalageY = 0;
};

// Scans the canvas and adds one closed figure per kept boundary to `chemin`.
// After each row, apresLigne(y) may stop the scan by returning false.
void Balayer(QImage& trace, Aretes& a, const Echelle& e, qb::GdipPath& chemin,
             const std::function<bool(int32_t)>& apresLigne = {});

// Balayer for a thresholded mask: a canvas whose pixels are black outside
// and have green but no blue inside, its edges built from the green byte.
// The areas are then the 4-connected runs of the inside, read from the edges
// without scanning the pixels; the figures, their order and the canvas left
// are Balayer's.
void BalayerDeuxTons(QImage& trace, Aretes& a, const Echelle& e, qb::GdipPath& chemin);

// BalayerDeuxTons for a mask kept as a plane of one byte a pixel (a.w bytes
// a row, inside where not 0) whose edges TRACE_GetDataPlan built: the same
// figures in the same order, and no canvas to paint.
void BalayerPlan(const uint8_t* plan, Aretes& a, const Echelle& e, qb::GdipPath& chemin);

} // namespace contour_tracing

#endif
