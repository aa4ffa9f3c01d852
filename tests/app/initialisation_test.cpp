// Start values of the shared state, shared drawing resources, hatch patterns,
// screen scale, start-up loaders and the teardown at exit.
#include "app/mod_InitialisationDestruction.h"
#include "core/mod_Hachures.h"

#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "platform/folders.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontComboBox>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QtEndian>
#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace D = mod_Declaration;
namespace I = mod_InitialisationDestruction;

namespace {

// Gives each test below a data root inside its own temporary home. The shared state lives in
// namespace-wide variables, so it outlasts a test unless it is reset; tests that use this class
// start from the root and the two settings set here, then call the start-up functions themselves.
class Initialisation : public ::testing::Test {
protected:
    // Runs after the member home is constructed, so the folder asked for here already lies in the
    // temporary home; the path checks below compare it with home.dataHome().
    void SetUp() override {
        D::DossierDonnees = qb::CommonAppDataFolder();
        D::QualiteComposition = 0;
        D::LissageTexte = vb::False;
    }
    // The teardown of the shared state comes before the data root is cleared, because it needs the
    // root to find the undo and page folders it empties. Some tests have already called
    // DetruireGlobales themselves, so it must bear a second call on emptied state.
    void TearDown() override {
        // Nothing of the run may outlive the test (the cursors and painters
        // must go while the application exists).
        I::DetruireGlobales();
        D::DossierDonnees.clear();
        // These paths were built from this test's home. Left in place, they would reach into the
        // next test, where NoAppDataRootMakesNoPathAtTheFileSystemRoot expects empty ones.
        for (QString* path : {&D::DossierUndo, &D::DossierUndoImage, &D::DossierPinceaux, &D::DossierMotifsPV,
                              &D::CheminImageTemp})
            path->clear();
        D::DossierPlugIns.clear();
        D::QualiteComposition = 0;
        D::LissageTexte = vb::False;
    }
    // The rest is given without a leading slash; a folder keeps its closing one, as in
    // "UndoRedo/".
    QString quillobant(const QString& rest) const { return home.dataHome() + "/Quillobant/" + rest; }
    QString startIcones(const QString& file) const { return home.programFolder() + "/StartIcones/" + file; }
    // An icon file: transparent, with an opaque red block.
    void writeIcon(const QString& file, int size, QRect block) const {
        QImage image(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the tests read the alpha outside the block.
        image.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so nothing is painting on the
        // image when it is saved.
        QPainter(&image).fillRect(block, Qt::red);
        QDir().mkpath(home.programFolder() + "/StartIcones");
        // The content is ICO whatever the file name says, so names such as "Oeil.png.jpg" can be
        // written too. A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(image.save(startIcones(file), "ICO"));
    }
    // Runs the start-up steps in their working order: start values, then the screen scale, then
    // the surfaces. The first size goes to SurfaceCurseur and the second to SurfaceProfil; the
    // canvas and the empty backdrop come out at 1920 x 1200.
    void createAll() {
        I::InitialiserGlobales(false);
        I::CalculerEchelleEcran(1920, 1200, 15);
        I::CreerRessourcesGraphiques(QSize(100, 80), QSize(120, 40));
        I::PreparerBarreDegrade(QSize(200, 30), 1.0f);
        I::PreparerBarreMarges(QSize(300, 20));
        I::CreerCacheVide();
    }
    // Outlives TearDown, since the fixture object is destroyed after it; the teardown still finds
    // its folders.
    TempHome home;
};

TEST_F(Initialisation, StartValuesOfTheSharedState) {
    I::InitialiserGlobales(false);
    // Pairs a name for the failure message with a function that reads the value when called.
    // Returning double lets integers, floats, flags and bytes share one table.
    const std::vector<std::pair<const char*, std::function<double()>>> table = {
        {"NombrePages", [] { return D::NombrePages; }},
        {"PageCourante", [] { return D::PageCourante; }},
        {"ObjetCourant", [] { return D::ObjetCourant; }},
        {"DernierObjetCree", [] { return D::DernierObjetCree; }},
        {"ModeOutil", [] { return D::ModeOutil; }},
        {"SousModeOutil", [] { return D::SousModeOutil; }},
        {"TailleReduite", [] { return D::TailleReduite; }},
        {"RougeRemplissage", [] { return D::RougeRemplissage; }},
        {"VertRemplissage", [] { return D::VertRemplissage; }},
        {"BleuRemplissage", [] { return D::BleuRemplissage; }},
        {"CouleurRemplissage", [] { return D::CouleurRemplissage; }},
        {"CouleurFond", [] { return D::CouleurFond; }},
        {"Opacite", [] { return D::Opacite; }},
        {"EpaisseurBordure", [] { return D::EpaisseurBordure; }},
        {"IndexCouleurDetourage", [] { return D::IndexCouleurDetourage; }},
        {"OctetEnFraction[0]", [] { return D::OctetEnFraction[0]; }},
        {"OctetEnFraction[51]", [] { return D::OctetEnFraction[51]; }},
        {"OctetEnFraction[255]", [] { return D::OctetEnFraction[255]; }},
        {"TableIdentiteOctets[200]", [] { return D::TableIdentiteOctets[200]; }},
        {"CouleursDetourage[0] blue", [] { return D::CouleursDetourage[0][0]; }},
        {"CouleursDetourage[2] green", [] { return D::CouleursDetourage[2][1]; }},
        {"CouleursDetourage[5] red", [] { return D::CouleursDetourage[5][2]; }},
        {"CouleursDetourage[5] fourth byte", [] { return D::CouleursDetourage[5][3]; }},
        {"FormatsPressePapier[0]", [] { return D::FormatsPressePapier[0]; }},
        {"FormatsPressePapier[6]", [] { return D::FormatsPressePapier[6]; }},
        {"FormatsPressePapier[7]", [] { return D::FormatsPressePapier[7]; }},
        {"Objets size", [] { return D::Objets.size(); }},
        {"Objets[0].Utilise", [] { return D::Objets[0].Utilise; }},
        {"Objets[0].ProfilGradient size", [] { return D::Objets[0].ProfilGradient.size(); }},
        {"Objets[0].Cellules[0].Caracteres size", [] { return D::Objets[0].Cellules[0].Caracteres.size(); }},
        {"ObjetsCopies[0].Utilise", [] { return D::ObjetsCopies[0].Utilise; }},
        {"FormesPinceau[0].Utilise", [] { return D::FormesPinceau[0].Utilise; }},
        {"Pages size", [] { return D::Pages.size(); }},
        {"Pages[1].PixelsVignette size", [] { return D::Pages[1].PixelsVignette.size(); }},
        {"GuidesRegleV size", [] { return D::GuidesRegleV.size(); }},
        {"WindowsVistaOuPlus", [] { return D::WindowsVistaOuPlus; }},
        {"SansThread", [] { return D::SansThread; }},
        {"BudgetMemoire", [] { return D::BudgetMemoire - mod_Api::CalculerBudgetMemoire(); }},
    };
    // Same order as the table above, so a new row needs its value at the same place here. 0xC8C8C8
    // is the three fill components of 200 (0xC8) packed together. The sizes of 1 are arrays that
    // keep an element 0, and Pages has 2 because page 1 sits at index 1. The last 0 is a
    // difference, which takes the machine's own memory budget out of the check.
    const std::vector<double> expected = {1, 1, 0, 0, 0, 1, 1280, 200, 200, 200, 0xC8C8C8, 0xFFFFFF, 255, 1.0,
                                          0, 0.0, 0.2, 1.0, 200, 255, 244, 255, 0, 48896, 48897, 15, 1, -1,
                                          1, 1, 0, -1, 2, 1, 1, 1, 0, 0};
    // Must stop the test on a mismatch: the loop indexes expected with the table's size.
    ASSERT_EQ(table.size(), expected.size());
    // The comparison is exact. Entry 51 of OctetEnFraction must be 51 / 255 as the double 0.2; the
    // same value rounded to float would differ.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].second(), expected[i]) << table[i].first;

    EXPECT_EQ(D::DossierUndo, quillobant("UndoRedo/"));
    EXPECT_EQ(D::DossierUndoImage, quillobant("UndoRedoI/"));
    EXPECT_EQ(D::DossierPinceaux, quillobant("Ressources/Pinceau/"));
    EXPECT_EQ(D::DossierMotifsPV, quillobant("Ressources/MotifPV/"));
    // Not a folder but the beginning of a file name, to which the rest is added;
    // DossierProjetTemporaire gives the folder part alone.
    EXPECT_EQ(D::CheminImageTemp, quillobant("ProjetTemporaire/Temp_"));
    EXPECT_EQ(I::DossierProjetTemporaire(), quillobant("ProjetTemporaire/"));
}

// The argument tells whether Calibri is installed, so both branches run whatever fonts the machine
// has. The second call also shows that a new start replaces the font chosen before.
TEST_F(Initialisation, CurrentFontIsCalibriOnlyWhenInstalled) {
    I::InitialiserGlobales(true);
    EXPECT_EQ(D::PoliceCourante, "Calibri");
    I::InitialiserGlobales(false);
    EXPECT_EQ(D::PoliceCourante, "Arial");
}

// PhotoTemp2.png must survive: the clean-up goes by exact names, not by a pattern that would take
// in its neighbours.
TEST_F(Initialisation, StaleWorkingFilesAreGoneAfterStart) {
    ASSERT_TRUE(WriteTestFile(quillobant("Base64.txt"), "x"));
    ASSERT_TRUE(WriteTestFile(quillobant("Sauvegarde/PhotoTemp1.png"), "x"));
    ASSERT_TRUE(WriteTestFile(quillobant("Sauvegarde/PhotoTemp2.png"), "x"));
    I::InitialiserGlobales(false);
    EXPECT_FALSE(QFile::exists(quillobant("Base64.txt")));
    EXPECT_FALSE(QFile::exists(quillobant("Sauvegarde/PhotoTemp1.png")));
    EXPECT_TRUE(QFile::exists(quillobant("Sauvegarde/PhotoTemp2.png")));
}

// With an empty root, plain joining would give "/Quillobant/UndoRedo/", an absolute path at the
// top of the disk. The paths stay empty instead, and the rest of the start still takes place, as
// the page count shows.
TEST_F(Initialisation, NoAppDataRootMakesNoPathAtTheFileSystemRoot) {
    D::DossierDonnees.clear();
    I::InitialiserGlobales(false);
    EXPECT_TRUE(D::DossierUndo.isEmpty());
    EXPECT_TRUE(D::CheminImageTemp.isEmpty());
    EXPECT_EQ(D::NombrePages, 1);
}

// The temporary program folder has no StartIcones here. A missing picture must leave the optional
// empty rather than hold a blank cursor, so that callers can test for it.
TEST_F(Initialisation, WithoutStartIconesEveryBuiltCursorAndIconStaysEmpty) {
    I::InitialiserGlobales(false);
    for (const auto* c : {&D::CurseurCrea, &D::CurseurGlyph, &D::CurseurDrag, &D::CurseurHand, &D::CurseurContraste,
                          &D::CurseurFlecheDroite, &D::CurseurIBeam, &D::IconeCouteau, &D::IconePipette,
                          &D::IconeBrosse})
        EXPECT_FALSE(c->has_value());
    EXPECT_TRUE(D::ImageSonde.isNull());
    // The system's own cursors are always there.
    ASSERT_TRUE(D::CurseurFleche.has_value());
    EXPECT_EQ(D::CurseurFleche->shape(), Qt::ArrowCursor);
    EXPECT_EQ(D::CurseurDeplacement->shape(), Qt::SizeAllCursor);
    EXPECT_EQ(D::CurseurAttente->shape(), Qt::WaitCursor);
    // A clean teardown follows.
    I::DetruireGlobales();
    EXPECT_FALSE(D::CurseurFleche.has_value());
}

TEST_F(Initialisation, APictureIsReadUnderItsOwnNameOnly) {
    // Each file is the missing picture's name with a format ending added: a
    // reader that tries such endings would take it in the picture's place.
    writeIcon("Sonde.png.png", 32, QRect(0, 0, 32, 32));
    writeIcon("CurseurCrea.ico.ico", 32, QRect(0, 0, 32, 32));
    writeIcon("Brush90.ico.png", 32, QRect(0, 0, 32, 32));
    writeIcon("ColorBalance.ico.bmp", 32, QRect(0, 0, 32, 32));
    writeIcon("Oeil.png.jpg", 32, QRect(0, 0, 32, 32));
    I::InitialiserGlobales(false);
    // Both loading steps run before the checks, so it does not matter which of them reads a given
    // picture.
    I::CreerRessourcesGraphiques(QSize(100, 80), QSize(120, 40));
    EXPECT_TRUE(D::ImageSonde.isNull());
    EXPECT_FALSE(D::CurseurCrea.has_value());
    EXPECT_FALSE(D::IconeBrosse.has_value());
    EXPECT_FALSE(D::CurseurBalanceCouleurs.has_value());
    EXPECT_TRUE(D::ImageOeil.isNull());
    // The path is relative to the program folder, and a missing file gives a null image instead of
    // an error.
    EXPECT_TRUE(I::ChargerIcone("StartIcones/Brush90.ico", 24, 24).isNull());
    // Under its own name the same file is read.
    ASSERT_TRUE(QFile::rename(startIcones("Brush90.ico.png"), startIcones("Brush90.ico")));
    // The file holds a 32 x 32 picture, so the result must have been brought to the size asked
    // for.
    EXPECT_EQ(I::ChargerIcone("StartIcones/Brush90.ico", 24, 24).size(), QSize(24, 24));
}

TEST_F(Initialisation, ToolCursorsKeepTheirHotSpotsEvenOutsideThePicture) {
    // The small block sits in the top left corner, so its first opaque pixel marks where the
    // picture begins inside the cursor.
    writeIcon("CurseurCrea.ico", 32, QRect(0, 0, 4, 4));
    writeIcon("CurseurGlyph.ico", 32, QRect(0, 0, 4, 4));
    writeIcon("CurseurDrag.ico", 32, QRect(0, 0, 4, 4));
    I::InitialiserGlobales(false);

    ASSERT_TRUE(D::CurseurCrea.has_value());
    // This hot spot lies inside the picture, so the pixmap keeps its 32 x 32 size.
    EXPECT_EQ(D::CurseurCrea->hotSpot(), QPoint(8, 8));
    EXPECT_EQ(D::CurseurCrea->pixmap().size(), QSize(32, 32));

    // (-2, -30): the picture starts 2 right of and 30 below the pointer.
    ASSERT_TRUE(D::CurseurGlyph.has_value());
    const QImage glyph = D::CurseurGlyph->pixmap().toImage();
    // QCursor takes a negative hot spot as a request for the centre, so the offset has to become
    // transparent margin: 32 + 2 = 34 wide, 32 + 30 = 62 high, with the hot spot moved to the new
    // corner.
    EXPECT_EQ(glyph.size(), QSize(34, 62));
    EXPECT_EQ(D::CurseurGlyph->hotSpot(), QPoint(0, 0));
    // The picture's own pixel (0, 0) after the shift; the next check looks one pixel up and left,
    // in the margin.
    EXPECT_EQ(qAlpha(glyph.pixel(2, 30)), 255);
    EXPECT_EQ(qAlpha(glyph.pixel(1, 29)), 0);

    ASSERT_TRUE(D::CurseurDrag.has_value());
    // The same margin rule for a shift of 2 both ways: 32 + 2 = 34.
    EXPECT_EQ(D::CurseurDrag->pixmap().size(), QSize(34, 34));
    EXPECT_EQ(qAlpha(D::CurseurDrag->pixmap().toImage().pixel(2, 2)), 255);

    // A name outside the table builds nothing.
    I::CreerCurseur("CurseurInconnu");
    EXPECT_FALSE(D::CurseurBezier.has_value());
}

TEST_F(Initialisation, RotatedArrowPointsDownAndKeepsItsCentre) {
    // An arrow pointing right: a block in the right half, on the middle rows.
    writeIcon("Fleche_Droite.ico", 24, QRect(16, 10, 6, 4));
    // Repeated calls without a turn come first: if each worked on the result of the one before,
    // small shifts or blurring would add up and show in the checks below.
    for (int i = 0; i < 10; ++i) I::CreerCurseurFlecheDroite(0);
    // The angle is in radians. With y growing downwards, a quarter turn takes right to down:
    // around the centre (12, 12), the block at x 16 to 22, y 10 to 14 lands at x 10 to 14, y 16 to
    // 22.
    I::CreerCurseurFlecheDroite(static_cast<float>(M_PI / 2));
    ASSERT_TRUE(D::CurseurFlecheDroite.has_value());
    EXPECT_EQ(D::CurseurFlecheDroite->hotSpot(), QPoint(12, 12));
    const QImage image = D::CurseurFlecheDroite->pixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(12, 19)), 255); // now below the centre
    EXPECT_EQ(qAlpha(image.pixel(19, 12)), 0);   // no longer right of it
}

