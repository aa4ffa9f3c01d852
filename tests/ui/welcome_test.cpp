#include "i18n/captions_propres.h"
#include "document/state_retouche.h"
#include "core/mod_Bib.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "ui/frm_Accueil.h"
#include "ui/state_dialogs.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Takes the web addresses that the program hands to the browser, so that no
// test ever starts one.
class PagesOuvertes : public QObject {
    Q_OBJECT
public:
    PagesOuvertes() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "ouvrir");
    }
    ~PagesOuvertes() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> pages;

public Q_SLOTS:
    void ouvrir(const QUrl& url) { pages.append(url); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file", "javascript", "ftp", "mailto"};
};

class WelcomeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace mod_Declaration;
        captions_ = Captions;
        SetNumberedCaptions();
        Preferences = {};
        NomsFichiersRecents = {};
        Langue = 0;
        OuvertureTerminee = true;
        ModeOutil = SousModeOutil = ObjetCourant = 0;
        // An empty document: nothing to offer to save before a new one.
        Objets.assign(1, ObjetDessin{});
        NombrePages = 1;
        TaillePinceau = RayonPinceau = ModePinceau = FamilleFiltre = 0;
        FiltreCourant = 9;
        TeinteCourante = 0;
        OptionsTransformation = {false, false};
        ModeHorizon = false;
        InsertionAnnulee = false;
        fermetures_ = 0;
        form_ = std::make_unique<frm_Accueil>();
        QObject::connect(form_.get(), &QDialog::finished, [this] { ++fermetures_; });
    }
    void TearDown() override { mod_Declaration::Captions = captions_; }

    // Only the given member of the highlights is shown.
    template <size_t N>
    static void ExpectSeulVisible(const std::array<QLabel*, N>& images, int index) {
        for (size_t i = 1; i < N; ++i) EXPECT_EQ(!images[i]->isHidden(), int(i) == index) << i;
    }
    int ApercuVisible() const {
        int visible = -1;
        for (size_t i = 0; i < form_->cnrImage.size(); ++i)
            if (!form_->cnrImage[i]->isHidden()) visible = int(i);
        return visible;
    }

    TempHome home_;
    qb::DialogScript script_;
    std::vector<QString> captions_;
    std::unique_ptr<frm_Accueil> form_;
    int fermetures_ = 0;
};

