// The nib and envelope pickers of the ribbon in the started program: the
// lists open under their ribbon control as children of the main window, a
// picture chooses and closes, a click on the background closes, and the
// nib picture closes the envelope list.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"

#include <QFrame>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace D = mod_Declaration;

class RibbonPickersTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeCalligraphie = 0;
        D::PlumeSuitTrait = vb::False;
        D::GenreEnveloppe = 0;
        D::TraitPVNouveau = D::TraitPVProlonge = vb::False;
    }
    frm_Controles& Controles() { return *frm_Controles::Instance(); }
    QFrame* ListeCalli() { return D::VarianteRuban15 ? Controles().cnrCalliSelection15 : Controles().cnrCalliSelection; }
    QFrame* ListeEnveloppe() {
        return D::VarianteRuban15 ? Controles().cnrEnveloppeSelection15 : Controles().cnrEnveloppeSelection;
    }
};

TEST_F(RibbonPickersTest, OnlyNibOneFollowsTheStroke) {
    ASSERT_NE(frm_Controles::Instance(), nullptr);
    for (int nib = 0; nib < 9; ++nib) {
        Controles().cnrCalli_MouseDown();
        ASSERT_TRUE(ListeCalli()->isVisible());
        (D::VarianteRuban15 ? Controles().imgCalli15 : Controles().imgCalli)[size_t(nib)]->click();
        EXPECT_EQ(D::ModeCalligraphie, nib);
        EXPECT_EQ(D::PlumeSuitTrait, vb::ToBool16(nib == 1)) << nib;
        EXPECT_FALSE(ListeCalli()->isVisible()) << nib;
    }
}

// The control shows the picture of the choice made, and each choice draws a
// picture of its own.
TEST_F(RibbonPickersTest, TheControlShowsThePictureOfTheChoice) {
    const auto image = [](const QToolButton* bouton) {
        return bouton->icon().pixmap(bouton->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const bool v15 = vb::IsTrue(D::VarianteRuban15);
    const auto& plumes = v15 ? Controles().imgCalli15 : Controles().imgCalli;
    const auto& enveloppes = v15 ? Controles().imgEnveloppe15 : Controles().imgEnveloppe;
    const struct {
        QToolButton* choisie;
        std::vector<QToolButton*> images;
    } pickers[] = {
        {v15 ? Controles().imgCalliSelected15 : Controles().imgCalliSelected, {plumes.begin(), plumes.end()}},
        {v15 ? Controles().imgEnveloppeSelected15 : Controles().imgEnveloppeSelected,
         {enveloppes.begin(), enveloppes.end()}},
    };
    for (const auto& picker : pickers) {
        std::vector<QImage> vues;
        for (QToolButton* bouton : picker.images) {
            const QImage vue = image(bouton);
            ASSERT_FALSE(vue.isNull());
            for (const QImage& autre : vues) EXPECT_NE(autre, vue) << bouton->objectName().toStdString();
            vues.push_back(vue);
        }
        for (size_t i : {size_t(4), size_t(0)}) {
            picker.images[i]->click();
            EXPECT_EQ(image(picker.choisie), vues[i]) << picker.images[i]->objectName().toStdString();
        }
    }
}

// The list lies right under the ribbon control, inside the main window.
TEST_F(RibbonPickersTest, AListOpensRightUnderItsRibbonControl) {
    for (const auto& [id, ouvrir] : {std::pair{6501, &frm_Controles::cnrCalli_MouseDown},
                                     std::pair{6503, &frm_Controles::cnrEnveloppe_MouseDown}}) {
        (Controles().*ouvrir)();
        QFrame* liste = id == 6501 ? ListeCalli() : ListeEnveloppe();
        EXPECT_EQ(liste->parentWidget(), window) << id;
        EXPECT_TRUE(liste->isVisible()) << id;
        const qb::CommandBarControl* controle = window->CommandBars->FindControl(id);
        ASSERT_NE(controle, nullptr);
        const QRect r = controle->Rect();
        if (!r.isEmpty()) {
            EXPECT_EQ(liste->x(), r.left()) << id;
            EXPECT_EQ(liste->y(), r.bottom() + 1) << id;
        }
        // A click on the list's background, outside its pictures, closes it.
        QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_FALSE(liste->isVisible()) << id;
    }
}

TEST_F(RibbonPickersTest, TheNibPictureClosesAnOpenEnvelopeList) {
    Controles().cnrEnveloppe_MouseDown();
    ASSERT_TRUE(ListeEnveloppe()->isVisible());
    // Opening the nib list from its container leaves the envelope list open.
    Controles().cnrCalli_MouseDown();
    EXPECT_TRUE(ListeEnveloppe()->isVisible());
    Controles().imgCalliSelected_Click();
    EXPECT_FALSE(ListeEnveloppe()->isVisible());
    EXPECT_TRUE(ListeCalli()->isVisible());
}

// Envelope 0 with nothing pending only stores the choice (clearing the
// stroke marks) and closes the list.
TEST_F(RibbonPickersTest, EnvelopeZeroWithNothingPendingOnlyStoresItAndCloses) {
    D::GenreEnveloppe = 4;
    D::TraitPVNouveau = D::TraitPVProlonge = vb::True;
    const int objets = int(D::Objets.size());
    Controles().imgEnveloppeSelected_Click();
    ASSERT_TRUE(ListeEnveloppe()->isVisible());
    (D::VarianteRuban15 ? Controles().imgEnveloppe15 : Controles().imgEnveloppe)[0]->click();
    EXPECT_EQ(D::GenreEnveloppe, 0);
    EXPECT_EQ(D::TraitPVNouveau, vb::False);
    EXPECT_EQ(D::TraitPVProlonge, vb::False);
    EXPECT_FALSE(ListeEnveloppe()->isVisible());
    EXPECT_EQ(int(D::Objets.size()), objets);
}

// Each envelope picture draws its own profile, within the stroke's width.
TEST_F(RibbonPickersTest, TheTenProfilesStayWithinTheStrokeAndDiffer) {
    std::vector<std::vector<double>> profils;
    for (int e = 1; e <= 10; ++e) {
        std::vector<double> p;
        for (int i = 0; i <= 20; ++i) {
            const double v = frm_Controles::ProfilEnveloppe(e, i / 20.0);
            EXPECT_GE(v, 0) << e;
            EXPECT_LE(v, 1) << e;
            p.push_back(v);
        }
        for (const auto& autre : profils) EXPECT_NE(autre, p) << e;
        profils.push_back(p);
    }
    EXPECT_EQ(frm_Controles::ProfilEnveloppe(0, 0.5), 0);
}

} // namespace
