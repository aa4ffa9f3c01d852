// Storage of the shared variables of state_resources.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "core/state_resources.h"

namespace mod_Declaration {

QString DossierPinceaux;
QString DossierMotifsPV;
QString CheminImageTemp;
QString DossierUndo;
QString DossierUndoImage;
// These vectors start with no elements at all, not even the reserved element 0, so that entry must
// be added before code indexes them or counts from 1. On an empty one, size() - 1 wraps to a huge
// unsigned value.
std::vector<ObjetDessin> Objets;
std::vector<ObjetDessin> ObjetsToutesPages;
std::vector<ObjetDessin> ObjetsCopies;
std::vector<ObjetDessin> FormesPinceau;
std::vector<ObjetDessin> CopiesFormesPinceau;
std::vector<EntreePage> Pages;
std::vector<Repere> GuidesRegleH;
std::vector<Repere> GuidesRegleV;
QString PoliceCourante;
// A QCursor needs the QGuiApplication, but these globals are constructed before main runs; an
// empty optional builds nothing until a cursor is assigned. Test it before dereferencing, since
// reading an empty optional is undefined behaviour.
std::optional<QCursor> CurseurFleche;
std::optional<QCursor> CurseurDeplacement;
std::optional<QCursor> CurseurFlecheHaut;
std::optional<QCursor> CurseurAttente;
std::optional<QCursor> IconeCouteau;
std::optional<QCursor> IconePipette;
std::optional<QCursor> IconeBrosse;
std::optional<QCursor> CurseurCrea, CurseurCreaU, CurseurCreaI, CurseurCreaE;
std::optional<QCursor> CurseurBezier, CurseurBezierU, CurseurBezierI, CurseurBezierE;
std::optional<QCursor> CurseurCrayon, CurseurCrayonU, CurseurCrayonI, CurseurCrayonE;
std::optional<QCursor> CurseurCalli, CurseurCalliU, CurseurCalliI, CurseurCalliE;
std::optional<QCursor> CurseurGlyph, CurseurOmbre, CurseurFill, CurseurHand, CurseurDrag;
std::optional<QCursor> CurseurBalanceCouleurs, CurseurBalance, CurseurContraste;
std::optional<QCursor> CurseurDeplacerTexte, CurseurCouperTexte, CurseurCollerTexte;
std::optional<QCursor> CurseurFlecheDroite, CurseurFlecheBas;
std::optional<QCursor> CurseurRedimH, CurseurRedimV, CurseurIBeam;
QImage ImageSonde;
QImage ImageCentreRotation;
RegionHandle RegionCentreSonde;
RegionHandle RegionCentreRotation;
// A default QImage is null, with width and height 0 and no pixel buffer, until a picture is
// assigned.
QImage oImage;
QImage oImageRoot;
mod_InitialisationDestruction::TableApercu ApercuSvg;
mod_InitialisationDestruction::TableApercu ApercuPdf;
mod_InitialisationDestruction::TableApercu ApercuEps;
mod_InitialisationDestruction::TableApercu ApercuAi;
mod_InitialisationDestruction::SurfaceDessin SurfaceCanvas;
mod_InitialisationDestruction::SurfaceDessin SurfaceCurseur;
mod_InitialisationDestruction::SurfaceDessin SurfaceProfil;
mod_InitialisationDestruction::SurfaceDessin SurfaceCalques;
mod_InitialisationDestruction::SurfaceDessin SurfacePages;
mod_InitialisationDestruction::SurfaceDessin SurfaceDegrade;
mod_InitialisationDestruction::SurfaceDessin SurfaceMarge;
QString FamilleArial;
// Optional for the same reason as the cursors: a QFont should not be built before the application
// object exists.
std::optional<QFont> PoliceArial8, PoliceArial5, PoliceArial12;
// The explicit Qt::NoPen matters: a default QPen is a solid black line of width 1, so a pen
// declared here without it would draw visibly before being set.
QPen PenBleuTranslucide1{Qt::NoPen}, PenRougeFonce1{Qt::NoPen}, PenNoir1{Qt::NoPen};
QPen PenCyan1{Qt::NoPen}, PenMagenta1{Qt::NoPen}, PenVert1{Qt::NoPen};
QPen PenJaune4{Qt::NoPen}, PenBleu4{Qt::NoPen}, PenMagenta4{Qt::NoPen}, PenCyan4{Qt::NoPen};
QPen PenBlanc4Apercu{Qt::NoPen}, PenNoir4{Qt::NoPen}, PenBlanc3{Qt::NoPen};
QPen PenGrisFin{Qt::NoPen}, PenRouge10{Qt::NoPen}, PenVert10{Qt::NoPen}, PenBleu10{Qt::NoPen};
QPen PenNoirTranslucide1{Qt::NoPen}, PenOrange1{Qt::NoPen}, PenOrange3{Qt::NoPen};
QPen PenGris1{Qt::NoPen}, PenGris4{Qt::NoPen}, PenNoir8{Qt::NoPen};
QPen PenBlanc1{Qt::NoPen}, PenBlanc2{Qt::NoPen}, PenNoir2{Qt::NoPen}, PenBlanc4Page{Qt::NoPen};
QPen PenNoirFleche1{Qt::NoPen}, PenNoirTirets1{Qt::NoPen}, PenRougeTirets4{Qt::NoPen};
QPen PenDetourage{Qt::NoPen};
QPen PenContourGris{Qt::NoPen}, PenContourBleu{Qt::NoPen}, PenContourRouge{Qt::NoPen};
// Unlike the pens, these need no initialiser: a default QBrush already has the style Qt::NoBrush
// and fills nothing.
QBrush BrushBleuApercu, BrushJauneApercu, BrushMagenta, BrushCyan, BrushJaune;
QBrush BrushRouge, BrushRougeTranslucide, BrushNoirTranslucide, BrushBlanc;
QBrush BrushMauveVoile, BrushBleuVoile, BrushVertVoile, BrushBleu, BrushVert;
QBrush BrushRougeFonce, BrushGrisBleu, BrushLavandeTranslucide, BrushGrisClair;
QBrush BrushNoir, BrushBleuClair, BrushGrisTranslucide;
QBrush BrushDamier;
QBrush BrushHachureRouge;
QImage ImageOeil, ImageOeilTrans, ImageReset, ImageCadenas, ImageDossier;
QImage ImageTriangleOuvert, ImageTriangleFerme;
QImage CacheFondVide;
// Valid indices are 0 to 6 here and 0 to 3 in the next array; the empty braces value-initialise
// each handle.
std::array<RegionHandle, 7> RegionsMarqueursDegrade{};
std::array<RegionHandle, 4> RegionsMarqueursMarge{};
std::vector<mod_InitialisationDestruction::ElementPlugIn> DossierPlugIns;
MatrixHandle MotifMatrix;
MatrixHandle MatriceInverse;
RegionHandle RegionPaint;
QBrush MotifTexture, MotifSelection;
QImage MotifImage;
// QImage copies share their pixels until one is modified, so assigning one of these to another is
// cheap. A writable pointer taken from bits() before such a copy can still change both, so fetch
// it again afterwards.
QImage curImage, curImageRoot, AncCurImageRoot, curImageTemp;
QImage sImage, sImageRoot;
QImage curImageRed, curImageGreen, curImageBlue, curImageGrey;
QImage MaskImage, sMaskImage;
// Assigning QImage() to one of these releases its pixels only once no other copy shares them.
QImage VueEnCache, mImagePartielle, cImageMove;

} // namespace mod_Declaration
