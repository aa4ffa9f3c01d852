#include "ui/mod_Repere.h"

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/Repere.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/binary_io.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace D = mod_Declaration;

namespace mod_Repere {

// ---- Layout grid -------------------------------------------------------------

double GeometrieGrille::LigneV(int32_t k) const { return PageGauche + double(k) * W0; }
double GeometrieGrille::LigneH(int32_t k) const { return PageHaut + double(k) * H0; }
double GeometrieGrille::CentreColonne(int32_t i) const { return PageGauche + double(i) * W0 + W0 / 2.0; }
double GeometrieGrille::CentreRangee(int32_t j) const { return PageHaut + double(j) * H0 + H0 / 2.0; }
double GeometrieGrille::CelluleGauche(int32_t i) const {
    return PageGauche + double(i) * double(float(Gx + Wc)) + Gx / 2.0;
}
double GeometrieGrille::CelluleHaut(int32_t j) const {
    return PageHaut + double(j) * double(float(Gy + Hc)) + Gy / 2.0;
}

GeometrieGrille CalculerGrille() {
    GeometrieGrille g;
    g.PageGauche = D::PageGauche;
    g.PageHaut = D::PageHaut;
    // A negative count (only a stored one can be) divides the page by no
    // line at all instead of by zero or a negative number of cells.
    const double colonnes = double(std::max(D::RepereLignesV, 0)) + 1;
    const double rangees = double(std::max(D::RepereLignesH, 0)) + 1;
    g.W0 = float(D::PageLargeur / colonnes);
    g.H0 = float(D::PageHauteur / rangees);
    g.AvecGouttiere = D::RepereGouttiere != 0;
    if (!g.AvecGouttiere) return g;
    if (D::RepereProportions != 0) {
        g.Gx = std::max(0.0f, float(g.W0 * double(D::RepereGouttiere) / 100 - 0.5));
        g.Gy = std::max(0.0f, float(g.H0 * double(D::RepereGouttiere) / 100 - 0.5));
    } else {
        const float cote = g.W0 >= g.H0 ? g.H0 : g.W0;
        g.Gx = g.Gy = std::max(0.0f, float(cote * double(D::RepereGouttiere) / 100 - 0.5));
    }
    g.Wc = float((D::PageLargeur - colonnes * g.Gx) / colonnes);
    g.Hc = float((D::PageHauteur - rangees * g.Gy) / rangees);
    return g;
}

// ---- Snapping ----------------------------------------------------------------

namespace {

// One attraction test on one axis; see AimanterReperes.
struct Aimant {
    float& x;
    float& y;
    MarqueursAimantation& marqueurs;
    int largeur, hauteur;
    float tolerance;

