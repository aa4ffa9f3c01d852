/*
 * Shows the gradient editor and colour strips in the main window and carries a picked colour to
 * the objects. Strips are painted from the shared state in mod_Declaration into an image, which
 * then goes to a label found by name; a missing label skips that display. A pick updates the
 * swatch and the current colour first, because the functions that change the objects read the
 * current colour instead of receiving it.
 */
#include "ui/mod_Couleur.h"

#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Couleur_bandes.h"
#include "ui/mod_Fill.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>

namespace mod_Couleur {

namespace D = mod_Declaration;

namespace {

// The colour is made opaque first, then its alpha is replaced by Opacite, of which the cast keeps
// the low 8 bits.
uint32_t AvecOpacite(uint32_t rgb) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), uint8_t(D::Opacite));
}

// Each unlocked object that is current or selected, made current in turn.
void PourLaSelection(const std::function<void(ObjetDessin&)>& action) {
    // ObjetCourant moves along with the loop so that calls without an object argument can find the
    // object there. The former value waits in a shared variable, not a local one, so an action
    // must not start another PourLaSelection.
    D::ObjetCourantSauve = D::ObjetCourant;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        // A lock wins over everything: with object 3 current and 5 and 7 selected, 7 locked, the
        // action runs for 3 and 5. A locked current object is skipped too.
        if ((int32_t(i) != D::ObjetCourantSauve && o.Selectionne == 0) || o.Verrouille != 0) continue;
        D::ObjetCourant = int32_t(i);
        action(o);
    }
    D::ObjetCourant = D::ObjetCourantSauve;
}

void Decomposer(uint32_t c, int32_t& r, int32_t& g, int32_t& b) {
    uint8_t r8 = 0, g8 = 0, b8 = 0;
    mod_GDI::DecomposerRGBOctets(c, r8, g8, b8);
    r = r8;
    g = g8;
    b = b8;
}

} // namespace

