// The drawing object record and the records it holds: path nodes, text runs,
// laid-out text lines and table cells; and the page-list entry.
//
// The graphics objects a record owns (paths, regions, brushes, fonts, string
// formats, matrices) are held through shared handles: copying a record by
// value shares them with its source, as the program expects of a plain
// assignment, until mod_CouperCopierColler::ClonerObjet gives the copy its own;
// mod_CouperCopierColler::DetruireObjet drops them. An empty handle owns nothing.
//
// Dynamic arrays are vectors counted from 0; an empty vector is an array that
// was never dimensioned. Field order is the stored order (record_codecs.h).
#ifndef DOCUMENT_OBJETDESSIN_H
#define DOCUMENT_OBJETDESSIN_H

#include "platform/vb_numbers.h"

#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {
class GdipPath;
class GdipRegion;
struct GdipStringFormat;
} // namespace qb
class QBrush;
class QFont;
class QTransform;

using PathHandle = std::shared_ptr<qb::GdipPath>;
using RegionHandle = std::shared_ptr<qb::GdipRegion>;
using BrushHandle = std::shared_ptr<QBrush>;
using FontHandle = std::shared_ptr<QFont>;
using StringFormatHandle = std::shared_ptr<qb::GdipStringFormat>;
using MatrixHandle = std::shared_ptr<QTransform>;

// Two Singles, X then Y.
struct PointF {
    float X = 0;
    float Y = 0;
    bool operator==(const PointF&) const = default;
};

// One node of an object's path: one cubic Bezier segment.
struct NoeudChemin {
    std::array<PointF, 4> Points{}; // start, first control, second control, end
    std::array<RegionHandle, 4> RegionsPoignees{};
    std::array<vb::Bool16, 4> PoigneesVisibles{};
    PathHandle CheminSegment;
    int16_t Reserve = 0;
    vb::Bool16 DebutFigure = vb::False;
    vb::Bool16 Selectionne = vb::False;

    PointF& Debut() { return Points[0]; }
    PointF& Controle1() { return Points[1]; }
    PointF& Controle2() { return Points[2]; }
    PointF& Fin() { return Points[3]; }
    const PointF& Debut() const { return Points[0]; }
    const PointF& Controle1() const { return Points[1]; }
    const PointF& Controle2() const { return Points[2]; }
    const PointF& Fin() const { return Points[3]; }
    bool operator==(const NoeudChemin&) const = default;
};

// One run of text with one format; "¤" inside Texte ends a paragraph.
struct RunTexte {
    QString Texte;
    StringFormatHandle Format;
    FontHandle Police;
    QString NomPolice;
    float HauteurLigne = 0;
    uint8_t Alignement = 0; // 0 left, 1 centred, 2 right, 3 justified
    BrushHandle Brosse;
    int32_t Couleur = 0; // 0x00BBGGRR, no alpha
    uint8_t TailleOctet = 0;
    int16_t Gras = 0;
    int16_t Italique = 0;
    int16_t Souligne = 0;
    int32_t Debut = 0;
    int32_t Longueur = 0;
    float Retrait = 0;
    float Taille = 0;
    int32_t NumeroPage = 0;
    int16_t Reserve = 0; // stored, never used
    bool operator==(const RunTexte&) const = default;
};

// One laid-out fragment of text: the characters of one run on one line.
struct LigneTexte {
    int32_t Run = 0;
    int32_t Position = 0;
    float HauteurLigne = 0;
    QString Texte;
    float X = 0;
    float Y = 0;
    float Largeur = 0;
    float Hauteur = 0;
    vb::Bool16 DebutLigne = vb::False;
    vb::Bool16 EstEspace = vb::False;
    vb::Bool16 HorsBordure = vb::False;
    vb::Bool16 EstParagraphe = vb::False;
    std::array<int32_t, 3> Reserve{}; // stored, never used
    vb::Bool16 DebutFigure = vb::False;
    bool operator==(const LigneTexte&) const = default;
};

// One table cell; cells are stored row by row.
struct CelluleTableau {
    std::array<PointF, 4> Polygone{};
    std::array<PointF, 4> PolygoneInterieur{};
    std::vector<RunTexte> Caracteres;
    std::vector<LigneTexte> Lignes;
    int32_t Reserve1 = 0;
    int32_t Reserve2 = 0;
    int32_t Reserve3 = 0;
    vb::Bool16 BordureGauche = vb::False;
    vb::Bool16 BordureHaut = vb::False;
    vb::Bool16 BordureDroite = vb::False;
    vb::Bool16 BordureBas = vb::False;
    int32_t MargeGauche = 0;
    int32_t MargeHaut = 0;
    int32_t MargeDroite = 0;
    int32_t MargeBas = 0;
    int32_t Reserve4 = 0;
    int32_t CouleurFond = 0;
    int32_t OpaciteFond = 0;
    float HauteurTexte = 0;
    float HauteurLigne = 0;
    float DecalageTexte = 0;
    int32_t PlacementVertical = 0;
    int32_t Reserve5 = 0;
    vb::Bool16 FusionneeHorizontale = vb::False;
    vb::Bool16 FusionneeVerticale = vb::False;
    int32_t ColonnesFusionnees = 0;
    int32_t LignesFusionnees = 0;
    vb::Bool16 Fusionnee = vb::False;
    int32_t CelluleTete = 0;
    int32_t LigneTete = 0;
    vb::Bool16 LienVertical = vb::False;
    vb::Bool16 Selectionnee = vb::False;
    RegionHandle RegionCellule;
    std::vector<RegionHandle> RegionsCaracteres;
    int32_t Reserve6 = 0;
    int32_t Reserve7 = 0;
    int16_t Reserve8 = 0;
    bool operator==(const CelluleTableau&) const = default;
};

