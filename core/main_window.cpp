#include "core/main_window.h"

#include "platform/not_built.h"

namespace main_window {

namespace {
void Signaler(const char* nom) {
#ifdef QB_RELEASE
    (void)nom;
#else
    qb::NotBuiltReached(nom);
#endif
}

// Calls a window entry when the window has connected it.
template <class F, class... Args>
void SiFenetre(const F& entree, Args&&... args) {
    if (entree) entree(std::forward<Args>(args)...);
}
} // namespace

ServicesFenetre& Services() {
    static ServicesFenetre services;
    return services;
}

void Appeler(const ServicesFenetre::Action& action, const char* nom) {
    if (action)
        action();
    else
        Signaler(nom);
}

void Redessiner(bool flag) {
    if (Services().Redessiner)
        Services().Redessiner(flag);
    else
        Signaler("mod_Tracer::Redessiner");
}

QWidget* Fenetre() { return Services().Fenetre ? Services().Fenetre() : nullptr; }
void ChangeCommandBars(bool flag1, bool flag2) { SiFenetre(Services().ChangeCommandBars, flag1, flag2); }
void SetRibbonToGraphic() { SiFenetre(Services().SetRibbonToGraphic); }
void ExeRecent(uint8_t n) { SiFenetre(Services().ExeRecent, n); }
void ModifierTitrePinceau() { SiFenetre(Services().ModifierTitrePinceau); }
void ModifierTitreFiltre() { SiFenetre(Services().ModifierTitreFiltre); }
void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    SiFenetre(Services().ModifierCaptionCommande, barre, id, caption);
}
void ArreterTimerZoom() { SiFenetre(Services().ArreterTimerZoom); }
void ArreterTimerCaret() { SiFenetre(Services().ArreterTimerCaret); }
QProgressBar* BarreProgression() {
    return Services().BarreProgression ? Services().BarreProgression() : nullptr;
}
void ShowRectangleSave() { SiFenetre(Services().ShowRectangleSave); }
void AfficherTexteEtat(const QString& texte) { SiFenetre(Services().AfficherTexteEtat, texte); }
void RafraichirListeProjets() { SiFenetre(Services().RafraichirListeProjets); }
void ResetTransformContourImage() { SiFenetre(Services().ResetTransformContourImage); }

void ActuCouleurs(bool picker) {
    Q_UNUSED(picker);
    QB_NOT_BUILT();
}

void ReCalculAllCadres() { Appeler(Services().ReCalculAllCadres, "frm_SVG::ReCalculAllCadres"); }

bool AttenteCurseursPV() {
    QB_NOT_BUILT();
    return false;
}

bool AttenteRotationPV() {
    QB_NOT_BUILT();
    return false;
}

} // namespace main_window
