// The small dialogs: rename, which names every unlocked current or selected
// object and refuses an empty name; the new-table dialog, whose counts stay
// within 1 to 50 and live on between dialogs; the about box, scaled to the
// screen, whose contact line is a link only for a mail address.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "support/numbered_captions.h"
#include "ui/frm_About.h"
#include "ui/frm_Renommer.h"
#include "ui/frm_Tableau.h"
#include "ui/state_dialogs.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Takes the messages the program would hand to the mail program.
class MessagesOuverts : public QObject {
    Q_OBJECT
public:
    // Qt looks the slot up by its name when a link is opened, so ouvrir must remain a slot with
    // exactly that name and one QUrl parameter. Renaming it breaks the link at run time, not at
    // build time.
    MessagesOuverts() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "ouvrir"); }
    // The handler is registered for the whole process, so it ends with the object and each case
    // can register its own.
    ~MessagesOuverts() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> liens;

public Q_SLOTS:
    void ouvrir(const QUrl& url) { liens.append(url); }
};

// The dialogs read and write the globals of mod_Declaration, so every test starts from values the
// one before may have touched. TearDown puts back the ones used here; a test that changes another
// global has to be matched by a line there.
class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { SetNumberedCaptions(); }
    void TearDown() override {
        D::Captions.clear();
        // Slot 0 is a filler: the objects are counted from 1, and ObjetCourant at 0 names none of
        // them.
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        // The counts outlive the dialogs, so 8 and 7 left by one test would otherwise turn up
        // where another expects the 4 by 4 of start-up.
        D::LignesTableau = D::ColonnesTableau = 4;
        D::TableauAnnule = vb::False;
        D::AdresseContact.clear();
    }

    // Objects 1 to 4 named "a" to "d"; 1 is current, 2 and 3 selected, 3 locked.
    static void TroisSelectionnesDontUnVerrouille() {
        D::Objets.assign(5, ObjetDessin{});
        const char* noms[] = {"", "a", "b", "c", "d"};
        for (size_t i = 1; i < 5; ++i) D::Objets[i].Nom = QString::fromLatin1(noms[i]);
        // The current object is not marked as selected, so the rename tests show that being
        // current is enough.
        D::ObjetCourant = 1;
        D::Objets[2].Selectionne = D::Objets[3].Selectionne = vb::True;
        // Object 3 is selected but locked and must keep "c"; object 4 is neither current nor
        // selected and must keep "d". With the name "Fond" the expected result is therefore Fond,
        // Fond, c, d.
        D::Objets[3].Verrouille = vb::True;
        D::MultiSelection = vb::True;
    }
    static QStringList Noms() {
        QStringList noms;
        for (size_t i = 1; i < D::Objets.size(); ++i) noms << D::Objets[i].Nom;
        return noms;
    }
};

TEST_F(SmallDialogsTest, RenameLoadsItsCaptionsAndKeepsOkInEveryLanguage) {
    frm_Renommer form;
    EXPECT_EQ(form.windowTitle(), "  #471");
    // OK is the same literal in every language, whereas the other texts come from the numbered
    // captions.
    EXPECT_EQ(form.cmdRenommer->text(), "OK");
    EXPECT_EQ(form.cmdAnnuler->text(), "#450");
    EXPECT_TRUE(form.txtRenommer->text().isEmpty());
}

struct CasRenommer {
    const char* cas;
    // No value means Cancel. An empty string is a different answer: it counts as a confirmed name
    // and is refused with a message.
    std::optional<QString> reponse;
    QStringList noms;
};

TEST_F(SmallDialogsTest, RenameNamesTheUnlockedCurrentAndSelectedObjects) {
    const CasRenommer cas[] = {
        {"a name", QStringLiteral("Nouveau"), {"Nouveau", "Nouveau", "c", "d"}},
        {"spaces only, kept as typed", QStringLiteral("   "), {"   ", "   ", "c", "d"}},
        {"cancel", std::nullopt, {"a", "b", "c", "d"}},
    };
    for (const CasRenommer& c : cas) {
        // The objects are rebuilt for each case, since the case before has already renamed them.
        TroisSelectionnesDontUnVerrouille();
        qb::DialogScript script;
        // The answer has to be queued before Afficher, which takes it while it runs.
        script.answerText(c.reponse);
        frm_Renommer::Afficher();
        EXPECT_EQ(Noms(), c.noms) << c.cas;
        EXPECT_EQ(script.unexpected(), 0) << c.cas;
        // Exactly one question means that no refusal message followed, not even for the name made
        // of spaces.
        EXPECT_EQ(script.asked().size(), 1u) << c.cas;
    }
}

