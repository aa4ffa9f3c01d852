// The road of a filter in the started window: a picture dropped, the filter
// sub-mode and the box blur chosen, its slider pressed, moved and released;
// the reduced copy previewed during the drag, the full pass and its undo
// state, Ctrl+Z, then a second preview cancelled; and a blur kept through the
// end of the edit, the project saved and reopened.
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/picture_fixtures.h"
#include "support/filter_road.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;

class FilterBlurRoadTest : public FilterRoadTest {
protected:
    static std::vector<uint8_t> Flou(const QImage& image, int32_t rayon) {
        std::vector<uint8_t> p = Octets(image), travail(p.size());
        FA_Flou(p.data(), travail.data(), nullptr, image.width(), image.height(), rayon, 0, 0);
        return p;
    }
};

TEST_F(FilterBlurRoadTest, BlurPreviewedAppliedUndoneThenASecondPreviewCancelled) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40043);
    ASSERT_EQ(D::FamilleFiltre, 1);
    ASSERT_EQ(D::FiltreFlou, 3);
    ASSERT_FALSE(D::curImage.isNull());
    ASSERT_FALSE(D::sImage.isNull());
    const QImage intacte = D::curImage.copy();
    const QImage reduiteIntacte = D::sImage.copy();
    const int32_t etats = D::DernierEtatImage;

    frm_Controles* c = frm_Controles::Instance();
    ASSERT_NE(c, nullptr);
    qb::Slider* s = c->SliderFlou;
    s->MouseDown_();
    s->SetPosition(20);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(D::NiveauFlou.load(), 20);
    EXPECT_EQ(Octets(D::sImage), Flou(reduiteIntacte, int32_t(std::nearbyint(D::EchelleApercu * 20.0))))
        << "the reduced copy, blurred, during the drag";
    EXPECT_EQ(D::curImage, intacte);
    s->MouseUp_();
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
    ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    EXPECT_EQ(Octets(D::curImage), Flou(intacte, 20)) << "the whole picture at the full radius";
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one picture undo state";

    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, intacte);

    // A second preview, cancelled.
    s->MouseDown_();
    s->SetPosition(30);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    ASSERT_NE(Octets(D::sImage), Octets(reduiteIntacte));
    Commande(3502);
    EXPECT_EQ(D::NiveauFlou.load(), 0);
    EXPECT_EQ(s->Position(), s->PositionMin()) << "at 0, held at the slider's least position";
    s->MouseUp_();
    window->TimerFiltre.stop();
    EXPECT_EQ(D::curImage, intacte);
}

// The blur stays when the edit ends: the selection tool commits the working
// picture into the object's picture file, and a project saved then reopened
// shows the blurred pixels.
TEST_F(FilterBlurRoadTest, ABlurKeptThroughTheEndOfTheEditIsSavedAndReopened) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40043);
    const QImage intacte = D::curImage.copy();
    qb::Slider* s = frm_Controles::Instance()->SliderFlou;
    s->MouseDown_();
    s->SetPosition(20);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    s->MouseUp_();
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
    ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    const std::vector<uint8_t> floue = Flou(intacte, 20);
    ASSERT_EQ(Octets(D::curImage), floue);

    const int32_t k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    ASSERT_NO_FATAL_FAILURE(TerminerParSelection());
    EXPECT_EQ(Octets(QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32)), floue);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(home.root() + "/floue.qbt"));
    int32_t images = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        if (D::Objets[i].Rang <= 0 || D::Objets[i].TypeObjet != 10) continue;
        ++images;
        EXPECT_EQ(Octets(QImage(D::Objets[i].FichierImage).convertToFormat(QImage::Format_ARGB32)), floue);
    }
    EXPECT_EQ(images, 1);
}

// A blur set by dragging its slider offers the mask restriction (30300) in
// the options bar as soon as its full pass has noted the result, with no
// click or key after the release: the release refreshed the bars before the
// filter timer and the pass.
TEST_F(FilterBlurRoadTest, TheMaskButtonShowsOnceTheDraggedBlurHasItsResult) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40043);
    window->CommandBars->UpdateControls();
    const qb::CommandBarControl* masque = window->CommandBars->FindControl(4, 30300);
    ASSERT_NE(masque, nullptr);
    ASSERT_FALSE(masque->Visible()) << "no result yet";
    qb::Slider* s = frm_Controles::Instance()->SliderFlou;
    s->MouseDown_();
    s->SetPosition(20);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    s->MouseUp_();
    window->CommandBars->UpdateControls(); // as the release's own refresh does
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
    ASSERT_TRUE(WaitFor([] { return vb::IsTrue(D::ResultatFiltreEnAttente); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(masque->Visible());
    EXPECT_TRUE(masque->Enabled());
}

} // namespace
