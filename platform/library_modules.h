// The libraries that only a few commands need (ImageMagick, LibRaw,
// Tesseract, SANE, Hunspell, libqrencode, libarchive) are called from modules
// of the program's own, one per library, that are opened the first time a
// command needs one: the program starts without loading any of them or the
// dozens of libraries they pull in. A module is the shared library
// libquillobant_<name>.so beside libtarnwick.so, found through the program's
// run path; it exports quillobant_module(), which gives its table of entry
// points (a struct of function pointers declared in platform/modules/).
#ifndef PLATFORM_LIBRARY_MODULES_H
#define PLATFORM_LIBRARY_MODULES_H

namespace qb {

// The table of the named module ("magick" opens libquillobant_magick.so),
// opened once and kept for the rest of the run; null when the module cannot
// be opened or lacks its table. A caller takes null for the library missing.
const void* ModuleTable(const char* name);

template <class Table>
const Table* Module(const char* name) {
    return static_cast<const Table*>(ModuleTable(name));
}

// Written once in each module, after its table: the entry point that
// ModuleTable calls.
#define QB_MODULE_ENTRY(table) \
    extern "C" __attribute__((visibility("default"))) const void* quillobant_module() { return &(table); }

// Tests: while set, every module reads as missing (its table null), as when
// its file was not installed.
void SetModulesMissing(bool missing);

} // namespace qb

#endif
