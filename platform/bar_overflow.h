// The way to the controls of a tool bar cut at the window's edge. A bar
// whose row of controls is longer (or, for a bar of one column, taller) than
// the room it has shows a "»" button at its end; the button's menu holds the
// controls out of sight: a button runs as its click does, a pop-up opens its
// menu, a drop-down list lets its entries be chosen. A bar whose part out of
// sight holds only spacers shows no button, which would open an empty menu.
#ifndef PLATFORM_BAR_OVERFLOW_H
#define PLATFORM_BAR_OVERFLOW_H

#include <QList>
#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace qb {

class BarOverflow : public QObject {
public:
    // `cadre` shows part of `rangee`, its child, from its top left corner.
    // The "»" button is shown only while a control it lists is out of sight.
    BarOverflow(QWidget& cadre, QWidget& rangee);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EnColonne() const;
    void Placer();
    // Keeps the row from showing any part of `caches`, the controls out of
    // sight; none, it shows whole.
    void Rogner(const QList<QWidget*>& caches);
    // The controls out of sight, in their order along the row.
    QList<QWidget*> Caches() const;
    // Whether the menu lists `controle`: a button or a drop-down list, not a
    // spacer nor a hosted window.
    static bool DonneUneEntree(const QWidget* controle);
    // Fills `menu` with the controls out of sight, in their order.
    void FillMenu(QMenu& menu) const;

    QWidget& cadre_;
    QWidget& rangee_;
    QToolButton* bouton_;
};

} // namespace qb

#endif
