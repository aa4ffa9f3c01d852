// The pointer turned into a text position of the text being edited: the drop
// point of dragged text, the moving end of a selection drag and the caret of a
// press that falls in no character. Regions are tested in document space;
// halves of characters, lines and edges are decided in the text's own space,
// so turned, scaled or skewed frames behave like upright ones. Character boxes
// come from the object's own-space boxes (BoiteCaractere): a drag step then
// copies no region.
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"

#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace souris_detail {

QPointF PointDocumentSouris(float x, float y) {
    return QPointF((x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom);
}

QTransform InverseMatrice(const ObjetDessin& objet) {
    const QTransform m = objet.Matrice ? *objet.Matrice : QTransform();
    bool ok = false;
    const QTransform inverse = m.inverted(&ok);
    return ok ? inverse : QTransform();
}

QPointF PointMiseEnPage(const ObjetDessin& objet, float x, float y) {
    return InverseMatrice(objet).map(PointDocumentSouris(x, y));
}

int32_t DernierePosition(const ObjetDessin& objet) {
    return objet.RegionsCaracteres.empty() ? 0 : int32_t(objet.RegionsCaracteres.size()) - 1;
}

namespace {

// The first of the regions debut to fin - 1 that holds the point, or -1.
int32_t PremiereRegion(const ObjetDessin& objet, int32_t debut, int32_t fin, QPointF document) {
    for (int32_t k = debut; k < fin; ++k) {
        const RegionHandle& r = objet.RegionsCaracteres[size_t(k)];
        if (r && r->IsVisible(document)) return k;
    }
    return -1;
}

bool Proche(double a, double b) { return std::fabs(a - b) <= 1e-3 * (1.0 + std::fabs(a)); }

// The regions were made from the boxes through the object's present matrix
// (CalculerRegionsCaracteres makes both, the transformations move both).
// One character with a box is probed; a frame whose matrix changed without
// its regions being rebuilt is scanned whole.
bool RegionsSuiventBoites(const ObjetDessin& objet, const QTransform& matrice) {
    const std::vector<QRectF>& boites = objet.BoitesCaracteres;
    if (boites.size() != objet.RegionsCaracteres.size()) return false;
    for (size_t k = 0; k < boites.size(); ++k) {
        if (boites[k].isNull()) continue;
        const RegionHandle& r = objet.RegionsCaracteres[k];
        if (!r) return false;
        const QRectF a = matrice.mapRect(boites[k]), b = r->GetBounds();
        return Proche(a.left(), b.left()) && Proche(a.top(), b.top()) && Proche(a.right(), b.right()) &&
               Proche(a.bottom(), b.bottom());
    }
    return true;
}

bool MemeBande(const QRectF& boite, const LigneTexte& l) {
    return boite.isNull() || (boite.top() == double(l.Y) && boite.height() == double(l.Hauteur));
}

// No character debut to fin - 1 of fragment l can hold the point, whose
// own-space ordinate is py: it lies outside the fragment's band (a small
// margin covers the rounding of the turned regions). A fragment whose
// boxes do not stand in its band is never passed over.
bool HorsBande(const ObjetDessin& objet, const LigneTexte& l, int32_t debut, int32_t fin, double py) {
    if (fin <= debut) return true;
    const std::vector<QRectF>& boites = objet.BoitesCaracteres;
    if (!MemeBande(boites[size_t(debut)], l) || !MemeBande(boites[size_t(fin - 1)], l)) return false;
    const double haut = l.Y, bas = double(l.Y) + double(l.Hauteur);
    const double marge = 1e-3 * (1.0 + std::fabs(haut) + std::fabs(bas));
    return py < std::min(haut, bas) - marge || py > std::max(haut, bas) + marge;
}

} // namespace

// The fragments are walked in text order, as the boxes were measured (a
// paragraph mark takes one position, a fragment its text's length), and only
// the characters of the fragments whose band holds the pointer are tested:
// a drag step over a long text tests one line instead of every character,
// and the first region found is still the lowest.
int32_t RegionSousPointeur(const ObjetDessin& objet, int32_t n, QPointF document) {
    const int32_t fin = std::min(n, int32_t(objet.RegionsCaracteres.size()));
    const QTransform matrice = objet.Matrice ? *objet.Matrice : QTransform();
    bool inversible = false;
    const QTransform inverse = matrice.inverted(&inversible);
    if (!inversible || !RegionsSuiventBoites(objet, matrice)) return PremiereRegion(objet, 0, fin, document);
    const double py = inverse.map(document).y();
    int32_t debut = 0;
    for (const LigneTexte& l : objet.Lignes) {
        if (debut >= fin) return -1;
        const int32_t longueur = vb::IsTrue(l.EstParagraphe) ? 1 : int32_t(l.Texte.size());
        const int32_t bout = std::min(fin, debut + longueur);
        if (vb::IsTrue(l.EstParagraphe) || !HorsBande(objet, l, debut, bout, py)) {
            const int32_t h = PremiereRegion(objet, debut, bout, document);
            if (h >= 0) return h;
        }
        debut += longueur;
    }
    return PremiereRegion(objet, std::max(debut, 0), fin, document); // characters no fragment covers
}

bool MilieuAGauche(const QRectF& boite, float px) {
    const float milieu = float(boite.left()) + float(boite.width()) / 2.0F;
    return milieu >= px;
}

} // namespace souris_detail

