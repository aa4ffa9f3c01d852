// The document undo ring: snapshot files, their numbering and rotation, undo
// and redo, and what a missing, damaged or unwritable file leaves behind.
#include "document/mod_UndoRedo.h"
#include "i18n/captions_propres.h"
#include "platform/save_file.h"
#include "platform/gdip_matrix.h"
#include "undo_fixture.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <map>

namespace {

namespace d = mod_Declaration;

class DocumentUndoTest : public UndoFixture {
protected:
    // Steps 1..n, each a change followed by its snapshot.
    static void Pas(int premier, int dernier) {
        for (int k = premier; k <= dernier; ++k) {
            Changer(k);
            mod_UndoRedo::SauverEtat(true);
        }
    }
    static QString NomDernier() { return d::Objets.size() > 1 ? d::Objets.back().Nom : QString(); }
};

TEST_F(DocumentUndoTest, TheFirstSnapshotsNumberFromOneAndOpenUndo) {
    Pas(1, 1);
    EXPECT_TRUE(QFileInfo::exists(Etat(1)));
    EXPECT_EQ(d::EtatCourant, 1);
    EXPECT_EQ(d::DernierEtat, 1);
    EXPECT_EQ(d::AnnulerPossible, vb::False);
    EXPECT_EQ(d::PageModifiee, vb::True);
    Pas(2, 2);
    EXPECT_TRUE(QFileInfo::exists(Etat(2)));
    EXPECT_EQ(d::AnnulerPossible, vb::True);
    EXPECT_EQ(d::RetablirPossible, vb::False);
}

TEST_F(DocumentUndoTest, UndoAndRedoRebuildThePageOfEachSnapshot) {
    Pas(1, 3);
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::EtatCourant, 2);
    EXPECT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(NomDernier(), "2");
    EXPECT_TRUE(d::Objets[1].Chemin) << "outline rebuilt";
    EXPECT_FALSE(d::Objets[1].Matrice) << "a shape never transformed keeps no matrix";
    EXPECT_EQ(d::ObjetCourant, 2) << "the highest index";
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(NomDernier(), "1");
    EXPECT_EQ(d::AnnulerPossible, vb::False);
    // At the oldest state undo changes nothing but the flag.
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::EtatCourant, 1);
    mod_UndoRedo::AnnulerRetablir(true);
    mod_UndoRedo::AnnulerRetablir(true);
    EXPECT_EQ(NomDernier(), "3");
    EXPECT_EQ(d::RetablirPossible, vb::False);
    mod_UndoRedo::AnnulerRetablir(true);
    EXPECT_EQ(d::EtatCourant, 3);
    EXPECT_TRUE(script.asked().empty());
}

TEST_F(DocumentUndoTest, TheHundredAndFirstSnapshotDropsTheOldest) {
    Pas(1, 100);
    std::map<int, QByteArray> avant;
    for (int k = 1; k <= 100; ++k) avant[k] = ReadTestFile(Etat(k));
    Pas(101, 101);
    for (int k = 1; k <= 99; ++k) ASSERT_EQ(ReadTestFile(Etat(k)), avant[k + 1]) << "file " << k;
    EXPECT_NE(ReadTestFile(Etat(100)), avant[100]);
    EXPECT_FALSE(QFileInfo::exists(Etat(101)));
    EXPECT_EQ(d::EtatCourant, 100);
    EXPECT_EQ(d::DernierEtat, 100);
    // Snapshot 100 is the page as shown.
    mod_UndoRedo::AnnulerRetablir(false);
    mod_UndoRedo::AnnulerRetablir(true);
    EXPECT_EQ(NomDernier(), "101");
}

TEST_F(DocumentUndoTest, AChangeAfterTwoUndosDropsTheRedoStates) {
    Pas(1, 10);
    const QByteArray neuf = ReadTestFile(Etat(9));
    mod_UndoRedo::AnnulerRetablir(false);
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::EtatCourant, 8);
    Pas(11, 11);
    EXPECT_TRUE(QFileInfo::exists(Etat(9)));
    EXPECT_NE(ReadTestFile(Etat(9)), neuf);
    EXPECT_FALSE(QFileInfo::exists(Etat(10)));
    EXPECT_EQ(d::DernierEtat, 9);
    EXPECT_EQ(d::EtatCourant, 9);
    EXPECT_EQ(d::RetablirPossible, vb::False);
}

TEST_F(DocumentUndoTest, TheEnvelopeModeWritesNothingAndThePictureModeHandsOver) {
    d::ModeOutil = 16;
    mod_UndoRedo::SauverEtat(true);
    EXPECT_EQ(d::PageModifiee, vb::True);
    d::ModeOutil = 18;
    d::SousModeOutil = 7;
    mod_UndoRedo::SauverEtat(true);
    EXPECT_EQ(d::DernierEtat, 0);
    EXPECT_FALSE(QFileInfo::exists(Etat(1)));
}

