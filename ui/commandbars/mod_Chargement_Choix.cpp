// The brush, filter and cut-out choosers of the top bar, and bar 13, the
// pagination bar. Their menus are read by position (the entry of family f
// stands at f + 1), so a missing caption ends the chooser there rather than
// letting a later entry take its place. Their captions are fixed numbers.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"
#include "ui/state_shell.h"

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;
constexpr Type Bouton = Type::Button;
constexpr Type Etiquette = Type::Label;
constexpr Type Menu = Type::ButtonPopup;

// "a > b > c" from captions; nothing when one is missing.
std::optional<QString> Chemin(std::initializer_list<int> numeros, const QString& fin = {}) {
    QStringList parties;
    for (int n : numeros) {
        const std::optional<QString> c = LireLegende(n);
        if (!c) return std::nullopt;
        parties << *c;
    }
    // The test is for a null end, not an empty one. The default argument is null and adds nothing,
    // so Chemin({362, 1264, 1275}) gives three parts. An empty but non-null end would still be
    // added and leave a trailing " > ".
    if (!fin.isNull()) parties << fin;
    return parties.join(QStringLiteral(" > "));
}

// --- Brushes and cursor tools ---------------------------------------------------

constexpr Ligne kFamille0[] = {
    {41020, Bouton, Fixe(1275)}, {41021, Bouton, Fixe(1276)}, {41022, Bouton, Fixe(1277)}, {41023, Bouton, Fixe(1278)},
    {41024, Bouton, Fixe(1279)}, {41025, Bouton, Fixe(1280)}, {41026, Bouton, Fixe(1281)},
};
// Family 1, opened by the second row of kFamillesPinceaux. Its rows are read by position too, so a
// new brush goes where its index falls, whatever its id.
constexpr Ligne kFamille1[] = {{41040, Bouton, Fixe(1283)}, {41041, Bouton, Fixe(1284)}, {41042, Bouton, Fixe(1285)}};
constexpr Ligne kFamille2[] = {
    {41050, Bouton, Fixe(1291)}, {41051, Bouton, Fixe(1292)}, {41052, Bouton, Fixe(1293)}, {41053, Bouton, Fixe(1294)},
};
constexpr Ligne kFamille4[] = {{41060, Bouton, Fixe(1287)}, {41061, Bouton, Fixe(1288)}};
// Row order is the family number: 41001 + f stands at f + 1. Families 0, 1, 2 and 4 open a popup
// and the others are plain buttons. For example 41005 is the fifth row, so it is family 4 and
// carries kFamille4. A row inserted in the middle would renumber the families after it.
constexpr Ligne kFamillesPinceaux[] = {
    {41001, Menu, Fixe(1264), Aucun, kFamille0},
    {41002, Menu, Fixe(1265), Aucun, kFamille1},
    {41003, Menu, Fixe(1266), Aucun, kFamille2},
    {41004, Bouton, Fixe(1267)},
    {41005, Menu, Fixe(1268), Aucun, kFamille4},
    {41006, Bouton, Fixe(1271)},
    {41007, Bouton, Fixe(1272)},
    {41008, Bouton, Fixe(1273)},
    {41009, Bouton, Fixe(887)},
    {41010, Bouton, Fixe(1618), Groupe},
    {41011, Bouton, Fixe(1619)},
    {41012, Bouton, Fixe(1620)},
};
// The title spells out the starting choice: 1264 is the caption of family 0 (41001) and 1275 that
// of its first brush (41020). If either of those rows moves, these numbers must follow.
std::optional<QString> TitrePinceaux(Constructeur&) { return Chemin({362, 1264, 1275}); }
constexpr Ligne kPinceaux[] = {{41100, Menu, Calculee(TitrePinceaux), Aucun, kFamillesPinceaux}};

// --- Filters ------------------------------------------------------------------------

