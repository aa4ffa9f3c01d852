// Editing a text in the started window: a project with a two-paragraph text
// is opened, a double-click on the text enters the text tool, and the canvas
// shows the text, the band on its frame with the indent handle and the
// blinking caret; a selection over both paragraphs shows its bands, a zoom
// carries everything along, and a save and reopen shows the same text.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/state_shell.h"

#include <QImage>

namespace d = mod_Declaration;

namespace {

class TextEditingRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
    }
    void TearDown() override {
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        d::CurseurTexteVisible = vb::False;
        d::CacheFondEdition = QImage();
        StartedWindowTest::TearDown();
    }

    static void Vue(float zoom) {
        d::Zoom = zoom;
        d::DecalageX = 10 - d::PageGauche * zoom;
        d::DecalageY = 10 - d::PageHaut * zoom;
    }
    static QPointF Ecran(QPointF p) { return QPointF(p.x() * d::Zoom + d::DecalageX, p.y() * d::Zoom + d::DecalageY); }
    // Composes as the window does in the text tool: the editing backdrop
    // first when the view changed, then the quick redraw.
    static QImage Composer() {
        mod_CreerPathRegionBorder::CreerRegionsCadre();
        mod_Tracer::ConstruireCacheEdition();
        mod_Tracer::Redessiner(false);
        return d::GraphicsCanvas.Tampon().copy();
    }
    static QColor Au(const QImage& im, QPointF p) { return im.pixelColor(p.toPoint()); }
    static bool Sombre(QColor c) { return c.red() < 120 && c.green() < 120 && c.blue() < 120; }
    static bool BleuSelection(QColor c) { return c == QColor(180, 215, 255); }
    // The middle of the caret line on the canvas (none when no caret is drawn).
    static std::optional<QPointF> MilieuCaret() {
        const std::optional<QLineF> l = mod_Tracer::LigneCaret();
        if (!l) return std::nullopt;
        return Ecran(l->center());
    }
    // A dark pixel within a pixel of that point.
    static bool CaretVu(const QImage& im, QPointF m) {
        for (int dx = -1; dx <= 1; ++dx)
            if (Sombre(Au(im, m + QPointF(dx, 0)))) return true;
        return false;
    }
    static QRect Differences(const QImage& a, const QImage& b) {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
        return r;
    }
    // The selection's light blue shows in the middle third of character k's
    // box (the boxes of two rows overlap a little at their edges).
    static bool BleuDans(const QImage& im, int32_t n, int32_t k) {
        const ObjetDessin& o = d::Objets[size_t(n)];
        const QRectF boite = o.BoitesCaracteres[size_t(k)];
        const QRectF b = o.Matrice->mapRect(boite.adjusted(0, boite.height() / 3, 0, -boite.height() / 3));
        const QRect r = QRectF(Ecran(b.topLeft()), Ecran(b.bottomRight())).toAlignedRect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (BleuSelection(im.pixelColor(x, y))) return true;
        return false;
    }
    static QPointF Centre(int32_t n, int32_t k) {
        return Ecran(d::Objets[size_t(n)].Matrice->map(d::Objets[size_t(n)].BoitesCaracteres[size_t(k)].center()));
    }
};

