#include "platform/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace text_fit {

namespace {

// The most a control keeps free between its text and the container's edge,
// as much as it has at its left when that is less.
constexpr int kMargeMax = 8;
// The room kept between a widened control and the next one on its row.
constexpr int kEcart = 2;

int LargeurBouton(const QPushButton& b) {
    const QStyle* style = b.style();
    int largeur = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width() +
                  style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
                  2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    if (!b.icon().isNull()) largeur += b.iconSize().width() + 4;
    return largeur;
}

// The width a list box needs to show its widest item, or its placeholder,
// whole when closed, measured as the box measures its own contents.
int LargeurListe(const QComboBox& c) {
    const QFontMetrics fm = c.fontMetrics();
    int texte = fm.boundingRect(c.placeholderText()).width();
    for (int i = 0; i < c.count(); ++i)
        texte = std::max(texte, fm.boundingRect(c.itemText(i)).width() +
                                    (c.itemIcon(i).isNull() ? 0 : c.iconSize().width() + 4));
    if (texte == 0) return 0;
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.frame = c.hasFrame();
    opt.iconSize = c.iconSize();
    return c.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(texte, fm.height() + 2), &c).width();
}

// What a control keeps free at the right of its container: as much as it has
// at its left, at most kMargeMax.
int Marge(const QWidget& w) { return std::clamp(w.x(), 0, kMargeMax); }

bool AligneADroite(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return (l->alignment() & Qt::AlignRight) != 0;
    // A check box with its box on the right keeps the box where it is.
    return w.layoutDirection() == Qt::RightToLeft;
}

bool MemeRangee(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// The other visible controls of `w`'s container on its row, less those
// behind it that cover it whole (frames and backgrounds).
QList<QWidget*> VoisinsDeRangee(const QWidget& w) {
    QList<QWidget*> voisins;
    const QRect g = w.geometry();
    for (QWidget* s : w.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (s != &w && !s->isWindow() && s->isVisibleTo(w.parentWidget()) && MemeRangee(g, s->geometry()) &&
            !s->geometry().contains(g))
            voisins << s;
    return voisins;
}

// The free room on `w`'s row: from the right edge of the nearest control
// before it to the left edge of the nearest one after it. Without a control
// after it, the room runs to the container's right edge less a margin.
// Without one before it, the control is the first of its row, often one of
// a column whose left edges line up: the room starts where it starts. A
// control whose text stands at its right mirrors both rules.
std::pair<int, int> PlaceLibre(const QWidget& w) {
    const QRect g = w.geometry();
    const int marge = Marge(w);
    std::optional<int> gauche, droite;
    for (const QWidget* voisin : VoisinsDeRangee(w)) {
        const QRect s = voisin->geometry();
        if (s.left() > g.left()) droite = std::min(droite.value_or(s.left()), s.left() - kEcart);
        else if (s.right() < g.right()) gauche = std::max(gauche.value_or(s.right()), s.right() + 1 + kEcart);
    }
    const bool texteADroite = AligneADroite(w);
    const int debut = gauche.value_or(texteADroite ? marge : g.left());
    const int fin = droite.value_or(texteADroite ? g.right() + 1 : w.parentWidget()->width() - marge);
    // A control placed partly outside its container has no room there: its
    // text would be cut at the edge.
    return {std::max(0, std::min(debut, g.left())), std::max(fin, g.right() + 1)};
}

// Moves right by `decalage` the controls after `w` on its row, and widens
// the containers from `w`'s up to `fenetre` that they would pass; `fin` is
// where `w` itself will end.
void PousserLaFinDeRangee(QWidget& w, int decalage, int fin, QWidget& fenetre) {
    const int marge = Marge(w);
    int droite = fin;
    for (QWidget* s : VoisinsDeRangee(w))
        if (s->x() > w.x()) {
            s->move(s->x() + decalage, s->y());
            droite = std::max(droite, s->geometry().right() + 1);
        }
    for (QWidget* c = w.parentWidget(); c; c = c->parentWidget()) {
        if (droite + marge > c->width()) {
            if (c->minimumWidth() == c->maximumWidth()) c->setFixedWidth(droite + marge);
            else c->resize(droite + marge, c->height());
        }
        if (c == &fenetre) break;
        droite = c->x() + c->width();
    }
}

// Gives `w` the width `besoin`: it takes the free room on its row, first on
// the side its text runs towards; what it still lacks pushes the controls
// after it to the right.
void Elargir(QWidget& w, int besoin, QWidget& fenetre) {
    const QRect g = w.geometry();
    const auto [gauche, droite] = PlaceLibre(w);
    int x = g.left(), fin = g.right() + 1;
    if (AligneADroite(w)) {
        x = std::max(gauche, fin - besoin);
        fin = std::min(droite, x + besoin);
    } else {
        fin = std::min(droite, x + besoin);
        x = std::max(gauche, fin - besoin);
    }
    const int manque = besoin - (fin - x);
    if (manque > 0) PousserLaFinDeRangee(w, manque, fin + manque, fenetre);
    w.setGeometry(x, g.top(), besoin, g.height());
}

} // namespace

int LargeurTexte(const QWidget& controle) {
    if (const auto* l = qobject_cast<const QLabel*>(&controle))
        return l->text().isEmpty() || l->wordWrap() ? 0 : l->sizeHint().width();
    if (const auto* b = qobject_cast<const QPushButton*>(&controle))
        return b->text().isEmpty() ? 0 : LargeurBouton(*b);
    if (qobject_cast<const QCheckBox*>(&controle) || qobject_cast<const QRadioButton*>(&controle))
        return static_cast<const QAbstractButton&>(controle).text().isEmpty() ? 0 : controle.sizeHint().width();
    // A box the user types in scrolls its text instead.
    if (const auto* c = qobject_cast<const QComboBox*>(&controle)) return c->isEditable() ? 0 : LargeurListe(*c);
    return 0;
}

void ElargirPourLesTextes(QWidget& fenetre) {
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        // A layout places its controls itself.
        if (w->isWindow() || !w->isVisibleTo(&fenetre) || w->parentWidget()->layout()) continue;
        const int besoin = LargeurTexte(*w);
        // Only the part inside the container shows the text.
        if (besoin <= (w->geometry() & w->parentWidget()->rect()).width()) continue;
        Elargir(*w, besoin, fenetre);
    }
}