// Entry 40030 is shown on every system this program runs on.
constexpr Ligne kFiltres0[] = {
    {40020, Bouton, Fixe(1335)}, {40021, Bouton, Fixe(1336)}, {40022, Bouton, Fixe(1561)},
    {40023, Bouton, Fixe(1337)}, {40024, Bouton, Fixe(1338)}, {40025, Bouton, Fixe(1339)},
    {40026, Bouton, Fixe(1340), Groupe}, {40027, Bouton, Fixe(1560)}, {40028, Bouton, Fixe(1563)},
    {40029, Bouton, Fixe(1564)}, {40030, Bouton, Fixe(1627)}, {40031, Bouton, Fixe(1562), Groupe},
    {40032, Bouton, Fixe(1341), Groupe}, {40033, Bouton, Fixe(1342)},
};
constexpr Ligne kFiltres1[] = {
    {40040, Bouton, Fixe(1345)}, {40041, Bouton, Fixe(1346)}, {40042, Bouton, Fixe(1347)}, {40043, Bouton, Fixe(1348)},
};
// Family 6, not 2: families 2 to 5 are plain buttons without a table, and the suffix follows the
// family number rather than the order of the tables.
constexpr Ligne kFiltres6[] = {
    {40050, Bouton, Fixe(1350)}, {40051, Bouton, Fixe(1351)}, {40052, Bouton, Fixe(1352)},
    {40053, Bouton, Fixe(1353)}, {40054, Bouton, Fixe(1354)}, {40055, Bouton, Fixe(1355)},
};
// 40067 is filter 5 of its family: it stands sixth although its id is the highest.
constexpr Ligne kFiltres7[] = {
    {40060, Bouton, Fixe(1357)}, {40061, Bouton, Fixe(1358)}, {40062, Bouton, Fixe(1359)},
    {40063, Bouton, Fixe(1360)}, {40064, Bouton, Fixe(1361)}, {40067, Bouton, Fixe(1755)},
    {40065, Bouton, Fixe(1362)}, {40066, Bouton, Fixe(1363)},
};
// The same f + 1 rule holds here: 40007 is the seventh row, so it is family 6 and opens kFiltres6,
// and 40008 is family 7 with kFiltres7.
constexpr Ligne kFamillesFiltres[] = {
    {40001, Menu, Fixe(1326), Aucun, kFiltres0}, {40002, Menu, Fixe(1327), Aucun, kFiltres1},
    {40003, Bouton, Fixe(1328)},                 {40004, Bouton, Fixe(1329)},
    {40005, Bouton, Fixe(1330)},                 {40006, Bouton, Fixe(1331)},
    {40007, Menu, Fixe(1332), Aucun, kFiltres6}, {40008, Menu, Fixe(1333), Aucun, kFiltres7},
};
// Reads TitreFiltre while the row is being added, so the title must be set before the table is
// built. Unlike Chemin, it writes " > " even when that title is empty.
std::optional<QString> EtiquetteFiltre(Constructeur&) {
    const std::optional<QString> titre = LireLegende(1703);
    if (!titre) return std::nullopt;
    return *titre + QStringLiteral(" > ") + mod_Declaration::TitreFiltre;
}
// Caption 1326 is the first filter family, 40001. The filter's own name comes from TitreFiltre, so
// this title and the label 40010 end with the same text.
std::optional<QString> TitreFiltres(Constructeur&) { return Chemin({363, 1326}, mod_Declaration::TitreFiltre); }
constexpr Ligne kFiltres[] = {
    {40010, Etiquette, Calculee(EtiquetteFiltre)},
    {40000, Menu, Calculee(TitreFiltres), Aucun, kFamillesFiltres},
};

// --- Cut-out selection mode ------------------------------------------------------

constexpr Ligne kModesDetourage[] = {
    {42001, Bouton, Fixe(1238)}, {42002, Bouton, Fixe(1239)}, {42003, Bouton, Fixe(1240)},
};
// Caption 1240 is the third mode, 42003, at index 2. CreerMenuDetourage stores that same 2, so
// title and stored mode have to be changed together.
std::optional<QString> TitreDetourage(Constructeur&) { return Chemin({1237, 1240}); }
constexpr Ligne kDetourage[] = {{42000, Menu, Calculee(TitreDetourage), Aucun, kModesDetourage}};

