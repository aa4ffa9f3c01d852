/*
 * Checks how caption numbers become the texts of windows. Most tests fill the shared caption table
 * with predictable entries, build small Qt windows with the control names the translation looks
 * for, and read back titles, texts and tooltips after TraduireForm. The last test instead loads
 * the shipped language files and looks up each text that the translated windows ask for. The table
 * is program-wide: it must be filled before a lookup, and the fixture empties it after each test.
 * Messages numbered past the cut table are kept apart, so they have to be set aside before the
 * table is shortened.
 */
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

namespace {

// A caption table whose caption n reads "c<n>".
void FillCaptions(int count) {
    // The table is emptied first, so that entry n always reads its own number and a wrong lookup
    // names the caption it took. A count of 1151 gives numbers 0 to 1150.
    mod_Declaration::Captions.clear();
    for (int n = 0; n < count; ++n) mod_Declaration::Captions.push_back(QStringLiteral("c%1").arg(n));
}

class CaptionTest : public ::testing::Test {
protected:
    void TearDown() override { mod_Declaration::Captions.clear(); }
};

// One numbered getter and the range it is called with; the caption it must return is its argument
// plus offset.
struct GetterCase {
    const char* name;
    QString (*getter)(int32_t);
    int offset;
    int lowest; // the numbers the program passes
    int highest;
};

const GetterCase kGetters[] = {
    {"GetCaption35", mod_Caption::GetCaption35, 35, 0, 3},
    {"GetCaption50", mod_Caption::GetCaption50, 50, 0, 9},
    {"GetCaption60", mod_Caption::GetCaption60, 60, 0, 28},
    {"GetCaption88", mod_Caption::GetCaption88, 88, 7, 46},
    {"GetCaption134", mod_Caption::GetCaption134, 134, 1, 10},
    {"GetCaption145", mod_Caption::GetCaption145, 145, 0, 3},
    {"GetCaption149", mod_Caption::GetCaption149, 149, 0, 8},
    {"GetCaption159", mod_Caption::GetCaption159, 159, 0, 18},
    {"GetCaption178", mod_Caption::GetCaption178, 178, 1, 54},
    {"GetCaption555", mod_Caption::GetCaption555, 555, 0, 4},
    {"GetCaption660", mod_Caption::GetCaption660, 660, 0, 18},
};

TEST_F(CaptionTest, GettersAddTheirOffset) {
    FillCaptions(1151);
    for (const GetterCase& g : kGetters) {
        // Both ends of the range are tried. The largest number reached is 660 + 18 = 678, well
        // inside the filled table.
        for (int n : {g.lowest, g.highest})
            EXPECT_EQ(g.getter(n), QStringLiteral("c%1").arg(n + g.offset)) << g.name << " n=" << n;
    }
    EXPECT_EQ(mod_Caption::GetCaption178(24), QStringLiteral("c202"));
    EXPECT_EQ(mod_Caption::GetCaption88(7), QStringLiteral("c95"));
}

TEST_F(CaptionTest, NumbersOutsideTheTableGiveNoText) {
    FillCaptions(1151);
    // 491 + 660 = 1151 is the first number past the end, and below -36 + 35 = -1 is the last one
    // before the start. Both must give an empty text rather than an access outside the table.
    EXPECT_EQ(mod_Caption::GetCaption660(1151 - 660), QString());
    EXPECT_EQ(mod_Caption::GetCaption35(-36), QString());
    EXPECT_EQ(mod_Caption::GetCaption660(INT32_MAX), QString()); // no wrap to a negative index
    EXPECT_FALSE(mod_Caption::TryCaption(1151).has_value());
    EXPECT_FALSE(mod_Caption::TryCaption(-1).has_value());
    // 1150 is the last valid number, so the limit is tested from both sides.
    EXPECT_EQ(mod_Caption::TryCaption(1150).value_or(QString()), QStringLiteral("c1150"));

    mod_Declaration::Captions.clear(); // before the language is loaded
    EXPECT_EQ(mod_Caption::GetCaption50(0), QString());
}

// A window built like the program's: named controls with design texts.
std::unique_ptr<QWidget> MakeForm(const char* name, std::initializer_list<const char*> buttons,
                                  std::initializer_list<const char*> labels,
                                  std::initializer_list<const char*> frames) {
    // Each control starts with the text "design", so an untouched one can be told from a
    // translated one. The controls are children of the form and are deleted with it.
    auto form = std::make_unique<QWidget>();
    form->setObjectName(QLatin1String(name));
    form->setWindowTitle(QStringLiteral("design"));
    for (const char* b : buttons) (new QPushButton(QStringLiteral("design"), form.get()))->setObjectName(b);
    for (const char* l : labels) (new QLabel(QStringLiteral("design"), form.get()))->setObjectName(l);
    for (const char* f : frames) (new QGroupBox(QStringLiteral("design"), form.get()))->setObjectName(f);
    return form;
}

// Finds the control by name and reads its text according to its type. A missing name or another
// type gives "<missing>", which matches no caption, so the caller's comparison fails instead of
// crashing.
QString TextOf(QWidget& form, const char* control) {
    QObject* o = form.findChild<QObject*>(QLatin1String(control));
    if (auto* b = qobject_cast<QPushButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return QStringLiteral("<missing>");
}

TEST_F(CaptionTest, TraduireFormSetsTheSettingsDialogs) {
    FillCaptions(1151);
    // Expected title and caption numbers for one window. The two leading spaces in most titles are
    // part of the expected text.
    struct Case {
        const char* form;
        QString title;
        std::vector<std::pair<const char*, int>> controls;
    };
    const Case cases[] = {
        {"frm_DosDem", "  c605", {{"cmdOK", 606}, {"cmdAnnuler", 607}, {"cmdAjouter", 361}}},
        {"frm_DossierAuto", "  c605", {{"cmdOK", 606}, {"cmdAnnuler", 607}, {"cmdAjouter", 361}}},
        {"frm_Save", "  c443", {{"Option2", 444}, {"cmdOK", 445}, {"cmdNon", 446}, {"cmdAnnuler", 447}}},
        {"frm_Langue", "  c608", {{"cmdAppliquer", 609}, {"cmdAnnuler", 610}}},
        {"frm_ModeOuverture", "c644", {{"lblTitre", 880}, {"cmdAnnuler", 80}}},
        {"frm_Preference",
         "  c611",
         {{"cnrDossier", 612}, {"lblProjets", 613}, {"lblPhotos", 614}, {"cmdAppliquer", 616}, {"cmdAnnuler", 617}}},
    };
    for (const Case& c : cases) {
        // Every window gets the same set of controls, more than its own case lists; the surplus
        // must not make the translation fail.
        auto form = MakeForm(c.form, {"cmdOK", "cmdAnnuler", "cmdAjouter", "cmdAppliquer", "cmdNon", "Option2"},
                             {"lblProjets", "lblPhotos", "lblTitre"}, {"cnrDossier"});
        // The two indexed option buttons are added for this window alone.
        if (QLatin1String(c.form) == QLatin1String("frm_ModeOuverture")) {
            for (const char* option : {"optChoix(0)", "optChoix(1)"})
                (new QPushButton(QStringLiteral("design"), form.get()))->setObjectName(option);
        }
        EXPECT_TRUE(mod_Caption::TraduireForm(*form)) << c.form;
        EXPECT_EQ(form->windowTitle(), c.title) << c.form;
        for (const auto& [control, caption] : c.controls)
            EXPECT_EQ(TextOf(*form, control), QStringLiteral("c%1").arg(caption)) << c.form << "." << control;
    }
}

TEST_F(CaptionTest, TraduireFormLeavesUnknownWindowsAlone) {
    FillCaptions(1151);
    // Near misses of known names: a longer one, one in lower case and one with a trailing space.
    // The name must match exactly. An unknown window counts as success, so the result is true
    // although nothing changes.
    for (const char* name : {"frm_LangueInstall", "frm_preference", "frm_Preference "}) {
        auto form = MakeForm(name, {"cmdAnnuler"}, {}, {});
        EXPECT_TRUE(mod_Caption::TraduireForm(*form)) << name;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("design")) << name;
        EXPECT_EQ(TextOf(*form, "cmdAnnuler"), QStringLiteral("design")) << name;
    }
}

TEST_F(CaptionTest, TraduireFormStopsAtTheFirstMissingCaption) {
    FillCaptions(613); // captions 0 to 612: 613 and later are missing
    auto form = MakeForm("frm_Preference", {"cmdAppliquer", "cmdAnnuler"}, {"lblProjets", "lblPhotos"},
                         {"cnrDossier"});
    // The texts are set in order and the first missing one stops the work with false: title 611
    // and frame 612 are already in place and stay, while 613 and what follows keep their design
    // text.
    EXPECT_FALSE(mod_Caption::TraduireForm(*form));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("  c611"));
    EXPECT_EQ(TextOf(*form, "cnrDossier"), QStringLiteral("c612"));
    for (const char* kept : {"lblProjets", "lblPhotos", "cmdAppliquer", "cmdAnnuler"})
        EXPECT_EQ(TextOf(*form, kept), QStringLiteral("design")) << kept;
}

