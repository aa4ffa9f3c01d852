// The bevel road in the started window: a photo with an elliptic selection
// bevelled from the bevel sub-mode's button, rendered once more on the size
// slider's release with one picture undo state, and undone back to the
// photo's own pixels; each way into the bevel from a command or the key,
// one rendering and one undo state; then the band along the picture's
// outline, the pixels it leaves alone, and the bevelled photo kept through
// the commit, the project's save and its reopening.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Selection2Path.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mod_Bevel.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Controles.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

class BevelRoadTest : public ReadyWindowTest {
protected:
    void Commande(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        c->Execute();
        QCoreApplication::processEvents();
    }
    // The photo dropped on the page, then picture editing through its tab.
    QImage PhotoEnRetouche() {
        const QString fichier = home.root() + "/photo.png";
        const QImage photo = qbtest::MotifCouleurs(640, 480);
        EXPECT_TRUE(photo.save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        EXPECT_GT(D::ObjetCourant, 0);
        EntrerRetouche();
        return photo;
    }
    void EntrerRetouche() {
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        ASSERT_NE(onglets, nullptr);
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(D::ModeOutil, OutilRetouche);
    }
    void Annuler() {
        QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    static QImage Pixels() { return D::curImage.convertToFormat(QImage::Format_ARGB32); }
    // The selection an ellipse of the picture's size makes, traced from its mask.
    static void SelectionElliptique() {
        if (D::LargeurApercu <= 0) D::LargeurApercu = D::ImageLargeur, D::HauteurApercu = D::ImageHauteur;
        const int32_t w = D::LargeurApercu, h = D::HauteurApercu;
        D::DataMask.assign(size_t(w) * size_t(h) * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double u = (x + 0.5 - w / 2.0) / (w * 0.45), v = (y + 0.5 - h / 2.0) / (h * 0.45);
                if (u * u + v * v <= 1) D::DataMask[(size_t(y) * size_t(w) + size_t(x)) * 4] = 255;
            }
        mod_Selection2Path::MasqueVersChemin();
        mod_SelectionMatricielle::TransformerSelection();
    }
};

TEST_F(BevelRoadTest, TheSlidersReleaseRendersOnceAndUndoGivesThePhotoBack) {
    const QImage photo = PhotoEnRetouche();
    ASSERT_EQ(D::curImage.size(), QSize(640, 480));
    const QImage origine = Pixels();
    ASSERT_EQ(origine, photo.convertToFormat(QImage::Format_ARGB32));
    SelectionElliptique();
    ASSERT_TRUE(D::CheminSelection);

    // The sub-mode's button keeps the selection drawn in picture editing.
    D::StyleBevel = 1;
    Commande(3906);
    ASSERT_EQ(D::SousModeOutil, RetoucheBiseau);
    const QImage entree = Pixels();
    // The band runs inside the ellipse (centre 320, 240, half axes 288 and 216):
    // its edge changes, the corners outside it and its middle do not.
    struct Cas {
        QPoint p;
        bool change;
    };
    const Cas cas[] = {
        {{36, 240}, true},  {{603, 240}, true},  {{320, 27}, true},  {{320, 452}, true},
        {{4, 4}, false},    {{635, 475}, false}, {{10, 240}, false}, {{200, 160}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(origine.pixel(c.p) != entree.pixel(c.p), c.change) << c.p.x() << "," << c.p.y();

    const int32_t etats = D::DernierEtatImage;
    frm_Controles* c = frm_Controles::Instance();
    ASSERT_NE(c, nullptr);
    if (c->SliderBevelSize->MouseDown_) c->SliderBevelSize->MouseDown_();
    c->SliderBevelSize->SetPosition(45);
    EXPECT_EQ(D::DernierEtatImage, etats) << "nothing renders while the slider moves";
    c->SliderBevelSize->MouseUp_();
    QCoreApplication::processEvents();
    EXPECT_EQ(D::TailleBevel, 21); // floor(45^0.8)
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    const QImage large = Pixels();
    EXPECT_NE(large, entree);

    // One undo per rendering: the button's bevel, then every byte of the photo.
    Annuler();
    EXPECT_TRUE(Pixels() == entree);
    Annuler();
    ASSERT_EQ(D::curImage.size(), origine.size());
    EXPECT_TRUE(Pixels() == origine);
    EXPECT_EQ(script.unexpected(), 0);
}

// Each way into the bevel renders it once: one undo gives the photo back,
// redo the bevel.
TEST_F(BevelRoadTest, EachWayInRendersOnceAndOneUndoGivesThePhotoBack) {
    struct Entree {
        const char* nom;
        bool depuisRetouche; // entered from picture editing rather than the selection tool
        int32_t commande;    // 0: the R key on the canvas
    };
    const Entree entrees[] = {
        {"2024 from picture editing", true, 2024},
        {"1433 from the selection tool", false, 1433},
        {"R from the selection tool", false, 0},
    };
    const QString fichier = home.root() + "/photo.png";
    const QImage photo = qbtest::MotifCouleurs(640, 480);
    ASSERT_TRUE(photo.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    ASSERT_GT(D::ObjetCourant, 0);
    const QImage origine = photo.convertToFormat(QImage::Format_ARGB32);
    D::StyleBevel = 1;
    D::TailleBevel = 21;
    for (const Entree& e : entrees) {
        SCOPED_TRACE(e.nom);
        if (e.depuisRetouche) {
            ASSERT_NO_FATAL_FAILURE(EntrerRetouche());
        }
        ASSERT_EQ(D::ModeOutil, e.depuisRetouche ? OutilRetouche : OutilSelection);
        if (e.commande != 0) {
            Commande(e.commande);
        } else {
            QTest::keyClick(window->picDraw, Qt::Key_R);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(D::ModeOutil, OutilRetouche);
        ASSERT_EQ(D::SousModeOutil, RetoucheBiseau);
        const QImage biseau = Pixels();
        ASSERT_NE(biseau, origine);
        Annuler();
        EXPECT_TRUE(Pixels() == origine) << "the first undo gives the photo back";
        QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Pixels() == biseau);
        // Undone, then back to the selection tool: the photo is committed as
        // it was, and the next way in starts from it.
        Annuler();
        qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
        ASSERT_NE(selection, nullptr);
        selection->Execute();
        QCoreApplication::processEvents();
        ASSERT_EQ(D::ModeOutil, OutilSelection);
    }
    EXPECT_EQ(script.unexpected(), 0);
}

// Command 2024 bevels the outline of the current object's selection entry,
// here the photo's own frame: a band along its four sides.
TEST_F(BevelRoadTest, TheBandFollowsTheOutlineAndTheBevelledPhotoIsSavedAndReopened) {
    const QString fichier = home.root() + "/photo.png";
    const QImage photo = qbtest::MotifCouleurs(640, 480);
    ASSERT_TRUE(photo.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, OutilRetouche);
    D::StyleBevel = 1;
    D::TailleBevel = 21;
    Commande(2024);
    ASSERT_EQ(D::SousModeOutil, RetoucheBiseau);
    const QImage biseau = D::curImage.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(biseau.size(), photo.size());

    struct Cas {
        QPoint p;
        bool change;
    };
    const Cas cas[] = {
        {{4, 240}, true},    {{635, 240}, true},  // a few pixels inside the sides
        {{320, 4}, true},    {{320, 475}, true},  // and the top and bottom
        {{200, 160}, false}, {{450, 330}, false}, // beyond the band
        {{60, 60}, false},   {{580, 420}, false},
    };
    for (const Cas& c : cas) {
        const QRgb a = photo.pixel(c.p), b = biseau.pixel(c.p);
        EXPECT_EQ(a != b, c.change) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(qAlpha(b), 255) << c.p.x() << "," << c.p.y();
    }
    // A run a side, each lit by its angle (the top in two halves either side
    // of the figure's start): the light map holds one facet along the whole
    // of each side, its first quarter after a corner included.
    EXPECT_EQ(mod_Bevel::DernierSegment, 4) << "a run a side, the top's in two";
    const auto lumiere = [](int x, int y) {
        const size_t i = (size_t(y) * 640 + size_t(x)) * 4;
        return i + 3 < mod_Bevel::CarteLumiere.size() ? int(mod_Bevel::CarteLumiere[i + 3]) : -1;
    };
    const struct {
        const char* cote;
        QPoint (*point)(double);
    } cotes[] = {
        {"left", [](double t) { return QPoint(6, int(480 * t)); }},
        {"right", [](double t) { return QPoint(633, int(480 * t)); }},
        {"top", [](double t) { return QPoint(int(640 * t), 6); }},
        {"bottom", [](double t) { return QPoint(int(640 * t), 473); }},
    };
    for (const auto& c : cotes) {
        const QPoint milieu = c.point(0.5);
        const int facette = lumiere(milieu.x(), milieu.y());
        EXPECT_GT(facette, 0) << c.cote;
        for (double t : {0.12, 0.25, 0.4, 0.6, 0.75, 0.88}) {
            const QPoint p = c.point(t);
            EXPECT_EQ(lumiere(p.x(), p.y()), facette) << c.cote << " at " << t;
        }
    }

    // Leaving picture editing commits the pixels; the saved project reopens with them.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, OutilSelection);
    const QString projet = home.root() + "/biseau.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    EXPECT_EQ(script.unexpected(), 0);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const QImage rouverte = QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(rouverte.size(), photo.size());
    EXPECT_TRUE(rouverte == biseau);
}

} // namespace
