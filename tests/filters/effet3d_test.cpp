// The 3D effect of picture editing: the drags of the turning frame, its
// corners and the torsion corners, and the commits at full size, through the
// torsion job, with a change or without, and when the picture cannot be written.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Effet3D.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTransform>
#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace E = mod_Effet3D;
namespace P = mod_PreparationFinir;
using namespace tool_modes;

// Hashes the whole file, so a rewrite shows even where the pixels agree. A file that can't be
// opened gives an empty array, and two such failures would compare equal; SetUp() rules that out
// for the starting picture.
QByteArray Empreinte(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A 40 x 20 photo object framed at (0, 0)-(40, 20), edited in sub-mode 7.
class Effet3D : public ::testing::Test {
protected:
    // Also called by hand from the looping tests, since Quitter() leaves picture mode and the next
    // round needs a new project, object and edit. Each call sets fichier_ and empreinte_ again.
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        D::DossierUndo = home_.dataHome() + "/Quillobant/Undo";
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        for (const QString& d : {home_.dataHome() + "/Quillobant/Pages", home_.dataHome() + "/Quillobant/ProjetTemporaire",
                                 D::DossierUndo, D::DossierUndoImage})
            QDir().mkpath(d);
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        mod_Fichier::NouveauProjet(false);
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::DiagonaleAffichage = 1280;
        D::ResolutionAffichage = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::SansThread = true;
        // Every pixel starts opaque and no component passes 234, so a transparent pixel in a
        // result comes from the effect.
        QImage photo(40, 20, QImage::Format_ARGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) photo.setPixel(x, y, qRgb(6 * x, 12 * y, 200));
        const QString fichier = home_.dataHome() + "/photo.png";
        ASSERT_TRUE(photo.save(fichier, "PNG"));
        ObjetDessin o;
        o.TypeObjet = 10;
        o.Utilise = o.Visible = vb::True;
        // Taken before the push, so it equals the index the object is about to get.
        o.Rang = int16_t(D::Objets.size());
        o.FichierImage = fichier;
        o.PointsCadre[0] = {0, 0};
        o.PointsCadre[1] = {40, 20};
        o.Matrice = std::make_shared<QTransform>();
        o.MatriceTexture = std::make_shared<QTransform>();
        D::Objets.push_back(o);
        D::ObjetCourant = int32_t(D::Objets.size()) - 1;
        // Tool and sub-mode are set, and the object made current, before picture mode is entered.
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetoucheEffet3D;
        P::EntrerModeImage();
        ASSERT_EQ(D::RetoucheActive, vb::True);
        ASSERT_EQ(D::ImageAffLargeur, 40);
        // Read back from the object after entering the mode, so the tests compare with the file it
        // names at that moment.
        fichier_ = Objet().FichierImage;
        empreinte_ = Empreinte(fichier_);
        ASSERT_FALSE(empreinte_.isEmpty());
    }
    // The D:: state is global and outlives the fixture, so what the tests change is put back here
    // for whichever test runs next.
    void TearDown() override {
        D::ModeOutil = OutilSelection;
        P::LibererTampons();
        mod_Fichier::NouveauProjet(false);
        D::Effet3DParAngles = vb::True;
        D::ModeRotationCadre = vb::False;
        D::TypePoignee = PoigneeAucune;
        D::PoigneeSurvolee = 0;
        D::SansThread = false;
        D::ResolutionAffichage = 0;
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }
    // Looked up afresh on each call. The reference points into the D::Objets vector, so don't hold
    // it across a push or a new project.
    ObjetDessin& Objet() { return D::Objets[size_t(D::ObjetCourant)]; }
    // A press at (x, y) canvas pixels: the start values the drag measures from.
    static void Appuyer(int32_t x, int32_t y) {
        D::SourisDepartX = x;
        D::SourisDepartY = y;
        // Set the angles before calling this: the drag is measured from this copy, so a later
        // change to the current angles is not its starting point.
        D::AnglesEffet3DDepart = D::AnglesEffet3D;
    }
    // Leaves picture mode, which commits the effect.
    static void Quitter() {
        D::ModeOutil = OutilSelection;
        P::FinirEffet(false, false);
    }

    TempHome home_;
    qb::DialogScript dialogs_;
    QString fichier_;
    // Hash of the picture at fichier_ when editing began; the commits must leave that file's bytes
    // as they were.
    QByteArray empreinte_;
};

