// A one-page document for the custom-shape tests: the shape buffers and the
// shape tool's options at their start values, numbered captions, a page of
// 1000 x 800 and shape files written in the temporary home.
#ifndef TESTS_VECTOR_SHAPE_FIXTURE_H
#define TESTS_VECTOR_SHAPE_FIXTURE_H

#include "path_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "support/numbered_captions.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Shape.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QDir>
#include <QFileInfo>

// Tests share the globals of mod_Declaration, so the shape state is set before each test and the
// buffers are emptied after it. The temporary home and the dialog script used by the tests come
// from the base class.
class ShapeFixture : public PathFixture {
protected:
    void SetUp() override {
        // The base goes first, so that the values below have the last word.
        PathFixture::SetUp();
        namespace D = mod_Declaration;
        SetNumberedCaptions();
        // The page starts at the origin, which puts its centre at (500, 400). The expected
        // positions of inserted shapes are worked out from that.
        D::PageGauche = D::PageHaut = 0;
        D::PageLargeur = 1000;
        D::PageHauteur = 800;
        D::NoeudsForme.clear();
        D::ApercuForme.clear();
        D::ReserveFichierForme = 0;
        D::FormeFermee = vb::False;
        D::FichierFormeCourant.clear();
        D::CheminFormeOutil.reset();
        D::TailleFormeOutil = QSizeF();
        D::FormeOption9902 = D::FormeOutilOption9904 = D::FormeOption9905 = vb::False;
        D::ShiftSouris = vb::False;
        D::MultiSelection = vb::False;
        D::Occupe = false;
        D::CouleurRemplissage = 0x0000FF; // red
        D::CouleurFond = 0x00FF00;
        D::CouleurBordure = 0;
        D::Opacite = 200;
        // Both window services are replaced by recorders: one counts its calls, the other keeps
        // the requested pane numbers in call order. They capture this and so must not be called
        // once the fixture is gone.
        main_window::Services().ShowRectangleSave = [this] { ++indicateurs; };
        main_window::Services().SelectPane = [this](int32_t p) { panneaux.push_back(p); };
    }
    void TearDown() override {
        namespace D = mod_Declaration;
        D::NoeudsForme.clear();
        D::ApercuForme.clear();
        D::CheminFormeOutil.reset();
        D::FichierFormeCourant.clear();
        D::Captions.clear();
        PathFixture::TearDown();
    }

    // A straight node: each handle lies on its own end point.
    static NoeudChemin Droit(PointF a, PointF b, bool debut = false) {
        NoeudChemin n;
        n.Points = {a, a, b, b};
        n.DebutFigure = vb::ToBool16(debut);
        return n;
    }
    // A closed rectangle of straight nodes, clockwise from the top-left corner.
    static std::vector<NoeudChemin> Rectangle(float x, float y, float w, float h) {
        // Only the first node opens a figure, and the last one ends where it began. Rectangle(120,
        // 40, 300, 200) runs through (420, 40), (420, 240) and (120, 240) back to (120, 40).
        return {Droit({x, y}, {x + w, y}, true), Droit({x + w, y}, {x + w, y + h}),
                Droit({x + w, y + h}, {x, y + h}), Droit({x, y + h}, {x, y})};
    }
    QString Fichier(const QString& nom) const { return home.root() + "/" + nom; }
    // The check is an EXPECT because the ASSERT macros can't be used in a function that returns a
    // value. The path therefore comes back even when writing failed.
    QString Ecrire(const QString& nom, const std::vector<NoeudChemin>& noeuds, bool ferme, int32_t reserve = 0) const {
        const QString path = Fichier(nom);
        EXPECT_TRUE(shape_file::Ecrire(path, QByteArray(), noeuds, reserve, ferme));
        return path;
    }
    // The default shape of the library: a rectangle of 300 x 200.
    void EcrireDefaut() const {
        const QString path = mod_Shape::CheminFormeDefaut();
        // The folder has to exist first, since shape_file::Ecrire does not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(shape_file::Ecrire(path, QByteArray(), Rectangle(120, 40, 300, 200), 0, true));
    }
    // An object without a path gives a null rectangle, so a comparison fails instead of
    // dereferencing a null pointer.
    static QRectF Bornes(const ObjetDessin& o) { return o.Chemin ? o.Chemin->toQPainterPath().boundingRect() : QRectF(); }
    int32_t ObjetsUtilises() const {
        int32_t n = 0;
        // Counting starts at 1 because slot 0 of the list is a placeholder.
        for (size_t k = 1; k < mod_Declaration::Objets.size(); ++k) n += vb::IsTrue(mod_Declaration::Objets[k].Utilise);
        return n;
    }

    int indicateurs = 0;
    std::vector<int32_t> panneaux;
};

#endif
