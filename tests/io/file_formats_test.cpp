#include "io/file_formats.h"
#include "platform/image_io.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using file_formats::Format;

// Every ending by the three questions the callers ask: the format of a
// pasted or inserted file, the opener of a recent entry, and whether a
// picture object reads the file as a converted picture.
TEST(FileFormatsTest, EndingsGiveTheirFormat) {
    struct Cas {
        const char* extension;
        Format format;
        Format recent;
        bool conversion;
    };
    const Cas cas[] = {
        {"bmp", Format::Image, Format::Image, false},
        {"jpg", Format::Image, Format::Image, false},
        {"JPG", Format::Image, Format::Image, false}, // endings ignore case
        {"Png", Format::Image, Format::Image, false},
        {"ico", Format::Image, Format::Image, false},
        {"jpeg", Format::Aucun, Format::Aucun, false}, // never listed
        {"tif", Format::ImageTIFF, Format::ImageTIFF, false},
        {"TIFF", Format::ImageTIFF, Format::ImageTIFF, false},
        {"mng", Format::ImageConvertie, Format::ImageConvertie, true},
        {"j2k", Format::ImageConvertie, Format::ImageConvertie, true},
        {"pnm", Format::ImageConvertie, Format::ImageConvertie, true},
        {"cr2", Format::ImageConvertie, Format::ImageConvertie, true}, // camera raw
        {"DNG", Format::ImageConvertie, Format::ImageConvertie, true},
        {"jp2", Format::Aucun, Format::Aucun, false}, // the picture reader knows it; no opener takes it by its ending
        {"pdf", Format::PDF, Format::PDF, false},
        {"txt", Format::Texte, Format::Texte, false},
        {"rtf", Format::RTF, Format::RTF, false},
        {"odt", Format::OpenOffice, Format::OpenOffice, false},
        {"sxw", Format::OpenOffice, Format::OpenOffice, false},
        {"doc", Format::Word, Format::Word, false},
        {"docx", Format::Word, Format::Word, false},
        {"qbt", Format::Projet, Format::Projet, false},
        {"vxs", Format::Forme, Format::Forme, false},
        {"svg", Format::SVG, Format::SVG, false},
        {"eps", Format::EPS, Format::EPS, false},
        {"ps", Format::EPS, Format::EPS, false},
        {"ai", Format::EPS, Format::EPS, false},
        {"", Format::Aucun, Format::Aucun, false},
        {"xyz", Format::Aucun, Format::Aucun, false},
        // "ocx" (a control library, not a document) is nothing anywhere, and
        // a layered picture is flattened when it fills a picture object.
        {"ocx", Format::Aucun, Format::Aucun, false},
        {"psd", Format::PSD, Format::PSD, true},
        {"PSD", Format::PSD, Format::PSD, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(file_formats::FormatPourExtension(c.extension), c.format);
        EXPECT_EQ(file_formats::FormatRecent(c.extension), c.recent);
        EXPECT_EQ(file_formats::ImageObjetParConversion(c.extension), c.conversion);
    }
}

// Each ending is listed once, in lower case, and every camera raw ending
// that the picture reader develops is a converted picture.
TEST(FileFormatsTest, EachEndingOnceAndCameraRawFromTheReader) {
    std::set<QString> vues;
    for (const file_formats::Ligne& ligne : file_formats::Table()) {
        EXPECT_TRUE(vues.insert(ligne.extension).second) << ligne.extension.toStdString();
        EXPECT_EQ(ligne.extension, ligne.extension.toLower());
        EXPECT_NE(ligne.format, Format::Aucun);
    }
    for (const QString& raw : qb::CameraRawExtensions())
        EXPECT_EQ(file_formats::FormatPourExtension(raw), Format::ImageConvertie) << raw.toStdString();
}

} // namespace
