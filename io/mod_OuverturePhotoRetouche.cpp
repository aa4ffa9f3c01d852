/*
 * Turns a picture file into the image of a new or the current page object, and sends other kinds
 * of file to their importers. OuvrirFichier chooses the way by format and by the editing state
 * held in mod_Declaration. The replace and add routes read the file through Lire, which yields
 * pixels and a numbered temporary file, then build the texture and last the geometry. That order
 * matters, as the geometry uses the working size Texture leaves in ImageLargeur and ImageHauteur.
 * When the texture fails, the temporary file is removed and the objects are put back.
 */
#include "io/mod_OuverturePhotoRetouche.h"

#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/page_objects.h"
#include "document/recent_files.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "canvas/state_view.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "i18n/mod_Caption.h"
#include "io/file_formats.h"
#include "io/state_io.h"
#include "pdf/mod_EPS.h"
#include "pdf/mod_PDF.h"
#include "platform/dialogs.h"
#include "platform/fast_png.h"
#include "platform/folders.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/image_io.h"
#include "platform/read_file.h"
#include "platform/vb_numbers.h"
#include "svg/mod_SVG.h"
#include "ui/frm_ModeOuverture.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "vector/mod_Shape.h"
#include "vector/mod_Texture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>

namespace mod_OuverturePhotoRetouche {

namespace {

namespace D = mod_Declaration;
using busy_cursor::CurseurAttente;
using busy_cursor::CurseurFleche;
using namespace object_kinds;

constexpr uint8_t RemplissageImage = 8;
constexpr int CaptionEchec = 199;
constexpr int CaptionEffet3D = 560;
constexpr int CaptionFiltreOuverture = 1037;
// Object indices are 16-bit: a page holds at most this many objects.
constexpr size_t IndexMaximum = std::numeric_limits<int16_t>::max();

// ---- Reading the picture and storing it ----

// A picture in hand: its pixels (after the pixel budget) and the temporary
// file that already holds them.
struct ImageLue {
    QImage picture;
    QString fichier;
};

// The picture of the file, reduced to the pixel budget, stored in its
// temporary file. The header's size is checked before any pixel is decoded.
bool Lire(const QString& source, Route route, ImageLue& lue) {
    const QSize annoncee = qb::ReadPictureSize(source);
    // The product is taken in 64 bits: a header announcing 50000 x 50000 gives 2,500,000,000,
    // which overflows a 32-bit int and would make the comparison meaningless.
    if (!annoncee.isValid() || annoncee.isEmpty() ||
        int64_t(annoncee.width()) * annoncee.height() > qb::kPixelsMaxDecodage)
        return false;
    lue.picture = qb::ReadPicture(source);
    if (lue.picture.isNull()) return false;
    // TailleDansBudget returns the size unchanged when it fits, so a difference means the pixels
    // must be scaled; it also decides below whether the source bytes may be kept.
    const QSize taille = TailleDansBudget(lue.picture.width(), lue.picture.height(), BudgetPixels(D::TailleMaxImage));
    const bool reduite = taille != lue.picture.size();
    if (reduite)
        lue.picture = lue.picture.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (lue.picture.isNull()) return false;
    if (route == Route::Commune && !reduite) {
        // Within the budget a common picture is kept byte for byte.
        lue.fichier = StockerCopie(source);
    } else {
        // A reduced picture, or one of the TIFF and converted routes, is saved from the decoded
        // pixels, so the temporary file has the size of the picture in hand.
        lue.fichier = StockerPng(lue.picture);
    }
    return !lue.fichier.isEmpty();
}

// ---- The set-up of a picture object ----

uint32_t AvecOpacite(uint32_t rgb) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), static_cast<uint8_t>(D::Opacite));
}

