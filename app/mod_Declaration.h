// The program's shared module-level state: the variables that many modules
// read and write. Each variable lives here once, under the heading of the
// subsystem that gives it its meaning; look in docs/NAMES.md before adding one.
#ifndef APP_MOD_DECLARATION_H
#define APP_MOD_DECLARATION_H

#include "app/PreferencesFichier.h"
#include "app/mod_InitialisationDestruction.h"
#include "document/ObjetDessin.h"
#include "ui/Repere.h"

#include <QCursor>
#include <QFont>
#include <QPen>
#include <optional>

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Preferences and app-data folders
// Roots of the app-data folders, without a trailing '/': the program adds
// "/Quillobant/...". DossierDonnees is the common root ($XDG_DATA_HOME),
// DossierDonneesUtilisateur the per-user root ($XDG_CONFIG_HOME).
inline QString DossierDonnees;
inline QString DossierDonneesUtilisateur;
inline QString NomBureauCommun; // last component of the common desktop folder
inline QString NomMesDocuments; // last component of the documents folder
// The preferences record as read from Preference.txt and written back at exit.
inline PreferencesFichier Preferences;
// Working copies of preference fields, used by the rest of the program;
// EnregistrerPreferences copies them back into the record.
inline vb::Bool16 BarreEtatVisible = 0;
inline vb::Bool16 BarreOutilsVisible = 0;
inline vb::Bool16 ReglesVisibles = 0;
inline int32_t QualitePreview = 0;
inline int32_t GenrePage = 0;
inline int32_t FormatPapier = 0;
inline int32_t FormatGenre2 = 0;
inline int32_t FormatGenre3 = 0;
inline int32_t FormatGenre4 = 0;
inline int32_t IndexUnite = 0;
inline int32_t FormatGenre5 = 0;
inline int32_t IndexDPI = 0;
inline int16_t OrientationPage = 0;
inline float DocLargeur = 0;
inline float DocHauteur = 0;
inline int32_t Style = 0;
inline vb::Bool16 Reserve1 = 0;
inline vb::Bool16 LissageTexte = 0;
inline int32_t RepereLignesH = 0;
inline int32_t RepereLignesV = 0;
inline bool RepereCadre = false;
inline int32_t RepereGouttiere = 0;
inline vb::Bool16 RepereProportions = 0;
inline int32_t InterligneTexte = 0;
inline vb::Bool16 BalanceBlancsRaw = 0;
inline int32_t TailleMaxImage = 0;
inline QString DossierPhotos;
inline QString DossierProjets;
// Recent files, 0 the newest: full paths and their file names.
inline std::array<QString, PreferencesFichier::NombreFichiersRecents> FichiersRecents;
inline std::array<QString, PreferencesFichier::NombreFichiersRecents> NomsFichiersRecents;
// Interface language: 0 French, 1 English, 2 Spanish, 3 German.
inline int32_t Langue = 0;

// Worker thread
// Set once at start: every job runs inline on the user-interface thread and no
// owner touches its MTConnector.
inline bool SansThread = false;

// System tests made at start-up
// Results of the environment tests, set once by the start-up code:
// WindowsVistaOuPlus selects the later forms (copy names, filters);
// SystemeFrancais is the system locale's language (not the interface's);
// BudgetMemoire is the memory budget in megabytes shared by brush undo.
inline bool WindowsVistaOuPlus = false;
inline bool SystemeFrancais = false;
inline int32_t BudgetMemoire = 0;

// Captions
// The caption table read from the language file while the main window loads:
// caption n is element n, the file's first line being caption 0. Empty until
// then; shortened to captions 0 to 1150 once the main window has loaded.
inline std::vector<QString> Captions;

