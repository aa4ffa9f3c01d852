// The release of the text tool: the end of an indent-marker drag, the drop of
// moved text, a click on the body of a text, a selection put in text order,
// or a new frame drawn as a rubber band; then the ribbon shows the format at
// the caret.
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Creation.h"
#include "document/mod_Tableau.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <cmath>
#include <cstdlib>

namespace mod_Texte {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace souris_detail;

namespace {

ObjetDessin* Courant() { return page_objects::ObjetAt(D::ObjetCourant); }
bool EstTexte(const ObjetDessin* o) { return o && o->TypeObjet == object_kinds::GenreTexte; }

int32_t LongueurRun(const ObjetDessin& o, int32_t r) {
    return r >= 0 && size_t(r) < o.Runs.size() ? int32_t(o.Runs[size_t(r)].Texte.size()) : 0;
}

void Position(int32_t n, int32_t p, int32_t& run, int32_t& pos) {
    int32_t decalage = pos;
    run = TrouverRunCaractere(n, p, decalage);
    pos = decalage;
}

void ConstruireCache() { main_window::Appeler(main_window::Services().ConstruireCache, "mod_CacheTexte::ConstruireCache"); }

// The drop point lies outside the selection (its ends taken as they stand).
bool DepotHorsSelection() {
    const int32_t r = D::DepotRunFin, o = D::DepotPosFin;
    if (D::SelRunDebut == D::SelRunFin) return r != D::SelRunDebut || o < D::SelPosDebut || o > D::SelPosFin;
    return (r == D::SelRunDebut && o < D::SelPosDebut) || (r == D::SelRunFin && o > D::SelPosFin) ||
           r < D::SelRunDebut || r > D::SelRunFin;
}

// A move released inside the selection moves nothing: a caret in its first
// run, at the drop point when that lies in the run, else at the run's start.
void AnnulerDeplacement() {
    const int32_t pos = D::DepotRunFin == D::SelRunDebut ? D::DepotPosFin : 0;
    D::SelRunFin = D::SelRunDebut;
    D::SelPosDebut = D::SelPosFin = pos;
}

float Gauche(const QRectF& b) { return float(b.left()); }

template <typename T> T Lire(const std::vector<T>& table, int32_t k) {
    return k >= 0 && size_t(k) < table.size() ? table[size_t(k)] : T{};
}

// A click on the body of the text: the caret from the line geometry.
void ClicCorps(ObjetDessin& objet, int32_t n, float x, float y) {
    const int32_t c = D::ObjetCourant;
    CalculerRegionsCaracteres(c);
    const int32_t u = int32_t(objet.Runs.size()) - 1;
    const int32_t fin = LongueurRun(objet, u);
    if (D::SelRunDebut == u && D::SelRunFin == u && D::SelPosDebut == fin && D::SelPosFin == fin) return;
    const QPointF p = PointMiseEnPage(objet, x, y);
    const float px = float(p.x()), py = float(p.y());
    int32_t f = Lire(D::DebutLigneCaractere, n);
    QRectF b = BoiteCaractere(objet, f);
    if (px < Gauche(b) && py > float(b.top())) {
        Position(c, f, D::SelRunDebut, D::SelPosDebut);
        D::SelRunFin = D::SelRunDebut;
        D::SelPosFin = D::SelPosDebut;
        return;
    }
    int32_t L = -1;
    for (size_t i = 0; i < objet.Lignes.size(); ++i)
        if (objet.Lignes[i].Y > py) {
            L = int32_t(i);
            break;
        }
    if (L < 0) {
        Position(c, objet.NbCaracteres, D::SelRunFin, D::SelPosFin);
        D::SelRunDebut = D::SelRunFin;
        D::SelPosDebut = D::SelPosFin;
        RamenerFinDeRun(c, D::SelRunFin, D::SelPosFin);
        return;
    }
    f = L > 0 ? Lire(D::DebutLigneFragment, L - 1) : 0;
    b = BoiteCaractere(objet, f);
    int32_t r = 0;
    if (px < Gauche(b)) {
        D::SensGlissementTexte = vb::True;
        r = f;
    } else {
        for (int32_t i = 0; i < L; ++i) {
            const LigneTexte& l = objet.Lignes[size_t(i)];
            r += !l.Texte.isEmpty() ? int32_t(l.Texte.size()) : (vb::IsTrue(l.DebutLigne) ? 1 : 0);
        }
        const int32_t g = Lire(D::DebutLigneCaractere, r);
        if (px < Gauche(BoiteCaractere(objet, g))) r = g;
    }
    if (vb::IsTrue(Lire(D::FinParagrapheCaractere, 0)) && r == 1) r = 0;
    Position(c, r, D::SelRunFin, D::SelPosFin);
    RamenerFinDeRun(c, D::SelRunFin, D::SelPosFin);
    D::SelRunDebut = D::SelRunFin;
    D::SelPosDebut = D::SelPosFin;
}

// A selection dragged backwards is put in text order, an anchor at a run's
// end moving to the next run's start and an end at offset 0 to the end of
// the run before.
void OrdonnerSelection(const ObjetDessin& objet) {
    auto longueur = [&](int32_t r) {
        return r >= 0 && size_t(r) < objet.Runs.size() ? objet.Runs[size_t(r)].Longueur : 0;
    };
    if (D::SelRunFin < D::SelRunDebut) {
        int32_t rd = D::SelRunFin;
        int32_t pd = std::max(D::SelPosFin, 0);
        int32_t rf = D::SelRunDebut;
        int32_t pf = std::min(D::SelPosDebut, longueur(D::SelRunDebut));
        if (pd == longueur(rd)) {
            ++rd;
            pd = 0;
        }
        if (pf == 0) {
            --rf;
            pf = longueur(rf);
        }
        D::SelRunDebut = rd;
        D::SelRunFin = rf;
        D::SelPosDebut = pd;
        D::SelPosFin = pf;
    } else if (D::SelRunFin == D::SelRunDebut && D::SelPosFin < D::SelPosDebut) {
        std::swap(D::SelPosDebut, D::SelPosFin);
    }
    CalculerRegionsCaracteres(D::ObjetCourant);
}

int32_t ArrondiPair(double v) { return int32_t(std::nearbyint(v)); }

// A new text frame on the rubber band between the press and the last pointer.
void CreerCadreBande() {
    const float x = D::SourisX, y = D::SourisY;
    const float x0 = float(D::SourisDepartX), y0 = float(D::SourisDepartY);
    if (x != x0 && y != y0) {
        const int32_t gauche = ArrondiPair((std::min(x, x0) - D::DecalageX) / D::Zoom);
        const int32_t haut = ArrondiPair((std::min(y, y0) - D::DecalageY) / D::Zoom);
        const int32_t largeur = ArrondiPair(std::fabs(x - x0) / D::Zoom);
        const int32_t hauteur = ArrondiPair(std::fabs(y - y0) / D::Zoom);
        mod_Creation::CreerTexte(gauche, haut, largeur, hauteur);
    }
    ConstruireCache();
}

// Step 7 of the release: ordering, a new frame, or only the backdrop.
void OrdonnerOuCreer() {
    const int32_t t = D::TypePoignee;
    const ObjetDessin* survole = page_objects::ObjetAt(D::IndexSurvol);
    ObjetDessin* objet = Courant();
    if ((t == PoigneeObjet || t == PoigneeCaractere) && EstTexte(survole)) {
        if ((EstTexte(objet) && t == PoigneeObjet) || t == PoigneeCaractere) {
            if (objet) OrdonnerSelection(*objet);
        }
        return;
    }
    if (EstTexte(objet) && t != PoigneeAucune) ConstruireCache();
    else CreerCadreBande();
}

void FinRelachement() {
    main_window::ArreterTimerCaret();
    D::CurseurTexteVisible = vb::False;
    main_window::Redessiner(false);
    main_window::DemarrerTimerCaret();
    ActualiserControlesTexte();
    mod_Tableau::PreparerCurseursTableau();
}

} // namespace

void RelacherTexte(float x, float y) {
    ObjetDessin* objet = Courant();
    const int32_t n = objet ? DernierePosition(*objet) : 0;
    if (D::TypePoignee == PoigneeCadreTexte4) {
        SupprimerParagrapheInitial();
        NettoyerRuns();
        CalculerRegionsCaracteres(D::ObjetCourant);
        main_window::Redessiner(false);
        mod_UndoRedoTexte::SauverEtat();
        return;
    }
    if (vb::IsTrue(D::SelectionTexteEnCours)) {
        if (D::ObjetCourant != D::ObjetTexteDeplace || DepotHorsSelection()) {
            // The flag is lowered first: a drop that fails leaves no move
            // pending, and the text stays where it was.
            D::SelectionTexteEnCours = vb::False;
            DeposerSelectionTexte(D::ObjetCourant);
            return;
        }
        D::SelectionTexteEnCours = vb::False;
        AnnulerDeplacement();
    }
    if (EstTexte(objet) && !objet->Runs.empty() && objet->Runs[0].NumeroPage != 0) {
        D::SelRunDebut = D::SelRunFin = D::SelPosDebut = 0;
        D::SelPosFin = LongueurRun(*objet, 0);
    } else if (objet && D::TypePoignee == PoigneeObjet && std::fabs(x - float(D::SourisDepartX)) < 5 &&
               std::fabs(y - float(D::SourisDepartY)) < 5) {
        ClicCorps(*objet, n, x, y);
    } else {
        OrdonnerOuCreer();
    }
    FinRelachement();
}

QString TexteBoiteTaille(float taille) { return QString::number(int32_t(std::floor(taille))); }

void ActualiserControlesTexte() {
    const int32_t t = D::TypePoignee;
    const ObjetDessin* survole = page_objects::ObjetAt(D::IndexSurvol);
    const bool agit = (EstTexte(survole) && t == PoigneeObjet) || t == PoigneeCaractere || t == PoigneeCadreTexte ||
                      t == PoigneeCadreTexte4;
    const ObjetDessin* objet = Courant();
    if (!agit || !objet || D::SelRunDebut < 0 || size_t(D::SelRunDebut) >= objet->Runs.size()) return;
    const RunTexte& run = objet->Runs[size_t(D::SelRunDebut)];
    D::GrasCourant = run.Gras;
    D::ItaliqueCourant = run.Italique;
    D::SouligneCourant = run.Souligne;
    D::AlignementCourant = objet->Runs[0].Alignement >= 3 ? uint8_t(3) : run.Alignement;
    // The slider shows the text's spacing; its handler, seeing the guard,
    // applies nothing back to the text.
    D::InterligneTexte = objet->Interligne;
    D::SynchroEnCours = vb::True;
    main_window::ReglerInterligne(double(objet->Interligne));
    D::SynchroEnCours = vb::False;
    main_window::ModifierTexteCommande(4, command_ids::FontSize, TexteBoiteTaille(run.Taille));
    D::MajComboPoliceEnCours = vb::True;
    D::PoliceCourante = run.NomPolice;
    main_window::SelectionnerPoliceCourante();
    D::MajComboPoliceEnCours = vb::False;
    D::CouleurRemplissage = uint32_t(run.Couleur);
    main_window::ActualiserEtatsCommandes();
}

} // namespace mod_Texte
