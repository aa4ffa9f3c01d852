// Page operations as a whole: each one changes the page store completely or
// not at all, the thumbnails, the page list's geometry and a new page format.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "support/full_disk.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QDir>
#include <QFile>

#include <map>

namespace D = mod_Declaration;
using project_codecs::BlocPage;

namespace {

// The project keeps its state in globals under mod_Declaration, so this fixture points them at a
// temporary home before a test and resets them after it. Page 0 of D::Pages and slot 0 of
// D::Objets are not real entries: pages and shapes are numbered from 1 throughout the tests.
class PageOperationsTest : public ::testing::Test {
protected:
    // The data folder has to be set and the Pages folder made before the new project and before a
    // test writes its first page file. The format comes after the new project, so the sizes
    // expected below rest on 960 x 720 whatever that reset leaves.
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        QDir().mkpath(Dossier());
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
        FormatPage(960, 720);
        main_window::Services() = ServicesFenetre{};
        // Status texts are collected here, so a test can tell whether an operation announced the
        // restart of the undo history. The callback holds a pointer to this fixture, which is why
        // TearDown replaces the services before the fixture is destroyed.
        main_window::Services().AfficherTexteEtat = [this](const QString& texte) { etats_ << texte; };
    }
    // The rename hook goes first: a hook left by a test refers to locals of a test body that has
    // already returned. The data folder is cleared last, because starting a new project still runs
    // with the temporary folder set.
    void TearDown() override {
        mod_Pages::EssaiRenommage(nullptr);
        main_window::Services() = ServicesFenetre{};
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
    }

    QString Dossier() const { return home_.dataHome() + "/Quillobant/Pages"; }

    // The page's origin is put at (100, 50) rather than at zero, so drawing code that forgets to
    // subtract it gives wrong thumbnail pixels.
    static void FormatPage(int32_t largeur, int32_t hauteur) {
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = largeur;
        D::PageHauteur = hauteur;
    }

    // Pages 1..n, page k holding one shape named "k", its thumbnail entry k
    // wide; page 1 in memory and the thumbnails file written.
    void CreerPages(int n) {
        // A fatal assertion inside the helper leaves only the helper, so its failure has to be
        // tested here before D::Pages is indexed.
        EcrirePagesNumerotees(n);
        if (HasFatalFailure()) return;
        // Widths 1 to n act as markers: a rendered thumbnail of the 960 x 720 page is 110 wide, so
        // a small width shows which page an entry came from and that it was not rendered again.
        for (int k = 1; k <= n; ++k) D::Pages[size_t(k)].LargeurVignette = k;
        qb::BinaryWriter out;
        project_codecs::WriteListePages(out, D::NombrePages, D::Pages);
        ASSERT_TRUE(WriteTestFile(mod_Pages::CheminVignettes(), out.bytes()));
        mod_Pages::ChargerPage(1, false);
        D::PageCourante = 1;
    }

    // The name of the object held by each page file, in page order.
    QStringList NomsDesPages() const {
        // Names are read from the files and not from D::Objets, so a change still in memory does
        // not show. A dash stands both for a file that cannot be read and for a page holding only
        // its reserved slot 0.
        QStringList noms;
        for (int k = 1; k <= D::NombrePages; ++k) {
            BlocPage bloc;
            noms << (mod_Pages::LireFichierPage(mod_Pages::CheminPage(k), bloc) && bloc.Objets.size() > 1
                         ? bloc.Objets[1].Nom
                         : QString("-"));
        }
        return noms;
    }

    // Every file of the page store with its bytes.
    std::map<QString, QByteArray> Fichiers() const {
        // Comparing two of these maps detects a file added, removed, renamed or rewritten with
        // other bytes, which the list of names alone would not.
        std::map<QString, QByteArray> fichiers;
        for (const QString& nom : QDir(Dossier()).entryList(QDir::Files)) fichiers[nom] = ReadTestFile(Dossier() + "/" + nom);
        return fichiers;
    }