// Start-up and close
// Busy flag that every entry point tests; start-up holds it for its whole length.
inline bool Occupe = false;
// A canvas action runs (a drag, a 3D render...): the close waits for it.
inline bool ActionEnCours = false;
// Format version written into and expected from project files.
inline int32_t VersionProjet = 0;
// Screen scale: horizontal twips per pixel / 15 (1 at 96 dpi), and its inverse.
inline float EchelleEcran = 1;
inline float FacteurAffichage = 1;
// The screen has exactly 15 twips per pixel (96 dpi).
inline bool VarianteRuban15 = false;
// Set just before the main window is loaded; decides the one retry with defaults.
inline bool ChargementLance = false;
// The main window's worker was started.
inline bool ThreadDemarre = false;
// While set, the help command opens the general help contents.
inline bool AideGenerale = false;
// The program's command line as one text, each argument in double quotes
// (what the shell association passed); see mod_Ouverture::LigneCommandeDepuisArguments.
inline QString LigneCommande;
// The command line names something (neither empty nor "%1" once unquoted).
inline bool FichierLigneCommande = false;
// The end-of-start-up timer runs the second stage only while this is set.
inline bool FinOuvertureArmee = false;
// The command line has been handled (the second stage never handles it twice).
inline bool DemarrageTermine = false;
// The second stage has run to its end.
inline bool OuvertureTerminee = false;
// 4 s have passed since the main window loaded: a close is no longer deferred for it.
inline bool DelaiOuvertureEcoule = false;
// Ghostscript's console program without extension; empty when not found.
inline QString CheminGhostscript;
// The maker's support address shown when start-up fails (a setting).
inline QString AdresseSupport = QStringLiteral("support@quillobant.org");

