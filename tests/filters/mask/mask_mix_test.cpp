// The mix of the untouched and filtered pictures through the mask, at full
// size, on the reduced copies, and from the worker.
#include "mask_fixture.h"

#include "filters/mask/mod_Mask.h"
#include "platform/not_built.h"

#include <QCoreApplication>

#include <thread>

namespace {

using namespace mask_fixture;

// A w x h pixel array of one grey, alpha 255, with the spare byte.
std::vector<uint8_t> Gris(int32_t w, int32_t h, uint8_t g) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4 + 1, 0);
    // At i = 4 w h the test i + 1 < size fails, so the spare byte stays 0 and nothing is written
    // past the end.
    for (size_t i = 0; i + 1 < p.size(); i += 4) p[i] = p[i + 1] = p[i + 2] = g, p[i + 3] = 255;
    return p;
}

TEST(MelangeMasque, FollowsTheMaskAndTheLevelAndKeepsAlpha) {
    struct Cas {
        const char* quoi;
        uint8_t intact, filtre, masque;
        int32_t niveau;
        int attendu;
    };
    // The expected values fit untouched + (mask + level) / 255 x (filtered - untouched), truncated
    // and held within 0 to 255. The first case has factor 2: 100 + 2 x 100 = 300, held at 255; the
    // second gives 200 - 2 x 100 = 0.
    const Cas cas[] = {
        {"white mask at level 255 doubles the step up", 100, 200, 255, 255, 255},
        {"white mask at level 255 doubles the step down", 200, 100, 255, 255, 0},
        {"half mask truncates 10.50", 10, 11, 128, 0, 10},
        {"black mask at level 0 keeps the untouched picture", 30, 90, 0, 0, 30},
        {"black mask at level 255 takes the filtered picture", 30, 90, 0, 255, 90},
        {"white mask at level 0 takes the filtered picture", 30, 90, 255, 0, 90},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The working picture's alpha survives; the mask's own is ignored.
        const QImage image = Unie(3, 2, qRgba(1, 2, 3, 77));
        const QImage masque = Unie(3, 2, qRgba(c.masque, c.masque, c.masque, 0));
        // The filtered array comes before the untouched one; swapped, the black mask at level 0
        // would give 90 instead of 30.
        const QImage sortie = mod_Mask::Melanger(image, masque, Gris(3, 2, c.filtre), Gris(3, 2, c.intact), c.niveau);
        ASSERT_EQ(sortie.size(), QSize(3, 2));
        // The last pixel of the last row is read, so a wrong row step would show. The working
        // picture's own colour 1, 2, 3 must not enter the mix.
        EXPECT_EQ(sortie.pixel(2, 1), qRgba(c.attendu, c.attendu, c.attendu, 77));
    }
    // Pictures of other sizes are not mixed.
    EXPECT_TRUE(mod_Mask::Melanger(Unie(3, 2, 0), Unie(2, 2, 0), Gris(3, 2, 0), Gris(3, 2, 0), 0).isNull());
    // Here the mask fits but the filtered array holds only 2 x 2 pixels: its length alone has to
    // give it away, and the answer is a null image.
    EXPECT_TRUE(mod_Mask::Melanger(Unie(3, 2, 0), Unie(3, 2, 0), Gris(2, 2, 0), Gris(3, 2, 0), 0).isNull());
}

TEST(MelangeMasque, TheReducedPassRunsOnceAndOnceMoreForEachLevelChange) {
    namespace D = mod_Declaration;
    struct Cas {
        int32_t depart;
        int changements;
    };
    // The last case runs at 40, 45, 50 and 55: three changes, four passes. Without a change there
    // is still one pass.
    for (const Cas c : {Cas{0, 0}, Cas{1, 0}, Cas{40, 1}, Cas{40, 3}}) {
        D::NiveauFiltreMasque = c.depart;
        int restants = c.changements;
        std::vector<int32_t> niveaux;
        const int32_t passes = mod_Mask::RepeterSurNiveau([&](int32_t niveau) {
            niveaux.push_back(niveau);
            if (restants-- > 0) D::NiveauFiltreMasque = niveau + 5; // the slider moves during the pass
        });
        EXPECT_EQ(passes, c.changements + 1) << c.depart;
        EXPECT_EQ(niveaux.front(), c.depart);
        EXPECT_EQ(niveaux.back(), c.depart + 5 * c.changements) << "the last pass has the last level";
    }
    // The level is shared state, and the 150 expected of the full pass further down holds only at
    // level 0.
    D::NiveauFiltreMasque = 0;
}

