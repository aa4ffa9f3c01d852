#include "core/state_resources.h"
#include "i18n/mod_Aide.h"
#include "ui/frm_Aide.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace D = mod_Declaration;

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
        D::PanneauActif.clear();
        D::AideSommaire = vb::False;
        D::SousModeOutil = 0;
        D::ModePinceau = 0;
    }
    void TearDown() override {
        if (frm_Aide* w = frm_Aide::Instance()) delete w;
        D::PanneauActif.clear();
        D::AideSommaire = vb::False;
        D::SousModeOutil = 0;
        D::ModePinceau = 0;
    }
    // Asks for help in context; returns what opened ("" for the table of contents).
    static QString Aide(const char* context) {
        D::PanneauActif = QString::fromUtf8(context);
        mod_Aide::AfficherAide();
        return mod_Aide::DerniereAide().value_or(QStringLiteral("<nothing>"));
    }
};

struct TopicCase {
    const char* context;
    const char* topic; // "" for the table of contents
    bool clears;       // opens its topic even while help is held at the table of contents
};

const TopicCase kTopics[] = {
    {"Raccourcis", "Raccourcis_clavier.htm", true},
    {"fMain", "Explorateur_de_photos.htm", false},
    {"frm_Automatiser", "Traitement_par_lots.htm", false},
    {"frm_Curves", "Filtres.htm#Courbes", true},
    {"frm_Niveaux", "Filtres.htm#Courbes", true},
    {"frm_Page", "Format_et_mise_en_page.htm", true},
    {"frm_ICC", "Affichage.htm", true},
    {"frm_Reduire", "Creation_dune_selection.htm", true},
    {"frm_Trace", "Vectorisation_de_limage.htm", true},
    {"frm_Enregistrer", "Exporter.htm", true},
    {"Select", "Selection2.htm", false},
    {"Path", "Modification_du_contour.htm", false},
    {"Rectangle", "Creation.htm#Creation_Rectangle", false},
    {"Cercle", "Creation.htm#Creation_Cercle", false},
    {"Etoile", "Creation.htm#Creation_Etoile", false},
    {"FreeHand", "Creation.htm#Creation_Libre", false},
    {"Calli", "Creation.htm#Creation_Calligraphie", false},
    {"Bezier", "Creation.htm#Creation_Bezier", false},
    {"Texte", "Creation.htm#Creation_Texte", false},
    {"Tableau", "Creation.htm#Creation_Tableau", false},
    {"Fill", "Contenu.htm", false},
    {"Transparence", "Transparence.htm", false},
    {"Glyph", "Creation.htm#Creation_Glyph", false},
    {"Transformation", "Transformation_non_lineaire.htm", false},
    {"Ombre", "Ombre.htm", false},
    // No topic: the table of contents.
    {"", "", false},
    {"Forme", "", false},
    {"rectangle", "", false},
    {"frm_Langue", "", false},
};

TEST_F(HelpTest, EachContextOpensItsTopicOnceHelpIsNoLongerHeld) {
    for (const TopicCase& c : kTopics) {
        D::AideSommaire = vb::False;
        EXPECT_EQ(Aide(c.context), QString::fromLatin1(c.topic)) << c.context;
        EXPECT_FALSE(D::AideSommaire) << c.context;
    }
}

TEST_F(HelpTest, WhileHeldOnlyTheClearingContextsOpenTheirTopic) {
    for (const TopicCase& c : kTopics) {
        D::AideSommaire = vb::True;
        const QString expected = c.clears ? QString::fromLatin1(c.topic) : QString();
        EXPECT_EQ(Aide(c.context), expected) << c.context;
        EXPECT_FALSE(D::AideSommaire) << "the first opening releases help: " << c.context;
    }
    // Right after start-up: the photo browser's F1 opens the contents, the next one its page.
    D::AideSommaire = vb::True;
    EXPECT_EQ(Aide("fMain"), QString());
    EXPECT_EQ(Aide("fMain"), QStringLiteral("Explorateur_de_photos.htm"));
}

