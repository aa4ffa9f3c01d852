// The prompt shown when the glyph tool is left with two or more glyphs in
// its block: "Oui" combines them into one shape, "Non" keeps them; its check
// box sets PreferencesFichier::TipFinGlyphMasque.
#ifndef UI_FRM_TIPFINGLYPH_H
#define UI_FRM_TIPFINGLYPH_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frm_TipFinGlyph : public QDialog {
public:
    // Shows the window modally over owner and returns when it closes. Under
    // a dialog script the answer is a scripted yes/no message answer
    // (vb::vbYes for "Oui").
    static void AfficherModal(QWidget* owner);

    explicit frm_TipFinGlyph(QWidget* parent = nullptr);

    QLabel* lblComment = nullptr;
    QCheckBox* chkAffichage = nullptr; // "Ne plus afficher cette page"
    QPushButton* cmdOui = nullptr;
    QPushButton* cmdNon = nullptr;

    void cmdOui_Click();
    void cmdNon_Click();
    void chkAffichage_Click();
};

#endif
