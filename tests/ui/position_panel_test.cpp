// The position panel: the fields filled from the selection frame, units, the
// fixed point, its height by open sections, and its reactions: typed sizes
// with Lock, the arrows and their limits, the rotation counter, the presets,
// the deferred regions and one undo snapshot per applied change.
#include "vector/path_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Pages.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "platform/spin_edit.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_LTWH.h"
#include "vector/state_shapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QWidget>

#include <utility>

namespace {

namespace D = mod_Declaration;
using path_fixture::Polyligne;

// Fixture for the position panel and the alignment panel that trades places with it. The panels
// read their settings from globals of mod_Declaration, so SetUp gives each test the same starting
// values before a panel opens, and a test that needs another unit, scale or section state sets it
// before calling Ouvrir.
class PositionPanelTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        D::ModeOutil = tool_modes::OutilSelection;
        D::OptionsTransformation = {true, true};
        D::MultiSelection = vb::False;
        // One page unit per document pixel unless a test says otherwise.
        D::PageGauche = D::PageHaut = 0;
        D::PageLargeur = D::DocLargeur = 2000;
        D::PageHauteur = D::DocHauteur = 1000;
        D::FormatPhysique = vb::False;
        // Zero for both anchors is the state before a first opening. The opening then moves them
        // to 2, the centre, which FieldsFollowTheSelectionFrame checks.
        D::AncrageHorizontal = D::AncrageVertical = 0;
        D::SectionPositionLTWH = D::SectionDimensionsLTWH = D::SectionRotationLTWH = D::SectionPointFixeLTWH = vb::True;
        D::VerrouLTWH = D::ProportionLTWH = vb::False;
        D::VarianteRuban15 = false;
        D::FacteurAffichage = 1;
        D::LTWHOuvert = D::PanneauLTWHFerme = vb::False;
        principal.resize(1600, 1000);
    }
    void TearDown() override {
        // Both panels are unloaded before the base fixture takes the document down, and also when
        // a test has already unloaded them or never opened one.
        frm_LTWH::Decharger();
        frm_Alignement::Decharger();
        D::FormatPhysique = vb::False;
        D::LTWHOuvert = D::PanneauLTWHFerme = vb::False;
        // Widgets handed to deleteLater wait for the event loop. Sending the DeferredDelete events
        // here destroys the pending ones now, so none lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PathFixture::TearDown();
    }
    // Lays a closed rectangle, its fifth point repeating the first, marks it selected and returns
    // its index. Nothing here removes earlier objects, so loops that need a lone rectangle first
    // cut D::Objets back to one element, the slot at index 0.
    static int Rect(float x, float y, float w, float h) {
        const int i = Poser(Polyligne({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}}), true);
        O(i).Selectionne = vb::True;
        return i;
    }
    // The frame is computed from the document's objects, the argument being the last valid index,
    // and not read from the panel. Comparing it with the fields tells a value merely shown from
    // one that was applied.
    static mod_Transformation::RectF Cadre() {
        return mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
    }
    // The reference holds until the panel is unloaded, by Decharger or by the alignment panel
    // taking its place. A test that opens the panel again must take the new reference.
    frm_LTWH& Ouvrir() {
        frm_LTWH::AfficherEnfant(&principal);
        return *frm_LTWH::Instance();
    }
    // Calls the panel's command handler directly, with no click, so the panel need not be exposed.
    // The id must be that of a control in the panel's bars.
    static void Executer(frm_LTWH& f, int32_t id) { f.CommandBars_Execute(*f.CommandBars->FindControl(id)); }
    // The tolerance is a little over half a hundredth, so a value rounded to two decimals passes:
    // 70.72 stands for 100 / 1.414 = 70.7214.
    static void ExpectChamps(const frm_LTWH& f, double x, double y, double w, double h, const std::string& quoi) {
        EXPECT_NEAR(f.SpinX->Value(), x, 0.006) << quoi;
        EXPECT_NEAR(f.SpinY->Value(), y, 0.006) << quoi;
        EXPECT_NEAR(f.SpinW->Value(), w, 0.006) << quoi;
        EXPECT_NEAR(f.SpinH->Value(), h, 0.006) << quoi;
    }

    QWidget principal;
};