// The attributes set before the texture: name, picture defaults, colours.
void PremiereMoitie(ObjetDessin& o, const QString& source) {
    o.Nom = mod_Fichier::NomFichier(source);
    o.Opacite = 255;
    o.TypeRemplissage = RemplissageImage;
    o.ModeTransparence = 0;
    o.Brillance = 0;
    o.Saturation = 255;
    o.Contraste = 255;
    o.EpaisseurBordure = D::EpaisseurBordure;
    o.CouleursRemplissage[0] = int32_t(AvecOpacite(D::CouleurRemplissage));
    o.CouleursRemplissage[6] = int32_t(AvecOpacite(D::CouleurFond));
    o.CouleurBordure = int32_t(AvecOpacite(D::CouleurBordure));
}

PointF Point(double x, double y) { return PointF{vb::CSng(x), vb::CSng(y)}; }

// Nodes, files, sizes, frame, reference points and matrices, once the
// texture exists, from the working size ImageLargeur x ImageHauteur.
void SecondeMoitie(ObjetDessin& o, const QString& fichier, const QString& source, bool calque = false) {
    o.Noeuds.assign(4, NoeudChemin{});
    o.FichierImage = fichier;
    o.FichierSource = source;
    o.LargeurImage = D::LargeurImageSource;
    o.HauteurImage = D::HauteurImageSource;
    // A layer is built at the origin with its own size; a picture is fitted to the page.
    const auto [l, t, w, h] = calque ? std::array<int32_t, 4>{0, 0, D::LargeurImageSource, D::HauteurImageSource}
                                     : CadreImage(D::ImageLargeur, D::ImageHauteur);
    const double r = double(l) + w, b = double(t) + h;
    const std::array<PointF, 4> coins = {Point(l, t), Point(r, t), Point(r, b), Point(l, b)};
    // Node i carries the side from corner i to the next one, with each end given twice; the modulo
    // closes the outline from corner 3 back to corner 0.
    for (size_t i = 0; i < 4; ++i) {
        const PointF a = coins[i], z = coins[(i + 1) % 4];
        o.Noeuds[i].Points = {a, a, z, z};
    }
    // Both fill and transparency frames are the middle of the right side, the centre and the
    // middle of the top. A frame at (100, 50) of 400 x 200 gives (500, 150), (300, 150) and (300,
    // 50).
    const PointF rayonH = Point(r, t + h / 2.0), centre = Point(l + w / 2.0, t + h / 2.0), rayonV = Point(l + w / 2.0, t);
    o.CadreRemplissage = {rayonH, centre, rayonV};
    o.CadreTransparence = {rayonH, centre, rayonV};
    o.CentreRemplissage = centre;
    o.CentreTransparence = centre;
    o.PointsCadre[0] = Point(l, t);
    o.PointsCadre[1] = Point(r, b);
    QTransform m;
    // Scale first, then translate, so the offset itself is not scaled. With a working size of 2000
    // x 1000 and that 400 x 200 frame at (100, 50), the factor is 0.2 and texture point (2000,
    // 1000) lands on (500, 250). The divisions rely on Texture having refused a zero working size.
    qb::ScaleMatrix(m, double(w) / D::ImageLargeur, double(h) / D::ImageHauteur, qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, l, t, qb::MatrixOrder::Append);
    o.MatriceTexture = std::make_shared<QTransform>(m);
    if (o.Brosse) o.Brosse->setTransform(m);
    o.ElementsMatriceTexture = qb::MatrixElements(m);
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = qb::MatrixElements(*o.Matrice);
}

// The texture from the picture in hand; false when the object has no brush.
bool Texture(int32_t index, const QImage& picture) {
    // Two sizes come out of this: the picture's own goes to LargeurImageSource and
    // HauteurImageSource, while w and h, as they stand after CreerTextureMotif, become the working
    // size. SecondeMoitie reads both from the shared state, so nothing may overwrite them in
    // between.
    int32_t w = picture.width(), h = picture.height();
    mod_Texture::CreerTextureMotif(index, picture, w, h);
    D::LargeurImageSource = picture.width();
    D::HauteurImageSource = picture.height();
    D::ImageLargeur = w;
    D::ImageHauteur = h;
    const ObjetDessin* o = page_objects::ObjetAt(index);
    return o && o->Brosse && w > 0 && h > 0;
}