TEST_F(HelpTest, RetouchTopicsFollowTheSubModeAndTheBrushKind) {
    struct Case {
        int sousMode, pinceau;
        const char* topic;
    };
    const Case cases[] = {
        {0, 0, "Transformations_de_selections.htm"},
        {1, 0, "Pinceaux.htm"},
        {1, 1, "Motif.htm"},
        {1, 2, "Transparence2.htm"},
        {1, 3, "Couteau.htm"},
        {1, 4, "Melange.htm"},
        {1, 5, "Copie.htm"},
        {1, 6, "Deformations.htm"},
        {1, 7, ""},
        {1, -1, ""},
        {2, 0, "Remplissage.htm"},
        {3, 0, "Filtres.htm"},
        {4, 0, "Moulures.htm"},
        {5, 0, ""},
        {6, 0, "Creation_dune_selection2.htm"},
        {7, 0, "3D.htm"},
        {8, 0, "PlugIns.htm"},
        {9, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) {
        D::SousModeOutil = c.sousMode;
        D::ModePinceau = c.pinceau;
        EXPECT_EQ(Aide("Retouche"), QString::fromLatin1(c.topic)) << c.sousMode << "/" << c.pinceau;
    }
}

// The shipped pages hold every topic of the table, anchors included, and the
// window shows the page and the anchor asked for.
TEST_F(HelpTest, TheHelpWindowShowsEveryTopicFromTheShippedPages) {
    QStringList topics{QString::fromLatin1(mod_Aide::PageSommaire)};
    for (const TopicCase& c : kTopics)
        if (*c.topic) topics << QString::fromLatin1(c.topic);
    for (int sousMode = 0; sousMode <= 8; ++sousMode)
        for (int pinceau = 0; pinceau <= 6; ++pinceau)
            if (auto page = mod_Aide::SujetAide("Retouche", sousMode, pinceau).page) topics << *page;
    topics.removeDuplicates();
    for (const QString& topic : topics) {
        const QString file = topic.section(QLatin1Char('#'), 0, 0);
        const QString anchor = topic.section(QLatin1Char('#'), 1);
        QFile page(mod_Aide::DossierAide() + file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(html.contains("name=\"" + anchor + "\"")) << topic.toStdString();
        }
        if (file != QLatin1String(mod_Aide::PageSommaire)) {
            EXPECT_TRUE(html.contains("href=\"index.htm\"")) << "a way back to the contents: " << file.toStdString();
        }

        frm_Aide::Afficher(nullptr, mod_Aide::DossierAide(), topic);
        ASSERT_NE(frm_Aide::Instance(), nullptr);
        EXPECT_EQ(frm_Aide::Instance()->PageAffichee(), topic);
        EXPECT_FALSE(frm_Aide::Instance()->txtPage->toPlainText().trimmed().isEmpty()) << topic.toStdString();
    }
}

TEST_F(HelpTest, TheContentsListEveryPageAndOpenFromTheWindow) {
    QFile index(mod_Aide::DossierAide() + mod_Aide::PageSommaire);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    for (const TopicCase& c : kTopics) {
        if (*c.topic == '\0') continue;
        EXPECT_TRUE(html.contains(QString::fromLatin1(c.topic).section('#', 0, 0))) << c.topic;
    }

    D::PanneauActif = QStringLiteral("Rectangle");
    mod_Aide::AfficherAide();
    ASSERT_NE(frm_Aide::Instance(), nullptr);
    frm_Aide::Instance()->cmdSommaire->click();
    EXPECT_EQ(frm_Aide::Instance()->PageAffichee(), QStringLiteral("index.htm"));
    // A page that is missing shows the contents rather than nothing.
    frm_Aide::Afficher(nullptr, mod_Aide::DossierAide(), QStringLiteral("Absente.htm"));
    EXPECT_EQ(frm_Aide::Instance()->PageAffichee(), QStringLiteral("index.htm"));
}

// The rectangle tool's F1. With QB_HELP_SHOT set to a PNG path the window is
// also saved there as shown (see the development notes of the README).
TEST_F(HelpTest, TheRectangleToolOpensItsSectionOfTheCreationPage) {
    D::PanneauActif = QStringLiteral("Rectangle");
    mod_Aide::AfficherAide();
    frm_Aide* window = frm_Aide::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PageAffichee(), QStringLiteral("Creation.htm#Creation_Rectangle"));
    EXPECT_TRUE(window->txtPage->toPlainText().contains(QStringLiteral("Choisissez l'outil Rectangle")));
    const QString shot = qEnvironmentVariable("QB_HELP_SHOT");
    if (!shot.isEmpty()) {
        for (int i = 0; i < 50; ++i) QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(shot));
    }
}

