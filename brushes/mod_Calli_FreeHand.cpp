#include "brushes/mod_Calli_FreeHand.h"

#include "canvas/input/hit_tests.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/spin_edit.h"
#include "ui/frm_Controles.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DMF.h"
#include "vector/mod_Path.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_PinceauPV_SVG.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QPen>
#include <cmath>

namespace mod_Calli_FreeHand {

namespace {

namespace D = mod_Declaration;
using mod_ApproximationBezier::PointsContour;
using mod_ApproximationBezier::SegmentsContour;

constexpr int CaptionMainLevee = 855;
// Handle length of the fitted segments, in percent of half their chord.
constexpr double TensionMainLevee = 70;
// Points the W key takes off the end of the stroke.
constexpr int32_t PointsRetires = 10;
// Alpha of the first fill colour of a closed stroke (its opacity is fixed too).
constexpr uint8_t OpaciteFermeture = 100;
constexpr int32_t PanneauFormes = 6;
// The library pane's mode, which is also the vector brush's kind.
constexpr int32_t BibliothequeFormes = 0, BibliothequeSVG = 1, BibliothequeMotifs = 2;
constexpr uint8_t RemplissageUni = 0, SansRemplissage = 7;

bool Vrai(vb::Bool16 v) { return v != 0; }

ObjetDessin* ObjetDuTrait() { return page_objects::ObjetDeLaPage(D::DernierObjetCree); }

uint32_t Argb(uint32_t rgb, int32_t alpha) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), static_cast<uint8_t>(alpha));
}

