/*
 * Answers every question about a file ending from one list of lower-case endings, built on the
 * first call and unchanged afterwards. The three queries go through Trouver, which scans the list
 * in order, and an ending it does not find gives Format::Aucun or false.
 */
#include "io/file_formats.h"

#include "platform/image_io.h"

namespace file_formats {

const std::vector<Ligne>& Table() {
    static const std::vector<Ligne> table = [] {
        struct Groupe {
            const char* extensions;
            Format format;
            Exception exception;
        };
        static const Groupe groupes[] = {
            {"bmp gif png jpg ico", Format::Image, Exception::Aucune},
            {"tif tiff", Format::ImageTIFF, Exception::Aucune},
            {"psd", Format::PSD, Exception::ImageObjetAplatie},
            {"mng jng j2k j2c pcx wmf wbmp tga pgx ras pnm", Format::ImageConvertie, Exception::Aucune},
            {"pdf", Format::PDF, Exception::Aucune},
            {"txt", Format::Texte, Exception::Aucune},
            {"rtf", Format::RTF, Exception::Aucune},
            {"odt sxw", Format::OpenOffice, Exception::Aucune},
            {"doc docx", Format::Word, Exception::Aucune},
            {"qbt", Format::Projet, Exception::Aucune},
            {"vxs", Format::Forme, Exception::Aucune},
            {"svg", Format::SVG, Exception::Aucune},
            {"eps ps ai", Format::EPS, Exception::Aucune},
        };
        std::vector<Ligne> lignes;
        for (const Groupe& g : groupes)
            for (const QString& e : QString::fromLatin1(g.extensions).split(QLatin1Char(' ')))
                lignes.push_back({e, g.format, g.exception});
        // The camera raw endings come last and Trouver returns the first match, so an ending
        // already listed above would keep the format given there.
        for (const QString& e : qb::CameraRawExtensions())
            lignes.push_back({e, Format::ImageConvertie, Exception::Aucune});
        return lignes;
    }();
    return table;
}

namespace {

const Ligne* Trouver(const QString& extension) {
    // The table is in lower case, so only the argument needs folding: "JPG" finds "jpg", while
    // ".jpg" with its dot finds nothing.
    const QString cle = extension.toLower();
    for (const Ligne& ligne : Table())
        if (ligne.extension == cle) return &ligne;
    return nullptr;
}

} // namespace

Format FormatPourExtension(const QString& extension) {
    const Ligne* ligne = Trouver(extension);
    return ligne ? ligne->format : Format::Aucun;
}

Format FormatRecent(const QString& extension) {
    const Ligne* ligne = Trouver(extension);
    return ligne ? ligne->format : Format::Aucun;
}

bool ImageObjetParConversion(const QString& extension) {
    const Ligne* ligne = Trouver(extension);
    // The exception makes "psd" true here although its format is PSD; "tif" and "png" give false.
    return ligne && (ligne->format == Format::ImageConvertie || ligne->exception == Exception::ImageObjetAplatie);
}

} // namespace file_formats
