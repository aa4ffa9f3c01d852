// The starter library: a few shapes in four categories, written into the
// common library at start-up so that a first run has shapes to browse.
#include "vector/mod_Shape.h"

#include "core/state_preferences.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>

namespace mod_Shape {

namespace {

using Coins = std::vector<PointF>;

// Corners of a regular polygon of n sides in the 100-unit square, the first
// one straight up.
Coins Polygone(int n, double tour = 0) {
    Coins coins;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * (i + tour) / n - std::numbers::pi / 2;
        coins.push_back({float(50 + 50 * std::cos(a)), float(50 + 50 * std::sin(a))});
    }
    return coins;
}

// A star of n branches whose inner corners lie at `creux` of the radius.
Coins Etoile(int n, double creux) {
    Coins coins;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = std::numbers::pi * i / n - std::numbers::pi / 2;
        const double r = (i % 2 == 0 ? 50 : 50 * creux);
        coins.push_back({float(50 + r * std::cos(a)), float(50 + r * std::sin(a))});
    }
    return coins;
}

// An ellipse of four curved nodes in the box (x, y, w, h), as one figure.
std::vector<NoeudChemin> Ellipse(float x, float y, float w, float h) {
    constexpr float k = 0.5523f; // the control distance of a quarter circle
    const float rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const PointF haut{cx, y}, droite{x + w, cy}, bas{cx, y + h}, gauche{x, cy};
    std::vector<NoeudChemin> noeuds(4);
    noeuds[0].Points = {haut, {cx + k * rx, y}, {x + w, cy - k * ry}, droite};
    noeuds[1].Points = {droite, {x + w, cy + k * ry}, {cx + k * rx, y + h}, bas};
    noeuds[2].Points = {bas, {cx - k * rx, y + h}, {x, cy + k * ry}, gauche};
    noeuds[3].Points = {gauche, {x, cy - k * ry}, {cx - k * rx, y}, haut};
    noeuds[0].DebutFigure = vb::True;
    return noeuds;
}

std::vector<NoeudChemin> Plus(std::vector<NoeudChemin> a, const std::vector<NoeudChemin>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An arrow pointing right, then turned by quarter turns.
Coins Fleche(int quarts) {
    Coins coins = {{0, 35}, {60, 35}, {60, 10}, {100, 50}, {60, 90}, {60, 65}, {0, 65}};
    for (PointF& p : coins) {
        for (int q = 0; q < quarts; ++q) p = {100 - p.Y, p.X};
    }
    return coins;
}

// The thread LancerFormesDepart starts; one still running at the program's
// end is waited for, so no file is left half-made.
struct Ecriture {
    std::mutex verrou; // several threads may reach the library's paths
    std::thread fil;
    ~Ecriture() {
        if (fil.joinable()) fil.join();
    }
};

Ecriture& EcritureDepart() {
    static Ecriture ecriture;
    return ecriture;
}

// True on the writing thread, which goes through the library's paths itself.
thread_local bool ecrivain = false;

} // namespace

std::vector<FormeDepart> FormesDepart() {
    const auto P = [](Coins c) { return NoeudsPolygones({std::move(c)}); };
    return {
        {"Forme-Simple", "Carre", P({{0, 0}, {100, 0}, {100, 100}, {0, 100}})},
        {"Forme-Simple", "Triangle", P({{50, 0}, {100, 100}, {0, 100}})},
        {"Forme-Simple", "Losange", P({{50, 0}, {100, 50}, {50, 100}, {0, 50}})},
        {"Forme-Simple", "Pentagone", P(Polygone(5))},
        {"Forme-Simple", "Hexagone", P(Polygone(6, 0.5))},
        {"Forme-Simple", "Cercle", Ellipse(0, 0, 100, 100)},
        {"Forme-Fleche", "Fleche-Droite", P(Fleche(0))},
        {"Forme-Fleche", "Fleche-Bas", P(Fleche(1))},
        {"Forme-Fleche", "Fleche-Gauche", P(Fleche(2))},
        {"Forme-Fleche", "Fleche-Haut", P(Fleche(3))},
        {"Forme-Fleche", "Fleche-Double",
         P({{0, 50}, {25, 15}, {25, 35}, {75, 35}, {75, 15}, {100, 50}, {75, 85}, {75, 65}, {25, 65}, {25, 85}})},
        {"Forme-Etoile", "Etoile-4", P(Etoile(4, 0.4))},
        {"Forme-Etoile", "Etoile-5", P(Etoile(5, 0.38))},
        {"Forme-Etoile", "Etoile-6", P(Etoile(6, 0.55))},
        {"Forme-Etoile", "Etoile-8", P(Etoile(8, 0.6))},
        {"Forme-Etoile", "Etoile-12", P(Etoile(12, 0.75))},
        {"Forme-Bulle", "Bulle-Carree", P({{0, 0}, {100, 0}, {100, 70}, {45, 70}, {20, 100}, {25, 70}, {0, 70}})},
        {"Forme-Bulle", "Bulle-Ronde", Plus(Ellipse(0, 0, 100, 70), P({{25, 60}, {40, 66}, {15, 100}}))},
        {"Forme-Bulle", "Bulle-Pensee",
         Plus(Plus(Ellipse(10, 0, 90, 65), Ellipse(8, 72, 14, 12)), Ellipse(0, 88, 8, 8))},
        {"Forme-Bulle", "Bulle-Cri", P(Etoile(10, 0.7))},
    };
}

void InstallerFormesDepart() {
    if (mod_Declaration::DossierDonnees.isEmpty()) return;
    for (const FormeDepart& forme : FormesDepart()) {
        const QString dossier = DossierFormes() + QLatin1String(forme.Categorie);
        const QString chemin = dossier + QLatin1Char('/') + QLatin1String(forme.Nom) + QStringLiteral(".vxs");
        if (QFileInfo::exists(chemin) || !QDir().mkpath(dossier)) continue;
        // A failure leaves no file; the next start tries again.
        EcrireFormeBibliotheque(chemin, forme.Noeuds);
    }
}

void LancerFormesDepart() {
    AttendreFormesDepart();
    if (mod_Declaration::DossierDonnees.isEmpty()) return;
    Ecriture& ecriture = EcritureDepart();
    const std::lock_guard verrou(ecriture.verrou);
    ecriture.fil = std::thread([] {
        ecrivain = true;
        EcrireFormeDefaut();
        InstallerFormesDepart();
    });
}

void AttendreFormesDepart() {
    if (ecrivain) return;
    Ecriture& ecriture = EcritureDepart();
    const std::lock_guard verrou(ecriture.verrou);
    if (ecriture.fil.joinable()) ecriture.fil.join();
}

} // namespace mod_Shape
