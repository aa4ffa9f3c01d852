#include "vector/mod_DetourageSelection.h"

#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_Matrice.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Selection2Path.h"
#include "document/mod_UndoRedoImage.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/border_fill.h"
#include "vector/mod_Selection2Vecteur.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace mod_DetourageSelection {

namespace D = mod_Declaration;

namespace {

// A mouse-down or a command clears the pointer to below this when the next
// colour-drag move must not sample (the pointer is parked).
constexpr float PointeurGare = -2000;

size_t Octets(int32_t w, int32_t h) { return size_t(std::max(0, w)) * size_t(std::max(0, h)) * 4; }
size_t OctetsGrille() { return Octets(LargeurGrille(), HauteurGrille()); }
bool MasquePret() { return LargeurGrille() > 0 && HauteurGrille() > 0 && D::DataMask.size() >= OctetsGrille(); }

size_t IndexFait(int32_t x, int32_t y) { return size_t(y) * size_t(LargeurGrille() + 1) + size_t(x); }
bool Fait(int32_t x, int32_t y) {
    const size_t i = IndexFait(x, y);
    return i < D::tabDone.size() && D::tabDone[i] != 0;
}
void MarquerFait(int32_t x, int32_t y) {
    const size_t i = IndexFait(x, y);
    if (i < D::tabDone.size()) D::tabDone[i] = 1;
}

// Sets the first byte of the eight neighbours of (x, y) to 255.
void AllumerVoisins(std::vector<uint8_t>& masque, int32_t x, int32_t y) {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    for (int32_t j = y - 1; j <= y + 1; ++j)
        for (int32_t i = x - 1; i <= x + 1; ++i)
            if ((i != x || j != y) && i >= 0 && j >= 0 && i < w && j < h) masque[4 * (size_t(j) * size_t(w) + size_t(i))] = 255;
}

// The outline colour as red, green, blue.
std::array<int32_t, 3> CouleurContour() {
    const auto& c = D::CouleursDetourage[size_t(std::clamp(D::IndexCouleurDetourage, 0, 5))];
    return {c[2], c[1], c[0]};
}

void PreparerBordure() {
    if (D::DataBorder.size() < OctetsGrille()) D::DataBorder.assign(OctetsGrille() + 1, 0);
}

void TracerContourComplet() {
    if (!MasquePret()) return;
    PreparerBordure();
    const auto c = CouleurContour();
    DS_Mask2Border(D::DataMask.data(), D::DataBorder.data(), LargeurGrille(), HauteurGrille(), c[0], c[1], c[2]);
}

void TracerContourBoite(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (!MasquePret()) return;
    PreparerBordure();
    x0 = std::max(0, x0), y0 = std::max(0, y0);
    x1 = std::min(LargeurGrille() - 1, x1), y1 = std::min(HauteurGrille() - 1, y1);
    if (x0 > x1 || y0 > y1) return;
    const auto c = CouleurContour();
    DS_Mask2BorderClip(D::DataMask.data(), D::DataBorder.data(), LargeurGrille(), HauteurGrille(), x0, x1, y0, y1, c[0],
                       c[1], c[2]);
}

// Every routine that changes the whole mask ends with the outline and the
// overlay drawn again.
void FinirMasque() {
    TracerContourComplet();
    CreerImageContour();
    DessinerSelection(true);
}

void DefinirImageSelection(QImage image) {
    D::ImageSelection = std::move(image);
    D::SelectionPixelsActive = vb::ToBool16(!D::ImageSelection.isNull());
}

QPainterPath CheminDe(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}
QTransform MatriceDe(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }
QRectF RectangleImage() { return QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur); }

void TransformationVue(CanvasGraphics& g) {
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

QPointF PointDocument(float sx, float sy) {
    const float z = D::Zoom != 0 ? D::Zoom : 1.0f;
    const QPointF p((sx - D::DecalageX) / z, (sy - D::DecalageY) / z);
    return D::MatriceInverse ? D::MatriceInverse->map(p) : p;
}

double EchelleX() { return D::ImageAffLargeur != 0 ? double(LargeurGrille()) / D::ImageAffLargeur : 0; }
double EchelleY() { return D::ImageAffHauteur != 0 ? double(HauteurGrille()) / D::ImageAffHauteur : 0; }

// Where cell (x, y) of the w x h grid starts in a buffer of four bytes a
// cell: from the cut-out set-up's offset table while it has the grid's size.
size_t DecalageCellule(int32_t x, int32_t y, int32_t w, int32_t h) {
    const std::vector<int32_t>& topo = D::TopoReduc;
    if (topo.size() == size_t(w + 1) * size_t(h + 1)) return size_t(topo[size_t(y) * size_t(w + 1) + size_t(x)]);
    return 4 * (size_t(y) * size_t(w) + size_t(x));
}

} // namespace