TEST_F(PositionPanelTest, FieldsFollowTheSelectionFrame) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    ExpectChamps(f, 100, 50, 200, 100, "open");
    // The ratio is width over height, here 200 / 100.
    EXPECT_FLOAT_EQ(f.Rapport, 2);
    EXPECT_TRUE(vb::IsTrue(D::LTWHOuvert));
    // The first opening shows the fixed point at the centre.
    EXPECT_EQ(D::AncrageHorizontal, 2);
    // Anchors count from 1 while the option buttons count from 0, so anchor 2 goes with optV[1].
    // The anchor point is the middle of the frame: 100 + 200 / 2 = 200 across and 50 + 100 / 2 =
    // 100 down.
    EXPECT_EQ(D::AncrageVertical, 2);
    EXPECT_EQ(f.LineV->x(), 79);
    EXPECT_EQ(f.LineH->y(), 79);
    EXPECT_TRUE(f.optV[1]->isChecked());
    EXPECT_FLOAT_EQ(D::PointAncrageX, 200);
    EXPECT_FLOAT_EQ(D::PointAncrageY, 100);

    // A selection wider than 6000 pixels leaves fields, ratio and anchor.
    Rect(0, 0, 6001, 10);
    // Laying an object by hand does not go through the panel, so the refresh is asked for
    // explicitly. The new rectangle is 6001 wide, one past the limit, and the fields keep the
    // first frame's values.
    frm_LTWH::SetSpin(true, 0);
    ExpectChamps(f, 100, 50, 200, 100, "wide");
    EXPECT_FLOAT_EQ(f.Rapport, 2);
    EXPECT_FLOAT_EQ(D::PointAncrageX, 200);

    // The wide rectangle is still marked selected. Having no current object is enough to bring the
    // fields to zero, and this case wins over the width limit, which would have kept the old
    // values.
    D::ObjetCourant = 0;
    frm_LTWH::SetSpin(true, 0);
    ExpectChamps(f, 0, 0, 0, 0, "no current object");
    EXPECT_EQ(f.SpinA->Value(), 0);
}

TEST_F(PositionPanelTest, PageUnitsAndTheirLabels) {
    D::PageGauche = 30;
    D::DocLargeur = 200; // 10 document pixels per unit across
    D::DocHauteur = 100;
    // With the page's left edge at 30 and 2000 / 200 = 10 pixels per unit, x reads (80 - 30) / 10
    // = 5 and the width 100 / 10 = 10. Down the page the scale is 1000 / 100 = 10 as well, so the
    // height reads 20 / 10 = 2.
    Rect(80, 40, 100, 20);
    for (bool mm : {true, false}) {
        // The numbers expected are the same in both passes: FormatPhysique changes the unit's
        // label here, not the conversion.
        D::FormatPhysique = vb::ToBool16(mm);
        frm_LTWH& f = Ouvrir();
        EXPECT_NEAR(f.SpinX->Value(), 5, 1e-9) << mm;
        EXPECT_NEAR(f.SpinW->Value(), 10, 1e-9) << mm;
        EXPECT_NEAR(f.SpinH->Value(), 2, 1e-9) << mm;
        for (QLabel* l : f.lblUnite) EXPECT_EQ(l->text(), mm ? "mm" : "px");
        frm_LTWH::Decharger();
    }
}

TEST_F(PositionPanelTest, HeightFollowsTheOpenSectionsAcrossOpenings) {
    // The height is 2680 twips with every section folded, plus an amount for each open section,
    // plus 320 for the ribbon variant. The last row is 2680 + 320 + 2050 for the dimensions + 2040
    // for the fixed point = 7090.
    struct Cas {
        bool position, dimensions, rotation, point, variante;
        int32_t twips;
    } cas[] = {{false, false, false, false, false, 2680}, {false, false, false, false, true, 3000},
               {true, true, true, true, false, 2680 + 850 + 2050 + 470 + 2040}, {false, true, false, true, true, 7090}};
    for (const Cas& c : cas) {
        D::SectionPositionLTWH = vb::ToBool16(c.position);
        D::SectionDimensionsLTWH = vb::ToBool16(c.dimensions);
        D::SectionRotationLTWH = vb::ToBool16(c.rotation);
        D::SectionPointFixeLTWH = vb::ToBool16(c.point);
        D::VarianteRuban15 = c.variante;
        // The height is computed from the globals alone, so it can be asked for while no panel is
        // open.
        EXPECT_EQ(frm_LTWH::HauteurTwips(), c.twips) << c.twips;
    }
    D::SectionPositionLTWH = D::SectionDimensionsLTWH = D::SectionRotationLTWH = D::SectionPointFixeLTWH = vb::True;
    D::VarianteRuban15 = false;
    {
        frm_LTWH& f = Ouvrir();
        const int32_t avant = frm_LTWH::HauteurTwips();
        // Command 300 is the header of the dimensions section and folds it: the section's bar 301
        // hides and the height loses its 2050 twips, while the position section's bar 202 stays.
        Executer(f, 300);
        EXPECT_EQ(frm_LTWH::HauteurTwips(), avant - 2050);
        EXPECT_FALSE(f.CommandBars->FindControl(301)->Visible());
        EXPECT_TRUE(f.CommandBars->FindControl(202)->Visible());
        frm_LTWH::Decharger();
    }
    // The folded state lives in the global, not in the panel, so a newly opened panel finds the
    // dimensions still folded.
    Ouvrir();
    EXPECT_FALSE(vb::IsTrue(D::SectionDimensionsLTWH));
}

