// The blend of the layer into the working picture: the routine by type,
// variant and channel choice, the passes while the level moves, the view of
// the unblended picture.
#include "filters/mask/mod_Fusion.h"

#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/filter_frame.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"


namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
namespace F = filter_frame;

constexpr size_t kEntreesGamma = 10001;

// The fixed-gamma table of a level: the higher the level, the stronger the curve.
const std::vector<float>* TableDuNiveau(int32_t niveau) {
    switch (niveau) {
    case 1: return &D::TableGammaFixe5;
    case 2: return &D::TableGammaFixe2;
    case 3: return &D::TableGammaFixe1;
    case 4: return &D::TableGammaFixe06;
    default: return nullptr;
    }
}

int32_t VarianteDuType(int32_t type) {
    switch (type) {
    case 1: return D::FusionIncrustationLab;
    case 2: return D::FusionObscurcirLab;
    case 3: return D::FusionEclaircirLab;
    case 4: return D::FusionRecupFonce;
    default: return -1;
    }
}

// The recovery exponents of levels 1 to 4: the weaker level weighs only the
// brightest (or darkest) pixels.
float ExposantRecuperation(bool fonce, int32_t niveau) {
    static constexpr float clair[] = {4, 3, 2, 1}, sombre[] = {20, 15, 10, 5};
    return (fonce ? sombre : clair)[niveau - 1];
}

// The routines of the levelled variants: RGB, or through the CIELAB tables.
using RoutineRVB = decltype(&RE_Obscurcir);
using RoutineLab = decltype(&RE_ObscurcirLAB);

struct Tampons {
    uint8_t* destination;
    const uint8_t* calque;
    const uint8_t* source;
    const uint8_t* selection;
    int32_t w, h, seule;
};

int32_t Inverse() { return vb::IsTrue(D::FusionOption1) ? -1 : 0; }

Passe Niveler(const Tampons& t, int32_t niveau, RoutineRVB rvb, RoutineLab lab) {
    const std::vector<float>* gamma = TableDuNiveau(niveau);
    if (!gamma || gamma->size() < kEntreesGamma) return Passe::Aucune;
    if (vb::IsTrue(D::FusionOption2)) {
        rvb(t.destination, t.calque, t.source, gamma->data(), t.selection, t.w, t.h, 0, t.w, 0, t.h, Inverse(),
            t.seule, F::Progression());
        return Passe::Fusionnee;
    }
    if (!F::TablesLab()) return Passe::Aucune;
    lab(t.destination, t.calque, t.source, gamma->data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
        D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), t.selection, t.w, t.h, 0, t.w, 0, t.h,
        Inverse(), t.seule, F::Progression());
    return Passe::Fusionnee;
}

Passe Maximal(const Tampons& t, int32_t niveau) {
    if (!F::TablesLab()) return Passe::Aucune;
    RE_Maximal(t.destination, t.calque, t.source, niveau, D::TableL.data(), D::TableA.data(), D::TableB.data(),
               D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), t.selection, t.w, t.h, 0, t.w, 0, t.h,
               Inverse(), t.seule, F::Progression());
    return Passe::Fusionnee;
}

using RoutineDensite = decltype(&RE_DensitePlus);

Passe Densite(const Tampons& t, RoutineDensite routine) {
    routine(t.destination, t.calque, t.source, t.selection, t.w, t.h, 0, t.w, 0, t.h, Inverse(), t.seule,
            F::Progression());
    return Passe::Fusionnee;
}

Passe Recuperer(const Tampons& t, int32_t niveau, bool fonce) {
    const int32_t reference = vb::IsTrue(D::FusionOption3) ? -1 : 0;
    (fonce ? RE_RecupFonce : RE_RecupClair)(t.destination, t.calque, t.source, ExposantRecuperation(fonce, niveau),
                                           t.selection, t.w, t.h, 0, t.w, 0, t.h, reference, t.seule,
                                           F::Progression());
    return Passe::Fusionnee;
}

// The working picture drawn on the canvas as it is. A blend runs with the
// busy flag up (the command rows and the level spin hold it), under which
// the plain picture redraw leaves the canvas to the pass at work: the pass
// draws its own result, as the filter passes do.
void AfficherImageTravail() { mod_Tracer::RedessinerImageAvec(D::curImage); }

