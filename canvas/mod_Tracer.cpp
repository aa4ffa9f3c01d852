// Redraw-everything, the clip of drag redraws and the object pass.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/backdrop_cache.h"
#include "canvas/band_composition.h"
#include "canvas/envelope_handles.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_Matrice.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/state_captions.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "vector/mod_DMF.h"
#include "i18n/mod_Caption.h"
#include "io/state_io.h"
#include "pages/mod_Pagines.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"
#include "vector/state_shapes.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace tool_modes;

namespace D = mod_Declaration;
using qb::MatrixOrder;

namespace mod_Tracer {
namespace {

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

// The composition under way captures the view (set by ComposerVue on the
// thread that composes, under the canvas lock).
bool CaptureVue = false;

// The canvas pixels the envelope frame just composed drew again, the only
// ones it changed in the buffer: what is presented of it (set by
// ComposerZoneEnveloppe, none for every other frame).
std::optional<QRegion> ZoneRedessinee;

ObjetDessin* Objet(int32_t k) { return page_objects::ObjetAt(k); }

QPainterPath CheminDe(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}

QString Caption(int32_t n) { return mod_Caption::CaptionOuVide(n); }

QColor Argb(uint32_t argb) { return QColor::fromRgba(argb); }

// ---- Redraw-everything: gates --------------------------------------------------------

// Steps that end the request before anything is drawn; true = drop it.
bool RequeteAbandonnee(bool capture) {
    if (Vrai(D::ChargementEnCours) || Vrai(D::FermetureQRCode) || Vrai(D::InterligneEnCours) || Vrai(D::RedessinSuspendu) ||
        Vrai(D::DeplacementRepereV) || Vrai(D::DeplacementRepereH) || Vrai(D::AimantationActive) ||
        Vrai(D::DeplacementCadreObjet) ||
        Vrai(D::SelectionRectangleEnCours))
        return true;
    if (Vrai(D::IgnorerRedessin)) {
        D::IgnorerRedessin = vb::False;
        return true;
    }
    if ((D::ModeOutil == OutilPublication && !Vrai(D::ChangementVue)) || Vrai(D::TraceGuidePV) ||
        Vrai(D::Effet3DEnCours) || Vrai(D::PanneauEnMouvement))
        return true;
    if (!capture && D::ModeOutil == OutilRetouche) {
        // Once the working picture is ready the picture mode's own redraws
        // own the canvas: a plain redraw would cover the edited view.
        if (!Vrai(D::ChangementVue) && Vrai(D::RetoucheActive)) return true;
        if (D::SousModeOutil == RetoucheEffet3D) return true;
    }
    if (!capture && D::ModeOutil == OutilBezier && !Vrai(D::CaptureBezier) &&
        (Vrai(D::ConstructionEnCours) || Vrai(D::ArcEnCours))) {
        RedessinerBezier();
        return true;
    }
    if (D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilBezier) {
        if (main_window::AttenteCurseursPV()) return true;
        if (Vrai(D::RotationPVOuverte) && main_window::AttenteRotationPV()) return true;
    }
    return false;
}

// The quick paths of text and table editing; true = the request was served.
bool RedessinRapideEdition(bool capture) {
    if (capture || D::CacheFondEdition.isNull() || Vrai(D::ChangementVue) || Vrai(D::DefilementEnCours))
        return false;
    if (Vrai(D::CacheAReconstruire)) {
        if (D::ModeOutil == OutilTexte || D::ModeOutil == OutilTableau) {
            main_window::ArreterTimerZoom();
            D::CacheAReconstruire = vb::False;
            ConstruireCacheEdition();
        }
        return false;
    }
    if (D::ModeOutil == OutilTexte) {
        RedessinerTexteEdite();
        return true;
    }
    if (D::ModeOutil == OutilTableau) {
        if (!Vrai(D::BorduresAReconstruire)) {
            RedessinerTableauEdite();
            return true;
        }
        mod_CreerPathRegionBorder::CreerBordure();
        D::BorduresAReconstruire = vb::False;
    }
    return false;
}

// ---- Redraw-everything: composition steps ----------------------------------------------

void EffacerFond() {
    auto& g = D::GraphicsCanvas;
    if (D::ModeOutil == OutilRetouche) {
        if (Vrai(D::EditionMasque))
            g.Clear(Argb(mGDIPlus::ComposerARGB(255, 0, 40, 60)));
        else if (Vrai(D::EditionFusion))
            g.Clear(Argb(mGDIPlus::ComposerARGB(255, 80, 0, 0)));
        else
            g.Clear(Argb(mGDIPlus::ComposerARGB(255, 40, 40, 40)));
    } else if (Vrai(D::PaginationEnEdition)) {
        g.Clear(Argb(mGDIPlus::ComposerARGB(255, 120, 120, 120)));
    } else {
        g.Clear(Qt::white); // the blank backdrop, at whatever size the canvas has
    }
}

void DessinerFondImageOuPage() {
    auto& g = D::GraphicsCanvas;
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil != RetoucheSeamCarving) {
        const ObjetDessin* courant = D::ObjetCourant > 0 ? Objet(D::ObjetCourant) : nullptr;
        if (!courant || !courant->Chemin) return;
        const QPainterPath chemin = CheminDe(*courant);
        g.FillPath(D::BrushDamier, chemin);
        QPen stylo = Vrai(D::EditionMasque)   ? D::PenContourBleu
                     : Vrai(D::EditionFusion) ? D::PenContourRouge
                                              : D::PenContourGris;
        stylo.setWidthF(5.0 * D::Zoom);
        g.DrawPath(stylo, UniteStylo::Pixel, chemin);
    } else if (Vrai(D::PaginationEnEdition)) {
        g.FillRectangle(D::BrushBlanc, QRectF(D::PageGauche, D::PageHaut, D::PageLargeur, D::PageHauteur));
    }
}


void DessinerAideArc() {
    if (D::ModeOutil != OutilBezier || D::TypeConstructionBezier != 1 || Vrai(D::ConstructionEnCours) ||
        D::CompteurAideArc >= 2 || !D::PoliceArial8)
        return;
    const double x = (D::SourisX - D::DecalageX) / D::Zoom + 60;
    const double y = (D::SourisY - D::DecalageY) / D::Zoom - 60;
    D::GraphicsCanvas.DrawString(Caption(1089), *D::PoliceArial8, D::BrushNoir, QRectF(x, y, 400, 20));
}

void DessinerPoigneesDuMode() {
    const int32_t mode = D::ModeOutil;
    const bool sourisSurCanvas = Vrai(D::SourisEnfoncee) && !Vrai(D::SourisSurCouleurs);
    if (((mode == OutilMainLevee || mode == OutilCalligraphie) && sourisSurCanvas) || mode == OutilRetouche ||
        (mode == OutilBezier && Vrai(D::ConstructionEnCours)))
        return;
    switch (mode) {
    case 1:
        // The nodes take the frame's place: the handles of a frame drawn in
        // another tool would otherwise win the hover test over the nodes.
        LibererPoignees();
        DessinerPoigneesNoeuds();
        break;
    case 8:
    case 10: {
        const bool resultatPV = (!D::FormesPinceauSVG.empty() || D::CheminFormePV) && Vrai(D::ApercuPinceauPV) &&
                                D::TypeEnveloppePV != 0;
        if (resultatPV) {
            DessinerPoigneesNoeuds();
            DessinerCadreObjet();
        } else if (!Vrai(D::BasculeMainLevee)) {
            DessinerMarqueursConstruction();
        }
        DessinerAideArc();
        break;
    }
    case 16: DessinerPoigneesTNL(); break;
    case 11: DessinerPoigneeCadre(); break;
    case 0:
    case 7:
        // While the position panel applies a change, its fields show the frame: no handles.
        if (Vrai(D::ActionEnCours) || Vrai(D::ModificationLTWH)) break;
        if (Vrai(D::MultiSelection)) {
            DessinerCadreMultiSelection();
        } else {
            DessinerCadreObjet();
            DessinerPoigneesFlot();
        }
        if (Vrai(D::SourisEnfoncee) && D::ObjetCourant == 0) DessinerRectangleElastique();
        break;
    default: break;
    }
}

// A filled circle of diameter 10 and a cross 20 either side.
void DessinerPointFixe(double x, double y) {
    auto& g = D::GraphicsCanvas;
    g.FillEllipse(D::BrushRouge, QRectF(x - 5, y - 5, 10, 10));
    g.DrawLine(D::PenNoir1, UniteStylo::Pixel, {x - 20, y}, {x + 20, y});
    g.DrawLine(D::PenNoir1, UniteStylo::Pixel, {x, y - 20}, {x, y + 20});
}

void DessinerSurcouchesOutil() {
    DessinerPoigneesDuMode();
    if (Vrai(D::PaginationEnEdition)) DessinerInfoPagination();
    if (Vrai(D::MarquerPointFixe)) DessinerPointFixe(D::PointFixeX, D::PointFixeY);
    // The position panel's rotation field is pressed: the point the selection turns about.
    if (Vrai(D::RotationLTWHActive)) DessinerPointFixe(D::PointAncrageX, D::PointAncrageY);
    if (!Vrai(D::ActionEnCours)) {
        DessinerPoigneesDegrade();
        DessinerPoigneesTransparence();
    }
    if (D::ModeOutil == OutilTexte) DessinerEditionTexte();
    if (D::ModeOutil == OutilTableau) DessinerEditionCellule();
}

void DessinerMessageFinEffet() {
    if (!Vrai(D::AvisEffetTermine) || !D::PoliceArial12) return;
    auto& g = D::GraphicsCanvas;
    const double x = (g.Taille().width() - 200) / 2.0;
    const double y = (g.Taille().height() - 30) / 2.0;
    g.FillRectangle(D::BrushBlanc, QRectF(x - 4, y - 4, 200, 30));
    g.DrawString(Caption(472), *D::PoliceArial12, D::BrushNoir, QRectF(x, y, 200, 30));
}

void CapturerVue() {
    const QImage& tampon = D::GraphicsCanvas.Tampon();
    D::mImagePartielle = tampon.copy();
    D::VueEnCache = D::mImagePartielle;
    if (D::ModeOutil == OutilBezier && Vrai(D::ChangementVue)) AfficherTampon();
    // Brush kinds 2 and 9 to 11 keep the captured view: the opacity brush
    // shows it through the pixels it makes transparent.
    const int32_t genre = D::ModePinceau;
    const bool garder =
        D::SousModeOutil == RetouchePinceauSimple ||
        (D::SousModeOutil == RetouchePinceau && (genre == 2 || genre == 9 || genre == 10 || genre == 11));
    if (!garder) D::mImagePartielle = QImage();
}

bool PasseObjetsSansCapture() {
    const int32_t m = D::ModeOutil;
    return (m >= OutilRectangle && m <= OutilSelectionSimple) || m == OutilTexte || m == OutilTableau;
}

void AppliquerVue() {
    D::GraphicsCanvas.ScaleTransform(D::Zoom, D::Zoom, MatrixOrder::Append);
    D::GraphicsCanvas.TranslateTransform(D::DecalageX, D::DecalageY, MatrixOrder::Append);
}

void DessinerObjetsEntre(bool capture, int32_t rangMin, int32_t rangMax, const QRegion* zone = nullptr);
void DessinerSurvol();

// ---- Drag frames over the backdrop cache -------------------------------------------------
// What lies under and over the dragged objects stays still during a drag:
// it is rendered once into the two layers of the backdrop cache, and every
// frame copies them inside the drag's clip around the objects that move.

void RendreCouchesGlissement(const backdrop_cache::Tranche& tranche) {
    auto& g = D::GraphicsCanvas;
    // The layers are rendered in the back buffer; outside the drag's clip the
    // frame keeps the pixels it had, so they are put back afterwards. Each
    // layer is a full composition of its own, drawn in tiles like a full
    // redraw (same pixels as one painter): the drag frame reads them only
    // once they are finished.
    QImage& avant = backdrop_cache::Reserve();
    backdrop_cache::CopierDans(avant, g.Tampon());
    const int32_t etat = g.Save();
    g.ResetTransform();
    g.ResetClip();
    band_composition::Composer(g, [&g, &tranche] {
        EffacerFond();
        AppliquerVue();
        DessinerFondImageOuPage();
        DessinerOmbreEtCadrePage();
        mod_Pagines::DessinerPage(g, false);
        DessinerObjetsEntre(false, std::numeric_limits<int32_t>::min(), tranche.premier - 1);
    });
    backdrop_cache::CopierDans(backdrop_cache::Dessous(), g.Tampon());
    if (!tranche.MilieuVide()) {
        g.ResetTransform();
        band_composition::Composer(g, [&g, &tranche] {
            g.Clear(Qt::transparent);
            AppliquerVue();
            DessinerObjetsEntre(false, tranche.milieuPremier, tranche.milieuDernier);
        });
        backdrop_cache::CopierDans(backdrop_cache::Milieu(), g.Tampon());
    }
    const bool audessus = std::any_of(D::Objets.begin(), D::Objets.end(),
                                      [&](const ObjetDessin& o) { return o.Rang > tranche.dernier; });
    if (audessus) {
        g.ResetTransform();
        band_composition::Composer(g, [&g, &tranche] {
            g.Clear(Qt::transparent);
            AppliquerVue();
            DessinerObjetsEntre(false, tranche.dernier + 1, std::numeric_limits<int32_t>::max());
        });
        backdrop_cache::CopierDans(backdrop_cache::Dessus(), g.Tampon());
    }
    backdrop_cache::Remettre(g, avant);
    g.Restore(etat);
    backdrop_cache::Garder(tranche, audessus);
}

// The handles' rectangles of the envelope tool in canvas pixels, widened by
// the pixel pens and their antialiased edge; the canvas holds what lies off it.
std::vector<QRect> PoigneesEnveloppeEcran() {
    std::vector<QRect> zones;
    const double zoom = D::Zoom;
    const QSize taille = D::GraphicsCanvas.Taille();
    const QRectF toile(-4, -4, taille.width() + 8, taille.height() + 8);
    for (const QRectF& r : envelope_handles::EtenduePoigneesTNL()) {
        const QRectF ecran(r.x() * zoom + D::DecalageX, r.y() * zoom + D::DecalageY, r.width() * zoom,
                           r.height() * zoom);
        if (!std::isfinite(ecran.x()) || !std::isfinite(ecran.y()) || !std::isfinite(ecran.right()) ||
            !std::isfinite(ecran.bottom()))
            zones.push_back(toile.toAlignedRect());
        else
            zones.push_back(ecran.adjusted(-3, -3, 3, 3).intersected(toile).toAlignedRect());
    }
    return zones;
}

// The overlays every drag frame ends with.
void DessinerSurcouchesGlissement(CanvasGraphics& g) {
    DessinerSurvol();
    DessinerSurcouchesOutil();
    DessinerGrillePage();
    DessinerGuides();
    g.ResetTransform();
    DessinerMessageFinEffet();
}

// An envelope drag frame: every participant and the guides may change on a
// move, scattered over the page, so the frame draws again only the zone
// they changed, the still objects drawn live only where they reach it. Each
// pixel of the zone gets what a full redraw gives it; outside it the buffer
// already shows the frame. The layers and the live objects are one band
// composition, drawn in tiles on every core: it takes no clip, so the
// layers fill the zone only and the live objects are drawn whole, and what
// those paint outside the zone is put back as it was. The overlays follow,
// clipped to the zone.
void ComposerZoneEnveloppe(const backdrop_cache::Tranche& tranche) {
    auto& g = D::GraphicsCanvas;
    const QRegion zone = backdrop_cache::ZoneEnveloppe(tranche, PoigneesEnveloppeEcran());
    ZoneRedessinee = zone;
    g.ResetTransform();
    if (zone.isEmpty()) return;
    const backdrop_cache::PixelsGardes dehors(g.Tampon(), backdrop_cache::Debord(zone));
    g.ResetClip();
    AppliquerVue();
    band_composition::Composer(g, [&g, &tranche, &zone] {
        backdrop_cache::CopierDessous(g, &zone);
        if (tranche.MilieuVide()) {
            DessinerObjetsEntre(false, tranche.premier, tranche.dernier, &zone);
        } else {
            DessinerObjetsEntre(false, tranche.premier, tranche.milieuPremier - 1, &zone);
            backdrop_cache::PoserMilieu(g, &zone);
            DessinerObjetsEntre(false, tranche.milieuDernier + 1, tranche.dernier, &zone);
        }
        backdrop_cache::PoserDessus(g, &zone);
    });
    dehors.Remettre(const_cast<QImage&>(g.Tampon()));
    g.SetClipRegion(zone);
    DessinerSurcouchesGlissement(g);
}

// A drag frame over the cached layers, which the caller brought up to date
// for the tranche; false when the frame is no drag (an empty tranche).
bool ComposerGlissement(const backdrop_cache::Tranche& tranche) {
    if (tranche.Vide()) {
        backdrop_cache::Oublier();
        return false;
    }
    auto& g = D::GraphicsCanvas;
    if (backdrop_cache::GlissementEnveloppe()) {
        ComposerZoneEnveloppe(tranche);
        return true;
    }
    backdrop_cache::CopierDessous(g);
    AppliquerVue();
    DessinerObjetsEntre(false, tranche.premier, tranche.dernier);
    backdrop_cache::PoserDessus(g);
    DessinerSurcouchesGlissement(g);
    return true;
}

// Everything drawn into the back buffer by a redraw, backdrop to messages;
// a drag frame when the tranche is not empty.
void ComposerVue(bool capture, const backdrop_cache::Tranche& tranche) {
    CaptureVue = capture;
    auto& g = D::GraphicsCanvas;
    g.ResetTransform();
    DefinirZoneRedessin();
    if (ComposerGlissement(tranche)) return;
    EffacerFond();
    g.ScaleTransform(D::Zoom, D::Zoom, MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, MatrixOrder::Append);
    DessinerFondImageOuPage();
    DessinerOmbreEtCadrePage();
    mod_Pagines::DessinerPage(g, false);
    DessinerObjets(capture && !PasseObjetsSansCapture());
    if (!capture) DessinerSurcouchesOutil();
    DessinerGrillePage();
    DessinerGuides();
    g.ResetTransform();
    DessinerMessageFinEffet();
}

} // namespace

