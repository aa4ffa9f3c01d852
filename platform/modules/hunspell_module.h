// The entry points of libquillobant_hunspell.so, the module that alone calls
// Hunspell; platform/spell_checker opens it when a dictionary is first loaded.
#ifndef PLATFORM_MODULES_HUNSPELL_MODULE_H
#define PLATFORM_MODULES_HUNSPELL_MODULE_H

#include <QByteArray>
#include <string>
#include <vector>

class Hunspell;

namespace spell_checker {

struct HunspellModule {
    // The dictionary of the .aff and .dic files (file names as the system spells them).
    Hunspell* (*open)(const QByteArray& aff, const QByteArray& dic);
    // The character set the dictionary's words are written in.
    std::string (*encoding)(Hunspell* dictionary);
    bool (*spell)(Hunspell* dictionary, const std::string& word);
    std::vector<std::string> (*suggest)(Hunspell* dictionary, const std::string& word);
    void (*close)(Hunspell* dictionary);
};

} // namespace spell_checker

#endif