int32_t LargeurGrille() { return D::LargeurApercu; }
int32_t HauteurGrille() { return D::HauteurApercu; }

QPointF VersGrille(float sourisX, float sourisY) {
    const QPointF p = PointDocument(sourisX, sourisY);
    return QPointF((p.x() - D::ImagePositionX) * EchelleX(), (p.y() - D::ImagePositionY) * EchelleY());
}

// ---- Drawing ----

void RafraichirCalque() {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    TransformationVue(g);
    if (objet) {
        const QPainterPath contour = CheminDe(*objet);
        if (vb::IsTrue(D::LimiterAuContour) && !contour.isEmpty()) g.SetClipPath(contour, ModeClip::Remplacer);
        g.MultiplyTransform(MatriceDe(*objet), qb::MatrixOrder::Prepend);
    }
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, RectangleImage());
    D::mImagePartielle = QImage();
    D::VueEnCache = g.Tampon().copy();
    g.ResetTransform();
    g.ResetClip();
}

void CapturerCanevas() {
    D::mImagePartielle = QImage();
    mod_Tracer::Redessiner(true);
    auto verrou = mod_Tracer::VerrouCanvas();
    if (D::GraphicsCanvas.EstPret()) D::mImagePartielle = D::GraphicsCanvas.Tampon().copy();
}

void DessinerSelection(bool avecImage) {
    const int32_t borne = int32_t(D::Objets.size()) - 1;
    D::TextureImageAJour = vb::False;
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        TransformationVue(g);
        if (objet) {
            const QPainterPath contour = CheminDe(*objet);
            if (!contour.isEmpty()) g.SetClipPath(contour, ModeClip::Remplacer);
        }
        const int32_t jeton = g.Save();
        if (objet) g.MultiplyTransform(MatriceDe(*objet), qb::MatrixOrder::Prepend);
        const QRectF rect = RectangleImage();
        if (avecImage && !D::curImage.isNull()) g.DrawImage(D::curImage, rect);
        if (!D::ImageSelection.isNull()) g.DrawImage(D::ImageSelection, rect.toRect());
        g.Restore(jeton);
        for (int32_t k = 0; k < D::NombreFormesDetourees; ++k) {
            const int32_t i = borne - k;
            if (i < 1) break;
            g.FillPath(D::BrushNoirTranslucide, CheminDe(D::Objets[size_t(i)]));
        }
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

void RecalculerContourSelection() {
    TracerContourComplet();
    CreerImageContour();
}

void CreerImageContour() {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    if (w <= 0 || h <= 0 || D::DataBorder.size() < Octets(w, h)) return DefinirImageSelection(QImage());
    const QImage enveloppe(D::DataBorder.data(), w, h, 4 * w, QImage::Format_ARGB32);
    DefinirImageSelection(enveloppe.copy());
}

void EffacerSelection() {
    const busy_flag::OccupationSauvee occupe;
    D::SelectionPixelsEnCours = vb::False;
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    D::tabDone.assign(size_t(std::max(0, w) + 1) * size_t(std::max(0, h) + 1), 0);
    mod_PreparationFinir::CreerMasqueReduit();
    DefinirImageSelection(QImage());
    D::SourisX = PointeurGare;
    DessinerSelection(true);
}

void LibererMasque() {
    DefinirImageSelection(QImage());
    D::DataBorder.clear();
    D::tabDone.clear();
}

void LibererCalqueMasque() {
    D::dmGraphics.reset();
    D::dmImage = QImage();
}

// ---- Colour tools ----

void SelectionnerParCouleur() {
    D::SelectionPixelsEnCours = vb::True;
    if (D::SourisX < -1000) return;
    RemplirMasqueParCouleur();
    TracerContourComplet();
    CreerImageContour();
    D::ActionEnCours = false;
}

void RemplirMasqueParCouleur() {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    if (!MasquePret()) return;
    const QPointF p = VersGrille(D::SourisX, D::SourisY);
    // A pointer left of or above the picture samples its first column or row.
    const int32_t cx = std::max(0, vb::CLng(p.x())), cy = std::max(0, vb::CLng(p.y()));
    if (cx > w - 1 || cy > h - 1) return;
    const QImage& source = D::OptionSelection3417 == 0 ? D::sImage : D::sImageRoot;
    if (source.width() != w || source.height() != h) return;
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> tampon = mod_UndoRedoImage::PixelsImage(argb);
    if (tampon.size() < Octets(w, h)) return;
    const uint8_t* ref = tampon.data() + DecalageCellule(cx, cy, w, h);
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    DS_EcartCouleur(tampon.data(), w, h, ref[2], ref[1], ref[0], D::ToleranceDetourage, &xmin, &xmax, &ymin, &ymax);
    if (D::OptionSelection3417 == 0) DilaterMasque(tampon, xmin, xmax, ymin, ymax);
    border_fill::RemplirEnRouge(tampon, w, h, cx, cy);
    DS_Image2Mask(tampon.data(), D::DataMask.data(), w, h, D::ModePinceauSelection == 2 ? 0 : 1);
    if (D::ModeDetourage == 1 && D::OptionSelection3417 == 0) EtendreSelection(D::DataMask, xmin, xmax, ymin, ymax);
}

void EtendreSelection(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    if (masque.size() < Octets(w, h)) return;
    x0 = std::max(1, x0), y0 = std::max(1, y0);
    x1 = std::min(w - 1, x1), y1 = std::min(h - 1, y1);
    for (int passe = 1; passe <= 2; ++passe) {
        const std::vector<uint8_t> copie = masque;
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = x0; x < x1; ++x) {
                if (Fait(x, y) || copie[4 * (size_t(y) * size_t(w) + size_t(x))] == 0) continue;
                AllumerVoisins(masque, x, y);
                if (passe == 2)
                    for (int32_t j = y - 1; j <= y + 1; ++j)
                        for (int32_t i = x - 1; i <= x + 1; ++i) MarquerFait(i, j);
            }
        }
    }
}

