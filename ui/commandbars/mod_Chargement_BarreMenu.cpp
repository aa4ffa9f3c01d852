// Bar 2, the main menu bar (save, pages, edit, guides, arrange, then zoom,
// panes and help at its right end); bar 10, the picture-loading bar; and
// bar 12, the hidden bar whose buttons give the context menus the captions
// of their entries by command id.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"
#include "ui/state_dialogs.h"

#include <QUrl>

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;
constexpr Type Bouton = Type::Button;
constexpr Type Etiquette = Type::Label;
constexpr Type Menu = Type::ButtonPopup;
constexpr Type MenuPartage = Type::SplitButtonPopup;
// The next caption in order, which is also what a row without a caption takes. It is written out
// where a style or a pop-up has to follow it in the row.
constexpr Legende S = Suivante();

// Has the form that Calculee expects but leaves the builder untouched, so the site row uses no
// caption: 1719 reads 1040 in the menu bar and 1712 reads 1041.
std::optional<QString> Site(Constructeur&) { return AdresseSite(); }

constexpr int32_t kSiteAide = 1720;

// Half of the rows follow the counter (975 to 979), the other half have fixed captions. A new
// counter row would shift the left-hand menus after it, but not the right-hand block, which sets
// its own start.
constexpr Ligne kPages[] = {
    {1151, Bouton},
    {1152, Bouton},
    {1153, Bouton},
    {1154, Bouton, S, Groupe},
    {1155, Bouton},
    {1012, Bouton, Fixe(919), Groupe},
    {1156, Bouton, Fixe(1695), Groupe},
    {1157, Bouton, Fixe(909)},
    {1158, Bouton, Fixe(912)},
    {1159, Bouton, Fixe(1699)},
};
constexpr Ligne kCopieCouleur[] = {{1121, Bouton}, {1122, Bouton}, {1123, Bouton, S, Groupe}, {1124, Bouton}};
// The colour-copy submenu is counted in the middle of this menu: 1120 reads 987, its four entries
// 988 to 991, and 1106 goes on at 992.
constexpr Ligne kEdition[] = {
    {1101, Bouton},
    {1102, Bouton},
    {1103, Bouton, S, Groupe},
    {1104, Bouton},
    {1105, Bouton},
    {1107, Bouton},
    {1120, Menu, S, Groupe, kCopieCouleur},
    {1125, Bouton, Fixe(1641), Groupe},
    {1106, Bouton, S, Groupe},
    // The keys are shown only; nothing binds them here.
    {1109, Bouton, Avec(S, "Ctrl+F", 13), Groupe},
    {1113, Bouton, Avec(Fixe(1901), "Ctrl+H", 13)},
    {1130, Bouton, Fixe(1690), Masque},
};
constexpr Ligne kCommandesReperes[] = {{1223, Bouton}, {1224, Bouton}, {1225, Bouton}, {1226, Bouton, S, Groupe}};
constexpr Ligne kReperes[] = {
    {1221, Bouton},
    {1222, Menu, S, Aucun, kCommandesReperes},
};
constexpr Ligne kCombinaison[] = {
    {1501, Bouton},
    {1502, Bouton},
    {1503, Bouton},
    {1506, Bouton, S, Groupe},
    {1507, Bouton, Fixe(1670)},
    {1508, Bouton, Fixe(1671)},
    {1509, Bouton, Fixe(1672), Groupe},
};
constexpr Ligne kOrdre[] = {{1401, Bouton}, {1402, Bouton}, {1403, Bouton}, {1404, Bouton}};
// Each submenu is read whole before the next row: 105 reads 1003 and its entries 1004 to 1007,
// then 1400 reads 1008 and its entries 1009 to 1012.
constexpr Ligne kDisposer[] = {
    {106, Bouton},
    {105, Menu, S, Aucun, kCombinaison},
    {1400, Menu, S, Aucun, kOrdre},
};
constexpr Ligne kZoom[] = {{2104, Bouton, Fixe(1676)}};
// The docking panes 1 to 7 in their creation order.
constexpr Ligne kVolets[] = {
    {10116, Bouton}, {10111, Bouton}, {10112, Bouton},
    {10113, Bouton}, {10114, Bouton}, {10117, Bouton, Avec(Fixe(1643), "F10", 3)},
    {10115, Bouton},
};
// Shared by bars 2 and 10, which read it from different places: 1711 takes caption 1037 in the
// first and 1502 in the second. A counter row added here moves the end of both bars.
constexpr Ligne kAide[] = {
    {1711, Bouton},
    {1715, Bouton},
    {1717, Bouton},
    {1719, Bouton},
    {kSiteAide, Bouton, Calculee(Site)},
    {1722, Bouton, Texte("FaceBook")},
    {1712, Bouton},
    // One caption between the language choice and the about box is not used.
    {0, Etiquette, Saut(1)},
    {1714, Bouton},
};
constexpr Ligne kBarreMenu[] = {
    {1003, Bouton},
    {0, Etiquette, Blancs(10)},
    {1150, Menu, S, Aucun, kPages},
    {0, Etiquette, Blancs(5)},
    {101, Menu, S, Aucun, kEdition},
    {0, Etiquette, Blancs(5)},
    {1220, Menu, S, Aucun, kReperes},
    {0, Etiquette, Blancs(5)},
    {107, Menu, S, Aucun, kDisposer},
    // Captions 1013 to 1026 are not read here: the right-hand block starts at 1027.
    {0, Etiquette, PlacerCompteur(1027)},
    {2100, Bouton, S, ADroite},
    {2101, MenuPartage, S, ADroite, kZoom},
    {0, Etiquette, Blancs(30), ADroite},
    {10110, MenuPartage, S, ADroite, kVolets},
    {0, Etiquette, Blancs(30), ADroite},
    {1710, Menu, S, ADroite, kAide},
    {0, Etiquette, Blancs(10), ADroite},
};

