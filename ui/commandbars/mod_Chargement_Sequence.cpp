// The order in which the command bars are built, which fixes the bar numbers
// that the mode switch and other code use, and the steps that end the build.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"

namespace mod_Chargement {

namespace {

// An empty bar at the top that the mode switch keeps hidden.
qb::CommandBar* BarreCachee(qb::CommandBars& barres, const QString& nom) {
    qb::CommandBar* barre = barres.Add(nom, 0);
    barre->SetVisible(false);
    barre->EnableDocking(64);
    return barre;
}

} // namespace

int32_t ConstruireBarres(qb::CommandBars& barres, const FenetresHebergees& fenetres, const Ecran& ecran) {
    const bool echelle15 = ecran.twipsParPixelX == 15;
    int32_t compteur = CompteurRuban;
    ConstruireRuban(barres, compteur);
    CreerBarreMenu(barres, compteur);
    ConstruireBarreHaut(barres, compteur, echelle15);
    const int avantOptions = barres.Count();
    ConstruireBarreOptions(barres, compteur);
    // The bar is missing when its name's caption is: its groups' captions are still counted.
    qb::CommandBar* options = barres.Count() > avantOptions ? barres.Bar(barres.Count()) : nullptr;
    ConstruireGroupesOptions(barres, options, compteur, fenetres, ecran);
    ConstruireBarreDessin(barres, compteur);
    ConstruireBarreRetouche(barres, compteur);
    ConstruireBarreCouleurs(barres, compteur, fenetres, ecran);
    CreerBarrePublication(compteur, barres, fenetres, ecran);
    BarreCachee(barres, QStringLiteral("Publication 2"));
    CreerBarreChargementImage(barres, compteur);
    ConstructionBarres::Constructeur b(barres, compteur);
    b.Ajouter(BarreCachee(barres, QStringLiteral("Retouche sans image")), qb::ControlType::Label, 0,
              QStringLiteral(" "));
    CreerBarreCommandes(barres, compteur);
    CreerBarrePagination(barres, fenetres);

    // The user does not close the bars: the mode switch shows and hides them.
    const int nombre = barres.Count();
    for (int numero = 1; numero <= nombre; ++numero)
        if (qb::CommandBar* barre = barres.Bar(numero)) barre->SetCloseable(false);
    CreerBarreEtat(barres, compteur);
    // The finished bars are laid out, their controls' states brought up to date.
    if (barres.HasRibbon()) barres.RecalcLayout();
    barres.SetOption(24, 1);
    return compteur;
}

} // namespace mod_Chargement
