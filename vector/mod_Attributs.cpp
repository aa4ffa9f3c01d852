/*
 * Moves attribute values both ways between the drawing objects and the controls that show them.
 * Towards the controls, the current object and the tool mode are condensed into one view, which is
 * then handed to the colour picker, the main window and the pane. Towards the objects, the opacity
 * goes into gradient colours, while a picture gets its brush rebuilt through a colour matrix. The
 * picture preview runs in order: prepare a source copy, record the wanted values, compute, put the
 * result on the object, release. One mutex guards its shared state, and ActionEnCours, lowered
 * when an application ends, blocks display refreshes until then.
 */
#include "vector/mod_Attributs.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "document/mod_Tableau.h"
#include "platform/vb_numbers.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_Attributs.h"
#include "ui/frm_Controles.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QTransform>
#include <cmath>
#include <mutex>

using namespace tool_modes;

namespace mod_Attributs {

namespace {

namespace D = mod_Declaration;

// May be null, so callers test it before use.
ObjetDessin* Courant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

// Locked objects count too: a caller that must spare them tests Verrouille itself.
bool Cible(const ObjetDessin& o, size_t k) { return vb::IsTrue(o.Selectionne) || int32_t(k) == D::ObjetCourant; }

// The tools during which the pane keeps what it shows. Bezier and freehand belong here only while
// TypeEnveloppePV is not 0.
bool PaneLaisse() {
    const int32_t m = D::ModeOutil;
    if (m == OutilRetouche || m == OutilTransformation || m == OutilCalligraphie) return true;
    return (m == OutilBezier || m == OutilMainLevee) && D::TypeEnveloppePV != 0;
}

// The button shown pressed for a stored marker size: code 1 (small) is
// button 0, code 0 (medium) button 1, code 2 button 2.
int32_t BoutonTaille(int32_t taille) {
    if (taille == 1) return 0;
    if (taille == 2) return 2;
    return 1;
}

// The alpha of the current gradient colour of the current object replaced
// by the current opacity; the editor strip and the fill brush follow.
void OpaciteDansCouleurCourante() {
    ObjetDessin* o = Courant();
    if (!o) return;
    // An index past the last colour falls back on the last one.
    const size_t i = std::min<size_t>(D::PointGradientCourant, o->CouleursRemplissage.size() - 1);
    const uint32_t c = uint32_t(o->CouleursRemplissage[i]);
    // Only the top byte changes: 0xFF336699 at opacity 128 becomes 0x80336699.
    o->CouleursRemplissage[i] = int32_t((c & 0x00FFFFFFu) | (uint32_t(D::Opacite & 0xFF) << 24));
    mod_Couleur::TracerGradientEditeur();
    mod_Fill::CreerBrushRemplissage();
}

// One colour pass over the current and selected unlocked objects.
void PasseCouleur() {
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        const ObjetDessin& o = D::Objets[k];
        // Compared with the saved index, because the loop itself moves ObjetCourant.
        if (!(vb::IsTrue(o.Selectionne) || int32_t(k) == D::ObjetCourantSauve) || vb::IsTrue(o.Verrouille)) continue;
        // The recolouring and the brush work on the current object, so each target becomes current
        // in turn. The caller puts the index back.
        D::ObjetCourant = int32_t(k);
        OpaciteDansCouleurCourante();
    }
    mod_Tracer::Redessiner(false);
}

// The preview: the copy made at the press, the values asked for and the
// last picture made. The job reads the first two under the lock and works
// on its own copies.
struct Apercu {
    std::mutex verrou;
    QImage source;
    ValeursImage demandees{};
    // The values `resultat` was made from, stored with it so that PoserApercuImage can tell
    // whether it is out of date.
    ValeursImage calculees{};
    QImage resultat;
    // True from a successful preparation until the release; without it nothing is computed.
    bool pret = false;
};
Apercu& EtatApercu() {
    static Apercu a;
    return a;
}

// Carries the values in a throwaway object, the form MatriceCouleurs takes. The order must stay
// that of ValeursCourantes, with saturation before brightness.
mod_Texture::Matrice5x5 Matrice(const ValeursImage& v) {
    ObjetDessin o;
    o.Opacite = int16_t(v[0]);
    o.Contraste = int16_t(v[1]);
    o.Saturation = int16_t(v[2]);
    o.Brillance = int16_t(v[3]);
    o.AjustementRouge = int16_t(v[4]);
    o.AjustementVert = int16_t(v[5]);
    o.AjustementBleu = int16_t(v[6]);
    return mod_Texture::MatriceCouleurs(o);
}

// A new brush starts without a transform, so the object's texture matrix is set on it again.
void DonnerBrosse(ObjetDessin& o, const QImage& image) {
    o.Brosse = std::make_shared<QBrush>(image);
    if (o.MatriceTexture) o.Brosse->setTransform(*o.MatriceTexture);
}

// The seven values from the last one applied to the picture preview, so a
// pass with nothing moved rebuilds nothing.
void PasseImage() {
    ObjetDessin* o = Courant();
    if (!o) return;
    // With no preview prepared, the texture is rebuilt from the object's file and drawn once.
    if (!ApercuPrepare()) {
        mod_Texture::CreerTextureObjet(D::ObjetCourant, o->FichierImage, false, false);
        if (o->Brosse && o->MatriceTexture) o->Brosse->setTransform(*o->MatriceTexture);
        mod_Tracer::Redessiner(false);
        return;
    }
    ValeursImage precedentes{};
    // `precedentes` starts at all zeros, which could also be real values: this flag lets the first
    // turn run whatever they are.
    bool premiere = true;
    // Goes round again while the adjustment lasts and the values have moved since the last turn
    // read them. The result of PoserApercuImage can be ignored, since this is the same test.
    while (vb::IsTrue(D::ReglageEnCours) && (premiere || ValeursCourantes() != precedentes)) {
        premiere = false;
        precedentes = ValeursCourantes();
        DemanderApercuImage();
        CalculerApercuImage();
        PoserApercuImage();
    }
}

} // namespace

