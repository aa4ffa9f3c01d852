// The shape library's categories and the starter library written at start-up.
#include "shape_fixture.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <map>
#include <set>

namespace {

namespace D = mod_Declaration;

// Clears the chosen category before each test, since these globals keep their value from one test
// to the next.
class ShapeLibraryTest : public ShapeFixture {
protected:
    void SetUp() override {
        ShapeFixture::SetUp();
        D::IndexCategorie = 0;
        D::CategorieForme.clear();
        D::CheminCategorie.clear();
    }
    // Spells the path out instead of asking mod_Shape for it, so the tests check the folder layout
    // independently. It reads DossierDonnees at each call and follows a change of it.
    QString Forme() const { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Forme/"); }
};

TEST_F(ShapeLibraryTest, ChoosingACategorySetsItsFolderAndKeepsTheLastOneOffTheList) {
    // One call of ChoisirCategorie, with the category name before and after it.
    struct Cas {
        const char* avant; // CategorieForme before the call
        int32_t index;
        const char* categorie; // CategorieForme after it
    };
    // Valid indexes run from 0 to 77. With 78 or -1 the name from before stays, be it "Cine" or
    // empty.
    const Cas cas[] = {
        {"", 0, "MesFormes"},      {"", 1, "Forme-Pinceau"}, {"", 2, "Abecedaire"},
        {"", 32, "Forme-Simple"},  {"", 76, "Transport-Train"}, {"", 77, "Defaut"},
        {"Cine", 78, "Cine"},      {"Cine", -1, "Cine"},     {"", 78, ""},
        {"", -1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.index);
        D::CategorieForme = QString::fromUtf8(c.avant);
        // A wrong path on purpose: the folder must be rebuilt at each call, even when the index is
        // off the list and the name does not change.
        D::CheminCategorie = QStringLiteral("stale");
        mod_Shape::ChoisirCategorie(c.index);
        EXPECT_EQ(D::IndexCategorie, c.index);
        EXPECT_EQ(D::CategorieForme, QString::fromUtf8(c.categorie));
        EXPECT_EQ(D::CheminCategorie, Forme() + QString::fromUtf8(c.categorie) + "/");
    }
    // An empty folder name leaves the doubled separator at the end.
    EXPECT_TRUE(D::CheminCategorie.endsWith("/Forme//"));
}

TEST_F(ShapeLibraryTest, TheFolderNamesAreInTheComboOrder) {
    // Collects the names seen so far; inserting one a second time reports false, which is how a
    // duplicate is found.
    std::set<QString> vus;
    for (int32_t i = 0; i < mod_Shape::NombreCategories; ++i) {
        const QString nom = mod_Shape::NomDossierCategorie(i);
        EXPECT_FALSE(nom.isEmpty()) << i;
        EXPECT_TRUE(vus.insert(nom).second) << nom.toStdString();
        // Entries 2 to 76 ascend by folder name; the first two and the last do not take part.
        if (i >= 3 && i <= 76) {
            // Starting at 3 compares the pairs from (2, 3) up to (75, 76). Entry 1, Forme-Pinceau,
            // comes before Abecedaire in the list and would break the order.
            EXPECT_LT(mod_Shape::NomDossierCategorie(i - 1), nom) << i;
        }
    }
    EXPECT_EQ(mod_Shape::NomDossierCategorie(mod_Shape::CategorieMesFormes), "MesFormes");
    EXPECT_EQ(mod_Shape::NomDossierCategorie(mod_Shape::CategorieFormePinceau), "Forme-Pinceau");
    EXPECT_EQ(mod_Shape::NomDossierCategorie(mod_Shape::CategorieDefaut), "Defaut");
    // The first index past the end and the first before the start give an empty name.
    EXPECT_TRUE(mod_Shape::NomDossierCategorie(78).isEmpty());
    EXPECT_TRUE(mod_Shape::NomDossierCategorie(-1).isEmpty());
}

TEST_F(ShapeLibraryTest, AMissingCategoryFolderIsNotCreated) {
    mod_Shape::ChoisirCategorie(45);
    EXPECT_FALSE(QFileInfo::exists(D::CheminCategorie));
    // Listing a folder that does not exist gives an empty list, so the view can be filled from it
    // without a special case.
    EXPECT_TRUE(QDir(D::CheminCategorie).entryList({"*.vxs"}, QDir::Files).isEmpty());
}

TEST_F(ShapeLibraryTest, TheShownFolderFallsBackToTheDefaultCategory) {
    struct Cas {
        const char* avant;
        const char* apres;
    };
    // With no category chosen the call settles on Defaut; a category already chosen is kept.
    for (const Cas& c : {Cas{"", "Defaut"}, Cas{"Forme-Bulle", "Forme-Bulle"}}) {
        D::CategorieForme = c.avant;
        // This call is what updates both globals, so it has to come before the two checks on them.
        EXPECT_EQ(mod_Shape::DossierCategorieAffichee(), Forme() + c.apres + "/");
        EXPECT_EQ(D::CategorieForme, c.apres);
        EXPECT_EQ(D::CheminCategorie, Forme() + c.apres + "/");
    }
}

TEST_F(ShapeLibraryTest, AThumbnailShowsTheFilesPreviewAndARefusedFileNone) {
    mod_Shape::InstallerFormesDepart();
    const QImage carre = mod_Shape::VignetteForme(Forme() + "Forme-Simple/Carre.vxs", 50);
    ASSERT_FALSE(carre.isNull());
    EXPECT_EQ(carre.size(), QSize(50, 50));
    // The square's grey inside, and the white margin of the preview.
    EXPECT_LT(qGray(carre.pixel(25, 25)), 200);
    // A point near the corner lies in the margin, which has to be pure white, not just light.
    EXPECT_EQ(qGray(carre.pixel(1, 1)), 255);
    const QString abime = Forme() + "Forme-Simple/Abime.vxs";
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one: 4 + 4 + 5 = 13 bytes.
    ASSERT_TRUE(WriteTestFile(abime, QByteArray("\x64\0\0\0\x64\0\0\0court", 13)));
    const QString geant = Forme() + "Forme-Simple/Geant.vxs";
    ASSERT_TRUE(WriteTestFile(geant, QByteArray("\xff\xff\0\0\x64\0\0\0", 8)));
    // A file cut short, one with other leading bytes and one that does not exist must all end in a
    // null image.
    for (const QString& refuse : {abime, geant, Forme() + "Forme-Simple/Absent.vxs"}) {
        EXPECT_TRUE(mod_Shape::VignetteForme(refuse, 50).isNull()) << refuse.toStdString();
    }
}

TEST_F(ShapeLibraryTest, EveryShippedShapeReadsBackThroughTheCodec) {
    mod_Shape::InstallerFormesDepart();
    // Counts the shapes read back per category, to be compared with the files on disk afterwards.
    std::map<QString, int> parCategorie;
    for (const mod_Shape::FormeDepart& forme : mod_Shape::FormesDepart()) {
        const QString chemin = Forme() + forme.Categorie + "/" + forme.Nom + ".vxs";
        SCOPED_TRACE(chemin.toStdString());
        const auto f = shape_file::Lire(chemin);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->Ferme());
        // The sizes must agree before the loop below uses one index for both lists.
        ASSERT_EQ(f->Noeuds.size(), forme.Noeuds.size());
        for (size_t k = 0; k < f->Noeuds.size(); ++k) {
            EXPECT_EQ(f->Noeuds[k].Points, forme.Noeuds[k].Points);
            EXPECT_EQ(f->Noeuds[k].DebutFigure, forme.Noeuds[k].DebutFigure);
        }
        EXPECT_TRUE(vb::IsTrue(f->Noeuds.front().DebutFigure));
        // The preview shows the shape: its middle row is not all white.
        bool dessine = false;
        for (int x = 0; x < 100 && !dessine; ++x) {
            // A row takes 400 bytes and a pixel 2, so row 50 starts at byte 20000 and pixel x lies
            // 2 * x further on.
            const uint16_t v = qFromLittleEndian<uint16_t>(
                reinterpret_cast<const uchar*>(f->Apercu.Pixels.constData()) + 50 * 400 + 2 * x);
            // The top bit carries no colour. With it masked off, white is 0x7FFF, all three 5-bit
            // channels full.
            dessine = (v & 0x7FFF) != 0x7FFF;
        }
        EXPECT_TRUE(dessine);
        // The shape fills its box, so the tool and insertion size it as drawn.
        const QRectF boite = mod_Shape::MesurerForme(
            f->Noeuds, mod_Shape::CheminNoeuds(f->Noeuds, true, qb::FillMode::Winding).toQPainterPath());
        EXPECT_GE(boite.width(), 50);
        EXPECT_GE(boite.height(), 50);
        ++parCategorie[forme.Categorie];
    }
    for (const char* c : {"Forme-Simple", "Forme-Fleche", "Forme-Etoile", "Forme-Bulle"}) {
        EXPECT_GE(parCategorie[c], 4) << c;
        // The number of files equals the number of shapes in the table, so the installation left
        // none out and added none.
        EXPECT_EQ(QDir(Forme() + c).entryList({"*.vxs"}, QDir::Files).size(), parCategorie[c]) << c;
    }
    // Four keys mean that no shape belongs to a category outside the list above.
    EXPECT_EQ(parCategorie.size(), 4u);
    // Without the full collection the marker file stays absent.
    EXPECT_FALSE(QFileInfo::exists(Forme() + "ShapesDownloaded.txt"));
}

TEST_F(ShapeLibraryTest, InstallingWritesOnlyMissingFilesAndReplacesNone) {
    const QString garde = Forme() + "Forme-Simple/Carre.vxs";
    const QString manquant = Forme() + "Forme-Etoile/Etoile-5.vxs";
    // The content is not a valid shape, which shows that an existing file is kept for its name
    // alone, whatever is in it.
    ASSERT_TRUE(WriteTestFile(garde, "mien"));
    mod_Shape::InstallerFormesDepart();
    EXPECT_EQ(ReadTestFile(garde), "mien");
    // A removed starter shape comes back at the next installation, while its neighbours keep their
    // bytes.
    ASSERT_TRUE(QFile::remove(manquant));
    const QByteArray triangle = ReadTestFile(Forme() + "Forme-Simple/Triangle.vxs");
    mod_Shape::InstallerFormesDepart();
    EXPECT_TRUE(shape_file::Lire(manquant));
    EXPECT_EQ(ReadTestFile(Forme() + "Forme-Simple/Triangle.vxs"), triangle);
    EXPECT_EQ(ReadTestFile(garde), "mien");
}

TEST_F(ShapeLibraryTest, WrittenInTheBackgroundTheLibraryIsWholeOnceItsPathsAreAsked) {
    // Every file under the library, by its path in it.
    const auto fichiers = [](const QString& dossier) {
        // The keys are paths relative to the folder, so libraries under different roots can be
        // compared directly.
        std::map<QString, QByteArray> lus;
        QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            lus[chemin.mid(dossier.size())] = ReadTestFile(chemin);
        }
        return lus;
    };
    mod_Shape::EcrireFormeDefaut();
    mod_Shape::InstallerFormesDepart();
    const std::map<QString, QByteArray> enLigne = fichiers(Forme());
    // The starter shapes plus one file, the default shape.
    ASSERT_EQ(enLigne.size(), mod_Shape::FormesDepart().size() + 1);

