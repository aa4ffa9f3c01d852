/*
 * Keeps a mask in three forms: a texture brush with a placement, a picture of the working size,
 * and a raw file on disk. Solid colours and picture files set the texture, from which
 * RecreerMasque fills MaskImage; the raw file is read straight into MaskImage. Edit mode puts the
 * working picture aside in memory and on disk, makes the mask the working picture, then stores the
 * mask and brings the picture back. The state is shared through mod_Declaration, so order matters:
 * painters end before their pictures are replaced, and the mask is saved before it is freed.
 */
#include "filters/mask/mod_Mask.h"

#include "brushes/mod_BrosseSub.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "document/undo_files.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "ui/frm_Brush.h"
#include "ui/frm_TipMasque.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QString>
#include <QTransform>

#include <utility>

namespace mod_Mask {

namespace D = mod_Declaration;
namespace P = mask_pictures;

namespace {

bool FondNoir() { return vb::IsTrue(D::MasqueFondNoir); }
bool Repetee() { return vb::IsTrue(D::TextureRepetee); }


// The mask texture: a picture, repeating or stopped, placed by its matrix.
void DefinirTexture(const QImage& image, bool repetee, const QTransform& placement = QTransform()) {
    // MaskMatrix is not touched here: callers that bake the placement into the picture reset it
    // themselves, and ChargerImageMasque may want to keep it.
    D::MaskTexture = QBrush(image);
    D::MaskTexture.setTransform(placement);
    D::MaskTextureRepetee = repetee;
}

// One small tile set to repeat covers a picture of any size, so the texture does not depend on the
// working size. Before start-up has finished, the call does nothing.
void CreerMasqueSolide(QRgb couleur) {
    if (!D::DemarrageTermine) return;
    DefinirTexture(P::Tuile(couleur), true);
    RecreerMasque();
}

// The mask from a picture of any size read from a raw file: stretched to the
// working picture, with a stopped texture of its own.
void MasqueDepuisImageBrute(const QImage& lue) {
    // Freeing first also resets the placement and lowers ImageMasqueChargee. MasqueDepuisDonnees
    // then records that the mask came from raw data; ChargerImageMasque lowers it for a mask from
    // a picture file.
    LibererMasqueSeul();
    D::MaskImage = mod_PreparationFinir::Reechantillonner(lue, D::ImageLargeur, D::ImageHauteur);
    DefinirTexture(D::MaskImage, false);
    D::MasqueDepuisDonnees = vb::True;
}

// While the mask is edited it is the working picture: the edit step ends
// in the brush sub-mode and the raster view shows it.
void FinirEdition() {
    if (D::SousModeOutil != tool_modes::RetouchePinceau) D::SousModeOutil = tool_modes::RetouchePinceau;
    mod_PreparationFinir::Finir(false);
    mod_Tracer::RedessinerImage();
}

// The working picture gets its own copy, so the mask can be freed afterwards, as OuvrirMasque
// does.
void RendreMasqueEditable() {
    mod_PreparationFinir::RemplacerImageCourante(D::MaskImage.copy());
    mod_PreparationFinir::SauverImageCourante();
    FinirEdition();
}

void LibererVuesCanaux() {
    for (QImage* vue : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *vue = QImage();
}

} // namespace

// Frees the mask in memory only. The raw file and MasqueExistant stay as they are, so
// ChargerDataMask can bring a stored mask back.
void LibererMasqueSeul() {
    D::MaskTexture = QBrush();
    D::MaskImage = QImage();
    D::sMaskImage = QImage();
    D::MaskMatrix = QTransform();
    // The stretch setting (command 3925) is offered again once no mask picture is held.
    D::ImageMasqueChargee = vb::False;
}

void CreerMasqueNoir() { CreerMasqueSolide(qRgb(0, 0, 0)); }

void CreerMasqueUniforme(int32_t niveau) {
    // Only the low eight bits count, so the level wraps instead of being limited: 300 gives 300 -
    // 256 = 44, and -1 gives 255.
    const int g = niveau & 0xFF;
    CreerMasqueSolide(qRgb(g, g, g));
}

void CreerMasqueBlanc() { CreerMasqueSolide(qRgb(255, 255, 255)); }

void RecreerMasque() {
    // The reduced copy belongs to the former mask, so it is dropped here; CreerMasqueReduit makes
    // a new one. The mask is drawn at once only while it is being placed.
    D::sMaskImage = QImage();
    D::MaskImage = P::ImageRemplie(D::MaskTexture, D::MaskTextureRepetee, D::ImageLargeur, D::ImageHauteur,
                                   FondNoir());
    if (vb::IsTrue(D::TransformerMasque)) DessinerMasque();
}

namespace {
// Scaling about the picture's origin: the texture and the placement matrix
// take it after what they hold.
void MettreTextureALEchelle(double facteur) {
    // A mask without a texture has nothing to scale. With a factor of 2, a texture shifted by 30
    // pixels ends up shifted by 60, since the shift is scaled too; a factor of 0.5 then takes it
    // back to 30. MaskImage is not refilled here, so RecreerMasque is needed before its pixels
    // show the new scale.
    if (D::MaskTexture.style() != Qt::TexturePattern) return;
    D::MaskTextureRepetee = Repetee();
    const QTransform echelle = QTransform::fromScale(facteur, facteur);
    D::MaskTexture.setTransform(D::MaskTexture.transform() * echelle);
    D::MaskMatrix = D::MaskMatrix * echelle;
    DessinerMasque();
}
} // namespace

void AgrandirTextureMasque() { MettreTextureALEchelle(2); }
void ReduireTextureMasque() { MettreTextureALEchelle(0.5); }

void CreerTextureMasque() {
    // MaskImage already has the placement drawn into it. The new texture therefore starts without
    // one and the matrix is reset; keeping it would apply the same move twice.
    DefinirTexture(D::MaskImage, Repetee());
    D::MaskMatrix = QTransform();
}

void CreerMasqueReduit() {
    // Without a mask picture, the earlier reduced copy is left as it is.
    if (D::MaskImage.isNull()) return;
    D::sMaskImage =
        mod_PreparationFinir::Reechantillonner(D::MaskImage, D::LargeurImageComplete, D::HauteurImageComplete);
}

void CopierMasqueTravail() {
    if (D::MaskImage.isNull()) return;
    // The old painter ends before its picture is replaced, and a new one is opened on the copy.
    // The copy is a deep one, so work on it leaves MaskImage unchanged until RecreerTextureTravail
    // carries it over.
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = D::MaskImage.copy();
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
}

void RecreerTextureTravail() {
    // The painter is closed so that the copy is taken from a finished picture, then reopened on
    // the same work picture. RecreerMasque must come last, as it fills MaskImage from the new
    // texture.
    D::curImageBlancheGraphics.reset();
    DefinirTexture(D::curImageBlanche.copy(), Repetee());
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    RecreerMasque();
}

void ReporterTravailSurMasque() {
    // Draws the work picture through MaskMatrix into a new picture, so the placement becomes part
    // of its pixels. The matrix is then reset, or the next call would move the picture again.
    D::curImageBlancheGraphics.reset();
    // The brush holds its own reference to the old pixels, which lets curImageBlanche be replaced
    // below while the brush is still in use.
    QBrush texture(D::curImageBlanche);
    texture.setTransform(D::MaskMatrix);
    // A repeating texture covers every pixel: only a stopped one needs its ground.
    QImage travail(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!travail.isNull()) {
        travail.fill(Qt::transparent);
        P::Remplir(travail, texture, Repetee(), !Repetee(), FondNoir());
    }
    D::curImageBlanche = travail;
    if (!D::curImageBlanche.isNull())
        D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    D::MaskMatrix = QTransform();
}

void CopierMasqueDansImage() {
    // Fills from the texture rather than from MaskImage, so a placement not yet drawn into the
    // picture is included. The mask is then freed, and curImage holds its one copy in memory.
    QImage image(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        P::Remplir(image, D::MaskTexture, D::MaskTextureRepetee, !Repetee(), FondNoir());
    }
    mod_PreparationFinir::RemplacerImageCourante(image);
    LibererMasqueSeul();
}

void ChargerImageMasque(bool garderMatrice) {
    if (!D::DemarrageTermine) return;
    // With no file remembered, the entry selected in the mask library is used. If there is none
    // either, the mask stays as it is.
    if (D::FichierMasque.isEmpty()) {
        const QString element = frm_Brush::ElementMaskSelectionne();
        if (!element.isEmpty()) D::FichierMasque = DossierBibliotheque() + element;
    }
    if (D::FichierMasque.isEmpty()) return;
    D::MaskTexture = QBrush();
    float echelle = 1;
    const QImage reduite = P::ImageReduite(D::FichierMasque, &echelle);
    if (reduite.isNull()) return;
    D::EchelleTextureMasque = echelle;
    // The picture may have been reduced on loading, so its scale is recorded before the texture is
    // set. PlacementChargement works out the placement from the stretch setting and, with
    // `garderMatrice`, from the present matrix.
    DefinirTexture(reduite, Repetee(),
                   P::PlacementChargement(reduite, vb::IsTrue(D::ImageEtiree), garderMatrice, D::MaskMatrix,
                                          D::ImageLargeur, D::ImageHauteur));
    RecreerMasque();
    D::ImageMasqueChargee = vb::True;
    D::MasqueDepuisDonnees = vb::False;
    // The raw file is rewritten only for a new placement in the fill modes above 2, which take the
    // mask as their source.
    if (!garderMatrice && D::SousModeOutil == tool_modes::RetoucheMotif && D::ModeRemplissage > 2) SauverDataMask();
}

void OuvrirMasque(const QString& path) {
    // While the blend layer is edited, the same command opens a new layer instead of a mask.
    if (vb::IsTrue(D::EditionFusion)) {
        mod_Fusion::OuvrirImageFusion(path);
        return;
    }
    QString chemin = path.isEmpty() ? qb::AskOpenFileName(QString(), FiltreImagesMasque(), DossierBibliotheque(),
                                                          main_window::Fenetre())
                                    : path;
    const busy_cursor::CurseurAttenteTemporaire attente;
    if (chemin.endsWith(QChar(0))) chemin.chop(1);
    if (chemin.isEmpty() || !ExtensionMasqueAcceptee(chemin)) return;
    D::FichierMasque = chemin;
    // An opened picture always covers the working picture.
    const vb::Bool16 etiree = D::ImageEtiree;
    // The stretch setting is forced on for this load and the user's value returns after it;
    // drawing is held back in between.
    D::ImageEtiree = vb::True;
    D::DessinMasqueSuspendu = vb::True;
    ChargerImageMasque(false);
    D::DessinMasqueSuspendu = vb::False;
    D::ImageEtiree = etiree;
    const bool panneau = vb::IsTrue(D::FiltreMasqueOuvert), edition = vb::IsTrue(D::EditionMasque);
    // Three outcomes: in edit mode the mask becomes the working picture; with the panel closed it
    // goes to the raw file; with the panel open and no edit, it is handled further below and not
    // stored here.
    if (edition) RendreMasqueEditable();
    else if (!panneau) SauverDataMask();
    // The mask stays in memory for an open panel, or for the fill sub-mode outside edit mode.
    // Elsewhere it is freed, its pixels being in the raw file or the working picture by then.
    if (!panneau && !(D::SousModeOutil == tool_modes::RetoucheMotif && !edition)) LibererMasqueSeul();
    if (!panneau) return;
    // The panel's inversion is still switched on, so it is applied to the new picture as well. The
    // texture is rebuilt afterwards, otherwise it would still show the picture before inversion.
    if (vb::IsTrue(D::MasqueInverse)) {
        InverserMasque();
        CreerTextureMasque();
    }
    // The placement is already drawn into MaskImage, so the work copy starts from an identity
    // matrix.
    D::MaskMatrix = QTransform();
    CopierMasqueTravail();
    if (vb::IsTrue(D::MasqueVisible)) DessinerMasque();
    else AppliquerMasque();
    D::MasqueTravailModifie = vb::False;
    D::MasqueModifie = vb::True;
}

// In edit mode the mask is the working picture, so the white mask replaces that too, along with
// its saved and reduced copies and its pixels. The raw file is written before LibererMasqueSeul,
// which would otherwise leave nothing to save.
void FermerMasque() {
    CreerMasqueBlanc();
    const bool edition = vb::IsTrue(D::EditionMasque);
    if (edition) {
        mod_PreparationFinir::RemplacerImageCourante(D::MaskImage.copy());
        mod_PreparationFinir::SauverImageCourante();
        mod_PreparationFinir::CreerImagesReduites();
        mod_PreparationFinir::CopierPixels(true);
    }
    // A closed mask is stored white.
    SauverDataMask();
    if (edition) FinirEdition();
    if (!(D::SousModeOutil == tool_modes::RetoucheMotif && !edition)) LibererMasqueSeul();
}

void SauverDataMask() { P::SauverBrut(D::MaskImage, P::CheminDataMask()); }

void SauverImageEnDataMask() { P::SauverBrut(D::curImage, P::CheminDataMask()); }

// Types 3 and 4 are stored from MaskImage; the other types are stored from the work copy in
// curImageBlanche.
void SauverMasqueTravail() {
    if (D::TypeMasque == 3 || D::TypeMasque == 4) SauverDataMask();
    else P::SauverBrut(D::curImageBlanche, P::CheminDataMask());
}

void ChargerDataMask() {
    QImage lue;
    // A missing file is passed over in silence, while a refused one gives a message. In both cases
    // the mask in memory stays as it was.
    switch (P::LireBrut(P::CheminDataMask(), lue)) {
    case P::Lecture::Absent: return;
    case P::Lecture::Refuse:
        vb::MsgBox(captions_propres::Texte(captions_propres::MasqueIllisible), vb::vbExclamation);
        return;
    case P::Lecture::Lu: MasqueDepuisImageBrute(lue); return;
    }
}

// Takes entry 0 of the picture undo folder as the mask. If it cannot be read for the present size,
// the current mask is kept.
void ChargerImageRacineEnMasque() {
    std::vector<uint8_t> pixels;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (!mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), w, h, pixels)) return;
    const QImage lue = mod_UndoRedoImage::ImagePixels(pixels, w, h);
    if (!lue.isNull()) MasqueDepuisImageBrute(lue);
}