namespace {

using namespace souris_detail;

const ObjetDessin* ObjetTexte(int32_t n) { return page_objects::ObjetAt(n); }

float Gauche(const QRectF& b) { return float(b.left()); }
float Haut(const QRectF& b) { return float(b.top()); }
float Droite(const QRectF& b) { return float(b.left()) + float(b.width()); }

QRectF Boite(const ObjetDessin& objet, int32_t k) { return BoiteCaractere(objet, k); }

bool Justifie(const ObjetDessin& objet) { return !objet.Runs.empty() && objet.Runs[0].Alignement == 3; }

// The entry before the last of the fragment array: the text's last line.
const LigneTexte* DerniereLigne(const ObjetDessin& objet) {
    if (objet.Lignes.size() < 2) return nullptr;
    return &objet.Lignes[objet.Lignes.size() - 2];
}

template <typename T> T Lire(const std::vector<T>& table, int32_t k, T defaut = T{}) {
    return k >= 0 && size_t(k) < table.size() ? table[size_t(k)] : defaut;
}

bool EstMarque(int32_t k) { return vb::IsTrue(Lire(D::FinParagrapheCaractere, k)); }
int32_t DebutLigne(int32_t k) { return Lire(D::DebutLigneCaractere, k); }

// Writes position p as (run, offset); after: one character further.
void EcrirePosition(int32_t n, int32_t p, int32_t& run, int32_t& pos, bool apres = false) {
    int32_t decalage = pos;
    run = TrouverRunCaractere(n, p, decalage);
    pos = decalage + (apres ? 1 : 0);
}

} // namespace

void RamenerFinDeRun(int32_t n, int32_t& run, int32_t& pos) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet || pos != 0 || run <= 0 || size_t(run) > objet->Runs.size()) return;
    --run;
    pos = int32_t(objet->Runs[size_t(run)].Texte.size());
}

void PlacerFinDepot(float x, float y) {
    if (D::ObjetCourant == 0) return;
    if (D::ObjetCourant != D::ObjetCourantSauve) {
        CalculerRegionsCaracteres(D::ObjetCourant);
        D::ObjetCourantSauve = D::ObjetCourant;
    }
    const ObjetDessin* objet = ObjetTexte(D::ObjetCourant);
    if (!objet) return;
    const int32_t n = DernierePosition(*objet);
    int32_t h = RegionSousPointeur(*objet, n, PointDocumentSouris(x, y));
    if (h < 0 && n > 0) {
        SelectionRef depot{D::DepotRunDebut, D::DepotRunFin, D::DepotPosDebut, D::DepotPosFin};
        PlacerFinSelectionHorsCaracteres(D::ObjetCourant, n, x, y, depot);
    } else {
        if (h < 0) h = 0;
        const QPointF p = PointMiseEnPage(*objet, x, y);
        const bool avant = MilieuAGauche(Boite(*objet, h), float(p.x()));
        EcrirePosition(D::ObjetCourant, h, D::DepotRunFin, D::DepotPosFin, !avant);
    }
    RamenerFinDeRun(D::ObjetCourant, D::DepotRunFin, D::DepotPosFin);
}