PointF PointSouris() {
    return {(D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom};
}

// A spin edit of the ribbon's parameter holder read as a number; 0 or less,
// or a text that is no number, is put back to 1 (the fitting never ends on a
// tolerance of 0, and the smoothing divides by the other).
double ReglageSpin(qb::SpinEdit* frm_Controles::*spin) {
    frm_Controles* controles = frm_Controles::Instance();
    if (!controles || !(controles->*spin)) return 1;
    bool ok = false;
    const double valeur = (controles->*spin)->Text().trimmed().toDouble(&ok);
    if (ok && valeur > 0) return valeur;
    (controles->*spin)->SetText(QStringLiteral("1"));
    return 1;
}

// The fit of points 0 to the upper bound - 1; the number of segments made.
int32_t Ajuster() {
    mod_ApproximationBezier::ApproximerContour(TensionMainLevee, ReglageSpin(&frm_Controles::spinFreeHand2) / 10);
    return SegmentsContour.empty() ? 0 : static_cast<int32_t>(SegmentsContour.size() - 1);
}

PointF Debut(const SegmentBezier& s) { return {s.StartX, s.StartY}; }
PointF Controle1(const SegmentBezier& s) { return {s.Control1X, s.Control1Y}; }
PointF Controle2(const SegmentBezier& s) { return {s.Control2X, s.Control2Y}; }
PointF Fin(const SegmentBezier& s) { return {s.EndX, s.EndY}; }

// The fitted segments 0 to S - 1 as nodes n + 1 to n + S, the first starting
// on the end of node n.
void AjouterSegments(ObjetDessin& objet, int32_t n, int32_t S) {
    const PointF jonction = objet.Noeuds[size_t(n)].Fin();
    for (int32_t c = 0; c < S; ++c) {
        const SegmentBezier& segment = SegmentsContour[size_t(c)];
        NoeudChemin& noeud = objet.Noeuds[size_t(n + 1 + c)];
        noeud.Debut() = c == 0 ? jonction : Debut(segment);
        noeud.Controle1() = c == 0 ? jonction : Controle1(segment);
        noeud.Controle2() = Controle2(segment);
        noeud.Fin() = Fin(segment);
    }
}

// The stroke's nodes from the S fitted segments: a new object holds exactly
// them; an extended path keeps its old nodes 0 to DernierNoeud (laid out
// reversed again from their copy when it is extended from its first node)
// and the new nodes follow. An old node index the arrays do not hold skips
// the write.
void EcrireNoeuds(ObjetDessin& objet, int32_t S) {
    if (S <= 0 || size_t(S) >= SegmentsContour.size() + 1) return;
    const int32_t n = D::DernierNoeud;
    if (Vrai(D::ProlongerDepuisDebut)) {
        if (n < 0 || size_t(n) >= D::NoeudsAProlonger.size()) return;
        objet.Noeuds.resize(size_t(n + 1 + S));
        for (int32_t i = 0; i <= n; ++i) {
            const NoeudChemin& ancien = D::NoeudsAProlonger[size_t(n - i)];
            NoeudChemin& noeud = objet.Noeuds[size_t(i)];
            noeud.Debut() = ancien.Fin();
            noeud.Controle1() = ancien.Controle2();
            noeud.Controle2() = ancien.Controle1();
            noeud.Fin() = ancien.Debut();
        }
        AjouterSegments(objet, n, S);
    } else if (!Vrai(D::ProlongerDepuisFin)) {
        objet.Noeuds.assign(size_t(S), NoeudChemin{});
        for (int32_t i = 0; i < S; ++i)
            mod_ApproximationBezier::CopierSegmentDansNoeud(SegmentsContour[size_t(i)], objet.Noeuds[size_t(i)]);
    } else {
        if (n < 0 || size_t(n) >= objet.Noeuds.size()) return;
        objet.Noeuds.resize(size_t(n + 1 + S));
        AjouterSegments(objet, n, S);
    }
}

void TracerContour(ObjetDessin& objet) {
    objet.Utilise = objet.AvecBordure = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
}

// The stroke over the cached view: its outline opaque, its fill, the rubber
// line to the pointer; the page itself is not redrawn.
void DessinerApercu(const ObjetDessin& objet) {
    auto& g = D::GraphicsCanvas;
    g.ResetClip();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (objet.Chemin) {
        const QPainterPath chemin = objet.Chemin->toQPainterPath();
        QPen stylo(QColor::fromRgba(mGDIPlus::ModifierAlpha(uint32_t(objet.CouleurBordure), 255)));
        stylo.setWidthF(double(D::Zoom * objet.EpaisseurBordure));
        g.DrawPath(stylo, UniteStylo::Pixel, chemin);
        if (objet.Brosse) g.FillPath(*objet.Brosse, chemin);
    }
    mod_Tracer::DessinerLigneElastique();
    g.ResetTransform();
    mod_Tracer::AfficherTampon();
}

// The press point starts the point list again.
void SemerPoints() {
    const PointF p = PointSouris();
    D::DernierPointX = p.X;
    D::DernierPointY = p.Y;
    PointsContour.assign(1, p);
}

// A continued path gets its outline back; a closed one is opened first,
// losing its fill, and shown so at once.
void FinContinuation(ObjetDessin& objet) {
    objet.AvecBordure = vb::True;
    if (!Vrai(objet.Ferme)) return;
    objet.Ferme = vb::False;
    objet.TypeRemplissage = SansRemplissage;
    objet.Brosse.reset();
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    main_window::Redessiner(true);
}

void Continuer(ObjetDessin& objet) {
    objet.TypeObjet = object_kinds::GenreRectangle;
    D::DernierNoeud = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    SemerPoints();
}

void NouvelObjet() {
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size()) - 1;
    const ObjetDessin* dernier = page_objects::ObjetDeLaPage(D::DernierObjetCree);
    if (!dernier || Vrai(dernier->Utilise)) mod_Bezier::AjouterObjetVide();
    SemerPoints();
    ObjetDessin& objet = D::Objets[size_t(D::DernierObjetCree)];
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
    objet.Visible = vb::True;
    objet.Verrouille = vb::False;
    if (const auto nom = mod_Caption::TryCaption(CaptionMainLevee)) objet.Nom = *nom;
    mod_Vignette::AjouterObjetAuCalque(D::DernierObjetCree);
    objet.Opacite = int16_t(D::Opacite);
    objet.AvecBordure = vb::True;
    objet.TypeObjet = object_kinds::GenreRectangle;
    objet.TypeRemplissage = SansRemplissage;
    objet.EpaisseurBordure = D::EpaisseurBordure;
    D::DernierNoeud = 0;
    NoeudChemin& premier = objet.Noeuds[0];
    premier.DebutFigure = vb::True;
    premier.Debut() = premier.Controle1() = PointsContour[0];
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurFond, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
    D::TraitDeplace = vb::False;
    D::TraitNouvelObjet = vb::True;
    D::CheminAvantCoupe.reset();
}

// Closing onto the start: the last segment ends on the first point with a
// tangent mirrored through it, so the join is smooth.
void Fermer(ObjetDessin& objet) {
    if (objet.Noeuds.empty()) return;
    NoeudChemin& premier = objet.Noeuds.front();
    NoeudChemin& dernier = objet.Noeuds.back();
    const PointF debut = premier.Debut(), controle = premier.Controle1();
    dernier.Fin() = debut;
    dernier.Controle2() = {2 * debut.X - controle.X, 2 * debut.Y - controle.Y};
    premier.DebutFigure = vb::True;
    objet.Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
}

void Remplir(ObjetDessin& objet) {
    objet.TypeRemplissage = RemplissageUni;
    objet.EpaisseurBordure = D::EpaisseurBordure;
    objet.Opacite = OpaciteFermeture;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, OpaciteFermeture));
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
}

