#include "ui/mod_Format.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"
#include "vector/mod_Texture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace tool_modes;

namespace D = mod_Declaration;
using main_window::Appeler;

namespace mod_Format {

void CalculerRectanglePage() {
    // A size that is no number at all (from a damaged setting) is no size either.
    if (D::DocLargeur == 0 || D::DocHauteur == 0 || !std::isfinite(D::DocLargeur) || !std::isfinite(D::DocHauteur)) {
        D::DocLargeur = 2048;
        D::DocHauteur = 1536;
        D::GenrePage = 4;
        D::FormatGenre4 = 5;
    }
    D::PageHauteur = int32_t(vb::Int(D::EcranRefHauteur * 0.8));
    // The page keeps its proportions up to LargeurPageMax pixels across: a
    // page thousands of times wider than high would otherwise ask the
    // drawing surfaces for gigabytes, or overflow the sums below.
    const double largeur = vb::Int(double(D::DocLargeur) * D::PageHauteur / D::DocHauteur);
    D::PageLargeur = int32_t(std::clamp(largeur, -double(LargeurPageMax), double(LargeurPageMax)));
    D::PageGauche = int32_t((int64_t(D::EcranRefLargeur) - D::PageLargeur) / 2);
    D::PageHaut = vb::IntDiv(D::EcranRefHauteur - D::PageHauteur, 2) - 10;
}

void ActualiserIndicateurFormat() {
    switch (D::GenrePage) {
    case 0:
        if (D::IndexUnite == 0 || D::IndexUnite == 2) D::FormatPhysique = vb::True;
        if (D::IndexUnite == 1) D::FormatPhysique = vb::False;
        break;
    case 1: case 2: case 3: case 5: D::FormatPhysique = vb::True; break;
    case 4: D::FormatPhysique = vb::False; break;
    default: break;
    }
}

void ChangerFormatPage() {
    D::ObjetCourantSauve = D::ObjetCourant;
    CalculerRectanglePage();
    if (D::ModeOutil == OutilRetouche && vb::IsTrue(D::RetoucheActive)) {
        main_window::Redessiner(true);
        Appeler(main_window::Services().RedessinerImage, "mod_Tracer::RedessinerImage");
    } else {
        main_window::Redessiner(false);
    }
    ActualiserIndicateurFormat();
    Appeler(main_window::Services().SetTitreFeuille, "frm_SVG::SetTitreFeuille");
    if (D::DemarrageTermine) Appeler(main_window::Services().AppliquerFormatPages, "mod_Pages::AppliquerFormatPages");
    D::ObjetCourant = D::ObjetCourantSauve;
}

DispositionClient CalculerDisposition(int L, int T, int R, int B, int W, int H, bool changementBarres) {
    DispositionClient d;
    if (changementBarres) return d;
    d.Appliquer = true;
    if (R < L || B < T) {
        d.CanevasSeul = true; // canvas and print preview to (0, 0), size 0
        return d;
    }
    const QRect client(L, T, R - L, B - T);
    if (D::ReglesVisibles && D::ModeOutil != OutilPublication) {
        d.AvecRegles = true;
        d.RulerH = QRect(L + W, T, R - L - W, 20);
        d.RulerV = QRect(L, T + H, 20, B - T - H);
        d.picDraw = QRect(L + W, T + H, R - L - W, B - T - 20);
        d.ProgressBar2 = QRect(L, B - 20, R - L, 20);
    } else {
        d.picDraw = client;
    }
    d.VSPrinter = client;
    d.Conteneurs = client;
    return d;
}

float EchelleCopieAffichage(int32_t largeur, int32_t hauteur) {
    const double diagonale = std::sqrt(double(largeur) * largeur + double(hauteur) * hauteur);
    if (!(diagonale > 0)) return 1;
    const double e = D::DiagonaleAffichage / diagonale * (D::ResolutionAffichage * 0.3 + 0.7);
    return float(e > 1 ? 1 : e);
}

namespace {

// The frame corners mapped back through the object's matrix, as GDI+ maps
// points (Singles), and that inverse. False when the matrix has no inverse: a
// frame squashed flat has nothing to show.
bool CoinsCadre(const ObjetDessin& objet, PointF& coin0, PointF& coin1, QTransform& inverse) {
    const QTransform matrice = objet.Matrice ? *objet.Matrice : QTransform();
    bool inversible = false;
    inverse = matrice.inverted(&inversible);
    if (!inversible) return false;
    const QPointF a = inverse.map(QPointF(objet.PointsCadre[0].X, objet.PointsCadre[0].Y));
    const QPointF b = inverse.map(QPointF(objet.PointsCadre[1].X, objet.PointsCadre[1].Y));
    coin0 = PointF{float(a.x()), float(a.y())};
    coin1 = PointF{float(b.x()), float(b.y())};
    return true;
}

// The frame corners as CoinsCadre gives them; sets MatriceInverse and the
// frame globals.
bool CadreDansImage(const ObjetDessin& objet, PointF& coin0, PointF& coin1) {
    QTransform inverse;
    if (!CoinsCadre(objet, coin0, coin1, inverse)) return false;
    D::MatriceInverse = std::make_shared<QTransform>(inverse);
    D::ImageAffLargeur = vb::CLng(coin1.X - coin0.X);
    D::ImageAffHauteur = vb::CLng(coin1.Y - coin0.Y);
    D::ImagePositionX = vb::CLng(coin0.X);
    D::ImagePositionY = vb::CLng(coin0.Y);
    return true;
}

// sImage and sImageRoot: the picture in the file scaled to the display level.
// Both stay empty when the file gives no picture.
void CreerCopieAffichage(const QString& fichier) {
    D::sImage = QImage();
    D::sImageRoot = QImage();
    const QImage picture = qb::ReadPicture(fichier);
    if (picture.isNull()) return;
    D::EchelleAffichage = EchelleCopieAffichage(picture.width(), picture.height());
    const int32_t largeur = std::max(1, vb::CLng(double(D::EchelleAffichage) * picture.width()));
    const int32_t hauteur = std::max(1, vb::CLng(double(D::EchelleAffichage) * picture.height()));
    D::LargeurImageComplete = D::ImageLargeur = largeur;
    D::HauteurImageComplete = D::ImageHauteur = hauteur;
    QImage copie(largeur, hauteur, QImage::Format_ARGB32);
    copie.fill(Qt::transparent);
    QPainter peintre(&copie);
    // Drawn onto a clear bitmap every pixel is a plain copy, so the compositing
    // quality setting has nothing to blend here; the scaling is bilinear, as a
    // fresh GDI+ graphics does it.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(QRectF(0, 0, largeur, hauteur), picture);
    peintre.end();
    D::sImage = copie;
    D::sImageRoot = copie.copy();
}

// The texture picture (size copie) stretched over the frame (corner coin0,
// size w x h in the picture's coordinates), then placed by the object's
// matrix; given to the brush and kept in the object.
void AppliquerMatriceTexture(ObjetDessin& objet, const PointF& coin0, float w, float h, QSize copie) {
    QTransform texture;
    qb::ScaleMatrix(texture, double(w) / copie.width(), double(h) / copie.height(), qb::MatrixOrder::Append);
    qb::TranslateMatrix(texture, coin0.X, coin0.Y, qb::MatrixOrder::Append);
    if (objet.Matrice) qb::MultiplyMatrix(texture, *objet.Matrice, qb::MatrixOrder::Append);
    objet.MatriceTexture = std::make_shared<QTransform>(texture);
    objet.ElementsMatriceTexture = qb::MatrixElements(texture);
    objet.Brosse->setTransform(texture);
}

} // namespace

void PreparerAffichageImage(int32_t index) {
    if (!page_objects::ObjetDeLaPage(index)) return;
    PointF coin0, coin1;
    if (!CadreDansImage(D::Objets[size_t(index)], coin0, coin1)) return;
    const QString fichier = D::Objets[size_t(index)].FichierImage;
    const uint8_t mode = D::Objets[size_t(index)].ModeTransparence;
    if (mode == 1 || mode == 2) {
        CreerCopieAffichage(fichier);
    } else {
        // A copy left by earlier work belongs to another picture: the brush
        // must come from this object's own file.
        D::sImage = QImage();
    }
    D::ObjetCourant = index;
    mod_Texture::CreerTextureObjet(index, fichier, false, false);
    D::sImage = QImage();
    ObjetDessin& objet = D::Objets[size_t(index)];
    // Without a texture (the file is gone) the stored matrix stays as it was,
    // ready for the day the picture comes back.
    if (!objet.Brosse || D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return;
    AppliquerMatriceTexture(objet, coin0, coin1.X - coin0.X, coin1.Y - coin0.Y,
                            QSize(D::ImageLargeur, D::ImageHauteur));
}

void AjusterMatriceTexture(ObjetDessin& objet) {
    if (!objet.Brosse) return;
    const QSize copie = objet.Brosse->textureImage().size();
    PointF coin0, coin1;
    QTransform inverse;
    if (copie.isEmpty() || !CoinsCadre(objet, coin0, coin1, inverse)) return;
    AppliquerMatriceTexture(objet, coin0, coin1.X - coin0.X, coin1.Y - coin0.Y, copie);
}

} // namespace mod_Format