TEST_F(DocumentUndoTest, APageWithoutObjectsReadsBackAsTheReservedSlotAlone) {
    mod_UndoRedo::InitialiserEtats();
    Pas(1, 1);
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::Objets.size(), 1u);
    EXPECT_EQ(d::ObjetCourant, 0);
}

TEST_F(DocumentUndoTest, TheIndexNamesTheStateShownForRecovery) {
    Pas(1, 3);
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(mod_UndoRedo::EtatARecuperer(d::DossierUndo), Etat(2));
    QFile::remove(undo_files::CheminIndex(d::DossierUndo));
    EXPECT_EQ(mod_UndoRedo::EtatARecuperer(d::DossierUndo), Etat(3));
}

TEST_F(DocumentUndoTest, APageChangeRestartsTheRing) {
    Pas(1, 3);
    mod_Pages::AjouterPage();
    EXPECT_EQ(d::NombrePages, 2);
    EXPECT_EQ(d::DernierEtat, 1);
    mod_Pages::AllerPage(1, true, true);
    Pas(4, 5);
    mod_UndoRedo::BarrierePages();
    EXPECT_EQ(d::DernierEtat, 1);
    EXPECT_EQ(d::EtatCourant, 1);
    EXPECT_FALSE(QFileInfo::exists(Etat(2)));
    EXPECT_EQ(d::AnnulerPossible, vb::False);
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(NomDernier(), "5");
}

// The restart after a page change writes the new state, with its index,
// before any older state goes: stopped after any of its steps, the folder
// still gives recovery a whole state, the old one or the new one. When the
// new one cannot be written the older ones go all the same, since they no
// longer match the pages, and the user is told once.
TEST_F(DocumentUndoTest, ARestartNeverLeavesTheFolderWithoutAWholeState) {
    Pas(1, 3);
    const QByteArray ancien = ReadTestFile(Etat(3));
    Changer(4);
    std::vector<QByteArray> recuperables;
    qb::OnDiskChange([&] { recuperables.push_back(ReadTestFile(mod_UndoRedo::EtatARecuperer(d::DossierUndo))); });
    mod_UndoRedo::BarrierePages();
    qb::OnDiskChange(nullptr);
    const QByteArray nouveau = ReadTestFile(Etat(1));
    ASSERT_NE(nouveau, ancien);
    ASSERT_GE(recuperables.size(), 2u);
    for (const QByteArray& r : recuperables) EXPECT_TRUE(r == ancien || r == nouveau);
    EXPECT_EQ(recuperables.back(), nouveau);
    EXPECT_EQ(QDir(d::DossierUndo).entryList(QDir::Files), (QStringList{"EtatCourant.idx", "SAVDAT1.dat"}));

    Pas(5, 6);
    undo_files::DefinirOperations({[](const QString&, const QByteArray&) { return false; }, {}});
    mod_UndoRedo::BarrierePages();
    undo_files::DefinirOperations({});
    EXPECT_TRUE(QDir(d::DossierUndo).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(d::DernierEtat, 0);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::UndoNonEnregistre));
}

