// The combine hook of the shape creators, the choice of the two operands,
// the attribute copy to the result and the removal of the sources.
#include "vector/mod_Combine.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_CombineExclusion.h"
#include "vector/mod_CombineIntersection.h"
#include "vector/mod_CombineUnion.h"
#include "vector/mod_SelectionVectorielle.h"

namespace mod_Combine {

namespace D = mod_Declaration;

namespace {

// Index 0 passes this test; callers that need a real object must also require an index above 0.
ObjetDessin* Objet(int32_t i) { return i >= 0 && size_t(i) < D::Objets.size() ? &D::Objets[size_t(i)] : nullptr; }

// The combination of the first mode that is on, in the order union,
// intersection, exclusion; none when no mode is on.
void (*OperationDuMode())() {
    if (D::ModeUnion != 0) return mod_CombineUnion::Combiner;
    if (D::ModeIntersection != 0) return mod_CombineIntersection::Combiner;
    if (D::ModeExclusion != 0) return mod_CombineExclusion::Combiner;
    return nullptr;
}

// Hands a resource over: the source is left with an empty value, so destroying it later does not
// touch what the result now holds.
template <typename T>
void Transmettre(T& vers, T& depuis) {
    vers = depuis;
    depuis = T{};
}

// The frame corners of a text result: its outline's bounds in the text's own
// space, mapped forward again by its matrix.
void CadreTexte(ObjetDessin& r) {
    // Without an outline or an invertible matrix the corners keep their previous values.
    if (!r.Chemin || !r.Matrice) return;
    bool inversible = false;
    const QTransform inverse = r.Matrice->inverted(&inversible);
    if (!inversible) return;
    // Works on a copy, because the result's own outline must stay in page space.
    qb::GdipPath chemin = *r.Chemin;
    chemin.Transform(inverse);
    const QRectF bornes = chemin.toQPainterPath().boundingRect();
    const QPointF p0 = r.Matrice->map(bornes.topLeft()), p1 = r.Matrice->map(bornes.bottomRight());
    r.PointsCadre[0] = {float(p0.x()), float(p0.y())};
    r.PointsCadre[1] = {float(p1.x()), float(p1.y())};
}

// Takes the current object out of the list and repairs the numbers that refer to it. With
// detruire, DetruireObjet runs on it first; otherwise it is only erased. D::ObjetCourant keeps its
// number, which afterwards names the next object or none, so the caller must set it again before
// using it.
void Retirer(bool detruire) {
    const int32_t c = D::ObjetCourant;
    if (c <= 0 || size_t(c) >= D::Objets.size()) return;
    // Read before the erase, after which this index belongs to another object.
    const int16_t rang = D::Objets[size_t(c)].Rang;
    if (detruire) mod_CouperCopierColler::DetruireObjet(D::Objets[size_t(c)], vb::False);
    D::Objets.erase(D::Objets.begin() + c);
    // Closes the gap in the stacking order: removing rank 2 from 1, 2, 3, 4 turns 3 and 4 into 2
    // and 3.
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].Rang >= rang) --D::Objets[i].Rang;
    // The last object created keeps naming the same object (the vector brush
    // reads it after a combination removed sources below the result).
    if (D::DernierObjetCree > c) --D::DernierObjetCree;
    // So do the hovered object's numbers, which the hover outline draws; the
    // removed object is hovered no more.
    for (int32_t* survol : {&D::IndexSurvol, &D::ObjetSurvole}) {
        // With object 3 removed, a hovered 3 becomes 0, a hovered 5 becomes 4 and a hovered 2
        // stays.
        if (*survol == c) *survol = 0;
        else if (*survol > c) --*survol;
    }
}

} // namespace

// Runs after a shape is created. The old selection is dropped first, so that the flags set below
// mark just the last created and the current object, which is how ChercherFormesSelectionnees
// finds operands. If no mode is on or an operand is missing, the new shape simply becomes the
// current object.
void CombinerFormes() {
    mod_SelectionVectorielle::DeselectionnerTout();
    D::SourisEnfoncee = vb::False;
    D::Occupe = true;
    void (*operation)() = OperationDuMode();
    if (D::DernierObjetCree > 1 && D::ObjetCourant > 0 && operation && Objet(D::DernierObjetCree) &&
        Objet(D::ObjetCourant)) {
        busy_cursor::CurseurAttente();
        D::Objets[size_t(D::DernierObjetCree)].Selectionne = vb::True;
        D::Objets[size_t(D::ObjetCourant)].Selectionne = vb::True;
        D::MultiSelection = vb::True;
        // The bounds depend on the selection flags, so they come after them and before the
        // operation. The list size below is read after it, since combining can add and remove
        // objects.
        mod_SelectionVectorielle::CalculerBornesSelection();
        operation();
        mod_Vignette::RazSelectionCalques(int32_t(D::Objets.size()) - 1);
    } else {
        D::ObjetCourant = D::DernierObjetCree;
    }
    busy_cursor::CurseurFleche();
    D::Occupe = false;
}