TEST_F(Initialisation, PreviewTablesAreReadBottomRowFirst) {
    // 2 x 2: the first row in the file (bottom) red, the second green.
    QByteArray bytes(8, 0);
    // The table begins with two 32-bit little-endian sizes, 8 bytes in all, and the pixels follow.
    qToLittleEndian<int32_t>(2, bytes.data());
    qToLittleEndian<int32_t>(2, bytes.data() + 4);
    // Four bytes a pixel, in the order blue, green, red and one more: 00 00 ff 00 is red. The
    // fourth byte is 0 here, yet the picture must come out opaque, so it is not taken as alpha.
    bytes += QByteArray::fromHex("0000ff000000ff00" "00ff000000ff0000");
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/SvgData.dat", bytes));
    // A file shorter than its sizes: the rest stays black.
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/PdfData.dat", bytes.left(12)));
    // Sizes that are not a picture.
    QByteArray huge(8, 0);
    // 100000 x 100000 is 10,000,000,000 pixels, more than 32 bits can count, so the sizes have to
    // be refused before they are multiplied for an allocation.
    qToLittleEndian<int32_t>(100000, huge.data());
    qToLittleEndian<int32_t>(100000, huge.data() + 4);
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/EpsData.dat", huge));

    I::InitialiserGlobales(false);
    EXPECT_EQ(D::ApercuSvg.Largeur, 2);
    const QImage svg = I::ImageTableApercu(D::ApercuSvg);
    // Row 1 of a QImage is the lower one, so the first row of the file has to land there.
    EXPECT_EQ(svg.pixel(0, 1), qRgb(255, 0, 0)); // bottom row
    EXPECT_EQ(svg.pixel(1, 0), qRgb(0, 255, 0)); // top row

    EXPECT_EQ(I::ImageTableApercu(D::ApercuPdf).pixel(0, 1), qRgb(255, 0, 0));
    // The cut file has 12 bytes: 8 of sizes and 4 of one pixel. That pixel is red at the bottom
    // left; its neighbour has no data and must be opaque black.
    EXPECT_EQ(I::ImageTableApercu(D::ApercuPdf).pixel(1, 1), qRgb(0, 0, 0));

    // ApercuEps was refused for its sizes and ApercuAi had no file written; both must end in the
    // same state, width 0 with a single byte in the table, which converts to a null image.
    for (const I::TableApercu* empty : {&D::ApercuEps, &D::ApercuAi}) {
        EXPECT_EQ(empty->Largeur, 0);
        EXPECT_EQ(empty->Octets.size(), 1u);
        EXPECT_TRUE(I::ImageTableApercu(*empty).isNull());
    }
}

