// The seam-carving window: the size spinners and their corrections, the
// sliders, Apply on the worker and inline, Stop, Cancel, what the handlers
// refuse while a run works, and a run's ending still queued as the next run
// starts.
#include "seamcarving_fixture.h"
#include "support/seam_run_hold.h"

#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "i18n/state_captions.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QToolBar>

namespace {

using namespace seamcarving_test;
namespace SC = mod_SeamCarving;

const QRgb kRouge = qRgba(255, 0, 0, 255), kVert = qRgba(0, 255, 0, 255), kBleu = qRgba(0, 0, 255, 255);

class Dialogue : public SeamCarvingTest {
protected:
    frm_SeamCarving* Ouvrir(const QImage& image) {
        Image(image);
        SC::OuvrirRedimension();
        return frm_SeamCarving::Instance();
    }
    static bool Fini() { return !D::ActionEnCours; }
};

TEST_F(Dialogue, ApplyCorrectsTheSizesIntoHalfToOneAndAHalf) {
    struct Cas {
        QString saisie;
        int largeur;
    } const cas[] = {{"", 50}, {"1000", 151}, {"10", 50}, {"120", 120}, {"151", 151}, {"50", 50}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie.toStdString());
        frm_SeamCarving* f = Ouvrir(Motif(101, 6));
        ASSERT_NE(f, nullptr);
        f->SpinW->setText(c.saisie);
        f->cmdAppliquer_Click();
        EXPECT_EQ(f->SpinW->text(), QString::number(c.largeur));
        EXPECT_EQ(D::ImageLargeur, c.largeur);
        f->close();
    }
}

TEST_F(Dialogue, TheLinkedSpinnersKeepTheProportions) {
    frm_SeamCarving* f = Ouvrir(Motif(200, 100));
    f->CommandBars_Execute(102);
    ASSERT_TRUE(f->Proportionnel);
    f->SpinW->setText("50");
    EXPECT_EQ(f->SpinH->text(), "25");
    EXPECT_EQ(D::LargeurCible, 50);
    EXPECT_EQ(D::HauteurCible, 25);
    f->SpinH->setText("80");
    EXPECT_EQ(f->SpinW->text(), "160");
    f->CommandBars_Execute(102);
    f->SpinW->setText("70");
    EXPECT_EQ(f->SpinH->text(), "80");
}

