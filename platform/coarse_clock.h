// The system's coarse monotonic clock in milliseconds: its tick of a few
// milliseconds does for the intervals at which long loops let events run,
// and it reads far faster than the precise clock, at every step of a loop.
#ifndef PLATFORM_COARSE_CLOCK_H
#define PLATFORM_COARSE_CLOCK_H

#include <cstdint>
#include <ctime>

namespace qb {

inline int64_t MaintenantGrossierMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace qb

#endif
