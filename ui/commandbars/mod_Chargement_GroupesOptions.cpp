// Bar 4's later groups: the options of every tool, one table per family of
// tools, appended in a fixed order after the bar's first groups. Every group
// stays in the bar; the state update shows the groups of the current tool.
// Parameters that are windows of other forms (the sliders and spin edits of
// the parameter holder, the strips of the main window) are hosted by name:
// the form keeps them, the bar only shows them.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "canvas/state_view.h"
#include "filters/mod_Balance.h"
#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

#include <QAbstractButton>
#include <vector>

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;
constexpr Type Bouton = Type::Button;
constexpr Type Etiquette = Type::Label;
constexpr Type Case = Type::CheckBox;
constexpr Type Fenetre = Type::HostedWindow;
constexpr Type Liste_ = Type::ComboBox;
constexpr Type Menu = Type::ButtonPopup;
constexpr Type MenuPartage = Type::SplitButtonPopup;

// Caption at the counter, which then moves on by one. A row written without a caption counts one
// in the same way: the six rows of kCouleursDetour take 1110 to 1115. Fixe, Texte and Blancs leave
// the counter where it is.
constexpr Legende S = Suivante();
// An empty text that takes no number. A hosted window whose label stands in the row before it uses
// this, so that label and window together count one caption and not two.
constexpr Legende Vide = Texte("");

// Six captions at the counter, and so on.
template <size_t N>
struct Suivantes {
    // The array length is also the number of captions the list takes from the counter, so changing
    // N shifts the captions of the rows that follow. The lists point into this array, which is why
    // its objects stand at namespace scope.
    Legende l[N];
    constexpr Suivantes() : l{} {
        for (auto& e : l) e = Suivante();
    }
};

// --- Selection outline and select tool --------------------------------------

constexpr Ligne kCouleursDetour[] = {
    {140, Bouton}, {141, Bouton}, {142, Bouton}, {143, Bouton}, {144, Bouton}, {145, Bouton},
};
// A row takes its own caption before its popup's rows take theirs: 1399 reads 1109, then the six
// colours read 1110 to 1115, and kSelection begins at 1116.
constexpr Ligne kDetour[] = {
    {1399, MenuPartage, S, Groupe, kCouleursDetour},
};
// Nine of the fifteen rows count: 3002 reads 1116 and 4017, the last, reads 1124, which leaves
// 1125 for the next group. Giving one of the fixed or literal rows an S would move every counted
// caption after it within this table.
constexpr Ligne kSelection[] = {
    {3002, Bouton, S, Groupe},          {4021, Bouton, S, Groupe},         {4023, Bouton, S, Groupe},
    {4022, Bouton},                     {4024, Bouton},                    {4025, Bouton, Fixe(1806)},
    {4014, Bouton, Texte("X2"), Groupe}, {4013, Bouton, Texte("1/2")},     {4015, Bouton, Texte("+")},
    {4016, Bouton, Texte("-")},         {4010, Bouton, S, Groupe},         {4011, Bouton},
    {4012, Bouton},                     {4018, Bouton, Fixe(1725), Groupe}, {4017, Bouton, S, Groupe},
};

// Two tables instead of one, because the outline colour is set between them, once the button 1399
// and its colour entries have been added. The callback is optional and is tested before the call.
void GroupesSelection(Constructeur& b, qb::CommandBar* barre) {
    b.AjouterLignes(barre, kDetour);
    // Colour 0 is the outline colour until the user picks another one.
    if (b.Environnement().couleurDetour) b.Environnement().couleurDetour(0);
    b.AjouterLignes(barre, kSelection);
}

// --- Path editing and shape tools -------------------------------------------

constexpr Ligne kCommandesChemin[] = {
    {1911, Bouton, Fixe(1678)}, {1912, Bouton, Fixe(1679)}, {1913, Bouton, Fixe(1680)},
    {1914, Bouton, Fixe(1681)}, {1915, Bouton, Fixe(1682)}, {1916, Bouton, Fixe(1683)},
};
// The six entries of 5211 take 1132 to 1137, right after the label 5210 has taken 1131. The list
// row itself has an empty caption and counts nothing.
constexpr Suivantes<6> kRatios;
// Entry 1 draws freely; the others fix the frame's proportions.
constexpr Liste kListeRatios{kRatios.l, 280, 0, 1};
// Runs from 1125 to 1140. The three labels 5100, 5102 and 5104 take 1138 to 1140, while the three
// windows beside them share the fixed caption 1601, so the windows can be moved without touching
// the count.
constexpr Ligne kCheminsFormes[] = {
    {4001, Bouton, S, Groupe},
    {4002, Bouton},
    {4030, Case, Fixe(1697), Groupe},
    {4031, Bouton, Fixe(1698)},
    {4003, Bouton, S, Groupe},
    {4004, Bouton},
    {4005, Bouton, Fixe(1582), Groupe},
    {1511, Bouton, Fixe(1631), Groupe},
    {1510, Bouton, S, Groupe},
    {1512, Bouton, Fixe(1647), Groupe},
    {1910, Menu, Fixe(1677), Groupe, kCommandesChemin},
    {5200, Bouton, S, Groupe},
    {5210, Etiquette, Prefixe(50, S), Groupe},
    {5211, Liste_, Vide, Aucun, {}, &kListeRatios},
    {9905, Case, Fixe(1644)},
    {9902, Case, Fixe(1639), Groupe},
    {9904, Case, Fixe(1642)},
    {5100, Etiquette, Prefixe(20, S), Groupe},
    {5101, Fenetre, Fixe(1601), Groupe, {}, nullptr, "frm_Controles.cnrEtoile1"},
    {5102, Etiquette, Prefixe(12, S)},
    {5103, Fenetre, Fixe(1601), Aucun, {}, nullptr, "frm_Controles.cnrEtoile2"},
    {5104, Etiquette, Prefixe(12, S)},
    {5105, Fenetre, Fixe(1601), Aucun, {}, nullptr, "frm_Controles.cnrEtoile3"},
};

void GroupesCheminsFormes(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kCheminsFormes); }

