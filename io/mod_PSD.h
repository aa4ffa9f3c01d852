// Layered pictures (PSD). Not built yet: only what the clipboard paste calls.
#ifndef IO_MOD_PSD_H
#define IO_MOD_PSD_H

#include <QString>

namespace mod_PSD {

// Inserts each visible layer of the layered picture as a picture object. Not built: does nothing.
void ImporterPSD(const QString& path);

} // namespace mod_PSD

#endif