// One pass: the routine writes straight into the working picture's pixels
// (32-bit rows, packed as the routines read them), under the canvas lock so
// that no redraw shows a half-blended picture; then the result is shown.
void UnePasse(const QImage& calque, int32_t niveau) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    Passe passe = Passe::Aucune;
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        QImage& image = D::curImage;
        if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
        if (image.width() == w && image.height() == h && F::Couvre(D::DataRoot, w, h))
            passe = MelangerPixels(image.bits(), calque.constBits(), D::DataRoot.data(), D::PixelSelected, w, h,
                                   niveau);
    }
    if (passe == Passe::SansFusion) {
        RafraichirFusion();
        return;
    }
    AfficherImageTravail();
}

// The layer rebuilt from its file when it is missing; false, with one
// message, when it cannot be had at the picture's size (blending against a
// missing layer would show a picture darkened to nothing as a result).
bool CalquePret() {
    if (D::FusionTexture.style() == Qt::NoBrush || D::FusionImage.isNull()) ChargerDataFusion();
    if (!D::FusionImage.isNull() && D::FusionImage.width() == D::ImageLargeur &&
        D::FusionImage.height() == D::ImageHauteur)
        return true;
    vb::MsgBox(captions_propres::Texte(captions_propres::CalqueFusionIllisible), vb::vbOKOnly);
    return false;
}

// However the blend ends, the busy flag and the cursor are given back.
class FinFusion {
public:
    FinFusion() { busy_cursor::CurseurAttente(); }
    ~FinFusion() {
        D::ActionEnCours = false;
        busy_cursor::CurseurFleche();
    }
    FinFusion(const FinFusion&) = delete;
    FinFusion& operator=(const FinFusion&) = delete;
};

} // namespace

Passe MelangerPixels(uint8_t* destination, const uint8_t* calque, const uint8_t* source,
                     const std::vector<uint8_t>& selection, int32_t w, int32_t h, int32_t niveau) {
    const int32_t seule = F::SelectionSeule();
    if (seule != 0 && !F::Couvre(selection, w, h)) return Passe::Aucune;
    // The routines read the selection only when the pass is limited to it.
    static const uint8_t aucune[4] = {0, 0, 0, 0};
    const Tampons t{destination, calque, source, selection.empty() ? aucune : selection.data(), w, h, seule};
    const int32_t type = D::TypeFusion, variante = VarianteDuType(type);
    if (variante != 0 && variante != 1) return Passe::Aucune;
    const bool niveleur = variante == 0 || type == 4;
    if (niveleur && niveau == 0) return Passe::SansFusion;
    if (niveleur && (niveau < 1 || niveau > 4)) return Passe::Aucune;
    switch (type) {
    case 1: return variante == 0 ? Niveler(t, niveau, RE_Incrustration, RE_IncrustrationLAB) : Maximal(t, niveau);
    case 2: return variante == 0 ? Niveler(t, niveau, RE_Obscurcir, RE_ObscurcirLAB) : Densite(t, RE_DensitePlus);
    case 3: return variante == 0 ? Niveler(t, niveau, RE_Eclaircir, RE_EclaircirLAB) : Densite(t, RE_DensiteMoins);
    default: return Recuperer(t, niveau, variante == 1);
    }
}

void AppliquerFusion() {
    const FinFusion fin;
    if (vb::IsTrue(D::FiltreMasqueOuvert)) frm_MaskFiltre::Decharger();
    if (!CalquePret()) return;
    const QImage calque = D::FusionImage.convertToFormat(QImage::Format_ARGB32);
    // A level stored while a pass runs is applied by one more pass.
    int32_t precedent = 10;
    while (precedent != D::NiveauFusion.load()) {
        precedent = D::NiveauFusion.load();
        UnePasse(calque, precedent);
    }
    D::FiltreApplique = vb::True;
}

void RafraichirFusion() {
    if (vb::IsTrue(D::FiltreMasqueOuvert)) frm_MaskFiltre::Decharger();
    mod_PreparationFinir::CopierImageTravail();
    AfficherImageTravail();
}

} // namespace mod_Fusion
