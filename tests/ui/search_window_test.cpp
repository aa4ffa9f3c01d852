/*
 * Drives the object search window through its widgets and checks what a search does to the shared
 * document state in mod_Declaration: the selected and visible flags, the current object, the
 * multi-selection and the current layer. Most searches come from a table run by one parameterised
 * test, and the separate tests cover the tool mode, the Enter key, the life of the window and its
 * captions. The fixture rebuilds the globals before a test, then unloads the window and resets the
 * globals after it, because both outlive a single test.
 */
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Rechercher.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

namespace d = mod_Declaration;

// Options of the window, in the order of its check boxes.
enum Option : unsigned {
    // Each option has its own bit, so a case joins them with | and Tick picks them apart with &.
    // Visible | RendreVisible is 8 + 16 = 24.
    Inverser = 1,
    Casse = 2,
    Ajout = 4,
    Visible = 8,
    RendreVisible = 16,
    RendreInvisible = 32,
};

// The vectors hold 0 or 1, and position i stands for object i + 1. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct SearchCase {
    const char* name;
    const char* text;
    unsigned options;
    std::vector<int> visible;  // before, per object from index 1
    std::vector<int> selected; // before
    int32_t currentBefore;
    std::vector<int> selectedAfter;
    std::vector<int> visibleAfter;
    int32_t currentAfter;
    bool multiAfter;
    int32_t layerAfter; // the current layer; objects 1, 2, 3, 4 are on layers 1, 2, 3, 4
};

// Objects named Ciel, ciel bleu, Mer and one without a name.
const char* const kNames[] = {"Ciel", "ciel bleu", "Mer", ""};

class SearchWindowTest : public testing::Test {
protected:
    // Lives as long as the fixture, so TearDown can check that no dialog was asked during the
    // test.
    qb::DialogScript script;

    void SetUp() override {
        d::Captions.clear();
        Objects({1, 1, 1, 1}, {0, 0, 0, 0});
        d::ObjetCourant = 0;
        d::MultiSelection = vb::False;
        // None of the four objects is on layer 9, so a 9 after the search shows that the current
        // layer was left alone.
        d::CalqueCourant = 9;
        d::ModeOutil = 0;
        d::LTWHOuvert = vb::False;
    }
    void TearDown() override {
        frm_Rechercher::Decharger();
        // No event loop runs between tests, so a deletion still queued for later has to be
        // delivered here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::MultiSelection = vb::False;
        d::CalqueCourant = 1;
        d::ModeOutil = 0;
        d::Captions.clear();
        EXPECT_TRUE(script.asked().empty());
    }

    // Rebuilds the object list with an unused entry at index 0, so objects count from 1. Both
    // vectors must have the same length, and at most four entries, because selected and kNames are
    // indexed without a check.
    static void Objects(const std::vector<int>& visible, const std::vector<int>& selected) {
        d::Objets.assign(1, ObjetDessin{});
        for (size_t i = 0; i < visible.size(); ++i) {
            ObjetDessin o;
            o.Utilise = vb::True;
            o.Nom = QString::fromUtf8(kNames[i]);
            o.Rang = int16_t(i + 1);
            // The layer equals the object's index, so the expected layer in a case also tells
            // which object set it: Mer, at i = 2, is object 3 on layer 3.
            o.Calque = int16_t(i + 1);
            o.Visible = vb::ToBool16(visible[i] != 0);
            o.Selectionne = vb::ToBool16(selected[i] != 0);
            d::Objets.push_back(o);
        }
    }

    // The reference holds only until the window is closed or unloaded.
    static frm_Rechercher& Open() {
        frm_Rechercher::Afficher(nullptr);
        return *frm_Rechercher::Instance();
    }

    // Sets both ticked and unticked boxes, so the result does not depend on how the boxes stood
    // before.
    static void Tick(frm_Rechercher& f, unsigned options) {
        f.chkInverser->setChecked(options & Inverser);
        f.chkCasse->setChecked(options & Casse);
        f.chkAjout->setChecked(options & Ajout);
        f.chkVisible->setChecked(options & Visible);
        f.chkRendreVisible->setChecked(options & RendreVisible);
        f.chkRendreInvisible->setChecked(options & RendreInvisible);
    }
};

class SearchCases : public SearchWindowTest, public testing::WithParamInterface<SearchCase> {};

