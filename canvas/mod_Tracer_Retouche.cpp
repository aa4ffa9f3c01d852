// The raster view of picture retouching: the cached view of the other
// objects, the working picture under the view and object transforms, the
// pixel-selection outline, the colour probe and the notices; the stored views
// that stand in for it; the quick redraws of scroll, zoom and pan steps, which
// fill the outline with the reduced texture; the plain-view snapshot of a
// marker grab and the channel view.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/binary_io.h"
#include "platform/gdip_matrix.h"
#include "platform/read_file.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_undo.h"
#include "document/undo_files.h"
#include "i18n/captions_propres.h"
#include "filters/mod_Histogramme.h"
#include "filters/mask/mod_Mask.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "ui/state_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <climits>
#include <memory>
#include <QThread>
#include <cmath>

namespace mod_Tracer {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

bool SurFilUI() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPainterPath Contour(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}

QTransform MatriceObjet(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }

void TransformationVue(CanvasGraphics& g) {
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

QRectF RectangleImage() { return QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur); }

// The quick texture view ends: the view is rebuilt once, and outside
// sub-mode 0 the texture goes. A faded stroke waiting for its validation is
// offered first, only on the user-interface thread; a worker's redraw leaves
// the texture flag for the next one there.
void FinirVueTexture() {
    if (!vb::IsTrue(D::TextureImageAJour)) return;
    if (D::SousModeOutil == RetoucheSelection) {
        if (vb::IsTrue(D::SourisEnfoncee)) return;
        Redessiner(true);
        D::TextureImageAJour = vb::False;
        return;
    }
    if (vb::IsTrue(D::AttenuationEnAttente)) {
        if (!SurFilUI()) return;
        if (vb::MsgBox(mod_Caption::GetCaption178(16), vb::vbYesNo) == vb::vbYes) mod_Pinceau::ValiderPinceau();
    }
    Redessiner(true);
    D::TextureImageAJour = vb::False;
    D::TextureImage = QBrush();
}


// Where the mouse recording follows the pointer, the recorded first point
// sits under it (canvas pixels, appended to the view transform).
void DessinerContourSelection(CanvasGraphics& g) {
    const bool suivre = vb::IsTrue(D::RejeuTrace) && D::PointsTraits.size() > 1;
    if (!vb::IsTrue(D::SelectionPresente) || vb::IsTrue(D::EnregistrementSouris)) return;
    if (!vb::IsTrue(D::Option3001) && D::SousModeOutil != RetoucheSelection && !vb::IsTrue(D::RejeuTrace)) return;
    const QPainterPath contour = ContourSelectionMatricielle();
    if (contour.isEmpty()) return;
    const int32_t jeton = g.Save();
    if (suivre) {
        const QPointF p1 = D::PointsTraits[1];
        g.TranslateTransform(D::SourisX - D::DecalageX - D::Zoom * p1.x(), D::SourisY - D::DecalageY - D::Zoom * p1.y(),
                             qb::MatrixOrder::Append);
    }
    g.DrawPath(D::PenDetourage, UniteStylo::Pixel, contour);
    g.Restore(jeton);
}

// The background and outline pen of the edit state (mask editing, blend-layer
// editing, or neither), shared by the two texture redraws.
void FondEtContour(CanvasGraphics& g, const QPainterPath& contour, bool damier) {
    const bool masque = vb::IsTrue(D::EditionMasque);
    const bool fusion = !masque && vb::IsTrue(D::EditionFusion);
    g.ResetTransform();
    g.Clear(masque ? QColor(0, 40, 60) : fusion ? QColor(80, 0, 0) : QColor(40, 40, 40));
    TransformationVue(g);
    if (damier) g.FillPath(D::BrushDamier, contour);
    QPen stylo = masque ? D::PenContourBleu : fusion ? D::PenContourRouge : D::PenContourGris;
    stylo.setWidthF(5 * D::Zoom);
    g.DrawPath(stylo, UniteStylo::Pixel, contour);
}

bool Redessinable() { return !vb::IsTrue(D::RedessinSuspendu) && vb::IsTrue(D::RetoucheActive); }

// The cached view, then the view transform and, when the outline limits the
// picture, its clip: the start of the plain view, of the stored views and of
// the channel view.
void DebutVueSimple(CanvasGraphics& g, const QPainterPath& contour) {
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    TransformationVue(g);
    if (vb::IsTrue(D::LimiterAuContour) && !contour.isEmpty()) g.SetClipPath(contour, ModeClip::Remplacer);
}

void Presenter() {
    AfficherTampon();
    auto verrou = VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

// One redraw of the current object's view: drawn under the canvas lock, the
// transform reset, then presented; nothing is drawn before the canvas is
// ready or when the page holds no current object.
template <class Dessin>
void DessinerVueObjet(Dessin dessiner) {
    if (!Redessinable()) return;
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        dessiner(g, *objet);
        g.ResetTransform();
    }
    Presenter();
}

// ---- Stored views ----

enum class Source { AvantSC, Depart, Memorisee };

vb::Bool16& DrapeauVue(Source source) {
    switch (source) {
    case Source::AvantSC: return D::ComparaisonSeamCarving;
    case Source::Depart: return D::VueAvantRetouche;
    default: return D::VueSauvegardeRetouche;
    }
}

QString CheminAvantSC() {
    return D::DossierDonnees.isEmpty() ? QString() : D::DossierDonnees + QStringLiteral("/Quillobant/DataRoot.dat");
}

// The stored picture, or a null one when the file is refused.
QImage LireVueStockee(Source source) {
    std::vector<uint8_t> pixels;
    int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    bool lu = false;
    switch (source) {
    case Source::AvantSC: lu = LireImageAvantSC(CheminAvantSC(), pixels, w, h); break;
    case Source::Depart:
        lu = mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), w, h, pixels);
        break;
    case Source::Memorisee: lu = mod_UndoRedoImage::LireDump(mod_Fichier::CheminBox(), w, h, pixels); break;
    }
    if (!lu) return QImage();
    return mod_UndoRedoImage::ImagePixels(pixels, w, h);
}

