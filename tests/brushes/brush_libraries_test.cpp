// The brush pane's libraries: a texture chosen, a file renamed or moved to
// the trash, and the thumbnail list that shows them.
#include "brushes/brush_libraries.h"
#include "brushes/state_brushes.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/thumbnail_list.h"
#include "support/temp_home.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

namespace D = mod_Declaration;
namespace B = brush_libraries;
using namespace tool_modes;

// Gives each test its own data folder with one real texture, Bois.png, and counts in titres_ how
// often a new brush title is asked for. TearDown puts the tool and brush globals back, since they
// outlive the fixture.
class Bibliotheques : public ::testing::Test {
protected:
    void SetUp() override {
        // Set first: the texture folder asked for on the next line is found from it.
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(B::DossierTextures());
        QImage grise(8, 8, QImage::Format_ARGB32);
        grise.fill(Qt::gray);
        grise.save(B::DossierTextures() + "Bois.png");
        main_window::Services().ModifierTitrePinceau = [this] { ++titres_; };
    }
    void TearDown() override {
        // The callback captures this, so it must be gone before the fixture is destroyed.
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::ModePinceau = D::TypePinceau = 0;
        D::FichierPinceau.clear();
    }
    TempHome home_;
    int titres_ = 0;
};

// The picture and the tip are decided apart. An existing picture is kept in all the modes tried
// here, while type 5 and the title refresh come only with the retouch tool, its brush sub-mode,
// brush mode 0 and no scan running.
TEST_F(Bibliotheques, ATextureSetsThePictureAndTheTipOfTheBrushMode) {
    struct Cas {
        const char* nom;
        int32_t outil, sousMode, mode;
        bool scan;
        const char* fichier;
        bool chemin;
        int32_t type;
        int titres;
    };
    // The absent file comes first because FichierPinceau is not reset between turns and this row
    // expects it still empty. The row also shows that a missing picture does not stop the change
    // of tip.
    const Cas cas[] = {
        {"tip brush, named Absent", OutilRetouche, RetouchePinceau, 0, false, "BoisAbsent.png", false, 5, 1},
        {"tip brush", OutilRetouche, RetouchePinceau, 0, false, "Bois.png", true, 5, 1},
        {"comb", OutilRetouche, RetouchePinceau, 3, false, "Bois.png", true, 0, 0},
        {"scan running", OutilRetouche, RetouchePinceau, 0, true, "Bois.png", true, 0, 0},
        {"fill sub-mode", OutilRetouche, RetoucheMotif, 0, false, "Bois.png", true, 0, 0},
        {"other tool", OutilSelection, RetouchePinceau, 0, false, "Bois.png", true, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ModeOutil = c.outil;
        D::SousModeOutil = c.sousMode;
        D::ModePinceau = c.mode;
        // Zeroed each turn, so that a 5 can only come from the call below.
        D::TypePinceau = 0;
        titres_ = 0;
        B::ChoisirTexture(QString::fromLatin1(c.fichier), c.scan);
        EXPECT_EQ(D::FichierPinceau, c.chemin ? B::DossierTextures() + c.fichier : QString());
        EXPECT_EQ(D::TypePinceau, c.type);
        EXPECT_EQ(titres_, c.titres);
    }
}

// The answer's part before its last dot takes the old file's ending: "a.b.c" for Bois.png gives
// "a.b" plus ".png", and with no old ending the result has none. Separators, "..", blanks and an
// answer that is only an ending are refused.
TEST(NomRenomme, KeepsTheOldEndingAndStaysInTheFolder) {
    struct Cas {
        // A null attendu means that the name must be refused.
        const char *ancien, *reponse, *attendu;
    };
    for (const Cas& c : {Cas{"Bois.png", "Chene.jpg", "Chene.png"}, Cas{"Bois.png", "Chene", "Chene.png"},
                         Cas{"Bois.png", "a.b.c", "a.b.png"}, Cas{"Bois", "Chene.jpg", "Chene"},
                         Cas{"Bois.png", "a/b", nullptr}, Cas{"Bois.png", "a\\b", nullptr},
                         Cas{"Bois.png", "..", nullptr}, Cas{"Bois.png", "../x", nullptr},
                         Cas{"Bois.png", ".png", nullptr}, Cas{"Bois.png", "  ", nullptr}}) {
        const std::optional<QString> nom = B::NomRenomme(QString::fromLatin1(c.ancien), QString::fromLatin1(c.reponse));
        if (c.attendu) {
            ASSERT_TRUE(nom) << c.reponse;
            EXPECT_EQ(*nom, QString::fromLatin1(c.attendu));
        } else {
            EXPECT_FALSE(nom) << c.reponse;
        }
    }
}

TEST_F(Bibliotheques, RenameAsksUntilAnsweredAndRefusesNamesOutsideTheFolder) {
    const QString dossier = B::DossierTextures();
    ASSERT_TRUE(WriteTestFile(dossier + "Bois.png", "x"));
    qb::DialogScript script;
    script.answerText(std::nullopt); // Cancel
    EXPECT_FALSE(B::Renommer(dossier, "Bois.png"));
    script.answerText(QString());    // empty, then No
    script.answerMessage(vb::vbNo);
    EXPECT_FALSE(B::Renommer(dossier, "Bois.png"));
    script.answerText(QStringLiteral("../Chene")); // refused with a message
    script.answerMessage(vb::vbOK);
    EXPECT_FALSE(B::Renommer(dossier, "Bois.png"));
    EXPECT_TRUE(QFile::exists(dossier + "Bois.png"));
    // The refused name would have landed in the parent folder, with the old ending added.
    EXPECT_FALSE(QFile::exists(B::DossierTextures() + "../Chene.png"));
    script.answerText(QString()); // empty, Yes, then a name
    script.answerMessage(vb::vbYes);
    script.answerText(QStringLiteral("Chene.jpg"));
    EXPECT_TRUE(B::Renommer(dossier, "Bois.png"));
    EXPECT_TRUE(QFile::exists(dossier + "Chene.png"));
    EXPECT_FALSE(QFile::exists(dossier + "Bois.png"));
    EXPECT_EQ(script.unexpected(), 0);
    // No answer left over means that each prompt expected above really came.
    EXPECT_EQ(script.pendingAnswers(), 0);
}

TEST_F(Bibliotheques, DeleteAsksFirstAndIgnoresAFileAlreadyGone) {
    const QString dossier = B::DossierTextures();
    ASSERT_TRUE(WriteTestFile(dossier + "Bois.png", "x"));
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    EXPECT_FALSE(B::Supprimer(dossier, "Bois.png"));
    EXPECT_TRUE(QFile::exists(dossier + "Bois.png"));
    script.answerMessage(vb::vbYes);
    EXPECT_TRUE(B::Supprimer(dossier, "Bois.png"));
    EXPECT_FALSE(QFile::exists(dossier + "Bois.png"));
    // With the file gone the call returns false without a question, which the count of two below
    // confirms.
    EXPECT_FALSE(B::Supprimer(dossier, "Bois.png"));
    EXPECT_EQ(script.asked().size(), 2u);
}

TEST_F(Bibliotheques, ThumbnailListReadsSmallPicturesAndSkipsHugeOnes) {
    const QString dossier = home_.root() + "/vignettes/";
    ASSERT_TRUE(QDir().mkpath(dossier));
    QImage petite(200, 100, QImage::Format_ARGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(dossier + "b.png"));
    // A header announcing 30000 x 30000 pixels, far beyond the reader's limit.
    const QByteArray enorme("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x06\x00\x00\x00"
                            "\x66\x27\xf8\xba\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                            45);
    ASSERT_TRUE(WriteTestFile(dossier + "a.png", enorme));
    ASSERT_TRUE(WriteTestFile(dossier + "notes.txt", "x"));
    EXPECT_TRUE(qb::ThumbnailList::ReadThumbnail(dossier + "a.png", 64).isNull());
    // Scaled to fit a square of 64 with its proportions kept: 200 x 100 becomes 64 x 32.
    EXPECT_EQ(qb::ThumbnailList::ReadThumbnail(dossier + "b.png", 64).size(), QSize(64, 32));

    qb::ThumbnailList liste;
    liste.Initialize();
    // Sizes are held between 32 and 125: 500 comes down to 125 and 10 goes up to 32.
    liste.SetThumbnailSize(500);
    EXPECT_EQ(liste.ThumbnailSize(), 125);
    liste.SetThumbnailSize(10);
    EXPECT_EQ(liste.ThumbnailSize(), 32);
    ASSERT_TRUE(liste.LoadFolder(dossier));
    // The text file is not listed, but a.png is: it keeps its name and has no icon, as its picture
    // was refused.
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.ItemText(0), "a.png");
    EXPECT_TRUE(liste.item(0)->icon().isNull());
    EXPECT_FALSE(liste.item(1)->icon().isNull());
    // Stopped at once: nothing more is listed.
    liste.Clear();
    // The callback says whether to stop; true ends the load, which then returns false.
    EXPECT_FALSE(liste.LoadFolder(dossier, [] { return true; }));
    EXPECT_EQ(liste.Count(), 0);
}

// Sends a press and its release straight to the widget. The buttons held are b during the press
// and none at the release, as a real click reports them. sendEvent delivers at once and leaves the
// event to the caller, so both can live on the stack.
void Clic(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), b, b, m);
    QCoreApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), b, Qt::NoButton, m);
    QCoreApplication::sendEvent(w, &relache);
}

