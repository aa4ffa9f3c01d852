// The wheel over the layers pane's list and over the page list's strip: each
// turns its pane's scroll bar by whole notches and shifts the drawn rows; with
// Ctrl held it is left to the zoom.
#include "layers_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/state_project.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"
#include "ui/frm_PageListe.h"
#include "ui/frm_Vignette.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

namespace D = mod_Declaration;

// A pane whose list is longer than its container.
struct VoletLong {
    std::unique_ptr<QWidget> fenetre;
    QWidget* liste = nullptr; // under the pointer
    QScrollBar* barre = nullptr;
    std::function<int32_t()> decalage; // the offset the rows are drawn at
};

// The layers pane with 17 objects in one open layer.
VoletLong Calques() {
    auto volet = std::make_unique<frm_Vignette>();
    volet->resize(330, 240);
    volet->show();
    QApplication::processEvents();
    layers_test::Page(std::vector<layers_test::Place>(17, {1}), 1);
    mod_Vignette::DessinerCalques(0, 0, false, true);
    QWidget* liste = volet->picLayer;
    QScrollBar* barre = volet->vScroll;
    return {std::move(volet), liste, barre, [] { return D::DecalageCalques; }};
}

// The page list with ten pages in a 500-pixel container.
VoletLong Pages() {
    auto volet = std::make_unique<frm_PageListe>();
    volet->resize(330, 700);
    volet->show();
    volet->cnrPage->setFixedHeight(500);
    volet->layout()->activate();
    QApplication::processEvents();
    D::NombrePages = 10;
    D::Pages.resize(11);
    mod_Pages::TracerListePages(0, 0, true);
    QWidget* liste = volet->picPage;
    QScrollBar* barre = volet->pScroll;
    return {std::move(volet), liste, barre, [] { return D::DecalagePages; }};
}

struct CasVolet {
    const char* nom;
    VoletLong (*ouvrir)();
};

class ListPanesWheelTest : public layers_test::LayersTest, public testing::WithParamInterface<CasVolet> {
protected:
    void SetUp() override {
        PreparerDossiersDocument(home_);
        main_window::Services() = ServicesFenetre{};
        mod_Fichier::NouveauProjet(false);
        if (D::EcranRefLargeur == 0) {
            D::EcranRefLargeur = 1920;
            D::EcranRefHauteur = 1200;
        }
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
    }
    void TearDown() override {
        volet_ = {};
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
        LayersTest::TearDown();
    }
    // One turn of the wheel over the middle of the list, delivered as the
    // window system's own turns are (sendEvent would make it synthetic, and
    // Qt hands a synthetic wheel to no parent): what the list leaves goes on
    // to its container.
    void Molette(int distance, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        const QPointF centre(volet_.liste->rect().center());
        QWheelEvent e(centre, volet_.liste->mapToGlobal(centre), QPoint(), QPoint(0, distance), Qt::NoButton, touches,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(volet_.liste, &e);
    }

    TempHome home_;
    VoletLong volet_;
};

TEST_P(ListPanesWheelTest, TheWheelOverTheListScrollsItByWholeNotches) {
    volet_ = GetParam().ouvrir();
    QScrollBar& barre = *volet_.barre;
    ASSERT_FALSE(barre.isHidden());
    ASSERT_EQ(barre.value(), 0);
    // A notch towards the user: a small step down per line of the system's wheel setting.
    const int notch = QApplication::wheelScrollLines() * barre.singleStep();
    ASSERT_LT(notch, barre.maximum());
    Molette(-120);
    EXPECT_EQ(barre.value(), notch);
    EXPECT_EQ(volet_.decalage(), -notch);
    // Ctrl+wheel zooms the canvas: the list stays.
    Molette(120, Qt::ControlModifier);
    EXPECT_EQ(barre.value(), notch);
    // A notch away from the user takes it back.
    Molette(120);
    EXPECT_EQ(barre.value(), 0);
    EXPECT_EQ(volet_.decalage(), 0);
    // The range holds the turn at its end.
    for (int k = 0; k * notch <= barre.maximum(); ++k) Molette(-120);
    EXPECT_EQ(barre.value(), barre.maximum());
    EXPECT_EQ(volet_.decalage(), -barre.maximum());
}

INSTANTIATE_TEST_SUITE_P(ListPanes, ListPanesWheelTest,
                         testing::Values(CasVolet{"Layers", Calques}, CasVolet{"Pages", Pages}),
                         [](const testing::TestParamInfo<CasVolet>& info) { return info.param.nom; });

} // namespace