TEST_F(Initialisation, HandleMarkersArePlacedAtTheMiddle) {
    I::InitialiserGlobales(false);
    // Element 0 is the reserved slot, so the first real object is number 1 and two elements are
    // needed.
    D::Objets.resize(2);
    D::Objets[1].Region = std::make_shared<qb::GdipRegion>(QRectF(100, 50, 200, 100));
    D::ObjetCourant = 1;
    I::PlacerCentreRotation();
    // Middle of the region: 100 + 200 / 2 = 200 across and 50 + 100 / 2 = 100 down.
    EXPECT_EQ(D::CentreRotationX, 200);
    EXPECT_EQ(D::CentreRotationY, 100);
    ASSERT_TRUE(D::RegionCentreRotation);
    // The marker's region begins at the centre point and extends 40 right and 60 down from it; it
    // is not centred on the point.
    EXPECT_EQ(D::RegionCentreRotation->GetBounds(), QRectF(200, 100, 40, 60));

    I::InitialiserCentreSonde(801, 600); // 400.5 rounds to the even 400
    EXPECT_EQ(D::CentreSondeX, 400);
    EXPECT_EQ(D::CentreSondeY, 300);
    // The region starts at the unrounded 400.5, while the stored centre is the whole number 400.
    // The two may differ by half a pixel for an odd width.
    EXPECT_EQ(D::RegionCentreSonde->GetBounds(), QRectF(400.5, 300, 40, 60));
}

