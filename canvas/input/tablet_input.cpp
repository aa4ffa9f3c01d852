/*
 * Connecting asks a replaceable probe for the pen's maximum pressure, stores it and installs an
 * event filter on the canvas. From then on the pressure of each tablet press, move or release is
 * scaled by that maximum and turned into the shared brush factor. Disconnecting deletes the
 * filter; a failed connection also restores the fallback values.
 */
#include "canvas/input/tablet_input.h"

#include "canvas/input/state_input.h"
#include "core/state_system.h"
#include "ui/frm_Brush.h"

#include <QEvent>
#include <QInputDevice>
#include <QPointer>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWidget>
#include <cmath>

namespace D = mod_Declaration;

namespace tablet_input {

namespace {

SondeTablette& Sonde() {
    static SondeTablette sonde = SondeParDefaut;
    return sonde;
}

// The listener while connected; the canvas owns it.
QPointer<EcouteurTablette>& Ecouteur() {
    // The canvas may destroy its child listener first; the QPointer then reads null, so
    // Deconnecter does not delete it a second time.
    static QPointer<EcouteurTablette> ecouteur;
    return ecouteur;
}

void Repli() {
    D::PressionStylet = 1.0f;
    D::PressionMax = 1024;
    frm_Brush::ActiverOptionsPression(false);
}

} // namespace

// An empty function brings back the default probe, since calling an empty std::function would
// throw.
void DefinirSonde(SondeTablette sonde) { Sonde() = sonde ? std::move(sonde) : SondeTablette(SondeParDefaut); }

std::optional<double> SondeParDefaut() {
    for (const QInputDevice* device : QInputDevice::devices()) {
        const QInputDevice::DeviceType type = device->type();
        if (type != QInputDevice::DeviceType::Stylus && type != QInputDevice::DeviceType::Airbrush) continue;
        if (device->hasCapability(QInputDevice::Capability::Pressure)) return 1024.0;
    }
    return std::nullopt;
}

} // namespace tablet_input

void clsITablet::ITablet_PacketArrival(double normalPressure) {
    const double niveau = std::fabs(normalPressure) + 10.0;
    if (niveau == D::DernierePression) return;
    D::DernierePression = niveau;
    // The 10 added on both sides keeps the factor above zero: with a maximum of 1024, zero
    // pressure gives 10 / 1034, about 0.01, and full pressure gives 1.
    D::PressionStylet = float(niveau / (double(D::PressionMax) + 10.0));
}

namespace tablet_input {

bool EcouteurTablette::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::TabletPress || type == QEvent::TabletMove || type == QEvent::TabletRelease) {
        puits_.ITablet_PacketArrival(static_cast<QTabletEvent*>(event)->pressure() * double(D::PressionMax));
    }
    return QObject::eventFilter(watched, event);
}

bool Connecter(QWidget* canvas) {
    Deconnecter();
    const std::optional<double> maximum = Sonde()();
    // The negated comparison refuses NaN as well as values below 1; the upper bound keeps the
    // rounded maximum within int32_t.
    if (!maximum || !(*maximum >= 1) || *maximum > 1e9) {
        Repli();
        return false;
    }
    D::PressionMax = int32_t(std::lround(*maximum));
    D::TabletteConnectee = vb::True;
    if (!canvas) {
        // No canvas to listen on: nothing is connected after all.
        Deconnecter();
        Repli();
        return false;
    }
    auto* ecouteur = new EcouteurTablette(canvas);
    canvas->installEventFilter(ecouteur);
    Ecouteur() = ecouteur;
    // A connection that follows a failed one gives the options back.
    frm_Brush::ActiverOptionsPression(true);
    return true;
}

void Deconnecter() {
    if (EcouteurTablette* ecouteur = Ecouteur()) delete ecouteur; // removes itself from the canvas
    Ecouteur() = nullptr;
    D::TabletteConnectee = vb::False;
}

} // namespace tablet_input
