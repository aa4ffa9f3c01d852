#include "core/mod_Bib.h"

#include "ui/state_dialogs.h"
#include "core/state_startup.h"
#include "platform/folders.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>
#include <QWidget>

namespace mod_Bib {

namespace {

// Only web pages go to the browser: a file or script address would run or
// open something on this machine instead.
bool EstUrlWeb(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl VersUrl(const QString& adresse) { return QUrl(adresse.trimmed(), QUrl::StrictMode); }

} // namespace

bool EstAdresseWeb(const QString& adresse) { return EstUrlWeb(VersUrl(adresse)); }

bool OuvrirPageWeb(const QString& adresse, QWidget* owner) {
    Q_UNUSED(owner);
    const QUrl url = VersUrl(adresse);
    if (!EstUrlWeb(url)) return false;
    return QDesktopServices::openUrl(url);
}

void TelechargerBibliotheque() { OuvrirPageWeb(mod_Declaration::AdresseBibliotheque); }

void TelechargerFormes() { OuvrirPageWeb(mod_Declaration::AdresseFormes); }

void TelechargerBibliothequeSVG() { OuvrirPageWeb(mod_Declaration::AdresseBibliothequeSVG); }

void ChargerAdresses(const QString& fichier) {
    using namespace mod_Declaration;
    QSettings settings(fichier, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("addresses"));
    // An unquoted value holding a comma reads as a list: join it back.
    auto text = [&](const char* key) {
        const QVariant v = settings.value(QLatin1String(key));
        const QString s = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
        return s.trimmed();
    };
    auto page = [&](const char* key) {
        const QString value = text(key);
        return EstAdresseWeb(value) ? value : QString();
    };
    AdresseTutoriels = page("tutorials");
    AdresseBibliotheque = page("clipart");
    AdresseFormes = page("shapes");
    AdresseBibliothequeSVG = page("svg");
    AdresseDemonstration = page("demo");
    AdresseNouveautes = page("news");
    AdresseAccueil = page("home");
    AdresseReseauSocial = page("social");
    // Shown inside a message: one line, nothing that would reshape the text.
    const QString support = text("support");
    AdresseSupport = support.contains(QLatin1Char('\n')) || support.contains(QLatin1Char('\r')) ? QString() : support;
}

QString FichierAdresses() { return qb::JoinPath(qb::ProgramFolder(), QStringLiteral("addresses.ini")); }

} // namespace mod_Bib
