// Text passed on by hand on the started window, a page holding two frames:
// the first frame's bottom tab dragged onto empty canvas splits its overflow
// into a new frame (one undo state, undone and redone); the new frame's top
// tab dropped on the second frame's bottom tab joins it; in the text tool a
// selected word is dragged to the end of the text, a word double-clicked,
// the indent marker dragged and paragraph marks removed (1130); a save and
// reopen gives the same frames, runs, indents and texts.
#include "canvas/state_canvas.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_region.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/mod_Vignette.h"

#include <QTest>
#include <cmath>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;

const QString M(QChar(0x00A4));

class TextPassingRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::SourisEnfoncee = vb::False;
        d::TypePoignee = 0;
    }
    void TearDown() override {
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        StartedWindowTest::TearDown();
    }
    static void VueUnPourUn() {
        d::Zoom = 1;
        d::DecalageX = 10 - d::PageGauche;
        d::DecalageY = 10 - d::PageHaut;
    }
    static QPoint Ecran(QPointF p) {
        return QPoint(int(std::lround(p.x() * d::Zoom + d::DecalageX)), int(std::lround(p.y() * d::Zoom + d::DecalageY)));
    }
    void Commande(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        window->CommandBars_Execute(*c);
    }
    void Survoler(QPoint p) { QTest::mouseMove(window->picDraw, p); }
    void Glisser(QPoint de, QPoint a) {
        Survoler(de);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, de);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(window->picDraw, de + (a - de) * i / 4);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, a);
    }
    // A frame holding one Arial run of size 20, laid out with its regions.
    static int32_t Cadre(float x, float y, float w, float h, const QString& texte) {
        mod_Creation::CreerTexte(int32_t(x), int32_t(y), int32_t(w), int32_t(h));
        const int32_t n = int32_t(d::Objets.size()) - 1;
        RunTexte run;
        run.Texte = texte;
        run.NomPolice = QStringLiteral("Arial");
        run.Taille = 20;
        d::Objets[size_t(n)].Runs = {run};
        d::OperationTexte = 8;
        mod_Texte::CreerPolicesTexte(n, 0, false);
        mod_Texte::CalculerBornesClipTexte(int16_t(n), false);
        return n;
    }
    static QPoint Onglet(int32_t n, bool bas) {
        mod_CreerPathRegionBorder::CreerRegion();
        const ObjetDessin& o = d::Objets[size_t(n)];
        const RegionHandle& r = bas ? o.RegionPoignee2 : o.RegionPoignee1;
        EXPECT_TRUE(r) << n;
        return r ? Ecran(r->GetBounds().center()) : QPoint();
    }
    static QString Tout(int32_t n) {
        QString s;
        for (const RunTexte& r : d::Objets[size_t(n)].Runs) s += r.Texte;
        return s;
    }
    static QPoint DansCaractere(int32_t n, int32_t k, double f) {
        const ObjetDessin& o = d::Objets[size_t(n)];
        const QRectF b = o.BoitesCaracteres[size_t(k)];
        return Ecran(o.Matrice->map(QPointF(b.left() + b.width() * f, b.center().y())));
    }
};

