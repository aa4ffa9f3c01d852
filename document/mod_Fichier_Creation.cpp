// Objects the project-file module makes from files: a text file or a
// document as a text object framed by the page, and the empty transparent
// picture that pixel editing paints on when no object is current.
#include "document/mod_Fichier.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/recent_files.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/ansi_codec.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/image_io.h"
#include "platform/office_text.h"
#include "platform/read_file.h"
#include "platform/rich_text.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Vignette.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimer>
#include <cmath>
#include <optional>

namespace mod_Fichier {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr int CaptionTexte = 850; // the name every new text object gets

using Segment = std::array<PointF, 4>;

PointF Point(double x, double y) { return PointF{vb::CSng(x), vb::CSng(y)}; }

// The four straight sides of a rectangle, clockwise from its top-left corner.
void EcrireCotes(ObjetDessin& o, double x, double y, double w, double h) {
    const PointF hg = Point(x, y), hd = Point(x + w, y), bd = Point(x + w, y + h), bg = Point(x, y + h);
    const std::array<Segment, 4> cotes = {Segment{hg, hg, hd, hd}, Segment{hd, hd, bd, bd}, Segment{bd, bd, bg, bg},
                                          Segment{bg, bg, hg, hg}};
    o.Noeuds.assign(4, NoeudChemin{});
    for (size_t i = 0; i < 4; ++i) o.Noeuds[i].Points = cotes[i];
}

// Handles of a later fill and transparency gradient: the end of the
// horizontal radius, the centre, the end of the vertical radius.
void PointsGradient(ObjetDessin& o, double x, double y, double w, double h) {
    const PointF centre = Point(x + w / 2, y + h / 2);
    const PointF rayonH = PointF{Point(x + w, 0).X, centre.Y};
    const PointF rayonV = PointF{centre.X, Point(0, y).Y};
    o.CadreRemplissage = {rayonH, centre, rayonV};
    o.CadreTransparence = {rayonH, centre, rayonV};
    o.CentreRemplissage = centre;
    o.CentreTransparence = centre;
}

int32_t AvecOpacite(uint32_t rgb) {
    return int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), uint8_t(D::Opacite)));
}

void Couleurs(ObjetDessin& o) {
    o.CouleursRemplissage[0] = AvecOpacite(D::CouleurRemplissage);
    o.CouleursRemplissage[6] = AvecOpacite(D::CouleurFond);
    o.CouleurBordure = AvecOpacite(D::CouleurBordure);
}

std::array<float, 6> ElementsDe(const QTransform& m) {
    return {float(m.m11()), float(m.m12()), float(m.m21()), float(m.m22()), float(m.dx()), float(m.dy())};
}

// The print resolution of the page setup's resolution index; 0 when unknown.
double Resolution(int32_t index) {
    switch (index) {
    case 0: return 72;
    case 1: return 96;
    case 2: return 150;
    case 3: return 300;
    case 4: return 600;
    default: return 0;
    }
}

// The deferred full redraw once the new layer is shown (the preparation of
// pixel editing draws first; this one catches what it drew before the layer).
void PlanifierRedessinCalque() {
    D::RedessinCalqueDiffere = vb::True;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QTimer::singleShot(1500, application, [] {
        if (D::RedessinCalqueDiffere == vb::False) return;
        D::RedessinCalqueDiffere = vb::False;
        main_window::Redessiner(false);
        main_window::Appeler(main_window::Services().RedessinerImage, "mod_Tracer::RedessinerImage");
    });
}

