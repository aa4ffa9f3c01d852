// State rows of the PDF viewer, shadow, file, edit, page, view, layer, fill,
// object, Bezier and text commands and of the tool buttons.
#include "core/state_preferences.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/command_ids.h"
#include "ui/command_predicates.h"
#include "ui/command_rules.h"
#include "ui/state_shell.h"

namespace command_rules {

using namespace command_predicates;

namespace {

// Tells whether the current PDF page is ticked. The page number is itself the index, with no shift
// by one, and a negative number or one past the end gives false instead of a read outside the
// vector. With 4 elements, page 3 is looked up and page 4 is not.
bool PagePDFCochee() {
    const int32_t page = D::PagePDFCourante;
    return page >= 0 && size_t(page) < D::PagesPDFSelection.size() && Vrai(D::PagesPDFSelection[size_t(page)]);
}

// Element 0 is not counted, so 3 elements mean 2 copied objects. The empty vector is tested apart
// because size minus one would give -1 there.
int32_t NombreObjetsCopies() { return D::ObjetsCopies.empty() ? 0 : int32_t(D::ObjetsCopies.size()) - 1; }

// The tool mode each tool button ticks.
int32_t ModeDuBouton(int32_t id) {
    // Buttons 2001, 2011, 2012, 2018 and 2019 tick from a tool mode too, but have rows of their
    // own that also carry an Enabled cell. An id added to the shared row needs a case here, or it
    // falls to the default and ticks together with 2030.
    switch (id) {
    case 2000: return OutilSelection;
    case 2002: return OutilZoom;
    case 2003: return OutilRectangle;
    case 2004: return OutilCercle;
    case 2005: return OutilEtoile;
    case 2006: return OutilSelectionSimple;
    case 2007: return OutilMainLevee;
    case 2008: return OutilBezier;
    case 2009: return OutilTexte;
    case 2010: return OutilTableau;
    case 2013: return OutilCalligraphie;
    case 2015: return OutilGlyphe;
    default: return OutilForme; // 2030
    }
}

int32_t Attribut(int32_t id) {
    // The row covers 1613 to 1615, so the default stands for 1615. The flag is returned as it is,
    // since any non-zero value ticks the control.
    switch (id) {
    case 1613: return D::GrasCourant;
    case 1614: return D::ItaliqueCourant;
    default: return D::SouligneCourant;
    }
}

int32_t Combinaison(int32_t id) {
    // Serves 1521 to 1523, the default being 1523. Three separate flags are read, so nothing here
    // keeps two of them from being ticked at once.
    switch (id) {
    case 1521: return D::ModeUnion;
    case 1522: return D::ModeIntersection;
    default: return D::ModeExclusion;
    }
}

int32_t OptionVue(int32_t id) {
    // The row holds 1204 to 1206 and 1219; the default stands for 1219.
    switch (id) {
    case 1204: return D::ReglesVisibles;
    case 1205: return D::BarreOutilsVisible;
    case 1206: return D::BarreEtatVisible;
    default: return D::LissageTexte;
    }
}

// Visibility of 1399: three tool modes show it outright, pixel mode shows it depending on the
// sub-mode, and in the other modes it is hidden.
bool Outils1399() {
    if (Mode(OutilChemin) || Mode(OutilBezier) || Mode(OutilTransformation)) return true;
    // Sous looks at the sub-mode alone, whatever the tool mode, so Retouche has to be tested as
    // well. Seam carving and the 3D effect leave here even when Option3001 is set.
    if (!Retouche() || Sous(RetoucheSeamCarving) || Sous(RetoucheEffet3D)) return false;
    // The cut-out sub-mode is enough by itself; in the remaining sub-modes Option3001 decides.
    return Sous(RetoucheDetourage) || Vrai(D::Option3001);
}

// Each row is positional: ids, then the Visible, Enabled and Checked cells, then the order of
// writes. Cells left off the end are null, and a null in the middle is needed to reach a later
// cell. The cells are lambdas without captures that convert to plain function pointers, so they
// can use only their id and the shared state, not the locals below. They run when a control is
// refreshed, not while the table is built.
std::vector<Ligne> Construire() {
    // For commands shown only while the PDF viewer is open. Ids 201 to 204 add a page limit: on
    // page 1 of 5, 201 and 202 are disabled and 203 and 204 enabled; with a single page all four
    // are disabled.
    const Valeur pdf = SI(PDF());
    // Writes False at each refresh; a null cell in its place would leave the control as it was.
    const Valeur cache = SI(false);
    // The object number itself is the value: 3 enables, 0 disables.
    const Valeur courant = SI(D::ObjetCourant);
    // GlypheOuEnveloppe is a range test over the tool-mode numbers, so renumbering the modes
    // changes which ones disable these commands.
    const Valeur horsGlypheAvecCourant = SI(!GlypheOuEnveloppe() && AvecCourant());
    // Wider than the cell above: it rules out the transformation mode only, so these commands stay
    // enabled in glyph mode.
    const Valeur horsEnveloppeAvecCourant = SI(!Mode(OutilTransformation) && AvecCourant());
    const Valeur texteOuGlyphe = SI(Mode(OutilGlyphe) || ModeTexteOuTableau());
    // Tests the object type without asking for a current object. Row 1516 repeats the condition
    // with pixel mode excluded, so it cannot simply share this cell.
    const Valeur image = SI(Genre() == 10 && !Mode(OutilTexte));
    // Rows over a range turn the id into a value by subtraction, so their ids must stay
    // consecutive and in the order of the values. With TailleMaxImage at 3, 1063 is ticked, and so
    // is 1059, which ticks for any non-zero size; at 0 only 1060 is. Transparency kinds count from
    // 1421 across three rows: kind 4 ticks 1425. Fill kind 6, the one 1417 ticks, disables 1422 to
    // 1426, while an object type of 10 or more disables only 1424 to 1426 among them.
    return {
        // PDF viewer pane, shadow tool
        {Ids({101, 107}), nullptr, SI(!(ModeFormes() && Enveloppe()))},
        {Ids({103, 105}), nullptr, SI(!Mode(OutilTransformation))},
        {Ids({106}), nullptr, SI(!Mode(OutilTransformation) && !Mode(OutilTexte))},
        {Ids({110}), SI(OutilPinceau(1) && Entre(D::ChoixListe3103, 1, 2)), nullptr, SI(D::Option110)},
        {Ids({200, 210, 231, 235, 240, 241}), pdf},
        {Ids({201, 202}), pdf, SI(D::PagePDFCourante > 1)},
        {Ids({203, 204}), pdf, SI(D::PagePDFCourante < D::NombrePagesPDF)},
        {Ids({205, 206, 207, 214, 215}), cache},
        {Ids({230}), cache, nullptr, SI(PagePDFCochee())},
        {Plage(300, 302), SI(Mode(OutilOmbre)), nullptr, SI(D::TypeOmbre == id - 300), Ordre::CEV},
        {Plage(310, 313), SI(Mode(OutilOmbre))},
        // File, edit and page commands
        {Ids({1001, 1002, 1003, 1004, 1150}), nullptr, SI(!Vrai(D::PaginationEnEdition))},
        {Ids({1012}), nullptr, SI(!Mode(OutilAutomatisation) && !Entre(D::ModeOutil, OutilBezier, OutilTableau))},
        {Ids({1013, 1054}), cache},
        {Ids({1052}), nullptr, SI(!Mode(OutilAutomatisation))},
        {Ids({1059}), nullptr, nullptr, SI(D::TailleMaxImage != 0)},
        {Plage(1060, 1066), nullptr, nullptr, SI(D::TailleMaxImage == id - 1060)},
        {Ids({command_ids::Undo, command_ids::Redo}), SI(Mode(OutilPublication) ? false : !PDF()),
         SI(mod_UndoRedo::CommandePossible(id == command_ids::Redo)), nullptr, Ordre::EVC},
        {Ids({1103, 1104, 1120, 1125}), nullptr, horsGlypheAvecCourant},
        {Ids({1105}), nullptr,
         SI(!GlypheOuEnveloppe() && (Mode(OutilTexte) || NombreObjetsCopies() > 0 || !Vrai(D::PressePapierEstVide)))},
        {Ids({command_ids::SelectAll}), nullptr, SI(BorneObjets())},
        {Ids({1107}), nullptr, horsEnveloppeAvecCourant},
        {Ids({command_ids::Search}), nullptr, SI(GlypheOuEnveloppe() ? 0 : BorneObjets())},
        {Ids({1113}), nullptr, SI(Mode(OutilTexte) ? BorneObjets() : 0)},
        {Ids({1121}), nullptr, SI(Genre() < 10 && !Vrai(D::MultiSelection) && !GlypheOuEnveloppe() && AvecCourant())},
        {Ids({1122}), nullptr, SI(Genre() == 10 && !Vrai(D::MultiSelection) && !GlypheOuEnveloppe())},
        {Ids({1123}), nullptr, SI(!Verrouille() && EgalVrai(D::CouleurCopieeValide) && AvecCourant())},
        {Ids({1124}), nullptr, SI((Verrouille() || D::ObjetCourant < 1) ? 0 : D::ImageCopieeValide)},
        {Ids({1153}), nullptr, SI(D::NombrePages > 1)},
        {Ids({1154}), nullptr, SI(D::PageCourante > 1)},
        {Ids({1155}), nullptr, SI(D::PageCourante < D::NombrePages)},
        {Ids({1166, 1167}), nullptr, SI(D::PaginationPresente)},
        // View commands
        {Ids({1204, 1205, 1206, 1219}), nullptr, nullptr, OptionVue},
        {Ids({1210}), nullptr, SI(!Retouche() && !Mode(OutilTransformation))},
        {Plage(1211, 1217), nullptr, nullptr, SI(D::ResolutionAffichage == id - 1211)},
        {Ids({command_ids::LayoutGrid, 1222}), nullptr, SI(!ModeTexteOuTableau())},
        {Ids({1223}), SI(!Vrai(D::Preferences.TipRepereMasque))},
        {Ids({1250}), nullptr, nullptr, SI(D::ProfilICCEcran)},
        {Plage(1260, 1265), nullptr, nullptr, SI(D::Style == id - 1260)},
        // Layers, fill kinds and transparency kinds of the current object
        {Ids({1399}), SI(Outils1399())},
        {Ids({1400, 1410, 1420}), nullptr, SI(!Mode(OutilTexte))},
        {Plage(1401, 1404), nullptr, courant},
        {Plage(1411, 1419), nullptr, courant, SI(GenreRemplissage() == id - 1411)},
        {Ids({1421}), nullptr, courant, SI(GenreTransparence() == 0)},
        {Ids({1422, 1423}), nullptr, SI(GenreRemplissage() != 6 && AvecCourant()), SI(GenreTransparence() == id - 1421)},
        {Plage(1424, 1426), nullptr, SI(Genre() < 10 && GenreRemplissage() != 6 && AvecCourant()),
         SI(GenreTransparence() == id - 1421)},
        {Ids({1430}), nullptr, SI(!Mode(OutilTransformation) && !Mode(OutilTexte) && AvecCourant())},
        {Ids({1440}), nullptr, SI(!Mode(OutilTexte) && AvecCourant())},
        // Object and Bezier commands
        {Ids({1501, 1502, 1503, 1506}), nullptr, SI(D::MultiSelection)},
        {Ids({1504, 1515, 1517}), nullptr, image},
        // The chooser would dispose the buffers of a picture edit, as Ctrl+Q would.
        {Ids({1516}), nullptr, SI(Genre() == 10 && !Mode(OutilTexte) && !Retouche())},
        {Plage(1510, 1512), SI(Mode(OutilChemin)), courant, nullptr, Ordre::EVC},
        {Ids({1518}), cache},
        {Plage(1521, 1523),
         SI(Entre(D::ModeOutil, OutilRectangle, OutilForme) || Mode(OutilCalligraphie) || (ModeFormes() && !Enveloppe())),
         SI(!ModeFormes() || Vrai(D::BasculeMainLevee)), Combinaison, Ordre::VCE},
        {Ids({1530}), SI(Mode(OutilBezier))},
        {Plage(1531, 1534), SI(Mode(OutilBezier)), nullptr, SI(D::TypeConstructionBezier == id - 1531)},
        {Ids({1535}), SI(Mode(OutilBezier)), SI(!Vrai(D::ConstructionEnCours)), SI(D::Option1535), Ordre::VCE},
        // Text commands
        {Ids({1610}), texteOuGlyphe},
        {Ids({1611}), SI(ModeTexteOuTableau())},
        {Plage(1613, 1615), texteOuGlyphe, nullptr, Attribut},
        {Ids({1621, 1634}), SI(Mode(OutilTexte))},
        {Plage(1630, 1633), SI(ModeTexteOuTableau()), nullptr, SI(D::AlignementCourant == id - 1630)},
        {Ids({1640}), SI(Mode(OutilTableau))},
        {Ids({1650}), SI(Mode(OutilTexte) || Mode(OutilGlyphe)), nullptr, SI(D::CaracteresSpeciauxOuverts)},
        {Ids({1651}), SI(Mode(OutilGlyphe))},
        {Plage(1660, 1662), SI(Mode(OutilTransformation)), nullptr, SI(D::TypeTNL == id - 1660), Ordre::CEV},
        {Ids({1663}), SI(Mode(OutilTransformation))},
        // Mode-7 group and tool buttons
        {Ids({1802, 1803}), nullptr, image},
        {Ids({1804, 1810}), SI(Mode(OutilSelectionSimple))},
        {Plage(1805, 1809), SI(Mode(OutilSelectionSimple)), SI(Genre() == 10)},
        {Ids({1910}), SI(Mode(OutilChemin)), courant, nullptr, Ordre::EVC},
        {Ids({2000, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2013, 2015, 2030}), nullptr, nullptr,
         SI(D::ModeOutil == ModeDuBouton(id))},
        {Ids({2001}), nullptr, courant, SI(Mode(OutilChemin)), Ordre::VCE},
        {Ids({2011}), nullptr, horsEnveloppeAvecCourant, SI(Mode(OutilTransparence)), Ordre::VCE},
        {Ids({2012}), nullptr, horsEnveloppeAvecCourant, SI(Mode(OutilRemplissage)), Ordre::VCE},
        {Ids({2014}), nullptr, horsEnveloppeAvecCourant},
        {Ids({2016}), nullptr, SI(D::RetoucheActive), SI(Sous(RetoucheMasque)), Ordre::VCE},
        {Ids({2017}), nullptr, SI(D::RetoucheActive), SI(Sous(RetoucheEffet3D)), Ordre::VCE},
        {Ids({2018}), nullptr, courant, SI(Mode(OutilTransformation)), Ordre::VCE},
        {Ids({2019}), nullptr, SI(Vrai(D::MultiSelection) ? 0 : D::ObjetCourant), SI(Mode(OutilOmbre)), Ordre::VCE},
        {Ids({2051}), nullptr, SI((Sous(RetoucheEffet3D) || Sous(RetoucheSeamCarving)) ? 0 : D::RetoucheActive)},
        {Ids({2052}), nullptr, SI(!Sous(RetoucheEffet3D) && !Sous(RetoucheSeamCarving))},
        {Ids({2054}), nullptr, SI((Sous(RetoucheDetourage) && Vrai(D::SelectionPixelsActive)) || Vrai(D::Option3001))},
        {Ids({2055, 2056}), nullptr, SI(!Sous(RetoucheEffet3D) && Vrai(D::RetoucheActive))},
        {Ids({2057}), nullptr, SI(!Sous(RetoucheEffet3D) && Vrai(D::ImageMemorisee) && Vrai(D::RetoucheActive))},
        {Ids({2058}), nullptr, SI(D::ImageMemorisee)},
        {Ids({2102, 2103, 2105}), SI(Retouche())},
    };
}

} // namespace

// The table is built on the first call and never changed afterwards. Callers may keep pointers to
// its rows, as the index by id does, so it must stay a static returned by reference.
const std::vector<Ligne>& LignesDocument() {
    static const std::vector<Ligne> lignes = Construire();
    return lignes;
}

} // namespace command_rules