TEST_F(WelcomeWindow, LoadSetsTheCaptionsOfItsTable) {
    EXPECT_EQ(form_->windowTitle(), "#643");
    const char* hauts[] = {"#645", "#646", "#647", "#648"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(form_->LH[size_t(i)]->text(), hauts[i - 1]);
    const char* bas[] = {"#651", "#653", "#654", "#655", "#656"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(form_->LB[size_t(i)]->text(), bas[i - 1]);
    EXPECT_EQ(form_->chkAffichage->text(), "#660");
    EXPECT_EQ(form_->cmdEscape->text(), "#747");
    EXPECT_EQ(form_->cmdTuto->text(), "#748");
    EXPECT_EQ(form_->width(), 900);
    EXPECT_EQ(ApercuVisible(), -1);
    EXPECT_TRUE(form_->cnrPicture[3]->isHidden());
}

// The title is caption 644, like the window's other texts; a caption table
// too short to hold it leaves the title in the interface language.
TEST_F(WelcomeWindow, TitleFollowsTheInterfaceLanguage) {
    EXPECT_EQ(form_->lblTitre->text(), "#644");
    mod_Declaration::Captions.resize(600);
    const std::pair<int, const char*> cases[] = {{0, "Que voulez-vous faire ?"},
                                                 {1, "What do you want to do ?"},
                                                 {2, "¿Que quiere hacer?"},
                                                 {3, "What do you want to do ?"}};
    for (const auto& [langue, titre] : cases) {
        mod_Declaration::Langue = langue;
        frm_Accueil form;
        EXPECT_EQ(form.lblTitre->text(), QString::fromUtf8(titre)) << langue;
    }
}

TEST_F(WelcomeWindow, EmptyRecentListShowsTheNoticeAndMovesNoBullet) {
    EXPECT_EQ(form_->lblRecents[1]->text(), "#658");
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(form_->lblRecents[size_t(i)]->text(), QString()) << i;
    const QPoint puce = form_->imgPuceRecents->pos();
    form_->lblRecents_MouseMove(5);
    EXPECT_EQ(form_->imgPuceRecents->pos(), puce);
    EXPECT_FALSE(form_->imgPuceRecents->isHidden());
    // The notice names no file: like every choice it closes the window, and
    // it opens nothing.
    form_->lblRecents_MouseUp(1);
    EXPECT_EQ(fermetures_, 1);
}

TEST_F(WelcomeWindow, RecentLabelsShowTheFileNamesAndFollowThePointer) {
    mod_Declaration::NomsFichiersRecents[0] = "a.qbt";
    mod_Declaration::NomsFichiersRecents[2] = "c.jpg";
    frm_Accueil form;
    EXPECT_EQ(form.lblRecents[1]->text(), "a.qbt");
    EXPECT_EQ(form.lblRecents[3]->text(), "c.jpg");
    form.lblRecents_MouseMove(3);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(form.lblRecents[size_t(i)]->palette().color(QPalette::WindowText),
                  i == 3 ? QColor(255, 255, 255) : QColor(192, 192, 192))
            << i;
    EXPECT_EQ(form.imgPuceRecents->y(), form.lblRecents[3]->y());
    int fermetures = 0;
    QObject::connect(&form, &QDialog::finished, [&] { ++fermetures; });
    form.lblRecents_MouseUp(3);
    EXPECT_EQ(fermetures, 1);
}

TEST_F(WelcomeWindow, HoverShowsOneHighlightAndThePreviewOfTheItem) {
    form_->LH_MouseMove(2);
    ExpectSeulVisible(form_->GH, 2);
    EXPECT_EQ(form_->ElementSurvole(), 2);
    EXPECT_EQ(ApercuVisible(), 1);
    form_->LH_MouseMove(4);
    EXPECT_EQ(ApercuVisible(), -1);
    EXPECT_FALSE(form_->cnrPicture[3]->isHidden());
    form_->LB_MouseMove(3);
    ExpectSeulVisible(form_->GB, 3);
    ExpectSeulVisible(form_->GH, 4); // the upper panel keeps its own highlight
    EXPECT_EQ(form_->ElementSurvole(), 7);
    EXPECT_EQ(ApercuVisible(), 6);
    EXPECT_TRUE(form_->cnrPicture[3]->isHidden());
    form_->Form_MouseMove();
    ExpectSeulVisible(form_->GH, 0);
    ExpectSeulVisible(form_->GB, 0);
    EXPECT_EQ(ApercuVisible(), 6); // the preview stays
}

// A highlight lights its row on the panel, over whatever the panel shows: a
// white band at 40 of 255 with corners of radius 6, 6 pixels wider than the
// row on each side and 2 taller, as a picture of the panel laid on it. The
// rows' texts, drawn over it, are hidden here.
TEST_F(WelcomeWindow, AHighlightLightsTheBandOfItsRow) {
    for (QLabel* texte : form_->LH)
        if (texte) texte->hide();
    for (QLabel* texte : form_->LB)
        if (texte) texte->hide();
    const auto vu = [this] { return form_->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    const auto attendu = [](QImage fond, const QRect& panneau, const QRect& rangee) {
        QImage bande(panneau.size(), QImage::Format_ARGB32_Premultiplied);
        bande.fill(Qt::transparent);
        {
            QPainter p(&bande);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(rangee.translated(-panneau.topLeft()).adjusted(-6, -2, 6, 2), 6, 6);
        }
        QPainter(&fond).drawImage(panneau.topLeft(), bande);
        return fond;
    };
    const QRect haut(20, 70, 420, 200), bas(20, 290, 420, 220);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const bool enHaut = i <= 4;
        enHaut ? form_->LH_MouseMove(i) : form_->LB_MouseMove(i - 4);
        const QImage avec = vu();
        form_->Form_MouseMove(); // the highlight goes, the preview stays
        const QRect rangee = enHaut ? form_->LH[size_t(i)]->geometry() : form_->LB[size_t(i - 4)]->geometry();
        EXPECT_TRUE(avec == attendu(vu(), enHaut ? haut : bas, rangee));
    }
}

TEST_F(WelcomeWindow, UpperActionsCloseExceptTheRecentFilesEntry) {
    form_->LH_MouseUp(4);
    EXPECT_EQ(fermetures_, 0);
    script_.answerFile(QString()); // "open a project" asks for the file: cancelled
    for (int action = 1; action <= 3; ++action) {
        frm_Accueil form;
        int fermetures = 0;
        QObject::connect(&form, &QDialog::finished, [&] { ++fermetures; });
        form.LH_MouseUp(action);
        EXPECT_EQ(fermetures, 1) << action;
    }
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].kind, qb::ScriptedDialog::Kind::OpenFile);
    EXPECT_EQ(script_.unexpected(), 0);
}

