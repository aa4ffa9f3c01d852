// Inserting a project file into the open document: pages added after the
// last page, a one-page file merged into the current page, and files that
// must be refused without changing anything.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/Repere.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/document_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace D = mod_Declaration;
using project_codecs::BlocPage;

namespace {

class InsertionTest : public DocumentVideTest {
protected:
    QString Image(const QString& nom, int w, int h) const {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba(x * 40, y * 30, 7, 200 - x));
        const QString chemin = Chemin(nom);
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }

    static ObjetDessin Forme(uint8_t genre, int16_t rang, int16_t calque, const QString& nom) {
        ObjetDessin o = mod_Pages::EmplacementVide();
        o.TypeObjet = genre;
        o.Utilise = vb::True;
        o.Visible = vb::True;
        o.Rang = rang;
        o.Calque = calque;
        o.Nom = nom;
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
        o.ElementsMatriceTexture = {1, 0, 0, 1, 0, 0};
        o.PointsCadre[0] = {10, 20};
        o.PointsCadre[1] = {110, 70};
        NoeudChemin n;
        n.Points = {PointF{10, 20}, PointF{10, 20}, PointF{110, 70}, PointF{110, 70}};
        n.DebutFigure = vb::True;
        o.Noeuds = {n};
        return o;
    }

    // Writes a project of `pages` (page 1 first) with a picture on page 1,
    // an every-page picture, its own guides and another paper format; then
    // starts a new empty document.
    QString Projet(const QString& nom, const std::vector<std::vector<ObjetDessin>>& pages) {
        for (size_t p = 1; p < pages.size(); ++p) {
            BlocPage bloc;
            bloc.EtatsCalques = {vb::False, vb::True};
            bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
            bloc.Objets = pages[p];
            EXPECT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(int32_t(p) + 1), bloc));
        }
        D::Objets = pages[0];
        D::EtatsCalques = {vb::False, vb::True};
        D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        D::NombrePages = int32_t(pages.size());
        D::PageCourante = 1;
        D::Pages.assign(pages.size() + 1, EntreePage{});
        for (size_t p = 1; p <= pages.size(); ++p) D::Pages[p] = {1, 1, {uint8_t(p), 0, 0, 0, 0}};
        ObjetDessin toutes = Forme(10, 1, 1, "toutes");
        toutes.FichierImage = Image("toutes.png", 2, 2);
        D::ObjetsToutesPages = {ObjetDessin{}, toutes};
        D::GuidesRegleH = {Repere{}, Repere{120, 0, nullptr, 0, 0}, Repere{240, 0, nullptr, 0, 0}};
        D::GenrePage = 1;
        D::DocLargeur = 210;
        D::DocHauteur = 297;
        QString erreur;
        const QString chemin = Chemin(nom);
        EXPECT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
        mod_Fichier::NouveauProjet(false);
        D::ObjetsToutesPages.clear();
        D::GuidesRegleH.clear();
        return chemin;
    }

    // The open document: one page of two shapes on layer 1, a guide, a
    // pixel format, no name.
    void DocumentOuvert() {
        D::Objets = {mod_Pages::EmplacementVide(), Forme(1, 1, 1, "a"), Forme(1, 2, 1, "b")};
        D::GuidesRegleH = {Repere{}, Repere{50, 0, nullptr, 0, 0}};
        D::GenrePage = 4;
        D::DocLargeur = 1024;
        D::DocHauteur = 768;
        ASSERT_TRUE(mod_Pages::EnregistrerPage(1, true));
    }

    // The document's name, settings and every-page objects are its own.
    void ExpectDocumentGarde() {
        EXPECT_TRUE(D::CheminProjet.isEmpty());
        EXPECT_TRUE(D::NomProjet.isEmpty());
        EXPECT_EQ(D::GenrePage, 4);
        EXPECT_EQ(D::DocLargeur, 1024.0f);
        EXPECT_TRUE(D::ObjetsToutesPages.empty());
    }
    // The horizontal guides at these places, each with its line's path.
    static void ExpectReperes(const std::vector<int32_t>& positions) {
        ASSERT_EQ(D::GuidesRegleH.size(), positions.size() + 1);
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_EQ(D::GuidesRegleH[i + 1].Position, positions[i]);
            EXPECT_TRUE(D::GuidesRegleH[i + 1].Chemin) << "guide " << i + 1;
        }
    }
};

} // namespace

