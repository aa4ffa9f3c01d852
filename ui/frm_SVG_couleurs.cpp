// Colour selection in the main window: the swatch box, the hue, colour,
// recent-colours and tint strips, and the routing of a picked colour to the
// windows, colours and objects that take it.
#include "ui/frm_SVG.h"

#include "brushes/mod_Curseur.h"
#include "canvas/CanvasView.h"
#include "canvas/input/pointer_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Texte.h"
#include "ui/colour_picks.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frmColorPicker.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "templates/frm_QRCode.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Turns clicks and drags on the colour strips and swatches into a picked colour and hands it to
// whatever takes it. EvenementCouleurs receives the widgets' events, reduces them to buttons,
// modifiers and a position, and calls the handler of the widget concerned. The hue and colour
// strips preview while D::SourisEnfoncee is up and send the final colour to RouterCouleur on
// release; the recent colours go there on the press. RouterCouleur serves the open windows, the
// text, table or object, then redraws and saves the undo state. D::Occupe makes several handlers
// drop their input.
constexpr int16_t MasqueModificateurs = pointer_input::MasqueShift | pointer_input::MasqueCtrl | pointer_input::MasqueAlt;

QLabel* Pastille(QWidget* parent, const char* nom, const QString& texte, QRect place) {
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

// The colour of a current object as RGB.
uint32_t EnRGB(int32_t argb) { return mGDIPlus::ConvertirARGBEnRGB(uint32_t(argb)); }

// Run and position must both match: the same position in two different runs is still a selection.
bool SelectionTexteVide() {
    return D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin;
}

} // namespace

