// Messages of the program's own, numbered after the captions the main window
// keeps: the caption table is shortened while the main window loads, so
// these are read from the interface language's file when first needed.
#ifndef I18N_OWN_CAPTIONS_H
#define I18N_OWN_CAPTIONS_H

#include <QString>
#include <cstdint>

namespace own_captions {

// Numbers of the messages.
inline constexpr int32_t UndoNonEnregistre = 2051;  // a snapshot could not be written
inline constexpr int32_t UndoIllisible = 2052;      // a stored state could not be read back
inline constexpr int32_t BarrierePages = 2053;      // status text: pages changed, history restarts
inline constexpr int32_t RecuperationEchouee = 2054; // the crash snapshot could not be read

// Caption n of the interface language: from the loaded table when it still
// holds n, else from the language file (read once per language). Empty when
// neither has it.
QString Texte(int32_t n);

} // namespace own_captions

#endif
