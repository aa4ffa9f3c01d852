// The construction of the main window's command bars while the window loads,
// once the language file is in the caption table: the ribbon with its tabs
// and file menu, the top bar, the tool-options bar, the drawing tools,
// retouch tools and colour bars, and the bars of the other builders, in a
// fixed order that gives each bar its number (1 the ribbon, then 2 to 13).
// Every control gets its id, kind, settings and caption; captions are taken
// in order by the caption counter (ConstructionBarres.h).
#ifndef UI_COMMANDBARS_MOD_CHARGEMENT_BARRES_H
#define UI_COMMANDBARS_MOD_CHARGEMENT_BARRES_H

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class QWidget;

namespace qb {
class CommandBars;
class CommandBar;
} // namespace qb

namespace ConstructionBarres {
class Constructeur;
}

namespace mod_Chargement {

// The caption counter when each step begins, and when the build ends. The
// publication tab bar with its print tab takes 29 captions (1463 to 1491), so
// the steps after it start 15 captions later than a 14-caption tab bar would.
inline constexpr int32_t CompteurRuban = 899;
inline constexpr int32_t CompteurBarreMenu = 972;
inline constexpr int32_t CompteurBarreHaut = 1044;
inline constexpr int32_t CompteurBarreOptions = 1089;
// The later groups of the tool-options bar, each step from its first caption.
inline constexpr int32_t CompteurGroupesSelection = 1109;
inline constexpr int32_t CompteurGroupesTrace = 1141;
inline constexpr int32_t CompteurGroupesTableau = 1175;
inline constexpr int32_t CompteurGroupesPinceau = 1249;
inline constexpr int32_t CompteurGroupesFiltres = 1372;
inline constexpr int32_t CompteurGroupesBalance = 1405;
inline constexpr int32_t CompteurBarreDessin = 1436;
inline constexpr int32_t CompteurBarreRetouche = 1451;
inline constexpr int32_t CompteurBarreCouleurs = 1461;
inline constexpr int32_t CompteurBarrePublication = 1463;
inline constexpr int32_t CompteurPublication2 = 1492;
inline constexpr int32_t CompteurBarreChargementImage = 1492;
inline constexpr int32_t CompteurRetoucheSansImage = 1509;
inline constexpr int32_t CompteurBarreCommandes = 1509;
inline constexpr int32_t CompteurBarrePagination = 1552;
inline constexpr int32_t CompteurBarreEtat = 1552;
inline constexpr int32_t CompteurFin = 1555;

// Bar numbers that other code reaches bars by.
inline constexpr int BarreMenu = 2;
inline constexpr int BarreHaut = 3;
inline constexpr int BarreOptions = 4;
inline constexpr int BarreDessin = 5;
inline constexpr int BarreRetouche = 6;
inline constexpr int BarreCouleurs = 7;

// The screen the bars are sized for.
struct Ecran {
    int32_t largeurPixels = 1920;
    float twipsParPixelX = 15;
    float twipsParPixelY = 15;
    // mod_Declaration::FacteurAffichage and VarianteRuban15 of that screen.
    float facteur = 1;
    bool variante15 = true;
};
// The primary screen, with the scale measured at start-up.
Ecran EcranCourant();

// Sizes in the colour bar, in pixels (fractions kept).
struct TaillesBarreCouleurs {
    float hauteurEtiquettes = 0; // the colour labels' box
    float largeurEtiquettes = 0;
    float largeurBande = 0;      // the colour strip, at the left of its bar
    float hauteurBande = 0;
    float cote = 0;              // heights in the bar, and the square button's width
    float ecart = 0;             // width of the gap labels
};
TaillesBarreCouleurs CalculerTaillesBarreCouleurs(const Ecran& ecran);

// The main window's boxes that the colour bar shows; they stay the window's.
struct FenetresHebergees {
    QWidget* cnrLabelColor = nullptr;
    QWidget* cnrColor = nullptr;
    // The windows that the tool-options bar hosts, by the name of their
    // owner's member ("frm_Controles.cnrEtoile1", "frm_SVG.picGradient"):
    // null for a window that is not there, whose control stays empty.
    std::function<QWidget*(const char* nom)> fenetre{};
    // Makes outline colour n the current one (the build makes colour 0 so).
    std::function<void(int n)> couleurDetour{};
};

// The whole sequence, from the counter at CompteurRuban; returns the counter
// at its end (CompteurFin). The ribbon and the tool bars are made on barres.
int32_t ConstruireBarres(qb::CommandBars& barres, const FenetresHebergees& fenetres, const Ecran& ecran);

// The steps, each given the counter at its start and leaving it at the start
// of the next one.
// The ribbon: four tabs, the file button and its menu with the recent files.
void ConstruireRuban(qb::CommandBars& barres, int32_t& compteur);
// Bar 3: the picture-editing shortcuts. The width of the preset list depends
// on whether the screen has 15 twips per pixel.
void ConstruireBarreHaut(qb::CommandBars& barres, int32_t& compteur, bool echelle15);
// Bar 4 and its first groups: PDF viewer, undo and redo, combination modes,
// pen modes and the filter-in-mask switch.
void ConstruireBarreOptions(qb::CommandBars& barres, int32_t& compteur);
// Bar 4's later groups, after its first ones, from CompteurGroupesSelection
// to CompteurBarreDessin: one step per family of tools, each appending to
// barre (which may be missing: the captions are counted all the same).
void ConstruireGroupesOptions(qb::CommandBars& barres, qb::CommandBar* barre, int32_t& compteur,
                              const FenetresHebergees& fenetres, const Ecran& ecran);
// The steps in build order, each with the counter at its start and end.
struct EtapeGroupes {
    const char* nom;
    void (*construire)(ConstructionBarres::Constructeur& b, qb::CommandBar* barre);
    int32_t debut;
    int32_t fin;
};
std::span<const EtapeGroupes> EtapesGroupesOptions();
// The hosted windows of the tool-options bar: control id and the member of
// its owner that it shows, in build order (an id shows one window; 6501 and
// 6503 name the 15-twips variant second).
struct FenetreHebergee {
    int32_t id;
    const char* fenetre;
};
std::span<const FenetreHebergee> FenetresGroupesOptions();
// Bar 8, the publication tab bar with its print tab (hidden); Index from
// 1463 to 1492. The print tab's builder also titles a few of the main
// window's own controls.
void CreerBarrePublication(int32_t& Index, qb::CommandBars& Barres, const FenetresHebergees& fenetres,
                           const Ecran& ecran);
void CreerOngletImpression(int32_t& Index, qb::CommandBar& TabToolBar, const FenetresHebergees& fenetres,
                           const Ecran& ecran);
// Bar 2, the main menu bar; Index from 972 to 1044.
void CreerBarreMenu(qb::CommandBars& Barres, int32_t& Index);
// Bar 10, the picture-loading bar (hidden); Index from 1492 to 1509.
void CreerBarreChargementImage(qb::CommandBars& Barres, int32_t& Index);
// Bar 12, the hidden command bar; Index from 1509 to 1552.
void CreerBarreCommandes(qb::CommandBars& Barres, int32_t& Index);
// The brush, filter and cut-out choosers, appended to the top bar (fixed
// captions; a missing caption ends the chooser there).
void CreerMenuPinceaux(qb::CommandBar& Barre);
void CreerMenuFiltres(qb::CommandBar& Barre);
void CreerMenuDetourage(qb::CommandBar& Barre);
// Bar 13, "Pagination", hidden until pagination editing starts.
void CreerBarrePagination(qb::CommandBars& Barres, const FenetresHebergees& fenetres);
// The status bar's panes (ids below), last of the build; Index moves by 3.
void CreerBarreEtat(qb::CommandBars& barres, int32_t& Index);
inline constexpr int32_t PaneCommutateurs = 50; // previous and next page (switches 51, 52)
inline constexpr int32_t PaneNumeroPage = 1;    // "Page 1/1"
inline constexpr int32_t PaneMessages = 2;      // hints and messages
// Bars 5, 6 and 7: drawing tools, retouch tools, colours.
void ConstruireBarreDessin(qb::CommandBars& barres, int32_t& compteur);
void ConstruireBarreRetouche(qb::CommandBars& barres, int32_t& compteur);
void ConstruireBarreCouleurs(qb::CommandBars& barres, int32_t& compteur, const FenetresHebergees& fenetres,
                             const Ecran& ecran);

// The caption of a control that shows the product's web address: the home
// page's address as addresses.ini sets it, without its scheme; empty when
// none is set.
QString AdresseSite();
// While no home page is set, the control `id` of the bar (or of its pop-ups)
// that would show its address is hidden: it would be a blank, disabled row.
void MasquerSiteSansAdresse(qb::CommandBar* barre, int32_t id);

} // namespace mod_Chargement

#endif
