// The attributes pane in the started window: a rectangle given the
// alternate fill mode, a border width and an end arrow through the pane,
// saved and reopened; the table task panel of table-cell editing; a table's
// outline button and margin; a dash style chosen with the drawing tools; a
// dropped picture adjusted with the pane's sliders and reset; and the
// transparency profile of a picture, previewed while a point is dragged,
// undone, saved and reopened.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/task_panel.h"
#include "support/canvas_gestures.h"
#include "support/cell_edges.h"
#include "support/filter_road.h"
#include "ui/frm_Attributs.h"
#include "ui/frm_Profile.h"
#include "ui/frm_SVG.h"
#include "ui/frm_TipPicColor.h"
#include "ui/state_shell.h"
#include "vector/mod_Attributs.h"

#include <QBrush>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class AttributesRoadTest : public FilterRoadTest {
protected:
    // A 64 x 48 photo of two greys and a red band, dropped on the page and
    // current in selection mode; the attributes pane shown.
    int DeposerPhoto() {
        QImage photo(64, 48, QImage::Format_ARGB32);
        photo.fill(QColor(100, 100, 100));
        QPainter p(&photo);
        p.fillRect(0, 0, 32, 48, QColor(160, 160, 160));
        p.fillRect(0, 20, 64, 8, QColor(200, 40, 30));
        p.end();
        const QString fichier = home.root() + "/photo.png";
        EXPECT_TRUE(photo.save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        QCoreApplication::processEvents();
        window->SelectPane(3);
        // The pane lays out its picture groups before a thumb is looked for.
        QTest::qWait(50);
        return D::ObjetCourant;
    }
    // The attributes pane, shown.
    frm_Attributs* VoletAttributs() {
        window->SelectPane(3);
        QCoreApplication::processEvents();
        return frm_Attributs::Instance();
    }
    // The centre of a slider's thumb, in the inner slider's pixels.
    static QPoint Poignee(const QSlider* s) {
        QStyleOptionSlider opt;
        opt.initFrom(s);
        opt.orientation = s->orientation();
        if (s->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
        opt.minimum = s->minimum();
        opt.maximum = s->maximum();
        opt.sliderPosition = s->sliderPosition();
        opt.sliderValue = s->value();
        opt.singleStep = s->singleStep();
        opt.pageStep = s->pageStep();
        opt.upsideDown = s->orientation() == Qt::Horizontal ? s->invertedAppearance() : !s->invertedAppearance();
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
    }
    // Presses the thumb and drags it `dy` pixels in four moves, the button
    // still down; returns where the pointer is.
    static QPoint SaisirEtGlisser(qb::Slider* curseur, int dy) {
        QSlider* s = curseur->Inner();
        const QPoint de = Poignee(s);
        QTest::mousePress(s, Qt::LeftButton, {}, de);
        EXPECT_TRUE(s->isSliderDown()) << "the press took the thumb";
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(s, de + QPoint(0, dy * i / 4));
        return de + QPoint(0, dy);
    }
    // The picture the object is painted with.
    static QImage Montree(int k) {
        const ObjetDessin& o = D::Objets[size_t(k)];
        return o.Brosse ? o.Brosse->textureImage() : QImage();
    }
    QRgb PixelCanevas(int k, float fx, float fy) {
        const qbtest::Cadre c = qbtest::CadreObjet(k);
        const QImage ecran = window->picDraw->grab().toImage();
        return ecran.pixel(Ecran({c.L + c.W * fx, c.T + c.H * fy}));
    }
};

TEST_F(AttributesRoadTest, OutlineAndMarkerSettingsOfAPathSurviveSaveAndReopen) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);

    frm_Attributs* pane = VoletAttributs();
    ASSERT_NE(pane, nullptr);
    D::ActionEnCours = false;

    // Winding, then "Recouvrement alterné" checked again: alternate.
    pane->chkAlterne->setChecked(false);
    EXPECT_EQ(D::Objets[size_t(k)].ModeRemplissage, 1);
    pane->chkAlterne->setChecked(true);
    EXPECT_EQ(D::Objets[size_t(k)].ModeRemplissage, 0);
    // A border width of 3, then the end arrow from the chooser.
    pane->spinBordureSize->SetValue(3);
    EXPECT_FLOAT_EQ(D::Objets[size_t(k)].EpaisseurBordure, 3);
    pane->cnrDMF_MouseDown(100);
    pane->imgDMFSelection_MouseUp(10, 30);
    EXPECT_EQ(D::Objets[size_t(k)].NbColonnes, 1);

    const QString chemin = home.root() + "/attributs.qbt";
    script.answerFile(chemin);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    RouvrirSurPlace(chemin, true);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const ObjetDessin& relu = D::Objets[size_t(k)];
    EXPECT_EQ(relu.ModeRemplissage, 0);
    EXPECT_FLOAT_EQ(relu.EpaisseurBordure, 3);
    EXPECT_EQ(relu.NbColonnes, 1);

    // Table-cell editing shows the task panel over the groups.
    D::ModeOutil = tool_modes::OutilTableau;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_FALSE(pane->TaskPanel->isHidden());
    EXPECT_EQ(pane->TaskPanel->GroupCount(), 2);
    D::ModeOutil = tool_modes::OutilSelection;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_TRUE(pane->TaskPanel->isHidden());
}

