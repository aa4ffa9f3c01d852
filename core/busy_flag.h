// The busy flag held for a scope, whatever the way out.
#ifndef CORE_BUSY_FLAG_H
#define CORE_BUSY_FLAG_H

#include "core/state_startup.h"

namespace busy_flag {

// Holds the busy flag mod_Declaration::Occupe for a scope. On every way out
// the flag is given back as it was (command handlers, which run under a
// caller's flag) or, with Sortie::Libre, cleared (an open, which ends the
// busy state it began).
class OccupationSauvee {
public:
    enum class Sortie { CommeAvant, Libre };
    explicit OccupationSauvee(Sortie sortie = Sortie::CommeAvant)
        : avant_(sortie == Sortie::CommeAvant && mod_Declaration::Occupe) {
        mod_Declaration::Occupe = true;
    }
    ~OccupationSauvee() { mod_Declaration::Occupe = avant_; }
    OccupationSauvee(const OccupationSauvee&) = delete;
    OccupationSauvee& operator=(const OccupationSauvee&) = delete;

private:
    bool avant_;
};

} // namespace busy_flag

#endif
