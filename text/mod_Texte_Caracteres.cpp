// Where every character of a laid-out text lies: one region per character in
// document space (the mouse tests them), the same boxes in the object's own
// space (the caret and the selection read them), and the character map
// (mod_Declaration::FinParagrapheCaractere and its siblings). Also the
// conversions between the caret's (run, offset) pairs and absolute positions,
// and the re-layout that other subsystems call after changing a frame.
#include "text/mod_Texte.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "text/text_engine.h"

#include <QFont>
#include <QTransform>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

template <typename T> void Ecrire(std::vector<T>& table, int32_t k, T valeur) {
    // Writes past the end (the character after the last fragment, the line
    // start after a final mark) are dropped on purpose.
    if (k >= 0 && size_t(k) < table.size()) table[size_t(k)] = valeur;
}

void DimensionnerCarte(int32_t n, size_t fragments) {
    const size_t t = size_t(n);
    D::FinParagrapheCaractere.assign(t, vb::False);
    D::SautLigneCaractere.assign(t, vb::False);
    D::DebutLigneCaractere.assign(t, 0);
    D::TailleLigneCaractere.assign(t, 0.0F);
    D::FragmentCaractere.assign(t, 0);
    D::DebutLigneFragment.assign(fragments, 0);
}

// The string measured for a fragment: a space that ends it is measured as a
// dot, so that it has a box the caret can stand after.
QString TexteMesure(const QString& texte) {
    QString s = texte;
    if (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.back() = QLatin1Char('.');
    return s;
}

// The boxes of one fragment's characters, from `debut` on, in the object's space.
void MesurerFragment(ObjetDessin& objet, const LigneTexte& l, int32_t debut) {
    if (l.Run < 0 || size_t(l.Run) >= objet.Runs.size()) return;
    const RunTexte& run = objet.Runs[size_t(l.Run)];
    if (!run.Police) return;
    const std::vector<float> x = text_engine::PositionsCaracteres(*run.Police, TexteMesure(l.Texte));
    const int32_t longueur = int32_t(l.Texte.size());
    for (int32_t j = 0; j < longueur && size_t(j + 1) < x.size(); ++j) {
        const int32_t k = debut + j;
        if (k < 0 || size_t(k) >= objet.BoitesCaracteres.size()) break;
        objet.BoitesCaracteres[size_t(k)] =
            QRectF(double(l.X) + x[size_t(j)], double(l.Y), double(x[size_t(j + 1)] - x[size_t(j)]), double(l.Hauteur));
    }
}

// Walks the fragments in text order, filling the character map and the boxes.
void ParcourirFragments(ObjetDessin& objet) {
    int32_t debut = 0, debutLigne = 0;
    for (size_t i = 0; i < objet.Lignes.size(); ++i) {
        const LigneTexte& l = objet.Lignes[i];
        const int32_t fragment = int32_t(i);
        if (vb::IsTrue(l.EstParagraphe)) {
            Ecrire(D::FinParagrapheCaractere, debut, vb::True);
            Ecrire(D::FragmentCaractere, debut, fragment);
            ++debut;
            debutLigne = debut; // the character after the mark opens a line
            Ecrire(D::DebutLigneCaractere, debut, debut);
            Ecrire(D::DebutLigneFragment, fragment, debutLigne);
            continue;
        }
        if (vb::IsTrue(l.DebutLigne)) {
            Ecrire(D::SautLigneCaractere, debut, vb::True);
            debutLigne = debut;
        }
        Ecrire(D::DebutLigneFragment, fragment, debutLigne);
        const int32_t longueur = int32_t(l.Texte.size());
        MesurerFragment(objet, l, debut);
        // Element debut + longueur is the next character's: the next fragment
        // overwrites it, so a mark takes the line of the fragment before it.
        for (int32_t k = debut; k <= debut + longueur; ++k) {
            Ecrire(D::TailleLigneCaractere, k, l.HauteurLigne);
            Ecrire(D::DebutLigneCaractere, k, debutLigne);
            Ecrire(D::FragmentCaractere, k, fragment);
        }
        debut += longueur;
    }
}

void ReinitialiserTransformationCanvas() {
    auto verrou = D::GraphicsCanvas.Verrouiller();
    D::GraphicsCanvas.ResetTransform();
}

} // namespace

