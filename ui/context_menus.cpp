/*
 * Builds the context menu that fits the current tool mode, as nested lists of entries. Construire
 * reads the global tool state on each call and hands over to one function per mode, or assembles
 * the menu itself for the path and calligraphy modes; a mode without a menu yields nullopt. Those
 * functions describe each level through Niveau, which asks the caller's Libelle for captions and
 * drops an entry whose caption is missing. CheminCaption stands apart from this: it is a plain
 * table that needs no state and gives the chain of ids leading to a control.
 */
#include "ui/context_menus.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <initializer_list>
#include <utility>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace context_menus {

// Returns the ids from the outermost parent down to the control itself: 10612 gives {10600, 10610,
// 10612}, while 1101 gives just {1101}. An id that no test lists, such as 1132 or 1504, gives an
// empty path. The tests do not overlap; if an added id matched two of them, the earlier would win.
std::vector<int32_t> CheminCaption(int32_t id) {
    auto dans = [id](int32_t de, int32_t a) { return id >= de && id <= a; };
    auto parmi = [id](std::initializer_list<int32_t> ids) {
        for (int32_t i : ids)
            if (i == id) return true;
        return false;
    };
    if (parmi({106, 1101, 1102, 1110, 1111, 1112, 1505, 1510, 1512, 1911, 2050, 2051, 2054, 3001, 3002, 4021, 10600,
               10700}) ||
        dans(1410, 1426) || dans(1430, 1433) || dans(2020, 2027) || dans(4001, 4005))
        return {id};
    if (dans(1103, 1107) || parmi({1109, 1113, 1120, 1125, 1130})) return {101, id};
    if (parmi({105, 1400})) return {107, id};
    if (dans(1121, 1124)) return {101, 1120, id};
    if (dans(1401, 1404)) return {107, 1400, id};
    // These ids hang two levels down, under 105 within 107. The ranges leave out 1505 because it
    // stands alone with a path of one id, matched above.
    if (dans(1501, 1503) || dans(1506, 1509)) return {107, 105, id};
    if (parmi({10610, 10620})) return {10600, id};
    if (dans(10611, 10615)) return {10600, 10610, id};
    if (dans(10621, 10625)) return {10600, 10620, id};
    if (parmi({10710, 10720, 10760, 10761, 10770, 10780})) return {10700, id};
    if (parmi({10711, 10712})) return {10700, 10710, id};
    if (id == 10721 || dans(10740, 10750)) return {10700, 10720, id};
    if (dans(10781, 10784)) return {10700, 10780, id};
    if (parmi({30315, 30316, 30318, 30319, 30320})) return {30310, id};
    return {};
}

namespace {

// The entries of one level, written as the menu reads: a group mark before
// an entry draws a separator above it.
class Niveau {
public:
    explicit Niveau(const Libelle& libelle) : libelle_(libelle) {}

    // Marks only the next entry added, so before Cmds the separator goes above the first id of the
    // list. A mark with no entry after it draws nothing.
    Niveau& Groupe() {
        groupe_ = true;
        return *this;
    }
    // A command with the caption of its own control.
    Niveau& Cmd(int32_t id) { return Ajouter(1, id, libelle_(id), {}); }
    Niveau& Cmds(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) Cmd(id);
        return *this;
    }
    // A command with a caption of its own.
    Niveau& CmdTexte(int32_t id, const QString& caption) { return Ajouter(1, id, caption, {}); }
    // A sub-menu whose own id is `id` (0: captioned by control `captionDe`).
    Niveau& Sous(int32_t id, const Niveau& enfants, int32_t captionDe = 0) {
        // The children are copied here, so a sub-level must be complete before it is passed. If
        // the sub-menu has no caption, its children go with it.
        return Ajouter(4, id, libelle_(captionDe != 0 ? captionDe : id), enfants.entrees_);
    }
    std::vector<Entree> Entrees() const { return entrees_; }

private:
    Niveau& Ajouter(int type, int32_t id, std::optional<QString> caption, std::vector<Entree> enfants) {
        // The mark is cleared before the caption is checked, so a dropped entry uses it up and the
        // next entry does not inherit the separator.
        const bool groupe = std::exchange(groupe_, false);
        if (!caption) return *this;
        entrees_.push_back({type, id, *caption, groupe, std::move(enfants)});
        return *this;
    }
    // Held by reference and shared by the nested levels: the Libelle must outlive each Niveau
    // built on it.
    const Libelle& libelle_;
    std::vector<Entree> entrees_;
    bool groupe_ = false;
};