// The host's ActuRecent service takes over when it is set; otherwise the path goes straight to the
// recent files list.
void AjouterRecent(const QString& path) {
    if (const auto& actu = main_window::Services().ActuRecent) actu(path);
    else recent_files::Ajouter(path);
}

// Drops the image held in sImage and the pressed-mouse flag before a new picture is read.
void PreparerLecture() {
    if (!D::sImage.isNull()) D::sImage = QImage();
    D::SourisEnfoncee = vb::False;
}

// The picture in hand in place of the current object's picture.
void RemplacerLue(const QString& source, const ImageLue& lue) {
    const int32_t i = D::ObjetCourant;
    ObjetDessin* o = page_objects::ObjetAt(i);
    // With no current object nobody will own the temporary file that Lire has just written, so it
    // is deleted here.
    if (!o) {
        QFile::remove(lue.fichier);
        return;
    }
    CurseurAttente();
    const ObjetDessin avant = *o; // shares the handles: restoring it gives them back
    PremiereMoitie(*o, source);
    // RetoucheActive is off while the texture is built and gets its old value back whatever the
    // outcome; after a success it is set to true further down.
    const vb::Bool16 chargee = D::RetoucheActive;
    D::RetoucheActive = vb::False;
    const bool ok = Texture(i, lue.picture);
    D::RetoucheActive = chargee;
    // The object is taken again by index, because a pointer kept across the call would dangle if
    // Objets had been reallocated.
    o = &D::Objets[size_t(i)];
    if (!ok) {
        *o = avant;
        // The restored object refers to its former picture file again, so only the newly written
        // one goes.
        QFile::remove(lue.fichier);
        SignalerEchecChargement(source);
        CurseurFleche();
        return;
    }
    SecondeMoitie(*o, lue.fichier, source);
    mod_CreerPathRegionBorder::CreerPath(int16_t(i));
    mod_CreerPathRegionBorder::CreerRegion();
    D::ObjetCourant = i;
    D::RetoucheActive = vb::True;
    AjouterRecent(source);
    CurseurFleche();
}

} // namespace

// Builds a picture object in a free slot and returns its index, or -1 with the object list and
// both current indices restored. The temporary file stays the caller's to delete on failure. The
// wait cursor set here is also left for the caller to undo, on success as on failure.
int32_t CreerObjetImage(const QImage& picture, const QString& fichier, const QString& nom, const QString& source,
                        bool calque) {
    CurseurAttente();
    auto& objets = D::Objets;
    // A list holding a single entry does not count as having a free last slot. Otherwise a list of
    // 32767 entries still passes, since index 32767 fits in 16 bits, while 32768 entries are
    // refused; the index is later cast to int16_t for CreerPath.
    const bool dernierLibre = objets.size() > 1 && objets.back().Utilise == 0;
    if (picture.isNull() || (!dernierLibre && objets.size() > IndexMaximum)) return -1;
    // Everything the new object touches, to give it back on failure.
    const std::vector<ObjetDessin> sauvegarde = objets;
    const int32_t courantAvant = D::ObjetCourant;
    const int32_t sauveAvant = D::ObjetCourantSauve;
    const int32_t n = object_slots::PrendreEmplacement(objets);
    {
        // The reference lives only in this block; the calls that follow go through the index n, so
        // they do not depend on the list staying in place.
        ObjetDessin& o = objets[size_t(n)];
        o.Noeuds.assign(4, NoeudChemin{});
        o.TypeObjet = GenreImage;
        o.Utilise = vb::True;
        o.Ferme = vb::True;
        o.AvecBordure = vb::False;
        PremiereMoitie(o, nom);
        // PremiereMoitie has stored NomFichier(nom); this puts back the name exactly as the caller
        // gave it.
        o.Nom = nom;
    }
    mod_Vignette::AjouterObjetAuCalque(n);
    objets[size_t(n)].Visible = vb::True;
    objets[size_t(n)].Verrouille = vb::False;
    D::ObjetCourantSauve = D::ObjetCourant;
    D::ObjetCourant = n;
    const vb::Bool16 chargee = D::RetoucheActive;
    // A layer is built with RetoucheActive as it stands; for an ordinary picture the flag is off
    // during the texture, as in RemplacerLue.
    if (!calque) D::RetoucheActive = vb::False;
    const bool ok = Texture(n, picture);
    D::RetoucheActive = chargee;
    if (!ok) {
        // The whole list is put back from the copy, which also undoes a slot added at the end or
        // the contents of a reused one.
        objets = sauvegarde;
        D::ObjetCourant = courantAvant;
        D::ObjetCourantSauve = sauveAvant;
        return -1;
    }
    SecondeMoitie(objets[size_t(n)], fichier, source, calque);
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    mod_CreerPathRegionBorder::CreerRegion();
    // The new object is made current again after the path and region calls, so the layer list is
    // refreshed with it selected.
    D::ObjetCourant = n;
    mod_Vignette::ActualiserListeCalques();
    return n;
}

