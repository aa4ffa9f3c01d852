// The blend layer as a picture: made from the picture when the blend tool
// opens, loaded from a picture file, neutral grey, edited as the working
// picture, and the blend accepted as the new picture.
#include "filters/mask/mod_Fusion.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/state_mask.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
namespace P = mask_pictures;
namespace PF = mod_PreparationFinir;
using namespace tool_modes;

// The picture-sized layer with its stopped texture and a new placement.
void PrendreCalque(const QImage& calque) {
    // The layer is kept twice: FusionImage holds the pixels, FusionTexture the same picture as a
    // brush. A fresh brush has an identity transform, so FusionMatrix goes back to identity with
    // it and the two agree on the placement.
    D::FusionImage = calque;
    D::FusionTexture = QBrush(calque);
    D::FusionTextureRepetee = false;
    D::FusionMatrix = QTransform();
}

// A new picture shown as the layer: the blend shown so far is dropped.
void MontrerNouveauCalque() {
    // The layer is drawn first, so it appears even when no blend is chosen. TypeFusion drops to 0
    // before RafraichirFusion runs, so the refresh finds no blend selected.
    AfficherCalque();
    if (D::TypeFusion == 0) return;
    D::TypeFusion = 0;
    RafraichirFusion();
}

// A picture of another size drawn stretched over the working size.
QImage Etiree(const QImage& image) {
    // Proportions are not kept: a 100 x 100 picture on an 800 x 600 working size is stretched 8
    // times across and 6 times down. The result is null when the source is null or the target
    // cannot be allocated, so callers may receive a null layer.
    QImage cible(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (cible.isNull() || image.isNull()) return QImage();
    cible.fill(Qt::transparent);
    QPainter peintre(&cible);
    // Source mode writes the colour and alpha of the picture as they are, instead of blending them
    // with the ground. Smoothing is a quality choice: without it pixels are simply picked.
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, D::QualiteComposition == 1);
    peintre.drawImage(QRect(0, 0, D::ImageLargeur, D::ImageHauteur), image);
    return cible;
}

void FermerPanneauMasque(bool demander) {
    // A panel that is already closed makes the call do nothing, so callers need not test first.
    // With `demander`, an answer other than No raises AppliquerMasqueFiltre, and it is raised
    // before the panel is unloaded.
    if (!vb::IsTrue(D::FiltreMasqueOuvert)) return;
    if (demander && vb::MsgBox(mod_Caption::CaptionOuVide(918), vb::vbYesNo) != vb::vbNo)
        D::AppliquerMasqueFiltre = vb::True;
    frm_MaskFiltre::Decharger();
    D::FiltreMasqueOuvert = vb::False;
}

// The pixel-edit buffers of the picture being left.
void LibererTamponsEdition() {
    // The painter works on curImageBlanche, so it must end before that picture is released. A
    // QPainter may not outlive its device.
    D::curImageBlancheGraphics.reset();
    D::curImageRoot = D::curImageBlanche = D::sImage = D::sImageRoot = QImage();
    for (std::vector<uint8_t>* t : {&D::tabDone, &D::data, &D::DataRoot, &D::DataSource, &D::DataMask,
                                    &D::DataPinceau})
        std::vector<uint8_t>().swap(*t);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity of a
    // picture-sized buffer.
    std::vector<int32_t>().swap(D::TopoReduc);
}

void MontrerBoutonFermer(bool visible) {
    // The button is looked up by its object name. Without a window, or without a button of that
    // name, nothing happens.
    if (QWidget* fenetre = main_window::Fenetre())
        if (QWidget* bouton = fenetre->findChild<QWidget*>(QStringLiteral("cmdFermerEditFusion"))) {
            if (visible) bouton->adjustSize(); // its whole caption shows
            bouton->setVisible(visible);
        }
}