    bool TesterX(double p, float ecart, const QColor& couleur) {
        const int32_t c = Candidat(p, D::DecalageX, ecart);
        if (!(float(std::fabs(double(c) - x)) < tolerance)) return false;
        x = float(c);
        D::SourisX = float(c);
        const double m = double(c) - ecart;
        marqueurs.ShapeHitX = {true, couleur, QLineF(m, 0, m, hauteur)};
        return true;
    }
    bool TesterY(double p, float ecart, const QColor& couleur) {
        const int32_t c = Candidat(p, D::DecalageY, ecart);
        if (!(float(std::fabs(double(c) - y)) < tolerance)) return false;
        y = float(c);
        D::SourisY = float(c);
        const double m = double(c) - ecart;
        marqueurs.ShapeHitY = {true, couleur, QLineF(0, m, largeur, m)};
        return true;
    }
    static int32_t Candidat(double p, float decalage, float ecart) {
        return vb::FloatToInt32(std::floor(p * double(D::Zoom) + double(decalage) + double(ecart)));
    }
};

void AimanterGuides(Aimant& a) {
    for (size_t i = 1; i < D::GuidesRegleV.size(); ++i) {
        const double p = D::GuidesRegleV[i].Position;
        if (a.TesterX(p, D::EcartGauche, CouleurAimantRepere) || a.TesterX(p, D::EcartDroite, CouleurAimantRepere) ||
            a.TesterX(p, D::EcartCentreX, CouleurAimantRepere))
            break; // the first guide in list order wins, not the nearest
    }
    D::SourisX = a.x;
    for (size_t i = 1; i < D::GuidesRegleH.size(); ++i) {
        const double p = D::GuidesRegleH[i].Position;
        if (a.TesterY(p, D::EcartHaut, CouleurAimantRepere) || a.TesterY(p, D::EcartBas, CouleurAimantRepere) ||
            a.TesterY(p, D::EcartCentreY, CouleurAimantRepere))
            break;
    }
    D::SourisY = a.y;
}

void AimanterPage(Aimant& a) {
    const QColor& c = CouleurAimantRepere;
    a.TesterX(D::PageLargeur / 2.0 + D::PageGauche, D::EcartCentreX, c);
    a.TesterY(D::PageHauteur / 2.0 + D::PageHaut, D::EcartCentreY, c);
    a.TesterX(D::PageGauche, D::EcartGauche, c);
    a.TesterX(double(D::PageGauche) + D::PageLargeur, D::EcartDroite, c);
    a.TesterY(D::PageHaut, D::EcartHaut, c);
    a.TesterY(double(D::PageHaut) + D::PageHauteur, D::EcartBas, c);
}

void AimanterGrille(Aimant& a, const GeometrieGrille& g) {
    const QColor& c = CouleurAimantGrille;
    // 64-bit counters: a count of the largest 32-bit value still ends.
    for (int64_t k = 1; k <= D::RepereLignesV; ++k) {
        a.TesterX(g.LigneV(int32_t(k)), D::EcartGauche, c);
        a.TesterX(g.LigneV(int32_t(k)), D::EcartDroite, c);
    }
    for (int64_t k = 1; k <= D::RepereLignesH; ++k) {
        a.TesterY(g.LigneH(int32_t(k)), D::EcartHaut, c);
        a.TesterY(g.LigneH(int32_t(k)), D::EcartCentreY, c);
        a.TesterY(g.LigneH(int32_t(k)), D::EcartBas, c);
    }
    for (int64_t i = 0; i <= D::RepereLignesV; ++i) a.TesterX(g.CentreColonne(int32_t(i)), D::EcartCentreX, c);
    for (int64_t j = 0; j <= D::RepereLignesH; ++j) a.TesterY(g.CentreRangee(int32_t(j)), D::EcartCentreY, c);
}

// Runs `passe` up to `fois` times in a row. A pass is a fixed sequence of
// tests, so its outcome depends only on the state it starts from: once a pass
// leaves the state as it found it, every further pass would too, and the
// repeats stop there.
template <typename Etat, typename Passe, typename Lire>
void Repeter(int64_t fois, Passe passe, Lire lire) {
    for (int64_t n = 0; n < fois; ++n) {
        const Etat avant = lire();
        passe();
        if (lire() == avant) return;
    }
}

struct EtatAxe {
    float position;
    float souris;
    MarqueurAimantation marqueur;
    bool operator==(const EtatAxe& o) const {
        return position == o.position && souris == o.souris && marqueur.Visible == o.marqueur.Visible &&
               marqueur.Couleur == o.marqueur.Couleur && marqueur.Ligne == o.marqueur.Ligne;
    }
};

// Every cell's four edges are tried in reading order (rows, then the cells of
// a row). A column's left and right edges are the same in every row, and a
// row's top and bottom the same in every column, while the x and y tests do
// not touch each other: the x tests are one pass over the columns repeated
// once per row, and the y tests of a row one pass repeated once per column.
// Repeats stop as soon as they change nothing, so the cost per pointer move
// grows with the number of columns plus the number of rows, not their product.
void AimanterCellules(Aimant& a, const GeometrieGrille& g) {
    const QColor& c = CouleurAimantGrille;
    if (D::RepereLignesV < 0 || D::RepereLignesH < 0) return; // no cell at all
    const int64_t colonnes = int64_t(D::RepereLignesV) + 1, rangees = int64_t(D::RepereLignesH) + 1;
    auto etatX = [&] { return EtatAxe{a.x, D::SourisX, a.marqueurs.ShapeHitX}; };
    auto etatY = [&] { return EtatAxe{a.y, D::SourisY, a.marqueurs.ShapeHitY}; };
    Repeter<EtatAxe>(
        rangees,
        [&] {
            for (int64_t i = 0; i < colonnes; ++i) {
                const double gauche = g.CelluleGauche(int32_t(i)), droite = gauche + g.Wc;
                a.TesterX(gauche, D::EcartGauche, c);
                a.TesterX(gauche, D::EcartDroite, c);
                a.TesterX(droite, D::EcartGauche, c);
                a.TesterX(droite, D::EcartDroite, c);
            }
        },
        etatX);
    for (int64_t j = 0; j < rangees; ++j) {
        const double haut = g.CelluleHaut(int32_t(j)), bas = haut + g.Hc;
        Repeter<EtatAxe>(
            colonnes,
            [&] {
                a.TesterY(haut, D::EcartHaut, c);
                a.TesterY(haut, D::EcartBas, c);
                a.TesterY(bas, D::EcartHaut, c);
                a.TesterY(bas, D::EcartBas, c);
            },
            etatY);
    }
}

} // namespace

void AimanterReperes(float& x, float& y, MarqueursAimantation& marqueurs, int largeur, int hauteur) {
    marqueurs.ShapeHitX = {};
    marqueurs.ShapeHitY = {};
    Aimant a{x, y, marqueurs, largeur, hauteur, float(4 * double(D::Zoom))};
    AimanterGuides(a);
    AimanterPage(a);
    const GeometrieGrille g = CalculerGrille();
    AimanterGrille(a, g);
    if (g.AvecGouttiere) AimanterCellules(a, g);
}

// ---- The lists ---------------------------------------------------------------

PathHandle CheminRepere(int32_t position, bool vertical) {
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    const float p = float(position);
    if (vertical)
        chemin->AddLine(p, 0, p, float(D::EcranRefHauteur));
    else
        chemin->AddLine(0, p, float(D::EcranRefLargeur), p);
    return chemin;
}

void RazEtatReperes() {
    for (auto* liste : {&D::GuidesRegleV, &D::GuidesRegleH})
        for (size_t i = 1; i < liste->size(); ++i) (*liste)[i].EnDeplacement = vb::False;
}

void CreerCheminsReperes() {
    for (size_t i = 1; i < D::GuidesRegleV.size(); ++i)
        D::GuidesRegleV[i].Chemin = CheminRepere(D::GuidesRegleV[i].Position, true);
    for (size_t i = 1; i < D::GuidesRegleH.size(); ++i)
        D::GuidesRegleH[i].Chemin = CheminRepere(D::GuidesRegleH[i].Position, false);
}

void SupprimerRepere() {
    std::vector<Repere>* liste = D::TypePoignee == PoigneeRepereV   ? &D::GuidesRegleV
                                 : D::TypePoignee == PoigneeRepereH ? &D::GuidesRegleH
                                                                    : nullptr;
    if (!liste) return;
    // An index that names no guide leaves the list whole, paths included.
    const int32_t i = D::RepereCourant;
    if (i < 1 || size_t(i) >= liste->size()) return;
    liste->erase(liste->begin() + i);
}

void SupprimerTousReperes() {
    D::GuidesRegleV.assign(1, Repere{});
    D::GuidesRegleH.assign(1, Repere{});
    main_window::Redessiner(false);
}

namespace {
void AjouterRepere(std::vector<Repere>& liste, int32_t position) {
    if (liste.empty()) liste.emplace_back(); // the placeholder
    Repere g;
    g.Position = position;
    liste.push_back(std::move(g));
    CreerCheminsReperes();
    main_window::Redessiner(false);
}
} // namespace

void AjouterRepereVertical() { AjouterRepere(D::GuidesRegleV, vb::CLng(D::EcranRefLargeur / 2.0)); }

void AjouterRepereHorizontal() { AjouterRepere(D::GuidesRegleH, vb::CLng(D::EcranRefHauteur / 2.0 - 10)); }

} // namespace mod_Repere
