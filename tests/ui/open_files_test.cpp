#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"

#include <QDir>

namespace {

// A program started with a picture named on its command line.
class CommandLineOpenTest : public StartedWindowTest {
protected:
    QString Photo() const { return home.root() + "/ligne de commande.png"; }
    void ResetState() override {
        ResetStartupState();
        QDir().mkpath(home.root());
        qbtest::MotifCouleurs(64, 48).save(Photo());
        mod_Declaration::LigneCommande = "\"" + Photo() + "\"";
    }
};

TEST_F(CommandLineOpenTest, APictureNamedOnTheCommandLineOpensAsAPictureObject) {
    const auto& objets = mod_Declaration::Objets;
    ASSERT_TRUE(WaitFor([&] { return objets.size() >= 2; }));
    EXPECT_EQ(objets[1].TypeObjet, 10);
    EXPECT_EQ(objets[1].Nom, "ligne de commande.png");
    EXPECT_EQ(objets[1].FichierSource, Photo());
    EXPECT_TRUE(QFile::exists(objets[1].FichierImage));

    // A file dropped on the canvas opens the same way.
    window->picDraw_OLEDragDrop({Photo()});
    ASSERT_EQ(objets.size(), 3u);
    EXPECT_EQ(mod_Declaration::ObjetCourant, 2);
}

} // namespace