// What is freed depends on the fill mode. Modes 3 and 4 keep the mask, because they fill from it,
// and drop the channel views; mode 0 drops both.
void LibererMasque() {
    switch (D::ModeRemplissage) {
    case 0:
        LibererMasqueSeul();
        LibererVuesCanaux();
        break;
    case 1:
    case 2:
        // The channel views are made while the mask is still held. If the grey one is missing,
        // they are tried again once the mask's memory has been released.
        mod_Remplissage::CreerVuesCanaux();
        LibererMasqueSeul();
        if (D::curImageGrey.isNull()) mod_Remplissage::CreerVuesCanaux();
        break;
    case 3:
    case 4: LibererVuesCanaux(); break;
    default: break;
    }
}

// The pattern brush is built once for fill type 1 and reused while its picture exists. Other types
// free it, so returning to type 1 builds it anew.
void PreparerBrosseMotif() {
    if (D::TypeRemplissage == 1) {
        if (D::MotifImage.isNull()) mod_BrosseSub::CreerBrosseMotif(false);
        return;
    }
    D::MotifTexture = QBrush();
    D::MotifImage = QImage();
    D::MotifMatrix.reset();
}

// ---- Mask edit mode ----

namespace {

void LibererTamponsRetouche() {
    // The brush keeps its painter on the working picture between strokes;
    // the picture is put aside and replaced next, the painter may not outlive it.
    D::curImageGraphics.reset();
    D::curImageRoot = QImage();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = D::sImage = D::sImageRoot = QImage();
    for (std::vector<uint8_t>* v : {&D::tabDone, &D::data, &D::DataRoot, &D::DataSource, &D::DataMask, &D::DataPinceau})
        v->clear();
    D::TopoReduc.clear();
}

// In these fill modes the mask is already in memory, so EditerMasque starts from it rather than
// from the raw file.
bool DepuisRemplissageMasque() { return D::SousModeOutil == tool_modes::RetoucheMotif && D::ModeRemplissage >= 3; }

// The state the end of the mode returns to, the working picture made from
// the untouched pixels where a preview had changed it.
int32_t EtatDeDepart() {
    // The codes are read back by RetournerAEtat: 1 and 2 stand for fill modes 3 and 4, 0 for the
    // other fills, 3 for a filter and 4 for the rest. Fill mode 4 thus gives 2 here, and 2 gives
    // mode 4 on return.
    int32_t etat = 4;
    switch (D::SousModeOutil) {
    case tool_modes::RetoucheMotif:
        if (D::ModeRemplissage == 3 || D::ModeRemplissage == 4) {
            mod_PreparationFinir::RestaurerImageCourante();
            etat = D::ModeRemplissage == 3 ? 1 : 2;
        } else {
            etat = 0;
        }
        D::TypeRemplissageSauve = D::TypeRemplissage;
        break;
    case tool_modes::RetoucheFiltre:
        etat = 3;
        // The preview is taken before CopierImageTravail replaces the working picture; in the
        // other order it would be lost. MontrerApercuFiltre shows it again on return.
        D::ApercuFiltreMisDeCote = D::curImage;
        mod_PreparationFinir::CopierImageTravail();
        D::FamilleFiltreSauvee = D::FamilleFiltre;
        D::FiltreCourantSauve = D::FiltreCourant;
        D::FiltreFlouSauve = D::FiltreFlou;
        D::FiltreMorphologieSauve = D::FiltreMorphologie;
        D::FiltreEffetSauve = D::FiltreEffet;
        break;
    case tool_modes::RetoucheMasque:
        if (vb::IsTrue(D::FiltreApplique)) mod_PreparationFinir::CopierImageTravail();
        break;
    default: break;
    }
    return etat;
}

// A stored picture stretched to the working size.
QImage Etiree(const QImage& lue) {
    return mod_PreparationFinir::Reechantillonner(lue, D::ImageLargeur, D::ImageHauteur);
}

// The working picture and its copies once it is in place.
void InstallerImageTravail(const QImage& image) {
    mod_PreparationFinir::RemplacerImageCourante(image);
    D::curImageRoot = D::curImage.copy();
    mod_PreparationFinir::CreerImagesReduites();
}

void MontrerEdition() { main_window::ActuEditionMasque(vb::IsTrue(D::EditionMasque)); }

void Signaler(int32_t caption, const QString& chemin) {
    vb::MsgBox(captions_propres::Texte(caption).arg(chemin), vb::vbExclamation);
}

// The filter's preview of the entry over the untouched picture the filter
// has just prepared from.
void MontrerApercuFiltre() {
    // The exchange empties the field on each path, so a preview is shown once at most. One whose
    // size no longer matches the working picture is dropped.
    const QImage apercu = std::exchange(D::ApercuFiltreMisDeCote, QImage());
    if (apercu.isNull() || apercu.size() != D::curImage.size()) return;
    mod_PreparationFinir::RemplacerImageCourante(apercu.convertToFormat(QImage::Format_ARGB32));
    mod_Tracer::RedessinerImage();
}

// The saved choices go back before Finir runs, so that the sub-mode is prepared with the fill or
// filter that was active on entry.
void RetournerAEtat(int32_t etat) {
    switch (etat) {
    case 1:
    case 2:
        D::SousModeOutil = tool_modes::RetoucheMotif;
        D::ModeRemplissage = etat == 1 ? 3 : 4;
        D::TypeRemplissage = D::TypeRemplissageSauve;
        mod_PreparationFinir::Finir(false);
        main_window::ModifierTitreRemplissageMode();
        main_window::ModifierTitreRemplissageType();
        mod_PreparationFinir::CopierPixels(false);
        // Raised for the fill that follows, which runs as an action in progress.
        D::ActionEnCours = true;
        mod_Remplissage::Remplir(true, false); // lowers the flag
        break;
    case 3:
        mod_Tracer::Redessiner(true);
        D::SousModeOutil = tool_modes::RetoucheFiltre;
        D::FamilleFiltre = D::FamilleFiltreSauvee;
        D::FiltreCourant = D::FiltreCourantSauve;
        D::FiltreFlou = D::FiltreFlouSauve;
        D::FiltreMorphologie = D::FiltreMorphologieSauve;
        D::FiltreEffet = D::FiltreEffetSauve;
        mod_PreparationFinir::Finir(false);
        MontrerApercuFiltre();
        main_window::ModifierTitreFiltre();
        break;
    default:
        mod_Tracer::Redessiner(true);
        D::SousModeOutil = tool_modes::RetouchePinceau;
        mod_PreparationFinir::Finir(false);
        // State 0 is a fill that did not use the mask; it comes back in the brush sub-mode like
        // state 4, with the action flag lowered and one more redraw.
        if (etat == 0) {
            D::ActionEnCours = false;
            mod_Tracer::RedessinerImage();
        }
        break;
    }
}

} // namespace

