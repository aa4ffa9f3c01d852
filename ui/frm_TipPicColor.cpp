// The banners of the screen eyedropper and of the table colour choice.
#include "ui/frm_TipPicColor.h"

#include "ui/bandeau_conseil.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Couleur.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace D = mod_Declaration;

namespace {

// Each pointer turns null by itself if Qt deletes the banner along with its owner.
QPointer<BandeauConseil> gPipette;
QPointer<BandeauConseil> gCellule;

// Gives null when owner is null or is not the main window, so the callers test the result before
// using it.
frm_SVG* Principale(QWidget* owner) { return dynamic_cast<frm_SVG*>(owner); }

// Does nothing when the colour picker or its button does not exist.
void ActiverPipetteSelecteur(bool actif) {
    if (frmColorPicker* pane = frmColorPicker::Instance())
        if (pane->cmdPicker) pane->cmdPicker->setEnabled(actif);
}

// The fill colour as it was when the eyedropper was armed.
void RetablirRemplissage() {
    D::CouleurRemplissage = D::CouleurPipetteSauvee;
    D::RougeRemplissage = D::RougePipetteSauve;
    D::VertRemplissage = D::VertPipetteSauve;
    D::BleuRemplissage = D::BleuPipetteSauve;
    // The four saved values go back first, so that both calls below run with the old colour
    // already in the shared state.
    mod_Couleur::AfficherCouleurRemplissage(D::CouleurPipetteSauvee);
    frmColorPicker::SetColorPicker();
}

// The HideBordureColor made here is matched by the ShowBordureColor in each banner's fermeture.
void Montrer(BandeauConseil* bandeau, frm_SVG* principale) {
    if (principale) principale->HideBordureColor();
    bandeau->show();
    bandeau->raise();
}

} // namespace

namespace frm_TipPicColor {

void AfficherEnfant(QWidget* owner) {
    // An open banner is unloaded before gPipette takes the new one, which would otherwise lose
    // track of it.
    Decharger();
    frm_SVG* principale = Principale(owner);
    auto* bandeau = new BandeauConseil(owner, QStringLiteral("frm_TipPicColor"), {7308, 480}, {720, 0, 6975, 495},
                                       {6360, 120, 855, 255});
    bandeau->lblComment->setText(mod_Caption::CaptionOuVide(703));
    // The text sits at the banner's left once it is shown and sized.
    bandeau->lblComment->move(120 / 15, 120 / 15);
    // The window is held by a QPointer, which reads null once the window is destroyed; the calls
    // on it are then skipped.
    bandeau->fermeture = [principale = QPointer<frm_SVG>(principale)] {
        ActiverPipetteSelecteur(true);
        // The flag must be tested before the next line clears it, or the saved colour would not
        // come back.
        if (vb::IsTrue(D::PipetteActive)) RetablirRemplissage();
        D::PipetteActive = vb::False;
        if (principale) {
            principale->ShowBordureColor();
            if (principale->picDraw) principale->picDraw->unsetCursor();
        }
    };
    gPipette = bandeau;
    Montrer(bandeau, principale);
}

void Decharger() {
    if (BandeauConseil* b = gPipette.data()) b->Decharger();
    gPipette = nullptr;
}

// A banner that exists but is hidden counts as none.
QWidget* Instance() { return gPipette && gPipette->isVisible() ? gPipette.data() : nullptr; }

} // namespace frm_TipPicColor

namespace frm_TableauCouleurCellule {

void AfficherEnfant(QWidget* owner) {
    Decharger();
    frm_SVG* principale = Principale(owner);
    auto* bandeau = new BandeauConseil(owner, QStringLiteral("frm_TableauCouleurCellule"), {9192, 480},
                                       {240, 120, 7932, 492}, {8160, 120, 855, 255});
    // Cell fill wins if both modes are set: caption 701, then 702 for the lines. With neither, 0
    // leaves the label's text alone.
    const int texte = vb::IsTrue(D::ModeCouleurCellules) ? 701 : vb::IsTrue(D::ModeCouleurTraitsTableau) ? 702 : 0;
    if (texte) bandeau->lblComment->setText(mod_Caption::CaptionOuVide(texte));
    bandeau->fermeture = [principale = QPointer<frm_SVG>(principale)] {
        D::ModeCouleurCellules = D::ModeCouleurTraitsTableau = vb::False;
        if (principale) principale->ShowBordureColor();
    };
    gCellule = bandeau;
    Montrer(bandeau, principale);
}

void Decharger() {
    if (BandeauConseil* b = gCellule.data()) b->Decharger();
    gCellule = nullptr;
}

QWidget* Instance() { return gCellule && gCellule->isVisible() ? gCellule.data() : nullptr; }

} // namespace frm_TableauCouleurCellule
