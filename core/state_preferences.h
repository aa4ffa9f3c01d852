// The preferences record, the working copies of its fields and the app-data roots.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_PREFERENCES_H
#define CORE_STATE_PREFERENCES_H

#include "core/PreferencesFichier.h"
#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <cstdint>

namespace mod_Declaration {

// Preferences and app-data folders
// Roots of the app-data folders, without a trailing '/': the program adds
// "/Quillobant/...". DossierDonnees is the common root ($XDG_DATA_HOME),
// DossierDonneesUtilisateur the per-user root ($XDG_CONFIG_HOME).
extern QString DossierDonnees;
extern QString DossierDonneesUtilisateur;
extern QString NomBureauCommun; // last component of the common desktop folder
extern QString NomMesDocuments; // last component of the documents folder
// The preferences record as read from Preference.txt and written back at exit.
extern PreferencesFichier Preferences;
// Working copies of preference fields, used by the rest of the program;
// EnregistrerPreferences copies them back into the record.
inline vb::Bool16 BarreEtatVisible = 0;
inline vb::Bool16 BarreOutilsVisible = 0;
inline vb::Bool16 ReglesVisibles = 0;
inline int32_t GenrePage = 0;
inline int32_t FormatPapier = 0;
inline int32_t FormatGenre2 = 0;
inline int32_t FormatGenre3 = 0;
inline int32_t FormatGenre4 = 0;
inline int32_t IndexUnite = 0;
inline int32_t FormatGenre5 = 0;
inline int32_t IndexDPI = 0;
inline int16_t OrientationPage = 0;
inline float DocLargeur = 0;
inline float DocHauteur = 0;
inline int32_t Style = 0;
inline vb::Bool16 Reserve1 = 0;
inline vb::Bool16 LissageTexte = 0;
inline int32_t RepereLignesH = 0;
inline int32_t RepereLignesV = 0;
inline bool RepereCadre = false;
inline int32_t RepereGouttiere = 0;
inline vb::Bool16 RepereProportions = 0;
inline int32_t InterligneTexte = 0;
inline vb::Bool16 BalanceBlancsRaw = 0;
// An option of the canvas mouse-down handling (command 4017).
inline vb::Bool16 Option4017 = 0;
inline int32_t TailleMaxImage = 0;
extern QString DossierPhotos;
extern QString DossierProjets;
// Recent files, 0 the newest: full paths and their file names.
extern std::array<QString, PreferencesFichier::NombreFichiersRecents> FichiersRecents;
extern std::array<QString, PreferencesFichier::NombreFichiersRecents> NomsFichiersRecents;
// Interface language: 0 French, 1 English, 2 Spanish, 3 German.
inline int32_t Langue = 0;

} // namespace mod_Declaration

#endif