QString LibelleEntier(double position) { return QString::number(vb::Int(position)); }
// The slider's middle, 255, reads as 0, and position 0 as -255.
QString LibelleContraste(double position) { return QString::number(vb::Int(position - 255)); }
// Tenths are dropped, not rounded: 1239 gives 123.
QString LibelleSaturation(double position) { return QString::number(vb::IntDiv(vb::CLng(position), 10)); }

// Language 0 is French and 2 Spanish; any other value gives English.
QString LibelleChemin(bool ferme, int32_t langue) {
    if (langue == 0) return ferme ? QStringLiteral("Chemin fermé") : QStringLiteral("Chemin ouvert");
    if (langue == 2) return ferme ? QStringLiteral("Cerrado") : QStringLiteral("Abierto");
    return ferme ? QStringLiteral("Closed path") : QStringLiteral("Opened path");
}

// Locked pictures count here, as they too make CalculerVue hide everything in a multiple
// selection.
bool SelectionContientImage() {
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        const ObjetDessin& o = D::Objets[k];
        if (Cible(o, k) && o.TypeObjet == object_kinds::GenreImage) return true;
    }
    return false;
}

// A selection whose only pictures are locked gives false, so AppliquerCouleur takes the colour
// pass, which skips them.
bool SelectionContientImageLibre() {
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        const ObjetDessin& o = D::Objets[k];
        if (Cible(o, k) && o.TypeObjet == object_kinds::GenreImage && !vb::IsTrue(o.Verrouille)) return true;
    }
    return false;
}

// False means that the display is to stay as it is, and `v` is then untouched. Otherwise `v` is
// reset first, so a field not set below keeps its default.
bool CalculerVue(bool garderEtoile, VueAttributs& v) {
    if (D::ActionEnCours || PaneLaisse()) return false;
    v = VueAttributs{};
    if (vb::IsTrue(D::MultiSelection) && SelectionContientImage()) {
        v.masquerTout = true;
        return true;
    }
    const ObjetDessin* o = Courant();
    if (D::ModeOutil == OutilTexte) {
        v.texte = true;
        v.garderMarqueurs = true;
    } else if (o) {
        v.opacite = o->Opacite;
        // The width goes through its text, as a spin reads it.
        const double largeur = QString::number(double(o->EpaisseurBordure)).toDouble();
        // A float 0.1 is slightly more than 0.1 as a double, and its text brings it back to 0.1. A
        // width of 0 shows as 1 in the window, while the pane gets the stored 0.
        v.bordureFenetre = largeur == 0 ? 1 : largeur;
        v.bordurePanneau = o->EpaisseurBordure;
        // With several objects selected the field keeps its default, as one object's border would
        // not speak for all.
        if (!vb::IsTrue(D::MultiSelection)) v.avecBordure = vb::IsTrue(o->AvecBordure) ? 1 : 0;
        v.alterne = o->ModeRemplissage != 1;
        if (o->TypeObjet == object_kinds::GenreImage) {
            v.image = true;
            v.contraste = o->Contraste;
            v.brillance = o->Brillance;
            v.saturation = o->Saturation;
            v.rouge = o->AjustementRouge;
            v.vert = o->AjustementVert;
            v.bleu = o->AjustementBleu;
            v.reglages = vb::IsTrue(o->AjustementsActifs);
        } else {
            // Tables keep their rows, columns and line style in the marker
            // fields: only kinds 0 to 4 are markers.
            v.marqueurs = o->TypeObjet <= object_kinds::GenreEtoile;
            v.garderMarqueurs = !v.marqueurs;
            if (v.marqueurs) {
                v.styleTrait = o->StyleTableau;
                v.boutonTaille = BoutonTaille(o->NbCaracteres);
            }
            v.libelleFerme = LibelleChemin(vb::IsTrue(o->Ferme), D::Langue);
        }
    }
    // Also reached in text mode, so the star values follow the current object there too.
    if (!garderEtoile && o) {
        v.etoile = true;
        v.branches = o->NbBranches;
        // The twist in hundredths of pi, rounded down: 0.785 gives 24.98, shown as 24.
        v.angle = vb::Int(double(o->TorsionEtoile) * 100 / 3.14159265);
        v.creux = o->CourbureEtoile;
    }
    return true;
}

