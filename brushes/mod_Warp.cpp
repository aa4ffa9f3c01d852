#include "brushes/mod_Warp.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "brushes/warp_buffers.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/busy_flag.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_editing.h"
#include "i18n/mod_Caption.h"
#include "ui/mod_Couleur.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

namespace mod_Warp {

namespace D = mod_Declaration;

namespace {

int32_t GenreCourant() {
    const auto i = size_t(D::ObjetCourant);
    return D::ObjetCourant > 0 && i < D::Objets.size() ? D::Objets[i].TypeObjet : -1;
}

} // namespace

void ReinitialiserContourImage() {
    // A toggle that is on already shows its "on" caption: only one that was
    // off is captioned again, so that the bar is not laid out for nothing.
    const std::array<int32_t, 2> commandes{4022, 4023}, captions{4, 8};
    for (size_t i = 0; i < 2; ++i) {
        if (D::OptionsTransformation[i]) continue;
        D::OptionsTransformation[i] = true;
        main_window::ModifierCaptionCommande(4, commandes[i], mod_Caption::GetCaption50(captions[i]));
    }
}

void PreparerModeTexte() {
    const int32_t genre = GenreCourant();
    if (genre != object_kinds::GenreTexte && genre != object_kinds::GenreTableau) {
        D::CouleurRemplissage = 0;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        mod_Couleur::AfficherCouleurRemplissage(0);
    }
    mod_UndoRedoTexte::InitialiserEtats();
    if (genre == object_kinds::GenreTexte) mod_UndoRedoTexte::SauverEtat();
    D::AccentCirconflexe = D::AccentTrema = vb::False;
    D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False;
    D::EtatGuillemets = {};
}

} // namespace mod_Warp