// Finds the operands among the selected objects and orders them by rank, the lower one in
// premiere. With more than two selected, the first and the last in the list are kept: indices 2, 5
// and 7 give 2 and 7. The image flag still takes account of the skipped ones.
void ChercherFormesSelectionnees(int32_t& premiere, int32_t& seconde, bool& deuxObjets, bool& avecImage) {
    deuxObjets = avecImage = false;
    int32_t x = 0, y = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        const ObjetDessin& o = D::Objets[i];
        if (o.Selectionne == 0) continue;
        if (x == 0) {
            x = int32_t(i);
        } else {
            y = int32_t(i);
            deuxObjets = true;
        }
        if (o.TypeObjet == object_kinds::GenreImage) avecImage = true;
    }
    // A missing operand counts as rank 0. With a single object of positive rank selected, premiere
    // is therefore 0 and seconde holds the object, so callers must check deuxObjets before using
    // both.
    const int16_t rangX = x > 0 ? D::Objets[size_t(x)].Rang : 0;
    const int16_t rangY = y > 0 ? D::Objets[size_t(y)].Rang : 0;
    if (rangX < rangY) {
        premiere = x;
        seconde = y;
    } else {
        premiere = y;
        seconde = x;
    }
}

void CopierAttributsForme(int32_t indiceR, int32_t indiceS) {
    ObjetDessin* pr = Objet(indiceR);
    ObjetDessin* ps = Objet(indiceS);
    // Source and result must differ: the transfers below would otherwise empty the object's own
    // brush and matrix.
    if (!pr || !ps || pr == ps) return;
    ObjetDessin& r = *pr;
    ObjetDessin& s = *ps;
    r.Utilise = r.Ferme = vb::True;
    r.Opacite = s.Opacite;
    r.TypeRemplissage = s.TypeRemplissage;
    r.ModeTransparence = s.ModeTransparence;
    r.ParametreTransparence = s.ParametreTransparence;
    r.EpaisseurBordure = s.EpaisseurBordure;
    r.CouleurBordure = s.CouleurBordure;
    r.Visible = s.Visible;
    r.Verrouille = s.Verrouille;
    r.Nom = s.Nom;
    r.LargeurImage = s.LargeurImage;
    r.HauteurImage = s.HauteurImage;
    // A provisional kind, replaced below when the source is a text or an image.
    r.TypeObjet = 1;
    r.AvecBordure = s.TypeObjet == object_kinds::GenreImage ? s.AvecBordure : vb::True;
    r.CouleursRemplissage = s.CouleursRemplissage;
    r.PositionsRemplissage = s.PositionsRemplissage;
    r.CadreRemplissage[0] = s.CadreRemplissage[0];
    r.CadreRemplissage[1] = s.CadreRemplissage[1];
    r.NbArrets = s.NbArrets;
    // From here the source has lost its brush, and a text or image source loses its matrix too, so
    // it is no longer fit for drawing.
    Transmettre(r.Brosse, s.Brosse);
    // The result becomes current. Removing a source with SupprimerObjetCourant afterwards requires
    // pointing D::ObjetCourant at that source first.
    D::ObjetCourant = indiceR;
    if (s.TypeObjet == object_kinds::GenreTexte) {
        r.StyleTableau = s.StyleTableau;
        Transmettre(r.Matrice, s.Matrice);
        r.ElementsMatrice = s.ElementsMatrice;
        // Needs the matrix transferred just above and the result's outline already built. It sets
        // corners 0 and 1; the loop below takes the remaining ones from the source.
        CadreTexte(r);
        r.Runs = s.Runs;
        r.Lignes = s.Lignes;
        r.RegionsCaracteres = s.RegionsCaracteres;
        r.TypeObjet = object_kinds::GenreTexte;
        for (size_t k = 2; k < r.PointsCadre.size(); ++k) r.PointsCadre[k] = s.PointsCadre[k];
    } else if (s.TypeObjet == object_kinds::GenreImage) {
        r.AjustementsActifs = s.AjustementsActifs;
        r.AjustementBleu = s.AjustementBleu;
        r.AjustementVert = s.AjustementVert;
        r.AjustementRouge = s.AjustementRouge;
        r.Brillance = s.Brillance;
        r.FichierImage = s.FichierImage;
        r.Contraste = s.Contraste;
        r.PointsCadre[0] = s.PointsCadre[0];
        r.PointsCadre[1] = s.PointsCadre[1];
        Transmettre(r.Matrice, s.Matrice);
        r.ElementsMatrice = s.ElementsMatrice;
        Transmettre(r.MatriceTexture, s.MatriceTexture);
        r.ElementsMatriceTexture = s.ElementsMatriceTexture;
        r.TypeObjet = object_kinds::GenreImage;
    }
    // Keeps the result from being counted as an operand by the next search.
    r.Selectionne = vb::False;
}

void SupprimerObjetCourant() { Retirer(true); }

void RetirerObjetCourant() { Retirer(false); }

} // namespace mod_Combine
