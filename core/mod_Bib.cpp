#include "core/mod_Bib.h"

#include "ui/state_dialogs.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace mod_Bib {

namespace {

// Only web pages go to the browser: a file or script address would run or
// open something on this machine instead.
bool EstAdresseWeb(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool OuvrirPageWeb(const QString& adresse, QWidget* owner) {
    Q_UNUSED(owner);
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    if (!EstAdresseWeb(url)) return false;
    return QDesktopServices::openUrl(url);
}

void TelechargerBibliotheque() { OuvrirPageWeb(mod_Declaration::AdresseBibliotheque); }

void TelechargerFormes() { OuvrirPageWeb(mod_Declaration::AdresseFormes); }

void TelechargerBibliothequeSVG() { OuvrirPageWeb(mod_Declaration::AdresseBibliothequeSVG); }

} // namespace mod_Bib
