// The program's shared module-level state: the variables that many modules
// read and write. Each variable lives here once, under the heading of the
// subsystem that gives it its meaning; look in docs/NAMES.md before adding one.
#ifndef APP_MOD_DECLARATION_H
#define APP_MOD_DECLARATION_H

#include "app/PreferencesFichier.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/TransformationEcran.h"
#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "document/PointsNoeud.h"
#include "document/mod_SelectionMatricielle.h"
#include "ui/Repere.h"
#include "ui/mod_Vignette.h"

#include <QCursor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include <QString>
#include <array>
#include <atomic>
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
// Captions of the program's own messages, numbered from
// mod_Chargement::FirstOwnCaption in the language file: kept apart when the
// file is read, since the main window's load shortens the table above.
// Element 0 is caption FirstOwnCaption.
inline std::vector<QString> OwnCaptions;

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
// The support address shown when start-up fails; empty (no line in the
// message) unless addresses.ini sets it.
inline QString AdresseSupport;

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
// There is no site by default: empty, and a command whose address is empty
// is disabled. A packager sets them in addresses.ini (mod_Bib::ChargerAdresses).
inline QString AdresseTutoriels;
inline QString AdresseBibliotheque;
inline QString AdresseFormes;
inline QString AdresseBibliothequeSVG;

// Object geometry
// True while an ellipse handle drag holds its start state: rebuilding the
// ellipse's paths then leaves its second path (the drag's reference) alone.
inline vb::Bool16 DeformationEllipseEnCours = vb::False;
// Point count that the stroke-edge fittings pass (points 0 to count - 1).
inline int32_t NombrePointsBords = 0;

// Hit regions and transformations of the objects
inline int32_t ObjetCourantSauve = 0; // the region pass keeps the current object here
inline int32_t SelRunDebut = 0;       // run of the text caret (first of the selection)
// Fill-mask handles of picture mode (tool mode 18): points and hit regions.
inline PointF PointMasqueRemplissage1, PointMasqueRemplissage2;
inline RegionHandle RegionMasqueRemplissage1, RegionMasqueRemplissage2;
// Transformation options besides OptionsTransformation (0 image, 1 contour):
// text deformation and the envelope variant that lets tool modes 8 and 10 transform.
inline vb::Bool16 DeformerTexte = vb::False;
inline int32_t GenreEnveloppe = 0;
inline vb::Bool16 TransformationEnveloppe = vb::False;
inline vb::Bool16 MiseAEchelleTexte = vb::False; // a text is transformed as a whole
// Mask filter and blend layer state read by the picture-mode routing.
inline vb::Bool16 FiltreMasqueOuvert = vb::False;
inline vb::Bool16 MasqueVisible = vb::False;
inline vb::Bool16 TransformerMasque = vb::False;
inline vb::Bool16 EditionMasque = vb::False;
inline int32_t EtatOutilMasque = 0;
inline int32_t GenreBrossePinceau = 0;
inline int32_t GenreBrosseEffet = 0;
inline vb::Bool16 MotifActif = vb::False;
// Matrix selection of picture mode, counted from 1; records 1 to the limit are
// the first group (one per object), the rest up to the count the second.
inline std::vector<FormeSelection> SelectionsMatricielles;
inline int32_t LimiteSelectionsMatricielles = 0;
inline int32_t NombreSelectionsMatricielles = 0;
inline vb::Bool16 PremierGroupeSelections = vb::False;
// Selection, position panel and page rectangle (document pixels).
inline vb::Bool16 MultiSelection = vb::False;
inline vb::Bool16 LTWHOuvert = vb::False;
inline int32_t AncrageHorizontal = 0; // 1 left, 2 centre, 3 right
inline int32_t AncrageVertical = 0;   // 1 top, 2 centre, 3 bottom
inline int32_t PageGauche = 0, PageHaut = 0;
inline int32_t PageLargeur = 0, PageHauteur = 0;

