#include "vector/mod_Aligner.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/state_transformation.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"
#include "vector/state_shapes.h"

#include <QTransform>
#include <cmath>
#include <vector>

namespace D = mod_Declaration;

namespace mod_Aligner {

namespace {

// An object's frame as it stood when a pass began: the transformation does not
// touch the frames, so every step of a pass reads these.
struct Cadre {
    int16_t Index = 0;
    float Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

bool DansLaSelection(int32_t i) {
    const ObjetDessin& o = D::Objets[size_t(i)];
    return (o.Selectionne != 0 || i == D::ObjetCourant) && o.Verrouille == 0;
}

int32_t DernierObjet() { return int32_t(D::Objets.size()) - 1; }

std::vector<Cadre> CadresSelection() {
    std::vector<Cadre> cadres;
    for (int32_t i = 1; i <= DernierObjet(); ++i) {
        if (!DansLaSelection(i)) continue;
        const ObjetDessin& o = D::Objets[size_t(i)];
        cadres.push_back(Cadre{int16_t(i), o.Gauche, o.Haut, o.Largeur, o.Hauteur});
    }
    return cadres;
}

// The union of whole-pixel rectangles; an empty one (right <= left or
// bottom <= top) adds nothing.
void Unir(QRect& u, int32_t g, int32_t h, int32_t d, int32_t b) {
    if (d <= g || b <= h) return;
    if (u.isEmpty()) {
        u = QRect(g, h, d - g, b - h);
        return;
    }
    const int32_t ug = std::min(u.x(), g), uh = std::min(u.y(), h);
    const int32_t ud = std::max(u.x() + u.width(), d), ub = std::max(u.y() + u.height(), b);
    u = QRect(ug, uh, ud - ug, ub - uh);
}

void Transformer(const Cadre& c, const QTransform& matrice) {
    mod_Transformation::TransformerObjet(c.Index, matrice, vb::True);
}

// Scales about the frame's centre. A frame side of 0 (never measured) would
// give an infinite factor and ruin the outline: such a step is left out.
void Echelle(const Cadre& c, double sx, double sy) {
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    const double cx = c.Gauche + c.Largeur / 2.0, cy = c.Haut + c.Hauteur / 2.0;
    QTransform m;
    qb::TranslateMatrix(m, -cx, -cy, qb::MatrixOrder::Append);
    qb::ScaleMatrix(m, sx, sy, qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, cx, cy, qb::MatrixOrder::Append);
    Transformer(c, m);
}

void Translation(const Cadre& c, double dx, double dy) { Transformer(c, QTransform::fromTranslate(dx, dy)); }

// The move that puts a side (start, length) against the union's (0 none,
// 1 start edge, 2 centre, 3 end edge).
double Decalage(int32_t type, double debut, double longueur, double uDebut, double uLongueur) {
    switch (type) {
    case 1: return uDebut - debut;
    case 2: return uDebut + uLongueur / 2 - debut - longueur / 2;
    case 3: return uDebut + uLongueur - debut - longueur;
    default: return 0;
    }
}

void Terminer() {
    mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
}

// Equal sizes, then height equal to width, then the alignment, each read on
// the frame from before the pass.
void Aligner() {
    const MesureSelection m = MesurerSelection(DernierObjet());
    const bool proportions = D::ConserverProportionsAlignement != 0;
    for (const Cadre& c : CadresSelection()) {
        if (D::LargeursEgales != 0 || D::HauteursEgales != 0) {
            double sx = 1, sy = 1;
            if (D::LargeursEgales != 0) {
                sx = m.LargeurMoyenne / c.Largeur;
                if (proportions) sy = sx;
            }
            if (D::HauteursEgales != 0) {
                sy = m.HauteurMoyenne / c.Hauteur;
                if (proportions) sx = sy;
            }
            Echelle(c, sx, sy);
        }
        if (D::HauteurEgaleLargeur != 0) {
            const double w = c.Largeur, h = c.Hauteur;
            if (D::LargeursEgales != 0 || (D::HauteursEgales == 0 && w > h))
                Echelle(c, 1, w / h);
            else
                Echelle(c, h / w, 1);
        }
        const QRect& u = m.Union;
        Translation(c, Decalage(D::TypeAlignementH, c.Gauche, c.Largeur, u.x(), u.width()),
                    Decalage(D::TypeAlignementV, c.Haut, c.Hauteur, u.y(), u.height()));
    }
    main_window::ReCalculAllCadres();
}

// The two distributions told once: a is the main axis, b the cross axis.
struct Axe {
    bool horizontal;
    double Debut(const Cadre& c) const { return horizontal ? c.Gauche : c.Haut; }
    double Longueur(const Cadre& c) const { return horizontal ? c.Largeur : c.Hauteur; }
    double DebutCroise(const Cadre& c) const { return horizontal ? c.Haut : c.Gauche; }
    double LongueurCroisee(const Cadre& c) const { return horizontal ? c.Hauteur : c.Largeur; }
};

// The spacing: the setting in whole units, or the even share of the page when
// it does not fit or every object is at most one unit long. Without a gap (one
// object, no borders) the spacing plays no part and is 0.
int32_t EspacementApplique(int32_t longueurPage, int32_t ecarts, double moyenneA) {
    if (ecarts <= 0) return 0;
    const int32_t s = vb::CLng(D::Espacement);
    if (double(D::Espacement) * ecarts >= longueurPage || moyenneA == 1) return longueurPage / ecarts - 1;
    return s;
}

void Passe(const Axe& axe) {
    const MesureSelection m = MesurerSelection(DernierObjet());
    const bool h = axe.horizontal;
    const int32_t debutPage = h ? D::PageGauche : D::PageHaut;
    const int32_t longueurPage = h ? D::PageLargeur : D::PageHauteur;
    const double longueurCroisee = h ? D::PageHauteur : D::PageLargeur;
    const double sommeA = h ? m.SommeLargeurs : m.SommeHauteurs;
    const double moyenneA = h ? m.LargeurMoyenne : m.HauteurMoyenne;
    const double moyenneB = h ? m.HauteurMoyenne : m.LargeurMoyenne;
    const bool egalPrincipal = (h ? D::LargeursEgales : D::HauteursEgales) != 0;
    const bool egalCroise = (h ? D::HauteursEgales : D::LargeursEgales) != 0;
    const int32_t typeCroise = h ? D::TypeAlignementV : D::TypeAlignementH;
    const bool carre = D::HauteurEgaleLargeur != 0, proportions = D::ConserverProportionsAlignement != 0;
    const bool bordures = D::RepartitionAvecBordures != 0;
    const QRect& u = m.Union;
    const double uDebutB = h ? u.y() : u.x(), uLongueurB = h ? u.height() : u.width();

    const int32_t ecarts = bordures ? m.Nombre + 1 : m.Nombre - 1;
    const int32_t s = EspacementApplique(longueurPage, ecarts, moyenneA);
    const int32_t libre = longueurPage - s * ecarts;
    const double place = double(libre) / m.Nombre;
    double p = bordures ? debutPage + s : debutPage;

    const std::vector<Cadre> cadres = CadresSelection();
    double sommeCroisee = 0;
    if (egalCroise)
        for (const Cadre& c : cadres) sommeCroisee += moyenneB / axe.LongueurCroisee(c) * axe.Longueur(c);

    for (const Cadre& c : cadres) {
        const double a = axe.Longueur(c), b = axe.LongueurCroisee(c);
        double ka = 1, kb = 1;
        const auto regleCarre = [&] { kb = ka * a / b == 0 ? 1 : ka * a / b; };
        const auto limitePage = [&] {
            kb = ka;
            if (ka * b > longueurCroisee) {
                ka = 1;
                kb = longueurCroisee / b;
            }
        };
        if (egalPrincipal && egalCroise) {
            ka = place / a;
            kb = carre ? ka * a / b : moyenneB / b;
        } else if (egalPrincipal || (egalCroise && carre)) {
            ka = place / a;
            if (carre) regleCarre();
            else if (proportions) limitePage();
        } else if (egalCroise) {
            if (proportions) {
                ka = moyenneB / b * libre / sommeCroisee;
                limitePage();
            } else {
                ka = h && bordures ? 1 : libre / sommeA;
                kb = moyenneB / b;
            }
        } else {
            ka = libre / sommeA;
            if (carre) regleCarre();
            else if (proportions) limitePage();
        }
        h ? Echelle(c, ka, kb) : Echelle(c, kb, ka);
        const double da = p - axe.Debut(c);
        const double db = Decalage(typeCroise, axe.DebutCroise(c), b, uDebutB, uLongueurB);
        h ? Translation(c, da, db) : Translation(c, db, da);
        p = p + a + s;
    }
    main_window::ReCalculAllCadres();
}

// The first pass starts the objects on frames from before their scaling; the
// second, on the recomputed frames, puts them in place. One snapshot covers
// both, so that one undo gives back the page from before Apply.
void Repartir(const Axe& axe) {
    if (D::ObjetCourant == 0) return;
    Passe(axe);
    if (D::PremierPassage != 0) {
        D::PremierPassage = vb::False;
        Passe(axe);
    }
    Terminer();
}

} // namespace

MesureSelection MesurerSelection(int32_t nombre) {
    MesureSelection m;
    for (int32_t i = 1; i <= nombre && i <= DernierObjet(); ++i) {
        if (!DansLaSelection(i) || !D::Objets[size_t(i)].Chemin) continue;
        // The outline measured closed, as its area.
        const QRectF r = qb::GdipRegion(*D::Objets[size_t(i)].Chemin).GetBounds();
        const double w = std::max(r.width(), 1.0), hauteur = std::max(r.height(), 1.0);
        m.SommeLargeurs += float(w);
        m.SommeHauteurs += float(hauteur);
        Unir(m.Union, vb::CLng(r.x()), vb::CLng(r.y()), vb::CLng(r.x() + w), vb::CLng(r.y() + hauteur));
        ++m.Nombre;
    }
    if (m.Nombre != 0) {
        m.LargeurMoyenne = m.SommeLargeurs / float(m.Nombre);
        m.HauteurMoyenne = m.SommeHauteurs / float(m.Nombre);
    }
    return m;
}

void AppliquerAlignement() {
    if (D::ModeRepartition == 1) return RepartirHorizontalement();
    if (D::ModeRepartition == 2) return RepartirVerticalement();
    if (D::ObjetCourant == 0) return;
    Aligner();
    Terminer();
}

void RepartirHorizontalement() { Repartir(Axe{true}); }
void RepartirVerticalement() { Repartir(Axe{false}); }

} // namespace mod_Aligner
