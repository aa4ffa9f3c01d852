// Bar 4, the tool-options bar, and its first groups: the PDF viewer's
// commands, undo and redo, the three shape-combination modes, the pen's
// drawing and mirror modes, and the switch that keeps filters inside the
// selection mask. Every group stays in the bar; the state update shows the
// groups of the current tool.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;

// The PDF viewer's page navigation and its page counter (label 240, which
// the viewer rewrites); labels 241 are spacers. Captions 1095 to 1097 are
// kept for 205 to 207, added further on.
constexpr Ligne kNavigationPDF[] = {
    {200, Type::Button, Suivante()},
    {241, Type::Label, Blancs(10)},
    {201, Type::Button, Suivante()},
    {202, Type::Button, Suivante()},
    {203, Type::Button, Suivante()},
    {204, Type::Button, Suivante()},
    {241, Type::Label, Texte(" ")},
    {240, Type::Label, Texte("1/1")},
    {241, Type::Label, Blancs(30)},
    {0, Type::Label, Saut(3)},
};

constexpr Ligne kSelectionPages[] = {
    {231, Type::Button, Fixe(1686)},
    {232, Type::Button, Fixe(1687)},
};

constexpr Ligne kImportPDF[] = {
    {212, Type::Button, Fixe(1685)}, {211, Type::Button, Fixe(1684)}, {216, Type::Button, Fixe(1688)},
    {213, Type::Button, Suivante()}, {214, Type::Button, Suivante()}, {215, Type::Button, Suivante()},
};

constexpr Ligne kSuiteBarre[] = {
    {241, Type::Label, Blancs(30)},
    {210, Type::SplitButtonPopup, Fixe(528), Aucun, kImportPDF},
    {241, Type::Label, Blancs(10)},
    {241, Type::Label, Blancs(10)},
    {235, Type::Button, Suivante()},
    {205, Type::Button, Fixe(1095), Style1},
    {206, Type::Button, Fixe(1096), Style1},
    {207, Type::Button, Fixe(1097), Style1},
    {1101, Type::Button, Suivante()},
    {1102, Type::Button, Suivante()},
    {1521, Type::Button, Suivante(), Groupe},
    {1522, Type::Button, Suivante()},
    {1523, Type::Button, Suivante()},
    {1530, Type::Label, Fixe(1648)},
    {1531, Type::Button, Fixe(1649)},
    {1532, Type::Button, Fixe(1650)},
    {1533, Type::Button, Fixe(1651)},
    {1534, Type::Button, Fixe(1652)},
    {1535, Type::Button, Fixe(1653), Groupe},
    {3040, Type::Button, Suivante()},
    {3001, Type::Button, Suivante(), Groupe},
};

} // namespace

void ConstruireBarreOptions(qb::CommandBars& barres, int32_t& compteur) {
    Constructeur b(barres, compteur);
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), 0);
    if (barre) barre->EnableDocking(64);
    b.AjouterLignes(barre, kNavigationPDF);
    // The page-selection button's caption without its key mark.
    const std::optional<QString> selection = b.Fixe(595);
    qb::CommandBarControl* pages = b.Ajouter(barre, Type::SplitButtonPopup, 230,
                                             selection ? std::optional<QString>(QString(*selection).remove(QStringLiteral("(S)")))
                                                       : std::nullopt);
    b.AjouterLignes(pages ? pages->PopupBar() : nullptr, kSelectionPages);
    b.AjouterLignes(barre, kSuiteBarre);
}

} // namespace mod_Chargement
