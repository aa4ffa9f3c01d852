// Copy, cut, paste and select all in a text frame: the internal clipboard of
// styled runs, the plain text and RTF on the system clipboard, and the plain
// text put back in. Runs are told apart by their size.
#include "text_fixture.h"

#include "document/mod_UndoRedoTexte.h"
#include "document/state_clipboard.h"
#include "document/state_undo.h"
#include "i18n/captions_propres.h"
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <set>
#include <vector>

using namespace text_tests;

namespace {

// Test texts write the paragraph mark as '|'.
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('|'), QChar(0x00A4)); }

struct R {
    const char* texte;
    float taille = 12;
    bool operator==(const R& o) const { return T(texte) == T(o.texte) && taille == o.taille; }
};
using Runs = std::vector<R>;

struct Paire {
    int32_t r = 0, p = 0;
    bool operator==(const Paire&) const = default;
};

std::string Decrire(const std::vector<RunTexte>& runs) {
    std::string s;
    for (const RunTexte& r : runs) s += "[" + r.Texte.toStdString() + "/" + std::to_string(int(r.Taille * 10)) + "]";
    return s;
}
std::string Decrire(const Runs& runs) {
    std::string s;
    for (const R& r : runs) s += "[" + T(r.texte).toStdString() + "/" + std::to_string(int(r.taille * 10)) + "]";
    return s;
}

std::vector<RunTexte> EnRuns(const Runs& runs) {
    std::vector<RunTexte> v;
    for (const R& r : runs) v.push_back(EnRun({T(r.texte), r.taille}));
    return v;
}

void MettreTexteBrut(const QString& texte) {
    auto* d = new QMimeData;
    d->setText(texte);
    QGuiApplication::clipboard()->setMimeData(d);
}

class PressePapierTexteTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        D::Zoom = 1;
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        mod_UndoRedoTexte::InitialiserEtats();
        D::PressePapierTexte.assign(1, RunTexte{});
        QGuiApplication::clipboard()->clear();
        main_window::Services().AfficherTexteEtat = [this](const QString& s) { etat_ += s; };
    }
    void TearDown() override {
        main_window::Services().AfficherTexteEtat = nullptr;
        D::PressePapierTexte.assign(1, RunTexte{});
        QGuiApplication::clipboard()->clear();
        mod_UndoRedoTexte::InitialiserEtats();
        D::NombreMaxEtatsTexte = maxEtats_;
        TexteTest::TearDown();
    }
    static int32_t Texte(const Runs& runs) {
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        Objet(n).Runs = EnRuns(runs);
        D::OperationTexte = 8;
        for (size_t r = 0; r < runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        MettreEnPage(n);
        mod_Texte::CalculerRegionsCaracteres(n);
        D::ObjetCourant = n;
        return n;
    }
    static void Selection(Paire a, Paire b) {
        D::SelRunDebut = a.r;
        D::SelPosDebut = a.p;
        D::SelRunFin = b.r;
        D::SelPosFin = b.p;
    }
    static Paire Debut() { return {D::SelRunDebut, D::SelPosDebut}; }
    static Paire Fin() { return {D::SelRunFin, D::SelPosFin}; }
    static Runs Etat(int32_t n) {
        static std::vector<QByteArray> textes;
        textes.clear();
        for (const RunTexte& r : Objet(n).Runs) textes.push_back(r.Texte.toUtf8());
        Runs v;
        for (size_t i = 0; i < textes.size(); ++i) v.push_back({textes[i].constData(), Objet(n).Runs[i].Taille});
        return v;
    }
    // Every run has its own font, format and brush.
    static void ExpectObjetsPropres(int32_t n) {
        std::set<const void*> vus;
        for (const RunTexte& run : Objet(n).Runs) {
            EXPECT_TRUE(run.Police && run.Format && run.Brosse) << "a run without its objects";
            for (const void* h : {static_cast<const void*>(run.Police.get()), static_cast<const void*>(run.Format.get()),
                                  static_cast<const void*>(run.Brosse.get())})
                if (h) {
                    EXPECT_TRUE(vus.insert(h).second) << "an object shared by two runs";
                }
        }
    }
    int32_t maxEtats_ = 0;
    QString etat_;
};

// ---- Paste of the internal runs ----

struct CasCollage {
    const char* quoi;
    Runs runs;
    Paire debut, fin;
    Runs presse;
    Runs attendu;
    Paire selDebut, selFin;
};