// Creating, deleting and reshaping objects
// Options of the shape tools (16-bit flags, memory only): new shapes get an
// outline; the rectangle tool draws rounded rectangles; at most one of the
// three modes combines the next shape drawn with the current object.
inline vb::Bool16 AvecBordure = vb::True;
inline vb::Bool16 RectangleArrondi = vb::False;
inline vb::Bool16 ModeUnion = vb::False, ModeIntersection = vb::False, ModeExclusion = vb::False;
inline uint32_t CouleurBordure = 0; // RGB value (byte 0 red)
// Deletion: current table cell, count of picture objects, page numbers being
// edited, pen of the freehand palette (0 and 1 are not vector brushes).
inline int32_t CelluleCourante = 0;
inline int32_t NombreImages = 0;
inline vb::Bool16 PaginationEnEdition = vb::False;
inline int32_t CalligraphieCourante = 0;
// Layers: the current layer, one flag per layer (upper bound = layer count),
// the rows of the layers panel.
inline int32_t CalqueCourant = 1;
inline std::vector<vb::Bool16> EtatsCalques;
inline std::vector<LigneCalque> ListeCalques;
// Canvas pointer: at the press and of the previous event (whole canvas
// pixels), current (canvas pixels); the button is held; handle kind dragged.
inline int32_t SourisDepartX = 0, SourisDepartY = 0;
inline float SourisX = 0, SourisY = 0;
inline int32_t SourisPixelX = 0, SourisPixelY = 0;
inline vb::Bool16 SourisEnfoncee = vb::False;
inline int32_t TypePoignee = 0;
// Text attributes that new runs take, the pending text operation (0 copies
// all seven), the caret and selection, and the quotation-mark state.
inline int32_t OperationTexte = 0;
inline uint8_t AlignementCourant = 0;
inline float TailleCourante = 0;
inline vb::Bool16 GrasCourant = vb::False, ItaliqueCourant = vb::False, SouligneCourant = vb::False;
inline int32_t SelPosDebut = 0, SelRunFin = 0, SelPosFin = 0;
inline std::array<vb::Bool16, 4> EtatGuillemets{};
// Handle drags of rounded rectangles and ellipses: the nodes at the drag
// start, the reference direction, the ellipse's bounds at the drag start.
inline vb::Bool16 RectangleArrondiMemorise = vb::False;
inline std::vector<PointsNoeud> NoeudsOrigine;
inline float AngleRectangleArrondi = 0;
inline RectangleF CadreEllipseOrigine;

