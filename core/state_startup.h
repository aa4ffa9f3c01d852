// Start-up and close: the busy flag, the screen scale, the command line and the start-up stages.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_STARTUP_H
#define CORE_STATE_STARTUP_H

#include <QString>
#include <cstdint>

namespace mod_Declaration {

// Start-up and close
// Busy flag that every entry point tests; start-up holds it for its whole length.
inline bool Occupe = false;
// A canvas action runs (a drag, a 3D render...): the close waits for it.
inline bool ActionEnCours = false;
// Format version written into and expected from project files.
inline int32_t VersionProjet = 0;
// Screen scale: horizontal twips per pixel / 15 (1 at 96 dpi), and its inverse.
inline float EchelleEcran = 1;
inline float FacteurAffichage = 1;
// The screen has exactly 15 twips per pixel (96 dpi).
inline bool VarianteRuban15 = false;
// Set just before the main window is loaded; decides the one retry with defaults.
inline bool ChargementLance = false;
// The main window's worker was started.
inline bool ThreadDemarre = false;
// While set, the help command opens the general help contents.
inline bool AideGenerale = false;
// The program's command line as one text, each argument in double quotes
// (what the shell association passed); see mod_Ouverture::LigneCommandeDepuisArguments.
extern QString LigneCommande;
// The command line names something (neither empty nor "%1" once unquoted).
inline bool FichierLigneCommande = false;
// The end-of-start-up timer runs the second stage only while this is set.
inline bool FinOuvertureArmee = false;
// The command line has been handled (the second stage never handles it twice).
inline bool DemarrageTermine = false;
// The second stage has run to its end.
inline bool OuvertureTerminee = false;
// 4 s have passed since the main window loaded: a close is no longer deferred for it.
inline bool DelaiOuvertureEcoule = false;
// Ghostscript's console program without extension; empty when not found.
extern QString CheminGhostscript;
// The support address shown when start-up fails; empty (no line in the
// message) unless addresses.ini sets it.
extern QString AdresseSupport;

} // namespace mod_Declaration

#endif
