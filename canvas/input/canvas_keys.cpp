/*
 * Turns the canvas's modifier combinations, arrow keys and key releases into commands on the
 * document, the current object or the picture selection. The press enters through the modifier
 * mask, which picks one table; Ctrl with an arrow goes on to the same arrow routine that plain
 * arrows use. What a key does depends on the tool mode and sub-mode held in the shared state, and
 * since a command may change the mode, later steps read it again. A release runs in two stages
 * around the pane keys: the first clears the held-key flags, the second applies the tool letters,
 * then refreshes text measures or the cursor.
 */
#include "canvas/input/canvas_keys.h"

#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "batch/mod_Automatiser.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_Matrice.h"
#include "document/mod_Pages.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "pages/frm_Page.h"
#include "pages/mod_Imprimer.h"
#include "pages/mod_Pagines.h"
#include "pdf/mod_EPS.h"
#include "platform/dialogs.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Glyph.h"
#include "text/mod_Texte.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Vignette.h"
#include "ui/quick_commands.h"
#include "ui/state_shell.h"
#include "vector/combine_command.h"
#include "vector/mod_CombineUnionDisjoint.h"
#include "vector/mod_Shape.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "vector/state_shapes.h"
#include "templates/frm_QRCode.h"

#include <QTransform>
#include <cmath>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace canvas_keys {