// A text object counts as empty when its single run has no text, or when
// its runs cannot be read.
bool TexteVide(const ObjetDessin* o) {
    if (!o || o->Runs.empty()) return true;
    // With two or more runs the object counts as filled, even if each run's text is empty.
    return o->Runs.size() == 1 && o->Runs.front().Texte.isEmpty();
}

// Cmds returns a reference to the temporary Niveau; the move fills the returned value before that
// temporary is destroyed at the end of the statement.
Niveau Ordre(const Libelle& l) { return std::move(Niveau(l).Cmds({1401, 1402, 1403, 1404})); }
Niveau Alignement(const Libelle& l) {
    return std::move(Niveau(l).Cmds({1501, 1502, 1503}).Groupe().Cmds({1506, 1507, 1508}).Groupe().Cmd(1509));
}

Menu MenuGeneral(const Libelle& l) {
    Niveau n(l);
    n.Cmds({1101, 1102}).Groupe().Cmd(4021).Groupe().Cmds({1103, 1104, 1105, 1107, 1106, 1109});
    n.Groupe().Sous(1120, Niveau(l).Cmds({1121, 1122, 1123, 1124}));
    n.Groupe().Cmd(1125);
    n.Groupe().Sous(1410, Niveau(l).Cmds({1411, 1412, 1413, 1414, 1415, 1416, 1417, 1418, 1419}));
    n.Groupe().Sous(1420, Niveau(l).Cmds({1421, 1422, 1423, 1424, 1425, 1426}));
    // Both sub-menus carry id 0 and borrow the captions of controls 1400 and 105.
    n.Groupe().Sous(0, Ordre(l), 1400).Sous(0, Alignement(l), 105).Cmd(106);
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    // The 2020 to 2027 sub-menu needs a single image; no current object, another kind or a
    // multiple selection falls to the 1431 to 1433 sub-menu.
    if (o && o->TypeObjet == object_kinds::GenreImage && !vb::IsTrue(D::MultiSelection))
        n.Groupe().Sous(1505, Niveau(l).Cmds({2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027}));
    else
        n.Groupe().Sous(1430, Niveau(l).Cmds({1431, 1432, 1433}));
    return {n.Entrees(), false};
}

// The caption followed by its key text, unless it already ends with it: the
// menu bar's find and replace entries carry their keys in their captions.
QString AvecTouche(const QString& caption, const QString& touche) {
    // The comparison includes the padding spaces at the start of the key text, not only the key
    // names.
    return caption.endsWith(touche) ? caption : caption + touche;
}

Menu MenuTexte(const Libelle& l) {
    Niveau n(l);
    n.Groupe().CmdTexte(1132, mod_Caption::CaptionOuVide(154) + QStringLiteral("              Ctrl+Maj+S"));
    n.Groupe().Cmds({1103, 1104, 1105, 1106});
    // Entry 1107 appears only while the text is empty, which includes having no current object,
    // and takes caption 1139 instead of its control's own.
    if (TexteVide(page_objects::ObjetDeLaPage(D::ObjetCourant)))
        n.Groupe().CmdTexte(1107, mod_Caption::CaptionOuVide(1139));
    // The caption is fetched first because AvecTouche needs a real string; when it is missing, the
    // group mark is not set either.
    if (const std::optional<QString> c = l(1109))
        n.Groupe().CmdTexte(1109, AvecTouche(*c, QStringLiteral("             Ctrl+F")));
    if (const std::optional<QString> c = l(1113)) n.CmdTexte(1113, AvecTouche(*c, QStringLiteral("             Ctrl+H")));
    n.Groupe().Cmd(1130);
    return {n.Entrees(), false};
}

