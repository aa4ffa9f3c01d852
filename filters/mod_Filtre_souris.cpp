// The colour filters tuned by dragging on the picture in the filter sub-mode:
// the press sets the gesture up, each move sets the values from the
// pointer's displacement and previews them on the reduced copy, the release
// moves the sliders to them and starts the full pass.
#include "filters/mod_Filtre.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "filters/state_filters.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace mod_Filtre {

namespace D = mod_Declaration;

namespace {

enum class Groupe { Aucun, BrillanceContraste, Lab, Gamma, Saturation, Triade };

Groupe GroupeCourant() {
    const bool surCanvas = vb::IsTrue(D::ReglageFiltreSouris);
    if (D::FamilleFiltre == 0) {
        switch (D::FiltreCourant) {
        case 0: return Groupe::BrillanceContraste;
        case 1: return Groupe::Lab;
        case 3: return surCanvas ? Groupe::Gamma : Groupe::Aucun;
        case 4: return surCanvas ? Groupe::Saturation : Groupe::Aucun;
        default: return Groupe::Aucun;
        }
    }
    if (D::FamilleFiltre == 7 && D::FiltreEffet == 6) return Groupe::Gamma; // black and white
    if (D::FamilleFiltre == 7 && D::FiltreEffet == 7) return Groupe::Triade;
    return Groupe::Aucun;
}

bool NoirBlanc() { return D::FamilleFiltre == 7 && D::FiltreEffet == 6; }

int32_t Arrondi(double x) { return int32_t(std::nearbyint(x)); }

// The pointer the drag reads: the canvas pointer shifted by the mode switches.
QPointF PointeurGlisse() { return QPointF(D::SourisX, D::SourisY) + D::DecalagePointeurFiltre; }

// The displacement from the press point, right and up, in twips of the
// screen: values change slowly under the pointer.
QPointF Deplacement() {
    const double t = mod_InitialisationDestruction::TwipsParPixelEcran();
    const QPointF p = PointeurGlisse();
    return {(p.x() - D::SourisDepartX) / t, (D::SourisDepartY - p.y()) / t};
}

void Afficher(std::atomic<int32_t>& valeur, const char* curseur, int32_t v) {
    valeur = v;
    main_window::EcrireBoiteCouleur(QLatin1String(curseur), v);
}

void RemettreAZero(std::atomic<int32_t>& valeur, const char* curseur) {
    valeur = 0;
    if (const auto& mettre = main_window::Services().MettreCurseurAZero) mettre(QLatin1String(curseur));
}

// A value scaled by a slider's range and width; the slider's measure
// missing leaves the value as it was.
void Echelonner(std::atomic<int32_t>& valeur, const char* curseur, double d) {
    const auto mesure = main_window::MesurerCurseurCouleur(QLatin1String(curseur));
    if (!mesure) return;
    Afficher(valeur, curseur, EchelleCurseur(d, mesure->maximum, mesure->minimum, mesure->largeur));
}

// Both modes start at the press point; the mode not started is the one a
// later event must switch to.
void ArmerGeste(D::EtatGesteFiltre& geste, int16_t Shift) {
    D::DecalagePointeurFiltre = QPointF();
    geste.PositionNormale = geste.PositionCtrl = PointeurGlisse().toPoint();
    geste.BasculerVersCtrl = Shift == 0;
    geste.BasculerVersNormal = Shift != 0;
}

// On the first event of a mode, the pointer the drag reads goes back to
// where that mode was left, and the other mode keeps where it is now. No
// pointer jump follows (the system pointer stays), so this event's preview
// is drawn from the values of the restored position.
void Basculer(D::EtatGesteFiltre& geste, bool versNormal) {
    bool& aFaire = versNormal ? geste.BasculerVersNormal : geste.BasculerVersCtrl;
    if (!aFaire) return;
    (versNormal ? geste.PositionCtrl : geste.PositionNormale) = PointeurGlisse().toPoint();
    const QPoint cible = versNormal ? geste.PositionNormale : geste.PositionCtrl;
    D::DecalagePointeurFiltre = QPointF(cible) - QPointF(D::SourisX, D::SourisY);
    aFaire = false;
    (versNormal ? geste.BasculerVersCtrl : geste.BasculerVersNormal) = true;
}

void ReglerTriade(int32_t limite, bool borneBasse) {
    const Triade t = CalculerTriade(Deplacement(), limite, borneBasse);
    Afficher(D::CorrectionVert, "Green", t.vert);
    Afficher(D::CorrectionRouge, "Red", t.rouge);
    Afficher(D::CorrectionBleu, "Blue", t.bleu);
}

// One pass on the reduced copy, unless one is running: it, or the final
// pass, reads the values stored.
void Relancer() {
    if (D::ActionEnCours || !RouteCourante()) return;
    D::ActionEnCours = true;
    AppliquerFiltre();
}

// The reduced copy previewed once more as the release leaves it.
void RedessinerApercuReduit(bool sansSonde) {
    D::ApercuRapide = vb::True;
    main_window::RedessinAutomatiqueCanevas(true);
    DessinerApercuFiltre(sansSonde, false);
    D::ApercuRapide = vb::False;
}

// What the release does for the current filter before the sliders take the
// values; false when it ends there (filters without a canvas drag, and the
// end of a probe drag).
bool PreparerFin() {
    switch (D::FamilleFiltre) {
    case 0:
        switch (D::FiltreCourant) {
        case 0:
        case 4: D::MasquerGizmo = vb::True; return true;
        case 1:
            if (vb::IsTrue(D::SondeLue)) {
                D::SondeLue = D::MasquerGizmo = vb::False;
                return false;
            }
            D::DeltaLPrecedent = D::DeltaL, D::DeltaAPrecedent = D::DeltaA, D::DeltaBPrecedent = D::DeltaB;
            RedessinerApercuReduit(true);
            D::MasquerGizmo = vb::True;
            return true;
        case 3:
            if (vb::IsTrue(D::ReglageFiltreSouris)) RedessinerApercuReduit(false);
            D::MasquerGizmo = vb::True;
            return true;
        default: return D::FiltreCourant < 2 || D::FiltreCourant > 13;
        }
    case 1: return D::FiltreFlou < 0 || D::FiltreFlou > 3;
    case 2:
    case 3:
    case 4:
    case 5: return false;
    case 6: return D::FiltreMorphologie == 4 || D::FiltreMorphologie < 0 || D::FiltreMorphologie > 6;
    case 7:
        if (D::FiltreEffet == 6 || D::FiltreEffet == 7) D::MasquerGizmo = vb::True;
        return D::FiltreEffet < 0 || D::FiltreEffet > 4;
    default: return true;
    }
}

void PlacerCurseurs() {
    using main_window::EcrireBoiteCouleur, main_window::PlacerCurseurCouleur;
    const auto deux = [](const char* curseur, int32_t v) {
        EcrireBoiteCouleur(QLatin1String(curseur), v);
        PlacerCurseurCouleur(QLatin1String(curseur), v);
    };
    // The gamma's box and the saturation's slider keep what the drag wrote.
    PlacerCurseurCouleur(QStringLiteral("Gamma"), D::Gamma);
    deux("Blue", D::CorrectionBleu);
    deux("Green", D::CorrectionVert);
    deux("Red", D::CorrectionRouge);
    deux("Contraste", D::Contraste);
    deux("Brillance", D::Brillance);
    deux("DeltaL", D::DeltaL);
    deux("DeltaA", D::DeltaA);
    deux("DeltaB", D::DeltaB);
}

} // namespace