void PlacerFinSelectionHorsCaracteres(int32_t indexObjet, int32_t n, float x, float y, SelectionRef sel) {
    const ObjetDessin* objet = ObjetTexte(indexObjet);
    if (!objet) return;
    const QTransform inverse = InverseMatrice(*objet);
    const QPointF p = inverse.map(PointDocumentSouris(x, y));
    const QPointF s = inverse.map(PointDocumentSouris(float(D::SourisDepartX), float(D::SourisDepartY)));
    const float px = float(p.x()), py = float(p.y());
    const bool haut = py < float(s.y());
    const LigneTexte* derniere = DerniereLigne(*objet);
    const float lt = derniere ? derniere->Y : 0.0F;
    const float lb = derniere ? derniere->Y + derniere->Hauteur : 0.0F;
    const int32_t dn = DebutLigne(n);
    auto ecrire = [&](int32_t r, bool apres = false) { EcrirePosition(indexObjet, r, sel.RunFin, sel.PosFin, apres); };

    if (derniere && lt < py && py < lb) { // in the band of the last line
        if (Justifie(*objet) && derniere->X + derniere->Largeur > px && Gauche(Boite(*objet, dn)) < px) return;
        if (derniere->X < px) {
            ecrire(n, true);
        } else {
            ecrire(dn);
            if (n == 0 && sel.PosDebut == 0 && px < float(s.x())) sel.PosFin = 1;
        }
        return;
    }
    if (derniere && py > lb) { // below the last line
        for (int32_t k = n; k >= dn; --k) {
            if (Gauche(Boite(*objet, k)) < px) {
                ecrire(k + 1);
                return;
            }
        }
        ecrire(dn);
        return;
    }
    // Above the last line: the first character whose top lies below the pointer.
    int32_t k = 0, d = 0;
    QRectF b;
    bool trouve = false;
    for (; k < n; ++k) {
        float top;
        if (EstMarque(k)) {
            const int32_t f = Lire(D::FragmentCaractere, k);
            top = f >= 0 && size_t(f) < objet->Lignes.size() ? objet->Lignes[size_t(f)].Y : 0.0F;
        } else {
            b = Boite(*objet, k);
            top = Haut(b);
        }
        if (top > py) {
            trouve = true;
            break;
        }
    }
    int32_t resultat = 0;
    bool resultatFixe = false, runZero = false;
    if (trouve) {
        d = k > 0 ? DebutLigne(k - 1) : 0;
        b = Boite(*objet, d);
        if (px < Gauche(b)) {
            D::SensGlissementTexte = vb::ToBool16(haut);
            if (k == 0 && !EstMarque(0)) {
                resultat = 0;
                resultatFixe = true;
            } else if (EstMarque(k)) {
                resultat = d;
                resultatFixe = true;
            } else {
                k = d;
            }
        }
    } else {
        k = n;
        d = 0;
    }
    if (!resultatFixe) {
        if (Justifie(*objet) && k > 1) {
            for (int32_t j = k; j <= n; ++j) {
                if (EstMarque(j)) {
                    const int32_t f = Lire(D::FragmentCaractere, j - 1);
                    const bool debut = f >= 0 && size_t(f) < objet->Lignes.size() &&
                                       vb::IsTrue(objet->Lignes[size_t(f)].DebutLigne);
                    if (debut) break;
                    if (Droite(Boite(*objet, j - 2)) > px) return;
                    break;
                }
                if (DebutLigne(j) > d) {
                    if (Droite(Boite(*objet, j - 2)) > px) return;
                    break;
                }
            }
        }
        if (Gauche(b) <= px) {
            resultat = k;
        } else {
            resultat = -1;
            for (int32_t r = k; r >= 0; --r) {
                if (Gauche(Boite(*objet, r)) < px) {
                    resultat = r;
                    break;
                }
            }
            if (resultat < 0) runZero = true;
        }
    }
    if (runZero) {
        sel.RunFin = 0;
        sel.PosFin = 0;
    } else {
        ecrire(resultat);
    }
    const QRectF bn = Boite(*objet, n);
    if (Haut(bn) > 0 && Haut(bn) < py) ecrire(n, true);
}

namespace {

void PoserCaret(int32_t n, int32_t p, bool apres = false) {
    EcrirePosition(n, p, D::SelRunFin, D::SelPosFin, apres);
    D::SelRunDebut = D::SelRunFin;
    D::SelPosDebut = D::SelPosFin;
}

void PoserCaretRunZero() { D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0; }

} // namespace

