/*
 * Fills, resizes and finally empties the shared state that the program reaches through the alias
 * D: start values, folders, cursors, pens, brushes, drawing surfaces and preview tables.
 * InitialiserGlobales sets values and loads cursors, CalculerEchelleEcran sets the screen sizes,
 * and CreerRessourcesGraphiques needs both done, because it sizes surfaces from the reference
 * screen and colours a pen from the outline table. The data folder must be known before
 * InitialiserGlobales, which derives the working paths from it. Pictures that cannot be read leave
 * a null image or an unset cursor instead of stopping the start-up. DetruireGlobales undoes the
 * work and ends by emptying the undo and page folders.
 */
#include "app/mod_InitialisationDestruction.h"

#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/mod_Hachures.h"
#include "core/mGDIPlus.h"
#include "core/mod_Api.h"
#include "core/mod_GDI.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/Repere.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Matrice.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "pdf/mod_VignettePDF.h"
#include "platform/folders.h"
#include "platform/gdip_region.h"
#include "platform/image_io.h"
#include "platform/pixel_memory.h"
#include "platform/read_file.h"
#include "platform/vb_numbers.h"
#include "text/text_engine.h"
#include "vector/mod_DMF.h"
#include "vector/mod_DetourageSelection.h"
#include "vector/state_shapes.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QPen>
#include <QPoint>
#include <QScreen>
#include <QTransform>

using namespace tool_modes;