TEST_F(PressePapierTexteTest, PasteMergesRunsOfTheNeighbouringStyleAndSelectsWhatCameIn) {
    const std::vector<CasCollage> cas = {
        {"empty text, three runs", {{""}}, {0, 0}, {0, 0}, {{"a"}, {"b", 14}, {"c", 16}},
         {{"a"}, {"b", 14}, {"c", 16}}, {0, 0}, {0, 0}},
        {"end, same format", {{"ab"}}, {0, 2}, {0, 2}, {{"cd"}}, {{"abcd"}}, {0, 2}, {0, 4}},
        {"end, other format", {{"ab"}}, {0, 2}, {0, 2}, {{"cd", 14}}, {{"ab"}, {"cd", 14}}, {1, 0}, {1, 2}},
        {"inside, same format", {{"abcd"}}, {0, 2}, {0, 2}, {{"x"}}, {{"abxcd"}}, {0, 2}, {0, 3}},
        {"inside, other format", {{"abcd"}}, {0, 2}, {0, 2}, {{"x", 14}}, {{"ab"}, {"x", 14}, {"cd"}}, {1, 0}, {1, 1}},
        {"end of a run not the last", {{"ab"}, {"cd", 16}}, {0, 2}, {0, 2}, {{"x", 14}},
         {{"ab"}, {"x", 14}, {"cd", 16}}, {1, 0}, {1, 1}},
        {"start of run 0", {{"ab"}, {"cd", 14}}, {0, 0}, {0, 0}, {{"x"}}, {{"xab"}, {"cd", 14}}, {0, 0}, {0, 1}},
        {"start of run 1, two runs", {{"ab"}, {"cd", 14}}, {1, 0}, {1, 0}, {{"x"}, {"y", 14}},
         {{"abx"}, {"ycd", 14}}, {0, 2}, {1, 1}},
        {"start of run 1, three runs", {{"ab"}, {"cd", 14}}, {1, 0}, {1, 0}, {{"x"}, {"m", 18}, {"y", 14}},
         {{"abx"}, {"m", 18}, {"ycd", 14}}, {0, 2}, {2, 1}},
        {"inside, three runs", {{"abcd"}}, {0, 2}, {0, 2}, {{"x"}, {"m", 18}, {"y"}},
         {{"abx"}, {"m", 18}, {"ycd"}}, {0, 2}, {2, 1}},
        {"selection inside stays", {{"abcdef"}}, {0, 2}, {0, 4}, {{"x", 14}}, {{"ab"}, {"x", 14}, {"cdef"}}, {1, 0}, {1, 1}},
        {"selection to the end: after it, tested on the start run", {{"ab"}, {"cd", 14}}, {0, 1}, {1, 2}, {{"x"}},
         {{"ab"}, {"cdx", 14}}, {1, 2}, {1, 3}},
        {"tabs are dropped", {{"ab"}}, {0, 2}, {0, 2}, {{"x\ty", 14}}, {{"ab"}, {"xy", 14}}, {1, 0}, {1, 2}},
        {"selection given backwards", {{"abcd"}}, {0, 3}, {0, 1}, {{"x", 14}}, {{"a"}, {"x", 14}, {"bcd"}}, {1, 0}, {1, 1}},
    };
    for (const CasCollage& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t n = Texte(c.runs);
        Selection(c.debut, c.fin);
        D::PressePapierTexte = EnRuns(c.presse);
        const int32_t etats = D::DernierEtatTexte;
        mod_Texte::CollerTexte(n, false);
        EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(c.attendu));
        EXPECT_EQ(Debut(), c.selDebut);
        EXPECT_EQ(Fin(), c.selFin);
        ExpectObjetsPropres(n);
        EXPECT_EQ(D::DernierEtatTexte, etats + 1) << "one undo state";
        for (const RunTexte& r : D::PressePapierTexte) EXPECT_FALSE(r.Texte.contains('\t'));
        for (const RunTexte& r : D::PressePapierTexte) EXPECT_FALSE(r.Police || r.Brosse || r.Format);
        EXPECT_EQ(Objet(n).NbCaracteres, [&] {
            int32_t k = 0;
            for (const RunTexte& r : Objet(n).Runs) k += int32_t(r.Texte.size());
            return k;
        }());
        D::Objets.resize(1);
    }
}

