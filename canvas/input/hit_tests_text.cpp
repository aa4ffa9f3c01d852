// The hover tests of the text tool: texts, characters, frame handles and
// the sides of the frames; the drag of selected text and the tab drags.
#include "canvas/input/hit_tests.h"

#include "canvas/input/hit_tests_internal.h"
#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "text/mod_Texte.h"

#include <QTransform>
#include <cmath>
#include <utility>

namespace hit_tests {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace detail;

namespace {

// The topmost visible text holding the point (locked ones too), or 0.
int32_t TexteDuDessus(QPointF p) {
    for (int32_t j : OrdreDuHautVersLeBas()) {
        const ObjetDessin& objet = Objet(j);
        if (EstTexte(objet) && Visible(objet) && Contient(objet.Region, p)) return j;
    }
    return 0;
}

// The first character region (neither absent nor infinite) holding the point.
void TesterCaracteresTexte(const ObjetDessin& objet, QPointF p) {
    for (size_t j = 0; j < objet.RegionsCaracteres.size(); ++j) {
        const RegionHandle& region = objet.RegionsCaracteres[j];
        if (!region || region->IsInfinite() || !region->IsVisible(p)) continue;
        D::TypePoignee = PoigneeCaractere;
        D::CaractereSurvol = static_cast<int32_t>(j);
        return;
    }
}

// A point on the frame's outline near its right side gives the width handle,
// else near its bottom side the height handle, measured in the frame's own,
// unturned coordinates; the band is 10 units, strict.
int32_t CoteDuCadre(const ObjetDessin& objet, QPointF p) {
    if (!SurLigne(objet.Chemin, p)) return PoigneeAucune;
    const QTransform matrice = objet.Matrice ? *objet.Matrice : QTransform();
    bool inversible = false;
    const QTransform inverse = matrice.inverted(&inversible);
    // A matrix that cannot be inverted is used as it is, as GDI+ leaves it.
    const QTransform versCadre = inversible ? inverse : matrice;
    const QPointF q = versCadre.map(p);
    const QRectF cadre = versCadre.map(objet.Chemin->toQPainterPath()).boundingRect();
    if (std::fabs(cadre.x() + cadre.width() - q.x()) < 10) return PoigneeLargeur;
    if (std::fabs(cadre.y() + cadre.height() - q.y()) < 10) return PoigneeHauteur;
    return PoigneeAucune;
}

// The I-beam, or the arrow over the selected text (a press there drags it).
// The ends of the selection are ordered first: the caret may be either end.
Curseur CurseurCaractere() {
    std::pair<int32_t, int32_t> debut{D::SelRunDebut, D::SelPosDebut}, fin{D::SelRunFin, D::SelPosFin};
    if (debut == fin) return Curseur::Texte;
    if (fin < debut) std::swap(debut, fin);
    int32_t p = 0;
    const int32_t r = mod_Texte::TrouverRunCaractere(D::ObjetCourant, D::CaractereSurvol, p);
    bool dedans = false;
    if (debut.first == fin.first) {
        dedans = r == debut.first && debut.second <= p && p <= fin.second;
    } else {
        dedans = (r == fin.first && p < fin.second) || (r == debut.first && p >= debut.second) ||
                 (debut.first < r && r < fin.first);
    }
    return dedans ? Curseur::Fleche : Curseur::Texte;
}

} // namespace

Curseur WhatRegionOverTexte(float x, float y, int16_t S) {
    const QPointF p = PointDocument(x, y);
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::CelluleSurvol = 0;
    if (const int32_t j = TexteDuDessus(p)) {
        D::TypePoignee = PoigneeObjet;
        D::IndexSurvol = j;
    }
    // The current text, unless locked, wins over a text stacked above it.
    const int32_t courant = D::ObjetCourant;
    if (courant >= 1 && courant <= DernierObjet()) {
        const ObjetDessin& objet = Objet(courant);
        if (Visible(objet) && !Verrouille(objet) && EstTexte(objet) && Contient(objet.Region, p)) {
            D::TypePoignee = PoigneeObjet;
            D::IndexSurvol = courant;
        }
    }
    const int32_t n = DernierObjet();
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& objet = Objet(i);
        if (!Visible(objet) || !EstTexte(objet)) continue;
        TesterCaracteresTexte(objet, p);
        int32_t cadre = PoigneeAucune;
        if (Contient(objet.RegionCadreTexte, p)) cadre = PoigneeCadreTexte;
        else cadre = CoteDuCadre(objet, p);
        if (cadre == PoigneeAucune && Contient(objet.RegionPoignee3, p)) cadre = PoigneeCadreTexte4;
        if (cadre != PoigneeAucune) { // a frame hit ends the test
            D::TypePoignee = cadre;
            D::IndexSurvol = i;
            break;
        }
    }
    if (S == 4) return Curseur::Inchange;
    Curseur curseur = Curseur::Inchange;
    switch (D::TypePoignee) {
    case PoigneeAucune: curseur = Curseur::Fleche; break;
    case PoigneeObjet: curseur = D::ModeOutil == OutilTexte ? Curseur::Fleche : Curseur::Deplacer; break;
    case PoigneeCaractere: curseur = CurseurCaractere(); break;
    case PoigneeCadreTexte: curseur = Curseur::Deplacer; break;
    case PoigneeLargeur: curseur = Curseur::RedimH; break;
    case PoigneeHauteur: curseur = Curseur::RedimV; break;
    default: break;
    }
    AppliquerCurseur(curseur);
    return curseur;
}

void WhatRegionOverTexteDeplacer(float x, float y) {
    const QPointF p = PointDocument(x, y);
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::CelluleSurvol = 0;
    if (const int32_t j = TexteDuDessus(p)) {
        D::TypePoignee = PoigneeObjet;
        D::IndexSurvol = j;
    }
    // The drop target of the dragged text: 0 over empty canvas.
    D::ObjetCourant = D::IndexSurvol;
}

Curseur WhatRegionOverTexteDraging(float x, float y) {
    const QPointF p = PointDocument(x, y);
    D::TypePoignee = PoigneeAucune;
    const int32_t n = DernierObjet();
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& objet = Objet(i);
        if (!Visible(objet)) continue;
        if (Contient(objet.RegionPoignee1, p)) {
            D::TypePoignee = PoigneeTexteDeplacer;
            D::IndexSurvol = i;
        }
        if (Contient(objet.RegionPoignee2, p)) {
            D::TypePoignee = PoigneeTexteCouper;
            D::IndexSurvol = i;
        }
    }
    Curseur curseur = Curseur::Inchange;
    if (D::TypePoignee == PoigneeAucune) curseur = Curseur::DeplacerTexte;
    else if (D::IndexSurvol != D::ObjetCourant) curseur = Curseur::CollerTexte;
    AppliquerCurseur(curseur);
    return curseur;
}

} // namespace hit_tests
