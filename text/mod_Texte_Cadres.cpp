// Text passed between frames by their tabs: the overflow of a frame split
// into a new frame, or moved before or after the text of another frame, and
// two frames joined into one. Runs travel whole with their handles; a run
// divided at the split point gives its moved half new handles.
#include "text/mod_Texte.h"

#include "canvas/input/hit_tests.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Creation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "text/run_handles.h"
#include "ui/mod_Vignette.h"

#include <optional>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

ObjetDessin* Texte(int32_t n) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(n);
    return o && o->TypeObjet == object_kinds::GenreTexte && !o->Runs.empty() ? o : nullptr;
}

struct PointCoupure {
    int32_t run = 0;
    int32_t pos = 0;
};

// The start of the first line outside the frame from line 2 on. None when
// the text fits, or when that line starts the text (nothing would be left).
std::optional<PointCoupure> Coupure(const ObjetDessin& objet) {
    const std::vector<LigneMiseEnPage> lignes = ListerLignes(objet);
    for (size_t k = 2; k < lignes.size(); ++k) {
        if (!lignes[k].HorsCadre) continue;
        const int32_t r = lignes[k].RunDebut, p = lignes[k].PosDebut;
        if (r < 0 || size_t(r) >= objet.Runs.size() || p < 0 || p > objet.Runs[size_t(r)].Texte.size())
            return std::nullopt;
        if (r == 0 && p == 0) return std::nullopt;
        return PointCoupure{r, p};
    }
    return std::nullopt;
}

// Runs r to the end leave the source: run r whole with its handles, or,
// when divided, from character `garde` on as a copy with new handles, run r
// keeping its first `garde` characters.
std::vector<RunTexte> Detacher(ObjetDessin& source, int32_t r, bool diviser, int32_t garde) {
    auto& runs = source.Runs;
    std::vector<RunTexte> partis;
    auto debut = runs.begin() + r;
    if (diviser) {
        RunTexte moitie = runs[size_t(r)];
        moitie.Texte = moitie.Texte.mid(garde);
        run_handles::Cloner(moitie);
        runs[size_t(r)].Texte.truncate(garde);
        partis.push_back(std::move(moitie));
        ++debut;
    }
    for (auto it = debut; it != runs.end(); ++it) partis.push_back(std::move(*it));
    runs.erase(debut, runs.end());
    return partis;
}

// The format the seam compares: alignment, colour, family (case counts),
// size (exactly) and the three styles; the indent does not count.
bool MemeFormat(const RunTexte& a, const RunTexte& b) {
    return a.Alignement == b.Alignement && a.Couleur == b.Couleur && a.NomPolice == b.NomPolice &&
           a.Taille == b.Taille && a.Gras == b.Gras && a.Italique == b.Italique && a.Souligne == b.Souligne;
}

// The moved runs after the target's text; the target's last run takes the
// first moved run's text when their formats match.
void AjouterApres(ObjetDessin& cible, std::vector<RunTexte> partis) {
    auto debut = partis.begin();
    if (debut != partis.end() && MemeFormat(cible.Runs.back(), *debut)) {
        cible.Runs.back().Texte += debut->Texte;
        ++debut;
    }
    cible.Runs.insert(cible.Runs.end(), std::make_move_iterator(debut), std::make_move_iterator(partis.end()));
}

// The moved runs before the target's text; the target's first run takes the
// last moved run's text in front of its own when their formats match.
void AjouterAvant(ObjetDessin& cible, std::vector<RunTexte> partis) {
    auto fin = partis.end();
    if (!partis.empty() && MemeFormat(partis.back(), cible.Runs.front())) {
        cible.Runs.front().Texte.prepend(partis.back().Texte);
        --fin;
    }
    cible.Runs.insert(cible.Runs.begin(), std::make_move_iterator(partis.begin()), std::make_move_iterator(fin));
}

// The caret and selection kept as they were, unless they name no place in
// the target's runs: then the caret goes to the end of its text.
void RamenerSelection(const ObjetDessin& cible) {
    auto existe = [&](int32_t r, int32_t p) {
        return r >= 0 && size_t(r) < cible.Runs.size() && p >= 0 && p <= cible.Runs[size_t(r)].Texte.size();
    };
    if (existe(D::SelRunDebut, D::SelPosDebut) && existe(D::SelRunFin, D::SelPosFin)) return;
    D::SelRunDebut = D::SelRunFin = int32_t(cible.Runs.size()) - 1;
    D::SelPosDebut = D::SelPosFin = int32_t(cible.Runs.back().Texte.size());
}

