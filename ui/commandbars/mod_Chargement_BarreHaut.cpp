// Bar 3, the top bar of picture editing: saving, the picture before editing
// and a stored copy, quick access to fifteen tools, the live histogram, the
// brush, filter and cut-out choosers, the brush presets, stroke recording and
// replay, zoom, the docking panes and the help menu. It starts hidden: the
// mode switch shows it.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "brushes/mod_SaveBrush.h"
#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;

// Fixe reads a caption by its number and leaves the counter where it is, so rows like these can be
// added or moved without shifting the captions of the rows after them.
constexpr Ligne kImageMemorisee[] = {
    {2056, Type::Button, Fixe(1632)},
    {2057, Type::Button, Fixe(1633)},
};

constexpr Ligne kVueMemorisee[] = {
    {2058, Type::Button, Fixe(1634)},
};

// Fifteen counter captions in row order: 23001 reads 1048 and 23015 reads 1062. Reordering the
// rows changes which caption each tool gets, unless the language file changes with them.
constexpr Ligne kAccesRapide[] = {
    {23001, Type::Button, Suivante(), Groupe}, {23002, Type::Button, Suivante()},
    {23003, Type::Button, Suivante()},         {23004, Type::Button, Suivante(), Groupe},
    {23005, Type::Button, Suivante()},         {23006, Type::Button, Suivante()},
    {23007, Type::Button, Suivante()},         {23008, Type::Button, Suivante()},
    {23009, Type::Button, Suivante()},         {23010, Type::Button, Suivante(), Groupe},
    {23011, Type::Button, Suivante()},         {23012, Type::Button, Suivante()},
    {23013, Type::Button, Suivante()},         {23014, Type::Button, Suivante()},
    {23015, Type::Button, Suivante(), Groupe},
};

constexpr Ligne kHistogramme[] = {
    {23301, Type::Button, Fixe(2045)}, {23302, Type::Button, Fixe(2046)}, {23303, Type::Button, Fixe(2047)},
    {23304, Type::Button, Fixe(2048)}, {23305, Type::Button, Fixe(2049)},
};

// A pop-up takes its own caption before its entries take theirs. From 1045, button 2052 reads
// 1045, 2051 reads 1046, 2055 leaves the counter alone, 23000 reads 1047 and its tools 1048 to
// 1062. Spacers read nothing.
constexpr Ligne kDebutBarre[] = {
    {2052, Type::Button, Suivante()},
    {2051, Type::SplitButtonPopup, Suivante(), Aucun, kImageMemorisee},
    {2055, Type::SplitButtonPopup, Fixe(324), Aucun, kVueMemorisee},
    {23000, Type::ButtonPopup, Suivante(), Groupe, kAccesRapide},
    {23300, Type::SplitButtonPopup, Fixe(2050), Groupe, kHistogramme},
    {0, Type::Label, Blancs(7), Groupe},
};

constexpr Ligne kEnregistrementTraces[] = {
    {3210, Type::Button, Suivante()},
};

constexpr Ligne kRejeuTraces[] = {
    {3158, Type::Button, Suivante()},
    {3159, Type::Button, Suivante()},
};

constexpr Ligne kZoom[] = {
    {2104, Type::Button, Fixe(1635)},
};

// Five of the seven panes, captions 1075 to 1079. ConstruireBarreHaut appends 10117 and then 10115
// to the same pop-up, which gives the pane order of the main menu bar.
constexpr Ligne kVolets[] = {
    {10116, Type::Button, Suivante()}, {10111, Type::Button, Suivante()}, {10112, Type::Button, Suivante()},
    {10113, Type::Button, Suivante()}, {10114, Type::Button, Suivante()},
};

// Caption 1087 is not used.
constexpr Ligne kAide[] = {
    {1711, Type::Button, Suivante()},
    {1715, Type::Button, Suivante()},
    {1717, Type::Button, Suivante()},
    {1719, Type::Button, Suivante()},
    {1720, Type::Button, Texte("Site Orvik - Quillobant")},
    {1722, Type::Button, Texte("FaceBook")},
    {1712, Type::Button, Suivante()},
    {0, Type::Button, Saut(1)},
    {1714, Type::Button, Suivante()},
};