namespace mod_InitialisationDestruction {

namespace D = mod_Declaration;

namespace {

// The page area is laid out for this size whatever the real screen is. CalculerEchelleEcran also
// writes 1920 and 1200 as plain numbers in its zoom and offset formulas, so a change here has to
// be made there too.
constexpr int32_t kLargeurReference = 1920;
constexpr int32_t kHauteurReference = 1200;

// The result ends with a slash, so callers append names directly. It is empty when there is no
// data root, and callers have to test for that before appending, or they would build a path
// relative to nothing.
QString DossierQuillobant() {
    if (D::DossierDonnees.isEmpty()) return QString();
    return D::DossierDonnees + QStringLiteral("/Quillobant/");
}

QString CheminStartIcones(const QString& fichier) {
    return qb::JoinPath(qb::JoinPath(qb::ProgramFolder(), QStringLiteral("StartIcones")), fichier);
}

void SupprimerSiExiste(const QString& chemin) {
    if (mod_Api::FichierExiste(chemin)) QFile::remove(chemin);
}

void ViderDossier(const QString& chemin) {
    // An unknown folder must never turn into the working directory.
    if (chemin.isEmpty()) return;
    // QDir built from an empty string means the current directory, which is why the test above
    // comes first.
    QDir dossier(chemin);
    if (!dossier.exists()) return;
    // Files go but subfolders stay, since directories are not in the filter. Hidden and system
    // entries have to be asked for, as QDir leaves them out otherwise. The list is complete before
    // the first removal, so deleting does not disturb the loop.
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dossier.remove(nom);
}

// ---- Start values -----------------------------------------------------------

// Element 0 of an object array: empty sub-arrays of one element each.
ObjetDessin ElementZero(bool utilise) {
    // Index 0 of the object arrays is a placeholder, so real objects start at 1 and an index of 0
    // can stand for no object. The sub-arrays get one element each to follow the same numbering.
    ObjetDessin objet;
    objet.Utilise = vb::ToBool16(utilise);
    objet.Noeuds.resize(1);
    objet.Runs.resize(1);
    objet.Lignes.resize(1);
    objet.RegionsCaracteres.resize(1);
    objet.Cellules.resize(1);
    // Cellules must already have its one element here, since the next lines index it.
    objet.Cellules[0].Lignes.resize(1);
    objet.Cellules[0].Caracteres.resize(1);
    objet.Cellules[0].RegionsCaracteres.resize(1);
    // Only a placeholder marked as used gets a gradient profile; the one for ObjetsCopies keeps
    // its profile as constructed.
    if (utilise) objet.ProfilGradient.resize(1);
    return objet;
}

// assign replaces whatever the arrays held, so calling this again drops the document in memory
// without passing its objects through DetruireObjet.
void DimensionnerTableaux() {
    D::Objets.assign(1, ElementZero(true));
    D::ObjetsToutesPages.assign(1, ElementZero(true));
    D::ObjetsCopies.assign(1, ElementZero(false));
    D::FormesPinceau.assign(1, ElementZero(true));
    D::CopiesFormesPinceau.assign(1, ElementZero(true));
    // Two entries, because pages are numbered from 1: DonnerValeursDepart sets PageCourante to 1,
    // and that index has to exist.
    D::Pages.assign(2, EntreePage{});
    for (EntreePage& page : D::Pages) page.PixelsVignette.assign(1, 0);
    D::GuidesRegleH.assign(1, Repere{});
    D::GuidesRegleV.assign(1, Repere{});
}

// The byte order matters to CreerStylos, which reads entries 2, 1 and 0 as red, green and blue. It
// also limits the index to 0 to 5, so the number of colours here and that limit belong together.
void RemplirTablesFixes() {
    // Outline colours as blue, green, red, 0.
    D::CouleursDetourage = {{{255, 0, 0, 0},     // blue
                             {0, 255, 255, 0},   // yellow
                             {0, 244, 0, 0},     // green
                             {0, 0, 255, 0},     // red
                             {255, 255, 0, 0},   // cyan
                             {255, 0, 255, 0}}}; // magenta
    D::IndexCouleurDetourage = 0;
    D::FormatsPressePapier = {48896, 1, 2, 3, 8, 9, 48897, 15};
}

// Sets plain values only and touches no array, file or picture. The page and object numbers it
// relies on match the arrays sized by DimensionnerTableaux.
void DonnerValeursDepart() {
    D::NombrePages = 1;
    D::PageCourante = 1;
    D::ModeOutil = OutilSelection;
    D::SousModeOutil = RetouchePinceau;
    D::RougeRemplissage = 200;
    D::VertRemplissage = 200;
    D::BleuRemplissage = 200;
    // The same grey as the three channels above, since 0xC8 is 200. The colour is held in both
    // forms, so a change to one needs the other.
    D::CouleurRemplissage = 0x00C8C8C8;
    D::CouleurFond = 0x00FFFFFF;
    D::Opacite = 255;
    D::EpaisseurBordure = 1.0f;
    // The alignment panel's settings, kept for the run only.
    D::ModeRepartition = 0;
    D::TypeAlignementH = D::TypeAlignementV = 1;
    D::LargeursEgales = D::HauteursEgales = D::HauteurEgaleLargeur = vb::False;
    D::ConserverProportionsAlignement = vb::True;
    D::Espacement = 20;
    D::RepartitionAvecBordures = vb::False;
    // The position panel's sections and boxes, kept for the run only.
    D::SectionPositionLTWH = D::SectionDimensionsLTWH = vb::True;
    D::SectionRotationLTWH = D::SectionPointFixeLTWH = vb::True;
    D::VerrouLTWH = D::ProportionLTWH = vb::True;
}

void ChargerCurseursSysteme() {
    D::CurseurFleche = QCursor(Qt::ArrowCursor);
    D::CurseurDeplacement = QCursor(Qt::SizeAllCursor);
    D::CurseurFlecheHaut = QCursor(Qt::UpArrowCursor);
    // Animated cursor files cannot be read here: the system's busy cursor,
    // which is what busy.ani shows, takes its place.
    D::CurseurAttente = QCursor(Qt::WaitCursor);
}

// The turned cursors start at angle 0 and can be made again later with another angle. Each loader
// stands alone: a picture that is missing leaves its own cursor or image unset and the next loader
// still runs.
void RunLoaders() {
    CreerCurseurBalanceCouleurs();
    CreerCurseurBalance();
    CreerCurseurContraste();
    CreerCurseurDeplacerTexte();
    CreerCurseurCouperTexte();
    CreerCurseurCollerTexte();
    CreerCurseurFlecheDroite(0);
    CreerCurseurFlecheBas(0);
    CreerCurseurRedimH(0);
    CreerCurseurRedimV(0);
    CreerCurseurIBeam(0);
    ChargerImageSonde();
    ChargerImageCentreRotation();
    ChargerTableApercuSvg();
    ChargerTableApercuPdf();
    ChargerTableApercuEps();
    ChargerTableApercuAi();
}

// ---- Tool cursors -----------------------------------------------------------

struct CurseurOutil {
    // Serves as the key that CreerCurseur searches for and, with .ico added, as the name of the
    // picture file. Renaming one without the other loses the cursor.
    const char* nom;
    // Points at the shared variable and does not own it. CreerCurseur writes through it and
    // DetruireIconesEtCaches resets through it.
    std::optional<QCursor>* variable;
    // Counted in pixels of the 32 x 32 picture. Negative values are allowed and mean a point
    // outside it, which CurseurDepuisImage makes room for.
    QPoint pointChaud;
};

// One list drives both creation and teardown, so a cursor added here needs no other code for
// either. The array size has to equal the number of rows: a larger size would leave trailing rows
// with null pointers, which the loops dereference.
const std::array<CurseurOutil, 21>& TableCurseursOutils() {
    static const std::array<CurseurOutil, 21> table{{
        {"CurseurCrea", &D::CurseurCrea, {8, 8}},
        {"CurseurCreaU", &D::CurseurCreaU, {8, 8}},
        {"CurseurCreaI", &D::CurseurCreaI, {8, 8}},
        {"CurseurCreaE", &D::CurseurCreaE, {8, 8}},
        {"CurseurBezier", &D::CurseurBezier, {5, 5}},
        {"CurseurBezierU", &D::CurseurBezierU, {5, 5}},
        {"CurseurBezierI", &D::CurseurBezierI, {5, 5}},
        {"CurseurBezierE", &D::CurseurBezierE, {5, 5}},
        {"CurseurCrayon", &D::CurseurCrayon, {5, 5}},
        {"CurseurCrayonU", &D::CurseurCrayonU, {5, 5}},
        {"CurseurCrayonI", &D::CurseurCrayonI, {5, 5}},
        {"CurseurCrayonE", &D::CurseurCrayonE, {5, 5}},
        {"CurseurCalli", &D::CurseurCalli, {5, 5}},
        {"CurseurCalliU", &D::CurseurCalliU, {5, 5}},
        {"CurseurCalliI", &D::CurseurCalliI, {5, 5}},
        {"CurseurCalliE", &D::CurseurCalliE, {5, 5}},
        {"CurseurGlyph", &D::CurseurGlyph, {-2, -30}},
        {"CurseurOmbre", &D::CurseurOmbre, {10, 10}},
        {"CurseurFill", &D::CurseurFill, {10, 10}},
        {"CurseurHand", &D::CurseurHand, {8, 8}},
        {"CurseurDrag", &D::CurseurDrag, {-2, -2}},
    }};
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid.
    return table;
}

// The icon file drawn into an n x n transparent picture, turned by the angle
// about the centre; a null picture when the file cannot be read.
QImage DessinerIcone(const QString& fichier, int32_t n, float angle) {
    // A null picture is the sign of failure for the callers, which test it before they make a
    // cursor.
    const QImage icone = qb::ReadPicture(CheminStartIcones(fichier));
    if (icone.isNull()) return QImage();
    QImage image(n, n, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before an icon with transparent
    // parts is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (angle != 0) {
        QTransform matrice;
        // Turning about n / 2 keeps the centre fixed, which is the point CreerCurseurTourne uses
        // as hot spot. Corners that swing outside the n x n square are cut off.
        mod_Matrice::TournerMatricePoint(matrice, angle, n / 2.0f, n / 2.0f);
        painter.setTransform(matrice);
    }
    // The whole icon is stretched into the square, whatever its own size or proportions.
    painter.drawImage(QRect(0, 0, n, n), icone);
    return image;
}

// The picture is drawn at 48 x 48, so the hot spot is given on that scale. When the file cannot be
// read, the variable keeps the value it had.
void CreerCurseurFixe(std::optional<QCursor>& variable, const char* fichier, QPoint pointChaud) {
    const QImage image = DessinerIcone(QString::fromLatin1(fichier), 48, 0);
    if (image.isNull()) return;
    variable = CurseurDepuisImage(image, pointChaud);
}

// Clears the variable first, unlike CreerCurseurFixe, so a failed read leaves no cursor instead of
// one turned by an earlier angle. The hot spot is the centre of rotation: (12, 12) for a size of
// 24 and (10, 10) for 20.
void CreerCurseurTourne(std::optional<QCursor>& variable, const char* fichier, int32_t n, float angle) {
    variable.reset();
    const QImage image = DessinerIcone(QString::fromLatin1(fichier), n, angle);
    if (image.isNull()) return;
    variable = CurseurDepuisImage(image, QPoint(n / 2, n / 2));
}

// Goes through ChargerIcone, which adds the program folder itself, so the path given here starts
// at StartIcones and not at the root. A failed read keeps the former value.
void ChargerIconeCurseur(std::optional<QCursor>& variable, const char* fichier) {
    const QPixmap icone = ChargerIcone(QStringLiteral("StartIcones/") + QString::fromLatin1(fichier), 24, 24);
    if (icone.isNull()) return;
    variable = QCursor(icone); // hot spot at the centre, as for an icon
}

// ---- Drawing resources ------------------------------------------------------

QPen Stylo(uint32_t argb, qreal largeur) {
    // Flat caps and mitred joins, as the drawing code expects of a plain pen.
    return QPen(QBrush(QColor::fromRgba(argb)), largeur, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// QColor's constructor from a QRgb ignores alpha, so fromRgba is needed here and in Stylo for the
// translucent colours: 0x50 in the top byte gives an alpha of 80 out of 255.
QBrush Brosse(uint32_t argb) { return QBrush(QColor::fromRgba(argb)); }

// Has to run after the canvas surface is made, because making it goes through LibererSurface,
// which resets these settings and replaces the painter.
void ReglerCanvas() {
    D::SurfaceCanvas.CompositionHauteQualite = (D::QualiteComposition == 1);
    D::SurfaceCanvas.TexteCaleSurGrille = true;
    D::SurfaceCanvas.ContrasteTexte = 4;
    // Smoothed text drops both the grid fitting and the contrast set just above; the two values
    // change together.
    if (vb::IsTrue(D::LissageTexte)) {
        D::SurfaceCanvas.TexteCaleSurGrille = false;
        D::SurfaceCanvas.ContrasteTexte = 0;
    }
    // The painter is missing when the bitmap could not be made. The settings above are stored all
    // the same; only the render hints are skipped.
    QPainter* graphics = D::SurfaceCanvas.Graphics.get();
    if (!graphics) return;
    graphics->setRenderHint(QPainter::Antialiasing);
    graphics->setRenderHint(QPainter::TextAntialiasing);
    graphics->setRenderHint(QPainter::SmoothPixmapTransform);
}

void CreerPolices() {
    D::FamilleArial = QStringLiteral("Arial");
    D::PoliceArial8 = QFont(D::FamilleArial);
    D::PoliceArial8->setPointSizeF(8);
    D::PoliceArial5 = QFont(D::FamilleArial);
    D::PoliceArial5->setPointSizeF(5);
    D::PoliceArial12 = QFont(D::FamilleArial);
    D::PoliceArial12->setPointSizeF(12);
}

// Needs CouleursDetourage already filled by RemplirTablesFixes, for the outline pen. A pen added
// here should also be added to the list in LibererStylosEtBrosses, which resets them one by one.
void CreerStylos() {
    D::PenBleuTranslucide1 = Stylo(0xB40000FF, 1);
    D::PenRougeFonce1 = Stylo(0xFFF00000, 1);
    D::PenNoir1 = Stylo(0xFF000000, 1);
    D::PenCyan1 = Stylo(0xFF00FFFF, 1);
    D::PenMagenta1 = Stylo(0xFFFF00FF, 1);
    D::PenVert1 = Stylo(0xFF00FF00, 1);
    D::PenJaune4 = Stylo(0xFFFFFB00, 4);
    D::PenBleu4 = Stylo(0xFF006AFF, 4);
    D::PenMagenta4 = Stylo(0xFFFF00FF, 4);
    D::PenCyan4 = Stylo(0xFF00FFFF, 4);
    D::PenBlanc4Apercu = Stylo(0xFFFFFFFF, 4);
    D::PenNoir4 = Stylo(0xFF000000, 4);
    D::PenBlanc3 = Stylo(0xFFFFFFFF, 3);
    // Qt treats a width of 0 as a one-pixel pen that ignores scaling, so this small width is not
    // the same as 0: it still follows the painter's transform.
    D::PenGrisFin = Stylo(0x14C8C8C8, 0.1);
    D::PenRouge10 = Stylo(0xFFFF0000, 10);
    D::PenVert10 = Stylo(0xFF00FF00, 10);
    D::PenBleu10 = Stylo(0xFF0000FF, 10);
    D::PenNoirTranslucide1 = Stylo(0x28000000, 1);
    D::PenOrange1 = Stylo(0xFFFA9600, 1);
    D::PenOrange3 = Stylo(0xFFFA9600, 3);
    D::PenGris1 = Stylo(0x96646464, 1);
    D::PenGris4 = Stylo(0x96646464, 4);
    D::PenNoir8 = Stylo(0xFF000000, 8);
    D::PenBlanc1 = Stylo(0xFFFFFFFF, 1);
    D::PenBlanc2 = Stylo(0xFFFFFFFF, 2);
    D::PenNoir2 = Stylo(0xFF000000, 2);
    D::PenBlanc4Page = Stylo(0xFFFFFFFF, 4);
    // The arrow head at the end of this pen's lines is drawn by the code that
    // uses it: a pen has one cap style for both ends here.
    D::PenNoirFleche1 = Stylo(0xFF000000, 1);
    // Dashes of 3 widths and gaps of 1, the plain dash of the drawing code.
    D::PenNoirTirets1 = Stylo(0xFF000000, 1);
    // Qt counts dash lengths in pen widths, so this pen of width 1 draws 3 and skips 1.
    D::PenNoirTirets1.setDashPattern({3, 1});
    D::PenRougeTirets4 = Stylo(0xFFFF0000, 4);
    // The same pattern on a width of 4 gives dashes of 12 and gaps of 4. The flat caps set in
    // Stylo keep the gaps open, as square or round caps would reach into them.
    D::PenRougeTirets4.setDashPattern({3, 1});
    // The index is held within the six colours, so an out-of-range value picks the first or last
    // one. Index 0 holds {255, 0, 0, 0}, which is passed on as red 0, green 0, blue 255 with full
    // opacity.
    const auto& c = D::CouleursDetourage.at(static_cast<size_t>(std::clamp(D::IndexCouleurDetourage, 0, 5)));
    D::PenDetourage = Stylo(mGDIPlus::ComposerARGB(255, c[2], c[1], c[0]), 1);
    D::PenContourGris = Stylo(0xFF282828, 1);
    D::PenContourBleu = Stylo(0xFF00283C, 1);
    D::PenContourRouge = Stylo(0xFF500000, 1);
}

// As with the pens, a brush added here has its counterpart in the list of LibererStylosEtBrosses.
void CreerBrosses() {
    D::BrushBleuApercu = Brosse(0xFF006AFF);
    D::BrushJauneApercu = Brosse(0xFFFFFB00);
    D::BrushMagenta = Brosse(0xFFFF00FF);
    D::BrushCyan = Brosse(0xFF00FFFF);
    D::BrushJaune = Brosse(0xFFFFFF00);
    D::BrushRouge = Brosse(0xFFFF0000);
    D::BrushRougeTranslucide = Brosse(0x50FF0000);
    D::BrushNoirTranslucide = Brosse(0x50000000);
    D::BrushBlanc = Brosse(0xFFFFFFFF);
    D::BrushMauveVoile = Brosse(0x28645064);
    D::BrushBleuVoile = Brosse(0x28505078);
    D::BrushVertVoile = Brosse(0x28508C50);
    D::BrushBleu = Brosse(0xFF0000FF);
    D::BrushVert = Brosse(0xFF009600);
    D::BrushRougeFonce = Brosse(0xFFF00000);
    D::BrushGrisBleu = Brosse(0xFF7D8794);
    D::BrushLavandeTranslucide = Brosse(0x509696C8);
    D::BrushGrisClair = Brosse(0xFFC8C8C8);
    D::BrushNoir = Brosse(0xFF000000);
    D::BrushBleuClair = Brosse(0xFFB4D7FF);
    D::BrushGrisTranslucide = Brosse(0xB4505050);
    D::BrushDamier = mod_Hachures::CreerBrosseHachure(50, 0xFF000000, 0xFFFFFFFF);
    CreerHachureRouge();
}

// One of the PNG pictures shipped with the program, as Format_ARGB32. Read
// as PNG alone, it needs none of the image-format plug-ins, which a reader
// left to detect the format loads one by one to ask them: the start-up
// would otherwise load every one of them, with their libraries, for a few
// small icons.
QImage LireImageLivree(const QString& fichier) {
    QImageReader lecteur(CheminStartIcones(fichier), "png");
    lecteur.setAutoDetectImageFormat(false);
    const QImage image = lecteur.read();
    // The null test keeps a failed read as a plain null image; a picture that was read is brought
    // to one pixel format whatever the PNG held.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

void ChargerImagesCalques() {
    D::ImageOeil = LireImageLivree(QStringLiteral("Oeil.png"));
    D::ImageOeilTrans = LireImageLivree(QStringLiteral("OeilTrans.png"));
    D::ImageReset = LireImageLivree(QStringLiteral("ResetIcone.png"));
    D::ImageCadenas = LireImageLivree(QStringLiteral("Cadenas.png"));
    D::ImageDossier = LireImageLivree(QStringLiteral("folder.png"));
    D::ImageTriangleOuvert = LireImageLivree(QStringLiteral("TriangleOpen.png"));
    D::ImageTriangleFerme = LireImageLivree(QStringLiteral("TriangleClosed.png"));
}

// Takes the base's left end, the tip and the base's right end. The tip may lie above or below the
// base, which lets PreparerBarreMarges build both of its marker shapes with it.
QPainterPath Triangle(QPointF gauche, QPointF sommet, QPointF droite) {
    QPainterPath chemin;
    chemin.moveTo(gauche);
    chemin.lineTo(sommet);
    chemin.lineTo(droite);
    chemin.lineTo(gauche);
    chemin.closeSubpath();
    return chemin;
}

// ---- Teardown ---------------------------------------------------------------

void DetruireObjets(std::vector<ObjetDessin>& objets) {
    // Element 0 is never an object.
    for (size_t i = 1; i < objets.size(); ++i) mod_CouperCopierColler::DetruireObjet(objets[i], vb::True);
}

// Pens become NoPen because a default QPen is a solid black line: using one after teardown would
// still draw. A default QBrush already paints nothing, so the brushes need no such care.
void LibererStylosEtBrosses() {
    for (QPen* pen : {&D::PenDetourage, &D::PenBleuTranslucide1, &D::PenRougeFonce1, &D::PenNoir1,
                      &D::PenCyan1, &D::PenMagenta1, &D::PenVert1, &D::PenJaune4, &D::PenBleu4,
                      &D::PenMagenta4, &D::PenCyan4, &D::PenBlanc4Apercu, &D::PenNoir4, &D::PenBlanc3,
                      &D::PenGrisFin, &D::PenRouge10, &D::PenVert10, &D::PenBleu10,
                      &D::PenNoirTranslucide1, &D::PenOrange1, &D::PenOrange3, &D::PenGris1,
                      &D::PenGris4, &D::PenNoir8, &D::PenBlanc1, &D::PenBlanc2, &D::PenNoir2,
                      &D::PenBlanc4Page, &D::PenNoirFleche1, &D::PenNoirTirets1, &D::PenRougeTirets4,
                      &D::PenContourGris, &D::PenContourBleu, &D::PenContourRouge})
        *pen = QPen(Qt::NoPen);
    for (QBrush* brush : {&D::BrushBleuApercu, &D::BrushJauneApercu, &D::BrushMagenta, &D::BrushCyan,
                          &D::BrushJaune, &D::BrushRouge, &D::BrushRougeTranslucide,
                          &D::BrushNoirTranslucide, &D::BrushBlanc, &D::BrushMauveVoile,
                          &D::BrushBleuVoile, &D::BrushVertVoile, &D::BrushBleu, &D::BrushVert,
                          &D::BrushRougeFonce, &D::BrushGrisBleu, &D::BrushLavandeTranslucide,
                          &D::BrushGrisClair, &D::BrushNoir, &D::BrushBleuClair,
                          &D::BrushGrisTranslucide, &D::BrushHachureRouge, &D::BrushDamier})
        *brush = QBrush();
}

// Without a data root there are no working folders, and the undo states are left alone as well.
// DossierUndoImage is set only by InitialiserGlobales; if it is still empty, ViderDossier returns
// without touching anything.
void ViderDossiersDeTravail() {
    const QString racine = DossierQuillobant();
    if (racine.isEmpty()) return;
    mod_UndoRedo::EffacerEtats();
    ViderDossier(D::DossierUndoImage);
    ViderDossier(racine + QStringLiteral("UndoRedoP/"));
    mod_Pages::ViderDossierPages();
}

} // namespace

// ---- Global initialisation --------------------------------------------------

bool TesterVersionWindows() { return true; }

// Calibri, or the face of the same metrics that the font configuration
// answers for it (Carlito), as the text runs find their fonts.
bool CalibriInstallee() { return text_engine::PoliceInstallee(QStringLiteral("Calibri")); }

// Looks the font up and hands the answer to the other overload, which does the work and can be
// called with either answer whatever fonts the machine has.
void InitialiserGlobales() { InitialiserGlobales(CalibriInstallee()); }

// Expects D::DossierDonnees to be set and a QGuiApplication to exist, since cursors and pixmaps
// are made here. It creates no drawing surface, pen or brush; those wait for
// CreerRessourcesGraphiques.
void InitialiserGlobales(bool calibriInstallee) {
    D::WindowsVistaOuPlus = TesterVersionWindows();
    const QString racine = DossierQuillobant();
    // With no app-data root no path is made: a bare "/Quillobant/..." would
    // point at the root of the file system.
    if (!racine.isEmpty()) {
        SupprimerSiExiste(racine + QStringLiteral("Base64.txt"));
        D::DossierPinceaux = racine + QStringLiteral("Ressources/Pinceau/");
        D::DossierMotifsPV = racine + QStringLiteral("Ressources/MotifPV/");
    }
    // 0 means no object yet, in line with the placeholder that DimensionnerTableaux puts at index
    // 0.
    D::DernierObjetCree = 0;
    D::ObjetCourant = 0;
    D::TailleReduite = 1280;
    RemplirTableFractions();
    DonnerValeursDepart();
    DimensionnerTableaux();
    RemplirTablesFixes();
    // Arial is the fallback, and the choice is kept as a name only; RemplirComboPolices later
    // shows it in the font box.
    D::PoliceCourante = calibriInstallee ? QStringLiteral("Calibri") : QStringLiteral("Arial");
    D::TailleCourante = 10;
    // The brush pane shows random rotation and random size on from start-up.
    D::RotationAleatoire = D::TailleAleatoire = vb::True;
    // Picture mode starts with the working picture clipped to its object's outline.
    D::LimiterAuContour = vb::True;
    // Without a data root these paths are left as they were, so code that uses them has to cope
    // with an empty one.
    if (!racine.isEmpty()) {
        // This is the start of a file name and not a folder: what follows is appended directly
        // after Temp_.
        D::CheminImageTemp = racine + QStringLiteral("ProjetTemporaire/Temp_");
        D::DossierUndo = racine + QStringLiteral("UndoRedo/");
        D::DossierUndoImage = racine + QStringLiteral("UndoRedoI/");
    }
    D::BudgetMemoire = mod_Api::CalculerBudgetMemoire();
    if (!racine.isEmpty()) SupprimerSiExiste(racine + QStringLiteral("Sauvegarde/PhotoTemp1.png"));
    D::SansThread = mod_Api::EstEnvironnementDeveloppement();
    // Each byte maps to itself, so applying the table changes nothing. The counter is an int
    // because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i) D::TableIdentiteOctets[i] = static_cast<uint8_t>(i);
    ChargerCurseursSysteme();
    RunLoaders();
    // Only names are passed on; CreerCurseur finds the variable and hot spot again in the same
    // table.
    for (const CurseurOutil& curseur : TableCurseursOutils()) CreerCurseur(QString::fromLatin1(curseur.nom));
    // These three are not in the tool cursor table, so DetruireIconesEtCaches names them one by
    // one when it resets them.
    ChargerIconeCurseur(D::IconeCouteau, "Couteau90.ico");
    ChargerIconeCurseur(D::IconePipette, "Pipette90.ico");
    ChargerIconeCurseur(D::IconeBrosse, "Brush90.ico");
}

// Dividing by 255.0 keeps the fractions, which an integer division would cut to 0 or 1. Byte 0
// gives 0, 51 gives 0.2 and 255 gives exactly 1.
void RemplirTableFractions() {
    for (int i = 0; i < 256; ++i) D::OctetEnFraction[i] = i / 255.0;
}

// Only builds the path, with its final slash; it does not create the folder. The result is empty
// when there is no data root.
QString DossierProjetTemporaire() {
    const QString racine = DossierQuillobant();
    return racine.isEmpty() ? QString() : racine + QStringLiteral("ProjetTemporaire/");
}

// The picture is read before the name is looked up. An unreadable file keeps the former cursor,
// and a name that is not in the table, compared with its exact case, changes nothing.
void CreerCurseur(const QString& name) {
    const QImage image = DessinerIcone(name + QStringLiteral(".ico"), 32, 0);
    if (image.isNull()) return;
    for (const CurseurOutil& curseur : TableCurseursOutils()) {
        if (name == QLatin1String(curseur.nom)) {
            *curseur.variable = CurseurDepuisImage(image, curseur.pointChaud);
            return;
        }
    }
}

// The name is relative to the program folder. A null pixmap answers both a size of 0 or less and a
// file that cannot be read, so callers need a single test. The picture is stretched to the exact
// size without keeping its proportions.
QPixmap ChargerIcone(const QString& name, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return QPixmap();
    QString relatif = name;
    // Names written with backslashes are accepted too, since they would not separate folders on
    // every system.
    relatif.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QImage image = qb::ReadPicture(qb::JoinPath(qb::ProgramFolder(), relatif));
    if (image.isNull()) return QPixmap();
    return QPixmap::fromImage(image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QCursor CurseurDepuisImage(const QImage& image, QPoint hot) {
    // Each value is how far the hot spot lies beyond one edge, or 0. Qt takes a negative hot spot
    // as a request for the centre, so it cannot be passed on as it is. For a 32 x 32 picture and
    // (-2, -30), 2 columns and 30 rows are added at the left and top: the picture becomes 34 x 62
    // and the hot spot (0, 0).
    const int gauche = std::max(0, -hot.x());
    const int haut = std::max(0, -hot.y());
    // The last valid column is width - 1. A hot spot at x = 40 on a 32-pixel picture gives 9 more
    // columns, so the new width is 41 and column 40 exists.
    const int droite = std::max(0, hot.x() - (image.width() - 1));
    const int bas = std::max(0, hot.y() - (image.height() - 1));
    if (gauche == 0 && haut == 0 && droite == 0 && bas == 0)
        return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
    // The pointer's place lies outside the picture: widen the picture with
    // transparent pixels so that the pointer keeps that place.
    QImage large(image.width() + gauche + droite, image.height() + haut + bas, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is turned into a pixmap, so that all
        // drawing is finished by then.
        QPainter painter(&large);
        // Copies the pixels with their alpha as they are, with no blending against the transparent
        // background.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(gauche, haut, image);
    }
    return QCursor(QPixmap::fromImage(large), hot.x() + gauche, hot.y() + haut);
}

// ---- Start-up loaders, handle markers and preview tables ---------------------

void ChargerImageSonde() { D::ImageSonde = qb::ReadPicture(CheminStartIcones(QStringLiteral("Sonde.png"))); }

void ChargerImageCentreRotation() {
    D::ImageCentreRotation = qb::ReadPicture(CheminStartIcones(QStringLiteral("CentreRotation.png")));
}

// The file holds a width and a height of four bytes each, then four bytes per pixel. Any failure
// returns a table whose Octets has a single zero byte, so callers get a table either way;
// ImageTableApercu makes a null image of one with too few bytes for its size.
TableApercu LireTableApercu(const QString& path) {
    TableApercu vide;
    vide.Octets.assign(1, 0);
    if (!mod_Api::FichierExiste(path)) return vide;
    const std::unique_ptr<QFile> ouvert = qb::OuvrirFichierOrdinaire(path, qb::kTailleMaxImage);
    if (!ouvert) return vide;
    QFile& fichier = *ouvert;
    const QByteArray entete = fichier.read(8);
    // Fewer than eight bytes would let the reader below run past the end of the header.
    if (entete.size() < 8) return vide;
    const auto lire32 = [&entete](int offset) {
        uint32_t v = 0;
        // Reads the lowest byte first in the file: 2C 01 00 00 gives 300. The cast to uint8_t
        // matters because char may be signed, and a byte of 128 or more would then spread its sign
        // over the higher bits.
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(entete[offset + i]);
        return static_cast<int32_t>(v);
    };
    const int32_t largeur = lire32(0);
    const int32_t hauteur = lire32(4);
    // A table is a small picture: sizes that cannot be one (negative, empty
    // or beyond 256 MB of pixels) leave the table empty instead of asking for
    // memory that is not there.
    constexpr int64_t kOctetsMax = int64_t{1} << 28;
    if (largeur <= 0 || hauteur <= 0) return vide;
    const int64_t octets = int64_t{4} * largeur * hauteur;
    // The limit itself is accepted: 8192 x 8192 pixels of 4 bytes make exactly 2 to the power 28.
    if (octets > kOctetsMax) return vide;
    TableApercu table;
    table.Largeur = largeur;
    table.Hauteur = hauteur;
    table.Octets.assign(static_cast<size_t>(octets), 0);
    // A short file leaves the rest of the pixels 0.
    fichier.read(reinterpret_cast<char*>(table.Octets.data()), octets);
    return table;
}

// Turns a table into an opaque picture. The source bytes are blue, green, red and a fourth that is
// skipped; qRgb sets the alpha to 255.
QImage ImageTableApercu(const TableApercu& table) {
    // Guards the pointer arithmetic below: a table that is empty or holds fewer bytes than its
    // size needs gives a null image.
    if (table.Largeur <= 0 || table.Hauteur <= 0 ||
        table.Octets.size() < size_t{4} * table.Largeur * table.Hauteur)
        return QImage();
    QImage image(table.Largeur, table.Hauteur, QImage::Format_ARGB32);
    for (int32_t rang = 0; rang < table.Hauteur; ++rang) {
        // Rows are stored from the bottom up.
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(table.Hauteur - 1 - rang));
        // Starting the product with size_t makes the whole offset as wide as a pointer, where
        // int32_t factors alone could overflow on a large table.
        const uint8_t* source = table.Octets.data() + size_t{4} * table.Largeur * rang;
        for (int32_t x = 0; x < table.Largeur; ++x, source += 4) ligne[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

// This loader and the three after it differ only in file and target. A missing file gives the
// empty table and the start-up goes on.
void ChargerTableApercuSvg() {
    D::ApercuSvg = LireTableApercu(qb::JoinPath(qb::ProgramFolder(), QStringLiteral("SvgData.dat")));
}
void ChargerTableApercuPdf() {
    D::ApercuPdf = LireTableApercu(qb::JoinPath(qb::ProgramFolder(), QStringLiteral("PdfData.dat")));
}
void ChargerTableApercuEps() {
    D::ApercuEps = LireTableApercu(qb::JoinPath(qb::ProgramFolder(), QStringLiteral("EpsData.dat")));
}
void ChargerTableApercuAi() {
    D::ApercuAi = LireTableApercu(qb::JoinPath(qb::ProgramFolder(), QStringLiteral("AiData.dat")));
}

// Hot spots are on the 48 x 48 picture that CreerCurseurFixe draws: (24, 24) is its centre, while
// (8, 40) lies near the lower left corner.
void CreerCurseurContraste() { CreerCurseurFixe(D::CurseurContraste, "ContrasteBrillance.ico", {8, 40}); }
void CreerCurseurBalanceCouleurs() { CreerCurseurFixe(D::CurseurBalanceCouleurs, "ColorBalance.ico", {24, 24}); }
void CreerCurseurBalance() { CreerCurseurFixe(D::CurseurBalance, "Balance.ico", {24, 24}); }
void CreerCurseurDeplacerTexte() { CreerCurseurFixe(D::CurseurDeplacerTexte, "MoveText.ico", {24, 24}); }
void CreerCurseurCouperTexte() { CreerCurseurFixe(D::CurseurCouperTexte, "CutText.ico", {24, 24}); }
void CreerCurseurCollerTexte() { CreerCurseurFixe(D::CurseurCollerTexte, "PasteText.ico", {24, 24}); }

// These five can be called again at any time with a new angle, and the new cursor replaces the old
// one. The file is read again on each call.
void CreerCurseurFlecheDroite(float angle) { CreerCurseurTourne(D::CurseurFlecheDroite, "Fleche_Droite.ico", 24, angle); }
void CreerCurseurFlecheBas(float angle) { CreerCurseurTourne(D::CurseurFlecheBas, "Fleche_Bas.ico", 24, angle); }
void CreerCurseurRedimH(float angle) { CreerCurseurTourne(D::CurseurRedimH, "ResizeH.ico", 20, angle); }
void CreerCurseurRedimV(float angle) { CreerCurseurTourne(D::CurseurRedimV, "ResizeV.ico", 20, angle); }
void CreerCurseurIBeam(float angle) { CreerCurseurTourne(D::CurseurIBeam, "IBeam.ico", 20, angle); }

// The region starts at the middle of the zone and reaches 40 to the right and 60 down; it is not
// centred on it. A zone of 800 x 600 gives a region from (400, 300) to (440, 360) and a stored
// centre of 400, 300.
void InitialiserCentreSonde(float largeurZone, float hauteurZone) {
    const float x = largeurZone / 2;
    const float y = hauteurZone / 2;
    D::RegionCentreSonde = std::make_shared<qb::GdipRegion>(QRectF(x, y, 40, 60));
    D::CentreSondeX = vb::CLng(x);
    D::CentreSondeY = vb::CLng(y);
}

// Without a valid current object or a region for it, the former centre and region stay in place.
// The index test also refuses negative numbers before the cast to size_t would make them huge.
void PlacerCentreRotation() {
    if (D::ObjetCourant < 0 || static_cast<size_t>(D::ObjetCourant) >= D::Objets.size()) return;
    const RegionHandle& region = D::Objets[static_cast<size_t>(D::ObjetCourant)].Region;
    if (!region) return;
    const QRectF bornes = region->GetBounds();
    // The middle of the bounds: a left of 100 and a width of 50 give 125. As with the probe, the
    // 40 x 60 region has its top left corner there.
    const float x = static_cast<float>(bornes.left()) + static_cast<float>(bornes.width()) / 2;
    const float y = static_cast<float>(bornes.top()) + static_cast<float>(bornes.height()) / 2;
    D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(x, y, 40, 60));
    D::CentreRotationX = vb::CLng(x);
    D::CentreRotationY = vb::CLng(y);
}

// ---- Shared graphics resources --------------------------------------------------

void CreerSurface(SurfaceDessin& surface, int32_t largeur, int32_t hauteur) {
    // The old painter and bitmap go first, so a size of 0 or less, or a failed allocation, leaves
    // an empty surface with no painter. Code that draws has to test Graphics for that reason.
    LibererSurface(surface);
    if (largeur <= 0 || hauteur <= 0) return;
    surface.Bitmap = QImage(largeur, hauteur, QImage::Format_ARGB32);
    if (surface.Bitmap.isNull()) return;
    surface.Bitmap.fill(0xFF000000); // a new screen bitmap is black
    // The painter keeps a pointer to this very Bitmap member. While it lives, the image must not
    // be replaced nor the surface object moved; LibererSurface ends the painter first.
    surface.Graphics = std::make_unique<QPainter>(&surface.Bitmap);
}

namespace {

// The surfaces of the screen's size: black (zero bytes) as a new screen
// bitmap is, over pages the system gives as they are drawn on. The layers
// and page panels paint the part they show before showing it, the canvas
// surface serves for its settings, and a session rarely reaches every row
// of one.
void CreerSurfaceEcran(SurfaceDessin& surface, int32_t largeur, int32_t hauteur) {
    LibererSurface(surface);
    // Zero bytes in this format also mean an alpha of 0, whereas CreerSurface fills with opaque
    // black. Code that reads or blends the alpha sees the difference.
    surface.Bitmap = qb::ImageVierge(largeur, hauteur, QImage::Format_ARGB32);
    if (!surface.Bitmap.isNull()) surface.Graphics = std::make_unique<QPainter>(&surface.Bitmap);
}

} // namespace

// Also works on a surface that is already empty, which is why both creators begin with it. The
// three settings return to their starting values, so any change to them must follow the creation.
void LibererSurface(SurfaceDessin& surface) {
    surface.Graphics.reset(); // the painter ends before its picture goes
    surface.Bitmap = QImage();
    surface.CompositionHauteQualite = false;
    surface.TexteCaleSurGrille = true;
    surface.ContrasteTexte = 4;
}

// Call it after CalculerEchelleEcran, which sets the reference size used for three of the
// surfaces, and after InitialiserGlobales, which fills the colours read by CreerStylos. The two
// arguments size only the cursor and profile surfaces.
void CreerRessourcesGraphiques(QSize tailleCurseur, QSize tailleProfil) {
    CreerSurfaceEcran(D::SurfaceCanvas, D::EcranRefLargeur, D::EcranRefHauteur);
    // Must stay after the canvas surface is created, since creation resets what this sets.
    ReglerCanvas();
    CreerPolices();
    CreerSurface(D::SurfaceCurseur, tailleCurseur.width(), tailleCurseur.height());
    D::AttributsImagePinceau = AttributsImage{};
    D::AttributsImageBrosseB = AttributsImage{};
    D::AttributsImageBrosseA = AttributsImage{};
    CreerSurface(D::SurfaceProfil, tailleProfil.width(), tailleProfil.height());
    mod_DMF::CreerMarqueurs();
    CreerStylos();
    CreerBrosses();
    D::LargeurCalques = D::EcranRefLargeur;
    D::HauteurCalques = D::EcranRefHauteur;
    CreerSurfaceEcran(D::SurfaceCalques, D::LargeurCalques, D::HauteurCalques);
    // The painter is null if the bitmap could not be allocated; the same test protects the pages
    // surface below.
    if (D::SurfaceCalques.Graphics) D::SurfaceCalques.Graphics->setRenderHint(QPainter::Antialiasing);
    D::LargeurPages = D::EcranRefLargeur;
    D::HauteurPages = D::EcranRefHauteur;
    CreerSurfaceEcran(D::SurfacePages, D::LargeurPages, D::HauteurPages);
    if (D::SurfacePages.Graphics) D::SurfacePages.Graphics->setRenderHint(QPainter::Antialiasing);
    ChargerImagesCalques();
}

// The second colour has an alpha of 0, so its white is fully transparent. Calling this again
// simply replaces the brush.
void CreerHachureRouge() { D::BrushHachureRouge = mod_Hachures::CreerBrosseHachure(3, 0xFFFF0000, 0x00FFFFFF); }

void CreerCacheVide() {
    // The old cache goes first, so an invalid screen size leaves a null image and not one of a
    // former size.
    D::CacheFondVide = QImage();
    if (D::EcranRefLargeur <= 0 || D::EcranRefHauteur <= 0) return;
    // The redraws fill its rectangle white instead of reading it: made of
    // shared white pages, it takes memory only if something reads it.
    QImage blanc = qb::ImageBlanche(D::EcranRefLargeur, D::EcranRefHauteur);
    // Falls back on an ordinary image when the shared pages are not available. It then takes its
    // full memory at once: 1920 x 1200 pixels of 4 bytes are 9,216,000 bytes.
    if (blanc.isNull()) {
        blanc = QImage(D::EcranRefLargeur, D::EcranRefHauteur, QImage::Format_RGB32);
        blanc.fill(0xFFFFFFFF);
    }
    D::CacheFondVide = std::move(blanc);
}

// ---- Screen scale and sample strips ---------------------------------------------

float TwipsParPixel(double pointsParPouce) {
    // An inch has 1440 twips, so 96 dots per inch give 15 twips per pixel and 144 give 10. The
    // negated test also catches NaN, and everything unusable counts as 96 dots per inch.
    if (!(pointsParPouce > 0)) return 15.0f;
    return static_cast<float>(1440.0 / pointsParPouce);
}

// Follows the scale in EchelleEcran and not the screen's resolution as TwipsParPixel does: a scale
// of 2 gives 30. A scale of 0 or less counts as 1, so the result can be divided by.
float TwipsParPixelEcran() { return 15.0f * (D::EchelleEcran > 0 ? D::EchelleEcran : 1.0f); }

// Takes twips and cuts each value towards zero on its own. At 15 twips per pixel, a left of 25 and
// a width of 25 become 1 and 1, although 50 twips would be 3 pixels, so neighbouring rectangles
// may not meet exactly.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur) {
    const float t = TwipsParPixelEcran();
    return QRect(int(gauche / t), int(haut / t), int(largeur / t), int(hauteur / t));
}

void CalculerEchelleEcran() {
    // Set before the screen is asked for, so that the surfaces have a size even without a screen.
    // In that case the zoom and the offsets keep their former values.
    D::EcranRefLargeur = kLargeurReference;
    D::EcranRefHauteur = kHauteurReference;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return;
    CalculerEchelleEcran(ecran->geometry().width(), ecran->geometry().height(),
                         TwipsParPixel(ecran->logicalDotsPerInchX()));
}

// Works on plain numbers, so it can be called without a screen. A twips value of 0, below 0 or NaN
// changes nothing.
void CalculerEchelleEcran(int32_t largeurPixels, int32_t hauteurPixels, float twipsParPixel) {
    if (!(twipsParPixel > 0)) return;
    // The sizes go to twips and back, so EcranLargeur and EcranHauteur end up in pixels. The
    // height in twips is also needed further down, as a measure of the physical height.
    const double largeurTwips = static_cast<double>(largeurPixels) * twipsParPixel;
    const double hauteurTwips = static_cast<double>(hauteurPixels) * twipsParPixel;
    D::EcranLargeur = vb::CLng(largeurTwips / twipsParPixel);
    D::EcranHauteur = vb::CLng(hauteurTwips / twipsParPixel);
    D::EcranRefLargeur = kLargeurReference;
    D::EcranRefHauteur = kHauteurReference;
    // A 1920 x 1200 screen at 15 twips gives a zoom of 0.8 and centring values of 40 and 100; the
    // offsets at the end then come to 192 - 40 = 152 and 120 - 100 = 20.
    D::Zoom = static_cast<float>(D::EcranLargeur * 0.8 / 1920);
    D::CentrageX = static_cast<float>((1920 - D::EcranLargeur) / 2.0 + 40);
    D::CentrageY = static_cast<float>((1200 - D::EcranHauteur) / 2.0 + 100);
    // A 2880 x 1800 screen at 144 dots per inch has 10 twips per pixel and is 18000 twips high, so
    // its zoom of 1.2 is multiplied by 0.94 and becomes 1.128. At 9600 twips of height or less the
    // factor is 0.8.
    if (twipsParPixel < 15) {
        // A screen of more than 96 dots per inch shows the page smaller.
        D::Zoom = static_cast<float>(D::Zoom * (hauteurTwips > 9600 ? 0.94 : 0.8));
        D::CentrageY = D::CentrageY + 10;
    }
    // These come last because they use the zoom and the vertical centring after the correction for
    // dense screens.
    D::DecalageX = (1 - D::Zoom) * 1920.0f / 2.0f - D::CentrageX;
    D::DecalageY = (1 - D::Zoom) * 1200.0f / 2.0f - D::CentrageY;
}

void DessinerBandeTeinte(QImage& picTeinte, float twipsParPixel) {
    if (picTeinte.isNull() || !(twipsParPixel > 0)) return;
    // Stretches the strip with the resolution: 15 twips per pixel give 1, so the last line starts
    // at 239, and 10 give 1.5.
    const double f = 15.0 / twipsParPixel;
    QPainter graphics(&picTeinte);
    QPen pen(QColor(Qt::red), 20, Qt::SolidLine, Qt::FlatCap);
    // The pen is 20 wide but the lines are only about a pixel apart, so each one covers most of
    // the one before. The colours seen therefore depend on drawing the hues in rising order.
    for (int h = 0; h < 240; ++h) {
        const uint32_t rgb = mod_GDI::ConvertirHSBEnRGB(mod_GDI::CouleurHSB{static_cast<double>(h), 100, 100});
        pen.setColor(QColor::fromRgba(mGDIPlus::ConvertirRGBEnARGB(rgb, 255)));
        graphics.setPen(pen);
        graphics.drawLine(QPoint(vb::CLng(f * h), 0), QPoint(vb::CLng(f * h + 1), 20));
    }
}

QImage DessinerMotifsHachures() {
    QImage feuille(390, 120, QImage::Format_ARGB32);
    feuille.fill(Qt::transparent);
    QPainter graphics(&feuille);
    // The pattern number is 13 * r + c, so the sheet shows 0 to 51; row 2, column 3 is pattern 29
    // at (75, 50). The cells fill 325 x 100 of the sheet and the rest stays transparent.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 13; ++c)
            graphics.fillRect(QRect(25 * c, 25 * r, 25, 25), mod_Hachures::CreerBrosseHachure(13 * r + c, 0xFFFFFFFF, 0xFF000000));
    return feuille;
}

void PreparerBarreDegrade(QSize taille, float facteurAffichage) {
    const float h = facteurAffichage * 20;
    CreerSurface(D::SurfaceDegrade, taille.width(), taille.height());
    // The marker is built around x = 0, so it still has to be moved to its place on the bar. With
    // a factor of 1 the base is at y = 20 and the tip at y = 6; only the base follows the factor.
    const QPainterPath triangle = Triangle(QPointF(-7, h), QPointF(0, 6), QPointF(7, h));
    // Each marker gets a region object of its own, so moving one does not move the others.
    for (RegionHandle& region : D::RegionsMarqueursDegrade) region = std::make_shared<qb::GdipRegion>(triangle);
}

void PreparerBarreMarges(QSize taille) {
    const float h = static_cast<float>(taille.height());
    CreerSurface(D::SurfaceMarge, taille.width(), taille.height());
    // The two shapes point at each other with a gap of 8 between the tips: for a height of 40, the
    // lower tip is at 24 and the upper one at 16.
    const QPainterPath bas = Triangle(QPointF(-7, h), QPointF(0, h / 2 + 4), QPointF(7, h));
    const QPainterPath haut = Triangle(QPointF(-7, 0), QPointF(0, h / 2 - 4), QPointF(7, 0));
    // The order is fixed: entries 0 and 1 are the lower markers, 2 and 3 the upper ones. Each has
    // its own region even where the shape is the same.
    D::RegionsMarqueursMarge = {std::make_shared<qb::GdipRegion>(bas), std::make_shared<qb::GdipRegion>(bas),
                                std::make_shared<qb::GdipRegion>(haut), std::make_shared<qb::GdipRegion>(haut)};
}

void RemplirComboPolices(QFontComboBox* fontCombo) {
    // Setting the font makes the box emit its change signal before the call returns. The flag is
    // up during that time, so a handler can tell this change from one made by the user.
    D::MajPoliceEnCours = true;
    if (fontCombo) fontCombo->setCurrentFont(QFont(D::PoliceCourante));
    D::MajPoliceEnCours = false;
}

void RemplirListePlugIns(QComboBox* combo) {
    if (!combo) return;
    // Clearing first keeps a second call from listing the same entries twice.
    combo->clear();
    for (const ElementPlugIn& element : D::DossierPlugIns)
        if (element.Type == QLatin1String("Filter")) combo->addItem(element.Name);
}

// ---- Teardown -------------------------------------------------------------------

void DetruireGlobales() {
    // From here on the shared state is emptied but the variables remain, so nothing may draw with
    // them until the initialisers have run again. Objects go before the pens and brushes.
    D::MotifMatrix.reset();
    D::MatriceInverse.reset();
    mod_DMF::DetruireMarqueurs();
    mod_VignettePDF::LibererVignettes();
    // Only the outlines of the guides are released; the guide entries stay in their arrays.
    for (Repere& guide : D::GuidesRegleV) guide.Chemin.reset();
    for (Repere& guide : D::GuidesRegleH) guide.Chemin.reset();
    D::FamilleArial.clear();
    D::PoliceArial8.reset();
    D::PoliceArial12.reset();
    D::PoliceArial5.reset();
    // DetruireObjets leaves the arrays at their length and skips index 0, the placeholder.
    DetruireObjets(D::ObjetsCopies);
    mod_SelectionMatricielle::LibererSelection();
    DetruireIconesEtCaches();
    DetruireObjets(D::Objets);
    DetruireObjets(D::FormesPinceau);
    DetruireObjets(D::CopiesFormesPinceau);
    DetruireObjets(D::ObjetsToutesPages);
    LibererStylosEtBrosses();
    for (QImage* image : {&D::curImage, &D::curImageRoot, &D::AncCurImageRoot, &D::sImage, &D::sImageRoot})
        *image = QImage();
    mod_DetourageSelection::LibererCalqueMasque();
    mod_PreparationFinir::LibererBitmapTravail();
    D::RegionPaint.reset();
    LibererSurface(D::SurfaceCurseur);
    LibererSurface(D::SurfaceProfil);
    D::ImageSonde = QImage();
    D::RegionCentreSonde.reset();
    D::ImageCentreRotation = QImage();
    D::RegionCentreRotation.reset();
    D::MotifTexture = QBrush();
    D::MotifSelection = QBrush();
    D::MotifImage = QImage();
    for (QImage* image : {&D::curImageTemp, &D::curImageRed, &D::curImageGreen, &D::curImageBlue,
                          &D::curImageGrey, &D::MaskImage, &D::sMaskImage})
        *image = QImage();
    LibererSurface(D::SurfaceDegrade);
    // Drops this array's hold on each region; a region shared elsewhere would live on until its
    // last owner lets go.
    D::RegionsMarqueursDegrade.fill(nullptr);
    LibererSurface(D::SurfaceMarge);
    D::RegionsMarqueursMarge.fill(nullptr);
    LibererSurface(D::SurfaceCanvas);
    LibererSurface(D::SurfaceCalques);
    LibererSurface(D::SurfacePages);
    mod_VignettePDF::LibererDCVignette();
    for (TableApercu* table : {&D::ApercuSvg, &D::ApercuPdf, &D::ApercuEps, &D::ApercuAi}) *table = TableApercu{};
    // Snapshots and page-store files of a run that ends normally are of no
    // further use; only a crash leaves them behind for recovery.
    ViderDossiersDeTravail();
}

// Called by DetruireGlobales, but it works alone too, as each line just returns a variable to its
// null state. Cursors hold pixmaps, so this has to run while the QGuiApplication still exists.
void DetruireIconesEtCaches() {
    for (QImage* image : {&D::ImageOeil, &D::ImageOeilTrans, &D::ImageReset, &D::ImageCadenas,
                          &D::ImageDossier, &D::ImageTriangleOuvert, &D::ImageTriangleFerme})
        *image = QImage();
    mod_DetourageSelection::LibererMasque();
    D::sImage = QImage();
    D::sImageRoot = QImage();
    D::AttributsImagePinceau.reset();
    D::AttributsImageBrosseA.reset();
    D::AttributsImageBrosseB.reset();
    for (QImage* image : {&D::VueEnCache, &D::mImagePartielle, &D::cImageMove, &D::CacheFondVide})
        *image = QImage();
    for (std::optional<QCursor>* curseur :
         {&D::CurseurAttente, &D::CurseurBalanceCouleurs, &D::CurseurBalance, &D::CurseurContraste,
          &D::CurseurDeplacerTexte, &D::CurseurCouperTexte, &D::CurseurCollerTexte, &D::CurseurFlecheDroite,
          &D::CurseurFlecheBas, &D::CurseurRedimH, &D::CurseurRedimV, &D::CurseurIBeam, &D::IconeCouteau,
          &D::IconePipette, &D::IconeBrosse})
        curseur->reset();
    // Covers every cursor of the table through its pointer. Those made outside the table are
    // listed by name above and below, so a new one of that kind has to be added by hand.
    for (const CurseurOutil& curseur : TableCurseursOutils()) curseur.variable->reset();
    // The system cursors are plain values here; they go with the rest.
    D::CurseurFleche.reset();
    D::CurseurDeplacement.reset();
    D::CurseurFlecheHaut.reset();
}

// ---- Language -------------------------------------------------------------------

namespace {

// The record's fields are padded with blanks only; other white space belongs
// to the text.
QString TrimBlanks(const QString& text) {
    // The two ends move inwards until they meet a character that is not a blank. For an empty or
    // all-blank text they meet each other and the result is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

} // namespace

QString LireNomLangue() {
    QString nom = D::Preferences.FichierLangue;
    // Works on a copy, so the preference is unchanged. The extension goes first, wherever it
    // stands, so blanks on either side of it are then at the end and get trimmed: "Francais.txt  "
    // gives "Francais". An extension in capitals is kept.
    nom.remove(QStringLiteral(".txt"), Qt::CaseSensitive);
    return TrimBlanks(nom);
}

} // namespace mod_InitialisationDestruction
