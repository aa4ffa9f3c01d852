// The ribbon: four tabs for the working modes, the file button and the menu
// it opens, with the file, import, settings, tutorial and web commands and
// the recent files.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "core/state_preferences.h"
#include "platform/command_bars.h"
#include "platform/folders.h"
#include "ui/commandbars/ConstructionBarres.h"

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;

constexpr Ligne kImporter[] = {
    {1008, Type::Button, Suivante()},
    {1007, Type::Button, Suivante()},
    {1016, Type::Button, Texte("SVG              Ctrl+Maj+V")},
    {1901, Type::Button, Texte("EPS              Ctrl+Maj+E")},
    {1015, Type::Button, Texte("PDF              Ctrl+Maj+P")},
    {1017, Type::Button, Texte("PSD              Ctrl+Maj+D")},
    {1009, Type::Button, Suivante()},
    {1006, Type::Button, Suivante()},
    {1014, Type::Button, Fixe(1600)},
    {1019, Type::Button, Fixe(1663)},
    {1900, Type::Button, Texte("Lorem ipsum...")},
};

constexpr Ligne kAffichage[] = {
    {1204, Type::Button, Suivante()},
    {1205, Type::Button, Suivante()},
    {1206, Type::Button, Suivante()},
};

constexpr Ligne kQualiteEcran[] = {
    {1211, Type::Button, Suivante()}, {1212, Type::Button, Suivante()}, {1213, Type::Button, Suivante()},
    {1214, Type::Button, Suivante()}, {1215, Type::Button, Suivante()}, {1216, Type::Button, Suivante()},
    {1217, Type::Button, Suivante()}, {1219, Type::Button, Suivante(), Groupe},
};

constexpr Ligne kQualiteRendu[] = {
    {12002, Type::Button, Fixe(1848)},
    {12001, Type::Button, Fixe(1847)},
};

constexpr Ligne kAppareil[] = {
    {1055, Type::Button, Suivante()},
};

constexpr Ligne kTailleImages[] = {
    {1060, Type::Button, Suivante()}, {1061, Type::Button, Suivante(), Groupe},
    {1062, Type::Button, Suivante()}, {1063, Type::Button, Suivante()},
    {1064, Type::Button, Suivante()}, {1065, Type::Button, Suivante()},
    {1066, Type::Button, Suivante()},
};

constexpr Ligne kStyles[] = {
    {1260, Type::Button, Suivante()}, {1261, Type::Button, Suivante()}, {1262, Type::Button, Suivante()},
    {1263, Type::Button, Suivante()}, {1264, Type::Button, Suivante()}, {1265, Type::Button, Suivante()},
};

constexpr Ligne kReglages[] = {
    {102, Type::Popup, Suivante(), Aucun, kAffichage},
    {1210, Type::Popup, Suivante(), Aucun, kQualiteEcran},
    {12000, Type::Popup, Fixe(1850), Groupe, kQualiteRendu},
    {1250, Type::Button, Suivante(), Groupe},
    {1054, Type::Popup, Suivante(), Groupe, kAppareil},
    {1059, Type::Popup, Suivante(), Groupe, kTailleImages},
    {1050, Type::Button, Suivante(), Groupe},
    {1053, Type::Button, Suivante()},
    {22018, Type::Button, Fixe(500), Groupe},
    {1259, Type::ButtonPopup, Suivante(), Groupe, kStyles},
    {1712, Type::Button, Fixe(1041), Groupe},
};

constexpr Ligne kTutoriels[] = {
    {1731, Type::Button, Suivante()}, {1732, Type::Button, Suivante()}, {1733, Type::Button, Suivante()},
    {1734, Type::Button, Suivante()}, {1735, Type::Button, Suivante()}, {1736, Type::Button, Suivante()},
    {1737, Type::Button, Suivante()}, {1738, Type::Button, Suivante()}, {1739, Type::Button, Suivante()},
    {1740, Type::Button, Suivante()}, {1741, Type::Button, Suivante()}, {1742, Type::Button, Suivante()},
    {1743, Type::Button, Suivante()}, {1744, Type::Button, Suivante()},
};

