/*
 * Builds a photo search address from typed key words and keeps track of the one dialog that asks
 * for them. The constructor records the dialog in g_instance, which AfficherEnfant tests so as to
 * raise an open one instead of making another. Adresse only forwards to the static
 * AdresseRecherche, so the address can also be built without a dialog.
 */
#include "templates/frm_ChercherPhoto.h"

#include "ui/state_dialogs.h"

#include <QPointer>
#include <QUrl>

namespace {

QPointer<frm_ChercherPhoto> g_instance;

} // namespace

void frm_ChercherPhoto::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    (new frm_ChercherPhoto(owner))->show();
}

frm_ChercherPhoto* frm_ChercherPhoto::Instance() { return g_instance.data(); }

QString frm_ChercherPhoto::AdresseRecherche(const QString& racine, const QString& mots) {
    QString texte = mots;
    while (texte.contains(QStringLiteral("  "))) texte.replace(QStringLiteral("  "), QStringLiteral(" "));
    QStringList morceaux;
    QString morceau;
    for (const QChar c : texte) {
        // Each separator ends a piece, even an empty one: "a - b/c" gives a, two empty pieces, b
        // and c, and so the query text a+++b+c.
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char(';') || c == QLatin1Char('-')) {
            morceaux << morceau;
            morceau.clear();
        } else {
            morceau += c;
        }
    }
    morceaux << morceau;
    QStringList codes;
    // Encoding after the split keeps the joining '+' literal, while a typed '+' becomes %2B.
    for (const QString& m : morceaux) codes << QString::fromLatin1(QUrl::toPercentEncoding(m));
    QString base = racine;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/fr/photos/?image_type=&cat=&min_width=&min_height=&q=") +
           codes.join(QLatin1Char('+')) + QStringLiteral("&order=popular");
}

frm_ChercherPhoto::frm_ChercherPhoto(QWidget* owner)
    : KeywordSearchWindow(owner, QStringLiteral("frm_ChercherPhoto"),
                          QStringLiteral("Recherche de photos du domaine public"), 6192, mod_Declaration::AdressePhotos) {
    g_instance = this;
}

frm_ChercherPhoto::~frm_ChercherPhoto() {
    if (g_instance == this) g_instance = nullptr;
}

QString frm_ChercherPhoto::Adresse(const QString& racine, const QString& mots) const {
    return AdresseRecherche(racine, mots);
}