namespace {

// The picture in hand as a new object; its index, or -1 with the document as it was.
int32_t AjouterLue(const QString& source, const ImageLue& lue) {
    // On success the file belongs to the new object. The recent list and the picture counter are
    // touched only then, so a failed load leaves no trace in either.
    const int32_t n = CreerObjetImage(lue.picture, lue.fichier, mod_Fichier::NomFichier(source), source, false);
    if (n < 0) {
        QFile::remove(lue.fichier);
        SignalerEchecChargement(source);
        CurseurFleche();
        return -1;
    }
    AjouterRecent(source);
    CompterImageInseree();
    return n;
}

// ---- The dispatcher's frame ----

bool OutilEffet3DParCoins() {
    // OuvrirFichier and AcquerirScanner both show a message and stop while this holds.
    return D::ModeOutil == tool_modes::OutilRetouche && D::SousModeOutil == tool_modes::RetoucheEffet3D &&
           D::Effet3DParAngles == vb::False;
}

// The mode is stored before the bars change, so ChangeCommandBars already finds the new one.
void BasculerVers(int32_t mode, bool echapTracer, bool remplacer) {
    D::ModeOutil = mode;
    main_window::ChangeCommandBars(echapTracer, remplacer);
}

// Does nothing when the window has no progress bar. Showing it resets it to 0; RemplacerOuGarder
// shows it for slower routes and OuvrirFichier hides it at the end, after a failed read too.
void Progression(bool visible) {
    if (QProgressBar* barre = main_window::BarreProgression()) {
        if (visible) barre->setValue(0);
        barre->setVisible(visible);
    }
}

// Keep or replace: false when the user cancelled.
bool ChoisirOuverture() {
    // This flag serves once: it is cleared here and the question is skipped, with ModeOuverture at
    // 0 so that the picture replaces the current one.
    if (D::CalqueTransparentNeuf != vb::False) {
        D::CalqueTransparentNeuf = vb::False;
        D::ModeOuverture = 0;
        return true;
    }
    // Cleared before the dialog opens, so a cancel from an earlier opening cannot be taken for
    // this one.
    D::OuvertureAnnulee = false;
    frm_ModeOuverture::AfficherModal(main_window::Fenetre());
    return !D::OuvertureAnnulee;
}

// The replace or keep sequence of a picture route. The picture is read
// first: one that cannot be read leaves the edited picture and its pending
// edits as they were.
void RemplacerOuGarder(const QString& P, Route route) {
    PreparerLecture();
    ImageLue lue;
    // ChargementEnCours must be dropped on each way out, including the early return after a failed
    // read.
    D::ChargementEnCours = vb::True;
    if (route != Route::Commune) Progression(true);
    if (!Lire(P, route, lue)) {
        D::ChargementEnCours = vb::False;
        SignalerEchecChargement(P);
        return;
    }
    // ModeOuverture 0 replaces the current picture and any other value adds a new object. The tool
    // leaves picture mode before the change and comes back to it afterwards, even if the texture
    // could not be made.
    const bool remplacer = D::ModeOuverture == 0;
    BasculerVers(0, true, remplacer);
    if (remplacer) RemplacerLue(P, lue);
    else AjouterLue(P, lue);
    D::ChargementEnCours = vb::False;
    BasculerVers(tool_modes::OutilRetouche, false, false);
}

// No working picture yet: inserted as a new object, then the picture mode.
void Inserer(const QString& P, Route route) {
    // The reading is left to mod_Fichier here, so Lire and its temporary file are not involved.
    // The loading flag covers the insertion and the change of mode, and is dropped before the
    // redraws.
    D::ChargementEnCours = vb::True;
    switch (route) {
    case Route::Commune: mod_Fichier::InsererImage(P, true); break;
    case Route::TIFF: mod_Fichier::InsererImageTIFF(P, true); break;
    case Route::Convertie: mod_Fichier::InsererImageConvertie(P, true); break;
    }
    D::ModeOutilPrecedent = 0;
    if (route == Route::Commune) D::SousModeOutil = 1;
    BasculerVers(tool_modes::OutilRetouche, false, false);
    D::ChargementEnCours = vb::False;
    if (route == Route::Commune) mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
}

// The comparison is exact, case included, and the lists are written in lower case without a dot.
bool EstExtension(const QString& ext, std::initializer_list<const char*> liste) {
    for (const char* e : liste)
        if (ext == QLatin1String(e)) return true;
    return false;
}

QString FiltreOuverture() {
    // The caption supplies only the name of the first entry. What follows are pairs of label and
    // pattern separated by bars, so a new format needs both halves or the later pairs shift.
    return mod_Caption::CaptionOuVide(CaptionFiltreOuverture) +
           "(*.*)|*.*|Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|JPEG (*.jpg)|*.jpg|Gif (*.gif)|*.gif |PNG (*.png)|*.png|"
           "Icon (*.ico)|*.ico|PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|Raw Image format(*.orf *.cr2 *.nef *.crw "
           "*.mrw *.raf *.erf *.3fr *.dcr *.raw *.dng *.pef *.x3f *.arw *.sr2 *.mef *.prf)|*.orf;*.cr2;*.nef;*.crw;"
           "*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.prf|JPEG 2000 (*.j2k)|*.j2k|"
           "PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf";
}

// Every kind that is not a picture: the object mode, then its importer.
void Importer(const QString& P, file_formats::Format format) {
    using file_formats::Format;
    BasculerVers(0, false, false);
    switch (format) {
    case Format::PDF: mod_PDF::OuvrirPDF(P); break;
    case Format::Texte: mod_Fichier::ImporterDocument(P, 0, false); break;
    case Format::RTF: mod_Fichier::ImporterDocument(P, 3, false); break;
    case Format::OpenOffice: mod_Fichier::ImporterDocument(P, 1, false); break;
    case Format::Word: mod_Fichier::ImporterDocument(P, 2, false); break;
    case Format::Projet: mod_Fichier::OuvrirProjet(P, false); break;
    case Format::Forme: mod_Shape::InsererForme(P); break;
    case Format::SVG: mod_SVG::ImporterSVG(P); break;
    case Format::EPS: mod_EPS::ImporterEPS(P); break;
    // Formats without an importer here do nothing beyond the change of mode.
    default: break;
    }
}

// True from the moment a failure message is scheduled until it is about to be shown, so several
// failures in a row give one message.
bool messageEnAttente = false;

} // namespace