void LisserImageSource() {
    const int32_t w = D::sImage.width(), h = D::sImage.height();
    if (w <= 0 || h <= 0) return;
    busy_cursor::CurseurAttente();
    QImage image = D::sImage.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> data = mod_UndoRedoImage::PixelsImage(image);
    std::vector<uint8_t> copie;
    // Each step reads the result of the one before from its own copy.
    const auto appliquer = [&](int32_t (*etape)(uint8_t*, const uint8_t*, int32_t, int32_t)) {
        copie = data;
        etape(data.data(), copie.data(), w, h);
    };
    if (w >= 3 && h >= 3) {
        appliquer(DS_DilatationReduc);
        appliquer(DS_DilatationReduc);
        appliquer(DS_ErosionReduc);
    }
    if (w >= 5 && h >= 5) appliquer(DS_FlouGaussienReduc);
    DS_ContrasterReduc(data.data(), w, h);
    D::sImage = mod_UndoRedoImage::ImagePixels(data, w, h);
    busy_cursor::CurseurFleche();
}

// ---- Selection brush ----

void TracerPinceauSelection() {
    if (D::Occupe) return;
    D::SelectionPixelsEnCours = vb::True;
    const double sx = EchelleX(), sy = EchelleY();
    const QPointF p0 = PointDocument(float(D::SourisPrecedenteX), float(D::SourisPrecedenteY));
    const QPointF p1 = PointDocument(D::SourisX, D::SourisY);
    const int32_t d = D::TaillePinceau;
    const int32_t t = vb::IntDiv(vb::CLng(double(d) * D::RapportEllipsePinceau), 100);
    const int32_t c = vb::IntDiv(d, 2) + 2;
    QPainterPath pointe;
    pointe.addEllipse(QRectF(c - vb::IntDiv(d, 2), c - vb::IntDiv(t, 2), d, t));
    QTransform m;
    mod_Matrice::TournerMatricePoint(m, -D::AnglePinceau, float(c), float(c));
    m *= QTransform::fromTranslate(p0.x() - D::ImagePositionX - c, p0.y() - D::ImagePositionY - c);
    pointe = m.map(pointe);
    // The 41 stamps from P0 to P1 united: a winding fill of all of them.
    QPainterPath trace;
    trace.setFillRule(Qt::WindingFill);
    const QPointF pas((p1.x() - p0.x()) / 40, (p1.y() - p0.y()) / 40);
    for (int k = 0; k <= 40; ++k) trace.addPath(pointe.translated(pas * k));
    trace = QTransform::fromScale(sx, sy).map(trace);
    if (D::dmGraphics) {
        QPainter& p = *D::dmGraphics;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillPath(trace, D::ModePinceauSelection == 2 ? QColor(0, 0, 0, 255) : QColor(255, 255, 255, 255));
        p.restore();
    }
    if (vb::IsTrue(D::PremierPasSelection)) {
        D::PremierPasSelection = vb::False;
        TracerContourComplet();
    } else {
        // The segment's box, tip included, in cells, with a margin of 10.
        const auto bas = [c](double a, double b, double origine, double e) {
            return vb::CLng((std::min(a, b) - origine - c) * e - 10);
        };
        const auto haut = [c](double a, double b, double origine, double e) {
            return vb::CLng((std::max(a, b) - origine + c) * e + 10);
        };
        TracerContourBoite(bas(p0.x(), p1.x(), D::ImagePositionX, sx), haut(p0.x(), p1.x(), D::ImagePositionX, sx),
                           bas(p0.y(), p1.y(), D::ImagePositionY, sy), haut(p0.y(), p1.y(), D::ImagePositionY, sy));
    }
    CreerImageContour();
    D::SourisPrecedenteX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = vb::CLng(D::SourisY);
    D::ActionEnCours = false;
}

