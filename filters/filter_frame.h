// The frame every filter pass shares: the picture set of the pass (the
// reduced copy while a control is held, the working picture for the final
// pass), the copy of its pixels into the result array and back, and the
// ending of the pass and of the job.
//
// Passes may run on the worker. They draw their preview into the back
// buffer under the canvas lock, but every control, timer, cursor and the
// busy flag are handed to the user-interface thread (Terminer).
#ifndef FILTERS_FILTER_FRAME_H
#define FILTERS_FILTER_FRAME_H

#include <QImage>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace filter_frame {

// The buffers of one pass.
struct JeuImages {
    bool apercu = false;
    QImage* image = nullptr;
    std::vector<uint8_t>* resultat = nullptr;
    std::vector<uint8_t>* source = nullptr;
    std::vector<uint8_t>* selection = nullptr;
    int32_t largeur = 0, hauteur = 0;
};
// The set ApercuRapide chooses: the reduced copy sImage (LargeurApercu x
// HauteurApercu, as the filter preparation makes it) or the working picture.
JeuImages Jeu();
// The working picture's set, whatever ApercuRapide says: the filters without
// a preview always work on it.
JeuImages JeuFinal();

// Runs passe with the values lire gives, and again while they moved during
// the pass, so that the last pass always uses the last values.
template <class Lire, class Passe>
void Boucler(Lire lire, Passe passe) {
    auto lus = lire();
    for (;;) {
        passe(lus);
        const auto maintenant = lire();
        if (maintenant == lus) return;
        lus = maintenant;
    }
}

// Bytes of a W x H pixel array (4 a pixel), without the spare byte.
size_t Octets(int32_t largeur, int32_t hauteur);
// The array holds at least the pixels of W x H.
bool Couvre(const std::vector<uint8_t>& tableau, int32_t largeur, int32_t hauteur);

// Copies the picture's pixels into the result array (made W x H x 4 + 1);
// false, with nothing touched, when the picture is missing or not of the
// set's size.
bool Verrouiller(const JeuImages& jeu);
// The same lock for a pass that starts from the untouched pixels: the result
// array is filled from the source array instead (false, nothing touched,
// when the source does not hold the set's pixels).
bool VerrouillerDepuisSource(const JeuImages& jeu);
// Writes the result array back into the picture.
void Deverrouiller(const JeuImages& jeu);
// The set's arrays hold its pixels (the result array is checked by the
// lock); a pass whose arrays are missing runs no routine.
bool Pret(const JeuImages& jeu, std::initializer_list<const std::vector<uint8_t>*> tableaux);

// The CIELAB look-up tables (L*, a*, b* of every colour and the colour of
// every L*a*b* cell) are all loaded.
bool TablesLab();
// The colour-range mask of the tone routines (no range restriction is ever
// asked: a one-element mask).
const uint8_t* MasquePlage();
// The selection array a routine reads: only needed when the pass is limited
// to the selection (the routines read it only then); null when empty.
const uint8_t* Selection(const JeuImages& jeu);
// The selection flags cover the set when the pass is limited to them.
bool SelectionPrete(const JeuImages& jeu);
// The selection-only switch, the clipping display of a preview pass (0 in a
// final pass), as the routines take them.
int32_t SelectionSeule();
int32_t Ecretage(const JeuImages& jeu);
// The progress value as the routines write it.
int32_t* Progression();

// What the ending of a job gives back on the user-interface thread.
enum Retour : uint32_t {
    RetourAucun = 0,
    // Ribbon control 3570 and the filter menu 40000.
    RetourCommandes = 1u << 0,
    // The holder's sliders through its 1 ms timer.
    RetourCurseurs = 1u << 1,
    // The arrow cursor.
    RetourCurseurFleche = 1u << 2,
    // The box blur's slider.
    RetourSliderFlou = 1u << 3,
    // Ribbon control 3570 alone (the routes that never disabled the menu).
    RetourCommande3570 = 1u << 4,
    // The canvas the accept froze (long CIELAB passes) shown again.
    RetourCanevasFige = 1u << 5,
    // The colour-balance controls 3652 to 3654.
    RetourBalance = 1u << 6,
};

// The end of a pass: the preview drawn; a final pass sets FiltreApplique
// and asks for the undo snapshot (with sautReglage, not while a slider is
// still held: its release gives the pass that counts).
void FinirPasse(const JeuImages& jeu, bool sautReglage = false);
// The end of a full pass, on the user-interface thread: FiltreApplique as
// told and, when the pass changed the picture, its result marked as waiting
// (ResultatFiltreEnAttente), which offers the mask-filter restriction
// (30300) until the result is accepted, cancelled, undone or prepared again.
void NoterResultat(bool applique);
// Asks for the picture undo snapshot, taken on the user-interface thread.
void DemanderAnnulation();
// The end of the job, on the user-interface thread (at once when called
// there, else by a queued call): progress bar hidden, progress timer off,
// what retour lists given back, the holder's spin edits of the group
// saisies (as mod_Filtre::ActiverSaisies numbers them) enabled, then the busy
// flag lowered, last.
void Terminer(uint32_t retour, int32_t saisies = 0);
// Runs f on the user-interface thread: at once when called there, else by a
// queued call (in the order of the calls).
void SurInterfaceFaire(std::function<void()> f);

// True on the user-interface thread (or without an application).
bool SurInterface();

} // namespace filter_frame

#endif