// The gradient handles from the frame: the middle of the right side, the
// centre and the middle of the top side; both centres on the centre.
void PlacerPointsDegrade(ObjetDessin& objet) {
    const float l = objet.Gauche, t = objet.Haut, w = objet.Largeur, h = objet.Hauteur;
    const std::array<PointF, 3> points{PointF{l + w, t + h / 2}, PointF{l + w / 2, t + h / 2}, PointF{l + w / 2, t}};
    objet.CadreTransparence = objet.CadreRemplissage = points;
    objet.CentreTransparence = objet.CentreRemplissage = PointF{l + w / 2, t + h / 2};
}

} // namespace

void DebuterMainLevee() {
    if (hit_tests::PinceauVectorielActif()) {
        mod_PinceauPV_Forme::DebuterTraitPV();
        return;
    }
    D::PremierDeplacement = vb::True;
    if (D::TypePoignee == tool_modes::PoigneeSegment) {
        D::DernierObjetCree = D::ObjetCourant = D::IndexSurvol;
        if (CouperCheminAuPoint()) {
            if (ObjetDessin* objet = ObjetDuTrait()) {
                Continuer(*objet);
                D::ProlongerDepuisFin = vb::True;
                D::TypePoignee = 0;
                FinContinuation(*objet);
                return;
            }
        }
    } else if (D::TypePoignee == tool_modes::PoigneeDebutChemin || D::TypePoignee == tool_modes::PoigneeFinChemin) {
        if (ObjetDessin* objet = page_objects::ObjetDeLaPage(D::IndexSurvol)) {
            D::DernierObjetCree = D::IndexSurvol;
            Continuer(*objet);
            if (D::TypePoignee == tool_modes::PoigneeDebutChemin) {
                D::ProlongerDepuisDebut = vb::True;
                // A copy of the points: the handles stay with the path alone.
                D::NoeudsAProlonger = objet->Noeuds;
                for (NoeudChemin& noeud : D::NoeudsAProlonger) {
                    noeud.RegionsPoignees = {};
                    noeud.CheminSegment.reset();
                }
            } else {
                D::ProlongerDepuisFin = vb::True;
            }
            D::TypePoignee = 0;
            FinContinuation(*objet);
            return;
        }
    }
    NouvelObjet();
}

void TracerMainLevee(float X, float Y) {
    if (hit_tests::PinceauVectorielActif()) {
        mod_PinceauPV_Forme::DessinerApercuPV(X, Y);
        return;
    }
    if (std::fabs(X - float(D::SourisPixelX)) < 3 && std::fabs(Y - float(D::SourisPixelY)) < 3 &&
        Vrai(D::PremierDeplacement))
        return;
    // The press seeds the list; without it there is no stroke to extend.
    if (PointsContour.empty()) return;
    const double lissage = ReglageSpin(&frm_Controles::spinFreeHand1);
    const float qx = X / D::Zoom - D::DecalageX / D::Zoom, qy = Y / D::Zoom - D::DecalageY / D::Zoom;
    const PointF point{float(D::DernierPointX + (qx - D::DernierPointX) / lissage),
                       float(D::DernierPointY + (qy - D::DernierPointY) / lissage)};
    PointsContour.push_back(point);
    D::DernierPointX = point.X;
    D::DernierPointY = point.Y;
    const int32_t S = Ajuster();
    if (S == 0) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    EcrireNoeuds(*objet, S);
    TracerContour(*objet);
    DessinerApercu(*objet);
    D::TraitDeplace = vb::True;
    D::PremierDeplacement = vb::False;
}

void ConvertirTraceEnBezier() {
    // With the press point alone there is nothing to trim and nothing to fit;
    // the moves that follow go on from that point.
    if (PointsContour.size() < 2) return;
    const int32_t N = static_cast<int32_t>(PointsContour.size()) - 1;
    PointsContour.resize(size_t(std::max(N - PointsRetires, 1)) + 1);
    const int32_t S = Ajuster();
    if (S == 0) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    EcrireNoeuds(*objet, S);
    TracerContour(*objet);
    main_window::Redessiner(false);
}

