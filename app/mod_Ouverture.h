// Start-up of the program: the app-data folders, the preferences file and the
// start-up sequence that uses them.
#ifndef APP_MOD_OUVERTURE_H
#define APP_MOD_OUVERTURE_H

#include "core/PreferencesFichier.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class frm_SVG;

namespace mod_Ouverture {

// ---------------------------------------------------------------------------
// Start-up sequence
// ---------------------------------------------------------------------------

// First stage of start-up: screen scale, folders, splash, preferences, then the
// main window's load (which ends in AfficherFenetrePrincipale). The caller has
// already made sure that no other instance runs.
void Main();
// Creates the app-data folders (unless forcerDefauts), reads Preference.txt or
// applies the defaults, then loads the main window and starts writing the
// library's missing starter shapes (mod_Shape::LancerFormesDepart). Returns
// without loading it only when the stored page size is too large.
void ChargerPreferences(bool forcerDefauts);
// Creates the main window and runs its load step.
void ChargerFenetrePrincipale();
// Last step of the main window's load: the splash goes, the window shows, the
// worker starts and the second stage is armed.
void AfficherFenetrePrincipale();
// Second stage, run by the main window's TimerFinOuverture: crash recovery,
// the command-line files and the welcome window.
void FinirOuverture();
// Opens every file named on the command line; true when at least one was opened.
bool OuvrirLigneCommande();

// The command line as one text, each non-empty argument in double quotes; an
// argument naming an existing file is made absolute.
QString LigneCommandeDepuisArguments(const QStringList& arguments);
// The command line names something: once unquoted it is neither empty nor "%1".
bool LigneCommandeNommeQuelqueChose(const QString& ligne);
// The parts of the command line that name existing files, in their order.
QStringList FichiersLigneCommande(const QString& ligne);
// The snapshot to restore after a crash, from the sorted names of the undo
// folder's files: SAVDAT<count>.dat when it exists, else the last name; empty
// when neither exists.
QString ChoisirEtatARestaurer(const QString& dossierUndo, const QStringList& fichiers);
// The crash-recovery step of the second stage: lists the undo folder and, when
// it holds files, or the page store holds pages or the journal of a page
// operation, asks whether to restore them (mod_UndoRedo::RecupererEtat). Returns
// the file the document came back from (the snapshot, the journal, or the
// page store's folder), or an empty text.
QString ProposerRecuperation();
// The text after the last '/' of a path (the path itself when it has none).
QString DernierComposant(const QString& path);

// The main window and the splash while they are loaded.
frm_SVG* FenetrePrincipale();
// Deletes the windows of the start-up; the program's last step.
void LibererFenetres();
// Ends the program: the event loop quits as soon as it runs (or at once).
void FinirProgramme();
// FinirProgramme was called during this run.
bool ProgrammeTermine();
// Start-up with no one at the screen (installation checks): once the second
// stage is over the main window closes, through its usual close, instead of
// showing the welcome window. Set by main() from QB_QUIT_AFTER_START=1.
void QuitterApresOuverture(bool quitter);

// ---------------------------------------------------------------------------
// App-data folders
// ---------------------------------------------------------------------------

// The user's documents folder, or an empty text when it cannot be found.
QString DossierMesDocuments();
// Creates the missing folders of the app-data trees under
// mod_Declaration::DossierDonnees and DossierDonneesUtilisateur (owner-only),
// copies the data files shipped in the program folder that the common folder
// lacks, then prepares the per-user thumbnail databases.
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