void DessinerOmbreEtCadrePage() {
    if (D::ModeOutil == OutilRetouche) return;
    auto& g = D::GraphicsCanvas;
    const double l = D::PageGauche, t = D::PageHaut, w = D::PageLargeur, h = D::PageHauteur;
    g.DrawLine(D::PenGris4, UniteStylo::Pixel, {l + w + 2, t + 2}, {l + w + 2, t + h + 2});
    g.DrawLine(D::PenGris4, UniteStylo::Pixel, {l + 2, t + h + 2}, {l + w + 2, t + h + 2});
    g.DrawRectangle(D::PenGris1, UniteStylo::Pixel, QRectF(l, t, w, h));
}

// ---- Redraw-everything -----------------------------------------------------------------

void Redessiner(bool capture) {
    if (RequeteAbandonnee(capture)) return;
    if (RedessinRapideEdition(capture)) return;

    auto verrou = VerrouCanvas();
    auto& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    // A drag frame reads the back buffer while it composes (the backdrop
    // layers): one painter draws it (an envelope frame has its layers and
    // objects drawn in tiles of their own). Every other frame is drawn in tiles.
    const backdrop_cache::Tranche tranche = capture ? backdrop_cache::Tranche{} : backdrop_cache::TrancheGlissee();
    const auto composition = [capture, &tranche] { ComposerVue(capture, tranche); };
    ZoneRedessinee.reset();
    if (!tranche.Vide()) {
        // The first frame of a drag renders the layers (in tiles) first.
        if (!backdrop_cache::AJour(tranche)) RendreCouchesGlissement(tranche);
        g.Composer(composition);
    } else
        band_composition::Composer(g, composition);
    if (capture)
        CapturerVue();
    else if (ZoneRedessinee)
        AfficherZoneTampon(*ZoneRedessinee); // the rest of the buffer is presented already
    else
        AfficherTampon();
    // Ends the command that raised the flag, not a worker's job under way,
    // whose own ending lowers it.
    worker_jobs::BaisserActionHorsTravail();
}

