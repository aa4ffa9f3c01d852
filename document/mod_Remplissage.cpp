// The tolerance fill of the fill sub-mode: one Tarnwick pass from the backup
// copy into the working picture, repeated while the sliders moved during it.
#include "document/mod_Remplissage.h"

#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_ribbon.h"
#include "ui/state_tool_options.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <array>
#include <algorithm>
#include <cmath>

namespace mod_Remplissage {

namespace D = mod_Declaration;

namespace {

constexpr int32_t Vrai = -1, Faux = 0;
int32_t Drapeau(bool b) { return b ? Vrai : Faux; }

bool SurFilUI() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// A shown fill that no picture state holds yet: the fill tool's close and
// the validation record it. Any picture state taken since the fill was put
// in place (the release of the click takes one) holds it already.
bool nonEnregistre = false;
int32_t etatAuRemplissage = 0;
bool EnAttente() { return nonEnregistre && D::EtatImageCourant == etatAuRemplissage; }

// A picture in ARGB32 at w x h: the same pixels when it has that size, else
// repeated from its top-left corner (motifs tile, masks are made at the
// working size); a null picture stays null.
QImage ATaille(const QImage& source, int32_t w, int32_t h) {
    if (source.isNull()) return {};
    if (source.width() == w && source.height() == h) return source.convertToFormat(QImage::Format_ARGB32);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, w, h), QBrush(source));
    return image;
}

// Draws the cached view, then `image` (the working picture unless told) under
// the view and object transforms; with `complet` the picture is clipped to the
// object's outline when the clip is on, and the selection outline drawn when
// the fill is restricted to it. Then presents. User-interface thread only.
void Afficher(bool complet, const QImage& image = D::curImage) {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        if (complet && vb::IsTrue(D::LimiterAuContour) && objet && objet->Chemin)
            g.SetClipPath(objet->Chemin->toQPainterPath(), ModeClip::Remplacer);
        if (objet && objet->Matrice) g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
        const QRectF rect(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur);
        if (!image.isNull()) g.DrawImage(image, rect);
        if (complet && vb::IsTrue(D::SelectionPresente) && vb::IsTrue(D::RestreindreSelection) && D::CheminSelection) {
            QPen stylo(QColor(0, 0, 0), 1, Qt::DashLine);
            stylo.setCosmetic(true);
            g.DrawPath(stylo, UniteStylo::Pixel, D::CheminSelection->toQPainterPath());
        }
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

// The view of the chosen channel (the grey view for all three), drawn in the
// working picture's place. The working picture itself stays: the brush keeps
// a painter open on it between strokes, which a picture put in its place,
// even for a moment, would leave painting on freed pixels.
void AfficherVueCanal() {
    const QImage* vues[] = {&D::curImageGrey, &D::curImageRed, &D::curImageGreen, &D::curImageBlue};
    const int32_t c = D::CanalCourant;
    const QImage& vue = *vues[(c >= 0 && c <= 3) ? c : 0];
    Afficher(false, vue.isNull() ? D::curImage : vue);
}

bool Reutilisable(const QImage& image, int32_t w, int32_t h) {
    return image.width() == w && image.height() == h && image.format() == QImage::Format_ARGB32 && image.isDetached();
}

Reglages ReglagesCourants() {
    Reglages r;
    r.type = D::TypeRemplissage;
    r.mode = D::ModeRemplissage;
    r.canal = D::CanalCourant;
    r.opacite = D::RemplissageOpacite.load();
    r.seuil = D::Seuil.load();
    r.marches = D::NombreMarches.load();
    r.decontaminer = D::Decontamination.load();
    r.rouge = D::RougeRemplissage;
    r.vert = D::VertRemplissage;
    r.bleu = D::BleuRemplissage;
    r.restreindre = vb::IsTrue(D::RestreindreSelection);
    return r;
}

using Valeurs = std::array<int32_t, 4>;
Valeurs ValeursCurseurs() {
    return {D::RemplissageOpacite.load(), D::Seuil.load(), D::NombreMarches.load(), D::Decontamination.load()};
}

// The result of a pass in place, and shown; on the worker both wait for the
// user-interface thread, which drops a result that no longer fits the picture.
void Installer(QImage resultat) {
    auto poser = [resultat = std::move(resultat)]() mutable {
        if (D::curImageRoot.isNull() || resultat.size() != D::curImageRoot.size()) return;
        // The brush keeps its painter open on the working picture between
        // strokes: it is ended before the result takes the picture's place,
        // and the brush's painter is made again on the result.
        const bool peintre = bool(D::curImageGraphics);
        mod_PreparationFinir::RemplacerImageCourante(std::move(resultat));
        if (peintre) mod_Pinceau::InitialiserCalquePinceau();
        nonEnregistre = true;
        etatAuRemplissage = D::EtatImageCourant;
        Afficher(true);
    };
    if (SurFilUI()) poser();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(poser), Qt::QueuedConnection);
}

