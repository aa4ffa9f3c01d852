/*
 * Lets the rest of the program drive the main window through plain functions, without holding the
 * window itself. Each request looks up its entry in the single table that Services returns and
 * calls it if the window has connected one. What happens otherwise depends on the helper:
 * SiFenetre does nothing, while SiConstruit and Appeler report the entry's name through Signaler.
 * Functions that answer a value choose their own fallback, such as null, an empty text or false.
 * The window therefore has to fill the table before these calls have an effect.
 */
#include "core/main_window.h"

#include "platform/not_built.h"

#include <QProgressBar>

namespace main_window {

namespace {
// Release builds (QB_RELEASE) ignore the name, so there an unconnected entry is passed over in
// silence whichever helper was used; the cast to void only keeps the unused parameter from raising
// a warning.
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
    // The entry's own result, if it has one, is dropped here, which is why the functions that
    // return a value test their entry themselves instead of using this helper.
    if (entree) entree(std::forward<Args>(args)...);
}
} // namespace

// Hands out a reference to the one table, so the window connects its entries by assigning to them.
// The wrappers read the table again at each call, and an entry that is set, replaced or emptied
// later takes effect at the next call.
ServicesFenetre& Services() {
    static ServicesFenetre services;
    return services;
}

// For entries without arguments that should be reported when they are not connected. The caller
// supplies the name because an empty entry carries nothing that could identify it.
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

// Null until the window has connected this entry, so callers have to test the pointer before using
// it.
QWidget* Fenetre() { return Services().Fenetre ? Services().Fenetre() : nullptr; }
void ChangeCommandBars(bool flag1, bool flag2) { SiFenetre(Services().ChangeCommandBars, flag1, flag2); }
void SetRibbonToGraphic() { SiFenetre(Services().SetRibbonToGraphic); }
void ExeRecent(uint8_t n) { SiFenetre(Services().ExeRecent, n); }
void ModifierTitrePinceau() { SiFenetre(Services().ModifierTitrePinceau); }
void ModifierTitreFiltre() { SiFenetre(Services().ModifierTitreFiltre); }
void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    SiFenetre(Services().ModifierCaptionCommande, barre, id, caption);
}
// An empty text can mean that no entry is connected as well as that the caption is empty; the
// caller cannot tell the two apart.
QString CaptionCommande(int32_t id) {
    return Services().CaptionCommande ? Services().CaptionCommande(id) : QString();
}
void ArreterTimerZoom() { SiFenetre(Services().ArreterTimerZoom); }
void ArreterTimerCaret() { SiFenetre(Services().ArreterTimerCaret); }
// Null when the entry is not connected; CacherProgression below relies on this to skip the bar.
QProgressBar* BarreProgression() {
    return Services().BarreProgression ? Services().BarreProgression() : nullptr;
}
void ShowRectangleSave() { SiFenetre(Services().ShowRectangleSave); }
void AfficherTexteEtat(const QString& texte) { SiFenetre(Services().AfficherTexteEtat, texte); }
void AfficherNumeroPage(int32_t page, int32_t nombre) { SiFenetre(Services().AfficherNumeroPage, page, nombre); }
void SelectionnerPoliceCourante() { SiFenetre(Services().SelectionnerPoliceCourante); }
QStringList PolicesListees() { return Services().PolicesListees ? Services().PolicesListees() : QStringList(); }
void ActualiserEtatsCommandes() { SiFenetre(Services().ActualiserEtatsCommandes); }
void RafraichirListeProjets() { SiFenetre(Services().RafraichirListeProjets); }
void ResetTransformContourImage() { SiFenetre(Services().ResetTransformContourImage); }