// ---- Clip of a drag redraw -------------------------------------------------------------

namespace {

void ClipAutourDe(const QRectF& bornes, float marge) {
    auto& g = D::GraphicsCanvas;
    const double zoom = D::Zoom;
    g.SetClipRect(QRectF(bornes.x() * zoom + D::DecalageX - marge, bornes.y() * zoom + D::DecalageY - marge,
                         bornes.width() * zoom + 2.0 * marge, bornes.height() * zoom + 2.0 * marge),
                  ModeClip::Remplacer);
    if (Vrai(D::ReglesVisibles)) {
        g.SetClipRect(QRectF(0, 0, g.Taille().width(), 5), ModeClip::Union);
        g.SetClipRect(QRectF(0, 0, 5, g.Taille().height()), ModeClip::Union);
    }
}

bool ModeDeGlissement() {
    return D::ModeOutil == OutilSelection || D::ModeOutil == OutilChemin || D::ModeOutil == OutilTransformation;
}

} // namespace

void DefinirZoneRedessin() {
    auto& g = D::GraphicsCanvas;
    const float dx = D::SourisX - static_cast<float>(D::SourisPixelX);
    const float dy = D::SourisY - static_cast<float>(D::SourisPixelY);
    const float marge = 4.0f * std::sqrt(dx * dx + dy * dy) / D::Zoom;
    const bool glisse = !Vrai(D::ChangementVue) && Vrai(D::SourisEnfoncee) && ModeDeGlissement();

    // An envelope frame sets its own clip around what changed.
    if (backdrop_cache::GlissementEnveloppe()) {
        g.ResetClip();
        return;
    }
    if (Vrai(D::MultiSelection) && glisse) {
        QPainterPath reunion;
        for (const ObjetDessin& objet : D::Objets)
            if (Vrai(objet.Selectionne) && !Vrai(objet.Verrouille) && objet.Chemin)
                reunion.addPath(CheminDe(objet));
        ClipAutourDe(reunion.boundingRect(), marge);
        return;
    }
    const ObjetDessin* courant = D::ObjetCourant > 0 ? Objet(D::ObjetCourant) : nullptr;
    if (Vrai(D::TraitCommence) && courant && glisse && D::TypePoignee != PoigneeGradientCentre &&
        D::TypePoignee != PoigneeGradientTravers) {
        const QRectF bornes = courant->Chemin ? CheminDe(*courant).boundingRect() : g.GetClipBounds();
        ClipAutourDe(bornes, marge);
        return;
    }
    // Outside the two drag cases the whole canvas is drawn again (a rotation
    // drag included): a clip left from a drag would keep stale pixels.
    g.ResetClip();
}

