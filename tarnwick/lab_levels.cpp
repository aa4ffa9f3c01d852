// Level corrections through per-channel byte tables built once per call: the
// automatic stretch between histogram clip points, the levels dialog's
// settings, and three ready tables.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"
#include "tarnwick/tw_tables.h"

#include <cmath>

using namespace tw::lab;

namespace {

// Corrects levels by one table lookup per colour byte, with the tables finished before the first
// pixel is read. For the stretch, the strength gives a clip count, the count and a channel's
// histogram give two end points, and these give that channel's table. For the dialog's settings,
// four records become four tables, and the master is then folded into the three channel tables.
// The tables built here live on the stack of the call, so nothing carries over from one call to
// the next.
struct ClipPoints {
    int32_t low = 0;
    int32_t high = 255;
};

// The levels at which `clip` pixels are reached from the bottom and from the
// top. A clip count of 0 is taken as 1, so that even then the stretch spans
// the levels the picture actually uses.
ClipPoints FindClipPoints(const int32_t* histogram, int32_t clip) {
    // The sums are 64-bit, so adding 256 counts cannot overflow. An empty histogram never gets
    // there and leaves the defaults 0 and 255.
    const int64_t reach = clip > 0 ? clip : 1;
    ClipPoints points;
    int64_t sum = 0;
    for (int32_t i = 0; i < 256; ++i) {
        sum += histogram[i];
        if (sum >= reach) {
            points.low = i;
            break;
        }
    }
    sum = 0;
    for (int32_t j = 255; j >= 0; --j) {
        sum += histogram[j];
        if (sum >= reach) {
            points.high = j;
            break;
        }
    }
    return points;
}

void BuildStretchTable(ClipPoints points, uint8_t (&table)[256]) {
    const int32_t i = points.low, j = points.high;
    // With end points 20 and 220, level 120 becomes 100 / 200 * 255 = 127.5, stored as 127. Equal
    // end points, as in a channel with a single level, would divide by zero, so the table then
    // keeps every level.
    for (int32_t v = 0; v < 256; ++v)
        table[v] = i == j ? uint8_t(v) : ClampByte(double(v - i) / double(j - i) * 255.0);
}

// The stretch table of one channel, attenuated below strength 51.
void ChannelStretch(const int32_t* histogram, int32_t clip, float strength, uint8_t (&table)[256]) {
    ClipPoints points = FindClipPoints(histogram, clip);
    if (strength < 51.0f) {
        // Strength 25 gives 0.5, which moves end points 40 and 215 halfway out to 20 and 235;
        // strength 0 gives the full range 0 to 255.
        const float c = float(strength / 50.0);
        points.low = tw::TruncToInt32(float(c * float(points.low)));
        points.high = tw::TruncToInt32(float(255.0f - c * float(255 - points.high)));
    }
    BuildStretchTable(points, table);
}

int32_t ClipCount(float strength, int32_t width, int32_t height) {
    // Both branches give 0.01 at strength 51, so the count does not jump there. That is about 4
    // pixels in a million, and strength 100 gives about 10,000. Small pictures truncate to 0,
    // which FindClipPoints raises to 1.
    const float e = strength < 51.0f ? 0.01f : float((strength - 50.0f) / 100.0f);
    float h = float(0.04 * e);
    h = float(h * e);
    h = float(h * float(width));
    h = float(h * float(height));
    return tw::TruncToInt32(h);
}

// The byte table of one levels record: input range, gamma, output range.
void BuildLevelsTable(const int32_t* record, const double* gammaPositions, uint8_t (&table)[256]) {
    const int32_t B = record[0], M = record[1], W = record[2], OB = record[3], OW = record[4];
    const float s = float(255.0 / double(W - B));
    // The place of M between B and W picks the gamma: 20, 120, 220 gives 127. The mask keeps the
    // index within 0 to 255.
    const int32_t g = tw::TruncToInt32(double(M - B) / double(W - B) * 255.0) & 0xFF;
    const double p = 1.0 / gammaPositions[g];
    for (int32_t v = 0; v < 256; ++v) {
        const int32_t in = v < B ? 0 : (v > W ? 255 : tw::Borner255(tw::TruncToInt32(float(float(v - B) * s))));
        // A gamma of 2 gives the exponent 0.5 and lifts 64 to 127, while 0 and 255 stay put for
        // any positive gamma.
        const int32_t gamma = tw::Borner255(tw::TruncToInt32(255.0 * std::pow(in / 255.0, p)));
        // An output range with OB above OW inverts the channel: 255 and 0 turn level 0 into 255.
        table[v] = uint8_t(tw::Borner255(tw::TruncToInt32(gamma * double(OW - OB) / 255.0 + OB)));
    }
}

void ApplyTables(uint8_t* out, const uint8_t* in, const uint8_t (&blue)[256], const uint8_t (&green)[256],
                 const uint8_t (&red)[256]) {
    // Tables and pixel bytes both run blue, green, red; the fourth byte of the pixel is not
    // written.
    out[0] = blue[in[0]];
    out[1] = green[in[1]];
    out[2] = red[in[2]];
}

} // namespace

