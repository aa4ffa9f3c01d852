/*
 * Checks two text helpers of mod_Fichier with tables of inputs and expected results: one takes the
 * extension from a path, the other cleans fixed-width fields.
 */
#include "document/mod_Fichier.h"

#include <gtest/gtest.h>

TEST(FichierExtension, LastDotAndCase) {
    struct Case {
        QString path;
        bool keepCase;
        QString expected;
    };
    // The last dot of the whole path counts, even one in a folder name: "/a.b/README" gives
    // "b/readme". Without a dot the whole text comes back.
    const Case cases[] = {
        {"Photo.JPG", false, "jpg"},
        {"Photo.JPG", true, "JPG"},
        {"/a/b/archive.tar.GZ", false, "gz"},
        {"/a.b/README", false, "b/readme"},
        {"README", false, "readme"},
        {"README", true, "README"},
        {"end.", false, ""},
        {"", false, ""},
        {".bashrc", false, "bashrc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mod_Fichier::ExtensionFichier(c.path, c.keepCase), c.expected) << c.path.toStdString();
}

TEST(FichierFixedText, CleansPaddedFields) {
    const QChar nul(0);
    // Three spaces in a row end the text, two are kept. A leading NUL empties it, while trailing
    // ones stay.
    const std::pair<QString, QString> cases[] = {
        {"abc", ""},
        {"", ""},
        {"Anglais.txt         ", "Anglais.txt"},
        {"ab   cd   ", "ab"},
        {"abcd", "abcd"},
        {"ab  cd", "ab  cd"},
        {QString(4, nul), ""},
        {QString(nul) + "abc", ""},
        {QString("abcd") + nul + nul, QString("abcd") + nul + nul},
        {"    x", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(mod_Fichier::NettoyerChaineFixe(text), expected) << text.toStdString();
}