// Takes every address handed to the browser, so that no test starts one.
class LiensOuverts : public QObject {
    Q_OBJECT
public:
    LiensOuverts() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "ouvrir");
    }
    ~LiensOuverts() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> pages;

public Q_SLOTS:
    void ouvrir(const QUrl& url) { pages << url; }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file", "javascript", "mailto", "ftp"};
};

bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A help page's links: its own pages open in the window, a web page goes to
// the browser through the web-address check, anything else is ignored. Pages
// that are a FIFO or a link to a device are not waited on or read without end.
TEST_F(HelpTest, OnlyOwnPagesOpenHereAndOtherLinksGoThroughTheWebCheck) {
    QTemporaryDir racine;
    const QString dossier = racine.path() + "/help/";
    ASSERT_TRUE(QDir().mkpath(dossier));
    ASSERT_TRUE(Ecrire(dossier + "index.htm", "<html><body><p>Sommaire</p><a href=\"Autre.htm\">x</a></body></html>"));
    ASSERT_TRUE(Ecrire(dossier + "Autre.htm", "<html><body><a name=\"Haut\"></a><p>Autre page</p></body></html>"));
    ASSERT_TRUE(Ecrire(racine.path() + "/Dehors.htm", "<html><body>dehors</body></html>"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier + "Bloquee.htm").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dossier + "Zero.htm"));
    LiensOuverts liens;

    frm_Aide::Afficher(nullptr, dossier, QStringLiteral("index.htm"));
    frm_Aide* w = frm_Aide::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->txtPage->openLinks());
    EXPECT_FALSE(w->txtPage->openExternalLinks());
    // The view hands a click over with the link resolved against the page.
    auto clic = [w](const char* lien) { Q_EMIT w->txtPage->anchorClicked(w->txtPage->source().resolved(QUrl(lien))); };

    for (const char* lien : {"file:///etc/passwd", "javascript:alert(1)", "mailto:aide@quillobant.test",
                             "ftp://quillobant.test/x", "https:///sans-hote", "../Dehors.htm"}) {
        clic(lien);
        EXPECT_EQ(w->PageAffichee(), QStringLiteral("index.htm")) << lien;
    }
    EXPECT_TRUE(liens.pages.isEmpty()) << liens.pages.value(0).toString().toStdString();

    clic("https://aide.quillobant.test/page?a=1");
    ASSERT_EQ(liens.pages.size(), 1);
    EXPECT_EQ(liens.pages[0], QUrl(QStringLiteral("https://aide.quillobant.test/page?a=1")));
    EXPECT_EQ(w->PageAffichee(), QStringLiteral("index.htm"));

    clic("Autre.htm#Haut");
    EXPECT_EQ(w->PageAffichee(), QStringLiteral("Autre.htm#Haut"));
    EXPECT_TRUE(w->txtPage->toPlainText().contains(QStringLiteral("Autre page")));

    // Asked for by name, such a page shows the contents. Followed as a link,
    // the FIFO shows nothing, and the link to a device (outside the folder
    // once followed) is ignored.
    for (const char* page : {"Bloquee.htm", "Zero.htm"}) {
        frm_Aide::Afficher(nullptr, dossier, QString::fromLatin1(page));
        EXPECT_EQ(w->PageAffichee(), QStringLiteral("index.htm")) << page;
    }
    clic("Zero.htm");
    EXPECT_EQ(w->PageAffichee(), QStringLiteral("index.htm"));
    clic("Bloquee.htm");
    EXPECT_TRUE(w->txtPage->toPlainText().trimmed().isEmpty());
}

} // namespace

#include "help_test.moc"
