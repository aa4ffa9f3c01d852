// The highlight behind the selected characters of the edited text object or
// of the current table cell: one light-blue band per row, bottom-aligned on
// the row's first selected character and one line tall, never over a
// paragraph mark, and a small dot on each selected empty row. One routine
// serves both, over a source that names the runs, the line records, the
// character boxes, the vertical offset of the dots and the threshold left of
// which a box counts as none.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <functional>
#include <utility>

using namespace tool_modes;

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

struct SourceSelection {
    const std::vector<RunTexte>* runs = nullptr;
    const std::vector<LigneTexte>* lignes = nullptr;
    int32_t derniere = -1;                      // upper bound of the character regions
    std::function<QRectF(int32_t)> boite;       // a character's box in the object's space
    QTransform matrice;                         // the object's space into document space
    float decalageVertical = 0;                 // added to the dots' rows
    float seuil = 0;                            // a box left of it counts as none
    bool pointsPendantPoignee = false;          // dots even while the frame handle is dragged
    bool ramenerDebutBande = false;             // a band start past the end comes back to it
};

class Surlignage {
public:
    explicit Surlignage(const SourceSelection& s) : s_(s) {}

    void Dessiner() {
        const std::optional<std::pair<int32_t, int32_t>> bornes = Bornes();
        if (!bornes) return;
        int32_t debut = bornes->first, fin = bornes->second;
        if (fin < debut) std::swap(debut, fin);
        if (fin - debut < 1) return;
        const int32_t u = s_.derniere;
        // A missing character map shows no highlight.
        if (u < 0 || !CarteComplete(u)) return;
        debut = std::clamp(debut, 0, u);
        fin = std::clamp(fin, 0, u + 1);
        int32_t seg = debut;
        for (int32_t i = debut; i < fin; ++i) {
            if (Marque(i)) {
                if (!Marque(seg) && Boite(seg) && !Marque(i - 1) && Boite(i - 1)) Bande(seg, i - 1);
                seg = i + 1;
            } else if (Vrai(D::SautLigneCaractere[size_t(i)]) && i != debut) {
                if (Boite(i - 1) && Boite(seg)) Bande(seg, i - 1);
                seg = i;
            }
        }
        const bool poigneeTiree = D::TypePoignee == PoigneeCadreTexte4 && Vrai(D::SourisEnfoncee);
        if (s_.pointsPendantPoignee || !poigneeTiree) Points(debut, fin);
        if (fin >= 1) {
            if (s_.ramenerDebutBande) seg = std::min(seg, u);
            if (Boite(fin - 1) && Boite(seg)) Bande(seg, fin - 1);
        }
    }

private:
    // The absolute positions of the two caret pairs; none when a pair names
    // a run the text does not have.
    std::optional<std::pair<int32_t, int32_t>> Bornes() const {
        if (!s_.runs) return std::nullopt;
        const auto absolue = [this](int32_t r, int32_t p) -> std::optional<int32_t> {
            if (r < 0 || size_t(r) >= s_.runs->size()) return std::nullopt;
            return (*s_.runs)[size_t(r)].Debut + p;
        };
        const auto a = absolue(D::SelRunDebut, D::SelPosDebut), b = absolue(D::SelRunFin, D::SelPosFin);
        if (!a || !b) return std::nullopt;
        return std::make_pair(*a, *b);
    }

    static bool CarteComplete(int32_t u) {
        const size_t n = size_t(u) + 1;
        return D::FinParagrapheCaractere.size() >= n && D::SautLigneCaractere.size() >= n &&
               D::TailleLigneCaractere.size() >= n && D::FragmentCaractere.size() >= n;
    }

    bool Marque(int32_t i) const {
        return i >= 0 && size_t(i) < D::FinParagrapheCaractere.size() && Vrai(D::FinParagrapheCaractere[size_t(i)]);
    }

    // The box of character p when it counts as one: measured (not left of
    // the threshold) and not empty. A mark's box is empty, so a band never
    // starts or ends on a mark, whatever the box's place on the page.
    std::optional<QRectF> Boite(int32_t p) const {
        if (p < 0 || p > s_.derniere) return std::nullopt;
        const QRectF b = s_.boite(p);
        if ((b.width() == 0 && b.height() == 0) || b.x() < s_.seuil) return std::nullopt;
        return b;
    }

