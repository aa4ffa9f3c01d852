// The rules of the tool-mode switch (frm_SVG::ChangeCommandBars): which
// command bars and ribbon tab each mode shows, its help-topic key, what it
// does with the position panel, the leave actions of the mode left, and the
// guard of the two-step switch that opening a document uses.
#ifndef UI_TOOL_SWITCH_H
#define UI_TOOL_SWITCH_H

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace tool_switch {

// Command bars by their number in the main window's bars (the ribbon is bar 1).
inline constexpr int BarreOutils = 7; // the user's tool bar
inline constexpr int PremiereBarre = 2, DerniereBarre = 11;

// Ribbon tabs by position.
inline constexpr int OngletDessin = 0;
inline constexpr int OngletRetouche = 1;
inline constexpr int OngletAutomatisation = 2;
inline constexpr int OngletPublication = 3;

struct VisibiliteBarres {
    std::array<bool, DerniereBarre + 1> Barre{}; // indices 2 to 11
    bool VSPrinter = false;                      // the print preview of the print panel
};
// The bars of mode M, from the user's choice of bar 7, the picture mode's
// prepared state and the output panel chosen.
VisibiliteBarres BarresDuMode(int32_t M);
// The order the switch sets them in.
inline constexpr std::array<int, 10> OrdreBarres{7, 2, 3, 4, 5, 6, 8, 9, 10, 11};
int OngletDuMode(int32_t M);

// The help-topic key of mode M; none for the modes that leave it unchanged.
std::optional<QString> CleAide(int32_t M);

// What entering mode M does with the position panel.
enum class PanneauPosition { Inchange, Rouvert, Ferme };
PanneauPosition PanneauDuMode(int32_t M);

// Closes the position panel for a while when it is open.
void SetLTWHTemporay();
// Reopens it inside owner when a tool closed it, and takes an undo snapshot.
void ReOpenLTWHTemporary(QWidget* owner);

// The leave actions of the mode left that need no window.
void QuitterMode(int32_t precedent, bool SansQuestion);

// The two-step switch of an open: the constructor leaves the current mode
// without touching the ribbon (ChangeCommandBars with SansRuban), which
// leaves the busy flag and the frozen swatch raised; Terminer() makes the
// final switch, which lowers them. Should the open end before Terminer(),
// the guard lowers them itself, so that a failed open never leaves the
// window busy.
class BasculeEnDeuxTemps {
public:
    explicit BasculeEnDeuxTemps(bool SansQuestion);
    ~BasculeEnDeuxTemps();
    BasculeEnDeuxTemps(const BasculeEnDeuxTemps&) = delete;
    BasculeEnDeuxTemps& operator=(const BasculeEnDeuxTemps&) = delete;
    void Terminer();

private:
    bool termine_ = false;
};

} // namespace tool_switch

#endif