// The rectangles of the controls, in the order given, lie one under the
// other within the panel's width.
void ExpectEmpilees(const QWidget& panneau, const qb::CommandBars& barres, std::initializer_list<int32_t> ids) {
    // A null rectangle marks the first control, which has nothing above it to be compared with.
    QRect precedent;
    for (int32_t id : ids) {
        const QRect r = barres.FindControl(id)->Rect();
        // A failed ASSERT leaves this helper only; the calling test goes on with its other checks.
        ASSERT_FALSE(r.isEmpty()) << id;
        EXPECT_GE(r.left(), 0) << id;
        EXPECT_LE(r.right(), panneau.width() - 1) << id;
        if (!precedent.isNull()) {
            // QRect::bottom() is the last row inside the rectangle. A bar with top 0 and height 20
            // has bottom 19, so the next one passes from 19 on, which lets neighbours share one
            // row.
            EXPECT_GE(r.top(), precedent.bottom()) << id;
        }
        precedent = r;
    }
}

// Each section's header lies over its section, the sections one under the
// other across the panel, and the headers and labels of the panel's own
// read their texts once the caption table is cut as the main window's load
// cuts it.
TEST_F(PositionPanelTest, TheSectionsLieOneUnderTheOtherWithTheirHeaders) {
    captions_propres::Retenir({});
    // Every entry of the table reads "x", so a header or label that still took its text from it
    // would show "x" instead of the French texts expected below.
    D::Captions.assign(1151, QStringLiteral("x"));
    principal.show();
    frm_LTWH& f = Ouvrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    // The ids stand in the order seen on the panel from top to bottom, which is not their numeric
    // order: the rotation (401, 402) lies above the fixed point (101, 102).
    ExpectEmpilees(f, *f.CommandBars, {201, 202, 300, 301, 401, 402, 101, 102, 500});
    const std::pair<int32_t, const char*> entetes[] = {
        {201, "Position"}, {300, "x :"}, {401, "Rotation"}, {101, "Point fixe"}, {500, "Alignement"}};
    for (const auto& [id, texte] : entetes)
        EXPECT_EQ(f.CommandBars->FindControl(id)->Caption(), QString::fromUtf8(texte)) << id;
    EXPECT_EQ(f.lblLargeur->text(), "Largeur");
    EXPECT_EQ(f.lblHauteur->text(), "Hauteur");
    EXPECT_EQ(f.lblAngle->text(), "Angle :");
    EXPECT_FALSE(f.chkLock->text().isEmpty());
    // The button's corner is mapped to the panel's coordinates, since its own geometry is relative
    // to its parent widget.
    const QRect fermer(f.cmdFermer->mapTo(&f, QPoint(0, 0)), f.cmdFermer->size());
    EXPECT_GE(fermer.top(), f.CommandBars->FindControl(500)->Rect().bottom());
    EXPECT_LE(fermer.bottom(), f.height() - 1);
    frm_LTWH::Decharger();

    frm_Alignement::AfficherEnfant(&principal);
    frm_Alignement& a = *frm_Alignement::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    QCoreApplication::processEvents();
    // With the distribution and the dimension options shown.
    a.CommandBars_Execute(*a.CommandBars->FindControl(300));
    a.CommandBars_Execute(*a.CommandBars->FindControl(201));
    QCoreApplication::processEvents();
    ExpectEmpilees(a, *a.CommandBars, {101, 201, 202, 102, 203, 300, 301});
    // The buttons follow the bars down, within the panel.
    for (QWidget* bouton : {static_cast<QWidget*>(a.cmdAppliquer), static_cast<QWidget*>(a.cmdFermer)}) {
        const QRect r(bouton->mapTo(&a, QPoint(0, 0)), bouton->size());
        EXPECT_GE(r.top(), a.CommandBars->FindControl(301)->Rect().bottom());
        EXPECT_LE(r.bottom(), a.height() - 1);
    }
    // The table is global, and left filled it would give the "x" captions to later tests.
    D::Captions.clear();
}