namespace {

// Looked up again at each call, so no pointer outlives its label, and null comes back while there
// is no window.
QLabel* Bande(const char* nom) {
    QWidget* fenetre = main_window::Fenetre();
    return fenetre ? fenetre->findChild<QLabel*>(QLatin1String(nom)) : nullptr;
}

// The strip's picture as shown so far (what is not painted again stays), or
// a transparent one of its size.
QImage ImageDe(QLabel* bande) {
    const QPixmap affichee = bande->pixmap();
    // The old picture is reused only at the same size; after a resize the strip starts again from
    // transparent.
    if (!affichee.isNull() && affichee.size() == bande->size())
        return affichee.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage image(bande->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Montrer(QLabel* bande, const QImage& image) { bande->setPixmap(QPixmap::fromImage(image)); }

// The editor's surface follows the strip's size: a strip widened after
// start-up is painted whole.
void AjusterSurfaceDegrade(QSize taille) {
    auto& surface = D::SurfaceDegrade;
    if (surface.Bitmap.size() == taille && surface.Graphics) return;
    // The painter must go before its image is replaced, since a QPainter may not outlive the
    // device it paints on.
    surface.Graphics.reset();
    surface.Bitmap = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    surface.Bitmap.fill(Qt::transparent);
    // A null image gets no painter, and TracerGradientEditeur stops on that.
    if (!surface.Bitmap.isNull()) surface.Graphics = std::make_unique<QPainter>(&surface.Bitmap);
}

// Without the label the surface keeps its present size, so the editor can still be painted off
// screen.
QSize TailleEditeur() {
    if (QLabel* bande = Bande("picGradient")) return bande->size();
    return D::SurfaceDegrade.Bitmap.size();
}

} // namespace

void TracerGradientEditeur() {
    ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
    if (!o) return;
    // Slot 6 is the end stop; its position is fixed at 1, the right edge, before anything is
    // painted.
    o->PositionsRemplissage[6] = 1;
    const QSize taille = TailleEditeur();
    if (taille.isEmpty()) return;
    AjusterSurfaceDegrade(taille);
    if (!D::SurfaceDegrade.Graphics) return;
    PeindreGradientEditeur(*D::SurfaceDegrade.Graphics, *o, float(taille.width()), float(taille.height()));
    if (QLabel* bande = Bande("picGradient")) Montrer(bande, D::SurfaceDegrade.Bitmap);
}

void DetecterPointGradient(float x, float y) {
    const ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
    if (!o) return;
    // Uses the same width as the painting, so the tested zones lie where the markers are drawn.
    MarquerArretsSurvoles(*o, x, y, float(TailleEditeur().width()));
    TracerGradientEditeur();
}

void TracerCurseurTeinte() {
    QLabel* bande = Bande("picHue");
    if (!bande) return;
    QImage image = ImageDe(bande);
    PeindreTeinte(image);
    Montrer(bande, image);
}

void TracerPaletteCouleur(float x) {
    QLabel* teinte = Bande("picHue");
    if (x < 0 || (teinte && x > teinte->width())) return;
    // The first 30 pixels hold the black, grey and white fields, and hues start after them: x =
    // 270 gives hue 240. A pick in the grey fields leaves the hue as it was.
    if (x >= 30) {
        D::PaletteGrise = vb::False;
        D::TeinteCourante = x - 30;
    } else {
        D::PaletteGrise = vb::True;
    }
    RetracerPaletteCouleur();
}

void RetracerPaletteCouleur() {
    QLabel* bande = Bande("picColor");
    if (!bande) return;
    QImage image = ImageDe(bande);
    PeindrePalette(image);
    Montrer(bande, image);
}

void TracerCouleur() {
    QLabel* bande = Bande("picColor");
    if (!bande) return;
    QImage image = ImageDe(bande);
    {
        // The inner block ends the painter before the image is handed to Montrer.
        QPainter g(&image);
        g.setPen(QPen(QColor(128, 128, 128), 20, Qt::SolidLine, Qt::FlatCap));
        g.drawLine(QPointF(0, 9), QPointF(vb::RoundHalfEven(image.width()), 9));
    }
    Montrer(bande, image);
}

void TracerCouleursRecentes() {
    QLabel* bande = Bande("picColorSelection");
    if (!bande) return;
    QImage image = ImageDe(bande);
    PeindreCouleursRecentes(image);
    Montrer(bande, image);
}

void TeinterPastille(QWidget* pastille, uint32_t couleur) {
    if (!pastille) return;
    QPalette palette = pastille->palette();
    palette.setColor(QPalette::Window, mod_GDI::ColourOfRgbValue(couleur));
    pastille->setPalette(palette);
    pastille->setBackgroundRole(QPalette::Window);
    pastille->setAutoFillBackground(true);
}

namespace {

// A swatch of the main window, shown at once.
void Teinter(const char* nom, uint32_t couleur) {
    QWidget* fenetre = main_window::Fenetre();
    QLabel* pastille = fenetre ? fenetre->findChild<QLabel*>(QLatin1String(nom)) : nullptr;
    if (!pastille) return;
    TeinterPastille(pastille, couleur);
    // Painted at once instead of at the next event loop turn, so the swatch keeps up with a drag.
    pastille->repaint();
}

} // namespace

void AfficherCouleurRemplissage(uint32_t couleur) { Teinter("lblFillColor", couleur); }
void AfficherCouleurFond(uint32_t couleur) { Teinter("lblFondColor", couleur); }

void MontrerCouleurSurBandes(uint32_t couleur) {
    const mod_GDI::CouleurHSB hsb = mod_GDI::ConvertirRGBEnHSB(couleur);
    // The three values are set before the calls below, because the strips read them while
    // painting.
    D::TeinteCourante = float(hsb.Teinte);
    D::SaturationCourante = float(hsb.Saturation);
    D::BrillanceCourante = float(hsb.Brillance);
    TracerCurseurTeinte();
    // Adding 30 cancels the offset that TracerPaletteCouleur subtracts: hue 240 is passed as 270
    // and stored as 240 again. The call also leaves the grey ramp.
    if (D::BrillanceCourante >= 100 || D::SaturationCourante >= 100)
        TracerPaletteCouleur(D::TeinteCourante + 30);
    else
        TracerCouleur();
}

void AffecterCouleurChoisie(uint32_t couleur, int32_t bouton, bool glisser) {
    // Tested before the button, so in border mode the colour goes to the outline whichever button
    // was used.
    if (D::ModeCouleurBordure != 0 || (D::ModeOutil == tool_modes::OutilTableau && D::ModeCouleurTraitsTableau != 0)) {
        AfficherCouleurRemplissage(couleur);
        D::CouleurBordure = couleur;
        AffecterCouleurBordure();
        return;
    }
    if (bouton < 0) return;
    if (bouton == 0 || bouton == 1) {
        AfficherCouleurRemplissage(couleur);
        D::CouleurRemplissage = couleur;
        // The separate components follow only while dragging; a pick with glisser false leaves
        // them alone.
        if (glisser) Decomposer(couleur, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage);
        // The last argument is true only during a drag with the recent colours hidden.
        mod_Fill::AffecterCouleurRemplissage(couleur, D::CouleursRecentesVisibles == 0 && glisser);
    } else if (bouton == 2) {
        AfficherCouleurFond(couleur);
        D::CouleurFond = couleur;
        if (glisser) Decomposer(couleur, D::RougeFond, D::VertFond, D::BleuFond);
        AffecterCouleurFond();
    }
}

void AffecterCouleurFond() {
    // Computed once and captured by value, so each object of the selection gets the same colour
    // and alpha.
    const uint32_t argb = AvecOpacite(D::CouleurFond);
    PourLaSelection([argb](ObjetDessin& o) {
        // The end stop is written before the brush is rebuilt. CreerBrushRemplissage gets no
        // object, and PourLaSelection has just made this one current.
        o.CouleursRemplissage[6] = int32_t(argb);
        mod_Fill::CreerBrushRemplissage();
    });
}

void AffecterCouleurBordure() {
    const uint32_t argb = AvecOpacite(D::CouleurBordure);
    PourLaSelection([argb](ObjetDessin& o) { o.CouleurBordure = int32_t(argb); });
}

// Touches the current colour, its components and the swatch; the objects keep their fill.
void ReinitialiserCouleurRemplissage() {
    D::CouleurRemplissage = 0;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    AfficherCouleurRemplissage(0);
}

} // namespace mod_Couleur