// Picks the layer being edited back up as a placed texture (the handles of
// sub-mode 9 move it), with the centre marker at the picture's middle.
void PlacerCalqueEdite() {
    // PrendreCalque fills both forms of the layer and resets the placement. The picture form is
    // then dropped, because the texture keeps its own reference to the pixels and is the part that
    // the handles move.
    PrendreCalque(D::curImage);
    D::FusionImage = QImage();
    // The marker is placed in displayed coordinates: a picture shown at 40 with a width of 300
    // gets its centre at 40 + 150 = 190. Dividing by 2.0 keeps the half of an odd size until CLng
    // makes a whole number of it.
    D::CentreRotationX = vb::CLng(D::ImagePositionX + D::ImageAffLargeur / 2.0);
    D::CentreRotationY = vb::CLng(D::ImagePositionY + D::ImageAffHauteur / 2.0);
}

// The put-aside picture back as the working picture: from CurImage.dat, or
// from memory when the file is gone (with one message).
void ReprendreImageMiseDeCote() {
    // The stored picture goes through Etiree and so fits the present working size, while the copy
    // from memory is put back as it is. Either way the memory copy is released afterwards, so a
    // second call would depend on the file alone.
    QImage lue;
    if (P::LireBrut(P::CheminCurImage(), lue) == P::Lecture::Lu) {
        mod_PreparationFinir::RemplacerImageCourante(Etiree(lue));
    } else {
        vb::MsgBox(captions_propres::Texte(captions_propres::ImageMiseDeCoteAbsente).arg(P::CheminCurImage()), vb::vbOKOnly);
        mod_PreparationFinir::RemplacerImageCourante(D::ImageMiseDeCote);
    }
    D::ImageMiseDeCote = QImage();
    // The root copy and the reduced pictures are derived from curImage, so they are rebuilt after
    // it has been replaced. Before that they would still show the layer.
    D::curImageRoot = D::curImage.copy();
    PF::CreerImagesReduites();
}

} // namespace

// ---- The layer of the blend tool ----

void CreerDataFusion() {
    // The old file goes first, so that a write that fails does not leave the layer of an earlier
    // picture to be loaded in its place.
    QFile::remove(P::CheminDataFusion());
    P::SauverBrut(D::curImage, P::CheminDataFusion());
}

// A layer that was edited by hand (CalqueFusionRetouche, set by FermerEditionFusion) is kept in
// its raw file and loaded again. Otherwise the file is first rewritten from the current picture,
// so the creation has to come before ChargerDataFusion.
void PreparerOutilFusion() {
    D::ImageEtiree = vb::True;
    if (!vb::IsTrue(D::CalqueFusionRetouche)) CreerDataFusion();
    ChargerDataFusion();
    mod_Filtre::PreparerTablesFiltre();
    mod_Filtre::DefinirGammaFixe06();
    mod_Filtre::DefinirGammasFixes();
    AfficherCalque();
    PF::SauverImageCourante();
    PF::CopierPixels(true);
    mod_UndoRedo::SauverEtat(true);
}

// The texture, picture and matrix are emptied before AfficherCalque, so that the redraw finds no
// layer. The raw layer file stays on disk for PreparerOutilFusion, which decides whether to reuse
// or rewrite it.
void QuitterOutilFusion() {
    mod_Filtre::LibererGammasFixes();
    std::vector<float>().swap(D::TableGammaFixe06);
    D::FusionTexture = QBrush();
    D::FusionImage = QImage();
    D::FusionMatrix = QTransform();
    AfficherCalque();
    mod_Filtre::LibererTablesFiltre();
    D::TypeFusion = 0;
}

// ---- Layer pictures ----

bool ImageCalqueAcceptee(const QString& chemin) {
    // The name alone decides, whatever its case; the content is not looked at. A name ending in
    // "tiff" needs its own test, because its last three letters are "iff", which is not in the
    // list.
    static const QStringList fins = {"bmp", "gif", "png", "jpg", "ico", "tif"};
    const QString bas = chemin.toLower();
    return fins.contains(bas.right(3)) || bas.right(4) == QLatin1String("tiff");
}

// Labels and patterns alternate, separated by bars. The first pair admits files of any type, which
// is why the chosen path still goes through ImageCalqueAcceptee.
QString FiltreImagesCalque() {
    return mod_Caption::CaptionOuVide(1037) + QStringLiteral("(*.*)|*.*|Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|"
                                                   "Gif (*.gif)|*.gif|PNG (*.png)|*.png|TIF (*.tif)|*.tif");
}

