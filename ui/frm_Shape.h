// The shape library pane (docking pane 10107, pane 6): the category combo
// and the thumbnails of the shown category's shape files, filled by a
// one-shot timer so that showing the pane never waits for thumbnails. A
// click hands the shape to the tool of the current mode.
#ifndef UI_FRM_SHAPE_H
#define UI_FRM_SHAPE_H

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

class QComboBox;
namespace qb {
class ThumbnailList;
}

namespace frm_Shape {

class Fenetre : public QMainWindow {
public:
    explicit Fenetre(QWidget* parent = nullptr);
    ~Fenetre() override;

    // The category was chosen in the combo.
    void cmbDir_Click(int index);
    // The one-shot fill of the shape view from the shown category's folder.
    void tmrExploreShapeFolder_Timer();
    // An item was clicked: the shape goes to the tool of the current mode.
    void ucShapeView_ItemClick(int index);
    // The first activation after the second start-up step starts the fill.
    void Form_Activate();
    void RafraichirShape();

    QComboBox* cmbDir = nullptr;
    QWidget* cnrShape = nullptr;
    qb::ThumbnailList* ucShapeView = nullptr;
    QTimer tmrExploreShapeFolder;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    bool premierChargement_ = true;
};

// The loaded window, or null.
Fenetre* Chargee();
// The 78 category names the combo shows, read once from the caption table
// while it still holds them: a later load finds them cut off after start-up.
QStringList NomsCategories();

} // namespace frm_Shape

#endif