void LibererRegionsCaracteres(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    for (RegionHandle& region : objet->RegionsCaracteres) region.reset();
}

void CalculerRegionsCaracteres(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return;
    D::Occupe = true;
    CalculerPositionsRuns(n);
    const int32_t total = objet->NbCaracteres;
    LibererRegionsCaracteres(n);
    if (total <= 0) {
        // No character: one element and no region; the map of the text
        // measured before stays.
        objet->RegionsCaracteres.assign(1, RegionHandle{});
        objet->BoitesCaracteres.assign(1, QRectF());
        D::Occupe = false;
        return;
    }
    // A character that no fragment covers keeps an empty box and region: no
    // point hits it and no highlight or caret stands on it.
    objet->BoitesCaracteres.assign(size_t(total), QRectF());
    DimensionnerCarte(total, objet->Lignes.size());
    ParcourirFragments(*objet);
    const QTransform matrice = objet->Matrice ? *objet->Matrice : QTransform();
    objet->RegionsCaracteres.assign(size_t(total), RegionHandle{});
    for (size_t k = 0; k < size_t(total); ++k) {
        const QRectF& boite = objet->BoitesCaracteres[k];
        auto region = std::make_shared<qb::GdipRegion>(boite.isNull() ? qb::GdipRegion::Empty() : qb::GdipRegion(boite));
        region->Transform(matrice);
        objet->RegionsCaracteres[k] = std::move(region);
    }
    ReinitialiserTransformationCanvas();
    D::Occupe = false;
}

QRectF BoiteCaractere(const ObjetDessin& objet, int32_t k) {
    if (k < 0 || size_t(k) >= objet.BoitesCaracteres.size()) return {};
    return objet.BoitesCaracteres[size_t(k)];
}

int32_t TrouverRunCaractere(int32_t n, int32_t k, int32_t& decalage) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return 0;
    const auto& runs = objet->Runs;
    // From the last run down: a boundary between two runs belongs to the
    // later one, and of several empty runs at one place the last wins.
    for (int32_t r = int32_t(runs.size()) - 1; r >= 0; --r) {
        if (runs[size_t(r)].Debut <= k) {
            decalage = k - runs[size_t(r)].Debut;
            return r;
        }
    }
    return 0;
}

int32_t CalculerPositionInsertion(int32_t n) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || D::SelRunFin < 0 || size_t(D::SelRunFin) >= objet->Runs.size()) return 0;
    return objet->Runs[size_t(D::SelRunFin)].Debut + D::SelPosFin;
}

int32_t TrouverFragmentCaractere(int32_t position) {
    const int32_t k = position - 1;
    if (k < 0 || size_t(k) >= D::FragmentCaractere.size()) return 0;
    return D::FragmentCaractere[size_t(k)];
}

void CalculerBornesClipTexte(int16_t index, bool recalculerCadre) {
    ObjetDessin* objet = page_objects::ObjetAt(index);
    if (objet && recalculerCadre) {
        mod_CreerPathRegionBorder::CreerPath(index);
        const QTransform matrice = objet->Matrice ? *objet->Matrice : QTransform();
        bool inversible = false;
        const QTransform inverse = matrice.inverted(&inversible);
        // The outline's bounding box in the frame's own, unturned axes. A
        // matrix that cannot be inverted is used as it is.
        QRectF boite;
        if (objet->Chemin) boite = (inversible ? inverse : matrice).map(objet->Chemin->toQPainterPath()).boundingRect();
        const QPointF a = matrice.map(boite.topLeft()), b = matrice.map(boite.bottomRight());
        objet->PointsCadre[0] = {float(a.x()), float(a.y())};
        objet->PointsCadre[1] = {float(b.x()), float(b.y())};
        auto verrou = D::GraphicsCanvas.Verrouiller();
        D::GraphicsCanvas.ResetClip();
    }
    D::OperationTexte = 8;
    CalculerPositionsRuns(index);
    MettreEnPageTexte(index);
    CalculerRegionsCaracteres(index);
}

} // namespace mod_Texte
