// The public-domain photo search and the clip-art search: the address built
// from the key words, the search by Enter with the window staying open, and a
// site setting that is not a web address.
#include "core/mod_Bib.h"
#include "support/temp_home.h"
#include "i18n/captions_propres.h"
#include "templates/frm_ChercherPhoto.h"
#include "vector/frm_ChercherSvg.h"
#include "ui/state_dialogs.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Takes the addresses handed to the browser, so that no test starts one.
class PagesOuvertes : public QObject {
    Q_OBJECT
public:
    // Each scheme is routed to the slot named "ouvrir". The list goes beyond http and https so
    // that a wrongly opened file, ftp or javascript address is counted by the tests instead of
    // reaching the system.
    PagesOuvertes() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "ouvrir");
    }
    // The handlers are registered for the whole process, so they have to go when the object does;
    // the next test then installs its own object with an empty list.
    ~PagesOuvertes() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> pages;

public Q_SLOTS:
    // Qt finds this by its name at run time, so it must remain a slot with the name given in the
    // constructor. It runs within the openUrl call, which lets a test read the list straight after
    // a key or click.
    void ouvrir(const QUrl& url) { pages.append(url); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file", "ftp", "javascript"};
};

const QString kRacine = QStringLiteral("https://photos.example.org");
// The filters are sent empty and q comes last, so each expected address is this text, the encoded
// words, then the order key.
const QString kDebut = QStringLiteral("https://photos.example.org/fr/photos/?image_type=&cat=&min_width=&min_height=&q=");

} // namespace

TEST(ChercherPhoto, AddressOfTheKeyWords) {
    // Each pair holds the typed words and the expected q value. A run of blanks gives one plus, as
    // do a slash, a semicolon and a hyphen; a blank at either end keeps its plus. Other special
    // characters are percent-encoded from UTF-8, so é becomes %C3%A9 and a typed plus becomes %2B.
    const std::pair<QString, QString> cas[] = {
        {"chat   noir", "chat+noir"},
        {"noir/blanc;gris-clair", "noir+blanc+gris+clair"},
        {"", ""},
        {" chat ", "+chat+"},
        // Nothing typed adds a query key or ends the query.
        {"a&order=x#b?c+d", "a%26order%3Dx%23b%3Fc%2Bd"},
        {"éléphant rosé", "%C3%A9l%C3%A9phant+ros%C3%A9"},
    };
    for (const auto& [mots, q] : cas) {
        EXPECT_EQ(frm_ChercherPhoto::AdresseRecherche(kRacine, mots), kDebut + q + "&order=popular")
            << mots.toStdString();
        // Strict mode refuses characters that should have been escaped, where Qt's default
        // tolerant mode would repair them and hide the mistake.
        const QUrl url(frm_ChercherPhoto::AdresseRecherche(kRacine, mots), QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << mots.toStdString();
    }
    // A root written with its closing slash gives the same page.
    EXPECT_EQ(frm_ChercherPhoto::AdresseRecherche(kRacine + "/", "chat"),
              kDebut + "chat&order=popular");
}

TEST(ChercherPhoto, EnterSearchesAndTheDialogStays) {
    // The recorder is installed before the dialog exists, so no search can reach a real browser.
    PagesOuvertes pages;
    D::AdressePhotos = kRacine;
    frm_ChercherPhoto::AfficherEnfant(nullptr);
    frm_ChercherPhoto* f = frm_ChercherPhoto::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->cmdLancer->isEnabled());
    QTest::keyClicks(f->Text1, QStringLiteral("chat   noir"));
    EXPECT_TRUE(pages.pages.isEmpty()); // other keys only type
    QTest::keyClick(f->Text1, Qt::Key_Return);
    ASSERT_EQ(pages.pages.size(), 1);
    // The fully encoded form is compared, because Qt's default text form decodes some of the
    // escapes.
    EXPECT_EQ(pages.pages[0].toString(QUrl::FullyEncoded), kDebut + "chat+noir&order=popular");
    // The same pointer and the untouched text show that the search neither closed the dialog nor
    // rebuilt it.
    EXPECT_EQ(frm_ChercherPhoto::Instance(), f);
    EXPECT_EQ(f->Text1->text(), "chat   noir");
    f->cmdLancer->click();
    EXPECT_EQ(pages.pages.size(), 2);
    f->cmdFermer->click();
    // Pending events are run first, so that a close completed through the event queue is counted
    // too.
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_ChercherPhoto::Instance(), nullptr);
    // The setting is a global, so it is emptied for the tests that follow.
    D::AdressePhotos.clear();
}

