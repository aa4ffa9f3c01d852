/*
 * Tracks one search window through a guarded pointer and turns the typed words into a search
 * address, handed to the base class through the Adresse override.
 */
#include "vector/frm_ChercherSvg.h"

#include "ui/state_dialogs.h"

#include <QPointer>

namespace {

QPointer<frm_ChercherSvg> g_instance;

} // namespace

void frm_ChercherSvg::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    (new frm_ChercherSvg(owner))->show();
}

frm_ChercherSvg* frm_ChercherSvg::Instance() { return g_instance.data(); }

QString frm_ChercherSvg::AdresseRecherche(const QString& racine, const QString& mots) {
    QString texte = mots;
    while (texte.contains(QStringLiteral("  "))) texte.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Only runs of spaces are collapsed, and before this step, so "a  - b" becomes "a - b" and
    // then "a+++b".
    for (const QChar separateur : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char(';'), QLatin1Char('-')})
        texte.replace(separateur, QLatin1Char('+'));
    // Trailing slashes go so that one slash precedes "search", whether the root is given as "r",
    // "r/" or "r//".
    QString base = racine;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/search/?query=") + texte;
}

frm_ChercherSvg::frm_ChercherSvg(QWidget* owner)
    : KeywordSearchWindow(owner, QStringLiteral("frm_ChercherSvg"), QStringLiteral("   Recherche de clipart"), 6144,
                          mod_Declaration::AdresseRechercheClipart) {
    g_instance = this;
}

frm_ChercherSvg::~frm_ChercherSvg() {
    if (g_instance == this) g_instance = nullptr;
}

QString frm_ChercherSvg::Adresse(const QString& racine, const QString& mots) const {
    return AdresseRecherche(racine, mots);
}
