// Shared state of the undo stores: the document ring of snapshot files, the
// text store, the picture ring of raw dumps and the brush history. The
// command-state rules read the availability flags; the stores keep their
// counters within 1 <= current <= newest <= capacity once started.
#ifndef DOCUMENT_STATE_UNDO_H
#define DOCUMENT_STATE_UNDO_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

// One state of the text store: a copy of one text object's runs with the
// caret and selection of that moment. The object is found again by its
// identity (it survives reordering); Objet is its index when the state was
// taken, used only to choose among copies that share the identity.
struct EtatTexte {
    std::vector<RunTexte> RunsTexte{RunTexte{}};
    std::array<int32_t, 4> Selection{}; // SelRunDebut, SelPosDebut, SelRunFin, SelPosFin
    int16_t Objet = 0;
    uint64_t Identite = 0;
};

namespace mod_Declaration {

// Document undo ring (snapshot files SAVDAT<n>.dat of DossierUndo).
inline int32_t NombreMaxEtats = 100;
inline int32_t DernierEtat = 0;
inline int32_t EtatCourant = 0;
inline vb::Bool16 AnnulerPossible = vb::False;
inline vb::Bool16 RetablirPossible = vb::False;

// Text undo store (in memory); entry 0 is never a state.
extern std::vector<EtatTexte> EtatsTexte;
inline int32_t NombreMaxEtatsTexte = 400;
inline int32_t DernierEtatTexte = 0;
inline int32_t EtatTexteCourant = 0;
inline vb::Bool16 AnnulerTextePossible = vb::False;
inline vb::Bool16 RetablirTextePossible = vb::False;

// Picture undo ring (raw dumps SAVDAT<n>.dat of DossierUndoImage, SAVDAT0.dat
// the picture as the image mode took it), and the working picture's pixel
// array: W x H x 4 + 1 bytes, blue, green, red, alpha per pixel.
inline int32_t NombreMaxEtatsImage = 20;
inline int32_t DernierEtatImage = 0;
inline int32_t EtatImageCourant = 0;
inline vb::Bool16 AnnulerImagePossible = vb::False;
inline vb::Bool16 RetablirImagePossible = vb::False;
extern std::vector<uint8_t> data;

// Brush undo history: slot n holds state n, a copy of the working picture
// (a null picture is an empty slot); slot 0 is never restored.
extern std::vector<QImage> EtatsPinceau;
inline int32_t NombreMaxEtatsPinceau = 1;
inline int32_t DernierEtatPinceau = 0;
inline int32_t EtatPinceauCourant = 0;
inline vb::Bool16 AnnulerPinceauPossible = vb::False;
inline vb::Bool16 RetablirPinceauPossible = vb::False;
// The standard brush blends with the picture under it (its blend variants).
inline vb::Bool16 PinceauFusion = vb::False;

} // namespace mod_Declaration

#endif
