#include "text/texte_remplacement.h"

#include <QStringMatcher>
#include <QStringView>
#include <utility>

namespace mod_Texte {

// One pass into a new string with one matcher: replacing in place would move
// the rest of a long run at each occurrence.
void RemplacerDans(QString& t, const QString& cherche, const QString& remplacement, Qt::CaseSensitivity c) {
    if (cherche.isEmpty()) return;
    const QStringMatcher motif(cherche, c);
    qsizetype p = motif.indexIn(t, 0);
    if (p < 0) return;
    QString resultat;
    // Room for a longer replacement at every few characters, grown once at most.
    resultat.reserve(remplacement.size() > cherche.size() ? t.size() + t.size() / 2 : t.size());
    qsizetype depuis = 0;
    for (; p >= 0; p = motif.indexIn(t, depuis)) {
        resultat += QStringView(t).mid(depuis, p - depuis);
        resultat += remplacement;
        depuis = p + cherche.size();
    }
    resultat += QStringView(t).mid(depuis);
    t = std::move(resultat);
}

} // namespace mod_Texte
