// The automatic correction chooser's road in the started window: a photo
// dropped on the page, the chooser opened from its command and variant 1
// confirmed into a new picture file, then Ctrl+Z bringing back the record
// that names the old file, which is still there.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/tool_modes.h"
#include "filters/state_filter_tables.h"
#include "platform/command_bars.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class ChooserRoadTest : public ReadyWindowTest {
protected:
    void SetUp() override {
        ReadyWindowTest::SetUp();
        // The look-up tables count as loaded (empty): the remixes are not chosen here.
        D::TablesFiltreChargees = vb::True;
    }
    void TearDown() override {
        D::TablesFiltreChargees = vb::False;
        StartedWindowTest::TearDown();
    }
};

TEST_F(ChooserRoadTest, VariantOneConfirmedThenUndone) {
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(qbtest::MotifCouleurs(600, 450).save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    const QString ancien = D::Objets[size_t(k)].FichierImage;
    const QImage avant(ancien);

    script.answerText(QStringLiteral("1"));
    qb::CommandBarControl* chance = window->CommandBars->FindControl(1516);
    ASSERT_NE(chance, nullptr);
    chance->Execute();
    QCoreApplication::processEvents();
    const QString nouveau = D::Objets[size_t(k)].FichierImage;
    ASSERT_NE(nouveau, ancien);
    EXPECT_EQ(QImage(nouveau).size(), avant.size());
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_TRUE(D::curImage.isNull());

    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Objets.size(), size_t(k));
    EXPECT_EQ(D::Objets[size_t(k)].FichierImage, ancien);
    EXPECT_EQ(QImage(ancien), avant);
}

} // namespace