// One drawing object of a page (one layer).
// Who an object is while the program runs, for the stores that must find it
// again after the objects were reordered (0: none given yet). It is never
// written to a file and is not part of the object's content: two records
// compare equal whatever identities they hold.
struct IdentiteObjet {
    uint64_t Valeur = 0;
    bool operator==(const IdentiteObjet&) const { return true; }
};

struct ObjetDessin {
    int32_t LargeurImage = 0;
    int32_t HauteurImage = 0;
    QString Nom;
    int16_t Rang = 0;
    vb::Bool16 Visible = vb::False;
    vb::Bool16 Verrouille = vb::False;
    int16_t Calque = 0;
    float EpaisseurBordure = 0;
    int32_t CouleurBordure = 0;
    PointF CentreEtoile;
    int16_t NbBranches = 0;
    int16_t CourbureEtoile = 0;
    float TorsionEtoile = 0;
    uint8_t TypeObjet = 0; // 1 shape, 2 rounded rectangle, 3 ellipse, 4 star, 6 text, 10 picture, 11 table; +100 every page
    uint8_t TypeRemplissage = 0;
    uint8_t ModeTransparence = 0;
    vb::Bool16 ParametreTransparence = vb::False;
    vb::Bool16 Utilise = vb::False;
    vb::Bool16 Ferme = vb::False;
    PathHandle Chemin;
    PathHandle Chemin2;
    RegionHandle Region;
    int32_t NbColonnes = 0; // tables: columns; other shapes: end marker kind
    int32_t NbLignes = 0;   // tables: rows; other shapes: start marker kind
    std::vector<NoeudChemin> Noeuds;
    std::vector<RunTexte> Runs;
    std::vector<LigneTexte> Lignes;
    std::vector<CelluleTableau> Cellules;
    std::vector<uint8_t> ProfilGradient;
    std::vector<PathHandle> CheminsColonnes;
    std::vector<PathHandle> CheminsLignes;
    int16_t Opacite = 0;
    int16_t Contraste = 0;
    int16_t Saturation = 0;
    int16_t Brillance = 0;
    int16_t AjustementRouge = 0;
    int16_t AjustementVert = 0;
    int16_t AjustementBleu = 0;
    vb::Bool16 AjustementsActifs = vb::False;
    vb::Bool16 AvecBordure = vb::False;
    int32_t StyleTableau = 0;
    uint8_t Reserve128 = 0;
    std::array<PointF, 3> CadreRemplissage{};
    std::array<PointF, 3> CadreTransparence{};
    PointF CentreTransparence;
    PointF CentreRemplissage;
    std::array<int32_t, 7> CouleursRemplissage{};
    std::array<float, 7> PositionsRemplissage{};
    std::array<RegionHandle, 3> RegionsCadreRemplissage{};
    std::array<RegionHandle, 3> RegionsCadreTransparence{};
    uint8_t MotifHachure = 0;
    uint8_t NbArrets = 0;
    float Gauche = 0;
    float Haut = 0;
    float Largeur = 0;
    float Hauteur = 0;
    vb::Bool16 Selectionne = vb::False;
    BrushHandle Brosse;
    MatrixHandle MatriceTexture;
    std::array<float, 6> ElementsMatriceTexture{};
    MatrixHandle Matrice;
    std::array<float, 6> ElementsMatrice{};
    QString FichierImage;
    float FacteurAffichage = 0;
    std::array<PointF, 6> PointsCadre{};
    QString FichierSource;
    QString PoliceGlyphe;
    vb::Bool16 GrasGlyphe = vb::False;
    vb::Bool16 SouligneGlyphe = vb::False;
    vb::Bool16 ItaliqueGlyphe = vb::False;
    std::vector<RegionHandle> RegionsCaracteres;
    // The same characters' boxes in the object's own space, before Matrice
    // (an empty box for a paragraph mark): the caret, the selection and the
    // mouse read them without mapping regions back. Never written to a file.
    std::vector<QRectF> BoitesCaracteres;
    int32_t NbCaracteres = 0;
    uint8_t ModeRemplissage = 0; // 0 alternate, 1 winding
    RegionHandle RegionCadreTexte;
    RegionHandle RegionPoignee1;
    RegionHandle RegionPoignee2;
    RegionHandle RegionPoignee3;
    PointF PointPoignee1;
    PointF PointPoignee2;
    PointF PointPoignee3;
    int16_t Reserve484 = 0;
    int32_t ModeOmbre = 0;
    int32_t FlouOmbre = 0;
    int32_t OpaciteOmbre = 0;
    BrushHandle BrosseOmbre;
    PointF CentreOmbre;
    uint8_t RougeOmbre = 0;
    uint8_t VertOmbre = 0;
    uint8_t BleuOmbre = 0;
    int16_t MarqueCombinaison = 0;
    float PagesMiroir = 0;
    int32_t Interligne = 0;
    int16_t Reserve528 = 0;
    PointF Reserve532;
    float PageDebutFond = 0;
    int32_t MarqueurMilieu = 0;
    int16_t Reserve548 = 0;
    PointF Reserve552;
    IdentiteObjet Identite;
    bool operator==(const ObjetDessin&) const = default;
};

// One entry of the page list; entry 0 holds no page.
struct EntreePage {
    int32_t LargeurVignette = 0;
    int32_t HauteurVignette = 0;
    // 16-bit RGB 5-5-5 pixels, rows top to bottom of 4 x width bytes (the
    // pixels fill the first half): 4 x width x height + 1 bytes.
    std::vector<uint8_t> PixelsVignette;
};

#endif