// Global initialisation, shared drawing resources and teardown
// (mod_InitialisationDestruction sets them at start and empties them at exit.)
// Working folders under the common app-data root, each ending with '/'.
inline QString DossierPinceaux;    // picture brushes
inline QString DossierMotifsPV;    // vector-brush motifs
inline QString CheminImageTemp;    // stem of temporary pictures: add a number and ".png"
inline QString DossierUndo;        // document undo snapshots
inline QString DossierUndoImage;   // picture undo snapshots
// Object arrays: element 0 is never a drawing object (it stands for the picture).
inline std::vector<ObjetDessin> Objets;
inline std::vector<ObjetDessin> ObjetsToutesPages;
inline std::vector<ObjetDessin> ObjetsCopies;        // internal object clipboard
inline std::vector<ObjetDessin> FormesPinceau;       // shapes of the vector brush
inline std::vector<ObjetDessin> CopiesFormesPinceau; // their transformed copies
inline std::vector<EntreePage> Pages;                // entry 0 holds no page
inline std::vector<Repere> GuidesRegleH;
inline std::vector<Repere> GuidesRegleV;
// Look-up tables.
inline std::array<double, 256> OctetEnFraction{};  // i / 255
inline std::array<uint8_t, 256> TableIdentiteOctets{};
// Cut-out outline colours, each as blue, green, red, 0; IndexCouleurDetourage picks one.
inline std::array<std::array<uint8_t, 4>, 6> CouleursDetourage{};
inline int32_t IndexCouleurDetourage = 0;
inline std::array<uint16_t, 8> FormatsPressePapier{};
// Document, tools and current colours.
inline int32_t NombrePages = 0;
inline int32_t PageCourante = 0;
inline int32_t ObjetCourant = 0;
inline int32_t DernierObjetCree = 0;
inline int32_t ModeOutil = 0;
inline int32_t SousModeOutil = 0;
inline int32_t TailleReduite = 0; // reference size of the reduced working copies
inline int32_t RougeRemplissage = 0;
inline int32_t VertRemplissage = 0;
inline int32_t BleuRemplissage = 0;
inline uint32_t CouleurRemplissage = 0; // RGB value (byte 0 red)
inline uint32_t CouleurFond = 0;        // RGB value (byte 0 red)
inline int32_t Opacite = 0;
inline float EpaisseurBordure = 0;
inline QString PoliceCourante;
// Cursors and icons; empty when their picture could not be read (the system's
// cursor then shows).
inline std::optional<QCursor> CurseurFleche;
inline std::optional<QCursor> CurseurDeplacement;
inline std::optional<QCursor> CurseurFlecheHaut;
inline std::optional<QCursor> CurseurAttente;
// The 24 x 24 icons used as pointers (hot spot at their centre).
inline std::optional<QCursor> IconeCouteau;
inline std::optional<QCursor> IconePipette;
inline std::optional<QCursor> IconeBrosse;
inline std::optional<QCursor> CurseurCrea, CurseurCreaU, CurseurCreaI, CurseurCreaE;
inline std::optional<QCursor> CurseurBezier, CurseurBezierU, CurseurBezierI, CurseurBezierE;
inline std::optional<QCursor> CurseurCrayon, CurseurCrayonU, CurseurCrayonI, CurseurCrayonE;
inline std::optional<QCursor> CurseurCalli, CurseurCalliU, CurseurCalliI, CurseurCalliE;
inline std::optional<QCursor> CurseurGlyph, CurseurOmbre, CurseurFill, CurseurHand, CurseurDrag;
inline std::optional<QCursor> CurseurBalanceCouleurs, CurseurBalance, CurseurContraste;
inline std::optional<QCursor> CurseurDeplacerTexte, CurseurCouperTexte, CurseurCollerTexte;
inline std::optional<QCursor> CurseurFlecheDroite, CurseurFlecheBas;
inline std::optional<QCursor> CurseurRedimH, CurseurRedimV, CurseurIBeam;
// Marker pictures and their handle regions.
inline QImage ImageSonde;
inline QImage ImageCentreRotation;
inline RegionHandle RegionCentreSonde;
inline int32_t CentreSondeX = 0;
inline int32_t CentreSondeY = 0;
inline RegionHandle RegionCentreRotation;
inline int32_t CentreRotationX = 0;
inline int32_t CentreRotationY = 0;
// Preview pictures of the thumbnail lists for SVG, PDF, EPS and AI files.
inline mod_InitialisationDestruction::TableApercu ApercuSvg;
inline mod_InitialisationDestruction::TableApercu ApercuPdf;
inline mod_InitialisationDestruction::TableApercu ApercuEps;
inline mod_InitialisationDestruction::TableApercu ApercuAi;
// Drawing surfaces: the canvas back buffer, the brush cursor window's two
// previews, the layers panel, the page list, the gradient and margin bars.
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCanvas;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCurseur;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceProfil;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCalques;
inline mod_InitialisationDestruction::SurfaceDessin SurfacePages;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceDegrade;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceMarge;
inline int32_t LargeurCalques = 0, HauteurCalques = 0;
inline int32_t LargeurPages = 0, HauteurPages = 0;
// Composition quality chosen by the user (1 high); the canvas reads it when made.
inline int32_t QualiteComposition = 0;
// Fonts: the Arial family and three sizes in points.
inline QString FamilleArial;
inline std::optional<QFont> PoliceArial8, PoliceArial5, PoliceArial12;
// Image attributes of the brush engines.
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImagePinceau;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseA;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseB;
// Shared pens; Qt::NoPen when not made (drawing with it draws nothing).
inline QPen PenBleuTranslucide1{Qt::NoPen}, PenRougeFonce1{Qt::NoPen}, PenNoir1{Qt::NoPen};
inline QPen PenCyan1{Qt::NoPen}, PenMagenta1{Qt::NoPen}, PenVert1{Qt::NoPen};
inline QPen PenJaune4{Qt::NoPen}, PenBleu4{Qt::NoPen}, PenMagenta4{Qt::NoPen}, PenCyan4{Qt::NoPen};
inline QPen PenBlanc4Apercu{Qt::NoPen}, PenNoir4{Qt::NoPen}, PenBlanc3{Qt::NoPen};
inline QPen PenGrisFin{Qt::NoPen}, PenRouge10{Qt::NoPen}, PenVert10{Qt::NoPen}, PenBleu10{Qt::NoPen};
inline QPen PenNoirTranslucide1{Qt::NoPen}, PenOrange1{Qt::NoPen}, PenOrange3{Qt::NoPen};
inline QPen PenGris1{Qt::NoPen}, PenGris4{Qt::NoPen}, PenNoir8{Qt::NoPen};
inline QPen PenBlanc1{Qt::NoPen}, PenBlanc2{Qt::NoPen}, PenNoir2{Qt::NoPen}, PenBlanc4Page{Qt::NoPen};
inline QPen PenNoirFleche1{Qt::NoPen}, PenNoirTirets1{Qt::NoPen}, PenRougeTirets4{Qt::NoPen};
inline QPen PenDetourage{Qt::NoPen};
inline QPen PenContourGris{Qt::NoPen}, PenContourBleu{Qt::NoPen}, PenContourRouge{Qt::NoPen};
// Shared brushes; Qt::NoBrush when not made.
inline QBrush BrushBleuApercu, BrushJauneApercu, BrushMagenta, BrushCyan, BrushJaune;
inline QBrush BrushRouge, BrushRougeTranslucide, BrushNoirTranslucide, BrushBlanc;
inline QBrush BrushMauveVoile, BrushBleuVoile, BrushVertVoile, BrushBleu, BrushVert;
inline QBrush BrushRougeFonce, BrushGrisBleu, BrushLavandeTranslucide, BrushGrisClair;
inline QBrush BrushNoir, BrushBleuClair, BrushGrisTranslucide;
inline QBrush BrushDamier;        // large checker board, black on white
inline QBrush BrushHachureRouge;  // red backward diagonals on a transparent background
// Pictures of the layers panel.
inline QImage ImageOeil, ImageOeilTrans, ImageReset, ImageCadenas, ImageDossier;
inline QImage ImageTriangleOuvert, ImageTriangleFerme;
// White picture of the reference canvas size: drawn at 0, 0 it clears the canvas.
inline QImage CacheFondVide;
// Screen and start view (Zoom, offsets: screen = document x zoom + offset).
inline int32_t EcranLargeur = 0, EcranHauteur = 0;
inline int32_t EcranRefLargeur = 0, EcranRefHauteur = 0; // 1920 x 1200 once computed
inline float Zoom = 0;
inline float CentrageX = 0, CentrageY = 0;
inline float DecalageX = 0, DecalageY = 0;
// Marker regions of the gradient bar (7) and of the margin bar (4).
inline std::array<RegionHandle, 7> RegionsMarqueursDegrade{};
inline std::array<RegionHandle, 4> RegionsMarqueursMarge{};
// True while the program itself changes the font box.
inline bool MajPoliceEnCours = false;
// The plug-in host's collection; this platform runs no filter plug-in, so it stays empty.
inline std::vector<mod_InitialisationDestruction::ElementPlugIn> DossierPlugIns;
// Resources of the editing subsystems that the close frees.
inline MatrixHandle MotifMatrix;
inline MatrixHandle MatriceInverse;
inline RegionHandle RegionPaint;
inline QBrush MotifTexture, MotifSelection;
inline QImage MotifImage;
inline QImage curImage, curImageRoot, AncCurImageRoot, curImageTemp;
inline QImage sImage, sImageRoot;
inline QImage curImageRed, curImageGreen, curImageBlue, curImageGrey;
inline QImage MaskImage, sMaskImage;
inline QImage VueEnCache, mImagePartielle, cImageMove;

