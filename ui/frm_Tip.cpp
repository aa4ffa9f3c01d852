/*
 * Runs a family of small message windows with one class driven by two tables: a row of kLignes
 * gives the captions, preference flag and size, and the row at the same position in kDispositions
 * gives the places. The constructor builds one of three kinds from them: a tip with a box and a
 * close button, a question with two buttons, or an instruction without a box. Ticking the box
 * writes its flag in Preferences at once. Tips and the question run modally from AfficherModal, or
 * are answered by a dialog script; the instruction window stays open beside the canvas, one at a
 * time, behind a guarded pointer.
 */
#include "ui/frm_Tip.h"

#include "brushes/fenetres_Pinceaux_AConstruire.h"
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_project.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/text_fit.h"
#include "text/mod_Glyph.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Horizon.h"
#include "ui/frm_TipEtoile.h"
#include "ui/frm_TipRecadrer.h"
#include "ui/frm_TipRectangle.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QLocale>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <iterator>

namespace {

using F = frm_Tip::Fenetre;
using P = PreferencesFichier;

// Pixels of the client area at the 15 twips per pixel of the designed sizes.
int Px(int twips) { return twips / 15; }

// Twips of the label, check box and close button of each window (x, y, w, h).
struct Place {
    int x, y, w, h;
};
// The instruction window puts its second line where the others have their
// box, and its picture where they have their button; the question's "Non"
// is its second button.
struct Disposition {
    Place texte, boite, bouton;
    // Stays all zero in the rows that give three places; only the question's row fills it, for
    // ChargerQuestion.
    Place second{};
};

// The rows: title caption, paragraphs (line breaks before each, caption),
// flag, box from the flag, literal box and button texts, box name, title
// bar close box, client size.
const frm_Tip::Ligne kLignes[] = {
    {F::Glyph, "frm_TipGlyph", "", 691, {{0, 692}}, &P::TipGlyphMasque, true, nullptr, nullptr, "chkAffichage",
     false, 5880, 1668},
    {F::Ombre, "frm_TipOmbre", "", 693, {{0, 694}, {1, 695}}, &P::TipOmbreMasque, true, nullptr, nullptr,
     "chkAffichage", false, 5580, 1380},
    {F::Combinaison, "frm_TipCombinaison", "", 680, {{0, 681}, {1, 682}, {1, 683}}, &P::TipCombinaisonMasque, true,
     nullptr, nullptr, "chkAffichage", false, 9228, 1728},
    {F::Recadrer, "frm_TipRecadrer", "", 696, {{0, 697}, {1, 698}, {1, 699}}, &P::TipRecadrerMasque, true, nullptr,
     nullptr, "chkAffichage", false, 7368, 1728},
    {F::Huile, "frm_TipHuile", "", 740, {{0, 741}, {1, 742}, {1, 743}}, &P::TipHuileMasque, true, nullptr, nullptr,
     "chkAffichage", false, 7620, 1668},
    {F::Play, "frm_TipPlay", "", 750, {{0, 751}, {1, 752}, {1, 753}, {1, 754}}, &P::TipPlayMasque, true, nullptr,
     nullptr, "chkAffichage", false, 7188, 1980},
    {F::Rectangle, "frm_TipRectangle", "", 764, {{0, 765}, {2, 767}, {2, 768}}, &P::TipRectangleMasque, true,
     nullptr, nullptr, "chkAffichage", false, 4980, 2244},
    {F::Etoile, "frm_TipEtoile", "", 764, {{0, 766}, {2, 767}, {2, 768}}, &P::TipEtoileMasque, true, nullptr,
     nullptr, "chkAffichage", false, 5700, 2208},
    {F::Repere, "frm_TipRepere", "", 776, {{0, 777}, {2, 778}}, &P::TipRepereMasque, true, nullptr, nullptr,
     "chkAffichage", false, 6360, 1788},
    // Its box always starts cleared: the tip opens on demand from the
    // notification, whose own showing the flag stops.
    {F::Reduire, "frm_TipReduire", "", 161, {{0, 794}, {1, 795}, {2, 796}, {1, 797}}, &P::TipReduireMasque, false,
     nullptr, nullptr, "chkAffichage", false, 7848, 2268},
    {F::Balance, "frm_TipBalance", "", 800, {{0, 801}, {1, 802}, {1, 803}}, &P::TipBalanceMasque, true, nullptr,
     nullptr, "chkAffichage", false, 6960, 1776},
    {F::Correcteur, "frm_TipCorrecteur", "", 887, {{0, 888}, {2, 889}, {2, 890}, {2, 891}}, &P::TipCorrecteurMasque,
     true, nullptr, nullptr, "chkAffichage", false, 10608, 3072},
    {F::Horizon, "frm_Horizon", "  ", 704, {{0, 705}, {2, 706}}, &P::HorizonMasque, true,
     "Ne plus afficher cette page", "Fermer", "chfAffiche", true, 8100, 1848},
    {F::Format, "frm_TipFormat", "", 770, {{0, 771}}, &P::TipFormatMasque, true, nullptr, nullptr, "chkAffichage",
     false, 7524, 3180},
    {F::FinGlyph, "frm_TipFinGlyph", "", 689, {{0, 690}}, &P::TipFinGlyphMasque, true, nullptr, nullptr,
     "chkAffichage", false, 7116, 1428, frm_Tip::Genre::Question},
    {F::TraceDefColor, "frm_TraceDefColor", "  ", 474, {{0, 475}}, nullptr, false, nullptr, nullptr, nullptr, true,
     7224, 1248, frm_Tip::Genre::Instruction},
};

// Matched to kLignes by position alone, so a row must be added, moved or removed in both tables
// together. The first row belongs to the glyph tip: its text starts at 240, 360 twips, which is
// pixel 16, 24.
const Disposition kDispositions[] = {
    {{240, 360, 4815, 375}, {240, 1200, 3852, 255}, {4440, 1080, 1215, 375}},
    {{240, 240, 5175, 615}, {240, 960, 3852, 255}, {4200, 840, 1215, 375}},
    {{360, 240, 8655, 615}, {360, 1280, 5292, 255}, {7680, 1200, 1215, 375}},
    {{360, 360, 6855, 615}, {360, 1320, 4932, 255}, {5880, 1200, 1215, 375}},
    {{240, 240, 7095, 735}, {360, 1280, 4692, 255}, {5880, 1200, 1215, 375}},
    {{240, 240, 6735, 1095}, {360, 1560, 4932, 255}, {5640, 1510, 1215, 375}},
    {{360, 360, 4215, 1095}, {360, 1750, 3012, 255}, {3360, 1680, 1215, 375}},
    {{360, 360, 4812, 1332}, {360, 1755, 3732, 255}, {4200, 1680, 1215, 375}},
    {{240, 360, 5895, 735}, {240, 1320, 3972, 255}, {4320, 1275, 1215, 375}},
    {{480, 360, 7095, 1215}, {480, 1800, 5412, 255}, {6240, 1680, 1215, 375}},
    {{240, 360, 7092, 732}, {240, 1416, 4572, 255}, {5640, 1320, 1215, 375}},
    {{480, 600, 9732, 1572}, {480, 2604, 6612, 255}, {8760, 2520, 1215, 375}},
    {{480, 360, 7695, 735}, {480, 1320, 2895, 255}, {6240, 1200, 1455, 375}},
    {{360, 240, 3135, 255}, {360, 2740, 4332, 255}, {5880, 2640, 1215, 375}},
    {{240, 240, 6372, 372}, {240, 960, 3852, 255}, {4200, 840, 1212, 375}, {5640, 840, 1215, 375}},
    {{360, 240, 5895, 255}, {360, 720, 6495, 375}, {6000, 600, 375, 375}},
};
// Compares the row counts only; the order of the rows remains for whoever edits the tables to
// keep.
static_assert(std::size(kLignes) == std::size(kDispositions));

size_t IndexDe(F fenetre) {
    for (size_t i = 0; i < std::size(kLignes); ++i)
        if (kLignes[i].fenetre == fenetre) return i;
    // A value without a row falls back to row 0, the glyph tip, so the index is valid in both
    // tables.
    return 0;
}

// Joins the paragraphs, each after its own number of line breaks. For the Reduire row this gives
// caption 794, one break, 795, two breaks (an empty line), 796, one break, 797.
QString Texte(const frm_Tip::Ligne& ligne) {
    QString texte;
    for (const auto& p : ligne.textes) {
        // Caption 0 ends the list, so a row may give fewer paragraphs than there is room for.
        if (p.caption == 0) break;
        texte += QString(p.sauts, QLatin1Char('\n')) + mod_Caption::CaptionOuVide(p.caption);
    }
    return texte;
}

// Each value is cut to whole pixels by itself: a width of 3852 twips gives 256, from 256.8.
void Placer(QWidget* w, const Place& p) { w->setGeometry(Px(p.x), Px(p.y), Px(p.w), Px(p.h)); }

// The text wraps within the given width and starts at the top left, so a longer translation runs
// downwards.
QLabel* Etiquette(QWidget* parent, const char* nom, const Place& p) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    Placer(label, p);
    return label;
}

