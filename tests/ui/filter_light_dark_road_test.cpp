// The road of the light/dark filter in the started window: a picture dropped,
// the filter sub-mode and light/dark chosen (its detail layers built then),
// the lighten slider pressed and moved: the reduced copy previewed by the
// worker; released: one full pass on the working picture, one undo state,
// the six sliders of the filter given back; Ctrl+Z restores the picture. The
// detail slider is shown with the filter. The mask-filter restriction
// (30300) is shown while a result waits, and no longer once undo, a new
// filter or the starting picture taken back has taken it away.
#include "canvas/state_view.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/command_ids.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/filter_tables.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_Controles.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

namespace D = mod_Declaration;

class FilterLightDarkRoadTest : public FilterRoadTest {
protected:
    // The routine once over the untouched pixels of `image`, with the
    // filter's current values, the full-size detail layer and the tables.
    static std::vector<uint8_t> ClairFonce(const QImage& image) {
        const std::vector<uint8_t> source = Octets(image);
        std::vector<uint8_t> sortie = source;
        int32_t progression = 0;
        FA_ClairFonceHistoDetail(sortie.data(), source.data(), D::DataSource.data(), D::TableGammaFixe1.data(),
                                 D::DetailClairFonce, D::TableCloche.data(), D::TableL.data(), D::TableA.data(),
                                 D::TableB.data(), D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(),
                                 D::VibranceClairFonce + 50, nullptr, image.width(), image.height(), D::NiveauFonce,
                                 D::NiveauClair, mod_Filtre::ContrasteClairFonce(D::PenteClairFonce, D::NiveauFonce),
                                 D::BorneClairFonceBas, D::BorneClairFonceHaut, 0, &progression);
        return sortie;
    }
    static std::vector<qb::Slider*> CurseursClairFonce() {
        frm_Controles* c = frm_Controles::Instance();
        return {c->SliderFonce,      c->SliderClair,           c->SliderMargeClairFonce,
                c->SliderVibranceCF, c->SliderPenteClairFonce, c->SliderDetailCF};
    }
    // Command `id` with its state brought up to date, as its bar shows it.
    qb::CommandBarControl* AJour(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        if (c) window->CommandBars->RaiseUpdate(*c);
        return c;
    }
    // A full pass at a lighten value: the slider pressed, moved, released.
    void Eclaircir(int valeur) {
        qb::Slider* s = frm_Controles::Instance()->SliderClair;
        s->MouseDown_();
        s->SetPosition(valeur);
        ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
        s->MouseUp_();
        ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
        ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    }
    // Whether command `id` is shown, as its menu shows it when it opens.
    bool Montree(int32_t id) {
        const qb::CommandBarControl* c = AJour(id);
        return c && c->Visible();
    }
    // The first bytes of `tableau`, as many as `image` has.
    static std::vector<uint8_t> Debut(const std::vector<uint8_t>& tableau, const QImage& image) {
        const size_t n = size_t(image.width()) * size_t(image.height()) * 4;
        return tableau.size() < n ? tableau : std::vector<uint8_t>(tableau.begin(), tableau.begin() + long(n));
    }
};