// View navigation: guides and snapping, layout grid, zoom, scroll bars, rulers,
// page format, light/dark range bar
// The layout grid's settings are RepereLignesV/H, RepereGouttiere,
// RepereProportions and RepereCadre (Preferences block); the print flag is
// kept for the session only.
inline vb::Bool16 GrilleImprimer = vb::False;
// The guide under the pointer (TypePoignee 22 vertical, 23 horizontal) and
// the drags that freeze the redraw: a guide, or a move of the selection with snapping.
inline int32_t RepereCourant = 0;
inline vb::Bool16 DeplacementRepereV = vb::False, DeplacementRepereH = vb::False;
inline vb::Bool16 AimantationActive = vb::False;
// Pointer minus the moved frame's edges and centres at the start of a move (canvas pixels).
inline float EcartGauche = 0, EcartHaut = 0, EcartDroite = 0, EcartBas = 0;
inline float EcartCentreX = 0, EcartCentreY = 0;
// Ruler cursors (vertical ruler, horizontal ruler); empty when not made.
inline std::optional<QCursor> CurseurRegleV, CurseurRegleH;
// View changes: a zoom or scroll step redraws; deferred work pending; a pixel
// scroll awaits the deferred pass; the Bezier mode is redrawn by the timer;
// a wheel step went to the PDF viewer.
inline vb::Bool16 ChangementVue = vb::False;
inline vb::Bool16 ZoomDiffere = vb::False;
inline vb::Bool16 DefilementPixel = vb::False;
inline vb::Bool16 RedessinDiffere = vb::False;
inline vb::Bool16 MoletteBloquee = vb::False;
// Busy states that refuse a view change.
inline vb::Bool16 DefilementEnCours = vb::False; // a text or table view scroll redraws
inline vb::Bool16 Effet3DEnCours = vb::False;
inline vb::Bool16 InterligneEnCours = vb::False; // the line-spacing slider is dragged
inline vb::Bool16 PanoramiqueEnCours = vb::False; // the canvas is panned with the mouse
// Keyboard focus outside the canvas keeps the wheel from zooming.
inline vb::Bool16 FocusPolicesCarSpe = vb::False, FocusBibliothequeFormes = vb::False;
inline vb::Bool16 FocusListePolices = vb::False;
inline vb::Bool16 CanevasActif = vb::False;
// Picture-mode state that picks the quick redraw of a view change.
inline vb::Bool16 TextureImageAJour = vb::False;
inline int32_t TypeCalligraphie = 0;
inline vb::Bool16 MasquePresent = vb::False;
inline vb::Bool16 EditionFusion = vb::False;
inline vb::Bool16 ApercuMotif = vb::False;
inline int32_t FamillePinceau = 0;
inline int32_t TypeRemplissage = 0; // 0 colour, 1 texture, 2 transparency
inline int32_t ModeRemplissage = 0;
inline int32_t TypeMasque = 0;
inline vb::Bool16 RecreationMasque = vb::False;
inline vb::Bool16 CalqueTransparent = vb::False;
// Page format: predefined family and entry of the page setup, physical unit.
inline int32_t TypeFormat = 0;
inline int32_t SousTypeFormat = 0;
inline vb::Bool16 FormatPhysique = vb::False;
// Display copies of pictures: level 0 to 6, base diagonal, last scale.
inline int32_t ResolutionAffichage = 0;
inline int32_t DiagonaleAffichage = 1280;
inline float EchelleAffichage = 1;
inline vb::Bool16 FenetreMailOuverte = vb::False;
// Slide-in of tool windows: left edge in twips while sliding.
inline int32_t GaucheGlissement = 0;
// The program is filling controls; their change events are ignored.
inline vb::Bool16 MiseAJourEnCours = vb::False;
// Light/dark range bar: marker positions (fractions, 1 left, 2 right; 0 unused),
// hover and drag choice, the grab offsets, and the filter's bounds, which the
// worker's filter pass reads.
inline std::array<float, 3> PositionsMarqueurs{0.0f, 0.0f, 1.0f};
inline std::array<vb::Bool16, 3> MarqueursSurvoles{};
inline std::array<vb::Bool16, 3> MarqueursChoisis{};
inline uint8_t MarqueurActif = 0;
inline float EcartPlageGauche = 0, EcartPlageDroit = 0;
inline std::atomic<int32_t> BorneClairFonceBas{0}, BorneClairFonceHaut{255};
inline vb::Bool16 ReglageEnCours = vb::False;
inline vb::Bool16 SurvolBarreEfface = vb::False;
// Filter preview flags touched by the range bar.
inline vb::Bool16 ApercuRapide = vb::False;
inline vb::Bool16 AfficherCanal = vb::False;
inline vb::Bool16 ApercuDesactive = vb::False;
inline vb::Bool16 PasseFinaleFiltre = vb::False;
inline vb::Bool16 RetablissementEnCours = vb::False;

