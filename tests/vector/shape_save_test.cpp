// Saving objects as shape files: the preview picture, the name prompt and
// its refusals, the multiple save, failures that must not look like
// successes, and the library's default shape.
#include "shape_fixture.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QFile>
#include <QtEndian>

#include <sys/mount.h>
#include <unistd.h>

namespace {

namespace D = mod_Declaration;

// One preview pixel as its 5-bit channels.
struct Pixel {
    // Each channel runs from 0 to 31.
    int r, g, b;
    bool blanc() const { return r == 31 && g == 31 && b == 31; }
    // Below the middle of the range on all channels. The limit leaves room for smoothed edges,
    // where a black line is not fully black.
    bool sombre() const { return r < 16 && g < 16 && b < 16; }
};

// Reads the pixel from a row of 400 bytes: (50, 50) lies at 50 * 400 + 100 = 20100. Blue is in the
// low five bits, green in the next five, red above them; the top bit is ignored.
Pixel A(const QByteArray& apercu, int x, int y) {
    const uint16_t v = qFromLittleEndian<uint16_t>(reinterpret_cast<const uchar*>(apercu.constData()) + y * 400 + 2 * x);
    return {(v >> 10) & 31, (v >> 5) & 31, v & 31};
}

// Adds objects with a visible outline to the base fixture, since a preview can be judged only if
// something dark is drawn.
class ShapeSaveTest : public ShapeFixture {
protected:
    // The object as the current one, with a black outline of 2 and, when
    // asked, a black fill.
    int Objet(std::vector<NoeudChemin> noeuds, bool ferme, bool rempli = false) {
        const int k = Poser(std::move(noeuds), ferme);
        // Opaque black. The value is too large for a signed 32-bit literal, so it is written
        // unsigned and cast.
        O(k).CouleurBordure = int32_t(0xFF000000u);
        O(k).EpaisseurBordure = 2;
        if (rempli) O(k).Brosse = std::make_shared<QBrush>(Qt::black);
        return k;
    }
    QString MesFormes(const QString& nom) const { return mod_Shape::DossierMesFormes() + nom; }
    size_t Messages() const {
        size_t n = 0;
        for (const auto& d : script.asked()) n += d.kind == qb::ScriptedDialog::Kind::MessageBox;
        return n;
    }
};

TEST_F(ShapeSaveTest, ThePreviewFitsTheShapeIntoTheSquareWithAMargin) {
    struct Point {
        int x, y;
        bool sombre;
    };
    // A shape to draw, and sample points with the side they must fall on: dark or pure white.
    struct Cas {
        const char* nom;
        std::vector<NoeudChemin> noeuds;
        bool ferme, rempli;
        std::vector<Point> points;
    };
    // The shape is fitted into 80 x 80, with a margin of 10. For the rectangle s = 80 / 200 = 0.4,
    // which makes it 80 x 40, and dy = (80 - 40) / 2 = 20. It then covers 10 to 90 across and 30
    // to 70 down, so (11, 31) is dark while (50, 26) and (6, 50) stay white.
    const Cas cas[] = {
        {"line (10, 50)-(90, 50): s = 1, dy = 39.5", {Droit({10, 50}, {90, 50}, true)}, false, false,
         {{12, 49, true}, {50, 49, true}, {88, 49, true}, {5, 50, false}, {95, 50, false}, {50, 45, false}}},
        {"segment (50, 20)-(53, 60): s = 2, dx = 39", {Droit({50, 20}, {53, 60}, true)}, false, false,
         {{52, 50, true}, {50, 12, true}, {30, 50, false}, {70, 50, false}}},
        {"(0, 0)-(30, 40) by its region bounds", {Droit({0, 0}, {30, 40}, true)}, false, false,
         {{50, 50, true}, {21, 11, true}, {79, 89, true}, {80, 20, false}}},
        {"rectangle 200 x 100: s = 0.4, dy = 20", Rectangle(0, 0, 200, 100), true, true,
         {{50, 50, true}, {11, 31, true}, {89, 69, true}, {50, 26, false}, {50, 74, false}, {6, 50, false}, {94, 50, false}}},
    };
    for (const Cas& c : cas) {
        // Back to entry 0 alone, so each case draws its own object and none left from the case
        // before.
        D::Objets.assign(1, ObjetDessin{});
        Objet(c.noeuds, c.ferme, c.rempli);
        mod_Shape::CreerApercuForme(100, 100);
        const QByteArray& a = D::ApercuForme;
        // 100 rows of 400 bytes and one more byte at the end.
        ASSERT_EQ(a.size(), 40001) << c.nom;
        for (const Point& p : c.points) {
            const Pixel px = A(a, p.x, p.y);
            if (p.sombre)
                EXPECT_TRUE(px.sombre()) << c.nom << " at " << p.x << ", " << p.y;
            else
                EXPECT_TRUE(px.blanc()) << c.nom << " at " << p.x << ", " << p.y;
        }
        // The 100 pixels use the first 200 bytes of a row; the second half has to stay zero.
        for (int r = 0; r < 100; ++r)
            for (int k = 200; k < 400; ++k) ASSERT_EQ(a[r * 400 + k], 0) << c.nom << " row " << r << " byte " << k;
        EXPECT_EQ(a[40000], 0) << c.nom;
        // The first pixel is white, 0x7FFF with the low byte first. The casts keep 0xFF from being
        // read as a negative char.
        EXPECT_EQ(uint8_t(a[0]), 0xFF) << c.nom;
        EXPECT_EQ(uint8_t(a[1]), 0x7F) << c.nom;
    }
}

TEST_F(ShapeSaveTest, QuestionsThatEndTheSaveWithoutAFile) {
    // No current object: only the message.
    script.answerMessage(vb::vbOK);
    mod_Shape::EnregistrerForme(QString(), true, true);
    // The list of dialogs is never emptied in this test, so sizes and indexes below go on counting
    // from the earlier steps.
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, "#1028");

