// The reduce-image wizard: lowers the pixel size of the current picture
// object to what its page needs when printed (Optimise), or to a size chosen
// with a slider. The smaller picture goes to a new numbered temporary PNG;
// the object keeps its place, size and transformation on the page.
#ifndef IO_FRM_REDUIRE_H
#define IO_FRM_REDUIRE_H

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
namespace qb {
class Slider;
}

class frm_Reduire : public QDialog {
public:
    explicit frm_Reduire(QWidget* parent = nullptr);
    ~frm_Reduire() override;

    // Loads the wizard for mod_Declaration::ObjetCourant, shows it modally
    // and returns when it closes. Under a qb::DialogScript it loads,
    // activates and closes without waiting; `avant` then runs on the loaded
    // window before it closes (tests drive it there).
    static void AfficherModal(QWidget* owner, const std::function<void(frm_Reduire&)>& avant = {});
    // The loaded wizard, or null.
    static frm_Reduire* Instance();

    void Form_Load();
    void Form_Activate();
    // Page format, resolution and target size from the page settings and the
    // current object; sets LargeurCible and HauteurCible.
    void SetLabelDimension();
    void SetAffichage();

    void cmdSuivant_Click();
    void cmdPrecedent_Click();
    void cmdAvance_Click();
    void cmdReduire_Click();
    void cmdOptimiser_Click();
    void cmdAnnuler_Click();
    void cmdModifierPage_Click();
    // Help on the wizard: the help button and F1.
    void cmdHelp_Click();
    void Form_KeyDown(int& KeyCode);
    void optOui_Click();
    void optNon_Click();
    void SliderReduc_OnPositionChange();
    // Writes the reduced picture, then points the object at it; false (the
    // object as it was, the user told) when the picture cannot be made or written.
    bool AppliquerReduction();

    int32_t Etape = 0;
    bool MiseAJourOption = false;
    QImage ImageSource;
    int32_t LargeurOrigine = 0, HauteurOrigine = 0;
    int32_t NouvelleLargeur = 0, NouvelleHauteur = 0;
    int32_t LargeurCible = 0, HauteurCible = 0;

    std::array<QFrame*, 4> cnr{};
    QLabel *lblStart = nullptr, *lblTitreProjet = nullptr, *lblFormat = nullptr, *lblResolution = nullptr;
    QLabel *lblMoveObjet = nullptr, *lblComment3 = nullptr, *lblComment4 = nullptr;
    QLabel *picPreview = nullptr, *lblTitreObjet = nullptr, *lblDimension = nullptr, *lblReduction = nullptr;
    QLabel *lblReduc = nullptr, *lblSortie = nullptr, *lblPoidsLabel = nullptr, *lblPoids = nullptr;
    QLabel *lblW = nullptr, *lblH = nullptr;
    QRadioButton *optOui = nullptr, *optNon = nullptr;
    QPushButton *cmdPrecedent = nullptr, *cmdSuivant = nullptr, *cmdOptimiser = nullptr, *cmdAnnuler = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdModifierPage = nullptr, *cmdAvance = nullptr, *cmdReduire = nullptr;
    qb::Slider* SliderReduc = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreerControles();
    void AfficherTaille();
    void PositionOptimale();
    int32_t index_ = 0;
};

#endif