void ChoisirImageCalque() {
    QString chemin = qb::AskOpenFileName(QString(), FiltreImagesCalque(),
                                         D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Mask/"),
                                         main_window::Fenetre());
    // A closing NUL character would make the extension test fail, so it is cut off. An empty path
    // means that nothing was chosen, and the layer stays as it is.
    if (chemin.endsWith(QChar(0))) chemin.chop(1);
    if (!chemin.isEmpty()) DeposerImageCalque(chemin);
}

void DeposerImageCalque(const QString& chemin) {
    if (!ImageCalqueAcceptee(chemin)) return;
    busy_cursor::CurseurAttente();
    D::FichierCalque = chemin;
    // Conversion to ARGB32 gives the raw file one pixel format whatever the source was. A failed
    // read stays null through the conversion, and then the raw file and the shown layer are left
    // alone; the cursor is restored on both paths.
    const QImage lue = QImageReader(chemin).read().convertToFormat(QImage::Format_ARGB32);
    if (!lue.isNull()) {
        // The file keeps the picture at its own size; the layer is stretched.
        P::SauverBrut(lue, P::CheminDataFusion());
        PrendreCalque(Etiree(lue));
        MontrerNouveauCalque();
    }
    busy_cursor::CurseurFleche();
}

// The route taken by mod_Mask::OuvrirMasque while the layer is being edited. An empty `path` asks
// the user; a cancelled dialog yields an empty name, which ImageCalqueAcceptee refuses.
void OuvrirImageFusion(const QString& path) {
    QString chemin = path.isEmpty() ? qb::AskOpenFileName(QString(), FiltreImagesCalque(), QString(),
                                                          main_window::Fenetre())
                                    : path;
    if (chemin.endsWith(QChar(0))) chemin.chop(1);
    if (!ImageCalqueAcceptee(chemin)) return;
    busy_cursor::CurseurAttente();
    D::FichierCalque = chemin;
    // The user's stretch setting is forced on for this load and put back after it.
    // DessinMasqueSuspendu makes DessinerFusion and RedessinerFusionRapide return at once, so no
    // half-loaded layer is drawn in the meantime.
    const vb::Bool16 etiree = D::ImageEtiree;
    D::ImageEtiree = D::DessinMasqueSuspendu = vb::True;
    ChargerImageCalque(false);
    D::ImageEtiree = etiree;
    D::DessinMasqueSuspendu = vb::False;
    // In layer edit mode the working picture is the layer, so the loaded picture replaces curImage
    // as well. The copy keeps later edits away from FusionImage. A null layer leaves the working
    // picture untouched.
    if (!D::FusionImage.isNull()) {
        mod_PreparationFinir::RemplacerImageCourante(D::FusionImage.copy());
        PF::SauverImageCourante();
    }
    // The mask stays in its raw file.
    if (D::SousModeOutil != RetoucheMotif && !vb::IsTrue(D::FiltreMasqueOuvert)) {
        D::MaskTexture = QBrush();
        D::MaskImage = D::sMaskImage = QImage();
        D::MaskMatrix = QTransform();
    }
    busy_cursor::CurseurFleche();
}

// The blank layer takes the place of the working picture, and the saved and reduced copies are
// refreshed from it. If no blank layer could be made, the call stops before anything is replaced.
void FermerCalque() {
    CreerCalqueBlanc();
    if (D::FusionImage.isNull()) return;
    mod_PreparationFinir::RemplacerImageCourante(D::FusionImage.copy());
    PF::SauverImageCourante();
    PF::CreerImagesReduites();
    PF::CopierPixels(true);
    mod_Tracer::Redessiner(false);
    SauverDataFusion();
    // Finir runs only when the sub-mode really changes to selection; the final redraw is done in
    // both cases.
    if (D::SousModeOutil != RetoucheSelection) {
        D::SousModeOutil = RetoucheSelection;
        PF::Finir(false);
    }
    mod_Tracer::RedessinerImage();
    // The working picture received its own copy above, so the texture form can be dropped without
    // losing the blank layer.
    D::FusionTexture = QBrush();
    D::FusionImage = QImage();
    D::FusionMatrix = QTransform();
}

