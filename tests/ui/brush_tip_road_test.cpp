// The road of shaping the brush's tip in the started window: a picture in
// picture editing with the brush, the tip editor of the brush pane set to a
// diameter of 100, the Alt drag of the diameter and the Shift+Alt drag of the
// hardness on the canvas, then the pane's reset; none of it paints.
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

class BrushTipRoadTest : public FilterRoadTest {};

// The alpha of the tip's pixel on its middle row, a tenth of its side in
// from the left edge (inside the disc, near its rim).
int AlphaBord(const QImage& pointe) {
    return qAlpha(pointe.pixel(pointe.width() / 10 + 1, pointe.height() / 2));
}

TEST_F(BrushTipRoadTest, TheEditorAndTheCanvasDragsShapeTheTipAndThePaneResetsIt) {
    QImage photo(400, 300, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 180, 90));
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    Commande(3901);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    // The brush tool starting shows the brushes pane with its tip editor open.
    main_window::SelectPane(5);
    main_window::DeplierGroupePinceaux(1);
    QCoreApplication::processEvents();
    frm_Brush* volet = frm_Brush::Instance();
    ASSERT_NE(volet, nullptr);
    ASSERT_EQ(volet->TaskPanel->GroupCount(), 5);
    EXPECT_FALSE(volet->TaskPanel->isHidden()) << "the panel shows in picture editing";
    EXPECT_TRUE(volet->TaskPanel->Expanded(1));
    frm_Curseur* editeur = volet->cnrCurseur;
    ASSERT_NE(editeur, nullptr);
    const QImage pixelsAvant = D::curImage.copy();

    // The radius slider at 500: a tip of diameter 100, its outline the canvas
    // cursor with its hot spot at the centre, and a new tip image on the ribbon.
    const QImage ruban = mod_Curseur::IconeRuban();
    editeur->SliderRad->SetPosition(500);
    editeur->SliderRad->MouseUp_();
    EXPECT_EQ(D::TaillePinceau, 100);
    EXPECT_EQ(editeur->txtDiam->text(), "100");
    const QImage contour = mod_Curseur::ImageCurseurCanevas();
    const double cote = 100 * D::Zoom;
    EXPECT_GE(contour.width(), int(cote));
    EXPECT_LE(contour.width(), int(cote) + 16);
    if (!mod_Curseur::ContourEnSurcouche()) {
        const QCursor curseur = window->picDraw->cursor();
        EXPECT_EQ(curseur.pixmap().size(), contour.size());
        EXPECT_EQ(curseur.hotSpot(), QPoint(contour.width() / 2, contour.height() / 2));
    }
    EXPECT_NE(mod_Curseur::IconeRuban(), ruban);

    // Alt-drag 30 canvas pixels to the left: the diameter drops and stays
    // even; the editor's slider and read-out follow.
    const qbtest::Cadre cadre = CadreObjet(D::ObjetCourant);
    const QPoint centre = Ecran(QPointF(cadre.L + cadre.W / 2, cadre.T + cadre.H / 2));
    QTest::mouseMove(window->picDraw, centre);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::AltModifier, centre);
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(window->picDraw, centre - QPoint(10 * i, 0));
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::AltModifier, centre - QPoint(30, 0));
    QCoreApplication::processEvents();
    const int32_t diametre = D::TaillePinceau;
    EXPECT_LT(diametre, 100);
    EXPECT_GE(diametre, 2);
    EXPECT_EQ(diametre % 2, 0);
    EXPECT_EQ(editeur->txtDiam->text(), QString::number(diametre));
    EXPECT_DOUBLE_EQ(editeur->SliderRad->Position(), mod_Curseur::PositionDeDiametre(diametre));

    // Shift+Alt-drag: the hardness rises with the pointer, and the tip's edge
    // becomes more opaque.
    D::DuretePinceau = 10;
    mod_Curseur::CalculerProfilOpacite();
    mod_Curseur::CreerBitmapCurseur();
    const int bordAvant = AlphaBord(D::ImagePointe);
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    QTest::mouseMove(window->picDraw, centre);
    QTest::mousePress(window->picDraw, Qt::LeftButton, shiftAlt, centre);
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(window->picDraw, centre + QPoint(20 * i, 0));
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, shiftAlt, centre + QPoint(60, 0));
    QCoreApplication::processEvents();
    EXPECT_GT(D::DuretePinceau, 10);
    EXPECT_EQ(editeur->txtDur->text(), QString::number(D::DuretePinceau));
    EXPECT_GT(AlphaBord(D::ImagePointe), bordAvant);

    // The pane's reset: the dynamics back to their start and the hardness 0.
    volet->SliderDispersion->SetPosition(25);
    volet->chkFlipX->setChecked(true);
    volet->chkAqua->setChecked(true);
    volet->cmdReset->click();
    for (QLabel* l : {volet->lblDispersion, volet->lblRotation, volet->lblTaille}) EXPECT_EQ(l->text(), "0");
    EXPECT_EQ(volet->lblOpacite->text(), "255");
    EXPECT_TRUE(volet->chkRotationAleatoire->isChecked());
    EXPECT_TRUE(volet->chkTailleAleatoire->isChecked());
    for (QCheckBox* b : {volet->chkDispersionPression, volet->chkRotationPression, volet->chkTaillePression,
                         volet->chkOpacitePression, volet->chkRotationPinceau, volet->chkFlipX, volet->chkFlipY,
                         volet->chkAqua})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(D::DuretePinceau, 0);
    EXPECT_EQ(editeur->txtDur->text(), "0");

    // None of it painted: the drags shape the tip, not the picture.
    EXPECT_EQ(D::curImage, pixelsAvant);
}

} // namespace