// The objects and the current index are put in place before the window opens, replacing those of
// SetUp. The search then runs through a real button click.
TEST_P(SearchCases, FindsByName) {
    const SearchCase& c = GetParam();
    Objects(c.visible, c.selected);
    d::ObjetCourant = c.currentBefore;
    frm_Rechercher& f = Open();
    Tick(f, c.options);
    f.txtRecherche->setText(QString::fromUtf8(c.text));
    f.cmdRecherche->click();

    // The loop runs over selectedAfter, so visibleAfter must be at least as long. The + 1 skips
    // the unused entry 0.
    for (size_t i = 0; i < c.selectedAfter.size(); ++i) {
        EXPECT_EQ(d::Objets[i + 1].Selectionne != 0, c.selectedAfter[i] != 0) << "selected " << kNames[i];
        EXPECT_EQ(d::Objets[i + 1].Visible != 0, c.visibleAfter[i] != 0) << "visible " << kNames[i];
    }
    EXPECT_EQ(d::ObjetCourant, c.currentAfter);
    EXPECT_EQ(d::MultiSelection != 0, c.multiAfter);
    EXPECT_EQ(d::CalqueCourant, c.layerAfter);
    // The index current before the search is kept aside whatever is found: NothingFound ends with
    // no current object but still expects 2 here.
    EXPECT_EQ(d::ObjetCourantSauve, c.currentBefore);
}

const std::vector<int> kAll = {1, 1, 1, 1};
const std::vector<int> kNone = {0, 0, 0, 0};

