// The question asked when a pixel edit ends with selection shapes that are
// not objects yet: each shape is shown in a small preview and, on "Oui",
// becomes a new vector object whose figures are Bezier segments fitted to
// its outline. The shapes are the entries of SelectionsMatricielles after
// the page's objects' own; the list is emptied when the dialog closes.
#ifndef UI_FRM_SELECTION2OBJET_H
#define UI_FRM_SELECTION2OBJET_H

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

class frm_Selection2Objet : public QDialog {
public:
    // Loads the dialog on the first shape that is not from a stored shape;
    // with none, the dialog unloads at once (Decharge()).
    explicit frm_Selection2Objet(QWidget* parent = nullptr);
    ~frm_Selection2Objet() override;

    // Shows the dialog modally over the main window unless it unloaded while
    // loading. Under a dialog script every shape offered takes one message
    // answer: vb::vbYes "Oui", vb::vbNo "Non", vb::vbOK "Oui pour tout",
    // any other "Non pour tout".
    static void AfficherModal();

    QLabel* picSelection = nullptr;
    QPushButton* cmdNonTout = nullptr;
    QPushButton* cmdNon = nullptr;
    QPushButton* cmdOui = nullptr;
    QPushButton* cmdOuiTout = nullptr;

    void cmdOui_Click();
    void cmdNon_Click();
    void cmdOuiTout_Click();
    void cmdNonTout_Click();

    // The dialog has unloaded: the list is emptied and no answer is left.
    bool Decharge() const { return decharge_; }
    int32_t BaseObjets() const { return baseObjets_; }
    int32_t NombreSelections() const { return nombreSelections_; }
    int32_t PositionSelection() const { return positionSelection_; }

    // The steps of one conversion, also used alone: the slot of the new
    // object (the free last one, reset, or a new one at the end), and its
    // attributes once its nodes are in.
    static void InitialiserCourbe();
    static void FinaliserCourbe(bool fermee);

protected:
    void reject() override; // the close box: "Non pour tout"

private:
    void ChargerSelectionSuivante();
    void DessinerApercu();
    void Selection2Objet();
    void Suivante();
    void Decharger();

    int32_t baseObjets_ = 0;
    int32_t nombreSelections_ = 0;
    int32_t positionSelection_ = 1;
    bool decharge_ = false;
};

#endif