TEST_F(Initialisation, SharedResourcesAreMadeAndTeardownEmptiesThem) {
    createAll();
    EXPECT_EQ(D::SurfaceCanvas.Bitmap.size(), QSize(1920, 1200));
    ASSERT_TRUE(D::SurfaceCanvas.Graphics);
    // The painter stays open on its bitmap between drawings. The teardown therefore has to end it
    // before the bitmap goes, since a paint device must not be destroyed while it is being painted
    // on.
    EXPECT_TRUE(D::SurfaceCanvas.Graphics->isActive());
    EXPECT_EQ(D::SurfaceCurseur.Bitmap.size(), QSize(100, 80));
    EXPECT_EQ(D::SurfaceProfil.Bitmap.size(), QSize(120, 40));
    EXPECT_EQ(D::SurfaceCalques.Bitmap.size(), QSize(1920, 1200));
    EXPECT_EQ(D::LargeurPages, 1920);
    ASSERT_TRUE(D::PoliceArial5.has_value());
    EXPECT_EQ(D::PoliceArial5->pointSizeF(), 5);
    EXPECT_EQ(D::PoliceArial12->pointSizeF(), 12);
    // Alpha comes first: 0x14 is 20 of 255, over a grey of 200.
    EXPECT_EQ(D::PenGrisFin.color().rgba(), 0x14C8C8C8u);
    EXPECT_EQ(D::PenGrisFin.widthF(), 0.1);
    EXPECT_EQ(D::PenNoirTirets1.style(), Qt::CustomDashLine);
    // Agrees with the start values: the outline colour index is 0, and that entry of
    // CouleursDetourage has 255 in its blue byte.
    EXPECT_EQ(D::PenDetourage.color().rgba(), 0xFF0000FFu); // blue at start
    EXPECT_EQ(D::BrushGrisTranslucide.color().rgba(), 0xB4505050u);
    EXPECT_TRUE(D::AttributsImageBrosseA.has_value());
    EXPECT_EQ(D::SurfaceDegrade.Bitmap.size(), QSize(200, 30));

    // The empty backdrop is opaque white everywhere.
    ASSERT_EQ(D::CacheFondVide.size(), QSize(1920, 1200));
    // One result for 2,304,000 pixels, so a failure prints once; the scan gives up after the first
    // row with a wrong pixel.
    bool allWhite = true;
    for (int y = 0; y < 1200 && allWhite; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(D::CacheFondVide.constScanLine(y));
        for (int x = 0; x < 1920; ++x) allWhite = allWhite && line[x] == 0xFFFFFFFFu;
    }
    EXPECT_TRUE(allWhite);

    I::DetruireGlobales();
    EXPECT_TRUE(D::SurfaceCanvas.Bitmap.isNull());
    EXPECT_FALSE(D::SurfaceCanvas.Graphics);
    for (const auto* s : {&D::SurfaceCurseur, &D::SurfaceProfil, &D::SurfaceCalques, &D::SurfacePages,
                          &D::SurfaceDegrade, &D::SurfaceMarge})
        EXPECT_TRUE(s->Bitmap.isNull() && !s->Graphics);
    EXPECT_FALSE(D::PoliceArial8.has_value());
    EXPECT_TRUE(D::FamilleArial.isEmpty());
    EXPECT_FALSE(D::AttributsImagePinceau.has_value());
    // Pens and brushes are plain values, not optionals, so their empty state is NoPen and NoBrush.
    for (const QPen* p : {&D::PenNoir1, &D::PenDetourage, &D::PenContourRouge, &D::PenRougeTirets4})
        EXPECT_EQ(p->style(), Qt::NoPen);
    for (const QBrush* b : {&D::BrushBlanc, &D::BrushDamier, &D::BrushHachureRouge, &D::BrushGrisTranslucide})
        EXPECT_EQ(b->style(), Qt::NoBrush);
    EXPECT_TRUE(D::CacheFondVide.isNull());
    EXPECT_FALSE(D::RegionsMarqueursDegrade[6]);
    EXPECT_FALSE(D::RegionsMarqueursMarge[0]);
    EXPECT_FALSE(D::CurseurAttente.has_value());

    // A second start works as the first.
    createAll();
    // The teardown must leave nothing half closed, and the creation steps must rebuild whatever it
    // emptied, the painter included.
    EXPECT_TRUE(D::SurfaceCanvas.Graphics && D::SurfaceCanvas.Graphics->isActive());
    EXPECT_EQ(D::BrushDamier.style(), Qt::TexturePattern);
}

