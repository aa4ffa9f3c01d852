// The remaining commands of the ribbon: the fill-kind list and gradient
// stops, brush presets, canvas rendering quality, the colour strip and the
// eyedropper, the live histogram overlay, photo-browser maintenance, the
// recent-file list, templates, the 3D-effect reset and the filter plug-ins.
#ifndef UI_RIBBON_COMMANDS_H
#define UI_RIBBON_COMMANDS_H

#include <QString>
#include <cstdint>

namespace ribbon_commands {

void Enregistrer();
// The recent-file number an entry of the recent-file list stands for: the
// digit that is the second character of its caption, 0 when there is none.
uint8_t NumeroRecent(const QString& caption);

} // namespace ribbon_commands

#endif