// Clipboards and pictures
// Internal object clipboard: the current index at the last copy (above 0 once
// something was copied), the copied selection's top-left (document units),
// the last left-button release on the canvas (screen pixels) and the
// objects before the glyph line.
inline int16_t IndexObjetCopie = 0;
inline float OrigineCopieX = 0, OrigineCopieY = 0;
inline float DernierClicX = 0, DernierClicY = 0;
inline int32_t NombreObjetsAvantGlyphes = 0;
// Empty-layer links of the layers panel: [0][L] the layer listed after the
// empty layer L (20000 when none), [1][L] the link back; 0 for a layer with objects.
inline std::array<std::vector<int32_t>, 2> TableCalques;
// The system clipboard held nothing the program pastes, at the last look.
inline vb::Bool16 PressePapierEstVide = vb::True;
// Remembered fill colour (RGB) and picture path of the colour/picture copy.
inline uint32_t CouleurCopiee = 0;
inline vb::Bool16 CouleurCopieeValide = vb::False;
inline QString ImageCopiee;
inline vb::Bool16 ImageCopieeValide = vb::False;
// Pixel size of the picture last loaded into a texture brush, and of the
// texture bitmap (display-sized copy); texture quality level 0 to 6.
inline int32_t LargeurImageSource = 0, HauteurImageSource = 0;
inline int32_t ImageLargeur = 0, ImageHauteur = 0;
inline int32_t QualiteTexture = 0;
// The 3D-effect tool works by angles (false: it moves the picture's corners).
inline vb::Bool16 Effet3DParAngles = vb::True;

// Canvas redraw, presentation and selection frames
// The canvas back buffer with its drawing state; its size follows the drawing
// box (frm_SVG.picDraw), which BoiteDessin points to once the window has made it.
inline CanvasGraphics GraphicsCanvas;
inline QPointer<QWidget> BoiteDessin;
// The display colour transform; empty while colour management is off.
inline std::shared_ptr<TransformationEcran> TransformationAffichage;
// Set when the main window starts unloading: nothing is presented any more.
inline vb::Bool16 DechargementEnCours = vb::False;
// Requests of the redraw that the owners of the canvas drop or defer.
inline vb::Bool16 FermetureQRCode = vb::False;
inline vb::Bool16 RedessinSuspendu = vb::False;
inline vb::Bool16 DeplacementCadreObjet = vb::False;
inline vb::Bool16 SelectionRectangleEnCours = vb::False;
inline vb::Bool16 IgnorerRedessin = vb::False;
inline vb::Bool16 TraceGuidePV = vb::False;
inline vb::Bool16 PanneauEnMouvement = vb::False;
inline vb::Bool16 ImagePreparee = vb::False;
inline vb::Bool16 CaptureBezier = vb::False;
inline vb::Bool16 ArcEnCours = vb::False;
inline vb::Bool16 RotationPVOuverte = vb::False;
inline vb::Bool16 CacheAReconstruire = vb::False;
inline vb::Bool16 BorduresAReconstruire = vb::False;
inline vb::Bool16 MessageFinEffet = vb::False;
// Backdrop of every object but the edited text or table (null when absent).
inline QImage CacheFondEdition;
// Tool state the composition reads.
inline int32_t OutilRetouche = 0;
inline int32_t TypeConstructionBezier = 0;
inline vb::Bool16 ConstructionEnCours = vb::False;
inline vb::Bool16 SourisSurCouleurs = vb::False;
inline vb::Bool16 ApercuPinceauPV = vb::False;
inline int32_t TypeEnveloppePV = 0;
inline vb::Bool16 BasculeMainLevee = vb::False;
inline int32_t CompteurAideArc = 0;
inline vb::Bool16 MarquerPointFixe = vb::False;
inline float PointFixeX = 0, PointFixeY = 0;
// A stroke or drag step was made since the canvas mouse-down.
inline vb::Bool16 TraitCommence = vb::False;
// Object pass: the object under the pointer (hit-test, hover outline), the
// zoom timer's capture without the newest object, text frames in red, the
// position panel applying a value, the vector-brush stroke in progress
// (kind 0 shape, 1 SVG; outline along the stroke; fill it; the stamped
// shapes, counted from 1), and the Bezier tool's cut hint.
inline int32_t IndexSurvol = 0;
inline int32_t ObjetSurvole = 0;
inline vb::Bool16 OmettreDernierObjet = vb::False;
inline vb::Bool16 CadresTexteEnRouge = vb::False;
inline vb::Bool16 SaisiePanneauPosition = vb::False;
inline int32_t TypePinceauPV = 0;
inline PathHandle CheminFormePV;
inline vb::Bool16 RemplirFormePV = vb::False;
inline std::vector<ObjetDessin> FormesPinceauSVG;
inline PathHandle CheminAvantCoupe;
inline int32_t CompteurAideCoupe = 0;
// Selection frame last drawn (document units) and the hit regions of its
// eight handles (slots 1 to 8; 1-4 corners from the upper left clockwise,
// 5-8 the middles of the top, right, bottom and left edges; 0 unused).
inline RectangleF CadreSelection;
inline std::array<RegionHandle, 9> RegionsPoignees{};
inline int32_t PoigneeSurvolee = 0;
inline vb::Bool16 ModeRotationCadre = vb::False;
inline vb::Bool16 TransformTexte = vb::False;
inline vb::Bool16 SelectionAvecImage = vb::False;
inline vb::Bool16 EchelleTexteVisible = vb::False;
inline vb::Bool16 MultiCellules = vb::False;
inline vb::Bool16 SelectionActive = vb::False;
// Picture-layer view of the 3D effect: picture rectangle (object space), clip
// to the outline, the four corners, frame style, a render waiting for display.
inline int32_t ImagePositionX = 0, ImagePositionY = 0;
inline int32_t ImageAffLargeur = 0, ImageAffHauteur = 0;
inline vb::Bool16 LimiterAuContour = vb::False;
inline std::array<QPoint, 4> Coins3D{};
inline vb::Bool16 ModeCadre3D = vb::False;
inline vb::Bool16 Rendu3DEnCours = vb::False;

