#include "filters/morphology/mod_Morphologie.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/filter_frame.h"
#include "filters/state_filters.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"

#include <QGuiApplication>
#include <QProgressBar>


namespace mod_Morphologie {

namespace D = mod_Declaration;
namespace N = noyaux_morphologie;

namespace {

enum class Apercu { Cadre, Matrice };

// How an operation leaves the frame.
struct Forme {
    Apercu apercu = Apercu::Cadre;
    bool progression = false;
    // The copy buffer is filled after the lock (the negative needs none).
    bool copie = true;
    // The copy buffer is released with the working buffer.
    bool libererCopie = false;
};

const ObjetDessin* ObjetImage() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

size_t OctetsImage() { return filter_frame::Octets(D::ImageLargeur, D::ImageHauteur); }

// The working picture's pixels: the buffer the frame makes, with or without
// the spare byte the filter frame's lock adds.
bool TamponDeLImage(const std::vector<uint8_t>& tampon) {
    const size_t n = OctetsImage();
    return n > 0 && (tampon.size() == n || tampon.size() == n + 1);
}

filter_frame::JeuImages JeuTravail() {
    filter_frame::JeuImages j;
    j.image = &D::curImage;
    j.resultat = &D::data;
    j.source = &D::DataCopie;
    j.selection = &D::PixelSelected;
    j.largeur = D::ImageLargeur;
    j.hauteur = D::ImageHauteur;
    return j;
}

void CurseurAttente() {
    QGuiApplication::setOverrideCursor(D::CurseurAttente ? *D::CurseurAttente : QCursor(Qt::WaitCursor));
}

void CurseurFleche() {
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// Frame steps 3 to 5: both buffers re-dimensioned, the picture copied into
// the working buffer (which the copy overwrites whole, so that it needs no
// clearing; without a picture of the working size it stays zero) and the
// working buffer into the copy. True when the picture was copied.
bool Verrouiller(bool copie) {
    const size_t n = OctetsImage();
    const bool verrou = n > 0 && filter_frame::Verrouiller(JeuTravail());
    if (!verrou) D::data.assign(n, 0);
    if (copie && verrou) D::DataCopie = D::data;
    else D::DataCopie.assign(n, 0);
    return verrou;
}

void Liberer(bool copie) {
    D::data = {};
    if (copie) D::DataCopie = {};
}

QProgressBar* Barre() { return main_window::BarreProgression(); }

void MontrerBarre(bool visible) {
    QProgressBar* barre = Barre();
    if (!barre) return;
    if (visible) {
        barre->setValue(0);
        barre->show();
    } else {
        barre->hide();
    }
}

N::Progres ProgresBarre() {
    return [](double valeur) {
        if (QProgressBar* barre = Barre()) barre->setValue(int(valeur));
    };
}

// The view transform of the canvas: a document point p lands at
// p x Zoom + offset.
void TransformationVue(CanvasGraphics& g) {
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

void DessinerCadre(const ObjetDessin& objet) {
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        g.FillPixels(D::CacheFondVide.rect(), Qt::white);
        TransformationVue(g);
        const QRectF cible(vb::CLng(objet.Gauche), vb::CLng(objet.Haut), vb::CLng(objet.Largeur),
                           vb::CLng(objet.Hauteur));
        if (!D::curImage.isNull()) g.DrawImage(D::curImage, cible);
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
}

void DessinerParMatrice(const ObjetDessin& objet) {
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        TransformationVue(g);
        if (objet.Matrice) g.MultiplyTransform(*objet.Matrice, qb::MatrixOrder::Prepend);
        const QRectF cible(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur);
        if (!D::curImage.isNull()) g.DrawImage(D::curImage, cible);
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
}

// The frame every workbench operation shares. Without a current object
// there is nowhere to show the result, and the operation does nothing.
template <typename Coeur>
void Executer(const Forme& forme, Coeur coeur) {
    const ObjetDessin* objet = ObjetImage();
    if (!objet) return;
    CurseurAttente();
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const bool verrou = Verrouiller(forme.copie);
    if (forme.progression) MontrerBarre(true);
    if (TamponDeLImage(D::data)) coeur(w, h);
    if (forme.progression) MontrerBarre(false);
    if (verrou) filter_frame::Deverrouiller(JeuTravail());
    if (forme.apercu == Apercu::Cadre) DessinerCadre(*objet);
    else DessinerParMatrice(*objet);
    Liberer(forme.libererCopie);
    CurseurFleche();
}

constexpr Forme kCadre{};
constexpr Forme kMatrice{Apercu::Matrice};
constexpr Forme kCadreBarre{Apercu::Cadre, true};
constexpr Forme kCadreLibere{Apercu::Cadre, false, true, true};
constexpr Forme kMatriceSansCopie{Apercu::Matrice, false, false};

// A core from the copy into the working buffer.
void Voisinage(const Forme& forme, void (*coeur)(int32_t, int32_t, const uint8_t*, uint8_t*)) {
    Executer(forme, [coeur](int32_t w, int32_t h) { coeur(w, h, D::DataCopie.data(), D::data.data()); });
}

// The same with the progress bar, previewed in the object's frame.
template <typename Copie>
void AvecBarre(void (*coeur)(int32_t, int32_t, Copie*, uint8_t*, const N::Progres&)) {
    Executer(kCadreBarre,
             [coeur](int32_t w, int32_t h) { coeur(w, h, D::DataCopie.data(), D::data.data(), ProgresBarre()); });
}

// A document point in the picture object's own coordinates (a missing
// inverse leaves it as it is).
QPointF VersObjet(QPointF document) {
    return D::MatriceInverse ? D::MatriceInverse->map(document) : document;
}

QPointF VersDocument(float X, float Y) {
    return QPointF(vb::CSng((X - D::DecalageX) / D::Zoom), vb::CSng((Y - D::DecalageY) / D::Zoom));
}

} // namespace

void Dilatation() { Voisinage(kMatrice, N::Dilatation); }
void Erosion() { Voisinage(kMatrice, N::Erosion); }
// The square dilation takes each row's centres before it writes the row, so
// the working buffer serves as its own copy and the pass reads one buffer
// (the copy buffer is still filled: it outlives the operation).
void Dilatation8() {
    Executer(kCadre, [](int32_t w, int32_t h) { N::Dilatation8(w, h, D::data.data(), D::data.data()); });
}
void Erosion8() { Voisinage(kCadre, N::Erosion8); }
void Dilatation2() { Voisinage(kCadre, N::Dilatation2); }
void Erosion2() { Voisinage(kCadre, N::Erosion2); }

void Gris() { AvecBarre(N::Gris); }
void DilatationNDG() { Voisinage(kCadre, N::DilatationNDG); }
void ErosionNDG() { Voisinage(kCadre, N::ErosionNDG); }
void GM() { Voisinage(kCadre, N::GM); }

void Prewitt() { AvecBarre(N::Prewitt); }
void Sobel() { AvecBarre(N::Sobel); }
void Epure() { AvecBarre(N::Epure); }
void SobelDirection() { AvecBarre(N::SobelDirection); }

void Hysteresis() {
    Candidats.clear();
    // Typed values may lie outside a byte: they act as its nearest end.
    const uint8_t bas = N::BornerOctet(D::SeuilBas), haut = N::BornerOctet(D::SeuilHaut);
    const bool sans = D::SansHysteresis;
    Executer(kCadre, [&](int32_t w, int32_t h) { N::Hysteresis(w, h, D::data.data(), bas, haut, sans, Candidats); });
}

void MinLocaux() {
    Voisinage(kCadreLibere, N::MinLocaux);
}

void R2C() { Voisinage(kCadre, N::R2C); }

void DilatationNB() {
    Voisinage(kCadreLibere, N::DilatationNB);
}

void UnNiveau() {
    if (D::Occupe || !ObjetImage()) return;
    D::Occupe = true;
    D::Echap = false;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const QPointF P = VersObjet(VersDocument(D::SourisX, D::SourisY));
    const int32_t px = vb::CLng((P.x() - D::ImagePositionX) * D::EchelleImageX);
    const int32_t py = vb::CLng((P.y() - D::ImagePositionY) * D::EchelleImageY);
    // No operation fills the level map yet: a map that does not hold the
    // picture's pixels, or a pointer off the picture, marks nothing.
    const bool marquer = TamponDeLImage(D::DataNiveau) && px >= 0 && py >= 0 && px < w && py < h;
    const uint8_t L = marquer ? D::DataNiveau[(size_t(py) * size_t(w) + size_t(px)) * 4] : 0;
    Executer(kCadre, [&](int32_t, int32_t) {
        if (marquer) N::UnNiveau(w, h, D::DataNiveau.data(), L, D::data.data());
    });
    D::Occupe = false;
}

void Contraste() { Executer(kCadre, [](int32_t w, int32_t h) { N::Contraste(w, h, D::data.data()); }); }

void Inverser() {
    Executer(kMatriceSansCopie, [](int32_t w, int32_t h) { N::Inverser(w, h, D::data.data()); });
}

void Distance() {
    CurseurAttente();
    const filter_frame::JeuImages j = JeuTravail();
    const bool verrou = Verrouiller(true);
    // With the filter kept to the selection, a mask that does not cover the
    // picture selects nothing.
    const int32_t seule = filter_frame::SelectionSeule();
    const bool masque = filter_frame::Couvre(D::PixelSelected, j.largeur, j.hauteur);
    if (verrou && (masque || seule == 0))
        FA_Distance(D::data.data(), D::DataCopie.data(), masque ? D::PixelSelected.data() : nullptr, j.largeur,
                    j.hauteur, seule, filter_frame::Progression());
    if (verrou) filter_frame::Deverrouiller(j);
    main_window::ActiverTimerProgression(false);
    // The preview, FiltreApplique and the picture undo snapshot, as the other
    // filters of the family end: without the snapshot the undo ring would
    // never hold the result.
    filter_frame::FinirPasse(j);
    Liberer(true);
    CurseurFleche();
    filter_frame::Terminer(filter_frame::RetourCommandes);
}

bool AimanterPoint(float X, float Y, float& XSortie, float& YSortie) {
    if (D::Occupe) return false;
    D::Occupe = true;
    QPointF P = VersDocument(X, Y);
    const float r = D::Rayon2 ? 6.0f : 3.0f;
    P = QPointF(vb::CSng((D::DernierPointX + P.x()) / 2), vb::CSng((D::DernierPointY + P.y()) / 2));
    P = VersObjet(P);
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const float ex = D::EchelleImageX, ey = D::EchelleImageY;
    const int32_t Lf = vb::CLng(ex * 2 * r), Hf = vb::CLng(ey * 2 * r);
    const int32_t hx = vb::IntDiv(Lf, 2), hy = vb::IntDiv(Hf, 2);
    int32_t x0 = vb::CLng(vb::CSng((P.x() - D::ImagePositionX - r) * ex));
    int32_t y0 = vb::CLng(vb::CSng((P.y() - D::ImagePositionY - r) * ey));
    if (x0 < 0) x0 = 0;
    else if (int64_t(x0) + Lf > w) x0 = w - Lf;
    if (y0 < 0) y0 = 0;
    else if (int64_t(y0) + Hf > h) y0 = h - Hf;
    // The buffer is as the last pixel operation left it: released, or of
    // another picture's size, it offers no pixel.
    const uint8_t* pixels = TamponDeLImage(D::data) ? D::data.data() : nullptr;
    const N::Place place = N::ChercherPixelClair(w, h, pixels, x0, y0, Lf, Hf);
    D::Occupe = false;
    const int32_t bj = place.j == 0 ? hx : place.j, bi = place.i == 0 ? hy : place.i;
    P = QPointF(vb::CSng(float(x0 + bj) / ex + D::ImagePositionX), vb::CSng(float(y0 + bi) / ey + D::ImagePositionY));
    // Back through the picture object's own matrix, the inverse of the one
    // the pointer went through.
    if (const ObjetDessin* objet = ObjetImage(); objet && objet->Matrice) P = objet->Matrice->map(P);
    XSortie = vb::CSng(D::Zoom * P.x() + D::DecalageX);
    YSortie = vb::CSng(D::Zoom * P.y() + D::DecalageY);
    return true;
}

void ApercuDansCadre() {
    if (const ObjetDessin* objet = ObjetImage()) DessinerCadre(*objet);
}

} // namespace mod_Morphologie