// Turns the stored index into dots per inch: index 2 gives 150. An index outside 0 to 4 gives 0
// instead of reading past the table.
int ResolutionPage() {
    static const int kResolutions[] = {72, 96, 150, 300, 600};
    const int index = mod_Declaration::IndexDPI;
    return index >= 0 && index < int(std::size(kResolutions)) ? kResolutions[index] : 0;
}

// A page size in its shortest form, with the user's decimal separator.
QString Mesure(float v) { return QLocale().toString(double(v), 'g', 7); }

} // namespace

// The reference points into the static table, so it stays valid after the call and for any window
// built from it.
const frm_Tip::Ligne& frm_Tip::LigneDe(Fenetre fenetre) { return kLignes[IndexDe(fenetre)]; }

frm_Tip::frm_Tip(const Ligne& ligne, QWidget* parent) : QDialog(parent), ligne_(ligne) {
    setObjectName(QLatin1String(ligne.nom));
    setModal(true);
    // CustomizeWindowHint drops the default title bar buttons; the close box comes back only for
    // the rows that ask for it.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (ligne.boutonTitre) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(Px(ligne.largeurTwips), Px(ligne.hauteurTwips));
    const Disposition& d = kDispositions[IndexDe(ligne.fenetre)];
    setWindowTitle(QString::fromUtf8(ligne.prefixeTitre) + mod_Caption::CaptionOuVide(ligne.titre));
    lblComment = Etiquette(this, ligne.genre == Genre::Instruction ? "Label1" : "lblComment", d.texte);
    lblComment->setText(Texte(ligne));
    if (ligne.genre == Genre::Instruction) {
        // This kind returns early: its row has no flag, which the box's handler needs, and it gets
        // no close button either.
        ChargerInstruction();
        text_fit::GrandirPourLesTextes(*this);
        return;
    }
    ChargerBoite();
    if (ligne.genre == Genre::Question) ChargerQuestion();
    else {
        // A literal text in the row wins over the shared caption; the Horizon row uses this.
        cmdFermer = new QPushButton(ligne.texteFermer ? QString::fromUtf8(ligne.texteFermer)
                                                      : mod_Caption::GetCaption660(1),
                                    this);
        cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
        cmdFermer->setDefault(true);
        Placer(cmdFermer, d.bouton);
        connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
    }
    // Adds the page labels before the growing step below, which has to see every text of the
    // window.
    if (ligne.fenetre == F::Format) AfficherFormat();
    text_fit::GrandirPourLesTextes(*this);
}