// The end of a fill: a fill someone started lowers their flag; any other
// hides the sliders and records a picture state. The worker leaves the flag
// to its job's ending, which lowers it on the user-interface thread.
void FinirRemplissage(bool reussi) {
    if (!SurFilUI()) return;
    busy_cursor::CurseurFleche();
    if (D::ActionEnCours || !reussi) {
        D::ActionEnCours = false;
        return;
    }
    if (const auto& masquer = main_window::Services().MasquerCurseursRemplissage) masquer();
    mod_UndoRedo::SauverEtat(true);
    nonEnregistre = false;
    D::ActionEnCours = false;
}

// Copies of what a pass reads, taken where the pass starts.
struct Entrees {
    QImage racine, motif, masque;
    std::vector<uint8_t> selection;
};

Entrees LireEntrees(const Reglages& r) {
    Entrees e;
    e.racine = D::curImageRoot;
    if (r.type == 1) {
        if (D::MotifImage.isNull() && SurFilUI()) mod_BrosseSub::CreerBrosseMotif(false);
        e.motif = D::MotifImage;
    }
    if (r.mode >= 3) e.masque = D::MaskImage;
    if (r.restreindre) e.selection = D::PixelSelected;
    return e;
}

} // namespace

QPoint PixelGraine(QPointF pointCanevas) {
    const double zoom = D::Zoom != 0 ? D::Zoom : 1.0;
    const QPointF document((pointCanevas.x() - D::DecalageX) / zoom, (pointCanevas.y() - D::DecalageY) / zoom);
    const QPointF image = D::MatriceInverse ? D::MatriceInverse->map(document) : document;
    auto axe = [](double v, int32_t taille) {
        const int32_t p = vb::CLng(v);
        if (p >= 0 && p < taille) return p;
        return std::clamp(10, 0, std::max(taille - 1, 0));
    };
    return {axe((image.x() - D::ImagePositionX) * D::EchelleImageX, D::ImageLargeur),
            axe((image.y() - D::ImagePositionY) * D::EchelleImageY, D::ImageHauteur)};
}

bool CalculerPasse(const Reglages& r, const QImage& racineSource, const QImage& motifSource,
                   const QImage& masqueSource, const std::vector<uint8_t>& selection, QPoint graine,
                   QImage& resultat) {
    if (r.seuil < 0 || r.seuil > 255 || racineSource.isNull()) return false;
    const int32_t w = racineSource.width(), h = racineSource.height();
    const QImage racine = racineSource.convertToFormat(QImage::Format_ARGB32);
    const QImage masque = ATaille(masqueSource, w, h);
    if (r.mode >= 3 && masque.isNull()) return false;
    QImage motif = ATaille(motifSource, w, h);
    if (r.type == 1 && motif.isNull()) {
        motif = QImage(w, h, QImage::Format_ARGB32);
        motif.fill(0);
    }
    const size_t octets = size_t(w) * size_t(h) * 4;
    const bool restreindre = r.restreindre && selection.size() >= octets;
    const uint8_t* sel = restreindre ? selection.data() : racine.constBits();
    // Every routine writes each byte of the destination: a result of the
    // right size that nothing else shares is written over in place.
    QImage dest = Reutilisable(resultat, w, h) ? std::move(resultat) : QImage(w, h, QImage::Format_ARGB32);
    if (dest.isNull()) return false;
    uint8_t* d = dest.bits();
    const uint8_t* s = racine.constBits();
    const int32_t gx = std::clamp(graine.x(), 0, w - 1), gy = std::clamp(graine.y(), 0, h - 1);
    const uint8_t* germe = racine.constScanLine(gy) + size_t(gx) * 4;
    const int32_t sB = germe[0], sG = germe[1], sR = germe[2];
    const int32_t S = r.seuil, N = r.marches, O = r.opacite, C = r.canal;
    const int32_t tel = Drapeau(r.mode == 1), tout = Drapeau(r.mode == 0), rs = Drapeau(restreindre);
    if (r.mode <= 2) {
        switch (r.type) {
        case 0:
            RE_Couleur(d, s, sel, w, h, C, N, 255 - O, r.rouge, r.vert, r.bleu, sR, sG, sB, S, tel, rs, tout);
            break;
        case 1: RE_Texture(d, s, motif.constBits(), sel, w, h, C, N, 255 - O, sR, sG, sB, S, tel, rs, tout); break;
        default:
            RE_Transparence(d, s, sel, w, h, C, N, r.decontaminer, O, sR, sG, sB, r.rouge, r.vert, r.bleu, S, tel, rs,
                            tout);
            break;
        }
    } else {
        const bool mode3 = r.mode == 3;
        switch (r.type) {
        case 0:
            RE_CouleurMask(d, s, masque.constBits(), sel, w, h, O, r.rouge, r.vert, r.bleu, Drapeau(mode3), rs);
            break;
        case 1: RE_TextureMask(d, s, motif.constBits(), masque.constBits(), sel, w, h, O, Drapeau(mode3), rs); break;
        default: RE_TransparenceMask(d, s, masque.constBits(), sel, w, h, O, Drapeau(!mode3), rs); break;
        }
    }
    resultat = std::move(dest);
    return true;
}