int LargeurPourLesTextes(const QWidget& cadre) {
    int largeur = 0;
    if (cadre.layout()) return largeur;
    for (const QWidget* w : cadre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int texte = LargeurTexte(*w);
        if (texte > 0 && !w->isWindow() && w->isVisibleTo(&cadre))
            largeur = std::max(largeur, w->x() + std::max(w->width(), texte) + Marge(*w));
    }
    return largeur;
}

int FinDesTextes(std::initializer_list<const QWidget*> controles) {
    int fin = 0;
    for (const QWidget* c : controles) fin = std::max(fin, c->x() + LargeurTexte(*c));
    return fin;
}

int LargeurDePanneau(int dessin, std::initializer_list<const QWidget*> sections,
                     std::initializer_list<QWidget*> boutons) {
    int largeur = dessin;
    for (const QWidget* section : sections) largeur = std::max(largeur, LargeurPourLesTextes(*section));
    const int ajout = largeur - dessin;
    for (QWidget* bouton : boutons) bouton->move(bouton->x() + ajout / 2, bouton->y());
    for (const QWidget* bouton : boutons) largeur = std::max(largeur, LargeurPourLesTextes(*bouton->parentWidget()));
    return largeur;
}

void GrandirPourLesTextes(QWidget& fenetre) {
    QList<QLabel*> labels = fenetre.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    int ajout = 0;
    for (QLabel* label : labels) {
        if (!label->wordWrap() || !label->isVisibleTo(&fenetre)) continue;
        // Some designed labels run past the window's right edge.
        const int droite = fenetre.width() - std::min(label->x(), 16);
        if (label->geometry().right() >= droite) label->resize(droite - label->x(), label->height());
        const int manque = label->heightForWidth(label->width()) - label->height();
        if (manque <= 0) continue;
        for (QWidget* w : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->y() > label->y()) w->move(w->x(), w->y() + manque);
        label->resize(label->width(), label->height() + manque);
        ajout += manque;
    }
    if (ajout <= 0) return;
    const bool fixe = fenetre.minimumSize() == fenetre.maximumSize();
    if (fixe) fenetre.setFixedSize(fenetre.width(), fenetre.height() + ajout);
    else fenetre.resize(fenetre.width(), fenetre.height() + ajout);
}

} // namespace text_fit