void frm_SVG::CreerCouleurs() {
    cnrLabelColor->resize(90, 25);
    lblFillColor = Pastille(cnrLabelColor, "lblFillColor", QString(), QRect(0, 2, 30, 21));
    lblShiftColor = Pastille(cnrLabelColor, "lblShiftColor", QStringLiteral("<>"), QRect(30, 2, 20, 21));
    lblShiftColor->setFrameShape(QFrame::NoFrame);
    lblFondColor = Pastille(cnrLabelColor, "lblFondColor", QString(), QRect(50, 2, 30, 21));
    // Lies over the place of lblShiftColor and lblFondColor (x from 30 to 90 against 30 to 50 and
    // 50 to 80), so it starts hidden and ActuBorderColor shows either this label or the other two.
    lblBordureInfo = Pastille(cnrLabelColor, "lblBordureInfo", QStringLiteral("Bordure"), QRect(30, 2, 60, 21));
    lblBordureInfo->setFrameShape(QFrame::NoFrame);
    lblBordureInfo->hide();
    // Without a focus policy the strip would not take the keyboard focus on a click, and its key
    // events would not arrive.
    picHue->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* w : {static_cast<QWidget*>(picHue), static_cast<QWidget*>(picColor),
                       static_cast<QWidget*>(picColorSelection), static_cast<QWidget*>(picTeinte),
                       static_cast<QWidget*>(lblFillColor), static_cast<QWidget*>(lblFondColor),
                       static_cast<QWidget*>(lblShiftColor), static_cast<QWidget*>(picMotif),
                       static_cast<QWidget*>(picGradient)}) {
        // With tracking on, moves arrive with no button held. The labels need them for their
        // cursor, and the strip handlers have to test the button or D::SourisEnfoncee themselves.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// Returns true when the event is used up here and false when the widget should still get it.
bool frm_SVG::EvenementCouleurs(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && (watched == picImageBordureColor || watched == picImageBordureColor15)) {
        if (watched == picImageBordureColor) picImageBordureColor_Resize();
        else picImageBordureColor15_Resize();
        // The box still has to process its own resize, so the event goes on.
        return false;
    }
    if (watched == picHue && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // The hue strip's keys are the colour strip's: pages, and the swap.
        const auto* touche = static_cast<QKeyEvent*>(event);
        const int16_t code = pointer_input::CodeTouche(touche->key(), touche->modifiers());
        const int16_t masque = pointer_input::MasqueClavier(touche->modifiers());
        if (type == QEvent::KeyPress) picColor_KeyDown(code, masque);
        else picColor_KeyUp(code, masque);
        return true;
    }
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                        type == QEvent::MouseButtonRelease;
    if (!souris) return false;
    if (SpinBordure && watched == SpinBordure) {
        if (type == QEvent::MouseMove) SpinBordure_OnMouseMove();
        else if (type == QEvent::MouseButtonRelease) SpinBordure_OnMouseUp();
        // The spin box keeps its mouse events, or its own editing and arrows would stop working.
        return false;
    }
    const auto* e = static_cast<QMouseEvent*>(event);
    const float x = float(e->position().x());
    const int16_t masque = pointer_input::Masque(e->modifiers());
    // Qt reports no button in button() during a move, so moves use the set of held buttons and
    // presses and releases use the one that changed.
    const int16_t tenus = pointer_input::Boutons(e->buttons());
    const int16_t bouton = pointer_input::Boutons(e->button());
    if (watched == picHue) {
        if (type == QEvent::MouseButtonPress) picHue_MouseDown(bouton, x);
        else if (type == QEvent::MouseMove) picHue_MouseMove(tenus, x);
        else picHue_MouseUp(bouton, masque, x);
    } else if (watched == picColor) {
        if (type == QEvent::MouseButtonPress) picColor_MouseDown(bouton, masque, x);
        else if (type == QEvent::MouseMove) picColor_MouseMove(tenus, masque, x);
        else picColor_MouseUp(bouton, masque, x);
    } else if (watched == picColorSelection) {
        // Acts on the press alone; moves and releases over this strip are swallowed without
        // effect.
        if (type == QEvent::MouseButtonPress) picColorSelection_MouseDown(bouton, masque, x);
    } else if (watched == picMotif) {
        const float y = float(e->position().y());
        if (type == QEvent::MouseButtonPress) picMotif_MouseDown();
        else if (type == QEvent::MouseMove) picMotif_MouseMove(x, y);
        else picMotif_MouseUp(x, y);
    } else if (watched == picGradient) {
        if (type == QEvent::MouseButtonPress) picGradient_MouseDown();
        else if (type == QEvent::MouseMove) picGradient_MouseMove(x, float(e->position().y()));
        else picGradient_MouseUp();
    } else if (watched == picTeinte) {
        // A press is passed on as button 1 whichever button it was, so that picTeinte_MouseMove,
        // which ignores 0, takes the first point at once.
        if (type == QEvent::MouseButtonPress) picTeinte_MouseMove(1, x);
        else if (type == QEvent::MouseMove) picTeinte_MouseMove(tenus, x);
        else picTeinte_MouseUp();
    } else if (watched == lblFillColor) {
        if (type == QEvent::MouseButtonPress) lblFillColor_MouseDown(masque);
        else if (type == QEvent::MouseButtonRelease) {
            lblFillColor_MouseUp();
            // A release counts as a click only when the pointer is still inside the label, so the
            // user can slide off to cancel.
            if (lblFillColor->rect().contains(e->position().toPoint())) lblFillColor_Click();
        } else if (D::CurseurFleche) lblFillColor->setCursor(*D::CurseurFleche);
    } else if (watched == lblFondColor || watched == lblShiftColor) {
        auto* label = static_cast<QLabel*>(watched);
        if (type == QEvent::MouseMove) {
            if (D::CurseurFleche) label->setCursor(*D::CurseurFleche);
        } else if (type == QEvent::MouseButtonRelease && label->rect().contains(e->position().toPoint())) {
            if (watched == lblFondColor) lblFondColor_Click();
            else lblShiftColor_Click();
        }
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Current colours
// ---------------------------------------------------------------------------

void frm_SVG::ActuCouleurs(bool tout) {
    // Kept aside and put back at the end, so that showing a colour leaves the hue, saturation and
    // brightness in force whatever the calls in between do to them.
    const float teinte = D::TeinteCourante, saturation = D::SaturationCourante, brillance = D::BrillanceCourante;
    if (!vb::IsTrue(D::DemarrageTermine)) return;
    if (D::ModeOutil != OutilTransformation && D::ModeOutil != OutilOmbre) {
        const ObjetDessin* o = D::ObjetCourant != 0 ? page_objects::ObjetAt(D::ObjetCourant) : nullptr;
        const bool bordure = vb::IsTrue(D::ModeCouleurBordure);
        // With no current object the global border or fill colour is shown, according to the mode.
        // With one, the border mode shows its border and the fill mode its colour 0. In the
        // retouch tool with the fill mode, the global fill colour set here stands.
        uint32_t c = D::CouleurRemplissage;
        if (!o) c = bordure ? D::CouleurBordure : D::CouleurRemplissage;
        else if (bordure) c = EnRGB(o->CouleurBordure);
        else if (D::ModeOutil != OutilRetouche) c = EnRGB(o->CouleursRemplissage[0]);
        if (tout) {
            // The flag is up just for the length of the call, marking the picker's update as
            // coming from the program.
            D::ActuPickerEnCours = vb::True;
            frmColorPicker::ActuColorPicker(c);
            D::ActuPickerEnCours = vb::False;
        }
        mod_Couleur::MontrerCouleurSurBandes(c);
    }
    D::TeinteCourante = teinte;
    D::SaturationCourante = saturation;
    D::BrillanceCourante = brillance;
}

void frm_SVG::ActuBorderColor() {
    const bool bordure = vb::IsTrue(D::ModeCouleurBordure);
    // Swaps the overlapping labels: the background swatch and the exchange sign make way for the
    // word in border mode.
    lblFondColor->setVisible(!bordure);
    lblShiftColor->setVisible(!bordure);
    lblBordureInfo->setVisible(bordure);
    const uint32_t c = bordure ? D::CouleurBordure : D::CouleurRemplissage;
    // The fill swatch doubles as the border swatch, so it shows the border colour in that mode.
    mod_Couleur::AfficherCouleurRemplissage(c);
    mod_Couleur::MontrerCouleurSurBandes(c);
    frmColorPicker::SetColorPicker();
}

void frm_SVG::PermuterCouleurs() {
    // Each colour is stored both as a packed value and as three components. Both forms have to be
    // exchanged, or code that reads one would disagree with code that reads the other.
    std::swap(D::CouleurRemplissage, D::CouleurFond);
    mod_Couleur::AfficherCouleurRemplissage(D::CouleurRemplissage);
    mod_Couleur::AfficherCouleurFond(D::CouleurFond);
    std::swap(D::RougeRemplissage, D::RougeFond);
    std::swap(D::VertRemplissage, D::VertFond);
    std::swap(D::BleuRemplissage, D::BleuFond);
    // Rebuilt after the exchange so that the cursor picks up the new fill colour.
    if (D::ModeOutil == OutilRetouche) mod_Curseur::CreerBitmapCurseur();
    ObjetDessin* o = page_objects::ObjetAt(D::ObjetCourant);
    if (o && D::ObjetCourant != 0 && o->TypeRemplissage != 0 && D::ModeOutil != OutilTransformation &&
        D::ModeOutil != OutilRetouche) {
        // The object's own colours 0 and 6 change places before the gradient editor is drawn; the
        // new fill colour is then assigned and the canvas redrawn.
        std::swap(o->CouleursRemplissage[0], o->CouleursRemplissage[6]);
        mod_Couleur::TracerGradientEditeur();
        mod_Fill::AffecterCouleurRemplissage(D::CouleurRemplissage, false);
        mod_Tracer::Redessiner(false);
    }
    if (vb::IsTrue(D::QRCodeOuvert)) {
        // The first argument is the slot where RouterCouleur passes the mouse button: 1 goes with
        // the fill colour and 2 with the background.
        frm_QRCode::CouleurChoisie(1, D::CouleurRemplissage);
        frm_QRCode::CouleurChoisie(2, D::CouleurFond);
    }
    // The calendar's element takes the colour that was the fill colour.
    if (vb::IsTrue(D::CalendrierOuvert)) frm_Calendrier::CouleurChoisie(D::CouleurFond);
}

// ---------------------------------------------------------------------------
// Recent colours
// ---------------------------------------------------------------------------

void frm_SVG::ActuColorSelection() {
    // The list has a fixed size and is filled from the left. When it is full the oldest entry
    // falls out: with 10 places and 10 colours, entries 1 to 9 move to 0 to 8, the count drops to
    // 9, the new colour goes into place 9 and the count is 10 again. A colour already in the list
    // is added a second time.
    auto& liste = D::CouleursRecentes;
    const int32_t taille = int32_t(liste.size());
    if (D::NombreCouleursRecentes >= taille) {
        std::move(liste.begin() + 1, liste.end(), liste.begin());
        D::NombreCouleursRecentes = taille - 1;
    }
    liste[size_t(std::max(0, D::NombreCouleursRecentes))] = D::CouleurRemplissage;
    D::NombreCouleursRecentes = std::max(0, D::NombreCouleursRecentes) + 1;
    if (picColorSelection->isVisible()) mod_Couleur::TracerCouleursRecentes();
}

void frm_SVG::ActuColorSelectionVisible() {
    const bool recentes = vb::IsTrue(D::CouleursRecentesVisibles);
    // The recent colours take the place of both the hue and the colour strip, so the two sets are
    // shown in turn.
    picColorSelection->setVisible(recentes);
    picColor->setVisible(!recentes);
    picHue->setVisible(!recentes);
    if (recentes) mod_Couleur::TracerCouleursRecentes();
}

void frm_SVG::picColorSelection_MouseDown(int16_t Button, int16_t Shift, float x) {
    if (D::ModeOutil == OutilTransformation) return;
    D::SourisEnfoncee = vb::False;
    D::ClicBandeCouleur = vb::True;
    // Each colour takes 35 units, and the last 2 of the row are dead. With 3 colours, x above 103
    // does nothing and x = 80 gives index 2. With no colours the limit is -2, so a click inside
    // the strip ends here.
    if (x > 35.0f * float(D::NombreCouleursRecentes) - 2) return;
    const int32_t i = int32_t(x) / 35;
    // x is tested on its own because the conversion rounds towards zero: x = -5 would give index 0
    // and pass as the first colour.
    if (x < 0 || i < 0 || i >= D::NombreCouleursRecentes) {
        D::Occupe = false;
        return;
    }
    RouterCouleur(D::CouleursRecentes[size_t(i)], Button, Shift, BandeCouleur::Recentes, x);
}

// ---------------------------------------------------------------------------
// Routing of a picked colour
// ---------------------------------------------------------------------------

void frm_SVG::RouterCouleur(uint32_t couleur, int16_t Button, int16_t Shift, BandeCouleur bande, float x) {
    // Open QR code and calendar windows get the colour before any other test, so held modifiers do
    // not keep it from them.
    if (vb::IsTrue(D::QRCodeOuvert)) frm_QRCode::CouleurChoisie(Button, couleur);
    if (vb::IsTrue(D::CalendrierOuvert)) frm_Calendrier::CouleurChoisie(couleur);
    if (bande == BandeCouleur::Palette) {
        // On the colour strip the position stands for saturation and brightness, so they are
        // brought up to date before the strip is drawn again.
        colour_picks::SaturationBrillanceA(x, float(picColor->width()));
        mod_Couleur::RetracerPaletteCouleur();
    }
    // A held Shift, Ctrl or Alt skips the assignment here, but the text, table and redraw steps
    // below still run.
    if ((Shift & MasqueModificateurs) == 0) {
        mod_Couleur::AffecterCouleurChoisie(couleur, Button, bande == BandeCouleur::Recentes);
    }
    const int32_t mode = D::ModeOutil;
    if (mode == OutilTexte) {
        D::CouleurRemplissage = couleur;
        // With a bare caret there is nothing to recolour: the colour is marked as a pending
        // format, and the canvas gets the focus so that typing can go on. With a selection,
        // operation 2 is applied to it at once.
        if (SelectionTexteVide()) {
            D::OperationTexte = 0;
            D::FormatEnAttente = vb::True;
            if (picDraw) picDraw->setFocus();
        } else {
            D::OperationTexte = 2;
            mod_Texte::AppliquerSelectionTexte(D::ObjetCourant);
            mod_Tracer::Redessiner(false);
        }
        D::Occupe = false;
    } else if (mode == OutilTableau) {
        D::CouleurRemplissage = couleur;
        // false marks the final colour; the drag previews of both strips pass true.
        mod_TableauTexte::AppliquerCouleurCellules(false);
        D::Occupe = false;
    }
    // For these two tools a pick from the colour strip ends here, without the redraw, picker
    // refresh and undo state below. A hue or recent colour goes on through them.
    if (bande == BandeCouleur::Palette && (mode == OutilTexte || mode == OutilTableau)) return;

    mod_Tracer::Redessiner(false);
    if (mode == OutilCalligraphie && D::ModeCalligraphie != 0 && D::ModeCalligraphie != 1)
        mod_Tracer::Redessiner(true);
    const bool enveloppe = D::GenreEnveloppe != 0;
    // The second redraw depends on the strip. From the colour strip the OutilMainLevee tool is
    // enough; from the others it also takes OutilBezier, but both need a non-zero
    // D::GenreEnveloppe.
    if (bande == BandeCouleur::Palette ? mode == OutilMainLevee
                                       : ((mode == OutilMainLevee || mode == OutilBezier) && enveloppe))
        mod_Tracer::Redessiner(true);
    frmColorPicker::SetColorPicker();
    if (mode == OutilRetouche) {
        if (D::SousModeOutil == RetouchePinceau) {
            // The brush cursor is rebuilt with the new colour before the image is redrawn.
            mod_Curseur::CreerBitmapCurseur();
            mod_Tracer::RedessinerImage();
        } else if (D::SousModeOutil == RetoucheMotif) {
            mod_Remplissage::Remplir(true, false);
        }
    }
    // picColor_MouseUp has already drawn the layers for the colour strip, and
    // RetracerPaletteCouleur has redrawn the strip itself.
    if (bande != BandeCouleur::Palette) {
        mod_Couleur::TracerCurseurTeinte();
        mod_Vignette::DessinerCalques(0, 0, false, false);
    }
    TimerCurseur.start();
    // Cleared for callers that arrive with the flag up, so the next mouse event is not dropped.
    D::Occupe = false;
    mod_Couleur::TracerGradientEditeur();
    // One state per finished pick: the previews during a drag do not come through here. Retouching
    // is left out.
    if (mode != OutilRetouche) mod_UndoRedo::SauverEtat(true);
    if (picDraw) picDraw->setFocus();
}

// ---------------------------------------------------------------------------
// Swatches
// ---------------------------------------------------------------------------

void frm_SVG::lblFillColor_Click() {
    frmColorPicker::SetColorPicker();
    SelectPane(4);
}

void frm_SVG::lblFondColor_Click() { lblFillColor_Click(); }

void frm_SVG::lblFillColor_MouseDown(int16_t Shift) {
    // Ctrl must be the sole modifier; Ctrl with Shift does not start the drag.
    if (Shift != pointer_input::MasqueCtrl) return;
    // The flag tells picDraw_DragDrop that a colour is being dropped and not a file, as both carry
    // the same source name. It has to be up before the drag starts.
    D::GlisserCouleurRemplissage = vb::True;
    StartDragLabelFillColor();
}

void frm_SVG::lblFillColor_MouseUp() { D::GlisserCouleurRemplissage = vb::False; }

void frm_SVG::lblShiftColor_Click() { PermuterCouleurs(); }

void frm_SVG::StartDragLabelFillColor() {
    if (D::Occupe || D::ModeOutil == OutilRetouche) return;
    // The canvas's drop handler knows the fill colour's drag by its source's
    // name.
    auto* drag = new QDrag(lblFillColor);
    // The drag takes ownership of this data in setMimeData, so it is not deleted here.
    auto* donnees = new QMimeData;
    donnees->setData(QLatin1String(CanvasView::MimeSourceInterne), QByteArrayLiteral("pbxDrop"));
    drag->setMimeData(donnees);
    QPixmap jeton(20, 10);
    jeton.fill(mod_GDI::ColourOfRgbValue(D::CouleurRemplissage));
    drag->setPixmap(jeton);
    // exec returns once the drag has ended. The flag therefore stays up while the drop is handled,
    // and the line below lowers it after a cancelled drag as well.
    drag->exec(Qt::CopyAction);
    D::GlisserCouleurRemplissage = vb::False;
}

// ---------------------------------------------------------------------------
// The hue strip
// ---------------------------------------------------------------------------

void frm_SVG::picHue_MouseDown(int16_t Button, float x) {
    if (D::Occupe || D::ModeOutil == OutilTransformation) return;
    D::SourisX = D::SourisY = D::SourisDepartX = D::SourisDepartY = 0;
    D::SourisEnfoncee = vb::True;
    // Raises both to 100 only when both are below it: 80 and 60 become 100 and 100, while 100 and
    // 60 stay. A hue picked from a dull colour thus starts out pure.
    if (D::SaturationCourante < 100 && D::BrillanceCourante < 100) D::SaturationCourante = D::BrillanceCourante = 100;
    // The press is treated as a first move, so a plain click previews its colour too.
    picHue_MouseMove(Button, x);
}

void frm_SVG::picHue_MouseMove(int16_t Button, float x) {
    // The strip has mouse tracking on, so D::SourisEnfoncee is what separates a drag from the
    // pointer merely passing over.
    if (D::Occupe || D::ModeOutil == OutilTransformation || !vb::IsTrue(D::SourisEnfoncee)) return;
    mod_Couleur::TracerPaletteCouleur(x);
    D::ClicBandeCouleur = vb::True;
    const uint32_t c = colour_picks::CouleurTeinteA(x);
    mod_Couleur::AffecterCouleurChoisie(c, Button, true);
    if (D::ModeOutil == OutilTableau) {
        D::CouleurRemplissage = c;
        // true is passed during the drag; the release goes through RouterCouleur, which passes
        // false.
        mod_TableauTexte::AppliquerCouleurCellules(true);
        D::Occupe = false;
    }
    mod_Tracer::Redessiner(false);
    if (D::ModeOutil == OutilTexte && picDraw) picDraw->setFocus();
}

void frm_SVG::picHue_MouseUp(int16_t Button, int16_t Shift, float x) {
    if (D::ModeOutil == OutilTransformation) return;
    // Lowered before routing, so that later moves over the strip no longer preview.
    D::SourisEnfoncee = vb::False;
    RouterCouleur(colour_picks::CouleurTeinteA(x), Button, Shift, BandeCouleur::Teinte, x);
}

// ---------------------------------------------------------------------------
// The colour strip
// ---------------------------------------------------------------------------

void frm_SVG::picColor_MouseDown(int16_t Button, int16_t Shift, float x) {
    if (D::Occupe || D::ModeOutil == OutilTransformation) return;
    D::SourisEnfoncee = vb::True;
    picColor_MouseMove(Button, Shift, x);
}

void frm_SVG::picColor_MouseMove(int16_t Button, int16_t Shift, float x) {
    if (D::Occupe || D::ModeOutil == OutilTransformation || !vb::IsTrue(D::SourisEnfoncee)) return;
    // CouleurPalette takes no position, so x has to be recorded as saturation and brightness
    // first. This is done even with no current object or with a modifier held, where no preview
    // follows but the release still needs the values.
    colour_picks::SaturationBrillanceA(x, float(picColor->width()));
    if (D::ObjetCourant == 0) return;
    picColor->unsetCursor();
    // No preview with a modifier held, in line with RouterCouleur, which then leaves out
    // AffecterCouleurChoisie.
    if ((Shift & MasqueModificateurs) != 0) return;
    D::ClicBandeCouleur = vb::True;
    const uint32_t c = colour_picks::CouleurPalette();
    mod_Couleur::AffecterCouleurChoisie(c, Button, true);
    if (D::ModeOutil == OutilTableau) {
        D::CouleurRemplissage = c;
        mod_TableauTexte::AppliquerCouleurCellules(true);
        D::Occupe = false;
    }
    mod_Tracer::Redessiner(false);
}

void frm_SVG::picColor_MouseUp(int16_t Button, int16_t Shift, float x) {
    if (D::Occupe || D::ModeOutil == OutilTransformation) return;
    // Up while the colour is routed, so that strip events arriving meanwhile are dropped by the
    // tests on D::Occupe.
    D::Occupe = true;
    D::SourisEnfoncee = vb::False;
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // The argument is worked out before RouterCouleur runs, from the saturation and brightness
    // already recorded by the press or the last move.
    RouterCouleur(colour_picks::CouleurPalette(), Button, Shift, BandeCouleur::Palette, x);
    D::Occupe = false;
}

// ---------------------------------------------------------------------------
// The tint strip of the recolour retouch
// ---------------------------------------------------------------------------

void frm_SVG::picTeinte_MouseMove(int16_t Button, float x) {
    // Moves without a held button arrive here because of mouse tracking.
    if (Button == 0) return;
    // The scaled position is used directly as the hue, up to 239. With a scale of 1.5, x = 100
    // gives 150, while x = 160 gives 240 and is ignored, leaving the previous hue in place.
    const float h = D::EchelleEcran * x;
    if (h > 239) return;
    // Halves go to the even number, so 120.5 is stored as 120 and 121.5 as 122. The sample colour
    // below uses the unrounded hue.
    D::TeinteRetouche = int32_t(vb::RoundHalfEven(h));
    mod_GDI::CouleurHSB hsb;
    hsb.Teinte = h;
    hsb.Saturation = 100;
    hsb.Brillance = 100;
    const QColor fond = mod_GDI::ColourOfRgbValue(mod_GDI::ConvertirHSBEnRGB(hsb));
    cnrTeinte->setStyleSheet(QStringLiteral("background: %1;").arg(fond.name()));
}

// Moves only store the hue and colour the sample; the image work waits for the release. The
// current image is saved and its pixels copied before a blank image is created, and the redraw
// comes last.
void frm_SVG::picTeinte_MouseUp() {
    mod_PreparationFinir::SauverImageCourante();
    mod_PreparationFinir::CopierPixels(false);
    mod_PreparationFinir::CreerImageBlanche();
    mod_Tracer::RedessinerImage();
}
