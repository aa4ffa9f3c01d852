// Records of the shared drawing resources: off-screen surfaces, image
// attributes, preview tables and plug-in entries. The start-up module fills
// them and the close empties them; they keep its namespace.
#ifndef CORE_DRAWING_RESOURCES_H
#define CORE_DRAWING_RESOURCES_H

#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mod_InitialisationDestruction {

// An off-screen drawing surface: a picture and the painter kept open on it.
// The painter is declared last so that it ends before its picture.
struct SurfaceDessin {
    QImage Bitmap;
    std::unique_ptr<QPainter> Graphics;
    // Drawing settings that QPainter does not keep itself; text drawn on the
    // surface follows them.
    bool CompositionHauteQualite = false;
    bool TexteCaleSurGrille = true; // grid-fitted (hinted) text
    int32_t ContrasteTexte = 4;
};

// An image-attribute object: the 5 x 5 colour matrix that the brush engines
// set before each use (identity when made).
struct AttributsImage {
    std::array<float, 25> MatriceCouleur{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,
                                         0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
};

// A preview picture of the thumbnail lists, as read from its table file:
// Largeur x Hauteur pixels of 4 bytes (blue, green, red, reserved), the 4
// bytes varying fastest, then the column, then the row, rows from the bottom.
// A missing table holds one byte and a size of 0 x 0.
struct TableApercu {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<uint8_t> Octets;
};

// One item of the plug-in host's collection.
struct ElementPlugIn {
    QString Type;
    QString Name;
};

} // namespace mod_InitialisationDestruction

#endif
