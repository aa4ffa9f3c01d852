// The working buffers of picture retouching: the backup copy, the pixel
// arrays, the reduced preview copies, the alpha view, the stroke bitmap and
// the reduced selection mask, their release and the list of those held.
#include "document/mod_PreparationFinir.h"

#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

bool Parmi(int32_t v, std::initializer_list<int32_t> valeurs) {
    for (int32_t x : valeurs)
        if (v == x) return true;
    return false;
}

// A pixel array of w x h: W x H x 4 bytes and the spare one.
std::vector<uint8_t> Tableau(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return {};
    // The product is made in size_t so that a large picture can't overflow 32 bits. A 3 x 2
    // picture gets 3 * 4 * 2 + 1 = 25 bytes, all zero.
    return std::vector<uint8_t>(size_t(w) * 4 * size_t(h) + 1, 0);
}

// A picture over the array's bytes (rows of w x 4 bytes, no copy).
QImage ImageSurTableau(std::vector<uint8_t>& tableau, int32_t w, int32_t h) {
    // An array too short for w x h gives a null picture instead of one that reads past its end.
    // The picture only points at the array, which must therefore outlive it and not be resized or
    // swapped while it is in use.
    if (w <= 0 || h <= 0 || tableau.size() < size_t(w) * 4 * size_t(h)) return QImage();
    return QImage(tableau.data(), w, h, w * 4, QImage::Format_ARGB32);
}

// Swapping with an empty temporary gives the memory back at once; clear() would empty the vector
// but keep its capacity.
void Liberer(std::vector<uint8_t>& v) { std::vector<uint8_t>().swap(v); }
void Liberer(std::vector<int32_t>& v) { std::vector<int32_t>().swap(v); }

// The painter goes before its picture.
void LibererDessin(std::unique_ptr<QPainter>& dessin, QImage& image) {
    dessin.reset();
    image = QImage();
}

// The painter keeps the address of the QImage it is given, so that object must outlive it and must
// not be reassigned while it is open. A null picture gives no painter, and callers have to test
// for that.
std::unique_ptr<QPainter> Dessin(QImage& image) {
    if (image.isNull()) return nullptr;
    auto dessin = std::make_unique<QPainter>(&image);
    dessin->setRenderHint(QPainter::SmoothPixmapTransform);
    return dessin;
}

// The alpha view of a w x h pixel source: blue = green = red = the source's
// alpha, alpha 255.
void RemplirVueAlpha(const uint8_t* source, int32_t w, int32_t h) {
    // The old painter still points at curImageBlanche, so it ends before the picture is replaced.
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage(w, h, QImage::Format_ARGB32);
    if (D::curImageBlanche.isNull()) return;
    for (int32_t y = 0; y < h; ++y) {
        // Source rows are taken as packed, w * 4 bytes each, while the destination row is asked of
        // the picture itself.
        const uint8_t* s = source + size_t(y) * size_t(w) * 4;
        uint8_t* d = D::curImageBlanche.scanLine(y);
        for (int32_t x = 0; x < w; ++x, s += 4, d += 4) {
            // On a little-endian machine ARGB32 bytes lie as blue, green, red, alpha, so s[3] is
            // the alpha. A pixel of alpha 64 becomes 64, 64, 64, 255: an opaque dark grey.
            d[0] = d[1] = d[2] = s[3];
            d[3] = 255;
        }
    }
    D::curImageBlancheGraphics = Dessin(D::curImageBlanche);
}

// Same replacement as RemplirVueAlpha, but with one colour everywhere and at the working picture's
// size. An empty size gives a null picture and leaves no painter behind.
void VueUnie(QColor couleur) {
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (D::curImageBlanche.isNull()) return;
    D::curImageBlanche.fill(couleur);
    D::curImageBlancheGraphics = Dessin(D::curImageBlanche);
}

} // namespace

bool EstModeFiltre() { return D::SousModeOutil == RetoucheFiltre; }

bool UtiliseImagesReduites() {
    return Parmi(D::SousModeOutil, {RetoucheFiltre, RetoucheDetourage, RetoucheEffet3D, RetoucheMasque,
                                    RetoucheMasqueFusion});
}