TEST_F(Dialogue, ArrowsStopAtTheRangeAndTheCoefficientStaysWithinZeroToTen) {
    frm_SeamCarving* f = Ouvrir(Motif(101, 6));
    struct Cas {
        QLineEdit* spin;
        void (frm_SeamCarving::*fleche)(int);
        QString depart;
        int direction;
        QString apres;
    } const cas[] = {
        {f->SpinW, &frm_SeamCarving::SpinW_SpinClick, "150", 0, "151"},
        {f->SpinW, &frm_SeamCarving::SpinW_SpinClick, "151", 0, "151"},
        {f->SpinW, &frm_SeamCarving::SpinW_SpinClick, "51", 1, "50"},
        {f->SpinW, &frm_SeamCarving::SpinW_SpinClick, "50", 1, "50"},
        {f->SpinH, &frm_SeamCarving::SpinH_SpinClick, "9", 0, "9"},
        {f->SpinCoefLigne, &frm_SeamCarving::SpinCoefLigne_SpinClick, "10", 0, "10"},
        {f->SpinCoefLigne, &frm_SeamCarving::SpinCoefLigne_SpinClick, "", 1, "0"},
        {f->SpinCoefLigne, &frm_SeamCarving::SpinCoefLigne_SpinClick, "3", 0, "4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart.toStdString());
        c.spin->setText(c.depart);
        (f->*c.fleche)(c.direction);
        EXPECT_EQ(c.spin->text(), c.apres);
    }
    f->SpinCoefLigne->setText("50");
    EXPECT_EQ(D::CoefficientBordures, 10);
    f->SpinCoefLigne->setText("-4");
    EXPECT_EQ(D::CoefficientBordures, 0);
    // While a run works the arrows do nothing.
    D::ActionEnCours = true;
    f->SpinW->setText("60");
    f->SpinW_SpinClick(0);
    EXPECT_EQ(f->SpinW->text(), "60");
    D::ActionEnCours = false;
}

TEST_F(Dialogue, TheSizeSliderGivesAnEvenTipOfAFifth) {
    frm_SeamCarving* f = Ouvrir(Motif(24, 8));
    for (const auto& [position, diametre] : {std::pair{400, 80}, std::pair{5, 2}, std::pair{17, 2}, std::pair{33, 6}}) {
        f->SliderSize_OnPositionChange(position);
        EXPECT_EQ(D::DiametreMarquage, diametre) << position;
    }
    f->SliderOpacite->setValue(90);
    EXPECT_EQ(D::OpaciteMarques, 90);
}

TEST_F(Dialogue, TheWorkerAndTheInlineRunGiveTheSameBytes) {
    QImage image = Motif(40, 20);
    Remplir(image, QRect(12, 5, 4, 6), kBleu);
    std::vector<QImage> resultats;
    for (const bool sansThread : {true, false}) {
        D::SansThread = sansThread;
        frm_SeamCarving* f = Ouvrir(image);
        Remplir(D::ImageMarques, QRect(12, 5, 4, 6), kRouge);
        Remplir(D::ImageMarques, QRect(25, 2, 6, 10), kVert);
        f->SpinW->setText("34");
        f->SpinH->setText("24");
        f->cmdAppliquer_Click();
        ASSERT_TRUE(WaitFor(Fini));
        EXPECT_EQ(D::curImage.size(), QSize(34, 24));
        EXPECT_TRUE(f->cmdAppliquer->isVisibleTo(f));
        EXPECT_FALSE(f->cmdArreter->isVisibleTo(f));
        resultats.push_back(D::curImage);
        f->close();
    }
    EXPECT_EQ(resultats[0], resultats[1]);
}

TEST_F(Dialogue, CancelDuringARunStopsItAndAfterwardsBringsBackTheStartAndTheFirstMarks) {
    frm_SeamCarving* f = Ouvrir(Motif(40, 20));
    const QImage depart = D::curImage;
    Remplir(D::ImageMarques, QRect(5, 5, 3, 3), kVert);
    const QImage premieresMarques = D::ImageMarques;
    f->SpinW->setText("30");
    f->cmdAppliquer_Click();
    ASSERT_EQ(D::curImage.width(), 30);
    // A second Apply does not write the marks again.
    Remplir(D::ImageMarques, QRect(1, 1, 2, 2), kVert);
    f->SpinW->setText("25");
    f->cmdAppliquer_Click();
    ASSERT_EQ(D::curImage.width(), 25);

    D::ActionEnCours = true;
    f->cmdAnnuler_Click();
    EXPECT_EQ(D::ArretFiltre.load(), 1);
    EXPECT_EQ(D::curImage.width(), 25);
    D::ActionEnCours = false;

    f->cmdAnnuler_Click();
    EXPECT_EQ(D::curImage, depart);
    EXPECT_EQ(D::ImageLargeur, 40);
    EXPECT_EQ(f->SpinW->text(), "40");
    EXPECT_EQ(D::ImageMarques, premieresMarques);
    EXPECT_TRUE(vb::IsTrue(D::AfficherMarques));
    EXPECT_TRUE(vb::IsTrue(D::SauverMarques));
}

TEST_F(Dialogue, StopAfterARunOnlySetsTheByteThatTheNextApplyClears) {
    frm_SeamCarving* f = Ouvrir(Motif(40, 20));
    f->SpinW->setText("30");
    f->cmdAppliquer_Click();
    const QImage resultat = D::curImage;
    f->cmdArreter_Click();
    EXPECT_EQ(D::ArretFiltre.load(), 1);
    EXPECT_EQ(D::curImage, resultat);
    f->SpinW->setText("28");
    f->cmdAppliquer_Click();
    EXPECT_EQ(D::ArretFiltre.load(), 0);
    EXPECT_EQ(D::curImage.width(), 28);
}

TEST_F(Dialogue, WhileBusyTheHandlersLeaveThePicturesAndTheViewAlone) {
    frm_SeamCarving* f = Ouvrir(Motif(24, 8));
    Remplir(D::ImageMarques, QRect(2, 2, 2, 2), kVert);
    const QImage image = D::curImage, marques = D::ImageMarques;
    D::GraphicsCanvas.Clear(Qt::white);
    D::ActionEnCours = true;
    f->chkAfficherScMarques->setChecked(true);
    f->chkAfficherScMarques_Click();
    EXPECT_TRUE(vb::IsTrue(D::AfficherMarques));
    f->cmdRotation_Click();
    f->cmdClear_Click();
    f->cmdComparer_Click();
    f->CommandBars_Execute(203);
    EXPECT_EQ(D::curImage, image);
    EXPECT_EQ(D::ImageMarques, marques);
    EXPECT_FALSE(vb::IsTrue(D::ComparaisonSeamCarving));
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(5, 5), qRgb(255, 255, 255));
    D::ActionEnCours = false;
    f->cmdRotation_Click();
    EXPECT_EQ(D::curImage.size(), QSize(8, 24));
}

