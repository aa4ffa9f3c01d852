// What every builder of the main window's command bars shares: captions taken
// by number from the caption table through the caption counter, and the one
// rule for a caption the table does not hold: the control is not added, none
// of its settings, pop-up entries or hosted window reach another control, and
// the counter moves on all the same so that later captions keep their numbers.
// Rows of controls are tables of Ligne, added in order with their pop-ups.
#ifndef UI_COMMANDBARS_CONSTRUCTIONBARRES_H
#define UI_COMMANDBARS_CONSTRUCTIONBARRES_H

#include "platform/command_bars.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace ConstructionBarres {

class Constructeur;

// Where a row's caption comes from.
struct Legende {
    enum class Source : uint8_t {
        Compteur, // the caption at the counter, which then moves by one
        Fixe,     // caption numero; the counter stays
        Texte,    // the text itself (numero > 0: that many blanks)
        Saut,     // no control: the counter moves by numero
        Courante, // the caption at the counter plus numero; the counter stays
        Placer,   // no control: the counter is set to numero
        Calculee, // made by calcul, which may move the counter itself
        Aucune,   // no text (a list's text left alone)
    };
    Source source;
    int32_t numero;
    const char* texte;
    // Composed captions: blanks before the caption, then after it blancsApres
    // blanks and the literal suffixe. A missing caption leaves the whole text missing.
    int16_t blancs = 0;
    int16_t blancsApres = 0;
    const char* suffixe = nullptr;
    std::optional<QString> (*calcul)(Constructeur&) = nullptr;
};
constexpr Legende Suivante() { return {Legende::Source::Compteur, 0, nullptr}; }
constexpr Legende Fixe(int32_t n) { return {Legende::Source::Fixe, n, nullptr}; }
constexpr Legende Texte(const char* texte) { return {Legende::Source::Texte, 0, texte}; }
constexpr Legende Blancs(int32_t n) { return {Legende::Source::Texte, n, ""}; }
constexpr Legende Saut(int32_t n) { return {Legende::Source::Saut, n, nullptr}; }
// The caption at the counter (plus decalage) without moving it.
constexpr Legende Courante(int32_t decalage = 0) { return {Legende::Source::Courante, decalage, nullptr}; }
constexpr Legende PlacerCompteur(int32_t valeur) { return {Legende::Source::Placer, valeur, nullptr}; }
constexpr Legende Calculee(std::optional<QString> (*calcul)(Constructeur&)) {
    Legende l{Legende::Source::Calculee, 0, nullptr};
    l.calcul = calcul;
    return l;
}
constexpr Legende SansTexte() { return {Legende::Source::Aucune, 0, nullptr}; }
// n blanks, then the caption.
constexpr Legende Prefixe(int16_t n, Legende legende) {
    legende.blancs = n;
    return legende;
}
// The caption, then n blanks and the literal.
constexpr Legende Avec(Legende legende, const char* suffixe, int16_t n = 0) {
    legende.suffixe = suffixe;
    legende.blancsApres = n;
    return legende;
}

// Settings of a row, applied right after its control is added.
enum Reglage : uint16_t {
    Aucun = 0,
    Groupe = 1,          // begins a group (a separator before it)
    Style1 = 2,          // display style 1
    Masque = 4,          // hidden
    Desactive = 8,       // disabled
    Coche = 16,          // checked
    // The row's control is not kept as the control reference: the settings
    // of the row go to the control of the last row that was kept (none when
    // that row's control is missing). The bars' builders keep the rows where
    // their statements reuse the reference this way, so that the data says so.
    GardeReference = 32,
    // No control: the row's caption becomes the tooltip of the window the
    // row names (left as it was when the caption is missing).
    InfoBulle = 64,
    // Packed with the other right-aligned controls at the bar's right end
    // (the control's flags, ProprieteDrapeaux, take 1).
    ADroite = 128,
    // No control: the row's caption becomes the text of the button or label
    // the row names (left as it was when the caption is missing).
    TexteFenetre = 256,
    // A hosted window made when its control is first shown (or its window
    // first asked for) instead of with the bars: for a window whose making
    // costs the start-up more than the bars' other windows together.
    FenetreAuPremierAffichage = 512,
};
inline constexpr int ProprieteDrapeaux = 2000;

