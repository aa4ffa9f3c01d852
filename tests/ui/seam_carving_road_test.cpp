// The road of seam carving in the started window: a picture dropped, the
// seam-carving tool chosen, a remove stroke across one object and a keep
// stroke over another, the width carved on the worker (the window keeping
// its width as Apply comes back), the compare view, the window closed (the
// frame and the title follow, picture undo restarts), the picture mode left
// and the project saved and reopened; the picture mode left during a run,
// which closes the window and stops the run first.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "brushes/state_brushes.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/seam_run_hold.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

constexpr int kW = 400, kH = 300;
const QRect kBleu(150, 130, 40, 40), kJaune(300, 60, 40, 40);

QImage Photo() {
    QImage image(kW, kH, QImage::Format_ARGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int v = 60 + (x * 7 + y * 3 + (x * y) % 11 * 5) % 120;
            image.setPixel(x, y, qRgb(v, v + 10, v - 20));
        }
    QPainter p(&image);
    p.fillRect(kBleu, QColor(0, 0, 255));
    p.fillRect(kJaune, QColor(255, 255, 0));
    return image;
}

int Compter(const QImage& image, QRgb couleur) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

QImage Pointe(int diametre, QColor couleur) {
    QImage pointe(diametre, diametre, QImage::Format_ARGB32);
    pointe.fill(Qt::transparent);
    QPainter p(&pointe);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawEllipse(QRectF(0, 0, diametre, diametre));
    return pointe;
}

class SeamCarvingRoadTest : public ReadyWindowTest {
protected:
    // The document point over picture pixel (x, y).
    QPointF Document(double x, double y) const { return {cadre_.L + cadre_.W * x / kW, cadre_.T + cadre_.H * y / kH}; }
    void Trait(QPointF de, QPointF a) {
        QTest::mouseMove(window->picDraw, Ecran(de));
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(de));
        for (int i = 1; i <= 8; ++i) QTest::mouseMove(window->picDraw, Ecran(de + (a - de) * i / 8.0));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(a));
        QCoreApplication::processEvents();
    }
    // A tip covering `pixels` picture pixels.
    void Pinceau(int pixels, QColor couleur) {
        D::DiametreMarquage = std::max(2, int(std::lround(pixels * cadre_.W / kW / 2)) * 2);
        D::ImagePointe = Pointe(D::DiametreMarquage, couleur);
    }
    qbtest::Cadre cadre_{};
};

