// The tip windows: a short text explaining a tool or mode when the user
// enters it, with a box "don't show again" that sets the tip's flag of
// PreferencesFichier (saved with the preferences at exit). One class shows
// every tip from its row of a table: title, text, flag, buttons and size.
#ifndef UI_FRM_TIP_H
#define UI_FRM_TIP_H

#include "core/PreferencesFichier.h"
#include "platform/vb_numbers.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class frm_Tip : public QDialog {
public:
    enum class Fenetre {
        Glyph,
        Ombre,
        Combinaison,
        Recadrer,
        Huile,
        Play,
        Rectangle,
        Etoile,
        Repere,
        Reduire,
        Balance,
        Correcteur,
        Horizon,
        Format,
        FinGlyph,
        TraceDefColor,
    };
    // A tip closes by its button; the question asks "Oui" or "Non"; the
    // instruction has no box nor button of its own and stays open, without
    // holding its opener, until the canvas press it asks for.
    enum class Genre { Astuce, Question, Instruction };

    // One window's row: its name, its title (a prefix and a caption), the
    // captions of its text with the line breaks put before each of them,
    // its flag, whether its box is taken from the flag, the literal texts
    // of its check box and button (empty: the shared captions 660 and
    // 661), its client size in twips and its kind.
    struct Ligne {
        Fenetre fenetre;
        const char* nom;
        const char* prefixeTitre;
        int titre;
        struct Paragraphe {
            int sauts;
            int caption;
        };
        Paragraphe textes[4];
        vb::Bool16 PreferencesFichier::* drapeau;
        bool caseDepuisDrapeau;
        const char* texteCase;
        const char* texteFermer;
        const char* nomCase;
        bool boutonTitre;
        int largeurTwips;
        int hauteurTwips;
        Genre genre = Genre::Astuce;
    };
    static const Ligne& LigneDe(Fenetre fenetre);

    // Shows the tip modally over owner and returns when it closes; the
    // opener tests the flag first. Under a dialog script the tip is one
    // message answer: vb::vbYes ticks the box before the window closes,
    // any other answer closes it as it is.
    static void AfficherModal(Fenetre fenetre, QWidget* owner);

    // Loads the window of the row: texts, box from the flag, buttons.
    frm_Tip(const Ligne& ligne, QWidget* parent = nullptr);

    QLabel* lblComment = nullptr;
    QCheckBox* chkAffichage = nullptr;
    QPushButton* cmdFermer = nullptr;
    // The question's answers (null in the other windows).
    QPushButton* cmdOui = nullptr;
    QPushButton* cmdNon = nullptr;
    // The instruction's second line and its eyedropper picture, which does
    // nothing (null in the other windows).
    QLabel* Label2 = nullptr;
    QToolButton* cmdPicker = nullptr;
    // The page-format tip's page line, its notes and its note on texts and
    // tables (null in the other tips).
    QLabel* lblComment1 = nullptr;
    QLabel* lblComment2 = nullptr;
    QLabel* lblComment3 = nullptr;

    void chkAffichage_Click();
    void cmdFermer_Click();
    void cmdOui_Click();
    void cmdNon_Click();

private:
    void AfficherFormat();
    void ChargerBoite();
    void ChargerQuestion();
    void ChargerInstruction();
    const Ligne& ligne_;
};

// The tip of the print tab: the page's size and resolution, and a note when
// the page holds a text or a table.
namespace frm_TipFormat {
void AfficherModal(QWidget* owner);
// Whether an object of the current page is a text or a table.
bool GetProjetTexteTableau();
// The page line: width " X " height, then " mm    " and the resolution
// with " DPI" for a page in millimetres, or " pixel".
QString LignePage();
} // namespace frm_TipFormat

namespace frm_TipGlyph { void AfficherModal(QWidget* owner); }
namespace frm_TipOmbre { void AfficherModal(QWidget* owner); }
namespace frm_TipCombinaison { void AfficherModal(QWidget* owner); }
namespace frm_TipRepere { void AfficherModal(QWidget* owner); } // the guide tip, shown whenever asked
// The tip that suggests optimising the project, shown whenever asked.
namespace frm_TipReduire { void AfficherModal(QWidget* owner); }
// The glyph mode's end: "Oui" combines the glyphs typed into one shape.
namespace frm_TipFinGlyph { void AfficherModal(QWidget* owner); }
// The colour to trace: arms the trace eyedropper and stays over the main
// window until the canvas press that takes the colour unloads it.
namespace frm_TraceDefColor {
void AfficherEnfant(QWidget* owner);
void Decharger();
frm_Tip* Instance();
} // namespace frm_TraceDefColor

#endif