void SelectPane(int32_t n) { SiFenetre(Services().SelectPane, n); }
void ModifierTitreDetourer() { SiFenetre(Services().ModifierTitreDetourer); }
void ModifierTitreRemplissageMode() { SiFenetre(Services().ModifierTitreRemplissageMode); }
void ModifierTitreRemplissageType() { SiFenetre(Services().ModifierTitreRemplissageType); }
void AugmenterZoom() { SiFenetre(Services().AugmenterZoom); }
void DiminuerZoom() { SiFenetre(Services().DiminuerZoom); }
void ResetZoom() { SiFenetre(Services().ResetZoom); }
// A default QSize is -1 x -1, not 0 x 0, so isValid() tells an unconnected canvas from one of zero
// size.
QSize TailleCanevas() { return Services().TailleCanevas ? Services().TailleCanevas() : QSize(); }
void ModifierAffichage() { SiFenetre(Services().ModifierAffichage); }
void ModifierStyle() { SiFenetre(Services().ModifierStyle); }
void Modifierbalance() { SiFenetre(Services().Modifierbalance); }
void AfficherRegles(bool visibles) { SiFenetre(Services().AfficherRegles, visibles); }
void ActuEditionMasque(bool enCours) { SiFenetre(Services().ActuEditionMasque, enCours); }
void AfficherBarre(int32_t numero, bool visible) { SiFenetre(Services().AfficherBarre, numero, visible); }
void AfficherBarreEtat(bool visible) { SiFenetre(Services().AfficherBarreEtat, visible); }
void DemarrerTimerCaret() { SiFenetre(Services().DemarrerTimerCaret); }
void FocusCanevas() { SiFenetre(Services().FocusCanevas); }
void Fermer() { SiFenetre(Services().Fermer); }
void ModifierListIndexCommande(int32_t barre, int32_t id, int index1) {
    SiFenetre(Services().ModifierListIndexCommande, barre, id, index1);
}
// Without a connected entry the answer is 0, the same value a connected one is free to return.
int ListIndexCommande(int32_t barre, int32_t id) {
    return Services().ListIndexCommande ? Services().ListIndexCommande(barre, id) : 0;
}
void RemplirListeCommande(int32_t barre, int32_t id, const QStringList& entrees, int index1) {
    SiFenetre(Services().RemplirListeCommande, barre, id, entrees, index1);
}
void MarquerListeRubanModifiee() { SiFenetre(Services().MarquerListeRubanModifiee); }

namespace {
// A member that later work builds: run when connected, else reported.
template <class F, class... Args>
void SiConstruit(const F& entree, const char* nom, Args&&... args) {
    // Same call as SiFenetre, but a missing entry leaves a report outside release builds. Moving a
    // wrapper from one helper to the other changes only that report, not what a connected window
    // receives.
    if (entree)
        entree(std::forward<Args>(args)...);
    else
        Signaler(nom);
}
} // namespace

void ModifierLissage() { SiConstruit(Services().ModifierLissage, "frm_SVG::ModifierLissage"); }
void ReCalculCadres(int32_t index) { SiConstruit(Services().ReCalculCadres, "frm_SVG::ReCalculCadres", index); }
void ReaffecterAttributsTableau() {
    SiConstruit(Services().ReaffecterAttributsTableau, "frm_SVG::ReaffecterAttributsTableau");
}
void AccesRapide(int32_t n) { SiConstruit(Services().AccesRapide, "frm_SVG::AccesRapide", n); }
void ShowPopUp() { Appeler(Services().ShowPopUp, "frm_SVG::ShowPopUp"); }
void DeplierGroupePinceaux(int32_t groupe) {
    SiConstruit(Services().DeplierGroupePinceaux, "frm_SVG::DeplierGroupePinceaux", groupe);
}
void ReglerOpaciteRemplissage(double position) {
    // The reported name is that of the control concerned, not of the table entry, so a search for
    // the text of a report leads to this wrapper rather than to the entry's declaration.
    SiConstruit(Services().ReglerOpaciteRemplissage, "frm_SVG::SliderRemplissageOpacite", position);
}
void AfficherAttributsFenetre(int32_t opacite, double bordure, int32_t avecBordure) {
    SiFenetre(Services().AfficherAttributsFenetre, opacite, bordure, avecBordure);
}
void ReglerTransColor(double position) { SiFenetre(Services().ReglerTransColor, position); }
void ReglerBordureFenetre(bool avec) { SiFenetre(Services().ReglerBordureFenetre, avec); }
void FermerBordureColor() { Appeler(Services().FermerBordureColor, "frm_SVG::FermerBordureColor"); }
void HideBordureColor() { SiFenetre(Services().HideBordureColor); }
void ShowBordureColor() { SiFenetre(Services().ShowBordureColor); }
void AfficherModeCouleurBordure(bool serie15) {
    SiConstruit(Services().AfficherModeCouleurBordure, "frm_SVG::ActuBorderColor", serie15);
}
void ReglerRubanPinceau(int32_t opacite, int32_t transparence) {
    SiConstruit(Services().ReglerRubanPinceau, "frm_Controles::SliderOpacite", opacite, transparence);
}
void PositionnerAttenuation(double position) {
    SiConstruit(Services().PositionnerAttenuation, "frm_SVG::SliderAttenuation", position);
}
double BornerSeuilDetourage(double haut, double bas) {
    // Outcome of the limiting is left to the window. Without it bas comes back unchanged and haut
    // is ignored: a call with 80 and 30 answers 30, after the report.
    if (Services().BornerSeuilDetourage) return Services().BornerSeuilDetourage(haut, bas);
    Signaler("frm_SVG::SliderSeuil");
    return bas;
}