// ---- Object pass -----------------------------------------------------------------------

std::vector<int32_t> OrdreDessin() {
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    std::vector<int32_t> ordre;
    for (int32_t k = 0; k <= n; ++k) {
        const int32_t rang = D::Objets[static_cast<size_t>(k)].Rang;
        if (rang >= 1 && rang <= n) ordre.push_back(k);
    }
    std::stable_sort(ordre.begin(), ordre.end(), [](int32_t a, int32_t b) {
        return D::Objets[static_cast<size_t>(a)].Rang < D::Objets[static_cast<size_t>(b)].Rang;
    });
    return ordre;
}

namespace {

struct PasseObjets {
    bool capture = false;
    int32_t dernier = 0;
    bool bordureForcee = false;
};

void DessinerOmbre(const ObjetDessin& objet, const QPainterPath& chemin) {
    if (objet.ModeOmbre == 0 || !objet.BrosseOmbre) return;
    if (Vrai(D::SourisEnfoncee) && D::ModeOutil != OutilOmbre) return;
    const auto ombre = mod_Matrice::MatriceOmbre(objet);
    if (!ombre) return;
    auto& g = D::GraphicsCanvas;
    const int32_t etat = g.Save();
    g.MultiplyTransform(*ombre, MatrixOrder::Prepend);
    g.FillPath(*objet.BrosseOmbre, chemin);
    g.Restore(etat);
}

// The vector-brush stroke (the last object): true when the pass ends here.
bool DessinerPinceauPV(const ObjetDessin& dernier, PasseObjets& passe) {
    auto& g = D::GraphicsCanvas;
    if (D::TypePinceauPV == 0 && D::CheminFormePV) {
        const QPainterPath forme = D::CheminFormePV->toQPainterPath();
        if (!(!Vrai(dernier.AvecBordure) && Vrai(D::RemplirFormePV))) g.DrawPath(D::PenNoir1, UniteStylo::Pixel, forme);
        if (Vrai(D::RemplirFormePV)) {
            const uint32_t argb = mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(D::CouleurRemplissage, 255),
                                                          static_cast<uint8_t>(std::clamp(D::Opacite, 0, 255)));
            g.FillPath(QBrush(Argb(argb)), forme);
        }
        if (!passe.capture && Vrai(D::ApercuPinceauPV)) {
            passe.bordureForcee = true;
            return false;
        }
        return true;
    }
    if (D::TypePinceauPV == 1 && D::FormesPinceauSVG.size() > 1) {
        for (size_t i = 1; i < D::FormesPinceauSVG.size(); ++i) {
            const ObjetDessin& forme = D::FormesPinceauSVG[i];
            if (forme.Brosse && forme.Chemin) g.FillPath(*forme.Brosse, CheminDe(forme));
        }
        return passe.capture || !Vrai(D::ApercuPinceauPV);
    }
    return false;
}