// "A blank page" from the welcome window, opened over a document that holds
// something, first offers to save it: Cancel keeps it.
TEST_F(WelcomeWindow, ABlankPageOverADocumentOffersToSaveItFirst) {
    mod_Declaration::Objets.resize(2);
    script_.answerMessage(vb::vbCancel);
    form_->LH_MouseUp(1);
    EXPECT_EQ(fermetures_, 1);
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].text, "#709");
    EXPECT_EQ(mod_Declaration::Objets.size(), 2u);
    EXPECT_EQ(script_.unexpected(), 0);
}

// The photo tasks ask for a picture first; their state once one was chosen.
TEST_F(WelcomeWindow, PhotoTasksSetTheirToolState) {
    using namespace mod_Declaration;
    struct Attendu {
        int action;
        int32_t mode, sousMode, taille, rayon, type, famille, filtre;
        float teinte;
        std::array<bool, 2> options;
        bool horizon;
    };
    const Attendu cases[] = {
        {2, 0, 0, 0, 0, 0, 0, 9, 0, {false, true}, false},
        {3, 18, 1, 8, 4, 7, 0, 9, 220, {false, false}, false},
        {4, 18, 3, 0, 0, 0, 0, 0, 0, {false, false}, false},
        {5, 0, 0, 0, 0, 0, 0, 9, 0, {true, false}, true},
    };
    for (const Attendu& c : cases) {
        SCOPED_TRACE(c.action);
        SetUp();
        Preferences.TipRecadrerMasque = vb::True; // no tip windows
        Preferences.HorizonMasque = vb::True;
        ModeOutil = 12; // a tool mode is left first
        script_.answerFile(home_.root() + "/photo.jpg");
        const size_t avant = script_.asked().size();
        form_->LB_MouseUp(c.action);
        EXPECT_EQ(fermetures_, 1);
        ASSERT_EQ(script_.asked().size(), avant + 1);
        EXPECT_EQ(script_.asked().back().kind, qb::ScriptedDialog::Kind::OpenFile);
        EXPECT_EQ(ModeOutil, c.mode);
        EXPECT_EQ(SousModeOutil, c.sousMode);
        EXPECT_EQ(TaillePinceau, c.taille);
        EXPECT_EQ(RayonPinceau, c.rayon);
        EXPECT_EQ(ModePinceau, c.type);
        EXPECT_EQ(FamilleFiltre, c.famille);
        EXPECT_EQ(FiltreCourant, c.filtre);
        EXPECT_EQ(TeinteCourante, c.teinte);
        EXPECT_EQ(OptionsTransformation, c.options);
        EXPECT_EQ(ModeHorizon, c.horizon);
    }
}

// A picture already open for pixel painting is used as it is: no file dialog.
TEST_F(WelcomeWindow, RedEyesOnAPictureInPixelModeAsksForNoFile) {
    using namespace mod_Declaration;
    const auto objets = Objets;
    Objets.assign(3, ObjetDessin());
    Objets[2].TypeObjet = 10;
    ObjetCourant = 2;
    ModeOutil = 18;
    form_->LB_MouseUp(3);
    EXPECT_TRUE(script_.asked().empty());
    EXPECT_EQ(fermetures_, 1);
    EXPECT_EQ(ModeOutil, 18);
    EXPECT_EQ(ModePinceau, 7);
    EXPECT_EQ(TaillePinceau, 8);
    // Another kind of object in pixel mode still asks for a picture.
    Objets[2].TypeObjet = 6;
    script_.answerFile(QString());
    frm_Accueil().LB_MouseUp(3);
    EXPECT_EQ(script_.asked().size(), 1u);
    Objets = objets;
    ObjetCourant = 0;
}

TEST_F(WelcomeWindow, PhotoTaskCancelledAtTheFileDialogChangesNothing) {
    mod_Declaration::ModeOutil = 12;
    script_.answerFile(QString());
    form_->LB_MouseUp(2);
    EXPECT_EQ(fermetures_, 1);
    EXPECT_TRUE(mod_Declaration::InsertionAnnulee);
    EXPECT_EQ(mod_Declaration::ModeOutil, 12);
    EXPECT_EQ(mod_Declaration::OptionsTransformation, (std::array<bool, 2>{false, false}));
}