void Remplir(bool OublierVueCanal, bool Forcer) {
    const bool ui = SurFilUI();
    if (!Forcer && vb::IsTrue(D::PlacementMasque[1])) {
        if (ui) D::ActionEnCours = false;
        return;
    }
    if (OublierVueCanal && ui) D::AfficherCanal = vb::False;
    if (vb::IsTrue(D::AfficherCanal)) {
        if (ui) AfficherVueCanal();
        FinirRemplissage(true);
        return;
    }
    if (!Forcer && vb::IsTrue(D::ApercuMotif)) {
        if (ui) D::ActionEnCours = false;
        return;
    }
    // The tolerance modes compare with the seed's colour: before the first
    // click there is none, and a command that changes a setting waits for it.
    // Nothing to fill without a backup copy (no picture is being retouched).
    if (D::curImageRoot.isNull() ||
        ((D::ModeRemplissage == 1 || D::ModeRemplissage == 2) && D::PointRemplissage.x() < 0)) {
        FinirRemplissage(false);
        return;
    }
    const QPoint graine = PixelGraine(QPointF(D::PointRemplissage));
    Valeurs retenues{1, 1, 1, 1};
    while (ValeursCurseurs() != retenues) {
        retenues = ValeursCurseurs();
        const Reglages r = ReglagesCourants();
        const Entrees e = LireEntrees(r);
        QImage resultat;
        if (!CalculerPasse(r, e.racine, e.motif, e.masque, e.selection, graine, resultat)) {
            // A pass that cannot run ends the fill: nothing drawn, nothing recorded.
            FinirRemplissage(false);
            return;
        }
        Installer(std::move(resultat));
    }
    FinirRemplissage(true);
}

bool RemplissageEnAttente() { return EnAttente(); }

void TerminerRemplissage() {
    const bool attente = EnAttente();
    nonEnregistre = false;
    if (!attente) return;
    mod_UndoRedo::SauverEtat(true);
}

// ---- Grow, shrink, validation, channel views ----

namespace {

enum class Genre { Couleur, Texture, Transparence };

// One grow or shrink step over the interior pixels, then shown and recorded.
// The command dispatch refuses commands while Occupe is up and raises it
// around the handler: a step only guards against running inside itself.
void Morphologie(Genre genre, bool dilater) {
    static bool enCours = false;
    if (enCours) return;
    if (D::curImage.isNull() || D::curImageRoot.size() != D::curImage.size()) return;
    enCours = true;
    const bool occupe = D::Occupe;
    D::Occupe = true;
    D::SelectionPixelsEnCours = vb::False;
    busy_cursor::CurseurAttente();
    D::curImage = D::curImage.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = D::curImage.width(), h = D::curImage.height();
    const QImage copie = D::curImage.copy();
    const QImage racine = D::curImageRoot.convertToFormat(QImage::Format_ARGB32);
    uint8_t* d = D::curImage.bits();
    const uint8_t* c = copie.constBits();
    const uint8_t* rt = racine.constBits();
    const int32_t R = D::RougeRemplissage, G = D::VertRemplissage, B = D::BleuRemplissage;
    if (w >= 3 && h >= 3) {
        switch (genre) {
        case Genre::Couleur:
            if (dilater) RE_Dilatation_Couleur(d, c, rt, w, h, 1, w - 1, 1, h - 1, R, G, B);
            else RE_Erosion_Couleur(d, c, rt, w, h, 1, w - 1, 1, h - 1, R, G, B);
            break;
        case Genre::Texture: {
            if (D::MotifImage.isNull()) mod_BrosseSub::CreerBrosseMotif(false);
            QImage motif = ATaille(D::MotifImage, w, h);
            if (motif.isNull()) break;
            if (dilater) RE_Dilatation_Texture(d, c, rt, motif.constBits(), w, h, 1, w - 1, 1, h - 1);
            else RE_Erosion_Texture(d, c, rt, motif.constBits(), w, h, 1, w - 1, 1, h - 1);
            break;
        }
        case Genre::Transparence:
            if (dilater) RE_Dilatation_Transparent(d, c, w, h, 1, w - 1, 1, h - 1);
            else RE_Erosion_Transparent(d, c, w, h, 1, w - 1, 1, h - 1);
            break;
        }
    }
    Afficher(false);
    busy_cursor::CurseurFleche();
    // Each step is one undo step of its own.
    mod_UndoRedo::SauverEtat(true);
    nonEnregistre = false;
    D::Occupe = occupe;
    enCours = false;
}

} // namespace

void DilaterCouleur() { Morphologie(Genre::Couleur, true); }
void EroderCouleur() { Morphologie(Genre::Couleur, false); }
void DilaterTexture() { Morphologie(Genre::Texture, true); }
void EroderTexture() { Morphologie(Genre::Texture, false); }
void DilaterTransparence() { Morphologie(Genre::Transparence, true); }
void EroderTransparence() { Morphologie(Genre::Transparence, false); }

} // namespace mod_Remplissage
