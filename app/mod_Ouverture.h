// Start-up of the program: the app-data folders, the preferences file and the
// start-up sequence that uses them.
#ifndef APP_MOD_OUVERTURE_H
#define APP_MOD_OUVERTURE_H

#include "app/PreferencesFichier.h"

#include <QByteArray>
#include <QString>

namespace mod_Ouverture {

// ---------------------------------------------------------------------------
// Start-up sequence (Main, ChargerPreferences, AfficherFenetrePrincipale,
// FinirOuverture, OuvrirLigneCommande) goes here.
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// App-data folders
// ---------------------------------------------------------------------------

// The user's documents folder, or an empty text when it cannot be found.
QString DossierMesDocuments();
// Creates the missing folders of the app-data trees under
// mod_Declaration::DossierDonnees and DossierDonneesUtilisateur (owner-only),
// then prepares the per-user thumbnail databases.
void CreerDossiers();
// Deletes stale lock files of the per-user thumbnail databases and copies each
// missing per-user database from its master copy in the common folder; an
// existing per-user database is never replaced.
void PreparerBasesVignettes();

// ---------------------------------------------------------------------------
// Preferences (Preference.txt, mod_Declaration::Preferences and its working copies)
// ---------------------------------------------------------------------------

enum class PreferencesRead {
    Read,             // the record was read and checked
    PageSizeTooLarge, // a stored page width or height above 10000: start with the defaults
    NotRead,          // no file, or one too short to hold the record: apply the defaults
};

// Per-user root + "/Quillobant/Preference.txt"; empty while that root is unknown.
QString PreferencesPath();

// The record as its 2178 file bytes, field by field.
QByteArray EncodePreferences(const PreferencesFichier& record);
// Reads the record from the first 2178 bytes; false (record untouched) when fewer.
bool DecodePreferences(const QByteArray& bytes, PreferencesFichier& record);

// Reads Preference.txt into mod_Declaration::Preferences and copies its fields
// into their working variables, replacing values that cannot be used.
PreferencesRead ReadPreferences();
// The settings of a first start; the installer's language marker is used once.
void ApplyDefaultPreferences();
// Copies the working variables into the record and writes Preference.txt.
// Returns false when the file was not written or a field could not be stored.
bool EnregistrerPreferences();

// Store a folder chosen by the user as the projects or photos folder, in the
// record and in its working variable. A path that does not fit the record's
// 100-character field is refused with a message and changes nothing.
bool SetProjectsFolder(const QString& folder);
bool SetPhotosFolder(const QString& folder);

} // namespace mod_Ouverture

#endif
