#include "platform/library_modules.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qb {

namespace {

std::atomic<bool>& Missing() {
    static std::atomic<bool> missing{false};
    return missing;
}

// The folders the loader searches for the program's own libraries: its run
// path ($ORIGIN expanded, so a moved installation still finds its modules),
// then the usual ones. They are asked of the loader rather than left to
// dlopen() with a bare name, which searches the run path of its caller: under
// AddressSanitizer that caller is the sanitizer's library, whose run path is
// empty.
std::vector<std::string> SearchFolders() {
    std::vector<std::string> folders;
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return folders;
    std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0) return folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

// A module is never closed: the tables and objects it gave stay valid for
// the whole run.
const void* OpenTable(const std::string& name) {
    const std::string file = "/libquillobant_" + name + ".so";
    for (const std::string& folder : SearchFolders()) {
        void* handle = dlopen((folder + file).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) continue;
        using Entry = const void* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, "quillobant_module"));
        return entry ? entry() : nullptr;
    }
    return nullptr;
}

} // namespace

const void* ModuleTable(const char* name) {
    if (Missing().load()) return nullptr;
    static std::mutex lock;
    static std::map<std::string, const void*> tables;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = tables.find(name);
    if (found != tables.end()) return found->second;
    const void* table = OpenTable(name);
    tables.emplace(name, table);
    return table;
}

void SetModulesMissing(bool missing) { Missing().store(missing); }

} // namespace qb
