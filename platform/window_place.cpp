/*
 * Centres, maximises and shows top-level windows, working from the free area of the screen that
 * EcranDe finds.
 */
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace qb {

namespace {

const QScreen* EcranDe(const QWidget& fenetre) {
    return fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
}

} // namespace

void CentrerSurEcran(QWidget& fenetre) {
    const QScreen* ecran = EcranDe(fenetre);
    // With no screen at all the window stays where it is.
    if (!ecran) return;
    QRect cadre(QPoint(0, 0), fenetre.size());
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre.move(cadre.topLeft());
}

void Maximiser(QWidget& fenetre) {
    if (const QScreen* ecran = EcranDe(fenetre)) fenetre.setGeometry(ecran->availableGeometry());
    // Adding the flag to the present state keeps the window's other state flags.
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
}

void MontrerActive(QWidget& fenetre) {
    // Showing comes first, since a hidden window cannot become the active one.
    fenetre.show();
    fenetre.raise();
    fenetre.activateWindow();
}

} // namespace qb