// The last object found becomes the current one. In InvertedMatchingCase "Ciel" matches object 1
// alone, inversion leaves 2, 3 and 4, and 4 drops out because it is hidden. So 2 and 3 are
// selected, and 3 gives the current object and the layer. Without Ajout an earlier selection is
// cleared, as for object 2 in HiddenLeftOut.
INSTANTIATE_TEST_SUITE_P(
    Options, SearchCases,
    testing::Values(
        SearchCase{"IgnoringCase", "ciel", 0, kAll, kNone, 0, {1, 1, 0, 0}, kAll, 2, true, 2},
        // One found object is carried by the current index alone.
        SearchCase{"MatchingCase", "ciel", Casse, kAll, kNone, 0, kNone, kAll, 2, false, 2},
        // Inverted: Mer, and the object without a name (an empty name never matches).
        SearchCase{"Inverted", "ciel", Inverser, kAll, kNone, 0, {0, 0, 1, 1}, kAll, 4, true, 4},
        SearchCase{"InvertedMatchingCase", "Ciel", Inverser | Casse, {1, 1, 1, 0}, kNone, 0, {0, 1, 1, 0},
                   {1, 1, 1, 0}, 3, true, 3},
        // An empty text finds every named object.
        SearchCase{"EmptyText", "", 0, kAll, kNone, 0, {1, 1, 1, 0}, kAll, 3, true, 3},
        // A hidden match is not found unless hidden objects are included.
        SearchCase{"HiddenLeftOut", "ciel", 0, {1, 0, 1, 1}, {0, 1, 0, 0}, 0, kNone, {1, 0, 1, 1}, 1, false, 1},
        // Found while hidden: selected, but the current layer follows visible objects only.
        SearchCase{"HiddenIncluded", "bleu", Visible, {1, 0, 1, 1}, kNone, 0, kNone, {1, 0, 1, 1}, 2, false, 9},
        SearchCase{"HiddenIncludedAndShown", "ciel", Visible | RendreVisible, {0, 0, 1, 1}, kNone, 0, {1, 1, 0, 0},
                   kAll, 2, true, 2},
        SearchCase{"HideOthers", "ciel", RendreInvisible, kAll, kNone, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, 2, true, 2},
        // Objects already selected stay selected, and so stay shown.
        SearchCase{"HideOthersAddingKeepsSelection", "Mer", RendreInvisible | Ajout, kAll, {1, 0, 0, 0}, 0,
                   {1, 0, 0, 0}, {1, 0, 1, 0}, 3, false, 3},
        SearchCase{"NothingFound", "xyz", 0, kAll, {1, 1, 0, 0}, 2, kNone, kAll, 0, false, 9},
        SearchCase{"NothingFoundAdding", "xyz", Ajout, kAll, {1, 1, 0, 0}, 2, {1, 1, 0, 0}, kAll, 0, false, 9},
        // One found plus the object current before: a multi-selection of two.
        SearchCase{"AddToCurrent", "bleu", Ajout, kAll, kNone, 3, {0, 1, 1, 0}, kAll, 2, true, 2},
        // The former current object found again counts once.
        SearchCase{"AddFindsCurrent", "bleu", Ajout, kAll, kNone, 2, kNone, kAll, 2, false, 2},
        // With nothing current before, nothing is added.
        SearchCase{"AddWithoutCurrent", "bleu", Ajout, kAll, kNone, 0, kNone, kAll, 2, false, 2}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// A search started in another tool mode must return to mode 0 and hide the text cursor as well as
// find the object.
TEST_F(SearchWindowTest, SearchLeavesTheToolMode) {
    d::ModeOutil = 3;
    d::CurseurTexteVisible = vb::True;
    frm_Rechercher& f = Open();
    f.txtRecherche->setText("Mer");
    f.cmdRecherche_Click();
    EXPECT_EQ(d::ModeOutil, 0);
    EXPECT_EQ(d::CurseurTexteVisible, vb::False);
    EXPECT_EQ(d::ObjetCourant, 3);
}

TEST_F(SearchWindowTest, EnterInTheTextSearches) {
    frm_Rechercher& f = Open();
    f.txtRecherche->setText("Mer");
    QKeyEvent pressA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent releaseA(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(f.txtRecherche, &pressA);
    QApplication::sendEvent(f.txtRecherche, &releaseA);
    // An ordinary key must not start a search, so no object is current yet.
    EXPECT_EQ(d::ObjetCourant, 0);

    // The text is set again because the A key sent above types a letter into the field, and "Mera"
    // would match nothing.
    f.txtRecherche->setText("Mer");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.txtRecherche, &press);
    QApplication::sendEvent(f.txtRecherche, &release);
    EXPECT_EQ(d::ObjetCourant, 3);
}

TEST_F(SearchWindowTest, StaysLoadedWithItsOptionsUntilClosed) {
    frm_Rechercher& f = Open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(f.objectName(), "frm_Rechercher");
    for (QCheckBox* box : {f.chkInverser, f.chkCasse, f.chkAjout, f.chkVisible, f.chkRendreVisible,
                           f.chkRendreInvisible})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    f.chkCasse->setChecked(true);

    mod_CouperCopierColler::AfficherRechercher();
    ASSERT_EQ(frm_Rechercher::Instance(), &f);
    EXPECT_TRUE(f.chkCasse->isChecked());

    // Closing destroys the window's state, so f must not be used from here on.
    f.cmdFermer->click();
    EXPECT_EQ(frm_Rechercher::Instance(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Loaded again: every box starts unticked.
    EXPECT_FALSE(Open().chkCasse->isChecked());
}

// In mode 11 the same command must not create this window, so Instance() stays null.
TEST_F(SearchWindowTest, TextEditingOpensTheTextSearchInstead) {
    d::ModeOutil = 11;
    mod_CouperCopierColler::AfficherRechercher();
    EXPECT_EQ(frm_Rechercher::Instance(), nullptr);
}

TEST_F(SearchWindowTest, CaptionsComeFromTheLanguage) {
    // Captions are looked up by number, so 443 entries are needed for 442 to be a valid index.
    // They are filled before the window opens, to be there when it sets its texts.
    d::Captions.resize(443);
    for (int n = 434; n <= 442; ++n) d::Captions[size_t(n)] = QStringLiteral("#%1").arg(n);
    frm_Rechercher& f = Open();
    EXPECT_EQ(f.windowTitle(), "  #434");
    // Check boxes and push buttons share the base QAbstractButton, so one table serves both.
    const std::pair<QAbstractButton*, const char*> expected[] = {
        {f.chkInverser, "#435"},      {f.chkCasse, "#436"},           {f.chkAjout, "#437"},
        {f.chkVisible, "#438"},       {f.chkRendreVisible, "#439"},   {f.chkRendreInvisible, "#440"},
        {f.cmdRecherche, "#441"},     {f.cmdFermer, "#442"},
    };
    for (const auto& [control, text] : expected) EXPECT_EQ(control->text(), text);
}

// SetUp leaves the captions empty, and the window must then keep its built-in texts instead of
// showing blanks.
TEST_F(SearchWindowTest, DesignTextsStayWithoutCaptions) {
    frm_Rechercher& f = Open();
    EXPECT_EQ(f.windowTitle(), "Rechercher");
    EXPECT_EQ(f.chkAjout->text(), QString::fromUtf8("Ajouter  à la sélection"));
    EXPECT_EQ(f.cmdFermer->text(), "Fermer");
}

} // namespace
