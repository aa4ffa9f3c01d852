// The welcome window: the usual ways to begin (a blank page, a project, a
// template, a recent file) and five guided photo tasks. Modal; every choice
// but the check box, the tutorial button and "recent files" closes it before
// it acts.
#ifndef UI_FRM_ACCUEIL_H
#define UI_FRM_ACCUEIL_H

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class frm_Accueil : public QDialog {
public:
    explicit frm_Accueil(QWidget* parent = nullptr);

    // Shows the window modally over owner and returns when it closes.
    // Under a qb::DialogScript it loads and closes without waiting.
    static void AfficherModal(QWidget* owner);

    void Form_Load();
    void Form_Activate();
    void Form_MouseMove();
    void LH_MouseMove(int Index);
    void LH_MouseUp(int Index);
    void LB_MouseMove(int Index);
    void LB_MouseUp(int Index);
    void lblRecents_MouseMove(int Index);
    void lblRecents_MouseUp(int Index);
    void chkAffichage_Click();
    void cmdEscape_Click();
    void cmdTuto_Click();
    // Escape and the close box start directly, as cmdEscape does.
    void reject() override;

    // The item under the pointer: 1 to 4 upper actions, 5 to 9 lower actions.
    int ElementSurvole() const { return survol_; }

    // Upper actions 1 to 4 and their highlights (0 is the panel frame).
    std::array<QLabel*, 5> LH{};
    std::array<QLabel*, 5> GH{};
    // Lower actions (photo tasks) 1 to 5 and their highlights.
    std::array<QLabel*, 6> LB{};
    std::array<QLabel*, 6> GB{};
    // Previews of the hovered item; of cnrPicture only member 3 exists: the
    // recent-files list.
    std::array<QLabel*, 9> cnrImage{};
    std::array<QFrame*, 4> cnrPicture{};
    std::array<QLabel*, 10> lblRecents{}; // 1 to 9
    QLabel* imgPuceRecents = nullptr;
    QLabel* lblTitre = nullptr;
    QCheckBox* chkAffichage = nullptr;
    QPushButton* cmdEscape = nullptr;
    QPushButton* cmdTuto = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreerControles();
    void CreerPanneaux();
    void CreerApercus();
    void CreerRecents();
    void PreparerImages();
    void AppliquerCaptions();
    void RemplirRecents();
    void AfficherApercu(int element);
    void MasquerSurbrillances();
    void Fermer();
    // The common start of the photo tasks: false when the user gave up.
    bool PreparerTachePhoto();
    void TacheRecadrer();
    void TacheYeuxRouges();
    void TacheReglages();
    void TacheHorizon();

    int survol_ = 0;
    int recentSurvole_ = 0;
};

#endif
