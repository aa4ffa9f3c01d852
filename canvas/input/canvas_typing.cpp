// Typing on the canvas: the keys of a text object, of the current cell of a
// table and of the glyph line. The characters come from the keyboard layout
// at key-down (mod_Api::ConvertirToucheEnCaractere); the French typing rules
// are in typing_rules.
#include "canvas/input/canvas_keys.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/input/typing_rules.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Pages.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/ansi_codec.h"
#include "tables/mod_TableauTexte.h"
#include "text/mod_Glyph.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <vector>

namespace D = mod_Declaration;

namespace canvas_keys {

namespace {

void EffacerLigatures() { D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False; }

void EffacerAccentsEtLigatures() {
    D::AccentCirconflexe = D::AccentTrema = vb::False;
    EffacerLigatures();
}

bool SelectionVide() { return D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin; }

// The runs being typed into: those of the text object, or of the current cell.
std::vector<RunTexte>* RunsEdites(bool cellule) {
    const int32_t n = D::ObjetCourant;
    if (n < 1 || size_t(n) >= D::Objets.size()) return nullptr;
    ObjetDessin& objet = D::Objets[size_t(n)];
    if (!cellule) return &objet.Runs;
    if (D::CelluleCourante < 0 || size_t(D::CelluleCourante) >= objet.Cellules.size()) return nullptr;
    return &objet.Cellules[size_t(D::CelluleCourante)].Caracteres;
}

// The first character of s that Windows-1252 cannot hold; empty when none.
QString HorsPageDeCode(const QString& s) {
    for (const QChar c : s)
        if (qb::ToAnsiChar(c) == '?' && c != QLatin1Char('?')) return QString(c);
    return {};
}

void PagePrecedenteSuivante(int16_t KeyCode) {
    if (KeyCode == VK_NEXT && D::PageCourante < D::NombrePages) mod_Pages::AllerPage(D::PageCourante + 1, true, false);
    else if (KeyCode == VK_PRIOR && D::PageCourante > 1) mod_Pages::AllerPage(D::PageCourante - 1, true, false);
}

} // namespace

void AppliquerFormatEnAttente(bool cellule) {
    const int32_t n = D::ObjetCourant;
    std::vector<RunTexte>* runs = RunsEdites(cellule);
    if (!runs || runs->empty() || D::SelRunDebut < 0 || size_t(D::SelRunDebut) >= runs->size()) return;
    // In a text a pending format is every current attribute, as the format
    // commands leave it with nothing selected; a text undo or a format of a
    // selection chosen since then leaves another operation, which would give
    // the typed character nothing (a size of 0, no font) or one attribute.
    if (!cellule) D::OperationTexte = 0;
    auto formater = [&](int32_t r) {
        if (cellule) {
            D::OperationTexte = 0;
            mod_TableauTexte::AppliquerFormatCaracteres(n, r, false);
        } else {
            mod_Texte::CreerPolicesTexte(n, r, false);
        }
    };
    const RunTexte& courant = (*runs)[size_t(D::SelRunDebut)];
    if (courant.Longueur < 1) {
        if ((*runs)[0].Longueur < 1) {
            formater(0);
            D::FormatEnAttente = vb::False;
        }
        return;
    }
    const bool dernierRun = size_t(D::SelRunDebut) == runs->size() - 1;
    if (!dernierRun || D::SelPosDebut != courant.Longueur) {
        if (cellule) mod_TableauTexte::EditerTexteCellule(n);
        else mod_Texte::AppliquerSelectionTexte(n);
        D::FormatEnAttente = vb::False;
        return;
    }
    const int32_t ancien = D::SelRunDebut;
    const int32_t r = cellule ? mod_TableauTexte::AjouterRunCellule(n) : mod_Texte::AjouterRun(n);
    runs = RunsEdites(cellule);
    if (!runs || r < 0 || size_t(r) >= runs->size()) return;
    D::SelRunDebut = D::SelRunFin = r;
    D::SelPosDebut = D::SelPosFin = 0;
    if (!cellule) {
        // Without a laid-out entry for the character before the caret, the
        // paragraph mark moves into the new run and the text goes before it.
        // (courant went with the runs' old storage when the run was added.)
        const int32_t avant = (*runs)[size_t(ancien)].Debut + (*runs)[size_t(ancien)].Longueur - 1;
        const bool enLigne = avant >= 0 && size_t(avant) < D::FinParagrapheCaractere.size();
        if (!enLigne) {
            RunTexte& vieux = (*runs)[size_t(ancien)];
            if (!vieux.Texte.isEmpty()) vieux.Texte.chop(1);
            vieux.Longueur = int32_t(vieux.Texte.size());
            (*runs)[size_t(r)].Texte = QString(typing_rules::MarqueParagraphe);
            (*runs)[size_t(r)].Longueur = 1;
        }
    }
    formater(r);
    D::FormatEnAttente = vb::False;
}

namespace {

// Types the key. Returns false when the key gives no character to type
// (nothing is redrawn then).
bool Taper(bool cellule, int16_t KeyCode, int16_t Shift) {
    const int32_t n = D::ObjetCourant;
    D::ToucheEnfoncee = vb::True;
    QString s = mod_Api::ConvertirToucheEnCaractere(KeyCode);
    if (KeyCode == VK_RETURN) s = QString(typing_rules::MarqueParagraphe);
    // Escape and the other control characters are no text: the editing
    // routines would store them in the run.
    if (s.isEmpty() || typing_rules::EstCaractereControle(s)) {
        D::Occupe = false;
        return false;
    }
    // Run texts are stored in Windows-1252: a character outside it would be
    // written as "?" without a word, so it does not go in at all.
    if (!HorsPageDeCode(s).isEmpty()) {
        main_window::AfficherTexteEtat(
            captions_propres::Texte(captions_propres::CaractereHorsPageDeCode).arg(HorsPageDeCode(s)));
        D::Occupe = false;
        return false;
    }
    if (KeyCode == VK_RETURN && cellule) {
        D::ToucheEnfoncee = vb::False;
        mod_TableauTexte::MesurerCaracteresCellule(n);
    }
    if (D::FormatEnAttente) AppliquerFormatEnAttente(cellule);

    const bool guillemet = typing_rules::EstGuillemet(s) && !(Shift & pointer_input::MasqueAltGr);
    if (!SelectionVide()) D::MotEnCours = D::DebutParagraphe = D::ApresEffacement = vb::False;
    if (guillemet && D::SelPosDebut > 0) {
        // The character before the caret decides: after a letter the
        // guillemet closes, even right after a deletion.
        const std::vector<RunTexte>* runs = RunsEdites(cellule);
        if (runs && D::SelRunDebut >= 0 && size_t(D::SelRunDebut) < runs->size()) {
            const QString& texte = (*runs)[size_t(D::SelRunDebut)].Texte;
            if (D::SelPosDebut <= texte.size() && texte.at(D::SelPosDebut - 1) != QLatin1Char(' ')) {
                D::MotEnCours = vb::True;
                D::ApresEffacement = vb::False;
            }
        }
    }
    if (guillemet) {
        s = typing_rules::Guillemets(typing_rules::GuillemetOuvrant(D::MotEnCours, D::DebutParagraphe, D::ApresEffacement));
        D::DebutParagraphe = vb::False;
    } else if (s == QLatin1String(" ")) {
        D::MotEnCours = D::DebutParagraphe = vb::False;
    } else if (KeyCode == VK_RETURN) {
        D::DebutParagraphe = vb::True;
        D::MotEnCours = vb::False;
    } else {
        D::DebutParagraphe = vb::False;
        D::MotEnCours = vb::True;
    }

    auto inserer = [&](bool ligature) {
        if (cellule) mod_TableauTexte::InsererChaine(n, s, ligature);
        else mod_Texte::InsererChaineParagraphe(n, s, ligature);
    };
    if (SelectionVide()) {
        s = typing_rules::Composer(s, D::AccentCirconflexe, D::AccentTrema);
        const bool oe = D::LigatureOe || D::LigatureOeMajuscule;
        if (oe && typing_rules::LettreLigature(s)) {
            inserer(true);
        } else {
            if (oe) EffacerLigatures();
            inserer(false);
        }
        if (s.size() == 2) {
            ++D::SelPosDebut;
            D::SelPosFin = D::SelPosDebut;
        }
        // The ligature is tracked in cells always, in text objects only with
        // the French interface.
        if (cellule || D::Langue == 0) {
            if (s == QLatin1String("o")) {
                EffacerLigatures();
                D::LigatureO = vb::True;
            } else if (s == QLatin1String("O")) {
                EffacerLigatures();
                D::LigatureOMajuscule = vb::True;
            }
        }
        if (typing_rules::LettreE(s)) {
            if (D::LigatureO) {
                D::LigatureOe = vb::True;
                D::LigatureOeMajuscule = vb::False;
            } else if (D::LigatureOMajuscule) {
                D::LigatureOeMajuscule = vb::True;
                D::LigatureOe = vb::False;
            }
        }
    } else {
        if (cellule) mod_TableauTexte::RemplacerSelectionTexte(n, s);
        else mod_Texte::InsererChaine(n, s);
        if (s.size() == 2) {
            ++D::SelPosDebut;
            D::SelPosFin = D::SelPosDebut;
        }
    }
    if ((D::LigatureO || D::LigatureOMajuscule) && !typing_rules::LettreO(s) && !typing_rules::LettreE(s))
        EffacerLigatures();
    D::AccentCirconflexe = D::AccentTrema = D::ApresEffacement = vb::False;
    ++D::NombreFrappes;
    return true;
}

void DeplacerCaret(bool cellule, int16_t KeyCode) {
    const int32_t n = D::ObjetCourant;
    using T = void (*)(int32_t);
    T routine = nullptr;
    switch (KeyCode) {
    case VK_RIGHT: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionDroite) : T(mod_Texte::DeplacerInsertionDroite); break;
    case VK_LEFT: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionGauche) : T(mod_Texte::DeplacerInsertionGauche); break;
    case VK_UP: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionHaut) : T(mod_Texte::DeplacerInsertionHaut); break;
    case VK_DOWN: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionBas) : T(mod_Texte::DeplacerInsertionBas); break;
    case VK_HOME: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionDebut) : T(mod_Texte::DeplacerInsertionDebut); break;
    case VK_END: routine = cellule ? T(mod_TableauTexte::DeplacerInsertionFin) : T(mod_Texte::DeplacerInsertionFin); break;
    default: return;
    }
    routine(n);
}

