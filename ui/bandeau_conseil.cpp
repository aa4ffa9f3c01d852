/*
 * Builds a banner from child widgets laid out in twips, lets the user drag it and runs its closing
 * work once. The constructor puts the banner's event filter on the picture and the label, so their
 * mouse events arrive here first. The press point is kept in the globals SourisPixelX and
 * SourisPixelY, not in the banner. The close button and the destructor both go through Decharger.
 */
#include "ui/bandeau_conseil.h"

#include "document/state_editing.h"
#include "i18n/mod_Caption.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <utility>

namespace {

// 15 twips to a pixel, fractions dropped: 1000 twips give 66 pixels, 2000 give 133.
int Px(int twips) { return twips / 15; }
QRect Px(const QRect& r) { return {Px(r.x()), Px(r.y()), Px(r.width()), Px(r.height())}; }

// A plain skin for the bar: a soft vertical gradient.
QPixmap Peau(QSize taille) {
    // At least 1 x 1, since QPainter cannot paint on the null pixmap that an empty size gives.
    QPixmap peau(taille.expandedTo({1, 1}));
    QPainter p(&peau);
    QLinearGradient degrade(0, 0, 0, peau.height());
    degrade.setColorAt(0, QColor(255, 250, 215));
    degrade.setColorAt(1, QColor(240, 220, 150));
    p.fillRect(peau.rect(), degrade);
    return peau;
}

} // namespace

BandeauConseil::BandeauConseil(QWidget* parent, const QString& nom, QSize tailleTwips, QRect texteTwips,
                               QRect boutonTwips)
    : QWidget(parent) {
    setObjectName(nom);
    resize(Px(tailleTwips.width()), Px(tailleTwips.height()));
    // Created first, so that the label and the button stack above the picture, which fills the
    // banner.
    Skin = new QLabel(this);
    Skin->setObjectName(QStringLiteral("Skin"));
    Skin->setScaledContents(true);
    Skin->setGeometry(rect());
    Skin->setPixmap(Peau(size()));
    lblComment = new QLabel(this);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    lblComment->setAttribute(Qt::WA_TranslucentBackground);
    QFont gras = lblComment->font();
    gras.setBold(true);
    lblComment->setFont(gras);
    lblComment->setGeometry(Px(texteTwips));
    cmdFermer = new QPushButton(mod_Caption::GetCaption660(1), this);
    cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    cmdFermer->setGeometry(Px(boutonTwips));
    for (QWidget* prise : {static_cast<QWidget*>(Skin), static_cast<QWidget*>(lblComment)}) {
        prise->setCursor(Qt::SizeAllCursor);
        prise->installEventFilter(this);
    }
    connect(cmdFermer, &QPushButton::clicked, this, &BandeauConseil::Decharger);
    move(Px(1000), Px(2000));
}

BandeauConseil::~BandeauConseil() { Decharger(); }

void BandeauConseil::Decharger() {
    // fermeture is emptied before it is called, so a second arrival here, from f itself or later
    // from the destructor, finds nothing to run.
    if (std::function<void()> f = std::exchange(fermeture, nullptr)) {
        hide();
        f();
        deleteLater();
    }
}

// The press point is the anchor; each move with a button held shifts the
// banner by the pointer's offset from it, so the pointer keeps its place on
// the banner.
bool BandeauConseil::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent*>(evenement)->position().toPoint();
        mod_Declaration::SourisPixelX = p.x();
        mod_Declaration::SourisPixelY = p.y();
        return true;
    }
    if (evenement->type() == QEvent::MouseMove) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->buttons() == Qt::NoButton) return true;
        const QPoint p = souris->position().toPoint();
        // Positions are relative to the dragged child, which moves with the banner: pressed at x
        // 10 and now at 14, the banner shifts by 4 and the pointer is at 10 again.
        move(pos() + QPoint(p.x() - mod_Declaration::SourisPixelX, p.y() - mod_Declaration::SourisPixelY));
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}
