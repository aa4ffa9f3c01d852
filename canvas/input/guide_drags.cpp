/*
 * Turns pointer positions into overlay values: the guide lines depend on their arguments alone,
 * while IsInMagnetMove reads the shared pointer, view and page state and passes each axis through
 * ValeurLecture.
 */
#include "canvas/input/guide_drags.h"

#include "canvas/input/state_input.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/vb_numbers.h"

namespace D = mod_Declaration;

namespace guide_drags {

QLineF LigneRepereV(float x, int hauteurCanevas) { return QLineF(x, 0, x, hauteurCanevas); }

QLineF LigneRepereH(float y, int largeurCanevas) { return QLineF(0, y, largeurCanevas, y); }

int32_t ValeurLecture(float pointeur, float decalageSaisie, float decalageVue, float zoom, int32_t bordPage,
                      float tailleUnite, int32_t taillePixels) {
    // Zoom and taillePixels must not be zero; IsInMagnetMove checks this before calling. Pointer
    // 100, no offsets, zoom 2, edge 10, 210 units over 420 pixels: (50.2 - 10) * 0.5 = 20.1, read
    // as 20.
    const double v = ((double(pointeur) + 0.4 - decalageSaisie - decalageVue) / zoom - bordPage) *
                     (double(tailleUnite) / taillePixels);
    const int32_t n = vb::CLng(v);
    // Only -1 is replaced; -2 and below stay negative.
    return n == -1 ? 0 : n;
}

DeplacementAimante IsInMagnetMove(float& x, float& y) {
    x = D::SourisX;
    y = D::SourisY;
    DeplacementAimante d;
    // Step and box position are set before the page check, so they hold even when LectureValide
    // stays false.
    d.Pas = QPointF(double(x) - D::SourisPixelX, double(y) - D::SourisPixelY);
    d.PositionLecture = QPointF(double(x) + 14, double(y) - 30);
    // A page without a size, or a zero zoom, has no position to read out:
    // the labels keep their text and the move goes on.
    if (D::PageLargeur == 0 || D::PageHauteur == 0 || D::Zoom == 0) return d;
    d.X = ValeurLecture(x, D::DecalageSaisieX, D::DecalageX, D::Zoom, D::PageGauche, D::DocLargeur, D::PageLargeur);
    d.Y = ValeurLecture(y, D::DecalageSaisieY, D::DecalageY, D::Zoom, D::PageHaut, D::DocHauteur, D::PageHauteur);
    d.TexteX = QStringLiteral("X = ") + QString::number(d.X);
    d.TexteY = QStringLiteral("Y = ") + QString::number(d.Y);
    d.LectureValide = true;
    return d;
}

} // namespace guide_drags
