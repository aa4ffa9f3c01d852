// Conditions over the shared state that several command-state rows share.
// Booleans of the state are -1/0 values: Vrai tests non-zero, EgalVrai tests
// the value -1 exactly, where a rule compares with True.
#ifndef UI_COMMAND_PREDICATES_H
#define UI_COMMAND_PREDICATES_H

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <cstdint>

namespace command_predicates {

namespace D = mod_Declaration;
using namespace tool_modes;

inline bool Vrai(int32_t v) { return v != 0; }
inline bool EgalVrai(int32_t v) { return v == -1; }
inline bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

inline bool Mode(int32_t m) { return D::ModeOutil == m; }
inline bool Sous(int32_t s) { return D::SousModeOutil == s; }
inline bool Pinceau(int32_t k) { return D::ModePinceau == k; }
inline bool Famille(int32_t g) { return D::FamilleFiltre == g; }
inline bool Filtre(int32_t f) { return D::FiltreCourant == f; }

inline bool PDF() { return Vrai(D::VisionneusePDFOuverte); }
inline bool Retouche() { return Mode(OutilRetouche); }
// Tool modes 10 and 8, the shape tools that take the envelope variant.
inline bool ModeFormes() { return Mode(OutilBezier) || Mode(OutilMainLevee); }
inline bool Enveloppe() { return Vrai(D::GenreEnveloppe); }
inline bool ModeTexteOuTableau() { return Entre(D::ModeOutil, OutilTexte, OutilTableau); }
inline bool GlypheOuEnveloppe() { return Entre(D::ModeOutil, OutilGlyphe, OutilTransformation); }

// The raster brush of family k is in use.
inline bool OutilPinceau(int32_t k) { return Retouche() && Sous(RetouchePinceau) && Pinceau(k); }
// The filter preview runs with the filter-mask panel closed.
inline bool ApercuOuvert() { return Retouche() && Sous(RetoucheFiltre) && !Vrai(D::FiltreMasqueOuvert); }
inline bool ApercuFamille(int32_t g) { return ApercuOuvert() && Famille(g); }
inline bool ApercuFiltre(int32_t f) { return ApercuFamille(0) && Filtre(f); }
inline bool ApercuEffet(int32_t t) { return ApercuFamille(7) && D::FiltreEffet == t; }
// Pattern brush or texture fill.
inline bool GroupeMotif() {
    return Retouche() && ((Pinceau(1) && Sous(RetouchePinceau)) || (D::TypeRemplissage == 1 && Sous(RetoucheMotif)));
}
inline bool OptionsMasque() { return Vrai(D::MasqueVisible) && Vrai(D::MasquePresent); }
inline bool CalqueEdite() { return Vrai(D::EditionFusion) || Vrai(D::EditionMasque); }
inline bool VueFusion() { return Retouche() && Sous(RetoucheMasqueFusion); }

// The current object's record: element ObjetCourant, element 0 when none
// is current (the refresh returns before when the index runs past the array).
inline const ObjetDessin& Courant() {
    static const ObjetDessin aucun{};
    const int32_t i = D::ObjetCourant;
    if (i < 0 || size_t(i) >= D::Objets.size()) return aucun;
    return D::Objets[size_t(i)];
}
inline bool AvecCourant() { return D::ObjetCourant > 0; }
inline int32_t Genre() { return Courant().TypeObjet; }
inline int32_t GenreRemplissage() { return Courant().TypeRemplissage; }
inline int32_t GenreTransparence() { return Courant().ModeTransparence; }
inline bool Verrouille() { return Vrai(Courant().Verrouille); }
inline int32_t BorneObjets() { return D::Objets.empty() ? 0 : int32_t(D::Objets.size()) - 1; }

} // namespace command_predicates

// A cell of a rule row over the state; id is there for the rows whose ids
// take values in turn (1060 to 1066: the limit 0 to 6).
#define SI(expr) [](int32_t id) -> int32_t { (void)id; return int32_t(expr); }

#endif