// --- Picture objects (fixed captions only) -----------------------------------

constexpr Ligne kTraiter[] = {
    {1515, Bouton, Fixe(1017)},
    {1517, Bouton, Fixe(1689)},
};
// Captions 898 and 2042 are given their shortcut text here, so a change of either shortcut has to
// be made in this table as well.
constexpr Ligne kRetoucher[] = {
    {1516, Bouton, Avec(Fixe(898), "Ctrl + Q", 6)},
    {1518, Bouton, Avec(Fixe(2042), "Ctrl + G", 58)},
    {2020, Bouton, Fixe(1019), Groupe},
    {2021, Bouton, Fixe(1020)},
    {2022, Bouton, Fixe(1021)},
    {2023, Bouton, Fixe(1022)},
    {2024, Bouton, Fixe(1023)},
    {2025, Bouton, Fixe(1024)},
    {2026, Bouton, Fixe(1025)},
    {2027, Bouton, Fixe(1026)},
};
constexpr Ligne kRecadrer[] = {
    {1802, Bouton, Fixe(1693)},
    {1803, Bouton, Fixe(1016)},
};
// The spacers share id 1810, which the state update shows with 1804.
constexpr Ligne kImage[] = {
    {1810, Etiquette, Blancs(40)},
    {1804, Bouton, Fixe(152)},
    {1810, Etiquette, Blancs(10)},
    {1805, Menu, Texte("Traiter"), Aucun, kTraiter},
    {1810, Etiquette, Blancs(10)},
    {1806, Menu, Fixe(1692), Aucun, kRetoucher},
    {1810, Etiquette, Blancs(10)},
    {1807, Menu, Fixe(1015), Aucun, kRecadrer},
    {1810, Etiquette, Blancs(10)},
    {1808, Bouton, Fixe(1014)},
    {1810, Etiquette, Blancs(10)},
    {1809, Bouton, Fixe(1805)},
};

// Not one row of this table or its popups reads the counter, so the group enters and leaves at
// 1141 and could be moved without changing a caption.
void GroupesImage(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kImage); }

// --- Freehand, Bezier, vector brush and calligraphy -------------------------

