#include "platform/pixel_memory.h"

#include <sys/mman.h>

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

namespace {

struct PagesVierges {
    void* debut;
    size_t octets;
};

void RendrePages(void* info) {
    auto* pages = static_cast<PagesVierges*>(info);
    munmap(pages->debut, pages->octets);
    delete pages;
}

} // namespace

QImage ImageVierge(int largeur, int hauteur, QImage::Format format) {
    if (largeur <= 0 || hauteur <= 0) return {};
    const QImage modele(1, 1, format);
    if (modele.isNull()) return {};
    // Rows of whole 32-bit words, as Qt lays out its own pictures.
    const qsizetype ligne = (qsizetype(largeur) * modele.depth() + 31) / 32 * 4;
    const size_t octets = size_t(ligne) * size_t(hauteur);
    if (octets / size_t(ligne) != size_t(hauteur)) return {};
    // An anonymous mapping is zero-filled by the system page by page, on
    // first touch; malloc could hand back used heap memory it must clear.
    void* debut = mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (debut == MAP_FAILED) return {};
    auto* pages = new PagesVierges{debut, octets};
    QImage image(static_cast<uchar*>(debut), largeur, hauteur, ligne, format, RendrePages, pages);
    if (image.isNull()) RendrePages(pages);
    return image;
}

} // namespace qb
