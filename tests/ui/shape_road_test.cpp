// The shape tool on the real canvas: the default shape drawn by a drag,
// saved as a library shape with Ctrl+S, that file dropped back on the canvas,
// undone and redone, and the page saved and read back; a drag with Shift held
// turns the shape by an eighth.
#include "canvas/CanvasView.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Shape.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class ShapeRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::MultiSelection = vb::False;
        D::FormeOption9902 = D::FormeOutilOption9904 = D::FormeOption9905 = vb::False;
        D::ShiftSouris = vb::False;
        D::RatioTrace = 0;
        D::FichierFormeCourant.clear();
    }
    void Touche(int touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(window->picDraw, Qt::Key(touche), modificateurs);
        // The offscreen platform keeps Ctrl down for the mouse events that follow.
        if (modificateurs & Qt::ControlModifier) QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    // A drop of the file on the canvas as the file manager makes it.
    void Deposer(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &entree);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &event);
        QCoreApplication::processEvents();
    }
    // A drag with Shift held from the press to the release, as the pointer
    // delivers it: every event carries the modifier.
    void GlisserAvecMaj(QPoint de, QPoint a) {
        auto envoyer = [this](QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
            QMouseEvent event(type, QPointF(p), window->picDraw->mapToGlobal(QPointF(p)), bouton, boutons,
                              Qt::ShiftModifier);
            QCoreApplication::sendEvent(window->picDraw, &event);
        };
        envoyer(QEvent::MouseMove, de, Qt::NoButton, Qt::NoButton);
        envoyer(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i) envoyer(QEvent::MouseMove, de + (a - de) * i / 4, Qt::NoButton, Qt::LeftButton);
        envoyer(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    static QRectF Bornes(int k) { return D::Objets[size_t(k)].Chemin->toQPainterPath().boundingRect(); }
    static std::vector<std::array<PointF, 4>> Noeuds(int k) {
        std::vector<std::array<PointF, 4>> n;
        for (const NoeudChemin& noeud : D::Objets[size_t(k)].Noeuds) n.push_back(noeud.Points);
        return n;
    }
    static void ExpectNoeuds(const std::vector<std::array<PointF, 4>>& a, const std::vector<std::array<PointF, 4>>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = 0; j < 4; ++j) {
                EXPECT_NEAR(a[i][j].X, b[i][j].X, 1e-4) << i << "," << j;
                EXPECT_NEAR(a[i][j].Y, b[i][j].Y, 1e-4) << i << "," << j;
            }
    }
};

TEST_F(ShapeRoadTest, DrawSaveDropUndoAndReopenALibraryShape) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    // 1. The shape tool loads the default shape.
    Commande(2030);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierFormeCourant, mod_Shape::CheminFormeDefaut());
    ASSERT_TRUE(D::CheminFormeOutil);
    ASSERT_FALSE(D::NoeudsForme.empty());

    // 2. Turned with the drag: one object filling the dragged box.
    Commande(9902);
    ASSERT_TRUE(vb::IsTrue(D::FormeOption9902));
    const int objets = qbtest::NombreObjets();
    qbtest::Glisser(window->picDraw, QPoint(200, 200), QPoint(260, 330));
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    const int k = D::DernierObjetCree;
    const QRectF boite((200 - D::DecalageX) / D::Zoom, (200 - D::DecalageY) / D::Zoom, 60 / D::Zoom, 130 / D::Zoom);
    const QRectF b = Bornes(k);
    EXPECT_NEAR(b.left(), boite.left(), 1e-3);
    EXPECT_NEAR(b.top(), boite.top(), 1e-3);
    EXPECT_NEAR(b.width(), boite.width(), 1e-3);
    EXPECT_NEAR(b.height(), boite.height(), 1e-3);
    // A quarter turn clockwise: the star's top point now points right.
    EXPECT_NEAR(D::Objets[size_t(k)].Noeuds[0].Debut().X, b.right(), 1e-3);
    const auto dessine = Noeuds(k);

    // 3. Ctrl+S saves it under the name typed.
    script.answerText(QStringLiteral("Étoile"));
    Touche(Qt::Key_S, Qt::ControlModifier);
    const QString fichier = mod_Shape::DossierMesFormes() + QStringLiteral("Étoile.vxs");
    ASSERT_TRUE(QFileInfo::exists(fichier));
    EXPECT_EQ(QFileInfo(fichier).size(), 40019 + 66 * qint64(dessine.size()));
    EXPECT_EQ(script.unexpected(), 0);

    // 4. Dropped on the canvas: a second object, centred on the page at its
    // saved size.
    Deposer(fichier);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 2);
    const int depose = D::DernierObjetCree;
    ASSERT_NE(depose, k);
    const QRectF c = Bornes(depose);
    EXPECT_NEAR(c.width(), b.width(), 1e-3);
    EXPECT_NEAR(c.height(), b.height(), 1e-3);
    EXPECT_NEAR(c.center().x(), D::PageGauche + D::PageLargeur / 2.0, 1);
    EXPECT_NEAR(c.center().y(), D::PageHaut + D::PageHauteur / 2.0, 1);
    const auto insere = Noeuds(depose);

    // 5. Undo removes it, redo brings it back.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qbtest::NombreObjets(), objets + 1);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 2);
    ExpectNoeuds(Noeuds(depose), insere);

    // 6. Saved, a new project, and the saved one reopened.
    struct Garde {
        uint8_t remplissage;
        vb::Bool16 ferme;
        QString nom;
    };
    const Garde gardes[] = {{D::Objets[size_t(k)].TypeRemplissage, D::Objets[size_t(k)].Ferme, D::Objets[size_t(k)].Nom},
                            {D::Objets[size_t(depose)].TypeRemplissage, D::Objets[size_t(depose)].Ferme,
                             D::Objets[size_t(depose)].Nom}};
    const QString projet = home.root() + "/formes.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    EXPECT_EQ(qbtest::NombreObjets(), 0);
    mod_Fichier::OuvrirProjet(projet, false);
    ASSERT_GT(D::Objets.size(), size_t(std::max(k, depose)));
    ExpectNoeuds(Noeuds(k), dessine);
    ExpectNoeuds(Noeuds(depose), insere);
    const int indices[] = {k, depose};
    for (int i = 0; i < 2; ++i) {
        const ObjetDessin& o = D::Objets[size_t(indices[i])];
        EXPECT_EQ(o.TypeRemplissage, gardes[i].remplissage) << i;
        EXPECT_EQ(o.Ferme, gardes[i].ferme) << i;
        EXPECT_EQ(o.Nom, gardes[i].nom) << i;
    }
}

TEST_F(ShapeRoadTest, ShiftHeldThroughADragTurnsTheShapeByAnEighth) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    Commande(2030);
    Commande(9902);
    ASSERT_TRUE(D::CheminFormeOutil);
    // Dragged right and down, mostly down: a quarter turn without Shift (the
    // star's top point to the right, level with the middle), an eighth with
    // it (the top point up and to the right).
    const int objets = qbtest::NombreObjets();
    GlisserAvecMaj(QPoint(200, 200), QPoint(260, 330));
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    const int k = D::DernierObjetCree;
    const QRectF b = Bornes(k);
    const PointF pointe = D::Objets[size_t(k)].Noeuds[0].Debut();
    EXPECT_GT((pointe.X - b.center().x()) / (b.width() / 2), 0.5);
    EXPECT_LT((pointe.Y - b.center().y()) / (b.height() / 2), -0.5);
    // Shift also squares the turned shape's box.
    EXPECT_NEAR(b.width(), b.height(), 1e-3);
}

} // namespace
