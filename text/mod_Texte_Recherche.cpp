// Find and replace in the text being edited. The search position is the
// shared selection, so a click in the text between two calls moves it; an
// occurrence lies inside one run (text that continues into the next run never
// matches) and ends selected. A text that is absent is not reported: it
// leaves the caret at the start of the text.
#include "text/mod_Texte.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "text/frm_RechercherTexte.h"
#include "text/frm_Spell.h"
#include "text/texte_remplacement.h"

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

ObjetDessin* TexteCourant() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return o && o->TypeObjet == object_kinds::GenreTexte ? o : nullptr;
}

void Selectionner(int32_t r, int32_t debut, int32_t fin) {
    D::SelRunDebut = D::SelRunFin = r;
    D::SelPosDebut = debut;
    D::SelPosFin = fin;
}

Qt::CaseSensitivity Casse(bool respectee) { return respectee ? Qt::CaseSensitive : Qt::CaseInsensitive; }

// The first occurrence in the runs from `premier` on, the first run searched
// from offset `depuis`; false when there is none.
bool Chercher(const ObjetDessin& o, const QString& cherche, int32_t premier, int32_t depuis, Qt::CaseSensitivity c) {
    const int32_t n = int32_t(o.Runs.size());
    for (int32_t i = std::max(premier, 0); i < n; ++i) {
        const QString& t = o.Runs[size_t(i)].Texte;
        const int32_t debut = i == premier ? depuis : 0;
        if (debut < 0 || debut > t.size()) continue;
        const qsizetype p = t.indexOf(cherche, debut, c);
        if (p < 0) continue;
        Selectionner(i, int32_t(p), int32_t(p + cherche.size()));
        return true;
    }
    return false;
}

void ChercherSuivant(const QString& cherche, bool casseRespectee) {
    const Qt::CaseSensitivity c = Casse(casseRespectee);
    const ObjetDessin* o = TexteCourant();
    if (!o || !Chercher(*o, cherche, D::SelRunDebut, D::SelPosFin, c)) {
        Selectionner(0, 0, 0);
        if (o) Chercher(*o, cherche, 0, 0, c);
    }
    mod_Tracer::Redessiner(false);
}

// Lays the object out again, redraws it and takes one text undo state.
void FinirRemplacement() {
    const int32_t n = D::ObjetCourant;
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    mod_Tracer::Redessiner(false);
    mod_UndoRedoTexte::SauverEtat();
}

} // namespace

void RechercherSuivant(const QString& cherche, bool depuisDebut) {
    if (cherche.isEmpty()) return;
    if (depuisDebut) Selectionner(0, 0, 0);
    ChercherSuivant(cherche, frm_RechercherTexte::CasseRespectee());
}

void RechercherSuivantRemplacement(const QString& cherche) {
    if (cherche.isEmpty()) return;
    ChercherSuivant(cherche, frm_RemplacerTexte::CasseRespectee());
}

void RemplacerTexte(const QString& cherche, const QString& remplacement) {
    if (cherche.isEmpty()) return;
    if (ObjetDessin* o = TexteCourant(); o && D::SelRunDebut >= 0 && size_t(D::SelRunDebut) < o->Runs.size()) {
        QString& s = o->Runs[size_t(D::SelRunDebut)].Texte;
        const int32_t debut = std::clamp(D::SelPosDebut, 0, int32_t(s.size()));
        const int32_t fin = std::clamp(D::SelPosFin, debut, int32_t(s.size()));
        const QString choisi = s.mid(debut, fin - debut);
        const bool egal = frm_RemplacerTexte::CasseRespectee() ? choisi == cherche
                                                                : choisi.toLower() == cherche.toLower();
        if (egal) s = s.left(debut) + DansPageDeCode(remplacement) + s.mid(fin);
    }
    FinirRemplacement();
    RechercherSuivantRemplacement(cherche);
}

void RemplacerToutTexte(const QString& cherche, const QString& remplacement) {
    if (cherche.isEmpty()) return;
    const Qt::CaseSensitivity c = Casse(frm_RemplacerTexte::CasseRespectee());
    // Only a replacement that goes in is brought into the code page (and said).
    if (ObjetDessin* o = TexteCourant(); o && Chercher(*o, cherche, 0, 0, c)) {
        const QString mis = DansPageDeCode(remplacement);
        for (RunTexte& run : o->Runs) RemplacerDans(run.Texte, cherche, mis, c);
    }
    Selectionner(0, 0, 0);
    FinirRemplacement();
}

void AfficherCorrectionOrthographe() { frm_Spell::Afficher(main_window::Fenetre()); }

void AfficherRemplacerTexte() {
    if (D::ModeOutil == tool_modes::OutilTexte) frm_RemplacerTexte::Afficher(main_window::Fenetre());
}

} // namespace mod_Texte