// True only in the filter sub-mode while its mask is not open. LibererSiPasFiltre relies on it to
// decide whether the pixel arrays stay.
bool EstFiltreSansMasque() { return EstModeFiltre() && !vb::IsTrue(D::FiltreMasqueOuvert); }

bool UtiliseMasquePeinture() {
    const int32_t s = D::SousModeOutil;
    // In the brush sub-mode the answer hangs on the brush mode, and mode 2 qualifies only with
    // variant 3. The other sub-modes listed below qualify whatever the brush mode is.
    if (s == RetouchePinceau)
        return Parmi(D::ModePinceau, {1, 3, 4, 5, 8}) || (D::ModePinceau == 2 && D::VariantePinceau2 == 3);
    return Parmi(s, {RetoucheMotif, RetoucheFiltre, RetouchePinceauSimple, RetoucheMasque, RetoucheMasqueFusion});
}

// Scale that brings the picture's diagonal to facteur times the display diagonal, capped at 1 so
// that a small picture is never enlarged. A 3000 x 4000 picture has a diagonal of 5000; with a
// display diagonal of 1000 and a factor of 0.8 the scale is 0.16.
float EchelleReduite(int32_t w, int32_t h, double facteur) {
    // Widening to double comes before the multiplication, since w * w in 32 bits overflows from
    // 46341 upwards.
    const double diagonale = std::sqrt(double(w) * w + double(h) * h);
    if (diagonale <= 0) return 1;
    const float s = float(double(D::DiagonaleAffichage) / diagonale * facteur);
    return s > 1 ? 1.0f : s;
}

QImage Reechantillonner(const QImage& source, int32_t w, int32_t h) {
    if (source.isNull() || w <= 0 || h <= 0) return QImage();
    const QImage argb = source.format() == QImage::Format_ARGB32 ? source
                                                                   : source.convertToFormat(QImage::Format_ARGB32);
    // At an unchanged size a deep copy is still made, so the result never shares pixels with the
    // source.
    if (argb.width() == w && argb.height() == h) return argb.copy();
    // Smooth scaling may hand back a premultiplied format, hence the second conversion: callers
    // read the bytes as plain ARGB32. The ratio is ignored because width and height were already
    // rounded separately.
    return argb.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Ends the painter open on curImage before the picture under it goes away. No new painter is made,
// so a caller that wants to go on drawing has to open one on the new picture.
void RemplacerImageCourante(QImage image) {
    D::curImageGraphics.reset();
    D::curImage = std::move(image);
}

void SauverImageCourante() {
    // The copy is deep, so later drawing on curImage leaves the backup alone. A null working
    // picture keeps the previous backup.
    if (!D::curImage.isNull()) D::curImageRoot = D::curImage.copy();
}

void RestaurerImageCourante() {
    // The backup is copied, not handed over, so it can be restored again after further changes.
    if (!D::curImageRoot.isNull()) RemplacerImageCourante(D::curImageRoot.copy());
}

// Takes the backup's bytes into DataRoot and, in the three sub-modes tested below, the reduced
// backup's into sDataRoot. The parameter hides the Liberer functions inside this body. Each
// picture is dropped only after its bytes were read.
void CopierPixels(bool Liberer) {
    D::DataRoot = mod_UndoRedoImage::PixelsImage(D::curImageRoot);
    if (Liberer) D::curImageRoot = QImage();
    if (!Parmi(D::SousModeOutil, {RetoucheFiltre, RetoucheMasque, RetoucheMasqueFusion})) return;
    D::sDataRoot = mod_UndoRedoImage::PixelsImage(D::sImageRoot);
    if (Liberer) D::sImageRoot = QImage();
}

void CreerImageDepuisPixels() {
    if (!D::curImageRoot.isNull()) return;
    // The picture lies directly over DataRoot: writing to the array changes the backup, and the
    // array must not be reallocated while this picture is in use. A DataRoot too short for the
    // size leaves the backup null.
    D::curImageRoot = ImageSurTableau(D::DataRoot, D::ImageLargeur, D::ImageHauteur);
}

void CopierImageTravail() {
    QImage image = mod_UndoRedoImage::ImagePixels(D::DataRoot, D::ImageLargeur, D::ImageHauteur);
    // When no picture can be made from the bytes, the working picture and its painter stay as they
    // were.
    if (!image.isNull()) RemplacerImageCourante(std::move(image));
}

void CreerImagesReduites() {
    // Both copies are emptied before the sub-mode test, so a sub-mode that doesn't use them keeps
    // none from an earlier one.
    D::sImage = QImage();
    D::sImageRoot = QImage();
    if (!UtiliseImagesReduites()) return;
    // In the 3D effect sub-mode the factor follows the display resolution setting: 0 gives 0.7,
    // 0.5 gives 0.85 and 1 gives 1.0. The other sub-modes use 0.8.
    const double facteur = D::SousModeOutil == RetoucheEffet3D ? D::ResolutionAffichage * 0.3 + 0.7 : 0.8;
    D::EchelleApercu = EchelleReduite(D::ImageLargeur, D::ImageHauteur, facteur);
    // With a scale of 0.25, a 1000 x 600 picture is reduced to 250 x 150. A very thin picture can
    // come down to a zero side; Reechantillonner then returns null and the function stops before
    // filling sData.
    D::LargeurApercu = vb::CLng(double(D::EchelleApercu) * D::ImageLargeur);
    D::HauteurApercu = vb::CLng(double(D::EchelleApercu) * D::ImageHauteur);
    D::sImage = Reechantillonner(D::curImageRoot, D::LargeurApercu, D::HauteurApercu);
    if (D::sImage.isNull()) return;
    D::sImageRoot = D::sImage.copy();
    CopierImageReduite();
}

// Differs from CreerImagesReduites in its source, the working picture instead of the backup. It
// also tests no sub-mode, keeps the factor at 0.8 and leaves sImageRoot untouched.
void CreerImageReduite() {
    D::sImage = QImage();
    D::EchelleApercu = EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.8);
    D::LargeurApercu = vb::CLng(double(D::EchelleApercu) * D::ImageLargeur);
    D::HauteurApercu = vb::CLng(double(D::EchelleApercu) * D::ImageHauteur);
    D::sImage = Reechantillonner(D::curImage, D::LargeurApercu, D::HauteurApercu);
    CopierImageReduite();
}