// Runs from caption 1065 to 1073, the entries of 3156 and 3157 included: 3156 reads 1067, its
// entry 3210 reads 1068, and 3157 goes on at 1069.
constexpr Ligne kFinBarre[] = {
    {10201, Type::Button, Suivante(), Style1},
    {10202, Type::Button, Suivante(), Style1},
    {0, Type::Label, Blancs(30), Style1},
    {3156, Type::SplitButtonPopup, Suivante(), Style1, kEnregistrementTraces},
    {3157, Type::SplitButtonPopup, Suivante(), Style1, kRejeuTraces},
    {0, Type::Label, Blancs(30), Style1},
    {2100, Type::Button, Suivante(), Style1},
    {2101, Type::SplitButtonPopup, Suivante(), Style1, kZoom},
    {0, Type::Label, Blancs(30), Style1},
};

constexpr Ligne kAideEtFin[] = {
    {0, Type::Label, Blancs(30), Style1},
    {1710, Type::ButtonPopup, Suivante(), Style1, kAide},
    {0, Type::Label, Blancs(10), Style1},
};

constexpr int32_t kListePinceaux = 10200;
constexpr int32_t kIdVolets = 10110;

} // namespace

// The counter must enter at 1044 and leave at 1089, where the options bar starts. One caption read
// too many or too few here shifts the text of the controls that follow.
void ConstruireBarreHaut(qb::CommandBars& barres, int32_t& compteur, bool echelle15) {
    Constructeur b(barres, compteur);
    qb::CommandBar* barre = b.AjouterBarre(b.Suivante(), 0);
    if (barre) {
        barre->SetVisible(false);
        barre->EnableDocking(64);
    }
    // Runs even when the bar is missing: the rows are then not shown, but their captions are still
    // counted.
    b.AjouterLignes(barre, kDebutBarre);
    // The brush, filter and cut-out choosers take fixed captions.
    if (barre) {
        CreerMenuPinceaux(*barre);
        CreerMenuFiltres(*barre);
        CreerMenuDetourage(*barre);
    }
    // A spacer of 24 blanks which, unlike the spacers in the tables, has an id of its own.
    b.Ajouter(barre, Type::Label, 10203, QString(24, QLatin1Char(' ')));

    // The preset list uses two captions in a row: 1063 for the control itself and 1064 for the
    // text in its box.
    qb::CommandBarControl* liste = b.Ajouter(barre, Type::ComboBox, kListePinceaux, b.Suivante());
    if (liste) liste->SetStyle(1);
    mod_SaveBrush::ActualiserListePinceaux();
    // Read outside the test on the list, so that the counter moves past 1064 even when the list
    // could not be made.
    const std::optional<QString> texteListe = b.Suivante();
    if (liste) {
        liste->SetWidth(echelle15 ? 140 : 160);
        liste->SetSetting(17, 1);
        liste->SetDropDownListStyle(true);
        if (texteListe) liste->SetText(*texteListe);
    }

    b.AjouterLignes(barre, kFinBarre);
    // The panes' pop-up: its sixth entry, the shapes pane, also names its key.
    qb::CommandBarControl* volets = b.Ajouter(barre, Type::SplitButtonPopup, kIdVolets, b.Suivante());
    if (volets) volets->SetStyle(1);
    // Without the control there is no pop-up, and the null bar passed on still lets the pane
    // captions be counted.
    qb::CommandBar* menuVolets = volets ? volets->PopupBar() : nullptr;
    b.AjouterLignes(menuVolets, kVolets);
    const std::optional<QString> formes = b.Fixe(1643);
    // A missing caption stays missing, so the key name never becomes a caption by itself. The
    // counter has not moved since 1079, and 10115 below reads 1080.
    b.Ajouter(menuVolets, Type::Button, 10117,
              formes ? std::optional<QString>(*formes + QStringLiteral("   F10")) : std::nullopt);
    b.Ajouter(menuVolets, Type::Button, 10115, b.Suivante());
    b.AjouterLignes(barre, kAideEtFin);
    if (barre) barre->SetIconSize(16, 16);
}

} // namespace mod_Chargement