constexpr Ligne kTrace[] = {
    {6100, Etiquette, Prefixe(10, S), Groupe},
    {6101, Fenetre, Fixe(1141), Aucun, {}, nullptr, "frm_Controles.cnrFreeHand1"},
    {6102, Etiquette, Prefixe(10, S)},
    {6103, Fenetre, Fixe(1142), Aucun, {}, nullptr, "frm_Controles.cnrFreeHand2"},
    {4000, Bouton, S, Groupe},
    {4008, Bouton, Fixe(1673), Groupe},
    {4019, Bouton, Fixe(1124), Groupe},
    {4006, Etiquette, Fixe(1654), Groupe},
    {40068, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrWonH"},
    {0, Etiquette, Fixe(1674), InfoBulle, {}, nullptr, "frm_Controles.SliderWonH"},
    // Caption 1144 is not used.
    {0, Etiquette, Saut(1)},
    {6510, Bouton, S, Groupe},
    {6302, Etiquette, Blancs(5)},
    {6303, Bouton, Fixe(1822)},
    {6304, Bouton, Fixe(1823)},
    {6500, Etiquette, Fixe(1669)},
    {6501, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrCalli", "frm_Controles.cnrCalli15"},
    {6502, Etiquette, Fixe(1655)},
    {6503, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrEnveloppe", "frm_Controles.cnrEnveloppe15"},
    {6504, Etiquette, Blancs(5)},
    {6505, Bouton, Fixe(1694)},
    {5220, Bouton, Fixe(1656), Groupe},
    {5221, Bouton, Fixe(1657)},
    {5222, Bouton, Fixe(1658)},
    {6200, Etiquette, Prefixe(20, S)},
    {6201, Fenetre, Fixe(1146), Aucun, {}, nullptr, "frm_Controles.cnrCalliAngle"},
    {6300, Etiquette, Prefixe(5, S)},
    {6301, Fenetre, Fixe(1147), Aucun, {}, nullptr, "frm_Controles.cnrCalliEpaisseur"},
    {6400, Etiquette, Prefixe(20, S)},
    // The trail field carries the first freehand field's caption.
    {6401, Fenetre, Fixe(1141), Aucun, {}, nullptr, "frm_Controles.cnrCalliTraine"},
};

// Takes 1141 to 1148. Several windows repeat their label's caption by fixed number: 6100 reads
// 1141 from the counter and 6101 names 1141 again, and 6201 does the same with 1146. If the
// counter's start ever changes, those fixed numbers must change too. The row with id 0 and
// InfoBulle gives caption 1674 to a named slider as its tooltip.
void GroupesTrace(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kTrace); }

// --- Text and the first table group -----------------------------------------

constexpr Legende kTailles[] = {
    Texte("2"),  Texte("3"),  Texte("4"),  Texte("5"),  Texte("6"),  Texte("7"),  Texte("8"),  Texte("9"),
    Texte("10"), Texte("11"), Texte("12"), Texte("13"), Texte("14"), Texte("15"), Texte("16"), Texte("18"),
    Texte("20"), Texte("22"), Texte("24"), Texte("36"), Texte("48"), Texte("72"),
};
// Entry 9 is "10".
constexpr Liste kListeTailles{kTailles, 50, 0, 9, true};
// These three entries take 1159 to 1161, after the list row 1640 has taken 1158 for itself.
constexpr Suivantes<3> kPlacements;
constexpr Liste kListePlacements{kPlacements.l, 70, 0, 1};
// The column commands take 1164 to 1168 and the row commands below 1170 to 1174. Each block of
// five follows the caption of its own button, 1163 for 10610 and 1169 for 10620.
constexpr Ligne kColonnes[] = {
    {10611, Bouton}, {10612, Bouton}, {10613, Bouton}, {10614, Bouton, S, Groupe}, {10615, Bouton, S, Groupe},
};
constexpr Ligne kRangees[] = {
    {10621, Bouton}, {10622, Bouton}, {10623, Bouton}, {10624, Bouton, S, Groupe}, {10625, Bouton, S, Groupe},
};
// The popups are nested two deep: 10600 opens this table, and each of its rows opens another.
// Captions are taken depth first, so 10620 gets its number only after the five column entries have
// theirs.
constexpr Ligne kTableau1[] = {
    {10610, MenuPartage, S, Aucun, kColonnes},
    {10620, MenuPartage, S, Aucun, kRangees},
};
// Runs from 1149 to 1174. The font window 1610 and the size list 1611 count one each, as the sizes
// are literal texts. 1621 and 1634 count nothing.
constexpr Ligne kTexte[] = {
    {1610, Fenetre, S, Groupe | FenetreAuPremierAffichage, {}, nullptr, "frm_SVG.FontCombo"},
    {1611, Liste_, S, Groupe, {}, &kListeTailles},
    {1613, Bouton, S, Groupe},
    {1614, Bouton},
    {1615, Bouton},
    {1630, Bouton, S, Groupe},
    {1631, Bouton},
    {1632, Bouton},
    {1633, Bouton},
    {1640, Liste_, S, Groupe, {}, &kListePlacements},
    {1621, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrLineSpace"},
    {1634, Bouton, Fixe(1691), Groupe},
    {10600, MenuPartage, S, Groupe, kTableau1},
};

void GroupesTexte(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kTexte); }

// --- Table groups ------------------------------------------------------------

constexpr Ligne kCouleurCellules[] = {{10711, Bouton}, {10712, Bouton}};
// The order in the popup is the order of the captions, not of the ids: 10721 takes 1180 and 10740
// takes 1181, and the run ends with 10750 at 1191.
constexpr Ligne kBordures[] = {
    {10721, Bouton}, {10740, Bouton}, {10741, Bouton}, {10742, Bouton, S, Groupe},
    {10743, Bouton}, {10744, Bouton}, {10745, Bouton}, {10746, Bouton},
    {10747, Bouton}, {10748, Bouton}, {10749, Bouton}, {10750, Bouton},
};
constexpr Ligne kTableauCache[] = {{10781, Bouton}, {10782, Bouton}, {10783, Bouton}, {10784, Bouton}};
// 10761 is added disabled but still takes its caption, 1193, so the rows after it keep their
// numbers.
constexpr Ligne kTableau2[] = {
    {10710, MenuPartage, S, Aucun, kCouleurCellules},
    {10720, MenuPartage, S, Aucun, kBordures},
    {10760, Bouton, S, Groupe},
    {10761, Bouton, S, Desactive},
    {10770, Bouton, S, Groupe},
    {10780, MenuPartage, S, Groupe, kTableauCache},
};
// The whole range 1175 to 1199 is used by 10700 and what hangs below it. The four buttons after it
// have empty captions, so the group ends at 1200 whether they are there or not.
constexpr Ligne kTableau[] = {
    {10700, MenuPartage, S, Groupe, kTableau2},
    {10616, Bouton, Vide, Groupe},
    {10617, Bouton, Vide},
    {10626, Bouton, Vide, Groupe},
    {10627, Bouton, Vide},
};

void GroupesTableau(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kTableau); }

// --- Glyph, envelope, shadow, fill kind, transparency and gradient -----------

// Caption 1007 without its own key, with the glyph line's key.
std::optional<QString> LegendeFinGlyphe(Constructeur&) {
    // Works on a copy of the caption and leaves the counter still. A caption "X  Ctrl+Alt+G"
    // becomes "X", then "X  Ctrl+G". If the key text is not found exactly as written, nothing is
    // removed and the new key is simply added at the end.
    std::optional<QString> texte = LireLegende(1007);
    if (!texte) return texte;
    return QString(*texte).remove(QStringLiteral("Ctrl+Alt+G")).trimmed() + QStringLiteral("  Ctrl+G");
}

// Nine entries at 1210 to 1218, after 9100 itself has taken 1209. The fourth value of a list is
// the chosen entry counted from 1, so the list starts on caption 1210.
constexpr Suivantes<9> kGenresRemplissage;
constexpr Liste kListeRemplissage{kGenresRemplissage.l, 140, 0, 1, true, true};
// Filled at run time by the kind of the current object.
constexpr Liste kListeTransparence{{}, 0, 0, 0, true, true, true};
// The popup holds a window instead of commands. ListerFenetres goes down into popups, so this
// nested window is found as well.
constexpr Ligne kMotifs[] = {
    {9111, Fenetre, Fixe(1519), Aucun, {}, nullptr, "frm_SVG.picMotif"},
};
// Takes 1200 to 1228. The computed caption of 1651 and the fixed one of 1663 stay outside the
// count, so 1660 reads 1201, straight after 1650.
constexpr Ligne kGlypheOmbreRemplissage[] = {
    {1650, Bouton, S, Groupe},
    {1651, Bouton, Calculee(LegendeFinGlyphe), Groupe},
    {1660, Bouton, S, Groupe},
    {1661, Bouton},
    {1662, Bouton},
    {1663, Bouton, Fixe(1380)},
    {300, Bouton},
    {301, Bouton},
    {302, Bouton},
    {310, Etiquette, S, Groupe},
    {311, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrOmbreSize"},
    {312, Etiquette, S, Groupe},
    {313, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrOmbreTrans"},
    {9100, Liste_, S, Groupe, {}, &kListeRemplissage},
    {9101, Bouton},
    {9110, Menu, S, Groupe, kMotifs},
    {4100, Liste_, S, Groupe, {}, &kListeTransparence},
    {4110, Bouton},
    {4104, Bouton},
    {4105, Bouton},
    {4130, Bouton, S, Groupe},
    // Two spacers with one id frame the gradient strip.
    {9120, Etiquette, Texte(" ")},
    {9121, Fenetre, S, Aucun, {}, nullptr, "frm_SVG.picGradient"},
    {9120, Etiquette, Texte(" ")},
    {9130, Bouton},
    {9131, Bouton},
};

void GroupesGlypheOmbreRemplissage(Constructeur& b, qb::CommandBar* barre) {
    b.AjouterLignes(barre, kGlypheOmbreRemplissage);
}

// --- Fill tool of the picture mode ------------------------------------------

// The fill-mode button shows its title, " > " and the chosen entry's caption
// (the second entry, two captions on); it then counts one caption as a
// control that takes one does, which leaves the caption at the counter unused.
std::optional<QString> TitreModeRemplissage(Constructeur& b) {
    const std::optional<QString> titre = LireLegende(1723);
    // Must be read before the skip. At counter 1229 it reads 1231, the caption entry 3702 will
    // get, because the entries start at 1230 once 1229 is passed. The widening keeps the addition
    // from overflowing.
    const std::optional<QString> choix = LireLegende(int64_t(b.Compteur()) + 2);
    // Done before the test for missing captions, so the counter moves on even when the title
    // cannot be made and the entries below still get their own numbers.
    b.Sauter(1);
    if (!titre || !choix) return std::nullopt;
    return *titre + QStringLiteral(" > ") + *choix;
}
// The fill-type button: the third entry, without moving the counter.
std::optional<QString> TitreTypeRemplissage(Constructeur& b) {
    const std::optional<QString> titre = LireLegende(1724);
    // The counter stands at 1233, which is the first entry's own caption since nothing is skipped
    // here. Two further on is 1235, that of the third entry, 3713. Adding a skip as in the mode
    // button would shift the three entries by one.
    const std::optional<QString> choix = LireLegende(int64_t(b.Compteur()) + 2);
    if (!titre || !choix) return std::nullopt;
    return *titre + QStringLiteral(" > ") + *choix;
}

// Three entries read 1230 to 1232, and the last two have fixed captions. An entry inserted before
// 3702 would make the button's title name the wrong one, since the title counts on 3702 being
// second.
constexpr Ligne kModesRemplissage[] = {
    {3701, Bouton}, {3702, Bouton}, {3703, Bouton}, {3704, Bouton, Fixe(1565)}, {3705, Bouton, Fixe(1566)},
};
// The checked entry, the title built by TitreTypeRemplissage and the value 2 stored in
// TypeRemplissage all stand for the third row. They are set in three places and have to agree.
constexpr Ligne kTypesRemplissage[] = {
    {3711, Bouton},
    {3712, Bouton},
    {3713, Bouton, S, Coche},
};
// The skip of four passes 1237 to 1240, which the cut-out chooser reads by fixed number. After it,
// 3428 takes 1241 and the buttons 3424 to 3427 and 3429 take 1242 to 1246. The group ends at 1249.
constexpr Ligne kRemplissageRetouche[] = {
    {3700, Menu, Calculee(TitreModeRemplissage), Aucun, kModesRemplissage},
    {3710, Menu, Calculee(TitreTypeRemplissage), Groupe, kTypesRemplissage},
    {3033, Etiquette, S, Groupe},
    {3034, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrRemplissageOpaciteTB"},
    {0, Etiquette, Saut(4)},
    {3440, Bouton, Texte("N")},
    {3441, Bouton, Texte("+")},
    {3442, Bouton, Texte("-")},
    {3428, Etiquette, S, Groupe},
    {3424, Bouton},
    {3425, Bouton},
    {3426, Bouton},
    {3427, Bouton},
    {3429, Bouton},
    {3415, Etiquette, S, Groupe},
    {3416, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrSeuilTB"},
    {3422, Etiquette, S, Groupe},
    {3423, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrNombreMarchesTB"},
    {3430, Etiquette, Fixe(1555), Groupe},
    {3431, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrDecontaminerTB"},
};

void GroupesRemplissageRetouche(Constructeur& b, qb::CommandBar* barre) {
    b.AjouterLignes(barre, kRemplissageRetouche);
    // The entries the two buttons show, whether or not the buttons exist.
    mod_Declaration::ModeRemplissage = 1;
    // Both values count from zero: 1 is entry 3702 and 2 is entry 3713, the entries whose captions
    // stand in the button titles.
    mod_Declaration::TypeRemplissage = 2;
}

// --- Brush size, pixel selection and brush options ---------------------------

constexpr Ligne kPointe[] = {
    {3021, Fenetre, S, Aucun, {}, nullptr, "frm_Curseur"},
};
// Five entries at 1296 to 1300. The list row 3103 takes 1295 before them, and the first entry is
// the chosen one.
constexpr Suivantes<5> kModesMotif;
constexpr Liste kListeModesMotif{kModesMotif.l, 100, 125, 1, true, true};
// Takes 1249 to 1307. The skips of 15 and 12 pass 1262 to 1288, and the skip of 5 passes 1290 to
// 1294. The brush chooser reads many of those by fixed number, such as 1264 and 1275. Between the
// skips 3605 takes 1289. The skips may be merged or split, but their sum must stay the same or
// 3103 and what follows shift.
constexpr Ligne kPinceauSelection[] = {
    {3020, MenuPartage, Vide, Aucun, kPointe},
    {3010, Bouton, S, Masque},
    {0, Etiquette, Saut(2)},
    {3417, Case},
    // Caption 1254 is not used.
    {0, Etiquette, Saut(1)},
    {3460, Bouton, S, Groupe},
    {3462, Bouton, S, Groupe},
    {3461, Bouton, S, Groupe},
    {3421, Bouton},
    {3420, Bouton, S, GardeReference},
    {3433, Bouton, S, Groupe},
    {3434, Bouton, S, Groupe},
    {0, Etiquette, Saut(15)},
    {0, Etiquette, Saut(12)},
    {3605, Bouton},
    {0, Etiquette, Saut(5)},
    {3103, Liste_, S, Aucun, {}, &kListeModesMotif},
    {3153, Bouton, S, Groupe},
    {3199, Bouton, Fixe(299)},
    {3154, Bouton},
    {3612, Bouton, S, Groupe},
    {3613, Bouton, S, GardeReference},
    {3610, Etiquette, S, Groupe},
    {3611, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrGrainTB"},
    {3614, Etiquette, S, Groupe},
    {3615, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrPeigne"},
    {3620, Bouton, S, Groupe},
};

void GroupesPinceauSelection(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kPinceauSelection); }

// --- Motif and mask texture transforms ---------------------------------------

// The mask group takes captions 1570 to 1574, then the counter goes back to
// where the motif group left it, so that every later caption keeps its number.
constexpr Ligne kMotifMasque[] = {
    {3720, Bouton, S, Groupe},
    {3900, Bouton, S, Groupe},
    {3912, Bouton},
    {3910, Bouton, Texte("X2")},
    {3911, Bouton, Texte("1/2"), GardeReference},
    {3915, Bouton, Texte("+"), GardeReference},
    {3916, Bouton, Texte("-"), GardeReference},
    {3913, Bouton, Vide, Groupe},
    {3914, Bouton, Vide, GardeReference},
    {3918, Bouton, Texte("90°"), GardeReference},
    {0, Etiquette, PlacerCompteur(1570)},
    {3722, Bouton, S, Groupe},
    {3919, Bouton, S, Groupe},
    {3922, Bouton},
    {3920, Bouton, Texte("X2")},
    {3921, Bouton, Texte("1/2"), GardeReference},
    {3925, Case, Fixe(1097), Groupe},
    {3923, Case},
    {3924, Case, Courante(), GardeReference},
    {3926, Bouton, Fixe(1675), Groupe},
    {0, Etiquette, PlacerCompteur(1311)},
    {3721, Bouton, S, Groupe},
};

// The counter is 1311 when the mask rows begin: 3720, 3900 and 3912 have taken 1308 to 1310. 3924
// reads 1574 without counting it, which has no effect later because the counter is then set back
// to 1311 for 3721. As that number is written out, a wrong count in an earlier group is not
// carried past this point.
void GroupesMotifMasque(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kMotifMasque); }

// --- Brush types and filter parameters ---------------------------------------

constexpr Ligne kTypePinceauFiltre[] = {
    {3160, Etiquette, S, Groupe},
    {3161, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrAjoutPeigne"},
    {3162, Etiquette, S, Groupe},
    {3163, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrMelangePeigne"},
    {3170, Bouton},
    {3171, Bouton},
    {3600, Bouton, S, Groupe},
    {3601, Bouton, S, GardeReference},
    {3602, Bouton, S, Groupe},
    {3603, Bouton, S, Groupe},
    {110, Bouton, S, GardeReference},
    {3105, Bouton, S, GardeReference},
    {3106, Bouton, S, GardeReference},
    {3107, Bouton, S, GardeReference},
    {41200, Etiquette, Prefixe(2, Fixe(1247)), Groupe},
    {41201, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrCorrecteurSeuil"},
    {41204, Etiquette, Prefixe(2, Fixe(1208))},
    {41205, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrCorrecteurOpacite"},
    {41202, Etiquette, Avec(Prefixe(2, Fixe(1384)), " : ")},
    {41203, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrCorrecteurAngle"},
    {0, Etiquette, Saut(30)},
    {0, Etiquette, Saut(10)},
    {3570, Bouton},
    {3571, Bouton},
    {3520, Bouton, S, Groupe},
    {3550, Etiquette, Prefixe(11, Courante()), Groupe},
    {3556, Etiquette, Prefixe(11, S), Groupe},
    {3551, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRayonFiltre"},
    {3557, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRayonNoise"},
    {3552, Etiquette, Prefixe(11, Courante()), Groupe},
    {3558, Etiquette, Prefixe(11, Courante()), Groupe},
    {3590, Etiquette, Prefixe(11, S), Groupe},
    {3553, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrSenseFiltre"},
    {3559, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrSenseNoise"},
    {3591, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrNiveauNet"},
    {3580, Etiquette, Prefixe(11, S), Groupe},
    {3581, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRayonDepous"},
    {3582, Etiquette, Prefixe(11, S), Groupe},
    {3583, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrSenseDepous"},
    {3554, Etiquette, Prefixe(11, S), Groupe},
    {3555, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrContourFiltre"},
};

// Takes 1312 to 1371. The skips of 30 and 10 pass 1324 to 1363, a range from which the filter
// chooser reads its captions by fixed number. Labels that share a caption read it with Courante
// and leave the count to the last of them: 3550 and 3556 both show 1367, and 3552, 3558 and 3590
// all show 1368. Reordering such rows so that the S comes first would give the others the next
// caption.
void GroupesTypePinceauFiltre(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kTypePinceauFiltre); }

// --- Tone filters --------------------------------------------------------------

constexpr Ligne kFiltresTons[] = {
    {3524, Bouton, Fixe(1242), Groupe},
    {3525, Bouton, Fixe(1243)},
    {3526, Bouton, Fixe(1244)},
    {3527, Bouton, Fixe(1245)},
    {3529, Bouton, Fixe(1246)},
    {0, Etiquette, Courante(), InfoBulle, {}, nullptr, "frm_Controles.SliderFonce"},
    {3530, Etiquette, Avec(S, " :"), Groupe},
    {3531, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrFonce"},
    {0, Etiquette, Saut(1)},
    {0, Etiquette, Courante(), InfoBulle, {}, nullptr, "frm_Controles.SliderClair"},
    {3544, Etiquette, Avec(Prefixe(2, S), " :")},
    // A second control with id 3531: the two sliders show and hide together.
    {3531, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrClair"},
    {3532, Etiquette, Fixe(1373), Groupe},
    {3533, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.picMarge"},
    {3534, Etiquette, Prefixe(2, Fixe(1626))},
    // Caption 1375 is not used.
    {0, Etiquette, Saut(1)},
    {3535, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrPenteClairFonce"},
    {3585, Etiquette, Avec(Prefixe(2, Fixe(1627)), " :")},
    {3586, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrDetailCF"},
    {3542, Etiquette, Prefixe(2, Texte("Vibrance :"))},
    {3543, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrVibranceCF"},
    {3547, Case, Avec(Fixe(1628), "", 2), Groupe},
    {3548, Case, Avec(Fixe(1629), "", 2)},
    {3549, Case, Avec(Fixe(1630), "", 2)},
    {3545, Etiquette, Prefixe(3, Fixe(1411)), Groupe},
    {3546, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrDetail"},
    {3536, Etiquette, Avec(Prefixe(5, Fixe(1370)), " :"), Groupe},
    {3537, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrNiveauEqualiser"},
    {3538, Etiquette, Avec(Prefixe(5, Fixe(1370)), " :"), Groupe},
    {3539, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrStretch"},
    {3540, Etiquette, Avec(Prefixe(5, Fixe(1370)), " :"), Groupe},
    {3541, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrLentille"},
    {3599, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrVibrance"},
};

// Four captions are counted, 1372 to 1375. Each slider's tooltip row reads the caption without
// counting, and the label after it reads the same one and counts it: SliderFonce and 3530 share
// 1372, SliderClair and 3544 share 1374. The tooltip row must therefore stay ahead of its label.
// The first skip passes 1373, which 3532 then reads by its fixed number.
void GroupesFiltresTons(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kFiltresTons); }

// --- Threshold, effects and bevel --------------------------------------------

constexpr Suivantes<9> kStylesBiseau;
// Style 1, the second entry, is the one the program starts with.
constexpr Liste kListeBiseau{kStylesBiseau.l, 100, 0, 2, true, true};
// Takes 1376 to 1394. The five windows after 3560 have empty captions and stand under that one
// label, so they can be added to without a change in the count. Rows marked Masque take captions
// like the others: 3501, 3502 and 3503 read 1379 to 1381.
constexpr Ligne kSeuilEffetsBiseau[] = {
    {3560, Etiquette, S, Groupe},
    {3561, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrSeuillage"},
    {3562, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRock"},
    {3563, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrEmboss"},
    {3564, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrMosaic"},
    {3569, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrConvertTo"},
    {3593, Case, Fixe(1624), Groupe},
    {3589, Etiquette, Avec(Fixe(1367), " :"), Groupe},
    {3598, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRayonFlouHPG"},
    {3596, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrRayonFlouHP"},
    {3592, Etiquette, Avec(Fixe(1368), " :"), Groupe},
    {3588, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrNiveauHP"},
    {3594, Case, Fixe(435), Groupe},
    // 3595's group mark is given after 3597, which is not kept as the reference.
    {3595, Case, Fixe(1362), Groupe},
    {3597, Case, Fixe(1602), GardeReference},
    {3565, Etiquette, S, Groupe},
    {3566, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrPeintureSize"},
    {3567, Etiquette, S, Groupe},
    {3568, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrPeintureDoux"},
    {3501, Fenetre, S, Masque, {}, nullptr, "frm_Controles.cnrFiltre"},
    {3502, Bouton, S, Groupe | Masque},
    {3503, Bouton, S, Masque},
    {5001, Etiquette, S, Groupe},
    {5002, Fenetre, Vide, Masque, {}, nullptr, "frm_Controles.cnrBevelSize"},
    {5005, Etiquette, S, Groupe},
    {5006, Fenetre, Vide, Masque, {}, nullptr, "frm_Controles.cnrBevelForce"},
    {5003, Etiquette, S, Groupe},
    {5004, Fenetre, Vide, Masque, {}, nullptr, "frm_Controles.cnrBevelAngle"},
    {5007, Liste_, S, Groupe, {}, &kListeBiseau},
};

void GroupesSeuilEffetsBiseau(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kSeuilEffetsBiseau); }

// --- Colour strips --------------------------------------------------------------

constexpr Suivantes<3> kChoix3190;
constexpr Liste kListe3190{kChoix3190.l, 100, 125, 1, true, true};
// Takes 1395 to 1404. 3135 has no caption written, so it still counts one (1403), and it has no
// group mark, which keeps contrast in the group of 3133. The check boxes at the end and the
// spacers before them use fixed or literal texts.
constexpr Ligne kBandesCouleur[] = {
    {3190, Liste_, S, Groupe, {}, &kListe3190},
    {3150, Bouton, S, Masque},
    {3130, Fenetre, S, Masque, {}, nullptr, "frm_SVG.cnrTeinte"},
    {3131, Etiquette, S, Groupe},
    {3132, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrSaturationTB"},
    {3133, Etiquette, S, Groupe},
    {3134, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrBrillanceTB"},
    // Brightness and contrast share one group.
    {3135, Etiquette},
    {3136, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrContrasteTB"},
    {3137, Etiquette, S, Groupe},
    {3138, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrGammaTB"},
    {3663, Etiquette, Blancs(2)},
    {3664, Case, Fixe(1556)},
    {3660, Etiquette, Texte(" ")},
    {3661, Case, Fixe(1557)},
};

void GroupesBandesCouleur(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kBandesCouleur); }

// --- Colour balance and RGB ------------------------------------------------------

// The preset list is filled from the preset folder once it is in the bar.
constexpr Liste kListeBalance{{}, 140, 150, 0, true, true, false, Fixe(257), mod_Balance::RemplirListeBalance};
// Table order is the order on the bar: the strip for B, 3577 and 3578, stands before that for A,
// 3575 and 3576, although its ids are higher.
constexpr Ligne kBalance1[] = {
    {3573, Etiquette, Fixe(1603), Groupe},
    {3574, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrDeltaLTB"},
    {3577, Etiquette, Prefixe(2, Fixe(318))},
    {3578, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrDeltaBTB"},
    {3575, Etiquette, Prefixe(2, Fixe(319))},
    {3576, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrDeltaATB"},
    {3650, Etiquette, Blancs(10)},
    {3651, Case, Fixe(1558)},
};
// Captions 1405 to 1407 are counted by the three strip labels, which have texts of their own.
constexpr Ligne kBalance2[] = {
    {3650, Etiquette, Blancs(10)},
    {3652, Liste_, Vide, Aucun, {}, &kListeBalance},
    {3653, Bouton, Fixe(321)},
    {3654, Bouton, Fixe(322)},
    {3201, Etiquette, Blancs(20), Groupe},
    {0, Etiquette, Saut(1)},
    {3202, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrRedTB"},
    {3203, Etiquette, Texte("  "), Groupe},
    {0, Etiquette, Saut(1)},
    {3204, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrGreenTB"},
    {3205, Etiquette, Texte("  "), Groupe},
    {0, Etiquette, Saut(1)},
    {3206, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrBlueTB"},
};

// The sampler's start value is set between the two tables, so it is already in place when 3652 is
// added and its list is filled. The spacer id 3650 occurs in both tables. The group's three
// captions, 1405 to 1407, are passed one at a time in kBalance2, so the count goes from 1405 to
// 1408.
void GroupesBalanceRVB(Constructeur& b, qb::CommandBar* barre) {
    b.AjouterLignes(barre, kBalance1);
    // The colour sampler starts switched on.
    mod_Declaration::EchantillonBalance = -1;
    b.AjouterLignes(barre, kBalance2);
}

// --- Brush, warp, 3D and plug-ins ----------------------------------------------

constexpr Suivantes<6> kGenresDeformation;
// Its text is the first entry's caption, taken before the entries.
constexpr Liste kListeDeformation{kGenresDeformation.l, 120, 150, 0, true, true, false, Courante()};
constexpr Liste kListePlugIns{{}, 250};
// Takes 1408 to 1435. The sliders 41055 and 41057 and their labels have fixed or empty captions
// and were placed without touching the count: 3141 reads 1412 and 3142 reads 1413. The tooltip row
// for cnrTransparence names a window that 41055 already hosts. The plug-in list 8100 counts just
// its own caption, 1434.
constexpr Ligne kPinceauDeformation[] = {
    // Captions 1408 to 1410 are not used.
    {0, Etiquette, Saut(3)},
    {3139, Etiquette, S, Groupe},
    {3140, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrNiveauBrosseTB"},
    {3141, Bouton, S, Groupe},
    {41054, Etiquette, Fixe(1567), Groupe},
    {41055, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrTransparence"},
    // The state update shows the transparency slider without its label for
    // the tint brush and the density, saturation and sharpness brushes: the
    // label's caption names it as its tooltip.
    {0, Etiquette, Fixe(1567), InfoBulle, {}, nullptr, "frm_Controles.cnrTransparence"},
    {41056, Etiquette, Fixe(1568), Groupe},
    {41057, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrOpacite"},
    {3142, Bouton, S, Groupe},
    {3143, Bouton, S, Groupe},
    {3145, Bouton, S, Groupe},
    {3146, Bouton, S, Groupe},
    {3147, Bouton, S, Groupe},
    {3148, Bouton, S, Groupe},
    {3149, Bouton, S, Groupe},
    {3155, Etiquette, S, Style1},
    {3151, Fenetre, S, Style1, {}, nullptr, "frm_SVG.cnrAttenuation"},
    {3152, Bouton, S, Style1},
    {0, Etiquette, Blancs(10), Style1},
    {3112, Liste_, S, Groupe, {}, &kListeDeformation},
    {3113, Bouton},
    {3110, Etiquette, S, Groupe},
    {3111, Fenetre, Vide, Aucun, {}, nullptr, "frm_SVG.cnrWarperTB"},
    {7110, Bouton, S, Groupe},
    {7200, Bouton},
    {8100, Liste_, S, Groupe, {}, &kListePlugIns},
    {8101, Bouton},
};

void GroupesPinceauDeformation(Constructeur& b, qb::CommandBar* barre) { b.AjouterLignes(barre, kPinceauDeformation); }

// --- Blend, HDR and mask editing (fixed captions only) -------------------------

constexpr Ligne kFusion2[] = {{42116, Bouton, Fixe(1606)}, {42119, Bouton, Fixe(1607)}};
constexpr Ligne kFusion1[] = {{42114, Bouton, Fixe(1606)}, {42117, Bouton, Fixe(1609)}};
constexpr Ligne kFusion3[] = {{42115, Bouton, Fixe(1606)}, {42118, Bouton, Fixe(1611)}};
constexpr Ligne kFusionHDR[] = {{42121, Bouton, Fixe(1665)}, {42122, Bouton, Fixe(1666)}};
constexpr Ligne kPinceauFusion[] = {{42201, Bouton, Fixe(1614)}, {42202, Bouton, Fixe(1615)}};
// Position and id differ here: 30311 is second and 30313 last. The entries have fixed captions, so
// they can be reordered without shifting any text.
constexpr Ligne kEditionMasque[] = {
    {30317, Bouton, Fixe(1583)}, {30311, Bouton, Fixe(1584)},         {30318, Bouton, Fixe(1585)},
    {30320, Bouton, Fixe(1636)}, {30319, Bouton, Fixe(1616)},         {30315, Bouton, Fixe(1586)},
    {30316, Bouton, Fixe(1587)}, {30312, Bouton, Fixe(1588), Groupe}, {30314, Bouton, Fixe(1589), Groupe},
    {30313, Bouton, Fixe(1590)},
};
// The spacers 42101 share one id.
constexpr Ligne kFusionMasque[] = {
    {42101, Etiquette, Blancs(10)},
    {42110, Bouton, Fixe(1604)},
    {42101, Etiquette, Blancs(3)},
    {42113, MenuPartage, Fixe(1605), Groupe, kFusion2},
    {42111, MenuPartage, Fixe(1608), Aucun, kFusion1},
    {42112, MenuPartage, Fixe(1610), Aucun, kFusion3},
    {42120, MenuPartage, Texte("HDR"), Groupe, kFusionHDR},
    {42101, Etiquette, Blancs(7), Groupe},
    {42150, Case, Fixe(435)},
    {42154, Case, Fixe(1667)},
    {42151, Case, Fixe(1612)},
    {42101, Etiquette, Blancs(7)},
    {42140, Etiquette, Avec(Fixe(1606), " : ")},
    {42141, Fenetre, Vide, Aucun, {}, nullptr, "frm_Controles.cnrNiveauFusion"},
    {42152, Etiquette, Blancs(11)},
    {42153, Bouton, Fixe(1311)},
    {42200, MenuPartage, Fixe(1613), Style1, kPinceauFusion},
    {42250, Etiquette, Avec(Fixe(1606), " : "), Style1},
    {42251, Fenetre, Vide, Style1, {}, nullptr, "frm_Controles.cnrNiveauPinceauFusion"},
    {42252, Case, Fixe(435), Style1},
    {30300, Bouton, Fixe(1569), Style1},
    {30302, Etiquette, Blancs(6), Style1},
    {30310, Menu, Fixe(1569), Style1, kEditionMasque},
};

// Nothing in this table or its popups reads the counter, which stays at 1436.
void GroupesFusionMasque(Constructeur& b, qb::CommandBar* barre) {
    b.AjouterLignes(barre, kFusionMasque);
    // The close button belongs to a form and is not a row of the bar, so its text is set here
    // directly. A name that gives no window, or a window that is not a button, makes the cast null
    // and the text is left as it was.
    if (const std::optional<QString> legende = LireLegende(1591))
        if (auto* bouton = qobject_cast<QAbstractButton*>(b.Fenetre("frm_SVG.cmdFermerEditMask")))
            bouton->setText(*legende);
    // The last call the build makes on the tool-options bar.
    if (barre) barre->SetIconSize(16, 16);
}

// The order of the steps is both the order on the bar and the order in which captions are counted.
// The two numbers are the counter before and after a step, and each step starts where the one
// before it ends. After a change to a table, count its rows again: the text group has 26 counting
// captions, from 1149 to 1175. Equal numbers, as for the picture objects, mark a group that counts
// none.
constexpr EtapeGroupes kEtapes[] = {
    {"selection outline and select tool", GroupesSelection, 1109, 1125},
    {"path editing and shape tools", GroupesCheminsFormes, 1125, 1141},
    {"picture objects", GroupesImage, 1141, 1141},
    {"freehand, Bezier, vector brush, calligraphy", GroupesTrace, 1141, 1149},
    {"text and first table group", GroupesTexte, 1149, 1175},
    {"table groups", GroupesTableau, 1175, 1200},
    {"glyph, envelope, shadow, fill", GroupesGlypheOmbreRemplissage, 1200, 1229},
    {"picture fill tool", GroupesRemplissageRetouche, 1229, 1249},
    {"brush size, pixel selection, brush options", GroupesPinceauSelection, 1249, 1308},
    {"motif and mask textures", GroupesMotifMasque, 1308, 1312},
    {"brush types and filter parameters", GroupesTypePinceauFiltre, 1312, 1372},
    {"tone filters", GroupesFiltresTons, 1372, 1376},
    {"threshold, effects, bevel", GroupesSeuilEffetsBiseau, 1376, 1395},
    {"colour strips", GroupesBandesCouleur, 1395, 1405},
    {"colour balance and RGB", GroupesBalanceRVB, 1405, 1408},
    {"brush, warp, 3D, plug-ins", GroupesPinceauDeformation, 1408, 1436},
    {"blend, HDR, mask editing", GroupesFusionMasque, 1436, 1436},
};

// Collects hosted windows depth first, in table order. A row with a second window name gives two
// entries under one id, as 6501 does with cnrCalli and cnrCalli15. Tooltip rows name a window too,
// but their type is Etiquette, so they are passed over. The recursion ends at rows with an empty
// popup.
void ListerFenetres(std::span<const Ligne> lignes, std::vector<FenetreHebergee>& liste) {
    for (const Ligne& ligne : lignes) {
        if (ligne.type == Type::HostedWindow && ligne.fenetre) {
            liste.push_back({ligne.id, ligne.fenetre});
            if (ligne.fenetre15) liste.push_back({ligne.id, ligne.fenetre15});
        }
        ListerFenetres(ligne.popup, liste);
    }
}

} // namespace

std::span<const EtapeGroupes> EtapesGroupesOptions() { return kEtapes; }

// The list is gathered from the tables, so a new window row in one of them appears here by itself.
// An id is not a unique key: 3531 stands for both cnrFonce and cnrClair.
std::span<const FenetreHebergee> FenetresGroupesOptions() {
    // Built once, at the first call, and kept until the program ends, so the returned span stays
    // valid. The vector must not be changed afterwards, since callers hold a view of its storage.
    static const std::vector<FenetreHebergee> liste = [] {
        std::vector<FenetreHebergee> l;
        // Tables without a hosted window, such as kSelection, kImage, kTableau and kMotifMasque,
        // are left out. One that gains its first window row has to be added here, or its window
        // will not be in the list.
        for (std::span<const Ligne> t :
             {std::span<const Ligne>(kCheminsFormes), std::span<const Ligne>(kTrace), std::span<const Ligne>(kTexte),
              std::span<const Ligne>(kGlypheOmbreRemplissage), std::span<const Ligne>(kRemplissageRetouche),
              std::span<const Ligne>(kPinceauSelection), std::span<const Ligne>(kTypePinceauFiltre),
              std::span<const Ligne>(kFiltresTons), std::span<const Ligne>(kSeuilEffetsBiseau),
              std::span<const Ligne>(kBandesCouleur), std::span<const Ligne>(kBalance1),
              std::span<const Ligne>(kBalance2), std::span<const Ligne>(kPinceauDeformation),
              std::span<const Ligne>(kFusionMasque)})
            ListerFenetres(t, l);
        return l;
    }();
    return liste;
}

// The counter belongs to the caller and must arrive at 1109, the first number in kEtapes, for the
// captions to match their rows. The groups are appended to what the bar already holds.
void ConstruireGroupesOptions(qb::CommandBars& barres, qb::CommandBar* barre, int32_t& compteur,
                              const FenetresHebergees& fenetres, const Ecran& ecran) {
    Contexte contexte;
    contexte.fenetre = fenetres.fenetre;
    contexte.couleurDetour = fenetres.couleurDetour;
    // A twip is 1/1440 inch, so 15 twips per pixel means 96 pixels per inch. At 120 pixels per
    // inch the value is 12 and the flag is false.
    contexte.echelle15 = ecran.twipsParPixelX == 15;
    contexte.variante15 = ecran.variante15;
    // One builder serves all the steps, so the counter and whatever else it keeps carry on from
    // group to group. A new builder for each step would start that state afresh.
    Constructeur b(barres, compteur, contexte);
    for (const EtapeGroupes& etape : kEtapes) etape.construire(b, barre);
}

} // namespace mod_Chargement
