// The vectorisation window: its first preview and "Tracer" at load, the
// preview's place, the spin bounds, which changes disable "Tracer", the
// refusal of an object that is not a picture, the colour pick and the
// release at closing.
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "i18n/mod_Aide.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "support/numbered_captions.h"
#include "ui/state_shell.h"
#include "vector/frm_Trace.h"
#include "vector/mod_Combine.h"
#include "vector/state_tracing.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

namespace D = mod_Declaration;

// Gives each test a current object that is a real picture file on disk, with fixed tracing
// options, and a scripted set of answers for message boxes. The window is held through a QPointer
// because it can be destroyed by the test, by closing, or by TearDown.
class TraceDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Captions become "#" and their number, so the tests can compare with "#88" or "#220"
        // whatever the language.
        SetNumberedCaptions();
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::SeuilTrace = 100;
        D::MiniPointsTrace = 10;
        D::EtatsCalques.assign(2, vb::True);
        mod_Combine::CrochetEvenements() = [] {};
        Image(200, 100);
    }
    void TearDown() override {
        // The QPointer turns null once the window is destroyed, and deleting null does nothing, so
        // this also works after a test that has already deleted or closed its window.
        delete fenetre_.data();
        mod_Combine::CrochetEvenements() = nullptr;
        D::Objets.clear();
        D::ObjetCourant = 0;
        // The Escape test leaves this set, and it asks a running trace to stop, so it must not
        // reach the next test.
        D::Echap = false;
        D::MatriceInverse.reset();
    }
    // Object 1 becomes a w x h picture: a black square on white.
    void Image(int w, int h) {
        QImage im(w, h, QImage::Format_ARGB32);
        im.fill(Qt::white);
        // For 200 x 100 the black area covers x 50 to 99 and y 25 to 49, so the trace finds an
        // edge well inside the picture.
        for (int y = h / 4; y < h / 2; ++y)
            for (int x = w / 4; x < w / 2; ++x) im.setPixel(x, y, 0xFF000000u);
        const QString chemin = dossier_.filePath(QStringLiteral("image%1x%2.png").arg(w).arg(h));
        // A failed save returns from here before object 1 is changed.
        ASSERT_TRUE(im.save(chemin));
        ObjetDessin& o = D::Objets[1];
        // Type 10 marks a picture; the refusal test switches to 11 to get an object that cannot be
        // traced.
        o.TypeObjet = 10;
        o.Utilise = vb::True;
        o.FichierImage = chemin;
        o.PointsCadre[0] = {0, 0};
        o.PointsCadre[1] = {float(w), float(h)};
    }
    frm_Trace* Ouvrir() {
        // The pointer tracks one window at a time, so a loop must delete the old window before it
        // opens the next.
        fenetre_ = new frm_Trace();
        return fenetre_.data();
    }
    QTemporaryDir dossier_;
    qb::DialogScript script_;
    QPointer<frm_Trace> fenetre_;
};

TEST_F(TraceDialog, LoadShowsThePreviewAndEnablesTracer) {
    struct Cas {
        int w, h;
        QRect apercu;
    };
    // The preview fits a 400 x 400 area at (200, 10) and is centred in it. 200 x 100 is scaled by
    // 2 to 400 x 200 and moves down by (400 - 200) / 2 = 100, to y = 110; 100 x 200 moves right by
    // 100, to x = 300.
    for (const Cas& c : {Cas{200, 100, QRect(200, 110, 400, 200)}, Cas{100, 200, QRect(300, 10, 200, 400)},
                         Cas{100, 100, QRect(200, 10, 400, 400)}}) {
        Image(c.w, c.h);
        frm_Trace* f = Ouvrir();
        EXPECT_TRUE(f->AJour());
        EXPECT_TRUE(f->cmdTracer->isEnabled());
        EXPECT_FALSE(f->picPreview->pixmap().isNull());
        EXPECT_EQ(f->picPreview->geometry(), c.apercu) << c.w << " x " << c.h;
        EXPECT_EQ(f->lblEchap->text(), QStringLiteral("#88"));
        EXPECT_FALSE(f->lblEchap->isVisible());
        delete f;
    }
    EXPECT_EQ(script_.unexpected(), 0);
}

