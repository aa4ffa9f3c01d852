/*
 * Arranges a docked pane in steps: a small layout puts the tool bar on top and reports the
 * remaining area to a callback, and helpers then place the container, the list and its scroll bar
 * in that area. RegleDefilement decides whether the bar is hidden, and PlacerListe reads that
 * state, so the range has to be set before the list is placed.
 */
#include "ui/pane_look.h"

#include "core/state_preferences.h"
#include "platform/command_bars.h"

#include <QLayout>
#include <QScrollBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pane_look {

namespace {

// Added by the layout and taken off again by PlacerConteneur, so both must use the same value. In
// a pane 400 high with a bar of 30, the client bottom is 416 and the container is 416 - 30 - 16 =
// 370 high.
constexpr int kMargeBas = 16;
constexpr int kLargeurBarre = 16;

// Holds no items: it places the tool bar and hands the rest on, so that the
// pane's own handler lays its container out.
class DispositionVolet : public QLayout {
public:
    // Passing the pane to QLayout installs the layout on it. The bar is held by reference and must
    // outlive the layout.
    DispositionVolet(QWidget& volet, QToolBar& barre, ClientRectangle client)
        : QLayout(&volet), barre_(barre), client_(std::move(client)) {
        setContentsMargins(0, 0, 0, 0);
    }
    // Qt hands over ownership of the item, and since none is stored it is deleted here.
    void addItem(QLayoutItem* item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    QSize sizeHint() const override { return barre_.sizeHint(); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        const int haut = barre_.sizeHint().height();
        barre_.setGeometry(r.left(), r.top(), r.width(), haut);
        // Right and bottom are exclusive edges, left + width and top + height; QRect::right()
        // would be one less.
        client_(r.left(), r.top() + haut, r.left() + r.width(), r.top() + r.height() + kMargeBas);
    }

private:
    QToolBar& barre_;
    ClientRectangle client_;
};

} // namespace

void SuivreStyleFenetre(QWidget& volet) {
    const int style = mod_Declaration::Style;
    if (style < 0 || style > 5) return;
    volet.setStyleSheet(qb::VisualStyleSheet(style));
}

void DisposerVolet(QWidget& volet, QToolBar& barre, ClientRectangle client) {
    // The pane owns the layout and deletes it. It must not have another layout yet, or Qt refuses
    // this one.
    new DispositionVolet(volet, barre, std::move(client));
}

void PlacerConteneur(QWidget& conteneur, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    if (Right < Left || Bottom < Top) {
        conteneur.setGeometry(0, 0, 0, 0);
        return;
    }
    // An area lower than the margin, such as 30 to 40, would give -6 and is held at 0.
    conteneur.setGeometry(Left, Top, Right - Left, std::max(0, Bottom - Top - kMargeBas));
}

void PlacerListe(QWidget& conteneur, QWidget& liste, QScrollBar& barre) {
    // isHidden tells whether the bar itself was hidden, so the result is right even before the
    // pane is on screen.
    const int largeurBarre = barre.isHidden() ? 0 : kLargeurBarre;
    barre.setGeometry(conteneur.width() - largeurBarre, 0, largeurBarre, conteneur.height());
    liste.setGeometry(0, 0, std::max(0, conteneur.width() - largeurBarre), conteneur.height());
}

QRect PartieMontree(QSize surface, const QWidget* boite) {
    const QRect toute(QPoint(0, 0), surface);
    return boite ? toute.intersected(QRect(QPoint(0, 0), boite->size())) : toute;
}

bool RegleDefilement(QScrollBar& barre, int32_t reste) {
    if (reste <= 0) {
        barre.hide();
        return false;
    }
    barre.setPageStep(reste);
    // For 245 the small step is 25; for 4 it would round to 0, and the minimum of 1 keeps the
    // arrows working.
    barre.setSingleStep(std::max(1, int(std::lround(reste / 10.0))));
    barre.setRange(0, reste);
    barre.show();
    return true;
}

} // namespace pane_look