TEST_F(SeamCarvingRoadTest, RemoveAMarkedObjectKeepAnotherCompareCloseSaveAndReopen) {
    const QString fichier = home.root() + "/scene.png";
    const QImage photo = Photo();
    ASSERT_TRUE(photo.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    cadre_ = CadreObjet(k);

    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilRetouche);
    Commande(3909);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheSeamCarving);
    frm_SeamCarving* f = frm_SeamCarving::Instance();
    ASSERT_NE(f, nullptr);
    // Titled as the command that opens it, whose caption the cut caption table no longer holds.
    EXPECT_FALSE(f->windowTitle().isEmpty());
    EXPECT_EQ(f->windowTitle(), window->CommandBars->FindControl(3909)->Caption());
    ASSERT_EQ(D::curImage.size(), QSize(kW, kH));
    const int jaunes = Compter(D::curImage, qRgb(255, 255, 0));

    Pinceau(50, QColor(255, 0, 0));
    Trait(Document(170, 110), Document(170, 190));
    Pinceau(60, QColor(0, 255, 0));
    Trait(Document(320, 50), Document(320, 110));
    ASSERT_GT(qRed(D::ImageMarques.pixel(170, 150)), 0);
    ASSERT_GT(qGreen(D::ImageMarques.pixel(320, 80)), 0);

    D::SansThread = false;
    QCoreApplication::processEvents();
    const int largeur = f->width();
    f->SpinW->setText(QStringLiteral("300"));
    QTest::mouseClick(f->cmdAppliquer, Qt::LeftButton);
    bool barreVue = false;
    ASSERT_TRUE(WaitFor([&] {
        if (QProgressBar* barre = main_window::BarreProgression()) barreVue = barreVue || barre->isVisible();
        return !D::ActionEnCours;
    }, 60000));
    EXPECT_TRUE(barreVue);
    // Apply comes back in the place of Stop, the window as wide as before.
    EXPECT_TRUE(f->cmdAppliquer->isVisible());
    EXPECT_FALSE(f->cmdArreter->isVisible());
    EXPECT_EQ(f->width(), largeur);
    if (QProgressBar* barre = main_window::BarreProgression()) {
        EXPECT_FALSE(barre->isVisible());
    }
    ASSERT_EQ(D::curImage.size(), QSize(300, 300));
    EXPECT_EQ(Compter(D::curImage, qRgb(0, 0, 255)), 0);
    EXPECT_EQ(Compter(D::curImage, qRgb(255, 255, 0)), jaunes);

    // Compare shows the starting picture (the blue object is back); a mouse
    // move shows the result again.
    const QPoint ecranBleu = Ecran(Document(170, 150));
    QTest::mouseClick(f->cmdComparer, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(mod_Tracer::ImagePresentee().pixel(ecranBleu) & 0xFFFFFF, 0x0000FFu);
    QTest::mouseMove(window->picDraw, ecranBleu + QPoint(1, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(vb::IsTrue(D::ComparaisonSeamCarving));
    EXPECT_NE(mod_Tracer::ImagePresentee().pixel(ecranBleu) & 0xFFFFFF, 0x0000FFu);

    // Closing: the frame follows the new width, picture undo restarts.
    f->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_SeamCarving::Instance(), nullptr);
    const qbtest::Cadre apres = CadreObjet(k);
    EXPECT_NEAR(apres.W, cadre_.W * 300 / kW, 1.0);
    EXPECT_NEAR(apres.H, cadre_.H, 1.0);
    EXPECT_NEAR(apres.L, cadre_.L, 1.0);
    EXPECT_NEAR(apres.T, cadre_.T, 1.0);
    EXPECT_EQ(D::Objets[size_t(k)].LargeurImage, 300);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("300 X 300 Pixel"))) << window->windowTitle().toStdString();
    EXPECT_EQ(D::DernierEtatImage, 1);
    const QImage carvee = D::curImage.copy();

    // Leaving the picture mode commits the edit; the saved project reopens with it.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    const QString projet = home.root() + "/carving.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    const QImage rouverte = QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(rouverte.size(), QSize(300, 300));
    EXPECT_EQ(Compter(rouverte, qRgb(0, 0, 255)), 0);
    EXPECT_EQ(rouverte.pixel(10, 10), carvee.pixel(10, 10));
}

// Another tool chosen while a run carves on the worker, with the busy flag
// lowered meanwhile (the ending of a job of another worker can do that):
// leaving the picture mode frees the pictures and pixel arrays the run reads.
// The seam-carving window goes first, and its closing stops the run and
// waits for it.
TEST_F(SeamCarvingRoadTest, LeavingThePictureModeDuringARunClosesTheWindowAndStopsTheRunFirst) {
    const QString fichier = home.root() + "/scene.png";
    ASSERT_TRUE(Photo().save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    Commande(3909);
    frm_SeamCarving* f = frm_SeamCarving::Instance();
    ASSERT_NE(f, nullptr);

    // The run is held at its start until it is told to stop, and notes
    // whether the working picture was still there then.
    RunRetenu run([] { return !D::curImage.isNull(); });
    D::SansThread = false;
    f->SpinW->setText(QStringLiteral("300"));
    f->cmdAppliquer_Click();
    ASSERT_TRUE(WaitFor([&] { return run.commence.load(); }));
    D::ActionEnCours = false;

    Commande(2003); // the rectangle tool
    EXPECT_FALSE(MTConnector::AnyJobPending()) << "the run ended before the mode went";
    EXPECT_TRUE(run.reprise);
    EXPECT_EQ(frm_SeamCarving::Instance(), nullptr);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
}

} // namespace