// The width and height fields show a size of up to 9000 pixels whole, with
// its decimals, and their units stand after them within the panel.
TEST_F(PositionPanelTest, TheSizeFieldsShowAWholeSizeBeforeTheirUnits) {
    principal.show();
    frm_LTWH& f = Ouvrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (auto [champ, unite] : {std::pair{f.SpinW, f.lblUnite[2]}, std::pair{f.SpinH, f.lblUnite[3]}}) {
        {
            // With its signals blocked the field shows 9000 without the panel hearing of a change,
            // so this tests the display alone and applies no size.
            const QSignalBlocker silence(champ);
            champ->setValue(9000);
        }
        QCoreApplication::processEvents();
        const QLineEdit* texte = champ->findChild<QLineEdit*>();
        ASSERT_NE(texte, nullptr);
        // The text is measured in the field's own font against its inner line edit, the room left
        // once the arrows have taken theirs.
        EXPECT_LE(texte->fontMetrics().horizontalAdvance(texte->text()), texte->width()) << texte->text().toStdString();
        EXPECT_GT(unite->x(), champ->geometry().right());
        // The unit is measured by its text, as a label's widget can be narrower than the text it
        // has to show.
        EXPECT_LE(unite->x() + unite->fontMetrics().horizontalAdvance(unite->text()), f.picWH->width());
    }
    frm_LTWH::Decharger();
}

TEST_F(PositionPanelTest, AlignmentHeaderAndClosingTakeTurns) {
    frm_LTWH& f = Ouvrir();
    // This command unloads the panel that runs it, so f must not be used after this line.
    // PanneauLTWHFerme records that the panel gave way to the alignment panel, as opposed to being
    // closed by its own button.
    Executer(f, 500);
    EXPECT_NE(frm_Alignement::Instance(), nullptr);
    EXPECT_EQ(frm_LTWH::Instance(), nullptr);
    EXPECT_FALSE(vb::IsTrue(D::LTWHOuvert));
    EXPECT_TRUE(vb::IsTrue(D::PanneauLTWHFerme));
    // Opening this panel unloads the alignment panel.
    frm_LTWH& g = Ouvrir();
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
    // The close button: the panel stays closed when the alignment panel goes.
    D::PanneauLTWHFerme = vb::True;
    g.cmdFermer_Click();
    EXPECT_FALSE(vb::IsTrue(D::PanneauLTWHFerme));
    EXPECT_FALSE(vb::IsTrue(D::LTWHOuvert));
}

TEST_F(PositionPanelTest, PickerClicksWhileFillingMoveOnlyTheLines) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    // Actif is false while the panel fills its own fields, and its handlers then leave the
    // document's settings alone. Column 0 chosen in this state leaves the anchor at 2 and the line
    // at 79.
    f.Actif = false;
    f.optV_Click(0);
    EXPECT_EQ(D::AncrageHorizontal, 2);
    EXPECT_EQ(f.LineV->x(), 79);
    f.Actif = true;
    f.optV[2]->setChecked(true);
    EXPECT_EQ(D::AncrageHorizontal, 3);
    EXPECT_EQ(f.LineV->x(), 111);
    EXPECT_FLOAT_EQ(D::PointAncrageX, 300);
}

TEST_F(PositionPanelTest, RefreshExcludingTheWidthKeepsItAndTheRatio) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    f.Actif = false;
    // Neither 123.45 nor the ratio 7 fits the frame, which would give 200 and 2, so a refresh that
    // touched them would show. Actif is off to keep the value from being applied to the selection.
    f.SpinW->SetValue(123.45);
    f.Rapport = 7;
    // The second argument names the field to leave out, 3 being the width. The refresh also turns
    // Actif on again at its end.
    f.Rafraichir(false, 3);
    EXPECT_DOUBLE_EQ(f.SpinW->Value(), 123.45);
    EXPECT_FLOAT_EQ(f.Rapport, 7);
    EXPECT_TRUE(f.Actif);
}

TEST_F(PositionPanelTest, TypedPositionMovesTheSelectionInOneSnapshot) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    const int32_t etats = D::DernierEtat;
    // With Actif on, setting a field's value applies it as an entry would. Each of the two fields
    // takes its own snapshot, hence the difference of 2 below.
    f.SpinX->SetValue(10);
    f.SpinY->SetValue(20);
    EXPECT_NEAR(Cadre().X, 10, 1e-3);
    EXPECT_NEAR(Cadre().Y, 20, 1e-3);
    EXPECT_EQ(D::DernierEtat - etats, 2);
    // Letters typed leave the value.
    f.SpinX->setFocus();
    f.SpinX->selectAll();
    QTest::keyClicks(f.SpinX, QStringLiteral("abc"));
    QTest::keyClick(f.SpinX, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.SpinX->Value(), 10);
    EXPECT_NEAR(Cadre().X, 10, 1e-3);
}