// The attributes pane chosen again after its object changed while another
// pane was shown (here the border width, set without the pane) shows the
// object as it is now.
TEST_F(AttributesRoadTest, ThePaneChosenAgainShowsTheCurrentObjectAsItIsNow) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);
    frm_Attributs* pane = VoletAttributs();
    ASSERT_NE(pane, nullptr);
    D::ActionEnCours = false;
    pane->spinBordureSize->SetValue(3);
    ASSERT_FLOAT_EQ(D::Objets[size_t(k)].EpaisseurBordure, 3);
    window->SelectPane(1);
    QCoreApplication::processEvents();
    D::Objets[size_t(k)].EpaisseurBordure = 7;
    window->SelectPane(3);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(pane->spinBordureSize->Value(), 7);
}

// Table-cell editing: the two left cells of the middle row of a 3 x 3 table
// without lines selected, the pane's outline button pressed and a left
// margin of 10 typed. The lines and margins are in the cells, the preview
// square shows the outline without the inner line, and both survive a save
// and a reopen in place.
TEST_F(AttributesRoadTest, ATablesOutlineButtonAndMarginReachTheSelectedCellsAndSurviveSaveAndReopen) {
    // No command makes a table yet: a drawn frame becomes one, with the
    // cells the record layout keeps for a table.
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {400, 250});
    ASSERT_GT(k, 0);
    {
        ObjetDessin& t = D::Objets[size_t(k)];
        t.TypeObjet = object_kinds::GenreTableau;
        t.NbLignes = t.NbColonnes = 3;
        t.Cellules.assign(9, CelluleTableau{});
        for (CelluleTableau& c : t.Cellules) {
            c.Lignes.assign(1, LigneTexte{});
            c.Caracteres.assign(1, RunTexte{});
            c.RegionsCaracteres.assign(1, RegionHandle{});
        }
    }

    Commande(2010); // the table tool
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilTableau);
    ASSERT_EQ(D::ObjetCourant, k) << "the table stays current";
    Commande(10700); // the pane on its cell group
    frm_Attributs* pane = frm_Attributs::Instance();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(WaitFor([pane] { return pane->cmdBord[7]->isVisible(); }));
    // Cells 3 and 4, 3 current.
    D::SelLigneDebut = D::SelLigneFin = 1;
    D::SelColonneDebut = 0;
    D::SelColonneFin = 1;
    D::SelPlusieursLignes = vb::False;
    D::SelPlusieursColonnes = vb::True;
    D::CelluleCourante = 3;
    D::Objets[size_t(k)].Cellules[3].Selectionnee = vb::True;
    D::Objets[size_t(k)].Cellules[4].Selectionnee = vb::True;

    QTest::mouseClick(pane->cmdBord[7], Qt::LeftButton);
    qb::SpinEditReel* marge = pane->spinMarge[0];
    QLineEdit* saisie = marge->findChild<QLineEdit*>();
    ASSERT_NE(saisie, nullptr);
    saisie->selectAll();
    QTest::keyClicks(saisie, "10");
    QCoreApplication::processEvents();

    // Cell by cell: the outline of the pair and the facing edges around it.
    const char* attendus[9] = {"---B", "---B", "----", "GH-B", "-HDB", "G---", "-H--", "-H--", "----"};
    const int32_t marges[9] = {0, 0, 0, 10, 10, 0, 0, 0, 0};
    const auto verifier = [&](const ObjetDessin& t, const char* quand, int32_t fond) {
        ASSERT_EQ(t.Cellules.size(), size_t(9)) << quand;
        for (size_t c = 0; c < 9; ++c) {
            EXPECT_EQ(qbtest::BordsCellule(t.Cellules[c]), attendus[c]) << quand << ": cell " << c;
            EXPECT_EQ(t.Cellules[c].MargeGauche, marges[c]) << quand << ": cell " << c;
            EXPECT_EQ(t.Cellules[c].CouleurFond, c == 3 || c == 4 ? fond : 0) << quand << ": cell " << c;
        }
    };
    verifier(D::Objets[size_t(k)], "after the clicks", 0);
    EXPECT_EQ(D::CelluleCourante, 3) << "the current cell is current again";

    // No fill for the pair, then opaque white picked on the recent colours
    // after the fill button: it stays a fill.
    const int32_t etats = D::DernierEtat;
    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("cmdTrans")), Qt::LeftButton);
    verifier(D::Objets[size_t(k)], "without fill", -1);
    EXPECT_EQ(D::DernierEtat, etats + 1) << "one snapshot";
    QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("cmdColor")), Qt::LeftButton);
    ASSERT_EQ(D::ModeCouleurCellules, vb::True);
    D::Opacite = 255;
    window->RouterCouleur(0xFFFFFF, 1, 0, frm_SVG::BandeCouleur::Recentes, 0);
    verifier(D::Objets[size_t(k)], "filled white", int32_t(0xFEFFFFFF));
    frm_TableauCouleurCellule::Decharger();
    D::ModeCouleurCellules = vb::False;

    // The preview square: the outline drawn in black, the inner vertical
    // line only dotted.
    QWidget* traits = pane->Line_H[0]->parentWidget();
    const QImage apercu = traits->grab().toImage();
    const QRect haut = pane->Line_H[0]->geometry(), milieu = pane->Line_V[4]->geometry();
    const int sombre = 64;
    EXPECT_LT(qGray(apercu.pixel(haut.center())), sombre) << "top line";
    EXPECT_LT(qGray(apercu.pixel(pane->Line_V[2]->geometry().center())), sombre) << "right line";
    EXPECT_TRUE(pane->Line_V[1]->isHidden());
    // (Its ends meet the top and bottom lines.)
    for (int y = milieu.top() + 3; y <= milieu.bottom() - 3; ++y)
        ASSERT_GT(qGray(apercu.pixel(milieu.left(), y)), sombre) << "inner vertical line at " << y;

    const QString chemin = home.root() + "/tableau.qbt";
    script.answerFile(chemin);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.pendingAnswers(), 0) << "saved";
    RouvrirSurPlace(chemin, true);
    ASSERT_GT(D::Objets.size(), size_t(k));
    EXPECT_EQ(D::Objets[size_t(k)].TypeObjet, object_kinds::GenreTableau);
    verifier(D::Objets[size_t(k)], "reopened", int32_t(0xFEFFFFFF));
    D::SelColonneDebut = D::SelLigneDebut = D::SelColonneFin = D::SelLigneFin = 0;
    D::SelPlusieursLignes = D::SelPlusieursColonnes = vb::False;
}