// ---- Helpers ----

void CompterImageInseree() {
    // The first two pictures pass in silence; from the third on the tip appears, unless the
    // preferences hide it.
    ++D::CompteurImages;
    if (D::CompteurImages > 2 && D::Preferences.TipReduireMasque == vb::False) main_window::ShowPopUp();
}

QString Stocker(const std::function<bool(QFile&)>& ecrire) {
    // CheminImageTemp is the start of a file name rather than a folder, so a sample name is
    // completed to find its folder: a prefix "/tmp/x/img" gives "/tmp/x/img1.png" and thus
    // "/tmp/x".
    qb::CreatePrivateFolder(QFileInfo(D::CheminImageTemp + "1.png").absolutePath());
    QString nom;
    std::unique_ptr<QFile> fichier = qb::CreateNumberedFile(D::CheminImageTemp, ".png", nom);
    if (!fichier) return {};
    const bool ok = ecrire(*fichier) && fichier->error() == QFileDevice::NoError;
    fichier->close();
    // The error is tested again after closing, since buffered bytes may fail to reach the disk
    // only then. A partial file is deleted, and the empty name tells the caller that nothing was
    // stored.
    if (!ok || fichier->error() != QFileDevice::NoError) {
        QFile::remove(nom);
        return {};
    }
    return nom;
}

