#include "platform/pixel_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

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

void RendreMemoireLibre() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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

namespace {

// The white block every stretch of the picture shows.
constexpr size_t kOctetsBlocBlanc = size_t(256) * 1024;

// A mapping of the white block over each stretch of the reserved range,
// ended or not: false when one fails.
bool MontrerBlocBlanc(int descripteur, char* debut, size_t octets) {
    for (size_t fait = 0; fait < octets; fait += kOctetsBlocBlanc) {
        const size_t part = std::min(kOctetsBlocBlanc, octets - fait);
        if (mmap(debut + fait, part, PROT_READ, MAP_SHARED | MAP_FIXED, descripteur, 0) == MAP_FAILED) return false;
    }
    return true;
}

// The white block as a file of the system's memory, or -1.
int BlocBlanc() {
    const int descripteur = memfd_create("qb-white", MFD_CLOEXEC);
    if (descripteur < 0) return -1;
    const std::vector<unsigned char> blanc(kOctetsBlocBlanc, 0xFF);
    if (pwrite(descripteur, blanc.data(), blanc.size(), 0) != ssize_t(blanc.size())) {
        close(descripteur);
        return -1;
    }
    return descripteur;
}

} // namespace

QImage ImageBlanche(int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0) return {};
    const qsizetype ligne = qsizetype(largeur) * 4;
    const size_t octets = size_t(ligne) * size_t(hauteur);
    if (octets / size_t(ligne) != size_t(hauteur)) return {};
    const int descripteur = BlocBlanc();
    if (descripteur < 0) return {};
    // The range is reserved whole, then each stretch replaced by the block.
    void* debut = mmap(nullptr, octets, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool montre = debut != MAP_FAILED && MontrerBlocBlanc(descripteur, static_cast<char*>(debut), octets);
    close(descripteur); // the mappings keep the block
    if (debut == MAP_FAILED) return {};
    auto* pages = new PagesVierges{debut, octets};
    if (!montre) {
        RendrePages(pages);
        return {};
    }
    const QImage image(static_cast<const uchar*>(debut), largeur, hauteur, ligne, QImage::Format_RGB32, RendrePages,
                       pages);
    if (image.isNull()) RendrePages(pages);
    return image;
}

} // namespace qb