// The main window takes tooltips only: its border box keeps its text and
// gets its own message, not caption 461 (the notice shown after saving).
TEST_F(CaptionTest, TraduireFormGivesTheMainWindowItsTooltips) {
    // The table must first reach the last of the program's own messages, since the border tip is
    // written into one of those entries.
    FillCaptions(captions_propres::Derniere + 1);
    mod_Declaration::Captions[size_t(captions_propres::InfoBulleBordure)] = QStringLiteral("own border tip");
    // The own messages are put aside before the resize below cuts them off; the other way round
    // the border tip would be lost.
    captions_propres::Retenir(mod_Declaration::Captions);
    mod_Declaration::Captions.resize(1151); // as after the main window's load
    auto form = MakeForm("frm_SVG", {"chkBordure"}, {"picHue", "lblShiftColor", "lblFillColor", "lblFondColor"}, {});
    // These two controls are neither buttons nor labels here; a plain widget with the right name
    // is enough to receive a tooltip.
    for (const char* nom : {"SliderTransColor", "SpinBordure"}) (new QWidget(form.get()))->setObjectName(nom);
    EXPECT_TRUE(mod_Caption::TraduireForm(*form));
    const std::pair<const char*, int> bulles[] = {
        {"picHue", 459}, {"SliderTransColor", 460}, {"SpinBordure", 462},
        {"lblShiftColor", 466}, {"lblFillColor", 467}, {"lblFondColor", 468}};
    for (const auto& [controle, caption] : bulles)
        EXPECT_EQ(form->findChild<QWidget*>(QLatin1String(controle))->toolTip(), QStringLiteral("c%1").arg(caption))
            << controle;
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("chkBordure"))->toolTip(), QStringLiteral("own border tip"));
    // The tooltips must not spill over into the visible texts or the window title.
    EXPECT_EQ(TextOf(*form, "chkBordure"), QStringLiteral("design"));
    for (const char* etiquette : {"picHue", "lblShiftColor", "lblFillColor", "lblFondColor"})
        EXPECT_EQ(TextOf(*form, etiquette), QStringLiteral("design")) << etiquette;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("design"));

    // Every row the table lists is a tooltip.
    for (const mod_Caption::TexteFenetre& t : mod_Caption::TextesFenetre(QStringLiteral("frm_SVG")))
        EXPECT_TRUE(t.infoBulle) << t.controle.toStdString();
    // The messages put aside live outside the caption table, so the fixture's TearDown does not
    // remove them.
    captions_propres::Retenir({});
}

