#include "document/mod_CreerPathRegionBorder.h"

#include "app/mod_Declaration.h"
#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"

namespace mod_CreerPathRegionBorder {

namespace {

constexpr int GenreEllipse = 3;

ObjetDessin* ObjetAt(int16_t index) {
    auto& objets = mod_Declaration::Objets;
    if (index < 0 || static_cast<size_t>(index) >= objets.size()) return nullptr;
    return &objets[static_cast<size_t>(index)];
}

std::shared_ptr<qb::GdipPath> NouveauChemin(const ObjetDessin& objet) {
    return std::make_shared<qb::GdipPath>(objet.ModeRemplissage == 1 ? qb::FillMode::Winding
                                                                      : qb::FillMode::Alternate);
}

void AjouterSegment(qb::GdipPath& chemin, const NoeudChemin& noeud) {
    auto p = [](const PointF& point) { return QPointF(point.X, point.Y); };
    chemin.AddBezier(p(noeud.Debut()), p(noeud.Controle1()), p(noeud.Controle2()), p(noeud.Fin()));
}

// Nodes [0, fin) with their figure starts; figures closed when `fermer`.
void AjouterFigures(qb::GdipPath& chemin, const std::vector<NoeudChemin>& noeuds, size_t fin, bool fermer) {
    bool figureCommencee = false;
    for (size_t i = 0; i < fin; ++i) {
        if (noeuds[i].DebutFigure != 0) {
            if (i > 0 && fermer) chemin.CloseFigure();
            chemin.StartFigure();
            figureCommencee = true;
        }
        AjouterSegment(chemin, noeuds[i]);
    }
    if (figureCommencee && fermer) chemin.CloseFigure();
}

} // namespace

void ConstruireChemins(ObjetDessin& objet) {
    objet.Chemin.reset();
    objet.Chemin = NouveauChemin(objet);
    AjouterFigures(*objet.Chemin, objet.Noeuds, objet.Noeuds.size(), objet.Ferme != 0);
    if (objet.TypeObjet != GenreEllipse || mod_Declaration::DeformationEllipseEnCours != 0) return;
    objet.Chemin2.reset();
    objet.Chemin2 = NouveauChemin(objet);
    for (const NoeudChemin& noeud : objet.Noeuds) AjouterSegment(*objet.Chemin2, noeud);
}

void CreerPath(int16_t index) {
    if (ObjetDessin* objet = ObjetAt(index)) ConstruireChemins(*objet);
}

void CreerPathsObjets(vb::Bool16 /*conserverHandles*/) {
    auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i) ConstruireChemins(objets[i]);
}

void CreerPathOuvert(int16_t index) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    objet->Chemin.reset();
    objet->Chemin = NouveauChemin(*objet);
    const size_t fin = objet->Noeuds.empty() ? 0 : objet->Noeuds.size() - 1;
    AjouterFigures(*objet->Chemin, objet->Noeuds, fin, false);
}

void CreerPathContinu(int16_t index) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    objet->Chemin.reset();
    objet->Chemin = NouveauChemin(*objet);
    for (const NoeudChemin& noeud : objet->Noeuds) AjouterSegment(*objet->Chemin, noeud);
}

void ProcedureVide(const QString& /*nomFichier*/) {}

} // namespace mod_CreerPathRegionBorder
