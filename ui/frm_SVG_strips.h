// The numeric strips of the tool-options bar: a number box with a small
// button beside it. Pressing the button pops a full slider up under the
// ribbon, thumb under the pointer; dragging sideways moves it, writes the
// number into the box and previews the effect; releasing hides it. Typing
// into the box does the same without the pop-up.
//
// One class, driven by one table of strips (suffix, ribbon id, kind, slider,
// value). Three kinds: commit on release (the brush level, grain and warp
// strength), fill preview (the fill tool's four settings) and colour
// adjustment (the ten colour strips, the three CIELAB ones blocked while the
// image-save panel picSave shows).
#ifndef UI_FRM_SVG_STRIPS_H
#define UI_FRM_SVG_STRIPS_H

#include "core/main_window.h"

#include <QString>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

class QLabel;
class QLineEdit;
class frm_SVG;
namespace qb {
class Slider;
}

class BandeNumerique : public QWidget {
public:
    enum class Genre : uint8_t { Validation, Remplissage, Couleur };
    // What a key pressed in a colour strip's box resets: nothing, the gamma
    // strip, or the brightness and contrast strips.
    enum class Remise : uint8_t { Aucune, Gamma, ContrasteBrillance };

    struct Definition {
        const char* suffixe;
        int32_t id; // the ribbon control that hosts the strip
        Genre genre;
        bool bloqueeParSauvegarde;
        qb::Slider* frm_SVG::*curseur;
        QWidget* frm_SVG::*popup;
        // The colour strips' value (the others' slider stores its own).
        std::atomic<int32_t>* valeur;
        Remise remise;
        const char* texteDepart;
    };

    BandeNumerique(frm_SVG& fenetre, const Definition& definition);

    const Definition& Def() const { return def_; }
    qb::Slider* Curseur() const;
    QWidget* Popup() const;

    QLabel* pic = nullptr;   // the button
    QLabel* pic12 = nullptr; // the image over it: its mouse events are the button's
    QLineEdit* txt = nullptr;

    // The button's events (x in pixels on the button, or on the image when
    // the event comes from it) and the box's keys. The warp brush calls
    // MouseUp of its strip.
    void MouseDown(Qt::MouseButtons boutons, float x);
    void MouseMove(Qt::MouseButtons boutons, float x);
    void MouseUp();
    void KeyDown();
    void KeyUp();

    // Button, image and box inside the container, and the box's start text.
    void Disposer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Bloquee() const;
    void PlacerPopup(float x);
    int32_t Tenir(int32_t v) const;
    void MouvementCouleur(Qt::MouseButtons boutons, float x);
    void ToucheCouleur();

    frm_SVG& fenetre_;
    const Definition& def_;
    // The drag's offset, kept from the press to the moves.
    float decalage_ = 0;
};

namespace numeric_strip {

std::span<const BandeNumerique::Definition> Definitions();

// The whole part, rounded down, of the number the text begins with (0 when
// it begins with none).
int32_t NombreEnTete(const QString& texte);

// Sets a colour slider to 0 and its strip's box to "0".
void MettreAZero(frm_SVG& fenetre, qb::Slider* curseur);
// The box, or the slider, of the strip of that suffix ("Green", "DeltaL"...)
// shows a value; an unknown suffix touches nothing.
void EcrireBoite(frm_SVG& fenetre, const QString& suffixe, int32_t valeur);
void PlacerCurseur(frm_SVG& fenetre, const QString& suffixe, int32_t valeur);
// The range and width (pixels) of the slider of the strip with this suffix.
std::optional<main_window::MesureCurseur> MesurerCurseur(const frm_SVG& fenetre, const QString& suffixe);

} // namespace numeric_strip

#endif