// Both settings are taken over when the canvas is created, so they are set before
// CreerRessourcesGraphiques and the resources are made anew for each case.
TEST_F(Initialisation, CanvasFollowsCompositionAndTextSettings) {
    struct Case {
        int32_t quality;
        vb::Bool16 smooth;
        bool highQuality;
        bool gridFitted;
        int32_t contrast;
    };
    // Without text smoothing, text is fitted to the grid with contrast 4; with it, text is not
    // fitted and the contrast is 0. Composition quality 1 turns high quality on.
    for (const Case& c : {Case{0, vb::False, false, true, 4}, Case{1, vb::True, true, false, 0}}) {
        D::QualiteComposition = c.quality;
        D::LissageTexte = c.smooth;
        I::CalculerEchelleEcran(1920, 1200, 15);
        I::CreerRessourcesGraphiques();
        EXPECT_EQ(D::SurfaceCanvas.CompositionHauteQualite, c.highQuality);
        EXPECT_EQ(D::SurfaceCanvas.TexteCaleSurGrille, c.gridFitted);
        EXPECT_EQ(D::SurfaceCanvas.ContrasteTexte, c.contrast);
        EXPECT_TRUE(D::SurfaceCanvas.Graphics->testRenderHint(QPainter::Antialiasing));
        // An empty size leaves the brush window's surfaces empty.
        EXPECT_TRUE(D::SurfaceCurseur.Bitmap.isNull());
        // Empties the canvas before the next case, so that case cannot pass on a surface made with
        // the earlier settings.
        I::DetruireGlobales();
    }
}

