// The road of switching pixel tools in the started window: a picture in
// picture mode, the brush, its tint variant, the fill, the pixel selection,
// the eraser and the filter chosen in turn (each button offered to the
// user's click), then the levels filter; each
// tool holds the buffers it works with and no other; the brush's end puts one
// state in the picture undo ring; the picture mode left, the project saved
// and reopened with the picture.
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_SVG_strips.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

class PixelToolsRoadTest : public ReadyWindowTest {
protected:
    // The buffers of the switch's tables that are held.
    static std::set<std::string> Tenus() {
        const std::pair<const char*, bool> liste[] = {
            {"curImageRoot", !D::curImageRoot.isNull()},     {"sImage", !D::sImage.isNull()},
            {"sImageRoot", !D::sImageRoot.isNull()},         {"curImageBlanche", !D::curImageBlanche.isNull()},
            {"curImageGraphics", bool(D::curImageGraphics)}, {"pincImage", !D::pincImage.isNull()},
            {"DataRoot", !D::DataRoot.empty()},              {"sDataRoot", !D::sDataRoot.empty()},
            {"sData", !D::sData.empty()},                    {"data", !D::data.empty()},
            {"PixelSelected", !D::PixelSelected.empty()},    {"DataApercu", !D::DataApercu.empty()},
            {"tabDone", !D::tabDone.empty()},
        };
        std::set<std::string> tenus;
        for (const auto& [nom, tenu] : liste)
            if (tenu) tenus.insert(nom);
        return tenus;
    }
    static constexpr int kW = 120, kH = 80;
};

TEST_F(PixelToolsRoadTest, EachToolHoldsItsBuffersAndThePictureIsSaved) {
    // Picture mode opens on the quick selection with the standard brush and
    // no buffer held, whatever an earlier test in the same run left.
    mod_PreparationFinir::LibererTampons();
    D::SousModeOutil = D::SousModePrecedent = RetoucheSelection;
    D::ModePinceau = D::ModePinceauPrecedent = 0;
    D::TypePinceau = 0;
    const QString fichier = home.root() + "/photo.png";
    const QImage photo = qbtest::MotifCouleurs(kW, kH);
    ASSERT_TRUE(photo.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, OutilRetouche);

    struct Etape {
        int32_t commande, sousMode;
        std::set<std::string> tenus;
    };
    const size_t plein = size_t(kW) * 4 * kH + 1;
    const Etape etapes[] = {
        // The brush: a backup copy to paint over.
        {3901, RetouchePinceau, {"curImageRoot"}},
        // The tint paints opaque over the pixels of DataRoot through the
        // alpha view, with no backup bitmap.
        {41026, RetouchePinceau, {"DataRoot", "curImageBlanche"}},
        // The fill keeps a backup copy; the brush's alpha view is gone, and
        // no table frees DataRoot before a tool makes it again. The fill, the
        // eraser and the filters read the paint mask, which they hold.
        {3917, RetoucheMotif, {"curImageRoot", "DataRoot", "PixelSelected"}},
        // The pixel selection works on the reduced copy.
        {3905, RetoucheDetourage, {"curImageRoot", "DataRoot", "sImage", "sImageRoot", "tabDone"}},
        // The eraser's alpha view; the reduced copies are the filter's to make again.
        {3904, RetouchePinceauSimple,
         {"curImageRoot", "DataRoot", "curImageBlanche", "sImage", "sImageRoot", "PixelSelected"}},
        // The filter previews on the reduced pixels into data.
        {3903, RetoucheFiltre, {"DataRoot", "sDataRoot", "sImage", "sData", "data", "PixelSelected"}},
        {40033, RetoucheFiltre, {"DataRoot", "sDataRoot", "sImage", "sData", "data", "PixelSelected"}},
    };
    for (const Etape& e : etapes) {
        const int32_t etats = D::DernierEtatImage;
        const bool finPinceau = D::SousModeOutil == RetouchePinceau && e.sousMode != RetouchePinceau;
        // The user can click it: the tool buttons are offered once the picture is ready.
        window->CommandBars->UpdateControls();
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(e.commande);
        ASSERT_NE(bouton, nullptr) << e.commande;
        EXPECT_TRUE(bouton->Enabled()) << e.commande;
        Commande(e.commande);
        ASSERT_EQ(D::SousModeOutil, e.sousMode) << e.commande;
        EXPECT_EQ(D::SousModePrecedent, e.sousMode) << e.commande;
        EXPECT_EQ(Tenus(), e.tenus) << e.commande;
        if (finPinceau) {
            EXPECT_EQ(D::DernierEtatImage, etats + 1) << "the brush's end is one picture state";
        }
    }
    EXPECT_EQ(D::TypePinceau, 6);
    EXPECT_EQ(D::DataRoot.size(), plein);
    EXPECT_EQ(D::data.size(), plein);
    EXPECT_TRUE(D::NiveauxOuvert);
    // The contrast filter afterwards closes the levels and starts neutral.
    window->SliderContraste->SetPosition(30);
    D::Contraste = 30;
    Commande(40020);
    EXPECT_FALSE(D::NiveauxOuvert);
    EXPECT_EQ(D::Contraste.load(), 0);
    EXPECT_EQ(window->SliderContraste->Position(), 0);
    EXPECT_EQ(window->cnrContrasteTB->txt->text(), QStringLiteral("0"));

    // Leaving the picture mode writes the picture and closes the filter's
    // window; the saved project reopens with the picture.
    Commande(40033);
    ASSERT_TRUE(D::NiveauxOuvert);
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, OutilSelection);
    EXPECT_FALSE(D::NiveauxOuvert);
    const QString projet = home.root() + "/outils.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    const QImage rouverte(D::Objets[size_t(k)].FichierImage);
    ASSERT_EQ(rouverte.size(), photo.size());
    EXPECT_EQ(rouverte.convertToFormat(QImage::Format_ARGB32), photo.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