    // Several objects selected and the question answered No.
    Objet(Rectangle(0, 0, 10, 10), true);
    D::MultiSelection = vb::True;
    script.answerMessage(vb::vbNo);
    mod_Shape::EnregistrerForme(QString(), true, true);
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[1].text, "#1092\r\n#1093");
    // Without this the saves that follow would ask the question about several objects first.
    D::MultiSelection = vb::False;

    // A name of spaces: No asks again, Yes ends.
    script.answerText(QStringLiteral("   "));
    script.answerMessage(vb::vbNo);
    script.answerText(QStringLiteral(" "));
    script.answerMessage(vb::vbYes);
    mod_Shape::EnregistrerForme(QString(), true, true);
    // Two dialogs from before, then two prompts with one question each: 2 + 4 = 6.
    ASSERT_EQ(script.asked().size(), 6u);
    EXPECT_EQ(script.asked()[2].text, "#1042");
    EXPECT_EQ(script.asked()[2].title, "#1043");
    EXPECT_EQ(script.asked()[3].text, "#672");
    EXPECT_EQ(script.asked()[3].title, "#1041");
    EXPECT_EQ(script.asked()[4].kind, qb::ScriptedDialog::Kind::Text);

    // Coeur exists: No ends and the file stays; Yes asks again.
    ASSERT_TRUE(WriteTestFile(MesFormes("Coeur.vxs"), "ancien"));
    script.answerText(QStringLiteral("Coeur"));
    // The answers work the other way round from the empty name above: here No ends the save, there
    // No asked for a name again.
    script.answerMessage(vb::vbNo);
    mod_Shape::EnregistrerForme(QString(), true, true);
    EXPECT_EQ(script.asked().back().text, "#1044");
    script.answerText(QStringLiteral("Coeur"));
    script.answerMessage(vb::vbYes);
    script.answerText(std::nullopt);
    mod_Shape::EnregistrerForme(QString(), true, true);
    EXPECT_EQ(script.asked().back().kind, qb::ScriptedDialog::Kind::Text);
    EXPECT_EQ(ReadTestFile(MesFormes("Coeur.vxs")), "ancien");
    EXPECT_EQ(QDir(mod_Shape::DossierMesFormes()).entryList(QDir::Files), QStringList{"Coeur.vxs"});
    // No step so far wrote a file, so the save indicator must not have been shown once.
    EXPECT_EQ(indicateurs, 0);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(ShapeSaveTest, NamesThatWouldLeaveTheFolderAreRefusedAndAskedAgain) {
    Objet(Rectangle(0, 0, 10, 10), true);
    // The backslash is refused as well, although it is an ordinary character in a Linux file name.
    for (const char* nom : {"../x", "a/b", ".", "..", "..\\x"}) {
        script.answerText(QString::fromUtf8(nom));
        script.answerMessage(vb::vbOK);
    }
    // A refused name always leads back to the prompt, so the loop needs a prompt without an answer
    // to end.
    script.answerText(std::nullopt);
    mod_Shape::EnregistrerForme(QString(), true, true);
    EXPECT_EQ(Messages(), 5u);
    EXPECT_TRUE(script.asked()[1].text.contains("../x"));
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_FALSE(QFileInfo::exists(mod_Shape::DossierMesFormes() + "../x.vxs"));
    // The same target written without the detour through MesFormes, since a path with ".." cannot
    // be resolved while that folder does not exist.
    EXPECT_FALSE(QFileInfo::exists(home.dataHome() + "/Quillobant/Ressources/Forme/x.vxs"));
    EXPECT_TRUE(QDir(mod_Shape::DossierMesFormes()).entryList(QDir::Files).isEmpty());
}

