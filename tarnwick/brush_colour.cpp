// Colour-pane conversions, path measuring, outline extent and the test
// routines that read a record by address.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cmath>

int32_t DI_HSB2ARGB(float hue, float brightness, float saturation, uint8_t* colour) {
    const uint32_t packed = tw::HSB2RGB(hue, saturation, brightness);
    colour[0] = uint8_t(tw::RedOf(packed));
    colour[1] = uint8_t(tw::GreenOf(packed));
    colour[2] = uint8_t(tw::BlueOf(packed));
    colour[3] = uint8_t(packed >> 24);
    return 1;
}

double DI_ARGB2Hue(int32_t red, int32_t green, int32_t blue) {
    double hue = 0, saturation = 0, brightness = 0;
    tw::RGB2HSB(tw::PackRGB(red, green, blue), hue, saturation, brightness);
    return hue;
}

int32_t NL_PathLength(const TW_PathPoint* points, PointLongueur* table, int32_t n) {
    if (n < 0) return 1;
    table[0] = {points[0].X, points[0].Y, 0.0f};
    for (int32_t i = 0; i < n; ++i) {
        const float dx = points[i + 1].X - points[i].X;
        const float dy = points[i + 1].Y - points[i].Y;
        const float step = std::sqrt(dx * dx + dy * dy);
        table[i + 1] = {points[i + 1].X, points[i + 1].Y, table[i].Longueur + step};
    }
    return 1;
}

namespace {

// Index of the first element from 1 to n whose length is not below the
// distance, or 0 when there is none.
int32_t FirstElementReaching(const PointLongueur* table, int32_t n, float distance) {
    if (std::isnan(distance)) return 0;
    for (int32_t i = 1; i <= n; ++i)
        if (table[i].Longueur >= distance) return i;
    return 0;
}

TW_PathPoint Interpolate(const PointLongueur& from, const PointLongueur& to, float distance) {
    const float span = to.Longueur - from.Longueur;
    // A segment of length 0 has no direction: its start point stands for it.
    if (span == 0.0f) return {from.X, from.Y};
    const float a = float(distance - from.Longueur) / span;
    const double keep = 1.0 - double(a);
    return {float(keep * from.X + double(a) * to.X), float(keep * from.Y + double(a) * to.Y)};
}

} // namespace

int32_t NL_GetPointPath(TW_PathPoint* point, const PointLongueur* table, int32_t n, float distance) {
    if (n < 0) return 1;
    const int32_t i = FirstElementReaching(table, n, distance);
    if (i != 0) {
        // A point computed at the origin is a real answer (a path may pass
        // through it): it is returned as computed.
        *point = Interpolate(table[i - 1], table[i], distance);
        return 1;
    }
    // Beyond the path: callers pass (0, 0) to get the path's last point, or a
    // fallback point of their own that must stay as it is.
    if (point->X == 0.0f && point->Y == 0.0f) *point = {table[n].X, table[n].Y};
    return 1;
}

int32_t TEXTE_Bordure(const TW_PathPoint* points, int32_t n, float y, float* left, float* right) {
    float smallest = 100000.0f, largest = -100000.0f;
    bool above = n >= 1 && y < points[0].Y;
    for (int32_t i = 1; i <= n; ++i) {
        const bool nextAbove = y < points[i].Y;
        // The edge offers the x of its end vertex, not the exact crossing.
        if (nextAbove != above || y == points[i - 1].Y || y == points[i].Y) {
            const float x = points[i].X;
            if (x < smallest) smallest = x;
            if (x > largest) largest = x;
        }
        above = nextAbove;
    }
    *left = smallest;
    *right = largest;
    return n + 1;
}

int32_t ESSAI_Structure(const TW_EssaiRecord* record) {
    return tw::TruncToInt32(record->Controle2X) + 1000;
}

int32_t ESSAI_Structure1(const TW_EssaiRecord* record) {
    return tw::TruncToInt32(double(record->FinY) * double(record->FinX));
}

int32_t ESSAI_Structure2(const TW_EssaiRecord* record) {
    return tw::TruncToInt32(double(record->Controle2Y) + double(record->Controle2X));
}