namespace {

constexpr float kPi = 3.141593f;

bool EstFleche(int16_t k) { return k == VK_LEFT || k == VK_RIGHT || k == VK_UP || k == VK_DOWN; }

// The mode is stored before the command bars are refreshed, so whatever runs in that call already
// finds the new mode. The keys here that switch tools go through this function; picture sub-modes
// are set directly in the key-up handler.
void ChangerMode(int32_t mode) {
    D::ModeOutil = mode;
    main_window::ChangeCommandBars(false, false);
}

// Entering the picture mode by a key stops the caret's blink.
// Ctrl+S saves as the menu does: in picture mode the working picture is
// written back first (the edit in progress is saved), and a working layer
// being placed (sub-mode 7) is not saved.
void EnregistrerAuClavier() {
    if (D::ModeOutil != OutilRetouche) {
        mod_Fichier::EnregistrerProjet();
    } else if (D::SousModeOutil == RetoucheEffet3D) {
        vb::MsgBox(mod_Caption::CaptionOuVide(560), vb::vbOKOnly);
    } else {
        mod_Fichier::ValiderEtEnregistrerProjet();
    }
}

// The caret timer is stopped before the caret is marked hidden, so a later tick cannot bring it
// back in picture mode.
void EntrerRetouche() {
    ChangerMode(OutilRetouche);
    main_window::ArreterTimerCaret();
    D::CurseurTexteVisible = vb::False;
}

// Index 0 counts as no current object, and the size test keeps an index past the end of Objets
// from being read. Callers can therefore ask without checking ObjetCourant first.
bool CourantEstImage() {
    const int32_t n = D::ObjetCourant;
    return n > 0 && size_t(n) < D::Objets.size() && D::Objets[size_t(n)].TypeObjet == object_kinds::GenreImage;
}

// Modes where the object steps act, and picture sub-modes where the pixel
// selection steps act.
bool ModeObjets() {
    // A list of exclusions: a newly added mode gets the object nudges and turns unless it is named
    // here. The text and table modes pass this test, so the callers must take their arrow keys out
    // beforehand.
    const int32_t m = D::ModeOutil;
    return m != OutilRetouche && m != OutilTransformation && m != OutilGlyphe && m != OutilPublication;
}
bool SousModeSelectionImage() {
    // The blend sub-mode passes this test too. ToucheFleche therefore handles blending in a branch
    // of its own, ahead of the one that relies on this answer.
    const int32_t s = D::SousModeOutil;
    return D::ModeOutil == OutilRetouche && s != RetoucheDetourage && s != RetoucheEffet3D && s != RetoucheMasque;
}

// Takes a plain function pointer, so only lambdas without captures can be passed; anything the
// operation needs must come from the shared state. The redraw and both layer refreshes run whether
// or not the operation changed something.
void Combiner(void (*combinaison)()) {
    busy_cursor::CurseurAttente();
    combinaison();
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    busy_cursor::CurseurFleche();
}

// Ctrl and Ctrl+Shift with Left or Right in the text and table modes: word
// moves, and the selection grown by a word.
void ToucheMot(int16_t KeyCode, bool etendre) {
    // Both callers test for the text or table mode first, so the else branch below can assume a
    // table. With any other mode the table functions would be called on an object that may not be
    // one.
    const int32_t n = D::ObjetCourant;
    const bool droite = KeyCode == VK_RIGHT;
    if (D::ModeOutil == OutilTexte) {
        if (etendre) droite ? mod_Texte::EtendreSelectionMotDroite(n) : mod_Texte::EtendreSelectionMotGauche(n);
        else droite ? mod_Texte::DeplacerInsertionMotDroite(n) : mod_Texte::DeplacerInsertionMotGauche(n);
    } else {
        if (etendre) droite ? mod_TableauTexte::EtendreSelectionMotDroite(n)
                            : mod_TableauTexte::EtendreSelectionMotGauche(n);
        else droite ? mod_TableauTexte::DeplacerInsertionMotDroite(n)
                    : mod_TableauTexte::DeplacerInsertionMotGauche(n);
    }
    // The caret is forced visible before the redraw, so the new position shows at once even if the
    // key arrived during the hidden half of a blink.
    D::CurseurTexteVisible = vb::True;
    D::CaretDeplace = vb::True;
    mod_Tracer::Redessiner(false);
}

void ToucheCtrl(int16_t KeyCode) {
    // This copy serves the key-specific chain only. The letter steps below use D::ModeOutil,
    // because Ctrl+Return may have just entered or left the picture mode.
    const int32_t mode = D::ModeOutil;
    // Key-specific commands: the first that matches.
    if (KeyCode == 'Q' && CourantEstImage() && mode != OutilTexte && mode != OutilRetouche) {
        mod_Filtre::AfficherChance();
    } else if (KeyCode == VK_NEXT || KeyCode == VK_PRIOR) {
        mod_Pages::AjouterPage();
    } else if (KeyCode == VK_ADD) {
        main_window::AugmenterZoom();
    } else if (KeyCode == VK_SUBTRACT) {
        main_window::DiminuerZoom();
    } else if ((KeyCode == VK_LEFT || KeyCode == VK_RIGHT) && (mode == OutilTexte || mode == OutilTableau)) {
        // This must come before the general arrow branch: the object test accepts the text and
        // table modes, so Ctrl+Left while typing would otherwise turn the whole object instead of
        // moving by a word.
        ToucheMot(KeyCode, false);
    } else if (EstFleche(KeyCode)) {
        // The literal 2 is the Ctrl mask and selects the turning and scaling half of ToucheFleche.
        // Up and Down reach this line in the text and table modes as well, where that half does
        // nothing with them.
        ToucheFleche(KeyCode, 2);
    } else if (KeyCode == VK_RETURN) {
        // Ctrl+Return works as a toggle: out of the picture mode to the selection tool, and into
        // it from the modes not listed below. Unlike Ctrl+R, it asks for no current object.
        if (mode == OutilRetouche) ChangerMode(OutilSelection);
        else if (mode != OutilBezier && mode != OutilTexte && mode != OutilGlyphe && mode != OutilTransformation &&
                 mode != OutilPublication)
            EntrerRetouche();
    } else if (KeyCode == VK_DELETE && mode == OutilTexte) {
        mod_CouperCopierColler::SupprimerSelection(false);
    }

    // The common letters, for the same key. The mode is read again: a
    // key-specific command may have changed it.
    if (D::ModeOutil != OutilTransformation && D::ModeOutil != OutilGlyphe) {
        if (KeyCode == 'Z') mod_UndoRedo::Annuler();
        else if (KeyCode == 'E' || KeyCode == 'Y') mod_UndoRedo::Retablir();
    }
    // In the shape mode Ctrl+S saves the shape instead of the project, and Ctrl+R does nothing. In
    // the transformation mode neither letter acts.
    if (D::ModeOutil == OutilForme) {
        if (KeyCode == 'S') mod_Shape::EnregistrerForme(QString(), true, true);
    } else if (D::ModeOutil != OutilTransformation) {
        if (KeyCode == 'R' && D::ModeOutil != OutilTexte && D::ObjetCourant > 0) EntrerRetouche();
        else if (KeyCode == 'S') EnregistrerAuClavier();
    }
    if (D::ModeOutil != OutilRetouche) {
        switch (KeyCode) {
        case 'X':
            // The undo state is recorded last, once the cut is done and drawn. Copy, select all,
            // find and print change no content here and record none.
            mod_CouperCopierColler::Couper(false);
            mod_Tracer::Redessiner(false);
            mod_UndoRedo::SauverEtat(true);
            break;
        case 'C': mod_CouperCopierColler::Copier(true, false); break;
        case 'V':
            mod_CouperCopierColler::Coller();
            mod_UndoRedo::SauverEtat(true);
            break;
        case 'A': mod_CouperCopierColler::SelectionnerTout(); break;
        case 'F': mod_CouperCopierColler::AfficherRechercher(); break;
        case 'H': mod_Texte::AfficherRemplacerTexte(); break;
        case 'N':
            // A false answer abandons the command before anything is replaced: the open project
            // stays and no undo state is added.
            if (!mod_Fichier::EnregistrerAvantRemplacement()) break;
            mod_Fichier::NouveauProjet(false);
            mod_UndoRedo::SauverEtat(true);
            break;
        case 'O':
            mod_Fichier::OuvrirProjet(QString(), false);
            mod_UndoRedo::SauverEtat(true);
            break;
        case 'P': mod_Imprimer::ConstruireDocumentImpression(false); break;
        case 'L': mod_Automatiser::OuvrirAutomatiser(); break;
        default: break;
        }
    }
    if (D::ModeOutil == OutilGlyphe && KeyCode == 'G') mod_Glyph::CombinerGlyphes();
}

void ToucheCtrlShift(int16_t KeyCode) {
    // This test precedes the whole table, so even the keys that only open windows or duplicate a
    // page are off while a picture is being retouched.
    if (D::ModeOutil == OutilRetouche) return;
    QWidget* fenetre = main_window::Fenetre();
    switch (KeyCode) {
    case VK_PRIOR:
    case VK_NEXT: mod_Pages::DupliquerPage(); break;
    case 'F':
        // A pagination still being edited must be validated before the page dialog opens. Any
        // answer other than Yes returns with the edit untouched and the dialog unopened.
        if (D::PaginationEnEdition) {
            const QString question = mod_Caption::CaptionOuVide(1126) + QLatin1Char('\n') + mod_Caption::CaptionOuVide(759);
            if (vb::MsgBox(question, vb::vbYesNo) != vb::vbYes) return;
            mod_Pagines::ValiderPagination();
        }
        frm_Page::AfficherModal(fenetre);
        break;
    case 'L':
        if (D::ModeOutil != OutilSelection && D::ModeOutil != OutilChemin) break;
        // The same key opens and closes the panel. In the path mode it works as well, unlike
        // Ctrl+Shift+K, which is limited to the selection tool.
        if (vb::IsTrue(D::AlignementOuvert)) frm_Alignement::Decharger();
        else frm_Alignement::AfficherEnfant(fenetre);
        break;
    case 'K':
        if (D::ModeOutil != OutilSelection) break;
        if (D::LTWHOuvert) {
            frm_LTWH::Decharger();
        } else {
            frm_LTWH::AfficherEnfant(fenetre);
            if (D::ObjetCourant > 0) mod_UndoRedo::SauverEtat(true);
        }
        break;
    case 'I':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_Creation::InsererFichier();
        mod_UndoRedo::SauverEtat(true);
        break;
    case 'T':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_Fichier::ChoisirDocument();
        mod_UndoRedo::SauverEtat(true);
        break;
    case 'P':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_Fichier::ChoisirPDF();
        break;
    case 'V':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_Fichier::ChoisirSVG();
        break;
    case 'E':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_EPS::ChoisirFichierEPS();
        break;
    case 'S':
        if (D::ModeOutil == OutilTexte) {
            mod_Texte::EnregistrerTexteSous();
        } else {
            mod_TransformationNonLineaire::SortirModeEnveloppe();
            mod_Creation::CreerObjetScanner(vb::False);
            mod_UndoRedo::SauverEtat(true);
        }
        break;
    case 'D':
        mod_TransformationNonLineaire::SortirModeEnveloppe();
        mod_Fichier::ChoisirPSD();
        break;
    case 'Q':
    case 'C':
        if (D::ModeOutil != OutilSelection) ChangerMode(OutilSelection);
        if (KeyCode == 'Q') frm_QRCode::AfficherEnfant(fenetre);
        else frm_Calendrier::AfficherEnfant(fenetre);
        break;
    case VK_RIGHT:
    case VK_LEFT:
        // Outside text and tables the selection turns by pi/200, or 0.9 degrees, negative for
        // Left. That is five times the pi/1000 step, 0.18 degrees, that Ctrl alone gives in
        // ToucheFleche.
        if (D::ModeOutil == OutilTexte || D::ModeOutil == OutilTableau) ToucheMot(KeyCode, true);
        else mod_Transformation::TournerSelection(KeyCode == VK_RIGHT ? kPi / 200 : -kPi / 200);
        break;
    default: break;
    }
}

// The combinations act on the selection: in envelope editing that is still
// the participants with the two guides, so editing ends first.
bool ToucheCombinaison(int16_t k) {
    // These letters must match the cases of ToucheCtrlAlt. A combination added there but not here
    // would run with envelope editing still active.
    return k == 'E' || k == 'U' || k == 'I' || k == 'G' || k == 'D' || k == 'F' || k == 'R';
}

void ToucheCtrlAlt(int16_t KeyCode) {
    if (D::ModeOutil == OutilRetouche) return;
    if (ToucheCombinaison(KeyCode)) mod_TransformationNonLineaire::SortirModeEnveloppe();
    switch (KeyCode) {
    case 'E':
        // Exclusion, union and intersection need a multiple selection and are silently ignored
        // without one. The G, D, F and R cases make no such test here.
        if (D::MultiSelection) Combiner([] { combine_command::CombinerCommande(combine_command::Operation::Exclusion); });
        break;
    case 'U':
        if (D::MultiSelection) Combiner([] { combine_command::CombinerCommande(combine_command::Operation::Union); });
        break;
    case 'I':
        if (D::MultiSelection) Combiner([] { combine_command::CombinerCommande(combine_command::Operation::Intersection); });
        break;
    case 'G':
        // The undo state is saved inside the callback, so it is recorded only when the combination
        // reports success, and before Combiner redraws.
        Combiner([] {
            if (mod_CombineUnionDisjoint::CombinerSelection()) mod_UndoRedo::SauverEtat(true);
        });
        break;
    case 'D': mod_CombineUnionDisjoint::SeparerChemins(false); break;
    case 'F': mod_CombineUnionDisjoint::SeparerChemins(true); break;
    case 'R': mod_CombineUnionDisjoint::JoindreChemins(); break;
    default: break;
    }
}

void ToucheAlt(int16_t KeyCode) {
    switch (KeyCode) {
    case 'Q':
        main_window::Fermer();
        break;
    // The last two arguments follow the key, not a numeric order: Page Up passes 0, Up 1, Down 2
    // and Page Down 3.
    case VK_UP: mod_Vignette::ChangerOrdreCalque(1); break;
    case VK_DOWN: mod_Vignette::ChangerOrdreCalque(2); break;
    case VK_PRIOR: mod_Vignette::ChangerOrdreCalque(0); break;
    case VK_NEXT: mod_Vignette::ChangerOrdreCalque(3); break;
    default:
        // Alt held in the selection and fill modes shows the eyedropper;
        // key-up puts the tool cursor back.
        if (D::ModeOutil == OutilSelection || D::ModeOutil == OutilRemplissage)
            mod_Curseur::AppliquerCurseurDessin(D::IconePipette);
        break;
    }
}

} // namespace