class AppliquerMasque : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        // Black is neither input (100, 200) nor their mix (150), so a pixel still at 0 shows that
        // no mix was written.
        D::curImage = Unie(4, 3, qRgb(0, 0, 0));
        D::DataRoot = Gris(4, 3, 100);
        D::DataCopie = Gris(4, 3, 200);
        D::MaskImage = Unie(4, 3, qRgb(128, 128, 128));
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        MasqueTest::TearDown();
    }
    std::vector<std::string> journal;
};

TEST_F(AppliquerMasque, TheFullPassMixesTheWorkingPictureAndEndsItsFlag) {
    D::MasqueEnCours = vb::True; // raised by the poster
    mod_Mask::AppliquerMasque();
    // With the arrays swapped the result would be 200 - 128/255 x 100 = 149.80, so 149: the value
    // also fixes DataRoot as the untouched side.
    EXPECT_EQ(D::curImage.pixel(1, 1), qRgb(150, 150, 150)); // 100 + 128/255 x 100, truncated
    EXPECT_EQ(D::MasqueEnCours, vb::False);
}

TEST_F(AppliquerMasque, NothingRunsWithTheMaskShownOrWithoutAMask) {
    for (vb::Bool16 enCours : {vb::False, vb::True}) {
        for (const bool visible : {true, false}) {
            D::MasqueVisible = visible ? vb::True : vb::False;
            if (!visible) D::MaskImage = QImage();
            D::MasqueEnCours = enCours;
            mod_Mask::AppliquerMasque();
            EXPECT_EQ(D::curImage.pixel(0, 0), qRgb(0, 0, 0));
            EXPECT_EQ(D::MasqueEnCours, enCours) << "the flag is left as it was";
        }
        // The mask dropped by the inner loop is put back; otherwise the second round's visible
        // case would run without a mask and no longer test the visible view.
        D::MaskImage = Unie(4, 3, qRgb(128, 128, 128));
    }
}

TEST_F(AppliquerMasque, TheReducedPreviewMixesTheReducedCopiesOnly) {
    D::ApercuRapide = vb::True;
    D::sImage = Unie(2, 1, qRgb(0, 0, 0));
    D::sMaskImage = Unie(2, 1, qRgb(255, 255, 255));
    D::sDataRoot = Gris(2, 1, 10);
    D::sDataCopie = Gris(2, 1, 60);
    D::NiveauFiltreMasque = 0;
    mod_Mask::AppliquerMasque();
    EXPECT_EQ(D::sImage.pixel(1, 0), qRgb(60, 60, 60));
    EXPECT_EQ(D::curImage.pixel(0, 0), qRgb(0, 0, 0)) << "the full-size picture waits for the release";
    EXPECT_EQ(D::MasqueEnCours, vb::False);
}

TEST_F(AppliquerMasque, OnTheWorkerThePictureIsReplacedOnTheUserInterfaceThread) {
    D::MasqueEnCours = vb::True;
    std::thread travailleur([] { mod_Mask::AppliquerMasque(); });
    // The join comes before any event is processed, so the next checks see what the pass left
    // while the replacement is still queued.
    travailleur.join();
    EXPECT_EQ(D::curImage.pixel(1, 1), qRgb(0, 0, 0)) << "not replaced from the worker";
    EXPECT_EQ(D::MasqueEnCours, vb::True) << "the job's ending lowers it, not the pass";
    // This thread's event loop delivers the queued replacement; without this call the picture
    // would stay black.
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage.pixel(1, 1), qRgb(150, 150, 150));
}

} // namespace
