// The pen tablet. Qt delivers the pen's packets as QTabletEvent on the canvas
// (and turns those nobody takes into mouse events), so connecting means:
// find a pen with a pressure axis, note its maximum, and put a listener on
// the canvas that turns each packet's pressure into the shared factor
// mod_Declaration::PressionStylet that the brushes read. Without a tablet
// the factor stays 1 and the brush pane's pressure options are disabled.
#ifndef CANVAS_INPUT_TABLET_INPUT_H
#define CANVAS_INPUT_TABLET_INPUT_H

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tablet_input {

// The maximum normal pressure of the pen found, or nothing when there is no
// pen with a pressure axis. Qt gives pressures from 0 to 1, not the device's
// own range, so the pen found is taken with 1024 levels. Tests replace it.
using SondeTablette = std::function<std::optional<double>()>;
void DefinirSonde(SondeTablette sonde);
std::optional<double> SondeParDefaut();

} // namespace tablet_input

// The pen's events: only a packet's normal pressure counts; proximity,
// context and cursor changes are ignored.
class clsITablet {
public:
    // normalPressure in the pen's own units (0 to PressionMax): a level that
    // differs from the last one sets PressionStylet to level / (PressionMax + 10).
    void ITablet_PacketArrival(double normalPressure);
    void ITablet_ProximityChange() {}
    void ITablet_ContextRepositioned() {}
    void ITablet_CursorChange() {}
    void ITablet_InfoChange() {}
    void ITablet_ContextUpdated() {}
    void ITablet_ContextOpened() {}
    void ITablet_ContextClosed() {}
};

namespace tablet_input {

// The listener on the canvas: hands each tablet packet's pressure to the
// sink. It lets every event through.
class EcouteurTablette : public QObject {
public:
    using QObject::QObject;
    int32_t index = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    clsITablet puits_;
};

// Connects the pen on canvas and enables the brush pane's pressure options.
// Any failing step ends in the fallback (factor 1, maximum 1024, pressure
// options disabled) and leaves nothing connected. Answers whether the tablet
// is connected.
bool Connecter(QWidget* canvas);
// Safe when nothing is connected, and twice.
void Deconnecter();

} // namespace tablet_input

#endif