TEST_F(PressePapierTexteTest, PasteChoosesTheInternalRunsThenThePlainText) {
    // An earlier copy is pasted again, while the clipboard holds other plain text.
    int32_t n = Texte({{"ab"}});
    Selection({0, 2}, {0, 2});
    D::PressePapierTexte = EnRuns({{"zz", 14}});
    MettreTexteBrut("autre");
    mod_Texte::CollerTexte(n, false);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"ab"}, {"zz", 14}}));

    // An empty first internal run: the plain text goes in at the caret.
    n = Texte({{"ab"}});
    Selection({0, 1}, {0, 1});
    D::PressePapierTexte = EnRuns({{"", 14}, {"zz", 16}});
    MettreTexteBrut("A\nB");
    mod_Texte::CollerTexte(n, false);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"aA|Bb"}}));
    EXPECT_EQ(Debut(), (Paire{0, 4}));

    // With the flag, the runs go in anyway; the empty one is removed again and
    // the selection end brought back within the runs.
    n = Texte({{"ab"}});
    Selection({0, 2}, {0, 2});
    mod_Texte::CollerTexte(n, true);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"ab"}, {"zz", 16}}));
    EXPECT_EQ(Debut(), (Paire{1, 0}));
    EXPECT_EQ(Fin(), (Paire{1, 2}));

    // Rich text the reader cannot read leaves the paste to the internal runs.
    n = Texte({{"ab"}});
    Selection({0, 2}, {0, 2});
    D::PressePapierTexte = EnRuns({{"cd", 14}});
    clipboard::EcrireTexteEtRTF("{\\rtf1 garbage", "cd");
    mod_Texte::CollerTexte(n, false);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"ab"}, {"cd", 14}}));

    // A selection naming a run that does not exist pastes nothing.
    n = Texte({{"ab"}});
    Selection({3, 0}, {3, 0});
    const int32_t etats = D::DernierEtatTexte;
    mod_Texte::CollerTexte(n, false);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"ab"}}));
    EXPECT_EQ(D::DernierEtatTexte, etats);
}

// ---- Plain text ----

struct CasBrut {
    const char* quoi;
    Runs runs;
    Paire debut, fin;
    QString texte;
    Runs attendu;
    Paire caret;
};

TEST_F(PressePapierTexteTest, PlainTextGoesInWithItsLineEndsAndControlsMapped) {
    const Runs six = {{"aaa"}, {"bbbb", 13}, {"cc", 14}, {"dd", 15}, {"eee", 16}, {"ff", 17}};
    const std::vector<CasBrut> cas = {
        {"CR LF", {{"xy"}}, {0, 1}, {0, 1}, "A\r\nB", {{"xA|By"}}, {0, 4}},
        {"LF from another program", {{"xy"}}, {0, 1}, {0, 1}, "A\nB", {{"xA|By"}}, {0, 4}},
        {"lone CR", {{"xy"}}, {0, 1}, {0, 1}, "A\rB", {{"xA By"}}, {0, 4}},
        {"tab", {{"xy"}}, {0, 1}, {0, 1}, "A\tB", {{"xA By"}}, {0, 4}},
        {"vertical tab and form feed", {{"xy"}}, {0, 1}, {0, 1}, "A\vB\f", {{"xA B y"}}, {0, 5}},
        {"two final line ends", {{"xy"}}, {0, 1}, {0, 1}, "A\r\n\r\n", {{"xA|y"}}, {0, 3}},
        {"a line end alone", {{"xy"}}, {0, 1}, {0, 1}, "\r\n", {{"xy"}}, {0, 1}},
        {"bell and escape", {{"xy"}}, {0, 1}, {0, 1}, QString("A\x07\x1b"), {{"xA\x07\x1by"}}, {0, 4}},
        {"over a selection: the tab stays", {{"xyz"}}, {0, 1}, {0, 2}, "A\tB", {{"xA\tBz"}}, {0, 4}},
        {"over a selection: a final mark stays", {{"xyz"}}, {0, 1}, {0, 2}, "A\r\n", {{"xA|z"}}, {0, 3}},
        {"over six runs", six, {1, 2}, {4, 1}, "XY", {{"aaa"}, {"bbXY", 13}, {"ee", 16}, {"ff", 17}}, {1, 4}},
        {"to the end of the end run", {{"ab"}, {"cd", 14}, {"ef", 16}}, {0, 1}, {1, 2}, "X",
         {{"aX"}, {"", 14}, {"ef", 16}}, {0, 2}},
    };
    for (const CasBrut& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t n = Texte(c.runs);
        const void* police0 = Objet(n).Runs[0].Police.get();
        const void* police1 = Objet(n).Runs.size() > 1 ? Objet(n).Runs[1].Police.get() : nullptr;
        // Held here, so that no new object can take the old one's address.
        const auto police4 = Objet(n).Runs.size() > 4 ? Objet(n).Runs[4].Police : nullptr;
        Selection(c.debut, c.fin);
        MettreTexteBrut(c.texte);
        const int32_t etats = D::DernierEtatTexte;
        mod_Texte::InsererTexteBrut(n);
        EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(c.attendu));
        EXPECT_EQ(Debut(), c.caret);
        EXPECT_EQ(Fin(), c.caret);
        EXPECT_EQ(D::DernierEtatTexte, etats + 1) << "layout and an undo state even when nothing went in";
        ExpectObjetsPropres(n);
        EXPECT_EQ(Objet(n).Runs[0].Police.get(), police0) << "the start run keeps its objects";
        if (c.runs.size() == 6) {
            EXPECT_EQ(Objet(n).Runs[1].Police.get(), police1);
            EXPECT_NE(Objet(n).Runs[2].Police.get(), police4.get()) << "the moved runs get new objects";
        }
        D::Objets.resize(1);
    }
    EXPECT_TRUE(etat_.isEmpty());
}

