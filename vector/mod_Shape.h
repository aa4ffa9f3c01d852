// Custom shapes: the shape tool's shape and its drawing, inserting a shape
// file as an object, and saving objects as shape files of the library.
#ifndef VECTOR_MOD_SHAPE_H
#define VECTOR_MOD_SHAPE_H

#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

class QBrush;
class QImage;
class QColor;

namespace mod_Shape {

// The default shape of the library, under the common app-data folder.
QString CheminFormeDefaut();
// The folder of the shapes the user saves.
QString DossierMesFormes();

// ---- Library categories -------------------------------------------------------------------
// The category entries of the library, numbered from 0: the user's shapes
// first, "Defaut" (the default shape's folder) last.
inline constexpr int32_t NombreCategories = 78;
inline constexpr int32_t CategorieMesFormes = 0;
inline constexpr int32_t CategorieFormePinceau = 1;
inline constexpr int32_t CategorieDefaut = 77;
// The folder that holds one folder per category, with its trailing "/".
QString DossierFormes();
// The folder name of an entry; empty off the list.
QString NomDossierCategorie(int32_t index);
// Makes the entry current: IndexCategorie takes any value, CategorieForme
// only a listed entry's name, and CheminCategorie is rebuilt from it. The
// folder is neither looked for nor created.
void ChoisirCategorie(int32_t index);
// The folder the library pane lists for the current category: an empty
// CategorieForme becomes "Defaut" first; CheminCategorie takes the folder.
QString DossierCategorieAffichee();
// A shape file's own preview scaled to a side x side tile, through the
// codec's checked read; a null picture when the file is refused.
QImage VignetteForme(const QString& path, int side);

// Tells the user that the shape file is damaged or cannot be read, naming it.
void MessageFichierRefuse(const QString& path);

// ---- Measuring outlines -------------------------------------------------------------------
// The bounds of the area the outline encloses (figures taken as closed,
// figures that enclose nothing left out); empty when it encloses nothing.
QRectF BornesSurface(const QPainterPath& contour);
// How every reader measures a shape's box, in the outline's units: a single
// straight node by its ends (a side under 10 taken as 1 wide), otherwise
// the enclosed area rounded outward to whole units; an outline that
// encloses nothing by its own bounds, a side of 0 becoming 1.
QRectF MesurerForme(const std::vector<NoeudChemin>& noeuds, const QPainterPath& contour);
// The outline of the nodes: a figure starts at each node that says so and is
// closed before the next one (and after the last) when `ferme`.
qb::GdipPath CheminNoeuds(const std::vector<NoeudChemin>& noeuds, bool ferme, qb::FillMode regle);

// ---- The shape tool's shape ---------------------------------------------------------------
// Loads the file (empty: the current shape file) into the shared shape
// buffers and makes it the tool's shape. A missing or unreadable file gives
// the default shape (an unreadable one says so once); when that cannot be
// read either the tool holds no shape. While the library pane changes its
// category it does nothing, unless there is no current shape file yet.
void ChargerFormeOutil(const QString& path);
// The tool's outline from the node buffer, both moved so that the box starts
// at the origin, and TailleFormeOutil.
void NormaliserFormeOutil();
// Entering and leaving the shape tool.
void ActiverOutilForme();
void LibererFormeOutil();

// The turn (radians) and fit that place the tool's outline, of box size
// `taille`, into `cible`: turned about its middle, then its enclosed area
// stretched onto the target. An outline that encloses nothing is stretched
// by the target over `taille`. Nothing when `taille` is empty.
std::optional<QTransform> AjusterFormeOutil(const QPainterPath& forme, QSizeF taille, double angle,
                                            const QRectF& cible);
// The object the drag of the shape tool asks for (canvas pointer state of
// mod_Declaration); nothing when the tool holds no shape.
void CreerFormeOutil();

// ---- Inserting a shape file ---------------------------------------------------------------
// The file as a new object centred on the page, with the current colours and
// options. A missing file shows caption 198; a damaged one a message naming
// it; neither changes anything.
void InsererForme(const QString& path);
// Moves the node buffer so that the shape's box is centred on the page.
void CentrerFormeSurPage();
// A new object from the node buffer with the file's open flag (0 closed).
void CreerObjetForme(int16_t ouvert);

// ---- Saving shapes ------------------------------------------------------------------------
// The preview picture of an outline as stored in a shape file (see
// shape_file.h): the box fitted into the square less a 10-pixel margin,
// outlined with the pen and filled with the brush (none when null).
QByteArray DessinerApercu(const QPainterPath& contour, const QRectF& boite, const QColor& couleurBordure,
                          float epaisseur, const QBrush* brosse, int32_t largeur, int32_t hauteur);
// The current object's preview into ApercuForme.
void CreerApercuForme(int32_t largeur, int32_t hauteur);
// Saves the current object as a shape file. An empty path asks for a name
// in the user's folder; `rafraichir` shows the library afterwards;
// `plusieursPermis` lets a multiple selection save each object instead.
void EnregistrerForme(const QString& path, bool rafraichir, bool plusieursPermis);
// A typed shape name stays a file of the folder (given with its trailing
// "/"): no folder part, no "." or "..".
bool NomAccepte(const QString& nom, const QString& dossier);
// Saves every selected object under a numbered name the user picks.
void EnregistrerFormesMultiples();
// Writes the library's default shape when it is missing.
void EcrireFormeDefaut();
// A closed library shape with the library's grey preview; false when it
// could not be written (no file left).
bool EcrireFormeBibliotheque(const QString& path, const std::vector<NoeudChemin>& noeuds);
// Nodes of straight sides: one closed figure per list of corners.
std::vector<NoeudChemin> NoeudsPolygones(const std::vector<std::vector<PointF>>& figures);

// ---- The starter library ------------------------------------------------------------------
// A library shape the program ships: its category folder, file name and nodes.
struct FormeDepart {
    const char* Categorie;
    const char* Nom;
    std::vector<NoeudChemin> Noeuds;
};
// The shapes shipped in the categories Forme-Simple, Forme-Fleche,
// Forme-Etoile and Forme-Bulle.
std::vector<FormeDepart> FormesDepart();
// Writes each shipped shape missing from the library; a file already there,
// the user's edit included, is never replaced.
void InstallerFormesDepart();
// The default shape and the shipped shapes, each written when missing as
// EcrireFormeDefaut and InstallerFormesDepart write them, on a thread of
// their own: a first start does not wait for the disk to take them. A run
// still going is waited for first.
void LancerFormesDepart();
// Returns once the shapes LancerFormesDepart writes are on disk, at once when
// none are being written. The library's paths (DossierFormes,
// CheminFormeDefaut) wait so, so no reader sees the library half-written.
void AttendreFormesDepart();

} // namespace mod_Shape

#endif