void CreerGradient() { Appeler(Services().CreerGradient, "frm_SVG::CreerGradient"); }
void ActuCouleurs(bool picker) { SiConstruit(Services().ActuCouleurs, "frm_SVG::ActuCouleurs", picker); }

void ReCalculAllCadres() { Appeler(Services().ReCalculAllCadres, "frm_SVG::ReCalculAllCadres"); }

bool AttenteCurseursPV() {
    QB_NOT_BUILT();
    return false;
}

bool AttenteRotationPV() {
    QB_NOT_BUILT();
    return false;
}


// Without a connected entry no tab counts as selected, whatever number is asked for.
bool OngletSelectionne(int32_t onglet) {
    return Services().OngletSelectionne ? Services().OngletSelectionne(onglet) : false;
}
void GelerAffichage(bool geler) { SiFenetre(Services().GelerAffichage, geler); }
void RedessinAutomatiqueCanevas(bool actif) {
    SiConstruit(Services().RedessinAutomatiqueCanevas, "frm_SVG::picDraw.AutoRedraw", actif);
}
void FigerCanevas(bool figer) { SiFenetre(Services().FigerCanevas, figer); }
void EffacerCanevas() { SiConstruit(Services().EffacerCanevas, "frm_SVG::picDraw.Cls"); }
void RecalculerBarres() { SiFenetre(Services().RecalculerBarres); }
void ModifierPaneVisible() { SiFenetre(Services().ModifierPaneVisible); }
void ResetKeyDown() { SiConstruit(Services().ResetKeyDown, "frm_SVG::ResetKeyDown"); }
void ActiverPane(int32_t n) { SiConstruit(Services().ActiverPane, "frm_SVG::DockingPaneManager.ActivatePane", n); }
void CacherInfoPanneaux() { SiFenetre(Services().CacherInfoPanneaux); }
void CacherInfoFiltreMasque() { SiFenetre(Services().CacherInfoFiltreMasque); }
void DemarrerTimerFiltre() { SiConstruit(Services().DemarrerTimerFiltre, "frm_SVG::TimerFiltre"); }
// The && keeps an empty entry from being called, which would throw for a std::function; a timer
// that is not connected counts as stopped.
bool TimerFiltreActif() { return Services().TimerFiltreActif && Services().TimerFiltreActif(); }
void ActuMaskEditCaption() { SiConstruit(Services().ActuMaskEditCaption, "frm_SVG::ActuMaskEditCaption"); }
void ActuColorSelectionVisible() {
    SiConstruit(Services().ActuColorSelectionVisible, "frm_SVG::ActuColorSelectionVisible");
}
void ActiverCommande(int32_t id, bool actif) { SiFenetre(Services().ActiverCommande, id, actif); }
void ActiverTimerProgression(bool actif) { SiFenetre(Services().ActiverTimerProgression, actif); }
void CacherProgression() {
    // The bar and its timer are handled separately: with no bar to hide, the request to stop the
    // timer is still made, so progress updates do not go on for want of a widget.
    if (QProgressBar* barre = BarreProgression()) barre->hide();
    ActiverTimerProgression(false);
}
void DemarrerTimerSaveDataImage() { SiFenetre(Services().DemarrerTimerSaveDataImage); }
void EcrireBoiteCouleur(const QString& curseur, int32_t valeur) {
    SiFenetre(Services().EcrireBoiteCouleur, curseur, valeur);
}
void PlacerCurseurCouleur(const QString& curseur, int32_t valeur) {
    SiFenetre(Services().PlacerCurseurCouleur, curseur, valeur);
}
void AfficherInfoFiltreMask() { SiFenetre(Services().AfficherInfoFiltreMask); }
std::optional<MesureCurseur> MesurerCurseurCouleur(const QString& curseur) {
    // An empty optional says that nothing could be measured, which a record filled with zeros
    // would not show; callers must test it before reading the measurements.
    if (!Services().MesurerCurseurCouleur) return std::nullopt;
    return Services().MesurerCurseurCouleur(curseur);
}
void ActiverSliderConvertTo(bool actif) { SiFenetre(Services().ActiverSliderConvertTo, actif); }
void cmdPicker_Click() { SiConstruit(Services().cmdPicker_Click, "frm_SVG::cmdPicker_Click"); }
void ModifierTexteCommande(int32_t barre, int32_t id, const QString& texte) {
    SiFenetre(Services().ModifierTexteCommande, barre, id, texte);
}
void ReglerInterligne(double interligne) { SiFenetre(Services().ReglerInterligne, interligne); }

} // namespace main_window