void EditerMasque() {
    D::EditionMasque = vb::True;
    if (vb::IsTrue(D::FiltreMasqueOuvert)) frm_MaskFiltre::Decharger();
    const bool existant = vb::IsTrue(D::MasqueExistant), depuisRemplissage = DepuisRemplissageMasque();
    // Nothing is freed yet: a stored mask that went missing leaves the picture as it is.
    if (existant && !depuisRemplissage && !mod_Api::FichierExiste(P::CheminDataMask())) {
        D::EditionMasque = vb::False;
        Signaler(captions_propres::MasqueEditeAbsent, P::CheminDataMask());
        return;
    }
    if (!existant && !vb::IsTrue(D::Preferences.TipMasqueMasque)) frm_TipMasque::AfficherModal(main_window::Fenetre());
    const busy_cursor::CurseurAttenteTemporaire attente;
    D::Effet3DParAngles = vb::True;
    // Must run before the buffers are freed and the sub-mode changes: it reads the present
    // sub-mode and restores the picture that is about to be put aside.
    D::EtatAvantEditionMasque = EtatDeDepart();
    main_window::ModifierTitreRemplissageMode();
    main_window::ModifierTitreRemplissageType();
    LibererTamponsRetouche();
    // With no mask yet, the picture itself is the starting mask: it is written to the raw file and
    // loaded back as MaskImage and its texture, from which CopierMasqueDansImage fills the working
    // picture.
    if (!existant && !depuisRemplissage) {
        SauverImageEnDataMask();
        ChargerDataMask();
    }
    // The picture is kept in memory and on disk, and the half-transparent backdrop is made from
    // it. These steps come before curImage is emptied, since each of them reads it.
    D::ImageMiseDeCote = D::curImage;
    P::SauverBrut(D::curImage, P::CheminCurImage());
    mod_Fusion::CreerTextureApercu();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    if (!existant || depuisRemplissage) {
        CopierMasqueDansImage();
    } else {
        QImage lue;
        if (P::LireBrut(P::CheminDataMask(), lue) != P::Lecture::Lu) {
            // Unreadable after all: back to the picture, out of the mode.
            mod_PreparationFinir::RemplacerImageCourante(D::ImageMiseDeCote);
            D::ImageMiseDeCote = D::ApercuFiltreMisDeCote = QImage();
            D::AncCurImageTexture = QBrush();
            D::EditionMasque = vb::False;
            mod_PreparationFinir::CreerImagesReduites();
            mod_Tracer::RedessinerImage();
            Signaler(captions_propres::MasqueEditeAbsent, P::CheminDataMask());
            return;
        }
        // The stored mask has been read, so the one in memory is no longer needed; the picture
        // read is stretched to the working size.
        LibererMasqueSeul();
        mod_PreparationFinir::RemplacerImageCourante(Etiree(lue));
    }
    InstallerImageTravail(D::curImage);
    MontrerEdition();
    if (D::SousModeOutil != tool_modes::RetouchePinceau) D::SousModeOutil = tool_modes::RetouchePinceau;
    mod_PreparationFinir::Finir(false);
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    // The earlier fill mode is not lost: EtatAvantEditionMasque holds it as 1 or 2 when the edit
    // began from mode 3 or 4.
    D::ModeRemplissage = 1;
    main_window::ModifierTitreRemplissageMode();
    D::TransformerMasque = D::MasqueVisible = vb::False;
}

