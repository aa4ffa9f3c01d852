#include "i18n/mod_Caption.h"

#include "i18n/captions_propres.h"
#include "i18n/state_captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <string_view>

namespace mod_Caption {

namespace {

QString CaptionAtOffset(int32_t n, int32_t offset) { return CaptionOuVide(int64_t(n) + offset); }

// One text set on a window: the control (nullptr for the window itself)
// receives the prefix followed by one caption, as its text or its tooltip.
// A caption from captions_propres::Premiere on is one of the program's own
// messages.
struct TextRow {
    const char* control;
    const char* prefix;
    int caption;
    bool infoBulle = false;
};

struct WindowTable {
    std::string_view name;
    const TextRow* rows;
    size_t count;
};

// The two folder choosers show the same texts, titles included.
constexpr TextRow kFolderChooser[] = {
    {nullptr, "  ", 605},
    {"cmdOK", "", 606},
    {"cmdAnnuler", "", 607},
    {"cmdAjouter", "", 361},
};

constexpr TextRow kPreferences[] = {
    {nullptr, "  ", 611},
    {"cnrDossier", "", 612},
    {"lblProjets", "", 613},
    {"lblPhotos", "", 614},
    {"cmdAppliquer", "", 616},
    {"cmdAnnuler", "", 617},
};

constexpr TextRow kObjectSearch[] = {
    {nullptr, "  ", 434},
    {"chkInverser", "", 435},
    {"chkCasse", "", 436},
    {"chkAjout", "", 437},
    {"chkVisible", "", 438},
    {"chkRendreVisible", "", 439},
    {"chkRendreInvisible", "", 440},
    {"cmdRecherche", "", 441},
    {"cmdFermer", "", 442},
};

// The OK button reads "OK" in every language and keeps its design text.
constexpr TextRow kLayoutGrid[] = {
    {nullptr, "", 779},
    {"lblV", "", 780},
    {"lblH", "", 781},
    {"chkImprimer", "", 782},
    {"lblGouttiere", "", 783},
    {"chkCadre", "", 784},
    {"chkRelatif", "", 785},
    {"cmdAnnuler", "", 450},
    {"cmdReset", "", 403},
};

// The save question of the main window: the first option (the project's own
// path) keeps its text.
constexpr TextRow kSaveQuestion[] = {
    {nullptr, "  ", 443},
    {"Option2", "", 444},
    {"cmdOK", "", 445},
    {"cmdNon", "", 446},
    {"cmdAnnuler", "", 447},
};

constexpr TextRow kLanguage[] = {
    {nullptr, "  ", 608},
    {"cmdAppliquer", "", 609},
    {"cmdAnnuler", "", 610},
};

// The welcome window; control arrays are named "LH(1)" and so on.
constexpr TextRow kWelcome[] = {
    {nullptr, "", 643},
    {"LH(1)", "", 645},
    {"LH(2)", "", 646},
    {"LH(3)", "", 647},
    {"LH(4)", "", 648},
    {"LB(1)", "", 651},
    {"LB(2)", "", 653},
    {"LB(3)", "", 654},
    {"LB(4)", "", 655},
    {"LB(5)", "", 656},
    {"chkAffichage", "", 660},
    {"cmdEscape", "", 747},
    {"cmdTuto", "", 748},
};

// The question of how a picture opens over the one being edited.
constexpr TextRow kDone[] = {
    {"Label1", "", 624},
};

constexpr TextRow kOpenMode[] = {
    {nullptr, "", 644},
    {"lblTitre", "", 880},
    {"optChoix(1)", "", 881},
    {"optChoix(0)", "", 882},
    {"cmdAnnuler", "", 80},
};

// The brush pane: the reset button, the groups of its dynamics and their boxes.
constexpr TextRow kBrush[] = {
    {"cmdReset", "", 398},
    {"cnrDispersion", "", 385},
    {"cnrRotation", "", 386},
    {"cnrTaille", "", 387},
    {"cnrFlip", "", 388},
    {"cnrOpacite", "", 389},
    {"cnrAqua", "", 390},
    {"chkAqua", "", 391},
    {"chkDispersionPression", "", 392},
    {"chkRotationPression", "", 392},
    {"chkTaillePression", "", 393},
    {"chkRotationPinceau", "", 394},
    {"chkRotationAleatoire", "", 395},
    {"chkTailleAleatoire", "", 396},
    {"chkOpacitePression", "", 397},
};

// The special-character picker.
constexpr TextRow kSpecialCharacters[] = {
    {nullptr, "  ", 399},
    {"cmdFermer", "", 400},
};

// The name entry of a brush preset; its OK button reads "OK" in every
// language and keeps its text.
constexpr TextRow kSaveBrush[] = {
    {nullptr, "  ", 448},
    {"cmdAnnuler", "", 450},
};

// The vectorise window. Its two marking options stand without a frame of
// their own, so caption 478 has no control to take it; the smoothing box and
// the second thinning box keep the texts they are built with.
constexpr TextRow kTrace[] = {
    {nullptr, "  ", 477},
    {"optType(0)", "", 479},
    {"optType(1)", "", 480},
    {"lblSeuil", "", 481},
    {"chkInverser", "", 482},
    {"chkAmincir", "", 483},
    {"chkPrecision", "", 484},
    {"cnrOption", "", 485},
    {"lblMini", "", 486},
    {"cmdJour", "", 487},
    {"cmdTracer", "", 488},
    {"cmdFermer", "", 489},
};

// The colour pane: its two frames and the tooltip of its colour field.
constexpr TextRow kColourPane[] = {
    {"fraColors", "", 456},
    {"fraNumeric", "", 457},
    {"imgRect", "", 458, true},
};

// The main window's tooltips. The tooltip of the border box is an own
// message: caption 461 is the notice shown after saving in print mode. The
// border width and the three swatches need theirs, or they show the tooltip
// of the group that holds them.
constexpr TextRow kMainWindow[] = {
    {"picHue", "", 459, true},
    {"SliderTransColor", "", 460, true},
    {"chkBordure", "", captions_propres::InfoBulleBordure, true},
    {"SpinBordure", "", 462, true},
    {"lblShiftColor", "", 466, true},
    {"lblFillColor", "", 467, true},
    {"lblFondColor", "", 468, true},
};

// The rename button reads "OK" in every language and keeps it.
constexpr TextRow kRename[] = {
    {nullptr, "  ", 471},
    {"cmdAnnuler", "", 450},
};

// The new-table dialog; its OK button keeps its text, its title no spaces.
constexpr TextRow kNewTable[] = {
    {nullptr, "", 358},
    {"lblCol", "", 359},
    {"lblRow", "", 360},
    {"cmdAnnuler", "", 450},
};

// The about box; its white contact line copies the grey one, and its title
// has no leading spaces.
constexpr TextRow kAbout[] = {
    {nullptr, "", 249},
    {"lblContact", "", 250},
    {"lblVersion", "", 251},
};

// The question that turns the shapes of a pixel selection into objects.
constexpr TextRow kSelectionToObjects[] = {
    {nullptr, "  ", 451},
    {"cmdNon", "", 452},
    {"cmdNonTout", "", 453},
    {"cmdOui", "", 454},
    {"cmdOuiTout", "", 455},
};

// The mask-filter panel; its group titles and its command bar take their
// captions as the panel builds them.
constexpr TextRow kMaskFilter[] = {
    {nullptr, "", 903},
    {"lblNiveauMask", "", 904},
    {"cmdOpen", "", 905},
    {"cmdPinceau", "", 907},
    {"lblSoustraire", "", 908},
    {"lblAjouter", "", 909},
    {"lblSensibilite", "", 910},
    {"cmdConfirmer", "", 911},
    {"cmdAnnuler", "", 912},
    {"lblDur", "", 913},
    {"chkExcentrer", "", 914},
    {"cmdOpenLast", "", 946},
    {"cmdOpenExplorer", "", 953},
    {"cmdOpenRoot", "", 954},
};

template <size_t N>
constexpr WindowTable Table(std::string_view name, const TextRow (&rows)[N]) {
    return {name, rows, N};
}

// Names are compared exactly, case included; the order is the order in which
// the windows are recognised.
constexpr WindowTable kWindows[] = {
    Table("frm_About", kAbout),
    Table("frm_Rechercher", kObjectSearch),
    Table("frm_Save", kSaveQuestion),
    Table("frm_SaveBrush", kSaveBrush),
    Table("frm_DosDem", kFolderChooser),
    Table("frm_Langue", kLanguage),
    Table("frm_DossierAuto", kFolderChooser),
    Table("frm_Preference", kPreferences),
    Table("frm_Done", kDone),
    Table("frm_Repere", kLayoutGrid),
    Table("frm_Accueil", kWelcome),
    Table("frm_ModeOuverture", kOpenMode),
    Table("frm_Brush", kBrush),
    Table("frm_CarSpe", kSpecialCharacters),
    Table("frmColorPicker", kColourPane),
    Table("frm_SVG", kMainWindow),
    Table("frm_Tableau", kNewTable),
    Table("frm_Renommer", kRename),
    Table("frm_Selection2Objet", kSelectionToObjects),
    Table("frm_Trace", kTrace),
    Table("frm_MaskFiltre", kMaskFilter),
};

const WindowTable* FindTable(const QString& name) {
    for (const WindowTable& t : kWindows)
        if (name == QLatin1String(t.name.data(), qsizetype(t.name.size()))) return &t;
    return nullptr;
}

// Sets the tooltip of a control; false when the window has no such control.
bool SetToolTip(QWidget& form, const char* control, const QString& text) {
    QWidget* widget = form.findChild<QWidget*>(QLatin1String(control));
    if (widget == nullptr) return false;
    widget->setToolTip(text);
    return true;
}

// Sets the visible text of a window or control; false when the control has
// no text this knows how to set.
bool SetText(QWidget& form, const char* control, const QString& text) {
    if (control == nullptr) {
        form.setWindowTitle(text);
        return true;
    }
    QObject* object = form.findChild<QObject*>(QLatin1String(control));
    if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
        return true;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(object)) {
        frame->setTitle(text);
        return true;
    }
    return false;
}

} // namespace

