// Text frames for the road tests of a started window: a frame made by the
// text tool's own creation routine, one Arial run laid out, the screen
// points of its characters at the one-to-one view, and a fixture that clears
// the text editing state around each test.
#ifndef TESTS_SUPPORT_TEXT_ROAD_H
#define TESTS_SUPPORT_TEXT_ROAD_H

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <array>

namespace qbtest {

// Zoom 1, the page's top-left corner 10 pixels into the canvas.
inline void VueUnPourUn() {
    namespace D = mod_Declaration;
    D::Zoom = 1;
    D::DecalageX = 10 - D::PageGauche;
    D::DecalageY = 10 - D::PageHaut;
}

// The screen point at fraction f across character k of text n, on its middle line.
inline QPoint DansCaractere(int32_t n, int32_t k, double f) {
    const ObjetDessin& o = mod_Declaration::Objets[size_t(n)];
    const QRectF b = o.BoitesCaracteres[size_t(k)];
    return Ecran(o.Matrice->map(QPointF(b.left() + b.width() * f, b.center().y())));
}

// A 500 x 150 frame 100 pixels into the page (`haut` pixels down) holding
// `texte` in Arial 20, its fonts built and laid out; returns its index.
inline int32_t CadreTexteArial(const QString& texte, int32_t haut = 100) {
    namespace D = mod_Declaration;
    mod_Creation::CreerTexte(D::PageGauche + 100, D::PageHaut + haut, 500, 150);
    const int32_t n = int32_t(D::Objets.size()) - 1;
    RunTexte run;
    run.Texte = texte;
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 20;
    D::Objets[size_t(n)].Runs = {run};
    D::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    return n;
}

// A started window with no object, no pending character format and no text
// selection before and after each test; the keys, clicks and ribbon commands
// of text editing, and what the text holds.
class TextRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        namespace D = mod_Declaration;
        StartedWindowTest::ResetState();
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::GrasCourant = D::ItaliqueCourant = D::SouligneCourant = vb::False;
        D::FormatEnAttente = vb::False;
    }
    void TearDown() override {
        namespace D = mod_Declaration;
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
        D::GrasCourant = D::ItaliqueCourant = D::SouligneCourant = vb::False;
        D::FormatEnAttente = vb::False;
        D::CacheFondEdition = QImage();
        StartedWindowTest::TearDown();
    }
    void Cliquer(QPoint p) {
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, touche, mod);
    }
    // Ribbon command `id`, with `texte` typed into its box first when given;
    // its events are left pending.
    void Commande(int32_t id, const QString& texte = {}) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        if (!texte.isEmpty()) c->SetText(texte);
        window->CommandBars_Execute(*c);
    }
    static std::array<int32_t, 4> Sel() {
        namespace D = mod_Declaration;
        return {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin};
    }
    static QStringList Textes(int32_t n) {
        QStringList l;
        for (const RunTexte& r : mod_Declaration::Objets[size_t(n)].Runs) l << r.Texte;
        return l;
    }
    static QString Tout(int32_t n) { return Textes(n).join(QString()); }
    // The caret's place counted over the whole text.
    static int32_t Position(int32_t n) {
        namespace D = mod_Declaration;
        int32_t k = 0;
        for (int32_t r = 0; r < D::SelRunDebut; ++r) k += int32_t(D::Objets[size_t(n)].Runs[size_t(r)].Texte.size());
        return k + D::SelPosDebut;
    }
};

} // namespace qbtest

#endif