// Starts at 1492 with 22000, since the bar's title is not a counted caption, and ends with 1508
// for entry 1714.
constexpr Ligne kChargementImage[] = {
    {22000, Bouton},
    {22001, Bouton},
    {10110, MenuPartage, S, ADroite, kVolets},
    {0, Etiquette, Blancs(30), ADroite},
    {1710, Menu, S, ADroite, kAide},
    {0, Etiquette, Blancs(10), ADroite},
};

// The hidden bar: one button per command whose caption the context menus read.
constexpr Ligne kCommandes[] = {
    {1110, Bouton}, {1111, Bouton}, {1112, Bouton}, {1410, Bouton},
    {1411, Bouton}, {1412, Bouton}, {1413, Bouton}, {1414, Bouton},
    {1415, Bouton}, {1416, Bouton}, {1417, Bouton}, {1418, Bouton},
    {1419, Bouton}, {1420, Bouton}, {1421, Bouton}, {1422, Bouton},
    {1423, Bouton}, {1424, Bouton}, {1425, Bouton}, {1426, Bouton},
    {1500, Bouton}, {1501, Bouton}, {1502, Bouton}, {1503, Bouton},
    {1506, Bouton}, {1507, Bouton, Fixe(1670)}, {1508, Bouton, Fixe(1671)}, {1509, Bouton, Fixe(1672)},
    {1511, Bouton, Fixe(1631)}, {1510, Bouton}, {1512, Bouton, Fixe(1647)}, {1911, Bouton, Fixe(1143)},
    {1430, Bouton}, {1431, Bouton}, {1432, Bouton}, {1433, Bouton},
    {1505, Bouton}, {2020, Bouton}, {2021, Bouton}, {2022, Bouton},
    {2023, Bouton}, {2024, Bouton}, {2025, Bouton}, {2026, Bouton},
    {2027, Bouton}, {2050, Bouton}, {2054, Bouton}, {2051, Bouton},
    {106, Bouton},
};

} // namespace

// Only the text to display, not an address to open. An empty home page gives an empty text, which
// MasquerSiteSansAdresse tests for.
QString AdresseSite() {
    const QUrl adresse(mod_Declaration::AdresseAccueil);
    QString texte = adresse.toDisplayString(QUrl::RemoveScheme | QUrl::RemoveUserInfo);
    // Without its scheme the address still starts with two slashes: "//host/" becomes "host/" here
    // and "host" after the next line.
    if (texte.startsWith(QLatin1String("//"))) texte.remove(0, 2);
    if (texte.endsWith(QLatin1Char('/'))) texte.chop(1);
    return texte;
}

// Call it after the rows are added, since it looks the control up by id. It only hides: with an
// address set it returns early and leaves the control as it is.
void MasquerSiteSansAdresse(qb::CommandBar* barre, int32_t id) {
    if (!barre || !AdresseSite().isEmpty()) return;
    if (qb::CommandBarControl* site = barre->FindControl(id)) site->SetVisible(false);
}

void CreerBarreMenu(qb::CommandBars& Barres, int32_t& Index) {
    Constructeur b(Barres, Index);
    // The mode switch shows and hides it.
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), 0);
    if (barre) barre->EnableDocking(64);
    // Reads captions 973 to 1012, jumps to 1027 and stops after 1043, which leaves the counter at
    // 1044 for the top bar.
    b.AjouterLignes(barre, kBarreMenu);
    MasquerSiteSansAdresse(barre, kSiteAide);
}

void CreerBarreChargementImage(qb::CommandBars& Barres, int32_t& Index) {
    Constructeur b(Barres, Index);
    qb::CommandBar* barre = Barres.Add(QStringLiteral("Chargement image"), 0);
    barre->SetVisible(false);
    barre->EnableDocking(64);
    b.AjouterLignes(barre, kChargementImage);
    MasquerSiteSansAdresse(barre, kSiteAide);
}

void CreerBarreCommandes(qb::CommandBars& Barres, int32_t& Index) {
    Constructeur b(Barres, Index);
    // The empty title is given directly, so caption 1509 goes to the first button, 1110.
    qb::CommandBar* barre = Barres.Add(QString(), 1);
    barre->SetCloseable(false);
    barre->SetVisible(false);
    // Of the 49 rows, 6 have fixed captions and 43 follow the counter, from 1509 to 1551. A new
    // command with a counter caption belongs at the end, with the later steps' start moved to
    // match.
    b.AjouterLignes(barre, kCommandes);
}

} // namespace mod_Chargement
