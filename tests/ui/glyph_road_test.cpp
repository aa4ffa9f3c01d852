// Glyph typing and the special-character window on the started window: a
// character picked into a text frame in another font, and glyphs typed,
// deleted and kept, each saved and reopened.
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/frm_CarSpe.h"
#include "ui/state_ribbon.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <cmath>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::Ecran;

class GlyphRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::SourisEnfoncee = vb::False;
        d::GrasCourant = d::ItaliqueCourant = d::SouligneCourant = vb::False;
        d::FormatEnAttente = vb::False;
    }
    void TearDown() override {
        frm_CarSpe::Decharger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        d::FormatEnAttente = vb::False;
        d::CacheFondEdition = QImage();
        StartedWindowTest::TearDown();
    }
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        qbtest::VueUnPourUn();
    }
    void Commande(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        window->CommandBars_Execute(*c);
    }
    void Touche(Qt::Key touche) { QTest::keyClick(window->picDraw, touche); }
    void Rouvrir(const QString& chemin) {
        QString erreur;
        ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
        mod_Fichier::NouveauProjet(false);
        mod_Fichier::OuvrirProjet(chemin, false);
    }
};

TEST_F(GlyphRoadTest, APickedCharacterGoesIntoTheTextInTheChosenFont) {
    // 1. A frame holding "Hello" in the text tool, the caret at its end.
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    Commande(2009);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    mod_Texte::CalculerRegionsCaracteres(n);
    const ObjetDessin& o = d::Objets[size_t(n)];
    const QRectF o4 = o.BoitesCaracteres[4];
    const QPoint fin = Ecran(o.Matrice->map(QPointF(o4.left() + o4.width() * 0.9, o4.center().y())));
    QTest::mouseMove(window->picDraw, fin);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, fin);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, fin);
    ASSERT_EQ(d::ObjetCourant, n);
    ASSERT_EQ(d::SelPosDebut, 5);
    d::PoliceCourante = QStringLiteral("Arial");
    // The frame's fonts were built under operation 8, as a paste leaves it.
    ASSERT_EQ(d::OperationTexte, 8);

    // 2. Command 1650: the window at the bottom right, the command checked.
    Commande(command_ids::SpecialCharacters);
    frm_CarSpe* f = frm_CarSpe::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    auto pixels = [](int twips) { return int(float(twips) / (15.0F * d::EchelleEcran)); };
    const QPoint coin(window->width() - pixels(220) - f->width(), window->height() - pixels(180) - f->height());
    EXPECT_EQ(f->pos(), window->mapToGlobal(coin));
    QCoreApplication::processEvents();
    const qb::CommandBarControl* commande = window->CommandBars->FindControl(command_ids::SpecialCharacters);
    ASSERT_NE(commande, nullptr);
    EXPECT_TRUE(commande->Checked());

    // 3. "Liberation Serif" in its list, then a click on the cell of "©".
    const int serif = f->cmbFonts->findText(QStringLiteral("Liberation Serif"));
    ASSERT_GE(serif, 0);
    f->cmbFonts->setCurrentIndex(serif);
    const QPoint copyright(25 * f->LargeurCase + 10 + f->LargeurCase / 2, 4 * f->HauteurCase + 10 + f->HauteurCase / 2);
    QTest::mouseMove(f->picCarSpe, copyright);
    EXPECT_EQ(f->lblEqui->text(), QString(QChar(0xA9)));
    // Clicked, the picker is the active window.
    f->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }));
    QTest::mouseClick(f->picCarSpe, Qt::LeftButton, Qt::NoModifier, copyright);

    // 4. "Hello©", the "©" in Liberation Serif.
    auto texte = [&] {
        QString t;
        for (const RunTexte& r : d::Objets[size_t(n)].Runs) t += r.Texte;
        return t;
    };
    ASSERT_EQ(texte(), "Hello" + QString(QChar(0xA9)));
    ASSERT_EQ(d::Objets[size_t(n)].Runs.size(), 2u);
    EXPECT_EQ(d::Objets[size_t(n)].Runs[1].NomPolice, "Liberation Serif");

    // 5. The keys go to the canvas again: "!" typed goes in the font used before.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window; }));
    ASSERT_EQ(QApplication::focusWidget(), window->picDraw);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Exclam);
    ASSERT_EQ(texte(), "Hello" + QString(QChar(0xA9)) + "!");
    EXPECT_EQ(d::Objets[size_t(n)].Runs.back().Texte, "!");
    EXPECT_EQ(d::Objets[size_t(n)].Runs.back().NomPolice, "Arial");

    // 6. Command 1650 again closes the window.
    Commande(command_ids::SpecialCharacters);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frm_CarSpe::Instance(), nullptr);
    EXPECT_FALSE(d::CaracteresSpeciauxOuverts);

    // 7. Saved, closed, reopened: the same runs.
    const std::vector<RunTexte> runs = d::Objets[size_t(n)].Runs;
    Commande(2000);
    Rouvrir(home.root() + "/caracteres.qbt");
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    const ObjetDessin& relu = d::Objets[size_t(n)];
    ASSERT_EQ(relu.Runs.size(), runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte) << r;
        EXPECT_TRUE(mod_Texte::ComparerStylesRuns(relu.Runs[r], runs[r])) << r;
    }
}