// A decimal comma typed in the position and size fields and entered moves or
// sizes the selection by that value, as a decimal point does.
TEST_F(PositionPanelTest, TypedDecimalCommaMovesAndSizesTheSelection) {
    // Each row pairs a field of the panel with the side of the frame it drives, both as pointers
    // to members, so one loop serves all three. The rows run on the same rectangle, one after the
    // other.
    struct Cas {
        const char* nom;
        qb::SpinEditReel* frm_LTWH::*champ;
        const char* tape;
        float mod_Transformation::RectF::*cote;
        double attendu;
    } cas[] = {
        {"X", &frm_LTWH::SpinX, "100,5", &mod_Transformation::RectF::X, 100.5},
        {"Y", &frm_LTWH::SpinY, "20,25", &mod_Transformation::RectF::Y, 20.25},
        {"width", &frm_LTWH::SpinW, "150,5", &mod_Transformation::RectF::Width, 150.5},
    };
    Rect(10, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    for (const Cas& c : cas) {
        qb::SpinEditReel* champ = f.*c.champ;
        const int32_t etats = D::DernierEtat;
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(c.tape));
        QTest::keyClick(champ, Qt::Key_Return);
        EXPECT_NEAR(champ->Value(), c.attendu, 1e-9) << c.nom;
        // The field holds a double and the frame floats, hence the wider tolerance for the frame.
        EXPECT_NEAR(Cadre().*c.cote, c.attendu, 1e-3) << c.nom;
        EXPECT_EQ(D::DernierEtat - etats, 1) << c.nom;
    }
}

// Delete as the key runs it, one snapshot after the removal: one Undo brings
// the object back, whether the panel is open or not (its fields go to zero
// when nothing is current).
TEST_F(PositionPanelTest, OneUndoBringsBackAnObjectDeletedWhileThePanelIsOpen) {
    for (const bool ouvert : {false, true}) {
        SCOPED_TRACE(ouvert ? "panel open" : "panel closed");
        // The list restarts with the empty slot alone, so the rectangle gets index 1 in both
        // passes and the sizes below count that slot.
        D::Objets.assign(1, mod_Pages::EmplacementVide());
        D::ObjetCourant = 0;
        Rect(100, 50, 200, 100);
        // Undo goes back to the snapshot before the current one, so the state holding the object
        // has to be saved before the removal.
        mod_UndoRedo::SauverEtat(true);
        if (ouvert) Ouvrir();
        mod_CouperCopierColler::SupprimerSelection(false);
        mod_UndoRedo::SauverEtat(true);
        ASSERT_EQ(D::Objets.size(), 1u);
        if (ouvert) {
            EXPECT_DOUBLE_EQ(frm_LTWH::Instance()->SpinW->Value(), 0);
        }
        // Had the panel saved a state of its own when its fields went to zero, this single Undo
        // would step back over that one and the list would still hold one element.
        mod_UndoRedo::Annuler();
        ASSERT_EQ(D::Objets.size(), 2u);
        EXPECT_NEAR(mod_Transformation::CalculerCadreSelection(1).Width, 200, 1e-3);
        frm_LTWH::Decharger();
    }
}

// Through the keys: a value typed is applied on Enter only, an arrow key steps
// at once (Shift for the long step) and the run is one snapshot at the release.
TEST_F(PositionPanelTest, KeyboardEntryAndArrowKeysOfThePositionFields) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    const int32_t etats = D::DernierEtat;
    f.SpinX->setFocus();
    f.SpinX->selectAll();
    QTest::keyClicks(f.SpinX, QStringLiteral("10"));
    EXPECT_NEAR(Cadre().X, 100, 1e-3) << "typing alone applies nothing";
    QTest::keyClick(f.SpinX, Qt::Key_Return);
    EXPECT_NEAR(Cadre().X, 10, 1e-3);
    EXPECT_EQ(D::DernierEtat - etats, 1);

    // The rows build on each other from y = 50: Up gives 49, since y grows down the page, Down
    // gives 50 again, and Shift with Up takes 10 off.
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        double y; // after the press
    } cas[] = {{Qt::Key_Up, Qt::NoModifier, 49}, {Qt::Key_Down, Qt::NoModifier, 50}, {Qt::Key_Up, Qt::ShiftModifier, 40}};
    for (const Cas& c : cas) {
        const int32_t avant = D::DernierEtat;
        // Press and release are sent apart, so the checks between them see the move already
        // applied and the snapshot not yet taken.
        QTest::keyPress(f.SpinY, c.touche, c.modificateurs);
        EXPECT_NEAR(f.SpinY->Value(), c.y, 1e-6) << c.y;
        EXPECT_NEAR(Cadre().Y, c.y, 1e-3) << c.y;
        EXPECT_NEAR(Cadre().X, 10, 1e-3) << c.y;
        EXPECT_EQ(D::DernierEtat, avant) << c.y;
        QTest::keyRelease(f.SpinY, c.touche, c.modificateurs);
        EXPECT_EQ(D::DernierEtat - avant, 1) << c.y;
        // The modifier state must be back to 0 after the release, or a Shift held for one step
        // would lengthen the next.
        EXPECT_EQ(f.EtatTouches, 0) << c.y;
    }
}

