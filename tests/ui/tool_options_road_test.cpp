// The user's road through the tool-options bar in a language other than
// French: each tool's hint in the status bar, the bar's visible controls with
// their texts and tooltips, and language files older or shorter than the
// program's captions.
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Chargement.h"
#include "platform/ansi_codec.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_SVG.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <set>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using mod_Chargement::BarreDessin;
using mod_Chargement::BarreOptions;
using qb::ControlType;

// Labels of bar 4 that only space its groups apart: their texts are blanks.
const std::set<int32_t> kEspaceurs = {0,    241,  1810, 3201, 3203, 3205, 3650, 3660,
                                      3663, 6302, 6504, 9120, 30302, 42101, 42152};

// The visible top-level controls of bar 4 that show no text where they must:
// a button, check box, pop-up or list without a caption (its tooltip too), a
// label without text, a hosted field with neither a tooltip nor a label
// with text right before it.
std::vector<int32_t> ControlesSansTexte(qb::CommandBar& barre) {
    std::vector<int32_t> fautes;
    const qb::CommandBarControl* precedent = nullptr;
    for (int i = 1; i <= barre.Count(); ++i) {
        qb::CommandBarControl& c = *barre.Control(i);
        if (!c.Visible()) continue;
        const bool texte = !c.Caption().trimmed().isEmpty();
        bool bon = texte;
        switch (c.Type()) {
        case ControlType::Label: bon = texte || kEspaceurs.count(c.Id()); break;
        case ControlType::HostedWindow:
            bon = !c.ToolTip().trimmed().isEmpty() ||
                  (c.HostedWindow() && !c.HostedWindow()->toolTip().trimmed().isEmpty()) ||
                  (precedent && precedent->Type() == ControlType::Label && !precedent->Caption().trimmed().isEmpty());
            break;
        case ControlType::ComboBox:
            // A list shows its chosen entry, and every entry has a text.
            bon = !c.Text().trimmed().isEmpty();
            for (int k = 1; k <= c.ListCount(); ++k) bon = bon && !c.List(k).trimmed().isEmpty();
            break;
        default: bon = texte && !c.ToolTip().trimmed().isEmpty(); break;
        }
        if (!bon) fautes.push_back(c.Id());
        precedent = &c;
    }
    return fautes;
}

std::set<int32_t> Visibles(qb::CommandBar& barre) {
    std::set<int32_t> ids;
    for (int i = 1; i <= barre.Count(); ++i)
        if (barre.Control(i)->Visible()) ids.insert(barre.Control(i)->Id());
    return ids;
}

// The program started by an installer run in Spanish.
class SpanishRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteTestFile(home.dataHome() + "/Quillobant/LangueSpanish.txt", "x"));
        StartedWindowTest::SetUp();
    }
    void TearDown() override {
        StartedWindowTest::TearDown();
        D::Langue = 0;
        captions_propres::Retenir({});
    }
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::RetoucheActive = vb::False;
        D::ChoixListe3103 = 0;
        D::TraitAValider = vb::False;
    }
    static QString FileCaption(int n) {
        return mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue("Spanish")).at(size_t(n));
    }
    QString Message() const {
        qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
        return etat.PaneText(etat.FindPane(mod_Chargement::PaneMessages));
    }
    qb::CommandBar& Options() const { return *window->CommandBars->Bar(BarreOptions); }
};

TEST_F(SpanishRoadTest, TheRectangleToolAndTheBrushShowTheirTextsAndTooltips) {
    ASSERT_EQ(D::Langue, 2);
    // The rectangle tool: its hint in the message pane, its options named.
    qb::CommandBarControl* rectangle = window->CommandBars->FindControl(BarreDessin, 2003);
    ASSERT_NE(rectangle, nullptr);
    rectangle->Execute();
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
    EXPECT_EQ(Message(), QStringLiteral("  ") + FileCaption(12));
    EXPECT_EQ(FileCaption(12), QStringLiteral("Arrastre para dibujar un rectángulo; Mayús dibuja un cuadrado"));
    window->CommandBars->UpdateBar(Options());
    const std::set<int32_t> rectangleVisibles = Visibles(Options());
    for (int32_t id : {5200, 5210, 5211}) EXPECT_TRUE(rectangleVisibles.count(id)) << id;
    EXPECT_EQ(ControlesSansTexte(Options()), std::vector<int32_t>{});
    EXPECT_EQ(window->CommandBars->FindControl(BarreOptions, 5211)->Text(), QStringLiteral("Libres"));

    // Picture editing with each brush family: its groups and hosted fields.
    D::RetoucheActive = vb::True;
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetouchePinceau;
    D::TraitAValider = D::AttenuationEnAttente = vb::True;
    const struct {
        int32_t famille, variante, choix3103;
        std::vector<int32_t> groupe; // controls the brush shows
    } pinceaux[] = {
        {0, 1, 0, {3612, 3613, 3151, 3155, 3152}}, {0, 2, 0, {3610, 3611}}, {0, 3, 0, {3614, 3615}},
        {0, 6, 0, {3130, 41055, 41056, 41057}}, {1, 0, 3, {3103, 3105, 3106, 3107}},
        {2, 0, 0, {41054, 41055}},  {2, 3, 0, {3141}}, {3, 0, 0, {3160, 3161, 3162, 3163, 3170, 3171}},
        {4, 0, 0, {3139, 3140, 3600, 3601, 3602, 3605}}, {6, 0, 0, {3110, 3111, 3112, 3113}},
        {8, 0, 0, {41200, 41201, 41202, 41203, 41204, 41205}},
    };
    for (const auto& f : pinceaux) {
        SCOPED_TRACE(testing::Message() << "brush family " << f.famille << ", variant " << f.variante);
        D::ModePinceau = f.famille;
        D::TypePinceau = D::VariantePinceau2 = f.variante;
        D::ChoixListe3103 = f.choix3103;
        window->CommandBars->UpdateBar(Options());
        const std::set<int32_t> visibles = Visibles(Options());
        for (int32_t id : f.groupe) EXPECT_TRUE(visibles.count(id)) << id;
        EXPECT_EQ(ControlesSansTexte(Options()), std::vector<int32_t>{});
    }
    // The hosted field of the fade carries its caption as its tooltip.
    EXPECT_EQ(window->CommandBars->FindControl(BarreOptions, 3151)->ToolTip(),
              QStringLiteral("Atenuación al final del trazo"));

    // The border box's tooltip is its own message, not the save notice.
    EXPECT_EQ(window->chkBordure->toolTip(), captions_propres::Texte(captions_propres::InfoBulleBordure));
    EXPECT_EQ(window->chkBordure->toolTip(), QStringLiteral("Borde: mostrar u ocultar el borde de los objetos seleccionados"));
}