    std::vector<int32_t> LargeursVignettes() const {
        std::vector<int32_t> largeurs;
        for (size_t k = 1; k <= size_t(D::NombrePages) && k < D::Pages.size(); ++k)
            largeurs.push_back(D::Pages[k].LargeurVignette);
        return largeurs;
    }

    TempHome home_;
    QStringList etats_;
};

QString Texte(int32_t n) { return captions_propres::Texte(n); }

} // namespace

// The same deletion is run twice, refused and then accepted. The refusal must leave the files
// alone after exactly one question, which names page 2.
TEST_F(PageOperationsTest, DeletingPageTwoOfFourRenamesTheFollowingPagesAfterAsking) {
    CreerPages(4);
    mod_Pages::AllerPage(2, true, false);
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    mod_Pages::SupprimerPage();
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "4"}));
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, Texte(captions_propres::SupprimerPageQuestion).arg(2));

    QStringList renommages;
    // The hook sees each rename before it is decided; returning true lets it go ahead, so here it
    // only records the order.
    mod_Pages::EssaiRenommage([&](const QString& de, const QString& vers) {
        renommages << QFileInfo(de).fileName() + ">" + QFileInfo(vers).fileName();
        return true;
    });
    script.answerMessage(vb::vbYes);
    mod_Pages::SupprimerPage();
    // Page 2 is parked first, which frees its name for page 3, whose name is then free for page 4.
    // The parked file is gone at the end, as the check on the temporary path shows.
    EXPECT_EQ(renommages, (QStringList{"Page2.dat>PageTemp.dat", "Page3.dat>Page2.dat", "Page4.dat>Page3.dat"}));
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "4"}));
    EXPECT_FALSE(QFile::exists(mod_Pages::CheminPage(4)));
    EXPECT_FALSE(QFile::exists(mod_Pages::CheminPageTemp()));
    // The current number stays 2 but now means the former page 3, so the objects in memory must
    // have been loaded again.
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_EQ(D::Objets[1].Nom, "3");
    // Each page keeps its own thumbnail: the page shown now is not given the
    // picture of the page deleted.
    EXPECT_EQ(LargeursVignettes(), (std::vector<int32_t>{110, 3, 4}));
    // The undo history starts again from the pages as they are.
    EXPECT_EQ(etats_, QStringList{Texte(captions_propres::BarrierePages)});
}

// Parking page 4 frees its name, then the pages between shift up from the highest down, so each
// target name is vacant when its rename comes. Going from page 2 upwards would run into the
// existing Page3.dat.
TEST_F(PageOperationsTest, MovingPageFourToPositionTwoParksItUnderPageTemp) {
    CreerPages(4);
    QStringList renommages;
    mod_Pages::EssaiRenommage([&](const QString& de, const QString& vers) {
        renommages << QFileInfo(de).fileName() + ">" + QFileInfo(vers).fileName();
        return true;
    });
    mod_Pages::DeplacerPageAvant(4, 2);
    EXPECT_EQ(renommages, (QStringList{"Page4.dat>PageTemp.dat", "Page3.dat>Page4.dat", "Page2.dat>Page3.dat",
                                       "PageTemp.dat>Page2.dat"}));
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "4", "2", "3"}));
    // The moved page becomes the page shown, although page 1 was in memory before the move.
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_EQ(D::Objets[1].Nom, "4");
    EXPECT_EQ(D::Pages[2].LargeurVignette, 110); // the moved page's, rendered at its new place
    // Pages 2 and 3 were only shifted, so their marker widths 2 and 3 travel with them to entries
    // 3 and 4.
    EXPECT_EQ(D::Pages[3].LargeurVignette, 2);
    EXPECT_EQ(D::Pages[4].LargeurVignette, 3);
    EXPECT_FALSE(QFile::exists(mod_Pages::CheminPageTemp()));
    EXPECT_EQ(etats_, QStringList{Texte(captions_propres::BarrierePages)});

    // Moving the current page keeps its changes in memory, to be written
    // under its new number.
    D::Objets[1].Nom = "4 changé";
    // This move undoes the first one: 1, 4, 2, 3 becomes 1, 2, 3, 4 again. The file still reads
    // "4" afterwards, since the new name is only in memory until the page is saved under its
    // current number.
    mod_Pages::DeplacerPageApres(2, 4);
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(D::PageCourante, 4);
    ASSERT_TRUE(mod_Pages::EnregistrerPage(D::PageCourante, true));
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "4 changé"}));
}