TEST_F(PositionPanelTest, NotificationOfTheXFieldShowsItsCode) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    const size_t avant = script.asked().size();
    // Code 0 opens no message box.
    f.SpinX_Notification(0);
    EXPECT_EQ(script.asked().size(), avant);
    // The answer is queued before the call because the box is answered from the script while the
    // handler is still running.
    script.answerMessage(vb::vbOK);
    f.SpinX_Notification(-7);
    ASSERT_EQ(script.asked().size(), avant + 1);
    EXPECT_EQ(script.asked().back().kind, qb::ScriptedDialog::Kind::MessageBox);
    EXPECT_EQ(script.asked().back().text, QStringLiteral("-7"));
    EXPECT_EQ(script.asked().back().style, vb::vbOKOnly);
    EXPECT_EQ(script.unexpected(), 0);
    // The selection is left alone.
    EXPECT_NEAR(Cadre().X, 100, 1e-3);
}

TEST_F(PositionPanelTest, TypedSizesUnderLockAndTheirLimits) {
    // Under Lock without the ratio, the height changes by the same difference as the width: 120 -
    // 100 = 20 makes it 70. Typing 40 would make it 50 - 60 = -10, so the change is refused and
    // 100 by 50 comes back. A rapport of 0 keeps the one the panel worked out.
    struct Cas {
        const char* nom;
        bool verrou, proportion;
        float rapport;
        double tape;
        double largeur, hauteur; // the frame after, page units
    } cas[] = {
        {"free", false, false, 0, 120, 120, 50},
        {"ratio 2", true, true, 2, 200, 200, 100},
        {"equal differences", true, false, 0, 120, 120, 70},
        {"refused shrink", true, false, 0, 40, 100, 50},
        {"below one", false, false, 0, 0.5, 100, 50},
    };
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        Rect(100, 50, 100, 50);
        D::VerrouLTWH = vb::ToBool16(c.verrou);
        D::ProportionLTWH = vb::ToBool16(c.proportion);
        frm_LTWH& f = Ouvrir();
        if (c.rapport != 0) f.Rapport = c.rapport;
        const int32_t etats = D::DernierEtat;
        f.SpinW->SetValue(c.tape);
        EXPECT_NEAR(Cadre().Width, c.largeur, 1e-3) << c.nom;
        EXPECT_NEAR(Cadre().Height, c.hauteur, 1e-3) << c.nom;
        // An ignored value stays as typed.
        EXPECT_NEAR(f.SpinW->Value(), c.tape >= 1 ? c.largeur : c.tape, 1e-9) << c.nom;
        EXPECT_NEAR(f.SpinH->Value(), c.hauteur, 1e-9) << c.nom;
        // Both sides in one applied change, one snapshot; an ignored value takes none.
        EXPECT_EQ(D::DernierEtat - etats, c.tape >= 1 ? 1 : 0) << c.nom;
        frm_LTWH::Decharger();
    }
}

TEST_F(PositionPanelTest, WidthAbove9000PutsBackTheInitialGeometry) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    // Position and height are changed first so that the reset has something to undo. It restores
    // the geometry the panel opened with, not the state just before the entry.
    f.SpinX->SetValue(300);
    f.SpinH->SetValue(150);
    ASSERT_NEAR(Cadre().X, 300, 1e-3);
    const int32_t etats = D::DernierEtat;
    f.SpinW->SetValue(9000.5);
    ExpectChamps(f, 100, 50, 200, 100, "reset");
    EXPECT_NEAR(Cadre().X, 100, 1e-3);
    EXPECT_NEAR(Cadre().Width, 200, 1e-3);
    EXPECT_NEAR(Cadre().Height, 100, 1e-3);
    EXPECT_EQ(f.SpinA->Value(), 0);
    EXPECT_EQ(D::DernierEtat - etats, 1);
}

