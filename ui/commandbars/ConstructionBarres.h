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
#include <optional>
#include <span>

namespace ConstructionBarres {

// Where a row's caption comes from.
struct Legende {
    enum class Source : uint8_t {
        Compteur, // the caption at the counter, which then moves by one
        Fixe,     // caption numero; the counter stays
        Texte,    // the text itself (numero > 0: that many blanks)
        Saut,     // no control: the counter moves by numero
    };
    Source source;
    int32_t numero;
    const char* texte;
};
constexpr Legende Suivante() { return {Legende::Source::Compteur, 0, nullptr}; }
constexpr Legende Fixe(int32_t n) { return {Legende::Source::Fixe, n, nullptr}; }
constexpr Legende Texte(const char* texte) { return {Legende::Source::Texte, 0, texte}; }
constexpr Legende Blancs(int32_t n) { return {Legende::Source::Texte, n, ""}; }
constexpr Legende Saut(int32_t n) { return {Legende::Source::Saut, n, nullptr}; }

// Settings of a row, applied right after its control is added.
enum Reglage : uint8_t {
    Aucun = 0,
    Groupe = 1,  // begins a group (a separator before it)
    Style1 = 2,  // display style 1
    Masque = 4,  // hidden
};

struct Ligne {
    int32_t id = 0;
    qb::ControlType type = qb::ControlType::Button;
    Legende legende = Suivante();
    uint8_t reglages = Aucun;
    std::span<const Ligne> popup = {};
};

// Caption n as the caption table holds it while the main window loads (the
// language file's line n), or nothing when the table ends before n.
std::optional<QString> LireLegende(int64_t n);

class Constructeur {
public:
    Constructeur(qb::CommandBars& barres, int32_t& compteur) : barres_(barres), compteur_(compteur) {}

    qb::CommandBars& Barres() const { return barres_; }
    int32_t Compteur() const { return compteur_; }
    // Moves the counter by n without taking a caption.
    void Sauter(int32_t n) { compteur_ += n; }
    // Sets the counter to a fixed value.
    void PlacerCompteur(int32_t valeur) { compteur_ = valeur; }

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
    qb::CommandBars& barres_;
    int32_t& compteur_;
};

} // namespace ConstructionBarres

#endif