QString StockerCopie(const QString& source) {
    return Stocker([&](QFile& f) {
        QByteArray octets;
        // The read is capped at kTailleMaxImage, and an empty file counts as a failure. The write
        // must take all the bytes, and the flush brings a full disk to light before success is
        // reported.
        if (!qb::LireFichierOrdinaire(source, qb::kTailleMaxImage, octets) || octets.isEmpty()) return false;
        return f.write(octets) == octets.size() && f.flush();
    });
}

QString StockerPng(const QImage& picture) {
    // A working copy, written while the user waits and read back when the
    // page shows it: uncompressed, at the speed of a copy (compressing a
    // 24-megapixel photo took seconds).
    return picture.isNull() ? QString() : Stocker([&](QFile& f) { return qb::WriteStoredPng(picture, f); });
}

int64_t BudgetPixels(int32_t taille) {
    // The setting is the index: 0 allows 100 million pixels, 3 allows 12 million, 6 allows 6
    // million. A value outside 0 to 6 falls back to the largest budget.
    static constexpr std::array<int64_t, 7> budgets = {100'000'000, 16'000'000, 14'000'000, 12'000'000,
                                                       10'000'000,  8'000'000,  6'000'000};
    return taille >= 0 && taille <= 6 ? budgets[size_t(taille)] : budgets[0];
}

QSize TailleDansBudget(int32_t w, int32_t h, int64_t budget) {
    // Sizes of zero or less come back as they are, which also keeps the ratio below from dividing
    // by zero.
    if (w <= 0 || h <= 0 || int64_t(w) * h <= budget) return {w, h};
    const float r = float(w) / float(h);
    // From h = sqrt(budget / r) and w = h * r the area meets the budget with the proportions kept.
    // For 6000 x 4000 and 6,000,000 pixels, r is 1.5, the height 2000 and the width 3000.
    const float hr = std::sqrt(float(budget) / r);
    const float wr = hr * r;
    // The floor of 1 matters for very thin pictures: 1 x 40,000,000 under a budget of 6,000,000
    // gives a width of about 0.39, which would round to 0.
    return {std::max(1, vb::CLng(wr)), std::max(1, vb::CLng(hr))};
}

// SecondeMoitie reads the four numbers as left, top, width and height.
std::array<int32_t, 4> CadreImage(int32_t wi, int32_t hi) { return mod_Creation::PlacementScanner(wi, hi); }

