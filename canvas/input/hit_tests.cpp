// The hover tests of the selection tools and of picture mode, the
// vector-brush guide, the filter preview's markers, the envelope and the
// framed picture.
#include "canvas/input/hit_tests.h"

#include "brushes/mod_Curseur.h"
#include "canvas/input/hit_tests_internal.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <algorithm>
#include <cmath>

namespace hit_tests {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace detail;

namespace detail {

std::vector<int32_t> OrdreDuHautVersLeBas() {
    std::vector<int32_t> ordre = mod_Tracer::OrdreDessin();
    std::reverse(ordre.begin(), ordre.end());
    std::erase(ordre, 0);
    return ordre;
}

} // namespace detail

namespace {

void Survol(int32_t genre, int32_t objet) {
    D::TypePoignee = genre;
    D::IndexSurvol = objet;
}

void SurvolNoeud(int32_t genre, int32_t objet, int32_t noeud) {
    Survol(genre, objet);
    D::NoeudSurvol = noeud;
}

// Every hover test starts from "nothing under the pointer".
void Reinitialiser() {
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::CelluleSurvol = 0;
}

// The node tests of a path being edited: within a node the end point wins
// over the control points, they over the start point, and all of them over
// the segment; a later node wins over an earlier one. Control points count
// only while they are shown.
void TesterNoeuds(int32_t j, QPointF p) {
    const ObjetDessin& objet = Objet(j);
    const bool controles = D::AfficherTangentes != 0;
    for (size_t k = 0; k < objet.Noeuds.size(); ++k) {
        const NoeudChemin& noeud = objet.Noeuds[k];
        const auto n = static_cast<int32_t>(k);
        if (SurLigne(noeud.CheminSegment, p)) SurvolNoeud(PoigneeSegment, j, n);
        if (Contient(noeud.RegionsPoignees[0], p)) SurvolNoeud(PoigneePointDebut, j, n);
        if (controles && Contient(noeud.RegionsPoignees[1], p)) SurvolNoeud(PoigneeControle1, j, n);
        if (controles && Contient(noeud.RegionsPoignees[2], p)) SurvolNoeud(PoigneeControle2, j, n);
        if (Contient(noeud.RegionsPoignees[3], p)) SurvolNoeud(PoigneePointFin, j, n);
    }
}

// The eight contour-frame handles, the first in number order winning.
bool TesterCadreContour(QPointF p) {
    for (int32_t h = 1; h <= 8; ++h) {
        if (Contient(D::RegionsPoignees[static_cast<size_t>(h)], p)) {
            D::TypePoignee = PoigneeContour;
            D::PoigneeSurvolee = h;
            return true;
        }
    }
    return false;
}

// The guides, with a band 8 canvas pixels wide at every zoom.
bool TesterReperes(QPointF p) {
    const float largeur = 8.0f / D::Zoom;
    if (!std::isfinite(largeur)) return false; // no pen can be made
    auto tester = [&](const std::vector<Repere>& reperes, int32_t genre) {
        for (size_t i = 1; i < reperes.size(); ++i) {
            const PathHandle& chemin = reperes[i].Chemin;
            if (chemin && chemin->IsOutlineVisible(p, largeur)) {
                D::TypePoignee = genre;
                D::RepereCourant = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    };
    return tester(D::GuidesRegleV, PoigneeRepereV) || tester(D::GuidesRegleH, PoigneeRepereH);
}

// The topmost body the selection tools can grab: locked objects only when
// texts or tables, filled objects or texts.
void TesterCorps(QPointF p) {
    for (int32_t j : OrdreDuHautVersLeBas()) {
        const ObjetDessin& objet = Objet(j);
        if (Verrouille(objet) && !EstTexte(objet) && !EstTableau(objet)) continue;
        if (!Visible(objet) || !Contient(objet.Region, p)) continue;
        if (SansRemplissage(objet) && !EstTexte(objet)) continue;
        Survol(PoigneeObjet, j);
        return;
    }
}

// Unfilled objects (and kind 0) are grabbed by their line; the last in
// array order wins.
void TesterLignes(QPointF p) {
    const int32_t n = DernierObjet();
    for (int32_t j = 1; j <= n; ++j) {
        const ObjetDessin& objet = Objet(j);
        if (!(SansRemplissage(objet) || objet.TypeObjet == 0) || !Visible(objet)) continue;
        for (const NoeudChemin& noeud : objet.Noeuds) {
            if (SurLigne(noeud.CheminSegment, p)) Survol(PoigneeObjet, j);
        }
    }
}

// The character under the pointer in a text object: the first region, that
// is neither absent nor infinite, that holds the point.
void TesterCaracteres(const ObjetDessin& objet, QPointF p) {
    for (size_t c = 0; c < objet.RegionsCaracteres.size(); ++c) {
        const RegionHandle& region = objet.RegionsCaracteres[c];
        if (!region || region->IsInfinite() || !region->IsVisible(p)) continue;
        D::TypePoignee = PoigneeCaractere;
        D::CaractereSurvol = static_cast<int32_t>(c);
        return;
    }
}

// The handles of the current tool over every visible object, later hits
// replacing earlier ones.
void TesterPoigneesOutil(QPointF p) {
    const int32_t n = DernierObjet();
    const int32_t mode = D::ModeOutil;
    const bool pinceau = PinceauVectorielActif();
    for (int32_t j = 1; j <= n; ++j) {
        const ObjetDessin& objet = Objet(j);
        if (!Visible(objet)) continue;
        if (mode == OutilTexte) {
            if (!EstTexte(objet)) continue;
            if (objet.RegionsCaracteres.size() > 1) TesterCaracteres(objet, p);
            if (Contient(objet.RegionCadreTexte, p)) Survol(PoigneeCadreTexte, j);
            if (Contient(objet.RegionPoignee3, p)) Survol(PoigneeCadreTexte4, j);
        } else if (mode == OutilChemin) {
            if (j == D::ObjetCourant) TesterNoeuds(j, p);
        } else if (mode == OutilTransformation) {
            if (j > n - 2) TesterNoeuds(j, p);
        } else if (pinceau) {
            if (j == n) TesterNoeuds(j, p);
        } else {
            if (Contient(objet.RegionPoignee1, p)) Survol(PoigneeTexteDeplacer, j);
            if (Contient(objet.RegionPoignee2, p)) Survol(PoigneeTexteCouper, j);
        }
    }
}

// Alt alone shows the eyedropper in the selection tool and leaves the
// cursor alone elsewhere; otherwise the kind decides.
template <typename ParGenre> Curseur CurseurSurvol(int16_t S, ParGenre parGenre) {
    if (S == 4) return D::ModeOutil == OutilSelection ? Curseur::Pipette : Curseur::Inchange;
    return parGenre(D::TypePoignee);
}

Curseur Montrer(Curseur curseur) {
    AppliquerCurseur(curseur);
    return curseur;
}

} // namespace

void AppliquerCurseur(Curseur curseur) {
    const std::optional<QCursor>* choix = nullptr;
    switch (curseur) {
    case Curseur::Inchange: return;
    case Curseur::Pipette: mod_Curseur::AppliquerCurseurDessin(D::IconePipette); return;
    case Curseur::Fleche: choix = &D::CurseurFleche; break;
    case Curseur::Deplacer: choix = &D::CurseurDeplacement; break;
    case Curseur::Poignee: choix = &D::CurseurFlecheHaut; break;
    case Curseur::Texte: choix = &D::CurseurIBeam; break;
    case Curseur::RedimH: choix = &D::CurseurRedimH; break;
    case Curseur::RedimV: choix = &D::CurseurRedimV; break;
    case Curseur::Balance: choix = &D::CurseurBalance; break;
    case Curseur::FlecheBas: choix = &D::CurseurFlecheBas; break;
    case Curseur::FlecheDroite: choix = &D::CurseurFlecheDroite; break;
    case Curseur::DeplacerTexte: choix = &D::CurseurDeplacerTexte; break;
    case Curseur::CouperTexte: choix = &D::CurseurCouperTexte; break;
    case Curseur::CollerTexte: choix = &D::CurseurCollerTexte; break;
    case Curseur::GlisserTexte: choix = &D::CurseurDrag; break;
    }
    QWidget* boite = D::BoiteDessin;
    if (!boite || !choix) return;
    // A cursor whose picture could not be read leaves the system's cursor.
    if (*choix) boite->setCursor(**choix);
    else boite->unsetCursor();
}

bool PinceauVectorielActif() {
    const bool pinceau = D::FormesPinceau.size() > 1 || D::ImagePinceau > 0;
    const bool outil = D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilBezier;
    return pinceau && outil && D::GuidePinceauVectoriel != 0 && D::GuideEnEdition != 0;
}

Curseur WhatRegionOver(float x, float y, int16_t S) {
    const QPointF p = PointDocument(x, y);
    Reinitialiser();
    const int32_t n = DernierObjet();
    if (!TesterReperes(p) && n > 0) {
        TesterCorps(p);
        const bool cadre = D::ModeOutil != OutilTexte && TesterCadreContour(p);
        if (!cadre) {
            if (D::ModeOutil != OutilTexte) TesterLignes(p);
            TesterPoigneesOutil(p);
            // The blend layer's 42 x 42 marker: the shift by 21 centres its
            // grab zone on the marker point at zoom 1.
            if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheFusion &&
                Contient(D::RegionCentreRotation, PointDocument(x + 21, y + 21)))
                D::TypePoignee = PoigneeCentre;
        }
    }
    const Curseur curseur = CurseurSurvol(S, [](int32_t genre) {
        switch (genre) {
        case PoigneeAucune: return Curseur::Fleche;
        case PoigneePointDebut:
        case PoigneeControle1:
        case PoigneeControle2:
        case PoigneePointFin:
        case PoigneeGradientCentre:
        case PoigneeGradientTravers:
        case PoigneeContour:
        case PoigneeCadreTexte: return Curseur::Poignee;
        case PoigneeSegment: return D::ModeOutil == OutilSelection ? Curseur::Deplacer : Curseur::Poignee;
        case PoigneeObjet: {
            if (D::ModeOutil == OutilTexte) return Curseur::Fleche;
            const ObjetDessin& objet = Objet(D::IndexSurvol);
            const bool fige = (EstTexte(objet) || EstTableau(objet)) && objet.Verrouille == vb::True;
            return fige ? Curseur::Fleche : Curseur::Deplacer;
        }
        case PoigneeCaractere: return Curseur::Texte;
        case PoigneeRepereV: return D::ModeOutil == OutilSelection ? Curseur::RedimH : Curseur::Inchange;
        case PoigneeRepereH: return D::ModeOutil == OutilSelection ? Curseur::RedimV : Curseur::Inchange;
        case PoigneeCentre: return Curseur::Fleche;
        default: return Curseur::Inchange;
        }
    });
    D::ObjetSurvole = D::IndexSurvol;
    return Montrer(curseur);
}

Curseur WhatRegionOverPV(float x, float y, int16_t S) {
    const QPointF p = PointDocument(x, y);
    Reinitialiser();
    const int32_t n = DernierObjet();
    if (n > 0) {
        // The guide counts whatever its fill, lock or visibility.
        if (Contient(Objet(n).Region, p)) Survol(PoigneeObjet, n);
        if (!TesterCadreContour(p)) TesterNoeuds(n, p);
    }
    const Curseur curseur = CurseurSurvol(S, [](int32_t genre) {
        switch (genre) {
        case PoigneeAucune: return Curseur::Fleche;
        case PoigneePointDebut:
        case PoigneeControle1:
        case PoigneeControle2:
        case PoigneePointFin:
        case PoigneeGradientCentre:
        case PoigneeGradientTravers:
        case PoigneeSegment:
        case PoigneeContour:
        case PoigneeCadreTexte: return Curseur::Poignee;
        case PoigneeObjet: return D::ModeOutil == OutilTexte ? Curseur::Fleche : Curseur::Deplacer;
        default: return Curseur::Inchange;
        }
    });
    D::ObjetSurvole = D::IndexSurvol;
    return Montrer(curseur);
}

Curseur WhatRegionOverUP(float x, float y) {
    if (D::FiltreMasqueOuvert != 0 || D::FiltreCourant != 1) return Curseur::Inchange;
    return WhatRegionOverSonde(x, y, 0);
}

Curseur WhatRegionOverSonde(float x, float y, int16_t /*S*/) {
    Reinitialiser();
    // The sampler stays at one place on the screen: canvas pixels.
    if (Contient(D::RegionCentreSonde, QPointF(x, y))) D::TypePoignee = PoigneeSonde;
    return Montrer(D::TypePoignee == PoigneeSonde ? Curseur::Deplacer : Curseur::Balance);
}

Curseur WhatRegionOverCentreRotation(float x, float y, int16_t /*S*/) {
    Reinitialiser();
    // The shift by half the 40 x 60 marker centres the grab zone on the
    // centre point at zoom 1.
    if (Contient(D::RegionCentreRotation, PointDocument(x + 20, y + 30))) D::TypePoignee = PoigneeCentre;
    return Montrer(D::TypePoignee == PoigneeCentre ? Curseur::Deplacer : Curseur::Fleche);
}

Curseur WhatRegionOverTNL(float x, float y) {
    const QPointF p = PointDocumentParTermes(x, y);
    D::TypePoignee = PoigneeAucune;
    D::SurvolPoigneeTNL = vb::False;
    if (D::TypeTNL == 2) {
        // The press and the envelope drag read the handles' own flags.
        bool survol = false;
        for (PoigneeTNL* poignee : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLCentre, &D::PoigneeTNLAxe}) {
            poignee->Survol = vb::ToBool16(Contient(poignee->Region, p));
            survol = survol || poignee->Survol != 0;
        }
        D::SurvolPoigneeTNL = vb::ToBool16(survol);
        if (survol) return Curseur::Inchange;
    }
    const int32_t u = DernierObjet();
    const int32_t premier = std::max(u - 1, 1);
    // The lower guide is tested last and wins where both bodies hold the point.
    for (int32_t i = u; i >= premier; --i)
        if (Contient(Objet(i).Region, p)) Survol(PoigneeObjet, i);
    for (int32_t i = premier; i <= u; ++i) TesterNoeuds(i, p);
    switch (D::TypePoignee) {
    case PoigneePointDebut:
    case PoigneeControle1:
    case PoigneeControle2:
    case PoigneePointFin:
    case PoigneeSegment: return Montrer(Curseur::Poignee);
    default: return Montrer(Curseur::Fleche);
    }
}

Curseur WhatRegionOverTexture(float x, float y) {
    D::TypePoignee = PoigneeAucune;
    const QPointF p = PointDocument(x, y);
    const int32_t courant = D::ObjetCourant;
    if (courant >= 1 && courant <= DernierObjet() && Contient(Objet(courant).Region, p)) Survol(PoigneeObjet, courant);
    TesterCadreContour(p);
    switch (D::TypePoignee) {
    case PoigneeContour: return Montrer(Curseur::Poignee);
    case PoigneeObjet: return Montrer(Curseur::Deplacer);
    default: return Montrer(Curseur::Fleche);
    }
}

} // namespace hit_tests
