// Files on the system clipboard, as the desktop's file manager puts them
// there: a list of file addresses (text/uri-list) that other programs paste.
#ifndef BROWSER_MOD_CLIPBOARD_H
#define BROWSER_MOD_CLIPBOARD_H

#include <QString>
#include <vector>

namespace mod_ClipBoard {

// Replaces the clipboard's content with a file list of the non-empty paths.
// False when there is no clipboard to take it (no GUI application).
bool CopierFichiers(const std::vector<QString>& chemins);

} // namespace mod_ClipBoard

#endif