// An empty name shows its own message, renames nothing and leaves the
// dialog open for another try.
TEST_F(SmallDialogsTest, AnEmptyNameIsRefusedAndTheDialogStaysOpen) {
    TroisSelectionnesDontUnVerrouille();
    frm_Renommer form;
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        form.cmdRenommer->click();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::NomVide));
        // Caption 58 would read "#58" here, so this shows that the message has a text of its own
        // outside the numbered captions.
        EXPECT_NE(script.asked()[0].text, "#58");
        EXPECT_EQ(Noms(), QStringList({"a", "b", "c", "d"}));
        // A dialog that has not been accepted still has the result 0, while Accepted is 1.
        EXPECT_EQ(form.result(), 0);
    }
    // Then a name, confirmed by Enter in the box.
    form.show();
    form.txtRenommer->setFocus();
    QTest::keyClicks(form.txtRenommer, "x");
    // Only the release of Enter is sent, without a press, so the confirmation has to come from the
    // key-up handling of the box and not from a default button.
    QTest::keyRelease(form.txtRenommer, Qt::Key_Return);
    EXPECT_EQ(Noms(), QStringList({"x", "x", "c", "d"}));
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SmallDialogsTest, TheScriptedRenameAsksAgainAfterAnEmptyName) {
    TroisSelectionnesDontUnVerrouille();
    qb::DialogScript script;
    // This is an answer with an empty text, not a cancel. The script then runs in order: empty
    // name, OK on the message, second name.
    script.answerText(QString());
    script.answerMessage(vb::vbOK);
    script.answerText(QStringLiteral("Fond"));
    frm_Renommer::Afficher();
    EXPECT_EQ(Noms(), QStringList({"Fond", "Fond", "c", "d"}));
    // Nothing left in the queue proves that the name was asked for a second time.
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(SmallDialogsTest, TheNewTableDialogLoadsItsCaptionsAndTheStoredCounts) {
    frm_Tableau form;
    EXPECT_EQ(form.windowTitle(), "#358");
    EXPECT_EQ(form.lblRow->text(), "#360");
    EXPECT_EQ(form.lblCol->text(), "#359");
    EXPECT_EQ(form.cmdOK->text(), "OK");
    EXPECT_EQ(form.cmdAnnuler->text(), "#450");
    // The first table after start-up offers 4 by 4.
    EXPECT_EQ(form.SpinRow->Text(), "4");
    EXPECT_EQ(form.SpinCol->Text(), "4");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

struct CasSaisie {
    const char* tape;
    const char* montre;
};

TEST_F(SmallDialogsTest, ATypedCountOutsideOneToFiftyIsPutBack) {
    // The keys arrive one by one, so a correction must not disturb a number still being typed:
    // "50" passes through 5 and "12" through 1. "75" passes through 7 and ends at 50.
    const CasSaisie cas[] = {{"0", "1"}, {"-3", "1"}, {"75", "50"}, {"12", "12"}, {"50", "50"}, {"1", "1"}};
    for (const CasSaisie& c : cas) {
        frm_Tableau form;
        for (qb::SpinEdit* spin : {form.SpinRow, form.SpinCol}) {
            // The box opens with the count left by the case before. Selecting it lets the first
            // key replace it; otherwise the typed digits would join the old ones.
            spin->selectAll();
            QTest::keyClicks(spin, QString::fromLatin1(c.tape));
        }
        EXPECT_EQ(form.SpinRow->Text(), c.montre) << c.tape;
        EXPECT_EQ(form.SpinCol->Text(), c.montre) << c.tape;
        // OK is never clicked: the stored counts follow the box as it changes.
        EXPECT_EQ(D::LignesTableau, QString::fromLatin1(c.montre).toInt()) << c.tape;
        EXPECT_EQ(D::ColonnesTableau, QString::fromLatin1(c.montre).toInt()) << c.tape;
    }
}

struct CasPas {
    int depart;
    int pas;
    int montre;
};

TEST_F(SmallDialogsTest, TheSpinStepsStopAtOneAndFifty) {
    // Both limits belong to the range: 49 + 1 reaches 50, and 50 + 1 stays there; 2 - 1 reaches 1,
    // and 1 - 1 stays there.
    const CasPas cas[] = {{50, 1, 50}, {1, -1, 1}, {49, 1, 50}, {2, -1, 1}, {10, 1, 11}};
    for (const CasPas& c : cas) {
        // Set before the form is built, because the constructor is what loads the stored count
        // into the box.
        D::LignesTableau = c.depart;
        frm_Tableau form;
        form.SpinRow->stepBy(c.pas);
        EXPECT_EQ(form.SpinRow->Text(), QString::number(c.montre)) << c.depart << " " << c.pas;
        EXPECT_EQ(D::LignesTableau, c.montre) << c.depart << " " << c.pas;
    }
}

TEST_F(SmallDialogsTest, CancelledCountsAreOfferedByTheNextDialog) {
    {
        frm_Tableau form;
        form.SpinRow->SetText(QStringLiteral("10"));
        form.SpinCol->SetText(QStringLiteral("3"));
        form.cmdAnnuler->click();
    }
    // Cancel raises only this flag and leaves 10 and 3 in the stored counts, so a caller has to
    // test the flag and cannot tell a cancel from the counts.
    EXPECT_EQ(D::TableauAnnule, vb::True);
    frm_Tableau suivant;
    // Building the dialog already clears the flag, so an earlier cancel does not carry over.
    EXPECT_EQ(D::TableauAnnule, vb::False);
    EXPECT_EQ(suivant.SpinRow->Text(), "10");
    EXPECT_EQ(suivant.SpinCol->Text(), "3");
    suivant.cmdOK->click();
    EXPECT_EQ(D::TableauAnnule, vb::False);
    // After a calendar the dialog offers its 8 rows and 7 columns.
    D::LignesTableau = 8;
    D::ColonnesTableau = 7;
    frm_Tableau apres;
    EXPECT_EQ(apres.SpinRow->Text(), "8");
    EXPECT_EQ(apres.SpinCol->Text(), "7");
}

TEST_F(SmallDialogsTest, TheScriptedNewTableDialogAnswersOkOrCancel) {
    for (const auto& [reponse, annule] : {std::pair{int(vb::vbOK), vb::False}, std::pair{int(vb::vbCancel), vb::True}}) {
        qb::DialogScript script;
        script.answerMessage(reponse);
        frm_Tableau::Afficher();
        EXPECT_EQ(D::TableauAnnule, annule) << reponse;
    }
}

TEST_F(SmallDialogsTest, TheAboutBoxTakesItsCaptionsAndCopiesTheContactLine) {
    frm_About boite(nullptr, 15);
    EXPECT_EQ(boite.windowTitle(), "#249");
    EXPECT_EQ(boite.lblContact->text(), "#250");
    EXPECT_EQ(boite.lblContactHot->text(), "#250");
    EXPECT_EQ(boite.lblVersion->text(), "#251");
    EXPECT_FALSE(boite.lblTexte->text().isEmpty());
    EXPECT_EQ(boite.cmdFermer->toolTip(), "Fermer");
}

// At 12 twips per pixel (large fonts) every size in twips shrinks to 0.8,
// so the box keeps its pixels.
TEST_F(SmallDialogsTest, TheAboutBoxScalesItsTwipsToTheScreen) {
    // A twip is 1/1440 inch, so 15 per pixel means 96 pixels per inch and 12 means 120. The factor
    // 0.8 is 12 / 15.
    frm_About dessin(nullptr, 15);
    frm_About grand(nullptr, 12);
    const struct {
        const char* nom;
        QRect twips;
    } cas[] = {
        {"frm_About", {0, 0, 8148, 5220}},   {"Picture1", {0, 0, 8265, 5250}},
        {"cmdFermer", {7650, 120, 375, 375}}, {"lblVersion", {480, 4380, 1335, 255}},
        {"lblContact", {480, 4680, 2775, 255}}, {"lblContactHot", {480, 4680, 2415, 255}},
    };
    for (const auto& c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        // findChild searches below a widget and never returns the widget itself, so the box needs
        // its own case.
        const QWidget* w15 = nom == "frm_About" ? &dessin : dessin.findChild<QWidget*>(nom);
        const QWidget* w12 = nom == "frm_About" ? &grand : grand.findChild<QWidget*>(nom);
        ASSERT_TRUE(w15 && w12) << c.nom;
        // The match is exact although 8148 / 15 is 543.2 pixels. A width computed back from 543
        // whole pixels would give 8145, so EnTwips cannot work that way.
        EXPECT_EQ(dessin.EnTwips(w15), c.twips) << c.nom;
        const QRect reduit = grand.EnTwips(w12);
        // Half a twip allows for rounding to whole numbers: 0.8 * 8148 is 6518.4.
        EXPECT_NEAR(reduit.width(), 0.8 * c.twips.width(), 0.5) << c.nom;
        EXPECT_NEAR(reduit.height(), 0.8 * c.twips.height(), 0.5) << c.nom;
        EXPECT_NEAR(reduit.left(), 0.8 * c.twips.left(), 0.5) << c.nom;
        EXPECT_NEAR(w12->width(), w15->width(), 1) << c.nom;
        EXPECT_NEAR(w12->height(), w15->height(), 1) << c.nom;
    }
}

TEST_F(SmallDialogsTest, AnyMouseButtonOnTheFaceClosesTheAboutBox) {
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QWidget fenetre;
        fenetre.resize(800, 600);
        fenetre.show();
        frm_About::AfficherEnfant(&fenetre);
        // The box may delete itself when it closes. QPointer then turns null, which keeps the
        // check after the click and the delete below valid; deleting null does nothing.
        QPointer<frm_About> boite = frm_About::Instance();
        ASSERT_TRUE(boite);
        EXPECT_EQ(boite->parentWidget(), &fenetre);
        EXPECT_TRUE(boite->isVisible());
        QTest::mouseClick(boite->Picture1, bouton, {}, QPoint(100, 100));
        EXPECT_TRUE(boite.isNull() || !boite->isVisible()) << bouton;
        delete boite.data();
    }
}

// A pointer move over w, without a button.
void Survoler(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Sent straight to the widget, the event depends neither on mouse tracking nor on where the
    // real pointer is.
    QCoreApplication::sendEvent(w, &move);
}

struct CasContact {
    const char* adresse;
    bool lien;
};

// Hovering the contact line lights it only when the setting is a mail
// address; the face puts it out again, and a click writes to the address.
TEST_F(SmallDialogsTest, TheContactLineIsALinkOnlyForAMailAddress) {
    const CasContact cas[] = {
        {"contact@quillobant.test", true},
        {"", false},
        {"https://quillobant.test", false},
        {"pas une adresse", false},
        {"a@b@c.test", false},
        {"x@y.test?subject=1", false},
    };
    for (const CasContact& c : cas) {
        D::AdresseContact = QString::fromLatin1(c.adresse);
        // Declared before the box, so it is destroyed after it, and the list of links starts empty
        // for each address.
        MessagesOuverts messages;
        frm_About boite(nullptr, 15);
        boite.show();
        Survoler(boite.lblContact);
        EXPECT_EQ(boite.lblContactHot->isVisible(), c.lien) << c.adresse;
        if (c.lien) {
            Survoler(boite.Picture1);
            EXPECT_FALSE(boite.lblContactHot->isVisible()) << c.adresse;
            // The face has just put the line out, so it is lit again before the click on
            // lblContactHot.
            Survoler(boite.lblContact);
            QTest::mouseClick(boite.lblContactHot, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_EQ(messages.liens.size(), 1) << c.adresse;
            EXPECT_EQ(messages.liens[0].toString(), QStringLiteral("mailto:") + c.adresse);
        }
        EXPECT_EQ(frm_About::EstAdresseMail(D::AdresseContact), c.lien) << c.adresse;
        // Called directly, the handler has to check the address itself, since no hidden label
        // stands in the way. A mail address gives 2 messages, the mouse click and this call; the
        // others give 0.
        boite.lblContactHot_Click();
        EXPECT_EQ(messages.liens.size(), c.lien ? 2 : 0) << c.adresse;
    }
}

} // namespace

#include "small_dialogs_test.moc"
