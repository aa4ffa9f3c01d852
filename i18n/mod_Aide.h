// Help: opens the help pages at their table of contents, or at the topic of
// the current help context (mod_Declaration::PanneauActif: a window's name
// or the current tool's key).
#ifndef I18N_MOD_AIDE_H
#define I18N_MOD_AIDE_H

#include <QString>
#include <cstdint>
#include <optional>

namespace mod_Aide {

// The help pages' folder in the program folder; the table of contents is
// its "index.htm".
QString DossierAide();
inline constexpr const char* PageSommaire = "index.htm";

// The topic of a help context ("Creation.htm#Creation_Rectangle"), or
// nothing when the context has none. The context is compared exactly, case
// included; "Retouche" takes its topic from the sub-mode of the picture tool
// and, for the brushes, from the brush kind. efface tells whether the context
// opens its topic even while help is held at the table of contents.
struct Sujet {
    std::optional<QString> page;
    bool efface = false;
};
Sujet SujetAide(const QString& contexte, int32_t sousModeOutil, int32_t typePinceau);

// Opens help at the table of contents.
void AfficherSommaireAide();

// Opens help at the topic of mod_Declaration::PanneauActif; at the table of
// contents when it has none, or while mod_Declaration::AideSommaire holds
// (which that opening clears).
void AfficherAide();

// What help last opened: the topic, or "" for the table of contents; nothing
// before the first opening. For the tests.
std::optional<QString> DerniereAide();

} // namespace mod_Aide

#endif