// A dash style chosen in the pane restyles the path and presents the canvas;
// with the freehand or Bezier tool on and no envelope the canvas is composed
// once more, into the cached view those tools draw their stroke over, so
// the stroke is not drawn over the old style.
TEST_F(AttributesRoadTest, ADashStyleRedrawsTheCachedViewOfTheDrawingToolsWithoutAnEnvelope) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {300, 200});
    ASSERT_GT(k, 0);
    frm_Attributs* pane = VoletAttributs();
    ASSERT_NE(pane, nullptr);

    struct Cas {
        int32_t mode, enveloppe, style;
        bool vueRefaite;
    } cas[] = {{tool_modes::OutilMainLevee, 0, 1, true},
               {tool_modes::OutilBezier, 0, 2, true},
               {tool_modes::OutilMainLevee, 1, 3, false},
               {tool_modes::OutilBezier, 2, 4, false},
               {tool_modes::OutilSelection, 0, 1, false}};
    for (const Cas& c : cas) {
        D::ModeOutil = c.mode;
        D::TypeEnveloppePV = c.enveloppe;
        D::ActionEnCours = false;
        D::VueEnCache = QImage();
        if (pane->optDMFStyle[size_t(c.style)]->isChecked()) pane->optDMFStyle[0]->setChecked(true);
        const uint64_t avant = mod_Tracer::NombrePresentationsEntieres();
        pane->optDMFStyle[size_t(c.style)]->click();
        EXPECT_EQ(D::Objets[size_t(k)].StyleTableau, c.style) << c.mode << " " << c.enveloppe;
        EXPECT_GT(mod_Tracer::NombrePresentationsEntieres(), avant) << "the canvas is presented";
        EXPECT_EQ(!D::VueEnCache.isNull(), c.vueRefaite) << c.mode << " " << c.enveloppe;
        if (c.vueRefaite) {
            EXPECT_EQ(D::VueEnCache.size(), D::GraphicsCanvas.Tampon().size());
        }
    }
    D::ModeOutil = tool_modes::OutilSelection;
    D::TypeEnveloppePV = 0;
}

