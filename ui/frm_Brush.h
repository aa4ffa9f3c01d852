// The brush pane, hosted in the main window's brushes pane. Built so far:
// the dynamics container with the groups of the four options that can follow
// the pen's pressure, each with its "Pression" box, which the pen tablet's
// connection enables or disables. The rest of the pane (the sliders, the
// random, brush and flip options, the water colour, the reset button, the
// tip editor and the libraries of its task panel) comes with the brushes.
#ifndef UI_FRM_BRUSH_H
#define UI_FRM_BRUSH_H

#include <QString>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;

class frm_Brush : public QWidget {
public:
    // The pane while it exists, else null.
    static frm_Brush* Instance();
    // The pane, loaded first when it does not exist yet (without a parent
    // until the brushes pane takes it).
    static frm_Brush& Charger();

    // The four pressure boxes enabled or disabled; the pane is loaded for it.
    static void ActiverOptionsPression(bool actives);

    // Not built yet: the reset of the dynamics, group n of the task panel
    // collapsed (main_window::DeplierGroupePinceaux expands one), the mask
    // folder opened.
    static void ResetDynamicPinceau();
    static void ReplierGroupe(int32_t groupe);
    static void OuvrirDossierMask();
    // The mask library view: the item selected in it (empty: none), and its
    // refresh after a picture was saved into the library.
    static QString ElementMaskSelectionne();
    static void RafraichirMask();

    explicit frm_Brush(QWidget* parent = nullptr);
    ~frm_Brush() override;

    // The dynamics container and its groups, top to bottom, and the pressure
    // box of each group.
    QWidget* cnrDynamique = nullptr;
    QGroupBox* cnrDispersion = nullptr;
    QGroupBox* cnrRotation = nullptr;
    QGroupBox* cnrTaille = nullptr;
    QGroupBox* cnrOpacite = nullptr;
    QCheckBox* chkDispersionPression = nullptr;
    QCheckBox* chkRotationPression = nullptr;
    QCheckBox* chkTaillePression = nullptr;
    QCheckBox* chkOpacitePression = nullptr;
};

#endif
