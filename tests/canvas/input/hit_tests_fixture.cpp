/*
 * Builds small pages of known geometry for the hover and picking tests, and puts the shared editor
 * state back around each one. The builders return plain records made of straight cubic nodes, and
 * Page places them after a blank record and runs the passes that make their paths and regions. The
 * hit tests then read those globals, so a derived fixture has to call HitTest::SetUp before it
 * chooses a tool or calls Page; the reset would otherwise wipe both.
 */
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

namespace D = mod_Declaration;

namespace hit_tests {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Curseur. The enumerator's value indexes the table directly: the names must keep the enum's
// order, and a new enumerator needs its name at the same position.
void PrintTo(Curseur curseur, std::ostream* out) {
    static const char* const noms[] = {"Inchange",     "Fleche",       "Deplacer",      "Poignee", "Texte",
                                       "RedimH",       "RedimV",       "Pipette",       "Balance", "FlecheBas",
                                       "FlecheDroite", "DeplacerTexte", "CollerTexte"};
    *out << noms[static_cast<int>(curseur)];
}

} // namespace hit_tests

namespace hit_fixture {

// With the controls at the thirds, the cubic runs at constant speed, so a parameter maps linearly
// to a position. From x 100 to 400 the controls lie at 200 and 300, and the parameter 0.5 gives
// 250.
NoeudChemin Segment(float x0, float y0, float x1, float y1, bool debutFigure) {
    NoeudChemin n;
    n.Points = {PointF{x0, y0}, PointF{x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3},
                PointF{x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3}, PointF{x1, y1}};
    n.DebutFigure = vb::ToBool16(debutFigure);
    return n;
}

ObjetDessin Rectangle(const QRectF& r, int16_t rang, uint8_t remplissage, uint8_t genre) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.TypeRemplissage = remplissage;
    o.Rang = rang;
    o.Visible = vb::True;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    const auto x0 = static_cast<float>(r.left()), y0 = static_cast<float>(r.top());
    const auto x1 = static_cast<float>(r.right()), y1 = static_cast<float>(r.bottom());
    // Each side starts where the previous one ends and the last returns to (x0, y0). Only the
    // first opens a figure, so the four nodes form one outline.
    o.Noeuds = {Segment(x0, y0, x1, y0, true), Segment(x1, y0, x1, y1), Segment(x1, y1, x0, y1),
                Segment(x0, y1, x0, y0)};
    return o;
}

ObjetDessin Ligne(std::initializer_list<QPointF> points, int16_t rang) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.TypeRemplissage = 7;
    o.Rang = rang;
    o.Visible = vb::True;
    o.Utilise = vb::True;
    const std::vector<QPointF> p(points);
    // Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list. Three points
    // give two nodes; no point or a single one gives none.
    for (size_t i = 0; i + 1 < p.size(); ++i)
        o.Noeuds.push_back(Segment(float(p[i].x()), float(p[i].y()), float(p[i + 1].x()), float(p[i + 1].y()), i == 0));
    return o;
}

ObjetDessin Tableau(float x, float y, int32_t nc, int32_t nl, float w, float h, int16_t rang) {
    // The table's outer outline is an ordinary rectangle spanning all its cells.
    ObjetDessin o = Rectangle(QRectF(x, y, nc * w, nl * h), rang, 0, 11);
    o.NbColonnes = nc;
    o.NbLignes = nl;
    o.Cellules.resize(static_cast<size_t>(nc * nl));
    for (int32_t r = 0; r < nl; ++r) {
        for (int32_t c = 0; c < nc; ++c) {
            const float cx = x + c * w, cy = y + r * h;
            // Cells are stored row by row. In a 2 x 2 table of 50 x 50 cells at (300, 300), index
            // 1 starts at (350, 300) and index 2 at (300, 350).
            o.Cellules[static_cast<size_t>(r * nc + c)].Polygone = {PointF{cx, cy}, PointF{cx + w, cy},
                                                                    PointF{cx + w, cy + h}, PointF{cx, cy + h}};
        }
    }
    // One entry per cell, left at its default value.
    o.CheminsColonnes.resize(o.Cellules.size());
    o.CheminsLignes.resize(o.Cellules.size());
    return o;
}

RegionHandle Carre(float x, float y, float cote) {
    return std::make_shared<qb::GdipRegion>(QRectF(x - cote / 2, y - cote / 2, cote, cote));
}

PathHandle Droite(float x1, float y1, float x2, float y2) {
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLine(x1, y1, x2, y2);
    return chemin;
}

void Page(std::vector<ObjetDessin> objets) {
    // Index 0 is the blank record, so the first object passed gets index 1. Objects from an
    // earlier call are dropped.
    D::Objets.assign(1, ObjetDessin{});
    for (ObjetDessin& o : objets) D::Objets.push_back(std::move(o));
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    mod_CreerPathRegionBorder::CreerRegion();
}

namespace {

// Runs both before and after a test, so neither a previous test nor this one leaks hover or
// selection state.
void Reinitialiser() {
    D::Objets.assign(1, ObjetDessin{});
    D::GuidesRegleV.clear();
    D::GuidesRegleH.clear();
    D::RegionsPoignees = {};
    // At zoom 1 without offset, canvas and page coordinates are the same numbers.
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = 0;
    D::SousModeOutil = 0;
    D::ObjetCourant = 0;
    D::ObjetCourantSauve = 0;
    D::MultiSelection = vb::False;
    D::TypePoignee = 0;
    D::IndexSurvol = D::ObjetSurvole = 0;
    D::NoeudSurvol = D::CaractereSurvol = D::RepereCourant = D::CelluleSurvol = 0;
    D::BordColonneSurvol = D::BordLigneSurvol = 0;
    D::PoigneeSurvolee = 0;
    D::AfficherTangentes = vb::True;
    D::DetectionChemins = vb::True;
    D::CheminAvantCoupe.reset();
    D::CompteurAideCoupe = 0;
    D::SourisX = D::SourisY = 0;
    D::SourisEnfoncee = vb::False;
    D::PoigneeTableauEnfoncee = 0;
    D::FormesPinceau.clear();
    D::ImagePinceau = 0;
    D::GuidePinceauVectoriel = 0;
    D::GuideEnEdition = vb::False;
    D::FiltreMasqueOuvert = vb::False;
    D::FiltreCourant = 0;
    D::RegionCentreSonde.reset();
    D::RegionCentreRotation.reset();
    D::TypeTNL = 0;
    // The loop goes through pointers so that the assignment reaches the four globals; a list of
    // values would only reset copies.
    for (PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe,
                          &D::PoigneeTNLCentre})
        *p = PoigneeTNL{};
    D::SurvolPoigneeTNL = vb::False;
    D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
    D::RunCourant = 0;
}

} // namespace

void HitTest::SetUp() { Reinitialiser(); }

void HitTest::TearDown() {
    Reinitialiser();
    // The reset leaves the blank record in place; clearing afterwards removes that too, so the
    // order matters.
    D::Objets.clear();
}

} // namespace hit_fixture