// A rename that fails at any point of a move or a deletion: every file goes
// back, the list is as it was, and one message says so.
TEST_F(PageOperationsTest, ARenameThatFailsMidwayPutsEveryPageBack) {
    // Each case fails one rename of an operation by its position. For the move from 4 to 2 the
    // renames are 0 parking page 4, 1 page 3 to 4, 2 page 2 to 3, and 3 the parked page to 2, so
    // the cases 0, 2 and 3 cover the start, the middle and the last step.
    struct Cas {
        const char* nom;
        int echec; // the rename that fails, from 0
        int32_t courante;
        std::function<void()> operation;
    };
    const Cas cas[] = {
        {"move, parking", 0, 4, [] { mod_Pages::DeplacerPageAvant(4, 2); }},
        {"move, shifting", 2, 4, [] { mod_Pages::DeplacerPageAvant(4, 2); }},
        {"move, from parking", 3, 4, [] { mod_Pages::DeplacerPageAvant(4, 2); }},
        {"move down", 1, 1, [] { mod_Pages::DeplacerPageApres(1, 3); }},
        {"delete", 2, 2, [] { mod_Pages::SupprimerPage(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CreerPages(4);
        mod_Pages::AllerPage(c.courante, true, false);
        // The snapshot follows the change of page, because leaving page 1 may itself write to the
        // store and that must not count as a difference.
        const auto avant = Fichiers();
        int n = 0;
        // Only the call numbered echec is refused; later calls are let through again, so a rename
        // made to put files back is not stopped by the hook.
        mod_Pages::EssaiRenommage([&](const QString&, const QString&) { return n++ != c.echec; });
        qb::DialogScript script;
        script.answerMessage(vb::vbYes); // the deletion's question
        etats_.clear();
        c.operation();
        // The hook refers to n and c, which end with this turn of the loop, and the next turn's
        // setup must not go through it.
        mod_Pages::EssaiRenommage(nullptr);
        EXPECT_EQ(Fichiers(), avant);
        EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(D::NombrePages, 4);
        EXPECT_EQ(D::PageCourante, c.courante);
        ASSERT_FALSE(script.asked().empty());
        EXPECT_EQ(script.asked().back().text, Texte(captions_propres::PagesInchangees));
        // A deletion shows its question and then the failure message; a move asks nothing first,
        // so it shows the message alone.
        EXPECT_EQ(int(script.asked().size()), std::string(c.nom) == "delete" ? 2 : 1);
        // A failed operation must not announce a new undo history, since the pages it refers to
        // have not changed.
        EXPECT_TRUE(etats_.isEmpty());
    }
}

// No space left in the page store: no page is lost, the list stays as it
// was, the page shown keeps its changes, and one message says so.
TEST_F(PageOperationsTest, AFullDiskChangesNoPage) {
    // The cases differ in what needs room on the disk, yet share one outcome. The message is a
    // field of its own because merely going to another page reports that the page could not be
    // left, while the others report unchanged pages.
    struct Cas {
        const char* nom;
        std::function<void()> operation;
        int32_t message;
    };
    const Cas cas[] = {
        {"add", [] { mod_Pages::AjouterPage(); }, captions_propres::PagesInchangees},
        {"duplicate", [] { mod_Pages::DupliquerPage(); }, captions_propres::PagesInchangees},
        {"go to a page", [] { mod_Pages::AllerPage(3, true, false); }, captions_propres::PageNonQuittee},
        {"move the current page", [] { mod_Pages::DeplacerPageAvant(2, 1); }, captions_propres::PagesInchangees},
        {"move another page", [] { mod_Pages::DeplacerPageApres(1, 3); }, captions_propres::PagesInchangees},
        {"delete", [] { mod_Pages::SupprimerPage(); }, captions_propres::PagesInchangees},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FullDisk disque(Dossier());
        CreerPages(3);
        mod_Pages::AllerPage(2, true, false);
        // The change is made in memory only, so the file still says "2" and any operation that
        // first saves the page shown has something to lose.
        D::Objets[1].Nom = "2 changé";
        const auto avant = Fichiers();
        // The disk is filled only once the pages exist and the snapshot is taken; earlier, the
        // setup itself would run out of room.
        disque.fill();
        qb::DialogScript script;
        script.answerMessage(vb::vbYes); // the deletion's question
        etats_.clear();
        c.operation();
        std::map<QString, QByteArray> apres = Fichiers();
        // The filler is no page file and came after the snapshot, so it is left out of the
        // comparison. Erasing a key that is not in the map does nothing.
        apres.erase(".filler");
        EXPECT_EQ(apres, avant);
        EXPECT_EQ(D::NombrePages, 3);
        EXPECT_EQ(D::PageCourante, 2);
        ASSERT_EQ(D::Objets.size(), 2u);
        // Memory still holds the changed name while the file, checked next, holds the old one: the
        // failure neither drops the change nor half writes it.
        EXPECT_EQ(D::Objets[1].Nom, "2 changé");
        EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3"}));
        ASSERT_FALSE(script.asked().empty());
        // Only the message for a page that could not be left takes a page number, here 2, the page
        // being left.
        const QString message = c.message == captions_propres::PageNonQuittee ? Texte(c.message).arg(2) : Texte(c.message);
        EXPECT_EQ(script.asked().back().text, message);
        EXPECT_EQ(int(script.asked().size()), std::string(c.nom) == "delete" ? 2 : 1);
        EXPECT_TRUE(etats_.isEmpty());
    }
}

// The copy of page 2 goes to the end as page 4 and not next to its original, and the page added
// later becomes page 5. Both operations show the page they made.
TEST_F(PageOperationsTest, AddingAndDuplicatingAppendAPageAndRestartTheUndoHistory) {
    CreerPages(3);
    mod_Pages::AllerPage(2, true, false);
    mod_Pages::DupliquerPage();
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "2"}));
    EXPECT_EQ(D::PageCourante, 4);
    EXPECT_EQ(D::Pages[4].LargeurVignette, 110);
    EXPECT_EQ(D::Pages[4].PixelsVignette, D::Pages[2].PixelsVignette);
    mod_Pages::AllerPage(2, true, false);
    mod_Pages::AjouterPage();
    // The new page appears as a dash because its file has only the reserved slot and no shape to
    // name.
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3", "2", "-"}));
    EXPECT_EQ(D::PageCourante, 5);
    // The page count is read back from the thumbnails file with the new page.
    EXPECT_EQ(D::NombrePages, 5);
    // One text comes from the duplication and one from the addition; the two changes of page
    // between them add none.
    EXPECT_EQ(etats_.size(), 2);
}