void frm_Tip::ChargerBoite() {
    const Ligne& ligne = ligne_;
    const Disposition& d = kDispositions[IndexDe(ligne.fenetre)];
    chkAffichage = new QCheckBox(this);
    chkAffichage->setObjectName(QLatin1String(ligne.nomCase));
    chkAffichage->setAutoFillBackground(true);
    chkAffichage->setBackgroundRole(backgroundRole());
    if (ligne.caseDepuisDrapeau) {
        // The row holds a pointer to a member, so the same code reads whichever flag of
        // Preferences belongs to this window.
        chkAffichage->setChecked(vb::IsTrue(mod_Declaration::Preferences.*ligne.drapeau));
        // The box is not connected yet, so the handler is called by hand; it writes the flag back
        // in the form ToBool16 gives.
        chkAffichage_Click();
    }
    chkAffichage->setText(ligne.texteCase ? QString::fromUtf8(ligne.texteCase) : mod_Caption::GetCaption660(0));
    Placer(chkAffichage, d.boite);
    // Connected last, so nothing above triggers a write by itself. A row whose box starts cleared,
    // such as Reduire, leaves its flag untouched until the user changes the box.
    connect(chkAffichage, &QCheckBox::stateChanged, this, [this] { chkAffichage_Click(); });
}