int32_t EchelleCurseur(double d, double maximum, double minimum, double largeur) {
    if (largeur <= 0) return Arrondi(minimum);
    int32_t n = Arrondi(d * maximum / (largeur / 2));
    if (minimum > n) n = Arrondi(minimum);
    if (n > maximum) n = Arrondi(maximum);
    return n;
}

Triade CalculerTriade(QPointF deplacement, int32_t limite, bool borneBasse) {
    const double h = deplacement.x(), v = deplacement.y();
    const auto borner = [&](double x) {
        return Arrondi(borneBasse ? std::clamp(x, 0.0, double(limite)) : std::min(x, double(limite)));
    };
    return {borner(-1.732 * h - v), borner(2 * v), borner(1.732 * h - v)};
}

void DebuterReglageFiltre(int16_t Shift) {
    D::ApercuRapide = vb::True;
    switch (GroupeCourant()) {
    case Groupe::Saturation:
        ArmerGeste(D::GesteSaturation, Shift);
        RemettreAZero(D::Saturation, "Saturation");
        break;
    case Groupe::Lab:
        ArmerGeste(D::GesteLab, Shift);
        RemettreAZero(D::DeltaL, "DeltaL");
        RemettreAZero(D::DeltaA, "DeltaA");
        RemettreAZero(D::DeltaB, "DeltaB");
        return;
    case Groupe::Gamma:
        D::GammaEnCours = true;
        ArmerGeste(D::GesteGamma, Shift);
        RemettreAZero(D::Gamma, "Gamma");
        break;
    default: return;
    }
    RemettreAZero(D::CorrectionBleu, "Blue");
    RemettreAZero(D::CorrectionVert, "Green");
    RemettreAZero(D::CorrectionRouge, "Red");
}

void ReglerFiltreSouris() {
    switch (GroupeCourant()) {
    case Groupe::Saturation:
        Basculer(D::GesteSaturation, true);
        ReglerTriade(50, false);
        break;
    case Groupe::Triade: ReglerTriade(50, true); break;
    case Groupe::BrillanceContraste: {
        const QPointF d = Deplacement();
        Echelonner(D::Contraste, "Contraste", d.x());
        Echelonner(D::Brillance, "Brillance", d.y());
        break;
    }
    case Groupe::Lab: {
        Basculer(D::GesteLab, true);
        const QPointF d = Deplacement();
        Echelonner(D::DeltaA, "DeltaA", 2 * d.y());
        Echelonner(D::DeltaB, "DeltaB", 2 * d.x());
        break;
    }
    case Groupe::Gamma:
        Basculer(D::GesteGamma, true);
        ReglerTriade(NoirBlanc() ? 45 : 50, true);
        break;
    case Groupe::Aucun: return;
    }
    Relancer();
}

void ReglerFiltreSourisCtrl() {
    switch (GroupeCourant()) {
    case Groupe::Saturation:
        Basculer(D::GesteSaturation, false);
        Echelonner(D::Saturation, "Saturation", 2 * Deplacement().x());
        break;
    case Groupe::Lab:
        Basculer(D::GesteLab, false);
        Echelonner(D::DeltaL, "DeltaL", 2 * Deplacement().x());
        break;
    case Groupe::Gamma:
        Basculer(D::GesteGamma, false);
        Echelonner(D::Gamma, "Gamma", 2 * Deplacement().x());
        break;
    default: return;
    }
    Relancer();
}

void TerminerReglageFiltre() {
    D::ApercuRapide = vb::False;
    main_window::AfficherInfoFiltreMask();
    if (!PreparerFin()) return;
    PlacerCurseurs();
    mod_AccepterAnnulerAffecter::Accepter();
    D::MasquerGizmo = vb::False;
}

} // namespace mod_Filtre
