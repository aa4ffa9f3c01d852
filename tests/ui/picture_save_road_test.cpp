// A save while a picture is edited, in the started window: the project file
// it writes holds a thumbnail of the page that shows the edited picture (the
// page list and "Pages d'un projet..." show the stored thumbnails as they
// are), and the edit goes on with its working picture, reduced copies, sizes
// and undo as they were, whichever sub-mode and way of saving.
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/project_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "support/filter_road.h"
#include "ui/state_shell.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

namespace D = mod_Declaration;

struct SauvegardeEnRetouche {
    const char* nom;
    int32_t sousMode; // the sub-mode's command, 0 for the one picture editing opens on
    bool auClavier;   // Ctrl+S, else the "Valider et enregistrer sous" command's function
    bool reduites;    // the sub-mode holds reduced copies of the working picture
};

void PrintTo(const SauvegardeEnRetouche& cas, std::ostream* os) { *os << cas.nom; }

class PictureSaveRoadTest : public FilterRoadTest, public ::testing::WithParamInterface<SauvegardeEnRetouche> {
protected:
    // The stored thumbnail's pixel over the centre of object k.
    static QColor CentreDansVignette(const QImage& vignette, int32_t k) {
        const ObjetDessin& o = D::Objets[size_t(k)];
        const double x = (o.Gauche + o.Largeur / 2.0 - D::PageGauche) / D::PageLargeur;
        const double y = (o.Haut + o.Hauteur / 2.0 - D::PageHaut) / D::PageHauteur;
        return vignette.pixelColor(int(x * vignette.width()), int(y * vignette.height()));
    }
    static bool Proche(const QColor& a, QRgb b) {
        // Thumbnails keep 5 bits a channel.
        return std::abs(a.red() - qRed(b)) <= 10 && std::abs(a.green() - qGreen(b)) <= 10 &&
               std::abs(a.blue() - qBlue(b)) <= 10;
    }
};

TEST_P(PictureSaveRoadTest, TheStoredThumbnailShowsTheEditAndTheEditGoesOn) {
    const SauvegardeEnRetouche& cas = GetParam();
    constexpr QRgb bleu = qRgb(40, 60, 220), rouge = qRgb(200, 30, 30);
    QImage photo(120, 80, QImage::Format_ARGB32);
    photo.fill(bleu);
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    if (cas.sousMode) Commande(cas.sousMode);
    const int32_t k = D::ObjetCourant, sousMode = D::SousModeOutil;
    ASSERT_EQ(!D::sImage.isNull(), cas.reduites);

    // The edit: the whole working picture painted one colour.
    QImage peinte(D::curImage.size(), QImage::Format_ARGB32);
    peinte.fill(rouge);
    mod_PreparationFinir::RemplacerImageCourante(peinte);
    const QSize taille(D::ImageLargeur, D::ImageHauteur);
    const QImage reduite = D::sImage, reduiteRoot = D::sImageRoot, racine = D::curImageRoot;
    const int32_t etat = D::EtatImageCourant;
    const vb::Bool16 annuler = D::AnnulerImagePossible, selection = D::SelectionPixelsEnCours;

    const QString chemin = home.root() + "/retouche.qbt";
    script.answerFile(chemin);
    if (cas.auClavier) {
        QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
    } else {
        ASSERT_TRUE(mod_Fichier::ValiderEtEnregistrerProjetSous());
    }
    ASSERT_TRUE(QFileInfo::exists(chemin));
    EXPECT_EQ(script.unexpected(), 0);

    project_codecs::ContenuProjet contenu;
    ASSERT_EQ(project_codecs::LireProjet(ReadTestFile(chemin), contenu), project_codecs::LectureProjet::Reussie);
    ASSERT_GE(contenu.Pages.size(), 2u);
    const QImage vignette = mod_Pages::ImageVignette(contenu.Pages[1]);
    ASSERT_FALSE(vignette.isNull());
    const QColor centre = CentreDansVignette(vignette, k);
    EXPECT_TRUE(Proche(centre, rouge)) << "the stored thumbnail shows " << centre.name().toStdString();

    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRetouche);
    EXPECT_EQ(D::RetoucheActive, vb::True);
    EXPECT_EQ(D::SousModeOutil, sousMode);
    EXPECT_EQ(D::ObjetCourant, k);
    EXPECT_EQ(D::curImage, peinte);
    EXPECT_EQ(D::curImageRoot, racine);
    EXPECT_EQ(QSize(D::ImageLargeur, D::ImageHauteur), taille);
    EXPECT_EQ(D::sImage, reduite);
    EXPECT_EQ(D::sImageRoot, reduiteRoot);
    EXPECT_EQ(D::EtatImageCourant, etat);
    EXPECT_EQ(D::AnnulerImagePossible, annuler);
    EXPECT_EQ(D::SelectionPixelsEnCours, selection);
}

INSTANTIATE_TEST_SUITE_P(
    Sauvegardes, PictureSaveRoadTest,
    ::testing::Values(SauvegardeEnRetouche{"SaveAsOnEntry", 0, false, false},
                      SauvegardeEnRetouche{"CtrlSWithTheBrush", 3901, true, false},
                      SauvegardeEnRetouche{"SaveAsWithTheFilters", 3903, false, true}),
    [](const ::testing::TestParamInfo<SauvegardeEnRetouche>& info) { return std::string(info.param.nom); });

} // namespace