// Project files and page store
// The document's project file (empty for a document never saved or opened)
// and its file name, shown in the window title.
inline QString CheminProjet;
inline QString NomProjet;
// The document settings as last written to or read from a project file, and
// the reserved numbers project files carry (written back as last read).
inline ::ReglagesDocument ReglagesDocument;
inline ValeursReserveesProjet ValeursReservees;
// The current page changed since its thumbnail was made; the page-number
// text of the current page; the page dragged in the page list.
inline vb::Bool16 PageModifiee = vb::False;
inline QString TexteNumeroPage;
inline int32_t PageGlissee = 0;
// Working picture of pixel editing: reference diagonal, resolution level
// (0 to 6) and the full size of the working image.
inline int32_t DiagonaleTravail = 1280;
inline int32_t NiveauResolutionTravail = 0;
inline int32_t LargeurImageComplete = 0, HauteurImageComplete = 0;
// Layout guides are printed; the option of command 7110 (guard of opening in
// picture sub-mode 7); a picture was reduced in this project; the output tab
// shown (5 print).
inline vb::Bool16 ImprimerRepere = vb::False;
inline vb::Bool16 OptionImage7110 = vb::True;
inline vb::Bool16 ReductionFaite = vb::False;
inline int32_t OngletSortie = 0;

