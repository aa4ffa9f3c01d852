#include "vector/combine_command.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "text/mod_Texte.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_walks.h"
#include "vector/mod_Combine.h"
#include "vector/mod_CombineUnion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace combine_command {

namespace D = mod_Declaration;

namespace {

bool EstTexte(int32_t i) { return D::Objets[size_t(i)].TypeObjet == object_kinds::GenreTexte; }
bool EstImage(int32_t i) { return D::Objets[size_t(i)].TypeObjet == object_kinds::GenreImage; }

// The first refusal in the operation's order, or 0: shows its message.
bool Refuser(Operation op, int32_t a, int32_t b, bool deux) {
    const int32_t captionMarque = op == Operation::Union ? 761 : op == Operation::Intersection ? 762 : 763;
    auto marque = [&] {
        return (a > 0 && D::Objets[size_t(a)].MarqueCombinaison != 0) ||
               (b > 0 && D::Objets[size_t(b)].MarqueCombinaison != 0);
    };
    auto refus = [](int32_t caption, const QString& titre = QString()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(caption), vb::vbOKOnly, titre);
        return true;
    };
    if (op == Operation::Union && marque()) return refus(captionMarque, mod_Caption::CaptionOuVide(760));
    if (!deux || a <= 0 || b <= 0) return refus(179);
    if (op != Operation::Union && marque()) return refus(captionMarque, mod_Caption::CaptionOuVide(760));
    const ObjetDessin& oa = D::Objets[size_t(a)];
    const ObjetDessin& ob = D::Objets[size_t(b)];
    if (oa.Calque != ob.Calque) return refus(180);
    if (oa.Ferme == 0 || ob.Ferme == 0) return refus(64);
    if (EstTexte(a) && EstTexte(b)) return refus(35);
    return false;
}

// The engine's scans: A's vertices start walks or copies, B's only copies.
// Escape ends them: each walk clears the flag as it starts, so the scan
// stops after the walk it ended.
void CollecterResultat(int32_t a, int32_t b) {
    for (size_t i = 0; i < D::SommetsA.size() && !D::Echap.load(); ++i) {
        if (D::SommetsA[i].Parcouru != 0) continue;
        if (D::SommetsA[i].CopieNoeuds != 0)
            mod_Combine::CollecterNoeudsResultat(int32_t(i), a, D::SommetsA);
        else
            mod_Combine::ParcourirContours(int32_t(i), a, a, b);
    }
    for (size_t i = 0; i < D::SommetsB.size() && !D::Echap.load(); ++i)
        if (D::SommetsB[i].Parcouru == 0 && D::SommetsB[i].CopieNoeuds != 0)
            mod_Combine::CollecterNoeudsResultat(int32_t(i), b, D::SommetsB);
}