std::optional<QString> TryCaption(int64_t n) {
    // The program's own captions come from the blocks kept as the language
    // loaded: the main window's load cuts the table after caption 1150.
    if (n >= captions_propres::Premiere && n <= INT32_MAX) return captions_propres::Texte(int32_t(n));
    const auto& captions = mod_Declaration::Captions;
    if (n < 0 || n >= int64_t(captions.size())) return std::nullopt;
    return captions[size_t(n)];
}

QString CaptionOuVide(int64_t n) { return TryCaption(n).value_or(QString()); }

QString CaptionOuDessin(int64_t n, const char* texteDessin) {
    const QString texte = CaptionOuVide(n);
    return texte.isEmpty() ? QString::fromUtf8(texteDessin) : texte;
}

QString GetCaption35(int32_t n) { return CaptionAtOffset(n, 35); }
QString GetCaption50(int32_t n) { return CaptionAtOffset(n, 50); }
QString GetCaption60(int32_t n) { return CaptionAtOffset(n, 60); }
QString GetCaption88(int32_t n) { return CaptionAtOffset(n, 88); }
QString GetCaption134(int32_t n) { return CaptionAtOffset(n, 134); }
QString GetCaption145(int32_t n) { return CaptionAtOffset(n, 145); }
QString GetCaption149(int32_t n) { return CaptionAtOffset(n, 149); }
QString GetCaption159(int32_t n) { return CaptionAtOffset(n, 159); }
QString GetCaption178(int32_t n) { return CaptionAtOffset(n, 178); }
QString GetCaption555(int32_t n) { return CaptionAtOffset(n, 555); }
QString GetCaption660(int32_t n) { return CaptionAtOffset(n, 660); }

QStringList FenetresTraduites() {
    QStringList names;
    for (const WindowTable& t : kWindows) names << QString::fromLatin1(t.name.data(), qsizetype(t.name.size()));
    return names;
}

std::vector<TexteFenetre> TextesFenetre(const QString& nom) {
    std::vector<TexteFenetre> texts;
    if (const WindowTable* table = FindTable(nom))
        for (size_t i = 0; i < table->count; ++i)
            texts.push_back({table->rows[i].control ? QString::fromLatin1(table->rows[i].control) : QString(),
                             table->rows[i].caption, table->rows[i].infoBulle});
    return texts;
}

bool TraduireForm(QWidget& form) {
    const WindowTable* table = FindTable(form.objectName());
    if (table == nullptr) return true;
    for (size_t i = 0; i < table->count; ++i) {
        const TextRow& row = table->rows[i];
        const std::optional<QString> caption = TryCaption(row.caption);
        if (!caption) return false;
        const QString texte = QString::fromUtf8(row.prefix) + *caption;
        if (!(row.infoBulle ? SetToolTip(form, row.control, texte) : SetText(form, row.control, texte))) return false;
    }
    return true;
}

} // namespace mod_Caption
