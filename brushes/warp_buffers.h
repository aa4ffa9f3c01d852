// The data the warp brush works on: the captured source, the displacement
// fields and the tables over the square brush buffer, filled once per mode,
// strength and brush size so that a stroke step only adds, subtracts or
// compares table values.
#ifndef BRUSHES_WARP_BUFFERS_H
#define BRUSHES_WARP_BUFFERS_H

#include <cstdint>

namespace warp_buffers {

// The brush buffer: half-side in picture-frame units, size in picture
// pixels, centre in buffer cells (may end in .5).
struct Geometrie {
    int32_t demiCote = 0, largeur = 0, hauteur = 0;
    double cx = 0, cy = 0;
};
// From the brush radius and the picture scales of now.
Geometrie Calculer();

// Picture editing with the warp brush.
bool WarpActif();

// The working picture becomes the captured source; both fields zero.
void Capturer();
// The disc mask and the tables of the mode (0 to 5; another mode fills
// none) at the strength 0 to 10. Tables a mode does not use are kept.
void RemplirTables(const Geometrie& g, int32_t mode, int32_t force);
// Frees the source, the fields and the tables.
void Liberer();

// The source and both fields belong to a picture of the current size.
bool ChampsPrets();
// The mask and the tables the mode reads are those of that buffer size.
bool TablesPretes(const Geometrie& g, int32_t mode);

} // namespace warp_buffers

#endif