// ---- Morphology and commands ----

void EroderMasque(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    if (w < 3 || h < 3 || masque.size() < Octets(w, h)) return;
    const std::vector<uint8_t> copie = masque;
    DS_Erosion_iData(masque.data(), copie.data(), w, h, std::max(1, x0), std::min(w - 1, x1), std::max(1, y0),
                     std::min(h - 1, y1));
}

void DilaterMasque(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const int32_t w = LargeurGrille(), h = HauteurGrille();
    if (w < 3 || h < 3 || masque.size() < Octets(w, h)) return;
    const std::vector<uint8_t> copie = masque;
    DS_Dilatation_iData(masque.data(), copie.data(), w, h, std::max(1, x0), std::min(w - 1, x1), std::max(1, y0),
                        std::min(h - 1, y1));
}

void ReduireSelection() {
    D::SelectionPixelsEnCours = vb::True;
    EroderMasque(D::DataMask, 1, LargeurGrille() - 1, 1, HauteurGrille() - 1);
    FinirMasque();
}

void AgrandirSelection() {
    D::SelectionPixelsEnCours = vb::True;
    D::DataBorder.assign(OctetsGrille() + 1, 0);
    DilaterMasque(D::DataMask, 1, LargeurGrille() - 1, 1, HauteurGrille() - 1);
    FinirMasque();
}

void InverserSelection() {
    if (MasquePret()) DS_InverserMask(D::DataMask.data(), LargeurGrille(), HauteurGrille());
    D::DataBorder.assign(OctetsGrille() + 1, 0);
    FinirMasque();
}

void SelectionVersTransparence() {
    // The ribbon runs its commands under the busy flag, which is what keeps
    // the brush and a second command out meanwhile.
    const busy_flag::OccupationSauvee occupe;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (MasquePret() && !D::curImage.isNull() && w > 0 && h > 0 && D::curImage.width() == w &&
        D::curImage.height() == h) {
        const float sx = float(LargeurGrille()) / float(w), sy = float(HauteurGrille()) / float(h);
        QImage image = D::curImage.convertToFormat(QImage::Format_ARGB32);
        DS_Mask2TransparentAppliquer(D::DataMask.data(), image.bits(), w, h, LargeurGrille(), HauteurGrille(), sx, sy);
        mod_PreparationFinir::RemplacerImageCourante(image);
        // The cut can be taken back like any other pixel change of the edit.
        mod_UndoRedoImage::EnregistrerEtat();
        D::data.clear();
    }
    mod_Tracer::Redessiner(true);
    DessinerSelection(true);
}

void SelectionVersChemin() {
    mod_Selection2Path::MasqueVersChemin();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    D::RestreindreSelection = vb::True;
    D::SelectionPixelsEnCours = vb::False;
}

void SelectionVersVecteur() {
    SelectionVersChemin();
    mod_Selection2Vecteur::ConvertirSelectionEnVecteur();
    D::NombreFormesDetourees += 1;
    D::SourisX = PointeurGare;
    DessinerSelection(false);
}

} // namespace mod_DetourageSelection
