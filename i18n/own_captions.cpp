/*
 * Looks a message up in the loaded table first, then in a copy of the language file kept in
 * function statics until the stored language name changes.
 */
#include "i18n/own_captions.h"

#include "app/mod_Declaration.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"

#include <vector>

namespace own_captions {

QString Texte(int32_t n) {
    if (const std::optional<QString> loaded = mod_Caption::TryCaption(n)) return *loaded;
    static QString cachedLanguage;
    static std::vector<QString> cached;
    QString language = mod_InitialisationDestruction::LireNomLangue();
    if (language.isEmpty()) language = QStringLiteral("Français");
    // An empty cache means that the last read gave no caption, so the next call tries the file
    // again.
    if (language != cachedLanguage || cached.empty()) {
        // Reading the file also sets the language code, to the one in force.
        const int32_t langue = mod_Declaration::Langue;
        cached = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue(language));
        mod_Declaration::Langue = langue;
        cachedLanguage = language;
    }
    return n >= 0 && size_t(n) < cached.size() ? cached[size_t(n)] : QString();
}

} // namespace own_captions