// The tile repeats every 8 pixels and its diagonal runs from (7, 0) down to (0, 7). Between the
// lines the brush must be transparent, so filling over a picture leaves its colours there.
TEST_F(Initialisation, RedHatchAddsOnlyRedLines) {
    I::CreerHachureRouge();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(0xFF336699);
    QPainter(&picture).fillRect(picture.rect(), D::BrushHachureRouge);
    EXPECT_EQ(picture.pixel(7, 0), 0xFFFF0000u); // on the backward diagonal
    EXPECT_EQ(picture.pixel(0, 0), 0xFF336699u); // the picture shows through
    EXPECT_EQ(picture.pixel(0, 7), 0xFFFF0000u);
}

TEST_F(Initialisation, TeardownDestroysEveryObjectButElementZero) {
    I::InitialiserGlobales(false);
    // Makes a new region at each call, so no two objects share one; whether an object still holds
    // its region shows whether it was destroyed.
    const auto region = [] { return std::make_shared<qb::GdipRegion>(QRectF(0, 0, 1, 1)); };
    D::Objets.resize(4);
    D::ObjetsCopies.resize(3);
    for (auto* objets : {&D::Objets, &D::ObjetsCopies})
        for (ObjetDessin& objet : *objets) objet.Region = region();
    I::DetruireGlobales();
    // Element 0 is the slot kept for the arrays' own use, and the teardown loop starts at 1. The
    // arrays keep their length as well: the elements checked below are emptied in place.
    EXPECT_TRUE(D::Objets[0].Region);
    EXPECT_TRUE(D::ObjetsCopies[0].Region);
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(D::Objets[i].Region) << i;
    for (size_t i = 1; i < 3; ++i) EXPECT_FALSE(D::ObjetsCopies[i].Region) << i;
}

TEST_F(Initialisation, TeardownEmptiesUndoAndPageFoldersOfThePerUserRoot) {
    I::InitialiserGlobales(false);
    const QStringList folders = {"UndoRedo", "UndoRedoI", "UndoRedoP", "Pages"};
    // One file in each folder, so a folder left out of the teardown shows up by name.
    for (const QString& folder : folders) ASSERT_TRUE(WriteTestFile(quillobant(folder + "/SAVDAT1.dat"), "x"));
    ASSERT_TRUE(WriteTestFile(quillobant("Pages/Page1.dat"), "x"));
    ASSERT_TRUE(WriteTestFile(quillobant("Ressources/Modele/keep.qbt"), "x"));
    I::DetruireGlobales();
    for (const QString& folder : folders) {
        // The folders themselves must remain; the next check counts their files and ignores
        // subfolders.
        EXPECT_TRUE(QDir(quillobant(folder)).exists()) << qPrintable(folder);
        EXPECT_TRUE(QDir(quillobant(folder)).isEmpty(QDir::Files)) << qPrintable(folder);
    }
    EXPECT_TRUE(QFile::exists(quillobant("Ressources/Modele/keep.qbt")));
}

// An inch has 1440 twips, so the result is 1440 / dpi: 1440 / 96 = 15. The three quotients are
// whole numbers, which makes the exact float comparison sound.
TEST(InitialisationScreen, TwipsPerPixelFollowTheLogicalDpi) {
    EXPECT_EQ(I::TwipsParPixel(96), 15.0f);
    EXPECT_EQ(I::TwipsParPixel(120), 12.0f);
    EXPECT_EQ(I::TwipsParPixel(144), 10.0f);
}