void CopierImageReduite() {
    // sData is a snapshot of sImage, to be taken again after sImage changes. With a null sImage
    // the former bytes stay.
    if (!D::sImage.isNull()) D::sData = mod_UndoRedoImage::PixelsImage(D::sImage);
}

// Brings the reduced copy up to full size as the new working picture. Detail lost in the reduction
// doesn't come back, and the painter on the former picture is ended.
void AgrandirImageReduite() {
    if (D::sImage.isNull()) return;
    QImage image = Reechantillonner(D::sImage, D::ImageLargeur, D::ImageHauteur);
    if (!image.isNull()) RemplacerImageCourante(std::move(image));
}

// The brush mode picks the view: white for mode 0 with PinceauFusion on, mid grey for modes 9 to
// 11, and otherwise the working picture's alpha.
void CreerImageBlanche() {
    if (D::ModePinceau == 0 && vb::IsTrue(D::PinceauFusion)) return CreerImageBlanchePleine();
    if (D::ModePinceau >= 9 && D::ModePinceau <= 11) return CreerImageBlancheGrise();
    if (D::curImage.isNull()) return;
    // RemplirVueAlpha expects four bytes a pixel with alpha last, so the format is settled before
    // the bytes are taken.
    const QImage source = D::curImage.convertToFormat(QImage::Format_ARGB32);
    const std::vector<uint8_t> pixels = mod_UndoRedoImage::PixelsImage(source);
    RemplirVueAlpha(pixels.data(), source.width(), source.height());
}

void CreerImageBlancheOrigine() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    // DataRoot may be empty or belong to another size; without this test the alpha loop would read
    // past its end. On return here the former view stays.
    if (w <= 0 || h <= 0 || D::DataRoot.size() < size_t(w) * 4 * size_t(h)) return;
    RemplirVueAlpha(D::DataRoot.data(), w, h);
}

void CreerImageBlancheGrise() { VueUnie(QColor(128, 128, 128)); }

void CreerImageBlanchePleine() { VueUnie(Qt::white); }

