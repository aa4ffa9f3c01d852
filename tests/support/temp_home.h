// Points HOME and the XDG folders at a fresh temporary folder for the life of
// the object, so that a test never reads or writes the user's real files.
#ifndef TESTS_SUPPORT_TEMP_HOME_H
#define TESTS_SUPPORT_TEMP_HOME_H

#include <QString>
#include <QTemporaryDir>
#include <map>

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString root() const { return dir_.path(); }
    QString dataHome() const { return root() + "/data"; }     // common app-data
    QString configHome() const { return root() + "/config"; } // user app-data
    QString programFolder() const { return root() + "/program"; }

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> saved_;
    void set(const char* name, const QString& value);
};

// Writes a file, creating its folder; returns false on failure.
bool WriteTestFile(const QString& path, const QByteArray& bytes);
QByteArray ReadTestFile(const QString& path);

#endif
