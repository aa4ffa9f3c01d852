// Opening files in the picture mode: the open-file dispatcher that hands a
// file to the opener of its kind, and the picture openers themselves, which
// put a picture in place of the edited one or add it as a new picture object.
//
// Every opener reads the picture first and changes the document only once it
// is in hand and stored: a picture that cannot be read leaves the document as
// it was, and the user is told once the command has finished (caption 199
// followed by the file's ending). A picture object's pixels live in a
// numbered PNG of the temporary project folder, never overwritten.
#ifndef IO_MOD_OUVERTUREPHOTORETOUCHE_H
#define IO_MOD_OUVERTUREPHOTORETOUCHE_H

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QFile;

namespace mod_OuverturePhotoRetouche {

// Opens a file by its kind (an empty path asks for one in the open dialog).
void OuvrirFichier(const QString& MonChemin);
// Acquires a picture from the scanner as a new picture object and goes back
// into the picture mode.
void AcquerirScanner();

// The picture in place of the current picture object's: BMP, GIF, PNG, JPEG
// and ICO; TIFF; the formats read through the imaging layer's other readers.
void RemplacerImage(const QString& MonChemin);
void RemplacerImageTIFF(const QString& MonChemin);
void RemplacerImageConvertie(const QString& MonChemin);
// The picture as a new picture object on top of the current layer, made current.
void AjouterImage(const QString& MonChemin);
void AjouterImageTIFF(const QString& MonChemin);
void AjouterImageConvertie(const QString& MonChemin);

// How a picture reaches its temporary file: copied byte for byte (common
// formats within the pixel budget), or written as PNG.
enum class Route { Commune, TIFF, Convertie };
// The route of a picture file by its ending.
Route RoutePour(const QString& path);

// Adds the picture as a new picture object fitted to the page and returns its
// index, or -1 (nothing added, the message on its way) when it cannot be read
// or stored. Counts the picture and puts the file at the head of the recent files.
int32_t AjouterNouvelleImage(const QString& path, Route route);

// Builds a new picture object on top of the current layer from a picture in
// hand already stored in `fichier`, named `nom`, made current, and returns its
// index. A picture is fitted to the page; a layer (calque) lies at the origin
// with its own size and no page fit. -1 when it cannot be built: the object
// array and the current object are then as they were (the file is the
// caller's). Neither counts the picture nor touches the recent files.
int32_t CreerObjetImage(const QImage& picture, const QString& fichier, const QString& nom, const QString& source,
                        bool calque);

// Counts one more picture inserted into the project; from the third on,
// unless the user asked not to see it again, the pop-up suggesting to
// optimise the project is shown.
void CompterImageInseree();

// Writes into the next free numbered temporary picture; its path, or empty
// (nothing left behind) when the folder or the write fails.
QString Stocker(const std::function<bool(QFile&)>& ecrire);
// Stores the picture as an uncompressed PNG there.
QString StockerPng(const QImage& picture);
// Stores a copy of the picture file, byte for byte, there.
QString StockerCopie(const QString& source);

// ---- Helpers with the arithmetic the openers share ----

// Pixel budget of a TailleMaxImage setting (0 to 6; others as 0).
int64_t BudgetPixels(int32_t taille);
// The size a picture of w x h keeps under the budget: itself when w x h is
// not above it, else reduced with its proportions (single precision, halves
// to even).
QSize TailleDansBudget(int32_t w, int32_t h, int64_t budget);
// Left, top, width and height of the frame of a picture whose display
// texture is wi x hi: the page's width (landscape) or height (portrait and
// square), centred on the reference canvas, 10 pixels higher.
std::array<int32_t, 4> CadreImage(int32_t wi, int32_t hi);

// Names the file in mod_Declaration::FichierCourant and shows, 10 ms later
// (once the current command has finished), caption 199 followed by the last
// three characters of the path in capitals and a stop. Several failures
// before it shows give one message, naming the last.
void SignalerEchecChargement(const QString& path);

} // namespace mod_OuverturePhotoRetouche

#endif
