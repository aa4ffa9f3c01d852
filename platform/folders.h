// Where the program keeps its files. The "common app-data" folder is per
// user: nothing the program writes is shared with others.
//   common app-data -> $XDG_DATA_HOME   (default ~/.local/share)
//   user app-data   -> $XDG_CONFIG_HOME (default ~/.config)
// The program appends "Quillobant" to these folders itself.
#ifndef PLATFORM_FOLDERS_H
#define PLATFORM_FOLDERS_H

#include <QString>

namespace qb {

QString CommonAppDataFolder();
QString UserAppDataFolder();
// The user's documents and desktop folders, or the home folder where the
// account has none.
QString DocumentsFolder();
QString DesktopFolder();
// Read-only resources shipped with the program: the install prefix's
// share/quillobant, or resources/ of the source tree when run from a build.
// $QB_PROGRAM_FOLDER overrides both (tests).
QString ProgramFolder();

// Creates the folder and its missing parents with owner-only access (0700).
bool CreatePrivateFolder(const QString& path);

// Joins path pieces with single '/' separators.
QString JoinPath(const QString& a, const QString& b);

} // namespace qb

#endif