void ActualiserCalques() {
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

// The ending of every gesture, whether it moved text or not.
void Terminer() {
    hit_tests::AppliquerCurseur(hit_tests::Curseur::Fleche);
    D::Occupe = false;
    D::SourisEnfoncee = vb::False;
    main_window::Redessiner(false);
}

void RefuserPagePleine() {
    vb::MsgBox(captions_propres::Texte(captions_propres::PagePleineTexte), vb::vbExclamation);
}

enum class Cote { Avant, Apres };

void Deplacer(int32_t cible, Cote cote) {
    const int32_t s = D::ObjetCourant;
    ObjetDessin* source = Texte(s);
    if (cible == s || !source || !Texte(cible)) return Terminer();
    const std::optional<PointCoupure> c = Coupure(*source);
    if (!c) return Terminer();
    // The moved piece starts with the character before the line (the blank
    // at which the line was broken).
    std::vector<RunTexte> partis = Detacher(*source, c->run, c->pos > 0, c->pos - 1);
    ObjetDessin& t = *Texte(cible);
    if (cote == Cote::Apres) AjouterApres(t, std::move(partis));
    else AjouterAvant(t, std::move(partis));
    RamenerSelection(t);
    CalculerBornesClipTexte(int16_t(s), false);
    D::ObjetCourant = cible;
    CalculerBornesClipTexte(int16_t(cible), false);
    ActualiserCalques();
    mod_UndoRedo::SauverEtat(true);
    Terminer();
}

void Fusionner(int32_t& cible, Cote cote) {
    const int32_t s = D::ObjetCourant;
    ObjetDessin* source = Texte(s);
    if (cible == s || !source || !Texte(cible)) return Terminer();
    std::vector<RunTexte> partis = std::move(source->Runs);
    source->Runs.clear();
    ObjetDessin& t = *Texte(cible);
    if (cote == Cote::Apres) AjouterApres(t, std::move(partis));
    else AjouterAvant(t, std::move(partis));
    RamenerSelection(t);
    if (s < cible) --cible;
    mod_CouperCopierColler::SupprimerObjet(s);
    D::ObjetCourant = cible;
    CalculerBornesClipTexte(int16_t(cible), false);
    ActualiserCalques();
    mod_UndoRedo::SauverEtat(true);
    Terminer();
}

} // namespace

std::vector<LigneMiseEnPage> ListerLignes(const ObjetDessin& objet) {
    std::vector<LigneMiseEnPage> lignes;
    for (size_t f = 0; f < objet.Lignes.size(); ++f) {
        const LigneTexte& l = objet.Lignes[f];
        if (f == 0 || vb::IsTrue(l.DebutLigne)) lignes.push_back({l.Run, l.Position, vb::IsTrue(l.HorsBordure)});
    }
    return lignes;
}

void ScinderTexte() {
    const int32_t s = D::ObjetCourant;
    ObjetDessin* source = Texte(s);
    if (!source) return Terminer();
    const int32_t x = int32_t(vb::Int((double(D::SourisX) - D::DecalageX) / D::Zoom));
    const int32_t y = int32_t(vb::Int((double(D::SourisY) - D::DecalageY) / D::Zoom));
    const int32_t w = vb::CLng(source->Largeur), h = vb::CLng(source->Hauteur);
    if (w == 0 || h == 0) return;
    const std::optional<PointCoupure> c = Coupure(*source);
    if (!c) return Terminer();
    if (!mod_Creation::PlaceObjetLibre()) {
        RefuserPagePleine();
        return Terminer();
    }
    const int32_t n = mod_Creation::PoserCadreTexte(x, y, w, h);
    if (n < 0) return Terminer();
    D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
    // The new frame may have moved the array: the source is found again.
    ObjetDessin& nouveau = D::Objets[size_t(n)];
    nouveau.Runs = Detacher(D::Objets[size_t(s)], c->run, c->pos > 0, c->pos);
    nouveau.RegionsCaracteres.assign(1, RegionHandle{});
    CalculerBornesClipTexte(int16_t(s), false);
    D::ObjetCourant = n;
    CalculerBornesClipTexte(int16_t(n), false);
    mod_CreerPathRegionBorder::CreerRegion();
    ActualiserCalques();
    mod_UndoRedo::SauverEtat(true);
    Terminer();
}

void DeplacerTexteApres(int32_t& cible) { Deplacer(cible, Cote::Apres); }
void DeplacerTexteAvant(int32_t& cible) { Deplacer(cible, Cote::Avant); }
void FusionnerTexteAvant(int32_t& cible) { Fusionner(cible, Cote::Avant); }
void FusionnerTexteApres(int32_t& cible) { Fusionner(cible, Cote::Apres); }

} // namespace mod_Texte