void ToucheModificateur(int16_t KeyCode, int16_t Shift) {
    // The mask adds 1 for Shift, 2 for Ctrl and 4 for Alt, and the match is exact: Ctrl+Alt is 2 +
    // 4 = 6, while Ctrl+Alt+Shift gives 7 and falls through to nothing.
    switch (Shift) {
    case 2: ToucheCtrl(KeyCode); break;
    case 3: ToucheCtrlShift(KeyCode); break;
    case 6: ToucheCtrlAlt(KeyCode); break;
    case 4: ToucheAlt(KeyCode); break;
    default: break;
    }
}

void ToucheFleche(int16_t KeyCode, int16_t Shift) {
    if (!EstFleche(KeyCode)) return;
    const bool gauche = KeyCode == VK_LEFT, droite = KeyCode == VK_RIGHT, haut = KeyCode == VK_UP;
    if (Shift == 2) {
        // Ctrl: turns, and in the picture mode scaling too.
        if (gauche || droite) {
            // Right turns by a positive angle and Left by a negative one. In the object modes
            // Ctrl+Up and Ctrl+Down do nothing, since scaling is reserved for the picture
            // selection.
            if (ModeObjets()) mod_Transformation::TournerSelection(droite ? kPi / 1000 : -kPi / 1000);
            else if (SousModeSelectionImage()) mod_Transformation::TournerSelectionImage(droite ? 0.05f : -0.05f);
        } else if (SousModeSelectionImage()) {
            mod_Transformation::RedimensionnerSelectionImage(haut ? 1.1f : 0.9f);
        }
        return;
    }
    // Blending has to be caught before the general picture branch at the end, which would also
    // accept this sub-mode and turn or scale the selection instead of moving it by a pixel-sized
    // step.
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheFusion) {
        QTransform matrice;
        if (D::ModeRotationCadre) {
            // While the frame is in rotation mode all four arrows turn it: Right and Up forwards,
            // Left and Down backwards, by 0.001 per key event.
            const float angle = (droite || haut) ? 0.001f : -0.001f;
            mod_Matrice::TournerMatricePoint(matrice, angle, float(D::CentreRotationX + 20),
                                             float(D::CentreRotationY - 6));
        } else {
            const float dx = gauche ? -1.0f : droite ? 1.0f : 0.0f;
            const float dy = haut ? -1.0f : (KeyCode == VK_DOWN ? 1.0f : 0.0f);
            matrice = matrice * QTransform::fromTranslate(dx, dy);
        }
        mod_Transformation::TransformerSelectionImage(matrice);
        return;
    }
    if (ModeObjets()) {
        // Shift multiplies the step by ten, and y grows downwards: Shift+Left gives (-10, 0) and
        // plain Down gives (0, 1).
        const float pas = Shift == 1 ? 10.0f : 1.0f;
        const float dx = gauche ? -pas : droite ? pas : 0.0f;
        const float dy = haut ? -pas : (KeyCode == VK_DOWN ? pas : 0.0f);
        mod_Transformation::DeplacerSelection(dx, dy);
        return;
    }
    if (SousModeSelectionImage()) {
        if (gauche || droite) mod_Transformation::TournerSelectionImage(droite ? 0.01f : -0.01f);
        else mod_Transformation::RedimensionnerSelectionImage(haut ? 1.05f : 0.95f);
    }
}