TEST_F(ShapeSaveTest, ASaveWritesTheObjectAndTheLastReservedValueIntoACreatedFolder) {
    // No shape file read yet: the reserved value is 0.
    const int k = Objet({Droit({0, 0}, {40, 0}, true), Droit({40, 0}, {0, 30})}, false);
    // The folder must be absent here, so that the save is what creates it.
    ASSERT_FALSE(QFileInfo::exists(mod_Shape::DossierMesFormes()));
    // The spaces around the name are dropped and the accent is kept.
    script.answerText(QStringLiteral(" Étoile "));
    mod_Shape::EnregistrerForme(QString(), true, true);
    const QByteArray b = ReadTestFile(MesFormes("Étoile.vxs"));
    // A shape file has 40019 bytes plus 66 for each node; the two nodes make 40151.
    ASSERT_EQ(b.size(), 40019 + 66 * 2);
    const auto f = shape_file::Decoder(b);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Reserve, 0);
    EXPECT_FALSE(f->Ferme());
    EXPECT_EQ(f->Noeuds[1].Fin(), O(k).Noeuds[1].Fin());
    EXPECT_EQ(indicateurs, 1);
    EXPECT_EQ(panneaux, std::vector<int32_t>{6});

    // After inserting a file whose reserved value is 0x12345678, the next
    // file written carries it.
    mod_Shape::InsererForme(Ecrire("lu.vxs", Rectangle(0, 0, 10, 10), true, 0x12345678));
    // The path is given, so no name is asked for and no answer is queued.
    mod_Shape::EnregistrerForme(MesFormes("Suivante.vxs"), false, false);
    const auto g = shape_file::Lire(MesFormes("Suivante.vxs"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Reserve, 0x12345678);
    // The shape drawn first is open and the inserted one closed, so it is the inserted object that
    // was saved here.
    EXPECT_TRUE(g->Ferme());
}