TEST(ThumbnailList, ClicksRaiseTheirEventsButNotForShiftCtrlOrTheRightButton) {
    qb::ThumbnailList liste;
    liste.Initialize();
    liste.resize(400, 300);
    for (const char* nom : {"a.png", "b.png", "c.png"}) liste.addItem(QString::fromLatin1(nom));
    std::vector<int> clics, droits;
    int aCote = 0;
    liste.ItemClick = [&](int i) { clics.push_back(i); };
    liste.ItemRightClick = [&](int i) { droits.push_back(i); };
    liste.RightClick = [&] { ++aCote; };
    // Shown so that the items get their places, which centre reads for the clicks.
    liste.show();
    auto centre = [&](int i) { return liste.visualItemRect(liste.item(i)).center(); };
    // Item views take the mouse on their viewport, and visualItemRect answers in its coordinates.
    Clic(liste.viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    Clic(liste.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(2));
    Clic(liste.viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(0));
    Clic(liste.viewport(), Qt::RightButton, Qt::NoModifier, centre(2));
    // The corner of the 400 x 300 list lies beyond the three items, so this press belongs to none
    // of them and raises RightClick.
    Clic(liste.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(390, 290));
    EXPECT_EQ(clics, std::vector<int>{1});
    EXPECT_EQ(droits, std::vector<int>{2});
    EXPECT_EQ(aCote, 1);
    // Code that selects an item raises the click too, as a scan does.
    liste.SetItemSelected(0, true);
    EXPECT_EQ(clics, (std::vector<int>{1, 0}));
    EXPECT_EQ(liste.ItemFindState(-1, true), 0);
    EXPECT_TRUE(liste.ItemSelected(0));
}

} // namespace
