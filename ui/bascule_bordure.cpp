/*
 * Stacks three drawn images in one label and turns their mouse events into callbacks that carry
 * the image number. The constructor draws them, filters their events and stacks them through
 * Disposer; from then on, which images are shown decides which one the pointer meets. No mode is
 * stored here: the callbacks' owner changes the state through Montrer.
 */
#include "ui/bascule_bordure.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kCote = 24;

// 0 the resting look (a frame), 1 a filled square (fill), 2 a thick outline
// (border).
QPixmap Dessin(int k) {
    QPixmap p(kCote, kCote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    if (k == 0) {
        g.setPen(QPen(Qt::darkGray, 1));
        g.setBrush(QColor(230, 230, 230));
        g.drawRect(2, 2, kCote - 5, kCote - 5);
    } else if (k == 1) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(120, 120, 120));
        g.drawRect(4, 4, kCote - 8, kCote - 8);
    } else {
        g.setPen(QPen(Qt::black, 4));
        g.setBrush(Qt::NoBrush);
        g.drawRect(5, 5, kCote - 11, kCote - 11);
    }
    return p;
}

} // namespace

BasculeBordure::BasculeBordure(QLabel* boite) : QObject(boite), boite_(boite) {
    for (size_t k = 0; k < images_.size(); ++k) {
        auto* image = new QLabel(boite);
        image->setObjectName(boite->objectName() + QStringLiteral("_img%1").arg(k));
        image->setPixmap(Dessin(int(k)));
        image->resize(kCote, kCote);
        // Without tracking, Qt sends moves only while a button is held, and a pointer merely
        // passing over would go unnoticed.
        image->setMouseTracking(true);
        image->installEventFilter(this);
        images_[k] = image;
    }
    Disposer();
}

// isHidden gives the image's own state, so the answer holds even while the box is not on screen.
bool BasculeBordure::Visible(int k) const { return !Image(k)->isHidden(); }

void BasculeBordure::Montrer(int k, bool visible) { Image(k)->setVisible(visible); }

void BasculeBordure::MontrerTout(bool visible) {
    for (int k = 0; k < 3; ++k) Montrer(k, visible);
}

void BasculeBordure::Disposer() {
    for (QLabel* image : images_) image->move(0, 0);
    images_[2]->lower();
    images_[0]->raise();
}

bool BasculeBordure::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < 3; ++k) {
        if (watched != images_[size_t(k)]) continue;
        if (event->type() == QEvent::MouseMove) {
            if (MouseMove_) MouseMove_(k);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the image that was pressed even when the pointer has left
            // it; a release outside is no click.
            if (images_[size_t(k)]->rect().contains(e->position().toPoint()) && Click_) Click_(k);
            return true;
        }
        return event->type() == QEvent::MouseButtonPress;
    }
    return false;
}