TEST_F(TextEditingRoadTest, TheEditedTextShowsItsBandCaretAndSelectionAtEveryZoom) {
    window->resize(1000, 800);
    QCoreApplication::processEvents();
    mod_Creation::CreerTexte(d::PageGauche + 20, d::PageHaut + 40, 300, 120);
    int32_t n = int32_t(d::Objets.size()) - 1;
    RunTexte run;
    run.Texte = QStringLiteral("First paragraph") + QChar(0xA4) + QStringLiteral("Second one");
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 14;
    d::Objets[size_t(n)].Runs = {run};
    d::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    const QString chemin = home.root() + "/edition.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), 2u);
    n = 1;

    d::ModeOutil = tool_modes::OutilSelection;
    d::ObjetCourant = n;
    window->picDraw_DblClick();
    ASSERT_EQ(d::ModeOutil, tool_modes::OutilTexte);
    ASSERT_EQ(d::Objets[1].NbCaracteres, 26);
    d::SelRunDebut = d::SelRunFin = 0;
    d::SelPosDebut = d::SelPosFin = 5;
    d::CurseurTexteVisible = vb::True;
    d::SourisEnfoncee = d::ToucheEnfoncee = vb::False;
    Vue(1);
    QImage im = Composer();
    const ObjetDessin& o = d::Objets[1];
    // The text, the band over the frame's top edge, the blue indent handle, the caret.
    EXPECT_TRUE(Sombre(Au(im, Centre(n, 0))) || Sombre(Au(im, Centre(n, 1))));
    const QPointF haut = Ecran(QPointF((o.PointsCadre[0].X + o.PointsCadre[1].X) / 2, o.PointsCadre[0].Y - 5));
    EXPECT_NE(Au(im, haut), QColor(Qt::white));
    ASSERT_TRUE(o.RegionPoignee3);
    EXPECT_EQ(Au(im, Ecran(o.RegionPoignee3->GetBounds().center())), QColor(Qt::blue));
    const std::optional<QPointF> caret = MilieuCaret();
    ASSERT_TRUE(caret);
    EXPECT_TRUE(CaretVu(im, *caret));
    // Two ticks of the caret timer: hidden, then shown again. Only the
    // caret's pixels change.
    d::CaretDeplace = vb::False;
    window->TimerCaret_Timer();
    const QImage cache = d::GraphicsCanvas.Tampon().copy();
    const QRect change = Differences(im, cache);
    EXPECT_FALSE(change.isEmpty());
    EXPECT_TRUE(change.adjusted(-2, -2, 2, 2).contains(caret->toPoint()));
    EXPECT_LE(change.width(), 4);
    window->TimerCaret_Timer();
    EXPECT_EQ(d::GraphicsCanvas.Tampon(), im);

    // A selection over both paragraphs: bands behind the characters, none over the mark.
    d::SelPosDebut = 2;
    d::SelPosFin = 20;
    im = Composer();
    EXPECT_TRUE(BleuDans(im, n, 3));
    EXPECT_TRUE(BleuDans(im, n, 17));
    EXPECT_FALSE(BleuDans(im, n, 22));
    const QRectF dernier = o.BoitesCaracteres[14];
    const QPointF apresMarque = Ecran(o.Matrice->map(QPointF(dernier.right() + 6, dernier.center().y())));
    EXPECT_FALSE(BleuSelection(Au(im, apresMarque)));

    // Zoom x2: the caret and the bands follow.
    d::SelPosDebut = d::SelPosFin = 5;
    Vue(2);
    mod_Texte::CalculerRegionsCaracteres(n);
    im = Composer();
    const std::optional<QPointF> caret2 = MilieuCaret();
    ASSERT_TRUE(caret2);
    EXPECT_NEAR(caret2->x() - 10, 2 * (caret->x() - 10), 1.5);
    EXPECT_TRUE(CaretVu(im, *caret2));
    EXPECT_NE(Au(im, Ecran(QPointF((o.PointsCadre[0].X + o.PointsCadre[1].X) / 2, o.PointsCadre[0].Y - 2))),
              QColor(Qt::white));

    // Leave the text tool, save and reopen: the same pixels in the frame.
    d::ModeOutil = tool_modes::OutilSelection;
    d::ObjetCourant = 0;
    Vue(1);
    mod_Tracer::Redessiner(false);
    const QRect cadre = QRectF(Ecran(QPointF(o.PointsCadre[0].X, o.PointsCadre[0].Y)),
                               Ecran(QPointF(o.PointsCadre[1].X, o.PointsCadre[1].Y)))
                            .toAlignedRect()
                            .adjusted(2, 2, -2, -2);
    const QImage avant = d::GraphicsCanvas.Tampon().copy(cadre);
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    d::ModeOutil = tool_modes::OutilSelection;
    d::ObjetCourant = 0;
    Vue(1);
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(d::GraphicsCanvas.Tampon().copy(cadre), avant);
}

} // namespace