TEST_F(TextPassingRoadTest, SplitJoinDragIndentAndMarksThenSaveAndReopen) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    VueUnPourUn();
    const float g = d::PageGauche, h = d::PageHaut;
    const QString long_ = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const int32_t a = Cadre(g + 50, h + 50, 160, 70, long_);
    const int32_t b = Cadre(g + 50, h + 400, 400, 200, QStringLiteral("Second") + M + QStringLiteral("frame"));
    d::ObjetCourant = 0;
    d::ModeOutil = OutilSelection;
    mod_UndoRedo::SauverEtat(true); // the page as opened
    const int32_t etats = d::DernierEtat;

    // 1. The first frame's bottom tab onto empty canvas: the overflow splits off.
    Glisser(Onglet(a, true), Ecran(QPointF(g + 600, h + 100)));
    ASSERT_EQ(d::Objets.size(), 4u);
    const int32_t n = 3;
    EXPECT_EQ(d::ObjetCourant, n);
    EXPECT_FALSE(Tout(n).isEmpty());
    EXPECT_EQ(Tout(a) + Tout(n), long_);
    EXPECT_EQ(d::DernierEtat, etats + 1);
    EXPECT_NEAR(d::Objets[size_t(n)].Gauche, g + 600, 1.01);
    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(Tout(a), long_);
    QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(d::Objets.size(), 4u);
    const QString reste = Tout(n);

    // 2. Its top tab onto the second frame's bottom tab: joined after its text.
    d::ModeOutil = OutilSelection;
    Glisser(Onglet(n, false), Onglet(b, true));
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(d::ObjetCourant, b);
    EXPECT_EQ(Tout(b), QStringLiteral("Second") + M + QStringLiteral("frame") + reste);
    mod_Vignette::ActualiserListeCalques();
    for (const LigneCalque& l : d::ListeCalques) EXPECT_LT(l.Objet, 3) << "the joined frame left the layers panel";

    // 3. The text tool: "Second" dragged to the end of the text.
    qb::CommandBarControl* texte = window->CommandBars->FindControl(2009);
    ASSERT_NE(texte, nullptr);
    window->CommandBars_Execute(*texte);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    d::ObjetCourant = b;
    mod_Texte::CalculerRegionsCaracteres(b);
    Glisser(DansCaractere(b, 0, 0.2), DansCaractere(b, 5, 0.8));
    ASSERT_EQ(d::SelPosFin - d::SelPosDebut, 6);
    const int32_t fin = int32_t(Tout(b).size()) - 1;
    Glisser(DansCaractere(b, 2, 0.5), DansCaractere(b, fin, 0.9));
    EXPECT_TRUE(Tout(b).startsWith(M + QStringLiteral("frame"))) << Tout(b).toStdString();
    EXPECT_TRUE(Tout(b).endsWith(QStringLiteral("Second"))) << Tout(b).toStdString();
    for (int32_t r : {d::SelRunDebut, d::SelRunFin}) ASSERT_LT(size_t(r), d::Objets[size_t(b)].Runs.size());

    // 4. A click, then a double-click, on "frame" selects its word.
    mod_Texte::CalculerRegionsCaracteres(b);
    const QPoint mot = DansCaractere(b, 2, 0.5);
    Survoler(mot);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, mot);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, mot);
    QTest::mouseDClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, mot);
    const RunTexte& clique = d::Objets[size_t(b)].Runs[size_t(d::SelRunDebut)];
    // The joined texts met without a blank: "frame" and the overflow's first
    // word are one word, taken with the blank after it.
    const QString choisi = clique.Texte.mid(d::SelPosDebut, d::SelPosFin - d::SelPosDebut);
    EXPECT_TRUE(choisi.startsWith(QStringLiteral("frame")) && choisi.endsWith(u' ') && choisi.count(u' ') == 1)
        << choisi.toStdString();

    // 5. The indent marker dragged 30 px to the right, and released.
    mod_CreerPathRegionBorder::CreerRegionsCadre();
    const ObjetDessin& o = d::Objets[size_t(b)];
    ASSERT_TRUE(o.RegionPoignee3);
    const QPoint marqueur = Ecran(o.RegionPoignee3->GetBounds().center());
    Survoler(marqueur);
    ASSERT_EQ(d::TypePoignee, PoigneeCadreTexte4);
    Glisser(marqueur, marqueur + QPoint(30, 0));
    bool retrait = false;
    for (const RunTexte& r : o.Runs) retrait = retrait || std::fabs(r.Retrait - 30) < 1.5F;
    EXPECT_TRUE(retrait);
    EXPECT_EQ(d::OperationTexte, 0);

    // 6. Command 1130: the marks go, the caret names existing places.
    Commande(command_ids::RemoveLineBreaks);
    EXPECT_FALSE(Tout(b).mid(1).contains(M)) << Tout(b).toStdString();
    const auto& runs = d::Objets[size_t(b)].Runs;
    for (auto [r, p] : {std::pair{d::SelRunDebut, d::SelPosDebut}, std::pair{d::SelRunFin, d::SelPosFin}}) {
        ASSERT_LT(size_t(r), runs.size());
        EXPECT_LE(p, runs[size_t(r)].Texte.size());
    }

    // 7. Saved and reopened: the same frames, runs, indents and texts.
    const std::vector<ObjetDessin> avant = d::Objets;
    const QString chemin = home.root() + "/passage.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), avant.size());
    for (size_t i = 1; i < avant.size(); ++i) {
        const ObjetDessin& relu = d::Objets[i];
        EXPECT_EQ(relu.PointsCadre[0], avant[i].PointsCadre[0]) << i;
        ASSERT_EQ(relu.Runs.size(), avant[i].Runs.size()) << i;
        for (size_t r = 0; r < relu.Runs.size(); ++r) {
            EXPECT_EQ(relu.Runs[r].Texte, avant[i].Runs[r].Texte) << i << " " << r;
            EXPECT_EQ(relu.Runs[r].Retrait, avant[i].Runs[r].Retrait) << i << " " << r;
        }
    }
}

} // namespace