TEST(InitialisationScreen, StartViewFitsTheScreen) {
    struct Case {
        int32_t width, height;
        float tpp;
        float zoom, centreX, centreY, offsetX, offsetY;
    };
    // At 15 twips per pixel the zoom follows the width: 0.8 x 1280 / 1920 = 0.5333. The third row
    // is lowered again by 12 / 15, to 0.4267. Its height is 800 x 12 = 9600 twips, exactly the
    // limit, while the last row has 1200 x 10 = 12000. The horizontal centring fits 40 + (1920 -
    // width) / 2, which gives 360 for 1280.
    const Case cases[] = {
        {1920, 1200, 15, 0.8f, 40, 100, 152, 20},
        {1280, 800, 15, 0.5333333f, 360, 300, 88, -20},
        {1280, 800, 12, 0.4266667f, 360, 310, 190.4f, 34},     // 9600 twips high: not above
        {1920, 1200, 10, 0.752f, 40, 110, 198.08f, 38.8f},     // 144 dpi, above 9600 twips
    };
    for (const Case& c : cases) {
        I::CalculerEchelleEcran(c.width, c.height, c.tpp);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @" << c.tpp);
        EXPECT_EQ(D::EcranLargeur, c.width);
        EXPECT_EQ(D::EcranHauteur, c.height);
        // The reference size stays the same for the smaller screens too; the other values express
        // the view relative to it.
        EXPECT_EQ(D::EcranRefLargeur, 1920);
        EXPECT_EQ(D::EcranRefHauteur, 1200);
        // The values are floats computed in several steps, so the checks allow a small error,
        // wider for the larger numbers.
        EXPECT_NEAR(D::Zoom, c.zoom, 1e-6);
        EXPECT_NEAR(D::CentrageX, c.centreX, 1e-4);
        EXPECT_NEAR(D::CentrageY, c.centreY, 1e-4);
        EXPECT_NEAR(D::DecalageX, c.offsetX, 1e-3);
        EXPECT_NEAR(D::DecalageY, c.offsetY, 1e-3);
    }
}