// Also when the busy flag was lowered during the run: closing frees the
// marks and pictures the worker reads. The run is held at its start until
// it is told to stop, and notes whether its marks were still there then.
TEST_F(Dialogue, ClosingDuringAWorkerRunStopsAndWaitsForItFirst) {
    for (const bool drapeauBaisse : {false, true}) {
        D::SansThread = false;
        frm_SeamCarving* f = Ouvrir(Motif(600, 400));
        RunRetenu run([] { return !D::ImageMarques.isNull(); }, 3000);
        const QImage depart = D::curImage;
        f->SpinW->setText("300");
        f->cmdAppliquer_Click();
        ASSERT_TRUE(D::ActionEnCours);
        ASSERT_TRUE(WaitFor([&] { return run.commence.load(); }));
        if (drapeauBaisse) D::ActionEnCours = false;
        f->close();
        EXPECT_TRUE(run.reprise) << drapeauBaisse << ": the run was stopped before the marks went";
        EXPECT_FALSE(D::ActionEnCours) << drapeauBaisse;
        EXPECT_EQ(D::curImage, depart) << drapeauBaisse;
        EXPECT_EQ(D::ImageLargeur, 600) << drapeauBaisse;
        EXPECT_TRUE(D::ImageMarques.isNull()) << drapeauBaisse;
    }
}

// A run that has ended on the worker with its ending still queued, and the
// busy flag lowered meanwhile (a repaint once no job runs): Apply starts the
// next run. The first run's ending, handled during the second, would lower
// the flag under it and replace the marks it reads; it is handled first.
TEST_F(Dialogue, TheEndingOfTheRunBeforeDoesNotArriveDuringTheNextRun) {
    D::SansThread = false;
    frm_SeamCarving* f = Ouvrir(Motif(120, 40));
    f->SpinW->setText("100");
    f->cmdAppliquer_Click();
    ASSERT_TRUE(D::ActionEnCours);
    // The first run's end, waited for without the event loop: its ending stays queued.
    QElapsedTimer attente;
    attente.start();
    while (MTConnector::AnyJobPending() && attente.elapsed() < 5000) QThread::msleep(1);
    ASSERT_FALSE(MTConnector::AnyJobPending());
    D::ActionEnCours = false;

    // The second run is held at its start until it is told to stop.
    RunRetenu run;
    const qint64 marques = D::ImageMarques.cacheKey();
    f->SpinW->setText("80");
    f->cmdAppliquer_Click();
    ASSERT_TRUE(WaitFor([&] { return run.commence.load(); }));
    WaitFor([] { return false; }, 100);
    EXPECT_TRUE(D::ActionEnCours) << "the second run keeps its flag";
    EXPECT_EQ(D::ImageMarques.cacheKey(), marques) << "and the marks it reads";
    f->close();
    EXPECT_FALSE(D::ActionEnCours);
}

// Wider than designed, as long button texts make it, the dialog still lies
// whole on the main window.
TEST_F(Dialogue, ADialogWiderThanDesignedStaysWholeOnTheMainWindow) {
    QWidget principale;
    principale.setGeometry(0, 0, 1200, 900);
    main_window::Services().Fenetre = [&principale] { return &principale; };
    D::Captions.assign(1151, QString());
    for (int n : {79, 80, 299, 324}) D::Captions[size_t(n)] = QStringLiteral("Un texte de bouton assez long");
    frm_SeamCarving* f = Ouvrir(Motif(200, 100));
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->width(), 360);
    EXPECT_TRUE(principale.geometry().contains(f->frameGeometry())) << f->frameGeometry().right();
    f->close();
    D::Captions.clear();
    main_window::Services().Fenetre = nullptr;
}

// The six bars, a header and its box in turn, lie one under the other.
TEST_F(Dialogue, EachBarLiesOnARowOfItsOwn) {
    frm_SeamCarving* f = Ouvrir(Motif(200, 100));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QCoreApplication::processEvents();
    const QList<QToolBar*> barres = f->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(barres.size(), 6);
    for (qsizetype k = 0; k < barres.size(); ++k) {
        EXPECT_EQ(barres[k]->x(), 0) << k;
        if (k > 0) {
            EXPECT_GE(barres[k]->y(), barres[k - 1]->geometry().bottom()) << k;
        }
    }
    f->close();
}

} // namespace