// The picture rectangle for a stored picture of w x h: the picture before
// seam carving keeps the size it had then; the globals stay as they are.
QRectF RectangleStocke(const QImage& image) {
    const auto arrondi = [](double v) { return double(std::nearbyint(v)); };
    return QRectF(D::ImagePositionX, D::ImagePositionY, arrondi(image.width() / D::EchelleImageX),
                  arrondi(image.height() / D::EchelleImageY));
}

bool AfficherVueStockee(Source source) {
    if (!Redessinable()) return true;
    if (source == Source::AvantSC && D::curImageRoot.isNull()) return true;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return true;
    const QImage image = LireVueStockee(source);
    if (image.isNull()) {
        // Refused: the view goes, the user is told once, the current picture shows.
        DrapeauVue(source) = vb::False;
        if (SurFilUI()) vb::MsgBox(captions_propres::Texte(captions_propres::VueStockeeRefusee), vb::vbExclamation);
        return false;
    }
    // After a zoom or scroll step the cached view still holds the page as it
    // stood before the step: it is rebuilt first, as for the working picture.
    FinirVueTexture();
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return true;
        DebutVueSimple(g, Contour(*objet));
        g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
        g.DrawImage(image, source == Source::AvantSC ? RectangleStocke(image) : RectangleImage());
        g.ResetTransform();
    }
    Presenter();
    return true;
}

// Step 2 of the raster view: true when a stored view was drawn (or had
// nothing to draw), false when none stands in.
bool VueStockee() {
    if (D::SousModeOutil == RetoucheSeamCarving && vb::IsTrue(D::ComparaisonSeamCarving)) return AfficherOriginalSC();
    if (vb::IsTrue(D::VueAvantRetouche)) return AfficherImageDepart();
    if (vb::IsTrue(D::VueSauvegardeRetouche)) return AfficherImageMemorisee();
    return false;
}

// States in which another routine draws the canvas (the scroll handler, the
// motif brush placement, a pass at work). A pass drawing its own result
// (passe) holds the busy flag itself: a filter job ends by drawing its
// result while the flag is still up, and would otherwise leave the canvas
// showing the picture as it was.
bool VueDessineeAilleurs(bool passe) {
    if (vb::IsTrue(D::DefilementEnCours) || (D::ActionEnCours && !passe)) return true;
    const int32_t s = D::SousModeOutil;
    if (s == RetouchePinceau && D::ModePinceau == 1 && vb::IsTrue(D::ApercuMotif)) return true;
    if (s == RetoucheMotif && vb::IsTrue(D::ApercuMotif)) return true;
    return false;
}

bool SondeAffichee() {
    return vb::IsTrue(D::EchantillonBalance) && D::SousModeOutil == RetoucheFiltre && D::FamilleFiltre == 0 &&
           D::FiltreCourant == 1 && !vb::IsTrue(D::FiltreMasqueOuvert);
}

void DessinerAvisCalque(CanvasGraphics& g) {
    const QSize taille = g.Taille();
    const double x = (taille.width() - 200) / 2.0, y = (taille.height() - 30) / 2.0;
    g.FillRectangle(QBrush(Qt::white), QRectF(x - 4, y - 4, 200, 30));
    g.DrawString(mod_Caption::CaptionOuVide(449), QFont(QStringLiteral("Arial"), 12), QBrush(Qt::black),
                 QRectF(x, y, 200, 30));
}

