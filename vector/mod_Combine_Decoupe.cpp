// The cut-out shape command: the current picture's outline becomes a shape of
// its own just above it, and the picture gets back a rectangle along its frame.
#include "vector/mod_Combine.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"

#include <QTransform>
#include <cmath>

namespace mod_Combine {

namespace D = mod_Declaration;

namespace {

int32_t CouleurCourante(uint32_t rgb) {
    return int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), uint8_t(D::Opacite)));
}

// The slot of the new shape: the free last slot, or a new one (never slot 0).
int32_t Emplacement() {
    if (D::Objets.empty()) D::Objets.resize(1);
    const auto t = int32_t(D::Objets.size() - 1);
    if (t > 0 && D::Objets.back().Utilise == 0) {
        mod_CouperCopierColler::DetruireObjet(D::Objets.back(), vb::True);
        return t;
    }
    D::Objets.emplace_back();
    return t + 1;
}

// A copy of the picture that holds none of its graphics objects.
ObjetDessin CopieSansRessources(const ObjetDessin& image) {
    ObjetDessin copie = image;
    for (NoeudChemin& n : copie.Noeuds) {
        n.RegionsPoignees = {};
        n.CheminSegment.reset();
    }
    copie.Region.reset();
    copie.RegionCadreTexte.reset();
    copie.RegionPoignee1.reset();
    copie.RegionPoignee2.reset();
    copie.RegionPoignee3.reset();
    copie.RegionsCadreRemplissage = {};
    copie.RegionsCadreTransparence = {};
    copie.Chemin.reset();
    copie.Chemin2.reset();
    copie.Brosse.reset();
    copie.BrosseOmbre.reset();
    copie.MatriceTexture.reset();
    copie.Matrice.reset();
    for (RegionHandle& r : copie.RegionsCaracteres) r.reset();
    copie.CheminsColonnes.clear();
    copie.CheminsLignes.clear();
    return copie;
}

QPointF Q(PointF p) { return {p.X, p.Y}; }
PointF P(QPointF p) { return {float(p.x()), float(p.y())}; }

// The four corners of the picture's frame, in its matrix's space: the first
// two frame points are its diagonal corners before the matrix.
std::array<PointF, 4> CoinsCadre(const ObjetDessin& image) {
    const QTransform matrice = image.Matrice ? *image.Matrice : QTransform();
    const QTransform inverse = matrice.inverted();
    const QPointF p0 = inverse.map(Q(image.PointsCadre[0])), p1 = inverse.map(Q(image.PointsCadre[1]));
    return {P(matrice.map(p0)), P(matrice.map(p1)), P(matrice.map(QPointF(p1.x(), p0.y()))),
            P(matrice.map(QPointF(p0.x(), p1.y())))};
}

NoeudChemin Cote(PointF de, PointF a) {
    NoeudChemin n;
    n.Points = {de, de, a, a};
    return n;
}

} // namespace

void ExtraireFormeDecoupe() {
    const int32_t c = D::ObjetCourant;
    if (c <= 0 || size_t(c) >= D::Objets.size()) return;
    // Only a picture, on one page or on every page, has an outline to cut out.
    const uint8_t genre = D::Objets[size_t(c)].TypeObjet;
    if (genre != object_kinds::GenreImage && genre != object_kinds::GenreImage + object_kinds::DecalageToutesPages)
        return;
    const int32_t t = Emplacement();
    {
        ObjetDessin forme = CopieSansRessources(D::Objets[size_t(c)]);
        forme.TypeObjet = uint8_t(genre - 10);
        forme.EpaisseurBordure = D::EpaisseurBordure;
        forme.Opacite = int16_t(D::Opacite);
        forme.TypeRemplissage = 0;
        forme.ModeTransparence = 0;
        forme.ParametreTransparence = vb::False;
        forme.CouleursRemplissage[0] = CouleurCourante(D::CouleurRemplissage);
        forme.CouleursRemplissage[6] = CouleurCourante(D::CouleurFond);
        forme.CouleurBordure = CouleurCourante(D::CouleurBordure);
        D::Objets[size_t(t)] = std::move(forme);
    }
    mod_Vignette::InsererAuDessus(t, c);
    {
        ObjetDessin& forme = D::Objets[size_t(t)];
        forme.Visible = vb::True;
        forme.Verrouille = vb::False;
        forme.Nom = QStringLiteral("Forme découpe");
    }
    mod_CreerPathRegionBorder::CreerPath(int16_t(t));

    ObjetDessin& image = D::Objets[size_t(c)];
    const std::array<PointF, 4> coins = CoinsCadre(image);
    D::ImageAffLargeur = vb::CLng(double(coins[1].X) - coins[0].X);
    D::ImageAffHauteur = vb::CLng(double(coins[1].Y) - coins[0].Y);
    D::ImagePositionX = vb::CLng(coins[0].X);
    D::ImagePositionY = vb::CLng(coins[0].Y);
    for (NoeudChemin& n : image.Noeuds) {
        n.RegionsPoignees = {};
        n.CheminSegment.reset();
    }
    image.Noeuds = {Cote(coins[0], coins[2]), Cote(coins[2], coins[1]), Cote(coins[1], coins[3]),
                    Cote(coins[3], coins[0])};
    mod_CreerPathRegionBorder::CreerPath(int16_t(c));

    D::ObjetCourant = t;
    mod_Fill::CreerBrushRemplissage();
    // Rebuilds the hit regions of every object, the picture's among them: its
    // outline is now the rectangle.
    mod_CreerPathRegionBorder::CreerRegion();
    D::ModeOutil = tool_modes::OutilSelection;
    mod_Tracer::Redessiner(false);
    main_window::ReCalculAllCadres();
    D::ObjetCourant = t;
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // One undo gives back the picture with its cut outline and no new shape.
    mod_UndoRedo::SauverEtat(true);
}

} // namespace mod_Combine
