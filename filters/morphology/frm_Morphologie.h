// The morphology workbench: one button per operation of mod_Morphologie and
// per filter wrapper it offers, Reset, and the settings its controls show and
// write (the hysteresis thresholds and mode, the snap's doubled radius, the
// watershed gradient's blur). No command opens it: the settings live in
// filters/state_filters.h, so their readers never need the window.
#ifndef FILTERS_MORPHOLOGY_FRM_MORPHOLOGIE_H
#define FILTERS_MORPHOLOGY_FRM_MORPHOLOGIE_H

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace qb {
class SpinEdit;
}

class frm_Morphologie : public QWidget {
public:
    // The window, or null before the first load.
    static frm_Morphologie* Instance();
    // Creates the window hidden (its load step runs) when it does not exist.
    static frm_Morphologie* Charger(QWidget* owner);
    // Loads it and shows it centred on its owner.
    static void Afficher(QWidget* owner);
    // Ends the window.
    static void Decharger();

    ~frm_Morphologie() override;

    void Form_Load();
    // direction 0 up, 1 down.
    void spinSeuilBas_SpinClick(int direction);
    void spinSeuilHaut_SpinClick(int direction);
    void cmdReset_Click();
    void cmdLPE_Click();

    // The button of a control name (cdmGris, cmdSobel, Command1 ...), or null.
    QPushButton* Bouton(const QString& nom) const;

    qb::SpinEdit* spinSeuilBas = nullptr;
    qb::SpinEdit* spinSeuilHaut = nullptr;
    QCheckBox* chkSansHysteresis = nullptr;
    QCheckBox* chkRayon2 = nullptr;
    QCheckBox* chkAvecFlou = nullptr;

private:
    explicit frm_Morphologie(QWidget* owner);
    void CreerControles();
    void CreerSeuils();
    void CreerCases();
};

#endif
