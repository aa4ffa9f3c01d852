// The road of a brush preset in the started window: the list the top bar
// fills at load, a save under a typed name, a load from the list that gives
// every setting back, and the delete.
#include "brushes/brush_libraries.h"
#include "brushes/mod_SaveBrush.h"
#include "brushes/state_brushes.h"
#include "document/state_retouche.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

namespace D = mod_Declaration;

// Starts the window with one preset already on disk, so the list has something to show before the
// test saves its own.
class BrushPresetsRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        const QString dossier = home.dataHome() + "/Quillobant/Ressources/Save/";
        ASSERT_TRUE(QDir().mkpath(dossier));
        // Written before the base SetUp starts the window, which fills the list at load; a file
        // added later would be missed.
        ASSERT_TRUE(WriteTestFile(dossier + "ancien.txt", QByteArray("Rouge: 1\r\n")));
        StartedWindowTest::SetUp();
    }
    qb::CommandBarControl* Liste() const { return window->CommandBars->FindControl(3, 10200); }
    QStringList Entrees() const {
        // List entries are numbered from 1.
        QStringList e;
        for (int i = 1; i <= Liste()->ListCount(); ++i) e << Liste()->List(i);
        return e;
    }
};

TEST_F(BrushPresetsRoadTest, SaveLoadFromTheListAndDelete) {
    ASSERT_NE(Liste(), nullptr);
    EXPECT_EQ(Entrees(), QStringList{"ancien"}) << "the load fills the list from the folder";

    QImage grain(16, 16, QImage::Format_ARGB32);
    grain.fill(QColor(90, 90, 90, 200));
    ASSERT_TRUE(grain.save(brush_libraries::DossierTextures() + "Grain.png"));
    brush_libraries::ChoisirTexture("Grain.png", false);
    D::TypePinceau = 5;
    D::TaillePinceau = 36;
    D::OpacitePinceau = 120;
    D::NiveauDispersion = 20;
    // The answer is queued first, because the save command asks for the name while it runs.
    script.answerText(QStringLiteral("a/b"));
    Commande(10201);
    // The slash would split the name into a folder and a file, so it is saved as an underscore.
    const QString fichier = mod_SaveBrush::DossierPresets() + "a_b.txt";
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_EQ(ReadTestFile(fichier).count("\r\n"), 42);
    // The save refills the list in sorted order, which puts the new preset at entry 1, the index
    // used below.
    EXPECT_EQ(Entrees(), (QStringList{"a_b", "ancien"}));

    // Every setting is moved away from its saved value, so only the load can bring it back.
    D::TypePinceau = 0;
    D::TaillePinceau = 80;
    D::OpacitePinceau = 255;
    D::NiveauDispersion = 0;
    D::FichierPinceau.clear();
    Liste()->SetListIndex(1);
    // Setting the index only marks the entry; this command does the loading.
    Commande(10200);
    EXPECT_EQ(D::TypePinceau, 5);
    EXPECT_EQ(D::TaillePinceau, 36);
    EXPECT_EQ(D::OpacitePinceau, 120);
    EXPECT_EQ(D::NiveauDispersion, 20);
    EXPECT_EQ(D::FichierPinceau, brush_libraries::DossierTextures() + "Grain.png");

    // Queued ahead of the delete, which asks for confirmation.
    script.answerMessage(vb::vbYes);
    Liste()->SetListIndex(1);
    Commande(10202);
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_EQ(Entrees(), QStringList{"ancien"});
    // No dialog came up beyond the two answered above.
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
