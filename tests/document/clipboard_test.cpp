/*
 * Checks that copying, cutting and pasting drawing objects keeps their fields, stacking ranks and
 * handles right, and how a paste chooses between copied objects and what another program put on
 * the system clipboard. The tests work through the globals of mod_Declaration: they mark slots of
 * Objets as selected, call Copier or Couper, which fill ObjetsCopies, then Coller, which appends
 * to Objets, and read both arrays back. Slot 0 of both arrays is a placeholder, so objects start
 * at 1. The globals and the clipboard outlive a test, so the fixture sets them before it and
 * empties them after. Whole objects are compared by their stored bytes, brushes by pointer.
 */
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_Matrice.h"
#include "document/record_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QTransform>
#include <QUrl>

namespace {

namespace d = mod_Declaration;
namespace ccc = mod_CouperCopierColler;

// A square object of layer 1 with a brush and a matrix of its own.
ObjetDessin Carre(int16_t rang, float x) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Visible = vb::True;
    o.Ferme = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    o.Nom = QString("objet %1").arg(rang);
    o.Noeuds.assign(4, NoeudChemin{});
    const PointF a{x, 10}, b{x + 20, 10}, c{x + 20, 30}, e{x, 30};
    const std::array<std::array<PointF, 2>, 4> bords = {{{a, b}, {b, c}, {c, e}, {e, a}}};
    // A straight edge is a cubic whose controls sit on its ends. With x = 80 the first edge is
    // (80,10) (80,10) (100,10) (100,10), and the fourth returns to (80,10).
    for (size_t i = 0; i < 4; ++i) o.Noeuds[i].Points = {bords[i][0], bords[i][0], bords[i][1], bords[i][1]};
    o.Gauche = x, o.Haut = 10, o.Largeur = 20, o.Hauteur = 20;
    // The rank goes into the blue byte, so rank 5 gives 0x80FF0005 and two squares differ in their
    // stored colour too.
    o.CouleursRemplissage[0] = int32_t(0x80FF0000u | uint32_t(rang));
    // A new brush for every square: the tests tell shared handles from copied ones by comparing
    // these pointers.
    o.Brosse = std::make_shared<QBrush>(QColor(255, 0, rang));
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    o.Opacite = 255;
    o.EpaisseurBordure = 1.5f;
    o.Runs.assign(1, RunTexte{});
    o.Lignes.assign(1, LigneTexte{});
    return o;
}

// Gives the bytes the record codec writes for an object, so that one comparison covers what it
// stores. The object comes by value, which lets the selection flag be cleared without touching the
// page. With sansPlace the rank and layer are zeroed as well, for comparing a pasted object with
// its source, since a paste gives it a new place.
QByteArray Octets(ObjetDessin o, bool sansPlace) {
    o.Selectionne = vb::False;
    if (sansPlace) o.Rang = 0, o.Calque = 0;
    qb::BinaryWriter out;
    record_codecs::WriteObjetDessin(out, o);
    return out.bytes();
}