TEST_F(Effet3D, TheTurningFrameFollowsTheDragOfItsBodyAndCorners) {
    struct Cas {
        int32_t poignee; // 0: the picture body
        float dx, dy;
        float lacet, tangage, distance;
        bool change;
    };
    // Moves under 2 pixels on both axes change nothing. Corners 1 to 4 run clockwise from the top
    // left, so inwards is (+, +), (-, +), (-, -) and (+, -); 40 inwards takes the distance from
    // 100 to 140. On the body a pixel is a degree: right raises the yaw, up raises the pitch, and
    // the turn also brings the distance to 140.
    const Cas cas[] = {
        {0, 1, 1, 0, 0, 100, false},
        {0, -1.5f, 1.9f, 0, 0, 100, false},
        {1, 1.9f, -1.9f, 0, 0, 100, false},
        {1, 40, 40, 0, 0, 140, true},
        {1, -40, -40, 0, 0, 100, true}, // outwards: never below 100
        {2, -40, 40, 0, 0, 140, true},
        {3, -40, -40, 0, 0, 140, true},
        {4, 40, -40, 0, 0, 140, true},
        {0, 30, 0, 30, 0, 140, true},
        {0, -30, 0, -30, 0, 140, true},
        {0, 0, -30, 0, 30, 140, true},
    };
    for (const Cas& c : cas) {
        // Reset for each case, as the angles and the change flag would otherwise carry over from
        // the one before.
        D::AnglesEffet3D = {0, 0, 0, 100};
        D::Effet3DApplique = vb::False;
        D::TypePoignee = c.poignee ? PoigneeContour : PoigneeAucune;
        D::PoigneeSurvolee = c.poignee;
        Appuyer(100, 100);
        E::DeplacerPoignee3D(100 + c.dx, 100 + c.dy);
        const auto& a = D::AnglesEffet3D;
        const std::string quoi = std::to_string(c.poignee) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_NEAR(a[E::Lacet], c.lacet, 1e-4) << quoi;
        EXPECT_NEAR(a[E::Tangage], c.tangage, 1e-4) << quoi;
        EXPECT_NEAR(a[E::Distance], c.distance, 1e-3) << quoi;
        EXPECT_EQ(a[E::Roulis], 0.0f) << quoi;
        EXPECT_EQ(vb::IsTrue(D::Effet3DApplique), c.change) << quoi;
    }
}

TEST_F(Effet3D, TheBodyTurnsAlongTheObjectsOwnAxes) {
    // The object turned a quarter counter-clockwise on the screen: a drag to
    // the right is a drag along its negative y axis.
    *Objet().Matrice = QTransform(0, -1, 1, 0, 0, 0);
    EXPECT_NEAR(E::AngleObjet3D(), 3.1415927f / 2, 1e-5);
    D::AnglesEffet3D = {0, 0, 0, 100};
    Appuyer(100, 100);
    E::DeplacerPoignee3D(130, 100);
    EXPECT_NEAR(D::AnglesEffet3D[E::Lacet], 0, 1e-4);
    // The screen drag (30, 0) becomes (0, 30) in the object's axes, and a downward drag lowers the
    // pitch: 30 pixels give -30, with no yaw.
    EXPECT_NEAR(D::AnglesEffet3D[E::Tangage], -30, 1e-4);
}

TEST_F(Effet3D, TheTurnHandlesKeepTheRollInWholeDegrees) {
    // With this flag set, corner 2 changes the roll; without it the same handle changes the
    // distance, hence the check on the distance at the end.
    D::ModeRotationCadre = vb::True;
    D::TypePoignee = PoigneeContour;
    D::PoigneeSurvolee = 2;
    D::CadreSelection = RectangleF{0, 0, 40, 20};
    D::DecalageX = D::DecalageY = 0.52f; // the press lands right of the centre (19.48, 9.48)
    D::AnglesEffet3D = {0, 0, 0, 100};
    // A quarter turn clockwise on the screen, from the right of the centre to below it.
    Appuyer(40, 10);
    E::DeplacerPoignee3D(20, 30);
    EXPECT_EQ(D::AnglesEffet3D[E::Roulis], 90.0f);
    // Four more strokes of odd angles, each pressed where the last ended.
    const QPointF pas[] = {{3, 2}, {37, 27}, {5, 19}, {33, -4}};
    QPoint depart(20, 30);
    for (const QPointF& p : pas) {
        // Pressing again copies the roll reached so far, so each stroke adds to the last and the
        // range checks cover the accumulated angle.
        Appuyer(depart.x(), depart.y());
        E::DeplacerPoignee3D(float(p.x()), float(p.y()));
        const float r = D::AnglesEffet3D[E::Roulis];
        EXPECT_EQ(r, std::floor(r));
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
        depart = p.toPoint();
    }
    EXPECT_EQ(D::AnglesEffet3D[E::Distance], 100.0f);
}