TEST_F(PressePapierTexteTest, PlainTextOutsideTheCodePageAndOutOfRangeSelections) {
    // Characters a text cannot store become '?', once said on the status bar.
    int32_t n = Texte({{"xy"}});
    Selection({0, 1}, {0, 1});
    MettreTexteBrut(QString::fromUtf8("A€Bツ語"));
    mod_Texte::InsererTexteBrut(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, QString::fromUtf8("xA€B??y"));
    EXPECT_FALSE(etat_.isEmpty());

    // A caret naming no run changes nothing and records nothing.
    n = Texte({{"xy"}});
    Selection({2, 0}, {2, 0});
    const int32_t etats = D::DernierEtatTexte;
    mod_Texte::InsererTexteBrut(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, "xy");
    EXPECT_EQ(D::DernierEtatTexte, etats);

    // An object of another kind, or a clipboard without text, changes nothing.
    QGuiApplication::clipboard()->clear();
    Selection({0, 1}, {0, 1});
    mod_Texte::InsererTexteBrut(n);
    Objet(n).TypeObjet = 1;
    MettreTexteBrut("z");
    mod_Texte::InsererTexteBrut(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, "xy");
    EXPECT_EQ(D::DernierEtatTexte, etats);

    // The dropped web address goes in as given.
    n = Texte({{""}});
    Selection({0, 0}, {0, 0});
    mod_Texte::InsererTexteBrut(n, "https://exemple.org/a");
    EXPECT_EQ(Objet(n).Runs[0].Texte, "https://exemple.org/a");
}

// ---- Rich text of another program ----

TEST_F(PressePapierTexteTest, PastedRichTextHoldsWhatTheFileKeeps) {
    // What shows after the paste is what a saved file gives back; a loss is said.
    struct Cas {
        const char* quoi;
        const char* corps;
        const char* attendu;
        bool dit;
    };
    const QString message = captions_propres::Texte(captions_propres::CaracteresRemplaces);
    for (const Cas& c : std::vector<Cas>{
             {"greek letters and an arrow", "alpha \\u945? beta \\u946? fleche \\u8594? fin",
              "alpha ? beta ? fleche ? fin", true},
             {"letters of the code page", "\\u233?t\\u233? \\u339?uvre \\u8364? \\'ab x\\'bb",
              "été œuvre € « x»", false},
         }) {
        SCOPED_TRACE(c.quoi);
        etat_.clear();
        const int32_t n = Texte({{""}});
        Selection({0, 0}, {0, 0});
        clipboard::EcrireTexteEtRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard " + QByteArray(c.corps) + "}",
                                    "plain");
        mod_Texte::CollerTexte(n, false);
        QString texte;
        for (const RunTexte& run : Objet(n).Runs) {
            EXPECT_EQ(run.Texte, TexteRelu(run.Texte));
            texte += run.Texte;
        }
        EXPECT_EQ(texte, T(c.attendu));
        EXPECT_EQ(etat_, c.dit ? message : QString());
        D::Objets.resize(1);
    }
    // With no text to paste into, nothing is pasted and nothing is said.
    etat_.clear();
    clipboard::EcrireTexteEtRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard alpha \\u945? fin}", "plain");
    mod_Texte::CollerTexte(0, false);
    EXPECT_EQ(etat_, QString());
}

