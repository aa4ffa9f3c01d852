// Commands of the publication group (what the publication view shows, its
// region option, the output resolution) and of the print-preview bar
// (print, zoom, page navigation, display mode, rebuild option).
#ifndef PAGES_PRINT_COMMANDS_H
#define PAGES_PRINT_COMMANDS_H

#include <QString>
#include <optional>

namespace print_commands {

void Enregistrer();
// The number at the start of a zoom text ("150%" gives 150; blanks before
// it are skipped); none when the text does not start with a number.
std::optional<double> NombreEnTete(const QString& texte);

} // namespace print_commands

#endif
