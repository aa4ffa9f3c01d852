// The page store: the page file's layout, writing and reading pages, and the
// page operations that rename page files.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/record_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace D = mod_Declaration;
using project_codecs::BlocPage;
using project_codecs::OrdreTableCalques;

namespace {

// Pages are written to a temporary home and the global project state is reset around each test. No
// window services or status texts are involved here: the tests look at files, at the state in
// memory and at the questions asked.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        QDir().mkpath(home_.dataHome() + "/Quillobant/Pages");
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
    }
    void TearDown() override {
        D::PaginationEnEdition = vb::False;
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
    }

    // Writes pages 1..n, page k holding one shape named "k", and leaves page 1 in memory.
    void CreerPages(int n) {
        EcrirePagesNumerotees(n);
        if (HasFatalFailure()) return;
        // The marker widths are set in memory only, which is enough to see an entry follow its
        // page when files are renamed.
        for (int k = 1; k <= n; ++k) D::Pages[size_t(k)].LargeurVignette = k;
        mod_Pages::ChargerPage(1, false);
        D::PageCourante = 1;
    }

    // The name of the object held by each page file, in page order.
    QStringList NomsDesPages() const {
        // The files are read, not the objects in memory, so the list shows what was really stored;
        // a dash means an unreadable file or a page without a shape.
        QStringList noms;
        for (int k = 1; k <= D::NombrePages; ++k) {
            BlocPage bloc;
            noms << (mod_Pages::LireFichierPage(mod_Pages::CheminPage(k), bloc) && bloc.Objets.size() > 1
                         ? bloc.Objets[1].Nom
                         : QString("-"));
        }
        return noms;
    }

    TempHome home_;
};

} // namespace

