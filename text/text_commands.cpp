/*
 * Ties command ids to handlers that change the shared current attributes and carry the change to
 * the text object or table cell being edited. The current value is written first, because the
 * functions called afterwards receive at most an object number and no attribute value. With a
 * selection the operation runs at once; without one, FormatEnAttente is usually raised and the
 * change waits. The tool mode chooses the path, and in a mode that has none only the current value
 * changes. Justification differs: it takes the whole text, whatever is selected.
 */
#include "text/text_commands.h"

#include "canvas/state_canvas.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Glyph.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"

#include <QLocale>

namespace text_commands {

using command_rows::Inverser;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

constexpr uint8_t Justifie = 3;

// Index 0 counts as no object, like a negative or too large one, so callers test for null. The
// pointer leads into the Objets vector and must not be kept across a change of its size.
ObjetDessin* ObjetEdite() {
    const int32_t n = D::ObjetCourant;
    return n > 0 && size_t(n) < D::Objets.size() ? &D::Objets[size_t(n)] : nullptr;
}

// Cells are numbered from 0, unlike objects, so cell 0 is valid here. The result is null when
// either the object or the cell is missing.
CelluleTableau* CelluleEditee() {
    ObjetDessin* o = ObjetEdite();
    const int32_t c = D::CelluleCourante;
    return o && c >= 0 && size_t(c) < o->Cellules.size() ? &o->Cellules[size_t(c)] : nullptr;
}

// The caret and the moving end differ.
bool Selection() { return D::SelRunDebut != D::SelRunFin || D::SelPosDebut != D::SelPosFin; }

// Runs "ab" and "cde" give a selection from (0, 0) to (1, 3). An empty list gives the collapsed
// selection (0, 0), which avoids calling back() on it.
void SelectionnerTout(const std::vector<RunTexte>& runs) {
    D::SelRunDebut = 0;
    D::SelPosDebut = 0;
    D::SelRunFin = runs.empty() ? 0 : int32_t(runs.size()) - 1;
    D::SelPosFin = runs.empty() ? 0 : int32_t(runs.back().Texte.size());
}

// How the members of the attribute procedure differ.
struct Attribut {
    int32_t code;          // the operation the engines apply
    void (*cellules)();    // the cell operation
    bool regleTaille;      // an empty text takes the new line height at once
    bool policeSaisie;     // the font box: an empty text takes it at once, no focus change
    bool crochetGlyphe;    // glyph typing is told
};

// Decides between applying now and leaving the format pending. The caller must already have
// updated the current attribute, since only the operation code is passed on from here.
void AppliquerAttribut(const Attribut& a) {
    using namespace tool_modes;
    const int32_t n = D::ObjetCourant;
    if (D::ModeOutil == OutilTexte) {
        ObjetDessin* o = ObjetEdite();
        if (!o || o->Runs.empty()) return;
        RunTexte& premier = o->Runs.front();
        // An empty text has no characters to carry the size, so its first run takes the line
        // height directly: size 10 gives 15. This happens even when the format itself stays
        // pending.
        if (a.regleTaille && premier.Texte.isEmpty()) premier.HauteurLigne = D::TailleCourante * 1.5F;
        if (Selection() || (a.policeSaisie && premier.Longueur == 0)) {
            D::OperationTexte = a.code;
            mod_Texte::AppliquerSelectionTexte(n);
            main_window::Redessiner(false);
        } else {
            // In a text object a pending format carries operation 0; the table branch below keeps
            // the attribute's own code instead, except for the font box.
            D::OperationTexte = 0;
            D::FormatEnAttente = vb::True;
            // The font box keeps the focus, so that a choice made there does not send the user
            // back to the canvas.
            if (!a.policeSaisie) main_window::FocusCanevas();
        }
    } else if (D::ModeOutil == OutilTableau) {
        CelluleTableau* cellule = CelluleEditee();
        if (!cellule || cellule->Caracteres.empty()) return;
        RunTexte& premier = cellule->Caracteres.front();
        if (a.regleTaille && premier.Texte.isEmpty()) premier.HauteurLigne = D::TailleCourante * 1.5F;
        // MultiCellules counts as a selection of its own: several chosen cells are changed even
        // when the caret and the moving end coincide.
        if (Selection() || D::MultiCellules || (a.policeSaisie && premier.Longueur == 0)) {
            D::OperationTexte = a.code;
            a.cellules();
        } else if (a.policeSaisie) {
            D::OperationTexte = 0;
            D::FormatEnAttente = vb::True;
        } else {
            D::OperationTexte = a.code;
            D::FormatEnAttente = vb::True;
            main_window::FocusCanevas();
            main_window::ReaffecterAttributsTableau();
        }
    } else if (D::ModeOutil == OutilGlyphe && a.crochetGlyphe) {
        mod_Glyph::ChangerPoliceGlyph();
    }
}

// The handler keeps a reference to the attribute, so the variable must outlive the registration,
// as the module-level ones passed here do. The toggle comes before the application, which works
// from the new value.
commands::Gestionnaire Bascule(vb::Bool16& attribut, Attribut a) {
    return [&attribut, a](CommandBarControl&) {
        Inverser(attribut);
        AppliquerAttribut(a);
        return Issue::Sortie;
    };
}

Issue Taille(CommandBarControl& control) {
    // A size that is not a number keeps the current one.
    bool ok = false;
    // The user's locale is tried first, then the C locale: where the decimal sign is a comma,
    // "10,5" is read by the first and "10.5" can still be read by the second.
    float taille = QLocale().toFloat(control.Text(), &ok);
    if (!ok) taille = QLocale::c().toFloat(control.Text(), &ok);
    if (ok) D::TailleCourante = taille;
    AppliquerAttribut({4, mod_TableauTexte::AppliquerTailleTexteCellules, true, false, false});
    return Issue::Sortie;
}

// Layout comes first, then the character regions, then the redraw, so each step works on the
// result of the one before.
void Relayer(int32_t n) {
    mod_Texte::MettreEnPageTexte(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    main_window::Redessiner(false);
}

void RelayerCellule(int32_t n) {
    mod_TableauTexte::MettreEnPageTexteTableau(n);
    mod_TableauTexte::MesurerCaracteresCellule(n);
    main_window::Redessiner(false);
}

// Left, centre and right. A justified text or cell is justified as a whole
// (by its first run): leaving justification sets every run and selects all.
void Aligner(uint8_t v) {
    using namespace tool_modes;
    D::AlignementCourant = v;
    const int32_t n = D::ObjetCourant;
    if (D::ModeOutil == OutilTexte) {
        ObjetDessin* o = ObjetEdite();
        if (!o || o->Runs.empty()) return;
        // Only the first run is tested, because Justifier marks only that one. Every run is then
        // given the new value, so none keeps an older alignment.
        if (o->Runs.front().Alignement == Justifie) {
            for (RunTexte& run : o->Runs) run.Alignement = v;
            SelectionnerTout(o->Runs);
            Relayer(n);
        } else if (Selection()) {
            D::OperationTexte = 1;
            mod_Texte::AppliquerSelectionTexte(n);
            main_window::Redessiner(false);
        } else {
            D::OperationTexte = 0;
            D::FormatEnAttente = vb::True;
            main_window::FocusCanevas();
        }
    } else if (D::ModeOutil == OutilTableau) {
        CelluleTableau* cellule = CelluleEditee();
        if (!cellule || cellule->Caracteres.empty()) return;
        if (cellule->Caracteres.front().Alignement == Justifie) {
            for (RunTexte& caractere : cellule->Caracteres) caractere.Alignement = v;
            SelectionnerTout(cellule->Caracteres);
            RelayerCellule(n);
        } else if (Selection() || D::MultiCellules) {
            D::OperationTexte = 1;
            mod_TableauTexte::AppliquerAlignementCellules();
        } else {
            // Unlike the text branch, which sets 0, the pending alignment of a cell keeps
            // operation 1.
            D::OperationTexte = 1;
            D::FormatEnAttente = vb::True;
            main_window::FocusCanevas();
            main_window::ReaffecterAttributsTableau();
            // An empty cell takes the alignment at once on its placeholder.
            if (cellule->Caracteres.front().Longueur == 0) mod_TableauTexte::AppliquerFormatCaracteres(n, 0, false);
        }
    }
}

// Needs no pending state: the whole text is selected and laid out again at once, even with a bare
// caret.
void Justifier() {
    using namespace tool_modes;
    D::AlignementCourant = Justifie;
    const int32_t n = D::ObjetCourant;
    if (D::ModeOutil == OutilTexte) {
        ObjetDessin* o = ObjetEdite();
        if (!o || o->Runs.empty()) return;
        SelectionnerTout(o->Runs);
        // The mark on the first run stands for the whole text. The other runs keep their own
        // values until Aligner overwrites them.
        o->Runs.front().Alignement = Justifie;
        Relayer(n);
    } else if (D::ModeOutil == OutilTableau) {
        CelluleTableau* cellule = CelluleEditee();
        if (!cellule || cellule->Caracteres.empty()) return;
        SelectionnerTout(cellule->Caracteres);
        cellule->Caracteres.front().Alignement = Justifie;
        RelayerCellule(n);
    }
}

} // namespace

void AppliquerPoliceCourante() { AppliquerAttribut({3, mod_TableauTexte::AppliquerPoliceCellules, false, true, true}); }

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::Bold, Bascule(D::GrasCourant, {5, mod_TableauTexte::AppliquerGrasCellules, false, false, true})),
        Une(ids::Italic,
            Bascule(D::ItaliqueCourant, {6, mod_TableauTexte::AppliquerItaliqueCellules, false, false, true})),
        Une(ids::Underline,
            Bascule(D::SouligneCourant, {7, mod_TableauTexte::AppliquerSoulignementCellules, false, false, true})),
        Une(ids::FontSize, Taille),
        command_rows::Ligne{ids::AlignLeft, ids::AlignRight,
                            [](CommandBarControl& control) {
                                // The offset from AlignLeft is itself the alignment value, so
                                // AlignLeft gives 0. The ids up to AlignRight must stay
                                // consecutive and in the order of the values, below the 3 of
                                // Justifie.
                                Aligner(uint8_t(control.Id() - ids::AlignLeft));
                                return Issue::Sortie;
                            }},
        Une(ids::AlignJustified,
            [](CommandBarControl&) {
                Justifier();
                return Issue::Sortie;
            }),
    });
}

} // namespace text_commands
