// The filter preview on the canvas.
#include "filters/mod_Filtre.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"

namespace mod_Filtre {

namespace D = mod_Declaration;

namespace {

// The picture the preview shows: the untouched one while the preview is
// suspended, the reduced copy while a control is held (unless the working
// picture is asked for), else the working picture.
const QImage& ImageApercu(bool ImageTravailForcee) {
    if (vb::IsTrue(D::ApercuDesactive) && !D::curImageRoot.isNull()) return D::curImageRoot;
    if (vb::IsTrue(D::ApercuRapide) && !ImageTravailForcee && !D::sImage.isNull()) return D::sImage;
    return D::curImage;
}

} // namespace

void DessinerApercuFiltre(bool SansSonde, bool ImageTravailForcee) {
    (void)SansSonde;
    mod_Tracer::RedessinerImageAvec(ImageApercu(ImageTravailForcee));
}

} // namespace mod_Filtre
