/*
 * Redirects the process environment to the temporary folder and puts it back on destruction, while
 * the folder still exists, since members are destroyed after the destructor's body. The two file
 * helpers work on any path.
 */
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

TempHome::TempHome() {
    set("HOME", root());
    set("XDG_DATA_HOME", dataHome());
    set("XDG_CONFIG_HOME", configHome());
    set("XDG_DOCUMENTS_DIR", root() + "/Documents");
    set("XDG_DESKTOP_DIR", root() + "/Desktop");
    set("QB_PROGRAM_FOLDER", programFolder());
    for (const QString& sub : {dataHome(), configHome(), programFolder()}) QDir().mkpath(sub);
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        // A null array records a variable that was not set, while an empty one records a variable
        // set to nothing; each is restored as it was.
        if (value.isNull())
            unsetenv(name.constData());
        else
            setenv(name.constData(), value.constData(), 1);
    }
}

void TempHome::set(const char* name, const QString& value) {
    // Only the first call for a name saves its value, so setting it again cannot overwrite the
    // original.
    if (!saved_.count(name)) {
        const char* old = std::getenv(name);
        saved_[name] = old ? QByteArray(old) : QByteArray();
    }
    setenv(name, QFile::encodeName(value).constData(), 1);
}

bool WriteTestFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QByteArray ReadTestFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
