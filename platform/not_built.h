// Marker for a service whose subsystem is not built yet. Such a service lives
// in its own module, does the least its caller needs, and calls QB_NOT_BUILT()
// so that `grep -r QB_NOT_BUILT` lists every place still waiting for its issue.
#ifndef PLATFORM_NOT_BUILT_H
#define PLATFORM_NOT_BUILT_H

namespace qb {
// Records (once per place) that a not-yet-built service was reached.
void NotBuiltReached(const char* function);

// How many times the not-yet-built service of that name was reached (the
// name as the compiler gives __func__); 0 in a release build.
int NotBuiltCount(const char* function);
} // namespace qb

#ifdef QB_RELEASE
#define QB_NOT_BUILT() ((void)0)
#else
#define QB_NOT_BUILT() ::qb::NotBuiltReached(__func__)
#endif

#endif
