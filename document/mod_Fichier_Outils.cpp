// The small procedures of the project-file module that the rest of the
// program calls: size estimates, the page rectangle after an open, the
// palette-bitmap test, the mail link, the open dialogs of the import
// commands and the parked working picture.
#include "document/mod_Fichier.h"

#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "io/mod_PSD.h"
#include "pdf/mod_PDF.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "svg/mod_SVG.h"
#include "ui/mod_Format.h"
#include "vector/mod_Shape.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <cmath>

namespace mod_Fichier {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

QString Caption(int n) { return mod_Caption::CaptionOuVide(n); }

// The compression ratio of a quality; `pivotHaut` puts the quality 75 with
// the qualities above it.
float Ratio(float q, bool pivotHaut) {
    if (q > 90.0f) return 0.008f * q - 0.62f;
    if (q > 75.0f || (pivotHaut && q == 75.0f))
        return float(std::pow(double(11.1f), double((q - 51.0f) / 17.0f)) / double(7400.0f) + double(0.022f));
    return 0.0002f * q + 0.01f;
}

// The folder part of a chosen file, kept as the next dialog's start. The
// dialog opens on the second filter, the kind asked for after "all files".
QString Ouvrir(const QString& filtre, QString& dossier) {
    const QString chemin = qb::AskOpenFileName(QString(), filtre, dossier, main_window::Fenetre(), 1);
    if (!chemin.isEmpty()) dossier = DossierFichier(chemin);
    return chemin;
}

} // namespace

float EstimerPoidsImage(float largeur, float hauteur, float qualite) {
    return 3.0f * largeur * hauteur * Ratio(qualite, false);
}

float EstimerPoids(float taille, float qualite) { return taille * Ratio(qualite, true); }

void AjusterCadrePage() {
    if (D::DocLargeur == 0 || D::DocHauteur == 0) {
        D::DocLargeur = 2048;
        D::DocHauteur = 1536;
        D::GenrePage = 4;    // the pixel sizes
        D::FormatGenre4 = 5; // 2048 x 1536 among them
    }
    mod_Format::CalculerRectanglePage();
    mod_Format::ActualiserIndicateurFormat();
}

bool BMPAvecPalette(const QString& chemin) {
    if (chemin.right(3).toLower() != QLatin1String("bmp")) return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    const QByteArray entete = fichier.read(14 + 40);
    if (entete.size() < 14 + 40) return false;
    // The information header: biBitCount at offset 14, biClrUsed at 32.
    qb::BinaryReader bits(entete.mid(14 + 14, 2));
    qb::BinaryReader utilisees(entete.mid(14 + 32, 4));
    const int32_t profondeur = uint16_t(bits.readInt16());
    const int32_t couleurs = utilisees.readInt32();
    if (!bits.ok() || !utilisees.ok()) return false;
    // A bitmap of 8 bits or fewer always has a colour table, even when
    // biClrUsed is 0 (the full table of its depth).
    return couleurs > 0 || (profondeur > 0 && profondeur <= 8);
}

QUrl LienMailto(const QString& adresse) {
    QUrl lien;
    lien.setScheme(QStringLiteral("mailto"));
    if (adresse.trimmed() != QLatin1String("@")) lien.setPath(adresse);
    return lien;
}

void OuvrirMailto(const QString& adresse) { QDesktopServices::openUrl(LienMailto(adresse)); }

void ChoisirDocument() {
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheEffet3D && D::Effet3DParAngles == vb::False) {
        vb::MsgBox(Caption(560));
        return;
    }
    const QString filtre = Caption(1037) + QStringLiteral("(*.*)|*.*|") + Caption(1030) + QStringLiteral("(*.txt)|*.txt|") +
                           Caption(1033) + QStringLiteral("(*.doc)|*.doc;*.docx|") + Caption(1034) +
                           QStringLiteral("(*.pdf)|*.pdf|") + Caption(1035) + QStringLiteral("(*.rtf)|*.rtf");
    const QString chemin = qb::AskOpenFileName(QString(), filtre, D::DossierProjets, main_window::Fenetre(), 1);
    if (chemin.isEmpty()) {
        D::Occupe = false;
        return;
    }
    D::DossierProjets = DossierFichier(chemin);
    busy_cursor::CurseurAttenteTemporaire curseur;
    D::OperationTexte = 0;
    const QString extension = ExtensionFichier(chemin, false);
    if (extension == QLatin1String("pdf")) mod_PDF::OuvrirPDF(chemin);
    else if (extension == QLatin1String("txt")) ImporterDocument(chemin, 0, false);
    else if (extension == QLatin1String("odt") || extension == QLatin1String("sxw")) ImporterDocument(chemin, 1, false);
    else if (extension == QLatin1String("doc") || extension == QLatin1String("ocx") || extension == QLatin1String("docx"))
        ImporterDocument(chemin, 2, false);
    else if (extension == QLatin1String("rtf")) ImporterDocument(chemin, 3, false);
}

void ChoisirForme() {
    const QString chemin =
        Ouvrir(Caption(1037) + QStringLiteral("(*.*)|*.*|") + Caption(1032) + QStringLiteral("(*.vxs)|*.vxs"), D::DossierPhotos);
    if (!chemin.isEmpty()) mod_Shape::InsererForme(chemin);
}

void ChoisirPSD() {
    const QString chemin =
        Ouvrir(Caption(1037) + QStringLiteral("(*.*)|*.*|PhotoShop (*.psd)|*.psd"), D::DossierPhotos);
    if (!chemin.isEmpty()) mod_PSD::ImporterPSD(chemin);
}

void ChoisirPDF() {
    const QString chemin = Ouvrir(Caption(1037) + QStringLiteral("(*.*)|*.*|PDF (*.pdf)|*.pdf"), D::DossierPhotos);
    if (!chemin.isEmpty()) mod_PDF::OuvrirPDF(chemin);
}

void ChoisirSVG() {
    const QString chemin =
        Ouvrir(Caption(1037) + QStringLiteral("(*.*)|*.*|Vectoriel (*.svg)|*.svg"), D::DossierPhotos);
    if (chemin.isEmpty()) return;
    if (D::ModeOutil != OutilSelection) {
        D::ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    mod_SVG::ImporterSVG(chemin);
}

QString CheminBox() {
    if (D::DossierDonnees.isEmpty()) return QString();
    return D::DossierDonnees + QStringLiteral("/Quillobant/Data/Box.dat");
}

void MemoriserImage() {
    const QString chemin = CheminBox();
    if (chemin.isEmpty() || D::curImage.isNull()) return;
    // The dump records the picture's size; a reload at another working size
    // refuses it rather than read the pixels sheared.
    const std::vector<uint8_t> pixels = mod_UndoRedoImage::PixelsImage(D::curImage);
    busy_cursor::CurseurAttenteTemporaire curseur;
    QDir().mkpath(DossierFichier(chemin));
    if (mod_UndoRedoImage::EcrireDump(chemin, pixels, D::curImage.width(), D::curImage.height()))
        D::ImageMemorisee = vb::True;
}

void RestaurerImageMemorisee() { mod_PreparationFinir::RechargerImageTravail(true); }

} // namespace mod_Fichier
