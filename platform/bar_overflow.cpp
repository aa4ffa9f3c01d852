#include "platform/bar_overflow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace qb {

namespace {

// A button's entry: its text, picture, state and click; a pop-up's entry is
// its menu, filled as it opens.
void AjouterBouton(QMenu& menu, QToolButton& bouton) {
    if (QMenu* sousMenu = bouton.menu()) {
        sousMenu->setTitle(bouton.text());
        sousMenu->setIcon(bouton.icon());
        menu.addMenu(sousMenu)->setEnabled(bouton.isEnabled());
        return;
    }
    QAction* entree = menu.addAction(bouton.icon(), bouton.text());
    entree->setEnabled(bouton.isEnabled());
    entree->setCheckable(bouton.isCheckable());
    entree->setChecked(bouton.isChecked());
    entree->setToolTip(bouton.toolTip());
    QObject::connect(entree, &QAction::triggered, &bouton, [&bouton] { bouton.click(); });
}

// A drop-down list's entry: its entries, the current one checked; choosing
// one acts as choosing it in the list.
void AjouterListe(QMenu& menu, QComboBox& liste) {
    const QString titre = liste.toolTip().isEmpty() ? liste.currentText() : liste.toolTip();
    QMenu* sousMenu = menu.addMenu(titre);
    sousMenu->setObjectName(QStringLiteral("listeDeBarre"));
    sousMenu->setEnabled(liste.isEnabled());
    for (int i = 0; i < liste.count(); ++i) {
        QAction* entree = sousMenu->addAction(liste.itemText(i));
        entree->setCheckable(true);
        entree->setChecked(i == liste.currentIndex());
        QObject::connect(entree, &QAction::triggered, &liste, [&liste, i] {
            liste.setCurrentIndex(i);
            Q_EMIT liste.activated(i);
        });
    }
}

} // namespace

BarOverflow::BarOverflow(QWidget& cadre, QWidget& rangee)
    : QObject(&cadre), cadre_(cadre), rangee_(rangee), bouton_(new QToolButton(&cadre)) {
    bouton_->setObjectName(QStringLiteral("suiteDeBarre"));
    bouton_->setText(QStringLiteral("»"));
    bouton_->setAutoRaise(true);
    // Over the control it cuts.
    bouton_->setAutoFillBackground(true);
    bouton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(bouton_);
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] { FillMenu(*menu); });
    bouton_->setMenu(menu);
    bouton_->hide();
    cadre_.installEventFilter(this);
    rangee_.installEventFilter(this);
}

bool BarOverflow::EnColonne() const {
    const auto* rang = qobject_cast<const QBoxLayout*>(rangee_.layout());
    return rang && rang->direction() == QBoxLayout::TopToBottom;
}

bool BarOverflow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) Placer();
    return false;
}

void BarOverflow::Placer() {
    const QRect r = rangee_.geometry();
    const bool colonne = EnColonne();
    // A row that passes the edge with only spacers there would open an empty menu.
    const QList<QWidget*> caches = Caches();
    const bool coupee = (colonne ? r.bottom() >= cadre_.height() : r.right() >= cadre_.width()) &&
                        std::ranges::any_of(caches, DonneUneEntree);
    bouton_->setVisible(coupee);
    Rogner(coupee ? caches : QList<QWidget*>());
    if (!coupee) return;
    const QSize taille = bouton_->sizeHint();
    if (colonne) bouton_->setGeometry(0, cadre_.height() - taille.height(), cadre_.width(), taille.height());
    else bouton_->setGeometry(cadre_.width() - taille.width(), 0, taille.width(), cadre_.height());
    bouton_->raise();
}

void BarOverflow::Rogner(const QList<QWidget*>& caches) {
    if (caches.isEmpty()) {
        rangee_.clearMask();
        return;
    }
    // The row shows up to the first control out of sight that the menu
    // lists, which is reached from the menu only: a caption is never seen
    // cut. A hosted window before it (the colour strip of a narrow window)
    // keeps the part that fits, the only part of it the user can reach. The
    // controls keep their own visibility, which their bar sets.
    const auto listee = std::ranges::find_if(caches, DonneUneEntree);
    const QWidget& premier = listee != caches.end() ? **listee : *caches.first();
    const QRect enVue = EnColonne() ? QRect(0, 0, rangee_.width(), premier.y())
                                    : QRect(0, 0, premier.x(), rangee_.height());
    // An empty mask is no mask at all: with no control whole, the row keeps
    // only a point outside itself.
    rangee_.setMask(enVue.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(enVue));
}

QList<QWidget*> BarOverflow::Caches() const {
    const bool colonne = EnColonne();
    // What the button covers is out of sight too; placed, it takes its own
    // length along the row and the bar's across it.
    const QSize bouton = bouton_->sizeHint();
    const int limite = colonne ? cadre_.height() - bouton.height() : cadre_.width() - bouton.width();
    QList<QWidget*> caches;
    for (QWidget* controle : rangee_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = controle->geometry().translated(rangee_.pos());
        if (controle->isVisibleTo(&rangee_) && (colonne ? g.bottom() : g.right()) >= limite) caches << controle;
    }
    std::sort(caches.begin(), caches.end(),
              [colonne](QWidget* a, QWidget* b) { return colonne ? a->y() < b->y() : a->x() < b->x(); });
    return caches;
}

bool BarOverflow::DonneUneEntree(const QWidget* controle) {
    return qobject_cast<const QToolButton*>(controle) || qobject_cast<const QComboBox*>(controle);
}

void BarOverflow::FillMenu(QMenu& menu) const {
    // The lists' menus are the menu's own; the pop-ups' belong to their buttons.
    qDeleteAll(menu.findChildren<QMenu*>(QStringLiteral("listeDeBarre"), Qt::FindDirectChildrenOnly));
    menu.clear();
    for (QWidget* controle : Caches()) {
        if (auto* bouton = qobject_cast<QToolButton*>(controle)) AjouterBouton(menu, *bouton);
        else if (auto* liste = qobject_cast<QComboBox*>(controle)) AjouterListe(menu, *liste);
    }
}

} // namespace qb