// The same table of three layers and two columns is written in both orders, and each must read
// back to the same block when the same order is given.
TEST(PagesFormat, LayerTableOrderOfPageFileAndProjectFile) {
    BlocPage bloc;
    bloc.EtatsCalques = {vb::False, vb::True, vb::False};
    bloc.TableCalques = {std::vector<int32_t>{1, 2, 3}, std::vector<int32_t>{4, 5, 6}};
    bloc.Objets = {ObjetDessin{}};
    auto table = [&](OrdreTableCalques ordre) {
        qb::BinaryWriter out;
        project_codecs::WriteBlocPage(out, bloc, ordre);
        // The table starts after the 4-byte layer bound and three 2-byte flags, at byte 10, and
        // its six 4-byte entries take 24 bytes.
        qb::BinaryReader in(out.bytes().mid(4 + 6, 24));
        std::vector<int32_t> valeurs;
        for (int i = 0; i < 6; ++i) valeurs.push_back(in.readInt32());
        BlocPage relu;
        qb::BinaryReader tout(out.bytes());
        EXPECT_TRUE(project_codecs::ReadBlocPage(tout, relu, ordre));
        EXPECT_EQ(relu.TableCalques, bloc.TableCalques);
        EXPECT_EQ(relu.EtatsCalques, bloc.EtatsCalques);
        return valeurs;
    };
    // By layer, the two columns alternate: 1 and 4 for the first layer, then 2 and 5, then 3 and
    // 6. By column, the first column comes whole before the second. Reading with the other order
    // would mix the columns without changing the length.
    EXPECT_EQ(table(OrdreTableCalques::ParCalque), (std::vector<int32_t>{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(table(OrdreTableCalques::ParColonne), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(PagesTest, EmptyPageFileHoldsOneSlotAndReadsAsAnEmptyPage) {
    mod_Pages::CreerPageVide(10);
    EXPECT_TRUE(QFile::exists(home_.dataHome() + "/Quillobant/Pages/Page10.dat"));
    // The page block around one reserved slot: layer bound, two flags, the
    // four table entries, the object bound, then the slot's record.
    qb::BinaryWriter emplacement;
    record_codecs::WriteObjetDessin(emplacement, mod_Pages::EmplacementVide());
    // Two flags take 4 bytes, four table entries 16 and the object bound 2, so 26 bytes come
    // before the slot's record. With the total of 1,097, the record itself takes 1,071.
    EXPECT_EQ(QFile(mod_Pages::CheminPage(10)).size(), 4 + 4 + 16 + 2 + emplacement.size());
    // Stored files hold 54-byte text runs: the empty page is 1,097 bytes.
    EXPECT_EQ(QFile(mod_Pages::CheminPage(10)).size(), 1097);
    // An extra object is put in memory first, so the single slot found after loading proves that
    // the page replaced the old objects and did not add to them.
    D::Objets.push_back(ObjetDessin{});
    mod_Pages::ChargerPage(10, false);
    ASSERT_EQ(D::Objets.size(), 1u);
    EXPECT_EQ(D::Objets[0].Utilise, vb::True);
    EXPECT_EQ(D::EtatsCalques, (std::vector<vb::Bool16>{vb::False, vb::True}));
    EXPECT_EQ(D::ObjetCourant, 0);
}

// Page 2 is cut to 600 bytes, shorter than even an empty page file, and page 7 does not exist.
// Both must leave the usual empty state, with the reserved slot and two layers, so that the
// program can go on with a valid page.
TEST_F(PagesTest, MissingOrDamagedPageFileReadsAsAnEmptyPage) {
    CreerPages(2);
    QFile::resize(mod_Pages::CheminPage(2), 600);
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    for (int page : {2, 7}) {
        mod_Pages::ChargerPage(page, false);
        ASSERT_EQ(D::Objets.size(), 1u) << page;
        EXPECT_EQ(D::Objets[0].Utilise, vb::True);
        EXPECT_EQ(D::EtatsCalques.size(), 2u);
    }
    // The damaged page is named; a page file that is not there is no damage.
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains(QStringLiteral("2")));
}

// Saving compacts the layers of the page in memory as well as those in the file. Of the entries 0
// to 4, entry 0 stays and only layer 2 holds an object, so two entries remain and the object's
// layer number goes from 2 to 1.
TEST_F(PagesTest, WritingDropsEveryUnusedLayer) {
    CreerPages(1);
    D::Objets[1].Calque = 2;
    // Layers 1, 3 and 4 hold nothing (their table entry names the next layer).
    D::EtatsCalques = {vb::False, vb::True, vb::True, vb::True, vb::True};
    D::TableCalques = {std::vector<int32_t>{0, 2, 0, 4, 20000}, std::vector<int32_t>(5, 0)};
    ASSERT_TRUE(mod_Pages::EnregistrerPage(1, true));
    // One layer is left, the object's, renumbered 1.
    EXPECT_EQ(D::EtatsCalques.size(), 2u);
    EXPECT_EQ(D::Objets[1].Calque, 1);
    // The current layer must follow the renumbering, or it could point past the end of the
    // shortened table.
    EXPECT_EQ(D::CalqueCourant, 1);
    BlocPage bloc;
    ASSERT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(1), bloc));
    EXPECT_EQ(bloc.EtatsCalques.size(), 2u);
}

// The operations run in one chain, each starting from the files and the current page left by the
// one before, so the order of the steps matters.
TEST_F(PagesTest, PageOperationsRenameTheFiles) {
    CreerPages(4);
    mod_Pages::AllerPage(2, true, false);
    EXPECT_EQ(D::PageCourante, 2);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].Nom, "2");

    qb::DialogScript script;
    // The answers are queued ahead for the deletions below: one here, one of the added page, and
    // three that bring four pages down to one. Eight leaves some to spare.
    for (int i = 0; i < 8; ++i) script.answerMessage(vb::vbYes);
    mod_Pages::SupprimerPage();
    EXPECT_EQ(D::NombrePages, 3);
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_EQ(D::Objets[1].Nom, "3");
    EXPECT_EQ(D::Pages[2].LargeurVignette, 3);

    // Page 3 now holds the shape "4"; moved to the front it pushes the other two back, and it
    // becomes the page shown in place of page 2.
    mod_Pages::DeplacerPageAvant(3, 1);
    EXPECT_EQ(NomsDesPages(), (QStringList{"4", "1", "3"}));
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_FALSE(QFile::exists(mod_Pages::CheminPageTemp()));

    mod_Pages::DeplacerPageApres(1, 3);
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(D::PageCourante, 3);

    // The page shown is the one copied, so the shape "4" appears twice, and the copy at the end
    // becomes current.
    mod_Pages::DupliquerPage();
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "4", "4"}));
    EXPECT_EQ(D::PageCourante, 4);

    mod_Pages::AjouterPage();
    EXPECT_EQ(D::NombrePages, 5);
    EXPECT_EQ(D::PageCourante, 5);
    // Only the reserved slot is left in memory, so nothing of the duplicated page was carried into
    // the new one.
    EXPECT_EQ(D::Objets.size(), 1u);

    // Deleting the last page shows the one before it; one page is never deleted.
    mod_Pages::SupprimerPage();
    EXPECT_EQ(D::PageCourante, 4);
    while (D::NombrePages > 1) mod_Pages::SupprimerPage();
    mod_Pages::SupprimerPage();
    EXPECT_EQ(D::NombrePages, 1);
    EXPECT_TRUE(QFile::exists(mod_Pages::CheminPage(1)));
}