// The keys of a text object or of a cell. Returns whether the key changed
// the text (the cell's table is then laid out again), or nothing to redraw.
enum class Issue { Rien, Caret, Texte };

Issue ToucheEdition(bool cellule, int16_t KeyCode, int16_t Shift) {
    const int32_t n = D::ObjetCourant;
    QString supprime;
    switch (KeyCode) {
    case VK_NEXT:
    case VK_PRIOR: PagePrecedenteSuivante(KeyCode); return Issue::Caret;
    case VK_F3:
        D::ModeOutil = tool_modes::OutilSelection;
        main_window::ChangeCommandBars(false, false);
        return Issue::Caret;
    case VK_RIGHT:
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END: DeplacerCaret(cellule, KeyCode); return Issue::Caret;
    case VK_BACK:
        if (cellule) {
            if (SelectionVide()) mod_TableauTexte::SupprimerCaractereAvant(n, supprime);
            else mod_TableauTexte::SupprimerSelectionTexte(n, supprime);
        } else {
            if (SelectionVide()) mod_Texte::SupprimerCaractereAvant(n);
            else mod_Texte::SupprimerSelectionTexte(n);
        }
        EffacerAccentsEtLigatures();
        D::ApresEffacement = vb::True;
        return Issue::Texte;
    case VK_DELETE:
        if (!SelectionVide()) {
            if (cellule) mod_TableauTexte::SupprimerSelectionTexte(n, supprime);
            else mod_Texte::SupprimerSelectionTexte(n);
            EffacerAccentsEtLigatures();
        }
        return Issue::Texte;
    case VK_TAB: return Issue::Texte;
    case VK_OEM_6:
        if (Shift == 1) D::AccentTrema = vb::True;
        else D::AccentCirconflexe = vb::True;
        return Issue::Texte;
    default: return Taper(cellule, KeyCode, Shift) ? Issue::Texte : Issue::Rien;
    }
}

} // namespace