// The plain view of the snapshot routines: cached view, working picture.
void ComposerVueSimple(CanvasGraphics& g, const ObjetDessin& objet) {
    DebutVueSimple(g, Contour(objet));
    const int32_t jeton = g.Save();
    g.MultiplyTransform(MatriceObjet(objet), qb::MatrixOrder::Prepend);
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
    g.Restore(jeton);
    g.ResetTransform();
}

void Instantane() {
    if (!Redessinable()) return;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    auto verrou = VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    ComposerVueSimple(g, *objet);
    D::ImageInstantanee = g.Tampon().copy();
    g.ResetClip();
}

const QImage* ImageCanal(int32_t canal) {
    switch (canal) {
    case 0: return &D::curImageGrey;
    case 1: return &D::curImageRed;
    case 2: return &D::curImageGreen;
    case 3: return &D::curImageBlue;
    default: return nullptr;
    }
}

} // namespace

bool ImageNonDecoupee() {
    return D::SousModeOutil == RetoucheSeamCarving ||
           (D::SousModeOutil == RetoucheFiltre && vb::IsTrue(D::HistogrammeVisible) &&
            !vb::IsTrue(D::FiltreMasqueOuvert) && !vb::IsTrue(D::EditionMasque));
}

bool LireImageAvantSC(const QString& chemin, std::vector<uint8_t>& pixels, int32_t& largeur, int32_t& hauteur) {
    if (chemin.isEmpty()) return false;
    const std::unique_ptr<QFile> fichier = qb::OuvrirFichierOrdinaire(chemin, 8 + int64_t(INT32_MAX / 4) * 4 + 1);
    if (!fichier) return false;
    qb::BinaryReader entete(fichier->read(8));
    const int32_t w = entete.readInt32();
    const int32_t h = entete.readInt32();
    // The header is only trusted when the length agrees with it exactly: a
    // header bigger than the file, or a file with more than its pixels, is
    // damaged. The program's own writer adds the spare byte of its arrays.
    if (!entete.ok() || w <= 0 || h <= 0 || !mod_Api::TaillePixels(w, h)) return false;
    const int64_t octets = int64_t(w) * int64_t(h) * 4;
    const int64_t longueur = fichier->size();
    if (longueur != 8 + octets && longueur != 8 + octets + 1) return false;
    std::vector<uint8_t> lus(static_cast<size_t>(octets));
    if (fichier->read(reinterpret_cast<char*>(lus.data()), octets) != octets) return false;
    pixels = std::move(lus);
    largeur = w;
    hauteur = h;
    return true;
}

bool AfficherOriginalSC() { return AfficherVueStockee(Source::AvantSC); }
bool AfficherImageDepart() { return AfficherVueStockee(Source::Depart); }
bool AfficherImageMemorisee() { return AfficherVueStockee(Source::Memorisee); }

namespace {

// The raster view with the working picture, or with imposee drawn over the
// picture rectangle in its place (a filter's preview, whatever its size).
void VueRaster(const QImage* imposee, const SurcoucheApercu* surcouche = nullptr) {
    if (VueDessineeAilleurs(imposee != nullptr)) return;
    if (VueStockee()) return;
    if (!Redessinable()) return;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    FinirVueTexture();
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        TransformationVue(g);
        const QPainterPath contour = Contour(*objet);
        if (vb::IsTrue(D::LimiterAuContour) && !ImageNonDecoupee() && !contour.isEmpty())
            g.SetClipPath(contour, ModeClip::Remplacer);
        const int32_t jeton = g.Save();
        if (imposee) {
            g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
            if (!imposee->isNull()) g.DrawImage(*imposee, RectangleImage());
        } else if (D::TextureImage.style() != Qt::NoBrush) {
            g.FillPath(D::TextureImage, contour);
        } else {
            g.MultiplyTransform(MatriceObjet(*objet), qb::MatrixOrder::Prepend);
            if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
            // The seam-carving marks stay over the picture on every redraw,
            // not only under the marking stroke.
            if (vb::IsTrue(D::AfficherMarques) && !D::ImageMarques.isNull())
                g.DrawImage(D::ImageMarques, RectangleImage());
        }
        g.Restore(jeton);
        // The outline is in document units: drawn under the view transform
        // and the clip of the picture.
        DessinerContourSelection(g);
        if (vb::IsTrue(D::FiltreMasqueOuvert) && (D::TypeMasque == 3 || D::TypeMasque == 4)) {
            g.ResetClip();
            mod_Mask::DessinerPoigneesGradient();
        }
        if (D::SousModeOutil == RetoucheSelection) {
            g.ResetClip();
            DessinerCadreSelectionMatricielle();
        }
        g.ResetTransform();
        if (surcouche && surcouche->gizmo) {
            surcouche->gizmo(g);
            g.ResetTransform();
        }
        if (surcouche ? surcouche->couleurSonde.has_value() : SondeAffichee()) {
            DessinerSonde(surcouche ? surcouche->couleurSonde : std::nullopt);
            g.ResetTransform();
        }
        if (vb::IsTrue(D::HistogrammeVisible)) {
            mod_Histogramme::DessinerHistogramme();
            g.ResetTransform();
        }
        if (vb::IsTrue(D::AvisCalqueTransparent)) DessinerAvisCalque(g);
    }
    Presenter();
}