void DessinerAideCoupe() {
    if (D::CompteurAideCoupe >= 5 || !D::PoliceArial8) return;
    const double x = (D::SourisX - D::DecalageX) / D::Zoom + 5;
    const double y = (D::SourisY - D::DecalageY) / D::Zoom - 25;
    D::GraphicsCanvas.DrawString(Caption(1086), *D::PoliceArial8, D::BrushNoir, QRectF(x, y, 400, 20));
}

void DessinerTexteEtCadre(int32_t k, const ObjetDessin& objet, const QPainterPath& chemin) {
    const bool edite =
        (Vrai(D::SourisEnfoncee) || D::ModeOutil == OutilTexte) && (k == D::ObjetCourant || Vrai(objet.Selectionne));
    if (edite || Vrai(objet.AvecBordure) || Vrai(D::ModificationLTWH)) {
        const QPen& stylo = Vrai(D::DeformerTexte) ? D::PenRougeFonce1 : D::PenBleuTranslucide1;
        D::GraphicsCanvas.DrawPath(stylo, UniteStylo::Pixel, chemin);
    }
    DessinerObjetTexte(k);
}

void DessinerUnObjet(int32_t k, const ObjetDessin& objet, const PasseObjets& passe) {
    auto& g = D::GraphicsCanvas;
    const QPainterPath chemin = CheminDe(objet);
    if (objet.TypeObjet == object_kinds::GenreTexte) {
        DessinerTexteEtCadre(k, objet, chemin);
        return;
    }
    const bool tableau = objet.TypeObjet == object_kinds::GenreTableau;
    DessinerOmbre(objet, chemin);
    const bool estDernier = k == passe.dernier;
    if (estDernier && Vrai(D::ConstructionEnCours) && D::ModeOutil == OutilBezier) {
        g.DrawPath(D::PenDetourage, UniteStylo::Pixel, chemin);
    } else if (!tableau && objet.Chemin) {
        QPen bordure(QBrush(Argb(static_cast<uint32_t>(objet.CouleurBordure))), objet.EpaisseurBordure * D::Zoom,
                     Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (D::CheminAvantCoupe && k == D::IndexSurvol && !Vrai(D::SourisEnfoncee)) {
            g.DrawPath(D::PenNoirTranslucide1, UniteStylo::Pixel, chemin);
            g.DrawPath(D::PenNoir2, UniteStylo::Pixel, D::CheminAvantCoupe->toQPainterPath());
            DessinerAideCoupe();
        } else if (Vrai(objet.AvecBordure) || (estDernier && passe.bordureForcee)) {
            AppliquerStyleTrait(bordure, objet.StyleTableau);
            g.DrawPath(bordure, UniteStylo::Pixel, chemin);
            mod_DMF::DessinerMarqueurs(g, objet, bordure);
        }
    }
    if (!tableau && objet.Brosse && !(estDernier && Vrai(D::ApercuPinceauPV))) g.FillPath(*objet.Brosse, chemin);
    if (tableau) DessinerObjetTableau(k);
}

void DessinerSurvol() {
    // A captured view is kept and copied under later frames: an outline in it
    // would stay on screen after the pointer has left the object.
    if (CaptureVue) return;
    const ObjetDessin* survole = D::ObjetSurvole != 0 ? Objet(D::ObjetSurvole) : nullptr;
    if (!survole || Vrai(survole->Selectionne) || !survole->Chemin) return;
    D::GraphicsCanvas.DrawPath(D::PenRougeFonce1, UniteStylo::Pixel, CheminDe(*survole));
}

// The object pass over the objects whose rank lies in [rangMin, rangMax]
// (with a zone, only those whose drawing can reach it).
void DessinerObjetsEntre(bool capture, int32_t rangMin, int32_t rangMax, const QRegion* zone) {
    PasseObjets passe;
    passe.capture = capture;
    passe.dernier = static_cast<int32_t>(D::Objets.size()) - 1;
    const bool modePinceau =
        D::ModeOutil == OutilMainLevee || D::ModeOutil == OutilCalligraphie || D::ModeOutil == OutilBezier;
    for (int32_t k : OrdreDessin()) {
        const ObjetDessin& objet = D::Objets[static_cast<size_t>(k)];
        if (objet.Rang < rangMin || objet.Rang > rangMax) continue;
        if (capture && k == D::ObjetCourant && !modePinceau) continue;
        if (capture && Vrai(D::CaptureBezier) && D::ModeOutil == OutilBezier && k == passe.dernier &&
            Vrai(D::ConstructionEnCours))
            continue;
        if (!Vrai(objet.Visible)) continue;
        if (k == passe.dernier) {
            if (DessinerPinceauPV(objet, passe)) break;
            if (Vrai(D::OmettreDernierObjet)) break;
        }
        if (zone && !backdrop_cache::Touche(k, *zone)) continue;
        DessinerUnObjet(k, objet, passe);
    }
}

} // namespace

void DessinerObjets(bool capture) {
    DessinerObjetsEntre(capture, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    DessinerSurvol();
}

} // namespace mod_Tracer