// A text object of the page frame `cadre`, with one empty run in the current
// character format, on top of the current layer and made current. The
// paste of clipboard text outside editing and the document import fill it.
int32_t CreerObjetTexte(const QRect& cadre) {
    const double x = cadre.x(), y = cadre.y(), w = cadre.width(), h = cadre.height();
    const int32_t n = object_slots::PrendreEmplacement(D::Objets);
    D::OperationTexte = 0;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        EcrireCotes(o, x, y, w, h);
        PointsGradient(o, x, y, w, h);
        o.TypeObjet = object_kinds::GenreTexte;
        o.Utilise = vb::True;
        o.Ferme = vb::True;
        o.AvecBordure = vb::False;
        o.TypeRemplissage = 0;
        o.ModeTransparence = 0;
    }
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.Matrice = std::make_shared<QTransform>();
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
        o.Gauche = float(x);
        o.Haut = float(y);
        o.Largeur = float(w);
        o.Hauteur = float(h);
        o.PointsCadre = {Point(x, y), Point(x + w, y + h), Point(x, y), Point(x + w, y), Point(x + w, y + h),
                         Point(x, y + h)};
    }
    mod_CreerPathRegionBorder::CreerRegion();
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.EpaisseurBordure = D::EpaisseurBordure;
        o.Opacite = int16_t(D::Opacite);
        Couleurs(o);
    }
    mod_Vignette::AjouterObjetAuCalque(n);
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.Visible = vb::True;
        o.Verrouille = vb::False;
        o.Nom = mod_Caption::CaptionOuVide(CaptionTexte);
        o.Interligne = D::InterligneTexte;
        if (o.Runs.empty()) o.Runs.assign(1, RunTexte{});
    }
    D::ObjetCourant = n;
    return n;
}

// A filled new text object listed, drawn and recorded for undo.
void RafraichirObjetNouveau() {
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_Tracer::Redessiner(false);
    mod_UndoRedo::SauverEtat(true);
}

// A text file's characters: UTF-8 when it says so by its mark or reads as
// UTF-8 throughout (the files of this system), UTF-16 by its mark, otherwise
// Windows-1252 (the files that older programs wrote).
QString TexteDuFichier(const QByteArray& octets) {
    for (const auto codage : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const QByteArray marque = codage == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        if (octets.startsWith(marque)) return QStringDecoder(codage, QStringDecoder::Flag::Stateless)(octets.mid(2));
    }
    const QByteArray corps = octets.startsWith("\xEF\xBB\xBF") ? octets.mid(3) : octets;
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    const QString texte = utf8(corps);
    if (!utf8.hasError()) return texte;
    return qb::FromAnsi(octets);
}

// A text file's lines ended the box's way, CR LF, whether the file ends
// them with CR LF, LF, or CR alone (the files of older Mac programs): each
// line end becomes a paragraph end of the box and of the pasted text.
QString AvecFinsDeLigneCRLF(const QString& texte) {
    QString lignes = texte;
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lignes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return clipboard::VersCRLF(lignes);
}

// A document file loaded the way a rich-text box loads it: as RTF when it
// is one, as plain text otherwise. False when the file cannot be read, or
// when it claims to be RTF and is not.
bool ChargerBoite(const QString& path, rich_text::Boite& boite) {
    QByteArray octets;
    if (!qb::LireFichierOrdinaire(path, qb::kTailleMaxTexte, octets)) return false;
    if (octets.startsWith("{\\rtf")) return boite.LireRTF(octets);
    boite.DefinirTexte(AvecFinsDeLigneCRLF(TexteDuFichier(octets)));
    return true;
}

void SignalerDocumentIllisible(const QString& path) {
    vb::MsgBox(captions_propres::Texte(captions_propres::DocumentIllisible).arg(QDir::toNativeSeparators(path)),
               vb::vbOKOnly);
}