// The setting comes from addresses.ini; anything but http or https leaves it
// empty, and the search button is then disabled.
TEST(ChercherPhoto, ASettingThatIsNoWebAddressDisablesTheSearch) {
    TempHome home;
    const QString ini = home.root() + "/addresses.ini";
    const std::pair<const char*, bool> cas[] = {
        {"https://photos.example.org", true}, {"http://photos.example.org", true},
        {"ftp://photos.example.org", false},  {"file:///etc", false},
        {"javascript:alert(1)", false},       {"", false},
    };
    for (const auto& [valeur, web] : cas) {
        SCOPED_TRACE(valeur);
        ASSERT_TRUE(WriteTestFile(ini, QByteArray("[addresses]\nphotos=") + valeur + "\n"));
        // The file has to be loaded before the dialog is built, since the button's state is
        // checked as soon as the constructor returns.
        mod_Bib::ChargerAdresses(ini);
        EXPECT_EQ(D::AdressePhotos.isEmpty(), !web);
        // A new recorder for each value starts the count at zero, so the expected 1 or 0 belongs
        // to this pass alone.
        PagesOuvertes pages;
        auto* f = new frm_ChercherPhoto(nullptr);
        EXPECT_EQ(f->cmdLancer->isEnabled(), web);
        QTest::keyClicks(f->Text1, QStringLiteral("chat"));
        // Enter is tried as well as the button's state, because a disabled button would not by
        // itself prove that the key opens nothing.
        QTest::keyClick(f->Text1, Qt::Key_Return);
        EXPECT_EQ(pages.pages.size(), web ? 1 : 0);
        // The dialog was made without a parent, so the test owns it and deletes it before the next
        // value is loaded.
        delete f;
    }
    D::AdressePhotos.clear();
}

const QString kClipart = QStringLiteral("https://clipart.example.org");

TEST(ChercherSvg, AddressOfTheKeyWords) {
    // Separators join as in the photo search: in "chat  noir-blanc/gris;x" the two blanks, the
    // hyphen, the slash and the semicolon each leave one plus.
    const std::pair<QString, QString> cas[] = {
        {"chat  noir-blanc/gris;x", "chat+noir+blanc+gris+x"},
        {"chat   noir", "chat+noir"},
        {" chat", "+chat"},
        {"chat ", "chat+"},
        {"", ""},
        // The words go in as typed: only the configured site's page opens.
        {"a&b?c", "a&b?c"},
    };
    for (const auto& [mots, q] : cas)
        EXPECT_EQ(frm_ChercherSvg::AdresseRecherche(kClipart, mots), kClipart + "/search/?query=" + q)
            << mots.toStdString();
}

TEST(ChercherSvg, EnterSearchesAndAnEmptyBoxOpensTheBarePage) {
    PagesOuvertes pages;
    D::AdresseRechercheClipart = kClipart;
    frm_ChercherSvg::AfficherEnfant(nullptr);
    frm_ChercherSvg* f = frm_ChercherSvg::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "   Recherche de clipart");
    // The box is still empty here, so this click supplies the bare page checked below as the first
    // address; the typing that follows must leave the count at one.
    f->cmdLancer->click();
    QTest::keyClicks(f->Text1, QStringLiteral("chat  noir-blanc/gris;x"));
    EXPECT_EQ(pages.pages.size(), 1); // other keys only type
    QTest::keyClick(f->Text1, Qt::Key_Return);
    ASSERT_EQ(pages.pages.size(), 2);
    EXPECT_EQ(pages.pages[0].toString(), kClipart + "/search/?query=");
    EXPECT_EQ(pages.pages[1].toString(), kClipart + "/search/?query=chat+noir+blanc+gris+x");
    EXPECT_EQ(frm_ChercherSvg::Instance(), f);
    f->cmdFermer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_ChercherSvg::Instance(), nullptr);
    D::AdresseRechercheClipart.clear();
}

TEST(ChercherSvg, WithoutAWebAddressTheSearchIsDisabled) {
    TempHome home;
    const QString ini = home.root() + "/addresses.ini";
    const std::pair<const char*, bool> cas[] = {
        {"https://clipart.example.org", true}, {"javascript:alert(1)", false}, {"", false}};
    for (const auto& [valeur, web] : cas) {
        SCOPED_TRACE(valeur);
        ASSERT_TRUE(WriteTestFile(ini, QByteArray("[addresses]\nclipartsearch=") + valeur + "\n"));
        mod_Bib::ChargerAdresses(ini);
        EXPECT_EQ(D::AdresseRechercheClipart.isEmpty(), !web);
        PagesOuvertes pages;
        auto* f = new frm_ChercherSvg(nullptr);
        EXPECT_EQ(f->cmdLancer->isEnabled(), web);
        // The tooltip is there only to explain a disabled button, so it has to be empty when the
        // address is usable.
        EXPECT_EQ(f->cmdLancer->toolTip().isEmpty(), web);
        if (!web) {
            EXPECT_EQ(f->cmdLancer->toolTip(), captions_propres::Texte(captions_propres::AdresseAbsente));
        }
        // Nothing was typed, so with a usable address Enter still opens one page, the bare search.
        QTest::keyClick(f->Text1, Qt::Key_Return);
        EXPECT_EQ(pages.pages.size(), web ? 1 : 0);
        delete f;
    }
    D::AdresseRechercheClipart.clear();
}

#include "photo_search_test.moc"
