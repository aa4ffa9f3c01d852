// The spelling checker over Hunspell. A dictionary file of the program
// ("Spell" + code + ".lex") holds one line: the base name of a Hunspell
// dictionary of the system folder (en_US, fr_FR...), which alone is opened.
// For a word the checker gives a list of suggestions: a known word (as given
// or with a capital first letter) is its own only suggestion; any other word
// gets Hunspell's suggestions. Lists are kept per word. Hunspell itself is
// called from its own module (platform/modules/hunspell_module.h), opened
// when a dictionary is first loaded.
#ifndef PLATFORM_SPELL_CHECKER_H
#define PLATFORM_SPELL_CHECKER_H

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Hunspell;

namespace spell_checker {

struct HunspellModule;

// Where the system keeps the Hunspell dictionaries.
inline constexpr const char* DossierHunspell = "/usr/share/hunspell";

// The dictionary base name a .lex file names; empty when the file cannot be
// read or its first line is not a plain name (letters, digits, '_') of a
// dictionary installed in the system folder.
QString BaseDictionnaire(const QString& cheminLex);

// Writes the four pointer files of the interface languages (SpellFRA.lex,
// SpellUS.lex, SpellESP.lex, SpellGER.lex) into the folder when they are
// missing and their dictionary is installed.
void EcrirePointeurs(const QString& dossier);

class Verificateur {
public:
    Verificateur();
    ~Verificateur();
    Verificateur(const Verificateur&) = delete;
    Verificateur& operator=(const Verificateur&) = delete;

    // Loads the dictionary a .lex file names in place of the loaded one;
    // false (nothing loaded) when it names none that is installed or when
    // Hunspell's module is missing.
    bool Charger(const QString& cheminLex);
    int32_t NombreCharges() const { return hunspell_ ? 1 : 0; }
    // The loaded dictionary's name for n = 1; empty otherwise.
    QString NomCharge(int32_t n) const { return n == 1 && hunspell_ ? nom_ : QString(); }
    void Liberer(const QString& nom);

    int32_t NombreSuggestions(const QString& mot);
    // Suggestion n, from 1; empty beyond the list.
    QString Suggestion(int32_t n, const QString& mot);

private:
    const QStringList& Liste(const QString& mot);
    std::string Encoder(const QString& s) const;
    QString Decoder(const std::string& s) const;

    // The dictionary, closed by the module that opened it.
    const HunspellModule* module_ = nullptr;
    std::unique_ptr<Hunspell, void (*)(Hunspell*)> hunspell_{nullptr, nullptr};
    QString nom_;
    QString encodage_;
    std::map<QString, QStringList> listes_;
};

} // namespace spell_checker

#endif