TEST_F(InsertionTest, PagesGoAfterTheLastPageAndTheDocumentKeepsItsNameAndSettings) {
    ObjetDessin image = Forme(10, 2, 1, "image");
    image.FichierImage = Image("p1.png", 3, 2);
    const QString chemin =
        Projet("ajout.qbt", {{mod_Pages::EmplacementVide(), Forme(1, 1, 1, "p1"), image},
                             {mod_Pages::EmplacementVide(), Forme(3, 1, 1, "p2")}});
    DocumentOuvert();
    D::Objets.push_back(Forme(1, 3, 1, "pas encore dans son fichier"));
    // Temporary pictures 1 and 3 are taken: the file's two pictures (its own
    // and the every-page one, which is dropped) must not overwrite them.
    ASSERT_TRUE(WriteTestFile(D::CheminImageTemp + "1.png", "x"));
    ASSERT_TRUE(WriteTestFile(D::CheminImageTemp + "3.png", "x"));

    qb::DialogScript script;
    QString c = chemin;
    mod_Fichier::InsererProjet(c);

    EXPECT_EQ(script.asked().size(), 0u);
    EXPECT_EQ(D::NombrePages, 3);
    EXPECT_EQ(D::PageCourante, 2);
    EXPECT_FALSE(D::Occupe);
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::Objets[1].Nom, "p1");
    EXPECT_EQ(D::Objets[2].FichierImage, D::CheminImageTemp + "2.png");
    EXPECT_EQ(QImage(D::Objets[2].FichierImage).size(), QSize(3, 2));
    EXPECT_FALSE(QFile::exists(D::CheminImageTemp + "4.png")); // the every-page picture was not kept
    ASSERT_GE(D::Pages.size(), 4u);
    EXPECT_EQ(D::Pages[3].PixelsVignette[0], 2); // the file's thumbnail of its page 2

    BlocPage bloc;
    // The page being edited went to its own file first.
    ASSERT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(1), bloc));
    ASSERT_EQ(bloc.Objets.size(), 4u);
    EXPECT_EQ(bloc.Objets[3].Nom, "pas encore dans son fichier");
    ASSERT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(3), bloc));
    ASSERT_EQ(bloc.Objets.size(), 2u);
    EXPECT_EQ(bloc.Objets[1].Nom, "p2");

    // An unnamed document stays unnamed: a later save must not overwrite
    // the inserted file. Its settings are its own; the file's two guides
    // replaced its one.
    ExpectDocumentGarde();
    ExpectReperes({120, 240});
    EXPECT_EQ(D::FichiersRecents[0], chemin);
}

TEST_F(InsertionTest, OnePageFileIntoAPageWithObjectsAsksThenAddsOrMerges) {
    ObjetDessin deuxiemeCalque = Forme(1, 2, 2, "y");
    const QString chemin =
        Projet("un.qbt", {{mod_Pages::EmplacementVide(), Forme(1, 1, 1, "x"), deuxiemeCalque}});

    {
        DocumentOuvert();
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        QString c = chemin;
        mod_Fichier::InsererProjet(c);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(52));
        EXPECT_EQ(D::NombrePages, 2);
        EXPECT_EQ(D::PageCourante, 2);
        EXPECT_EQ(D::Objets.size(), 3u);
        ExpectReperes({120, 240});
    }
    mod_Fichier::NouveauProjet(false);
    D::GuidesRegleH.clear();
    {
        DocumentOuvert();
        qb::DialogScript script;
        script.answerMessage(vb::vbNo);
        QString c = chemin;
        mod_Fichier::InsererProjet(c);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(D::NombrePages, 1);
        ASSERT_EQ(D::Objets.size(), 5u);
        EXPECT_EQ(D::Objets[2].Nom, "b");
        EXPECT_EQ(D::Objets[3].Nom, "x");
        EXPECT_EQ(D::Objets[4].Nom, "y");
        // The file's layers come after the page's own layer, its order after
        // the page's objects.
        EXPECT_EQ(D::Objets[3].Calque, 2);
        EXPECT_EQ(D::Objets[4].Calque, 3);
        EXPECT_EQ(D::Objets[3].Rang, 3);
        EXPECT_EQ(D::Objets[4].Rang, 4);
        EXPECT_EQ(D::EtatsCalques.size(), 4u);
        EXPECT_EQ(D::ObjetCourant, 0);
        // The merged page went to its page file.
        BlocPage bloc;
        ASSERT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(1), bloc));
        EXPECT_EQ(bloc.Objets.size(), 5u);
        ExpectDocumentGarde();
        ExpectReperes({120, 240});
    }
}

TEST_F(InsertionTest, OnePageFileIntoAnEmptyPageAsksNothing) {
    const QString chemin = Projet("un.qbt", {{mod_Pages::EmplacementVide(), Forme(1, 1, 1, "x")}});
    qb::DialogScript script;
    QString c = chemin;
    mod_Fichier::InsererProjet(c);
    EXPECT_EQ(script.asked().size(), 0u);
    EXPECT_EQ(D::NombrePages, 2);
    EXPECT_EQ(D::PageCourante, 2);
}

