// The words of a text on the started window: Ctrl+F finds, Ctrl+H replaces
// all, Ctrl+Shift+S writes the text as TXT and as RTF, and leaving text
// editing closes the two windows; outside text editing Ctrl+H does nothing
// and the find command opens the object search. The spelling window replaces
// a misspelt word, the saved RTF pasted gives the same runs and the project
// keeps the corrected text; the recognition command reads a picture's line.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "platform/clipboard.h"
#include "platform/not_built.h"
#include "platform/ocr_engine.h"
#include "text/frm_OCR.h"
#include "text/frm_RechercherTexte.h"
#include "text/frm_Spell.h"
#include "text/mod_Texte.h"
#include "ui/frm_Rechercher.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;

class TextWordsRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::SourisEnfoncee = vb::False;
    }
    void TearDown() override {
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        d::DossierPhotos.clear();
        StartedWindowTest::TearDown();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, touche, mod);
        QCoreApplication::processEvents();
    }
    // A frame holding the text, edited with the caret at its start.
    int32_t Editer(const QString& texte) {
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        qbtest::VueUnPourUn();
        const int32_t n = qbtest::CadreTexteArial(texte);
        Commande(2009);
        EXPECT_EQ(d::ModeOutil, OutilTexte);
        mod_Texte::CalculerRegionsCaracteres(n);
        const QPoint p = qbtest::DansCaractere(n, 0, 0.1);
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(d::ObjetCourant, n);
        Selection(0, 0);
        return n;
    }
    static void Selection(int32_t debut, int32_t fin) {
        d::SelRunDebut = d::SelRunFin = 0;
        d::SelPosDebut = debut;
        d::SelPosFin = fin;
    }
    static std::array<int32_t, 4> Sel() { return {d::SelRunDebut, d::SelPosDebut, d::SelRunFin, d::SelPosFin}; }
};

TEST_F(TextWordsRoadTest, FindReplaceAndSaveTheText) {
    const int32_t n = Editer(QStringLiteral("Teh wrod is here. Teh end."));

    // Ctrl+F with a caret: an empty box; "end" and Enter select it, the
    // focus on "Rechercher".
    Touche(Qt::Key_F, Qt::ControlModifier);
    frm_RechercherTexte* f = frm_RechercherTexte::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->txtRecherche->text().isEmpty());
    EXPECT_EQ(f->parentWidget(), window);
    f->txtRecherche->setText("end");
    f->txtRecherche->setFocus();
    QTest::keyClick(f->txtRecherche, Qt::Key_Return);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 22, 0, 25}));
    EXPECT_EQ(f->focusWidget(), f->cmdRecherche);

    // Ctrl+H with "Teh" selected: the box holds it; replace all.
    Selection(0, 3);
    Touche(Qt::Key_H, Qt::ControlModifier);
    frm_RemplacerTexte* r = frm_RemplacerTexte::Instance();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->txtRecherche->text(), "Teh");
    EXPECT_FALSE(r->chkCasse->isChecked());
    r->txtRemplacement->setText("The");
    QTest::mouseClick(r->cmdRemplacerTout, Qt::LeftButton);
    EXPECT_EQ(d::Objets[size_t(n)].Runs[0].Texte, "The wrod is here. The end.");
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 0}));

    // Closed with its box ticked, reopened by the command: unticked.
    r->chkCasse->setChecked(true);
    QTest::mouseClick(r->cmdFermer, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm_RemplacerTexte::Instance(), nullptr);
    Commande(command_ids::ReplaceText);
    ASSERT_NE(frm_RemplacerTexte::Instance(), nullptr);
    EXPECT_FALSE(frm_RemplacerTexte::Instance()->chkCasse->isChecked());

    // Ctrl+Shift+S (the text menu's save row runs the same): TXT, then RTF.
    d::DossierPhotos = home.root();
    for (const char* nom : {"/mots.txt", "/mots.rtf"}) {
        script.answerFile(home.root() + nom);
        Touche(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_FALSE(script.asked().empty());
        EXPECT_EQ(script.asked().back().kind, qb::ScriptedDialog::Kind::SaveFile) << script.asked().back().text.toStdString();
    }
    EXPECT_EQ(ReadTestFile(home.root() + "/mots.txt"), "The wrod is here. The end.\r\n");
    std::vector<RunTexte> relus;
    ASSERT_TRUE(mod_Texte::RunsDepuisRTF(ReadTestFile(home.root() + "/mots.rtf"), relus));
    ASSERT_EQ(relus.size(), 1u);
    EXPECT_EQ(relus[0].Texte, "The wrod is here. The end.");
    EXPECT_EQ(relus[0].NomPolice, "Arial");
    EXPECT_EQ(relus[0].Taille, 20);

    // Leaving text editing closes both windows.
    // (once the saving indicator, which holds the commands back, is gone)
    ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
    Commande(command_ids::ToolFirst);
    ASSERT_NE(d::ModeOutil, OutilTexte);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_RechercherTexte::Instance(), nullptr);
    EXPECT_EQ(frm_RemplacerTexte::Instance(), nullptr);

    // Outside text editing: Ctrl+H does nothing, the find command opens the
    // object search.
    Touche(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(frm_RemplacerTexte::Instance(), nullptr);
    Commande(command_ids::Search);
    EXPECT_EQ(frm_RechercherTexte::Instance(), nullptr);
    EXPECT_NE(frm_Rechercher::Instance(), nullptr);
    frm_Rechercher::Decharger();
    EXPECT_EQ(script.unexpected(), 0);
}