// A fifth language placed in the folder before these texts were written: the
// file of an older release, blank wherever this one adds a text, and a file
// that ends before the later captions.
class OlderLanguageFileTest : public StartedWindowTest {
protected:
    void SetUp() override {
        const std::vector<QString> francais =
            mod_Chargement::CaptionsFromText(ReadFrench());
        ASSERT_GE(francais.size(), 2100u);
        captions_ = francais;
    }
    void TearDown() override {
        StartedWindowTest::TearDown();
        D::Langue = 0;
        captions_propres::Retenir({});
    }
    static QString ReadFrench() {
        qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
        return mod_Chargement::LireFichierLangue(QString::fromUtf8("Français"));
    }
    // Writes the file "Italiano" of captions 0 to last - 1 (blank lines
    // written twice, as the files do) and starts the program with it.
    void Start(size_t last) {
        QStringList lines;
        for (size_t n = 0; n < last; ++n) {
            lines << captions_[n];
            if (captions_[n].isEmpty()) lines << QString();
        }
        ASSERT_TRUE(WriteTestFile(home.programFolder() + "/Langue/Italiano.txt",
                                  qb::ToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
        PreferencesFichier stored;
        stored.FichierLangue = QStringLiteral("Italiano.txt");
        ASSERT_TRUE(WriteTestFile(home.configHome() + "/Quillobant/Preference.txt",
                                  mod_Ouverture::EncodePreferences(stored)));
        qputenv("QB_PROGRAM_FOLDER", home.programFolder().toLocal8Bit());
        ResetState();
        D::DossierDonneesUtilisateur = home.configHome();
        mod_Ouverture::Main();
        window = mod_Ouverture::FenetrePrincipale();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([] { return D::OuvertureTerminee; }));
        D::DelaiOuvertureEcoule = true;
    }
    qb::CommandBars& Bars() const { return *window->CommandBars; }
    static QString Francais(int32_t n) {
        return captions_propres::TextesFrancais()[size_t(n - captions_propres::Premiere)];
    }
    std::vector<QString> captions_;
};

TEST_F(OlderLanguageFileTest, AFileBlankAtTheNewCaptionsStartsWithThemBlank) {
    for (int n : {12, 17, 1130, 1151, 1570, 1606}) captions_[size_t(n)].clear();
    captions_.resize(size_t(captions_propres::Derniere)); // no line for the newest own message
    Start(captions_.size());
    EXPECT_TRUE(script.asked().empty()) << "no message at start";
    EXPECT_EQ(D::Preferences.FichierLangue.trimmed(), QStringLiteral("Italiano.txt"));
    // The controls of blank captions are there, with no text, as before.
    for (int32_t id : {5200, 1613, 3722}) {
        ASSERT_NE(Bars().FindControl(BarreOptions, id), nullptr) << id;
        EXPECT_TRUE(Bars().FindControl(BarreOptions, id)->Caption().isEmpty()) << id;
    }
    EXPECT_EQ(Bars().FindControl(BarreOptions, 5211)->List(1), captions_[1132]);
    // A blank hint leaves the pane with its two blanks; the newest own
    // message, missing from the file, shows in French.
    Bars().FindControl(BarreDessin, 2003)->Execute();
    qb::StatusBarPanes& etat = Bars().StatusBar();
    EXPECT_EQ(etat.PaneText(etat.FindPane(mod_Chargement::PaneMessages)), QStringLiteral("  "));
    EXPECT_EQ(window->chkBordure->toolTip(), Francais(captions_propres::InfoBulleBordure));
}

TEST_F(OlderLanguageFileTest, AFileOf2000CaptionsStartsWithoutTheControlsBeyondItsEnd) {
    Start(2000);
    EXPECT_TRUE(script.asked().empty());
    // 1518 takes caption 2042; its neighbours of the same pop-up stay.
    EXPECT_EQ(Bars().FindControl(BarreOptions, 1518), nullptr);
    EXPECT_NE(Bars().FindControl(BarreOptions, 1516), nullptr);
    EXPECT_NE(Bars().FindControl(BarreOptions, 1517), nullptr);
    EXPECT_EQ(window->chkBordure->toolTip(), Francais(captions_propres::InfoBulleBordure));
}

} // namespace