// A drag over the contrast slider: the object is painted with the adjusted
// picture while the button is down, the release commits and frees the
// working copies, and Reset paints the plain picture again.
TEST_F(AttributesRoadTest, AContrastDragPreviewsOnTheCanvasCommitsAndResetsToThePlainPicture) {
    const int k = DeposerPhoto();
    ASSERT_GT(k, 0);
    frm_Attributs* pane = frm_Attributs::Instance();
    ASSERT_NE(pane, nullptr);
    ASSERT_FALSE(pane->cnrAttributImage->isHidden());
    ObjetDessin& o = D::Objets[size_t(k)];
    const std::vector<uint8_t> simple = Octets(Montree(k));
    ASSERT_FALSE(simple.empty());
    const QRgb gris = PixelCanevas(k, 0.75f, 0.2f);

    // Up the vertical slider: more contrast.
    const QPoint ici = SaisirEtGlisser(pane->SliderContraste, -40);
    EXPECT_TRUE(vb::IsTrue(o.AjustementsActifs)) << "the press turned the adjustments on";
    EXPECT_GT(o.Contraste, 255);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    const QImage apercu = Montree(k);
    EXPECT_NE(Octets(apercu), simple);
    EXPECT_EQ(Octets(apercu), Octets(mod_Attributs::DernierApercu())) << "the last pass is what is shown";
    EXPECT_NE(PixelCanevas(k, 0.75f, 0.2f), gris) << "the canvas shows the adjusted picture";
    EXPECT_TRUE(mod_Attributs::ApercuPrepare());

    QTest::mouseRelease(pane->SliderContraste->Inner(), Qt::LeftButton, {}, ici);
    ASSERT_TRUE(WaitFor([pane] { return !mod_Attributs::ApercuPrepare() && !pane->TimerAttributs.isActive(); }))
        << "the release commits";
    EXPECT_TRUE(D::sImage.isNull()) << "the working copy is freed";
    EXPECT_TRUE(D::sImageRoot.isNull());
    EXPECT_GT(o.Contraste, 255);
    EXPECT_EQ(pane->lblContrasteValue->text(), mod_Attributs::LibelleContraste(pane->SliderContraste->Position()));

    QTest::mouseClick(pane->cmdReset, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(o.Contraste, 255);
    EXPECT_FALSE(vb::IsTrue(o.AjustementsActifs));
    EXPECT_EQ(Octets(Montree(k)), simple) << "the plain picture, byte for byte";
    EXPECT_EQ(PixelCanevas(k, 0.75f, 0.2f), gris);
}

// A profile point dragged in the dialog with the button held: the canvas
// shows the picture with the dragged profile before the release, made on
// the dialog's worker, and the release rebuilds the very same picture.
TEST_F(AttributesRoadTest, DraggingAProfilePointPreviewsTheTransparencyOnTheCanvasBeforeTheRelease) {
    const int k = DeposerPhoto();
    ASSERT_GT(k, 0);
    Commande(command_ids::TransparencyKindFirst + 1);
    ASSERT_EQ(D::Objets[size_t(k)].ModeTransparence, 1);
    Commande(command_ids::TransparencyProfile);
    frm_Profile* profil = frm_Profile::Instance();
    ASSERT_NE(profil, nullptr);
    const auto repos = [profil] { return !profil->Timer1.isActive() && !D::ActionEnCours; };
    QTest::mouseClick(profil->picCurve, Qt::LeftButton, {}, QPoint(128, 64));
    ASSERT_TRUE(WaitFor(repos));
    const std::vector<uint8_t> avant = Octets(Montree(k));
    ASSERT_FALSE(avant.empty());
    int plusTransparent = 255;
    const QImage repos0 = Montree(k);
    for (int y = 0; y < repos0.height(); ++y)
        for (int x = 0; x < repos0.width(); ++x) plusTransparent = std::min(plusTransparent, qAlpha(repos0.pixel(x, y)));
    EXPECT_LT(plusTransparent, 64) << "the picture fades out along its linear transparency";
    const QImage ecranAvant = window->picDraw->grab().toImage();

    // The middle point pulled to the bottom in four moves; one more move at
    // the end point once the worker is idle, so the last preview is of it.
    QTest::mousePress(profil->picCurve, Qt::LeftButton, {}, QPoint(128, 64));
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(profil->picCurve, QPoint(128, 64 + 46 * i));
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    QTest::mouseMove(profil->picCurve, QPoint(128, 248));
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_TRUE(profil->Glissement) << "the button is still down";
    const std::vector<uint8_t> apercu = Octets(Montree(k));
    EXPECT_NE(apercu, avant) << "the brush follows the drag";
    EXPECT_NE(window->picDraw->grab().toImage(), ecranAvant) << "and so does the canvas";

    QTest::mouseRelease(profil->picCurve, Qt::LeftButton, {}, QPoint(128, 248));
    ASSERT_TRUE(WaitFor(repos));
    EXPECT_EQ(Octets(Montree(k)), apercu) << "the preview was the picture the release makes";
}

// A linear transparency on the adjusted picture, a point added in the
// profile dialog: undo and redo take the profile back and forth, and after a
// save and a reopen in place each value is in its object.
TEST_F(AttributesRoadTest, AProfilePointIsUndoneRedoneAndSurvivesSaveAndReopenWithTheAdjustments) {
    const int k = DeposerPhoto();
    ASSERT_GT(k, 0);
    frm_Attributs* pane = frm_Attributs::Instance();
    ASSERT_NE(pane, nullptr);
    const QPoint ici = SaisirEtGlisser(pane->SliderContraste, -40);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    QTest::mouseRelease(pane->SliderContraste->Inner(), Qt::LeftButton, {}, ici);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitFor([pane] { return !pane->TimerAttributs.isActive(); }));
    const int16_t contraste = D::Objets[size_t(k)].Contraste;
    ASSERT_GT(contraste, 255);

    // A linear transparency from the ribbon's kinds, then the profile dialog.
    Commande(command_ids::TransparencyKindFirst + 1);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilTransparence);
    ASSERT_EQ(D::Objets[size_t(k)].ModeTransparence, 1);
    Commande(command_ids::TransparencyProfile);
    frm_Profile* profil = frm_Profile::Instance();
    ASSERT_NE(profil, nullptr);
    const auto entree = [k](int x) { return int(D::Objets[size_t(k)].ProfilGradient[size_t(x)]); };
    EXPECT_EQ(entree(128), 128) << "the dialog opens on the identity";

    // A click at a quarter of the height over the middle: one more point.
    QTest::mouseClick(profil->picCurve, Qt::LeftButton, {}, QPoint(128, 64));
    ASSERT_TRUE(WaitFor([profil] { return !profil->Timer1.isActive() && !D::ActionEnCours; }));
    EXPECT_EQ(profil->Points.Nombre(), 3);
    EXPECT_NEAR(entree(128), 191, 2);
    const std::vector<uint8_t> releve = D::Objets[size_t(k)].ProfilGradient;

    Commande(command_ids::Undo);
    EXPECT_EQ(entree(128), 128) << "undo takes the profile back";
    Commande(command_ids::Redo);
    EXPECT_EQ(D::Objets[size_t(k)].ProfilGradient, releve);

    const QString chemin = home.root() + "/profil.qbt";
    script.answerFile(chemin);
    Commande(command_ids::SaveProjectAs);
    EXPECT_EQ(script.pendingAnswers(), 0) << "saved";
    RouvrirSurPlace(chemin, true);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const ObjetDessin& relu = D::Objets[size_t(k)];
    EXPECT_EQ(relu.TypeObjet, object_kinds::GenreImage);
    EXPECT_EQ(relu.Contraste, contraste);
    EXPECT_TRUE(vb::IsTrue(relu.AjustementsActifs));
    EXPECT_EQ(relu.ModeTransparence, 1);
    EXPECT_EQ(relu.ProfilGradient, releve);
}

} // namespace
