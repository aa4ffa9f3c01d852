// The hatch styles of fills and of the drawing resources: 53 patterns of 8 x 8
// pixels, made once at first use. The fill brushes (ui/mod_Fill) and the
// start-up resources (app/mod_InitialisationDestruction) build their hatch
// brushes here.
#ifndef CORE_MOD_HACHURES_H
#define CORE_MOD_HACHURES_H

#include <QBrush>
#include <array>
#include <cstdint>

namespace mod_Hachures {

inline constexpr int32_t NombreStylesHachure = 53;
// The 8 x 8 pattern of a hatch style (0 to 52), one byte a row from the top,
// bit 7 the leftmost pixel: a set bit takes the foreground colour. Zeros for
// a style outside the table.
std::array<uint8_t, 8> MotifHachure(int32_t style);
// A brush that tiles the style's pattern in the two colours (ARGB values); no
// brush (Qt::NoBrush) for a style outside 0 to 52.
QBrush CreerBrosseHachure(int32_t style, uint32_t argbAvant, uint32_t argbArriere);

} // namespace mod_Hachures

#endif