TEST_F(TraceDialog, SpinsStopAtTheirBoundsAndKeepTheirValues) {
    struct Cas {
        // A reference to the global itself, so the check after the arrow click sees what the
        // window wrote there.
        uint8_t& option;
        qb::SpinEdit* frm_Trace::*spin;
        void (frm_Trace::*fleche)(int);
        int depart, direction, attendu;
        bool tracerReste;
    };
    // Direction 0 raises the value and 1 lowers it. The options are 8-bit, so without the stop 255
    // + 1 would wrap to 0. The threshold disables "Tracer" even when it is already at its limit,
    // while the minimum leaves it enabled and stops at 4.
    const Cas cas[] = {
        {D::SeuilTrace, &frm_Trace::spinSeuil, &frm_Trace::spinSeuil_Spin, 255, 0, 255, false},
        {D::SeuilTrace, &frm_Trace::spinSeuil, &frm_Trace::spinSeuil_Spin, 0, 1, 0, false},
        {D::SeuilTrace, &frm_Trace::spinSeuil, &frm_Trace::spinSeuil_Spin, 100, 0, 101, false},
        {D::MiniPointsTrace, &frm_Trace::spinMini, &frm_Trace::spinMini_Spin, 4, 1, 4, true},
        {D::MiniPointsTrace, &frm_Trace::spinMini, &frm_Trace::spinMini_Spin, 5, 1, 4, true},
        {D::MiniPointsTrace, &frm_Trace::spinMini, &frm_Trace::spinMini_Spin, 255, 0, 255, true},
    };
    for (const Cas& c : cas) {
        // Set before opening, because the window takes its starting value from the option.
        c.option = uint8_t(c.depart);
        frm_Trace* f = Ouvrir();
        EXPECT_EQ((f->*c.spin)->Value(), c.depart);
        (f->*c.fleche)(c.direction);
        EXPECT_EQ((f->*c.spin)->Value(), c.attendu);
        EXPECT_EQ(c.option, c.attendu) << "kept for the next opening";
        EXPECT_EQ(f->cmdTracer->isEnabled(), c.tracerReste);
        delete f;
    }
}

TEST_F(TraceDialog, MarkingOptionsDisableTracerAndTheOthersDoNot) {
    frm_Trace* f = Ouvrir();
    // The casts give the list a single element type for the two buttons.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f->chkLisser), static_cast<QAbstractButton*>(f->optType[1])}) {
        b->click();
        EXPECT_TRUE(f->cmdTracer->isEnabled()) << b->objectName().toStdString();
    }
    for (QCheckBox* c : {f->chkPrecision, f->chkInverser, f->chkAmincir, f->chkAmincirX2}) {
        c->click();
        EXPECT_FALSE(f->cmdTracer->isEnabled()) << c->objectName().toStdString();
        // Refreshing enables "Tracer" again, so each option is tested from the enabled state and
        // not just the first.
        f->cmdJour->click();
        EXPECT_TRUE(f->cmdTracer->isEnabled());
    }
}

TEST_F(TraceDialog, AnObjectThatIsNotAPictureChangesNothingAndSaysSo) {
    frm_Trace* f = Ouvrir();
    const QImage avant = mod_Tracing::sImage;
    // Inverting would change the traced picture, so an unchanged picture below shows that the
    // refused refresh did no work. It also disables "Tracer", which must stay so.
    f->chkInverser->click();
    // Changed after opening, so the first preview still came from a valid picture and there is a
    // result to preserve.
    D::Objets[1].TypeObjet = 11;
    script_.answerMessage(vb::vbOK);
    f->cmdJour_Click();
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].text, QStringLiteral("#220"));
    EXPECT_EQ(mod_Tracing::sImage, avant);
    EXPECT_FALSE(f->cmdTracer->isEnabled());
}

TEST_F(TraceDialog, PickTakesTheColourAndClosingReleasesEverything) {
    frm_Trace* f = Ouvrir();
    f->cmdPicker_Click();
    EXPECT_EQ(D::PipetteTrace, vb::True);
    EXPECT_FALSE(f->cmdPicker->isEnabled());
    // Static, as is FinirPipette: the call finds the open window through Instance, and the colour
    // is then read back from that window.
    frm_Trace::AfficherCouleur(0x123456);
    EXPECT_EQ(f->Couleur(), 0x123456u);
    frm_Trace::FinirPipette(nullptr);
    EXPECT_EQ(frm_Trace::Instance(), f) << "no second window";
    EXPECT_TRUE(f->cmdPicker->isEnabled());

    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the preview, not to the window, so the key must be handled even when a child
    // receives it.
    QCoreApplication::sendEvent(f->picPreview, &echap);
    EXPECT_TRUE(D::Echap.load()) << "Escape asks a running trace to stop";

    f->cmdFermer->click();
    // Runs pending events so that any part of the closing that was queued is done before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mod_Tracing::sImage.isNull());
    EXPECT_EQ(D::PipetteTrace, vb::False);
    EXPECT_EQ(frm_Trace::Instance(), nullptr);
}

TEST_F(TraceDialog, F1OpensTheHelpOfTheWindow) {
    frm_Trace* f = Ouvrir();
    // Emptied so that the name found below can only come from this key press.
    D::PanneauActif.clear();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key goes to a check box, yet the help that opens is that of the whole window.
    QCoreApplication::sendEvent(f->chkAmincir, &f1);
    EXPECT_EQ(D::PanneauActif, QStringLiteral("frm_Trace"));
    EXPECT_EQ(mod_Aide::DerniereAide(), QStringLiteral("Vectorisation_de_limage.htm"));
}

} // namespace
