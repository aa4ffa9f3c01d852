// Copy and paste of objects on the started window: a rectangle copied with
// Ctrl+C lands, at each Ctrl+V, where the left button was last released on
// the canvas. The Edit menu's Paste follows what another program put on the
// system clipboard. What a cut or a paste changes shows at once, and copied
// pictures paste into the next project.
#include "canvas/state_canvas.h"
#include "document/command_ids.h"
#include "document/mod_CouperCopierColler.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "platform/image_io.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;
using qbtest::NombreObjets;

class ObjectClipboardRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        StartedWindowTest::TearDown();
    }
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ObjetsCopies.assign(1, ObjetDessin{});
        D::IndexObjetCopie = 0;
        D::DernierClicX = D::DernierClicY = 0;
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, touche, modificateurs);
    }
    void Cliquer(QPointF document) {
        QTest::mouseMove(window->picDraw, Ecran(document));
        QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(document));
    }
    // The Edit menu of the main menu bar opened as a click opens it; whether
    // its Paste entry can be chosen.
    bool CollerPossible() {
        qb::CommandBarControl* edition = window->CommandBars->FindControl(2, command_ids::EditMenu);
        if (!edition || !edition->PopupBar()) {
            ADD_FAILURE() << "no Edit menu";
            return false;
        }
        const qb::CommandBarControl* coller = edition->PopupBar()->FindControl(command_ids::Paste);
        auto* bouton = qobject_cast<QToolButton*>(edition->Widget(nullptr));
        if (!coller || !bouton || !bouton->menu()) {
            ADD_FAILURE() << "no Paste entry";
            return false;
        }
        Q_EMIT bouton->menu()->aboutToShow();
        for (const QAction* entree : bouton->menu()->actions())
            if (entree->text() == coller->Caption()) return entree->isEnabled();
        ADD_FAILURE() << "Paste is not listed";
        return false;
    }
    // The Edit menu's entry `id`, as a click on it runs it.
    void MenuEdition(int32_t id) {
        qb::CommandBarControl* edition = window->CommandBars->FindControl(2, command_ids::EditMenu);
        qb::CommandBarControl* entree =
            edition && edition->PopupBar() ? edition->PopupBar()->FindControl(id) : nullptr;
        if (!entree) {
            ADD_FAILURE() << "no Edit entry " << id;
            return;
        }
        entree->Execute();
    }
    // The back buffer's pixel under a document point.
    static QRgb Canevas(QPointF document) { return D::GraphicsCanvas.Tampon().pixel(Ecran(document)); }
    // The back buffer's dark pixels inside a document rectangle.
    static int PixelsSombres(QRectF document) {
        const QImage& tampon = D::GraphicsCanvas.Tampon();
        const QRect zone = QRect(Ecran(document.topLeft()), Ecran(document.bottomRight())) & tampon.rect();
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) n += qGray(tampon.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    }
    // The document point under the canvas pixel a click at `document` hits.
    static QPointF SousLePixel(QPointF document) {
        const QPoint p = Ecran(document);
        return {(p.x() - D::DecalageX) / D::Zoom, (p.y() - D::DecalageY) / D::Zoom};
    }
};

TEST_F(ObjectClipboardRoadTest, PastedObjectsLandAtTheLastClick) {
    const int k = qbtest::DessinerRectangle(*window, {100, 100}, {220, 180});
    ASSERT_GT(k, 0);
    const qbtest::Cadre copie = CadreObjet(k);
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    Cliquer({160, 140});
    ASSERT_EQ(D::ObjetCourant, k);
    Touche(Qt::Key_C, Qt::ControlModifier);

    // Each click on the empty page, then Ctrl+V; the last one pastes again
    // without a new click and lands on the copy before it.
    const struct {
        const char* cas;
        bool clic;
        QPointF point;
    } cas[] = {
        {"below and right of the copy", true, {400, 300}},
        {"above and left of the first paste", true, {250, 40}},
        {"no click since the last paste", false, {250, 40}},
    };
    int objets = NombreObjets();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.clic) Cliquer(c.point);
        Touche(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(NombreObjets(), ++objets);
        const qbtest::Cadre colle = CadreObjet(D::ObjetCourant);
        const QPointF attendu = SousLePixel(c.point);
        EXPECT_NEAR(colle.L, attendu.x(), 0.01);
        EXPECT_NEAR(colle.T, attendu.y(), 0.01);
        EXPECT_NEAR(colle.W, copie.W, 0.01);
        EXPECT_NEAR(colle.H, copie.H, 0.01);
    }
    EXPECT_NEAR(CadreObjet(k).L, copie.L, 0.01) << "the copied rectangle stays";
}