// ---- Copy, cut and select all ----

struct CasCopie {
    const char* quoi;
    Runs runs;
    Paire debut, fin;
    Runs elements;
    QString texte;
    std::vector<const char*> dansRTF;
};

TEST_F(PressePapierTexteTest, CopyFillsTheInternalRunsThePlainTextAndTheRTF) {
    const std::vector<CasCopie> cas = {
        {"inside one run", {{"abcdefg"}}, {0, 3}, {0, 5}, {{"de"}}, "de", {"de"}},
        {"across three runs", {{"abc"}, {"de", 14}, {"fgh", 16}}, {0, 2}, {2, 1}, {{"c"}, {"de", 14}, {"f", 16}},
         "cdef", {"\\fs24\\cf1 c}", "\\fs28\\cf1 de}", "\\fs32\\cf1 f}"}},
        {"a paragraph mark", {{"a|b"}}, {0, 0}, {0, 3}, {{"a|b"}}, "a\r\nb", {"a}\\par", "b}\\par"}},
        {"nothing selected", {{"abc"}}, {0, 1}, {0, 1}, {{""}}, "", {}},
        {"starting in an empty run", {{""}, {"xy", 14}}, {0, 0}, {1, 2}, {{""}, {"xy", 14}}, "xy", {"\\fs28\\cf1 xy}"}},
        {"starting at a run's end", {{"ab"}, {"xy", 14}}, {0, 2}, {1, 1}, {{""}, {"x", 14}}, "x", {"x}"}},
    };
    for (const CasCopie& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t n = Texte(c.runs);
        Selection(c.debut, c.fin);
        const auto avant = Objet(n).Runs;
        mod_Texte::CopierTexte(n);
        EXPECT_EQ(Decrire(D::PressePapierTexte), Decrire(c.elements));
        for (const RunTexte& r : D::PressePapierTexte) EXPECT_FALSE(r.Police || r.Brosse || r.Format);
        const QMimeData* d = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->text(), clipboard::VersLF(c.texte)) << "other programs get LF";
        EXPECT_EQ(clipboard::LireTexte(), c.texte);
        const QByteArray rtf = d->data("text/rtf");
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        EXPECT_EQ(d->data("application/rtf"), rtf);
        for (const char* morceau : c.dansRTF) EXPECT_TRUE(rtf.contains(morceau)) << morceau << "\n" << rtf.constData();
        if (c.texte.isEmpty()) {
            EXPECT_FALSE(rtf.contains("\\par"));
        }
        EXPECT_EQ(Objet(n).Runs, avant) << "a copy changes no run";
        EXPECT_EQ(Debut(), c.debut);
        D::Objets.resize(1);
    }
    // The sizes go whole, halves to the even one; the elements keep theirs.
    const int32_t n = Texte({{"ab", 10.5F}, {"cd", 11.5F}});
    Selection({0, 0}, {1, 2});
    mod_Texte::CopierTexte(n);
    const QByteArray rtf = clipboard::LireRTF();
    EXPECT_TRUE(rtf.contains("\\fs20")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\fs24")) << rtf.constData();
    EXPECT_EQ(D::PressePapierTexte[0].Taille, 10.5F);
    EXPECT_EQ(D::PressePapierTexte[1].Taille, 11.5F);
}

TEST_F(PressePapierTexteTest, CopyGivesParagraphsTheirIndentAndAlignment) {
    struct Cas {
        uint8_t alignement;
        float retrait;
        const char* attendu;
    };
    for (const Cas& c : std::vector<Cas>{{0, 10, "\\pard\\ql\\li240 "}, {1, 0, "\\pard\\qc "}, {2, 0, "\\pard\\qr "},
                                         {3, 0, "\\pard\\ql "}}) {
        const int32_t n = Texte({{"abc"}});
        Objet(n).Runs[0].Alignement = c.alignement;
        Objet(n).Runs[0].Retrait = c.retrait;
        Selection({0, 0}, {0, 3});
        mod_Texte::CopierTexte(n);
        EXPECT_TRUE(clipboard::LireRTF().contains(c.attendu)) << c.attendu << "\n" << clipboard::LireRTF().constData();
        D::Objets.resize(1);
    }
    // A one-character run gives its alignment to the paragraph that holds the
    // character two places after its start: here the next one.
    const int32_t n = Texte({{"|"}, {"|e", 14}});
    Objet(n).Runs[0].Alignement = 1;
    Selection({0, 0}, {1, 2});
    mod_Texte::CopierTexte(n);
    const QByteArray rtf = clipboard::LireRTF();
    EXPECT_TRUE(rtf.contains("\\pard\\ql \\par\n\\pard\\qc \\par\n\\pard\\ql {")) << rtf.constData();
}

