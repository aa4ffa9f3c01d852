/*
 * Moves the pixels of a filter pass from a picture into a byte array and back, and closes the pass
 * and the job around it. A pass takes a picture set, fills the result array from the picture or
 * from the untouched source, lets its routine rewrite that array, then copies it back under the
 * canvas lock. The set is a record of pointers and sizes chosen from ApercuRapide when it is
 * built, so a later change of that flag does not redirect a pass under way. Endings that touch
 * controls go through SurInterfaceFaire, which runs them at once on the interface thread and
 * queues them from a worker.
 */
#include "filters/filter_frame.h"

#include "brushes/mod_Curseur.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "platform/slider.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "filters/state_filters.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <cstring>
#include <functional>

namespace filter_frame {

namespace D = mod_Declaration;

static_assert(sizeof(std::atomic<int32_t>) == sizeof(int32_t) && std::atomic<int32_t>::is_always_lock_free,
              "the pixel engine writes the progress value by address");

JeuImages Jeu() {
    JeuImages j;
    j.apercu = vb::IsTrue(D::ApercuRapide);
    if (j.apercu) {
        j.image = &D::sImage;
        j.resultat = &D::sData;
        j.source = &D::sDataRoot;
        j.selection = &D::sPixelSelected;
        j.largeur = D::LargeurApercu;
        j.hauteur = D::HauteurApercu;
    } else {
        j.image = &D::curImage;
        j.resultat = &D::data;
        j.source = &D::DataRoot;
        j.selection = &D::PixelSelected;
        j.largeur = D::ImageLargeur;
        j.hauteur = D::ImageHauteur;
    }
    return j;
}

// Reuses Jeu by lowering ApercuRapide for the length of one call, then puts the former value back
// so that the caller's mode is kept.
JeuImages JeuFinal() {
    const vb::Bool16 apercu = D::ApercuRapide;
    D::ApercuRapide = vb::False;
    const JeuImages j = Jeu();
    D::ApercuRapide = apercu;
    return j;
}

// The sides are widened before the product: 30000 x 20000 x 4 is 2,400,000,000, more than an
// int32_t can hold. A zero or negative side gives 0, which Couvre takes as a refusal rather than
// as an array that is large enough.
size_t Octets(int32_t largeur, int32_t hauteur) {
    if (largeur <= 0 || hauteur <= 0) return 0;
    return size_t(largeur) * size_t(hauteur) * 4;
}

bool Couvre(const std::vector<uint8_t>& tableau, int32_t largeur, int32_t hauteur) {
    const size_t n = Octets(largeur, hauteur);
    return n > 0 && tableau.size() >= n;
}

namespace {

// The format counts as much as the size: the copies below move largeur x 4 bytes a row, which is
// right only for a 32-bit picture.
bool ImageDuJeu(const JeuImages& jeu) {
    const QImage& image = *jeu.image;
    return !image.isNull() && image.width() == jeu.largeur && image.height() == jeu.hauteur &&
           image.format() == QImage::Format_ARGB32;
}

} // namespace

bool Verrouiller(const JeuImages& jeu) {
    if (!jeu.image || !jeu.resultat || !ImageDuJeu(jeu)) return false;
    const size_t ligne = size_t(jeu.largeur) * 4;
    // Every byte but the spare one is overwritten below: no clearing pass.
    jeu.resultat->resize(Octets(jeu.largeur, jeu.hauteur) + 1);
    jeu.resultat->back() = 0;
    // Reading through a const reference and constScanLine keeps Qt from detaching a shared
    // picture, which would duplicate all its pixels.
    const QImage& image = *jeu.image;
    for (int32_t y = 0; y < jeu.hauteur; ++y)
        std::memcpy(jeu.resultat->data() + ligne * size_t(y), image.constScanLine(y), ligne);
    return true;
}

// The picture is checked although its pixels are not read, because Deverrouiller will write to it.
// All checks come before the resize, so a refusal leaves the result array as it was.
bool VerrouillerDepuisSource(const JeuImages& jeu) {
    if (!jeu.image || !jeu.resultat || !jeu.source || !ImageDuJeu(jeu) || !Pret(jeu, {jeu.source})) return false;
    const size_t n = Octets(jeu.largeur, jeu.hauteur);
    jeu.resultat->resize(n + 1);
    std::memcpy(jeu.resultat->data(), jeu.source->data(), n);
    jeu.resultat->back() = 0;
    return true;
}

// Checks the set again instead of relying on the earlier lock: if the picture was replaced or
// resized in between, the result is dropped without a message.
void Deverrouiller(const JeuImages& jeu) {
    if (!jeu.image || !jeu.resultat || !ImageDuJeu(jeu) || !Couvre(*jeu.resultat, jeu.largeur, jeu.hauteur))
        return;
    const size_t ligne = size_t(jeu.largeur) * 4;
    // The canvas may be drawing this picture on the other thread.
    auto verrou = mod_Tracer::VerrouCanvas();
    // scanLine detaches a shared QImage first, so other QImage copies of this picture keep their
    // old pixels.
    QImage& image = *jeu.image;
    for (int32_t y = 0; y < jeu.hauteur; ++y)
        std::memcpy(image.scanLine(y), jeu.resultat->data() + ligne * size_t(y), ligne);
}

// A null pointer in the list counts as a missing array; an empty list passes.
bool Pret(const JeuImages& jeu, std::initializer_list<const std::vector<uint8_t>*> tableaux) {
    for (const std::vector<uint8_t>* t : tableaux)
        if (!t || !Couvre(*t, jeu.largeur, jeu.hauteur)) return false;
    return true;
}

// 16777216 is 256 x 256 x 256, one element for each 24-bit colour. The tests accept longer tables,
// so a spare element at the end does no harm.
bool TablesLab() {
    return D::TableL.size() >= 16777216 && D::TableA.size() >= 16777216 && D::TableB.size() >= 16777216 &&
           D::TableRouge.size() >= 31712226 && D::TableVert.size() >= 31712226 && D::TableBleu.size() >= 31712226;
}

// The array is static so that the pointer stays valid after the return.
const uint8_t* MasquePlage() {
    static const uint8_t masque[4] = {0, 0, 0, 0};
    return masque;
}

int32_t SelectionSeule() { return vb::IsTrue(D::RestreindreSelection) ? -1 : 0; }

const uint8_t* Selection(const JeuImages& jeu) { return jeu.selection->empty() ? nullptr : jeu.selection->data(); }

// An unrestricted pass is ready even with no selection array. A restricted one needs full cover,
// so after this check Selection can be null only when the switch is 0.
bool SelectionPrete(const JeuImages& jeu) {
    return SelectionSeule() == 0 || Couvre(*jeu.selection, jeu.largeur, jeu.hauteur);
}

int32_t Ecretage(const JeuImages& jeu) { return jeu.apercu && vb::IsTrue(D::Option3661) ? -1 : 0; }

// Gives the atomic's own address as a plain integer; the static_assert on size and lock-freedom
// above is what this cast rests on.
int32_t* Progression() { return reinterpret_cast<int32_t*>(&D::ValeurProgression); }

// Without an application the answer is true, so SurInterfaceFaire calls f directly and never hands
// a null receiver to invokeMethod.
bool SurInterface() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// From a worker, f runs after this function has returned, so it must hold its values by copy and
// not refer to the caller's locals.
void SurInterfaceFaire(std::function<void()> f) {
    if (SurInterface()) f();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

namespace {

// Each bit of retour is tested on its own, so they combine freely: RetourCommandes |
// RetourCurseurs is 3, which enables 3570 and 40000 and starts the holder's timer, and leaves the
// canvas and the cursor alone. The holder may not exist, hence the test of c.
void TerminerIci(uint32_t retour, int32_t saisies) {
    main_window::CacherProgression();
    if (retour & RetourCommandes) {
        main_window::ActiverCommande(3570, true);
        main_window::ActiverCommande(40000, true);
    }
    if (retour & RetourCommande3570) main_window::ActiverCommande(3570, true);
    if (retour & RetourBalance)
        for (int32_t id : {3652, 3653, 3654}) main_window::ActiverCommande(id, true);
    if (retour & RetourCanevasFige) {
        main_window::FigerCanevas(false);
        main_window::RedessinAutomatiqueCanevas(false);
    }
    mod_Filtre::ActiverSaisies(saisies, true);
    frm_Controles* c = frm_Controles::Instance();
    if (c && (retour & RetourCurseurs)) c->TimerEnabled.start();
    if (c && (retour & RetourSliderFlou) && c->SliderFlou) c->SliderFlou->setEnabled(true);
    if (retour & RetourCurseurFleche) mod_Curseur::AppliquerCurseurDessin(D::CurseurFleche);
    D::ActionEnCours = false;
}

} // namespace

void DemanderAnnulation() {
    SurInterfaceFaire([] { main_window::DemarrerTimerSaveDataImage(); });
}

// A preview pass ends with its drawing. For a final pass, ReglageEnCours is read when the function
// runs on the interface thread, not when the pass ended, so a slider released meanwhile counts as
// released. The result is noted even when the snapshot is skipped.
void FinirPasse(const JeuImages& jeu, bool sautReglage) {
    mod_Filtre::DessinerApercuFiltre(false, false);
    if (jeu.apercu) return;
    SurInterfaceFaire([sautReglage] {
        NoterResultat(true);
        if (!(sautReglage && vb::IsTrue(D::ReglageEnCours))) main_window::DemarrerTimerSaveDataImage();
    });
}

// The bars are refreshed only when the waiting flag goes from false to true, not on each later
// pass. Calling with false clears FiltreApplique but leaves a waiting result as it is.
void NoterResultat(bool applique) {
    D::FiltreApplique = vb::ToBool16(applique);
    if (!applique || vb::IsTrue(D::ResultatFiltreEnAttente)) return;
    D::ResultatFiltreEnAttente = vb::True;
    // The mask button (30300) shows on this flag; a slider's release
    // refreshed the bars before the pass that sets it.
    main_window::ActualiserEtatsCommandes();
}

void Terminer(uint32_t retour, int32_t saisies) {
    SurInterfaceFaire([retour, saisies] { TerminerIci(retour, saisies); });
}

} // namespace filter_frame