// The longer side becomes 110 and the other is scaled and rounded. For 679 x 960 the width is 679
// * 110 / 960 = 77.8, giving 78, so the result is not cut down. For 960 x 720 the height is
// exactly 82.5 and gives 82, as rounding a half to the even number does.
TEST(PageThumbnails, SizeFollowsTheLongerSideOfThePage) {
    const struct {
        int32_t largeur, hauteur, w, h;
    } cas[] = {{960, 720, 110, 82}, {679, 960, 78, 110}, {500, 500, 110, 110}};
    D::PaginationEnEdition = vb::False;
    for (const auto& c : cas) {
        D::PageLargeur = c.largeur;
        D::PageHauteur = c.hauteur;
        EXPECT_EQ(mod_Pages::CalculerTailleVignette(), QRect(0, 0, c.w, c.h)) << c.largeur << "x" << c.hauteur;
        D::NombrePages = 1;
        D::Pages.assign(2, EntreePage{});
        mod_Pages::PreparerVignettePage(1);
        // The buffer takes four bytes for each pixel plus one: for 110 x 82 that is 4 * 9020 + 1 =
        // 36081 bytes.
        EXPECT_EQ(D::Pages[1].PixelsVignette.size(), size_t(4 * c.w * c.h + 1));
    }
    // While the objects common to every page are edited, the size is an empty rectangle. The flag
    // is a global and this test has no fixture, so it is put back by hand below.
    D::PaginationEnEdition = vb::True;
    EXPECT_EQ(mod_Pages::CalculerTailleVignette(), QRect(0, 0, 0, 0));
    D::PaginationEnEdition = vb::False;
}

