#include "core/mod_Bib.h"

#include "ui/state_dialogs.h"
#include "core/state_startup.h"
#include "platform/folders.h"
#include "platform/read_file.h"

#include <QDesktopServices>
#include <QHash>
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

// The keys of the [addresses] group and their values as written (surrounding
// quotes removed). The file is read whole through the regular-file reader:
// a FIFO or a device put in its place leaves every address empty instead of
// holding start-up.
QHash<QString, QString> LireGroupeAdresses(const QString& fichier) {
    QHash<QString, QString> valeurs;
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(fichier, qb::kTailleMaxTexte, octets)) return valeurs;
    bool dansGroupe = false;
    for (const QString& brute : QString::fromUtf8(octets).split(QLatin1Char('\n'))) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char(';')) || ligne.startsWith(QLatin1Char('#'))) continue;
        if (ligne.startsWith(QLatin1Char('['))) {
            dansGroupe = ligne == QLatin1String("[addresses]");
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (!dansGroupe || egal <= 0) continue;
        QString valeur = ligne.mid(egal + 1).trimmed();
        if (valeur.size() >= 2 && valeur.startsWith(QLatin1Char('"')) && valeur.endsWith(QLatin1Char('"')))
            valeur = valeur.mid(1, valeur.size() - 2);
        valeurs.insert(ligne.left(egal).trimmed(), valeur);
    }
    return valeurs;
}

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
    const QHash<QString, QString> valeurs = LireGroupeAdresses(fichier);
    auto text = [&](const char* key) { return valeurs.value(QLatin1String(key)).trimmed(); };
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
    AdressePhotos = page("photos");
    AdresseRechercheClipart = page("clipartsearch");
    AdresseContact = text("contact");
    // Shown inside a message: one line, nothing that would reshape the text.
    const QString support = text("support");
    AdresseSupport = support.contains(QLatin1Char('\n')) || support.contains(QLatin1Char('\r')) ? QString() : support;
}

QString FichierAdresses() { return qb::JoinPath(qb::ProgramFolder(), QStringLiteral("addresses.ini")); }

} // namespace mod_Bib
