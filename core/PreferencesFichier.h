// The user's preferences record, stored as the one 2178-byte record of
// Preference.txt. Fields are listed in file order; mod_Ouverture writes and
// reads them one by one, so the in-memory layout does not matter.
//
// Text fields hold what was read (blank padding and NULs included) or what was
// set in memory (unpadded): trim before use. Booleans are 16-bit -1/0 values.
#ifndef CORE_PREFERENCESFICHIER_H
#define CORE_PREFERENCESFICHIER_H

#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <cstdint>

struct PreferencesFichier {
    // Size of the record in the file and widths of its text fields.
    static constexpr int TailleEnregistrement = 2178;
    static constexpr int LongueurLangue = 20;
    static constexpr int LongueurDossier = 100;
    static constexpr int LongueurFichierRecent = 200;
    static constexpr int NombreFichiersRecents = 9;

    vb::Bool16 AccueilMasque = 0;
    vb::Bool16 BarreEtatVisible = 0;
    vb::Bool16 BarreOutilsVisible = 0;
    vb::Bool16 ReglesVisibles = 0;
    QString FichierLangue;  // 20 characters
    QString DossierPhotos;  // 100 characters
    QString DossierProjets; // 100 characters
    uint8_t QualitePreview = 0;
    // Entries 1 (the newest) to 9, 200 characters each; entry 0 is unused.
    std::array<QString, NombreFichiersRecents + 1> FichiersRecents;
    uint8_t GenrePage = 0;
    uint8_t FormatPapier = 0;
    uint8_t FormatGenre2 = 0;
    uint8_t FormatGenre3 = 0;
    uint8_t FormatGenre4 = 0;
    uint8_t Unite = 0;
    uint8_t FormatGenre5 = 0;
    uint8_t IndexDPI = 0;
    int16_t Orientation = 0;
    float LargeurDocument = 0;
    float HauteurDocument = 0;
    uint8_t Style = 0;
    vb::Bool16 Reserve1 = 0;
    vb::Bool16 AideEcranMasquee = 0;
    vb::Bool16 HorizonMasque = 0;
    vb::Bool16 TipRecadrerMasque = 0;
    int16_t Reserve2 = 0;
    vb::Bool16 TipGlyphMasque = 0;
    int16_t Reserve3 = 0;
    vb::Bool16 TipContourFigeMasque = 0;
    vb::Bool16 TipOmbreMasque = 0;
    std::array<int16_t, 3> Reserve4 = {};
    vb::Bool16 TipEtoileMasque = 0;
    int16_t Reserve5 = 0;
    vb::Bool16 TipFinGlyphMasque = 0;
    vb::Bool16 TipCombinaisonMasque = 0;
    vb::Bool16 TipHuileMasque = 0;
    vb::Bool16 TipPlayMasque = 0;
    vb::Bool16 TipRegroupementMasque = 0;
    vb::Bool16 TipRectangleMasque = 0;
    vb::Bool16 TipFormatMasque = 0;
    vb::Bool16 TipRepereMasque = 0;
    vb::Bool16 LissageTexte = 0;
    int32_t RepereLignesH = 0;
    int32_t RepereLignesV = 0;
    int32_t RepereCadre = 0; // any non-zero value means a frame
    int32_t RepereGouttiere = 0;
    vb::Bool16 RepereProportions = 0;
    int16_t OptionDessin4017 = 0;
    int32_t Reserve6 = 0;
    vb::Bool16 TipReduireMasque = 0;
    int16_t Reserve7 = 0; // always written as True
    vb::Bool16 BalanceBlancsRaw = 0;
    vb::Bool16 TipAutomatiserMasque = 0;
    vb::Bool16 TipBalanceMasque = 0;
    vb::Bool16 TipCorrecteurMasque = 0;
    vb::Bool16 InfoFiltreMaskVue = 0;
    vb::Bool16 InfoPanneauxVue = 0;
    vb::Bool16 TipMasqueMasque = 0;
    int16_t Reserve8 = 0;
    int32_t InterligneTexte = 0;
    int32_t TailleMaxImage = 0;
    int32_t QualiteJPEG = 0;
    int32_t QualiteJPEGLot = 0;
    int32_t QualiteComposition = 0;
    int32_t ConvertisseurPDFUtilise = 0;
    std::array<int32_t, 4> Reserve9 = {};
};

#endif