TEST_F(PositionPanelTest, ArrowStepsByUnitAndModifier) {
    // Either modifier value takes the long step: 2 in millimetres, 10 in pixels, and 10 degrees
    // for the angle. Without one, sizes step further than positions, 0.4 against 0.2 mm and 4
    // against 1 pixel.
    struct Cas {
        bool mm;
        int16_t touches;
        double pasXY, pasWH, pasA;
    } cas[] = {{true, 0, 0.2, 0.4, 1}, {true, 2, 2, 2, 10}, {false, 0, 1, 4, 1}, {false, 1, 10, 10, 10}};
    Rect(100, 50, 200, 100);
    for (const Cas& c : cas) {
        D::FormatPhysique = vb::ToBool16(c.mm);
        frm_LTWH& f = Ouvrir();
        // Set directly in place of a held key, as the arrow handlers read the modifier from this
        // field.
        f.EtatTouches = c.touches;
        f.SpinX_Spin(0);
        EXPECT_NEAR(f.SpinX->Value(), 100 + c.pasXY, 1e-6) << c.mm << c.touches;
        EXPECT_NEAR(Cadre().X, 100 + c.pasXY, 1e-3) << c.mm << c.touches;
        f.SpinY_Spin(0); // up the page
        EXPECT_NEAR(f.SpinY->Value(), 50 - c.pasXY, 1e-6) << c.mm << c.touches;
        f.SpinY_Spin(1);
        EXPECT_NEAR(f.SpinY->Value(), 50, 1e-6) << c.mm << c.touches;
        f.SpinH_Spin(0);
        EXPECT_NEAR(f.SpinH->Value(), 100 + c.pasWH, 1e-6) << c.mm << c.touches;
        f.SpinA_Spin(0);
        EXPECT_NEAR(f.SpinA->Value(), c.pasA, 1e-9) << c.mm << c.touches;
        // The pass has moved, resized and turned the rectangle, so the next one starts with a new
        // panel and a new rectangle.
        frm_LTWH::Decharger();
        D::Objets.resize(1);
        Rect(100, 50, 200, 100);
    }
}

TEST_F(PositionPanelTest, ArrowLimits) {
    D::FormatPhysique = vb::True;
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    f.Actif = false;
    f.SpinX->SetValue(9999.9);
    f.SpinW->SetValue(1.5);
    f.Actif = true;
    f.SpinX_Spin(0);
    // A step that starts below 10000 may end just past it: 9999.9 + 0.2 = 10000.1. From there the
    // next step is refused.
    EXPECT_NEAR(f.SpinX->Value(), 10000.1, 1e-6);
    f.SpinX_Spin(0);
    EXPECT_NEAR(f.SpinX->Value(), 10000.1, 1e-6);
    f.Actif = false;
    f.SpinW->SetValue(1.5);
    f.Actif = true;
    f.SpinW_Spin(1);
    // One step down gives 1.5 - 0.4 = 1.1. Another would give 0.7, less than one unit, and is
    // refused.
    EXPECT_NEAR(f.SpinW->Value(), 1.1, 1e-6);
    f.SpinW_Spin(1);
    EXPECT_NEAR(f.SpinW->Value(), 1.1, 1e-6);
    // With no current object the arrows do nothing.
    D::ObjetCourant = 0;
    const double y = f.SpinY->Value();
    f.SpinY_Spin(0);
    EXPECT_EQ(f.SpinY->Value(), y);
}