// The file menu after its three web and welcome entries; caption 918 and
// caption 920 are not used.
constexpr Ligne kMenuFichier[] = {
    {1001, Type::Button, Suivante()},
    {1002, Type::Button, Suivante()},
    {26003, Type::Button, Suivante()},
    {1003, Type::Button, Suivante(), Groupe},
    {1004, Type::Button, Suivante()},
    {26000, Type::Button, Suivante()},
    {1005, Type::ButtonPopup, Suivante(), Groupe, kImporter},
    {0, Type::Button, Saut(1)},
    {1012, Type::Button, Suivante(), Groupe},
    {0, Type::Button, Saut(1)},
    {1013, Type::Button, Suivante(), Groupe},
    {1052, Type::ButtonPopup, Suivante(), Groupe, kReglages},
    {1730, Type::ButtonPopup, Suivante(), Groupe, kTutoriels},
    {1051, Type::Button, Suivante(), Groupe},
};

constexpr int kIconeFichier = 21004;
constexpr int32_t kListeFichiersRecents = 35003;

// Ids of the tabs at positions 0 to 3.
constexpr int32_t kIdsOnglets[4] = {1, 3, 2, 4};

// The file menu's own buttons and its recent-file list are made first and
// appended after: one whose caption is missing is still appended, without text.
void AjouterEntreeMenu(qb::CommandBar* menu, Type type, int32_t id, const std::optional<QString>& legende,
                       bool groupe = false) {
    if (!menu) return;
    qb::CommandBarControl* entree = menu->Add(type, id, legende.value_or(QString()));
    entree->SetToolTip(entree->Caption());
    entree->SetBeginGroup(groupe);
}

bool EntreeVide(const QString& entree) {
    for (QChar c : entree)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

} // namespace

void ConstruireRuban(qb::CommandBars& barres, int32_t& compteur) {
    Constructeur b(barres, compteur);
    // The main window has no menu bar of its own to empty. The pictures of
    // the controls, where there are any, are those of the program folder.
    barres.SetIconFolder(qb::ProgramFolder() + QStringLiteral("/Icones"));
    barres.SetOption(16, 10);
    const std::optional<QString> titre = b.Suivante();
    const bool ruban = titre.has_value();
    if (ruban) barres.AddRibbonBar(*titre);
    if (ruban) {
        barres.SetRibbonGroupsShown(false);
        barres.SetRibbonSetting(125, 1);
    }
    for (int position = 1; position <= 4; ++position) {
        const std::optional<QString> legende = b.Suivante();
        if (ruban && legende) barres.InsertTab(position, 0, *legende);
    }
    for (int position = 0; position < 4; ++position)
        if (qb::RibbonTab* onglet = barres.Tab(position)) onglet->SetId(kIdsOnglets[position]);
    if (barres.Tab(0)) barres.Tab(0)->SetSelected(true);
    qb::CommandBar* menu = ruban ? barres.SystemMenu() : nullptr;
    if (ruban) barres.SetSystemButtonIcon(kIconeFichier);
    b.Sauter(1);

    AjouterEntreeMenu(menu, Type::SystemButton, 1718, b.Suivante());
    AjouterEntreeMenu(menu, Type::SystemButton, 1721, AdresseSite());
    MasquerSiteSansAdresse(menu, 1721);
    AjouterEntreeMenu(menu, Type::SystemButton, 21007, b.Suivante());
    b.AjouterLignes(menu, kMenuFichier);
    AjouterEntreeMenu(menu, Type::RecentFileList, kListeFichiersRecents, b.Fixe(564), true);

    // The oldest entry first, so that entry 1 ends on top; empty entries are left out.
    qb::RecentFileList& recents = barres.RecentFiles();
    for (int i = int(mod_Declaration::FichiersRecents.size()); i >= 1; --i) {
        const QString& entree = mod_Declaration::FichiersRecents[size_t(i - 1)];
        if (!EntreeVide(entree)) recents.Add(entree);
    }
}

} // namespace mod_Chargement