void CreerCalqueNeutre() {
    // In these three sub-modes the mask panel may be open; it is closed without a question, so
    // AppliquerMasqueFiltre keeps its value.
    if (D::SousModeOutil == RetoucheFiltre || D::SousModeOutil == RetoucheMasque ||
        D::SousModeOutil == RetoucheMasqueFusion)
        FermerPanneauMasque(false);
    QImage gris(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (gris.isNull()) return;
    // Each channel is 128, the middle of the 0 to 255 range, and fully opaque. The raw file and
    // the layer in memory receive the same picture, so reloading the file gives the same grey.
    gris.fill(qRgba(128, 128, 128, 255));
    P::SauverBrut(gris, P::CheminDataFusion());
    PrendreCalque(gris);
    MontrerNouveauCalque();
}

void AccepterFusion() {
    // The current picture already holds the blend, so accepting it means saving it as it stands.
    // TypeFusion goes to 0 first, which marks the blend as no longer pending.
    D::TypeFusion = 0;
    PF::SauverImageCourante();
    PF::CreerImagesReduites();
    PF::CopierPixels(true);
    mod_UndoRedo::SauverEtat(true);
    // The picture undo ring keeps no state of the blend tool by itself: the
    // accepted blend is pushed here, so that undo takes it back.
    mod_UndoRedoImage::EnregistrerEtat();
    D::sImageRoot = D::sImage = QImage();
}

// ---- Layer edit mode ----

void CreerTextureApercu() {
    // Draws the working picture at half opacity, as a backdrop texture for the edit modes;
    // mod_Mask::EditerMasque uses it too. It must be called while curImage is still the picture
    // and not yet the layer or mask. With no picture, the old texture is cleared.
    QImage demi(D::curImage.size(), QImage::Format_ARGB32);
    if (demi.isNull()) {
        D::AncCurImageTexture = QBrush();
        return;
    }
    demi.fill(Qt::transparent);
    {
        // The inner block ends the painter before the brush takes the picture. On the transparent
        // ground, an opaque pixel of alpha 255 ends up with an alpha of about 128.
        QPainter peintre(&demi);
        peintre.setOpacity(0.5);
        peintre.drawImage(0, 0, D::curImage);
    }
    D::AncCurImageTexture = QBrush(demi);
}

void ReinitialiserCurseursFiltre() {
    frm_Controles* c = frm_Controles::Instance();
    if (!c) return;
    // The flag stays raised while the sliders move, so that code reacting to a slider can tell
    // these moves from a user's drag. Only the sliders of the current filter are touched, and
    // missing ones are skipped.
    D::RetablissementEnCours = vb::True;
    auto poser = [](qb::Slider* curseur, double position) {
        if (curseur) curseur->SetPosition(position);
    };
    if (D::FamilleFiltre == 0 && D::FiltreCourant == 5) {
        poser(c->SliderVibrance, 0);
    } else if (D::FamilleFiltre == 0 && D::FiltreCourant == 6) {
        // Not every slider here rests at 0: the margin goes to 125 and the detail to 50.
        poser(c->SliderClair, 0), poser(c->SliderFonce, 0), poser(c->SliderMargeClairFonce, 125);
        poser(c->SliderPenteClairFonce, 0), poser(c->SliderVibranceCF, 0), poser(c->SliderDetailCF, 50);
    } else if (D::FamilleFiltre == 1) {
        poser(c->SliderFlou, 0);
    } else if (D::FamilleFiltre == 5) {
        poser(c->SliderSeuillage, 0);
    } else if (D::FamilleFiltre == 7 && D::FiltreEffet == 2) {
        poser(c->SliderEmboss, 0);
    }
    D::RetablissementEnCours = vb::False;
}

void EditerFusion() {
    D::EditionFusion = vb::True;
    if (vb::IsTrue(D::FiltreMasqueOuvert)) {
        FermerPanneauMasque(true);
        D::MasqueVisible = vb::False;
    }
    // With a blend showing, the answer decides which picture is put aside. No brings back the
    // picture without the blend and remembers its type, so that FermerEditionFusion can apply it
    // again to the edited layer. Yes keeps the blended picture and stores 0, so nothing is applied
    // on return.
    if (D::TypeFusion != 0) {
        const QString question = mod_Caption::CaptionOuVide(978) + QLatin1Char('\n') + mod_Caption::CaptionOuVide(979);
        if (vb::MsgBox(question, vb::vbYesNo) == vb::vbNo) {
            PF::CopierImageTravail();
            D::TypeFusionSauve = D::TypeFusion;
        } else {
            D::TypeFusionSauve = 0;
        }
    }
    busy_cursor::CurseurAttente();
    D::Effet3DParAngles = vb::True;
    ReinitialiserCurseursFiltre();
    LibererTamponsEdition();
    // The picture goes aside, on disk and in memory, while the layer is edited.
    QDir().mkpath(QFileInfo(P::CheminCurImage()).path());
    P::SauverBrut(D::curImage, P::CheminCurImage());
    // The memory copy backs up the file: ReprendreImageMiseDeCote falls back on it when the file
    // cannot be read. The assignment shares the pixels, and Qt separates them when one side is
    // changed.
    D::ImageMiseDeCote = D::curImage;
    CreerTextureApercu();
    QImage lue;
    // A layer retouched earlier is taken from its raw file. When there is none, or it cannot be
    // read, the layer now placed over the picture is copied into the working picture.
    if (vb::IsTrue(D::CalqueFusionRetouche) && P::LireBrut(P::CheminDataFusion(), lue) == P::Lecture::Lu) {
        mod_PreparationFinir::RemplacerImageCourante(Etiree(lue));
        D::FusionTexture = QBrush();
        D::FusionImage = QImage();
    } else {
        CopierCalqueDansImage();
    }
    D::curImageRoot = D::curImage.copy();
    PF::CreerImagesReduites();
    MontrerBoutonFermer(true);
    D::SousModeOutil = RetoucheFusion;
    PF::Finir(false);
    // Placed after Finir, when curImage already holds the layer; the texture is made from it.
    PlacerCalqueEdite();
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    busy_cursor::CurseurFleche();
}

void FermerEditionFusion() {
    // Leaving is refused while an action is running, and in the 3D effect sub-mode unless
    // Effet3DParAngles is set. Nothing has been changed at that point.
    if (D::ActionEnCours) return;
    if (!vb::IsTrue(D::Effet3DParAngles) && D::SousModeOutil == RetoucheEffet3D) return;
    D::EditionFusion = vb::False;
    D::CalqueFusionRetouche = vb::True;
    MontrerBoutonFermer(false);
    busy_cursor::CurseurAttente();
    // In the placement sub-mode the layer still lives in the moved texture, so it is drawn into
    // the working picture before being saved. Without this step the placement would be lost.
    if (D::SousModeOutil == RetoucheFusion) CopierCalqueDansImage();
    // Through the brush sub-mode, as mask editing ends: the selection
    // sub-mode would tell the user that no selection is active.
    if (D::SousModeOutil != RetouchePinceau) {
        D::SousModeOutil = RetouchePinceau;
        PF::Finir(false);
    }
    for (QImage* vue : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *vue = QImage();
    D::AncCurImageTexture = QBrush();
    LibererTamponsEdition();
    // The edited picture becomes the layer.
    P::SauverBrut(D::curImage, P::CheminDataFusion());
    D::FusionImage = QImage();
    D::FusionTexture = QBrush();
    D::FusionMatrix = QTransform();
    // Must follow the save of the layer, because it replaces curImage, which was the edited layer
    // until here.
    ReprendreImageMiseDeCote();
    mod_Tracer::Redessiner(true);
    // The stretch setting is put back after Finir, so that the change of sub-mode does not alter
    // it.
    const vb::Bool16 etiree = D::ImageEtiree;
    D::SousModeOutil = RetoucheMasqueFusion;
    PF::Finir(false);
    D::ImageEtiree = etiree;
    D::ActionEnCours = false;
    mod_Tracer::RedessinerImage();
    // The blend type put aside on entry comes back and is applied with the edited layer. A type of
    // 0 or a level of 0 gives nothing to apply, and ActionEnCours then stays lowered.
    D::TypeFusion = D::TypeFusionSauve;
    if (D::TypeFusion != 0 && D::NiveauFusion != 0) {
        D::ActionEnCours = true;
        AppliquerFusion();
    }
    busy_cursor::CurseurFleche();
}

} // namespace mod_Fusion
