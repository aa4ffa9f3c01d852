// Marker for a service whose subsystem is not built yet. Such a service lives
// in its own module, does the least its caller needs, and calls QB_NOT_BUILT()
// so that `grep -r QB_NOT_BUILT` lists every place still waiting for its issue.
#ifndef PLATFORM_NOT_BUILT_H
#define PLATFORM_NOT_BUILT_H

#include <string>
#include <vector>

namespace qb {
// Records (once per place) that a not-yet-built service was reached.
void NotBuiltReached(const char* function);

// How many times the not-yet-built service of that name was reached (the
// name as the compiler gives __func__); 0 in a release build.
int NotBuiltCount(const char* function);

// Tests: while a journal is set, every reach (not only the first) appends the
// function's name to it, so that a test can check which services a caller
// asked for, in order. Pass null to stop.
void SetNotBuiltJournal(std::vector<std::string>* journal);
// Appends an entry of the caller's own to the journal in force (a fake of a
// window service, say), so that one journal lists every call in order.
void JournalNotBuilt(const std::string& entry);
} // namespace qb

// QB_NOT_BUILT_NAMED("module::Function") gives the qualified name, for
// services whose bare names several modules share.
#ifdef QB_RELEASE
#define QB_NOT_BUILT() ((void)0)
#define QB_NOT_BUILT_NAMED(name) ((void)0)
#else
#define QB_NOT_BUILT() ::qb::NotBuiltReached(__func__)
#define QB_NOT_BUILT_NAMED(name) ::qb::NotBuiltReached(name)
#endif

#endif