// Sets the flag from the disk, so that a mask stored earlier is found again and not replaced by a
// copy of the picture in EditerMasque.
void RetrouverMasqueEnregistre() { D::MasqueExistant = vb::ToBool16(mod_Api::FichierExiste(P::CheminDataMask())); }

void FermerEditionMasque() {
    // Nothing has changed yet when the call is refused, so the mode simply goes on.
    if (D::ActionEnCours) return;
    if (!vb::IsTrue(D::Effet3DParAngles) && D::SousModeOutil == tool_modes::RetoucheEffet3D) return;
    D::EditionMasque = vb::False;
    D::MasqueExistant = vb::True;
    D::RetourEditionMasque = vb::True;
    MontrerEdition();
    const busy_cursor::CurseurAttenteTemporaire attente;
    // In the placement sub-mode the mask is still a moved texture; it is drawn into the working
    // picture so that the stored mask includes the move.
    if (D::SousModeOutil == tool_modes::RetoucheFusion) CopierMasqueDansImage();
    if (D::SousModeOutil != tool_modes::RetouchePinceau) {
        D::SousModeOutil = tool_modes::RetouchePinceau;
        mod_PreparationFinir::Finir(false);
    }
    LibererVuesCanaux();
    D::AncCurImageTexture = QBrush();
    LibererTamponsRetouche();
    // curImage is the edited mask until the picture returns below, so it is stored here, before it
    // is replaced.
    SauverImageEnDataMask();
    LibererMasqueSeul();
    const int32_t etat = D::EtatAvantEditionMasque;
    // States 1 to 3 go back to a mask fill or a filter, so the edited mask is also kept in memory,
    // with a stopped texture. For states 0 and 4 the raw file is enough.
    if (etat >= 1 && etat <= 3) {
        D::MaskImage = D::curImage.copy();
        DefinirTexture(D::MaskImage, false);
    }
    D::curImageRoot = QImage();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    QImage lue;
    // The file is preferred and stretched to the present working size. The picture must be in
    // place before RetournerAEtat, which fills or filters it.
    if (P::LireBrut(P::CheminCurImage(), lue) == P::Lecture::Lu) {
        InstallerImageTravail(Etiree(lue));
    } else {
        // The file is gone: the copy kept in memory brings the picture back.
        InstallerImageTravail(D::ImageMiseDeCote);
        Signaler(captions_propres::ImageMiseDeCoteAbsente, P::CheminCurImage());
    }
    D::ImageMiseDeCote = QImage();
    RetournerAEtat(etat);
    D::RetourEditionMasque = vb::False;
    D::EtatAvantEditionMasque = 0;
}

// Brings back the picture that an edit mode wrote to disk. If the file is missing or refused, the
// working picture stays as it is.
void ChargerImageCourante() {
    QImage lue;
    if (P::LireBrut(P::CheminCurImage(), lue) != P::Lecture::Lu) return;
    mod_PreparationFinir::RemplacerImageCourante(Etiree(lue));
    mod_PreparationFinir::SauverImageCourante();
    mod_PreparationFinir::Finir(false);
    mod_Tracer::RedessinerImage();
}

} // namespace mod_Mask