TEST_F(PositionPanelTest, RotationCounterWrapsAndTurnsAboutTheAnchor) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    const float ax = D::PointAncrageX, ay = D::PointAncrageY;
    f.Actif = false;
    // Written with Actif off, so the counter shows 359 while the rectangle is still unturned; the
    // arrows alone turn it.
    f.SpinA->SetValue(359);
    f.Actif = true;
    // The press opens a run of steps, and the single snapshot waits for SpinA_MouseUp.
    f.SpinA_MouseDown();
    EXPECT_TRUE(vb::IsTrue(D::RotationLTWHActive));
    f.SpinA_Spin(0);
    EXPECT_EQ(f.SpinA->Value(), 0);
    EXPECT_FLOAT_EQ(D::PointAncrageX, ax);
    f.SpinA_Spin(1);
    EXPECT_EQ(f.SpinA->Value(), 359);
    f.SpinA_Spin(1);
    EXPECT_EQ(f.SpinA->Value(), 358);
    // Up 1, down 1 then down 1 again: turned by 1 degree about the anchor, which stayed.
    EXPECT_FLOAT_EQ(D::PointAncrageX, ax);
    EXPECT_FLOAT_EQ(D::PointAncrageY, ay);
    const int32_t etats = D::DernierEtat;
    f.SpinA_MouseUp();
    EXPECT_FALSE(vb::IsTrue(D::RotationLTWHActive));
    EXPECT_EQ(D::DernierEtat - etats, 1);
    const mod_Transformation::RectF c = Cadre();
    // Turning about its own centre leaves the frame's middle in place; the small tolerance absorbs
    // what the three turns lose to rounding.
    EXPECT_NEAR(c.X + c.Width / 2, ax, 0.6);
    EXPECT_NEAR(c.Y + c.Height / 2, ay, 0.6);
    EXPECT_GT(c.Height, 100 + 2); // turned: 200 sin 1° ≈ 3.5 taller
    EXPECT_NEAR(f.SpinH->Value(), c.Height, 1e-2);
    // Typing an angle turns nothing.
    const mod_Transformation::RectF avant = Cadre();
    f.SpinA->SetValue(45);
    EXPECT_FLOAT_EQ(Cadre().Height, avant.Height);
    EXPECT_EQ(D::DernierEtat - etats, 1);
}

TEST_F(PositionPanelTest, PresetsSetTheRatioAndUntickLock) {
    // In each row the height is kept and the width follows from it: multiplied by the ratio for a
    // wide frame, 50 x 1.778 = 88.9, and divided by it for a tall or square one, 90 / 1.333 =
    // 67.5.
    struct Cas {
        int preset;
        float w, h;
        double largeur, hauteur;
    } cas[] = {{4, 100, 50, 88.9, 50}, {2, 50, 100, 100 / 1.414, 100}, {1, 90, 90, 90 / 1.333, 90}};
    D::VerrouLTWH = D::ProportionLTWH = vb::True;
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        Rect(100, 50, c.w, c.h);
        frm_LTWH& f = Ouvrir();
        ASSERT_TRUE(f.chkLock->isChecked());
        const int32_t etats = D::DernierEtat;
        f.cmbSpecial_Click(c.preset);
        EXPECT_FALSE(f.chkLock->isChecked()) << c.preset;
        EXPECT_FALSE(f.chkProportion->isEnabled()) << c.preset;
        EXPECT_FALSE(vb::IsTrue(D::VerrouLTWH)) << c.preset;
        EXPECT_NEAR(f.SpinW->Value(), c.largeur, 0.006) << c.preset;
        EXPECT_NEAR(f.SpinH->Value(), c.hauteur, 0.006) << c.preset;
        EXPECT_NEAR(Cadre().Width, c.largeur, 0.006) << c.preset;
        EXPECT_NEAR(Cadre().Height, c.hauteur, 0.006) << c.preset;
        EXPECT_EQ(D::DernierEtat - etats, 1) << c.preset;
        frm_LTWH::Decharger();
        // The preset has turned Lock off in the global, and the next pass expects to open with it
        // ticked.
        D::VerrouLTWH = vb::True;
    }
}

TEST_F(PositionPanelTest, ArrowRunRebuildsRegionsOnceAndSnapshotsAtRelease) {
    Rect(100, 50, 200, 100);
    frm_LTWH& f = Ouvrir();
    int regions = 0;
    QObject::connect(&f.TimerRegions, &QTimer::timeout, [&regions] { ++regions; });
    const int32_t etats = D::DernierEtat;
    // Twenty steps of 4 pixels take the width from 200 to 280. The handler is called directly,
    // with no key release, so no snapshot is due yet.
    for (int k = 0; k < 20; ++k) f.SpinW_Spin(0);
    EXPECT_NEAR(f.SpinW->Value(), 280, 1e-6);
    EXPECT_EQ(D::DernierEtat, etats);
    // A loaded machine may need more than one short wait before the timer runs;
    // it is single-shot, so a run of steps that rebuilt twice would show 2.
    for (int t = 0; t < 200 && regions == 0; ++t) QTest::qWait(10);
    EXPECT_EQ(regions, 1);
    // The key's release ends the run and saves it as one state. The second release finds nothing
    // pending and must not add another.
    f.SpinW->KeyUp_(Qt::Key_Up, 0);
    EXPECT_EQ(D::DernierEtat - etats, 1);
    f.SpinW->KeyUp_(Qt::Key_Up, 0); // nothing more to save
    EXPECT_EQ(D::DernierEtat - etats, 1);
}

} // namespace
