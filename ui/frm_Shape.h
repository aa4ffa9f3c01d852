// The shape library pane (docking pane 10107, pane 6): the category combo and
// three thumbnail views, one per library mode (custom shapes of the shown
// category, SVG brushes, vector-brush motifs), each filled by a one-shot
// timer so that showing the pane never waits for thumbnails. A click hands
// the item to the tool of the current mode; a drag drops it on the canvas.
#ifndef UI_FRM_SHAPE_H
#define UI_FRM_SHAPE_H

#include "ui/frm_Shape_remplissage.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QDockWidget;
class QDrag;
class QMenu;
namespace qb {
class CommandBarControl;
class CommandBars;
class ThumbnailList;
} // namespace qb

namespace frm_Shape {

class Fenetre : public QMainWindow {
public:
    explicit Fenetre(QWidget* parent = nullptr);
    ~Fenetre() override;

    void RafraichirSVG();
    void RafraichirShape();
    void RafraichirMotifPV();
    // Shows the views' container and exactly the view of the library mode.
    void ModifierPanel();
    // The same for the shape and SVG views, leaving the container and the
    // motif view as they are.
    void ModifierAffichage();
    // Builds the pane's bars and applies the visual style to them.
    void SetCommandBar();
    void ModifierStyle();
    void CommandBars_Execute(qb::CommandBarControl& control);
    void CommandBars_Update(qb::CommandBarControl& control);
    // Runs the pane's command of this id (bars and context menus alike).
    void ExecuterCommande(int32_t id);
    // The context menus of the shape view, on an item and beside the items.
    void ucShapeView_ItemRightClick(int index);
    void ucShapeView_RightClick();

    // The category was chosen in the combo.
    void cmbDir_Click(int index);
    // The first activation after the second start-up step starts the fills.
    void Form_Activate();
    // The one-shot fills of the three views.
    void tmrExploreShapeFolder_Timer();
    void tmrExploreSVGFolder_Timer();
    void tmrExploreMotifPVFolder_Timer();
    // An item was clicked: it goes to the tool of the current mode.
    void ucShapeView_ItemClick(int index);
    void ucSVGView_ItemClick(int index);
    void ucMotifPVView_ItemClick(int index);
    // A drag starts from a view.
    void ucShapeView_BeginDrag();
    void ucSVGView_BeginDrag();
    void ucMotifPVView_BeginDrag();

    std::unique_ptr<qb::CommandBars> CommandBars;
    // The host of the category combo inside the second bar.
    QWidget* cnrCmbDir = nullptr;
    QComboBox* cmbDir = nullptr;
    QWidget* cnrShape = nullptr;
    qb::ThumbnailList* ucShapeView = nullptr;
    qb::ThumbnailList* ucSVGView = nullptr;
    qb::ThumbnailList* ucMotifPVView = nullptr;
    QTimer tmrExploreShapeFolder, tmrExploreSVGFolder, tmrExploreMotifPVFolder;
    std::unique_ptr<Remplissage> RemplissageFormes, RemplissageSVG, RemplissageMotifs;
    // Runs a drag in place of its own event loop (tests answer it so).
    std::function<void(QDrag&)> ExecuterGlisser;
    // Answers a context menu in place of its own event loop (tests).
    std::function<void(QMenu&)> ChoixMenu;
    // The combo shows MesFormes: delete-all acts there only.
    bool CategorieMesFormes = false;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct EntreeMenu {
        int32_t id;
        QString libelle;
        bool debutGroupe;
        bool actif;
    };
    void AfficherMenu(const std::vector<EntreeMenu>& entrees);
    void MettreAJourBarres();
    void ModeFormes();
    void ModeSVG();
    void Editer();
    void Form_Load();
    void Form_Unload();
    void CreerVues();
    // Selects the remembered item while the first load is pending, else the
    // first one when none is selected; then the canvas takes the focus back.
    void ChoisirApresRemplissage(qb::ThumbnailList& vue, int32_t& index);
    void Glisser(qb::ThumbnailList& vue, const QString& dossier);
    void SuivreOnglet();
    bool premierChargement_ = true;
    // The dock whose tab activates the pane.
    QPointer<QDockWidget> ongletSuivi_;
};

// The loaded window, or null.
Fenetre* Chargee();
// The 78 category names the combo shows, read once from the caption table
// while it still holds them: a later load finds them cut off after start-up.
QStringList NomsCategories();
// The marker file of the full shape collection: without it the pane offers its download.
QString FichierCollectionTelechargee();

} // namespace frm_Shape

#endif
