/*
 * Resets the mod_Declaration globals that canvas code reads, and builds objects for the page. The
 * state is process-wide, so SetUp writes each setting it relies on and TearDown clears what a test
 * may have left, such as cached images, hover state and flags. Tests build a shape with Rectangle
 * and hand it to Place, which stores it at a chosen index.
 */
#include "canvas_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

namespace D = mod_Declaration;

void CanvasTest::SetUp() {
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(200, 150));
    D::GraphicsCanvas.ResetTransform();
    D::GraphicsCanvas.ResetClip();
    D::Objets.assign(1, ObjetDessin{});
    D::ObjetCourant = 0;
    D::ModeOutil = 0;
    D::SousModeOutil = 0;
    D::Zoom = 1;
    D::DecalageX = 0;
    D::DecalageY = 0;
    D::PageGauche = 0;
    D::PageHaut = 0;
    D::PageLargeur = 0;
    D::PageHauteur = 0;
    D::SourisEnfoncee = vb::False;
    D::MultiSelection = vb::False;
    D::ActionEnCours = false;
    D::ReglesVisibles = vb::False;
}

void CanvasTest::TearDown() {
    D::Objets.clear();
    D::RegionsPoignees = {};
    D::VueEnCache = QImage();
    D::mImagePartielle = QImage();
    D::DeplacementRepereV = vb::False;
    D::IgnorerRedessin = vb::False;
    D::DechargementEnCours = vb::False;
    D::TransformationAffichage.reset();
    D::TraitCommence = vb::False;
    D::TypePoignee = 0;
    D::PoigneeSurvolee = 0;
    D::ModeRotationCadre = vb::False;
    D::SourisX = D::SourisY = 0;
    D::SourisPixelX = D::SourisPixelY = 0;
    mod_Tracer::RedimensionnerCanvas(QSize());
}

ObjetDessin CanvasTest::Rectangle(const QRectF& rect, int16_t rang) {
    ObjetDessin objet;
    objet.TypeObjet = 1;
    objet.Rang = rang;
    objet.Visible = vb::True;
    objet.Ferme = vb::True;
    objet.Utilise = vb::True;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddRectangle(rect);
    objet.Chemin = chemin;
    objet.Region = std::make_shared<qb::GdipRegion>(rect);
    // The path, the region and these four bounds describe the same rectangle, so a change to one
    // has to be made to all three.
    objet.Gauche = static_cast<float>(rect.x());
    objet.Haut = static_cast<float>(rect.y());
    objet.Largeur = static_cast<float>(rect.width());
    objet.Hauteur = static_cast<float>(rect.height());
    return objet;
}

ObjetDessin& CanvasTest::Place(int32_t k, ObjetDessin objet) {
    // SetUp leaves one element, so k = 1 grows the array to 2, while a smaller k replaces the
    // object already there. k must not be negative, as the cast would make it a huge index.
    if (static_cast<int32_t>(D::Objets.size()) <= k) D::Objets.resize(static_cast<size_t>(k) + 1);
    D::Objets[static_cast<size_t>(k)] = std::move(objet);
    return D::Objets[static_cast<size_t>(k)];
}
