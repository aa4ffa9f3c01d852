// The overlays of the edited text: the band on the frame's top edge with the
// indent handle, the caret and the drop caret of a drag of selected text.
// Positions are worked out in the object's own space, from the character
// boxes the text engine keeps (mod_Texte::BoiteCaractere) and the laid-out
// fragments, and mapped through the object's matrix at the end.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/state_shell.h"

#include <QLineF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <optional>

using namespace tool_modes;

namespace D = mod_Declaration;

namespace mod_Tracer {
namespace {

const QString MarqueSeule(QChar(0xA4));

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

ObjetDessin* TexteCourant() {
    ObjetDessin* objet = page_objects::ObjetAt(D::ObjetCourant);
    return objet && objet->TypeObjet == object_kinds::GenreTexte ? objet : nullptr;
}

QTransform Matrice(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }

// The inverse of the object's matrix; a matrix that cannot be inverted is
// used as it is.
QTransform Inverse(const ObjetDessin& objet) {
    bool inversible = false;
    const QTransform inverse = Matrice(objet).inverted(&inversible);
    return inversible ? inverse : Matrice(objet);
}

QPointF Point(const PointF& p) { return QPointF(p.X, p.Y); }

template <typename T> bool Lire(const std::vector<T>& table, int32_t k, T& valeur) {
    if (k < 0 || size_t(k) >= table.size()) return false;
    valeur = table[size_t(k)];
    return true;
}

const RunTexte* Run(const ObjetDessin& objet, int32_t r) {
    return r >= 0 && size_t(r) < objet.Runs.size() ? &objet.Runs[size_t(r)] : nullptr;
}

const LigneTexte* Ligne(const ObjetDessin& objet, int32_t i) {
    return i >= 0 && size_t(i) < objet.Lignes.size() ? &objet.Lignes[size_t(i)] : nullptr;
}

// The two ends of a caret line in the object's own space.
struct Trait {
    QPointF haut, bas;
};

Trait Vertical(double x, double y, double hauteur) { return {QPointF(x, y), QPointF(x, y + hauteur)}; }

// What sets the drop caret apart from the ordinary caret when a position
// follows a paragraph mark or opens the text.
struct Regles {
    bool sauterLigneVide = true; // a zero-height line gives way to the next
    bool retraitDuCadre = true;  // x is the frame's left edge plus the run's indent
    float retrait = 0;           // indent of the caret's run
};

// The caret behind the last region: the right edge of the last character,
// or after a final mark on the last laid-out line, placed by its alignment.
std::optional<Trait> ApresDerniereRegion(const ObjetDessin& objet, int32_t indexRegion, const QRectF& boite,
                                         float retrait) {
    vb::Bool16 marque = vb::False;
    Lire(D::FinParagrapheCaractere, indexRegion, marque);
    if (!Vrai(marque)) return Vertical(boite.right(), boite.y(), boite.height());
    // The layout keeps one spare record after the last line.
    const LigneTexte* l = Ligne(objet, int32_t(objet.Lignes.size()) - 2);
    const RunTexte* premier = Run(objet, 0);
    if (!l || !premier) return std::nullopt;
    const RunTexte* r = Run(objet, l->Run);
    double x = 0;
    if (r && r->Alignement != 0 && premier->Alignement != 3) {
        x = r->Alignement == 2 ? Inverse(objet).map(Point(objet.PointsCadre[1])).x() - 0.5 : l->X;
    } else {
        x = Inverse(objet).map(Point(objet.PointsCadre[0])).x() + 0.5 + retrait;
    }
    return Vertical(x, l->Y, l->Hauteur);
}

// The caret at the very start of the text or just after a mark: at the left
// of the line record that opens the row.
std::optional<Trait> DebutDeLigne(const ObjetDessin& objet, int32_t indexLigne, const Regles& regles) {
    const int32_t derniere = int32_t(objet.Lignes.size()) - 1;
    if (regles.sauterLigneVide && indexLigne < derniere) {
        if (const LigneTexte* l = Ligne(objet, indexLigne); l && l->Hauteur == 0) ++indexLigne;
    }
    const LigneTexte* l = Ligne(objet, indexLigne);
    const RunTexte* premier = Run(objet, 0);
    if (!l || !premier) return std::nullopt;
    const RunTexte* r = Run(objet, l->Run);
    const double h = r ? r->HauteurLigne : 0;
    double x = l->X;
    if (premier->Alignement >= 3)
        x += 0.16 * h;
    else if (indexLigne != 0)
        x += 2 + 0.18 * h;
    else
        x += -1 + 0.18 * h;
    Trait t = Vertical(x, l->Y, l->Hauteur);
    if (regles.retraitDuCadre && r && r->Texte != MarqueSeule) {
        const double gauche = Inverse(objet).map(Point(objet.PointsCadre[0])).x() + r->Retrait;
        t.haut.setX(gauche);
        t.bas.setX(gauche);
    }
    return t;
}

// Where the caret before absolute position `position` stands, by the rules
// shared by the caret and the drop caret.
std::optional<Trait> PlacerAuxPositions(const ObjetDessin& objet, int32_t position, const Regles& regles) {
    const int32_t derniere = int32_t(objet.RegionsCaracteres.size()) - 1;
    const int32_t indexRegion = std::min(position - 1, derniere);
    const QRectF boite = mod_Texte::BoiteCaractere(objet, indexRegion);
    if (indexRegion == derniere) return ApresDerniereRegion(objet, indexRegion, boite, regles.retrait);
    vb::Bool16 marque = vb::False;
    // Position 0, or a character the map does not hold, is placed from the
    // line it holds so far: line 0.
    int32_t indexLigne = 0;
    const bool dansLaCarte = Lire(D::FinParagrapheCaractere, indexRegion, marque);
    if (!dansLaCarte || Vrai(marque)) {
        if (Vrai(marque)) Lire(D::FragmentCaractere, indexRegion, indexLigne);
        return DebutDeLigne(objet, indexLigne, regles);
    }
    vb::Bool16 saut = vb::False;
    Lire(D::SautLigneCaractere, indexRegion + 1, saut);
    if (Vrai(saut) && Vrai(D::SensGlissementTexte)) {
        const QRectF suivante = mod_Texte::BoiteCaractere(objet, indexRegion + 1);
        return Vertical(suivante.x(), suivante.y(), suivante.height());
    }
    return Vertical(boite.right(), boite.y(), boite.height());
}

// The caret of an empty text, placed across by the ribbon's alignment.
Trait TexteVide(const ObjetDessin& objet, float retrait) {
    const QTransform inverse = Inverse(objet);
    const QPointF c0 = inverse.map(Point(objet.PointsCadre[0])), c1 = inverse.map(Point(objet.PointsCadre[1]));
    const double hauteur = objet.Runs[0].HauteurLigne;
    switch (D::AlignementCourant) {
    case 1: return Vertical((c0.x() + c1.x() + retrait) / 2, c0.y(), hauteur);
    case 2: {
        if (objet.NbCaracteres == 0) return Vertical(c1.x() - 0.5, c0.y(), hauteur);
        QRectF boite = mod_Texte::BoiteCaractere(objet, 0);
        if (boite.height() == 0) boite = mod_Texte::BoiteCaractere(objet, 1);
        return Vertical(boite.x(), c0.y(), boite.height());
    }
    default: return Vertical(c0.x() + retrait + 0.5, c0.y(), hauteur);
    }
}

std::optional<QLineF> EnDocument(const ObjetDessin& objet, const std::optional<Trait>& t) {
    if (!t) return std::nullopt;
    const QTransform m = Matrice(objet);
    return QLineF(m.map(t->haut), m.map(t->bas));
}

std::optional<int32_t> Absolue(const ObjetDessin& objet, int32_t run, int32_t offset) {
    const RunTexte* r = Run(objet, run);
    if (!r) return std::nullopt;
    return r->Debut + offset;
}

} // namespace

void DessinerPoigneeCadre() {
    const ObjetDessin* objet = TexteCourant();
    if (!objet || !Vrai(objet->Visible)) return;
    auto& g = D::GraphicsCanvas;
    const double b = (50.0 / (double(D::Zoom) + 0.5)) / 3.0;
    const QTransform inverse = Inverse(*objet), m = Matrice(*objet);
    const QPointF p1 = inverse.map(Point(objet->PointsCadre[0])), p2 = inverse.map(Point(objet->PointsCadre[1]));
    const RunTexte* run = Run(*objet, D::SelRunDebut);
    const double r = run ? run->Retrait : 0.0;
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const QPointF A = m.map(QPointF(x1, y1)), B = m.map(QPointF(x2, y1));
    const QPointF G = m.map(QPointF(x1 + r, y1)), H = m.map(QPointF(x1 + r, y2));
    const QPointF E = m.map(QPointF(x2, y1 - b)), F = m.map(QPointF(x1, y1 - b));
    const std::array<QPointF, 4> bande{E, F, A, B};
    g.FillPolygon(D::BrushLavandeTranslucide, bande.data(), 4, Qt::OddEvenFill);
    const bool survol = D::TypePoignee == PoigneeCadreTexte4;
    if (objet->RegionPoignee3 && !objet->RegionPoignee3->IsInfinite())
        g.FillPath(survol ? D::BrushRouge : D::BrushBleu, objet->RegionPoignee3->toQPainterPath());
    if (Vrai(D::SourisEnfoncee) && survol) g.DrawLine(D::PenNoirTirets1, UniteStylo::Pixel, G, H);
}

std::optional<QLineF> LigneCaret() {
    const ObjetDessin* objet = TexteCourant();
    if (!objet || objet->Runs.empty()) return std::nullopt;
    const std::optional<int32_t> debut = Absolue(*objet, D::SelRunDebut, D::SelPosDebut);
    const std::optional<int32_t> fin = Absolue(*objet, D::SelRunFin, D::SelPosFin);
    // A caret pair naming a run the text does not have shows no caret.
    if (!debut || !fin) return std::nullopt;
    const float retrait = objet->Runs[size_t(D::SelRunDebut)].Retrait;
    const bool souris = Vrai(D::SourisEnfoncee);
    const bool premierCaractere = D::SelRunDebut == 0 && D::SelPosDebut == 0 && D::SelRunFin == 0 && D::SelPosFin == 1;
    if (*debut != *fin && !souris && !premierCaractere) return std::nullopt;
    if (!Vrai(D::CurseurTexteVisible) || Vrai(D::ToucheEnfoncee)) return std::nullopt;
    // While the button is held the caret follows the moving end of the selection.
    const int32_t position = souris ? *fin : *debut;
    const int32_t derniere = int32_t(objet->RegionsCaracteres.size()) - 1;
    if (position == 0 && derniere == 0 && objet->Runs[0].Longueur == 0)
        return EnDocument(*objet, TexteVide(*objet, retrait));
    // The first character selected: a line of no length at the origin.
    if (position == 0 && !souris && D::SelPosDebut != D::SelPosFin) return EnDocument(*objet, Trait{});
    return EnDocument(*objet, PlacerAuxPositions(*objet, position, Regles{true, true, retrait}));
}

std::optional<QLineF> LigneCaretDepot() {
    const ObjetDessin* objet = TexteCourant();
    if (!objet) return std::nullopt;
    const RunTexte* depart = Run(*objet, D::DepotRunDebut);
    const float retrait = depart ? depart->Retrait : 0.0F;
    if (D::TypePoignee == PoigneeAucune) return std::nullopt; // the pointer is over no text object
    // A drop pair naming a run the text does not have stands at its start.
    const int32_t position = Absolue(*objet, D::DepotRunFin, D::DepotPosFin).value_or(0);
    return EnDocument(*objet, PlacerAuxPositions(*objet, position, Regles{false, false, retrait}));
}

void DessinerEditionTexte() {
    if (Vrai(D::SelectionTexteEnCours)) {
        DessinerCaretDepot();
        return;
    }
    if (const std::optional<QLineF> ligne = LigneCaret())
        D::GraphicsCanvas.DrawLine(D::PenNoir1, UniteStylo::Pixel, ligne->p1(), ligne->p2());
}

void DessinerCaretDepot() {
    const std::optional<QLineF> ligne = LigneCaretDepot();
    if (!ligne) return;
    // The shared thick pen is dotted for this line only; the other overlays
    // draw it solid.
    D::PenNoir2.setStyle(Qt::DotLine);
    D::GraphicsCanvas.DrawLine(D::PenNoir2, UniteStylo::Pixel, ligne->p1(), ligne->p2());
    D::PenNoir2.setStyle(Qt::SolidLine);
}

} // namespace mod_Tracer