// "Oui" has the focus when the window shows.
void frm_Tip::ChargerQuestion() {
    const Disposition& d = kDispositions[IndexDe(ligne_.fenetre)];
    cmdOui = new QPushButton(mod_Caption::GetCaption660(2), this);
    cmdOui->setObjectName(QStringLiteral("cmdOui"));
    cmdNon = new QPushButton(mod_Caption::GetCaption660(3), this);
    cmdNon->setObjectName(QStringLiteral("cmdNon"));
    Placer(cmdOui, d.bouton);
    Placer(cmdNon, d.second);
    // The Enter key then answers "Oui".
    cmdOui->setDefault(true);
    cmdOui->setFocus();
    connect(cmdOui, &QPushButton::clicked, this, [this] { cmdOui_Click(); });
    connect(cmdNon, &QPushButton::clicked, this, [this] { cmdNon_Click(); });
}

// The next canvas press takes the colour to trace; the border-colour mode
// would take it otherwise.
void frm_Tip::ChargerInstruction() {
    const Disposition& d = kDispositions[IndexDe(ligne_.fenetre)];
    Label2 = Etiquette(this, "Label2", d.boite);
    Label2->setText(mod_Caption::CaptionOuVide(476));
    cmdPicker = new QToolButton(this);
    cmdPicker->setObjectName(QStringLiteral("cmdPicker"));
    cmdPicker->setToolTip(QStringLiteral("Capture d'écran"));
    Placer(cmdPicker, d.bouton);
    // The border-colour mode is left before the trace flag goes up, so the two never compete for
    // the same press.
    if (vb::IsTrue(mod_Declaration::ModeCouleurBordure)) main_window::FermerBordureColor();
    // Raised while the window is being built: creating it is enough to arm the canvas, even before
    // it is shown.
    mod_Declaration::PipetteTrace = vb::True;
}

// A greyed box counts as ticked, as every value but cleared does.
void frm_Tip::chkAffichage_Click() {
    // Written at each change and not on closing, so the choice is kept whichever way the window is
    // left. The row must have a flag, as a null member pointer cannot be followed.
    mod_Declaration::Preferences.*ligne_.drapeau = vb::ToBool16(chkAffichage->checkState() != Qt::Unchecked);
}

void frm_Tip::cmdFermer_Click() { close(); }

void frm_Tip::cmdOui_Click() {
    // Runs while the question is still open, so the modal call returns only after this work is
    // done.
    mod_Glyph::TerminerGlyph();
    close();
}

// Leaves without any further action. No answer is recorded, so closing the question in another way
// has the same effect.
void frm_Tip::cmdNon_Click() { close(); }

void frm_Tip::AfficherFormat() {
    namespace D = mod_Declaration;
    // These places are in twips like the tables, but stand here because only the page format
    // window has the three labels.
    lblComment1 = Etiquette(this, "lblComment1", {3600, 240, 4095, 255});
    lblComment2 = Etiquette(this, "lblComment2", {360, 600, 7215, 1215});
    lblComment3 = Etiquette(this, "lblComment3", {360, 1920, 7215, 495});
    lblComment1->setText(frm_TipFormat::LignePage());
    // Starts with a line break on purpose: caption 772 goes in front of it for a page in pixels,
    // and for a physical page the first line just stays empty, so the notes begin one line down
    // either way.
    const QString notes = QLatin1Char('\n') + mod_Caption::CaptionOuVide(773) + QLatin1Char('\n') +
                          mod_Caption::CaptionOuVide(774) + QStringLiteral("\n\n") + mod_Caption::CaptionOuVide(775);
    lblComment2->setText(vb::IsTrue(D::FormatPhysique) ? notes : mod_Caption::CaptionOuVide(772) + notes);
    lblComment3->setText(mod_Caption::CaptionOuVide(798) + QLatin1Char('\n') + mod_Caption::CaptionOuVide(799));
    // The last note shows only when both conditions hold; its text is set regardless, so the label
    // is merely hidden otherwise.
    lblComment3->setVisible(D::OngletSortie == 5 && frm_TipFormat::GetProjetTexteTableau());
}

bool frm_TipFormat::GetProjetTexteTableau() {
    const auto& objets = mod_Declaration::Objets;
    // Entry 0 is not looked at, so an empty list, or one with that entry alone, gives false.
    for (size_t i = 1; i < objets.size(); ++i)
        if (objets[i].TypeObjet == object_kinds::GenreTableau || objets[i].TypeObjet == object_kinds::GenreTexte) return true;
    return false;
}