    const QString donnees = D::DossierDonnees;
    QTemporaryDir autre, troisieme;
    D::DossierDonnees = autre.path();
    mod_Shape::LancerFormesDepart();
    // No wait is written here: asking for DossierFormes has to wait until the background writing
    // is done, or files would be missing from the comparison.
    EXPECT_EQ(fichiers(mod_Shape::DossierFormes()), enLigne);
    // A second start while the first still writes waits for it.
    D::DossierDonnees = troisieme.path();
    mod_Shape::LancerFormesDepart();
    mod_Shape::LancerFormesDepart();
    // Here the path of the default shape is asked first, so this call too has to wait for the
    // writing.
    EXPECT_TRUE(shape_file::Lire(mod_Shape::CheminFormeDefaut()));
    EXPECT_EQ(fichiers(mod_Shape::DossierFormes()), enLigne);
    // The other folders are temporary and vanish with this test, so the fixture gets its own one
    // back.
    D::DossierDonnees = donnees;
}

TEST_F(ShapeLibraryTest, NoLibraryFolderMeansNothingIsWritten) {
    const QString donnees = D::DossierDonnees;
    D::DossierDonnees.clear();
    mod_Shape::InstallerFormesDepart();
    // Restored before the check, because Forme() builds its path from this very value.
    D::DossierDonnees = donnees;
    EXPECT_FALSE(QFileInfo::exists(Forme()));
}

} // namespace