Route RoutePour(const QString& path) {
    using file_formats::Format;
    const QString ext = mod_Fichier::ExtensionFichier(path, false);
    // The route depends on the extension alone, not on the content; an unknown extension takes the
    // common route.
    switch (file_formats::FormatPourExtension(ext)) {
    case Format::ImageTIFF: return Route::TIFF;
    case Format::PSD:
    case Format::ImageConvertie: return Route::Convertie;
    default: return Route::Commune;
    }
}

void SignalerEchecChargement(const QString& path) {
    // The path is stored even when a message is already waiting, so the single message speaks of
    // the latest failure.
    D::FichierCourant = path;
    if (messageEnAttente || !QCoreApplication::instance()) return;
    messageEnAttente = true;
    // The message box waits for the event loop, so the caller can first finish its clean-up and
    // restore the cursor. The application object is the timer's context: if it goes away, the
    // message is dropped.
    QTimer::singleShot(10, QCoreApplication::instance(), [] {
        messageEnAttente = false;
        // The last three letters of the path are read when the message appears, so "photo.png"
        // ends it with "PNG.".
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionEchec) + D::FichierCourant.right(3).toUpper() + ".",
                   vb::vbInformation);
    });
}

// Adds without asking and without changing the tool mode; returns the index of the new object, or
// -1 after scheduling the failure message.
int32_t AjouterNouvelleImage(const QString& path, Route route) {
    PreparerLecture();
    ImageLue lue;
    if (!Lire(path, route, lue)) {
        SignalerEchecChargement(path);
        CurseurFleche();
        return -1;
    }
    const int32_t n = AjouterLue(path, lue);
    CurseurFleche();
    return n;
}

// ---- The openers ----

namespace {

// Replaces without the keep-or-replace question and without changing the tool mode, unlike
// RemplacerOuGarder. The file is read before the object is touched, so an unreadable one leaves it
// as it was.
void Remplacer(const QString& MonChemin, Route route) {
    PreparerLecture();
    ImageLue lue;
    if (!Lire(MonChemin, route, lue)) {
        SignalerEchecChargement(MonChemin);
        CurseurFleche();
        return;
    }
    RemplacerLue(MonChemin, lue);
    if (route != Route::Commune) D::Occupe = false;
}

} // namespace

// These six fix the route for their callers; the adding ones drop the index that
// AjouterNouvelleImage returns.
void RemplacerImage(const QString& MonChemin) { Remplacer(MonChemin, Route::Commune); }
void RemplacerImageTIFF(const QString& MonChemin) { Remplacer(MonChemin, Route::TIFF); }
void RemplacerImageConvertie(const QString& MonChemin) { Remplacer(MonChemin, Route::Convertie); }
void AjouterImage(const QString& MonChemin) { AjouterNouvelleImage(MonChemin, Route::Commune); }
void AjouterImageTIFF(const QString& MonChemin) { AjouterNouvelleImage(MonChemin, Route::TIFF); }
void AjouterImageConvertie(const QString& MonChemin) { AjouterNouvelleImage(MonChemin, Route::Convertie); }

// ---- The dispatcher ----

