#include "platform/large_tables.h"

#include <sys/mman.h>

#include <cstdint>

namespace qb {

void ConseillerGrandesPages(void* debut, size_t octets) {
#if defined(MADV_HUGEPAGE)
    constexpr uintptr_t kBloc = uintptr_t(2) << 20;
    const uintptr_t premier = (uintptr_t(debut) + kBloc - 1) & ~(kBloc - 1);
    const uintptr_t fin = (uintptr_t(debut) + octets) & ~(kBloc - 1);
    // Only advice: a refusal leaves ordinary pages, which work the same.
    if (debut && fin > premier) madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)debut, (void)octets;
#endif
}

} // namespace qb