void PlacerInsertionHorsCaracteres(int32_t indexObjet, int32_t n, float x, float y) {
    const ObjetDessin* objet = ObjetTexte(indexObjet);
    if (!objet) return;
    const QPointF p = PointMiseEnPage(*objet, x, y);
    const float px = float(p.x()), py = float(p.y());
    const LigneTexte* derniere = DerniereLigne(*objet);
    if (!derniere || derniere->Y >= py) {
        PlacerInsertionParLigne(indexObjet, n, x, y);
        return;
    }
    const int32_t dn = DebutLigne(n);
    if (px < Gauche(Boite(*objet, dn))) return PoserCaret(indexObjet, dn);
    if (EstMarque(n)) return PoserCaret(indexObjet, n, true);
    if (px - 3.0F > Gauche(Boite(*objet, n))) return PoserCaret(indexObjet, n, true);
    int32_t k = 0;
    QRectF b;
    for (; k < n; ++k) {
        b = Boite(*objet, k);
        if (k == 0 && px + 20.0F < Gauche(b)) return;
        if (Haut(b) > py) break;
    }
    if (Justifie(*objet) && k > 1) {
        for (int32_t j = dn; j <= n; ++j)
            if (Gauche(Boite(*objet, j)) > px) return PoserCaret(indexObjet, j);
    }
    k = k - 1;
    if (Gauche(b) > px) {
        for (int32_t r = k; r >= 0; --r)
            if (Gauche(Boite(*objet, r)) < px) return PoserCaret(indexObjet, r);
        return PoserCaretRunZero();
    }
    PoserCaret(indexObjet, k);
}

namespace {

// What one fragment adds to the count of positions before the pointer's line.
int32_t ApportLigne(const LigneTexte& l, bool justifie) {
    const int32_t longueur = int32_t(l.Texte.size());
    if (vb::IsTrue(l.EstParagraphe)) {
        if (justifie) return longueur + 1;
        return longueur > 0 ? longueur : (vb::IsTrue(l.DebutLigne) ? 1 : 0);
    }
    if (longueur > 0) return longueur;
    return vb::IsTrue(l.DebutLigne) ? 1 : 0;
}

} // namespace

void PlacerInsertionParLigne(int32_t indexObjet, int32_t n, float x, float y) {
    const ObjetDessin* objet = ObjetTexte(indexObjet);
    if (!objet || objet->Lignes.size() < 2) return;
    const QPointF p = PointMiseEnPage(*objet, x, y);
    const float px = float(p.x()), py = float(p.y());
    const int32_t derniere = int32_t(objet->Lignes.size()) - 2;
    int32_t L = -1;
    for (int32_t i = 0; i <= derniere; ++i) {
        if (objet->Lignes[size_t(i)].Y > py) {
            L = i;
            break;
        }
    }
    if (L < 0) return;
    const int32_t f = L > 0 ? Lire(D::DebutLigneFragment, L - 1) : 0;
    const QRectF b = Boite(*objet, f);
    const bool justifie = Justifie(*objet);
    int32_t resultat = -1;
    if (justifie && L > 1) {
        int32_t c = -1;
        for (int32_t q = f + 1; q <= n; ++q)
            if (DebutLigne(q) > f) {
                c = q;
                break;
            }
        for (int32_t j = f; c >= 0 && j <= c - 2; ++j)
            if (Gauche(Boite(*objet, j)) > px) {
                resultat = j;
                break;
            }
    }
    if (resultat < 0 && px < Gauche(b)) {
        D::SensGlissementTexte = vb::True;
        resultat = f;
    }
    if (resultat < 0) {
        D::SensGlissementTexte = vb::False;
        resultat = 0;
        for (int32_t i = 0; i < L; ++i) resultat += ApportLigne(objet->Lignes[size_t(i)], justifie);
        if (!justifie) {
            const int32_t g = DebutLigne(resultat);
            if (px < Gauche(Boite(*objet, g))) resultat = g;
        }
    }
    if (EstMarque(0) && resultat == 1) resultat = 0;
    EcrirePosition(indexObjet, resultat, D::SelRunFin, D::SelPosFin);
    RamenerFinDeRun(indexObjet, D::SelRunFin, D::SelPosFin);
    D::SelRunDebut = D::SelRunFin;
    D::SelPosDebut = D::SelPosFin;
}

} // namespace mod_Texte