TEST_F(GlyphRoadTest, TypedGlyphsAreClosedShapesThatSurviveSaveAndReopen) {
    d::PoliceCourante = QStringLiteral("Arial");
    d::Preferences.TipGlyphMasque = vb::True; // the tool's tip is not this road's
    qb::CommandBarControl* glyphes = window->CommandBars->FindControl(5, 2015);
    ASSERT_NE(glyphes, nullptr);
    glyphes->Execute();
    ASSERT_EQ(d::ModeOutil, OutilGlyphe);
    const size_t avant = d::Objets.size();

    // 1, 2. "ab", Enter, "c": three closed shapes named after their characters.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C}) Touche(k);
    ASSERT_EQ(d::Objets.size(), avant + 3);
    const ObjetDessin &a = d::Objets[avant], &b = d::Objets[avant + 1], &c = d::Objets[avant + 2];
    EXPECT_EQ(a.Nom, "a");
    EXPECT_EQ(b.Nom, "b");
    EXPECT_EQ(c.Nom, "c");
    for (const ObjetDessin* o : {&a, &b, &c}) {
        EXPECT_TRUE(o->Ferme && o->Utilise);
        EXPECT_FALSE(o->Noeuds.empty());
    }
    EXPECT_NEAR(b.Gauche, a.Gauche + a.Largeur + 5, 1e-3);
    EXPECT_NEAR(c.Gauche, a.Gauche, 1e-3);
    EXPECT_GT(c.Haut, a.Haut + 90);

    // 3. Backspace removes "c".
    Touche(Qt::Key_Backspace);
    ASSERT_EQ(d::Objets.size(), avant + 2);
    EXPECT_EQ(d::Objets.back().Nom, "b");

    // 4. Leaving the tool asks; "Non" keeps the shapes.
    const std::vector<ObjetDessin> garder(d::Objets.begin() + long(avant), d::Objets.end());
    script.answerMessage(vb::vbNo);
    window->CommandBars->FindControl(5, 2000)->Execute();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked().back().title, "Fin de la saisie des glyphes");
    ASSERT_EQ(d::Objets.size(), avant + 2);

    // 5. Saved, closed, reopened: the same segment records.
    Rouvrir(home.root() + "/glyphes.qbt");
    ASSERT_EQ(d::Objets.size(), avant + 2);
    for (size_t i = 0; i < garder.size(); ++i) {
        const std::vector<NoeudChemin>& relus = d::Objets[avant + i].Noeuds;
        ASSERT_EQ(relus.size(), garder[i].Noeuds.size()) << i;
        for (size_t k = 0; k < relus.size(); ++k) {
            EXPECT_EQ(relus[k].Points, garder[i].Noeuds[k].Points) << i << " " << k;
            EXPECT_EQ(relus[k].DebutFigure, garder[i].Noeuds[k].DebutFigure) << i << " " << k;
        }
        EXPECT_EQ(d::Objets[avant + i].FichierSource, garder[i].FichierSource) << i;
        EXPECT_EQ(d::Objets[avant + i].PoliceGlyphe, "Arial") << i;
    }
}

// A transparency mode chosen while glyphs are typed leaves glyph typing
// first, whose "Oui" combines the glyphs into a new shape and so rebuilds
// the page's records under the command: the mode goes to that shape, the
// current one, and its list shows it.
TEST_F(GlyphRoadTest, ATransparencyModeChosenWhileTypingGoesToTheCombinedShape) {
    d::PoliceCourante = QStringLiteral("Arial");
    d::Preferences.TipGlyphMasque = vb::True;
    window->CommandBars->FindControl(5, 2015)->Execute();
    ASSERT_EQ(d::ModeOutil, OutilGlyphe);
    for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) Touche(k);
    ASSERT_EQ(qbtest::NombreObjets(), 3);

    script.answerMessage(vb::vbYes);
    Commande(command_ids::TransparencyKindFirst + 2);
    EXPECT_EQ(script.pendingAnswers(), 0) << "leaving the glyphs asked";
    ASSERT_EQ(d::ModeOutil, OutilTransparence);
    ASSERT_EQ(qbtest::NombreObjets(), 1) << "the glyphs were combined";
    const ObjetDessin& forme = d::Objets[size_t(d::ObjetCourant)];
    EXPECT_GT(forme.Rang, 0);
    EXPECT_EQ(forme.ModeTransparence, 2);
    EXPECT_EQ(d::ModeTransparenceCourant, 2);
}

} // namespace