void OuvrirFichier(const QString& MonChemin) {
    if (OutilEffet3DParCoins()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionEffet3D), vb::vbOKOnly);
        return;
    }
    QString P;
    if (!MonChemin.isEmpty()) {
        P = MonChemin;
        const QString ext = mod_Fichier::ExtensionFichier(MonChemin, false);
        // While a mask or a fusion is being edited, a path passed in goes to that editor if its
        // extension is listed and is otherwise ignored. Both cases return before the wait cursor
        // and the refresh at the end.
        if (D::EditionMasque != vb::False) {
            if (EstExtension(ext, {"bmp", "jpg", "png", "gif"})) mod_Mask::OuvrirMasque(MonChemin);
            return;
        }
        if (D::EditionFusion != vb::False) {
            if (EstExtension(ext, {"bmp", "jpg", "png", "gif", "ico", "tif"})) mod_Fusion::OuvrirImageFusion(MonChemin);
            return;
        }
    } else {
        P = qb::AskOpenFileName(QString(), FiltreOuverture(), D::DossierPhotos, main_window::Fenetre());
        // The folder is remembered only when a file was chosen; a cancelled dialog gives an empty
        // path and keeps the old one.
        if (!P.isEmpty()) D::DossierPhotos = mod_Fichier::DossierFichier(P);
    }
    CurseurAttente();
    // A path may arrive with a trailing null character, which would spoil the extension read
    // below.
    if (!P.isEmpty() && P.back() == QChar(0)) P.chop(1);
    if (!P.isEmpty()) {
        using file_formats::Format;
        const QString ext = mod_Fichier::ExtensionFichier(P, false);
        const Format format = file_formats::FormatPourExtension(ext);
        switch (format) {
        case Format::Aucun: break;
        case Format::Image:
            // A path passed in during mask or fusion editing has already returned above, so those
            // branches serve files picked in the dialog. The order counts: the mask comes first,
            // then plain picture editing, which asks whether to keep or replace, and fusion after
            // that.
            if (D::RetoucheActive != vb::False && D::EditionMasque != vb::False) {
                mod_Mask::OuvrirMasque(P);
            } else if (D::RetoucheActive != vb::False && D::EditionFusion == vb::False) {
                if (!ChoisirOuverture()) {
                    // Cancelling skips the common ending, so the arrow cursor must be put back
                    // here.
                    CurseurFleche();
                    return;
                }
                RemplacerOuGarder(P, Route::Commune);
            } else if (D::EditionMasque != vb::False) {
                mod_Mask::OuvrirMasque(P);
            } else if (D::EditionFusion != vb::False) {
                mod_Fusion::OuvrirImageFusion(P);
            } else {
                Inserer(P, Route::Commune);
            }
            break;
        case Format::ImageTIFF:
        case Format::PSD:
        case Format::ImageConvertie: {
            const Route route = format == Format::ImageTIFF ? Route::TIFF : Route::Convertie;
            if (D::RetoucheActive != vb::False) {
                if (!ChoisirOuverture()) {
                    CurseurFleche();
                    return;
                }
                RemplacerOuGarder(P, route);
            } else {
                Inserer(P, route);
            }
            break;
        }
        default: Importer(P, format); break;
        }
        Progression(false);
    }
    mod_Vignette::ActualiserListeCalques();
    // The refresh also runs after a cancelled dialog or a failed load, so the current index may
    // not point to an object of the page; the frames are recomputed only if it does.
    if (page_objects::ObjetDeLaPage(D::ObjetCourant)) object_frames::ReCalculCadres(int16_t(D::ObjetCourant));
    mod_Vignette::DessinerCalques(0, 0, false, false);
    CurseurFleche();
}

void AcquerirScanner() {
    if (OutilEffet3DParCoins()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionEffet3D), vb::vbOKOnly);
        return;
    }
    CurseurAttente();
    // With a picture being edited, the tool goes back to object mode before the scan and returns
    // to picture mode after it. Otherwise the loading flag surrounds the scan and the change of
    // mode, and is dropped before the redraw.
    if (D::RetoucheActive != vb::False) {
        BasculerVers(0, true, false);
        mod_Creation::CreerObjetScanner(vb::True);
        BasculerVers(tool_modes::OutilRetouche, false, false);
    } else {
        D::ChargementEnCours = vb::True;
        mod_Creation::CreerObjetScanner(vb::True);
        D::ModeOutilPrecedent = 0;
        BasculerVers(tool_modes::OutilRetouche, false, false);
        D::ChargementEnCours = vb::False;
        mod_Tracer::RedessinerImage();
    }
    CurseurFleche();
}

} // namespace mod_OuverturePhotoRetouche