// Every window given texts by name finds each of its captions, in each
// shipped language, once the main window's load has renumbered the table.
TEST_F(CaptionTest, EveryTranslatedWindowHasItsCaptionsInEveryLanguage) {
    // Points the loader at the source resources; it must be set before the first language file is
    // read.
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    const QStringList windows = mod_Caption::FenetresTraduites();
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_FALSE(windows.isEmpty());
    for (const char* language : {"Français", "English", "Spanish", "Deutsch"}) {
        mod_Declaration::Captions =
            mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(QString::fromUtf8(language)));
        // The program's own messages stay in the file's lines from 2051 on;
        // the load keeps them aside before it cuts the table.
        const std::vector<QString> lu = mod_Declaration::Captions;
        ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad()) << language;
        for (const QString& window : windows) {
            const auto texts = mod_Caption::TextesFenetre(window);
            EXPECT_FALSE(texts.empty()) << window.toStdString();
            for (const mod_Caption::TexteFenetre& t : texts) {
                // Numbers from Premiere on are looked up in the copy, with a bounds check; the
                // others go through the renumbered table, as a window would read them.
                const QString texte = t.caption >= captions_propres::Premiere
                                          ? (size_t(t.caption) < lu.size() ? lu[size_t(t.caption)] : QString())
                                          : mod_Caption::CaptionOuVide(t.caption);
                // A text of spaces alone counts as missing too. The message names the language,
                // window, control and number to look for.
                EXPECT_FALSE(texte.trimmed().isEmpty()) << language << " " << window.toStdString() << "."
                                                        << t.controle.toStdString() << " caption " << t.caption;
            }
        }
    }
    // The table read last is the German one, not a French copy.
    EXPECT_EQ(mod_Caption::CaptionOuVide(610), QStringLiteral("Abbrechen"));
}

} // namespace