// Preferences dialog, welcome window, open-mode dialog and web pages
// The start-up folder chooser edits the photos folder (true) or the projects folder.
inline bool ChoixDossierPhotos = false;
// Open mode of a photo opened over a picture: 0 replace it, 1 keep it and add
// the photo. Kept between uses so that the open-mode dialog starts on it.
inline int32_t ModeOuverture = 0;
inline bool OuvertureAnnulee = false; // the open-mode dialog was cancelled
inline bool InsertionAnnulee = false; // the insert-file dialog ended without a file
// Raster brush: diameter and half of it in pixels, kind, current hue in degrees.
inline int32_t TaillePinceau = 0;
inline int32_t RayonPinceau = 0;
inline int32_t TypePinceau = 0;
inline float TeinteCourante = 0;
// Filter chosen for picture mode: family 0 to 7 and the filter within it.
inline int32_t FamilleFiltre = 0;
inline int32_t FiltreCourant = 0;
// The two check options 4022 and 4023 of the transformation group (index 0 and 1).
inline std::array<bool, 2> OptionsTransformation{};
inline bool ModeHorizon = false; // the transformation straightens the horizon
// Addresses of the web pages the program opens; only http and https open.
inline QString AdresseTutoriels = QStringLiteral("https://quillobant.example/tutoriels");
inline QString AdresseBibliotheque = QStringLiteral("https://quillobant.example/telechargement/cliparts");
inline QString AdresseFormes = QStringLiteral("https://quillobant.example/telechargement/formes");
inline QString AdresseBibliothequeSVG = QStringLiteral("https://quillobant.example/telechargement/svg");

// Object geometry
// True while an ellipse handle drag holds its start state: rebuilding the
// ellipse's paths then leaves its second path (the drag's reference) alone.
inline vb::Bool16 DeformationEllipseEnCours = vb::False;
// Point count that the stroke-edge fittings pass (points 0 to count - 1).
inline int32_t NombrePointsBords = 0;

} // namespace mod_Declaration

#endif