void AfficherAttributs(bool garderEtoile) {
    VueAttributs v;
    if (!CalculerVue(garderEtoile, v)) return;
    const ObjetDessin* o = Courant();
    if (v.marqueurs && o) {
        // For these kinds the table fields hold marker data: columns the end marker, rows the
        // start marker, the character count the size.
        D::MarqueurFinCourant = o->NbColonnes;
        D::MarqueurDebutCourant = o->NbLignes;
        D::MarqueurMilieuCourant = o->MarqueurMilieu;
        D::TailleMarqueursCourante = o->NbCaracteres;
        D::StyleTraitCourant = o->StyleTableau;
    }
    // Stays true while the controls are being filled, and is lowered once the last value is
    // written.
    D::AffichageAttributsEnCours = vb::True;
    if (!v.masquerTout && !v.texte && o) {
        frmColorPicker::ReglerTransparence(v.opacite);
        main_window::AfficherAttributsFenetre(v.opacite, v.bordureFenetre, v.avecBordure);
    }
    // The pane may not exist; the other controls are filled all the same.
    if (frm_Attributs* pane = frm_Attributs::Instance()) pane->AfficherVue(v);
    if (v.etoile) {
        frm_Controles::spinEtoile1 = QString::number(v.branches);
        frm_Controles::spinEtoile2 = QString::number(v.angle);
        frm_Controles::spinEtoile3 = QString::number(v.creux);
    }
    D::AffichageAttributsEnCours = vb::False;
}

// Cell colouring comes first, then pictures, then plain colours. One unlocked picture among the
// targets is enough to take the picture branch, which works on the current object alone.
void AppliquerCouleur() {
    if (D::ModeOutil == OutilTableau && vb::IsTrue(D::ModeCouleurCellules)) {
        mod_Tableau::AppliquerCouleurFondCellules(true);
        D::Occupe = false;
    } else if (SelectionContientImageLibre()) {
        AppliquerReglagesImage();
    } else {
        // PasseCouleur both reads this saved index and overwrites ObjetCourant, so it must be set
        // before the pass and restored after it.
        D::ObjetCourantSauve = D::ObjetCourant;
        // Job 100's own repeat rule runs a further pass when the opacity
        // moved during this one.
        PasseCouleur();
        D::ObjetCourant = D::ObjetCourantSauve;
    }
    D::ActionEnCours = false;
}

void AppliquerReglagesImage() {
    ObjetDessin* o = Courant();
    if (o && o->TypeObjet == object_kinds::GenreImage) {
        PasseImage();
    } else if (o) {
        // The current object need not be the picture that led here: any other kind gets the
        // opacity in its gradient colour.
        OpaciteDansCouleurCourante();
        mod_Tracer::Redessiner(false);
    }
    D::ActionEnCours = false;
}

void ReinitialiserReglagesImage() {
    if (D::ActionEnCours) return;
    frmColorPicker::ReglerTransparence(255);
    main_window::ReglerTransColor(255);
    if (frm_Attributs* pane = frm_Attributs::Instance()) pane->ReinitialiserCurseurs();
    D::AffichageAttributsEnCours = vb::False;
    // Tested again because an action may have begun while the controls were being reset; nothing
    // is applied here in that case.
    if (D::ActionEnCours) return;
    // Raised before the call, since AppliquerCouleur lowers it on its way out.
    D::ActionEnCours = true;
    AppliquerCouleur();
}