// Puts the document's content on the clipboard for the paste that fills the
// new text object: plain text for a text file and an OpenDocument, rich text
// for an RTF, and both for a Word document. False when there is to be no
// object; an office document that cannot be read is said. The internal runs
// of an earlier copy would otherwise be pasted in place of the document, so
// they are cleared.
bool LireDocumentVersPressePapier(const QString& path, int32_t mode) {
    rich_text::Boite boite;
    switch (mode) {
    case 0:
    case 3:
        if (!ChargerBoite(path, boite)) return false;
        break;
    case 1:
        if (const std::optional<QString> texte = office_text::TexteOpenDocument(path)) {
            boite.DefinirTexte(*texte);
            break;
        }
        SignalerDocumentIllisible(path);
        return false;
    case 2:
        if (office_text::LireWord(path, boite)) break;
        SignalerDocumentIllisible(path);
        return false;
    default: return true;
    }
    clipboard::Vider();
    if (mode == 0 || mode == 1) clipboard::EcrireTexteEtRTF(QByteArray(), boite.Texte());
    else if (mode == 2) clipboard::EcrireTexteEtRTF(boite.TexteRTF(), boite.Texte());
    else clipboard::EcrireRTF(boite.TexteRTF());
    D::PressePapierTexte.assign(1, RunTexte{});
    return true;
}

} // namespace

QRect CadreTexteFichier() {
    const int32_t w = D::PageLargeur;
    const int32_t h = D::PageHauteur;
    int32_t x = vb::CLng((D::EcranRefLargeur - w) / 2.0);
    int32_t y = vb::CLng((D::EcranRefHauteur - h) / 2.0) - 10;
    if (x == 0) x = 1;
    if (y == 0) y = 1;
    return QRect(x, y, w, h);
}

