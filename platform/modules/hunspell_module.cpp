// libquillobant_hunspell.so: every call the program makes to Hunspell.
#include "platform/library_modules.h"
#include "platform/modules/hunspell_module.h"

#include <hunspell/hunspell.hxx>

namespace spell_checker {

namespace {

Hunspell* Ouvrir(const QByteArray& aff, const QByteArray& dic) { return new Hunspell(aff.constData(), dic.constData()); }
std::string Encodage(Hunspell* h) { return h->get_dict_encoding(); }
// The word passes through unconverted, so it must already be in the character set Encodage
// reports.
bool Connu(Hunspell* h, const std::string& mot) { return h->spell(mot); }
std::vector<std::string> Suggestions(Hunspell* h, const std::string& mot) { return h->suggest(mot); }
// Deleted here, beside the new in Ouvrir: the module's header only forward-declares Hunspell, so
// its users cannot destroy one themselves.
void Fermer(Hunspell* h) { delete h; }

} // namespace

const HunspellModule kTable{&Ouvrir, &Encodage, &Connu, &Suggestions, &Fermer};

} // namespace spell_checker

QB_MODULE_ENTRY(spell_checker::kTable)