// Offset of the first byte where the stored forms differ; -1 when equal.
qsizetype PremiereDifference(const QByteArray& a, const QByteArray& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return i;
    // When one form is the start of the other, they differ where the shorter one ends: 10 bytes
    // against 12 give 10.
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// Puts a known page of seven squares in the globals before each test and empties them afterwards,
// so no test sees the objects or clipboard of the one before.
class ClipboardTest : public testing::Test {
protected:
    TempHome home;
    qb::DialogScript script;

    void SetUp() override {
        d::CheminImageTemp = home.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        // The picture tests write files under the prefix set above, which needs its folder to
        // exist.
        QDir().mkpath(home.dataHome() + "/Quillobant/ProjetTemporaire");
        // Stacking numbers by slot: 3 5 1 2 7 4 6.
        d::Objets.assign(1, ObjetDessin{});
        int k = 0;
        // Slot s lies at x = 40 * (s - 1). Slot 3, the one with rank 1, spans 80 to 100, which is
        // the frame the tests on moved pastes give for it.
        for (int16_t rang : {3, 5, 1, 2, 7, 4, 6}) d::Objets.push_back(Carre(rang, float(40 * k++)));
        d::ObjetsCopies.assign(1, ObjetDessin{});
        d::IndexObjetCopie = 0;
        d::ObjetCourant = 0;
        d::ModeOutil = 0;
        d::MultiSelection = vb::False;
        d::CalqueCourant = 1;
        d::EtatsCalques.assign(2, vb::True);
        d::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        d::Zoom = 1;
        d::DecalageX = d::DecalageY = 0;
        // With the frame and the last click both at zero a paste stays in place, which the byte
        // comparison of the first test relies on.
        d::CadreSelection = {};
        d::DernierClicX = d::DernierClicY = 0;
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        d::Objets.clear();
        d::ObjetsCopies.clear();
        d::IndexObjetCopie = 0;
        d::ObjetCourant = 0;
        d::TableCalques = {};
        d::EtatsCalques.clear();
        QGuiApplication::clipboard()->clear();
    }
    // Marks the slots and makes the first one listed current, so the list must not be empty. Flags
    // set earlier stay set; a test that wants another selection clears them itself.
    void Selectionner(std::initializer_list<int> slots) {
        for (int s : slots) d::Objets[size_t(s)].Selectionne = vb::True;
        d::ObjetCourant = *slots.begin();
        d::MultiSelection = slots.size() > 1 ? vb::True : vb::False;
    }
};

// Slots 2, 4 and 5 hold stacking numbers 5, 2 and 7.
TEST_F(ClipboardTest, CopyAndPasteFollowTheStackingOrderAndKeepEveryField) {
    Selectionner({2, 4, 5});
    // Taken before the copy and listed by rising rank, the order in which the copies are expected.
    // These are values, but their Brosse still points to the page's own brushes.
    const std::vector<ObjetDessin> sources = {d::Objets[4], d::Objets[2], d::Objets[5]}; // 2, 5, 7
    ccc::Copier(true, true);
    ASSERT_EQ(d::ObjetsCopies.size(), 4u);
    // Slot 2 is the current object, and its copy also lands at index 2, because its rank 5 is the
    // second of 2, 5 and 7.
    EXPECT_EQ(d::IndexObjetCopie, 2);
    for (size_t v = 1; v <= 3; ++v) {
        // Rank and layer are compared here as well: a copy keeps the place of its source, and the
        // paste is what changes it.
        EXPECT_EQ(PremiereDifference(Octets(d::ObjetsCopies[v], false), Octets(sources[v - 1], false)), -1);
        EXPECT_EQ(d::ObjetsCopies[v].Selectionne, vb::False);
        EXPECT_NE(d::ObjetsCopies[v].Brosse, sources[v - 1].Brosse); // handles of its own
    }

    ccc::Coller();
    // Eight elements with the placeholder, plus three pasted ones in slots 8 to 10.
    ASSERT_EQ(d::Objets.size(), 11u);
    for (size_t v = 0; v < 3; ++v) {
        const ObjetDessin& colle = d::Objets[8 + v];
        EXPECT_EQ(colle.Rang, 8 + int(v)); // above the layer's top, in copy order
        EXPECT_EQ(PremiereDifference(Octets(colle, true), Octets(sources[v], true)), -1);
        EXPECT_EQ(colle.Selectionne, vb::True);
        EXPECT_NE(colle.Brosse, d::ObjetsCopies[v + 1].Brosse);
    }
    // The last object pasted, the topmost one, becomes current.
    EXPECT_EQ(d::ObjetCourant, 10);
    EXPECT_EQ(d::MultiSelection, vb::True);
    // The selection passes from the sources to the pasted objects.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(d::Objets[size_t(i)].Selectionne, vb::False);

    // A second paste gives another, independent set.
    ccc::Coller();
    ASSERT_EQ(d::Objets.size(), 14u);
    EXPECT_NE(d::Objets[11].Brosse, d::Objets[8].Brosse);
    // The ranks go on from the first paste: 7 objects and two sets of 3 make 13.
    EXPECT_EQ(d::Objets[13].Rang, 13);
}

// A locked object is left out even when selected, and a selection of two then counts as one.
TEST_F(ClipboardTest, LockedObjectsStayOutAndASinglePasteIsJustCurrent) {
    Selectionner({2, 4});
    d::Objets[4].Verrouille = vb::True;
    ccc::Copier(true, true);
    ASSERT_EQ(d::ObjetsCopies.size(), 2u);
    // Slot 2 with rank 5 is what remains; the locked slot 4 had rank 2 and would have come first.
    EXPECT_EQ(d::ObjetsCopies[1].Rang, 5);
    ccc::Coller();
    EXPECT_EQ(d::MultiSelection, vb::False);
    EXPECT_EQ(d::ObjetCourant, 8);
    // One pasted object is current without being flagged as selected, unlike a pasted group.
    EXPECT_EQ(d::Objets[8].Selectionne, vb::False);
}

TEST_F(ClipboardTest, NothingCopiedWithoutACurrentObject) {
    QGuiApplication::clipboard()->setText("kept");
    ccc::Copier(true, true);
    // SetUp leaves no current object, so the copy stops before touching the stored copies, and the
    // text from outside still counts as new.
    EXPECT_EQ(d::IndexObjetCopie, 0);
    EXPECT_FALSE(ccc::PressePapierVide());
    ccc::Coller(); // the text of the system clipboard, not objects: a new text frame
    ASSERT_EQ(d::Objets.size(), 9u);
    EXPECT_EQ(d::Objets[8].TypeObjet, 6);
    EXPECT_EQ(d::Objets[8].Runs[0].Texte, "kept");
}

// Cutting hands the objects over with their brushes, where copying makes new ones, and renumbers
// the objects left on the page.
TEST_F(ClipboardTest, CutMovesTheHandlesAndClosesTheStackingGaps) {
    Selectionner({2, 4, 5});
    const auto brosse = d::Objets[2].Brosse;
    ccc::Couper(true);
    ASSERT_EQ(d::Objets.size(), 5u);
    std::vector<int> rangs;
    // The ranks left are 3, 1, 4 and 6; closing the gaps turns them into 2, 1, 3 and 4. They are
    // sorted because the set is what counts, not the slots.
    for (size_t i = 1; i < d::Objets.size(); ++i) rangs.push_back(d::Objets[i].Rang);
    std::sort(rangs.begin(), rangs.end());
    EXPECT_EQ(rangs, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(d::ObjetCourant, 0);
    // The object of slot 2 is again the second copy, after the one of rank 2.
    EXPECT_EQ(d::ObjetsCopies[2].Brosse, brosse);
    ccc::Coller();
    // Four objects were left, so the paste fills slots 5 to 7 and the second copy lands in slot 6.
    EXPECT_EQ(d::Objets[6].Brosse, brosse); // the cut object's own handles come back
}

TEST_F(ClipboardTest, PastedObjectsMoveToTheLastClick) {
    d::OptionsTransformation = {true, true};
    Selectionner({3});
    // The top left corner of this frame is what lands on the click: from (80,10) to (300,200) the
    // shape moves by (220,190), and its first point is that same corner.
    d::CadreSelection = {80, 10, 20, 20};
    ccc::Copier(true, true);
    d::DernierClicX = 300, d::DernierClicY = 200;
    ccc::Coller();
    const PointF debut = d::Objets[8].Noeuds[0].Points[0];
    EXPECT_FLOAT_EQ(debut.X, 300);
    EXPECT_FLOAT_EQ(debut.Y, 200);
}

// The shadow is placed from the object's frame, which the project file also
// stores: once pasted, each shadowed copy has the frame of its moved outline
// and its shadow sits where the copied shape's does, shifted by the paste.
TEST_F(ClipboardTest, PastedShadowsKeepTheirOffsetFromTheirShapes) {
    // The copies are slots listed by rising rank, because the originals are later matched with the
    // pasted slots by position. The selection frame must enclose them: slots 2 and 5 span x from
    // 40 to 180, hence the width of 140.
    const struct {
        const char* cas;
        std::vector<int> copies;
        RectangleF cadreSelection;
    } cas[] = {
        {"one shadowed shape", {3}, {80, 10, 20, 20}},
        {"two shadowed shapes", {2, 5}, {40, 10, 140, 20}},
    };
    const QPointF decalage(120, -60);
    d::OptionsTransformation = {true, true};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The modes count up within a case, so the pair is tested with shadow modes 1 and 2.
        int16_t mode = 1;
        for (int s : c.copies) {
            ObjetDessin& o = d::Objets[size_t(s)];
            o.ModeOmbre = mode++;
            o.FlouOmbre = 4;
            // The shadow centre lies 20 right of and below the middle of the shape: (110,40) for
            // slot 3, whose middle is (90,20).
            o.CentreOmbre = {o.Gauche + o.Largeur / 2 + 20, o.Haut + o.Hauteur / 2 + 20};
            o.Selectionne = vb::True;
        }
        std::vector<ObjetDessin> originaux;
        for (int s : c.copies) originaux.push_back(d::Objets[size_t(s)]);
        d::ObjetCourant = c.copies.back();
        d::MultiSelection = vb::ToBool16(c.copies.size() > 1);
        d::CadreSelection = c.cadreSelection;
        ccc::Copier(true, true);
        // Clicking at the frame's corner plus the offset makes the paste move by exactly that
        // offset: (200,-50) for the first case.
        d::DernierClicX = float(c.cadreSelection.Gauche + decalage.x());
        d::DernierClicY = float(c.cadreSelection.Haut + decalage.y());
        // Read anew for each case because the page keeps the earlier pastes: 8 in the first case,
        // 9 in the second.
        const size_t premier = d::Objets.size();
        ccc::Coller();
        ASSERT_EQ(d::Objets.size(), premier + c.copies.size());
        for (size_t v = 0; v < originaux.size(); ++v) {
            SCOPED_TRACE(v);
            const ObjetDessin& colle = d::Objets[premier + v];
            ASSERT_TRUE(colle.Chemin);
            const QRectF contour = colle.Chemin->toQPainterPath().boundingRect();
            EXPECT_NEAR(colle.Gauche, contour.left(), 1e-3);
            EXPECT_NEAR(colle.Haut, contour.top(), 1e-3);
            EXPECT_NEAR(colle.Largeur, contour.width(), 1e-3);
            EXPECT_NEAR(colle.Hauteur, contour.height(), 1e-3);
            // The matrix of the source comes from the snapshot taken before the copy, that of the
            // pasted object from its new frame.
            const auto avant = mod_Matrice::MatriceOmbre(originaux[v]);
            const auto apres = mod_Matrice::MatriceOmbre(colle);
            ASSERT_TRUE(avant && apres);
            // Three points not in line fix an affine map, so agreement on them means agreement
            // everywhere. Both the point and its image must shift by the paste offset.
            for (const QPointF p : {QPointF(0, 0), QPointF(originaux[v].Gauche, 10), QPointF(150, 30)}) {
                const QPointF attendu = avant->map(p) + decalage;
                const QPointF obtenu = apres->map(p + decalage);
                EXPECT_NEAR(obtenu.x(), attendu.x(), 1e-3) << p.x() << "," << p.y();
                EXPECT_NEAR(obtenu.y(), attendu.y(), 1e-3) << p.x() << "," << p.y();
            }
        }
    }
}

// Each paste of a picture gets a file of its own under the next number, so two pasted pictures do
// not share one file.
TEST_F(ClipboardTest, PastingAPictureTwiceMakesTwoFiles) {
    Selectionner({1});
    d::Objets[1].TypeObjet = 10;
    d::Objets[1].FichierImage = d::CheminImageTemp + "1.png";
    ASSERT_TRUE(WriteTestFile(d::Objets[1].FichierImage, "pixels"));
    ccc::Copier(true, true);
    ccc::Coller();
    ccc::Coller();
    EXPECT_EQ(d::Objets[8].FichierImage, d::CheminImageTemp + "2.png");
    EXPECT_EQ(d::Objets[9].FichierImage, d::CheminImageTemp + "3.png");
    EXPECT_EQ(ReadTestFile(d::Objets[9].FichierImage), "pixels");
    // The stored copy keeps the first name; the pastes give new names to the pasted objects alone.
    EXPECT_EQ(d::ObjetsCopies[1].FichierImage, d::CheminImageTemp + "1.png");
}

// A picture whose file is gone keeps the name it had: no object names a
// file that was never written.
TEST_F(ClipboardTest, PictureWithoutItsFileIsNotGivenANewName) {
    Selectionner({1});
    d::Objets[1].TypeObjet = 10;
    d::Objets[1].FichierImage = d::CheminImageTemp + "9.png";
    ccc::Copier(true, true);
    ccc::Coller();
    EXPECT_EQ(d::Objets[8].FichierImage, d::CheminImageTemp + "9.png");
    EXPECT_FALSE(QFile::exists(d::CheminImageTemp + "1.png"));
}

TEST_F(ClipboardTest, PasteIntoAnEmptyLayer) {
    // Layers 1 (ranks 1 to 7), 2 empty and 3 empty; 2 links to 1 (listed
    // after it), 3 has no layer after it.
    d::EtatsCalques.assign(4, vb::True);
    // The link of layer 2 to layer 1 is held from both sides: entry 2 of the first table is 1,
    // entry 1 of the second is 2.
    d::TableCalques = {std::vector<int32_t>{0, 0, 1, 20000}, std::vector<int32_t>{0, 2, 0, 0}};
    Selectionner({3}); // rank 1
    ccc::Copier(true, true);
    d::Objets[3].Selectionne = vb::False;

    d::CalqueCourant = 2;
    ccc::Coller();
    // Layer 2 comes right above layer 1, whose top is rank 7, so its first object takes rank 8.
    // Once it holds an object, both sides of the link are zeroed.
    EXPECT_EQ(d::Objets[8].Rang, 8);
    EXPECT_EQ(d::Objets[8].Calque, 2);
    EXPECT_EQ(d::TableCalques[0][2], 0);
    EXPECT_EQ(d::TableCalques[1][1], 0);

    d::CalqueCourant = 3;
    ccc::Coller();
    EXPECT_EQ(d::Objets[9].Rang, 1); // bottom of the stack
    // An object put at the bottom pushes the others up: the source goes from rank 1 to 2.
    EXPECT_EQ(d::Objets[3].Rang, 2);
}

// The vector brush's re-insertion: the current object goes to the end of
// the array and the top of its layer with its own handles.
TEST_F(ClipboardTest, ReinsertionPutsTheCurrentObjectOnTop) {
    Selectionner({3}); // rank 1
    const auto brosse = d::Objets[3].Brosse;
    const QString nom = d::Objets[3].Nom;
    ccc::ReinsererObjetCourant();
    // The object leaves slot 3 and comes back at the end, so the size stays at eight and the name
    // is what identifies it.
    ASSERT_EQ(d::Objets.size(), 8u);
    EXPECT_EQ(d::Objets[7].Nom, nom);
    EXPECT_EQ(d::Objets[7].Rang, 7);
    EXPECT_EQ(d::Objets[7].Brosse, brosse);
    EXPECT_EQ(d::ObjetCourant, 7);
    std::vector<int> rangs;
    for (size_t i = 1; i < d::Objets.size(); ++i) rangs.push_back(d::Objets[i].Rang);
    std::sort(rangs.begin(), rangs.end());
    // The moved object goes from rank 1 to 7 and the other six move down by one, leaving neither a
    // gap nor a duplicate.
    EXPECT_EQ(rangs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// PressePapierVide tells whether the system clipboard holds something not yet used, not whether it
// is empty: the text stays there for other programs while the answer turns to true.
TEST_F(ClipboardTest, TheUsersClipboardIsNeverEmptied) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("from another program");
    EXPECT_FALSE(ccc::PressePapierVide());
    Selectionner({1});
    ccc::Copier(true, true);
    EXPECT_EQ(clipboard->text(), "from another program");
    EXPECT_TRUE(ccc::PressePapierVide()); // copying objects made the text old
    ccc::Coller();
    EXPECT_EQ(d::Objets.size(), 9u); // objects pasted, not the text

    clipboard->setText("new text");
    EXPECT_FALSE(ccc::PressePapierVide());
    ccc::CollerPressePapier();
    EXPECT_EQ(clipboard->text(), "new text");
    // Pasting used the text up, so it counts as old though it can still be read.
    EXPECT_TRUE(ccc::PressePapierVide());
    EXPECT_EQ(d::PressePapierEstVide, vb::True);
    EXPECT_FALSE(d::Occupe);
}

TEST_F(ClipboardTest, FileListsAreReadInOrder) {
    // The clipboard takes ownership of the data, so the test must not delete it.
    auto* donnees = new QMimeData;
    donnees->setUrls({QUrl::fromLocalFile("/tmp/a b.PNG"), QUrl::fromLocalFile("/tmp/b.xyz"),
                      QUrl::fromLocalFile("/tmp/" + QString(1100, 'c') + ".svg")});
    QGuiApplication::clipboard()->setMimeData(donnees);
    EXPECT_FALSE(ccc::PressePapierVide());
    const std::vector<QString> chemins = ccc::LireFichiersPressePapier();
    // Three paths after a placeholder at index 0. Without files the list is truly empty, with no
    // placeholder, as the last check shows.
    ASSERT_EQ(chemins.size(), 4u);
    EXPECT_EQ(chemins[1], "/tmp/a b.PNG");
    // 5 characters of folder, 1100 of name and 4 of extension.
    EXPECT_EQ(chemins[3].size(), 1109); // long paths are kept whole
    QGuiApplication::clipboard()->setText("no files");
    EXPECT_TRUE(ccc::LireFichiersPressePapier().empty());
}

TEST_F(ClipboardTest, PastedFilesGoToTheImporterOfTheirExtension) {
    using I = ccc::ImportFichier;
    // Extensions come without their dot. PNG gives the same importer as png, and ocx, the tail of
    // docx, gives none, so the whole extension has to match.
    const std::vector<std::pair<QString, I>> cas = {
        {"png", I::Image}, {"PNG", I::Image}, {"ico", I::Image}, {"tiff", I::ImageTIFF},
        {"txt", I::Texte},    {"rtf", I::RTF},      {"sxw", I::OpenOffice},
        {"doc", I::Word}, {"docx", I::Word}, {"ocx", I::Aucun},
        {"pdf", I::PDF},      {"qbt", I::Projet},   {"vxs", I::Forme}, {"svg", I::SVG},
        {"ai", I::EPS},       {"psd", I::PSD},      {"dng", I::ImageConvertie}, {"tga", I::ImageConvertie},
        {"jpeg", I::Aucun},   {"xyz", I::Aucun},
    };
    for (const auto& [ext, action] : cas) EXPECT_EQ(ccc::ImportPourExtension(ext), action) << ext.toStdString();
}

TEST_F(ClipboardTest, ColourAndPictureCopy) {
    d::ObjetCourant = 2;
    d::Objets[2].CouleursRemplissage[0] = int32_t(0x80112233u);
    ccc::CopierCouleur();
    // The fill is stored as alpha, red, green, blue; the copied colour has red in the lowest byte
    // and no alpha, so 0x80112233 becomes 0x00332211.
    EXPECT_EQ(d::CouleurCopiee, 0x00332211u);
    EXPECT_EQ(d::CouleurCopieeValide, vb::True);

    d::Objets[2].FichierImage = home.root() + "/gone.png";
    ccc::CopierImage();
    // Copying takes the name without looking for the file; its absence comes to light at the
    // paste.
    EXPECT_EQ(d::ImageCopieeValide, vb::True);
    const QByteArray avant = Octets(d::Objets[2], false);
    ccc::CollerImage(); // the file is gone: forgotten, nothing changes
    EXPECT_EQ(d::ImageCopieeValide, vb::False);
    EXPECT_TRUE(d::ImageCopiee.isEmpty());
    EXPECT_EQ(Octets(d::Objets[2], false), avant);
}

} // namespace
