/*
 * Puts local file paths on the clipboard as URLs.
 */
#include "browser/mod_ClipBoard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace mod_ClipBoard {

bool CopierFichiers(const std::vector<QString>& chemins) {
    // The cast gives null both without an application and with a console one, so clipboard() is
    // not reached then.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QClipboard* presse = QGuiApplication::clipboard();
    if (!presse) return false;
    QList<QUrl> adresses;
    for (const QString& c : chemins)
        if (!c.isEmpty()) adresses << QUrl::fromLocalFile(c);
    // setMimeData takes ownership, so donnees is not deleted here.
    auto* donnees = new QMimeData;
    donnees->setUrls(adresses);
    presse->setMimeData(donnees);
    return true;
}

} // namespace mod_ClipBoard