extern "C" {

TW_API int32_t FA_Stretch(uint8_t* destination, const uint8_t* source, const int32_t* redHistogram,
                          const int32_t* greenHistogram, const int32_t* blueHistogram, const uint8_t* selection,
                          int32_t width, int32_t height, float strength, int32_t selectionOnly,
                          int32_t showClipping, int32_t* progress) {
    tw::Progress report(progress, height);
    if (width <= 0 || height <= 0) return height;
    const int32_t clip = ClipCount(strength, width, height);
    uint8_t red[256], green[256], blue[256];
    ChannelStretch(redHistogram, clip, strength, red);
    ChannelStretch(greenHistogram, clip, strength, green);
    ChannelStretch(blueHistogram, clip, strength, blue);
    const bool mark = (showClipping & 0xFF) != 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            // Unselected pixels are neither written nor marked, so the destination keeps what it
            // held there, unlike in ForEachPixel, which copies the source colour.
            if (Skipped(selection, pixel, selectionOnly)) continue;
            uint8_t* out = destination + pixel * 4;
            ApplyTables(out, source + pixel * 4, blue, green, red);
            if (mark) tw::MarkClipping(out);
        }
        report.done(y);
    }
    return height;
}

TW_API int32_t FA_Niveau(uint8_t* destination, const uint8_t* source, const double* gammaPositions,
                         const int32_t* masterLevels, const int32_t* redLevels, const int32_t* greenLevels,
                         const int32_t* blueLevels, const uint8_t* selection, int32_t width, int32_t height,
                         int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    uint8_t master[256], red[256], green[256], blue[256];
    BuildLevelsTable(masterLevels, gammaPositions, master);
    BuildLevelsTable(redLevels, gammaPositions, red);
    BuildLevelsTable(greenLevels, gammaPositions, green);
    BuildLevelsTable(blueLevels, gammaPositions, blue);
    // The channel correction first, the master second.
    for (int32_t v = 0; v < 256; ++v) {
        // Folding in place works because each entry depends only on its own old value.
        red[v] = master[red[v]];
        green[v] = master[green[v]];
        blue[v] = master[blue[v]];
    }
    tw::ApplyChannelTables(destination, source, (selectionOnly & 0xFF) != 0 ? selection : nullptr, width, height,
                           blue, green, red);
    return height;
}

TW_API int32_t FA_NiveauPlus(uint8_t* destination, const uint8_t* source, const uint8_t* table, int32_t width,
                             int32_t height) {
    if (width <= 0 || height <= 0) return height;
    tw::ApplyChannelTables(destination, source, nullptr, width, height, table, table, table);
    return height;
}

} // extern "C"
