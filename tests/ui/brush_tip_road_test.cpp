// The road of shaping the brush's tip in the started window: a picture in
// picture editing with the brush (its tip's outline the canvas cursor), the
// tip editor of the brush pane set to a diameter of 100, the Alt drag of the
// diameter and the Shift+Alt drag of the hardness on the canvas, then the
// pane's reset; none of it paints.
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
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
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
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
    // Over the ready picture the canvas cursor is the tip's outline.
    mod_Curseur::ChoisirCurseur();
    EXPECT_EQ(window->picDraw->cursor().shape(), Qt::BitmapCursor);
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

// The tip control's drop-down shows the window's own tip editor: moving its
// slider shapes the same tip as the pane's editor, which follows.
TEST_F(BrushTipRoadTest, TheTipControlsDropDownShowsAnEditorOfTheSameTip) {
    QImage photo(400, 300, QImage::Format_ARGB32);
    photo.fill(qRgb(90, 120, 200));
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    Commande(3901);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    main_window::SelectPane(5);
    main_window::DeplierGroupePinceaux(1);
    QCoreApplication::processEvents();
    frm_Brush* volet = frm_Brush::Instance();
    ASSERT_NE(volet, nullptr);
    frm_Curseur* pane = volet->cnrCurseur;
    ASSERT_NE(pane, nullptr);

    qb::CommandBarControl* controle = window->CommandBars->FindControl(3021);
    ASSERT_NE(controle, nullptr);
    auto* ruban = dynamic_cast<frm_Curseur*>(controle->HostedWindow());
    ASSERT_NE(ruban, nullptr);
    EXPECT_EQ(ruban, window->EditeurPointe);
    EXPECT_NE(ruban, pane) << "one editor class, two windows";
    qb::CommandBarControl* pointe = window->CommandBars->FindControl(3020);
    ASSERT_NE(pointe, nullptr);
    auto* bouton = qobject_cast<QToolButton*>(pointe->Widget(nullptr));
    ASSERT_NE(bouton, nullptr);
    QMenu* menu = bouton->menu();
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    ASSERT_NE(qobject_cast<QWidgetAction*>(menu->actions().front()), nullptr);
    EXPECT_EQ(ruban->parentWidget()->parentWidget(), menu) << "the drop-down shows the editor";

    const QImage icone = mod_Curseur::IconeRuban();
    ruban->SliderRad->SetPosition(500);
    ruban->SliderRad->MouseUp_();
    EXPECT_EQ(D::TaillePinceau, 100);
    for (frm_Curseur* e : {ruban, pane}) {
        EXPECT_EQ(e->txtDiam->text(), "100");
        EXPECT_DOUBLE_EQ(e->SliderRad->Position(), 500);
    }
    EXPECT_NE(mod_Curseur::IconeRuban(), icone) << "the tip was rebuilt";
    // And the other way: the pane's hardness reaches the drop-down's editor.
    pane->SliderDur->SetPosition(35);
    EXPECT_EQ(D::DuretePinceau, 35);
    EXPECT_DOUBLE_EQ(ruban->SliderDur->Position(), 35);
    EXPECT_EQ(ruban->txtDur->text(), "35");
    menu->clear();
    EXPECT_EQ(ruban->parentWidget(), window) << "back with the window once the menu lets it go";
}

} // namespace