Menu MenuTableau(const Libelle& l) {
    Niveau n(l);
    // With several cells selected, entries 1103 to 1106 are left out and the menu starts at the
    // 10600 sub-menu.
    if (!vb::IsTrue(D::MultiCellules)) n.Groupe().Cmds({1103, 1104, 1105, 1106});
    n.Groupe().Sous(10600, Niveau(l)
                               .Sous(10610, Niveau(l).Cmds({10611, 10612, 10613}))
                               .Sous(10620, Niveau(l).Cmds({10621, 10622, 10623})));
    // A selection that is one merged cell offers the split, any other the merge.
    const int32_t fusion = mod_Tableau::ParcourirCellules() ? 10761 : 10760;
    n.Groupe().Sous(10700, Niveau(l)
                               .Sous(10710, Niveau(l).Cmds({10711, 10712}))
                               .Sous(10720, Niveau(l)
                                                .Cmds({10721, 10740, 10741})
                                                .Groupe()
                                                .Cmds({10742, 10743, 10744, 10745, 10746, 10747, 10748, 10749, 10750}))
                               .Groupe()
                               .Cmd(fusion)
                               .Cmd(10770));
    return {n.Entrees(), false};
}

Menu Annulation(const Libelle& l, bool avec2054) {
    Niveau n(l);
    n.Cmds({1101, 1102}).Groupe().Cmds({3001, 3002});
    if (avec2054) n.Groupe().Cmd(2054);
    n.Groupe().Cmd(2051);
    return {n.Entrees(), false};
}

std::optional<Menu> MenuRetouche(const Libelle& l) {
    // A menu without entries but with its flag set, which is not the same result as nullopt. Only
    // this value sets the flag.
    const Menu pinceau{{}, true};
    switch (D::SousModeOutil) {
    case RetoucheSelection: return Annulation(l, true);
    case RetouchePinceau:
    case RetouchePinceauSimple: return pinceau;
    case RetoucheMotif:
    case RetoucheFiltre:
    case RetoucheBiseau:
        // An open filter mask makes these three sub-modes answer like the brush ones.
        if (vb::IsTrue(D::FiltreMasqueOuvert)) return pinceau;
        return Annulation(l, false);
    case RetoucheDetourage:
        if (D::ModeDetourage != 0) return Menu{Niveau(l).Cmds({2050, 2054}).Entrees(), false};
        return pinceau;
    case RetoucheMasqueFusion: return Menu{Niveau(l).Cmds({30318, 30320, 30319, 30315, 30316}).Entrees(), false};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Menu> Construire(const Libelle& libelle) {
    switch (D::ModeOutil) {
    case OutilChemin: {
        Niveau n(libelle);
        n.Cmds({1101, 1102}).Groupe().Cmds({4001, 4002, 4003, 4004, 4005, 1510, 1512, 1911});
        n.Groupe().Sous(0, Ordre(libelle), 1400).Sous(0, Alignement(libelle), 105);
        return Menu{n.Entrees(), false};
    }
    case OutilCalligraphie: {
        Niveau n(libelle);
        // In other calligraphy modes, 1107 becomes the first entry and still carries its group
        // mark.
        if (D::ModeCalligraphie == 0 || D::ModeCalligraphie == 1) n.Cmds({1101, 1102});
        n.Groupe().Cmd(1107);
        return Menu{n.Entrees(), false};
    }
    case OutilTexte: return MenuTexte(libelle);
    case OutilTableau: return MenuTableau(libelle);
    case OutilRetouche: return MenuRetouche(libelle);
    case OutilSelection:
    case OutilRectangle:
    case OutilCercle:
    case OutilEtoile:
    case OutilForme:
    case OutilMainLevee:
    case OutilBezier:
    case OutilRemplissage:
    case OutilTransparence: return MenuGeneral(libelle);
    default: return std::nullopt;
    }
}

} // namespace context_menus