void CreerGradientObjet() {
    ObjetDessin* o = Courant();
    if (!o) return;
    if (o->TypeObjet == object_kinds::GenreImage) {
        mod_Texture::CreerTextureObjet(D::ObjetCourant, o->FichierImage, false, false);
        if (o->Brosse && o->MatriceTexture) o->Brosse->setTransform(*o->MatriceTexture);
    } else if (o->TypeObjet == object_kinds::GenreTexte && o->TypeRemplissage == 8) {
        mod_Fill::CreerBrushRemplissage();
    } else {
        return;
    }
    mod_Tracer::Redessiner(false);
}

// ---- The picture preview ---------------------------------------------------

bool PreparerApercuImage() {
    ObjetDessin* o = Courant();
    if (!o || o->TypeObjet != object_kinds::GenreImage) return false;
    mod_AccepterAnnulerAffecter::PreparerImageObjet();
    QImage source = D::sImage;
    if (source.isNull()) {
        // No working picture: the display copy of the file, without the
        // adjustments, taken from a plain build of the brush.
        const vb::Bool16 actifs = o->AjustementsActifs;
        // Switched off for this build only: adjustments already in the source would be applied a
        // second time by the preview's matrix.
        o->AjustementsActifs = vb::False;
        mod_Texture::CreerTextureObjet(D::ObjetCourant, o->FichierImage, false, false);
        o->AjustementsActifs = actifs;
        if (o->Brosse) source = o->Brosse->textureImage();
    }
    if (source.isNull()) return false;
    Apercu& a = EtatApercu();
    std::lock_guard lock(a.verrou);
    // ARGB32 is not premultiplied, so the matrix meets the colours themselves rather than colours
    // scaled by their alpha.
    a.source = source.convertToFormat(QImage::Format_ARGB32);
    a.pret = true;
    return true;
}

// Drops both pictures but leaves the object's brush, which keeps showing the last preview put on
// it.
void LibererApercuImage() {
    Apercu& a = EtatApercu();
    std::lock_guard lock(a.verrou);
    a.source = QImage();
    a.resultat = QImage();
    a.pret = false;
}

bool ApercuPrepare() {
    Apercu& a = EtatApercu();
    std::lock_guard lock(a.verrou);
    return a.pret;
}

// All zeros without a current object. Matrice reads the values back by position, so both must
// change together.
ValeursImage ValeursCourantes() {
    const ObjetDessin* o = Courant();
    if (!o) return {};
    return {o->Opacite, o->Contraste, o->Saturation, o->Brillance, o->AjustementRouge, o->AjustementVert,
            o->AjustementBleu};
}

void DemanderApercuImage() {
    Apercu& a = EtatApercu();
    // Read before the lock is taken, which then covers only the assignment.
    const ValeursImage v = ValeursCourantes();
    std::lock_guard lock(a.verrou);
    a.demandees = v;
}

void CalculerApercuImage() {
    Apercu& a = EtatApercu();
    QImage image;
    ValeursImage v;
    {
        std::lock_guard lock(a.verrou);
        if (!a.pret) return;
        // A deep copy: each preview starts from the untouched source, so adjustments never pile up
        // from one to the next.
        image = a.source.copy();
        v = a.demandees;
    }
    // Done without the lock, so that new values can be asked for during the computation.
    mod_Texture::AppliquerMatriceCouleurs(image, Matrice(v));
    std::lock_guard lock(a.verrou);
    // Picture and values are stored under one lock, so a reader never pairs a picture with
    // another's values.
    a.resultat = image;
    a.calculees = v;
}

// True asks for another round: a picture made at opacity 200 is out of date if the object now says
// 180 and the adjustment is still going on.
bool PoserApercuImage() {
    Apercu& a = EtatApercu();
    QImage image;
    ValeursImage v;
    {
        std::lock_guard lock(a.verrou);
        image = a.resultat;
        v = a.calculees;
    }
    ObjetDessin* o = Courant();
    if (!o || o->TypeObjet != object_kinds::GenreImage || image.isNull()) return false;
    DonnerBrosse(*o, image);
    mod_Tracer::Redessiner(false);
    return vb::IsTrue(D::ReglageEnCours) && ValeursCourantes() != v;
}

// Null until a first preview is computed, and again after the release.
QImage DernierApercu() {
    Apercu& a = EtatApercu();
    std::lock_guard lock(a.verrou);
    return a.resultat;
}

} // namespace mod_Attributs