// Each fault leaves the page as it was and says so once.
TEST_F(DocumentUndoTest, FaultsLeaveThePageAsItWasWithOneMessage) {
    struct Cas {
        const char* nom;
        std::function<void()> panne;
        std::function<void()> action;
    };
    const std::vector<Cas> cas = {
        {"missing snapshot", [] { QFile::remove(Etat(4)); }, [] { mod_UndoRedo::AnnulerRetablir(false); }},
        {"truncated snapshot",
         [] {
             QFile f(Etat(4));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() / 2);
         },
         [] { mod_UndoRedo::AnnulerRetablir(false); }},
        {"snapshot of garbage", [] { ASSERT_TRUE(WriteTestFile(Etat(4), QByteArray(4000, '\xff'))); },
         [] { mod_UndoRedo::AnnulerRetablir(false); }},
        {"full disk",
         [] { undo_files::DefinirOperations({[](const QString&, const QByteArray&) { return false; }, {}}); },
         [] {
             Changer(6);
             mod_UndoRedo::SauverEtat(true);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        undo_files::DefinirOperations({});
        mod_UndoRedo::EffacerEtats();
        d::Objets.assign(1, mod_Pages::EmplacementVide());
        d::DernierEtat = d::EtatCourant = 0;
        Pas(1, 5);
        c.panne();
        const std::vector<ObjetDessin> avant = d::Objets;
        const int32_t courant = d::EtatCourant;
        qb::DialogScript local;
        c.action();
        EXPECT_EQ(local.asked().size(), 1u);
        if (std::string(c.nom) != "full disk") {
            EXPECT_TRUE(d::Objets == avant);
            EXPECT_EQ(d::EtatCourant, courant);
        } else {
            // The counters stay on the last state written, and a second
            // failure is not reported again.
            EXPECT_EQ(d::EtatCourant, 5);
            EXPECT_EQ(d::DernierEtat, 5);
            Changer(7);
            mod_UndoRedo::SauverEtat(true);
            EXPECT_EQ(local.asked().size(), 1u);
            // Undo shows the newest state that was written.
            undo_files::DefinirOperations({});
            mod_UndoRedo::AnnulerRetablir(false);
            EXPECT_EQ(d::EtatCourant, 5);
            EXPECT_EQ(NomDernier(), "5");
        }
    }
}

TEST_F(DocumentUndoTest, AFailedRenameStopsTheRotationAndKeepsTheRingInOrder) {
    Pas(1, 100);
    // The rename of file 5 onto 4 fails.
    undo_files::DefinirOperations({{}, [](const QString& de, const QString& vers) {
                                       if (de.endsWith("SAVDAT5.dat")) return false;
                                       return std::rename(QFile::encodeName(de).constData(),
                                                          QFile::encodeName(vers).constData()) == 0;
                                   }});
    Pas(101, 101);
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(d::DernierEtat, 3);
    EXPECT_EQ(d::EtatCourant, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(QFileInfo::exists(Etat(k))) << k;
    // Files 1 to 3 now hold states 2 to 4: undo walks them in order.
    undo_files::DefinirOperations({});
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::EtatCourant, 3);
    EXPECT_EQ(NomDernier(), "4");
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(NomDernier(), "3");
    EXPECT_EQ(script.asked().size(), 1u);
}

TEST_F(DocumentUndoTest, UndoRebuildsAPictureFromItsFileIntoItsFrame) {
    QImage photo(20, 10, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 30, 30));
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(photo.save(fichier));
    Changer(1);
    ObjetDessin& o = d::Objets[1];
    o.TypeObjet = 10;
    o.FichierImage = fichier;
    o.PointsCadre[0] = {10, 10};
    o.PointsCadre[1] = {50, 30};
    o.ElementsMatrice = {2, 0, 0, 2, 5, 7};
    mod_UndoRedo::SauverEtat(true);
    Changer(2);
    mod_UndoRedo::SauverEtat(true);
    mod_UndoRedo::AnnulerRetablir(false);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& lu = d::Objets[1];
    EXPECT_TRUE(lu.Brosse);
    // The frame (10, 10)-(50, 30) in object space is (2.5, 1.5)-(22.5, 11.5) before
    // the object's matrix: 20 x 10, from (2, 2) once rounded half to even.
    EXPECT_EQ(d::ImageAffLargeur, 20);
    EXPECT_EQ(d::ImageAffHauteur, 10);
    ASSERT_GT(d::ImageLargeur, 0);
    // The picture's first pixel lands on the frame's corner through the object's matrix.
    const QPointF coin = qb::MatrixFromElements(lu.ElementsMatriceTexture).map(QPointF(0, 0));
    EXPECT_NEAR(coin.x(), 2 * d::ImagePositionX + 5, 1e-4);
    EXPECT_NEAR(coin.y(), 2 * d::ImagePositionY + 7, 1e-4);
    EXPECT_FLOAT_EQ(lu.ElementsMatriceTexture[0], 2 * 20.0f / float(d::ImageLargeur));
}

TEST_F(DocumentUndoTest, AfterUndoOneSelectedObjectIsDeselectedAndSeveralStaySelected) {
    struct Cas {
        std::vector<int> selectionnes;
        bool multi;
    };
    const std::vector<Cas> cas = {{{2}, false}, {{1, 3}, true}};
    for (const Cas& c : cas) {
        mod_UndoRedo::EffacerEtats();
        d::Objets.assign(1, mod_Pages::EmplacementVide());
        d::DernierEtat = d::EtatCourant = 0;
        Pas(1, 3);
        for (int i : c.selectionnes) d::Objets[size_t(i)].Selectionne = vb::True;
        mod_UndoRedo::SauverEtat(true);
        Pas(4, 4);
        mod_UndoRedo::AnnulerRetablir(false);
        EXPECT_EQ(d::MultiSelection, vb::ToBool16(c.multi));
        for (int i : c.selectionnes) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::ToBool16(c.multi)) << i;
        EXPECT_EQ(d::ObjetCourant, 3);
    }
}

} // namespace
