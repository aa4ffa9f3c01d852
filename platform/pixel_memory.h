// The process's memory for pictures: whether a tool's picture-sized buffers
// can be had before the tool starts making them, so that a picture too large
// for the machine is refused once instead of leaving half-made buffers
// behind; surfaces that take memory only where they are drawn on; and the
// freed blocks' pages given back to the system.
#ifndef PLATFORM_PIXEL_MEMORY_H
#define PLATFORM_PIXEL_MEMORY_H

#include <QImage>
#include <cstddef>

namespace qb {

// True when a block of that many bytes can be allocated now; the block is
// given back at once.
bool MemoireDisponible(size_t octets);

// Tests: while set (not 0), blocks above that many bytes count as not
// available, so that a test can refuse a large picture without allocating it.
void SetMemoryLimitForTests(size_t octets);

// A picture whose pixels are all zero bytes (transparent black), over fresh
// pages of the system: it takes memory only as its rows are drawn on. For
// the screen-sized surfaces made at start-up, which most sessions never
// draw on whole. Null when the memory cannot be had.
QImage ImageVierge(int largeur, int hauteur, QImage::Format format);

// An opaque white RGB32 picture, read-only, whose rows all show one small
// block of white pages of the system: it takes memory only where it is read,
// and then shares that block. Writing to it makes the copy QImage makes of
// any picture it does not own. Null when the memory cannot be had.
QImage ImageBlanche(int largeur, int hauteur);

// Gives the system back the whole pages of the blocks freed so far, in every
// heap of the process. The allocator keeps freed pages for later allocations,
// resident until the program ends: after a burst of temporaries, such as the
// start-up's, that is memory nothing uses.
void RendreMemoireLibre();

} // namespace qb

#endif
