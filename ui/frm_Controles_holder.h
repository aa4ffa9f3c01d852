// What the holder's source files share: making containers and controls.
#ifndef UI_FRM_CONTROLES_HOLDER_H
#define UI_FRM_CONTROLES_HOLDER_H

class QLineEdit;
class QWidget;

namespace qb {
class Slider;
class SpinEdit;
} // namespace qb

namespace controles_holder {

// A container of that name, laid out in a row.
QWidget* Conteneur(QWidget* parent, const char* name);
qb::Slider* CreerSlider(QWidget* cnr, const char* name, double min, double max, double start);
QLineEdit* CreerBoite(QWidget* cnr, const char* name, const char* texte);
qb::SpinEdit* CreerSpin(QWidget* cnr, const char* name);
// The spin edit's arrows step by 1 and stop at min and max; a typed value
// is left to the edit's handlers (an empty text steps from 0).
void FlechesBornees(qb::SpinEdit* spin, int min, int max);

} // namespace controles_holder

#endif