// While the walks let events run, the page is half rewritten: presses,
// commands and keys are dropped, all but Escape, which cancels. Key releases
// pass, so that the modifiers of the key that started the command are not
// left held.
class GardeCombinaison : public QObject {
public:
    GardeCombinaison() {
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }
    ~GardeCombinaison() override {
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }
    GardeCombinaison(const GardeCombinaison&) = delete;
    GardeCombinaison& operator=(const GardeCombinaison&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            return static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

// Records appended past `taille` (a partial result) go; the page is as it was.
void Annuler(size_t taille, int32_t dernierCree) {
    while (D::Objets.size() > taille) {
        mod_CouperCopierColler::DetruireObjet(D::Objets.back(), vb::True);
        D::Objets.pop_back();
    }
    D::DernierObjetCree = dernierCree;
}

void Nettoyer() {
    D::SommetsA.clear();
    D::SommetsB.clear();
    D::SegmentsResultat.clear();
    D::SousCheminsA.clear();
    D::SousCheminsB.clear();
    D::PointsInseresA.clear();
    D::PointsInseresB.clear();
    D::RegionWindingA.reset();
    D::RegionWindingB.reset();
    busy_cursor::CurseurFleche();
}

// Whether the page changed.
bool Executer(Operation op) {
    D::FermerFigureResultat = D::ResultatCommence = vb::False;
    D::Echap.store(false);
    int32_t a = 0, b = 0;
    bool deux = false, image = false;
    mod_Combine::ChercherFormesSelectionnees(a, b, deux, image);
    if (Refuser(op, a, b, deux)) return false;
    // A text and a shape: the text is always the one cut.
    if (op == Operation::Exclusion && EstTexte(b)) std::swap(a, b);
    const GardeCombinaison garde;
    const size_t taille = D::Objets.size();
    const int32_t dernierCree = D::DernierObjetCree;
    mod_Combine::PreparerRegionsFormes(a, b);
    const combine_walks::Variante& va = op == Operation::Union          ? combine_walks::Union
                                        : op == Operation::Intersection ? combine_walks::Intersection
                                                                        : combine_walks::ExclusionA;
    const combine_walks::Variante& vb_ = op == Operation::Union          ? combine_walks::Union
                                         : op == Operation::Intersection ? combine_walks::Intersection
                                                                         : combine_walks::ExclusionB;
    bool sansCroisement = false;
    const bool prepare = !D::Echap.load() && combine_walks::PreparerContours(va, vb_, a, b, sansCroisement);
    if (D::Echap.load()) return false;
    if (!prepare) {
        vb::MsgBox(captions_propres::Texte(captions_propres::CroisementsNonApparies), vb::vbExclamation);
        return false;
    }
    if (op == Operation::Union && sansCroisement) {
        // Shapes whose outlines do not cross: one compound object, or a text
        // or picture placed in the shape around it.
        mod_CombineUnion::UnirSansCroisement(a, b);
        // The compound object gets its hit region as a walked result does:
        // without one it could not be clicked nor combined again.
        mod_CreerPathRegionBorder::CreerRegion();
        return true;
    }
    CollecterResultat(a, b);
    if (D::Echap.load()) {
        Annuler(taille, dernierCree);
        return false;
    }
    // No figure came out (shapes apart for an intersection, or one inside
    // the other for an exclusion): the sources must not be dressed as the
    // result nor deleted.
    if (D::ResultatCommence == 0) {
        Annuler(taille, dernierCree);
        vb::MsgBox(captions_propres::Texte(captions_propres::CombinaisonSansResultat), vb::vbExclamation);
        return false;
    }
    const auto r = int32_t(D::Objets.size() - 1);
    mod_CreerPathRegionBorder::CreerPath(int16_t(r));
    mod_Combine::CopierAttributsForme(r, SourceAttributs(a, b));
    D::Objets[size_t(r)].Visible = vb::True;
    D::Objets[size_t(r)].Verrouille = vb::False;
    const int32_t haut = std::max(a, b), bas = std::min(a, b);
    mod_Vignette::InsererAuDessus(r, haut);
    const bool garderB = op == Operation::Exclusion && EstTexte(a);
    for (const int32_t source : {haut, bas}) {
        if (garderB && source == b) continue;
        D::ObjetCourant = source;
        mod_Combine::SupprimerObjetCourant();
    }
    const auto resultat = int32_t(D::Objets.size() - 1);
    D::ObjetCourant = resultat;
    D::DernierObjetCree = resultat;
    D::MultiSelection = vb::False;
    main_window::ReCalculAllCadres();
    PoigneesGradient(D::Objets[size_t(resultat)]);
    if (EstTexte(resultat)) mod_Texte::CalculerBornesClipTexte(int16_t(resultat), false);
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Fill::CreerBrushRemplissage();
    if (op != Operation::Union) mod_Tracer::Redessiner(false);
    return true;
}

} // namespace

int32_t SourceAttributs(int32_t a, int32_t b) {
    if (EstTexte(a)) return a;
    if (EstTexte(b)) return b;
    if (EstImage(a)) return a;
    if (EstImage(b)) return b;
    return a;
}

// The result's gradient handles on its frame, which ReCalculAllCadres set.
void PoigneesGradient(ObjetDessin& r) {
    const float l = r.Gauche, t = r.Haut, w = r.Largeur, h = r.Hauteur;
    const std::array<PointF, 3> poignees = {PointF{l + w, t + h / 2}, PointF{l + w / 2, t + h / 2}, PointF{l + w / 2, t}};
    r.CadreRemplissage = r.CadreTransparence = poignees;
    r.CentreRemplissage = r.CentreTransparence = {l + w / 2, t + h / 2};
}

bool Combiner(Operation operation) {
    const bool fait = Executer(operation);
    Nettoyer();
    return fait;
}

void CombinerCommande(Operation operation) {
    if (Combiner(operation)) mod_UndoRedo::SauverEtat(true);
}

} // namespace combine_command
