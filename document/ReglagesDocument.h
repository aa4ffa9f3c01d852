// The document settings stored in a project file, and the reserved values
// that project files carry after the ruler guides.
#ifndef DOCUMENT_REGLAGESDOCUMENT_H
#define DOCUMENT_REGLAGESDOCUMENT_H

#include <cstdint>

// What the program can draw of these settings: a page side of at most
// CotePageMax units (0 takes the default page), at most LignesRepereMax
// layout-guide lines each way (a negative count draws none).
inline constexpr float CotePageMax = 10000;
inline constexpr int32_t LignesRepereMax = 500;

// Page format and layout-guide settings: 42 bytes on disk. The Bytes are
// list indexes of the page setup, narrowed from the working settings.
struct ReglagesDocument {
    uint8_t CategorieFormat = 0; // 0 free size, 1 A series, 2 and 3 photo prints, 4 pixels, 5 US paper
    uint8_t FormatPapier = 0;    // A6 .. A0
    uint8_t FormatTirage = 0;    // photo print sizes
    uint8_t FormatTirage43 = 0;  // 4:3 photo print sizes
    uint8_t FormatPixels = 0;    // sizes in pixels
    uint8_t IndexUnite = 0;      // 0 mm, 1 pixel
    uint8_t FormatLettre = 0;    // Letter, Legal
    uint8_t IndexDPI = 0;        // 72, 96, 150, 300, 600 dpi
    int16_t Portrait = 0;        // -1 when the page is taller than wide
    float Largeur = 0;
    float Hauteur = 0;
    int32_t LignesRepereH = 0;
    int32_t LignesRepereV = 0;
    int32_t CadreRepere = 0; // 0 or -1
    int32_t GouttiereRepere = 0;
    int16_t ProportionsRepere = 0;
    int16_t Reserve1 = 0; // never set: kept as last read
    int32_t Reserve2 = 0; // never set: kept as last read
    bool operator==(const ReglagesDocument&) const = default;
};

// Seven reserved numbers of the project file (26 bytes). Nothing sets them;
// they are written back as they were last read.
struct ValeursReserveesProjet {
    int32_t Valeur1 = 0;
    int32_t Valeur2 = 0;
    int16_t Valeur3 = 0;
    int32_t Valeur4 = 0;
    int32_t Valeur5 = 0;
    int32_t Valeur6 = 0;
    int32_t Valeur7 = 0;
    bool operator==(const ValeursReserveesProjet&) const = default;
};

#endif
