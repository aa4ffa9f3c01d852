// Project files (new, open, save, save as), the rebuild of object records
// read back from a file, and the small path and text helpers that go with them.
//
// A project file (.qbt) holds the whole document: the page list, the document
// settings, the ruler guides and, for every page, its page block followed by
// the pixels of its pictures (layout in document/project_codecs.h). Saving
// writes a temporary file and replaces the project file only once the whole
// document has been written; opening reads and checks the whole file before
// it replaces the open document.
#ifndef DOCUMENT_MOD_FICHIER_H
#define DOCUMENT_MOD_FICHIER_H

#include <QString>
#include <QStringList>
#include <cstdint>

class QImage;
class QUrl;
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

struct ObjetDessin;

namespace mod_Fichier {

// Cleans a fixed-length text read from a file: empty when it has 3 characters
// or fewer; the text before the first run of three blanks when there is one;
// empty when its first character is NUL; otherwise the text unchanged.
QString NettoyerChaineFixe(const QString& texte);

// The text after the last '.' of the whole path (folders included), in lower
// case unless keepCase is true. A path without a dot is returned whole, under
// the same case rule.
QString ExtensionFichier(const QString& path, bool keepCase);
// The part after the last '/'; the whole path when it holds none.
QString NomFichier(const QString& path);
// The part up to and including the last '/'; empty when the path holds none.
QString DossierFichier(const QString& path);

// Opens or inserts one file by its extension, as the table of file endings
// gives it (pictures, PDF, documents, shapes, SVG, projects...); other
// extensions do nothing. Files named on the command line come here.
void OuvrirFichierParExtension(const QString& path);

// Turns the open document into an empty one-page project: objects, pages,
// layers, editing state, temporary pictures and the page store are cleared,
// the document loses its name. Without GarderReglages the layout-guide
// settings are reset too. The caller owns the busy flag; it ends False.
void NouveauProjet(bool GarderReglages);
// Redraws the whole canvas at once (the calligraphy tool's entry).
void ForcerRedessin();

// Opens a project file in place of the document. An empty Chemin first asks
// for the file (and on return holds the path used). With ConserverNom the
// document keeps its name, title and recent files. The file is read and
// checked whole first: a refused file leaves the open document as it was.
void OuvrirProjet(QString& Chemin, bool ConserverNom);
void OuvrirProjet(const QString& Chemin, bool ConserverNom);
// Adds a project file to the open document: its pages after the last page,
// or, for a one-page file inserted into a page that holds objects and when
// the user answers No, its objects and layers merged into the current page.
// An empty Chemin first asks for the file (and on return holds the path
// used). The file is read and checked whole first: a refused file changes
// nothing. The document keeps its name, settings and every-page objects;
// the file's ruler guides replace its own; the inserted file heads the
// recent files.
void InsererProjet(QString& Chemin);
// True when the objects of a one-page file (`objets`, element 0 unused) can
// be merged after the `objetsPage` objects and `calques` layers of the
// current page with their stacking and layer numbers within their 16-bit
// fields. An insertion whose merge would not fit is refused, with one
// message, before anything changes.
bool FusionPossible(const std::vector<ObjetDessin>& objets, int32_t calques, int32_t objetsPage);

// Before another document takes the open one's place: when the open one holds
// anything, asks whether to save it first (caption 709: Yes, No, Cancel).
// False when the user cancels, or when the save he asked for wrote nothing:
// the open document must then stay.
bool EnregistrerAvantRemplacement();
// Saves the document to its project file; hands over to save as when it has
// none or when it lies in the template folder. When pictures of the document
// cannot be found, the user is told which and asked whether to save them as
// empty pictures. True when the file was written.
bool EnregistrerProjet();
// Asks for a file name, then saves there; the document takes that name only
// once it is written. False when cancelled or failed (a message says why).
bool EnregistrerProjetSous();
// The same, after writing the picture being edited back into its file.
bool ValiderEtEnregistrerProjet();
bool ValiderEtEnregistrerProjetSous();

// Writes the whole document into a project file at `chemin` (the current page
// first goes to the page store). A picture whose file cannot be read is
// written from the pixels the program holds for it (the display copy of a
// picture on the page in memory); failing that, a picture named in
// `imagesVides` is written as an empty picture (one transparent pixel), which
// any project reader takes, and any other fails the write. Nothing replaces
// `chemin` unless every part was written; on failure `erreur` says why.
bool EcrireProjet(const QString& chemin, QString& erreur, const QStringList& imagesVides = {});

// The picture files of the document that cannot be read and whose pixels the
// program does not hold, each named once, in page order.
QStringList ImagesIntrouvables();
// Tells the user which pictures cannot be found; true when the document is
// to be written with empty pictures in their place (at once when none is
// missing).
bool AccepterImagesVides(const QStringList& manquantes);

// Clears every handle of object `index` of mod_Declaration::Objets (paths,
// regions, brushes, fonts, string formats, matrices) and its per-point drag
// flags, after the record was read back from a file. Frees nothing.
void ViderHandlesObjet(int32_t index);
// The same on a record of its own (a working copy that must not share the
// graphics objects of the record it was copied from).
void ViderHandlesObjet(ObjetDessin& objet);

// Rebuilds object `index` read back from a project file: handles cleared,
// paths, shadow, text, matrices, the working size and texture of a picture
// (whose pixel size is taille[2] x taille[3]) and its brush.
void ReconstruireObjet(int32_t index, const std::array<float, 4>& taille);

// After an open: a zero document size becomes 2048 x 1536 pixels (category
// 4, pixel format 5); then the page rectangle, the format indicator and the
// rulers from the document size.
void AjusterCadrePage();

// Estimated size in bytes of a compressed picture of that size at a quality
// (percent); EstimerPoids the same for a size already in bytes. The two take
// the quality 75 on different sides of their boundary.
float EstimerPoidsImage(float largeur, float hauteur, float qualite);
float EstimerPoids(float taille, float qualite);
// True when the path ends in "bmp" (any case) and the bitmap's header
// declares a colour table or 8 bits per pixel or fewer; false for a file that
// cannot be read.
bool BMPAvecPalette(const QString& chemin);
// The "mailto:" link of an address ("@" alone gives a bare "mailto:"), and
// its opening in the user's mail program.
QUrl LienMailto(const QString& adresse);
void OuvrirMailto(const QString& adresse);
// Open dialogs behind the import commands; each does nothing when cancelled.
void ChoisirDocument();
void ChoisirForme();
void ChoisirPSD();
void ChoisirPDF();
void ChoisirSVG();
// Parks the working picture in Box.dat of the app-data Data folder (a raw
// dump that records its size), and reloads the working picture from it; a
// parked picture of another size is refused with a message.
void MemoriserImage();
void RestaurerImageMemorisee();
QString CheminBox();

// The sample text LoremIpsum.txt of the app-data folder as a new text object
// (nothing when the file is missing), and any text file (Windows-1252) as a
// text object framed by the page, made current, laid out and undoable.
void InsererLoremIpsum();
void InsererFichierTexte(const QString& chemin);
// The frame of such a text object: the page rectangle centred on the
// reference canvas, halves rounded to even, an edge of 0 moved to 1.
QRect CadreTexteFichier();

// Makes an empty transparent picture object covering the page and makes it
// current, so that pixel editing has a layer to paint on. RetoucheActive
// tells whether it was made.
void CreerCalqueTransparent();
// The full pixel size of such a layer from the page format, and the working
// size it is reduced to.
QSize TailleCalqueTransparent();
QSize TailleTravailCalque(QSize complete);

// Document import. A picture file as a new picture object fitted to the page
// and made current (one undo step; the canvas redrawn unless the flag is
// true); a TIFF; a format read through the imaging layer's other readers. A
// file that gives no picture adds nothing and is named in a message. The
// picture of the system clipboard as a new unnamed picture object whose file
// is a new numbered temporary PNG; a null picture is said to be no valid
// format and adds nothing.
void InsererImage(const QString& path, bool SansRedessiner);
void InsererImageTIFF(const QString& path, bool SansRedessiner);
void InsererImageConvertie(const QString& path, bool ImageDeTravail);
void InsererImagePressePapier(const QImage& picture);
// The text of a document as a new black text object framed by the page, made
// current with the caret at its start: mode 0 plain text (UTF-8, UTF-16 or
// Windows-1252), 1 OpenDocument text (odt, sxw) as plain text, 2 Word (docx)
// and 3 RTF with their character formats. The document goes through the
// clipboard and the text paste, and the file joins the recent files. A file
// that cannot be read makes no object; an office document that cannot be
// read (a .doc among them) is said. With SansContenu nothing is read: the
// empty object is made current for a caller that fills, lays out and
// records it.
void ImporterDocument(const QString& path, int32_t mode, bool SansContenu);


} // namespace mod_Fichier

#endif