TEST_F(ShapeSaveTest, AReadOnlyFolderGivesAMessageNamingTheFileAndNoSaveIndicator) {
    Objet(Rectangle(0, 0, 10, 10), true);
    const QString dossier = mod_Shape::DossierMesFormes();
    // The folder has to exist before it can serve as a mount point or lose its write permission.
    QDir().mkpath(dossier);
    const QByteArray natif = QFile::encodeName(dossier);
    // Root writes through permissions: a read-only file system stands in.
    const bool monte = ::geteuid() == 0 &&
                       ::mount("tmpfs", natif.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
    if (!monte) QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
    // If neither way made the folder read-only, the save would succeed and the test would prove
    // nothing, so it is skipped.
    if (!monte && QFileInfo(dossier).isWritable()) GTEST_SKIP() << "no read-only folder can be made here";
    script.answerText(QStringLiteral("Bloquee"));
    script.answerMessage(vb::vbOK);
    mod_Shape::EnregistrerForme(QString(), true, true);
    // Listed while the folder is still read-only, since unmounting would show another content.
    // Hidden files are included to find a temporary file left behind.
    const QStringList restes = QDir(dossier).entryList(QDir::Files | QDir::Hidden);
    // Undone before the first ASSERT below, which would leave the test early and keep the folder
    // mounted or locked.
    if (monte)
        ::umount2(natif.constData(), MNT_DETACH);
    else
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(Messages(), 1u);
    EXPECT_TRUE(script.asked().back().text.contains("Bloquee.vxs"));
    EXPECT_TRUE(restes.isEmpty());
    EXPECT_EQ(indicateurs, 0);
    EXPECT_TRUE(panneaux.empty());
}

TEST_F(ShapeSaveTest, AMultipleSaveNumbersTheFilesByObjectPastTakenNames) {
    // The chosen name serves as a stem, and with or without its extension it must lead to the same
    // files.
    for (const char* choisi : {"Fleur.vxs", "Fleur"}) {
        D::Objets.assign(1, ObjetDessin{});
        QDir(mod_Shape::DossierMesFormes()).removeRecursively();
        // Widths of 10 to 50 make the objects tell themselves apart in the files.
        for (int k = 1; k <= 5; ++k) Objet(Rectangle(0, 0, 10.0f * k, 10), true);
        D::Objets[2].Selectionne = D::Objets[5].Selectionne = vb::True;
        // Object 1 is current but not marked as selected, so it gets no file.
        D::ObjetCourant = 1;
        D::MultiSelection = vb::True;
        ASSERT_TRUE(WriteTestFile(MesFormes("Fleur_2.vxs"), "pris"));
        script.answerMessage(vb::vbYes);
        script.answerFile(mod_Shape::DossierMesFormes() + choisi);
        mod_Shape::EnregistrerForme(QString(), true, true);
        QStringList fichiers = QDir(mod_Shape::DossierMesFormes()).entryList(QDir::Files);
        // Two new files for two selected objects. The numbers are not consecutive, and the taken
        // Fleur_2 is passed over instead of replaced.
        EXPECT_EQ(fichiers, (QStringList{"Fleur_2.vxs", "Fleur_3.vxs", "Fleur_6.vxs"})) << choisi;
        // The save goes through the objects by making them current, and the last one saved stays
        // so.
        EXPECT_EQ(D::ObjetCourant, 5) << choisi;
        const auto f = shape_file::Lire(MesFormes("Fleur_6.vxs"));
        ASSERT_TRUE(f) << choisi;
        // 10 * 5 = 50, so this file holds object 5.
        EXPECT_EQ(f->Noeuds[0].Fin().X, 50) << choisi;
        EXPECT_EQ(ReadTestFile(MesFormes("Fleur_2.vxs")), "pris") << choisi;
    }
}

TEST_F(ShapeSaveTest, TheDefaultShapeIsWrittenOnceAsAClosedStar) {
    mod_Shape::EcrireFormeDefaut();
    const auto f = shape_file::Lire(mod_Shape::CheminFormeDefaut());
    ASSERT_TRUE(f);
    // Five points and the five corners between them.
    EXPECT_EQ(f->Noeuds.size(), 10u);
    EXPECT_TRUE(f->Ferme());
    // The centre is not dark and (50, 55) is not white, so the star is filled with a shade in
    // between.
    EXPECT_EQ(A(f->Apercu.Pixels, 50, 50).sombre(), false);
    EXPECT_TRUE(A(f->Apercu.Pixels, 2, 2).blanc());
    EXPECT_FALSE(A(f->Apercu.Pixels, 50, 55).blanc());
    // An existing default shape is left as it is.
    ASSERT_TRUE(WriteTestFile(mod_Shape::CheminFormeDefaut(), "garde"));
    // The text written above is no shape file, but its presence is enough to keep the default from
    // being written again.
    mod_Shape::EcrireFormeDefaut();
    EXPECT_EQ(ReadTestFile(mod_Shape::CheminFormeDefaut()), "garde");
}

} // namespace
