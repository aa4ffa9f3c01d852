// Small services of text editing: the word under a double-click, the pass
// that lays the text out again after a line-spacing change, and the removal
// of paragraph marks that joins the lines of a text.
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

#include <algorithm>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

const QChar Marque(0x00A4);
const QChar Blanc(u' ');

ObjetDessin* TexteCourant() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return o && o->TypeObjet == object_kinds::GenreTexte && !o->Runs.empty() ? o : nullptr;
}

bool Separateur(QChar c) { return c == Blanc || c == Marque; }

// Both ends of the selection on an existing run, their offsets inside it.
void BornerSelection(const ObjetDessin& o) {
    const int32_t dernier = int32_t(o.Runs.size()) - 1;
    for (auto [r, p] : {std::pair{&D::SelRunDebut, &D::SelPosDebut}, std::pair{&D::SelRunFin, &D::SelPosFin}}) {
        *r = std::clamp(*r, 0, dernier);
        *p = std::clamp(*p, 0, int32_t(o.Runs[size_t(*r)].Texte.size()));
    }
}

} // namespace

void SelectionnerMot() {
    const ObjetDessin* o = TexteCourant();
    if (D::TypePoignee != tool_modes::PoigneeCaractere || !o) return;
    const int32_t r = D::SelRunDebut;
    if (r < 0 || size_t(r) >= o->Runs.size()) return;
    const QString& s = o->Runs[size_t(r)].Texte;
    const int32_t k = std::clamp(D::SelPosDebut, 0, int32_t(s.size()));
    // The word begins after the last blank or mark before the caret, and ends
    // before a mark that follows, or after the blank that follows it.
    int32_t debut = k;
    while (debut > 0 && !Separateur(s[debut - 1])) --debut;
    const int32_t blanc = int32_t(s.indexOf(Blanc, k)), marque = int32_t(s.indexOf(Marque, k));
    int32_t fin = int32_t(s.size());
    if (marque >= 0 && (blanc < 0 || marque < blanc)) fin = marque;
    else if (blanc >= 0) fin = blanc + 1;
    D::SelPosDebut = debut;
    D::SelRunFin = r;
    D::SelPosFin = fin;
    main_window::Redessiner(false);
}

void RedessinerTexte() {
    MettreEnPageTexte(D::ObjetCourant);
    mod_Tracer::RedessinerTexteEdite();
}

void NeRienFaire() {}
void NeRienFaire2() {}
void NeRienFaire3() {}
void NeRienFaire4() {}
void NeRienFaire5() {}

void SupprimerRetoursLigne() {
    if (vb::IsTrue(D::MultiSelection)) return;
    ObjetDessin* o = TexteCourant();
    if (!o) return;
    mod_UndoRedoTexte::SauverEtat();
    const int32_t dernier = int32_t(o->Runs.size()) - 1;
    int32_t premier = 0, fin = dernier;
    if (D::SelRunDebut != D::SelRunFin) {
        premier = std::clamp(std::min(D::SelRunDebut, D::SelRunFin), 0, dernier);
        fin = std::clamp(std::max(D::SelRunDebut, D::SelRunFin), 0, dernier);
    }
    for (int32_t i = premier; i < fin; ++i) {
        QString& gauche = o->Runs[size_t(i)].Texte;
        QString& droite = o->Runs[size_t(i) + 1].Texte;
        // A word cut at a line end is whole again.
        if (gauche.endsWith(u'-') && droite.startsWith(Marque)) gauche.chop(1);
        droite.remove(Marque);
    }
    BornerSelection(*o);
    const int32_t n = D::ObjetCourant;
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    main_window::Redessiner(false);
    mod_UndoRedoTexte::SauverEtat();
}

} // namespace mod_Texte
