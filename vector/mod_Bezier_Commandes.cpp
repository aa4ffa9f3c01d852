// The pen's keys and commands: the sub-modes (a new construction step when a
// path is under way), Enter, Delete, Escape, Space, F2 and the arc slider;
// and the pointer position the arc and axis sub-modes hold.
#include "vector/mod_Bezier.h"

#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/input/hit_tests.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/pointer_warp.h"
#include "platform/slider.h"
#include "ui/frm_Controles.h"
#include "ui/mod_Vignette.h"
#include "ui/state_containers.h"
#include "vector/mod_BezierCercle.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/pen_construction.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace mod_Bezier {

namespace D = mod_Declaration;
using namespace pen_construction;

namespace {

constexpr int32_t ToucheEntree = 13, ToucheEchap = 27, ToucheEspace = 32, ToucheDebut = 36;
constexpr int32_t ToucheGauche = 37, ToucheHaut = 38, ToucheDroite = 39, ToucheBas = 40;
constexpr int32_t ToucheSuppr = 46, ToucheF2 = 113;
constexpr int32_t Chiffre0 = 48, Chiffre3 = 51, PaveNum0 = 96, PaveNum3 = 99;
// Distance of the proposed arc centre from the end of the last segment.
constexpr double RayonArcPropose = 100.0;
constexpr double Pi = 3.14159265358979;

int32_t Arrondi(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A point stored exactly at (0, 0) counts as absent.
bool Present(PointF p) { return p.X != 0 || p.Y != 0; }

// Sends the pointer to canvas point c. Where the platform refuses, the pen's
// position holds the target instead: the live segment goes there as the
// pointer's move would have taken it, and the next press starts from it.
void DeplacerPointeur(QPointF c) {
    if (PlacerPointeur(c)) {
        D::CibleCurseurEnAttente = vb::False;
        return;
    }
    D::SourisX = float(c.x());
    D::SourisY = float(c.y());
    D::CibleCurseurEnAttente = vb::True;
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    float x = D::SourisX, y = D::SourisY;
    DeplacerNoeud(x, y);
}

QPointF Canevas(PointF p) { return {double(p.X) * D::Zoom + D::DecalageX, double(p.Y) * D::Zoom + D::DecalageY}; }

// The arc sub-mode's Delete with nothing left to cut: the construction ends
// and its object goes (a continued path comes back as it was).
void AbandonnerEtapes() {
    D::ConstructionEnCours = D::ArcEnCours = D::NoeudRelache = D::SourisEnfoncee = vb::False;
    D::PointFixeX = D::PointFixeY = 0;
    AbandonnerConstruction();
    main_window::Redessiner(false);
    main_window::Redessiner(true);
}

// Leaving the arc sub-mode: the next node starts at the end of the arcs,
// and the pointer goes onto the mirror of their last incoming handle.
void QuitterArc(ObjetDessin& objet, int32_t& N) {
    D::ArcEnCours = vb::False;
    D::NoeudRelache = D::SourisEnfoncee = vb::True;
    if (Present(objet.Noeuds[size_t(N)].Fin())) {
        N = static_cast<int32_t>(objet.Noeuds.size());
        objet.Noeuds.resize(size_t(N) + 1);
        objet.Noeuds[size_t(N)].Debut() = objet.Noeuds[size_t(N) - 1].Fin();
    }
    NoeudChemin& noeud = objet.Noeuds[size_t(N)];
    noeud.Controle1() = noeud.Debut();
    D::SourisDepartX = Arrondi(double(D::Zoom) * noeud.Debut().X + D::DecalageX);
    D::SourisDepartY = Arrondi(double(D::Zoom) * noeud.Debut().Y + D::DecalageY);
    // No node before this one: there is no handle to mirror and no step.
    if (N == 0) return;
    const NoeudChemin& precedent = objet.Noeuds[size_t(N) - 1];
    const PointF fin = precedent.Fin(), c2 = precedent.Controle2();
    const PointF cible = Present(c2) ? PointF{2 * fin.X - c2.X, 2 * fin.Y - c2.Y} : fin;
    DeplacerPointeur(Canevas(cible));
    D::NoeudsArcs.push_back(N - 1);
}

// Entering the arc sub-mode: the node being placed collapses onto its start
// and the next arc's centre is proposed from the segment before.
void EntrerArc(ObjetDessin& objet, int32_t N, int32_t ancien) {
    D::ArcEnCours = vb::ToBool16(N != 0);
    D::NoeudRelache = vb::True;
    D::SourisEnfoncee = vb::False;
    NoeudChemin& noeud = objet.Noeuds[size_t(N)];
    noeud.Controle1() = noeud.Controle2() = noeud.Fin() = noeud.Debut();
    if (N <= 0) {
        D::PointFixeX = D::PointFixeY = 0;
        return;
    }
    const QPointF centre = CentreArcPropose(objet.Noeuds[size_t(N) - 1]);
    D::PointFixeX = float(centre.x());
    D::PointFixeY = float(centre.y());
    D::SourisX = D::PointFixeX * D::Zoom + D::DecalageX;
    D::SourisY = D::PointFixeY * D::Zoom + D::DecalageY;
    // From the straight and axis sub-modes the pointer stays where it is.
    if (ancien == PlumeCourbes) DeplacerPointeur(QPointF(D::SourisX, D::SourisY));
}

void NouvelleEtape(ObjetDessin& objet, int32_t ancien, int32_t nouveau) {
    int32_t N = D::DernierNoeud;
    if (N < 0 || size_t(N) >= objet.Noeuds.size()) return;
    if (ancien == PlumeArc) {
        QuitterArc(objet, N);
    } else {
        if (nouveau == PlumeArc) EntrerArc(objet, N, ancien);
        objet.Noeuds.resize(size_t(N) + 1);
        D::NoeudsArcs.push_back(N);
    }
    D::DernierNoeud = N;
    const int16_t index = int16_t(D::DernierObjetCree);
    mod_CreerPathRegionBorder::CreerPathOuvert(index);
    main_window::Redessiner(true);
    mod_CreerPathRegionBorder::CreerPath(index);
}

void ChoisirSousMode(int32_t nouveau) {
    const int32_t ancien = D::TypeConstructionBezier;
    if (nouveau == ancien) return;
    D::TypeConstructionBezier = nouveau;
    if (nouveau == PlumeArc)
        if (frm_Controles* controles = frm_Controles::Instance()) controles->TimerPicDrawFocus.start();
    if (nouveau == PlumeAxes) D::OrthoDirectionLibre = vb::True;
    D::ModeBezierChange = vb::True;
    ObjetDessin* objet = ObjetConstruit();
    if (!vb::IsTrue(D::ConstructionEnCours) || !objet || objet->Noeuds.empty()) {
        main_window::Redessiner(true);
        return;
    }
    NouvelleEtape(*objet, ancien, nouveau);
}

void Entree() {
    if (!vb::IsTrue(D::NoeudRelache)) return;
    if (D::TypeConstructionBezier == PlumeArc) mod_BezierCercle::TerminerConstructionArc();
    else TerminerChemin();
    if (D::PinceauPVChoisi != 0) {
        D::ObjetCourant = static_cast<int32_t>(D::Objets.size()) - 1;
        mod_PinceauPV_Forme::CreerObjetPV();
        mod_CreerPathRegionBorder::CreerRegion();
        mod_Vignette::ActualiserListeCalques();
    }
    D::SourisEnfoncee = D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = vb::False;
    main_window::Redessiner(true);
    main_window::Redessiner(false);
}

void Echap() {
    if (!vb::IsTrue(D::ConstructionEnCours)) return;
    D::ConstructionEnCours = D::ArcEnCours = vb::False;
    D::PointFixeX = D::PointFixeY = 0;
    AbandonnerConstruction();
    main_window::Redessiner(false);
    D::SourisEnfoncee = vb::False;
    main_window::Redessiner(true);
}

void Espace() {
    const bool relache = vb::IsTrue(D::NoeudRelache), arc = vb::IsTrue(D::ArcEnCours);
    if (D::TypeConstructionBezier == PlumeArc && arc && !relache) {
        D::SensArc = vb::ToBool16(!vb::IsTrue(D::SensArc));
        main_window::Redessiner(false);
    } else if (!arc && !relache && D::TypePoignee == tool_modes::PoigneeSegment) {
        D::CompteurAideCoupe = 10;
        mod_Calli_FreeHand::InverserSensChemin();
        hit_tests::WhatRegionOverConstruction(D::SourisX, D::SourisY, 0);
        main_window::Redessiner(false);
    }
}

// The width-to-height slider of the arc sub-mode.
void ReglerCurseurArc(int32_t code) {
    frm_Controles* controles = frm_Controles::Instance();
    if (!controles || !controles->SliderWonH) return;
    qb::Slider& curseur = *controles->SliderWonH;
    if (code == ToucheDebut) curseur.SetPosition(0);
    else if (code == ToucheDroite || code == ToucheHaut) curseur.SetPosition(curseur.Position() + 1);
    else curseur.SetPosition(curseur.Position() - 1);
    main_window::Redessiner(false);
}

} // namespace

QPoint LirePositionCurseur() {
    QWidget* fenetre = main_window::Fenetre();
    QWidget* canevas = fenetre ? fenetre->findChild<QWidget*>(QStringLiteral("picDraw")) : nullptr;
    return canevas ? canevas->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

bool PlacerPointeur(QPointF c) {
    const QPoint origine = LirePositionCurseur();
    D::CurseurEcranX = Arrondi(c.x() + origine.x());
    D::CurseurEcranY = Arrondi(c.y() + origine.y());
    return qb::DeplacerPointeurEcran(QPoint(D::CurseurEcranX, D::CurseurEcranY));
}

QPointF CibleCurseur() {
    const QPoint origine = LirePositionCurseur();
    return {double(D::CurseurEcranX - origine.x()), double(D::CurseurEcranY - origine.y())};
}

QPointF CentreArcPropose(const NoeudChemin& precedent) {
    const PointF p0 = precedent.Debut(), p2 = precedent.Controle2(), p3 = precedent.Fin();
    // The direction from the end back to point p, in [0, 2π), y pointing up.
    auto direction = [&p3](PointF p) {
        float angle = float(mGDIPlus::CalculerAngle(double(p3.X) - p.X, double(p3.Y) - p.Y));
        if (p.Y > p3.Y || (p.Y == p3.Y && p.X < p3.X)) angle = float(angle + Pi);
        return angle;
    };
    const float A = direction(p0), E = direction(p2);
    const double phi = E - A >= 0 ? E - Pi / 2 : E + Pi / 2;
    return {double(float(p3.X + RayonArcPropose * std::cos(phi))), double(float(p3.Y - RayonArcPropose * std::sin(phi)))};
}

void ExecuterCommandeBezier(int32_t KeyCode) {
    if (KeyCode >= Chiffre0 && KeyCode <= Chiffre3) {
        ChoisirSousMode(KeyCode - Chiffre0);
        return;
    }
    if (KeyCode >= PaveNum0 && KeyCode <= PaveNum3) {
        ChoisirSousMode(KeyCode - PaveNum0);
        return;
    }
    switch (KeyCode) {
    case ToucheEspace: Espace(); break;
    case ToucheEntree: Entree(); break;
    case ToucheSuppr:
        if (D::TypeConstructionBezier == PlumeArc) {
            SupprimerDerniereEtape();
            D::SourisEnfoncee = vb::False;
        } else {
            SupprimerDernierNoeud();
        }
        break;
    case ToucheEchap: Echap(); break;
    case ToucheF2:
        if (D::PinceauPVChoisi == 0) break;
        D::ModeRotationCadre = vb::ToBool16(!vb::IsTrue(D::ModeRotationCadre));
        main_window::Redessiner(false);
        D::Occupe = false;
        break;
    case ToucheGauche:
    case ToucheHaut:
    case ToucheDroite:
    case ToucheBas:
    case ToucheDebut:
        if (D::TypeConstructionBezier == PlumeArc) ReglerCurseurArc(KeyCode);
        break;
    default: break;
    }
}

void AjusterPositionCurseur(float& x, float& y) {
    if (vb::IsTrue(D::CtrlSouris)) return;
    if (D::TypeConstructionBezier == PlumeArc) {
        if (vb::IsTrue(D::ModeBezierChange)) return;
        D::SourisX = x;
        D::SourisY = y;
    } else if (D::TypeConstructionBezier == PlumeAxes) {
        const double dh = std::fabs(double(x) - D::SourisDepartX), dv = std::fabs(double(y) - D::SourisDepartY);
        if (dv < dh) {
            D::SourisX = x;
            D::SourisY = float(D::SourisDepartY);
        } else {
            D::SourisX = float(D::SourisDepartX);
            D::SourisY = y;
        }
    }
}

void SupprimerDerniereEtape() {
    std::vector<int32_t>& etapes = D::NoeudsArcs;
    const bool construction = vb::IsTrue(D::ConstructionEnCours);
    // Only the entry of the first press is left. Without a construction there
    // is nothing to drop: the last object is a finished path, not the pen's.
    if (etapes.size() <= 1) {
        if (construction) AbandonnerEtapes();
        return;
    }
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    const int32_t dernier = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    // A step may name a node that another sub-mode's Delete has taken back since.
    auto retirer = [&etapes, dernier] {
        const int32_t e = std::min(etapes.back(), dernier);
        etapes.pop_back();
        return e;
    };
    int32_t e = retirer();
    D::DernierNoeud = dernier;
    // The step removed added no node: the one before it goes too.
    if (dernier == e && etapes.size() > 1) e = retirer();
    if (!construction) return;
    if (dernier == 0 || (dernier == e && etapes.size() > 1)) {
        AbandonnerEtapes();
        return;
    }
    if (dernier == e) return;
    // The removed nodes own their handles: dropping them releases them all.
    objet->Noeuds.resize(size_t(e) + 1);
    D::DernierNoeud = e;
    mod_CreerPathRegionBorder::CreerPathContinu(int16_t(D::DernierObjetCree));
    const PointF fin = objet->Noeuds[size_t(e)].Fin();
    D::PointFixeX = fin.X;
    D::PointFixeY = fin.Y;
    PlacerPointeur(Canevas(fin));
    main_window::Redessiner(true);
}

} // namespace mod_Bezier
