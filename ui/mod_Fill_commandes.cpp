// The fill commands of the ribbon: a fill kind given to the selection, a
// transparency-gradient mode given to the current object.
#include "ui/mod_Fill.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

namespace mod_Fill {

namespace D = mod_Declaration;
using object_kinds::GenreImage;
using object_kinds::GenreTexte;

namespace {

constexpr int32_t CaptionGradientMultiple = 61;
constexpr int32_t CaptionImageMultiple = 62;
constexpr int32_t CaptionTransparenceMultiple = 63;
constexpr int32_t CaptionObjetVerrouille = 70;
constexpr int32_t CaptionGarderTexte = 37;

void Signaler(int32_t caption) { vb::MsgBox(mod_Caption::CaptionOuVide(caption), vb::vbOKOnly); }

// Several objects selected, or the current one locked: the command that
// works on the current object alone refuses, with its message.
bool Refuser(int32_t captionMultiple) {
    if (D::MultiSelection != 0) {
        Signaler(captionMultiple);
        return true;
    }
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (o && o->Verrouille != 0) {
        Signaler(CaptionObjetVerrouille);
        return true;
    }
    return false;
}

void EteindreCurseurTexte() {
    main_window::ArreterTimerCaret();
    D::CurseurTexteVisible = vb::False;
}

void Terminer() {
    main_window::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
}

// Plain colour, hatch and no fill: every selected unlocked object.
void AppliquerSansGradient(int32_t genre) {
    for (size_t i = 0; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        if (int32_t(i) != D::ObjetCourantSauve && o.Selectionne == 0) continue;
        if (o.Verrouille != 0) continue;
        D::ObjetCourant = int32_t(i);
        o.TypeRemplissage = uint8_t(genre);
        o.ModeTransparence = 0;
        o.ParametreTransparence = vb::False;
        if (o.TypeObjet == GenreImage) o.TypeObjet = 1;
        CreerBrushRemplissage();
    }
}

bool AppliquerGradient(int32_t genre) {
    if (Refuser(CaptionGradientMultiple)) return false;
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return true;
    mod_Couleur::TracerGradientEditeur();
    o->TypeRemplissage = uint8_t(genre);
    o->ModeTransparence = 0;
    if (o->TypeObjet == GenreImage) o->TypeObjet = 1;
    CreerBrushRemplissage();
    return true;
}

// A text object given up for its picture keeps none of its text resources.
void OterTexte(ObjetDessin& o) {
    for (RegionHandle& region : o.RegionsCaracteres) region.reset();
    for (RunTexte& run : o.Runs) {
        run.Brosse.reset();
        run.Police.reset();
        run.Format.reset();
    }
    o.RegionCadreTexte.reset();
    o.RegionPoignee1.reset();
    o.RegionPoignee2.reset();
    o.RegionPoignee3.reset();
}

// The picture file is asked for first: a cancelled dialog changes nothing,
// where converting first would leave a picture object without a picture.
bool AppliquerImage() {
    if (Refuser(CaptionImageMultiple)) return false;
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return true;
    QString fichier = mod_Creation::DemanderFichierImage();
    if (fichier.isEmpty()) return false;
    bool resteTexte = false;
    if (o->TypeObjet == GenreTexte) {
        resteTexte = vb::MsgBox(mod_Caption::CaptionOuVide(CaptionGarderTexte), vb::vbYesNo) == vb::vbYes;
        if (!resteTexte) OterTexte(*o);
    }
    o->TypeRemplissage = 8;
    o->ModeTransparence = 0;
    o->ParametreTransparence = vb::False;
    if (!resteTexte) {
        o->TypeObjet = GenreImage;
        o->MatriceTexture.reset();
        o->Matrice.reset();
    }
    mod_Creation::CreerObjetImage(fichier);
    if (resteTexte) {
        D::ModeOutil = tool_modes::OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
    return true;
}

// The transparency mode and its option chosen on the ribbon.
void DonnerModeTransparence(ObjetDessin& o) {
    o.ModeTransparence = uint8_t(D::ModeTransparence);
    o.ParametreTransparence = D::Option4105;
}

} // namespace

void AppliquerRemplissage() {
    D::ObjetCourantSauve = D::ObjetCourant;
    D::ModeOutil = tool_modes::OutilRemplissage;
    const int32_t genre = D::TypeRemplissageChoisi;
    bool fait = false;
    if (genre == 0 || genre == 6 || genre == 7) {
        AppliquerSansGradient(genre);
        fait = true;
    } else if (genre >= 1 && genre <= 5) {
        fait = AppliquerGradient(genre);
    } else if (genre == 8) {
        fait = AppliquerImage();
    } else {
        fait = true;
    }
    D::ObjetCourant = D::ObjetCourantSauve;
    if (!fait) return;
    main_window::ChangeCommandBars(false, false);
    EteindreCurseurTexte();
    Terminer();
}

void AppliquerModeTransparence() {
    if (D::MultiSelection != 0) {
        Signaler(CaptionTransparenceMultiple);
        return;
    }
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    DonnerModeTransparence(*o);
    D::ModeOutil = tool_modes::OutilTransparence;
    main_window::ChangeCommandBars(false, false);
    EteindreCurseurTexte();
    // Leaving the tool before may rebuild the page's records (glyph typing
    // combines its shapes into a new one on the way out), which moves every
    // object: the current one is looked up again, and a shape that took its
    // place takes the mode too, and shows it in the tool's list.
    o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) {
        Terminer();
        return;
    }
    if (o->ModeTransparence != uint8_t(D::ModeTransparence) || o->ParametreTransparence != D::Option4105) {
        DonnerModeTransparence(*o);
        mod_PreparationFinir::RemplirListeMode();
    }
    if (o->TypeObjet == GenreImage) {
        mod_PreparationFinir::InitialiserTableCourbe();
        if (o->ModeTransparence == 0) {
            D::sImage = QImage();
            main_window::CreerGradient();
        } else if (o->ModeTransparence <= 2) {
            mod_AccepterAnnulerAffecter::RestaurerImageTravail();
            main_window::CreerGradient();
        }
    } else {
        CreerBrushRemplissage();
    }
    Terminer();
}

} // namespace mod_Fill