// With this tool mode on, leaving the page needs a confirmation. No keeps both the page and the
// mode; yes changes the page and also ends the mode, which goes back to 0.
TEST_F(PagesTest, PictureEditingAsksBeforeLeavingThePage) {
    CreerPages(2);
    D::ModeOutil = 18;
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    mod_Pages::AllerPage(2, true, false);
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::ModeOutil, 18);
    script.answerMessage(vb::vbYes);
    mod_Pages::AllerPage(2, true, false);
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_EQ(D::ModeOutil, 0);
}

// Each call would normally write, leave, delete or empty something. With the flag set they must
// all do nothing, so page 1 keeps its bytes although its shape was renamed in memory.
TEST_F(PagesTest, NothingHappensWhileEveryPageObjectsAreEdited) {
    CreerPages(2);
    const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
    D::PaginationEnEdition = vb::True;
    D::Objets[1].Nom = "changé";
    mod_Pages::EnregistrerPage(1, false);
    mod_Pages::AllerPage(2, true, false);
    mod_Pages::SupprimerPage();
    mod_Pages::ViderDossierPages();
    EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(1)), page1);
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::NombrePages, 2);
}

// The top is 120 * (page - 1), so page 3 gives 240. A clicked line outside 1 to 4, such as 0 or 9,
// gives the top of the last slot, 120 * 3 = 360.
TEST_F(PagesTest, TopOfTheDraggedPageSlot) {
    D::NombrePages = 4;
    for (auto [page, haut] : {std::pair{1, 0.0f}, {3, 240.0f}, {0, 360.0f}, {9, 360.0f}}) {
        D::LigneCliquee = page;
        EXPECT_EQ(mod_Pages::HautCasePage(), haut) << page;
    }
}

// A page read with its redraw refreshes the lists of the fill and
// transparency tools, which show the kinds of the page's objects.
TEST_F(PagesTest, AReadPageRefreshesTheGradientToolsLists) {
    CreerPages(2);
    // Each list's refresh ends the handle editing its tool had switched on.
    const struct {
        // The two booleans say which flag the load is expected to clear for this mode; with the
        // selection tool neither is touched.
        int32_t mode;
        bool remplissage, transparence;
    } cas[] = {
        {tool_modes::OutilRemplissage, true, false},
        {tool_modes::OutilTransparence, false, true},
        {tool_modes::OutilSelection, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        D::ModeOutil = c.mode;
        // Both flags are switched on again for each mode, since the turn before may have cleared
        // one, and the flag of the other tool must survive the load.
        D::OptionRemplissage9101 = D::DeplacerFoyerTransparence = vb::True;
        mod_Pages::ChargerPage(2, true);
        EXPECT_EQ(D::OptionRemplissage9101 == 0, c.remplissage);
        EXPECT_EQ(D::DeplacerFoyerTransparence == 0, c.transparence);
    }
    // These flags are globals that outlive the test, and one or both are still on after the last
    // mode.
    D::OptionRemplissage9101 = D::DeplacerFoyerTransparence = vb::False;
    D::ModeOutil = tool_modes::OutilSelection;
}