    void Bande(int32_t seg, int32_t dernier) const {
        const QRectF a = *Boite(seg), b = *Boite(dernier);
        const double h = D::TailleLigneCaractere[size_t(seg)];
        const QRectF r(a.x(), a.y() + a.height() - h, b.x() + b.width() - a.x(), h);
        QPainterPath chemin;
        chemin.addRect(r);
        D::GraphicsCanvas.FillPath(D::BrushBleuClair, s_.matrice.map(chemin));
    }

    void Point(int32_t k) const {
        if (!s_.lignes || k < 0 || size_t(k) >= s_.lignes->size()) return;
        const LigneTexte& l = (*s_.lignes)[size_t(k)];
        const QPointF p = s_.matrice.map(QPointF(double(l.X) - 3, double(l.Y) + l.Hauteur / 2.0 + s_.decalageVertical));
        D::GraphicsCanvas.FillEllipse(D::BrushBlanc, QRectF(p.x() - 2.5, p.y() - 2.5, 5, 5));
        D::GraphicsCanvas.FillEllipse(D::BrushNoir, QRectF(p.x() - 2, p.y() - 2, 4, 4));
    }

    int32_t LigneDe(int32_t i) const { return i <= 0 ? 0 : D::FragmentCaractere[size_t(i)]; }

    // A dot on each selected empty row: between two marks in a row, and
    // after a final mark when the selection reaches the end of the text.
    void Points(int32_t debut, int32_t fin) const {
        const int32_t u = s_.derniere;
        const int32_t e = fin == u + 1 ? fin - 1 : fin;
        if (debut != 0 || e != 0) {
            for (int32_t i = std::max(debut, 1); i <= e; ++i)
                if (Marque(i - 1) && Marque(i)) Point(i == 1 ? 0 : LigneDe(i - 1));
        }
        if (fin == u + 1 && Marque(fin - 1)) Point(fin == 1 ? 0 : LigneDe(fin - 1));
    }

    const SourceSelection& s_;
};

QTransform Matrice(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }

QTransform Inverse(const ObjetDessin& objet) {
    bool inversible = false;
    const QTransform inverse = Matrice(objet).inverted(&inversible);
    return inversible ? inverse : Matrice(objet);
}

} // namespace

void DessinerSelectionTexte() {
    const ObjetDessin* objet = page_objects::ObjetAt(D::ObjetCourant);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte || D::ModeOutil != OutilTexte) return;
    SourceSelection s;
    s.runs = &objet->Runs;
    s.lignes = &objet->Lignes;
    s.derniere = int32_t(objet->RegionsCaracteres.size()) - 1;
    s.boite = [objet](int32_t p) { return mod_Texte::BoiteCaractere(*objet, p); };
    s.matrice = Matrice(*objet);
    const PointF coin = objet->PointsCadre[0];
    s.seuil = float(std::min(Inverse(*objet).map(QPointF(coin.X, coin.Y)).x(), -10.0));
    Surlignage(s).Dessiner();
}

void DessinerSelectionCellule() {
    const ObjetDessin* table = page_objects::ObjetAt(D::ObjetCourant);
    if (!table || table->TypeObjet != object_kinds::GenreTableau || D::ModeOutil != OutilTableau ||
        Vrai(D::MultiCellules))
        return;
    const int32_t c = D::CelluleCourante;
    if (c < 0 || size_t(c) >= table->Cellules.size()) return;
    const CelluleTableau& cellule = table->Cellules[size_t(c)];
    SourceSelection s;
    s.runs = &cellule.Caracteres;
    s.lignes = &cellule.Lignes;
    s.derniere = int32_t(cellule.RegionsCaracteres.size()) - 1;
    // The cell's regions are in document space: their boxes are taken back
    // through the table's inverse matrix.
    const QTransform inverse = Inverse(*table);
    s.boite = [&cellule, inverse](int32_t p) {
        const RegionHandle& region = cellule.RegionsCaracteres[size_t(p)];
        if (!region || region->IsInfinite()) return QRectF();
        return inverse.map(region->toQPainterPath()).boundingRect();
    };
    s.matrice = Matrice(*table);
    s.decalageVertical = cellule.DecalageTexte;
    s.seuil = std::min(table->Gauche, 0.0F);
    s.pointsPendantPoignee = true;
    s.ramenerDebutBande = true;
    Surlignage(s).Dessiner();
}

} // namespace mod_Tracer
