/*
 * Chooses the help page that matches the active panel and opens it in the help window.
 * AfficherAide reads the panel name, tool sub-mode and brush type from mod_Declaration, has
 * SujetAide turn them into a page, and falls back to the table of contents when there is none.
 * Both ways of opening end in Ouvrir, which also records the request for DerniereAide.
 */
#include "i18n/mod_Aide.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "platform/folders.h"
#include "ui/frm_Aide.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"

namespace mod_Aide {

namespace {

// Empty until the first opening; afterwards an empty string means the contents were requested, so
// the two cases stay distinct.
std::optional<QString>& Derniere() {
    static std::optional<QString> derniere;
    return derniere;
}

struct Ligne {
    const char* contexte;
    const char* page;
    // True when this topic must open even if AideSommaire is set: AfficherAide clears that flag
    // before testing it.
    bool efface;
};

// Looked up from the top; the first equal key wins.
constexpr Ligne kSujets[] = {
    {"Raccourcis", "Raccourcis_clavier.htm", true},
    {"fMain", "Explorateur_de_photos.htm", false},
    {"frm_Automatiser", "Traitement_par_lots.htm", false},
    {"frm_Curves", "Filtres.htm#Courbes", true},
    {"frm_Niveaux", "Filtres.htm#Courbes", true},
    {"frm_Page", "Format_et_mise_en_page.htm", true},
    {"frm_ICC", "Affichage.htm", true},
    {"frm_Reduire", "Creation_dune_selection.htm", true},
    {"frm_Trace", "Vectorisation_de_limage.htm", true},
    {"frm_Enregistrer", "Exporter.htm", true},
    {"Select", "Selection2.htm", false},
    {"Path", "Modification_du_contour.htm", false},
    {"Rectangle", "Creation.htm#Creation_Rectangle", false},
    {"Cercle", "Creation.htm#Creation_Cercle", false},
    {"Etoile", "Creation.htm#Creation_Etoile", false},
    {"FreeHand", "Creation.htm#Creation_Libre", false},
    {"Calli", "Creation.htm#Creation_Calligraphie", false},
    {"Bezier", "Creation.htm#Creation_Bezier", false},
    {"Texte", "Creation.htm#Creation_Texte", false},
    {"Tableau", "Creation.htm#Creation_Tableau", false},
    {"Fill", "Contenu.htm", false},
    {"Transparence", "Transparence.htm", false},
    {"Glyph", "Creation.htm#Creation_Glyph", false},
    {"Transformation", "Transformation_non_lineaire.htm", false},
    {"Ombre", "Ombre.htm", false},
};

std::optional<QString> SujetRetouche(int32_t sousMode, int32_t typePinceau) {
    static const char* const kPinceaux[] = {"Pinceaux.htm",  "Motif.htm", "Transparence2.htm", "Couteau.htm",
                                            "Melange.htm",   "Copie.htm", "Deformations.htm"};
    switch (sousMode) {
    case 0: return QStringLiteral("Transformations_de_selections.htm");
    case 1:
        // The index is signed, so both ends are checked: 3 gives Couteau.htm, while -1 or 7 gives
        // no page and so leads to the contents.
        if (typePinceau >= 0 && typePinceau < int32_t(std::size(kPinceaux)))
            return QString::fromLatin1(kPinceaux[typePinceau]);
        return std::nullopt;
    case 2: return QStringLiteral("Remplissage.htm");
    case 3: return QStringLiteral("Filtres.htm");
    case 4: return QStringLiteral("Moulures.htm");
    case 6: return QStringLiteral("Creation_dune_selection2.htm");
    case 7: return QStringLiteral("3D.htm");
    case 8: return QStringLiteral("PlugIns.htm");
    default: return std::nullopt;
    }
}

void Ouvrir(const QString& page) {
    // Keeps the page as requested, before PageSommaire replaces an empty one.
    Derniere() = page;
    frm_Aide::Afficher(main_window::Fenetre(), DossierAide(), page.isEmpty() ? QString::fromLatin1(PageSommaire) : page);
}

} // namespace

QString DossierAide() { return qb::ProgramFolder() + QStringLiteral("/help/"); }

Sujet SujetAide(const QString& contexte, int32_t sousModeOutil, int32_t typePinceau) {
    // Retouche has no row in kSujets because its page depends on the sub-mode and brush. Its false
    // leaves a pending AideSommaire in force.
    if (contexte == QLatin1String("Retouche")) return {SujetRetouche(sousModeOutil, typePinceau), false};
    for (const Ligne& l : kSujets)
        if (contexte == QLatin1String(l.contexte)) return {QString::fromLatin1(l.page), l.efface};
    return {};
}

void AfficherSommaireAide() { Ouvrir(QString()); }

void AfficherAide() {
    namespace D = mod_Declaration;
    const Sujet sujet = SujetAide(D::PanneauActif, D::SousModeOutil, D::ModePinceau);
    // For "frm_Curves" a set flag is dropped here and the curves topic opens; for "fMain" it
    // survives and the contents open instead.
    if (sujet.efface) D::AideSommaire = vb::False;
    if (!sujet.page || D::AideSommaire) {
        // The flag serves one request only, so the next call for the same panel can reach its
        // topic.
        D::AideSommaire = vb::False;
        AfficherSommaireAide();
        return;
    }
    Ouvrir(*sujet.page);
}

std::optional<QString> DerniereAide() { return Derniere(); }

} // namespace mod_Aide