// Gives "800 X 600 pixel" for a page in pixels, and "210 X 297 mm    300 DPI" for a physical one
// of that size with IndexDPI at 3.
QString frm_TipFormat::LignePage() {
    namespace D = mod_Declaration;
    QString ligne = Mesure(D::DocLargeur) + QStringLiteral(" X ") + Mesure(D::DocHauteur);
    if (vb::IsTrue(D::FormatPhysique)) return ligne + QStringLiteral(" mm    ") + QString::number(ResolutionPage()) + QStringLiteral(" DPI");
    return ligne + QStringLiteral(" pixel");
}

// For the tips and the question only: the instruction window has neither the box nor the buttons
// used below and opens through AfficherEnfant. The window lives on the stack and is gone when the
// call returns.
void frm_Tip::AfficherModal(Fenetre fenetre, QWidget* owner) {
    frm_Tip form(LigneDe(fenetre), owner);
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        // Only ChargerQuestion creates this button, so its presence tells the question from a tip.
        const bool question = form.cmdOui != nullptr;
        qb::ScriptedDialog message;
        message.kind = qb::ScriptedDialog::Kind::MessageBox;
        message.text = form.lblComment->text();
        message.title = form.windowTitle();
        message.style = question ? vb::vbYesNo : vb::vbOKOnly;
        const int reponse = script->takeMessage(message);
        // Any answer but Yes counts as "Non".
        if (question) reponse == vb::vbYes ? form.cmdOui_Click() : form.cmdNon_Click();
        else {
            // For a tip, Yes stands for ticking the box before closing; the box's change signal
            // then stores the flag as a user's click would.
            if (reponse == vb::vbYes) form.chkAffichage->setChecked(true);
            form.cmdFermer_Click();
        }
        return;
    }
    form.exec();
}

// The openers of the tips call them by their window names.
void frm_TipGlyph::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Glyph, owner); }
void frm_TipOmbre::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Ombre, owner); }
void frm_TipCombinaison::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Combinaison, owner); }
void frm_TipRecadrer::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Recadrer, owner); }
// No owner is taken, so the window opens without a parent.
void frm_TipHuile::AfficherModal() { frm_Tip::AfficherModal(F::Huile, nullptr); }
void frm_TipPlay::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Play, owner); }
void frm_TipRectangle::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Rectangle, owner); }
void frm_TipEtoile::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Etoile, owner); }
void frm_TipRepere::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Repere, owner); }
void frm_TipReduire::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Reduire, owner); }
// Opened without a parent too, like Huile.
void frm_TipCorrecteur::AfficherModal() { frm_Tip::AfficherModal(F::Correcteur, nullptr); }
void frm_Horizon::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Horizon, owner); }
void frm_TipFormat::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::Format, owner); }
// Returns nothing: whatever the answer sets off has already happened by then.
void frm_TipFinGlyph::AfficherModal(QWidget* owner) { frm_Tip::AfficherModal(F::FinGlyph, owner); }

namespace {
// Clears itself when the window is deleted, also when the user's closing does it, so it never
// points at a dead window.
QPointer<frm_Tip> g_traceDefColor;
} // namespace

void frm_TraceDefColor::AfficherEnfant(QWidget* owner) {
    // Any earlier window goes first; once the pointer is overwritten below it could no longer be
    // reached from here.
    Decharger();
    auto* form = new frm_Tip(frm_Tip::LigneDe(F::TraceDefColor), owner);
    // Undoes the modal state set by the constructor, before showing, since the user has to press
    // on the canvas while this window is open.
    form->setModal(false);
    form->setWindowFlag(Qt::Tool);
    // Nobody else deletes the window when it is closed, so it must come from new and not from the
    // stack.
    form->setAttribute(Qt::WA_DeleteOnClose);
    g_traceDefColor = form;
    // Centres the window on its owner. At its designed 481 by 83 pixels its own centre is 240, 41,
    // so an owner centred at 500, 400 puts the corner at 260, 359.
    if (owner) form->move(owner->geometry().center() - form->rect().center());
    form->show();
}

// Does nothing when no window is open. The delete is immediate, so it must not be called from one
// of the window's own handlers.
void frm_TraceDefColor::Decharger() { delete g_traceDefColor.data(); }

// Null before the first opening and again once the window has been closed.
frm_Tip* frm_TraceDefColor::Instance() { return g_traceDefColor.data(); }
