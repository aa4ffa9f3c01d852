// Storage for the filters' big colour tables (the CIELAB and RGB tables,
// some 290 MB read at random): on 2 MB pages where the system grants them,
// since with 4 KB pages nearly every read of such a table also misses the
// processor's cache of page addresses.
#ifndef PLATFORM_LARGE_TABLES_H
#define PLATFORM_LARGE_TABLES_H

#include <cstddef>
#include <vector>

namespace qb {

// Asks for 2 MB pages over the whole 2 MB blocks inside a block of memory
// not yet written; does nothing where the system has no such pages.
void ConseillerGrandesPages(void* debut, size_t octets);

// `table` holds n zero values afterwards, in new storage asked for on 2 MB
// pages before anything is written to it.
template <class T>
void DimensionnerGrandeTable(std::vector<T>& table, size_t n) {
    std::vector<T>().swap(table);
    table.reserve(n);
    ConseillerGrandesPages(table.data(), n * sizeof(T));
    table.assign(n, T{});
}

} // namespace qb

#endif
