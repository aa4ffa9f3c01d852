// Shared set-up of the text tests: text frames made of runs in object slot 1
// (and on), their fonts built as a reader builds them, and the text state put
// back afterwards.
#ifndef TESTS_TEXT_TEXT_FIXTURE_H
#define TESTS_TEXT_TEXT_FIXTURE_H

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/record_codecs.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"

#include <QFont>
#include <QTransform>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace text_tests {

namespace D = mod_Declaration;

// One run as a test writes it: text, size, family, colour (RGB), style.
struct Morceau {
    QString texte;
    float taille = 12;
    QString police = QStringLiteral("Arial");
    int32_t couleur = 0;
    bool gras = false;
    bool souligne = false;
    uint8_t alignement = 0;
};

inline RunTexte EnRun(const Morceau& r) {
    RunTexte run;
    run.Texte = r.texte;
    run.Taille = r.taille;
    run.NomPolice = r.police;
    run.Couleur = r.couleur;
    run.Gras = vb::ToBool16(r.gras);
    run.Souligne = vb::ToBool16(r.souligne);
    run.Alignement = r.alignement;
    return run;
}

// Run text as the project file gives it back: written in a run record and
// read again (empty when the record does not read back).
inline QString TexteRelu(const QString& texte) {
    RunTexte run;
    run.Texte = texte;
    qb::BinaryWriter out;
    record_codecs::WriteRunTexte(out, run);
    qb::BinaryReader in(out.bytes());
    RunTexte lu;
    return record_codecs::ReadRunTexte(in, lu) ? lu.Texte : QString();
}

// A rectangle outline as a frame's nodes make it: four straight cubic
// segments, the last ending on the first point.
inline qb::GdipPath Contour(const QRectF& r) {
    const QPointF c[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()};
    qb::GdipPath chemin;
    for (int k = 0; k < 4; ++k)
        chemin.AddBezier(c[k], c[k] + (c[k + 1] - c[k]) / 3, c[k] + 2 * (c[k + 1] - c[k]) / 3, c[k + 1]);
    chemin.CloseFigure();
    return chemin;
}

// A text frame over `cadre` (its outline a rectangle, its matrix the
// identity) holding the runs, with their fonts built, at the next slot.
inline int32_t Cadre(const QRectF& cadre, std::initializer_list<Morceau> runs, int32_t interligne = 50) {
    ObjetDessin o;
    o.TypeObjet = object_kinds::GenreTexte;
    o.Utilise = o.Visible = vb::True;
    o.Rang = int16_t(D::Objets.size());
    o.Chemin = std::make_shared<qb::GdipPath>(Contour(cadre));
    o.Matrice = std::make_shared<QTransform>();
    o.PointsCadre[0] = {float(cadre.left()), float(cadre.top())};
    o.PointsCadre[1] = {float(cadre.right()), float(cadre.bottom())};
    o.Interligne = interligne;
    for (const Morceau& r : runs) o.Runs.push_back(EnRun(r));
    D::Objets.push_back(o);
    const int32_t n = int32_t(D::Objets.size()) - 1;
    D::OperationTexte = 8;
    for (size_t r = 0; r < D::Objets[size_t(n)].Runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
    return n;
}

class TexteTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::OperationTexte = 8;
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
        D::MotRenvoyeALaLigne = vb::False;
        policeCourante_ = D::PoliceCourante;
        tailleCourante_ = D::TailleCourante;
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::OperationTexte = 0;
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
        D::MotRenvoyeALaLigne = vb::False;
        D::PoliceCourante = policeCourante_;
        D::TailleCourante = tailleCourante_;
        main_window::Services().SelectionnerPoliceCourante = nullptr;
    }

    static void MettreEnPage(int32_t n) {
        mod_Texte::CalculerPositionsRuns(n);
        mod_Texte::MettreEnPageTexte(n);
    }

    static ObjetDessin& Objet(int32_t n) { return D::Objets[size_t(n)]; }
    static const QFont& Police(int32_t n, int32_t r) { return *Objet(n).Runs[size_t(r)].Police; }
    // The measured box of a string in run r of object n.
    static QSizeF Boite(int32_t n, int32_t r, const QString& s) { return text_engine::Mesurer(Police(n, r), s); }

private:
    QString policeCourante_;
    float tailleCourante_ = 0;
};

} // namespace text_tests

#endif