// Nothing copied in the program: Paste is offered exactly when another
// program left something the program pastes.
TEST_F(ObjectClipboardRoadTest, EditPasteFollowsWhatAnotherProgramCopied) {
    const struct {
        const char* cas;
        QMimeData* (*contenu)();
        bool offert;
    } cas[] = {
        {"plain text", [] {
             auto* m = new QMimeData;
             m->setText("copied elsewhere");
             return m;
         }, true},
        {"a picture", [] {
             auto* m = new QMimeData;
             QImage image(8, 8, QImage::Format_ARGB32);
             image.fill(Qt::red);
             m->setImageData(image);
             return m;
         }, true},
        {"emptied", [] { return new QMimeData; }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QGuiApplication::clipboard()->setMimeData(c.contenu());
        EXPECT_EQ(CollerPossible(), c.offert);
    }
}

// A cut takes the objects off the page: the canvas no longer shows them
// once the key or the menu entry is handled, while a plain copy keeps its
// indicator's frozen picture over the next redraw.
TEST_F(ObjectClipboardRoadTest, CutObjectsLeaveTheCanvasAtOnce) {
    const QPointF centre(160, 140);
    const QRgb page = Canevas(centre);
    const struct {
        const char* cas;
        std::function<void()> commande;
        bool coupe;
    } cas[] = {
        {"Ctrl+X", [this] { Touche(Qt::Key_X, Qt::ControlModifier); }, true},
        {"Edit > Cut", [this] { MenuEdition(command_ids::Cut); }, true},
        {"Ctrl+C", [this] { Touche(Qt::Key_C, Qt::ControlModifier); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        D::CouleurRemplissage = 0x0000C0u;
        const int k = qbtest::DessinerRectangle(*window, {100, 100}, {220, 180});
        ASSERT_GT(k, 0);
        window->CommandBars->FindControl(5, 2000)->Execute();
        Cliquer(centre);
        ASSERT_EQ(D::ObjetCourant, k);
        ASSERT_NE(Canevas(centre), page);
        const int objets = NombreObjets();
        c.commande();
        EXPECT_TRUE(window->picSave->isVisible()) << "the indicator acknowledges it";
        EXPECT_EQ(vb::IsTrue(D::IgnorerRedessin), !c.coupe) << "the next redraw keeps the frozen picture";
        QCoreApplication::processEvents();
        ASSERT_EQ(NombreObjets(), objets - (c.coupe ? 1 : 0));
        EXPECT_EQ(Canevas(centre) == page, c.coupe);
        ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
        EXPECT_EQ(Canevas(centre) == page, c.coupe);
    }
}

// Another program's text pasted outside text editing shows in its new frame
// at once, rich as plain.
TEST_F(ObjectClipboardRoadTest, PastedTextShowsInItsNewFrameAtOnce) {
    const struct {
        const char* cas;
        const char* rtf;
    } cas[] = {
        {"plain text", nullptr},
        {"rich text", "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs40 Bonjour}"},
    };
    window->CommandBars->FindControl(5, 2000)->Execute();
    QCoreApplication::processEvents();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        auto* contenu = new QMimeData;
        contenu->setText("Bonjour");
        if (c.rtf) contenu->setData("text/rtf", c.rtf);
        QGuiApplication::clipboard()->setMimeData(contenu);
        const int objets = NombreObjets();
        Touche(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(NombreObjets(), objets + 1);
        const qbtest::Cadre cadre = CadreObjet(D::ObjetCourant);
        ASSERT_EQ(D::Objets[size_t(D::ObjetCourant)].TypeObjet, object_kinds::GenreTexte);
        EXPECT_GT(PixelsSombres(QRectF(cadre.L, cadre.T, cadre.W, 40)), 10) << "its first line is drawn";
        mod_CouperCopierColler::SupprimerSelection(false);
        QCoreApplication::processEvents();
        ASSERT_EQ(PixelsSombres(QRectF(cadre.L, cadre.T, cadre.W, 40)), 0) << "the next case starts on a clean page";
    }
}

// A picture copied in one project and pasted into the next one, started or
// opened, names a file of its own that holds the picture: the retouch reads
// it.
TEST_F(ObjectClipboardRoadTest, APictureCopiedInOneProjectPastesIntoTheNext) {
    window->CommandBars->FindControl(5, 2000)->Execute();
    QString erreur;
    const QString autre = home.root() + "/autre.qbt";
    ASSERT_TRUE(mod_Fichier::EcrireProjet(autre, erreur)) << erreur.toStdString();
    QImage photo(48, 32, QImage::Format_ARGB32);
    photo.fill(QColor(0, 160, 0));
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 32; ++y) photo.setPixel(x, y, qRgb(200, 20, 40));
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(photo.save(fichier));

    const struct {
        const char* cas;
        std::function<void()> changer;
    } cas[] = {
        {"a new project", [this] {
             script.answerMessage(vb::vbNo); // the page is not saved first
             Touche(Qt::Key_N, Qt::ControlModifier);
         }},
        {"another project opened", [&] {
             script.answerMessage(vb::vbYes); // the file replaces the page,
             script.answerMessage(vb::vbNo); // which is not saved first
             mod_Fichier::OuvrirProjet(autre, false);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        mod_Fichier::InsererImage(fichier, false);
        const int k = D::ObjetCourant;
        ASSERT_EQ(D::Objets[size_t(k)].TypeObjet, object_kinds::GenreImage);
        const QString copie = D::Objets[size_t(k)].FichierImage;
        ASSERT_TRUE(copie.startsWith(D::CheminImageTemp)) << "the page's picture is a file of the temporary folder";
        Touche(Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
        c.changer();
        EXPECT_EQ(script.pendingAnswers(), 0) << "every question was asked";
        ASSERT_EQ(NombreObjets(), 0);
        Cliquer({300, 200});
        Touche(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(NombreObjets(), 1);
        const QString colle = D::Objets[size_t(D::ObjetCourant)].FichierImage;
        EXPECT_NE(colle.toStdString(), copie.toStdString()) << "the pasted picture has a file of its own";
        ASSERT_TRUE(QFile::exists(colle)) << colle.toStdString();
        EXPECT_EQ(qb::ReadPicture(colle), photo);
    }
}

} // namespace