// In the 110 x 82 thumbnail the shape covers columns 0 to 54. The samples at row 41 are column 27
// in its middle, column 1 on its border and column 90 on the bare half of the page.
TEST_F(PageOperationsTest, ThumbnailShowsFillsHidesHiddenObjectsAndOutlinesUnfilledShapes) {
    // A shape over the left half of the page, filled red.
    auto forme = [](uint8_t remplissage, vb::Bool16 visible) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Rang = 1;
        o.Visible = visible;
        o.TypeRemplissage = remplissage;
        o.AvecBordure = vb::True;
        // The colour is read as alpha, red, green, blue, so this is opaque blue, which cannot be
        // taken for the red fill.
        o.CouleurBordure = int32_t(0xFF0000FF);
        // Half of the 48 units lies inside the path, and 24 * 110 / 960 is about 2.75 pixels,
        // enough for column 1 to fall within the border.
        o.EpaisseurBordure = 48;
        o.Chemin = std::make_shared<qb::GdipPath>();
        o.Chemin->AddRectangle(QRectF(D::PageGauche, D::PageHaut, D::PageLargeur / 2.0, D::PageHauteur));
        // A shape without fill has no fill brush.
        if (remplissage != 7) o.Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
        return o;
    };
    const struct {
        const char* nom;
        uint8_t remplissage;
        vb::Bool16 visible;
        QRgb centre, bord;
    } cas[] = {
        {"filled", 0, vb::True, qRgb(255, 0, 0), qRgb(255, 0, 0)},
        {"hidden", 0, vb::False, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {"unfilled", 7, vb::True, qRgb(255, 255, 255), qRgb(0, 0, 255)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        D::NombrePages = 1;
        D::PageCourante = 1;
        D::Objets = {mod_Pages::EmplacementVide(), forme(c.remplissage, c.visible)};
        mod_Pages::CreerVignettePage(1);
        const QImage vignette = mod_Pages::ImageVignette(D::Pages[1]);
        ASSERT_EQ(vignette.size(), QSize(110, 82));
        // Sixteen bits for a pixel cannot keep eight for each channel, so the colours are compared
        // with a tolerance of 15 per channel.
        auto proche = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 &&
                   std::abs(qBlue(a) - qBlue(b)) < 16;
        };
        EXPECT_TRUE(proche(vignette.pixel(27, 41), c.centre)) << std::hex << vignette.pixel(27, 41);
        EXPECT_TRUE(proche(vignette.pixel(1, 41), c.bord)) << std::hex << vignette.pixel(1, 41);
        EXPECT_TRUE(proche(vignette.pixel(90, 41), qRgb(255, 255, 255)));
        // 16-bit pixels fill the first half of each 4 x width row.
        EXPECT_EQ(D::Pages[1].PixelsVignette[4 * 110 + 2 * 110 + 5], 0);
    }
}

// A slot is 120 high and the list's offset is taken from y, so the page is (y - offset) / 120
// rounded down, plus 1, kept between 1 and the page count. With offset -240, y = 130 gives 370 /
// 120, so page 4. Without pages, or while the common objects are edited, the result is 0.
TEST_F(PageOperationsTest, PageUnderThePointer) {
    D::NombrePages = 4;
    const struct {
        int32_t decalage;
        float y;
        int32_t page;
    } cas[] = {{0, -30, 1}, {0, 0, 1}, {0, 119.9f, 1}, {0, 120, 2}, {0, 5000, 4}, {-240, 0, 3}, {-240, 130, 4}};
    for (const auto& c : cas) {
        D::DecalagePages = c.decalage;
        EXPECT_EQ(mod_Pages::TrouverPageSousSouris(c.y), c.page) << c.decalage << " " << c.y;
    }
    D::DecalagePages = 0;
    D::NombrePages = 0;
    EXPECT_EQ(mod_Pages::TrouverPageSousSouris(10), 0);
    D::NombrePages = 4;
    D::PaginationEnEdition = vb::True;
    EXPECT_EQ(mod_Pages::TrouverPageSousSouris(10), 0);
    D::PaginationEnEdition = vb::False;
}