void ToucheTexte(int16_t KeyCode, int16_t Shift) {
    if (ToucheEdition(false, KeyCode, Shift) == Issue::Rien) return;
    D::CurseurTexteVisible = vb::True;
    D::CaretDeplace = vb::True;
    mod_Tracer::Redessiner(false);
}

void ToucheCellule(int16_t KeyCode, int16_t Shift) {
    const Issue issue = ToucheEdition(true, KeyCode, Shift);
    if (issue == Issue::Rien) return;
    D::CurseurTexteVisible = vb::True;
    D::CaretDeplace = vb::True;
    if (issue == Issue::Texte) mod_TableauTexte::RecalculerTexteTableau();
    mod_Tracer::Redessiner(false);
}

void ToucheGlyphe(int16_t KeyCode, int16_t) {
    switch (KeyCode) {
    case VK_NEXT:
    case VK_PRIOR: PagePrecedenteSuivante(KeyCode); return;
    case VK_SPACE: mod_Glyph::AjouterEspaceGlyph(); return;
    case VK_RETURN: mod_Glyph::PasserLigneGlyph(); return;
    case VK_BACK:
    case VK_DELETE: mod_CouperCopierColler::SupprimerSelection(false); return;
    case VK_F3:
        D::ModeOutil = tool_modes::OutilSelection;
        main_window::ChangeCommandBars(false, false);
        return;
    default: break;
    }
    const QString s = mod_Api::ConvertirToucheEnCaractere(KeyCode);
    if (s.isEmpty()) {
        D::Occupe = false;
        return;
    }
    if (s.at(0).unicode() > 32) mod_Glyph::CreerGlyph(s);
}

} // namespace canvas_keys
