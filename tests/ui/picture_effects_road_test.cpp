// The picture effects together in the started window: a photo given a
// colour-balance preset saved as "Chaud" and applied from the list, then a
// bevel along its frame, then a drop shadow from the shadow tool, set on its
// sliders and dragged; the project saved with Ctrl+S and reopened in place,
// and each effect found again in the object and in the pixels.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/mod_Balance.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class PictureEffectsRoadTest : public FilterRoadTest {
protected:
    void SetUp() override {
        FilterRoadTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    }
    qb::CommandBarControl* ListeBalance() {
        return window->CommandBars->FindControl(mod_Balance::BarreBalance, mod_Balance::ListeBalance);
    }
    // The preset saved from the balance filter, then chosen from the list:
    // its pass and commit come from the filter timer and the worker.
    void PresetChaud() {
        Commande(40021);
        ASSERT_EQ(D::FiltreCourant, 1);
        D::DeltaL = 10;
        D::DeltaA = 5;
        D::DeltaB = -8;
        script.answerFile("Chaud");
        Commande(3653);
        D::DeltaL = D::DeltaA = D::DeltaB = 0;
        qb::CommandBarControl* liste = ListeBalance();
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->ListCount(), 1);
        const int32_t etats = D::DernierEtatImage;
        liste->SetListIndex(1);
        window->CommandBars_Execute(*liste);
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitFor([&] { return D::DernierEtatImage == etats + 1; }, 20000));
        ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }, 20000));
        ASSERT_EQ(D::DeltaB.load(), -8);
    }
    static QImage Fichier(int k) {
        return QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    }
    static QRgb Pixel(QPointF p) {
        mod_Tracer::Redessiner(false);
        return mod_Tracer::ImagePresentee().pixel(Ecran(p));
    }
};

TEST_F(PictureEffectsRoadTest, PresetBevelAndShadowAreSavedAndReopenedTogether) {
    const QImage photo = qbtest::MotifCouleurs(640, 480).convertToFormat(QImage::Format_ARGB32);
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(photo, "photo.png"));
    const int k = D::ObjetCourant;
    // The colour tables that picture editing loads before a filter is chosen.
    mod_Filtre::DefinirDonneesLab();
    mod_Filtre::DefinirDonneesRGB();
    ASSERT_NO_FATAL_FAILURE(PresetChaud());
    ASSERT_NO_FATAL_FAILURE(TerminerParSelection());
    const QImage balance = Fichier(k);
    ASSERT_EQ(balance.size(), photo.size());
    ASSERT_NE(balance, photo) << "the preset changed the picture";

    // The bevel of the picture's frame from the selection tool.
    D::StyleBevel = 1;
    D::TailleBevel = 21;
    Commande(1433);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheBiseau);
    ASSERT_NO_FATAL_FAILURE(TerminerParSelection());
    const QImage finale = Fichier(k);
    ASSERT_EQ(finale.size(), photo.size());

    // The drop shadow, grown by 12 at opacity 120, dragged 20 pixels right.
    ASSERT_NO_FATAL_FAILURE(ChoisirOmbre(12, 120));
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && D::TailleOmbre.load() == 12; }));
    Commande(301);
    ObjetDessin* o = &D::Objets[size_t(k)];
    ASSERT_EQ(o->ModeOmbre, 1);
    ASSERT_TRUE(o->BrosseOmbre);
    const QPointF centre(o->Gauche + o->Largeur / 2, o->Haut + o->Hauteur / 2);
    qbtest::Glisser(window->picDraw, Ecran(centre), Ecran(centre) + QPoint(20, 0));
    o = &D::Objets[size_t(k)];
    ASSERT_NEAR(o->CentreOmbre.X, centre.x() + 20 / D::Zoom, 1e-3);
    // Right of the picture, inside the shadow grown by 12 and moved right.
    const QPointF dansOmbre(o->Gauche + o->Largeur + 3 + 20 / D::Zoom, centre.y());
    ASSERT_NE(Pixel(dansOmbre), 0xFFFFFFFFu);
    const ObjetDessin sauve = *o;

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(home.root() + "/effets.qbt"));
    EXPECT_EQ(script.unexpected(), 0);
    ASSERT_GT(D::Objets.size(), size_t(k));

    // The preset: still listed, its file as saved.
    qb::CommandBarControl* liste = ListeBalance();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->ListCount(), 1);
    EXPECT_EQ(liste->List(1), "Chaud");
    EXPECT_EQ(ReadTestFile(mod_Balance::DossierBalance() + "Chaud.txt"), QByteArray(" 10 \r\n 5 \r\n-8 \r\n"));

    // The picture: the preset's pixels beyond the band, the bevel's along it.
    const QImage relue = Fichier(k);
    ASSERT_EQ(relue.size(), photo.size());
    EXPECT_TRUE(relue == finale);
    struct Cas {
        QPoint p;
        bool bande;
    };
    const Cas cas[] = {
        {{4, 240}, true},    {{635, 240}, true},  {{320, 4}, true},    {{320, 475}, true},
        {{200, 160}, false}, {{450, 330}, false}, {{60, 60}, false},   {{580, 420}, false},
    };
    for (const Cas& e : cas) {
        const QRgb p = relue.pixel(e.p);
        EXPECT_EQ(p != balance.pixel(e.p), e.bande) << e.p.x() << "," << e.p.y();
        EXPECT_EQ(qAlpha(p), 255) << e.p.x() << "," << e.p.y();
    }
    int changes = 0;
    for (const Cas& e : cas) changes += e.bande ? 0 : int(relue.pixel(e.p) != photo.pixel(e.p));
    EXPECT_GT(changes, 0) << "the preset's pixels stay beyond the band";

    // The shadow: its settings in the record, drawn again from them.
    const ObjetDessin& relu = D::Objets[size_t(k)];
    ASSERT_NO_FATAL_FAILURE(OmbreRelue(relu, sauve, 1, 12, 120));
    EXPECT_NE(Pixel(dansOmbre), 0xFFFFFFFFu);
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
