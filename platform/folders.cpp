/*
 * Resolves folder paths from environment variables, Qt's standard locations and compile-time
 * macros, creates folders with owner-only access, and joins path pieces. The lookups keep no state
 * and create nothing: the environment is read again at each call, and a returned path may not
 * exist until CreatePrivateFolder makes it.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace qb {
namespace {

QString XdgFolder(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // A relative value counts as unset, so the folder does not move with the working directory.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + "/" + fallbackUnderHome);
}

// The home folder stands in for a standard folder the account lacks: the
// file dialogs opened on a folder that does not exist take its last name
// for the name of the file.
QString StandardFolder(QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() || !QFileInfo(path).isDir() ? QDir::homePath() : path;
}

} // namespace

QString CommonAppDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
QString UserAppDataFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
QString DocumentsFolder() { return StandardFolder(QStandardPaths::DocumentsLocation); }
QString DesktopFolder() { return StandardFolder(QStandardPaths::DesktopLocation); }

QString ProgramFolder() {
    const QString overridden = qEnvironmentVariable("QB_PROGRAM_FOLDER");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden);
    if (QCoreApplication::instance()) {
        // applicationDirPath needs the application object, hence the test above. A program in
        // /usr/bin gives /usr/share/quillobant.
        const QString installed =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quillobant");
        if (QFileInfo(installed).isDir()) return installed;
    }
#ifdef QB_SOURCE_RESOURCES
    if (QFileInfo(QStringLiteral(QB_SOURCE_RESOURCES)).isDir()) return QStringLiteral(QB_SOURCE_RESOURCES);
#endif
    return QStringLiteral(QB_INSTALL_RESOURCES);
}

bool CreatePrivateFolder(const QString& path) {
    QFileInfo info(path);
    if (info.isDir()) return true;
    if (info.exists()) return false;
    const QString parent = info.absolutePath();
    // Missing ancestors are made first, outermost to innermost; the root, its own parent, ends the
    // recursion.
    if (parent != info.absoluteFilePath() && !QFileInfo(parent).isDir() && !CreatePrivateFolder(parent))
        return false;
    // mkdir also fails when another process has just made the folder, so a fresh QFileInfo
    // decides.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir();
}

QString JoinPath(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    QString left = a, right = b;
    while (left.endsWith('/') && left.size() > 1) left.chop(1);
    while (right.startsWith('/')) right.remove(0, 1);
    // "a//" and "/b" give "a/b"; a left part of "/" keeps its slash, giving "/b" and not "//b".
    return left == "/" ? "/" + right : left + "/" + right;
}

} // namespace qb