TEST_F(WelcomeWindow, FullScreenPhotosAsksForNoPicture) {
    form_->LB_MouseUp(1);
    EXPECT_EQ(fermetures_, 1);
    EXPECT_TRUE(script_.asked().empty());
}

TEST_F(WelcomeWindow, CheckBoxStoresTheChoiceAndStartDirectlyCloses) {
    EXPECT_FALSE(form_->chkAffichage->isChecked());
    form_->chkAffichage->click();
    EXPECT_EQ(mod_Declaration::Preferences.AccueilMasque, vb::True);
    EXPECT_EQ(fermetures_, 0);
    form_->reject(); // Escape starts directly too
    EXPECT_EQ(fermetures_, 1);
    EXPECT_EQ(mod_Declaration::Preferences.AccueilMasque, vb::True);
    // The next welcome window starts ticked; unticking clears the choice.
    frm_Accueil suivant;
    EXPECT_TRUE(suivant.chkAffichage->isChecked());
    suivant.chkAffichage->click();
    EXPECT_EQ(mod_Declaration::Preferences.AccueilMasque, vb::False);
}

// Only http and https addresses reach the browser, from the tutorial button
// and from the three library download commands alike.
TEST_F(WelcomeWindow, WebPagesOpenOnlyForHttpAndHttps) {
    struct Case {
        const char* adresse;
        bool ouverte;
    };
    const Case cases[] = {
        {"http://quillobant.example/a", true},  {"https://quillobant.example/b?x=1", true},
        {"HTTPS://Quillobant.example/c", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"", false},
        {"ftp://quillobant.example/d", false},  {"http:///sans-hote", false},
        {"mailto:a@quillobant.example", false}, {"/home/u/page.html", false},
    };
    using namespace mod_Declaration;
    const std::pair<QString*, std::function<void()>> entrees[] = {
        // The window takes the tutorial address's state when it loads.
        {&AdresseTutoriels, [] { frm_Accueil(nullptr).cmdTuto->click(); }},
        {&AdresseBibliotheque, [] { mod_Bib::TelechargerBibliotheque(); }},
        {&AdresseFormes, [] { mod_Bib::TelechargerFormes(); }},
        {&AdresseBibliothequeSVG, [] { mod_Bib::TelechargerBibliothequeSVG(); }},
    };
    for (const auto& [adresse, ouvrir] : entrees) {
        const QString garde = *adresse;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.adresse);
            PagesOuvertes pages;
            *adresse = QString::fromUtf8(c.adresse);
            ouvrir();
            ASSERT_EQ(pages.pages.size(), c.ouverte ? 1 : 0);
            if (c.ouverte) {
                EXPECT_EQ(pages.pages[0], QUrl(QString::fromUtf8(c.adresse)));
            }
            EXPECT_EQ(mod_Bib::OuvrirPageWeb(QString::fromUtf8(c.adresse)), c.ouverte);
        }
        *adresse = garde;
    }
    EXPECT_EQ(fermetures_, 0); // the tutorial button leaves the window open
}

// There is no site: every address starts empty, and the tutorial button is
// disabled with a tooltip saying why until a packager sets its address.
TEST_F(WelcomeWindow, WithoutAddressTheTutorialButtonIsDisabled) {
    using namespace mod_Declaration;
    for (const QString* adresse :
         {&AdresseTutoriels, &AdresseBibliotheque, &AdresseFormes, &AdresseBibliothequeSVG, &AdresseSupport})
        EXPECT_TRUE(adresse->isEmpty()) << adresse->toStdString();
    EXPECT_FALSE(form_->cmdTuto->isEnabled());
    EXPECT_EQ(form_->cmdTuto->toolTip(), captions_propres::Texte(captions_propres::AdresseAbsente));
    EXPECT_FALSE(form_->cmdTuto->toolTip().isEmpty());

    PagesOuvertes pages;
    const QString garde = AdresseTutoriels;
    AdresseTutoriels = QStringLiteral("https://tutoriels.quillobant.test/");
    frm_Accueil avecAdresse(nullptr);
    EXPECT_TRUE(avecAdresse.cmdTuto->isEnabled());
    EXPECT_TRUE(avecAdresse.cmdTuto->toolTip().isEmpty());
    avecAdresse.cmdTuto->click();
    EXPECT_EQ(pages.pages, QList<QUrl>{QUrl(AdresseTutoriels)});
    AdresseTutoriels = garde;
}

} // namespace

#include "welcome_test.moc"