TEST_F(InsertionTest, DamagedOrOtherVersionFilesChangeNothingAndShowOneMessage) {
    const QString chemin = Projet("bon.qbt", {{mod_Pages::EmplacementVide(), Forme(1, 1, 1, "x")},
                                              {mod_Pages::EmplacementVide(), Forme(1, 1, 1, "z")}});
    const QByteArray bon = ReadTestFile(chemin);
    QByteArray version2 = bon;
    version2[0] = 2;
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString debutMessage;
    };
    const Cas cas[] = {
        {"version 2", version2, mod_Caption::CaptionOuVide(199) + "\r\nV 2/3"},
        {"cut in the second page", bon.left(bon.size() - 40), mod_Caption::CaptionOuVide(199)},
        {"cut in the header", bon.left(20), mod_Caption::CaptionOuVide(199)},
        {"empty", QByteArray(), mod_Caption::CaptionOuVide(199)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        mod_Fichier::NouveauProjet(false);
        D::GuidesRegleH.clear();
        DocumentOuvert();
        const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
        const QString abime = Chemin(QString("abime %1.qbt").arg(c.nom));
        ASSERT_TRUE(WriteTestFile(abime, c.octets));
        qb::DialogScript script;
        QString chemin2 = abime;
        mod_Fichier::InsererProjet(chemin2);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(script.asked()[0].text.startsWith(c.debutMessage)) << script.asked()[0].text.toStdString();
        EXPECT_EQ(D::NombrePages, 1);
        EXPECT_EQ(D::Objets.size(), 3u);
        EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(1)), page1);
        EXPECT_FALSE(QFile::exists(mod_Pages::CheminPage(2)));
        EXPECT_TRUE(QDir(home_.dataHome() + "/Quillobant/ProjetTemporaire").isEmpty());
        EXPECT_TRUE(D::FichiersRecents[0].isEmpty());
        EXPECT_FALSE(D::Occupe);
        ExpectDocumentGarde();
        ASSERT_EQ(D::GuidesRegleH.size(), 2u);
        EXPECT_EQ(D::GuidesRegleH[1].Position, 50);
    }
}

TEST_F(InsertionTest, AMissingPathOrACancelledDialogChangesNothing) {
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        QString c = Chemin("absent.qbt");
        mod_Fichier::InsererProjet(c);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(198));
    }
    {
        qb::DialogScript script;
        script.answerFile(QString());
        QString c;
        mod_Fichier::InsererProjet(c);
        EXPECT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(c.isEmpty());
    }
    EXPECT_EQ(D::NombrePages, 1);
    EXPECT_FALSE(D::Occupe);
}

// A merge whose objects would pass the 16-bit stacking or layer numbers of
// the page is refused after the question, with one message, and nothing of
// the document changes.
TEST_F(InsertionTest, AMergePastTheSixteenBitFieldsIsRefusedAndChangesNothing) {
    const QString chemin =
        Projet("un.qbt", {{mod_Pages::EmplacementVide(), Forme(1, 1, 1, "x"), Forme(1, 2, 2, "y")}});
    DocumentOuvert();
    const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
    // 65,534 objects on the page: with the file's two, the merge would pass 65,535.
    D::Objets.resize(65535, Forme(1, 1, 1, "z"));
    const size_t calques = D::EtatsCalques.size();

    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    QString c = chemin;
    mod_Fichier::InsererProjet(c);

    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(52));
    EXPECT_EQ(script.asked()[1].text,
              captions_propres::Texte(captions_propres::FusionTropGrande).arg(32767));
    EXPECT_EQ(D::Objets.size(), 65535u);
    EXPECT_EQ(D::EtatsCalques.size(), calques);
    EXPECT_EQ(D::NombrePages, 1);
    EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(1)), page1);
    EXPECT_TRUE(QDir(home_.dataHome() + "/Quillobant/ProjetTemporaire").isEmpty());
    EXPECT_TRUE(D::FichiersRecents[0].isEmpty());
    EXPECT_FALSE(D::Occupe);
    ExpectDocumentGarde();
    ASSERT_EQ(D::GuidesRegleH.size(), 2u);
    EXPECT_EQ(D::GuidesRegleH[1].Position, 50);
}

// Where a merge stops fitting: the objects' count and stacking numbers after
// the page's objects, and their layers, numbered without gaps, after the
// page's layers. Every-page objects never join the page.
TEST(InsertionFieldsTest, AMergeFitsWhileItsNumbersStayWithinSixteenBits) {
    auto objet = [](int16_t rang, int16_t calque, uint8_t genre = 1) {
        ObjetDessin o;
        o.TypeObjet = genre;
        o.Rang = rang;
        o.Calque = calque;
        return o;
    };
    const ObjetDessin vide;
    const struct {
        const char* nom;
        std::vector<ObjetDessin> objets;
        int32_t calques, objetsPage;
        bool possible;
    } cas[] = {
        {"reaches 32,767 objects", {vide, objet(1, 1), objet(2, 1)}, 1, 32765, true},
        {"passes 32,767 objects", {vide, objet(1, 1), objet(2, 1)}, 1, 32766, false},
        {"a stacking number past the field", {vide, objet(32767, 1)}, 1, 1, false},
        {"layers past the field", {vide, objet(1, 1), objet(2, 2)}, 32766, 1, false},
        {"layers numbered without gaps fit", {vide, objet(1, 5), objet(2, 5)}, 32766, 1, true},
        {"every-page objects stay out", {vide, objet(1, 1), objet(2, 1), objet(3, 9, 110), objet(4, 9)}, 1, 32765,
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(mod_Fichier::FusionPossible(c.objets, c.calques, c.objetsPage), c.possible);
    }
}