TEST_F(PressePapierTexteTest, CutRemovesTheSelectionAndSelectAllCoversTheText) {
    // Cutting offsets 1 to 4 of one run.
    int32_t n = Texte({{"abcdef"}});
    Selection({0, 1}, {0, 4});
    mod_Texte::CopierTexte(n);
    mod_Texte::CouperTexte(n);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"aef"}}));
    EXPECT_EQ(Debut(), (Paire{0, 1}));
    EXPECT_EQ(Fin(), (Paire{0, 1}));
    EXPECT_EQ(clipboard::LireTexte(), "bcd");
    EXPECT_FALSE(clipboard::LireRTF().isEmpty()) << "the copy's rich text stays beside the cut's text";

    // From inside run 0 to inside run 2, holding a mark.
    n = Texte({{"ab"}, {"c|d", 14}, {"ef", 16}});
    Selection({0, 1}, {2, 1});
    mod_Texte::CopierTexte(n);
    mod_Texte::CouperTexte(n);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{"a"}, {"f", 16}}));
    EXPECT_EQ(Debut(), (Paire{0, 1}));
    EXPECT_EQ(Fin(), (Paire{0, 1}));
    EXPECT_EQ(clipboard::LireTexte(), "bc\r\nde");
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "bc\nde");

    // Select all, then cut: two empty runs in the first and last formats.
    n = Texte({{"ab"}, {"cd", 14}, {"ef", 16}});
    mod_Texte::SelectionnerToutTexte(n);
    EXPECT_EQ(Debut(), (Paire{0, 0}));
    EXPECT_EQ(Fin(), (Paire{2, 2}));
    mod_Texte::CopierTexte(n);
    mod_Texte::CouperTexte(n);
    EXPECT_EQ(Decrire(EnRuns(Etat(n))), Decrire(Runs{{""}, {"", 16}}));

    // Select all over an empty last run ends at its offset 0.
    // (The layout drops an empty last run: it is put back after it.)
    n = Texte({{"abc"}});
    Objet(n).Runs.push_back(EnRun({QString(), 14}));
    mod_Texte::SelectionnerToutTexte(n);
    EXPECT_EQ(Fin(), (Paire{1, 0}));

    // Nothing selected: nothing removed, no undo state.
    n = Texte({{"abc"}});
    Selection({0, 2}, {0, 2});
    const int32_t etats = D::DernierEtatTexte;
    mod_Texte::CopierTexte(n);
    mod_Texte::CouperTexte(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, "abc");
    EXPECT_EQ(D::DernierEtatTexte, etats);
    EXPECT_EQ(clipboard::LireTexte(), "");

    // A selection naming a missing run copies and cuts nothing.
    D::PressePapierTexte = EnRuns({{"garde"}});
    Selection({0, 0}, {4, 1});
    mod_Texte::CopierTexte(n);
    mod_Texte::CouperTexte(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, "abc");
    EXPECT_EQ(D::PressePapierTexte[0].Texte, "garde");

    // Another kind of object is left alone.
    Objet(n).TypeObjet = 1;
    mod_Texte::SelectionnerToutTexte(n);
    EXPECT_EQ(Fin(), (Paire{4, 1}));
}

TEST_F(PressePapierTexteTest, CopiedRichTextReadsBackAsTheCopiedCharacters) {
    const QString unrtf = QStandardPaths::findExecutable("unrtf");
    if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
    const int32_t n = Texte({{"Bonjour {é}"}, {"l\\à|x", 14}});
    Selection({0, 0}, {1, 5});
    mod_Texte::CopierTexte(n);
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write(clipboard::LireRTF());
    f.close();
    QProcess p;
    p.start(unrtf, {"--text", f.fileName()});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString sortie = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_TRUE(sortie.contains("Bonjour {")) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("}l\\")) << sortie.toStdString();
}

} // namespace