void ToucheAgrandirReduire(int16_t KeyCode) {
    // Relies on the numeric order of the mode constants: modes from OutilSelectionSimple upwards
    // are shut out. Renumbering or inserting a mode changes where the keypad keys work.
    if (D::ModeOutil >= OutilSelectionSimple) return;
    if (KeyCode == VK_ADD) mod_Transformation::AgrandirPas();
    else if (KeyCode == VK_SUBTRACT) mod_Transformation::ReduirePas();
}

bool RelachementAvantPanneaux(int16_t Shift) {
    // Leaving here keeps CtrlEnfonce and ToucheEnfoncee as they were, so the caller has to heed
    // the result rather than assume that the keys are up.
    if (Shift == 1 && D::SousModeOutil == RetoucheFusion) return false;
    D::CtrlEnfonce = vb::False;
    D::ToucheEnfoncee = vb::False;
    return true;
}

void RelachementApresPanneaux(int16_t KeyCode, int16_t Shift) {
    // Copy of the mode on entry, used to decide which letters apply. The steps after the letters
    // read D::ModeOutil afresh, because S, T and O may have switched tools.
    const int32_t mode = D::ModeOutil;
    // The letters act on the release of a key pressed without Ctrl or Alt,
    // and not on the keyboard's auto-repeat: releasing Ctrl+S must not leave
    // the tool for the selection.
    const int16_t masqueEnfoncement =
        KeyCode >= 0 && KeyCode < 256 ? D::MasqueEnfoncement[KeyCode] : int16_t(0);
    // The mask stored at the press decides, not the current one. If Ctrl is let go before S, the
    // release of S arrives with Shift 0, yet the stored mask still holds Ctrl and the letter is
    // ignored.
    const bool lettres =
        (masqueEnfoncement & (pointer_input::MasqueCtrl | pointer_input::MasqueAlt | pointer_input::MasqueAltGr)) == 0 &&
        !D::RelachementRepete;
    const bool modeLettres = mode != OutilCalligraphie && mode != OutilGlyphe && mode != OutilRetouche &&
                             mode != OutilPublication && mode != OutilTexte && mode != OutilTableau;
    // These letters act on exactly one object, hence the current index above 0 and no multiple
    // selection. A letter not in the switch clears fait and carries on to the tool letters below.
    if (lettres && Shift != 6 && modeLettres && D::ObjetCourant > 0 && !D::MultiSelection) {
        bool fait = true;
        switch (KeyCode) {
        case 'M': quick_commands::AjouterMotif(); break;
        case 'R': quick_commands::AjouterBevel(); break;
        case 'P': quick_commands::AjouterPinceau(); break;
        case 'O': ChangerMode(OutilOmbre); break;
        default: fait = false; break;
        }
        if (fait) {
            D::ConstructionEnCours = D::NoeudRelache = D::EtatArc = vb::False;
            return;
        }
    }
    if (lettres && modeLettres) {
        // There is no return after the switch of tool: the release goes on with the new mode, so T
        // on a current text object also computes its character regions further down.
        if (KeyCode == 'S') ChangerMode(OutilSelection);
        else if (KeyCode == 'T') ChangerMode(OutilTexte);
    }
    if (lettres && D::ModeOutil == OutilRetouche) {
        // -1 means that no letter matched, so a sub-mode numbered 0 is still accepted by the test
        // below.
        int32_t sousMode = -1;
        switch (KeyCode) {
        case 'P': sousMode = RetouchePinceau; break;
        case 'F': sousMode = RetoucheFiltre; break;
        case 'D': sousMode = RetoucheDetourage; break;
        case 'R': sousMode = RetoucheBiseau; break;
        case 'G': sousMode = RetouchePinceauSimple; break;
        case 'S': sousMode = RetoucheSelection; break;
        default: break;
        }
        if (sousMode >= 0) {
            D::SousModeOutil = sousMode;
            mod_PreparationFinir::Finir(false);
            // The status bar's hint follows, as after the sub-mode's ribbon command.
            mod_Commentaires::AfficherCommentaire(0);
        }
    }
    // Placed before the test for an action in progress, so in the glyph mode Occupe is cleared on
    // every release that gets this far.
    if (D::ModeOutil == OutilGlyphe) {
        D::Occupe = false;
        return;
    }
    // An action or construction under way keeps its flags and its cursor; a key released in the
    // middle of it must not reset them.
    if (D::ActionEnCours || D::ConstructionEnCours) return;
    const int32_t n = D::ObjetCourant;
    const bool existe = n > 0 && size_t(n) < D::Objets.size();
    // Both the mode and the object's type must agree: the text mode can be active while the
    // current object is of another kind, whose index must not go to the text measuring.
    if (existe && D::ModeOutil == OutilTexte && D::Objets[size_t(n)].TypeObjet == object_kinds::GenreTexte) {
        mod_Texte::CalculerRegionsCaracteres(n);
        D::Occupe = false;
        return;
    }
    if (existe && D::ModeOutil == OutilTableau && D::Objets[size_t(n)].TypeObjet == object_kinds::GenreTableau) {
        mod_TableauTexte::MesurerCaracteresCellule(n);
        D::Occupe = false;
        return;
    }
    // A mask of 4 means Alt is still held, so the eyedropper shown by ToucheAlt stays. The release
    // of Alt itself arrives without it and restores the tool's cursor.
    if (Shift != 4 &&
        (D::ModeOutil == OutilSelection || D::ModeOutil == OutilRetouche || D::ModeOutil == OutilRemplissage))
        mod_Curseur::ChoisirCurseur();
    D::ConstructionEnCours = D::NoeudRelache = D::EtatArc = vb::False;
}

} // namespace canvas_keys