// Each byte is one row from the top, with the highest bit as the leftmost pixel: 0x80 in a row
// sets x = 0, and 0x01 sets x = 7. So style 2 starts at the left and moves right going down, and
// style 3 does the reverse.
TEST(InitialisationHatch, PatternsFollowTheStyleNames) {
    using P = std::array<uint8_t, 8>;
    EXPECT_EQ(mod_Hachures::MotifHachure(0), (P{0xFF, 0, 0, 0, 0, 0, 0, 0}));                          // horizontal
    EXPECT_EQ(mod_Hachures::MotifHachure(1), (P{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));     // vertical
    EXPECT_EQ(mod_Hachures::MotifHachure(2), (P{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}));     // forward diagonal
    EXPECT_EQ(mod_Hachures::MotifHachure(3), (P{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));     // backward diagonal
    EXPECT_EQ(mod_Hachures::MotifHachure(12), (P{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));    // 50 %
    EXPECT_EQ(mod_Hachures::MotifHachure(50), (P{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}));    // large checker
    // A style outside the range, above or below, gives eight empty rows instead of reading past
    // the table.
    EXPECT_EQ(mod_Hachures::MotifHachure(53), P{});
    EXPECT_EQ(mod_Hachures::MotifHachure(-1), P{});

    // The percent styles 6 to 17 (5 % to 90 %) grow darker step by step.
    int previous = 0;
    // Counts the set bits of the 64 in a tile. Style 12 has 4 in each of 8 rows, 32 in all, which
    // is 50 %. The comparison is strict, so two neighbouring styles with equal counts fail.
    for (int style = 6; style <= 17; ++style) {
        int set = 0;
        for (uint8_t row : mod_Hachures::MotifHachure(style)) set += std::popcount(row);
        EXPECT_GT(set, previous) << style;
        previous = set;
    }
    // 64 x 0.9 = 57.6, rounded up to whole pixels.
    EXPECT_EQ(previous, 58); // 90 % of 64

    // Every style has its own pattern.
    std::set<P> distinct;
    // The set drops duplicates, so two styles with the same rows would make it smaller than the
    // number of styles.
    for (int style = 0; style < mod_Hachures::NombreStylesHachure; ++style) distinct.insert(mod_Hachures::MotifHachure(style));
    EXPECT_EQ(distinct.size(), size_t(mod_Hachures::NombreStylesHachure));
}

// The style comes first, then the colour of the set bits, then that of the others. Colours carry
// alpha, so 0 is a fully transparent background. Style 0 sets just the top row, hence red at y = 0
// and transparent at y = 1.
TEST(InitialisationHatch, BrushTilesThePatternInItsTwoColours) {
    const QBrush brush = mod_Hachures::CreerBrosseHachure(0, 0xFFFF0000, 0x00000000);
    ASSERT_EQ(brush.style(), Qt::TexturePattern);
    const QImage texture = brush.textureImage();
    EXPECT_EQ(texture.size(), QSize(8, 8));
    EXPECT_EQ(texture.pixel(3, 0), 0xFFFF0000u);
    EXPECT_EQ(texture.pixel(3, 1), 0x00000000u);
    // A style out of range gives no brush at all, so filling with it paints nothing, even with two
    // opaque colours.
    EXPECT_EQ(mod_Hachures::CreerBrosseHachure(53, 0xFFFFFFFF, 0xFF000000).style(), Qt::NoBrush);
}

TEST(InitialisationHatch, SampleSheetShowsStylesZeroToFiftyOne) {
    const QImage sheet = I::DessinerMotifsHachures();
    // The squares are 25 pixels wide, 13 to a row. Style 51 = 3 x 13 + 12, so it lies in the
    // fourth row from y = 75 and in the thirteenth place from x = 300.
    ASSERT_EQ(sheet.size(), QSize(390, 120));
    // Last square of the fourth row: style 51, white on black, the pattern
    // tiled from the sheet's origin.
    const auto pattern = mod_Hachures::MotifHachure(51);
    for (int y = 75; y < 100; ++y)
        for (int x = 300; x < 325; ++x) {
            // Picks the pattern bit by sheet coordinates: at (300, 75), row 75 % 8 = 3 and column
            // 300 % 8 = 4, mask 0x08. Counting from the square's own corner would give a shifted
            // pattern.
            const bool fore = pattern[y % 8] & (0x80 >> (x % 8));
            EXPECT_EQ(sheet.pixel(x, y), fore ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
    // Style 52 is not shown; nothing is drawn past 13 squares.
    EXPECT_EQ(qAlpha(sheet.pixel(330, 80)), 0);
    EXPECT_EQ(qAlpha(sheet.pixel(10, 110)), 0);
}

// The strip is drawn into the caller's image. The limits are loose because the hues are blended,
// and the point near the right end must be blue: the strip does not run on through the hues back
// to red.
TEST(InitialisationStrips, HueStripRunsFromRedToBlue) {
    QImage strip(260, 20, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    I::DessinerBandeTeinte(strip, 15);
    const QRgb left = strip.pixel(2, 10);
    const QRgb right = strip.pixel(240, 10);
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 50);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 50);
}

TEST(InitialisationStrips, BarMarkersAreTheirTriangles) {
    I::PreparerBarreDegrade(QSize(200, 30), 1.25f);
    // The markers share one shape around x = 0, from -7 to 7, so a marker is put in place by
    // adding its position along the bar.
    for (const RegionHandle& r : D::RegionsMarqueursDegrade) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetBounds(), QRectF(-7, 6, 14, 19));
    }
    I::PreparerBarreMarges(QSize(300, 20));
    EXPECT_EQ(D::SurfaceMarge.Bitmap.size(), QSize(300, 20));
    // On a bar 20 high, the first two markers occupy y 14 to 20, against the lower edge; marker 3
    // occupies y 0 to 6, against the upper one.
    EXPECT_EQ(D::RegionsMarqueursMarge[0]->GetBounds(), QRectF(-7, 14, 14, 6));
    EXPECT_EQ(D::RegionsMarqueursMarge[1]->GetBounds(), QRectF(-7, 14, 14, 6));
    EXPECT_EQ(D::RegionsMarqueursMarge[3]->GetBounds(), QRectF(-7, 0, 14, 6));
    // This test does not use the fixture, so it has to release the surfaces and their painters
    // itself.
    I::DetruireGlobales();
}

TEST(InitialisationLists, OnlyFilterPlugInsAreListed) {
    QComboBox combo;
    // An entry from before must be gone afterwards: the list is rebuilt, not added to.
    combo.addItem("stale");
    // Kind first, then name. Import is passed over, and the two filters keep their order.
    D::DossierPlugIns = {{"Filter", "Flou"}, {"Import", "Scanner"}, {"Filter", "Relief"}};
    I::RemplirListePlugIns(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Flou");
    EXPECT_EQ(combo.itemText(1), "Relief");
    D::DossierPlugIns.clear();
    I::RemplirListePlugIns(&combo);
    // With no plug-ins the old entries are still removed, rather than the function returning
    // early.
    EXPECT_EQ(combo.count(), 0);
}

// Handlers of the font box can read the flag to tell a change made by the program from one made by
// the user. The flag must therefore be set before the font changes and cleared after it.
TEST(InitialisationLists, FontBoxChangeHappensWhileTheFlagIsSet) {
    QFontComboBox box;
    box.setCurrentFont(QFont("DejaVu Sans"));
    // Must differ from the box's font, as an unchanged font would send no signal and the flag
    // would go unseen.
    D::PoliceCourante = "Liberation Serif";
    bool flagDuringChange = false;
    // The signal is delivered directly, inside the call that changes the font, so the lambda reads
    // the flag at that very moment.
    QObject::connect(&box, &QFontComboBox::currentFontChanged,
                     [&] { flagDuringChange = D::MajPoliceEnCours; });
    I::RemplirComboPolices(&box);
    EXPECT_TRUE(flagDuringChange);
    EXPECT_FALSE(D::MajPoliceEnCours);
    // No fixture resets the shared font name here, so the test clears it for those that follow.
    D::PoliceCourante.clear();
}

} // namespace
