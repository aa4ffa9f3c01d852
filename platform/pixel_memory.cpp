#include "platform/pixel_memory.h"

#include <atomic>
#include <cstdlib>

namespace qb {

namespace {
std::atomic<size_t> limiteTests{0};
}

bool MemoireDisponible(size_t octets) {
    const size_t limite = limiteTests.load();
    if (limite != 0 && octets > limite) return false;
    // Through a volatile pointer, so that the compiler keeps the allocation
    // it could otherwise drop with its free.
    void* volatile bloc = std::malloc(octets);
    const bool disponible = bloc != nullptr;
    std::free(bloc);
    return disponible;
}

void SetMemoryLimitForTests(size_t octets) { limiteTests = octets; }

} // namespace qb
