// The one table of file endings: which format a file is taken for, and so
// which opener or importer it is handed to. Every place that picks an opener
// by a file's ending asks here. Endings are compared without regard to case.
#ifndef IO_FILE_FORMATS_H
#define IO_FILE_FORMATS_H

#include <QString>
#include <vector>

namespace file_formats {

// The format of a file, which is also its opener.
enum class Format {
    Aucun,          // not a format the program opens by its ending
    Image,          // a picture Qt reads as it is (bmp gif png jpg ico)
    ImageTIFF,      // a TIFF picture, possibly of several pages
    PSD,            // a layered picture
    ImageConvertie, // a picture first converted (camera raw, JPEG 2000, PCX, ...)
    PDF,
    Texte, // plain text
    RTF,
    OpenOffice, // an office text document (odt, sxw)
    Word,       // a word-processor document (doc, docx)
    Projet,     // a project of this program
    Forme,      // a custom shape
    SVG,
    EPS, // PostScript and Illustrator files
};

// An ending that one caller treats differently from the others.
enum class Exception {
    Aucune,
    // A layered picture: pasted, inserted or reopened, its layers are
    // imported; filled into a picture object, its flattened composite is read
    // as a converted picture.
    ImageObjetAplatie,
};

struct Ligne {
    QString extension; // lower case, no dot
    Format format;
    Exception exception;
};

// The whole table, camera raw endings included (their list is the picture
// reader's, which develops them).
const std::vector<Ligne>& Table();

// The format of a pasted, dropped or inserted file by its ending (no dot).
Format FormatPourExtension(const QString& extension);

// The format a recent-file entry is reopened as, by its ending.
Format FormatRecent(const QString& extension);

// True when a picture object filled from a file of this ending reads it as a
// converted picture rather than by Qt's readers directly.
bool ImageObjetParConversion(const QString& extension);

} // namespace file_formats

#endif
