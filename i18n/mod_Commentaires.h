// The texts of the status bar's message pane (pane 2): the hint of the
// current tool, the save message, and the page format with the size of the
// shape being dragged out. Each call replaces the whole text.
#ifndef I18N_MOD_COMMENTAIRES_H
#define I18N_MOD_COMMENTAIRES_H

#include <QString>
#include <cstdint>
#include <optional>

namespace mod_Commentaires {

// The code of the save command, whose end shows the save message.
inline constexpr int32_t CodeEnregistrement = 1003;

// Shows the hint chosen by code (1003: the save message; any other value
// the hint of the current tool). A caption the table lacks leaves the pane
// as it was.
void AfficherCommentaire(int32_t code);
// Shows the page format, the tool and the dragged size of a new shape. A
// page or zoom of zero size leaves the pane as it was.
void AfficherTailleForme();

// The texts themselves (nothing where the pane is left as it was).
std::optional<QString> TexteCommentaire(int32_t code);
std::optional<QString> TexteTailleForme();

} // namespace mod_Commentaires

#endif