TEST_F(Effet3D, ATorsionCornerTakesTheRoundedPointerAndNothingElse) {
    D::Effet3DParAngles = vb::False;
    D::CoinEffet3D = 2;
    D::Effet3DApplique = vb::False;
    // A copy, not a reference, so it still holds the old corners after the drag.
    const auto avant = D::Coins3D;
    Appuyer(40, 20);
    E::DeplacerPoignee3D(40.5f, 21); // within a pixel of the press
    EXPECT_EQ(D::Coins3D, avant);
    E::DeplacerPoignee3D(44.5f, 27.5f); // halves to even
    // 44.5 goes down to 44 and 27.5 up to 28; rounding halves away from zero would give 45 for x.
    EXPECT_EQ(D::Coins3D[2], QPoint(44, 28));
    EXPECT_EQ(D::Coins3D[0], avant[0]);
    // Unlike an angle drag, moving a corner does not set the change flag by itself; that waits for
    // the release.
    EXPECT_EQ(D::Effet3DApplique, vb::False);
    // The release previews the torsion, which marks the effect changed.
    E::TerminerDeplacement3D();
    EXPECT_EQ(D::Effet3DApplique, vb::True);
    EXPECT_EQ(D::Effet3DEnCours, vb::False);
}

TEST_F(Effet3D, ACommitWithoutAChangeLeavesThePictureFileUntouched) {
    for (const bool angles : {true, false}) {
        SCOPED_TRACE(angles);
        // The fixture has prepared the first round; the second starts after a commit has closed
        // picture mode.
        if (!vb::IsTrue(D::RetoucheActive)) SetUp();
        D::Effet3DParAngles = vb::ToBool16(angles);
        Quitter();
        EXPECT_EQ(Objet().FichierImage, fichier_);
        EXPECT_EQ(Empreinte(fichier_), empreinte_);
        EXPECT_EQ(D::RetoucheActive, vb::False);
        EXPECT_FALSE(D::Occupe);
        EXPECT_TRUE(dialogs_.asked().empty());
    }
}

TEST_F(Effet3D, ACommitWritesANewFileAndKeepsTheOldOne) {
    struct Cas {
        bool angles;
        QPoint pixelVide; // a pixel the effect leaves transparent
    };
    // Both rounds set the angles and the corner; the mode decides which counts. For the torsion,
    // with the bottom-right corner at (40, 20), the right edge runs from (28, -2) and stands near
    // x = 29.6 at y = 1, so (38, 1) lies outside it.
    for (const Cas& c : {Cas{true, {0, 0}}, Cas{false, {38, 1}}}) {
        SCOPED_TRACE(c.angles);
        if (!vb::IsTrue(D::RetoucheActive)) SetUp();
        D::Effet3DParAngles = vb::ToBool16(c.angles);
        D::AnglesEffet3D[E::Lacet] = 40;
        D::AnglesEffet3D[E::Distance] = 140;
        D::Coins3D[1] = QPoint(28, -2); // the top-right corner pulled in
        // Set by hand because no drag took place; a commit without a change keeps the old file.
        D::Effet3DApplique = vb::True;
        Quitter();
        const QString nouveau = Objet().FichierImage;
        EXPECT_NE(nouveau, fichier_);
        const QImage resultat(nouveau);
        ASSERT_EQ(resultat.size(), QSize(40, 20));
        EXPECT_EQ(qAlpha(resultat.pixel(c.pixelVide)), 0);
        // The centre stays covered in both modes; the threshold below 255 leaves room for
        // resampling.
        EXPECT_GT(qAlpha(resultat.pixel(20, 10)), 200);
        EXPECT_EQ(Empreinte(fichier_), empreinte_); // older snapshots name it
        EXPECT_EQ(D::Effet3DEnCours, vb::False);
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_FALSE(D::Occupe);
        EXPECT_EQ(D::RetoucheActive, vb::False);
    }
}

TEST_F(Effet3D, AFailedWriteKeepsTheOldFileAndSaysSo) {
    for (const bool angles : {true, false}) {
        SCOPED_TRACE(angles);
        if (!vb::IsTrue(D::RetoucheActive)) SetUp();
        // The temporary picture folder cannot be made: a file stands in its path.
        const QString bloquant = home_.dataHome() + "/bloquant";
        QFile f(bloquant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // Must follow SetUp(), which points this prefix back at a usable folder. No file can be
        // created beneath a regular file, so the write fails.
        D::CheminImageTemp = bloquant + "/Temp_";
        D::Effet3DParAngles = vb::ToBool16(angles);
        D::AnglesEffet3D[E::Lacet] = 40;
        D::AnglesEffet3D[E::Distance] = 140;
        D::Coins3D[1] = QPoint(28, -2);
        D::Effet3DApplique = vb::True;
        // dialogs_ lasts for the whole test, so the second round already holds the first one's
        // message; only the increase is compared.
        const size_t questions = dialogs_.asked().size();
        Quitter();
        EXPECT_EQ(Objet().FichierImage, fichier_);
        EXPECT_EQ(Empreinte(fichier_), empreinte_);
        EXPECT_EQ(dialogs_.asked().size(), questions + 1);
        // A failed write still closes picture mode and clears the busy flag, with the object left
        // on its old file.
        EXPECT_EQ(D::RetoucheActive, vb::False);
        EXPECT_FALSE(D::Occupe);
    }
}

} // namespace