bool TerminerMainLevee() {
    ObjetDessin* objet = ObjetDuTrait();
    if (objet && Vrai(D::BasculeMainLevee)) Fermer(*objet);
    if (hit_tests::PinceauVectorielActif()) {
        if (objet && !objet->Noeuds.empty()) {
            NoeudChemin& premier = objet->Noeuds.front();
            premier.Controle1() = {premier.Debut().X / 2 + premier.Controle2().X / 2,
                                   premier.Debut().Y / 2 + premier.Controle2().Y / 2};
        }
        mod_PinceauPV_Forme::CreerObjetPV();
        return true;
    }
    if (!Vrai(D::TraitDeplace) && Vrai(D::TraitNouvelObjet)) {
        mod_Bezier::SupprimerDernierObjet();
        D::TraitNouvelObjet = vb::False;
        return false;
    }
    if (objet) {
        if (Vrai(D::BasculeMainLevee)) Remplir(*objet);
        objet->Utilise = vb::True;
        main_window::ReCalculAllCadres();
        PlacerPointsDegrade(*objet);
        mod_DMF::CopierMarqueursCourants(int16_t(D::DernierObjetCree));
        mod_CreerPathRegionBorder::CreerRegion();
        if (Vrai(objet->Ferme))
            mod_Combine::CombinerFormes();
        else
            D::ObjetCourant = D::DernierObjetCree;
        // The combination may have replaced the record.
        if (ObjetDessin* apres = ObjetDuTrait()) apres->Utilise = vb::True;
        main_window::Redessiner(false);
        main_window::Redessiner(true);
    }
    // The undo snapshot of the stroke is the release's own, taken once after
    // this returns: a second one here would make the first Ctrl+Z show nothing.
    D::NoeudsAProlonger.clear();
    D::ProlongerDepuisFin = D::ProlongerDepuisDebut = vb::False;
    return true;
}

void EntrerOutilDessin() {
    D::TangentesLiees = vb::True;
    D::RotationPVOuverte = vb::False;
    D::CheminApercuPV.reset();
    D::CheminFormePV.reset();
    mod_PinceauPV_SVG::ViderFormesPinceau();
    D::PVEnAttente = vb::False;
    if (hit_tests::PinceauVectorielActif()) {
        main_window::SelectPane(PanneauFormes);
        switch (D::Choix5220) {
        case BibliothequeFormes:
            mod_PinceauPV_Forme::ChargerFormePV();
            [[fallthrough]];
        case BibliothequeSVG:
            frm_Shape::ModifierPanel();
            mod_PinceauPV_Forme::PlacerObjetAuPremierPlan();
            mod_PinceauPV_Forme::LirePointsGuide();
            break;
        case BibliothequeMotifs:
            frm_Shape::ModifierPanel();
            mod_PinceauPV_Motif::AfficherMotifsDiffus();
            break;
        default: break;
        }
    }
    main_window::Redessiner(true);
}

void QuitterOutilDessin() {
    // The calligraphy and envelope pickers of the ribbon come with their tools.
    frm_RotatePV::Decharger();
    frm_RotateMotif::Decharger();
    // A result still shown is committed; each does nothing without one.
    switch (D::Choix5220) {
    case BibliothequeFormes: mod_PinceauPV_Forme::TerminerPV(); break;
    case BibliothequeSVG: mod_PinceauPV_SVG::InsererFormesPinceau(); break;
    case BibliothequeMotifs: mod_PinceauPV_Motif::InsererMotifs(); break;
    default: break;
    }
    mod_PinceauPV_Forme::ViderTableauxTravail();
    mod_ApproximationBezier::PointsGuide.clear();
    PointsContour.clear();
    SegmentsContour.clear();
    mod_ApproximationBezier::PointsBord2.clear();
    mod_ApproximationBezier::SegmentsBord2.clear();
    D::PointsTrace.clear();
    D::PointsTrace2.clear();
}

bool CouperCheminAuPoint() {
    ObjetDessin* objet = ObjetDuTrait();
    const int32_t k = D::NoeudSurvol;
    if (!objet || k < 0 || size_t(k) >= objet->Noeuds.size()) return false;
    // The same search as the hover's preview, so the part kept is the part shown.
    const PointF m = PointSouris();
    float poids = 0;
    if (!hit_tests::PoidsPointLePlusProche(D::DernierObjetCree, k, m.X, m.Y, poids)) return false;
    const std::array<PointF, 4> partie = hit_tests::PartieAvant(objet->Noeuds[size_t(k)].Points, poids);
    mod_TransformationNonLineaire::LibererRegionsNoeuds(*objet);
    objet->Noeuds.resize(size_t(k) + 1);
    NoeudChemin& noeud = objet->Noeuds[size_t(k)];
    noeud.Controle1() = partie[1];
    noeud.Controle2() = partie[2];
    noeud.Fin() = partie[3];
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
    // The cut shows even while a vector-brush stroke suspends redraws.
    const vb::Bool16 suspendu = D::RedessinSuspendu;
    D::RedessinSuspendu = vb::False;
    main_window::Redessiner(true);
    D::RedessinSuspendu = suspendu;
    return true;
}

void InverserSensChemin() {
    const int32_t j = D::IndexSurvol;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(j);
    if (!objet) return;
    mod_Path::InverserNoeuds(*objet);
    mod_CreerPathRegionBorder::CreerPath(int16_t(j));
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::Redessiner(true);
}

} // namespace mod_Calli_FreeHand