// States in which a pass draws the canvas and the plain picture redraw
// leaves it to it: a mask being applied, the image tools' shape zone, a tone
// slider released whose final pass is pending. The passes themselves draw
// through RedessinerImageAvec.
bool VueLaisseeAuxPasses() {
    if (vb::IsTrue(D::MasqueEnCours) || vb::IsTrue(D::PasseFinaleFiltre)) return true;
    const int32_t s = D::SousModeOutil;
    if (s == RetoucheMotif && vb::IsTrue(D::ZoneForme[1])) return true;
    return (s == RetoucheFiltre || s == RetoucheMasque) && vb::IsTrue(D::FiltreMasqueOuvert) &&
           vb::IsTrue(D::ZoneForme[0]);
}

} // namespace

void RedessinerImage() {
    if (!VueLaisseeAuxPasses()) VueRaster(nullptr);
}
void RedessinerImageAvec(const QImage& image, const SurcoucheApercu* surcouche) { VueRaster(&image, surcouche); }

void RedessinerApresRedimensionnement() {
    // The 3D effect draws its own view; a command or pass at work (the busy
    // flag up) owns the canvas, and taking the view would end its flag.
    if (D::ModeOutil != OutilRetouche || !vb::IsTrue(D::RetoucheActive) || D::SousModeOutil == RetoucheEffet3D ||
        D::ActionEnCours) {
        Redessiner(false);
        return;
    }
    Redessiner(true);
    RedessinerImage();
    // The brush's strokes paint over a view of the canvas, which must have
    // the canvas's new size.
    if (D::SousModeOutil == RetouchePinceau) mod_BrosseSub::RedessinerCacheCanevas();
}

void RedessinerContourObjetVue() {
    const int32_t s = D::SousModeOutil;
    if (s == RetouchePinceau && D::ModePinceau == 1 && vb::IsTrue(D::ApercuMotif)) return;
    if (s == RetoucheMotif && (vb::IsTrue(D::ApercuMotif) || vb::IsTrue(D::ZoneForme[1]))) return;
    if (s == RetoucheFiltre && vb::IsTrue(D::FiltreMasqueOuvert) && vb::IsTrue(D::ZoneForme[1])) return;
    DessinerVueObjet([](CanvasGraphics& g, const ObjetDessin& objet) {
        const QPainterPath contour = Contour(objet);
        FondEtContour(g, contour, true);
        if (D::TextureImage.style() != Qt::NoBrush) {
            g.FillPath(D::TextureImage, contour);
        } else {
            g.MultiplyTransform(MatriceObjet(objet), qb::MatrixOrder::Prepend);
            if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
        }
    });
}

void RedessinerContourObjet() {
    DessinerVueObjet([](CanvasGraphics& g, const ObjetDessin& objet) {
        const bool seamCarving = D::SousModeOutil == RetoucheSeamCarving;
        const QPainterPath contour = Contour(objet);
        FondEtContour(g, contour, !seamCarving);
        if (vb::IsTrue(D::LimiterAuContour) && !seamCarving && !contour.isEmpty())
            g.SetClipPath(contour, ModeClip::Remplacer);
        // Without a texture (not made yet) only the checkerboard and the outline show.
        if (D::TextureImage.style() != Qt::NoBrush) g.FillPath(D::TextureImage, contour);
        DessinerContourSelection(g);
        if (D::SousModeOutil == RetoucheSelection) {
            g.ResetClip();
            DessinerCadreSelectionMatricielle();
        }
    });
}

void RedessinerImageClip() { Instantane(); }
void RedessinerImageClip2() { Instantane(); }

// The channel view stands in for the working picture: the same cached view
// under it (see AfficherVueStockee).
void RedessinerFiltre() {
    if (Redessinable()) FinirVueTexture();
    DessinerVueObjet([](CanvasGraphics& g, const ObjetDessin& objet) {
        DebutVueSimple(g, Contour(objet));
        g.MultiplyTransform(MatriceObjet(objet), qb::MatrixOrder::Prepend);
        const QImage* canal = ImageCanal(D::CanalCourant);
        if (canal && !canal->isNull()) g.DrawImage(*canal, RectangleImage());
    });
}

} // namespace mod_Tracer