TEST_F(FilterLightDarkRoadTest, LightenedThroughTheWorkerThenOneFullPassAndOneUndoState) {
    ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    // The colour tables that picture editing loads (its progress display not
    // built) before a filter is chosen.
    mod_Filtre::DefinirDonneesLab();
    mod_Filtre::DefinirDonneesRGB();
    ASSERT_TRUE(D::WindowsVistaOuPlus) << "the detail-layer form of the filter";
    ASSERT_FALSE(D::SansThread);
    Commande(40026);
    ASSERT_EQ(D::FamilleFiltre, 0);
    ASSERT_EQ(D::FiltreCourant, 6);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_FALSE(D::curImage.isNull());
    ASSERT_FALSE(D::sImage.isNull());
    const QImage intacte = D::curImage.copy();
    const QImage reduite = D::sImage.copy();
    // Both detail layers are made by the preparation: the untouched pixels'
    // high pass, of the size of each picture.
    ASSERT_EQ(Debut(D::DataSource, intacte).size(), Octets(intacte).size());
    ASSERT_EQ(Debut(D::sDataSource, reduite).size(), Octets(reduite).size());
    EXPECT_NE(Debut(D::DataSource, intacte), Octets(intacte));
    EXPECT_NE(Debut(D::sDataSource, reduite), Octets(reduite));
    const int32_t etats = D::DernierEtatImage;

    qb::Slider* s = frm_Controles::Instance()->SliderClair;
    s->MouseDown_();
    s->SetPosition(40);
    EXPECT_TRUE(D::ActionEnCours) << "the preview runs as a worker job";
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    EXPECT_EQ(D::NiveauClair.load(), 40);
    EXPECT_NE(Octets(D::sImage), Octets(reduite)) << "the reduced copy previewed";
    EXPECT_EQ(Octets(D::curImage), Octets(intacte));
    EXPECT_EQ(D::DernierEtatImage, etats);

    s->MouseUp_();
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
    ASSERT_TRUE(WaitFor([&] { return !window->TimerSaveDataImage.isActive(); }));
    const std::vector<qb::Slider*> curseurs = CurseursClairFonce();
    EXPECT_TRUE(WaitFor([&] {
        return std::all_of(curseurs.begin(), curseurs.end(), [](qb::Slider* c) { return c->isEnabled(); });
    })) << "the six sliders given back after the full pass";
    const std::vector<uint8_t> claire = ClairFonce(intacte);
    ASSERT_NE(claire, Octets(intacte));
    EXPECT_EQ(Octets(D::curImage), claire) << "one pass over the whole picture at the released value";
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one picture undo state";
    EXPECT_EQ(D::FiltreApplique, vb::True);
    EXPECT_EQ(D::ApercuRapide, vb::False);

    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Octets(D::curImage), Octets(intacte));
}

TEST_F(FilterLightDarkRoadTest, ChoosingAFilterGivesBackTheSlidersAFullPassTookAway) {
    ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(60, 40), "photo.png"));
    frm_Controles* c = frm_Controles::Instance();
    const std::vector<qb::Slider*> curseurs = {c->SliderNiveauEqualiser, c->SliderStretch, c->SliderLentille,
                                                c->SliderFlou};
    for (qb::Slider* s : curseurs) s->setEnabled(false); // as the full passes leave them
    Commande(40026);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    for (qb::Slider* s : curseurs) EXPECT_TRUE(s->isEnabled()) << s->objectName().toStdString();
}

// The light/dark filter shows its detail slider and its label: the filter
// builds its detail layers.
TEST_F(FilterLightDarkRoadTest, TheDetailSliderIsShownWithTheFilter) {
    ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(60, 40), "photo.png"));
    ASSERT_TRUE(D::WindowsVistaOuPlus);
    Commande(40026);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    for (int32_t id : {3585, 3586}) {
        qb::CommandBarControl* c = AJour(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->Visible()) << id;
    }
}

// A filter result waiting on the picture can be restricted through a mask
// (30300); once the result is gone the command is no longer shown.
TEST_F(FilterLightDarkRoadTest, TheMaskRestrictionIsOfferedOnlyWhileAResultWaits) {
    ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(60, 40), "photo.png"));
    mod_Filtre::DefinirDonneesLab();
    mod_Filtre::DefinirDonneesRGB();
    Commande(40026);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    struct Cas {
        const char* nom;
        std::function<void()> retirer;
    };
    const std::vector<Cas> cas = {
        {"undo", [&] { QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier); }},
        {"the starting picture taken back", [&] { Commande(command_ids::RevertPixelEdit); }},
        // Last: the lighten slider belongs to light/dark.
        {"the saturation filter chosen", [&] { Commande(40024); }},
    };
    int valeur = 30;
    for (const Cas& c : cas) {
        ASSERT_NO_FATAL_FAILURE(Eclaircir(valeur += 10)) << c.nom;
        ASSERT_TRUE(Montree(30300)) << c.nom << ": the result waits";
        c.retirer();
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); })) << c.nom;
        EXPECT_FALSE(Montree(30300)) << c.nom;
    }
}

} // namespace