// Main window shell and command dispatch
// Docking panes: shown as a whole; the pane shown (1 to 7 in creation order,
// 0 before any choice) and the one chosen last.
inline vb::Bool16 PanneauxVisibles = vb::True;
inline int32_t PanneauCourant = 0;
inline int32_t PanneauMemorise = 0;
// Output tabs: the panel shown before the current one (OngletSortie), the
// source of the publication view (0 drawing, 1 selection, 2 pages) and the
// picture save format chosen by the save panel.
inline int32_t PanneauSortiePrecedent = 0;
inline int32_t SourcePublication = 0;
inline int32_t FormatEnregistrement = 0;
// Busy states that drop commands and defer the close.
inline vb::Bool16 MasqueEnCours = vb::False;
inline vb::Bool16 VignettesPDFEnCours = vb::False;
// The help command opens the table of contents until the first command.
inline vb::Bool16 AideSommaire = vb::True;
// Close requests: stopped the PDF thumbnail pass; waits for the thumbnail
// loaders (photos, textures, motifs, masks, shapes, SVG, vector motifs, spare).
inline vb::Bool16 FermetureApresVignettesPDF = vb::False;
inline vb::Bool16 FermetureDemandee = vb::False;
inline std::array<vb::Bool16, 8> ChargementVignettes{};
// The save question was cancelled.
inline vb::Bool16 ReponseEnregistrer = vb::False;
// Upper bound of Objets at the latest command-state refresh.
inline int32_t IndexDernierObjet = 0;
// Filter option of command 3664 (the filter follows the mouse).
inline vb::Bool16 ReglageFiltreSouris = vb::False;
// The main window's one-time load steps have run in this run.
inline vb::Bool16 PremierChargementFait = vb::False;
// The attributes pane is being filled from the current object.
inline vb::Bool16 AffichageAttributsEnCours = vb::False;
// The filter part of the filter title, for command 40010.
inline QString TitreFiltre;
// Filter within families 1, 6 and 7; brush variant within families 0, 1, 2
// and 4; cut-out mode (0 to 2).
inline int32_t FiltreFlou = 0, FiltreMorphologie = 0, FiltreEffet = 0;
inline int32_t VariantePinceau0 = 0, VariantePinceau1 = 0, VariantePinceau2 = 0, VariantePinceau4 = 0;
inline int32_t ModeDetourage = 0;
// Progress of the worker's jobs (0 to 100), read by the progress timer.
inline std::atomic<int32_t> ValeurProgression{0};
// Text caret: visible phase, a key is held, a caret key has just moved it.
inline vb::Bool16 CurseurTexteVisible = vb::False;
inline vb::Bool16 ToucheEnfoncee = vb::False;
inline vb::Bool16 CaretDeplace = vb::False;

// Main window containers and control set-up
// Page viewer of the PDF import: the page shown, the pages chosen for import
// (index 0 to the last page), a page turned with a modifier and an arrow key
// (the thumbnail strip keeps a margin as it scrolls), a thumbnail redraw is
// queued or running.
inline int32_t PagePDFCourante = 0;
inline std::vector<vb::Bool16> PagesPDFSelection(1, vb::False);
inline vb::Bool16 PagePDFParClavier = vb::False;
inline vb::Bool16 VignettesPDFEnDessin = vb::False;
// The batch-processing wizard is docked in the main window.
inline vb::Bool16 AutomatiserAffiche = vb::False;
// Vector brush: its kind (above 1 a shaped brush) and its envelope (0 none).
inline int32_t TypePinceauVectoriel = 0;
inline int32_t EnveloppePinceauVectoriel = 0;
// Slope of the light/dark filter; shadow effect size and transparency.
inline int32_t PenteClairFonce = 0;
inline int32_t TailleOmbre = 8, TransparenceOmbre = 60;
// High-pass filter: shift the result after filtering (command 3597), option
// flag passed to the filter (command 3595); print option of command 25930.
inline vb::Bool16 Option3597 = vb::True, Option3595 = vb::False;
inline vb::Bool16 Option25930 = vb::True;

// Ribbon parameter holder
// PDF actions asked while the thumbnail pass ran; the first one set runs
// when the pass ends: close the viewer, import with text, as vectors, as pictures.
inline vb::Bool16 FermerPDFEnAttente = vb::False;
inline vb::Bool16 ImporterTextePDFEnAttente = vb::False;
inline vb::Bool16 ImporterVecteursPDFEnAttente = vb::False;
inline vb::Bool16 ImporterImagePDFEnAttente = vb::False;

} // namespace mod_Declaration

#endif