// The list of a combo box, filled in this order: its text, the fill
// service, its items (a missing caption leaves its item out, the counter
// moving on), then property 17, the list-only style, the chosen entry and
// the width.
struct Liste {
    std::span<const Legende> elements = {};
    int16_t largeur = 0;       // at 15 twips per pixel (0: left alone)
    int16_t largeurAutre = 0;  // at any other scale (0: the same)
    int16_t index = 0;         // entry chosen from 1 (0: left alone)
    bool listeSeule = false;   // the user chooses, does not type
    bool propriete17 = false;
    bool vider = false;        // emptied first
    Legende texte = SansTexte();
    void (*remplir)() = nullptr; // a service that fills the list once it is in its bar
};

struct Ligne {
    int32_t id = 0;
    qb::ControlType type = qb::ControlType::Button;
    Legende legende = Suivante();
    uint16_t reglages = Aucun;
    std::span<const Ligne> popup = {};
    const Liste* liste = nullptr;
    // The window a hosted window shows, by the name of its owner's member
    // ("frm_Controles.cnrEtoile1"); fenetre15 instead on a screen at 15 twips
    // per pixel when it is given. For an InfoBulle row, the window it titles.
    const char* fenetre = nullptr;
    const char* fenetre15 = nullptr;
};

// What a builder asks of the window it builds for: windows by member name
// (null when there is none), and the screen.
struct Contexte {
    std::function<QWidget*(const char* nom)> fenetre;
    // Makes outline colour n the current one and draws its button's icon.
    std::function<void(int n)> couleurDetour;
    bool echelle15 = true;   // the screen has 15 twips per pixel
    bool variante15 = true;  // the ribbon's variant for such screens
};

// Caption n as the caption table holds it while the main window loads (the
// language file's line n), or nothing when the table ends before n.
std::optional<QString> LireLegende(int64_t n);

class Constructeur {
public:
    Constructeur(qb::CommandBars& barres, int32_t& compteur) : barres_(barres), compteur_(compteur) {}
    Constructeur(qb::CommandBars& barres, int32_t& compteur, Contexte contexte)
        : barres_(barres), compteur_(compteur), contexte_(std::move(contexte)) {}
    const Contexte& Environnement() const { return contexte_; }
    // The window of that name, or null.
    QWidget* Fenetre(const char* nom) const;

    qb::CommandBars& Barres() const { return barres_; }
    int32_t Compteur() const { return compteur_; }
    // Moves the counter by n without taking a caption.
    void Sauter(int32_t n) { compteur_ += n; }
    // Sets the counter to a fixed value.
    void PlacerCompteur(int32_t valeur) { compteur_ = valeur; }
    // Builders whose menus are read by position stop at the first control
    // whose caption is missing, so that no later entry takes its place.
    void ArreterAuPremierManque() { arret_ = true; }
    bool Arrete() const { return arrete_; }

    // The caption a source gives (nothing when the table lacks it). A caption
    // taken at the counter moves it, whether or not the caption exists.
    std::optional<QString> Prendre(const Legende& legende);
    std::optional<QString> Suivante() { return Prendre(::ConstructionBarres::Suivante()); }
    std::optional<QString> Fixe(int32_t n) { return Prendre(::ConstructionBarres::Fixe(n)); }

    // A tool bar at the edge given (0 top, 1 bottom, 2 left), or null when
    // its name is missing.
    qb::CommandBar* AjouterBarre(const std::optional<QString>& nom, int position);
    // A control, or null when the bar or the caption is missing. The caption
    // is the control's text and, but on labels, its tooltip.
    qb::CommandBarControl* Ajouter(qb::CommandBar* barre, qb::ControlType type, int32_t id,
                                   const std::optional<QString>& legende);
    // Adds the rows in order; a row's pop-up entries come right after it,
    // before the next row. Returns the control of the last row (null when
    // it is missing).
    qb::CommandBarControl* AjouterLignes(qb::CommandBar* barre, std::span<const Ligne> lignes);

private:
    void Regler(qb::CommandBarControl& control, const Ligne& ligne);
    void RemplirListe(qb::CommandBarControl& control, const Liste& liste);

    qb::CommandBars& barres_;
    int32_t& compteur_;
    Contexte contexte_;
    bool arret_ = false, arrete_ = false;
};

} // namespace ConstructionBarres

#endif