// --- Pagination ---------------------------------------------------------------------

// The four spacers share id 1161.
constexpr Ligne kPagination[] = {
    {1160, Bouton, Fixe(2039)},
    {1161, Etiquette, Blancs(20)},
    {1162, Bouton, Fixe(2040)},
    {1161, Etiquette, Blancs(20)},
    {1163, Bouton, Fixe(1911)},
    {1161, Etiquette, Blancs(20)},
    {1164, Etiquette, Fixe(1598)},
    {1165, Type::HostedWindow, Texte(""), Aucun, {}, nullptr, "frm_Controles.cnrFondDeb"},
    {1161, Etiquette, Blancs(20)},
    {1166, Etiquette, Fixe(1599)},
    {1167, Type::HostedWindow, Texte(""), Aucun, {}, nullptr, "frm_Controles.cnrPagineDeb"},
};

// Adds the rows; the top-level menu's second text (its tooltip here) when given.
void Choix(qb::CommandBar& barre, std::span<const Ligne> lignes, std::optional<QString> secondTexte) {
    // The tables given to Choix hold fixed or computed captions that leave the counter alone, so
    // it can start at 0 and its final value is dropped.
    int32_t compteur = 0;
    Constructeur b(barre.Owner(), compteur);
    // Must come before AjouterLignes, since it sets how the rows are added: at the first missing
    // caption the chooser ends, and positions already given stay true.
    b.ArreterAuPremierManque();
    qb::CommandBarControl* menu = b.AjouterLignes(&barre, lignes);
    // Two things can be absent here: the menu, when the build stopped before it, and the second
    // text, when its caption could not be read. Either way the tooltip is left alone.
    if (menu && secondTexte) menu->SetToolTip(*secondTexte);
}

} // namespace

void CreerMenuPinceaux(qb::CommandBar& Barre) {
    Choix(Barre, kPinceaux, QStringLiteral("Pinceaux et outils de curseur"));
}

void CreerMenuFiltres(qb::CommandBar& Barre) {
    // Caption 1335 is the first filter of family 0 (40020). It is stored before Choix runs because
    // both computed captions of kFiltres read it. If it cannot be read, the earlier title is kept.
    if (const std::optional<QString> titre = LireLegende(1335)) mod_Declaration::TitreFiltre = *titre;
    Choix(Barre, kFiltres, LireLegende(363));
}

// Does the same steps as Choix by hand, because it needs the builder afterwards: Arrete() tells
// whether the table was cut short, which Choix does not report.
void CreerMenuDetourage(qb::CommandBar& Barre) {
    int32_t compteur = 0;
    Constructeur b(Barre.Owner(), compteur);
    b.ArreterAuPremierManque();
    qb::CommandBarControl* menu = b.AjouterLignes(&Barre, kDetourage);
    if (b.Arrete()) return; // the mode stays as it was
    if (menu)
        if (const std::optional<QString> second = LireLegende(1237)) menu->SetToolTip(*second);
    // Zero-based index of 42003, the mode named by the title. It is set last, and only after a
    // complete build, so a stopped menu cannot change the mode.
    mod_Declaration::ModeDetourage = 2;
}

void CreerBarrePagination(qb::CommandBars& Barres, const FenetresHebergees& fenetres) {
    qb::CommandBar* barre = Barres.Add(QStringLiteral("Pagination"), 0);
    barre->EnableDocking(64);
    barre->SetVisible(false);
    int32_t compteur = 0;
    // Rows 1165 and 1167 host windows by name, and the lookup for those names comes from the
    // caller through this context. The other context fields keep their defaults, as no row of this
    // bar gives a second window name.
    Contexte contexte;
    contexte.fenetre = fenetres.fenetre;
    Constructeur b(Barres, compteur, contexte);
    b.ArreterAuPremierManque();
    b.AjouterLignes(barre, kPagination);
}

} // namespace mod_Chargement
