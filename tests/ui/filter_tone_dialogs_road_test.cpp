// The roads of the curves and levels dialogs in the started window: a photo
// dropped and opened in the filter sub-mode, the dialog chosen from the
// filter menu, a point or a handle dragged (the reduced copy previewed),
// its release (the full pass through the filter timer), the Preview box
// (ticked again once the pointer moves onto the canvas), and the undo state the dialog's closing takes after an edit but not after
// a reset; the plug-in command's tooltip.
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/state_dialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace D = mod_Declaration;

class ToneDialogsRoadTest : public FilterRoadTest {
protected:
    bool Repos() { return !D::ActionEnCours && !window->TimerFiltre.isActive() && !window->TimerSaveDataImage.isActive(); }
    QPoint CoinBasDroit(const QWidget& d) const {
        return {window->width() - d.width() - 13, window->height() - d.height() - 13};
    }
};

TEST_F(ToneDialogsRoadTest, CurvesDragPreviewsReleaseAppliesCloseRecordsOneState) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40032);
    ASSERT_EQ(D::FiltreCourant, 12);
    frm_Curves* d = frm_Curves::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->parentWidget(), window);
    EXPECT_EQ(d->pos(), CoinBasDroit(*d));
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    const QImage intacte = D::curImage.copy(), reduite = D::sImage.copy();

    d->picCurve_MouseDown(128, 127);
    d->picCurve_MouseMove(128, 60);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    d->picCurve_MouseMove(128, 61);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_NE(Octets(D::sImage), Octets(reduite)) << "the reduced copy previews the drag";
    EXPECT_EQ(D::curImage, intacte);
    d->picCurve_MouseUp();
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    EXPECT_NE(Octets(D::curImage), Octets(intacte)) << "the release's full pass";

    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::True);
    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::False);

    const int32_t etats = D::DernierEtatImage;
    frm_Curves::Decharger();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    EXPECT_FALSE(D::CourbesOuvert);
}

TEST_F(ToneDialogsRoadTest, CurvesClosedAfterResetRecordNothing) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40032);
    frm_Curves* d = frm_Curves::Instance();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    d->picCurve_MouseDown(60, 195);
    d->picCurve_MouseMove(60, 150);
    d->picCurve_MouseUp();
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    d->cmdReset->click();
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    const int32_t etats = D::DernierEtatImage;
    frm_Curves::Decharger();
    EXPECT_EQ(D::DernierEtatImage, etats);
}

TEST_F(ToneDialogsRoadTest, LevelsInputWhiteDragPreviewsReleaseAppliesCloseRecordsOneState) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40033);
    ASSERT_EQ(D::FiltreCourant, 13);
    frm_Niveaux* d = frm_Niveaux::Instance();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    EXPECT_EQ(d->parentWidget(), window);
    ASSERT_TRUE(WaitFor([&] { return !d->Timer1.isActive(); }));
    EXPECT_LT(d->x() + d->width(), window->width());
    EXPECT_EQ(d->y(), window->height() - d->height() - 13);
    const QImage intacte = D::curImage.copy(), reduite = D::sImage.copy();

    d->Poignee_MouseDown(2, 0);
    d->Poignee_MouseMove(2, -120);
    EXPECT_NE(Octets(D::sImage), Octets(reduite));
    EXPECT_EQ(D::curImage, intacte);
    d->Poignee_MouseUp(2);
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    EXPECT_NE(Octets(D::curImage), Octets(intacte));

    d->chkPreview->click();
    EXPECT_EQ(D::ApercuDesactive, vb::True);
    d->chkPreview->click();

    const int32_t etats = D::DernierEtatImage;
    frm_Niveaux::Decharger();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    EXPECT_FALSE(D::NiveauxOuvert);
}

// With the Preview box of the curves or the levels dialog unticked, the
// pointer moved onto the canvas ticks it again and the preview comes back.
TEST_F(ToneDialogsRoadTest, ThePointerBackOnTheCanvasSwitchesTheDialogsPreviewBackOn) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    const struct {
        const char* nom;
        int32_t commande;
        std::function<QCheckBox*()> apercu;
    } cas[] = {
        {"curves", 40032, [] { return frm_Curves::Instance() ? frm_Curves::Instance()->chkPreview : nullptr; }},
        {"levels", 40033, [] { return frm_Niveaux::Instance() ? frm_Niveaux::Instance()->chkPreview : nullptr; }},
    };
    const QPoint centre = window->picDraw->rect().center();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Commande(c.commande);
        ASSERT_TRUE(WaitFor([&] { return Repos(); }));
        QCheckBox* apercu = c.apercu();
        ASSERT_NE(apercu, nullptr);
        apercu->click();
        ASSERT_EQ(D::ApercuDesactive, vb::True);
        ASSERT_FALSE(apercu->isChecked());
        QTest::mouseMove(window->picDraw, centre + QPoint(5, 5));
        QTest::mouseMove(window->picDraw, centre);
        EXPECT_TRUE(apercu->isChecked());
        EXPECT_EQ(D::ApercuDesactive, vb::False);
    }
}

// The preview switched off from the ribbon (3571) with a filter that has no
// dialog: the pointer moved onto the canvas switches it back on and the
// button comes back up.
TEST_F(ToneDialogsRoadTest, ThePointerBackOnTheCanvasEndsTheRibbonsPreviewOff) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    Commande(40024);
    ASSERT_TRUE(WaitFor([&] { return Repos(); }));
    Commande(3571);
    ASSERT_EQ(D::ApercuDesactive, vb::True);
    const QPoint centre = window->picDraw->rect().center();
    QTest::mouseMove(window->picDraw, centre + QPoint(5, 5));
    QTest::mouseMove(window->picDraw, centre);
    EXPECT_EQ(D::ApercuDesactive, vb::False);
    qb::CommandBarControl* bouton = window->CommandBars->FindControl(3571);
    ASSERT_NE(bouton, nullptr);
    window->CommandBars->RaiseUpdate(*bouton);
    EXPECT_FALSE(bouton->Checked());
}

// No filter plug-in can run here: the list is empty and the command says so.
TEST_F(ToneDialogsRoadTest, ThePlugInCommandSaysThatNoPlugInsExist) {
    qb::CommandBarControl* c = window->CommandBars->FindControl(8101);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ToolTip(), captions_propres::Texte(captions_propres::PlugInsAbsents));
    EXPECT_TRUE(D::DossierPlugIns.empty());
}

} // namespace