void InsererLoremIpsum() {
    D::OperationTexte = 0;
    if (D::DossierDonnees.isEmpty()) return;
    const QString chemin = D::DossierDonnees + QStringLiteral("/Quillobant/LoremIpsum.txt");
    if (!mod_Api::FichierExiste(chemin)) return;
    if (D::ModeOutil != OutilSelection) {
        D::ModeOutil = OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    InsererFichierTexte(chemin);
}

void InsererFichierTexte(const QString& chemin) {
    const QRect cadre = CadreTexteFichier();
    D::CouleurRemplissage = 0; // text from a file is black
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;

    QByteArray octets;
    if (!qb::LireFichierOrdinaire(chemin, qb::kTailleMaxTexte, octets)) return;
    const QString texte = qb::FromAnsi(octets);

    const int32_t n = CreerObjetTexte(cadre);
    D::Objets[size_t(n)].Runs[0].Texte = texte;
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    RafraichirObjetNouveau();
}

void ImporterDocument(const QString& path, int32_t mode, bool SansContenu) {
    const QRect cadre = CadreTexteFichier();
    mod_Couleur::ReinitialiserCouleurRemplissage();
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    if (!SansContenu && !LireDocumentVersPressePapier(path, mode)) return;
    const int32_t n = CreerObjetTexte(cadre);
    if (!SansContenu) {
        mod_Texte::CollerTexte(n, false);
        mod_Texte::CalculerBornesClipTexte(int16_t(n), false);
        RafraichirObjetNouveau();
    }
    if (!path.isEmpty()) recent_files::Actualiser(path);
}

QSize TailleCalqueTransparent() {
    const double r = Resolution(D::IndexDPI);
    const double l = D::DocLargeur, h = D::DocHauteur;
    auto millimetres = [r](double v) { return int32_t(vb::Int(v * r / 25.4)); };
    auto pixels = [](double v) { return int32_t(vb::Int(v)); };
    switch (D::GenrePage) {
    case 0:
        if (D::IndexUnite == 0) return QSize(millimetres(l), millimetres(h));
        if (D::IndexUnite == 1) return QSize(pixels(l), pixels(h));
        if (D::IndexUnite == 2) return QSize(int32_t(vb::Int(l * r)), int32_t(vb::Int(h * r)));
        return QSize(0, 0);
    case 1:
    case 2:
    case 3:
    case 5: return QSize(millimetres(l), millimetres(h));
    case 4: return QSize(pixels(l), pixels(h));
    default: return QSize(0, 0);
    }
}

QSize TailleTravailCalque(QSize complete) {
    const double w = complete.width(), h = complete.height();
    const double diagonale = std::sqrt(w * w + h * h);
    float k = 0;
    if (diagonale > 0) k = float(D::DiagonaleTravail / diagonale * (0.7 + 0.3 * D::ResolutionAffichage));
    if (k > 1) k = 1; // a picture is never enlarged
    return QSize(vb::CLng(w * double(k)), vb::CLng(h * double(k)));
}

void CreerCalqueTransparent() {
    D::sImage = QImage();
    D::SourisEnfoncee = vb::False;

    const QSize complete = TailleCalqueTransparent();
    D::ImageLargeurOrigine = complete.width();
    D::ImageHauteurOrigine = complete.height();
    const QSize travail = TailleTravailCalque(complete);
    D::ImageLargeur = travail.width();
    D::ImageHauteur = travail.height();

    QImage image;
    if (!travail.isEmpty()) {
        image = QImage(travail, QImage::Format_ARGB32);
        if (!image.isNull()) image.fill(0);
    }
    if (image.isNull()) {
        vb::MsgBox(QStringLiteral("Espace de travail trop grand pour créer un calque transparent"), vb::vbOKOnly);
        D::RetoucheActive = vb::False;
        return;
    }
    if (D::CheminImageTemp.isEmpty()) {
        D::RetoucheActive = vb::False;
        return;
    }
    QDir().mkpath(QFileInfo(D::CheminImageTemp).absolutePath());
    QString chemin;
    std::unique_ptr<QFile> fichier = qb::CreateNumberedFile(D::CheminImageTemp, QStringLiteral(".png"), chemin);
    if (!fichier || !qb::WritePng(image, *fichier)) {
        // No layer refers to a picture that is not there.
        if (fichier) fichier->remove();
        D::RetoucheActive = vb::False;
        return;
    }
    fichier.reset();
    image = QImage();

    const double X = D::PageGauche, Y = D::PageHaut, Wp = D::PageLargeur, Hp = D::PageHauteur;
    const int32_t n = object_slots::PrendreEmplacement(D::Objets);
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        EcrireCotes(o, X, Y, Wp, Hp);
        o.FichierImage = chemin;
        o.FichierSource = chemin;
        o.TypeObjet = object_kinds::GenreImage;
        o.Nom = QStringLiteral("Transparent");
        o.Utilise = vb::True;
        o.Ferme = vb::True;
        o.AvecBordure = vb::False;
        o.TypeRemplissage = 8; // the picture fill of every picture object
        o.ModeTransparence = 0;
        o.Brillance = 0;
        o.Saturation = 255;
        o.Contraste = 255;
        o.Opacite = 255;
        o.EpaisseurBordure = D::EpaisseurBordure;
        Couleurs(o);
        o.Visible = vb::True;
        o.Verrouille = vb::False;
    }
    D::ObjetCourantSauve = D::ObjetCourant;
    D::ObjetCourant = n;
    mod_Vignette::AjouterObjetAuCalque(n);
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.LargeurImage = complete.width();
        o.HauteurImage = complete.height();
        PointsGradient(o, X, Y, Wp, Hp);
        o.PointsCadre[0] = Point(X, Y);
        o.PointsCadre[1] = Point(X + Wp, Y + Hp);
        const QTransform texture = QTransform::fromScale(Wp / D::ImageLargeur, Hp / D::ImageHauteur) *
                                   QTransform::fromTranslate(X, Y);
        o.MatriceTexture = std::make_shared<QTransform>(texture);
        if (o.Brosse) o.Brosse->setTransform(texture);
        o.ElementsMatriceTexture = ElementsDe(texture);
        o.Matrice = std::make_shared<QTransform>();
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    }
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    mod_CreerPathRegionBorder::CreerRegion();
    PlanifierRedessinCalque();
    D::ObjetCourant = n;
    mod_Vignette::ActualiserListeCalques();
    D::CalqueTransparentVide = vb::True;  // a transparent layer just made
    D::CalqueTransparentCree = vb::True;  // its copy, put back on a reload
    D::RetoucheActive = vb::True;
}

} // namespace mod_Fichier
