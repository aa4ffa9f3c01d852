// State of the preferences dialog, the welcome window, the open-mode dialog and the web pages, and the brush and filter choices they set.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_DIALOGS_H
#define UI_STATE_DIALOGS_H

#include "platform/vb_numbers.h"

#include <QString>
#include <array>
#include <cstdint>

namespace mod_Declaration {

// Preferences dialog, welcome window, open-mode dialog and web pages
// The start-up folder chooser edits the photos folder (true) or the projects folder.
inline bool ChoixDossierPhotos = false;
// Left edge of a dialog sliding in from the main window's right edge.
inline int32_t GaucheFenetreGlissante = 0;
// Open mode of a photo opened over a picture: 0 replace it, 1 keep it and add
// the photo. Kept between uses so that the open-mode dialog starts on it.
inline int32_t ModeOuverture = 0;
inline bool OuvertureAnnulee = false; // the open-mode dialog was cancelled
inline bool InsertionAnnulee = false; // the insert-file dialog ended without a file
// Raster brush: diameter and half of it in pixels, current hue in degrees
// (its kind is ModePinceau, document/state_retouche.h).
inline int32_t TaillePinceau = 40;
inline int32_t RayonPinceau = 20;
inline float TeinteCourante = 0;
// Filter chosen for picture mode: family 0 to 7 and the filter within it.
inline int32_t FamilleFiltre = 0;
inline int32_t FiltreCourant = 0;
// The two check options 4022 and 4023 of the transformation group (index 0 and 1):
// handle drags and nudges carry the picture and the outline of a picture object.
// Both are on from the start, so a document started without File > New moves
// its pictures and texture fills with their objects.
inline std::array<bool, 2> OptionsTransformation{true, true};
inline bool ModeHorizon = false; // the transformation straightens the horizon
// Addresses of the web pages the program opens; only http and https open.
// There is no site by default: empty, and a command whose address is empty
// is disabled. A packager sets them in addresses.ini (mod_Bib::ChargerAdresses).
extern QString AdresseTutoriels;
extern QString AdresseBibliotheque;
extern QString AdresseFormes;
extern QString AdresseBibliothequeSVG;
// The help menu's pages: the demonstration, the news, the maker's home page
// and the product's page on a social network. The tutorial pages lie in the
// folder that AdresseTutoriels names, as tuto<n>.html.
extern QString AdresseDemonstration;
extern QString AdresseNouveautes;
extern QString AdresseAccueil;
extern QString AdresseReseauSocial;
// The root (scheme and host) of the public-domain photo site's search pages.
extern QString AdressePhotos;
// The root (scheme and host) of the clip-art library whose search page the
// clip-art search opens (key "clipartsearch").
extern QString AdresseRechercheClipart;
// The mail address of the about box's contact line (key "contact"); empty
// when addresses.ini gives none.
extern QString AdresseContact;
// The rows and columns of the next table, 1 to 50, kept between new-table
// dialogs (a calendar sets 8 and 7), and whether the last dialog was cancelled.
inline int32_t LignesTableau = 4;
inline int32_t ColonnesTableau = 4;
inline vb::Bool16 TableauAnnule = vb::False;

} // namespace mod_Declaration

#endif