void CreerBitmapTravail() {
    if (D::SousModeOutil != RetouchePinceau) return;
    // pincImage lies over DataPinceau, so painter and picture go before the array is replaced;
    // otherwise they would point at freed bytes.
    LibererDessin(D::pincGraphics, D::pincImage);
    D::DataPinceau = Tableau(D::ImageLargeur, D::ImageHauteur);
    // No copy is made: what pincGraphics paints lands straight in DataPinceau, where it can be
    // read as bytes.
    D::pincImage = ImageSurTableau(D::DataPinceau, D::ImageLargeur, D::ImageHauteur);
    D::pincGraphics = Dessin(D::pincImage);
}

void LibererBitmapTravail() {
    LibererDessin(D::pincGraphics, D::pincImage);
    Liberer(D::DataPinceau);
}

// Same arrangement as CreerBitmapTravail, for the cut-out sub-mode: dmGraphics paints into
// DataMask through dmImage. The reduced mask's width and height must be set beforehand, or no
// picture and no painter result.
void CreerMasqueReduit() {
    if (D::SousModeOutil != RetoucheDetourage) return;
    LibererDessin(D::dmGraphics, D::dmImage);
    D::DataMask = Tableau(D::LargeurMasqueReduit, D::HauteurMasqueReduit);
    D::dmImage = ImageSurTableau(D::DataMask, D::LargeurMasqueReduit, D::HauteurMasqueReduit);
    D::dmGraphics = Dessin(D::dmImage);
}

// Frees the full and reduced pixel arrays unless the filter runs without its mask, the one case in
// which they are kept.
void LibererSiPasFiltre() {
    if (EstFiltreSansMasque()) return;
    Liberer(D::data);
    Liberer(D::sData);
}

void LibererTampons() {
    // Painters first: each paints on a picture released below.
    D::curImageGraphics.reset();
    D::curImageTempGraphics.reset();
    D::curImageBlancheGraphics.reset();
    LibererBitmapTravail();
    LibererDessin(D::dmGraphics, D::dmImage);
    // Pictures are emptied before the arrays further down, because curImageRoot, pincImage and
    // dmImage can lie over DataRoot, DataPinceau and DataMask.
    for (QImage* image : {&D::curImage, &D::curImageRoot, &D::AncCurImageRoot, &D::curImageTemp, &D::sImage,
                          &D::sImageRoot, &D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey,
                          &D::curImageBlanche, &D::CalquePinceau, &D::ImageSelection, &D::mImagePartielle,
                          &D::cImageMove, &D::MotifImage, &D::MaskImage, &D::sMaskImage, &D::FusionImage})
        *image = QImage();
    for (QBrush* brosse : {&D::AncCurImageTexture, &D::FusionTexture, &D::MotifTexture, &D::MotifSelection,
                           &D::MaskTexture, &D::MaskSelection, &D::TextureImage})
        *brosse = QBrush();
    D::MotifMatrix.reset();
    D::MaskMatrix = QTransform();
    D::FusionMatrix = QTransform();
    D::MatriceInverse.reset();
    D::RegionPaint.reset();
    D::RegionImage.reset();
    for (std::vector<uint8_t>* t : {&D::data, &D::DataRoot, &D::DataSource, &D::DataMask, &D::DataPinceau,
                                    &D::PixelSelected, &D::sPixelSelected, &D::sData, &D::sDataRoot, &D::DataApercu,
                                    &D::DataPlus, &D::DataMoins, &D::DataEqua, &D::sDataEqua, &D::Peigne,
                                    &D::DataNiveau, &D::TabBrillance, &D::sTabBrillance, &D::DataBorder, &D::tabDone})
        Liberer(*t);
    for (std::vector<int32_t>* t : {&D::Topo, &D::TopoPeigne, &D::TopoReduc, &D::DataHR, &D::DataHG, &D::DataHB,
                                    &D::sDataHR, &D::sDataHG, &D::sDataHB})
        Liberer(*t);
}