// Slot k runs from 120 * (k - 1) to 120 * k. Page 5 is dragged: the mark lies above a target
// before it and below a target after it, which is where the page would land.
TEST_F(PageOperationsTest, DropMarksOfADraggedPage) {
    CreerPages(8);
    D::GlissementLignes = vb::True;
    D::LigneCliquee = 5;
    D::ContourGlisseVisible = vb::False;
    auto rouge = [](int y) { return D::SurfacePages.Bitmap.pixel(300, y) == qRgb(255, 0, 0); };
    // Over page 2: the top of slot 2; over page 7: the bottom of slot 7;
    // over itself: both, and the slot darkened.
    mod_Pages::TracerListePages(2, 150, false);
    EXPECT_TRUE(rouge(120));
    EXPECT_FALSE(rouge(240));
    mod_Pages::TracerListePages(7, 800, false);
    EXPECT_TRUE(rouge(840));
    EXPECT_FALSE(rouge(720));
    mod_Pages::TracerListePages(5, 500, false);
    EXPECT_TRUE(rouge(479));
    EXPECT_TRUE(rouge(600));
    // The middle of slot 5 is compared with 200, the level of the plain grey expected at the same
    // pixel once the drag is over.
    EXPECT_LT(qRed(D::SurfacePages.Bitmap.pixel(300, 540)), 200);
    // No position, no mark.
    mod_Pages::TracerListePages(2, 0, false);
    EXPECT_FALSE(rouge(120));
    D::GlissementLignes = vb::False;
    mod_Pages::TracerListePages(0, 0, false);
    EXPECT_EQ(D::SurfacePages.Bitmap.pixel(300, 540), qRgb(200, 200, 200));
}

// A new page format remakes every thumbnail and writes every page again,
// but never writes back a page whose file could not be read.
TEST_F(PageOperationsTest, NewPageFormatRemakesEveryThumbnailButKeepsADamagedPage) {
    CreerPages(3);
    mod_Pages::AllerPage(2, true, false);
    // An empty page file is already longer than 600 bytes, so this cut leaves a file that cannot
    // be read as a page.
    QFile::resize(mod_Pages::CheminPage(3), 600);
    const QByteArray endommagee = ReadTestFile(mod_Pages::CheminPage(3));
    D::Objets[1].Nom = "2 changé";
    // The portrait format gives thumbnails of 78 x 110, so a width of 78 below proves that an
    // entry was made again.
    FormatPage(679, 960);
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    mod_Pages::AppliquerFormatPages();
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_EQ(D::Objets[1].Nom, "2 changé");
    // Applying the format has also saved the change that was only in memory, while page 3 still
    // cannot be read.
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2 changé", "-"}));
    EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(3)), endommagee);
    EXPECT_EQ(D::Pages[1].LargeurVignette, 78);
    EXPECT_EQ(D::Pages[2].LargeurVignette, 78);
    EXPECT_EQ(D::Pages[2].HauteurVignette, 110);
    // The damaged page is named once and keeps its thumbnail.
    EXPECT_EQ(D::Pages[3].LargeurVignette, 3);
    // The file names were read again before this count, so it also shows that reading a page file
    // directly raises no message of its own.
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, Texte(captions_propres::PageEndommagee).arg(3));

    // While the common objects are edited, applying a format does nothing: the files keep their
    // bytes and the thumbnails their width of 78, although the format now asks for 110.
    D::PaginationEnEdition = vb::True;
    const auto avant = Fichiers();
    FormatPage(960, 720);
    mod_Pages::AppliquerFormatPages();
    EXPECT_EQ(Fichiers(), avant);
    EXPECT_EQ(D::Pages[1].LargeurVignette, 78);
}
