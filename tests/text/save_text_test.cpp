// The text being edited saved as TXT or RTF: the bytes of the plain text,
// the encoding it needs, the RTF that reads back as the same runs, and a
// failed write that keeps the old file.
#include "text_fixture.h"

#include "core/state_preferences.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "support/full_disk.h"
#include "support/temp_home.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <vector>

using namespace text_tests;

namespace {

// Every '|' becomes a paragraph mark, so a test text written this way cannot hold a real bar.
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('|'), QChar(0x00A4)); }

class EnregistrerTexteTest : public TexteTest {
protected:
    static int32_t Texte(const std::vector<Morceau>& runs) {
        // Cuts the table back to slot 0, so a second call in the same test puts its frame in slot
        // 1 again instead of adding another.
        D::Objets.resize(1);
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        // The runs are added after Cadre, which got an empty list, so they have no fonts built;
        // only their positions are computed before saving.
        for (const Morceau& r : runs) Objet(n).Runs.push_back(EnRun(r));
        mod_Texte::CalculerPositionsRuns(n);
        // The writers are given a path and no object, so the frame must be the current one before
        // they are called.
        D::ObjetCourant = n;
        return n;
    }
    TempHome home_;
};

TEST_F(EnregistrerTexteTest, PlainTextBytes) {
    struct Cas {
        const char* quoi;
        std::vector<Morceau> runs;
        QByteArray octets;
    };
    for (const Cas& c : std::vector<Cas>{
             {"runs joined, marks as CR LF, one after", {{T("ab|")}, {T("cd")}}, "ab\r\ncd\r\n"},
             {"an empty text", {{QString()}}, "\r\n"},
             {"Windows-1252 when every character has its form", {{T("caf\xc3\xa9 \xe2\x82\xac")}},
              "caf\xe9 \x80\r\n"},
         }) {
        // No answer is prepared, because these texts must be written without a question; the list
        // of dialogs is checked to be empty below.
        qb::DialogScript dialogs;
        Texte(c.runs);
        const QString path = home_.root() + "/t.txt";
        ASSERT_TRUE(mod_Texte::EnregistrerTexteBrut(path)) << c.quoi;
        EXPECT_EQ(ReadTestFile(path), c.octets) << c.quoi;
        EXPECT_TRUE(dialogs.asked().empty()) << c.quoi;
    }
    // A character Windows-1252 lacks: UTF-8 with its mark, and a word about it.
    qb::DialogScript dialogs;
    // The answer must be ready before the call that shows the message.
    dialogs.answerMessage(vb::vbOK);
    Texte({{T("a\xe3\x83\x84")}});
    ASSERT_TRUE(mod_Texte::EnregistrerTexteBrut(home_.root() + "/u.txt"));
    // The literal is split after the mark because a hex escape takes all the hex digits that
    // follow, and the 'a' would be read as one.
    EXPECT_EQ(ReadTestFile(home_.root() + "/u.txt"), "\xEF\xBB\xBF" "a\xe3\x83\x84\r\n");
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(EnregistrerTexteTest, RtfReadsBackAsTheSameRunsAndLeavesSelectionAndClipboard) {
    // The values follow the order of Morceau: text, size, family, colour, bold, underline,
    // alignment. It has no italic, so that is set on the run itself below.
    const int32_t n = Texte({{T("Title|"), 18, "Times New Roman", 0x0000FF, true, false, 1},
                             {T("body text "), 11, "Arial", 0, false, true, 2},
                             {T("end"), 11, "Arial", 0x00FF00, false, false, 2}});
    Objet(n).Runs[0].Italique = vb::True;
    // A selection across two runs, from character 2 of run 1 to character 1 of run 2. The saving
    // must leave all four values as they are.
    D::SelRunDebut = 1, D::SelPosDebut = 2, D::SelRunFin = 2, D::SelPosFin = 1;
    auto* donnees = new QMimeData;
    donnees->setText("kept");
    // The clipboard takes ownership of the data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(donnees);

    const QString path = home_.root() + "/t.rtf";
    ASSERT_TRUE(mod_Texte::EnregistrerTexteRTF(path));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(D::SelRunDebut, 1);
    EXPECT_EQ(D::SelPosDebut, 2);
    EXPECT_EQ(D::SelRunFin, 2);
    EXPECT_EQ(D::SelPosFin, 1);

    std::vector<RunTexte> relus;
    ASSERT_TRUE(mod_Texte::RunsDepuisRTF(ReadTestFile(path), relus));
    const auto& runs = Objet(n).Runs;
    // The paragraph mark ending the title comes back as a run of its own in
    // the title's format; the copy's RTF gives a mark no size of its own, so
    // it takes the RTF default of 12 points.
    ASSERT_EQ(relus.size(), 4u);
    EXPECT_EQ(relus[1].Taille, 12);
    // Each pair gives the source run and the text expected back. Run 0 appears twice, because its
    // title and its mark return as two runs.
    const std::vector<std::pair<size_t, QString>> attendus{{0, "Title"}, {0, T("|")}, {1, "body text "}, {2, "end"}};
    for (size_t k = 0; k < relus.size(); ++k) {
        const RunTexte& a = runs[attendus[k].first];
        const RunTexte& b = relus[k];
        EXPECT_EQ(b.Texte, attendus[k].second) << k;
        EXPECT_EQ(b.NomPolice, a.NomPolice) << k;
        // Entry 1 is the mark: its source run has 18 points but it reads back as 12, as checked
        // above.
        if (k != 1) {
            EXPECT_EQ(b.Taille, a.Taille) << k;
        }
        // The flags are compared as yes or no, so the number that stands for true does not matter.
        EXPECT_EQ(b.Gras != 0, a.Gras != 0) << k;
        EXPECT_EQ(b.Italique != 0, a.Italique != 0) << k;
        EXPECT_EQ(b.Souligne != 0, a.Souligne != 0) << k;
        EXPECT_EQ(b.Couleur, a.Couleur) << k;
        EXPECT_EQ(b.Alignement, a.Alignement) << k;
    }
}

TEST_F(EnregistrerTexteTest, IndentReadsBack) {
    // A run's indent is points divided by 1.2, and a point is 20 twips: 10 is 240 twips, 25 is 600
    // and 5 is 120. All are whole, so nothing need be lost on the way through \li.
    for (float retrait : {10.0F, 25.0F, 5.0F}) {
        const int32_t n = Texte({{T("ab")}});
        // Morceau has no indent, so it is set on the finished run, before the file is written.
        Objet(n).Runs[0].Retrait = retrait;
        mod_Texte::CalculerPositionsRuns(n);
        const QString path = home_.root() + "/r.rtf";
        ASSERT_TRUE(mod_Texte::EnregistrerTexteRTF(path));
        std::vector<RunTexte> relus;
        ASSERT_TRUE(mod_Texte::RunsDepuisRTF(ReadTestFile(path), relus));
        ASSERT_EQ(relus.size(), 1u);
        EXPECT_FLOAT_EQ(relus[0].Retrait, retrait);
    }
}

TEST_F(EnregistrerTexteTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const QString folder = home_.root() + "/small";
    FullDisk disk(folder);
    for (const char* nom : {"/t.txt", "/t.rtf"}) {
        const QString path = folder + nom;
        // The old files have to be written before the disk is filled, or there would be nothing to
        // keep.
        ASSERT_TRUE(WriteTestFile(path, "old"));
    }
    disk.fill();
    // A long text, so that the new file needs far more room than the three bytes of the old one.
    Texte({{QString(5000, u'x')}});
    for (const char* nom : {"/t.txt", "/t.rtf"}) {
        qb::DialogScript dialogs;
        dialogs.answerMessage(vb::vbOK);
        const QString path = folder + nom;
        const bool txt = QString(nom).endsWith("txt");
        // Both writers must report the failure through their result as well as by a message.
        EXPECT_FALSE(txt ? mod_Texte::EnregistrerTexteBrut(path) : mod_Texte::EnregistrerTexteRTF(path)) << nom;
        EXPECT_EQ(ReadTestFile(path), "old") << nom;
        ASSERT_EQ(dialogs.asked().size(), 1u) << nom;
        // nom + 1 skips the slash: the message has to contain "t.txt" or "t.rtf".
        EXPECT_TRUE(dialogs.asked()[0].text.contains(nom + 1)) << nom;
    }
}

TEST_F(EnregistrerTexteTest, TheDialogChoosesTheWriterByExtension) {
    D::DossierPhotos = home_.root();
    Texte({{T("ab")}});
    struct Cas {
        const char* reponse;
        const char* ecrit; // the file written, or null
        size_t messages;
    };
    // A name without extension gets .txt. The two Word extensions are refused with a message and
    // nothing is written. An empty answer stands for a cancelled dialog and brings neither file
    // nor message.
    for (const Cas& c : std::vector<Cas>{{"a.txt", "a.txt", 0}, {"b.rtf", "b.rtf", 0}, {"c", "c.txt", 0},
                                         {"d.doc", nullptr, 1}, {"e.docx", nullptr, 1}, {"", nullptr, 0}}) {
        qb::DialogScript dialogs;
        dialogs.answerFile(*c.reponse ? home_.root() + "/" + c.reponse : QString());
        if (c.messages) dialogs.answerMessage(vb::vbOK);
        mod_Texte::EnregistrerTexteSous();
        ASSERT_GE(dialogs.asked().size(), 1u) << c.reponse;
        EXPECT_EQ(dialogs.asked()[0].kind, qb::ScriptedDialog::Kind::SaveFile);
        EXPECT_TRUE(dialogs.asked()[0].filter.contains("(*.txt)|*.txt|")) << dialogs.asked()[0].filter.toStdString();
        // The first dialog is the choice of the file, so it is taken off before the messages are
        // counted.
        EXPECT_EQ(dialogs.asked().size() - 1, c.messages) << c.reponse;
        if (c.ecrit) {
            EXPECT_TRUE(QFileInfo::exists(home_.root() + "/" + c.ecrit)) << c.reponse;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(home_.root() + "/d.doc"));
    D::DossierPhotos.clear();
}

} // namespace
