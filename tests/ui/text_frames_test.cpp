// Text frames in the program: a project written with two frames of text is
// opened, its text shows on the canvas in its runs' colours and in the page
// list's thumbnail, and it comes back the same from a save.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"

#include <QFontComboBox>
#include <QImage>
#include <cstring>

namespace d = mod_Declaration;

namespace {

class TextFramesTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
    }

    static RunTexte Run(const QString& texte, int32_t couleur, bool gras, uint8_t alignement = 0) {
        RunTexte r;
        r.Texte = texte;
        r.NomPolice = QStringLiteral("Arial");
        r.Taille = 12;
        r.Couleur = couleur;
        r.Gras = vb::ToBool16(gras);
        r.Alignement = alignement;
        return r;
    }
    // A frame made as the text tool makes it, given the runs and laid out.
    static int32_t Cadre(int x, int y, int w, int h, std::vector<RunTexte> runs) {
        mod_Creation::CreerTexte(d::PageGauche + x, d::PageHaut + y, w, h);
        const int32_t n = int32_t(d::Objets.size()) - 1;
        d::Objets[size_t(n)].Runs = std::move(runs);
        d::OperationTexte = 8;
        for (size_t r = 0; r < d::Objets[size_t(n)].Runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        mod_Texte::CalculerPositionsRuns(n);
        mod_Texte::MettreEnPageTexte(n);
        return n;
    }
    // The selection tool, the page at zoom 1 from the canvas's top left, composed.
    static QImage Canevas() {
        d::ModeOutil = tool_modes::OutilSelection;
        d::ObjetCourant = 0;
        d::Zoom = 1;
        d::DecalageX = 10 - d::PageGauche;
        d::DecalageY = 10 - d::PageHaut;
        mod_Tracer::Redessiner(false);
        return d::GraphicsCanvas.Tampon().copy();
    }
    // A fragment's measured box on the canvas.
    static QRect Boite(const LigneTexte& l) {
        return QRectF(l.X + d::DecalageX, l.Y + d::DecalageY, l.Largeur - 100, l.Hauteur).toAlignedRect();
    }
    static bool Sombre(QColor c) { return qGray(c.rgb()) < 100 && std::abs(c.red() - c.blue()) < 30; }
    static bool Rouge(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
    static int Compter(const QImage& im, const QRect& r, bool (*critere)(QColor)) {
        int n = 0;
        const QRect dedans = r.intersected(im.rect());
        for (int y = dedans.top(); y <= dedans.bottom(); ++y)
            for (int x = dedans.left(); x <= dedans.right(); ++x) n += critere(im.pixelColor(x, y));
        return n;
    }
    static std::vector<RunTexte> SansPoignees(std::vector<RunTexte> runs) {
        for (RunTexte& r : runs) {
            r.Police.reset();
            r.Format.reset();
            r.Brosse.reset();
        }
        return runs;
    }
};

} // namespace

TEST_F(TextFramesTest, TextShowsOnTheCanvasAndInTheThumbnailAndComesBackFromASave) {
    window->resize(1000, 800);
    QCoreApplication::processEvents();
    const int32_t premier = Cadre(20, 20, 260, 60, {Run(QStringLiteral("Hello "), 0, false),
                                                     Run(QStringLiteral("world"), 0x0000FF, true)});
    Cadre(20, 100, 200, 120,
          {Run(QStringLiteral("A justified frame spreads its words over the lines of the frame."), 0x202020, false, 3)});
    const QString chemin = home.root() + "/texte.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    ASSERT_EQ(d::Objets.size(), 1u);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 3u);

    const QImage canevas = Canevas();
    const ObjetDessin& o = d::Objets[size_t(premier)];
    ASSERT_EQ(o.Runs.size(), 2u);
    EXPECT_EQ(o.Runs[1].Texte, " world");
    EXPECT_EQ(o.Brosse, nullptr);
    int sombres = 0, rougesDedans = 0;
    for (const LigneTexte& l : o.Lignes) {
        if (l.Texte.trimmed().isEmpty()) continue;
        if (l.Run == 0) sombres += Compter(canevas, Boite(l), Sombre);
        else rougesDedans += Compter(canevas, Boite(l), Rouge);
    }
    EXPECT_GT(sombres, 20);
    EXPECT_GT(rougesDedans, 20);
    // Red nowhere else in the frame.
    const QRect cadre = QRectF(o.PointsCadre[0].X + d::DecalageX, o.PointsCadre[0].Y + d::DecalageY,
                               o.PointsCadre[1].X - o.PointsCadre[0].X, o.PointsCadre[1].Y - o.PointsCadre[0].Y)
                            .toAlignedRect();
    EXPECT_EQ(Compter(canevas, cadre, Rouge), rougesDedans);

    // The page list's thumbnail (16-bit pixels, rows of 4 x width bytes) shows text.
    const EntreePage& page = d::Pages[size_t(d::PageCourante)];
    ASSERT_GT(page.LargeurVignette, 0);
    int encre = 0;
    for (int y = 0; y < page.HauteurVignette; ++y) {
        QImage ligne(page.LargeurVignette, 1, QImage::Format_RGB555);
        std::memcpy(ligne.scanLine(0), page.PixelsVignette.data() + size_t(y) * size_t(4 * page.LargeurVignette),
                    size_t(2 * page.LargeurVignette));
        for (int x = 0; x < page.LargeurVignette; ++x) encre += qGray(ligne.pixel(x, 0)) < 200;
    }
    EXPECT_GT(encre, 5);

    // Saved and opened again: the same runs, fragments and pixels.
    const auto runs = SansPoignees(o.Runs);
    const auto lignes = o.Lignes;
    const auto runsJustifies = SansPoignees(d::Objets[2].Runs);
    const auto lignesJustifiees = d::Objets[2].Lignes;
    const QString copie = home.root() + "/texte2.qbt";
    ASSERT_TRUE(mod_Fichier::EcrireProjet(copie, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(copie, false);
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(SansPoignees(d::Objets[size_t(premier)].Runs), runs);
    EXPECT_EQ(d::Objets[size_t(premier)].Lignes, lignes);
    EXPECT_EQ(SansPoignees(d::Objets[2].Runs), runsJustifies);
    EXPECT_EQ(d::Objets[2].Lignes, lignesJustifiees);
    EXPECT_EQ(Canevas(), canevas);
}

// The size box and the run builder share one current size, 10 points at
// start-up: a frame drawn with the text tool gets it.
TEST_F(TextFramesTest, ANewFrameTakesTheCurrentSizeAndAnInstalledFamily) {
    EXPECT_FLOAT_EQ(d::TailleCourante, 10);
    d::OperationTexte = 0;
    mod_Creation::CreerTexte(d::PageGauche + 20, d::PageHaut + 20, 200, 80);
    const RunTexte& run = d::Objets.back().Runs.at(0);
    EXPECT_FLOAT_EQ(run.Taille, 10);
    EXPECT_FLOAT_EQ(run.HauteurLigne, 15);
    EXPECT_EQ(run.NomPolice, d::PoliceCourante);

    // A family that is not installed gives way to Calibri, which the font box
    // shows by its metric-compatible face.
    d::PoliceCourante = QStringLiteral("NoSuchFamily");
    mod_Creation::CreerTexte(d::PageGauche + 20, d::PageHaut + 120, 200, 80);
    EXPECT_EQ(d::Objets.back().Runs.at(0).NomPolice, "Calibri");
    EXPECT_EQ(d::PoliceCourante, "Calibri");
    EXPECT_EQ(window->FontCombo->currentText(), "Carlito");
}
