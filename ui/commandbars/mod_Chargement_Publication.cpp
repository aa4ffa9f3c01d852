// Bar 8, the publication tab bar: six tabs (image save, SVG, PDF, DOCX,
// mail, print), each showing the controls whose category is its caption,
// and the print tab's preview controls. The bar is made whatever the caption
// table holds, so that the bars after it keep their numbers.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

namespace mod_Chargement {

namespace {

using namespace ConstructionBarres;
using Type = qb::ControlType;
constexpr Type Bouton = Type::Button;
constexpr Type Etiquette = Type::Label;
constexpr Legende S = Suivante();
constexpr Legende Vide = Texte("");

// The captions read before the tabs (the caption assignment calls the
// builder at CompteurBarrePublication): the tabs', then those of 25101,
// 25102, 25103 and 1012, which stand on several tabs.
constexpr int32_t I = CompteurBarrePublication;
constexpr Legende Dessin = Fixe(I + 5), Selection = Fixe(I + 6), Page = Fixe(I + 7), Format = Fixe(I + 8);

constexpr Legende kDpi[] = {Texte("72 dpi"), Texte("96 dpi"), Texte("150 dpi"), Texte("300 dpi"), Texte("600 dpi")};
// 70 wide on the ribbon's variant for 15 twips per pixel, else 82.
constexpr Liste kListeDpi{kDpi, 70, 82, 1};
constexpr Ligne kImage[] = {
    {0, Etiquette, Blancs(2)},
    {25101, Bouton, Dessin},
    {25102, Bouton, Selection},
    {25103, Bouton, Page},
    {0, Etiquette, Blancs(10)},
    {1012, Bouton, Format},
    {0, Etiquette, Blancs(10)},
    {25200, Etiquette, S},
    {25203, Type::HostedWindow, Vide, Aucun, {}, nullptr, "frm_Controles.cnrWidth"},
    {25302, Etiquette, Texte("X")},
    {25204, Type::HostedWindow, Vide, Aucun, {}, nullptr, "frm_Controles.cnrHeight"},
    {25300, Etiquette, Texte("mm")},
    {0, Etiquette, Blancs(2)},
    {25205, Etiquette, Texte("1200 X 700")},
    {25201, Etiquette, Texte("pixel")},
    {0, Etiquette, Blancs(10)},
    {25350, Type::CheckBox, S},
    {0, Etiquette, Blancs(10)},
    {25701, Type::ComboBox, Texte("DPI"), Aucun, {}, &kListeDpi},
    {0, Etiquette, Blancs(10)},
    {25530, Bouton, S},
    {25360, Bouton, S, ADroite},
    {25361, Bouton, Vide, ADroite},
    {0, Etiquette, Blancs(5), ADroite},
    {25370, Bouton, S, ADroite},
    {25371, Bouton, Vide, ADroite},
    {0, Etiquette, Blancs(40), ADroite},
};
constexpr Ligne kSVG[] = {
    {0, Etiquette, Blancs(2)}, {25101, Bouton, Dessin},     {25102, Bouton, Selection}, {0, Etiquette, Blancs(10)},
    {1012, Bouton, Format},    {0, Etiquette, Blancs(10)}, {25842, Etiquette, Vide},
};
constexpr Ligne kPDF[] = {
    {0, Etiquette, Blancs(10)}, {1012, Bouton, Format}, {0, Etiquette, Blancs(10)}, {25840, Etiquette, Vide},
};
constexpr Ligne kDOCX[] = {
    {0, Etiquette, Blancs(10)}, {1012, Bouton, Format}, {0, Etiquette, Blancs(10)}, {25841, Etiquette, Vide},
};
constexpr Ligne kMail[] = {
    {0, Etiquette, Blancs(2)}, {25101, Bouton, Dessin},      {25102, Bouton, Selection},
    {25103, Bouton, Page},     {0, Etiquette, Blancs(10)}, {1012, Bouton, Format},
};

// The print tab.
constexpr Legende kZooms[] = {Texte("500%"), Texte("200%"), Texte("150%"), Texte("100%"),
                              Texte("75%"),  Texte("50%"),  Texte("25%"),  Texte("10%")};
// Entry 4 is 100 %; 50 wide at 15 twips per pixel, else 60.
constexpr Liste kListeZoom{kZooms, 50, 60, 4, true};
constexpr Liste kListePages{{}, 40, 0, 0, true};
// 259925 is the id the print preview's command rows answer to.
constexpr Ligne kModesZoom[] = {{25924, Bouton}, {259925, Bouton}, {25926, Bouton}, {25927, Bouton}};
constexpr Ligne kImpression[] = {
    {25910, Bouton},
    {25911, Bouton},
    {25912, Bouton, S, Groupe},
    {25913, Type::ComboBox, Vide, Aucun, {}, &kListeZoom},
    {25923, Type::SplitButtonPopup, S, Aucun, kModesZoom},
    {25914, Bouton, S, Groupe},
    {25915, Bouton},
    {25921, Etiquette, Vide},
    {25916, Bouton},
    {25917, Bouton},
    {25918, Type::ComboBox, Vide, Aucun, {}, &kListePages},
    {25919, Etiquette, Vide},
    {1012, Bouton},
    {0, Etiquette, Blancs(20)},
    {25930, Type::CheckBox},
};
// Texts of the main window's own controls.
constexpr Ligne kTextesFenetre[] = {
    {0, Etiquette, Fixe(661), TexteFenetre, {}, nullptr, "frm_SVG.cmdFermerInfo"},
    {0, Etiquette, Fixe(661), TexteFenetre, {}, nullptr, "frm_SVG.cmdFermerInfoFiltreMask"},
    {0, Etiquette, Fixe(1596), InfoBulle, {}, nullptr, "frm_SVG.imgBorderColor(1)"},
    {0, Etiquette, Fixe(1596), InfoBulle, {}, nullptr, "frm_SVG.imgBorderColor15(1)"},
    {0, Etiquette, Fixe(492), TexteFenetre, {}, nullptr, "frm_SVG.lblBordureInfo"},
    {0, Etiquette, Fixe(1621), TexteFenetre, {}, nullptr, "frm_SVG.cmdCalque"},
    {0, Etiquette, Fixe(1622), TexteFenetre, {}, nullptr, "frm_SVG.cmdFermerEditFusion"},
    {0, Etiquette, Fixe(1623), TexteFenetre, {}, nullptr, "frm_SVG.lblCalque"},
};

// Adds the rows and gives each new control of the bar the category.
void Onglet(Constructeur& b, qb::CommandBar& barre, std::span<const Ligne> lignes, const std::optional<QString>& categorie) {
    const int avant = barre.Count();
    b.AjouterLignes(&barre, lignes);
    for (int i = avant + 1; i <= barre.Count(); ++i) barre.Control(i)->SetCategory(categorie.value_or(QString()));
}

} // namespace

void CreerBarrePublication(int32_t& Index, qb::CommandBars& Barres, const FenetresHebergees& fenetres,
                           const Ecran& ecran) {
    Contexte contexte;
    contexte.fenetre = fenetres.fenetre;
    // The resolution list follows the ribbon's variant, the print tab's zoom list the screen.
    contexte.echelle15 = ecran.variante15;
    Constructeur b(Barres, Index, contexte);
    std::optional<QString> onglets[5];
    for (auto& onglet : onglets) onglet = b.Suivante();
    b.Sauter(4); // the captions of 25101, 25102, 25103 and 1012
    const std::optional<QString> svg = b.Fixe(1646);

    qb::CommandBar& barre = *Barres.Add(QStringLiteral("Standard Tabbed Toolbar"), 0);
    // Each tab goes in front: the strip reads I + 4, 1646, I + 3, I + 2, I + 1, I.
    for (const std::optional<QString>& c : {onglets[0], onglets[1], onglets[2], onglets[3], svg, onglets[4]})
        barre.InsertTab(0, c.value_or(QString()));
    Onglet(b, barre, kImage, onglets[4]);
    Onglet(b, barre, kSVG, svg);
    Onglet(b, barre, kPDF, onglets[3]);
    Onglet(b, barre, kDOCX, onglets[2]);
    Onglet(b, barre, kMail, onglets[1]);
    barre.SelectTab(0);
    CreerOngletImpression(Index, barre, fenetres, ecran);
}

void CreerOngletImpression(int32_t& Index, qb::CommandBar& TabToolBar, const FenetresHebergees& fenetres,
                           const Ecran& ecran) {
    Contexte contexte;
    contexte.fenetre = fenetres.fenetre;
    contexte.echelle15 = ecran.twipsParPixelX == 15;
    Constructeur b(TabToolBar.Owner(), Index, contexte);
    const std::optional<QString> categorie = b.Suivante();
    Onglet(b, TabToolBar, kImpression, categorie);
    // At its given width the style's arrow cuts the zoom list's percentages
    // (the zoom steps write 121% and the like into it): it widens to show them.
    if (qb::CommandBarControl* zoom = TabToolBar.FindControl(25913)) zoom->SetWidensToEntries(true);
    TabToolBar.EnableDocking(64);
    TabToolBar.SetVisible(false);
    b.AjouterLignes(nullptr, kTextesFenetre);
}

} // namespace mod_Chargement