namespace mod_Warp {

namespace {

// Where the step's buffer lies in the picture, and whether it fits there.
struct Placement {
    int32_t gauche = 0, haut = 0;
    bool tient = false;
};

Placement Placer(const warp_buffers::Geometrie& g, QPointF p0) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const auto gauche0 = int32_t(std::nearbyint((p0.x() - D::ImagePositionX - g.demiCote) * D::EchelleImageX));
    const auto haut0 = int32_t(std::nearbyint((p0.y() - D::ImagePositionY - g.demiCote) * D::EchelleImageY));
    Placement p;
    p.gauche = gauche0 < 0 ? 0 : (gauche0 + g.largeur > w ? w - g.largeur : gauche0);
    // One row above the lowest place that fits: stored warps were made so,
    // the picture's last row is never warped.
    p.haut = haut0 < 0 ? 0 : (haut0 + g.hauteur > h ? h - g.hauteur - 1 : haut0);
    // A buffer larger than the picture would index the fields outside it.
    p.tient = g.largeur > 0 && g.hauteur > 0 && p.gauche >= 0 && p.haut >= 0 && p.gauche + g.largeur <= w &&
              p.haut + g.hauteur <= h;
    return p;
}

// Every masked cell of the buffer: f(cell, horizontal, vertical) with the
// cell's index in the tables and its two displacements.
template <typename F>
void PourChaqueCelluleMasquee(const warp_buffers::Geometrie& g, const Placement& p, F f) {
    const size_t w = size_t(D::ImageLargeur), largeur = size_t(g.largeur);
    const uint8_t* masque = D::MasqueWarp.data();
    float* dx = D::DeplacementX.data();
    float* dy = D::DeplacementY.data();
    for (int32_t i = 0; i < g.hauteur; ++i) {
        const size_t ligne = size_t(p.haut + i) * w + size_t(p.gauche), cellules = size_t(i) * largeur;
        for (size_t j = 0; j < largeur; ++j)
            if (masque[cellules + j]) f(cellules + j, dx[ligne + j], dy[ligne + j]);
    }
}

// The pixels under the brush follow the pointer. The motion is in frame
// units and the field in pixels: the scales make the picture follow the
// pointer whatever its display size.
void Pousser(const warp_buffers::Geometrie& g, const Placement& p, QPointF m) {
    const double mx = m.x() * D::EchelleImageX, my = m.y() * D::EchelleImageY;
    const double* poids = D::PoidsWarp.data();
    PourChaqueCelluleMasquee(g, p, [&](size_t k, float& dx, float& dy) {
        dx = float(dx - poids[k] * mx);
        dy = float(dy - poids[k] * my);
    });
}

// Bloat, pinch and both twirls add their table once a step.
void AjouterChamp(const warp_buffers::Geometrie& g, const Placement& p) {
    const double *champX = D::ChampWarpX.data(), *champY = D::ChampWarpY.data();
    PourChaqueCelluleMasquee(g, p, [&](size_t k, float& dx, float& dy) {
        dx = float(dx + champX[k]);
        dy = float(dy + champY[k]);
    });
}

float VersZero(float d, float w) { return d >= w ? d - w : (d <= -w ? d + w : 0.0f); }

void Restaurer(const warp_buffers::Geometrie& g, const Placement& p) {
    const double* poids = D::PoidsWarp.data();
    PourChaqueCelluleMasquee(g, p, [&](size_t k, float& dx, float& dy) {
        const auto w = float(poids[k]);
        dx = VersZero(dx, w);
        dy = VersZero(dy, w);
    });
}

void AppliquerNoyau(const warp_buffers::Geometrie& g, const Placement& p, QPointF m) {
    const int32_t mode = D::ModeWarp;
    if (std::fabs(float(m.x())) < 0.1f && std::fabs(float(m.y())) < 0.1f) return;
    if (!p.tient || !warp_buffers::ChampsPrets() || !warp_buffers::TablesPretes(g, mode)) return;
    if (mode == 0)
        Pousser(g, p, m);
    else if (mode == 5)
        Restaurer(g, p);
    else
        AjouterChamp(g, p);
}

bool ImageTravailPrete() {
    return D::curImage.format() == QImage::Format_ARGB32 && D::curImage.width() == D::ImageLargeur &&
           D::curImage.height() == D::ImageHauteur;
}

// The buffer region re-sampled from the captured source, in the working
// picture's own rows.
void Transferer(const warp_buffers::Geometrie& g, const Placement& p) {
    if (!p.tient || !warp_buffers::ChampsPrets() || !ImageTravailPrete()) return;
    // No painter may stay open on the picture whose bytes are written.
    D::curImageGraphics.reset();
    for (int32_t i = 0; i < g.hauteur; ++i)
        WA_WarpTransfert(D::curImage.scanLine(p.haut + i) + size_t(p.gauche) * 4, D::DataWarp.data(),
                         D::DeplacementX.data(), D::DeplacementY.data(), D::ImageLargeur, D::ImageHauteur,
                         p.gauche, p.haut + i, g.largeur, 1);
}

// The whole picture over the cached view: the stroke's first step.
void DessinerImageEntiere(CanvasGraphics& c) {
    c.ResetTransform();
    if (!D::VueEnCache.isNull()) c.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    brush_view::AppliquerVueObjet(c, brush_view::ObjetCourant());
    if (!D::curImage.isNull()) c.DrawImage(D::curImage, brush_view::RectangleImage());
}

// The re-sampled region, inside the brush's disc and the object's region.
void DessinerRegion(CanvasGraphics& c, const warp_buffers::Geometrie& g, const Placement& p) {
    const ObjetDessin* objet = brush_view::ObjetCourant();
    c.ResetTransform();
    brush_view::AppliquerVueObjet(c, objet);
    const double r = 1.2 * g.demiCote;
    QPainterPath disque;
    disque.addEllipse(QRectF(D::PointWarpX - r, D::PointWarpY - r, 2 * r, 2 * r));
    c.SetClipPath(disque.intersected(brush_view::RegionObjetImage(objet)), ModeClip::Remplacer);
    const QRect pixels(p.gauche, p.haut, g.largeur, g.hauteur);
    if (QPainter* peintre = c.Painter(); peintre && !D::curImage.isNull())
        peintre->drawImage(brush_stroke::RectangleCadre(pixels), D::curImage, QRectF(pixels));
}

void Afficher(const std::function<void(CanvasGraphics&)>& dessin) {
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& c = D::GraphicsCanvas;
        if (!c.EstPret()) return;
        dessin(c);
        c.ResetTransform();
        c.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

} // namespace

void MemoriserPointDepart(float x, float y) {
    const QPointF p = brush_view::VersImage(QPointF(x, y));
    D::PointWarpX = float(p.x());
    D::PointWarpY = float(p.y());
}

void AppliquerWarp() {
    if (D::Occupe || GenreCourant() < object_kinds::GenreImage) return;
    busy_flag::OccupationSauvee occupe;
    const warp_buffers::Geometrie g = warp_buffers::Calculer();
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    const QPointF p0(D::PointWarpX, D::PointWarpY);
    const Placement place = Placer(g, p0);
    if (D::SourisX > 100 && vb::IsTrue(D::SourisEnfoncee) && !vb::IsTrue(D::VueEnMouvement))
        AppliquerNoyau(g, place, p1 - p0);
    const double suivi = 1 - std::clamp(D::ForceWarp, 0, 10) / 12.0;
    D::PointWarpX = float(D::PointWarpX + suivi * (p1.x() - D::PointWarpX));
    D::PointWarpY = float(D::PointWarpY + suivi * (p1.y() - D::PointWarpY));
    if (vb::IsTrue(D::AngleInitialise)) {
        Transferer(g, place);
        Afficher([&](CanvasGraphics& c) {
            if (place.tient) DessinerRegion(c, g, place);
        });
    } else {
        D::AngleInitialise = vb::True;
        Afficher(DessinerImageEntiere);
    }
}

void InitialiserWarp() {
    if (GenreCourant() < object_kinds::GenreImage) return;
    const size_t n = size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur));
    D::DeplacementX.assign(n + 1, 0.0f);
    D::DeplacementY.assign(n + 1, 0.0f);
    if (!ImageTravailPrete() || D::DataWarp.size() < n * 4) return;
    D::curImageGraphics.reset();
    const size_t ligne = size_t(D::ImageLargeur) * 4;
    for (int32_t y = 0; y < D::ImageHauteur; ++y)
        std::memcpy(D::curImage.scanLine(y), D::DataWarp.data() + size_t(y) * ligne, ligne);
    Afficher([](CanvasGraphics& c) {
        c.ResetTransform();
        brush_view::AppliquerVueObjet(c, brush_view::ObjetCourant());
        c.DrawImage(D::curImage, brush_view::RectangleImage());
    });
}

void DefinirInterpolationRapide() { mod_Tracer::DefinirInterpolationCanvas(false); }
void DefinirInterpolationQualite() { mod_Tracer::DefinirInterpolationCanvas(true); }

} // namespace mod_Warp
