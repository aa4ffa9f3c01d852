// Picture undo while a picture is retouched (tool mode 18, every pixel tool
// but the brush): each state is a raw dump of the working picture's pixels,
// file SAVDAT<n>.dat of the picture undo folder, at most NombreMaxEtatsImage
// of them; SAVDAT0.dat holds the picture as the image mode took it and never
// moves. Counters and flags are in document/state_undo.h.
//
// Raw dump (layout A): the pixel array (W x H x 4 pixel bytes, blue, green,
// red, alpha, rows from the top, then one spare byte), followed by the width
// and the height (Int32 each), so that a reader that takes the array at its
// start is served as before and a dump of another size is refused rather
// than read sheared.
#ifndef DOCUMENT_MOD_UNDOREDOIMAGE_H
#define DOCUMENT_MOD_UNDOREDOIMAGE_H

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace mod_UndoRedoImage {

// The pixel array of a picture (its own size); empty for a null picture.
std::vector<uint8_t> PixelsImage(const QImage& image);
// A picture of w x h from a pixel array of that size; null when it is shorter.
QImage ImagePixels(const std::vector<uint8_t>& pixels, int32_t w, int32_t h);

// Writes a raw dump of a w x h pixel array; false when it fails.
bool EcrireDump(const QString& chemin, const std::vector<uint8_t>& pixels, int32_t w, int32_t h);
// Reads a raw dump that must be of w x h; false (pixels untouched) when the
// file is missing, short, or of another size.
bool LireDump(const QString& chemin, int32_t w, int32_t h, std::vector<uint8_t>& pixels);

// Starts the ring from the working picture: SAVDAT0.dat and state 1.
void InitialiserUndoImage();
// Pushes the working picture as a new state (fill, filter, bevel, eraser and
// mask-filter tools only).
void SauverEtat();
// Pushes the working picture whatever the current sub-mode: the tool switch
// records the work of the tool it closes after the new sub-mode is set.
void EnregistrerEtat();
// Moves one state back (false) or forward (true) and shows it; a state that
// cannot be read leaves the picture as it is, with one message.
void AnnulerRetablir(bool retablir);
// Deletes every file of the picture undo folder.
void EffacerEtats();
// Makes the working picture from the pixel array mod_Declaration::data.
void RestaurerImageDepuisDump();

} // namespace mod_UndoRedoImage

#endif