// The words of the runs of object n, blanks normalised.
QString Mots(int32_t n) {
    QString t;
    for (const RunTexte& r : d::Objets[size_t(n)].Runs) t += r.Texte;
    return t.simplified();
}

TEST_F(TextWordsRoadTest, SpellingFixesAWordThenTheRtfPastesBackAndTheProjectKeepsIt) {
    const int32_t langue = d::Langue;
    d::Langue = 1; // English: the US dictionary
    const int32_t n = Editer(QStringLiteral("The wrod is here. The end."));

    // 1634 lists the misspelt word; a double-click on "word" puts it in.
    Commande(1634);
    frm_Spell* s = frm_Spell::Instance();
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->List1->count(), 1);
    EXPECT_EQ(s->List1->item(0)->text(), "wrod");
    const QList<QListWidgetItem*> word = s->List2->findItems("word", Qt::MatchExactly);
    ASSERT_EQ(word.size(), 1);
    const QRect place = s->List2->visualItemRect(word[0]);
    QTest::mouseClick(s->List2->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTest::mouseDClick(s->List2->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(d::Objets[size_t(n)].Runs[0].Texte, "The word is here. The end.");
    frm_Spell::Decharger();

    // Saved as RTF, the file's content put on the clipboard and pasted into
    // a new frame: the same runs.
    d::DossierPhotos = home.root();
    script.answerFile(home.root() + "/mots.rtf");
    Touche(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
    const QByteArray rtf = ReadTestFile(home.root() + "/mots.rtf");
    std::vector<RunTexte> relus;
    ASSERT_TRUE(mod_Texte::RunsDepuisRTF(rtf, relus));
    Commande(command_ids::ToolFirst);
    const int32_t colle = Editer(QStringLiteral("X"));
    clipboard::EcrireRTF(rtf);
    Touche(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Mots(colle), "The word is here. The end.X");
    ASSERT_FALSE(d::Objets[size_t(colle)].Runs.empty());
    const RunTexte& premier = d::Objets[size_t(colle)].Runs[0];
    ASSERT_FALSE(relus.empty());
    EXPECT_EQ(premier.NomPolice, relus[0].NomPolice);
    EXPECT_EQ(premier.Taille, relus[0].Taille);
    EXPECT_EQ(premier.Gras, relus[0].Gras);
    EXPECT_EQ(premier.Couleur, relus[0].Couleur);

    // The project saved and reopened shows the corrected text.
    Commande(command_ids::ToolFirst);
    const QString chemin = home.root() + "/mots.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    QStringList textes;
    for (int32_t k = 0; k < int32_t(d::Objets.size()); ++k)
        if (d::Objets[size_t(k)].TypeObjet == object_kinds::GenreTexte) textes << Mots(k);
    EXPECT_TRUE(textes.contains("The word is here. The end.")) << textes.join('|').toStdString();
    EXPECT_TRUE(textes.contains("The word is here. The end.X")) << textes.join('|').toStdString();
    d::Langue = langue;
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(TextWordsRoadTest, RecognitionReadsTheLineOfAPictureObjectAndLeavesTheClipboard) {
    if (!ocr_engine::LanguesInstallees("eng")) GTEST_SKIP() << "no English language data";
    const int32_t langue = d::Langue;
    d::Langue = 1;
    const QString ligne = QStringLiteral("Pictures hold words too");
    QImage image(900, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(40);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(QPoint(30, 75), ligne);
    }
    const QString fichier = home.root() + "/ligne.png";
    ASSERT_TRUE(image.save(fichier));
    mod_Fichier::InsererImage(fichier, false);
    ASSERT_EQ(d::Objets[size_t(d::ObjetCourant)].TypeObjet, object_kinds::GenreImage);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    const size_t avant = d::Objets.size();
    Commande(command_ids::OCR);
    ASSERT_NE(frm_OCR::Instance(), nullptr);
    EXPECT_TRUE(window->ProgressBar->isVisible()) << "the progress shows while the engine reads";
    EXPECT_TRUE(WaitFor([] { return frm_OCR::Instance() == nullptr; }, 60000));
    qb::SetNotBuiltJournal(nullptr);
    EXPECT_FALSE(window->ProgressBar->isVisible());
    if (d::Objets.size() > avant) {
        EXPECT_EQ(d::Objets.back().TypeObjet, object_kinds::GenreTexte);
        EXPECT_EQ(Mots(int32_t(d::Objets.size()) - 1), ligne);
    } else {
#ifndef QB_RELEASE
        // The document import, which makes the frame, is not built yet.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("ImporterDocument")), 1);
#endif
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    d::Langue = langue;
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