QString RapportTampons() {
    const auto image = [](const QImage& i) { return !i.isNull(); };
    // A default QBrush has the style NoBrush, and that is what LibererTampons assigns, so a
    // released brush drops out of the report.
    const auto brosse = [](const QBrush& b) { return b.style() != Qt::NoBrush; };
    // Pictures count when not null and painters or other pointers when set. MaskMatrix is a plain
    // value, so it counts as held when it isn't the identity.
    const std::pair<const char*, bool> objets[] = {
        {"AncCurImageRoot", image(D::AncCurImageRoot)}, {"AncCurImageTexture", brosse(D::AncCurImageTexture)},
        {"curImageRoot", image(D::curImageRoot)},       {"sImage", image(D::sImage)},
        {"sImageRoot", image(D::sImageRoot)},           {"FusionImage", image(D::FusionImage)},
        {"FusionTexture", brosse(D::FusionTexture)},    {"curImageRed", image(D::curImageRed)},
        {"curImageGreen", image(D::curImageGreen)},     {"curImageBlue", image(D::curImageBlue)},
        {"curImageGrey", image(D::curImageGrey)},       {"curImageBlanche", image(D::curImageBlanche)},
        {"curImageTemp", image(D::curImageTemp)},       {"ImageSelection", image(D::ImageSelection)},
        {"oImage", image(D::oImage)},                   {"oImageRoot", image(D::oImageRoot)},
        {"mImagePartielle", image(D::mImagePartielle)}, {"cImageMove", image(D::cImageMove)},
        {"curImageGraphics", bool(D::curImageGraphics)}, {"curImageTempGraphics", bool(D::curImageTempGraphics)},
        {"curImageBlancheGraphics", bool(D::curImageBlancheGraphics)},
        {"pincImage", image(D::pincImage)},             {"pincGraphics", bool(D::pincGraphics)},
        {"MotifImage", image(D::MotifImage)},           {"MotifTexture", brosse(D::MotifTexture)},
        {"MotifSelection", brosse(D::MotifSelection)},  {"MotifMatrix", bool(D::MotifMatrix)},
        {"MaskImage", image(D::MaskImage)},             {"sMaskImage", image(D::sMaskImage)},
        {"MaskTexture", brosse(D::MaskTexture)},        {"MaskSelection", brosse(D::MaskSelection)},
        {"MaskMatrix", !D::MaskMatrix.isIdentity()},    {"RegionPaint", bool(D::RegionPaint)},
        {"dmImage", image(D::dmImage)},                 {"dmGraphics", bool(D::dmGraphics)},
    };
    const std::pair<const char*, bool> tableaux[] = {
        {"data", !D::data.empty()},           {"DataRoot", !D::DataRoot.empty()},
        {"DataSource", !D::DataSource.empty()}, {"Topo", !D::Topo.empty()},
        {"TopoPeigne", !D::TopoPeigne.empty()}, {"TopoReduc", !D::TopoReduc.empty()},
        {"DataMask", !D::DataMask.empty()},   {"DataPinceau", !D::DataPinceau.empty()},
        {"PixelSelected", !D::PixelSelected.empty()}, {"sPixelSelected", !D::sPixelSelected.empty()},
        {"sData", !D::sData.empty()},         {"sDataRoot", !D::sDataRoot.empty()},
        {"DataNiveau", !D::DataNiveau.empty()}, {"Peigne", !D::Peigne.empty()},
        {"TabBrillance", !D::TabBrillance.empty()}, {"sTabBrillance", !D::sTabBrillance.empty()},
        {"DataHR", !D::DataHR.empty()},       {"DataHG", !D::DataHG.empty()},
        {"DataHB", !D::DataHB.empty()},       {"sDataHR", !D::sDataHR.empty()},
        {"sDataHG", !D::sDataHG.empty()},     {"sDataHB", !D::sDataHB.empty()},
        {"DataEqua", !D::DataEqua.empty()},   {"sDataEqua", !D::sDataEqua.empty()},
        {"DataPlus", !D::DataPlus.empty()},   {"DataMoins", !D::DataMoins.empty()},
        {"DataBorder", !D::DataBorder.empty()}, {"tabDone", !D::tabDone.empty()},
    };
    const QString fin = QStringLiteral("\r\n");
    QString rapport;
    // Only names of held buffers are written, one a line, objects first and arrays after an empty
    // line. With nothing held the report is just that empty line and the closing line.
    for (const auto& [nom, present] : objets)
        if (present) rapport += QLatin1String(nom) + fin;
    rapport += fin;
    for (const auto& [nom, present] : tableaux)
        if (present) rapport += QLatin1String(nom) + fin;
    rapport += QStringLiteral("----  FIN  ----") + fin;
    return rapport;
}

} // namespace mod_PreparationFinir
