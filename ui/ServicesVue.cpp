/*
 * Keeps one table of callbacks for the whole program, built on first use, and runs an entry when
 * it is connected; an empty one is reported by name, or passed over silently under QB_RELEASE.
 */
#include "ui/ServicesVue.h"

#include "platform/not_built.h"

namespace mod_ServicesVue {

namespace {
void Signaler(const char* nom) {
#ifdef QB_RELEASE
    (void)nom;
#else
    qb::NotBuiltReached(nom);
#endif
}
} // namespace

ServicesVue& Services() {
    static ServicesVue services;
    return services;
}

void Appeler(const ServicesVue::Action& action, const char* nom) {
    if (action)
        action();
    else
        Signaler(nom);
}

void Redessiner(bool flag) {
    if (Services().Redessiner)
        Services().Redessiner(flag);
    else
        Signaler("mod_Tracer::Redessiner");
}

} // namespace mod_ServicesVue
